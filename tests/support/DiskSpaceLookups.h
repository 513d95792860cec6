#pragma once
// Tests that replace the disk space lookups (to play a chroot, a full disk) get the real ones
// back when they end.
#include "platform/SysInfo.h"

struct RestoreDiskSpaceLookups {
    DiskSpaceLookups saved = ActiveDiskSpaceLookups();
    ~RestoreDiskSpaceLookups() { ActiveDiskSpaceLookups() = saved; }
};

/// A lookup that cannot tell, as the mount list inside a chroot.
inline std::optional<DiskSpace> NoDiskSpaceAnswer(const QString&)
{
    return std::nullopt;
}
