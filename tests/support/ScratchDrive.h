#pragma once

#include <QTemporaryDir>

#include <filesystem>
#include <string>
#include <vector>

namespace tavernwick::test {

/// While it lives, a temporary folder is C: and the machine's own volumes are out of sight.
class ScratchDrive
{
public:
    explicit ScratchDrive(const std::vector<std::string>& entries = {});
    ~ScratchDrive();
    Q_DISABLE_COPY_MOVE(ScratchDrive)

    std::filesystem::path Path(const std::string& entry) const;

    /// Makes empty files, and folders for the entries that end in a slash.
    void Add(const std::vector<std::string>& entries) const;

    /// Writes the mount table, with each @ standing for the temporary folder.
    void Mount(QByteArray table) const;

private:
    QTemporaryDir m_folder;
    QTemporaryDir m_tableFolder;
};

} // namespace tavernwick::test
