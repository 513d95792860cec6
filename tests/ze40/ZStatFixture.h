#pragma once
// Settings of an open 5 ze 40 game whose draw cache "DataZ.dat" is current for the draws a test
// gives.
#include "common/DrawCache.h"
#include "platform/Dates.h"
#include "platform/ProgramFolder.h"
#include "shell/SInit.h"

/// The points weights the tests' settings hold (Četnost 30, Nepadlo 45, Za sebou 0, Rozdíl 25),
/// installed as the settings of the open game.
inline void UseTestSettingsZ(TSInit& s)
{
    s.VypC = 30;
    s.VypN = 45;
    s.VypZ = 0;
    s.VypR = 25;
    Settings = &s;
}

/// Writes draws (newest first) as the current 5 ze 40 draw cache of a period of that many draws.
inline void UseCurrentDrawCacheZ(TSInit& s, const DrawList& draws)
{
    WriteDrawCache(ProgramFile(QStringLiteral("DataZ.dat")), draws, Ze40CacheLayout);
    s.DniZ = static_cast<int32_t>(draws.size());
    s.ZmenaZ = 0;
    s.D1Z = FormatDate(DaysToDate(draws.back().datum));
    s.D2Z = FormatDate(DaysToDate(draws.front().datum));
}
