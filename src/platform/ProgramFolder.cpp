#include "platform/ProgramFolder.h"

#include "platform/AtomicFile.h"
#include "platform/Errors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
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

QByteArray ReadWholeFile(const QString& path)
{
    // A pipe or a device is not opened at all: its open may wait for a writer that never comes.
    QString cause = NotAFileCause(path);
    QFile f(path);
    if (cause.isEmpty() && !f.open(QIODevice::ReadOnly))
        cause = FileErrorText(f);
    if (!cause.isEmpty())
        throw InOutError(QStringLiteral("Nelze otevřít soubor %1: %2").arg(QDir::toNativeSeparators(path), cause));
    return f.readAll();
}
