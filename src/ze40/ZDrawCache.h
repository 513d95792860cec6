#pragma once
// The 5 ze 40 draw cache "DataZ.dat": one 16-byte record per draw of the analysis period, newest
// first. Its rebuild also stores the period's sum figures and even:odd splits.
#include "common/DrawCache.h"
#include "common/StatRun.h"
#include "platform/Progress.h"

#include <QString>

#include <optional>

class TTable;

inline const QString DrawDataFileZ = QStringLiteral("DataZ.dat");
/// The message of a rebuild over an empty draw table.
inline const QString NoDrawsForCacheMessageZ = QStringLiteral("Nelze zadat rozmezí dní. Nejsou data !!!");
/// A cache record that holds no valid draw (%1 its position, newest first).
inline const QString BadDrawCacheMessageZ
    = QStringLiteral("Soubor DataZ.dat obsahuje chybný tah (záznam %1), analýzu nelze provést !!!");

/// Rebuilds "DataZ.dat" from the 5 ze 40 draw table for the period D1Z..D2Z, sets DniZ, PrumS,
/// Max, Min and Pomer, shows them on the game window and filters the table to the period. An empty
/// table is refused with a message; a period without draws leaves an empty cache and ZmenaZ 1.
void PrepareDrawDataFileZ(Progress& progress = NoProgress());
/// PrepareDrawDataFileZ on the given draw table.
void PrepareDrawDataFileZ(TTable& data, Progress& progress = NoProgress());
/// At game start: deletes a "DataZ.dat" whose size in whole records differs from DniZ.
void CheckDrawDataFileZ();

/// The draws of the analysis period for a reader of the cache: rebuilt first when ZmenaZ is set or
/// the file's size disagrees with DniZ. Nothing (outcome NotRun) when the period holds no draw;
/// nothing (outcome Failed, ZmenaZ set) when the file cannot be read or a record holds no valid
/// draw (five distinct numbers 1..40, told with a message).
std::optional<DrawList> PeriodDrawsZ(Progress& progress, StatOutcome& outcome);

/// The index of the first record (newest first) that is not five distinct numbers 1..40 in
/// ascending order, or -1.
int FirstBadDrawZ(const DrawList& draws);
