// Readers of the statistics result files: class lists, paging through the tuple files, the whole
// file readers, the views from the draw cache, and the sorts.
#include "StatFixture.h"
#include "StatOracle.h"

#include "common/StatFiles.h"
#include "platform/ProgramFolder.h"
#include "shell/start/SInit.h"
#include "st10/F_Global.h"
#include "support/TestSupport.h"

#include <QTableWidget>

#include <algorithm>

#include <gtest/gtest.h>

namespace
{

// Adds a pair file writer to StatFixture so the reader tests share one known layout of classes and
// records.
class StatReaders : public StatFixture
{
protected:
    /// A pair file whose records of frequency 1, 2 and 3 are interleaved: 30, 5 and 31 of them.
    static void WritePairs()
    {
        QByteArray out;
        int a = 1, b = 2;
        // Each call appends one pair record with the given Čet and Nep 0, then steps to the next
        // pair in ascending order; when b passes 80 it restarts at a+1, so (1,80) is followed by
        // (2,3).
        auto put = [&](int cet) {
            AppendTupleStat(out, 2, { { a, b }, cet, 0 });
            if (++b > 80)
                b = ++a + 1;
        };
        // Rounds 0 to 4 write classes 1, 2 and 3, rounds 5 to 29 write classes 1 and 3, and round
        // 30 writes class 3 alone. This gives 30, 5 and 31 records, 66 in all, with no class
        // stored in one block.
        for (int i = 0; i < 31; ++i) {
            if (i < 30)
                put(1);
            if (i < 5)
                put(2);
            put(3);
        }
        WriteFileAtomically(ProgramFile(PairStatsFile), out);
        WriteFileAtomically(
            ProgramFile(PairClassesFile), EncodeTupleClasses({ { 1, 30 }, { 2, 5 }, { 3, 31 } }, 0, false));
    }
};

// Every class file gets a list of padded items and a total. Pairs total 30+5+31 = 66, sums 12+3 =
// 15 and repeats 4+6 = 10. Pairs, sums and repeats end with "Vše", and triples do not. A class
// file that is absent gives exists false and no items.
TEST_F(StatReaders, ClassListsOfEveryClassFile)
{
    WritePairs();
    WriteFileAtomically(ProgramFile(SumClassesFile), EncodeSumClasses({ { 1, 12 }, { 2, 3 } }));
    WriteFileAtomically(ProgramFile(RepeatClassesFile), EncodeRepeatClasses({ 0, 4, 6 }));
    WriteFileAtomically(ProgramFile(TripleClassesFile), EncodeTupleClasses({ { 1, 8 } }, 2, true));

    const StatClasses pairs = CountStatRecords(stPairs);
    EXPECT_TRUE(pairs.exists);
    EXPECT_EQ(pairs.items,
        (QStringList { "  1              30 x", "  2               5 x", "  3              31 x", "Vše" }));
    EXPECT_EQ(pairs.total, 66);
    EXPECT_EQ(CountStatRecords(stSums).items.last(), AllClassesItem);
    EXPECT_EQ(CountStatRecords(stSums).total, 15);
    EXPECT_EQ(CountStatRecords(stRepeats).items,
        (QStringList { QStringLiteral("opak.  1 č.    4 x"), QStringLiteral("opak.  2 č.    6 x"), AllClassesItem }));
    EXPECT_EQ(CountStatRecords(stRepeats).total, 10);
    const StatClasses triples = CountStatRecords(stTriples);
    EXPECT_EQ(triples.items.size(), 2); // no "Vše" for triples
    EXPECT_EQ(triples.total, 10);
    EXPECT_FALSE(CountStatRecords(stQuadruples).exists);
    EXPECT_TRUE(CountStatRecords(stQuadruples).items.isEmpty());
}

// Each case reads the first page of one class. The expected page counts match PageCountOf's table,
// and a page of 2500 that holds all 31 rows still counts 2 pages. On every first page, Prev is
// captioned page 0 and disabled, Next names page 2 and is enabled, and the current start is 0.
TEST_F(StatReaders, PageCountsOfAClass)
{
    WritePairs();
    const struct {
        const char* item;
        int pageSize;
        int pages;
        int firstPageRows;
    } cases[] = {
        { "  1              30 x", 15, 3, 15 },
        { "  2               5 x", 15, 2, 5 },
        { "  3              31 x", 15, 3, 15 },
        { "  3              31 x", 2500, 2, 31 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        StatPaging paging;
        PageControls controls;
        const StatGrid g = ReadTuplePage(2, QString::fromUtf8(c.item), c.pageSize, paging, controls);
        EXPECT_EQ(paging.pageCount, c.pages);
        EXPECT_EQ(static_cast<int>(g.rows.size()), c.firstPageRows);
        EXPECT_EQ(controls.pageCountText, QString::number(c.pages));
        EXPECT_EQ(controls.prevCaption, QStringLiteral("Str    0"));
        EXPECT_FALSE(controls.prevEnabled);
        EXPECT_EQ(controls.nextCaption, QStringLiteral("Str    2"));
        EXPECT_TRUE(controls.nextEnabled);
        EXPECT_EQ(paging.currentPageStart, 0);
    }
}

// ReadTuplePage records where the next page begins. pageForward makes that the current start for
// the next read, and pageBack returns to an earlier start, so pages can be walked both ways and
// reread identically.
TEST_F(StatReaders, PagesForwardAndBack)
{
    WritePairs();
    const QString item = QStringLiteral("  1              30 x");
    StatPaging paging;
    PageControls controls;
    const StatGrid page1 = ReadTuplePage(2, item, 15, paging, controls);
    const qint64 afterPage1 = paging.nextPageStart;
    paging.pageForward();
    const StatGrid page2 = ReadTuplePage(2, item, 15, paging, controls);
    EXPECT_EQ(paging.currentPageStart, afterPage1);
    EXPECT_EQ(page2.rows.size(), 15u);
    EXPECT_NE(page2.rows.front(), page1.rows.front());
    EXPECT_TRUE(controls.prevEnabled);
    paging.pageForward();
    const StatGrid page3 = ReadTuplePage(2, item, 15, paging, controls);
    EXPECT_TRUE(page3.rows.empty()); // a class of exactly two pages ends with an empty one
    EXPECT_FALSE(controls.nextEnabled);
    // Two steps back from the empty third page return to offset 0, and rereading there must give
    // exactly the rows of page one.
    paging.pageBack();
    paging.pageBack();
    const StatGrid back1 = ReadTuplePage(2, item, 15, paging, controls);
    EXPECT_EQ(paging.currentPageStart, 0);
    EXPECT_EQ(back1.rows, page1.rows);
    paging.pageForward();
    EXPECT_EQ(ReadTuplePage(2, item, 15, paging, controls).rows, page2.rows);
    EXPECT_EQ(paging.currentPageStart, afterPage1);
    // Every row of class 1 shows Čet 1, so the reader skips the interleaved records of classes 2
    // and 3 while it fills a page.
    for (const QStringList& row : page2.rows)
        EXPECT_EQ(row[2], QStringLiteral("1"));
}

TEST_F(StatReaders, AllPairsOnOnePage)
{
    WritePairs();
    StatPaging paging;
    PageControls controls;
    // "Vše" reads all 66 records into one page, leaves no page count text and gives the four pair
    // column headers.
    const StatGrid g = ReadTuplePage(2, AllClassesItem, 15, paging, controls);
    EXPECT_EQ(g.rows.size(), 66u);
    EXPECT_EQ(paging.pageCount, 1);
    EXPECT_FALSE(controls.pageCountText);
    EXPECT_EQ(g.headers, (QStringList { "č.1", "č.2", "Čet", "Nep" }));
}

// Runs the engine on 40 random draws, then reads its area, sum and repeat files. A zone size of 16
// splits 1..80 into five ranges. Zones of 2 were never computed, yet they still give 40 rows with
// empty cells.
TEST_F(StatReaders, ZonesSumsAndRepeatsOfTheComputedFiles)
{
    UseDraws(oracle::RandomHistory(40, 5));
    ASSERT_EQ(ComputeAreaOccurrence(16), StatOutcome::Done);
    ASSERT_EQ(ComputeGlobalAnalysis(gaSums), StatOutcome::Done);
    ASSERT_EQ(ComputeGlobalAnalysis(gaRepeats), StatOutcome::Done);

    const StatGrid zones = ReadAreaStats(16);
    QStringList ranges;
    for (const auto& r : zones.rows)
        ranges << r[0];
    EXPECT_EQ(ranges, (QStringList { "1-16", "17-32", "33-48", "49-64", "65-80" }));
    EXPECT_EQ(ReadAreaStats(2).rows.size(), 40u); // not computed: empty rows
    EXPECT_TRUE(ReadAreaStats(2).rows[0][0].isEmpty());

    const StatGrid all = ReadSumStats(AllClassesItem);
    EXPECT_GT(all.rows.size(), 0u);
    // The item for sum class 1 filters the sum file, so every row must show 1 in its count column.
    const StatGrid once = ReadSumStats(QStringLiteral("  1             12 x"));
    for (const auto& r : once.rows)
        EXPECT_EQ(r[1], QStringLiteral("1"));

    const StatGrid repeats = ReadRepeatStats(AllClassesItem);
    EXPECT_EQ(repeats.rows.size(), 39u);
    EXPECT_EQ(repeats.headers, (QStringList { "Datum", "P", "Čísla" }));
    EXPECT_EQ(repeats.rows[0][0], QStringLiteral("6.7.2009")); // day 40000
    const QString r0 = repeats.rows[0][1];
    // Builds the repeat class item for the count in the first row, with the same two-wide padding
    // as the class list, and checks that filtering by it keeps only rows with that count.
    for (const auto& r : ReadRepeatStats(QStringLiteral("opak. %1 č.    1 x").arg(r0.toInt(), 2)).rows)
        EXPECT_EQ(r[1], r0);
}

TEST_F(StatReaders, PairsAndTriplesOfANumber)
{
    // With one draw of 20 numbers, x forms a pair with each of the other 19, and each of those
    // pairs is seen once with Nep 0. It also lies in C(19,2) = 171 triples.
    const DrawList one = oracle::RandomHistory(1, 6);
    UseDraws(one);
    const int x = one[0].c[4];
    const StatGrid pairs = PairsOfNumber(x);
    ASSERT_EQ(pairs.rows.size(), 19u);
    for (const auto& r : pairs.rows) {
        EXPECT_TRUE(r[0] == QString::number(x) || r[1] == QString::number(x));
        // Each pair row lists its lower number first.
        EXPECT_LT(r[0].toInt(), r[1].toInt());
        EXPECT_EQ(r[2], QStringLiteral("1"));
        EXPECT_EQ(r[3], QStringLiteral("0"));
    }
    EXPECT_EQ(TriplesOfNumber(x).rows.size(), 171u);

    // Against the full pair counts over a longer history.
    const DrawList many = oracle::RandomHistory(120, 7);
    UseDraws(many);
    // The rows of the oracle's file of k numbers that hold x, in the file's order.
    auto holding = [&](int k, int x) {
        const QByteArray records
            = k == 2 ? oracle::Pairs(many, 120, false).records : oracle::Triples(many, 120, false).records;
        std::vector<QStringList> rows;
        // Walks the oracle's records in steps of the fixed record size and decodes each one. It
        // keeps only the records whose first k numbers include x, and turns each into the same row
        // of numbers, Čet and Nep that the reader produces.
        for (qsizetype off = 0; off < records.size(); off += TupleRecordSize(k)) {
            const TupleStatRecord r = DecodeTupleStat(records.constData() + off, k);
            if (std::find(r.n.begin(), r.n.begin() + k, x) == r.n.begin() + k)
                continue;
            QStringList row;
            for (int j = 0; j < k; ++j)
                row << QString::number(r.n[static_cast<size_t>(j)]);
            rows.push_back(row << QString::number(r.cet) << QString::number(r.nep));
        }
        return rows;
    };
    // x first, in the middle and last of its combinations.
    for (int x : { 1, 33, 80 }) {
        SCOPED_TRACE(x);
        EXPECT_EQ(PairsOfNumber(x).rows, holding(2, x));
        EXPECT_EQ(TriplesOfNumber(x).rows, holding(3, x));
    }
    // A number never drawn leaves one empty row.
    EXPECT_EQ(PairsOfNumber(81).rows.size(), 1u);
}

TEST_F(StatReaders, SortsAreStableAndFollowTheOrderLists)
{
    // In sort order 11 the Body column sorts descending. Rows 2 and 4 tie at 120, and rows 1 and 3
    // tie at 90, and each tied pair keeps its input order, which shows the sort is stable.
    std::vector<QStringList> rows { { "1", "5", "0", "1", "3", "90" }, { "2", "7", "0", "1", "3", "120" },
        { "3", "5", "0", "1", "3", "90" }, { "4", "9", "0", "1", "3", "120" } };
    SortStatRows(stNumbers, rows, 11); // Body descending
    QStringList order;
    for (const auto& r : rows)
        order << r[0];
    EXPECT_EQ(order, (QStringList { "2", "4", "1", "3" }));

    std::vector<QStringList> zones { { "17-32", "9" }, { "1-16", "12" }, { "33-48", "9" } };
    SortStatRows(stZones2 + 3, zones, 0);
    EXPECT_EQ(zones[0][0], QStringLiteral("1-16"));
    SortStatRows(stZones2 + 3, zones, 2);
    EXPECT_EQ(zones[0][0], QStringLiteral("1-16"));
    EXPECT_EQ(zones[1][0], QStringLiteral("17-32"));

    // Dates carry no zero padding, so they must be compared as dates rather than as text.
    // Ascending, "30.12.2000" comes first and "1.2.2001" last. Order 0 then puts "1.2.2001" first.
    std::vector<QStringList> repeats { { "2.1.2001", "3", "" }, { "30.12.2000", "1", "" }, { "1.2.2001", "3", "" } };
    SortStatRows(stRepeats, repeats, 1); // date ascending
    EXPECT_EQ(repeats[0][0], QStringLiteral("30.12.2000"));
    EXPECT_EQ(repeats[2][0], QStringLiteral("1.2.2001"));
    SortStatRows(stRepeats, repeats, 0);
    EXPECT_EQ(repeats[0][0], QStringLiteral("1.2.2001"));

    std::vector<QStringList> quads { { "1", "2", "3", "4", "1", "7" }, { "1", "2", "3", "5", "1", "2" } };
    SortStatRows(stQuadruples, quads, 4); // Nep ascending
    EXPECT_EQ(quads[0][3], QStringLiteral("5"));
    const auto before = quads;
    // An order index past the type's list must leave the rows unchanged.
    SortStatRows(stQuadruples, quads, 6); // no such order
    EXPECT_EQ(quads, before);
}

// The number file is shown only when it holds at least its 80 records in number order. Extra bytes
// after them are ignored. A file cut to 33 records, or one whose sixth record names number 7,
// gives no rows at all.
TEST_F(StatReaders, DamagedNumberFileShowsNothing)
{
    UseDraws(oracle::RandomHistory(30, 9));
    ASSERT_EQ(ComputeGlobalAnalysis(gaNumbers), StatOutcome::Done);
    const QByteArray good = File(NumberStatsFile);
    QByteArray renumbered = good;
    // The first byte of each record holds its number, and the offset 5 * size is the start of the
    // sixth record.
    renumbered[5 * NumberStatRecordSize] = 7; // record 6 says number 7
    const struct {
        const char* what;
        QByteArray data;
        size_t rows;
    } cases[] = {
        { "whole", good, 80 },
        { "a trailing partial record is ignored", good + QByteArray(5, '\x01'), 80 },
        { "cut short", good.left(33 * NumberStatRecordSize), 0 },
        { "out of number order", renumbered, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFileAtomically(ProgramFile(NumberStatsFile), c.data);
        EXPECT_EQ(ReadNumberStats().rows.size(), c.rows);
    }
}

// ShowNumberStats fills the grid with 80 rows and 6 columns and sizes its width from the fixed
// column widths. It resets the paging from a stale start of 99 to 0, and it gives controls without
// paging. SortNumberStats then reorders the grid in place, so StatGridRows reads back the sorted
// order.
TEST_F(StatReaders, GridFilledAndSortedInPlace)
{
    UseDraws(oracle::RandomHistory(30, 8));
    ASSERT_EQ(ComputeGlobalAnalysis(gaNumbers), StatOutcome::Done);
    QTableWidget grid;
    StatPaging paging;
    paging.currentPageStart = 99;
    const PageControls controls = ShowNumberStats(&grid, paging);
    EXPECT_EQ(grid.rowCount(), 80);
    EXPECT_EQ(grid.columnCount(), 6);
    EXPECT_EQ(grid.width(), 20 + 30 + 28 + 28 + 35 + 35 + 26);
    EXPECT_EQ(paging.currentPageStart, 0);
    EXPECT_EQ(controls.prevCaption, QStringLiteral("<<"));
    EXPECT_FALSE(controls.nextEnabled);
    SortNumberStats(&grid, 1); // number descending
    EXPECT_EQ(grid.item(0, 0)->text(), QStringLiteral("80"));
    EXPECT_EQ(StatGridRows(&grid).back()[0], QStringLiteral("1"));
}

} // namespace
