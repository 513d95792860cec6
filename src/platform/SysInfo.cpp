/*
 * Gathers a description of the machine: processor model and memory from /proc text, disk space
 * from two lookups tried in turn, operating system name and kernel release, and the user's name
 * and organisation. Reading and parsing are split (ParseCpuName, ParseMemTotal), so the parsers
 * can be given text directly. DriveSpace goes through the replaceable table returned by
 * ActiveDiskSpaceLookups. Failures give an empty string, 0 or nullopt instead of an error.
 */
#include "platform/SysInfo.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QSysInfo>

#include <algorithm>
#include <filesystem>
#include <limits>

#include <pwd.h>
#include <unistd.h>

namespace
{
QByteArray ReadProcFile(const char* path)
{
    QFile f(QString::fromLatin1(path));
    // Files under /proc report size 0, so read until the end.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The value of "key : value" lines; empty when the key is missing.
QString Field(const QByteArray& text, const char* key)
{
    // The first line whose trimmed key matches wins; colon > 0 skips lines that start with a
    // colon.
    for (const QByteArray& line : text.split('\n')) {
        const int colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed() == key)
            return QString::fromUtf8(line.mid(colon + 1).trimmed());
    }
    return {};
}
} // namespace

QString ParseCpuName(const QByteArray& cpuinfo)
{
    QString name = Field(cpuinfo, "model name");
    // When no model name is present, the Hardware key and then the cpu model key are tried in that
    // order.
    if (name.isEmpty())
        name = Field(cpuinfo, "Hardware");
    if (name.isEmpty())
        name = Field(cpuinfo, "cpu model");
    // Strips (R), (TM), (C), the words CPU and Processor, an N-Core word and everything from @ to
    // the end. For example, Intel(R) Core(TM) i5-8250U CPU @ 1.60GHz becomes Intel Core i5-8250U
    // once simplified() folds the leftover spaces.
    static const QRegularExpression noise(QStringLiteral(R"(\((R|TM|C)\)|\bCPU\b|\bProcessor\b|@.*$|\b\d+-Core\b)"),
        QRegularExpression::CaseInsensitiveOption);
    name.remove(noise);
    return name.simplified();
}

QString CpuName()
{
    return ParseCpuName(ReadProcFile("/proc/cpuinfo"));
}

qint64 ParseMemTotal(const QByteArray& meminfo)
{
    // "MemTotal:       16316412 kB"
    const QStringList parts = Field(meminfo, "MemTotal").split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return 0;
    bool ok = false;
    const qint64 v = parts[0].toLongLong(&ok);
    // A number that does not parse, or that is negative, counts as unknown.
    if (!ok || v < 0)
        return 0;
    // A missing unit is taken as kB, so 16316412 kB gives 16708005888 bytes; any other unit leaves
    // the number as it is.
    const bool kb = parts.size() < 2 || parts[1].compare(QStringLiteral("kB"), Qt::CaseInsensitive) == 0;
    return kb ? v * 1024 : v;
}

qint64 TotalMemoryBytes()
{
    return ParseMemTotal(ReadProcFile("/proc/meminfo"));
}

QString TotalMemoryText()
{
    // Whole mebibytes, rounded down, with digit grouping from the current locale: 16708005888
    // bytes gives 15933.
    return QLocale().toString(TotalMemoryBytes() / 1048576) + QStringLiteral(" MB");
}

std::optional<DiskSpace> MountListSpace(const QString& path)
{
    const QStorageInfo s(path);
    if (!s.isValid() || !s.isReady() || s.bytesTotal() <= 0)
        return std::nullopt;
    // A negative free-space figure is reported as 0.
    return DiskSpace { s.bytesTotal(), std::max<qint64>(s.bytesAvailable(), 0) };
}

std::optional<DiskSpace> FileSystemSpace(const QString& path)
{
    std::error_code error;
    const auto s = std::filesystem::space(std::filesystem::path(QFile::encodeName(path).toStdString()), error);
    // std::filesystem::space reports uintmax_t(-1) for any figure it cannot determine, so such
    // figures count as unknown.
    constexpr auto unknown = static_cast<std::uintmax_t>(-1);
    if (error || s.capacity == 0 || s.capacity == unknown || s.available == unknown)
        return std::nullopt;
    // Capped at qint64's maximum so that the casts below cannot wrap to a negative size.
    constexpr auto most = static_cast<std::uintmax_t>(std::numeric_limits<qint64>::max());
    return DiskSpace { qint64(std::min(s.capacity, most)), qint64(std::min(s.available, most)) };
}

DiskSpaceLookups& ActiveDiskSpaceLookups()
{
    static DiskSpaceLookups lookups;
    return lookups;
}

std::optional<DiskSpace> DriveSpace(const QString& path)
{
    const DiskSpaceLookups& l = ActiveDiskSpaceLookups();
    // The mount list is asked first; the file system is asked only when the mount list gives
    // nothing.
    if (auto s = l.mountList(path))
        return s;
    return l.fileSystem(path);
}

qint64 DriveTotalBytes(const QString& path)
{
    const auto s = DriveSpace(path);
    return s ? s->total : 0;
}

QString OsName()
{
    QString name = QSysInfo::prettyProductName();
    // "Debian GNU/Linux 12 (bookworm)": the code name adds nothing.
    static const QRegularExpression codeName(QStringLiteral(R"(\s*\([^)]*\)\s*$)"));
    name.remove(codeName);
    return name.trimmed();
}

QString OsVersion()
{
    return QSysInfo::kernelVersion();
}

QString OwnerName()
{
    if (const passwd* pw = getpwuid(getuid())) {
        // The first field of the comment is the full name.
        const QString full
            = QString::fromLocal8Bit(pw->pw_gecos ? pw->pw_gecos : "").section(QLatin1Char(','), 0, 0).trimmed();
        return full.isEmpty() ? QString::fromLocal8Bit(pw->pw_name) : full;
    }
    // Without a password entry, the USER variable is the last resort and may be empty.
    return qEnvironmentVariable("USER");
}

QString OrganizationName()
{
    // The same place mail programs take it from.
    QString org = qEnvironmentVariable("ORGANIZATION");
    if (org.isEmpty()) {
        QFile f(QStringLiteral("/etc/organization"));
        if (f.open(QIODevice::ReadOnly))
            org = QString::fromUtf8(f.readLine()).trimmed();
    }
    return org;
}
