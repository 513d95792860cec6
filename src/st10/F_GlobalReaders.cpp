// Readers of the statistics result files for the Statistika tab: whole files, pages of the tuple
// files, views counted from the draw cache, and the sorts of the grids.
#include "st10/F_Global.h"

#include "common/StatFiles.h"
#include "platform/Dates.h"
#include "platform/ProgramFolder.h"
#include "st10/StatPanels.h"

#include <QFile>
#include <QHeaderView>
#include <QTableWidget>

#include <algorithm>
#include <map>

namespace
{

// Formats a count as decimal text for a grid cell; every number shown in these grids goes through
// it.
QString Num(qint64 v)
{
    return QString::number(v);
}

// Gives the file whose classes fill a type's class list. Types without one get an empty name,
// which CountStatRecords takes as having no classes.
QString ClassFileOf(int type)
{
    switch (type) {
    case stPairs:
        return PairClassesFile;
    case stTriples:
        return TripleClassesFile;
    case stQuadruples:
        return QuadrupleClassesFile;
    case stSums:
        return SumClassesFile;
    case stRepeats:
        return RepeatClassesFile;
    default:
        return {};
    }
}

// Any k other than 2 or 3 falls through to the quadruple file.
QString TupleFileOf(int k)
{
    return k == 2 ? PairStatsFile : k == 3 ? TripleStatsFile : QuadrupleStatsFile;
}

// Builds a k-tuple grid header: k number columns "č.1" to "č.k", each 25 wide, then Čet and Nep,
// each 30 wide. For k = 3 that is five headers and five widths, kept index for index.
StatGrid TupleGridHeader(int k)
{
    StatGrid g;
    for (int j = 1; j <= k; ++j) {
        g.headers << QStringLiteral("č.%1").arg(j);
        g.widths.push_back(25);
    }
    g.headers << QStringLiteral("Čet") << QStringLiteral("Nep");
    g.widths.insert(g.widths.end(), { 30, 30 });
    return g;
}

// Lays a record out in the column order of TupleGridHeader: the first k numbers, then cet, then
// nep.
QStringList TupleRow(int k, const TupleStatRecord& r)
{
    QStringList row;
    for (int j = 0; j < k; ++j)
        row << Num(r.n[static_cast<size_t>(j)]);
    row << Num(r.cet) << Num(r.nep);
    return row;
}

/// Reads a result file whole; nothing when it cannot be read.
std::optional<QByteArray> ResultFile(const QString& name)
{
    QFile f(ProgramFile(name));
    // An unreadable file gives nullopt. Callers then show no rows and no damage flag, unlike a
    // file that reads but does not decode.
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.readAll();
}

} // namespace

// Types stZones2 to stZones40 index ZoneSizes in order, so stZones2 takes ZoneSizes[0]. Every
// other type gives 0.
int ZoneSizeOfType(int type)
{
    return type >= stZones2 && type <= stZones40 ? ZoneSizes[static_cast<size_t>(type - stZones2)] : 0;
}

// A type without a class file returns empty classes. The second argument to ReadStatClasses is
// true only for pairs, sums and repeats.
StatClasses CountStatRecords(int type)
{
    const QString name = ClassFileOf(type);
    if (name.isEmpty())
        return {};
    return ReadStatClasses(name, type == stPairs || type == stSums || type == stRepeats);
}

// Shows one page of the k-tuple file, holding only records whose cet equals the chosen class. It
// reads paging.pageNo, forward, nextPageStart and pageStarts. It writes pageCount,
// currentPageStart and nextPageStart, and fills the captions and enabling in controls.
StatGrid ReadTuplePage(int k, const QString& classItem, int pageSize, StatPaging& paging, PageControls& controls,
    Progress& progress, Progress& found)
{
    StatGrid g = TupleGridHeader(k);
    const int recordSize = TupleRecordSize(k);
    QString item = classItem;
    // With no class chosen, k - 1 is taken as the type code of the k-tuples, and its first class
    // is used.
    if (item.isEmpty()) {
        const StatClasses classes = CountStatRecords(k - 1);
        if (!classes.items.isEmpty())
            item = classes.items.first();
    }
    QFile file(ProgramFile(TupleFileOf(k)));
    const bool open = file.open(QIODevice::ReadOnly);
    // A size that is not a whole number of records marks the file damaged in both the grid and the
    // controls. It returns the header-only grid before any paging state is changed.
    if (open && file.size() % recordSize != 0) {
        g.damagedFile = TupleFileOf(k);
        controls.damagedFile = g.damagedFile;
        return g;
    }
    // A file that did not open counts as zero records, but the paging below still runs so the
    // controls are set.
    const qint64 records = open ? file.size() / recordSize : 0;
    // The all-classes item applies only to pairs. With it every record matches and the whole file
    // is read as one page.
    const bool all = k == 2 && item == AllClassesItem;
    const ClassItem parsed = ParseClassItem(item);
    // An item with no class parses to a frequency of -1, and to a class size of 0.
    const qint64 frequency = parsed.cls.value_or(-1);
    const qint64 inClass = parsed.count.value_or(0);
    // Rows per page is the page size capped by the class size: a page size of 15 and a class of 4
    // records gives 4 rows. With a class size of 0, the page size is used, or 15 when the page
    // size is not positive.
    qint64 rows = std::min<qint64>(pageSize, inClass);
    if (rows <= 0)
        rows = pageSize > 0 ? pageSize : 15;
    qint64 pageStart = 0;
    if (all) {
        rows = records;
        paging.pageCount = 1;
    } else {
        paging.pageCount = PageCountOf(inClass, rows);
        // The shown page count is capped at MaxStatPages, while pageCount keeps the true number.
        controls.pageCountText = paging.pageCount > MaxStatPages ? Num(MaxStatPages) : Num(paging.pageCount);
    }
    const int page = paging.pageNo;
    // Page 1, and any call with no pages, starts at record 0. A forward move starts where the last
    // read stopped. A backward move uses the start saved in pageStarts under that page number, and
    // an index past its end leaves 0.
    if (paging.pageCount != 0) {
        controls.prevCaption = PageCaption(page - 1);
        controls.prevEnabled = page >= 2;
        controls.nextCaption = PageCaption(page + 1);
        // Next also stays disabled once the page number passes MaxStatPages.
        controls.nextEnabled = page < paging.pageCount && page <= MaxStatPages;
        if (page > 1) {
            if (paging.forward)
                pageStart = paging.nextPageStart;
            else if (static_cast<size_t>(page) < paging.pageStarts.size())
                pageStart = paging.pageStarts[static_cast<size_t>(page)];
        }
    }
    paging.currentPageStart = pageStart;
    if (!open)
        return g;
    // ReadPageRows scans from pageStart for up to rows matching records, using the lambda to pick
    // and format them. Its result is kept as the start of the next forward page.
    paging.nextPageStart = ReadPageRows(
        file, recordSize, pageStart, rows, k == 2 ? 100 : 5000,
        [&](const char* record, QStringList& row) {
            const TupleStatRecord r = DecodeTupleStat(record, k);
            // Returning false skips the record without adding a row.
            if (!all && r.cet != frequency)
                return false;
            row = TupleRow(k, r);
            return true;
        },
        g.rows, progress, found);
    return g;
}

StatGrid ReadNumberStats()
{
    StatGrid g { { QStringLiteral("Čís"), QStringLiteral("Čet"), QStringLiteral("Nep"), QStringLiteral("Zas"),
                     QStringLiteral("Rozdíl"), QStringLiteral("Body") },
        { 20, 30, 28, 28, 35, 35 }, {}, {} };
    const auto data = ResultFile(NumberStatsFile);
    if (!data)
        return g;
    // The 80 records in number order, or nothing: a damaged file is not shown in part.
    const std::vector<NumberStatRecord> stats = DecodeNumberStats(data->left(St10Numbers * NumberStatRecordSize));
    // Each number must sit at its own position, so stats[4].number must be 5. Too few records, or
    // one out of place, flags the file and shows no rows.
    for (int n = 0; n < St10Numbers; ++n)
        if (n >= static_cast<int>(stats.size()) || stats[static_cast<size_t>(n)].number != n + 1) {
            g.damagedFile = NumberStatsFile;
            return g;
        }
    for (const NumberStatRecord& r : stats)
        g.rows.push_back({ Num(r.number), Num(r.cet), Num(r.nep), Num(r.zas), Num(r.rozdil), Num(r.body) });
    return g;
}

StatGrid ReadAreaStats(int size)
{
    StatGrid g { { QStringLiteral("Pole"), QStringLiteral("Četnost") }, { 50, 42 }, {}, {} };
    if (!IsZoneSize(size))
        return g;
    // The grid starts with 80 / size blank rows, for example 16 rows for size 5. Slots of this
    // size fill them in file order, extra slots are dropped, and unfilled rows stay blank.
    g.rows.assign(static_cast<size_t>(80 / size), QStringList { QString(), QString() });
    const auto data = ResultFile(ZoneStatsFile);
    const auto zoneSlots = data ? DecodeZoneSlots(*data) : std::nullopt;
    // An unreadable file keeps the blank rows and no damage flag. A file that reads but does not
    // decode is flagged and its rows are cleared.
    if (!zoneSlots) {
        if (data) {
            g.damagedFile = ZoneStatsFile;
            g.rows.clear();
        }
        return g;
    }
    size_t row = 0;
    for (const ZoneRecord& z : *zoneSlots)
        if (z.size == size && row < g.rows.size())
            g.rows[row++] = { QStringLiteral("%1-%2").arg((z.zone - 1) * size + 1).arg(z.zone * size), Num(z.count) };
    return g;
}

StatGrid ReadSumStats(const QString& classItem)
{
    StatGrid g { { QStringLiteral("Součet"), QStringLiteral("Četnost") }, { 40, 40 }, {}, {} };
    // An item without a class shows every sum. Otherwise only sums whose count equals the class
    // are shown.
    const std::optional<long long> cls = ParseClassItem(classItem).cls;
    const auto data = ResultFile(SumStatsFile);
    // The size check comes first, so a partly written file shows no rows at all.
    if (data && data->size() % SumRecordSize != 0)
        g.damagedFile = SumStatsFile;
    else if (data)
        for (const SumRecord& s : DecodeSums(*data))
            if (!cls || s.count == *cls)
                g.rows.push_back({ Num(s.sum), Num(s.count) });
    return g;
}

StatGrid ReadRepeatStats(const QString& classItem)
{
    StatGrid g { { QStringLiteral("Datum"), QStringLiteral("P"), QStringLiteral("Čísla") }, { 58, 18, 100 }, {}, {} };
    // The class picks repeats by their P value, and no class shows them all. The stored day count
    // is shown as a short date.
    const std::optional<long long> cls = ParseClassItem(classItem).cls;
    const auto data = ResultFile(RepeatStatsFile);
    if (data && data->size() % RepeatRecordSize != 0)
        g.damagedFile = RepeatStatsFile;
    else if (data)
        for (const RepeatRecord& r : DecodeRepeats(*data))
            if (!cls || r.p == *cls)
                g.rows.push_back({ FormatShortDate(DaysToDate(r.datum)), Num(r.p), r.cisla });
    return g;
}

namespace
{

/// Counts the combinations of k numbers (2 or 3) that hold x over the draws of the period.
StatGrid CombinationsOfNumber(int k, int x, Progress& progress)
{
    StatGrid g = TupleGridHeader(k);
    StatOutcome outcome;
    // A number outside 1 to St10Numbers skips reading the draws and leaves the single blank row.
    const std::optional<DrawList> draws = x >= 1 && x <= St10Numbers ? PeriodDraws(progress, outcome) : std::nullopt;
    if (draws) {
        // count is how many draws hold the combination. newest is the index, in list order, of the
        // first draw holding it, and it is shown as Nep.
        struct Tally {
            qint64 count = 0;
            qint64 newest = 0;
        };
        // The key is kept sorted, and its third slot is 0 for pairs, so iterating the map yields
        // rows in ascending combination order.
        std::map<std::array<int, 3>, Tally> found; // ascending combinations
        for (size_t i = 0; i < draws->size(); ++i) {
            const auto& c = (*draws)[i].c;
            // Only the first St10PerDraw numbers of a draw are searched, and draws without x are
            // skipped.
            if (std::find(c.begin(), c.begin() + St10PerDraw, x) == c.begin() + St10PerDraw)
                continue;
            auto add = [&](const std::array<int, 3>& combination) {
                Tally& t = found[combination];
                // count++ == 0 holds only on the first sighting, so newest keeps the earliest
                // index.
                if (t.count++ == 0)
                    t.newest = static_cast<qint64>(i);
            };
            // The draw's numbers are ascending, so y < z and x only has to be put in its place.
            for (int p = 0; p < St10PerDraw; ++p) {
                const int y = c[static_cast<size_t>(p)];
                if (y == x)
                    continue;
                if (k == 2) {
                    add(x < y ? std::array { x, y, 0 } : std::array { y, x, 0 });
                    continue;
                }
                for (int q = p + 1; q < St10PerDraw; ++q) {
                    const int z = c[static_cast<size_t>(q)];
                    if (z == x)
                        continue;
                    // x is placed among y < z: with x = 7, y = 3 and z = 9, x is not below y but
                    // is below z, giving {3, 7, 9}.
                    add(x < y ? std::array { x, y, z } : x < z ? std::array { y, x, z } : std::array { y, z, x });
                }
            }
            progress.setPosition(static_cast<int>(i) + 1);
        }
        for (const auto& [combination, t] : found) {
            TupleStatRecord r;
            std::copy(combination.begin(), combination.end(), r.n.begin());
            r.cet = static_cast<int>(t.count);
            r.nep = static_cast<int>(t.newest);
            g.rows.push_back(TupleRow(k, r));
        }
    }
    // With no draws, or no combination found, the grid gets one blank row as wide as its header.
    if (g.rows.empty())
        g.rows.push_back(QStringList(static_cast<int>(g.headers.size()), QString()));
    return g;
}

} // namespace

StatGrid PairsOfNumber(int x, Progress& progress)
{
    return CombinationsOfNumber(2, x, progress);
}

StatGrid TriplesOfNumber(int x, Progress& progress)
{
    return CombinationsOfNumber(3, x, progress);
}

// order indexes the type's list of (column, descending) pairs below. An unknown type, or an order
// out of range, leaves the rows as they are.
void SortStatRows(int type, std::vector<QStringList>& rows, int order)
{
    // (column, descending) of each order of each type's sort list.
    using Key = std::pair<int, bool>;
    static const std::map<int, std::vector<Key>> orders {
        { stNumbers,
            { { 0, false }, { 0, true }, { 1, false }, { 1, true }, { 2, false }, { 2, true }, { 3, false },
                { 3, true }, { 4, false }, { 4, true }, { 5, false }, { 5, true } } },
        { stPairs, { { 0, false }, { 1, false }, { 2, false }, { 2, true }, { 3, false }, { 3, true } } },
        { stTriples,
            { { 0, false }, { 1, false }, { 2, false }, { 3, false }, { 3, true }, { 4, false }, { 4, true } } },
        { stQuadruples, { { 0, false }, { 1, false }, { 2, false }, { 3, false }, { 5, false }, { 5, true } } },
        { stZones2, { { 0, false }, { 1, false }, { 1, true } } },
        { stSums, { { 0, false }, { 0, true }, { 1, false }, { 1, true } } },
        { stRepeats, { { 0, true }, { 0, false }, { 1, false }, { 1, true } } },
    };
    // All zone types share the stZones2 list.
    const int kind = type >= stZones2 && type <= stZones40 ? stZones2 : type;
    const auto it = orders.find(kind);
    if (it == orders.end() || order < 0 || order >= static_cast<int>(it->second.size()))
        return;
    const auto [column, descending] = it->second[static_cast<size_t>(order)];
    // column is copied into the capture because a structured binding cannot be captured directly
    // before C++20. A row shorter than the column keys as an empty cell.
    auto key = [&, column = column](const QStringList& row) -> double {
        const QString cell = column < row.size() ? row[column] : QString();
        if (kind == stRepeats && column == 0) {
            const auto date = ParseDate(cell);
            return date ? DateToDays(*date) : 0;
        }
        // A zone "17-32" sorts by its first number.
        return cell.section(QLatin1Char('-'), 0, 0).toDouble();
    };
    std::vector<std::pair<double, QStringList>> keyed;
    keyed.reserve(rows.size());
    // Each key is computed once, and the rows are moved out and back, so rows hold moved-from
    // lists until the final loop.
    for (QStringList& r : rows)
        keyed.emplace_back(key(r), std::move(r));
    // The stable sort keeps rows with equal keys in their present order, so earlier sorts still
    // show within ties.
    std::stable_sort(keyed.begin(), keyed.end(), [descending = descending](const auto& a, const auto& b) {
        return descending ? a.first > b.first : a.first < b.first;
    });
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i] = std::move(keyed[i].second);
}

void SortStatGrid(QTableWidget* grid, int type, int order)
{
    // The grid's text is read back, sorted, and written again, so a sort needs no reread of the
    // files.
    std::vector<QStringList> rows = StatGridRows(grid);
    SortStatRows(type, rows, order);
    SetStatGridRows(grid, rows);
}

namespace
{
PageControls Whole(QTableWidget* grid, const StatGrid& g, StatPaging& paging)
{
    return ShowWholeGrid(grid, g, paging);
}

// ReadTuplePage fills controls as it reads, and the grid is filled only afterwards.
PageControls Paged(QTableWidget* grid, int k, const QString& classItem, int pageSize, StatPaging& paging,
    Progress& progress, Progress& found)
{
    PageControls controls;
    FillStatGrid(grid, ReadTuplePage(k, classItem, pageSize, paging, controls, progress, found));
    return controls;
}

// Combination counts are never paged: the page count is forced to 1 before the whole grid is
// shown.
PageControls OnePage(QTableWidget* grid, const StatGrid& g, StatPaging& paging)
{
    paging.pageCount = 1;
    return Whole(grid, g, paging);
}
} // namespace

PageControls ShowNumberStats(QTableWidget* grid, StatPaging& paging)
{
    return Whole(grid, ReadNumberStats(), paging);
}

// k of 2, 3 and 4 selects the pair, triple and quadruple file.
PageControls ShowPairStats(
    QTableWidget* grid, const QString& classItem, int pageSize, StatPaging& paging, Progress& progress, Progress& found)
{
    return Paged(grid, 2, classItem, pageSize, paging, progress, found);
}

PageControls ShowTripleStats(
    QTableWidget* grid, const QString& classItem, int pageSize, StatPaging& paging, Progress& progress, Progress& found)
{
    return Paged(grid, 3, classItem, pageSize, paging, progress, found);
}

PageControls ShowQuadrupleStats(
    QTableWidget* grid, const QString& classItem, int pageSize, StatPaging& paging, Progress& progress, Progress& found)
{
    return Paged(grid, 4, classItem, pageSize, paging, progress, found);
}

PageControls ShowAreaStats(QTableWidget* grid, int size, StatPaging& paging)
{
    return Whole(grid, ReadAreaStats(size), paging);
}

PageControls ShowSumStats(QTableWidget* grid, const QString& classItem, StatPaging& paging)
{
    return Whole(grid, ReadSumStats(classItem), paging);
}

PageControls ShowRepeatStats(QTableWidget* grid, const QString& classItem, StatPaging& paging)
{
    return Whole(grid, ReadRepeatStats(classItem), paging);
}

// Counted from the draws at each call rather than read from a result file, and shown as one page.
PageControls ShowPairsOfNumber(QTableWidget* grid, int x, StatPaging& paging, Progress& progress)
{
    return OnePage(grid, PairsOfNumber(x, progress), paging);
}

PageControls ShowTriplesOfNumber(QTableWidget* grid, int x, StatPaging& paging, Progress& progress)
{
    return OnePage(grid, TriplesOfNumber(x, progress), paging);
}
