#include "platform/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
const QString WriteErrorFormat = QStringLiteral("Nelze zapsat soubor %1: %2");

constexpr int TemporaryDigits = 16;

// The folder part of an absolute path as the system reads it (not cleaned: ".." after a linked
// folder means what the system makes of it).
QString folderOf(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

// A hidden name beside the target that keeps its suffix: ".name.<random>.suffix".
QString temporaryName(const QString& path)
{
    const QFileInfo target(path);
    QString name = QStringLiteral(".%1.%2")
                       .arg(target.completeBaseName())
                       .arg(QRandomGenerator::global()->generate64(), TemporaryDigits, 16, QLatin1Char('0'));
    if (!target.suffix().isEmpty())
        name += QLatin1Char('.') + target.suffix();
    return folderOf(path) + QLatin1Char('/') + name;
}

// Every temporary name temporaryName gives for target, and no other name.
QRegularExpression temporaryNames(const QString& path)
{
    const QFileInfo target(path);
    QString pattern = QStringLiteral("\\.") + QRegularExpression::escape(target.completeBaseName())
        + QStringLiteral("\\.[0-9a-f]{%1}").arg(TemporaryDigits);
    if (!target.suffix().isEmpty())
        pattern += QStringLiteral("\\.") + QRegularExpression::escape(target.suffix());
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
}

// A file reached through links, named in its folder's canonical path: no "..", "." or linked
// folder left that a later cleaning of the name could misread. Throws FileWriteError, for path,
// when the folder does not exist; other failures are left to the write, which names them.
QString inCanonicalFolder(const QString& path, const QString& at)
{
    const QString folder = folderOf(at);
    char* real = ::realpath(QFile::encodeName(folder).constData(), nullptr);
    if (!real) {
        if (errno == ENOENT)
            throw FileWriteError(
                path, ENOENT, LinkIntoMissingFolderText.arg(QDir::toNativeSeparators(QDir::cleanPath(folder))));
        return at;
    }
    QString canonical = QFile::decodeName(real);
    ::free(real);
    if (!canonical.endsWith(QLatin1Char('/')))
        canonical += QLatin1Char('/');
    return canonical + at.mid(at.lastIndexOf(QLatin1Char('/')) + 1);
}

// The file at the end of the chain of links that starts at path: every link is read in turn (a
// relative one against its own folder), so that the links stay and the real file is replaced. A
// link that points nowhere yet names the file to create. Throws FileWriteError on a loop and on
// links that lead into a folder that is not there.
QString finalTarget(const QString& path)
{
    constexpr int MostLinks = 40; // the system's own limit on a path's links
    QString at = QDir::isAbsolutePath(path) ? path : QDir::currentPath() + QLatin1Char('/') + path;
    for (int links = 0;; ++links) {
        const QByteArray name = QFile::encodeName(at);
        struct stat st;
        if (::lstat(name.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            return links == 0 ? at : inCanonicalFolder(path, at);
        if (links == MostLinks) {
            const QString cause = NotAFileCause(path);
            throw FileWriteError(path, ELOOP, cause.isEmpty() ? SystemErrorText(ELOOP) : cause);
        }
        QByteArray target(std::max<qsizetype>(st.st_size, 255) + 1, '\0');
        const ssize_t n = ::readlink(name.constData(), target.data(), size_t(target.size()));
        if (n < 0 || n >= target.size())
            throw FileWriteError(path, n < 0 ? errno : ENAMETOOLONG);
        target.truncate(n);
        const QString next = QFile::decodeName(target);
        at = next.startsWith(QLatin1Char('/')) ? next : folderOf(at) + QLatin1Char('/') + next;
    }
}

// Throws, for path, when anything but a regular file stands at target, the end of path's links:
// only a regular file is ever replaced. Said as what stands at path through its links; where that
// changed meanwhile, as what stands at target itself.
void refuseAllButAFile(const QString& path, const QString& target)
{
    struct stat st;
    if (::lstat(QFile::encodeName(target).constData(), &st) != 0 || S_ISREG(st.st_mode))
        return;
    QString cause = NotAFileCause(path);
    if (cause.isEmpty())
        cause = NotAFileCause(target, AtName::AsItStands);
    throw FileWriteError(path, S_ISDIR(st.st_mode) ? EISDIR : EINVAL, cause);
}

// Removes what killed writes of target left: regular files under its temporary names that no
// live writer holds (a writer locks its temporary file until it is renamed in or removed).
void removeLeftTemporaries(const QString& target)
{
    const QByteArray folder = QFile::encodeName(folderOf(target));
    DIR* dir = ::opendir(folder.constData());
    if (!dir)
        return;
    const QRegularExpression ours = temporaryNames(target);
    while (const dirent* e = ::readdir(dir)) {
        struct stat named, held;
        if (!ours.match(QFile::decodeName(e->d_name)).hasMatch()
            || ::fstatat(::dirfd(dir), e->d_name, &named, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(named.st_mode))
            continue; // anything but a regular file is not opened at all
        const int fd = ::openat(::dirfd(dir), e->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        // Still the file looked at, and no writer holds it.
        if (::fstat(fd, &held) == 0 && held.st_dev == named.st_dev && held.st_ino == named.st_ino
            && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(::dirfd(dir), e->d_name, 0);
        ::close(fd);
    }
    ::closedir(dir);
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

void PutInPlace(const QString& path, const QString& part, const QString& target)
{
    // Looked at again just before the rename: what was put there while the file was written stays too.
    refuseAllButAFile(path, target);
    if (::rename(QFile::encodeName(part).constData(), QFile::encodeName(target).constData()) != 0)
        throw FileWriteError(path, errno);
    syncFolder(folderOf(target));
}

FileWriteError::FileWriteError(const QString& path, int code)
    : FileWriteError(path, code, SystemErrorText(code))
{
}

FileWriteError::FileWriteError(const QString& path, int code, const QString& cause)
    : InOutError(WriteErrorFormat.arg(QDir::toNativeSeparators(path), cause))
    , code_(code)
    , cause_(cause)
{
}

QString LinkedFile(const QString& path)
{
    const QString target = finalTarget(path);
    refuseAllButAFile(path, target);
    return target;
}

AtomicFile::AtomicFile(const QString& path)
    : path_(path)
{
    // Links stay: the file at the end of their chain is the one replaced, and only when it is a
    // regular file.
    target_ = LinkedFile(path);
    removeLeftTemporaries(target_);
    struct stat old;
    const bool replaces = ::stat(QFile::encodeName(target_).constData(), &old) == 0;
    for (;;) {
        tmp_ = QFile::encodeName(temporaryName(target_));
        fd_ = ::open(tmp_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // The lock tells other writers of this file that the temporary file is no leftover. One
        // taken already is theirs: they found the new file in the moment before it was locked and
        // remove it.
        if (fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            ::close(fd_);
            continue;
        }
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
    if (!tmp_.isEmpty())
        ::unlink(tmp_.constData());
    tmp_.clear();
    for (int* fd : { &fd_, &lock_ })
        if (*fd >= 0)
            ::close(*fd);
    fd_ = lock_ = -1;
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
    // The lock lives on in a copy of the descriptor until the file has its name.
    lock_ = ::dup(fd_);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR)
        fail(errno);
    try {
        PutInPlace(path_, QFile::decodeName(tmp_), target_);
    } catch (const FileWriteError& e) {
        failure_ = e.code();
        discard();
        throw;
    }
    tmp_.clear();
    if (lock_ >= 0)
        ::close(lock_);
    lock_ = -1;
    QIODevice::close();
}
