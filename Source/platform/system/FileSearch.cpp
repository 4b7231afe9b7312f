#include <tavernwick/platform/system/FileSearch.h>

#include <tavernwick/platform/system/Drives.h>
#include <tavernwick/platform/system/private/NativeName.h>

#include <QList>

#include <algorithm>
#include <memory>

#include <dirent.h>
#include <sys/stat.h>

namespace tavernwick {
namespace {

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

/// Follows every way of matching at once, so that no pattern takes more than length x length steps.
bool Matches(const QList<uint>& name, const QList<uint>& pattern)
{
    // reached[i]: the pattern so far can match the first i characters.
    std::vector<bool> reached(name.size() + 1);
    reached[0] = true;
    for (const uint wanted : pattern) {
        std::vector<bool> next(reached.size());
        for (qsizetype i = 0; i <= name.size(); ++i) {
            const bool atEnd = i == name.size();
            if (wanted == '*')
                next[i] = reached[i] || (i > 0 && next[i - 1]);
            else if (reached[i] && wanted == '?' && (atEnd || name[i] == '.'))
                next[i] = true;
            else if (reached[i] && !atEnd && (wanted == '?' || wanted == name[i]))
                next[i + 1] = true;
        }
        reached = std::move(next);
    }
    return reached.back();
}

} // namespace

std::vector<TSearchRec> FindFiles(const QString& path, int attributeMask)
{
    const qsizetype patternStart = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/')) + 1;
    const QString pattern = path.mid(patternStart);
    const auto close = [](DIR* folder) { closedir(folder); };
    const std::unique_ptr<DIR, decltype(close)> folder(
        opendir(ToNativePath(path.left(patternStart)).c_str()));

    std::vector<TSearchRec> found;
    while (const dirent* entry = folder ? readdir(folder.get()) : nullptr) {
        const std::string_view bytes = entry->d_name;
        if (bytes == "." || bytes == "..")
            continue;
        QString name = DecodeName(bytes);
        if (!MatchesWildcards(name, pattern))
            continue;
        const int attributes = AttributesOf(folder.get(), *entry);
        if ((attributes & ~attributeMask) == 0)
            found.push_back({std::move(name), (attributes & faDirectory) != 0});
    }
    std::ranges::sort(found, FileNameLess, &TSearchRec::Name);
    return found;
}

bool MatchesWildcards(const QString& name, const QString& pattern)
{
    if (pattern == u"*.*")
        return true;
    const QList<uint> characters = name.toCaseFolded().toUcs4();
    const QList<uint> wanted = pattern.toCaseFolded().toUcs4();
    return Matches(characters, wanted) ||
           (!name.contains(u'.') && Matches(characters + QList<uint>{'.'}, wanted));
}

bool FileNameLess(const QString& left, const QString& right)
{
    const int order = left.compare(right, Qt::CaseInsensitive);
    return order != 0 ? order < 0 : left < right;
}

bool IsLink(const QString& path)
{
    std::error_code ignored;
    return std::filesystem::is_symlink(ToNativePath(path), ignored);
}

} // namespace tavernwick
