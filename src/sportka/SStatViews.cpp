/*
 * Turns the Sportka result files into grid rows for the statistics tab and sorts the rows it
 * shows. SportkaStatTypes is a table built once and indexed by the StatisticsTypeS value, so its
 * entries must stay in enum order. The other functions look up files and sort lists there.
 * Fixed-record files are read with ByteReader. A file whose size is not a whole number of records
 * gives an empty grid naming the file in damagedFile. A file that is absent gives the bare
 * headers. Combination files are read page by page through ReadRecordPage with a filter on the
 * record's count. Sorting builds a RowSortKey from the entry's index and hands it to
 * SortRowsStable.
 */
#include "sportka/SStatViews.h"

#include "common/ByteRecords.h"
#include "common/StatFiles.h"
#include "platform/ProgramFolder.h"

#include <QFile>

#include <algorithm>
#include <optional>

namespace
{
// Every value passed here comes from an 8- or 16-bit field, or from a sum of four 16-bit fields,
// so narrowing to int keeps it whole.
QString numS(long long v)
{
    return NumberText(static_cast<int>(v));
}

// Entries come in pairs: entry 2c sorts column c ascending and entry 2c+1 sorts it descending.
// sortKeyS relies on this, so entry 7 ("Zasebou sestupně") sorts column 3 descending.
QStringList sortItemsOfNumbersS()
{
    return { QStringLiteral("Číslo vzestupně"), QStringLiteral("Číslo sestupně"), QStringLiteral("Četnost vzestupně"),
        QStringLiteral("Četnost sestupně"), QStringLiteral("Nepadlo vzestupně"), QStringLiteral("Nepadlo sestupně"),
        QStringLiteral("Zasebou vzestupně"), QStringLiteral("Zasebou sestupně"), QStringLiteral("Rozdíl vzestupně"),
        QStringLiteral("Rozdíl sestupně"), QStringLiteral("Body vzestupně"), QStringLiteral("Body sestupně") };
}

// The first pair sorts on the number columns. Entries 2..5 map in sortKeyS to column k + (order −
// 2) / 2, so for triples entry 4 is column 4 (Nep).
QStringList sortItemsOfCombinationsS(const QString& first)
{
    return { first + QStringLiteral(" vzestupně"), first + QStringLiteral(" sestupně"),
        QStringLiteral("Četnost vzestupně"), QStringLiteral("Četnost sestupně"), QStringLiteral("Nepadlo vzestupně"),
        QStringLiteral("Nepadlo sestupně") };
}

// Entries are appended in StatisticsTypeS order, because the entry's index is the type. Each
// combination entry shares one sort list, StatKind::Paged and a number count of 0. Each possible
// count is the number of k-subsets of 49, for example 49·48/2 = 1176 for pairs.
std::vector<StatTypeInfo> makeTypesS()
{
    const QStringList combos = sortItemsOfCombinationsS(QStringLiteral("Číslo1"));
    auto combination = [&](const char* item, const QString& file, const QString& classes, const char* noun,
                           long long possible, bool numberList = true) {
        return StatTypeInfo { QString::fromUtf8(item), file, classes, QString::fromUtf8(noun), possible, combos,
            StatKind::Paged, 0, numberList };
    };
    const QStringList areaSort { QStringLiteral("Pole"), QStringLiteral("Četnost vzestupně"),
        QStringLiteral("Četnost sestupně") };
    std::vector<StatTypeInfo> t;
    t.push_back({ QStringLiteral("Statistika jednoho čísla"), NumberStatsFileS, {}, QStringLiteral("jednoho čísla."), 0,
        sortItemsOfNumbersS(), StatKind::Numbers, SportkaNumbers, false });
    t.push_back(combination("Statistika dvojic", PairStatsFileS, PairClassesFileS, "dvojic.", 1176));
    t.push_back(combination("Statistika trojic", TripleStatsFileS, TripleClassesFileS, "trojic.", 18424));
    t.push_back(combination("Statistika čtveřic", QuadrupleStatsFileS, QuadrupleClassesFileS, "čtveřic.", 211876));
    t.push_back(combination("Statistika pětic", QuintupleStatsFileS, QuintupleClassesFileS, "pětic.", 1906884));
    t.push_back(combination("Statistika šestic", SextupleStatsFileS, SextupleClassesFileS, "šestic.", 13983816));
    t.push_back(combination("Statistika šestic + dodatkové", SextupleExtraStatsFileS, SextupleExtraClassesFileS,
        "šestic + dodatkové číslo.", 97886712));
    t.push_back(combination("Statistika sedmic", SevenStatsFileS, SevenClassesFileS, "sedmic.", 85900584));
    t.push_back({ QStringLiteral("Statistika dodatkových čísel"), ExtraNumberStatsFileS, {},
        QStringLiteral("dodatkového čísla."), 0, sortItemsOfCombinationsS(QStringLiteral("Dod. číslo")),
        StatKind::Whole, SportkaNumbers, false });
    // The count for each size is 49 divided by the size, rounded up: 49/2 → 25, 49/5 → 10, 49/7 →
    // 7, 49/10 → 5. The four entries become types 9..12 and must match AreaSizeOfTypeS and
    // AreaCountS.
    const int areaCounts[] = { 25, 10, 7, 5 };
    const int areaSizes[] = { 2, 5, 7, 10 };
    for (int i = 0; i < 4; ++i)
        t.push_back({ QStringLiteral("Výskyt v oblasti %1 čísel").arg(areaSizes[i]), AreaStatsFileS, {},
            QStringLiteral("výskytu čísel."), 0, areaSort, StatKind::Areas, areaCounts[i], false });
    t.push_back({ QStringLiteral("Četnosti čísel (Ne,St)"), WeekdayStatsFileS, {}, QStringLiteral("četnosti čísel."), 0,
        { QStringLiteral("Číslo vzestupně"), QStringLiteral("Číslo sestupně"), QStringLiteral("Ne I.tah vzestupně"),
            QStringLiteral("Ne I.tah sestupně"), QStringLiteral("Ne II.tah vzestupně"),
            QStringLiteral("Ne II.tah sestupně"), QStringLiteral("St I.tah vzestupně"),
            QStringLiteral("St I.tah sestupně"), QStringLiteral("St II.tah vzestupně"),
            QStringLiteral("St II.tah sestupně"), QStringLiteral("Celkem vzestupně"),
            QStringLiteral("Celkem sestupně") },
        StatKind::Whole, SportkaNumbers, false });
    // The sums' class file is read for the class list; a missing one leaves the list empty.
    t.push_back({ QStringLiteral("Součty čísel I. a II. tahu"), SumStatsFileS, {}, QStringLiteral("součty čísel."), 0,
        { QStringLiteral("Součet vzestupně"), QStringLiteral("Součet sestupně"), QStringLiteral("V I.tahu vzestupně"),
            QStringLiteral("V I.tahu sestupně"), QStringLiteral("Ve II.tahu vzestupně"),
            QStringLiteral("V II.tahu sestupně"), QStringLiteral("Četnost vzestupně"),
            QStringLiteral("Četnost sestupně") },
        StatKind::Whole, 0, false });
    return t;
}

/// The class file of a combination type or of the sums.
QString classFileOfS(int type)
{
    // The sums' type entry has an empty class file, so the sums' class file is named here
    // directly.
    if (type == ssSums)
        return SumClassesFileS;
    const int k = CombinationSizeOfTypeS(type);
    // k is non-zero only for types 1..7, so every other type gets an empty name and
    // LoadFrequencyListS returns no classes.
    return k ? SportkaStatTypes()[static_cast<size_t>(type)].classFile : QString();
}

/// Headers, widths and the width added for the grid of a combination type; `ofNumber` for the
/// views of one number's combinations.
StatGrid combinationHeaderS(int type, bool ofNumber)
{
    const int k = CombinationSizeOfTypeS(type);
    StatGrid g;
    // The sextuple types and the sevens get their own widths, which also differ between the
    // whole-file view and the one-number view.
    int numberWidth = 22, cet = 30, nep = 35;
    g.extraWidth = 30;
    if (type == ssSextuples || type == ssSextuplesExtra) {
        numberWidth = ofNumber ? 20 : 19;
        cet = ofNumber ? 25 : 28;
        nep = ofNumber ? 25 : 28;
        g.extraWidth = 28;
    } else if (type == ssSevens) {
        numberWidth = ofNumber ? 19 : 18;
        cet = ofNumber ? 20 : 22;
        nep = ofNumber ? 24 : 28;
        g.extraWidth = ofNumber ? 28 : 30;
    } else if (ofNumber)
        g.extraWidth = 30;
    for (int j = 1; j <= k; ++j) {
        // Only the sevens' whole-file view drops the dot, writing "č1" instead of "č.1".
        g.headers << (type == ssSevens && !ofNumber ? QStringLiteral("č%1").arg(j) : QStringLiteral("č.%1").arg(j));
        g.widths.push_back(numberWidth);
    }
    g.headers << QStringLiteral("Čet") << QStringLiteral("Nep");
    g.widths.push_back(cet);
    g.widths.push_back(nep);
    return g;
}

// Reads the 16-bit value four bytes before the record's end. ReadCombinationPageS compares this
// value with the chosen class.
int combinationCountOfS(const char* record, int k)
{
    return ByteReader(record).i16(CombinationRecordSize(k) - 4);
}
} // namespace

const std::vector<StatTypeInfo>& SportkaStatTypes()
{
    // A function-local static is built on the first call, and the language makes that
    // initialisation run once even with concurrent callers.
    static const std::vector<StatTypeInfo> types = makeTypesS();
    return types;
}

int CombinationSizeOfTypeS(int type)
{
    switch (type) {
    case ssPairs:
        return 2;
    case ssTriples:
        return 3;
    case ssQuadruples:
        return 4;
    case ssQuintuples:
        return 5;
    case ssSextuples:
    // Both sextuple types hold six numbers; only their files differ.
    case ssSextuplesExtra:
        return 6;
    case ssSevens:
        return 7;
    default:
        return 0;
    }
}

int AreaSizeOfTypeS(int type)
{
    static constexpr int sizes[] = { 2, 5, 7, 10 };
    // Type 9 gives 2 and type 12 gives 10. Any type outside 9..12 gives 0, and callers use that 0
    // to mean "not an area type".
    return type >= ssAreas2 && type <= ssAreas10 ? sizes[type - ssAreas2] : 0;
}

StatClasses LoadFrequencyListS(int type, int drawDays)
{
    const QString file = classFileOfS(type);
    if (file.isEmpty())
        return {};
    // all decides whether "Vše" closes the list. For example, 500 draw days give all for triples
    // but not for quintuples. Pairs and sums get it at any period length.
    bool all = false;
    if (type == ssQuintuples)
        all = drawDays <= 150;
    else
        all = drawDays <= 1200 || type == ssPairs || type == ssSums;
    return ReadStatClasses(file, all);
}

StatGrid ReadNumberStatsS()
{
    StatGrid g = ReadNumberStatsFile(NumberStatsFileS, SportkaNumbers);
    // Overrides only the added width of the grid that ReadNumberStatsFile builds.
    g.extraWidth = 28;
    return g;
}

StatGrid ReadAdditionalNumberStatsS()
{
    StatGrid g { { QStringLiteral("D.č."), QStringLiteral("Četnost"), QStringLiteral("Nep") }, { 35, 42, 30 }, {}, {},
        28 };
    const auto data = ReadResultFile(ExtraNumberStatsFileS);
    // An absent file is not damage: the grid keeps its headers and has no rows.
    if (!data)
        return g;
    constexpr int size = 6;
    // The file is damaged when it holds a partial 6-byte record or more records than the 49
    // numbers.
    if (data->size() % size != 0 || data->size() / size > SportkaNumbers) {
        g.damagedFile = ExtraNumberStatsFileS;
        return g;
    }
    for (qsizetype at = 0; at < data->size(); at += size) {
        const ByteReader r(data->constData() + at);
        // Byte 0 holds the number, 16-bit fields at offsets 2 and 4 hold Četnost and Nep, and byte
        // 1 is not read.
        g.rows.push_back({ numS(r.u8(0)), numS(r.i16(2)), numS(r.i16(4)) });
    }
    return g;
}

StatGrid ReadAreaStatsS(int size)
{
    StatGrid g { { QStringLiteral("Pole"), QStringLiteral("Četnost") }, { 50, 42 }, {}, {}, 28 };
    const int areas = AreaCountS(size);
    if (areas == 0)
        return g;
    // Rows are filled with empty cells first, so every area shows even when the file is absent.
    // Sizes other than 2, 5, 7 and 10 get no rows at all.
    g.rows.assign(static_cast<size_t>(areas), QStringList { QString(), QString() });
    const auto data = ReadResultFile(AreaStatsFileS);
    if (!data)
        return g;
    constexpr int slotSize = 6;
    if (data->size() % slotSize != 0) {
        // Unlike an absent file, a damaged file leaves no placeholder rows.
        g.rows.clear();
        g.damagedFile = AreaStatsFileS;
        return g;
    }
    size_t row = 0;
    // The file mixes the slots of every size. The first field picks this size's slots, which fill
    // rows in file order until the area count is reached.
    for (qsizetype at = 0; at < data->size() && row < g.rows.size(); at += slotSize) {
        const ByteReader r(data->constData() + at);
        if (r.i16(0) != size)
            continue;
        const int area = r.i16(2);
        // Area n covers size·(n−1)+1 up to size·n, capped at 49. Size 5, area 3 gives "11-15".
        // Size 10, area 5 gives "41-49", and size 2, area 25 gives "49-49".
        const int a = size * (area - 1) + 1;
        const int b = size * area > 48 ? SportkaNumbers : size * area;
        g.rows[row++] = { QStringLiteral("%1-%2").arg(a).arg(b), numS(r.i16(4)) };
    }
    return g;
}

StatGrid ReadWeekdayStatsS()
{
    StatGrid g { { QStringLiteral("Čís"), QStringLiteral("I.Ne"), QStringLiteral("II.Ne"), QStringLiteral("I.St"),
                     QStringLiteral("II.St"), QStringLiteral("Celk.") },
        { 22, 30, 30, 28, 28, 30 }, {}, {}, 28 };
    const auto data = ReadResultFile(WeekdayStatsFileS);
    if (!data)
        return g;
    constexpr int size = 10;
    if (data->size() % size != 0) {
        g.damagedFile = WeekdayStatsFileS;
        return g;
    }
    for (qsizetype at = 0; at < data->size(); at += size) {
        const ByteReader r(data->constData() + at);
        // The four counts are at offsets 2..8. The total column is computed here and is not stored
        // in the file.
        const int c[4] = { r.i16(2), r.i16(4), r.i16(6), r.i16(8) };
        g.rows.push_back(
            { numS(r.u8(0)), numS(c[0]), numS(c[1]), numS(c[2]), numS(c[3]), numS(c[0] + c[1] + c[2] + c[3]) });
    }
    return g;
}

StatGrid ReadSumStatsS(const QString& classItem)
{
    StatGrid g { { QStringLiteral("Součet"), QStringLiteral("Čet I.tah"), QStringLiteral("Čet II.tah"),
                     QStringLiteral("Četnost") },
        { 40, 47, 48, 40 }, {}, {}, 28 };
    // "Vše" shows every sum. An item that parses to no class also leaves cls empty, which shows
    // every sum too.
    const std::optional<long long> cls
        = classItem.trimmed() == AllClassesItem ? std::nullopt : ParseClassItem(classItem).cls;
    const auto data = ReadResultFile(SumStatsFileS);
    if (!data)
        return g;
    constexpr int size = 6;
    if (data->size() % size != 0) {
        g.damagedFile = SumStatsFileS;
        return g;
    }
    for (qsizetype at = 0; at < data->size(); at += size) {
        const ByteReader r(data->constData() + at);
        const int first = r.i16(2), second = r.i16(4);
        // A sum's class is its draw-I count plus its draw-II count, the same total SumFiles uses
        // when it counts the classes.
        if (!cls || first + second == *cls)
            g.rows.push_back({ numS(r.i16(0)), numS(first), numS(second), numS(first + second) });
    }
    return g;
}

StatGrid ReadCombinationPageS(int type, const QString& classItem, int pageSize, StatPaging& paging,
    PageControls& controls, Progress& progress, Progress& found)
{
    const int k = CombinationSizeOfTypeS(type);
    StatGrid header = combinationHeaderS(type, false);
    if (k == 0)
        return header;
    QString item = classItem.trimmed();
    // With no item chosen, the first line of the class list is used. The list is read without
    // "Vše", so that first line is a real class.
    if (item.isEmpty()) {
        const StatClasses classes = ReadStatClasses(classFileOfS(type), false);
        if (!classes.items.isEmpty())
            item = classes.items.first();
    }
    RecordPageRequest request;
    request.file = SportkaStatTypes()[static_cast<size_t>(type)].resultFile;
    request.recordSize = CombinationRecordSize(k);
    request.all = item == AllClassesItem;
    const ClassItem parsed = ParseClassItem(item);
    request.classCount = parsed.count.value_or(0);
    // A page size of zero or less falls back to 15 records.
    request.pageSize = pageSize > 0 ? pageSize : 15;
    // An item that carries no class gives −1.
    long long cls = parsed.cls.value_or(-1);
    // For the sextuples and sevens, an item of class 0 selects the records of class 1.
    if (cls == 0 && k >= 6)
        cls = 1;
    // The filter captures its values by copy and returns false to skip a record. With "Vše" every
    // record is taken.
    request.take = [k, cls, all = request.all](const char* record, QStringList& row) {
        if (!all && combinationCountOfS(record, k) != cls)
            return false;
        row = CombinationRow(record, k);
        return true;
    };
    StatGrid g = ReadRecordPage(request, paging, controls, progress, found);
    // Only the rows and the damage flag are taken from the page, so the headers and widths built
    // for this type stay.
    header.rows = std::move(g.rows);
    header.damagedFile = g.damagedFile;
    return header;
}

StatGrid CombinationsOfNumberS(int type, int x, Progress& progress)
{
    const int k = CombinationSizeOfTypeS(type);
    StatGrid g = combinationHeaderS(type, true);
    // This overrides the added width that combinationHeaderS set for the one-number view.
    g.extraWidth = 28;
    if (k > 0) {
        QFile file(ProgramFile(SportkaStatTypes()[static_cast<size_t>(type)].resultFile));
        const int size = CombinationRecordSize(k);
        if (file.open(QIODevice::ReadOnly)) {
            // A file ending in a partial record is named by its last path segment only.
            if (file.size() % size != 0)
                g.damagedFile = file.fileName().section(QLatin1Char('/'), -1);
            else
                ReadPageRows(
                    file, size, 0, file.size() / size, 5000,
                    [k, x](const char* record, QStringList& row) {
                        // Looks for x among the record's first k bytes, which are the
                        // combination's numbers.
                        if (std::find(record, record + k, static_cast<char>(x)) == record + k)
                            return false;
                        row = CombinationRow(record, k);
                        return true;
                    },
                    g.rows, progress);
        }
    }
    // When there are no rows — because of a non-combination type, an absent or damaged file, or no
    // match — one row of empty cells, one per header, is added.
    if (g.rows.empty())
        g.rows.push_back(QStringList(static_cast<int>(g.headers.size()), QString()));
    return g;
}

namespace
{
/// The key of a sort entry of a type, for rows of `columns` cells.
std::optional<RowSortKey> sortKeyS(int type, int order, std::vector<QStringList>& rows)
{
    // A negative entry, like any entry past the type's list, leaves the rows unsorted.
    if (order < 0)
        return std::nullopt;
    const bool descending = order % 2 == 1;
    auto one = [&](int column, CellWidth width) { return RowSortKey { { column }, descending, width }; };
    if (type == ssNumbers) {
        if (order > 11)
            return std::nullopt;
        // The number column is compared as a byte and the others as 16-bit values. For example,
        // entry 9 sorts column 4 (Rozdíl) descending.
        return one(order / 2, order < 2 ? CellWidth::Byte : CellWidth::Short);
    }
    if (const int k = CombinationSizeOfTypeS(type)) {
        if (order > 5)
            return std::nullopt;
        // Entries 0 and 1 compare all k number columns in turn, which orders combinations
        // lexicographically.
        if (order < 2) {
            RowSortKey key { {}, descending, CellWidth::Byte };
            for (int j = 0; j < k; ++j)
                key.columns.push_back(j);
            return key;
        }
        return one(k + (order - 2) / 2, CellWidth::Short);
    }
    if (type == ssExtraNumbers) {
        if (order > 5)
            return std::nullopt;
        return one(order / 2, order < 2 ? CellWidth::Byte : CellWidth::Short);
    }
    // The area list is not built from pairs: entry 0 sorts the labels ascending, entry 1 sorts the
    // counts ascending and entry 2 sorts them descending.
    if (AreaSizeOfTypeS(type)) {
        if (order > 2)
            return std::nullopt;
        // The label "a-b" is text. Its leading number is appended as a third cell (index 2) so it
        // can be compared as a byte, and SortStatRowsS removes that cell afterwards.
        if (order == 0) {
            // The first number of the label "a-b" leads.
            for (QStringList& r : rows)
                r << (r.isEmpty() ? QString() : r[0].section(QLatin1Char('-'), 0, 0));
            return RowSortKey { { 2 }, false, CellWidth::Byte };
        }
        return RowSortKey { { 1 }, order == 2, CellWidth::Short };
    }
    if (type == ssWeekdays) {
        if (order > 11)
            return std::nullopt;
        // The total column adds four 16-bit counts and can exceed the 16-bit range, so the counts
        // are compared as Int.
        return one(order / 2, order < 2 ? CellWidth::Byte : CellWidth::Int);
    }
    if (type == ssSums) {
        if (order > 7)
            return std::nullopt;
        return one(order / 2, CellWidth::Short);
    }
    return std::nullopt;
}
} // namespace

void SortStatRowsS(int type, std::vector<QStringList>& rows, int order)
{
    // For area entry 0, sortKeyS appends the helper cell to every row before this returns, so the
    // removal below must follow every such sort.
    const std::optional<RowSortKey> key = sortKeyS(type, order, rows);
    if (!key)
        return;
    SortRowsStable(rows, *key);
    // The area sort's helper cell goes again.
    if (AreaSizeOfTypeS(type) && order == 0)
        for (QStringList& r : rows)
            r.removeLast();
}
