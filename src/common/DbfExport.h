#pragma once
// The dBase tables of the exports: created empty at the file the user chose and left open in the
// scratch data set, which the caller fills row by row. After filling (and after an error) the
// caller closes the scratch data set and points it back at "Pom.db"; closing writes the file.
#include <QString>

class TTable;

/// Creates the draw export table (Datum D, C1..C20 N, Suma N) at fileName, replacing a file there,
/// and opens scratch on it. A failure shows its message and leaves scratch closed; false then.
bool CreateDrawDbf(TTable& scratch, const QString& fileName);
/// Creates the clipboard export table (C1..C10 N, Pc N, Vyhra N with decimals) likewise.
bool CreateClipboardDbf(TTable& scratch, const QString& fileName);

/// The same through the scratch data set of the Šťastných 10 data module (DataM->Pom).
bool CreateDrawDbf(const QString& fileName);
bool CreateClipboardDbf(const QString& fileName);
