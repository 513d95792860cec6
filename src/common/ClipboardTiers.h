#pragma once
// The clipboards of the games that score rows by prize tiers (Sportka: six of 49 against two draws
// a day with an additional number each; 5 ze 40: five of 40 against one draw): the tier of a row in
// a draw, the recount of every row over the draw cache, the daily win reports and the text export.
#include "common/ClipboardStore.h"
#include "common/DrawCache.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class Progress;

/// How one game's cache record holds its draws and how the tiers follow from the hits.
struct TierRule {
    int drawsPerRecord; // 2, 1
    int drawn; // numbers of one draw: 6, 5
    bool additional; // an additional number follows each draw's numbers
    int messagePad; // blanks after the last count of the tier message
};

inline constexpr TierRule SportkaTierRule { 2, 6, true, 11 };
inline constexpr TierRule Ze40TierRule { 1, 5, false, 6 };

inline constexpr int MaxTiers = 5;
/// The number of prize tiers: 5, 3.
constexpr int TierCount(const TierRule& rule)
{
    return rule.drawn + (rule.additional ? 1 : 0) - 2;
}

/// The value of a row in draw `draw` (0-based) of a cache record, as the best-tier rule ranks it:
/// the hits, raised by one for all numbers hit and, with an additional number, the hits below all
/// counting one more when the additional number is the row's. 3 and above is a win.
int DrawValue(const TierRule& rule, const ClipboardRecord& row, const DrawRecord& record, int draw);
/// The tier of a value: 1 the best, 0 no win.
int TierOfValue(const TierRule& rule, int value);

using TierCounts = std::array<int64_t, MaxTiers>;

/// The recount over the draw cache: each row's best tier (0 none) and the wins of each tier,
/// counting every row in every draw.
struct TierRecount {
    std::vector<uint8_t> bestTier;
    TierCounts totals {};
};

/// Each row against every draw of the records; the progress moves one step per record.
TierRecount RecountClipboardTiers(
    const TierRule& rule, const ClipboardRows& rows, const DrawList& records, Progress& progress);
/// The "Výhra" text of a best tier: "0" for none, else the tier.
QString TierWinText(int bestTier);

/// Per record, the rows that reach each tier, a row counted once per draw it wins.
std::vector<TierCounts> DailyTierCounts(
    const TierRule& rule, const ClipboardRows& rows, const DrawList& records, Progress& progress);
/// The wins of one row by tier over all records (both draws of a day counted).
TierCounts RowTierCounts(const TierRule& rule, const ClipboardRecord& row, const DrawList& records);
/// The best tier of one row on one record (the better of its draws), 0 for none.
int RowDayTier(const TierRule& rule, const ClipboardRecord& row, const DrawRecord& record);

/// The message of a row's wins: "1. pořadí - n" per tier, lines separated by CR, and the pad.
QString RowTierMessage(const TierRule& rule, const TierCounts& counts);

/// The daily report of one row: "dd.mm.yyyy   poř: t" per record, CR LF after each; records
/// without a win only with allDays.
QString RowDailyReport(const TierRule& rule, const ClipboardRecord& row, const DrawList& records, bool allDays);
/// The daily report of the clipboard: the date, "   poř:" and "    t-n" for each tier, CR LF after
/// each; without allDays only the tiers reached and only records with a win.
QString ClipboardDailyReport(
    const TierRule& rule, const ClipboardRows& rows, const DrawList& records, bool allDays, Progress& progress);

/// A line of the text export (without line end): the numbers right-aligned in two places and
/// separated by blanks, then " ;" sum in three ";" win in seven; a row without numbers gives blank
/// number places and ";" with a blank sum.
QString TierExportLine(const ClipboardShape& shape, const ClipboardRecord& row);
