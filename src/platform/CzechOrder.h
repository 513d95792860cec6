#pragma once
// Czech alphabetical order: of the names the user gives (players, systems, weight presets) in the
// lists that show them, and of the text keys in the tables' indexes (TextKeyOrder.h).
#include <QString>
#include <QStringList>

/// Negative, zero or positive as a sorts before, with or after b in Czech order ("C" < "Č" < "D",
/// "H" < "Ch" < "I"), accents breaking ties. Only equal texts compare equal: texts the collator
/// takes for equal compare by code point, so the order is total. The two uses need different
/// letter case:
/// - the lists of names (Qt::CaseInsensitive): of names that differ only in letter case, the
///   capitals come first ("Novák", "novák");
/// - the text indexes of the tables (Qt::CaseSensitive): the collator's own case order ("adam",
///   "Adam"), the order their indexes have always been built in; the grids list rows in it.
int CompareCzech(const QString& a, const QString& b, Qt::CaseSensitivity cs = Qt::CaseInsensitive);
inline bool CzechLess(const QString& a, const QString& b)
{
    return CompareCzech(a, b) < 0;
}
/// Sorts names in Czech order.
void SortCzech(QStringList& names);
