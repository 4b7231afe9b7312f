#pragma once

#include <QString>

#include <filesystem>
#include <vector>

// Drive letters over the machine's volumes, and paths such as C:\usr\share\ and \\SERVER\SHARE\docs\ on them.
// For the user-interface thread only.

namespace tavernwick {

enum TDriveKind { dkRemovable, dkFixed, dkRemote, dkCdRom, dkRamDisk };

struct TDrive {
    char Letter = 'C';
    TDriveKind Kind = dkFixed;
    std::filesystem::path Folder;
};

/// The drives there are now, in letter order. The root file system is C:, and the other volumes follow from
/// D: as they were mounted. A letter stays with its mount point for the life of the process.
std::vector<TDrive> GetDrives();

/// Makes a folder a drive, in place of any volume of that letter. Throws unless the letter is A to Z.
void MapDrive(char letter, const std::filesystem::path& folder, TDriveKind kind = dkFixed);

inline constexpr char SystemMountTable[] = "/proc/self/mounts";

/// Takes the volumes and shares from a file in the format of fstab(5), and forgets all letters, mapped ones
/// too.
void UseMountTable(const std::filesystem::path& file);

/// The path under which the operating system knows a file, or an empty one if there is no such drive or
/// share.
std::filesystem::path ToNativePath(const QString& path);

/// The reverse, on the drive or share nearest to the file; empty if none holds it. A backslash within a name,
/// or a byte that is not UTF-8, comes out as the unit U+DC00 + byte, which ToNativePath turns back.
QString FromNativePath(const std::filesystem::path& path);

} // namespace tavernwick
