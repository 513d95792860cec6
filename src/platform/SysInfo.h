#pragma once
// What the machine is: processor, memory, disk, operating system, owner. Read from Linux
// (/proc, QSysInfo, QStorageInfo, the password database); an unknown value is empty or 0.
#include <QByteArray>
#include <QString>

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

/// Total size in bytes of the volume holding path; 0 when it cannot be determined.
qint64 DriveTotalBytes(const QString& path);

/// The operating system's name ("Debian GNU/Linux 12") and version (the kernel release).
QString OsName();
QString OsVersion();

/// The user's full name (or login name) and organisation (empty when none is configured).
QString OwnerName();
QString OrganizationName();
