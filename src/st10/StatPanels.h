#pragma once
// What the Statistika tab knows of each statistics type: its item text, result and class files,
// the end of its missing-files message, its possible combinations and its sort orders; and the
// counting of a class's pages.
#include <QString>
#include <QStringList>

#include <optional>

struct StatTypeInfo {
    QString item; // the type list's text
    QString resultFile;
    QString classFile; // empty: none needed
    QString missingEnd; // the end of the missing-files message
    long long possible; // possible combinations, or 0
    QStringList sortItems;
};
inline constexpr int StatTypeCount = 12;
const StatTypeInfo& StatTypeInfoOf(int type);
inline bool IsTupleType(int type)
{
    return type >= 1 && type <= 3;
}
inline bool HasClassFile(int type)
{
    return IsTupleType(type) || type == 10 || type == 11;
}

/// The page sizes offered.
inline const QStringList PageSizeItems { QStringLiteral("15"), QStringLiteral("25"), QStringLiteral("50"),
    QStringLiteral("100"), QStringLiteral("500"), QStringLiteral("1000"), QStringLiteral("2500") };

/// The missing-files message of a type.
QString MissingFilesMessage(int type);
/// The message for a result file that is there but damaged.
QString DamagedFileMessage(int type, const QString& file);
inline const QString MissingNumberStatsMessage = QStringLiteral(
    "                 Nenalezen potřebný soubor !!!\rNutné spustit v nabídce \"Analýza-Globální\" analýzu jednoho "
    "čísla.");

/// A class item: the class (its first number) and the count of its combinations (the second).
struct ClassItem {
    std::optional<long long> cls, count;
};
ClassItem ParseClassItem(const QString& item);

/// Pages of a class of count n at page size s: trunc(n / min(s, n) + 1); 1 when it cannot be
/// computed (no count, no size).
int PageCountOf(std::optional<long long> n, std::optional<long long> s);
