#include <tavernwick/platform/system/FileSearch.h>

#include <tavernwick/platform/system/Drives.h>
#include <tavernwick/platform/system/private/NativeName.h>

#include <QHash>
#include <QList>
#include <QVarLengthArray>

#include <algorithm>
#include <bit>
#include <memory>
#include <optional>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace tavernwick {
namespace {

/// The folders that the walk under way has held last, by their paths: those in which it has opened something.
/// Each is held by a handle that only serves to open what lies in the folder.
class OpenFolders
{
public:
    ~OpenFolders()
    {
        for (const Held& folder : m_held)
            close(folder.descriptor);
    }

    /// A new descriptor of the folder given as C:\data\, or -1.
    int Open(const QString& folderPath)
    {
        if (const int held = Find(folderPath); held >= 0)
            return openat(held, ".", ReadFlags);
        const auto [parent, name] = Parent(folderPath);
        return parent < 0 ? open(ToNativePath(folderPath).c_str(), ReadFlags)
                          : openat(parent, name.c_str(), ReadFlags);
    }

    /// The held folder that holds an entry, given without a final backslash, and the entry's name in it; -1
    /// where the path has no parent.
    std::pair<int, std::string> Parent(const QString& path)
    {
        const auto [parentPath, name] = Split(path);
        const int parent = parentPath.isEmpty() ? -1 : Hold(parentPath);
        return {parent, parent < 0 ? std::string() : EncodeName(name)};
    }

private:
    static constexpr int ReadFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
    static constexpr int HoldFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;
    /// More than a walk down and up again needs at once.
    static constexpr size_t MostHeld = 16;

    struct Held {
        QString path;
        int descriptor;
    };

    /// The folder that holds an entry, with its final backslash, and the entry's name; no folder for a root,
    /// or for a name that is no child of it.
    static std::pair<QString, QStringView> Split(const QString& path)
    {
        const QStringView entry = path.endsWith(u'\\') ? QStringView(path).chopped(1) : QStringView(path);
        const qsizetype end = entry.lastIndexOf(u'\\') + 1;
        const QStringView name = entry.mid(end);
        if (end == 0 || name.isEmpty() || name == u"." || name == u"..")
            return {};
        return {entry.left(end).toString(), name};
    }

    /// Its descriptor, or -1. A folder found moves to the front.
    int Find(const QString& folderPath)
    {
        const auto found = std::ranges::find(m_held, folderPath, &Held::path);
        if (found == m_held.end())
            return -1;
        std::rotate(m_held.begin(), found, found + 1);
        return m_held.front().descriptor;
    }

    /// Holds the folder, from its parent if that is held, and returns its descriptor or -1.
    int Hold(const QString& folderPath)
    {
        if (const int held = Find(folderPath); held >= 0)
            return held;
        const auto [parentPath, name] = Split(folderPath);
        const int parent = parentPath.isEmpty() ? -1 : Find(parentPath);
        const int descriptor = parent < 0 ? open(ToNativePath(folderPath).c_str(), HoldFlags)
                                          : openat(parent, EncodeName(name).c_str(), HoldFlags);
        if (descriptor < 0)
            return -1;
        if (m_held.size() == MostHeld) {
            close(m_held.back().descriptor);
            m_held.pop_back();
        }
        m_held.insert(m_held.begin(), {folderPath, descriptor});
        return descriptor;
    }

    std::vector<Held> m_held;
};

/// The walk under way, if any.
OpenFolders* currentWalk = nullptr;

int AttributesOf(DIR* folder, const dirent& entry)
{
    int type = entry.d_type;
    if (type == DT_LNK || type == DT_UNKNOWN) {
        struct stat target;
        type = fstatat(dirfd(folder), entry.d_name, &target, 0) == 0 ? IFTODT(target.st_mode) : int(DT_REG);
    }
    const int kind = type == DT_DIR ? faDirectory : type == DT_REG ? 0 : faSysFile;
    return entry.d_name[0] == '.' ? kind | faHidden : kind;
}

/// A pattern, read once for all the names that it is held against. Matching follows every way at once, as a
/// set of positions in the name, one bit each. A literal moves each position on by one, so none is left after
/// one literal more than the name is long; between two literals a run of stars and `?` takes at most five
/// steps, and a run of `?` settles within as many steps as the name is long. So a name costs at most about
/// length x length steps of a few machine words, however long the pattern, and the steps allocate nothing for
/// a name of up to 500 characters.
class Wildcards
{
public:
    explicit Wildcards(const QString& pattern) : m_everything(pattern == u"*.*")
    {
        // Of a run of stars and `?`, only three counts matter: the `?` before its first star, those between
        // its first and last star, and those after the last. A star leaves the positions from the least of
        // them to the end, and each `?` then moves that least position as it would move alone.
        qsizetype before = 0, between = 0, after = 0;
        bool starred = false;
        const auto endRun = [&] {
            if (before > 0)
                m_steps.append({AnyRun, 0, before});
            if (starred)
                m_steps.append({Star, 0, 1});
            if (between > 0) {
                m_steps.append({AnyRun, 0, between});
                m_steps.append({Star, 0, 1});
            }
            if (after > 0)
                m_steps.append({AnyRun, 0, after});
            before = between = after = 0;
            starred = false;
        };
        for (const uint wanted : pattern.toCaseFolded().toUcs4()) {
            if (wanted == '*') {
                between += std::exchange(after, 0);
                starred = true;
            } else if (wanted == '?') {
                ++(starred ? after : before);
            } else {
                endRun();
                m_steps.append({Literal, wanted, 1});
            }
        }
        endRun();
    }

    /// A name as the patterns see it, for holding against many of them.
    struct Name {
        explicit Name(const QString& name) : folded(name.toCaseFolded().toUcs4()), hasDot(name.contains(u'.'))
        {
        }
        QList<uint> folded;
        bool hasDot;
    };

    bool Matches(const QString& name) const { return m_everything || Matches(Name(name)); }

    bool Matches(const Name& name) const
    {
        if (m_everything)
            return true;
        // A name without a dot is tried with one after it too. Up to its end both tries take the same steps.
        const bool addDot = !name.hasDot;
        const qsizetype length = name.folded.size();
        Positions positions(name.folded, addDot);
        for (const Step& step : m_steps) {
            if (!positions.Take(step))
                return false;
        }
        return positions.Has(length) || (addDot && positions.Has(length + 1));
    }

private:
    enum Kind { Literal, Star, AnyRun };
    struct Step {
        Kind kind;
        uint character;
        qsizetype count; // of an AnyRun
    };

    /// The positions in the name that the pattern so far can reach, from 0 to its end, one bit each.
    class Positions
    {
    public:
        Positions(const QList<uint>& name, bool addDot)
            : m_name(name), m_end(name.size() + (addDot ? 1 : 0)), m_words((m_end + 64) / 64),
              m_bits(m_words, 0), m_stops(m_words, 0)
        {
            m_bits[0] = 1;
            // A `?` matches nothing before a dot or at the end, and nothing else there.
            for (qsizetype i = 0; i <= m_end; ++i) {
                if (i == m_end || At(i) == '.')
                    Set(m_stops, i);
            }
        }

        bool Has(qsizetype position) const
        {
            return position <= m_end && (m_bits[position / 64] >> (position % 64) & 1) != 0;
        }

        /// False once no position is left.
        bool Take(const Step& step)
        {
            switch (step.kind) {
            case Star:
                return TakeStar();
            case AnyRun:
                return TakeAnyRun(step.count);
            case Literal:
                return TakeLiteral(step.character);
            }
            return false;
        }

    private:
        using Words = QVarLengthArray<quint64, 8>;

        uint At(qsizetype i) const { return i < m_name.size() ? m_name[i] : uint('.'); }
        static void Set(Words& words, qsizetype i) { words[i / 64] |= quint64(1) << (i % 64); }

        bool TakeStar()
        {
            qsizetype word = 0;
            while (word < m_words && m_bits[word] == 0)
                ++word;
            if (word == m_words)
                return false;
            const quint64 lowest = m_bits[word] & (~m_bits[word] + 1);
            m_bits[word] = ~(lowest - 1);
            for (qsizetype i = word + 1; i < m_words; ++i)
                m_bits[i] = ~quint64(0);
            ClearPastEnd();
            return true;
        }

        bool TakeAnyRun(qsizetype count)
        {
            // Each position moves on until a stop holds it, so after m_end steps nothing changes.
            for (qsizetype step = 0; step < count && step <= m_end; ++step) {
                quint64 carry = 0;
                bool changed = false;
                for (qsizetype i = 0; i < m_words; ++i) {
                    const quint64 moving = m_bits[i] & ~m_stops[i];
                    const quint64 next = (moving << 1) | carry | (m_bits[i] & m_stops[i]);
                    carry = moving >> 63;
                    changed |= next != m_bits[i];
                    m_bits[i] = next;
                }
                if (!changed)
                    break;
            }
            return true; // the end is a stop, so no position is lost
        }

        bool TakeLiteral(uint character)
        {
            bool any = false;
            for (qsizetype word = m_words - 1; word >= 0; --word) {
                quint64 bits = std::exchange(m_bits[word], 0);
                while (bits != 0) {
                    const qsizetype i = word * 64 + std::countr_zero(bits);
                    bits &= bits - 1;
                    if (i < m_end && At(i) == character) {
                        Set(m_bits, i + 1);
                        any = true;
                    }
                }
            }
            return any;
        }

        void ClearPastEnd()
        {
            const int used = int((m_end + 1) % 64);
            if (used != 0)
                m_bits[m_words - 1] &= (quint64(1) << used) - 1;
        }

        const QList<uint>& m_name;
        const qsizetype m_end;
        const qsizetype m_words;
        Words m_bits;
        Words m_stops;
    };

    bool m_everything;
    QVarLengthArray<Step, 16> m_steps;
};

/// The entries of a folder, given as C:\data\, whose names match.
std::vector<TSearchRec> Entries(const QString& folderPath, const Wildcards& wildcards, int attributeMask)
{
    const auto close = [](DIR* folder) { closedir(folder); };
    const auto open = [&]() -> DIR* {
        if (!currentWalk)
            return opendir(ToNativePath(folderPath).c_str());
        const int descriptor = currentWalk->Open(folderPath);
        DIR* const opened = descriptor < 0 ? nullptr : fdopendir(descriptor);
        if (descriptor >= 0 && !opened)
            ::close(descriptor);
        return opened;
    };
    const std::unique_ptr<DIR, decltype(close)> folder(open());

    std::vector<TSearchRec> found;
    while (const dirent* entry = folder ? readdir(folder.get()) : nullptr) {
        const std::string_view bytes = entry->d_name;
        if (bytes == "." || bytes == "..")
            continue;
        QString name = DecodeName(bytes);
        if (!wildcards.Matches(name))
            continue;
        const int attributes = AttributesOf(folder.get(), *entry);
        if ((attributes & ~attributeMask) == 0)
            found.push_back({std::move(name), (attributes & faDirectory) != 0});
    }
    std::ranges::sort(found, FileNameLess, &TSearchRec::Name);
    return found;
}

} // namespace

std::vector<TSearchRec> FindFiles(const QString& path, int attributeMask)
{
    const qsizetype patternStart = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/')) + 1;
    return Entries(path.left(patternStart), Wildcards(path.mid(patternStart)), attributeMask);
}

QStringList FindFirstMatches(const QString& folder, const QStringList& patterns, int attributeMask)
{
    std::optional<std::vector<TSearchRec>> entries;
    std::vector<Wildcards::Name> folded;
    QHash<QString, QString> seen;
    QStringList names;
    for (const QString& pattern : patterns) {
        QString name;
        if (pattern.contains(u'\\') || pattern.contains(u'/')) {
            const std::vector<TSearchRec> found = FindFiles(folder + pattern, attributeMask);
            name = found.empty() ? QString() : found.front().Name;
        } else if (const auto known = seen.constFind(pattern); known != seen.cend()) {
            name = *known;
        } else {
            if (!entries) {
                entries = Entries(folder, Wildcards("*.*"), attributeMask);
                for (const TSearchRec& entry : *entries)
                    folded.emplace_back(entry.Name);
            }
            const Wildcards wildcards(pattern);
            const auto first =
                std::ranges::find_if(folded, [&](const auto& entry) { return wildcards.Matches(entry); });
            name = seen[pattern] =
                first == folded.end() ? QString() : (*entries)[first - folded.begin()].Name;
        }
        if (!name.isEmpty())
            names.append(name);
    }
    return names;
}

bool MatchesWildcards(const QString& name, const QString& pattern)
{
    return Wildcards(pattern).Matches(name);
}

bool FileNameLess(const QString& left, const QString& right)
{
    // Sorting a large folder compares most names many times, and most are ASCII, which Qt folds slowly.
    const auto fold = [](char16_t unit) { return unit >= u'A' && unit <= u'Z' ? char16_t(unit + 32) : unit; };
    qsizetype i = 0;
    const qsizetype common = std::min(left.size(), right.size());
    while (i < common && left[i].unicode() < 0x80 && right[i].unicode() < 0x80 &&
           fold(left[i].unicode()) == fold(right[i].unicode()))
        ++i;
    const int order = QStringView(left).mid(i).compare(QStringView(right).mid(i), Qt::CaseInsensitive);
    return order != 0 ? order < 0 : left < right;
}

/// A folder that holds the entry, and the entry's name there: a handle that the walk holds, or else the
/// working folder and the whole native path.
std::pair<int, std::string> LocateEntry(const QString& path)
{
    if (auto located = currentWalk ? currentWalk->Parent(path) : std::pair{-1, std::string()};
        located.first >= 0)
        return located;
    return {AT_FDCWD, ToNativePath(path).native()};
}

bool IsLink(const QString& path)
{
    const auto [folder, name] = LocateEntry(path);
    struct stat entry;
    return !name.empty() && fstatat(folder, name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISLNK(entry.st_mode);
}

bool IsMountPoint(const QString& path)
{
    const auto [parent, name] = LocateEntry(path);
    struct statx folder;
    // Without following a link, and without waking an automounter.
    if (name.empty() ||
        statx(parent, name.c_str(), AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, STATX_BASIC_STATS, &folder) != 0)
        return false;
    if (folder.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT)
        return (folder.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
    // A kernel that cannot tell still shows another device, unless the same one is mounted twice.
    struct stat above;
    return fstatat(parent, (name + "/..").c_str(), &above, 0) == 0 &&
           makedev(folder.stx_dev_major, folder.stx_dev_minor) != above.st_dev;
}

TFolderWalk::TFolderWalk() : m_outermost(!currentWalk)
{
    if (m_outermost)
        currentWalk = new OpenFolders;
}

TFolderWalk::~TFolderWalk()
{
    if (m_outermost)
        delete std::exchange(currentWalk, nullptr);
}

} // namespace tavernwick
