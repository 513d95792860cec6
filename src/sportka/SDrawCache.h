#pragma once
// The Sportka draw cache "DataS.dat": one 28-byte record per draw day of the analysis period,
// newest first. Its rebuild also stores the period's sum figures and even:odd splits.
#include "common/DrawCache.h"
#include "platform/Progress.h"

#include <QString>

class TTable;

inline const QString DrawDataFileS = QStringLiteral("DataS.dat");

/// Rebuilds "DataS.dat" from the Sportka draw table for the period D1S..D2S, sets DniS, PrumS, Max,
/// Min and Pomer, shows them on the game window and filters the table to the period. An empty
/// table is refused with a message; a period without draws leaves an empty cache and ZmenaS 1.
void PrepareDrawDataFileS(Progress& progress = NoProgress());
/// PrepareDrawDataFileS on the given draw table.
void PrepareDrawDataFileS(TTable& data, Progress& progress = NoProgress());
/// At game start: deletes a "DataS.dat" whose size in whole records differs from DniS.
void CheckDrawDataFileS();
