// The main of every benchmark program: a Qt application (offscreen unless a platform is set, so
// that windows can be opened) around Google Benchmark's runner, or one part of the program run in
// a process of its own (BenchChild.h).
#include "BenchChild.h"

#include <QApplication>
#include <QHash>

#include <benchmark/benchmark.h>

namespace
{
QHash<QString, BenchChild>& children()
{
    static QHash<QString, BenchChild> parts;
    return parts;
}
} // namespace

bool RegisterBenchChild(const QString& name, BenchChild part)
{
    children().insert(name, std::move(part));
    return true;
}

std::optional<int> RunBenchChild(const QStringList& commandLine)
{
    if (commandLine.size() < 3 || commandLine[1] != QLatin1String("--child"))
        return std::nullopt;
    const auto part = children().constFind(commandLine[2]);
    if (part == children().constEnd())
        return 2;
    return (*part)(commandLine.mid(3));
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (const std::optional<int> code = RunBenchChild(QCoreApplication::arguments()))
        return *code;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
