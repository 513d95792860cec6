// The Sportka clipboard over a realistic history: the tier recount of 5,000 rows over 6,000 draw
// days of two draws each, and the daily report of the whole clipboard over the same; the
// 176-column system scored over the same history.
#include "common/ClipboardTiers.h"
#include "common/System100.h"
#include "platform/Progress.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>

namespace
{
constexpr int Days = 6000;
constexpr int Rows = 5000;

// count distinct numbers of 1..49 in shuffled, unsorted order; the caller sorts what it needs.
std::vector<int> SixOf49(std::mt19937& rng, int count)
{
    std::vector<int> all(49, 0);
    std::iota(all.begin(), all.end(), 1);
    std::shuffle(all.begin(), all.end(), rng);
    all.resize(size_t(count));
    return all;
}

DrawList History()
{
    std::mt19937 rng(1);
    DrawList days;
    for (int k = 0; k < Days; ++k) {
        DrawRecord d;
        // Days are spaced 3.5 apart on average, two draw days a week: k = 1 gives 44,996.5.
        d.datum = 45000 - 3.5 * k;
        for (int draw = 0; draw < 2; ++draw) {
            // Seven numbers per draw: the first six are sorted and the seventh is left as drawn,
            // stored as c[0..6] for the first draw and c[7..13] for the second.
            std::vector<int> n = SixOf49(rng, 7);
            std::sort(n.begin(), n.begin() + 6);
            for (int i = 0; i < 7; ++i)
                d.c[size_t(draw * 7 + i)] = uint8_t(n[size_t(i)]);
        }
        days.push_back(d);
    }
    return days;
}

ClipboardRows Clipboard()
{
    // A fixed seed of its own, so the clipboard stays the same whichever history it is measured
    // against.
    std::mt19937 rng(2);
    ClipboardRows rows;
    for (int r = 0; r < Rows; ++r)
        rows.push_back(RandomClipboardRow(SportkaClipboardShape, 0, rng));
    return rows;
}

void BM_SportkaRecount(benchmark::State& state)
{
    const DrawList days = History();
    const ClipboardRows rows = Clipboard();
    for (auto _ : state)
        benchmark::DoNotOptimize(RecountClipboardTiers(SportkaTierRule, rows, days, NoProgress()));
}
BENCHMARK(BM_SportkaRecount)->Unit(benchmark::kMillisecond);

void BM_SportkaDailyReport(benchmark::State& state)
{
    const DrawList days = History();
    const ClipboardRows rows = Clipboard();
    for (auto _ : state)
        benchmark::DoNotOptimize(ClipboardDailyReport(SportkaTierRule, rows, days, true, NoProgress()));
}
BENCHMARK(BM_SportkaDailyReport)->Unit(benchmark::kMillisecond);

void BM_R100OverTheHistory(benchmark::State& state)
{
    const DrawList days = History();
    R100Groups groups {};
    // The groups are the values 1 onwards in a shuffled order fixed by seed 3.
    std::iota(groups.begin(), groups.end(), uint8_t(1));
    std::shuffle(groups.begin(), groups.end(), std::mt19937(3));
    for (auto _ : state) {
        // Building the columns lies inside the timed loop, so each measurement covers the build
        // and the scoring together.
        const R100ColumnSet columns = BuildR100Columns(groups);
        benchmark::DoNotOptimize(EvaluateR100(columns, days, NoProgress()));
    }
}
BENCHMARK(BM_R100OverTheHistory)->Unit(benchmark::kMillisecond);
} // namespace
