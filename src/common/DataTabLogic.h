#pragma once
// Rules of the games' Data tabs kept apart from the windows: the filter list and the number marks.
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

/// "Vše", "Období", then every year from newest down to oldest (also years without draws).
QStringList FilterItems(int newestYear, int oldestYear);

/// A mark holds a number of the game (1..80, 1..49, 1..40); 0 and 255 mean none.
using MarkNumbers = std::array<uint8_t, 3>;
inline constexpr uint8_t NoMark = 255;

/// The cell text as a number to mark (1..maxNumber), or 0 when it is none.
int MarkableNumber(const QString& cellText, int maxNumber);

/// Gives mark k (0..2) the number of the cell; another mark on the same number is cleared (a
/// number carries at most one mark). False, with nothing changed, when the cell is no number
/// 1..maxNumber.
bool SetMarkNumber(MarkNumbers& marks, int k, const QString& cellText, int maxNumber);

/// The mark (0..2) whose number the cell shows, or -1.
int MarkOfCell(const MarkNumbers& marks, const QString& cellText, int maxNumber);
