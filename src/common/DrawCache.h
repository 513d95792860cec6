#pragma once
// The draw caches ("Data.dat", "DataS.dat", "DataZ.dat"): flat files of fixed records, one per draw
// of the analysis period, newest first. One reader and one writer serve the three games; a layout
// says where each game keeps its numbers and sums.
#include "common/Games.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

/// Where the fields of one game's cache record lie. The date is always the 8-byte day number at
/// offset 0 and the numbers are one byte each from offset 8; everything else is zero padding.
struct DrawCacheLayout {
    int recordSize;
    int numberCount;
    int sumCount;
    std::array<int, 2> sumOffsets;
};

/// Šťastných 10: 32 bytes, C1..C20 at 8, Suma at 28.
inline constexpr DrawCacheLayout St10CacheLayout { 32, 20, 1, { 28, 0 } };
/// Sportka: 28 bytes, C1..C14 at 8, Sum1 at 22, Sum2 at 24.
inline constexpr DrawCacheLayout SportkaCacheLayout { 28, 14, 2, { 22, 24 } };
/// 5 ze 40: 16 bytes, C1..C5 at 8, Suma at 14.
inline constexpr DrawCacheLayout Ze40CacheLayout { 16, 5, 1, { 14, 0 } };

const DrawCacheLayout& CacheLayout(GameId game);

/// Where the draws of one cache record lie: `draws` draws of perDraw numbers, the g-th beginning at
/// g × stride. A draw whose first number is 0 did not take place. A single int means one draw.
struct DrawShape {
    int perDraw;
    int draws = 1;
    int stride = 0;
    constexpr DrawShape(int perDraw, int draws = 1, int stride = 0)
        : perDraw(perDraw)
        , draws(draws)
        , stride(stride)
    {
    }
    /// Position of number j of draw g in the record.
    constexpr int at(int g, int j) const { return g * stride + j; }
    /// One past the last position of the draw that holds position p.
    constexpr int endOf(int p) const { return stride > 0 ? (p / stride) * stride + perDraw : perDraw; }
};

/// Sportka: draw I in C1..C6 (additional number C7), draw II in C8..C13 (C14).
inline constexpr DrawShape SportkaDrawShape { 6, 2, 7 };

/// One draw as the caches hold it; numbers past the layout's count are 0.
struct DrawRecord {
    double datum = 0; // day number, 30.12.1899 = 0
    std::array<uint8_t, 20> c {};
    std::array<int16_t, 2> sum {};
};

using DrawList = std::vector<DrawRecord>;

/// The records of a cache file; a partial last record is not read. Throws InOutError when the
/// file cannot be opened.
DrawList ReadDrawCache(const QString& path, const DrawCacheLayout& layout);
/// The file image of draws in the layout.
QByteArray EncodeDrawCache(const DrawList& draws, const DrawCacheLayout& layout);
/// Writes the cache file whole (never half-written); throws InOutError on failure.
void WriteDrawCache(const QString& path, const DrawList& draws, const DrawCacheLayout& layout);

/// The draws of newestFirst whose date lies in [firstDay, lastDay], in the same order.
DrawList DrawsInPeriod(const DrawList& newestFirst, double firstDay, double lastDay);

class TTable;

/// Every row of a game's draw table, newest first, whatever its filter and order. A number beyond a
/// byte reads 0 (a bad draw, not a plausible one); a blank field reads 0.
DrawList ReadDrawTable(TTable& data, GameId game);

/// The sum figures and even:odd splits of a period's draws, as the game window shows them.
struct PeriodSumFigures {
    int32_t average = 0; // total of the non-zero sums divided by their count; 0 without one
    int32_t largest = 0;
    int32_t smallest = 5000; // the smallest non-zero sum; 5000 without one
    std::array<int16_t, 8> split {}; // [1 + odd count] = draws with that many odd numbers (1..7 for six)
};

/// The figures over every draw of every draw day (a missing optional draw takes no part).
PeriodSumFigures SumFigures(const DrawList& draws, GameId game);

/// Deletes the cache at path when its size in whole records differs from expectedCount.
/// Returns true when the file was deleted.
bool DeleteMismatchedDrawCache(const QString& path, int recordSize, int expectedCount);
