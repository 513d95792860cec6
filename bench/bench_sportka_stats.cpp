// The Sportka statistics engine on 6,000 generated draw days and on the real history: each mode,
// the areas, and a whole global analysis with every statistic chosen.
// Peak memory of a whole analysis: /usr/bin/time -v bench_sportka_stats --benchmark_filter=Whole
#include "common/DrawCache.h"
#include "common/DrawImport.h"
#include "platform/Dates.h"
#include "platform/ProgramFolder.h"
#include "shell/start/SInit.h"
#include "sportka/SStatistics.h"

#include <QFile>
#include <QTemporaryDir>

#include "support/SportkaHistory.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>

namespace
{
using sportkabench::Env;

/// range(0): the mode; range(1): 1 for the real history.
void BM_Mode(benchmark::State& state)
{
    Env().use(state.range(1) != 0);
    const auto mode = static_cast<uint8_t>(state.range(0));
    for (auto _ : state)
        if (ComputeGlobalAnalysisS(mode) != StatOutcome::Done)
            state.SkipWithError("not computed");
    state.SetLabel(ModeTextS(mode).toStdString());
}
BENCHMARK(BM_Mode)
    ->ArgsProduct({ { gsNumbers, gsPairs, gsTriples, gsQuadruples, gsQuintuples, gsSextuples, gsSextuplesExtra,
                        gsSevens, gsExtraNumbers, gsSundayI, gsWednesdayII, gsSums },
        { 0, 1 } })
    ->Unit(benchmark::kMillisecond);

void BM_Areas(benchmark::State& state)
{
    Env().use(state.range(1) != 0);
    for (auto _ : state)
        if (ComputeAreaOccurrenceS(static_cast<int>(state.range(0))) != StatOutcome::Done)
            state.SkipWithError("not computed");
}
BENCHMARK(BM_Areas)->ArgsProduct({ { 2, 10 }, { 0, 1 } })->Unit(benchmark::kMillisecond);

/// Every statistic of the window in its order.
void BM_WholeGlobalAnalysis(benchmark::State& state)
{
    Env().use(state.range(0) != 0);
    for (auto _ : state) {
        for (uint8_t mode : { gsNumbers, gsPairs, gsTriples, gsQuadruples, gsQuintuples, gsSextuplesExtra, gsSextuples,
                 gsSevens, gsExtraNumbers })
            ComputeGlobalAnalysisS(mode);
        for (int size : { 2, 5, 7, 10 })
            ComputeAreaOccurrenceS(size);
        for (uint8_t mode : { gsSundayI, gsSundayII, gsWednesdayI, gsWednesdayII, gsSums })
            ComputeGlobalAnalysisS(mode);
    }
}
BENCHMARK(BM_WholeGlobalAnalysis)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
