#include "platform/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
const QString WriteErrorFormat = QStringLiteral("Nelze zapsat soubor %1: %2");

// A hidden name beside the target that keeps its suffix: ".name.<random>.suffix".
QString temporaryName(const QFileInfo& target)
{
    QString name = QStringLiteral(".%1.%2")
                       .arg(target.completeBaseName())
                       .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
    if (!target.suffix().isEmpty())
        name += QLatin1Char('.') + target.suffix();
    return target.dir().filePath(name);
}

// Makes the rename itself last through a power cut. Only best effort: the new file is in place
// already, and a folder that cannot be synced holds it all the same.
void syncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}
} // namespace

FileWriteError::FileWriteError(const QString& path, int code)
    : InOutError(WriteErrorFormat.arg(QDir::toNativeSeparators(path), SystemErrorText(code)))
    , code_(code)
{
}

AtomicFile::AtomicFile(const QString& path)
    : path_(path)
{
    const QFileInfo given(path);
    // A link stays: the file it points to is the one replaced.
    target_ = given.isSymLink() ? given.symLinkTarget() : given.absoluteFilePath();
    const QFileInfo target(target_);
    struct stat old;
    const bool replaces = ::stat(QFile::encodeName(target_).constData(), &old) == 0;
    for (;;) {
        tmp_ = QFile::encodeName(temporaryName(target));
        fd_ = ::open(tmp_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ >= 0)
            break;
        if (errno != EEXIST) {
            const int code = errno;
            tmp_.clear();
            fail(code);
        }
    }
    // The new file keeps the permissions of the one it replaces.
    if (replaces)
        ::fchmod(fd_, old.st_mode & 07777);
    QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

AtomicFile::~AtomicFile()
{
    discard();
}

void AtomicFile::discard()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    if (!tmp_.isEmpty())
        ::unlink(tmp_.constData());
    tmp_.clear();
    if (isOpen())
        QIODevice::close();
}

void AtomicFile::fail(int code)
{
    if (!failure_)
        failure_ = code;
    discard();
    throw FileWriteError(path_, code);
}

qint64 AtomicFile::readData(char*, qint64)
{
    return -1;
}

qint64 AtomicFile::writeData(const char* data, qint64 size)
{
    if (failure_ || fd_ < 0)
        return -1;
    const qint64 at = pos();
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::pwrite(fd_, data + done, size_t(size - done), at + done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            failure_ = n < 0 ? errno : EIO;
            setErrorString(SystemErrorText(failure_));
            return -1;
        }
        done += n;
    }
    end_ = std::max(end_, at + done);
    return done;
}

void AtomicFile::writeAll(const char* data, qint64 size)
{
    if (write(data, size) != size)
        fail(failure_ ? failure_ : EBADF);
}

void AtomicFile::commit()
{
    if (failure_ || fd_ < 0)
        fail(failure_ ? failure_ : EBADF);
    // Written data may still fail on its way from the system's cache to the disk (space taken
    // only then, a network folder): only a sync and a close tell.
    if (::fsync(fd_) != 0 && errno != EINVAL)
        fail(errno);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR)
        fail(errno);
    if (::rename(tmp_.constData(), QFile::encodeName(target_).constData()) != 0)
        fail(errno);
    tmp_.clear();
    QIODevice::close();
    syncFolder(QFileInfo(target_).absolutePath());
}
