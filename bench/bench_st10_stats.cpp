// The Šťastných 10 statistics engine on a generated history of 10,000 draws: the draw cache
// rebuild, each statistic, and a whole global analysis with every statistic chosen.
// Peak memory of a whole analysis: /usr/bin/time -v bench_st10_stats --benchmark_filter=Whole
#include "common/DrawCache.h"
#include "common/GameTables.h"
#include "platform/Dates.h"
#include "platform/ProgramFolder.h"
#include "platform/Table.h"
#include "shell/start/SInit.h"
#include "st10/F_Global.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>

namespace
{

constexpr int HistoryDraws = 10000;

/// Newest first, a day apart, 20 distinct ascending numbers of 1..80 each.
DrawList GeneratedHistory()
{
    std::mt19937 rng(2026);
    DrawList draws(HistoryDraws);
    std::array<int, 80> pool;
    std::iota(pool.begin(), pool.end(), 1);
    for (int i = 0; i < HistoryDraws; ++i) {
        std::shuffle(pool.begin(), pool.end(), rng);
        std::sort(pool.begin(), pool.begin() + 20);
        DrawRecord& d = draws[static_cast<size_t>(i)];
        d.datum = 46000 - i;
        for (int k = 0; k < 20; ++k)
            d.c[static_cast<size_t>(k)] = static_cast<uint8_t>(pool[static_cast<size_t>(k)]);
        d.sum[0] = static_cast<int16_t>(std::accumulate(pool.begin(), pool.begin() + 20, 0));
    }
    return draws;
}

/// A program folder and settings whose period holds the whole history, with the cache built.
struct Environment {
    QTemporaryDir dir;
    TSInit settings;
    DrawList table = GeneratedHistory();
    Environment()
    {
        qputenv("KVELOR_HOME", dir.path().toUtf8());
        settings.D1 = QStringLiteral("01.01.1990");
        settings.D2 = QStringLiteral("31.12.2030");
        settings.VypC = 30;
        settings.VypN = 45;
        settings.VypR = 25;
        Settings = &settings;
        RebuildDrawDataFile(table);
    }
};

Environment& Env()
{
    static Environment env;
    return env;
}

void BM_RebuildDrawCache(benchmark::State& state)
{
    for (auto _ : state)
        RebuildDrawDataFile(Env().table);
}
BENCHMARK(BM_RebuildDrawCache)->Unit(benchmark::kMillisecond);

/// The whole rebuild from the draw table "Data.db": read every row, write the cache, refilter.
void BM_PrepareDrawDataFileFromTable(benchmark::State& state)
{
    Env();
    const QString path = ProgramFile(QStringLiteral("Data.db"));
    CreateTableFile(path, DrawTableLayout(GameId::St10));
    TTable data;
    data.SetTableName(path);
    data.Open();
    data.SetIndexName(QStringLiteral("DatumOk"));
    {
        Transaction tx;
        for (const DrawRecord& d : Env().table) {
            data.Append();
            data.Fields(0).SetAsDate(DaysToDate(d.datum));
            for (int k = 0; k < 20; ++k)
                data.Fields(k + 1).SetAsInteger(d.c[static_cast<size_t>(k)]);
            data.Fields(21).SetAsInteger(d.sum[0]);
            data.Post();
        }
    }
    for (auto _ : state)
        PrepareDrawDataFile(data);
    if (Settings->Dni != HistoryDraws)
        state.SkipWithError("the cache does not hold every draw");
}
BENCHMARK(BM_PrepareDrawDataFileFromTable)->Unit(benchmark::kMillisecond);

void BM_Mode(benchmark::State& state)
{
    Env();
    const auto mode = static_cast<uint8_t>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(ComputeGlobalAnalysis(mode));
}
BENCHMARK(BM_Mode)->ArgName("mode")->Arg(gaNumbers)->Arg(gaPairs)->Arg(gaTriples)->Arg(gaRepeats)->Arg(gaSums)->Unit(
    benchmark::kMillisecond);

void BM_Zones(benchmark::State& state)
{
    Env();
    for (auto _ : state)
        benchmark::DoNotOptimize(ComputeAreaOccurrence(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_Zones)->ArgName("size")->Arg(2)->Arg(40)->Unit(benchmark::kMillisecond);

void BM_Quadruples(benchmark::State& state)
{
    Env();
    for (auto _ : state)
        benchmark::DoNotOptimize(ComputeQuadruples());
}
BENCHMARK(BM_Quadruples)->Unit(benchmark::kMillisecond);

void BM_WholeAnalysis(benchmark::State& state)
{
    Env();
    for (auto _ : state) {
        // The order of the global analysis window, every statistic chosen.
        ComputeGlobalAnalysis(gaNumbers);
        ComputeGlobalAnalysis(gaPairs);
        ComputeGlobalAnalysis(gaTriples);
        ComputeQuadruples();
        ComputeGlobalAnalysis(gaRepeats);
        for (int size : { 2, 5, 10, 16, 20, 40 })
            ComputeAreaOccurrence(size);
        ComputeGlobalAnalysis(gaSums);
    }
}
BENCHMARK(BM_WholeAnalysis)->Unit(benchmark::kMillisecond);

} // namespace
