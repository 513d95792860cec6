/*
 * Checks how system facts are read: CPU names shortened from cpuinfo-style text, memory totals
 * from meminfo-style text, and live answers about this machine. It also checks that drive space
 * comes from two lookups held in ActiveDiskSpaceLookups, the mount list first and the file system
 * when the mount list gives nothing. Those lookups are replaced here one at a time to steer which
 * source answers.
 */
#include "platform/SysInfo.h"

#include "support/DiskSpaceLookups.h"

#include <QDir>

#include <gtest/gtest.h>

namespace
{

TEST(SysInfo, CpuNameIsShortened)
{
    struct Case {
        const char* cpuinfo;
        const char* name;
    } cases[] = {
        { "processor\t: 0\nvendor_id\t: GenuineIntel\nmodel name\t: Intel(R) Core(TM) i5-8250U CPU @ 1.60GHz\n",
            "Intel Core i5-8250U" },
        { "model name\t: AMD Ryzen 7 5800X 8-Core Processor\n", "AMD Ryzen 7 5800X" },
        { "Hardware\t: BCM2835\n", "BCM2835" },
        { "processor\t: 0\n", "" },
        { "", "" },
    };
    // Each case passes its cpuinfo text to the failure message, so a failing case shows its input.
    for (const Case& c : cases)
        EXPECT_EQ(ParseCpuName(c.cpuinfo), QString::fromLatin1(c.name)) << c.cpuinfo;
}

TEST(SysInfo, MemTotal)
{
    // 16316412 kB becomes 16316412 × 1024 bytes; a missing MemTotal line, a non-number or a
    // negative count each give 0.
    EXPECT_EQ(ParseMemTotal("MemTotal:       16316412 kB\nMemFree: 1 kB\n"), 16316412LL * 1024);
    EXPECT_EQ(ParseMemTotal("MemFree: 1 kB\n"), 0);
    EXPECT_EQ(ParseMemTotal("MemTotal: lots\n"), 0);
    EXPECT_EQ(ParseMemTotal("MemTotal: -5 kB\n"), 0);
}

TEST(SysInfo, ThisMachine)
{
    EXPECT_GT(TotalMemoryBytes(), 0);
    EXPECT_TRUE(TotalMemoryText().endsWith(" MB"));
    EXPECT_GT(DriveTotalBytes(QDir::tempPath()), 0);
    // A folder that does not exist gives 0 rather than an error.
    EXPECT_EQ(DriveTotalBytes("/no/such/folder/at/all"), 0);
    EXPECT_FALSE(OsVersion().isEmpty());
    EXPECT_FALSE(OsName().contains('('));
    EXPECT_FALSE(OwnerName().isEmpty());
}

// A mount-list answer for any folder, with a total of 1000, so a total of 1000 shows that the
// mount list answered.
std::optional<DiskSpace> SmallDisk(const QString&)
{
    return DiskSpace { 1000, 10 };
}

TEST(SysInfo, DiskSpaceWhereTheMountListNamesNoMount)
{
    RestoreDiskSpaceLookups restore;
    const QString folder = QDir::tempPath();
    const auto direct = FileSystemSpace(folder);
    ASSERT_TRUE(direct);
    EXPECT_GT(direct->total, 0);
    EXPECT_GE(direct->available, 0);
    EXPECT_LE(direct->available, direct->total);
    // Where the mount list knows the folder, both sources name the same volume.
    if (const auto listed = MountListSpace(folder)) {
        EXPECT_EQ(listed->total, direct->total);
    }
    EXPECT_FALSE(FileSystemSpace("/no/such/folder/at/all"));

    // The mount list is asked first.
    ActiveDiskSpaceLookups().mountList = SmallDisk;
    EXPECT_EQ(DriveTotalBytes(folder), 1000);

    // As in a chroot: the mount list knows nothing, the file system answers.
    ActiveDiskSpaceLookups().mountList = NoDiskSpaceAnswer;
    const auto fallback = DriveSpace(folder);
    ASSERT_TRUE(fallback);
    EXPECT_EQ(fallback->total, direct->total);
    EXPECT_EQ(DriveTotalBytes(folder), direct->total);

    // With neither source answering, DriveSpace is empty and DriveTotalBytes reports 0.
    ActiveDiskSpaceLookups().fileSystem = NoDiskSpaceAnswer;
    EXPECT_FALSE(DriveSpace(folder));
    EXPECT_EQ(DriveTotalBytes(folder), 0);
}

} // namespace
