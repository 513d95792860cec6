#pragma once
// Settings of an open game for the statistics tests: the points weights they hold, and a draw
// cache current for the draws a test gives.
#include "common/DrawCache.h"
#include "platform/Dates.h"
#include "shell/game/DrawCacheBuild.h"
#include "shell/game/PeriodFilter.h"
#include "shell/start/SInit.h"

/// The points weights the tests' settings hold (Četnost 30, Nepadlo 45, Za sebou 0, Rozdíl 25),
/// installed as the settings of the open game.
inline void UseTestSettings(TSInit& s)
{
    s.VypC = 30;
    s.VypN = 45;
    s.VypZ = 0;
    s.VypR = 25;
    Settings = &s;
}

/// Writes draws (newest first) as the game's current draw cache of a period of that many draws;
/// withDates also makes the period's dates span them.
inline void UseCurrentGameDrawCache(TSInit& s, GameId game, const DrawList& draws, bool withDates)
{
    WriteDrawCache(GameDrawCachePath(game), draws, CacheLayout(game));
    PeriodDrawCount(s, game) = static_cast<int32_t>(draws.size());
    DrawCacheStale(s, game) = 0;
    if (withDates && !draws.empty()) {
        PeriodStart(s, game) = FormatDate(DaysToDate(draws.back().datum));
        PeriodEnd(s, game) = FormatDate(DaysToDate(draws.front().datum));
    }
}
