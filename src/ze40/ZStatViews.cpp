/*
 * Describes the Statistika tab's eleven kinds and reads their result files into grids. The kind
 * table fixes, for each kind, its item text, result and class files, sort list, display kind and
 * fixed row count. The tuple readers build headers sized by the tuple length and filter records by
 * the 16-bit class value stored in each record. SortStatRowsZ turns a sort-list index into
 * columns, a direction and a cell width. Where the tuple-of-number, area and sum readers find a
 * file whose size does not fit its records, they set damagedFile instead of filling rows.
 */
#include "ze40/ZStatViews.h"

#include "common/ByteRecords.h"
#include "common/StatFiles.h"
#include "platform/ProgramFolder.h"
#include "ze40/ZStatistics.h"

#include <QFile>

#include <algorithm>

namespace
{

QString NumZ(qint64 v)
{
    return QString::number(v);
}

/// The tuple size of a tuple kind.
int TupleSizeZ(int type)
{
    // Kinds 1..4 (pairs to quintuples) give tuple sizes 2..5.
    return type + 1;
}

// Columns č.1 to č.k, then Čet and Nep. From k 4 on, the widths narrow: pairs get 24, 24, 30, 30,
// while quadruples get 19 per number and 25, 25.
StatGrid TupleGridHeaderZ(int type)
{
    const int k = TupleSizeZ(type);
    const bool narrow = k >= 4;
    StatGrid g;
    for (int j = 1; j <= k; ++j) {
        g.headers << QStringLiteral("č.%1").arg(j);
        g.widths.push_back(narrow ? 19 : 24);
    }
    g.headers << QStringLiteral("Čet") << QStringLiteral("Nep");
    g.widths.insert(g.widths.end(), { narrow ? 25 : 30, narrow ? 25 : 30 });
    return g;
}

StatTypeInfo TypeZ(const char* item, const QString& result, const QString& classes, const char* end, long long possible,
    QStringList sorts, StatKind kind, int fixed, bool numberList)
{
    return { QString::fromUtf8(item), result, classes, QString::fromUtf8(end), possible, std::move(sorts), kind, fixed,
        numberList };
}

} // namespace

const std::vector<StatTypeInfo>& Ze40StatTypes()
{
    // Built once, on the first call. The order must match StatisticsTypeZ: 0 single numbers, 1..4
    // tuples, 5..9 areas of 2, 5, 8, 10 and 20, and 10 sums.
    static const std::vector<StatTypeInfo> types = [] {
        auto words = [](std::initializer_list<const char*> l) {
            QStringList out;
            for (const char* s : l)
                out << QString::fromUtf8(s);
            return out;
        };
        const QStringList numbers = words({ "Číslo vzestupně", "Číslo sestupně", "Četnost vzestupně",
            "Četnost sestupně", "Nepadlo vzestupně", "Nepadlo sestupně", "Zasebou vzestupně", "Zasebou sestupně",
            "Rozdíl vzestupně", "Rozdíl sestupně", "Body vzestupně", "Body sestupně" });
        const QStringList tuples = words({ "Číslo1 vzestupně", "Číslo1 sestupně", "Četnost vzestupně",
            "Četnost sestupně", "Nepadlo vzestupně", "Nepadlo sestupně" });
        const QStringList areas = words({ "Pole", "Četnost vzestupně", "Četnost sestupně" });
        const QStringList sums
            = words({ "Součet vzestupně", "Součet sestupně", "Četnost vzestupně", "Četnost sestupně" });
        std::vector<StatTypeInfo> t;
        t.push_back(TypeZ("Statistika jednoho čísla", NumberStatsFileZ, {}, "jednoho čísla.", 0, numbers,
            StatKind::Numbers, Ze40Numbers, false));
        // The possible counts are the combinations of 40: 780 pairs, 9880 triples, 91390
        // quadruples and 658008 quintuples.
        t.push_back(TypeZ(
            "Statistika dvojic", PairStatsFileZ, PairClassesFileZ, "dvojic.", 780, tuples, StatKind::Paged, 0, true));
        t.push_back(TypeZ("Statistika trojic", TripleStatsFileZ, TripleClassesFileZ, "trojic.", 9880, tuples,
            StatKind::Paged, 0, true));
        t.push_back(TypeZ("Statistika čtveřic", QuadrupleStatsFileZ, QuadrupleClassesFileZ, "čtveřic.", 91390, tuples,
            StatKind::Paged, 0, true));
        t.push_back(TypeZ("Statistika pětic", QuintupleStatsFileZ, QuintupleClassesFileZ, "pětic.", 658008, tuples,
            StatKind::Paged, 0, true));
        // The fixed row count is the number of areas; with 40 numbers, size 8 gives 5 rows.
        for (int size : { 2, 5, 8, 10, 20 }) {
            StatTypeInfo a
                = TypeZ("", AreaStatsFileZ, {}, "výskytu čísel.", 0, areas, StatKind::Areas, Ze40Numbers / size, false);
            a.item = QStringLiteral("Výskyt v oblasti %1 čísel").arg(size);
            t.push_back(a);
        }
        // The sums' class list is read when there; only the result file is required.
        t.push_back(TypeZ("Součty výherních čísel", SumStatsFileZ, {}, "součtu.", 0, sums, StatKind::Whole, 0, false));
        return t;
    }();
    return types;
}

int AreaSizeOfTypeZ(int type)
{
    // Looked up by the kind's position among the area kinds: kind 7 gives 8. Any other kind gives
    // 0.
    static const int sizes[] = { 2, 5, 8, 10, 20 };
    return type >= szAreas2 && type <= szAreas20 ? sizes[type - szAreas2] : 0;
}

int StampSlotOfTypeZ(int type)
{
    static const int stampSlots[] = { 1, 9, 10, 11, 2, 3, 4, 5, 6, 7, 8 };
    // Only kinds 0..10 index the table; any other kind gets slot 0.
    return type >= 0 && type <= szSums ? stampSlots[type] : 0;
}

// all decides whether "Vše" is offered. At 1200 draws, triples do not get it, while quadruples,
// quintuples and sums do. Kinds without classes get an empty list.
StatClasses ReadClassesZ(int type, int draws)
{
    QString file;
    bool all = false;
    switch (type) {
    case szPairs:
        file = PairClassesFileZ;
        all = true;
        break;
    case szTriples:
        file = TripleClassesFileZ;
        all = draws < 200;
        break;
    case szQuadruples:
        file = QuadrupleClassesFileZ;
        all = draws < 1500;
        break;
    case szQuintuples:
        file = QuintupleClassesFileZ;
        all = draws < 1500;
        break;
    case szSums:
        file = SumClassesFileZ;
        all = draws < 1500;
        break;
    default:
        return {};
    }
    return ReadStatClasses(file, all);
}

// With n 100 and s 50: rows is 50, so 100 / 50 + 1 = 3 pages, the last one empty. With n 30 and s
// 50: rows is 30, so 2 pages. The result is capped at INT32_MAX.
int PageCountZ(std::optional<long long> n, long long s)
{
    if (!n || *n <= 0 || s <= 0)
        return 1;
    const long long rows = std::min(s, *n);
    return static_cast<int>(std::min<long long>(*n / rows + 1, INT32_MAX));
}

StatGrid ReadNumberStatsZ()
{
    return ReadNumberStatsFile(NumberStatsFileZ, Ze40Numbers);
}

// The take callback captures by reference, so it is used only within the ReadRecordPage call.
StatGrid ReadTuplePageZ(int type, const QString& classItem, int pageSize, StatPaging& paging, PageControls& controls,
    Progress& progress, Progress& found)
{
    const StatTypeInfo& info = Ze40StatTypes()[static_cast<size_t>(type)];
    const ClassItem parsed = ParseClassItem(classItem);
    RecordPageRequest request;
    request.file = info.resultFile;
    request.recordSize = CombinationRecordSize(TupleSizeZ(type));
    request.all = classItem.trimmed() == AllClassesItem;
    request.classCount = parsed.count.value_or(0);
    request.pageSize = pageSize;
    const long long cls = parsed.cls.value_or(-1);
    const bool all = request.all;
    // The class is compared with the 16-bit value four bytes before the record's end.
    const int cetOffset = request.recordSize - 4;
    request.take = [&](const char* record, QStringList& row) {
        if (!all && ByteReader(record).i16(cetOffset) != cls)
            return false;
        row = CombinationRow(record, TupleSizeZ(type));
        return true;
    };
    StatGrid page = ReadRecordPage(request, paging, controls, progress, found);
    // For a class page, the page count comes from the class's own count rather than from the
    // records read. The shown count is capped at MaxStatPages, and "next" stays enabled only below
    // both limits.
    if (!all && page.damagedFile.isEmpty()) {
        // The pages are counted as the tab counts them, with the empty page after a full last one.
        paging.pageCount = PageCountZ(request.classCount, pageSize);
        controls.pageCountText = QString::number(std::min(paging.pageCount, MaxStatPages));
        controls.nextEnabled = paging.pageNo < MaxStatPages + 1 && paging.pageNo < paging.pageCount;
    }
    // A fresh header, so the columns always follow the tuple size.
    StatGrid g = TupleGridHeaderZ(type);
    g.rows = std::move(page.rows);
    g.damagedFile = page.damagedFile;
    return g;
}

// Scans every record of the file. The break stops at the first position holding x, so each
// matching record is added once. A non-tuple kind reads no file.
StatGrid ReadTuplesOfNumberZ(int type, int x, Progress& progress)
{
    StatGrid g = TupleGridHeaderZ(type);
    const int k = TupleSizeZ(type);
    const int size = CombinationRecordSize(k);
    const auto data
        = IsTupleTypeZ(type) ? ReadResultFile(Ze40StatTypes()[static_cast<size_t>(type)].resultFile) : std::nullopt;
    if (data && data->size() % size != 0)
        g.damagedFile = Ze40StatTypes()[static_cast<size_t>(type)].resultFile;
    else if (data) {
        const qsizetype records = data->size() / size;
        progress.setMaximum(static_cast<int>(std::min<qsizetype>(records, INT32_MAX)));
        for (qsizetype i = 0; i < records; ++i) {
            const char* record = data->constData() + i * size;
            for (int j = 0; j < k; ++j)
                if (static_cast<int>(static_cast<uint8_t>(record[j])) == x) {
                    g.rows.push_back(CombinationRow(record, TupleSizeZ(type)));
                    break;
                }
        }
        progress.setPosition(static_cast<int>(std::min<qsizetype>(records, INT32_MAX)));
    }
    // One row of blank cells stands in for no result, so the grid keeps a row.
    if (g.rows.empty())
        g.rows.push_back(QStringList(static_cast<int>(g.headers.size()), QString()));
    return g;
}

StatGrid ReadAreaStatsZ(int size)
{
    StatGrid g { { QStringLiteral("Pole"), QStringLiteral("Četnost") }, { 50, 42 }, {}, {} };
    const int areas = AreaCountZ(size);
    if (areas == 0)
        return g;
    // The rows are preset blank, one per area, so a missing file shows empty areas.
    g.rows.assign(static_cast<size_t>(areas), QStringList { QString(), QString() });
    const auto data = ReadResultFile(AreaStatsFileZ);
    if (!data)
        return g;
    // A file of another size, or with a record that is no area, decodes to empty slots.
    const std::vector<ZoneRecord> slots39 = DecodeAreaSlots(*data, 39, AreaCountZ);
    const bool decodedEmpty
        = std::all_of(slots39.begin(), slots39.end(), [](const ZoneRecord& z) { return z == ZoneRecord {}; });
    // The file must hold exactly 39 six-byte slots. An all-zero file decodes to nothing and counts
    // as empty data. A file with any non-zero byte that still decodes to nothing is marked
    // damaged.
    if (data->size() != 39 * 6 || (decodedEmpty && data->count('\0') != data->size())) {
        g.damagedFile = AreaStatsFileZ;
        g.rows.clear();
        return g;
    }
    size_t row = 0;
    // Slots of the chosen size fill the rows in slot order; zone 3 of size 8 becomes "17-24".
    for (const ZoneRecord& z : slots39)
        if (z.size == size && row < g.rows.size())
            g.rows[row++] = { QStringLiteral("%1-%2").arg(z.zone * size - size + 1).arg(z.zone * size), NumZ(z.count) };
    return g;
}

StatGrid ReadSumStatsZ(const QString& classItem)
{
    StatGrid g { { QStringLiteral("Součet"), QStringLiteral("Četnost") }, { 40, 40 }, {}, {} };
    // Without a parsed class, every sum is listed; with one, only sums whose count equals it.
    const std::optional<long long> cls = ParseClassItem(classItem).cls;
    const auto data = ReadResultFile(SumStatsFileZ);
    if (data && data->size() % SumRecordSize != 0)
        g.damagedFile = SumStatsFileZ;
    else if (data)
        for (const SumRecord& s : DecodeSums(*data))
            if (!cls || s.count == *cls)
                g.rows.push_back({ NumZ(s.sum), NumZ(s.count) });
    return g;
}

void SortStatRowsZ(int type, std::vector<QStringList>& rows, int order)
{
    RowSortKey key;
    // Order o sorts column o / 2, descending when o is odd; order 5 sorts Nep descending. Columns
    // 0, 3 and 4 compare as bytes, the rest as shorts.
    if (type == szNumbers) {
        // Number, Čet, Nep, Zas, Rozdíl, Body: the grid's columns in that order.
        if (order < 0 || order > 11)
            return;
        key.columns = { order / 2 };
        key.descending = order % 2 == 1;
        key.width = order / 2 == 0 || order / 2 == 3 || order / 2 == 4 ? CellWidth::Byte : CellWidth::Short;
    } else if (IsTupleTypeZ(type)) {
        const int k = TupleSizeZ(type);
        if (order < 0 || order > 5)
            return;
        // Orders 0 and 1 sort by all k number columns together. Orders 2 and 3 sort by Čet (column
        // k), and 4 and 5 by Nep (column k + 1).
        if (order <= 1) {
            for (int j = 0; j < k; ++j)
                key.columns.push_back(j);
            key.width = CellWidth::Byte;
        } else {
            key.columns = { order <= 3 ? k : k + 1 };
            key.width = CellWidth::Short;
        }
        key.descending = order % 2 == 1;
    } else if (AreaSizeOfTypeZ(type) > 0) {
        if (order < 0 || order > 2)
            return;
        // Text order would put "17-24" before "9-16", so a temporary third column holds the first
        // number, sorts as an integer, and is removed afterwards.
        if (order == 0) {
            // An area "9-16" sorts by its first number.
            for (QStringList& r : rows)
                if (!r.isEmpty())
                    r.append(r[0].section(QLatin1Char('-'), 0, 0));
            SortRowsStable(rows, { { 2 }, false, CellWidth::Int });
            for (QStringList& r : rows)
                if (r.size() > 2)
                    r.removeLast();
            return;
        }
        key.columns = { 1 };
        key.descending = order == 2;
    } else if (type == szSums) {
        if (order < 0 || order > 3)
            return;
        // Orders 0 and 1 sort by the sum, 2 and 3 by its count.
        key.columns = { order / 2 };
        key.descending = order % 2 == 1;
        key.width = CellWidth::Short;
    } else {
        return;
    }
    SortRowsStable(rows, key);
}
