#include "common/StatNumbers.h"

#include <algorithm>
#include <cmath>

std::vector<NumberStat> ComputeNumberStats(const DrawList& draws, int maxNumber, const DrawShape& shape)
{
    struct Work {
        int first = -5; // draws before the newest occurrence; −5 = not seen
        int last = 1;
        int minGap = 1000;
        int maxGap = -5;
        int run = 0;
        int prevDraw = 0;
        int raisedOn = 0; // the record whose draw last lengthened the longest run
    };
    std::vector<Work> work(static_cast<size_t>(maxNumber));
    std::vector<NumberStat> stats(static_cast<size_t>(maxNumber));
    const int count = static_cast<int>(draws.size());
    for (int i = 1; i <= count; ++i) {
        const DrawRecord& d = draws[static_cast<size_t>(i - 1)];
        for (int g = 0; g < shape.draws; ++g)
            for (int j = 0; j < shape.perDraw; ++j) {
                const int n = d.c[static_cast<size_t>(shape.at(g, j))];
                if (n < 1 || n > maxNumber)
                    continue;
                Work& w = work[static_cast<size_t>(n - 1)];
                NumberStat& s = stats[static_cast<size_t>(n - 1)];
                ++s.cet;
                if (w.first == -5)
                    w.first = i - 1;
                // The gap before the newest occurrence counts the draws strictly between it and draw 1;
                // an earlier draw of the same record leaves no gap.
                int gap = i == 1 ? 0 : i - w.last - 1;
                if (g > 0 && gap < 0)
                    gap = 0;
                if (gap < w.minGap)
                    w.minGap = gap;
                if (gap >= w.maxGap)
                    w.maxGap = gap;
                s.sumGap += gap;
                // An occurrence in draw 1 continues a run (prevDraw starts at 0).
                if (w.prevDraw == i - 1 || (g > 0 && w.prevDraw == i)) {
                    ++w.run;
                    if (w.run > s.zas && (g == 0 || w.raisedOn != i)) {
                        s.zas = w.run;
                        w.raisedOn = i;
                    }
                } else {
                    w.run = 0;
                }
                w.prevDraw = i;
                w.last = i;
            }
    }
    for (int n = 0; n < maxNumber; ++n) {
        Work& w = work[static_cast<size_t>(n)];
        NumberStat& s = stats[static_cast<size_t>(n)];
        int gap = count - w.last;
        if (w.first == -5) {
            w.minGap = 0;
            w.maxGap = count;
            gap = count;
            w.first = count;
        } else if (gap < w.minGap) {
            w.minGap = gap;
        } else if (gap >= w.maxGap) {
            w.maxGap = gap;
        }
        s.sumGap += gap;
        s.nep = w.first;
        s.rozdil = std::max(w.maxGap - w.minGap, s.nep);
    }
    return stats;
}

std::vector<int> RankOrder(std::span<const int> values, bool reversed, bool zeroBeforeFirst)
{
    // A group of equal values takes the rank of its first member in the walk from the largest value
    // down, so a rank depends only on how many values are strictly greater.
    const int size = static_cast<int>(values.size());
    std::vector<int> sorted(values.begin(), values.end());
    std::sort(sorted.begin(), sorted.end(), std::greater<int>());
    std::vector<int> ranks(values.size());
    for (size_t i = 0; i < values.size(); ++i) {
        const int v = values[i];
        const int greater
            = static_cast<int>(std::lower_bound(sorted.begin(), sorted.end(), v, std::greater<int>()) - sorted.begin());
        int rank = reversed ? 1 + greater : size - greater;
        if (zeroBeforeFirst && greater == 0 && v == 0)
            rank = reversed ? 0 : size + 1;
        ranks[i] = rank;
    }
    return ranks;
}

int PointsTerm(int rank, int weight)
{
    // The constant is 0.1 rounded to a 64-bit mantissa (slightly above 0.1); each product is rounded
    // to extended precision on its own, as the original arithmetic did.
    volatile long double tenth = 0.1L;
    volatile long double product = static_cast<long double>(rank) * tenth;
    product = product * static_cast<long double>(weight);
    return static_cast<int>(std::nearbyint(static_cast<long double>(product)));
}

int16_t PointsScore(const std::array<uint8_t, 4>& ranks, unsigned storedRozdil, int cet, const PointsWeights& w)
{
    int16_t body
        = static_cast<int16_t>(PointsTerm(ranks[0], w.cet) + PointsTerm(ranks[1], w.nep) + PointsTerm(ranks[3], w.zas));
    if (storedRozdil != 0 && cet != 0 && w.rozdil != 0)
        body = static_cast<int16_t>(body + PointsTerm(ranks[2], w.rozdil));
    return body;
}

float AverageGap(int sumGap, int cet)
{
    volatile long double q = static_cast<long double>(sumGap) / static_cast<long double>(cet + 1);
    q = q * 100.0L;
    const long double rounded = std::nearbyint(static_cast<long double>(q));
    volatile long double scaled = rounded * 0.01L;
    return static_cast<float>(static_cast<long double>(scaled));
}
