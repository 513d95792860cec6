/*
 * Builds the table of the twelve Šťastných 10 statistics types once, looks up a type by its
 * number, and works out how many pages a class of results fills. A type's number is its position
 * in the table, and the header's IsTupleType and HasClassFile rely on that order. PageCountOf
 * turns a class count and a page size into a page count.
 */
#include "st10/StatPanels.h"

#include "common/StatFiles.h"
#include "st10/F_Global.h"

#include <algorithm>
#include <vector>

namespace
{
// Twelve sort orders, each column with an ascending and a descending item next to each other.
QStringList numberSortItems()
{
    return { QStringLiteral("Číslo vzestupně"), QStringLiteral("Číslo sestupně"), QStringLiteral("Četnost vzestupně"),
        QStringLiteral("Četnost sestupně"), QStringLiteral("Nepadlo vzestupně"), QStringLiteral("Nepadlo sestupně"),
        QStringLiteral("Zasebou vzestupně"), QStringLiteral("Zasebou sestupně"), QStringLiteral("Rozdíl vzestupně"),
        QStringLiteral("Rozdíl sestupně"), QStringLiteral("Body vzestupně"), QStringLiteral("Body sestupně") };
}

// One "Číslo i" item per position, then the Četnost pair only when withCet is set, then the
// Nepadlo pair. For example, k 4 without Četnost gives six items.
QStringList tupleSortItems(int k, bool withCet)
{
    QStringList items;
    for (int i = 1; i <= k; ++i)
        items << QStringLiteral("Číslo %1").arg(i);
    if (withCet)
        items << QStringLiteral("Četnost vzestupně") << QStringLiteral("Četnost sestupně");
    items << QStringLiteral("Nepadlo vzestupně") << QStringLiteral("Nepadlo sestupně");
    return items;
}

// The entries' order gives each type its number. Pairs, triples and quadruples must stay at 1..3,
// and the zone entries follow in the order of ZoneSizes. The number fields of the pair, triple and
// quadruple entries are the combination counts, while the other entries give 0.
std::vector<StatTypeInfo> makeTypes()
{
    const QStringList zoneSort { QStringLiteral("Pole"), QStringLiteral("Četnost vzestupně"),
        QStringLiteral("Četnost sestupně") };
    std::vector<StatTypeInfo> t {
        { QStringLiteral("Statistika jednoho čísla"), NumberStatsFile, {}, QStringLiteral("jednoho čísla."), 0,
            numberSortItems(), StatKind::Numbers, St10Numbers, false },
        { QStringLiteral("Statistika dvojice čísel"), PairStatsFile, PairClassesFile, QStringLiteral("dvojic."), 3160,
            tupleSortItems(2, true), StatKind::Paged, 0, true },
        { QStringLiteral("Statistika trojice čísel"), TripleStatsFile, TripleClassesFile, QStringLiteral("trojic."),
            82160, tupleSortItems(3, true), StatKind::Paged, 0, true },
        { QStringLiteral("Statistika čtveřice čísel"), QuadrupleStatsFile, QuadrupleClassesFile,
            QStringLiteral("čtveřic."), 1581580, tupleSortItems(4, false), StatKind::Paged, 0, false },
    };
    // Each zone entry passes St10Numbers divided by its zone size.
    for (int size : ZoneSizes)
        t.push_back({ QStringLiteral("Výskyt v oblasti %1 čísel").arg(size), ZoneStatsFile, {},
            QStringLiteral("výskytu čísel."), 0, zoneSort, StatKind::Areas, St10Numbers / size, false });
    t.push_back({ QStringLiteral("Součty výherních čísel"), SumStatsFile, {}, QStringLiteral("součtu."), 0,
        { QStringLiteral("Součet vzestupně"), QStringLiteral("Součet sestupně"), QStringLiteral("Četnost vzestupně"),
            QStringLiteral("Četnost sestupně") },
        StatKind::Whole, 0, false });
    t.push_back(
        { QStringLiteral("Opakování čísel"), RepeatStatsFile, RepeatClassesFile, QStringLiteral("opakování čísel."), 0,
            { QStringLiteral("Datum sestupně"), QStringLiteral("Datum vzestupně"), QStringLiteral("Počet vzestupně"),
                QStringLiteral("Počet sestupně") },
            StatKind::Whole, 0, false });
    return t;
}

} // namespace

const std::vector<StatTypeInfo>& St10StatTypes()
{
    // Built on the first call and shared by every later call.
    static const std::vector<StatTypeInfo> types = makeTypes();
    return types;
}

const StatTypeInfo& StatTypeInfoOf(int type)
{
    // An out-of-range type is clamped to the nearest end. For example, -1 reads entry 0 and 20
    // reads entry 11.
    return St10StatTypes().at(size_t(std::clamp(type, 0, StatTypeCount - 1)));
}

// Example: n 100 with s 30 gives 100 / 30 + 1 = 4 pages, and n 100 with s 100 gives 2, since one
// is added even on an exact division. An s above n uses n as the size. A count or size of zero or
// below gives 1, and the result is capped at 1,000,000,000 to fit an int.
int PageCountOf(std::optional<long long> n, std::optional<long long> s)
{
    if (!n || !s)
        return 1;
    long long size = std::min(*s, *n);
    if (size <= 0)
        return 1;
    const long long pages = *n / size + 1;
    return int(std::min<long long>(pages, 1000000000LL));
}
