#pragma once
// What the charts read: the single-number statistics files and the draw caches of the three
// games, with the rebuild rule applied to the open game's cache.
#include "common/DrawCache.h"
#include "common/Games.h"
#include "platform/Colors.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

inline const QString SportkaNumberStatsFile = QStringLiteral("1cnS.dat");
inline const QString Ze40NumberStatsFile = QStringLiteral("1cnZ.dat");

/// The draws of a game's analysis period after its rebuild rule (a stale or missing cache rebuilt
/// first), registered by the game's data module while it exists; nothing when there are none.
inline std::function<std::optional<DrawList>()> GamePeriodDraws[4];

/// Čet, Nep and Rozdíl of one number as the statistics files hold them.
struct ChartNumberStat {
    int number = 0;
    int cet = 0;
    int nep = 0;
    int rozdil = 0;
};

/// The single-number statistics of a game, one entry per number in order; nothing when the file is missing,
/// unreadable or not of the game's size.
std::optional<std::vector<ChartNumberStat>> ReadChartNumberStats(GameId game);

/// The gaps of one number over the game's analysis period, with the scale top and the dates.
struct GapChartData {
    std::vector<int> gaps;
    int hi = 0;
    QString oldestDate, newestDate;
};

/// Which numbers of a draw day count: the drawn ones (the chart window), or every number the draw
/// cache holds, Sportka's additional numbers too (the multi-number chart).
enum class GapNumbers { Drawn, WithAdditional };

/// Reads the game's draw cache (rebuilt first when stale, for the games that can rebuild it here)
/// and statistics file. Nothing when either cannot be read; the game's rebuild flag is set then.
std::optional<GapChartData> LoadGapChartData(
    GameId game, int number, bool sameScale, GapNumbers counted = GapNumbers::Drawn);

/// Sets the game's rebuild flag, so that the next analysis rebuilds its draw cache.
void MarkDrawCacheStale(GameId game);

/// Per-game values of the multi-number chart.
struct GapChartGame {
    GameId id;
    QString title;
    int maxNumber;
    TColor bar, background;
};
GapChartGame GapChartGameOf(GameId game);
