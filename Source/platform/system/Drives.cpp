/*
 * Translates between paths with drive letters or share names and the system's own paths. One
 * static table, built at first use, combines the mount table with the mapped drives and yields the
 * list of roots that both translations search. Listing volumes or drives and mapping a drive read
 * the mount table again, but translating a path does not, so a volume mounted since then is
 * unknown until one of those calls.
 */
#include <tavernwick/platform/system/Drives.h>

#include <tavernwick/platform/Exception.h>
#include <tavernwick/platform/system/private/MountTable.h>
#include <tavernwick/platform/system/private/NativeName.h>

#include <algorithm>
#include <map>

namespace fs = std::filesystem;

namespace tavernwick {
namespace {

/// What a path can start with: "C:" or "\\SERVER\SHARE".
struct Root {
    QString name;
    fs::path folder;
};

QString RootName(char letter)
{
    return QChar(letter) + QStringLiteral(":");
}

class DriveTable
{
public:
    explicit DriveTable(fs::path mountTable) : m_mountTable(std::move(mountTable)) { Refresh(); }

    const std::vector<Volume>& Volumes() const { return m_volumes; }
    const std::map<char, TDrive>& Drives() const { return m_drives; }
    /// Mapped drives first, then shares, then the volumes' letters.
    const std::vector<Root>& Roots() const { return m_roots; }

    void Map(const TDrive& drive)
    {
        m_mapped[drive.Letter] = drive;
        Refresh();
    }

    void Refresh()
    {
        m_volumes = ReadMountTable(m_mountTable);
        // Inside a chroot the root is no mount point, but it is C: all the same.
        if (m_mountTable == SystemMountTable &&
            std::ranges::count(m_volumes, fs::path("/"), &Volume::folder) == 0)
            m_volumes.insert(m_volumes.begin(), {"/", dkFixed, {}, {}});
        // Mapped drives go in first, so the emplace below fails for a volume whose letter is
        // mapped, and for a folder that is listed twice. Such a volume adds no second root of that
        // letter.
        m_drives = m_mapped;
        m_roots.clear();
        for (const auto& [letter, drive] : m_mapped)
            m_roots.push_back({RootName(letter), drive.Folder});
        for (const Volume& volume : m_volumes) {
            if (!volume.share.isEmpty())
                m_roots.push_back({volume.share, volume.folder});
            const char letter = LetterOf(volume.folder);
            if (letter && m_drives.emplace(letter, TDrive{letter, volume.kind, volume.folder}).second)
                m_roots.push_back({RootName(letter), volume.folder});
        }
    }

private:
    /// A letter is never given twice, or a path handed out earlier would come to mean another folder.
    char LetterOf(const fs::path& mountPoint)
    {
        if (const auto known = m_letters.find(mountPoint); known != m_letters.end())
            return known->second;
        // With E mapped, the first two new mount points get D and F. Past Z there is no letter:
        // the result is '\0', which is not remembered, and the volume can then be reached by its
        // share name if it has one.
        while (m_mapped.contains(m_nextLetter))
            ++m_nextLetter;
        return m_nextLetter > 'Z' ? '\0' : m_letters[mountPoint] = m_nextLetter++;
    }

    fs::path m_mountTable;
    std::map<char, TDrive> m_mapped;
    std::map<fs::path, char> m_letters{{"/", 'C'}};
    char m_nextLetter = 'D';

    std::vector<Volume> m_volumes;
    std::map<char, TDrive> m_drives;
    std::vector<Root> m_roots;
};

DriveTable& Table()
{
    static DriveTable table(SystemMountTable);
    return table;
}

/// The length of the "C:" or "\\SERVER\SHARE" that a path starts with.
qsizetype RootLength(const QString& path)
{
    // In "\\SERVER\SHARE\docs" the backslash after the server is at 8, so the search goes on from
    // 9 and ends at 14. "\\SERVER" alone gives 0, and an empty root name matches nothing.
    const qsizetype lastName = path.startsWith(u"\\\\") ? path.indexOf(u'\\', 2) + 1 : 0;
    const qsizetype end = path.indexOf(u'\\', lastName);
    return end < 0 ? path.size() : end;
}

} // namespace

std::vector<Volume> MountedVolumes()
{
    Table().Refresh();
    // Returns a copy, as the next refresh replaces the table's own list.
    return Table().Volumes();
}

std::vector<TDrive> GetDrives()
{
    Table().Refresh();
    std::vector<TDrive> drives;
    for (const auto& [letter, drive] : Table().Drives())
        drives.push_back(drive);
    return drives;
}

void MapDrive(char letter, const fs::path& folder, TDriveKind kind)
{
    if (letter < 'A' || letter > 'Z' || folder.empty())
        throw Exception(QStringLiteral("ドライブの指定が正しくありません"));
    // The added slash makes "/data" and "/data/" both end as "/data", while "/" stays "/".
    const fs::path withoutFinalSlash = (fs::absolute(folder) / "").lexically_normal().parent_path();
    Table().Map({letter, kind, withoutFinalSlash});
}

void UseMountTable(const fs::path& file)
{
    Table() = DriveTable(file);
}

fs::path ToNativePath(const QString& path)
{
    const qsizetype rootLength = RootLength(path);
    // Case is ignored in the root alone; the rest of the path keeps its case.
    const auto root = std::ranges::find(Table().Roots(), path.left(rootLength).toUpper(), &Root::name);
    if (root == Table().Roots().end() || path.contains(QChar::Null))
        return {};
    // Separators are turned before encoding, so a backslash within a name, which arrives as
    // U+DC5C, is not taken for one.
    const std::string below = EncodeName(path.mid(rootLength).replace(u'\\', u'/'));
    return root->folder == "/" && !below.empty() ? below : root->folder.native() + below;
}

QString FromNativePath(const fs::path& path)
{
    std::error_code ignored;
    const fs::path absolute = fs::absolute(path, ignored).lexically_normal();
    const Root* nearest = nullptr;
    for (const Root& root : Table().Roots()) {
        // A root gives way to a deeper one in whatever order they come: for /mnt/data/a, a drive
        // at /mnt/data wins over C: at "/".
        if (IsWithin(absolute, root.folder) && !(nearest && IsWithin(nearest->folder, root.folder)))
            nearest = &root;
    }
    if (!nearest)
        return {};
    const fs::path below = absolute.lexically_relative(nearest->folder);
    return nearest->name + u'\\' +
           (below == "." ? QString() : DecodeName(below.native()).replace(u'/', u'\\'));
}

} // namespace tavernwick
