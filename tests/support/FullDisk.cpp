/*
 * Mounts a small tmpfs in a mount namespace of the process's own and fills it to the last byte, so
 * tests can see writes fail as on a full disk. SmallFileSystem tries for the namespace once per
 * process and mounts over a temporary folder, keeping in refused_ why it could not. DiskFiller
 * writes a file there until the file system takes no more, then shrinks it by the room asked for.
 */
#include "support/FullDisk.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace
{
QString failed(const char* what)
{
    // Reads errno, so it must be called straight after the failing call.
    return QStringLiteral("%1: %2").arg(QString::fromLatin1(what), QString::fromLocal8Bit(std::strerror(errno)));
}
} // namespace

SmallFileSystem::SmallFileSystem(const char* size)
{
    // Taken once: the copy of the system's mounts keeps serving the tests that follow.
    static const QString privateMounts = [] {
        // Runs once per process; a refusal here is kept and handed to every later object.
        if (unshare(CLONE_NEWNS) != 0)
            return failed("no mount namespace of our own");
        // Keeps our mounts from spreading to the namespace the system shares.
        if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return failed("mounts cannot be made private");
        return QString();
    }();
    refused_ = privateMounts;
    // Each step runs only if every earlier one succeeded, so refused_ holds the first reason.
    if (refused_.isEmpty() && !mountPoint_.isValid())
        refused_ = QStringLiteral("no temporary folder");
    if (refused_.isEmpty()
        && mount("tmpfs", QFile::encodeName(folder()).constData(), "tmpfs", 0, (QByteArray("size=") + size).constData())
            != 0)
        refused_ = failed("no permission to mount a small file system");
}

SmallFileSystem::~SmallFileSystem()
{
    // Detached unmount, only when the mount was made; the folder itself goes with mountPoint_.
    if (refused_.isEmpty())
        umount2(QFile::encodeName(folder()).constData(), MNT_DETACH);
}

const QString DiskFiller::FileName = QStringLiteral("vypln.bin");

DiskFiller::DiskFiller(const QString& folder, qint64 room)
    : path_(QDir(folder).filePath(FileName))
{
    const int fd = ::open(QFile::encodeName(path_).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        ADD_FAILURE() << "cannot create " << path_.toStdString();
        return;
    }
    // Down to single bytes, so that no room is left in the last block either.
    const QByteArray block(4096, 'v');
    // Pieces of 4096, 2048 and so on down to 1 byte, each written until a write falls short, so
    // errno is left by the last failure.
    for (qsizetype piece = block.size(); piece > 0; piece /= 2)
        while (::write(fd, block.constData(), size_t(piece)) == piece)
            ;
    if (errno != ENOSPC)
        ADD_FAILURE() << "filling stopped by " << std::strerror(errno);
    // size is the bytes written: for 65536 and room 100 the file shrinks to 65436, and a room
    // larger than the file empties it.
    if (const off_t size = ::lseek(fd, 0, SEEK_END); room > 0 && ::ftruncate(fd, std::max<off_t>(size - room, 0)) != 0)
        ADD_FAILURE() << "no room given back: " << std::strerror(errno);
    ::close(fd);
}

DiskFiller::~DiskFiller()
{
    // Removing the file gives its space back to the file system.
    QFile::remove(path_);
}
