#pragma once
// The fixed 176-column Sportka system: the 49 numbers split into group A of 5 and groups B and C
// of 22; 22 columns join each B number to the five A numbers, and 77 columns in each of B and C
// follow a Steiner system S(3,6,22), so every draw of six numbers meets some column in three or
// more numbers. Its columns, its check of the groups and its scoring over the draw cache.
#include "common/ClipboardTiers.h"
#include "common/DrawCache.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class Progress;

inline constexpr int R100Numbers = 49;
inline constexpr int R100ColumnCount = 176;
inline constexpr int R100GroupSize = 22;
inline constexpr int R100IndexEntries = 77;

/// The numbers of the groups: positions 1..5 group A, 6..27 group B, 28..49 group C (index 0..48);
/// 0 = empty.
using R100Groups = std::array<uint8_t, R100Numbers>;
using R100Column = std::array<uint8_t, 6>;
using R100ColumnSet = std::array<R100Column, R100ColumnCount>;

/// The Steiner system S(3,6,22): 77 entries of six positions 1..22 within group B or C.
extern const std::array<std::array<uint8_t, 6>, R100IndexEntries> R100IndexTable;

/// The columns of a complete distribution: 1..22 (Bi, A1..A5), 23..99 the index entries over B,
/// 100..176 over C, each in place order.
R100ColumnSet BuildR100Columns(const R100Groups& groups);

/// The first conflict of the groups: a number above 49 or one standing in two positions; -1 none.
/// Returns the later position (0-based) of the first offending pair, in the pair order i < j.
int R100FirstConflict(const R100Groups& groups);
/// Whether all 49 positions hold a number (the caller has checked the conflicts).
bool R100Complete(const R100Groups& groups);
/// "Volná čísla: " and the numbers in no position joined by "."; empty when none is free.
QString R100FreeNumbersText(const R100Groups& groups);

/// Per draw day of the records (newest first), the columns winning each tier, draw I and draw II
/// added together.
std::vector<TierCounts> EvaluateR100(const R100ColumnSet& columns, const DrawList& records, Progress& progress);

/// The days (0-based) of a tier view: all for tier 0, else the days with a win in that tier; the
/// totals of the view (with a tier, only that tier's).
struct R100View {
    std::vector<int> days;
    TierCounts totals {};
};
R100View R100TierView(const std::vector<TierCounts>& perDay, int tier);
