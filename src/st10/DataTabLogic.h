#pragma once
// Rules of the Data tab kept apart from the window: the filter list and the number marks.
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

/// "Vše", "Období", then every year from newest down to oldest (also years without draws).
QStringList FilterItems(int newestYear, int oldestYear);

/// A mark holds 1..80; 0 and 255 mean none.
using MarkNumbers = std::array<uint8_t, 3>;
inline constexpr uint8_t NoMark = 255;

/// The cell text as a number to mark (1..80), or 0 when it is none.
int MarkableNumber(const QString& cellText);

/// Gives mark k (0..2) the number of the cell; another mark on the same number is cleared (a
/// number carries at most one mark). False, with nothing changed, when the cell is no number 1..80.
bool SetMarkNumber(MarkNumbers& marks, int k, const QString& cellText);

/// The mark (0..2) whose number the cell shows, or -1.
int MarkOfCell(const MarkNumbers& marks, const QString& cellText);
