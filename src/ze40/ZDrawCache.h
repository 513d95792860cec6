#pragma once
// The 5 ze 40 draw cache "DataZ.dat": one 16-byte record per draw of the analysis period, newest
// first. Its rebuild also stores the period's sum figures and even:odd splits.
#include "common/DrawCache.h"
#include "platform/Progress.h"

#include <QString>

class TTable;

inline const QString DrawDataFileZ = QStringLiteral("DataZ.dat");
/// The message of a rebuild over an empty draw table.
inline const QString NoDrawsForCacheMessageZ = QStringLiteral("Nelze zadat rozmezí dní. Nejsou data !!!");

/// Rebuilds "DataZ.dat" from the 5 ze 40 draw table for the period D1Z..D2Z, sets DniZ, PrumS,
/// Max, Min and Pomer, shows them on the game window and filters the table to the period. An empty
/// table is refused with a message; a period without draws leaves an empty cache and ZmenaZ 1.
/// Throws InOutError when the cache cannot be written (ZmenaZ stays 1).
void PrepareDrawDataFileZ(Progress& progress = NoProgress());
/// PrepareDrawDataFileZ on the given draw table.
void PrepareDrawDataFileZ(TTable& data, Progress& progress = NoProgress());
/// At game start: deletes a "DataZ.dat" whose size in whole records differs from DniZ.
void CheckDrawDataFileZ();
