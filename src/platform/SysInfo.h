#pragma once
// What the machine is: processor, memory, disk, operating system, owner. Read from Linux
// (/proc, QSysInfo, QStorageInfo, the file systems, the password database); an unknown value is
// empty or 0.
#include <QByteArray>
#include <QString>

#include <optional>

/// The processor's model name, shortened ("Intel Core i5-8250U"); empty when unknown.
QString CpuName();
/// The model name in the text of /proc/cpuinfo, shortened; empty when none is given.
QString ParseCpuName(const QByteArray& cpuinfo);

/// Total memory in bytes; 0 when unknown.
qint64 TotalMemoryBytes();
/// MemTotal of the text of /proc/meminfo in bytes; 0 when missing.
qint64 ParseMemTotal(const QByteArray& meminfo);
/// The total memory as a text ("15 934 MB").
QString TotalMemoryText();

/// Size and free space of a volume, in bytes.
struct DiskSpace {
    qint64 total = 0;
    qint64 available = 0; // what the user may still fill
};
/// One way of learning the disk space at a path; nothing when it cannot tell.
using DiskSpaceLookup = std::optional<DiskSpace> (*)(const QString& path);
/// From the system's list of mounts (QStorageInfo); nothing where the list names no mount for
/// path, as in a chroot or some containers.
std::optional<DiskSpace> MountListSpace(const QString& path);
/// From the file system holding path, asked directly (std::filesystem::space).
std::optional<DiskSpace> FileSystemSpace(const QString& path);
/// The lookups DriveSpace tries in turn; tests replace them to make one fail.
struct DiskSpaceLookups {
    DiskSpaceLookup mountList = MountListSpace;
    DiskSpaceLookup fileSystem = FileSystemSpace;
};
DiskSpaceLookups& ActiveDiskSpaceLookups();

/// The disk space at path: the mount list's figures, else the file system's; nothing when
/// neither can tell.
std::optional<DiskSpace> DriveSpace(const QString& path);
/// Total size in bytes of the volume holding path; 0 when it cannot be determined.
qint64 DriveTotalBytes(const QString& path);

/// The operating system's name ("Debian GNU/Linux 12") and version (the kernel release).
QString OsName();
QString OsVersion();

/// The user's full name (or login name) and organisation (empty when none is configured).
QString OwnerName();
QString OrganizationName();
