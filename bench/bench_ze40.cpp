// 5 ze 40: opening the game window on a generated history of 2,000 weekly draws, and rebuilding
// the draw cache "DataZ.dat" for an analysis period over all of them.
#include "common/TemplatePack.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "platform/Table.h"
#include "shell/start/SInit.h"
#include "ze40/F_DataZ.h"
#include "ze40/F_Ze40.h"
#include "ze40/ZDrawCache.h"
#include "ze40/Ze40Starter.h"

#include "../tests/support/Ze40History.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace
{
constexpr int HistoryDraws = 2000;

/// A fresh program folder and registry, with the shipped files, a silent prompter and the history.
struct Ze40Folder {
    QTemporaryDir dir;
    Ze40Folder()
    {
        qputenv("KVELOR_HOME", dir.path().toUtf8());
        qputenv("KVELOR_REGISTRY", (dir.path() + QStringLiteral("/registry.ini")).toUtf8());
        SetPrompter(std::make_unique<ScriptedPrompter>());
        CopyShippedFiles();
        ExtractEmptyDrawTableZ();
        TDataZ data;
        data.OpenDrawTableZ();
        StoreZe40Draws(data.Data, GenerateZe40History(HistoryDraws));
    }
};

void BM_OpenWindow2000Draws(benchmark::State& state)
{
    Ze40Folder folder;
    GameStarter& s = Ze40GameStarter();
    for (auto _ : state) {
        s.CreateDataModule();
        s.CreateWindow();
        if (!s.InitGame())
            state.SkipWithError("the start failed");
        state.PauseTiming();
        Ze40->close();
        s.FreeWindow();
        s.FreeDataModule();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenWindow2000Draws)->Unit(benchmark::kMillisecond);

void BM_RebuildDrawCache2000Draws(benchmark::State& state)
{
    Ze40Folder folder;
    GameStarter& s = Ze40GameStarter();
    s.CreateDataModule();
    s.CreateWindow();
    if (!s.InitGame()) {
        state.SkipWithError("the start failed");
        return;
    }
    Settings->D1Z = QStringLiteral("01.01.1900");
    Settings->D2Z = QStringLiteral("31.12.2100");
    for (auto _ : state) {
        PrepareDrawDataFileZ();
        if (Settings->DniZ != HistoryDraws)
            state.SkipWithError("the cache does not hold every draw");
    }
    Ze40->close();
    s.FreeWindow();
    s.FreeDataModule();
}
BENCHMARK(BM_RebuildDrawCache2000Draws)->Unit(benchmark::kMillisecond);
} // namespace
