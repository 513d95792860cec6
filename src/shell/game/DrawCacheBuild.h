#pragma once
// The rebuild of a game's draw cache ("Data.dat", "DataS.dat", "DataZ.dat") from its draw table for
// the analysis period of the settings, and the start's check of a cache left from another period.
#include "common/DrawCache.h"
#include "common/Games.h"
#include "platform/Progress.h"

class TTable;

inline const QString NoDrawsForCacheMessage = QStringLiteral("Nelze vytvářet analýzu dat. Nejsou data !!!");

/// Writes the period's draws of tableNewestFirst to the game's cache and sets its draw count; the
/// stale flag is cleared only when the period holds draws. Returns the draws written. Throws
/// InOutError when the file cannot be written (the flag stays set).
DrawList RebuildGameDrawCache(GameId game, const DrawList& tableNewestFirst, Progress& progress = NoProgress());

/// Rebuilds the game's cache from data and filters data to the period again. An empty or closed
/// table is refused with noDrawsMessage (the cache stays stale). Returns the draws written. Throws
/// InOutError when the cache cannot be written; data keeps the filter it had.
DrawList PrepareGameDrawCache(
    GameId game, TTable& data, const QString& noDrawsMessage, Progress& progress = NoProgress());

/// How many rebuilds of the game's cache this program has begun: an operation that compares it
/// before and after learns whether it tried one.
int DrawCacheRebuildsBegun(GameId game);

/// Whether the draw table holds any draw, whatever its filter; its cursor and filter stay as they are.
bool DrawTableHoldsDraws(const TTable& data);

/// Deletes the game's cache when its size in whole records differs from the stored draw count.
void CheckGameDrawCache(GameId game);

/// The start's check of the game's cache: one that cannot be read (no readable file) is marked
/// stale and removed when it is a regular file; otherwise one of another size than the stored draw
/// count is deleted. Returns "" or, when something that cannot be read stays at the cache's name (a
/// folder, a link to one, links in a loop, a device, a file that cannot be removed), the message
/// naming the cause.
QString CheckGameDrawCacheAtStart(GameId game);

/// Stores the period's sum figures and even:odd splits of draws in the settings (PrumS, Max, Min,
/// Pomer; Sportka and 5 ze 40 share these values).
void StorePeriodSumFigures(GameId game, const DrawList& draws);

/// The game's draw cache in the program folder.
QString GameDrawCachePath(GameId game);
