#pragma once

#include <QStringList>

#include <vector>

namespace tavernwick {

/// The bits of an attribute mask. A search passes over hidden files (a leading dot), system files (devices,
/// pipes and sockets) and folders unless the mask has their bit. The other two bits keep nothing out.
enum TFileAttribute { faReadOnly = 1, faHidden = 2, faSysFile = 4, faDirectory = 16, faArchive = 32 };

struct TSearchRec {
    QString Name;
    /// True of a link to a folder too.
    bool IsDirectory = false;
};

/// The entries that match a path such as C:\data\*.csv, sorted by FileNameLess and without "." and "..". Only
/// the last part is a pattern. A folder that cannot be read has no entries.
std::vector<TSearchRec> FindFiles(const QString& path, int attributeMask);

/// For each pattern in turn, the first name that FindFiles finds for `folder` + pattern, where there is one.
/// The folder is read once for all the patterns that name no folder of their own.
QStringList FindFirstMatches(const QString& folder, const QStringList& patterns, int attributeMask);

/// Case is ignored. `*` is any run of characters, and `?` one character other than a dot, or none before a
/// dot or at the end. A name without a dot counts as ending in one, so `*.*` matches every name and `*.`
/// those without an extension.
bool MatchesWildcards(const QString& name, const QString& pattern);

/// Alphabetical order, in which case only breaks ties.
bool FileNameLess(const QString& left, const QString& right);

/// Whether a path, without a final backslash, names a symbolic link.
bool IsLink(const QString& path);

/// While one lives, FindFiles, IsLink and IsMountPoint keep the folders that they opened last open, and open
/// a folder from its parent's handle where they hold that. So a walk down a tree costs as much for a folder
/// deep down as for one at the top, where the system would follow each path from its root. A folder that is
/// renamed meanwhile is still found under its old path. Only the outermost of several walks at once counts.
class TFolderWalk
{
public:
    TFolderWalk();
    ~TFolderWalk();
    Q_DISABLE_COPY_MOVE(TFolderWalk)

private:
    bool m_outermost;
};

/// Whether a path, without a final backslash, names a folder where a mount begins: another file system, or
/// the same one shown a second time.
bool IsMountPoint(const QString& path);

} // namespace tavernwick
