#pragma once
// Settings of an open 5 ze 40 game whose draw cache "DataZ.dat" is current for the draws a test
// gives.
#include "platform/ProgramFolder.h"
#include "support/GameStatSettings.h"

/// Writes draws (newest first) as the current 5 ze 40 draw cache "DataZ.dat" of a period of that
/// many draws.
inline void UseCurrentDrawCacheZ(TSInit& s, const DrawList& draws)
{
    UseCurrentGameDrawCache(s, GameId::Ze40, draws, true);
}
