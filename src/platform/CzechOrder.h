#pragma once
// The order in which names the user gives (players, systems, weight presets) are listed: Czech
// alphabetical order, accents and then letter case breaking ties only.
#include <QString>
#include <QStringList>

/// Negative, zero or positive as a sorts before, with or after b in Czech order ("C" < "Č" < "D",
/// "H" < "Ch" < "I"); names that differ only in letter case compare by code point (capitals
/// first), so the order is total.
int CompareCzech(const QString& a, const QString& b);
inline bool CzechLess(const QString& a, const QString& b)
{
    return CompareCzech(a, b) < 0;
}
/// Sorts names in Czech order.
void SortCzech(QStringList& names);
