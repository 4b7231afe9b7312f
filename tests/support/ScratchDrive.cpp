/*
 * Points drive C and the mount table at two temporary folders, and puts the system's table back at
 * the end. The table has its own folder, so it doesn't show up among the entries of C.
 */
#include <support/ScratchDrive.h>

#include <tavernwick/platform/system/Drives.h>

#include <fstream>

namespace fs = std::filesystem;

namespace tavernwick::test {

ScratchDrive::ScratchDrive(const std::vector<std::string>& entries)
{
    UseMountTable(m_tableFolder.filePath("mounts").toStdString());
    MapDrive('C', Path(""));
    Add(entries);
}

ScratchDrive::~ScratchDrive()
{
    UseMountTable(SystemMountTable);
    std::error_code ignored;
    fs::remove_all(Path(""), ignored); // Qt cannot remove every name
}

fs::path ScratchDrive::Path(const std::string& entry) const
{
    // The entry must be relative, since an absolute one would replace the folder.
    return fs::path(m_folder.path().toStdString()) / entry;
}

void ScratchDrive::Add(const std::vector<std::string>& entries) const
{
    for (const std::string& entry : entries) {
        // For "a/b/" the parent path is "a/b", so this makes the folder itself; for "a/b.txt" it
        // makes only "a".
        fs::create_directories(Path(entry).parent_path());
        if (!entry.ends_with('/'))
            std::ofstream{Path(entry)};
    }
}

void ScratchDrive::Mount(QByteArray table) const
{
    std::ofstream(m_tableFolder.filePath("mounts").toStdString())
        << table.replace('@', m_folder.path().toUtf8()).constData();
}

} // namespace tavernwick::test
