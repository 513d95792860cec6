// Stored systems replayed over a history: a 508-column system of 10 numbers over 10,000
// Šťastných 10 draws (target: under 50 ms), 508 Sportka columns over 6,000 draw days (target:
// under 50 ms, scored day by day with their weeks as the window does) and 508 5 ze 40 columns
// over 2,000 draws (target: under 20 ms).
#include "common/StoredSystem.h"
#include "common/SystemScore.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>

namespace
{
// Draws run newest first, one day apart (datum 46000, 45999, …). Each takes the first n numbers of
// a fresh shuffle of 1..maxNumber, so they are distinct but not sorted. Šťastných 10 gets 20
// numbers and every other game gets 14. The sum field is never set.
DrawList history(GameId g, int count, std::mt19937& rng)
{
    DrawList out(static_cast<size_t>(count));
    std::vector<uint8_t> all(size_t(Game(g).maxNumber));
    std::iota(all.begin(), all.end(), uint8_t(1));
    for (int i = 0; i < count; ++i) {
        out[size_t(i)].datum = 46000 - i;
        std::shuffle(all.begin(), all.end(), rng);
        const int n = g == GameId::St10 ? 20 : 14;
        std::copy(all.begin(), all.begin() + n, out[size_t(i)].c.begin());
    }
    return out;
}

// Each column is the first perColumn numbers of a new shuffle of 1..numbers. The numbers in a
// column are therefore distinct, unsorted, and chosen independently of the other columns.
std::vector<SystemRow> columns(int count, int perColumn, int numbers, std::mt19937& rng)
{
    std::vector<uint8_t> pool(static_cast<size_t>(numbers));
    std::iota(pool.begin(), pool.end(), uint8_t(1));
    std::vector<SystemRow> out(static_cast<size_t>(count));
    for (SystemRow& r : out) {
        std::shuffle(pool.begin(), pool.end(), rng);
        std::copy(pool.begin(), pool.begin() + perColumn, r.begin());
    }
    return out;
}

void BM_St10Replay508x10000(benchmark::State& state)
{
    // One seeded generator builds both the history and the columns, so every run replays the same
    // inputs.
    std::mt19937 rng(3);
    const DrawList draws = history(GameId::St10, 10000, rng);
    const auto cols = columns(508, 10, 80, rng);
    PrizeMatrix prizes {};
    // Only the prize row at index 10, matching the 10-number columns, is filled. Every other row
    // stays zero from the brace initialization.
    prizes[10] = { 1, 0, 0, 0, 0, 2, 10, 50, 500, 5000, 100000 };
    for (auto _ : state) {
        auto r = ReplaySt10System(cols, 10, draws, prizes);
        benchmark::DoNotOptimize(r.data());
    }
}
BENCHMARK(BM_St10Replay508x10000)->Unit(benchmark::kMillisecond);

void BM_SportkaReplay508x6000(benchmark::State& state)
{
    // Seed 4 is shared with the scored-days benchmark below, so both score identical draws and
    // columns.
    std::mt19937 rng(4);
    const DrawList draws = history(GameId::Sportka, 6000, rng);
    const auto cols = columns(508, 6, 49, rng);
    for (auto _ : state) {
        auto r = ReplayTierSystem(GameId::Sportka, cols, draws);
        benchmark::DoNotOptimize(r.data());
    }
}
BENCHMARK(BM_SportkaReplay508x6000)->Unit(benchmark::kMillisecond);

void BM_SportkaScoredDays508x6000(benchmark::State& state)
{
    std::mt19937 rng(4);
    const DrawList draws = history(GameId::Sportka, 6000, rng);
    const auto cols = columns(508, 6, 49, rng);
    // Each draw day maps to datum % 53, a week number in 0..52. For example, 46000 gives 49.
    // Because the days are consecutive, the week numbers cycle through every value.
    std::map<int, int> weeks;
    for (const DrawRecord& d : draws)
        weeks[int(d.datum)] = int(d.datum) % 53;
    for (auto _ : state) {
        auto r = ScoreTierSystemDays(GameId::Sportka, cols, draws, weeks);
        benchmark::DoNotOptimize(r.data());
    }
}
BENCHMARK(BM_SportkaScoredDays508x6000)->Unit(benchmark::kMillisecond);

void BM_Ze40Replay508x2000(benchmark::State& state)
{
    std::mt19937 rng(5);
    const DrawList draws = history(GameId::Ze40, 2000, rng);
    const auto cols = columns(508, 5, 40, rng);
    for (auto _ : state) {
        // The weeks map is passed empty here, unlike the Sportka scoring above.
        auto r = ScoreTierSystemDays(GameId::Ze40, cols, draws, {});
        benchmark::DoNotOptimize(r.data());
    }
}
BENCHMARK(BM_Ze40Replay508x2000)->Unit(benchmark::kMillisecond);
} // namespace
