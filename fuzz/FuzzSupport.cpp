#include "FuzzSupport.h"

#include "platform/Prompter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace
{
QTemporaryDir* home = nullptr;
ScriptedPrompter* prompter = nullptr;

// Shared memory keeps the many small writes of a run off the disk where it exists.
QString TemporaryBase()
{
    const QString shm = QStringLiteral("/dev/shm");
    return QFileInfo(shm).isDir() && QFileInfo(shm).isWritable() ? shm : QDir::tempPath();
}
} // namespace

void FuzzInit()
{
    if (home)
        return;
    home = new QTemporaryDir(TemporaryBase() + QStringLiteral("/kvelor-fuzz-XXXXXX"));
    if (!home->isValid())
        FuzzFailure("no temporary folder");
    QDir(home->path()).mkpath(QStringLiteral("home"));
    qputenv("KVELOR_HOME", (home->path() + QStringLiteral("/home")).toUtf8());
    qputenv("KVELOR_REGISTRY", (home->path() + QStringLiteral("/registry.ini")).toUtf8());
    auto p = std::make_unique<ScriptedPrompter>();
    prompter = p.get();
    SetPrompter(std::move(p));
    // The folder goes with the process, also when libFuzzer ends it with exit().
    std::atexit([] {
        delete home;
        home = nullptr;
    });
}

QString FuzzHome()
{
    return home->path() + QStringLiteral("/home");
}

QString WriteFuzzFile(const QString& name, const QByteArray& bytes)
{
    const QString path = FuzzHome() + QLatin1Char('/') + name;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        FuzzFailure("cannot write the input file");
    return path;
}

QByteArray FuzzBytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

size_t ClearFuzzMessages()
{
    const size_t n = prompter->messages.size();
    prompter->messages.clear();
    prompter->modalRuns.clear();
    return n;
}

void FuzzFailure(const char* what)
{
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::fflush(stderr);
    std::abort();
}

// The fuzz targets link the readers without the launcher; what they would show on its status line
// has no window to go to.
void ShowLauncherStatus(const QString&) { }
