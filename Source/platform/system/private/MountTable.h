#pragma once

#include <tavernwick/platform/system/Drives.h>

namespace tavernwick {

/// A mounted file system that holds users' files.
struct Volume {
    std::filesystem::path folder;
    TDriveKind kind = dkFixed;
    /// As in \\SERVER\SHARE. Empty unless the volume is a whole SMB share.
    QString share;
    QString domain;
};

/// The volumes of a table in the format of fstab(5), in its order.
std::vector<Volume> ReadMountTable(const std::filesystem::path& file);

/// The volumes of the table in use, read afresh.
std::vector<Volume> MountedVolumes();

/// Whether `path` is `folder` or lies below it, by name alone.
bool IsWithin(const std::filesystem::path& path, const std::filesystem::path& folder);

} // namespace tavernwick
