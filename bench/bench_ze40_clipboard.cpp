// The 5 ze 40 clipboard over a realistic history: the tier recount of 5,000 rows over 2,000 draws
// of five of 40, and the daily report of the whole clipboard over the same.
#include "common/ClipboardTiers.h"
#include "platform/Progress.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>

namespace
{
constexpr int Draws = 2000;
constexpr int Rows = 5000;

// Draws run newest first, seven days apart from day 45000. Each holds the five smallest of a
// shuffled 1..40 in ascending order.
DrawList Ze40History()
{
    std::mt19937 rng(7);
    DrawList draws;
    std::vector<int> all(40, 0);
    std::iota(all.begin(), all.end(), 1);
    for (int k = 0; k < Draws; ++k) {
        DrawRecord d;
        d.datum = 45000 - 7 * k;
        std::shuffle(all.begin(), all.end(), rng);
        std::sort(all.begin(), all.begin() + 5);
        for (int i = 0; i < 5; ++i)
            d.c[size_t(i)] = uint8_t(all[size_t(i)]);
        draws.push_back(d);
    }
    return draws;
}

ClipboardRows Ze40Clipboard()
{
    // Seed 8 differs from the history's seed 7, so the rows do not share the draws' shuffle
    // sequence. Both are fixed, so every run measures the same data.
    std::mt19937 rng(8);
    ClipboardRows rows;
    for (int r = 0; r < Rows; ++r)
        rows.push_back(RandomClipboardRow(Ze40ClipboardShape, 0, rng));
    return rows;
}

void BM_Ze40Recount(benchmark::State& state)
{
    // Draws and rows are built before the timed loop, so only the recount itself is measured.
    const DrawList draws = Ze40History();
    const ClipboardRows rows = Ze40Clipboard();
    for (auto _ : state)
        benchmark::DoNotOptimize(RecountClipboardTiers(Ze40TierRule, rows, draws, NoProgress()));
}
BENCHMARK(BM_Ze40Recount)->Unit(benchmark::kMillisecond);

void BM_Ze40DailyReport(benchmark::State& state)
{
    // These are the same history and clipboard as the recount benchmark, so the two timings
    // compare directly.
    const DrawList draws = Ze40History();
    const ClipboardRows rows = Ze40Clipboard();
    for (auto _ : state)
        benchmark::DoNotOptimize(ClipboardDailyReport(Ze40TierRule, rows, draws, true, NoProgress()));
}
BENCHMARK(BM_Ze40DailyReport)->Unit(benchmark::kMillisecond);
} // namespace
