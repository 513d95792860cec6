#include "platform/ProgramFolder.h"

#include "platform/AtomicFile.h"
#include "platform/Errors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QScopeGuard>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QString ProgramFolder()
{
    QString dir = qEnvironmentVariable("KVELOR_HOME");
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (dir.isEmpty())
        dir = QDir::homePath() + QStringLiteral("/.local/share/Kvelor");
    QDir().mkpath(dir);
    return QDir(dir).absolutePath();
}

void AnchorFolderVariables()
{
    for (const char* name : { "KVELOR_HOME", "KVELOR_REGISTRY" }) {
        const QString path = qEnvironmentVariable(name);
        if (!path.isEmpty() && QDir::isRelativePath(path))
            qputenv(name, QFile::encodeName(QDir::cleanPath(QDir::current().absoluteFilePath(path))));
    }
}

QString InstalledDataFolder()
{
    const QString besideProgram = QCoreApplication::applicationDirPath() + QStringLiteral("/data");
    if (QFileInfo(besideProgram).isDir())
        return besideProgram;
    return QStringLiteral(KVELOR_INSTALL_DATA_DIR);
}

void CopyShippedFiles()
{
    const QString target = ProgramFolder();
    QDir src(InstalledDataFolder());
    const QStringList names = src.entryList(QDir::Files);
    for (const QString& n : names) {
        if (QFileInfo::exists(FindFileCI(target, n)))
            continue;
        try {
            WriteFileAtomically(QDir(target).filePath(n), ReadWholeFile(src.filePath(n)));
        } catch (const InOutError&) {
            // Left missing rather than half copied: the next start tries again, and what needs
            // the file says it is missing.
        }
    }
}

QString FindFileCI(const QString& dir, const QString& name)
{
    QDir d(dir);
    if (d.exists(name))
        return d.filePath(name);
    const QStringList all = d.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& e : all)
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return d.filePath(e);
    return d.filePath(name);
}

QString ProgramFile(const QString& name)
{
    return FindFileCI(ProgramFolder(), name);
}

QString UserFolder()
{
    const QString path = FindFileCI(ProgramFolder(), QStringLiteral("SCHR"));
    QDir().mkpath(path);
    return path;
}

void WriteFileAtomically(const QString& path, const QByteArray& data)
{
    AtomicFile f(path);
    f.writeAll(data);
    f.commit();
}

QString RemoveOwnFile(const QString& path)
{
    if (const QString cause = NotAFileCause(path, AtName::AsItStands); !cause.isEmpty())
        return cause;
    if (::unlink(QFile::encodeName(path).constData()) != 0 && errno != ENOENT)
        return SystemErrorText(errno);
    return {};
}

FileReadError::FileReadError(const QString& path, const QString& cause)
    : InOutError(QStringLiteral("Nelze otevřít soubor %1: %2").arg(QDir::toNativeSeparators(path), cause))
    , cause_(cause)
{
}

QByteArray ReadWholeFile(const QString& path, qint64 maxBytes)
{
    // A pipe or a device is not opened at all: its open may wait for a writer that never comes.
    if (const QString cause = NotAFileCause(path); !cause.isEmpty())
        throw FileReadError(path, cause);
    // Should one take the file's place after that look, the open does not wait and the descriptor
    // tells what was opened.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw FileReadError(path, SystemErrorText(errno));
    const auto closer = qScopeGuard([fd] { ::close(fd); });
    struct stat st;
    if (::fstat(fd, &st) != 0)
        throw FileReadError(path, SystemErrorText(errno));
    if (!S_ISREG(st.st_mode)) {
        const QString cause = NotAFileCause(path);
        // Empty when what stands there changed again since the open: not to be had for now.
        throw FileReadError(path, cause.isEmpty() ? SystemErrorText(EAGAIN) : cause);
    }
    const auto tooLarge = [&](qint64 size) {
        const QLocale czech(QLocale::Czech);
        return FileReadError(path, FileTooLargeText.arg(czech.toString(size), czech.toString(maxBytes)));
    };
    if (st.st_size > maxBytes)
        throw tooLarge(st.st_size);
    // Read up to one byte past the bound: a file that grows meanwhile is read no further than that.
    QByteArray data(qsizetype(st.st_size) + 1, Qt::Uninitialized);
    qint64 got = 0;
    for (;;) {
        if (got == data.size()) {
            if (got > maxBytes)
                throw tooLarge(got);
            data.resize(qsizetype(std::min(maxBytes + 1, 2 * got)));
        }
        const ssize_t n = ::read(fd, data.data() + got, size_t(data.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw FileReadError(path, SystemErrorText(errno));
        if (n == 0)
            break;
        got += n;
    }
    data.resize(qsizetype(got));
    return data;
}
