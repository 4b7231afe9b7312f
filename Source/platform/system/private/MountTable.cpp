/*
 * Turns a mount table into the list of volumes that hold users' files. ReadMountTable walks the
 * entries in order, and KindOf decides for each whether it is listed and as what kind of drive.
 * ShareOf and DomainOf then derive the SMB names from the mount's source and options. Nothing is
 * kept between calls.
 */
#include <tavernwick/platform/system/private/MountTable.h>

#include <tavernwick/platform/system/private/NativeName.h>

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <memory>
#include <optional>

#include <mntent.h>

namespace fs = std::filesystem;

namespace tavernwick {
namespace {

// A type missing here is judged by its device in KindOf. The sources of zfs and virtiofs do not
// start with /dev/, so without an entry those volumes would be dropped.
const std::map<std::string_view, TDriveKind> KindOfType = {
    {"9p", dkRemote},     {"afs", dkRemote},     {"ceph", dkRemote},       {"cifs", dkRemote},
    {"nfs", dkRemote},    {"nfs4", dkRemote},    {"fuse.sshfs", dkRemote}, {"smb3", dkRemote},
    {"iso9660", dkCdRom}, {"udf", dkCdRom},      {"ramfs", dkRamDisk},     {"tmpfs", dkRamDisk},
    {"zfs", dkFixed},     {"virtiofs", dkFixed},
};

bool IsMediaFolder(const fs::path& folder)
{
    return IsWithin(folder, "/media") || IsWithin(folder, "/run/media");
}

bool IsSystemFolder(const fs::path& folder)
{
    // /run/media lies below /run, so the media folders have to be taken out again.
    const auto holdsIt = [&](const char* top) { return IsWithin(folder, top); };
    return std::ranges::any_of(std::array{"/dev", "/proc", "/run", "/snap", "/sys"}, holdsIt) &&
           !IsMediaFolder(folder);
}

bool IsRemovableDevice(const fs::path& device)
{
    // The entry is a symbolic link, which the system follows before it applies "..", so that step
    // leads to the disk. A flag that cannot be read gives end of file, which counts as not
    // removable.
    const fs::path block = "/sys/class/block" / device.filename();
    // A partition has the flag on its disk, one folder up.
    return std::ifstream(block / "removable").get() == '1' ||
           std::ifstream(block / "../removable").get() == '1';
}

std::optional<TDriveKind> KindOf(const mntent& mount)
{
    const std::string_view device = mount.mnt_fsname;
    const fs::path folder = mount.mnt_dir;
    if (folder == "/")
        return dkFixed;

    const auto known = KindOfType.find(mount.mnt_type);
    if (known != KindOfType.end() && known->second == dkRemote)
        return dkRemote; // without a look at the folder, which blocks while the server is away

    // With an error code a failed look yields false instead of throwing. The test also drops
    // mounts that lie on a single file.
    std::error_code ignored;
    if (IsSystemFolder(folder) || !fs::is_directory(folder, ignored))
        return std::nullopt;
    if (known != KindOfType.end())
        return known->second;
    if (device.starts_with("/dev/ram") || device.starts_with("/dev/zram"))
        return dkRamDisk;
    if (device.starts_with("/dev/"))
        return IsMediaFolder(folder) || IsRemovableDevice(device) ? dkRemovable : dkFixed;
    return std::nullopt;
}

QString ShareOf(const mntent& mount)
{
    const std::string_view type = mount.mnt_type;
    if (type != "cifs" && type != "smb3")
        return {};
    std::string source = mount.mnt_fsname;
    // This must precede DecodeName, which would turn a backslash into an escape. //server/share
    // becomes \\SERVER\SHARE, while //server/share/sub has three parts and gives nothing.
    std::ranges::replace(source, '\\', '/');
    const QStringList parts = DecodeName(source).toUpper().split(u'/', Qt::SkipEmptyParts);
    return parts.size() == 2 ? "\\\\" + parts.join(u'\\') : QString();
}

QString DomainOf(const mntent& mount)
{
    // The option must start the list or follow a comma, so a longer name that ends in "domain"
    // does not match.
    static const QRegularExpression option("(?:^|,)domain=([^,]+)");
    const QString domain = option.match(QString::fromUtf8(mount.mnt_opts)).captured(1);
    return domain.isEmpty() ? "WORKGROUP" : domain.toUpper();
}

} // namespace

std::vector<Volume> ReadMountTable(const fs::path& file)
{
    const auto close = [](FILE* table) { endmntent(table); };
    const std::unique_ptr<FILE, decltype(close)> table(setmntent(file.c_str(), "re"));
    std::vector<Volume> volumes;
    // The strings in `mount` point into this buffer and last until the next read, so each volume
    // takes copies.
    std::string line(16384, '\0');
    mntent mount{};
    while (table && getmntent_r(table.get(), &mount, line.data(), int(line.size()))) {
        // A later mount on the same folder hides the earlier one.
        std::erase_if(volumes, [&](const Volume& volume) { return volume.folder == mount.mnt_dir; });
        if (const auto kind = KindOf(mount))
            volumes.push_back({mount.mnt_dir, *kind, ShareOf(mount), DomainOf(mount)});
    }
    return volumes;
}

bool IsWithin(const fs::path& path, const fs::path& folder)
{
    // Whole components are compared: /media holds /media/usb but not /mediacenter. Give `folder`
    // without a trailing slash, which would count as one more, empty component.
    return std::mismatch(folder.begin(), folder.end(), path.begin(), path.end()).first == folder.end();
}

} // namespace tavernwick
