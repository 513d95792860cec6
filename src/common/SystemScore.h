#pragma once
// A stored system of a game paying by prize tiers (Sportka, 5 ze 40) scored over the draw days of
// the analysis period: one row per cache record with its own date, the week the draw table gives
// that date, and the winning columns of each tier.
#include "common/ClipboardTiers.h"
#include "common/DrawCache.h"
#include "common/FullSystem.h"
#include "common/Games.h"

#include <QDate>

#include <map>
#include <optional>
#include <span>
#include <vector>

class TTable;

/// The week of every draw day of a draw table (day number -> `Tyden`, 0 when blank), read through
/// a data set of its own so the table's cursor and filter stay as they are. Empty when not open.
std::map<int, int> DrawWeeksByDay(const TTable& draws);

/// The numbers C1..Ccount of the draw of day as the draw table's view shows it (its filter holds),
/// 0 for an empty field; nothing when the view has no draw of that day. The table keeps its row.
std::optional<std::vector<int>> ShownDrawNumbers(TTable& draws, const QDate& day, int count);

/// One scored draw day.
struct SystemScoredDay {
    double datum = 0; // the cache record's date
    int week = 0;
    TierCounts counts {}; // tiers 1..5 at 0..4; both Sportka draws added
};

/// Scores the columns over the cache records (newest first). Each day carries its record's date, so
/// dates and counts cannot drift apart; the list grows with the records.
std::vector<SystemScoredDay> ScoreTierSystemDays(
    GameId g, std::span<const SystemRow> columns, const DrawList& draws, const std::map<int, int>& weeks);
