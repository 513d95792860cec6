#pragma once
// The dBase tables of the exports: created empty at the file the user chose and left open in the
// scratch data set, which the caller fills row by row. After filling (and after an error) the
// caller closes the scratch data set and points it back at "Pom.db"; closing writes the file.
#include "common/Games.h"

#include <QString>

#include <functional>

class TTable;

/// Adds the fields of an export table, in their order, to a table being defined.
using DbfFields = std::function<void(TTable& definition)>;
/// The draw export table of a game: the fields of its draw table, in their order.
DbfFields DrawDbfFields(GameId game);
/// The clipboard export table: C1..C10 N, Pc N, Vyhra N with decimals.
DbfFields ClipboardDbfFields();
/// The clipboard export table of the games whose rows score by prize tiers: C1..C<numbers> N,
/// Suma N, Vyhra N with decimals.
DbfFields TierClipboardDbfFields(int numbers);

/// Creates the draw export table of a game at fileName, replacing a file there, and opens scratch
/// on it. A failure shows its message and leaves scratch closed; false then.
bool CreateDrawDbf(TTable& scratch, const QString& fileName, GameId game);
/// Creates the clipboard export table likewise.
bool CreateClipboardDbf(TTable& scratch, const QString& fileName);
/// Creates the tier clipboard export table likewise.
bool CreateTierClipboardDbf(TTable& scratch, const QString& fileName, int numbers);
/// The message of a draw export table that cannot be created: the cause on a line of its own.
QString DrawDbfCreationFailedText(const QString& cause);
/// The message of a clipboard export table that cannot be created, opened or written: the file
/// name, then the cause on a line of its own.
QString DbfExportFailedText(const QString& fileName, const QString& cause);

/// The same for the open game (Šťastných 10 when none is open), through the scratch data set its
/// data module registered.
bool CreateDrawDbf(const QString& fileName);
bool CreateClipboardDbf(const QString& fileName);

/// Writes the rows into the export table open in scratch; throws on a failure.
using DbfFiller = std::function<void(TTable& scratch)>;
/// A failure's message, given its cause.
using DbfFailureText = std::function<QString(const QString& cause)>;
/// Writes a dBase export of the fields to path, whatever its name ends with: the table is created
/// beside path as "~<name>.dbf", filled by fill and put in path's place only when complete. A path
/// that is a link (or a chain of links) stays one: the file at the end of the links is the one
/// written, beside it; anything but a regular file there (a folder, a device, a pipe) is refused
/// with createFailed before the table is made. A failure shows createFailed or writeFailed with its
/// cause and removes the partial table; a file at path stays as it was. scratch is left closed; the
/// caller points it back at its own table. True when the export was written.
bool WriteDbfExport(TTable& scratch, const QString& path, const DbfFields& fields, const DbfFiller& fill,
    const DbfFailureText& createFailed, const DbfFailureText& writeFailed);
