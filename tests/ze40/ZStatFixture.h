#pragma once
// Settings of an open 5 ze 40 game whose draw cache "DataZ.dat" is current for the draws a test
// gives.
#include "platform/ProgramFolder.h"
#include "support/GameStatSettings.h"

/// The points weights the tests' settings hold (Četnost 30, Nepadlo 45, Za sebou 0, Rozdíl 25),
/// installed as the settings of the open game.
inline void UseTestSettingsZ(TSInit& s)
{
    UseTestWeights(s);
    Settings = &s;
}

/// Writes draws (newest first) as the current 5 ze 40 draw cache "DataZ.dat" of a period of that
/// many draws.
inline void UseCurrentDrawCacheZ(TSInit& s, const DrawList& draws)
{
    UseCurrentGameDrawCache(s, GameId::Ze40, draws, true);
}
