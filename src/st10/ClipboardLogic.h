#pragma once
// The Šťastných 10 entry points of the shared clipboard logic (common/ClipboardStore.h): its sort
// keys, random rows of 1..10 numbers and the text export.
#include "common/ClipboardStore.h"

#include <QString>

#include <random>

/// Sort keys: 1..10 a number column, 11 the count, 12 the win.
enum ClipboardSortKey { SortByCount = 11, SortByWin = 12 };
/// Stable sort of the rows by key, ascending or descending. A number key k compares columns k-1..9
/// (empty = 0). The win column is rewritten from its value: no decimals, or two with percent.
void SortClipboard(ClipboardRows& rows, int key, bool descending, bool percent);

/// A row of count distinct random numbers of 1..80, ascending; count 0 draws the count from 1..10.
ClipboardRecord RandomClipboardRow(int count, std::mt19937& rng);

/// The text export: its header line and one row's line (without line end).
inline const QString ClipboardExportHeader = QStringLiteral("Pozice schránky 1 až 10; Počet; Výhra; kombinace");
QString ClipboardExportLine(const ClipboardRecord& r);
