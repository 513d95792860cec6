#pragma once
// The dBase tables of the exports: created empty at the file the user chose and left open in the
// scratch data set, which the caller fills row by row. After filling (and after an error) the
// caller closes the scratch data set and points it back at "Pom.db"; closing writes the file.
#include "common/Games.h"

#include <QString>

class TTable;

/// Creates the draw export table of a game (the fields of its draw table, in their order) at
/// fileName, replacing a file there, and opens scratch on it. A failure shows its message and
/// leaves scratch closed; false then.
bool CreateDrawDbf(TTable& scratch, const QString& fileName, GameId game);
/// Creates the clipboard export table (C1..C10 N, Pc N, Vyhra N with decimals) likewise.
bool CreateClipboardDbf(TTable& scratch, const QString& fileName);
/// Creates the clipboard export table of the games whose rows score by prize tiers (C1..C<numbers>
/// N, Suma N, Vyhra N with decimals) likewise.
bool CreateTierClipboardDbf(TTable& scratch, const QString& fileName, int numbers);
/// The message of a clipboard export table that cannot be created, opened or written: the file
/// name, then the cause on a line of its own.
QString DbfExportFailedText(const QString& fileName, const QString& cause);

/// The same for the open game (Šťastných 10 when none is open), through the scratch data set its
/// data module registered.
bool CreateDrawDbf(const QString& fileName);
bool CreateClipboardDbf(const QString& fileName);
