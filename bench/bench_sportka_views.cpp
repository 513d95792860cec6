// The Sportka Statistika views and the search for the tickets longest without a win, on 6,000
// generated draw days and on the real history: the search for n tickets, one page of each kind of
// statistic read from the engine's files, and the sorts of a shown page.
#include "common/DrawCache.h"
#include "common/DrawImport.h"
#include "common/TicketSearch.h"
#include "platform/Dates.h"
#include "platform/ProgramFolder.h"
#include "shell/start/SInit.h"
#include "sportka/F_Hist.h"
#include "sportka/SStatViews.h"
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

/// range(0): n; range(1): 1 for the real history. The table is built and every ticket searched.
void BM_TicketSearch(benchmark::State& state)
{
    Env().use(state.range(1) != 0);
    const auto days = SearchDaysS();
    if (!days) {
        state.SkipWithError("no draw days");
        return;
    }
    for (auto _ : state) {
        const TicketTripleTable table(*days, SportkaNumbers);
        const auto found = SearchLongestNonWinning(table, 6, static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(found);
    }
    state.SetLabel(std::to_string(days->size()) + " draw days");
}
BENCHMARK(BM_TicketSearch)->ArgsProduct({ { 1, 100, 1000 }, { 0, 1 } })->Unit(benchmark::kMillisecond);

/// The statistics files of the generated history, computed once.
void ComputeViewFiles()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    Env().use(false);
    for (uint8_t mode : { gsNumbers, gsPairs, gsTriples, gsQuadruples, gsSums, gsSundayI })
        ComputeGlobalAnalysisS(mode);
    ComputeAreaOccurrenceS(2);
}

/// One page of a type: range(0) the type, range(1) 1 for "Vše" (every record), else the first
/// class at 2,500 rows a page.
void BM_StatPage(benchmark::State& state)
{
    ComputeViewFiles();
    const int type = static_cast<int>(state.range(0));
    const bool all = state.range(1) != 0;
    size_t rows = 0;
    for (auto _ : state) {
        StatPaging paging;
        PageControls controls;
        StatGrid g;
        if (CombinationSizeOfTypeS(type))
            g = ReadCombinationPageS(type, all ? AllClassesItem : QString(), 2500, paging, controls);
        else if (type == ssNumbers)
            g = ReadNumberStatsS();
        else if (type == ssSums)
            g = ReadSumStatsS(AllClassesItem);
        else if (type == ssWeekdays)
            g = ReadWeekdayStatsS();
        else
            g = ReadAreaStatsS(2);
        rows = g.rows.size();
        benchmark::DoNotOptimize(g);
    }
    state.SetLabel(std::to_string(rows) + " rows");
}
BENCHMARK(BM_StatPage)
    ->Args({ ssNumbers, 0 })
    ->Args({ ssPairs, 1 })
    ->Args({ ssTriples, 0 })
    ->Args({ ssQuadruples, 0 })
    ->Args({ ssQuadruples, 1 })
    ->Args({ ssWeekdays, 0 })
    ->Args({ ssSums, 0 })
    ->Args({ ssAreas2, 0 })
    ->Unit(benchmark::kMillisecond);

/// The sorts of the "Vše" page of the quadruples (every drawn quadruple): range(0) the sort entry.
void BM_ViewSort(benchmark::State& state)
{
    ComputeViewFiles();
    StatPaging paging;
    PageControls controls;
    const StatGrid g = ReadCombinationPageS(ssQuadruples, AllClassesItem, 15, paging, controls);
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<QStringList> rows = g.rows;
        state.ResumeTiming();
        SortStatRowsS(ssQuadruples, rows, static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(rows);
    }
    state.SetLabel(std::to_string(g.rows.size()) + " rows");
}
BENCHMARK(BM_ViewSort)->Arg(1)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);

} // namespace
