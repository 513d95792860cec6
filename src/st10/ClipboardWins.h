#pragma once
// The clipboard rows scored against the draws of the analysis period, each row as if bet with a
// stake of 1 on every draw day: the prize multiples, the hits and wins, the percentage texts and
// the lines of the daily overviews.
#include "common/DrawCache.h"
#include "common/PrizeTable.h"
#include "st10/ClipboardLogic.h"

#include <QDate>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

/// How many of the draw's 20 numbers are among the row's first Count numbers.
int RowHits(const ClipboardRecord& row, const DrawRecord& draw);
/// The row's multiple in one draw (0 for a count outside 1..10).
int64_t RowWinInDraw(const ClipboardRecord& row, const DrawRecord& draw, const PrizeMatrix& prizes);

/// Each row's win summed over the draws.
std::vector<int64_t> ClipboardRowWins(const ClipboardRows& rows, const DrawList& draws, const PrizeMatrix& prizes);

/// Trunc(win / stakes × 10000) × 0.01 with the fewest digits needed (digits past the second decimal
/// dropped, never carried up), with the locale's decimal separator; "0" when there is no stake.
QString WinPercentText(int64_t win, int64_t stakes);

/// A line of the row overview: "dd.mm.yyyy: " + m in 8 characters, a blank, m × 100 in 5, " %".
QString CombinationWinLine(const QDate& date, int64_t win);
/// A line of the clipboard overview: the date, w in 8 characters, a blank, Trunc(w / rows × 10000) ×
/// 0.01 with one decimal in 8 characters, " %".
QString ClipboardWinLine(const QDate& date, int64_t win, int rows);
