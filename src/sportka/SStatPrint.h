#pragma once
// The print of the Sportka single-number statistics shown in a statistics panel.
#include <QString>

class QTableWidget;

/// Prints rows 1..49 of a panel's grid (columns 0..5: number, frequency, not drawn, in a row,
/// difference, points) in two halves under the panel's caption, the period of the single-number
/// statistics and the points weights. A grid that does not hold the 49 numbers (another
/// statistic) is not printed; false then.
bool Tiskstatistikysel1Click(const QTableWidget& grid, const QString& panelCaption);
