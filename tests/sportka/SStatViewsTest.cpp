// The Sportka statistics views and the Statistika tab: the readers on the engine's files, the
// paging of the combination files, the class lists, the sorts against the plain exchange sorts of
// the tab, the panels, the popup and the missing or damaged files.
#include "SStatFixture.h"
#include "SStatOracle.h"

#include "common/ByteRecords.h"
#include "common/StatFiles.h"
#include "sportka/F_SazkaStat.h"
#include "sportka/SStatViews.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace
{
// Each test works on its own TSInit prepared by UseTestSettings, with a period of 500 days in
// DniS.
class SStatViews : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UseTestSettings(settings);
        settings.DniS = 500;
    }
    void TearDown() override { Settings = nullptr; }
    TSInit settings;
};

/// A combination file of k numbers whose records are given as (numbers, Čet, Nep), and its class
/// file from the counts.
void WriteCombinationFiles(int type, const std::vector<std::pair<std::vector<int>, std::pair<int, int>>>& records)
{
    // Records are appended in the order given, and each record's count adds one combination to its
    // class, so the class file always agrees with the result file.
    const int k = CombinationSizeOfTypeS(type);
    QByteArray data;
    std::map<int64_t, int64_t> classes;
    for (const auto& [numbers, counts] : records) {
        std::vector<uint8_t> n(numbers.begin(), numbers.end());
        AppendCombinationStat(data, n.data(), k, counts.first, counts.second);
        ++classes[counts.first];
    }
    const StatTypeInfo& info = SportkaStatTypes()[static_cast<size_t>(type)];
    WriteFileAtomically(ProgramFile(info.resultFile), data);
    WriteFileAtomically(ProgramFile(info.classFile), EncodeTupleClasses(classes, 0, false));
}

/// `count` pairs of class 5 with Nep 0, 1, ... in file order, among pairs of class 2.
void WritePairs(int count)
{
    std::vector<std::pair<std::vector<int>, std::pair<int, int>>> records;
    int nep = 0, other = 0;
    for (int a = 1; a <= 49; ++a)
        for (int b = a + 1; b <= 49; ++b) {
            // The first count pairs whose sum is not a multiple of 3 go to class 5 with Nep 0, 1,
            // …; the rest go to class 2 with Nep from 500. Class 5 members are thus interleaved
            // with others: 1-2 stays in class 2 and 1-3 is the first of class 5. count must not
            // exceed the number of qualifying pairs.
            const bool inClass = nep < count && (a + b) % 3 != 0;
            records.push_back({ { a, b }, inClass ? std::pair { 5, nep++ } : std::pair { 2, 500 + other++ } });
        }
    WriteCombinationFiles(ssPairs, records);
}

QString ClassItemOf(int cls, long long count)
{
    // Builds a string shaped like an item of the class list, for example ClassItemOf(5, 30) gives
    // "  5              30 x", for passing as the class item below.
    return QString::asprintf("%3d %15lld x", cls, count);
}

std::vector<int> Column(const StatGrid& g, int c)
{
    std::vector<int> v;
    for (const QStringList& r : g.rows)
        v.push_back(r[c].toInt());
    return v;
}

// ---- The sorts of the tab as it describes them: exchanges of neighbours until a pass exchanges
// nothing; "Číslo1" in stages, each later number only between rows equal in the earlier ones.

long long OracleCell(const QString& s, bool byte)
{
    const long long v = s.toLongLong();
    // The cell is wrapped to the width of its file field, so "-1" compares as 255 when it is a
    // byte and stays −1 as a 16-bit field.
    return byte ? static_cast<uint8_t>(v) : static_cast<int16_t>(v);
}

void OracleBubble(std::vector<QStringList>& rows, const std::function<long long(const QStringList&)>& key,
    bool descending, const std::function<bool(const QStringList&, const QStringList&)>& neighbours)
{
    // Passes repeat until one exchanges nothing. Only neighbours strictly out of order are
    // swapped, so rows with equal keys keep their order.
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (size_t i = 0; i + 1 < rows.size(); ++i) {
            // neighbours limits swaps to the pairs it accepts. The staged sort uses it to keep
            // each stage inside groups that are equal in the earlier numbers.
            if (!neighbours(rows[i], rows[i + 1]))
                continue;
            const long long a = key(rows[i]), b = key(rows[i + 1]);
            if (descending ? a < b : a > b) {
                std::swap(rows[i], rows[i + 1]);
                swapped = true;
            }
        }
    }
}

void OracleSort(int type, std::vector<QStringList>& rows, int order)
{
    // Odd orders sort descending and even orders ascending.
    const bool descending = order % 2 == 1;
    auto any = [](const QStringList&, const QStringList&) { return true; };
    auto column = [](int c, bool byte) { return [c, byte](const QStringList& r) { return OracleCell(r[c], byte); }; };
    if (const int k = CombinationSizeOfTypeS(type)) {
        // For combinations, orders 2 and 3 sort by Čet in column k and orders 4 and 5 by Nep in
        // column k + 1, both as 16-bit values.
        if (order >= 2) {
            OracleBubble(rows, column(k + (order - 2) / 2, false), descending, any);
            return;
        }
        // Orders 0 and 1 first sort all rows by the first number, then by each later number only
        // between neighbours equal in every earlier one. After each stage, rows with equal
        // prefixes are adjacent, so the neighbour test confines every pass to one group.
        for (int stage = 0; stage < k; ++stage)
            OracleBubble(rows, column(stage, true), descending, [stage](const QStringList& a, const QStringList& b) {
                for (int j = 0; j < stage; ++j)
                    if (a[j] != b[j])
                        return false;
                return true;
            });
        return;
    }
    if (type == ssNumbers || type == ssExtraNumbers || type == ssWeekdays) {
        // Orders 0 and 1 sort by the number in column 0 as a byte. Each later pair of orders takes
        // the next column as a 16-bit value, so order 3 sorts column 1 descending.
        OracleBubble(rows, column(order / 2, order < 2), descending, any);
        return;
    }
    if (type == ssSums) {
        // Orders from 6 upward sort the sums by the two draw counts added afresh from columns 1
        // and 2, not by column 3.
        if (order >= 6)
            OracleBubble(
                rows, [](const QStringList& r) { return r[1].toLongLong() + r[2].toLongLong(); }, descending, any);
        else
            OracleBubble(rows, column(order / 2, false), descending, any);
        return;
    }
    if (AreaSizeOfTypeS(type)) {
        // At order 0, areas sort ascending by the first number of their "a-b" label. Other orders
        // sort by the count in column 1, descending only at order 2, so order 1 is ascending.
        if (order == 0)
            OracleBubble(
                rows, [](const QStringList& r) { return r[0].section('-', 0, 0).toLongLong(); }, false, any);
        else
            OracleBubble(rows, column(1, false), order == 2, any);
    }
}

/// Random rows shaped as the grid of a type: few distinct values, so that ties are common.
std::vector<QStringList> RandomRows(int type, int count, QRandomGenerator& rng)
{
    std::vector<QStringList> rows;
    for (int i = 0; i < count; ++i) {
        QStringList r;
        // n(hi) returns 1..hi as text, because bounded excludes its upper limit. The narrow ranges
        // make ties frequent.
        auto n = [&](int hi) { return QString::number(rng.bounded(1, hi + 1)); };
        if (const int k = CombinationSizeOfTypeS(type)) {
            for (int j = 0; j < k; ++j)
                r << n(4);
            // Čet 1..5 and Nep −1..5 follow the k numbers 1..4, so negative Nep values occur.
            r << n(5) << QString::number(rng.bounded(-1, 6));
        } else if (type == ssNumbers)
            r << n(49) << n(6) << n(6) << n(3) << n(9) << QString::number(rng.bounded(-3, 40));
        else if (type == ssExtraNumbers)
            r << n(49) << n(6) << n(6);
        else if (type == ssWeekdays) {
            r << n(49);
            int sum = 0;
            for (int j = 0; j < 4; ++j) {
                const int v = rng.bounded(0, 5);
                sum += v;
                r << QString::number(v);
            }
            // The last weekday column is the sum of the four counts, matching the engine's table
            // as checked in EngineFilesReadBack.
            r << QString::number(sum);
        } else if (type == ssSums) {
            const int a = rng.bounded(0, 4), b = rng.bounded(0, 4);
            r << n(279) << QString::number(a) << QString::number(b) << QString::number(a + b);
        } else {
            // Area labels are a-(a+1) with a odd from 1 to 47, the shape of the areas of size 2.
            const int first = rng.bounded(0, 24) * 2 + 1;
            r << QStringLiteral("%1-%2").arg(first).arg(first + 1) << n(6);
        }
        rows.push_back(r);
    }
    return rows;
}
} // namespace

TEST_F(SStatViews, SortsMatchTheExchangeSortsOnRandomRows)
{
    QRandomGenerator rng(17);
    // Every type is sorted in every order its sortItems lists, three times on fresh sets of 60
    // rows. The result must match the exchange sort exactly, including the order of ties.
    for (int type = 0; type < StatTypeCountS; ++type) {
        const int orders = static_cast<int>(SportkaStatTypes()[static_cast<size_t>(type)].sortItems.size());
        for (int order = 0; order < orders; ++order)
            for (int round = 0; round < 3; ++round) {
                std::vector<QStringList> rows = RandomRows(type, 60, rng);
                std::vector<QStringList> expected = rows;
                OracleSort(type, expected, order);
                SortStatRowsS(type, rows, order);
                ASSERT_EQ(rows, expected) << "type " << type << " order " << order;
            }
    }
}

TEST_F(SStatViews, SortEdgesOfTheTab)
{
    // "Číslo1 sestupně" puts 49-48-47 before 49-48-46; an order the type does not list changes nothing.
    std::vector<QStringList> rows { { "49", "48", "46", "1", "0" }, { "1", "2", "3", "1", "0" },
        { "49", "48", "47", "1", "0" } };
    // Order 1 is Číslo1 descending, giving 49-48-47, then 49-48-46, then 1-2-3.
    SortStatRowsS(ssTriples, rows, 1);
    EXPECT_EQ(rows[0][2], "47");
    EXPECT_EQ(rows[1][2], "46");
    const std::vector<QStringList> before = rows;
    SortStatRowsS(ssTriples, rows, 6);
    SortStatRowsS(ssTriples, rows, -1);
    EXPECT_EQ(rows, before);
    // Equal frequencies keep their previous order.
    std::vector<QStringList> numbers { { "3", "5" }, { "1", "7" }, { "2", "5" } };
    for (auto& r : numbers)
        r << "0"
          << "0"
          << "0"
          << "0";
    // Order 3 sorts column 1 descending: 7 comes first, and the two 5s keep 3 ahead of 2.
    SortStatRowsS(ssNumbers, numbers, 3);
    EXPECT_EQ(numbers[0][0], "1");
    EXPECT_EQ(numbers[1][0], "3");
    EXPECT_EQ(numbers[2][0], "2");
}

TEST_F(SStatViews, PagesOfAClassWhoseCountIsAMultipleOfThePageSize)
{
    WritePairs(30);
    StatPaging paging;
    PageControls controls;
    const QString item = ClassItemOf(5, 30);
    // With a page size of 15, class 5 of 30 pairs splits into exactly two pages. Column 3 is Nep,
    // which WritePairs numbered 0..29 in file order, so the first page ends at 14.
    StatGrid first = ReadCombinationPageS(ssPairs, item, 15, paging, controls);
    EXPECT_EQ(paging.pageCount, 2);
    EXPECT_EQ(controls.pageCountText, QStringLiteral("2"));
    ASSERT_EQ(first.rows.size(), 15u);
    EXPECT_EQ(Column(first, 3).front(), 0);
    EXPECT_EQ(Column(first, 3).back(), 14);
    EXPECT_FALSE(controls.prevEnabled);
    EXPECT_TRUE(controls.nextEnabled);
    EXPECT_EQ(controls.nextCaption, QStringLiteral("Str    2"));

    // pageForward moves only the paging state; the page is then read again with fresh controls.
    paging.pageForward();
    controls = {};
    StatGrid second = ReadCombinationPageS(ssPairs, item, 15, paging, controls);
    ASSERT_EQ(second.rows.size(), 15u);
    EXPECT_EQ(Column(second, 3).front(), 15);
    EXPECT_EQ(Column(second, 3).back(), 29);
    EXPECT_TRUE(controls.prevEnabled);
    EXPECT_FALSE(controls.nextEnabled) << "no third page of a class of 30 by 15";
    EXPECT_EQ(controls.prevCaption, QStringLiteral("Str    1"));
}

TEST_F(SStatViews, PagingForwardAndBackShowsTheSamePage)
{
    // 40 rows make pages of 15, 15 and 10. Going back from page 3 must reread page 2 unchanged.
    WritePairs(40);
    StatPaging paging;
    PageControls controls;
    const QString item = ClassItemOf(5, 40);
    ReadCombinationPageS(ssPairs, item, 15, paging, controls);
    paging.pageForward();
    const StatGrid page2 = ReadCombinationPageS(ssPairs, item, 15, paging, controls);
    paging.pageForward();
    const StatGrid page3 = ReadCombinationPageS(ssPairs, item, 15, paging, controls);
    EXPECT_EQ(page3.rows.size(), 10u);
    paging.pageBack();
    const StatGrid again = ReadCombinationPageS(ssPairs, item, 15, paging, controls);
    EXPECT_EQ(again.rows, page2.rows);
    EXPECT_EQ(paging.pageNo, 2);
}

TEST_F(SStatViews, AllPairsOnOnePageInFileOrder)
{
    WritePairs(10);
    StatPaging paging;
    PageControls controls;
    // The All item ignores the page size, so all 1176 pairs appear in file order on a single page.
    const StatGrid g = ReadCombinationPageS(ssPairs, AllClassesItem, 15, paging, controls);
    ASSERT_EQ(g.rows.size(), 1176u);
    EXPECT_EQ(g.rows.front()[0] + "-" + g.rows.front()[1], "1-2");
    EXPECT_EQ(g.rows[1][0] + "-" + g.rows[1][1], "1-3");
    EXPECT_EQ(g.rows.back()[0] + "-" + g.rows.back()[1], "48-49");
    EXPECT_EQ(paging.pageCount, 1);
    EXPECT_EQ(g.headers, (QStringList { "č.1", "č.2", "Čet", "Nep" }));
}

TEST_F(SStatViews, AllPageOfQuadruplesGrowsWithTheFile)
{
    // More rows than any fixed page table held: every record shows, and sorts as a whole.
    std::vector<std::pair<std::vector<int>, std::pair<int, int>>> records;
    int i = 0;
    // Takes the first 12000 quadruples in ascending order, with classes 1–3 from i % 3 and Nep
    // from i % 1000, and writes them in that order.
    for (int a = 1; a <= 49 && i < 12000; ++a)
        for (int b = a + 1; b <= 49 && i < 12000; ++b)
            for (int c = b + 1; c <= 49 && i < 12000; ++c)
                for (int d = c + 1; d <= 49 && i < 12000; ++d, ++i)
                    records.push_back({ { a, b, c, d }, { 1 + i % 3, i % 1000 } });
    WriteCombinationFiles(ssQuadruples, records);
    // With a period of 1000 days the quadruples offer All, which the class list shows as its last
    // item.
    const StatClasses classes = LoadFrequencyListS(ssQuadruples, 1000);
    ASSERT_EQ(classes.items.last(), AllClassesItem);
    EXPECT_EQ(classes.total, 12000);
    StatPaging paging;
    PageControls controls;
    StatGrid g = ReadCombinationPageS(ssQuadruples, AllClassesItem, 15, paging, controls);
    ASSERT_EQ(g.rows.size(), 12000u);
    // Order 5 is Nep descending, which is column 5 for four numbers, so 999 comes first and 0
    // last.
    SortStatRowsS(ssQuadruples, g.rows, 5);
    EXPECT_EQ(g.rows.front()[5], "999");
    EXPECT_EQ(g.rows.back()[5], "0");
}

TEST_F(SStatViews, AllIsOfferedAsThePeriodAllows)
{
    struct Case {
        int type, days;
        bool all;
    };
    // All is offered only up to a period limit per type: pairs and sums at 5000 days, triples and
    // sevens at 1200, quintuples at 150. One day more hides it for the triples and the quintuples.
    const Case cases[] = { { ssPairs, 5000, true }, { ssSums, 5000, true }, { ssTriples, 1200, true },
        { ssTriples, 1201, false }, { ssQuintuples, 150, true }, { ssQuintuples, 151, false }, { ssSevens, 1200, true },
        { ssSevens, 1300, false } };
    for (const Case& c : cases) {
        const StatTypeInfo& info = SportkaStatTypes()[static_cast<size_t>(c.type)];
        const QString file = c.type == ssSums ? SumClassesFileS : info.classFile;
        // Classes 1 with 4 combinations and 2 with 3 give a total of 7. The sums read their own
        // class file name.
        WriteFileAtomically(ProgramFile(file), EncodeTupleClasses({ { 1, 4 }, { 2, 3 } }, 0, false));
        const StatClasses classes = LoadFrequencyListS(c.type, c.days);
        ASSERT_TRUE(classes.exists);
        EXPECT_EQ(classes.items.last() == AllClassesItem, c.all) << c.type << " " << c.days;
        EXPECT_EQ(classes.total, 7);
        EXPECT_EQ(classes.items.first(), QStringLiteral("  1               4 x"));
    }
    // The single numbers have no class file to load.
    EXPECT_FALSE(LoadFrequencyListS(ssNumbers, 10).exists);
}

TEST_F(SStatViews, EngineFilesReadBack)
{
    // The engine runs on 300 random days with both draws on each day, for the steps whose files
    // are read back below.
    const DrawList draws = soracle::RandomHistoryS(300, 5);
    UseCurrentDrawCacheS(settings, draws);
    for (uint8_t mode : { gsNumbers, gsPairs, gsSextuples, gsExtraNumbers, gsSundayI, gsWednesdayII, gsSums })
        ASSERT_EQ(ComputeGlobalAnalysisS(mode), StatOutcome::Done) << int(mode);
    for (int size : { 2, 10 })
        ASSERT_EQ(ComputeAreaOccurrenceS(size), StatOutcome::Done);

    const StatGrid numbers = ReadNumberStatsS();
    ASSERT_EQ(numbers.rows.size(), 49u);
    EXPECT_TRUE(numbers.damagedFile.isEmpty());
    long long drawn = 0;
    for (const QStringList& r : numbers.rows)
        drawn += r[1].toInt();
    EXPECT_EQ(drawn, 300 * 12) << "six numbers of two draws a day";

    const StatClasses pairs = LoadFrequencyListS(ssPairs, settings.DniS);
    // The pair classes cover all 1176 pairs, including the never-drawn ones in class 0.
    EXPECT_EQ(pairs.total, 1176);

    const StatGrid extra = ReadAdditionalNumberStatsS();
    EXPECT_EQ(extra.rows.size(), 49u);
    EXPECT_EQ(extra.headers, (QStringList { "D.č.", "Četnost", "Nep" }));

    const StatGrid weekdays = ReadWeekdayStatsS();
    ASSERT_EQ(weekdays.rows.size(), 49u);
    for (const QStringList& r : weekdays.rows)
        EXPECT_EQ(r[5].toInt(), r[1].toInt() + r[2].toInt() + r[3].toInt() + r[4].toInt());

    const StatGrid two = ReadAreaStatsS(2);
    ASSERT_EQ(two.rows.size(), 25u);
    EXPECT_EQ(two.rows.front()[0], "1-2");
    // Area 25 of size 2 holds only 49, so its label is 49-49. The last area of size 10 is 41-49.
    EXPECT_EQ(two.rows.back()[0], "49-49");
    const StatGrid ten = ReadAreaStatsS(10);
    ASSERT_EQ(ten.rows.size(), 5u);
    EXPECT_EQ(ten.rows.back()[0], "41-49");

    const StatGrid sums = ReadSumStatsS(AllClassesItem);
    long long total = 0;
    for (const QStringList& r : sums.rows)
        total += r[3].toInt();
    // Each draw has one sum, so the counts over all sums add up to two per day.
    EXPECT_EQ(total, 300 + 300);
    // A class item selects only the sums whose combined count equals the class, here 2.
    const StatGrid sumClass = ReadSumStatsS(ClassItemOf(2, 0));
    for (const QStringList& r : sumClass.rows)
        EXPECT_EQ(r[3], "2");

    // Class 0 of the sextuples reads as class 1.
    StatPaging paging;
    PageControls controls;
    const StatGrid six = ReadCombinationPageS(ssSextuples, ClassItemOf(0, 20), 15, paging, controls);
    ASSERT_FALSE(six.rows.empty());
    for (const QStringList& r : six.rows)
        EXPECT_EQ(r[6], "1");
}

TEST_F(SStatViews, CombinationsOfOneNumber)
{
    WriteCombinationFiles(
        ssQuadruples, { { { 1, 2, 3, 4 }, { 2, 5 } }, { { 2, 3, 4, 5 }, { 1, 7 } }, { { 3, 12, 40, 49 }, { 3, 0 } } });
    // CombinationsOfNumberS returns every record holding the number in any position: 3 appears in
    // all three records and 12 only in the last.
    const StatGrid three = CombinationsOfNumberS(ssQuadruples, 3);
    ASSERT_EQ(three.rows.size(), 3u);
    const StatGrid twelve = CombinationsOfNumberS(ssQuadruples, 12);
    ASSERT_EQ(twelve.rows.size(), 1u);
    EXPECT_EQ(twelve.rows[0], (QStringList { "3", "12", "40", "49", "3", "0" }));
    const StatGrid none = CombinationsOfNumberS(ssQuadruples, 30);
    // When nothing matches, the grid still gets one row of empty cells.
    ASSERT_EQ(none.rows.size(), 1u) << "one empty row";
    EXPECT_TRUE(none.rows[0][0].isEmpty());
}

TEST_F(SStatViews, DamagedFilesShowNothing)
{
    // 489 bytes is one short of 49 records of 10 bytes, so the number file is reported damaged and
    // gives no rows.
    WriteFileAtomically(ProgramFile(NumberStatsFileS), QByteArray(489, '\1'));
    EXPECT_EQ(ReadNumberStatsS().damagedFile, NumberStatsFileS);
    EXPECT_TRUE(ReadNumberStatsS().rows.empty());
    // 7 bytes is not a whole number of 6-byte pair records, while the class file is valid. The
    // damage is reported through the page controls.
    WriteFileAtomically(ProgramFile(PairStatsFileS), QByteArray(7, '\1'));
    WriteFileAtomically(ProgramFile(PairClassesFileS), EncodeTupleClasses({ { 1, 1 } }, 0, false));
    StatPaging paging;
    PageControls controls;
    const StatGrid g = ReadCombinationPageS(ssPairs, {}, 15, paging, controls);
    EXPECT_TRUE(g.rows.empty());
    EXPECT_EQ(controls.damagedFile, PairStatsFileS);
}

// ---- The tab

namespace
{
void Choose(TSStatistika& t, int type)
{
    // The change handler is called directly after setting the index, because the tests drive the
    // tab's handlers themselves.
    t.ComboBox2->setCurrentIndex(type);
    t.ComboBox2Change();
}
} // namespace

TEST_F(SStatViews, TabAtFirstStartChoosesNothingAndShowBeeps)
{
    // All six saved choices set to −1 stand for a first start.
    for (int16_t* v : { &settings.Co1, &settings.C12, &settings.C14, &settings.C17, &settings.Co2, &settings.C22 })
        *v = -1;
    TSStatistika t;
    t.LoadSettings(settings);
    t.StartUp();
    EXPECT_EQ(t.ComboBox2->currentIndex(), -1);
    EXPECT_TRUE(Prompts().texts().isEmpty());
    const int beeps = Prompts().beeps();
    // With no type chosen, Button1 does nothing but beep once.
    t.Button1Click();
    EXPECT_EQ(Prompts().beeps(), beeps + 1);
    EXPECT_EQ(t.ComboBox2->count(), StatTypeCountS);
    EXPECT_EQ(t.ComboBox8->count(), 49);
}

TEST_F(SStatViews, TabMissingFilesAreTold)
{
    TSStatistika t;
    // With neither pair file present, choosing the pairs gives a message ending in "dvojic.",
    // keeps Button1 disabled and clears the choice.
    Choose(t, ssPairs);
    ASSERT_FALSE(Prompts().texts().isEmpty());
    EXPECT_TRUE(Prompts().texts().last().endsWith("dvojic."));
    EXPECT_FALSE(t.Button1->isEnabled());
    EXPECT_EQ(t.ComboBox2->currentIndex(), -1);

    WriteFileAtomically(ProgramFile(PairStatsFileS), QByteArray());
    Choose(t, ssPairs);
    EXPECT_TRUE(Prompts().texts().last().endsWith("dvojic."));
    EXPECT_EQ(t.ComboBox2->currentIndex(), ssPairs) << "the class file alone keeps the type";
    EXPECT_FALSE(t.Button1->isEnabled());
}

TEST_F(SStatViews, TabPagesAClassAndCountsIt)
{
    WritePairs(25);
    TSStatistika t;
    Choose(t, ssPairs);
    ASSERT_TRUE(t.Button1->isEnabled());
    t.ComboBox4->setCurrentIndex(1); // class 5: 25 pairs
    t.ComboBox4Change();
    // Index 0 of ComboBox7 sorts by Číslo1 ascending, as Label25 confirms at the end.
    t.ComboBox7->setCurrentIndex(0);
    t.Button1Click();
    // Label5 shows the page count: 25 pairs by 15 make 2 pages. On the first page the previous
    // button reads Str 0 and is disabled.
    EXPECT_EQ(t.Label5->text(), "2");
    EXPECT_TRUE(t.Panel3->isVisibleTo(&t));
    EXPECT_EQ(t.StringGrid1->rowCount(), 15);
    EXPECT_FALSE(t.Button7->isEnabled());
    EXPECT_EQ(t.Button7->text(), "Str    0");
    EXPECT_EQ(t.Button8->text(), "Str    2");
    // Label3 shows 1176 of 1176, the pairs of every class in the class file.
    EXPECT_EQ(t.Label3->text(), QString::asprintf("Kombinací: %7d z %7d", 1176, 1176));
    t.Button8Click();
    // The second page holds the remaining 10 pairs, starting at Nep 15.
    EXPECT_EQ(t.StringGrid1->rowCount(), 10);
    EXPECT_EQ(t.StringGrid1->item(0, 3)->text(), "15");
    EXPECT_FALSE(t.Button8->isEnabled());
    EXPECT_TRUE(t.Label25->text().startsWith("Statistika dvojic dle Číslo1 vzestupně"));
}

TEST_F(SStatViews, TabPanelsKeepTheirPages)
{
    WritePairs(40);
    TSStatistika t;
    Choose(t, ssPairs);
    t.ComboBox4->setCurrentIndex(1);
    t.ComboBox4Change();
    t.Button1Click();
    t.Button8Click();
    const QString shown = t.StringGrid1->item(0, 3)->text();
    // Switching to panel 1 and back must keep the pair type and page 2. Button7 then leads back to
    // page 1, whose first Nep is 0, and Button8 returns to the row shown before.
    t.RadioButton2->setChecked(true);
    t.RadioButton2Click();
    EXPECT_EQ(t.ActivePanel, 1);
    t.RadioButton1->setChecked(true);
    t.RadioButton1Click();
    EXPECT_EQ(t.ComboBox2->currentIndex(), ssPairs);
    EXPECT_EQ(t.Paging.pageNo, 2);
    EXPECT_EQ(t.Button7->text(), "Str    1");
    t.Button7Click();
    EXPECT_EQ(t.StringGrid1->item(0, 3)->text(), "0");
    t.Button8Click();
    EXPECT_EQ(t.StringGrid1->item(0, 3)->text(), shown);
}

TEST_F(SStatViews, TabPopupOffersTheChartsOfTheRow)
{
    WriteCombinationFiles(ssPairs, { { { 12, 37 }, { 1, 3 } }, { { 13, 14 }, { 1, 4 } } });
    TSStatistika t;
    Choose(t, ssPairs);
    t.Button1Click();
    // Row 0 holds the pair 12-37.
    t.StringGrid1->selectRow(0);
    t.StringGrid1->setCurrentCell(0, 0);
    // The popup names one chart item per number of the row (C11 and C21 for a pair) and hides the
    // items beyond the row's numbers. Pairs get no print item.
    t.BuildChartPopup(t.StringGrid1);
    EXPECT_EQ(t.C11->text(), "Graf čísla 12");
    EXPECT_EQ(t.C21->text(), "Graf čísla 37");
    EXPECT_TRUE(t.C21->isVisible());
    EXPECT_FALSE(t.C31->isVisible());
    EXPECT_FALSE(t.Tiskstatistikysel1->isVisible());
    EXPECT_TRUE(t.C81->isVisible());
    // Without "1cnS.dat" a chart is refused with its message.
    t.ChartItemClick(t.C21);
    EXPECT_EQ(Prompts().texts().last(), MissingNumberStatsMessage);

    // Quadruples have six columns like the single numbers, but no print.
    WriteCombinationFiles(ssQuadruples, { { { 3, 9, 27, 45 }, { 1, 2 } } });
    // Quadruples use the same six-column grid as the single numbers, and C41 names the fourth
    // number, 45.
    Choose(t, ssQuadruples);
    t.Button1Click();
    ASSERT_EQ(t.StringGrid1->columnCount(), 6);
    t.StringGrid1->setCurrentCell(0, 0);
    t.BuildChartPopup(t.StringGrid1);
    EXPECT_EQ(t.C41->text(), "Graf čísla 45");
    EXPECT_TRUE(t.C41->isVisible());
    EXPECT_FALSE(t.Tiskstatistikysel1->isVisible());
}

TEST_F(SStatViews, TabPopupOfSingleNumbersAndAdditionalNumbers)
{
    // Three days draw at most 36 numbers, so at least 13 of the 49 stay undrawn.
    const DrawList draws = soracle::RandomHistoryS(3, 9);
    UseCurrentDrawCacheS(settings, draws);
    ASSERT_EQ(ComputeGlobalAnalysisS(gsNumbers), StatOutcome::Done);
    ASSERT_EQ(ComputeGlobalAnalysisS(gsExtraNumbers), StatOutcome::Done);
    TSStatistika t;
    Choose(t, ssNumbers);
    t.Button1Click();
    ASSERT_EQ(t.StringGrid1->rowCount(), 49);
    int never = -1;
    for (int r = 0; r < 49 && never < 0; ++r)
        if (t.StringGrid1->item(r, 1)->text() == "0")
            never = r;
    ASSERT_GE(never, 0) << "three draw days leave numbers undrawn";
    // An undrawn number gets no number chart item, while C81, C91 and the print item remain.
    t.StringGrid1->setCurrentCell(never, 0);
    t.BuildChartPopup(t.StringGrid1);
    EXPECT_FALSE(t.C11->isVisible());
    EXPECT_TRUE(t.C81->isVisible());
    EXPECT_TRUE(t.C91->isVisible());
    EXPECT_TRUE(t.Tiskstatistikysel1->isVisible());

    // The weekday table has six columns too: one number item and the print of the table.
    for (int step : { gsSundayI, gsSundayII, gsWednesdayI, gsWednesdayII })
        ASSERT_EQ(ComputeGlobalAnalysisS(step), StatOutcome::Done);
    Choose(t, ssWeekdays);
    t.Button1Click();
    ASSERT_EQ(t.StringGrid1->columnCount(), 6);
    // Row 11 holds number 12, as the popup's item name shows.
    t.StringGrid1->setCurrentCell(11, 0);
    t.BuildChartPopup(t.StringGrid1);
    EXPECT_EQ(t.C11->text(), "Graf čísla 12");
    EXPECT_FALSE(t.C21->isVisible());
    EXPECT_TRUE(t.Tiskstatistikysel1->isVisible());

    Choose(t, ssExtraNumbers);
    t.Button1Click();
    ASSERT_EQ(t.StringGrid1->columnCount(), 3);
    // Row 6 of the additional numbers is number 7.
    t.StringGrid1->setCurrentCell(6, 0);
    t.BuildChartPopup(t.StringGrid1);
    EXPECT_EQ(t.C11->text(), "Graf čísla 7") << "the number of the selected row";
}

TEST_F(SStatViews, TabHintsNameTheirPeriods)
{
    // Slot 5 of Od and Do gives the period of the additional numbers.
    settings.Od[5] = "01.01.2020";
    settings.Do[5] = "31.12.2020";
    for (int k : { 11, 12, 13, 14 })
        settings.Od[static_cast<size_t>(k)] = QStringLiteral("od%1").arg(k);
    TSStatistika t;
    EXPECT_TRUE(t.periodHint(ssExtraNumbers).startsWith("Spočítáno v rozmezí@od 01.01.2020@do 31.12.2020"));
    const QString weekdays = t.periodHint(ssWeekdays);
    EXPECT_EQ(weekdays.count('@'), 4) << "four lines and the popup's line";
    EXPECT_TRUE(weekdays.startsWith("Neděle I. tah - rozmezí od od12"));
    // The quadruples take their period from slot 20 and the sums from slot 15.
    EXPECT_EQ(PeriodSlotOfTypeS(ssQuadruples), 20);
    EXPECT_EQ(PeriodSlotOfTypeS(ssSums), 15);
}

TEST_F(SStatViews, TabSavesBothPanelsInTheSettings)
{
    WritePairs(40);
    TSStatistika t;
    Choose(t, ssPairs);
    // Index 5 of ComboBox7 is stored as C17 and restored by LoadSettings and StartUp.
    t.ComboBox7->setCurrentIndex(5);
    t.Button1Click();
    t.SaveSettings(settings);
    // SaveSettings keeps the type in Co1, the panel in Panel and C81V as 1.
    EXPECT_EQ(settings.Co1, ssPairs);
    EXPECT_EQ(settings.C17, 5);
    EXPECT_EQ(settings.Panel, 0);
    EXPECT_EQ(settings.C81V, 1);
    TSStatistika again;
    again.LoadSettings(settings);
    again.StartUp();
    EXPECT_EQ(again.ComboBox2->currentIndex(), ssPairs);
    EXPECT_EQ(again.ComboBox7->currentIndex(), 5);
}
