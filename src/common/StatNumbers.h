#pragma once
// Single-number statistics, the ranking of numbers and the points score, shared by the games
// (Šťastných 10: 80 numbers, 20 a draw; Sportka: 49, two draws of 6 a day; 5 ze 40: 40, 5).
#include "common/DrawCache.h"

#include <cstdint>
#include <span>
#include <vector>

/// The measures of one number over the draws of a period (draw 1 = the newest).
struct NumberStat {
    int cet = 0; // draws that hold the number
    int nep = 0; // draws newer than its newest draw; the draw count when never drawn
    int rozdil = 0; // largest gap − smallest gap, or nep when that is larger
    int zas = 0; // longest run in consecutive draws
    int sumGap = 0; // every gap: before the newest occurrence, between occurrences, after the oldest
};

/// The measures of the numbers 1..maxNumber (index 0 = number 1) over draw records, newest first,
/// each holding the draws of shape. Numbers outside 1..maxNumber are passed over. A later draw of
/// the same record sees a number of an earlier one as drawn the same day: the gap between them is
/// 0 and the run goes on, but the longest run grows at most once a day.
std::vector<NumberStat> ComputeNumberStats(const DrawList& draws, int maxNumber, const DrawShape& shape);

/// Ranks of values (index 0 = number 1): the largest value ranks values.size() and equal values share
/// the rank of the larger; reversed, the largest ranks 1. With zeroBeforeFirst the walk starts as if
/// a 0 preceded the largest value (Sportka's rule): a largest value of 0 ranks size + 1 (reversed 0).
std::vector<int> RankOrder(std::span<const int> values, bool reversed, bool zeroBeforeFirst = false);

/// Criterion 3 (the difference) is ranked reversed; criteria 1, 2 and 4 are not.
constexpr bool IsReversedCriterion(int criterion)
{
    return criterion == 3;
}

/// rank × 0.1 × weight rounded to the nearest integer, halves to even, in 80-bit extended
/// arithmetic: T(3, 95) = 29, T(5, 1) = 0.
int PointsTerm(int rank, int weight);

struct PointsWeights {
    int cet = 30, nep = 45, zas = 0, rozdil = 25; // VypC, VypN, VypZ, VypR
};

/// The points score from the four ranks (cet, nep, rozdil, zas order as NumberRankTable keeps
/// them); the difference term counts only when the stored difference, cet and its weight are all
/// non-zero. Summed in 16 bits.
int16_t PointsScore(const std::array<uint8_t, 4>& ranks, unsigned storedRozdil, int cet, const PointsWeights& w);

/// The average gap Round(sumGap / (cet + 1) × 100) × 0.01 in extended arithmetic, as a 32-bit float.
float AverageGap(int sumGap, int cet);

/// A value for a one-byte file field: the low byte would wrap a large value to a small one, so
/// values above 255 are stored as 255.
inline uint8_t SaturatedByte(int v)
{
    return static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
}
/// A value for a signed 16-bit file field, held to its range.
inline int16_t Saturated16(int v)
{
    return static_cast<int16_t>(v < -32768 ? -32768 : v > 32767 ? 32767 : v);
}
