#pragma once
// Sums, repeats and zones over the draws of a period, shared by the games.
#include "common/DrawCache.h"
#include "common/StatFiles.h"

#include <map>
#include <vector>

/// Sums that can be counted; a corrupt sum outside this range is passed over.
inline constexpr int MaxCountedSum = 10000;

struct SumStats {
    std::vector<SumRecord> sums; // ascending by sum, only sums that occurred
    std::map<int64_t, int64_t> classes; // count → distinct sums with that count
};
/// Counts the sums in field sumIndex of the draws.
SumStats ComputeSums(const DrawList& draws, int sumIndex = 0);

struct RepeatStats {
    std::vector<RepeatRecord> draws; // every draw but the oldest, newest first
    std::vector<int64_t> perCount; // index r: draws with r repeated numbers
};
/// For each draw, its numbers that the next older draw holds too, in the draw's order.
RepeatStats ComputeRepeats(const DrawList& draws, int perDraw);

/// The drawn numbers of the period in each zone of size consecutive numbers: zones 1..zoneCount
/// (maxNumber div size when 0); numbers past the last zone and 0 (no number) count nowhere.
std::vector<ZoneRecord> ComputeZones(const DrawList& draws, int maxNumber, int perDraw, int size, int zoneCount = 0);
