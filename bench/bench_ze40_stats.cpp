// The 5 ze 40 statistics engine on 2,000 generated draws: each mode, the areas, a whole global
// analysis with every statistic chosen, and the own analysis of five chosen numbers.
#include "common/DrawCache.h"
#include "common/NonWinningSearch.h"
#include "platform/Dates.h"
#include "platform/ProgramFolder.h"
#include "shell/start/SInit.h"
#include "ze40/ZStatViews.h"
#include "ze40/ZStatistics.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>

namespace
{

constexpr int GeneratedDrawsZ = 2000;

/// Newest first, one draw a week: five distinct ascending numbers of 1..40 and their sum.
DrawList GeneratedHistoryZ()
{
    std::mt19937 rng(2026);
    DrawList draws(GeneratedDrawsZ);
    std::array<int, 40> pool;
    std::iota(pool.begin(), pool.end(), 1);
    QDate day(2026, 1, 11);
    for (DrawRecord& d : draws) {
        d.datum = DateToDays(day);
        day = day.addDays(-7);
        std::shuffle(pool.begin(), pool.end(), rng);
        std::sort(pool.begin(), pool.begin() + 5);
        for (int k = 0; k < 5; ++k)
            d.c[static_cast<size_t>(k)] = static_cast<uint8_t>(pool[static_cast<size_t>(k)]);
        d.sum[0] = static_cast<int16_t>(std::accumulate(pool.begin(), pool.begin() + 5, 0));
    }
    return draws;
}

/// A program folder and settings whose current draw cache holds the generated history.
struct EnvironmentZ {
    QTemporaryDir dir;
    TSInit settings;
    DrawList draws = GeneratedHistoryZ();
    EnvironmentZ()
    {
        qputenv("KVELOR_HOME", dir.path().toUtf8());
        settings.VypC = 30;
        settings.VypN = 45;
        settings.VypR = 25;
        Settings = &settings;
        WriteDrawCache(ProgramFile(QStringLiteral("DataZ.dat")), draws, Ze40CacheLayout);
        settings.DniZ = static_cast<int32_t>(draws.size());
        settings.ZmenaZ = 0;
        settings.D1Z = FormatDate(DaysToDate(draws.back().datum));
        settings.D2Z = FormatDate(DaysToDate(draws.front().datum));
    }
};

EnvironmentZ& EnvZ()
{
    static EnvironmentZ env;
    return env;
}

void BM_ModeZ(benchmark::State& state)
{
    EnvZ();
    const auto mode = static_cast<uint8_t>(state.range(0));
    for (auto _ : state)
        if (ComputeGlobalAnalysisZ(mode) != StatOutcome::Done)
            state.SkipWithError("not computed");
    state.SetLabel(ModeTextZ(mode).toStdString());
}
BENCHMARK(BM_ModeZ)->DenseRange(gzNumbers, gzQuintuples)->Arg(gzSums)->Unit(benchmark::kMillisecond);

void BM_AreasZ(benchmark::State& state)
{
    EnvZ();
    for (auto _ : state)
        if (ComputeAreaOccurrenceZ(static_cast<int>(state.range(0))) != StatOutcome::Done)
            state.SkipWithError("not computed");
}
BENCHMARK(BM_AreasZ)->Arg(2)->Arg(20)->Unit(benchmark::kMillisecond);

/// Every statistic of the global analysis form.
void BM_WholeGlobalAnalysisZ(benchmark::State& state)
{
    EnvZ();
    for (auto _ : state) {
        for (uint8_t mode : { gzNumbers, gzPairs, gzTriples, gzQuadruples, gzQuintuples, gzSums })
            ComputeGlobalAnalysisZ(mode);
        for (int size : { 2, 5, 8, 10, 20 })
            ComputeAreaOccurrenceZ(size);
    }
}
BENCHMARK(BM_WholeGlobalAnalysisZ)->Unit(benchmark::kMillisecond);

void BM_ChosenNumbersZ(benchmark::State& state)
{
    const DrawList& draws = EnvZ().draws;
    for (auto _ : state)
        benchmark::DoNotOptimize(ComputeChosenNumbersStatsZ(draws, { 3, 14, 22, 31, 40 }, PointsWeights {}));
}
BENCHMARK(BM_ChosenNumbersZ)->Unit(benchmark::kMillisecond);

} // namespace

namespace
{
/// The longest non-winning tickets over all 658,008 tickets of the generated history.
void BM_NonWinningTicketsZ(benchmark::State& state)
{
    const DrawList& draws = EnvZ().draws;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            SearchNonWinningTickets(draws, { Ze40Numbers, Ze40PerDraw, DrawShape(Ze40PerDraw) }, 1000));
}
BENCHMARK(BM_NonWinningTicketsZ)->Unit(benchmark::kMillisecond);
} // namespace

namespace
{
/// A Statistika page: the first page of 2,500 rows of the most populous class of each tuple kind,
/// read from the files of the generated history, and the single numbers.
void BM_StatisticsPageZ(benchmark::State& state)
{
    EnvZ();
    const int type = static_cast<int>(state.range(0));
    for (uint8_t mode : { gzNumbers, gzPairs, gzTriples, gzQuadruples, gzQuintuples })
        ComputeGlobalAnalysisZ(mode);
    QString item;
    long long most = -1;
    for (const QString& i : ReadClassesZ(type, EnvZ().settings.DniZ).items)
        if (ParseClassItem(i).count.value_or(-1) > most) {
            most = *ParseClassItem(i).count;
            item = i;
        }
    for (auto _ : state) {
        StatPaging paging;
        PageControls controls;
        if (type == szNumbers)
            benchmark::DoNotOptimize(ReadNumberStatsZ());
        else
            benchmark::DoNotOptimize(ReadTuplePageZ(type, item, 2500, paging, controls, NoProgress()));
    }
}
BENCHMARK(BM_StatisticsPageZ)->DenseRange(szNumbers, szQuintuples)->Unit(benchmark::kMillisecond);
} // namespace
