/*
 * Exercises the Sportka draw cache and the charts that read stored draws. Fixture tests call
 * Start, store draw days, set the period strings D1S and D2S, and then rebuild or check the cache.
 * The settings fields ZmenaS, DniS, Max, Min, PrumS and Pomer carry the results the assertions
 * read; ZmenaS 1 means the cache must be rebuilt. The geometry tests call the chart functions
 * directly with no window. The gap chart test also writes a statistics file of ten bytes per
 * number before it loads.
 */
#include "SportkaFixture.h"

#include "common/Charts.h"
#include "platform/Dates.h"
#include "platform/Progress.h"
#include "shell/charts/ChartData.h"
#include "shell/start/SInit.h"
#include "sportka/F_SGrafy.h"
#include "sportka/SDrawCache.h"
#include "sportka/SStatistics.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QLabel>

namespace
{
using SportkaCache = SportkaTest;

// Only 24.12 and 28.12.1997 fall inside 22.12–30.12, so two 28-byte records are written, with
// 28.12 first. Index 7 is the first number of draw II and index 13 is its additional number, here
// 4.
TEST_F(SportkaCache, RebuildWritesThePeriodNewestFirstWithItsFigures)
{
    ASSERT_TRUE(Start());
    StoreDays({
        { QDate(1997, 12, 21), { 1, 3, 5, 7, 9, 11, 2 }, std::nullopt }, // before the period
        { QDate(1997, 12, 24), { 2, 4, 6, 8, 10, 12, 1 }, std::array<int, 7> { 1, 3, 5, 7, 9, 11, 4 } },
        { QDate(1997, 12, 28), { 1, 2, 3, 4, 5, 6, 9 }, std::nullopt }, // no draw II
        { QDate(1997, 12, 31), { 10, 20, 30, 40, 41, 42, 3 }, std::nullopt }, // after the period
    });
    Settings->D1S = "22.12.1997";
    Settings->D2S = "30.12.1997";
    PrepareDrawDataFileS();
    EXPECT_EQ(Settings->ZmenaS, 0);
    EXPECT_EQ(Settings->DniS, 2);
    const DrawList cache = ReadDrawCache(ProgramFile(DrawDataFileS), SportkaCacheLayout);
    ASSERT_EQ(cache.size(), 2u);
    EXPECT_EQ(QFile(ProgramFile(DrawDataFileS)).size(), 2 * 28);
    EXPECT_EQ(cache[0].datum, DateToDays(QDate(1997, 12, 28)));
    EXPECT_EQ(cache[0].c[7], 0) << "a day without draw II";
    EXPECT_EQ(cache[1].c[13], 4);
    EXPECT_EQ(cache[1].sum[1], 36);
    // Sums 21 (28.12.), 42 and 36 (24.12.); the missing draw II does not count.
    EXPECT_EQ(Settings->Max, 42);
    EXPECT_EQ(Settings->Min, 21);
    // Worked: 21 + 42 + 36 = 99, and 99 / 3 = 33 by integer division.
    EXPECT_EQ(Settings->PrumS, (21 + 42 + 36) / 3) << "the total divided by the count of sums";
    EXPECT_EQ(Settings->Pomer[1], 1) << "2, 4 ... 12: six even";
    EXPECT_EQ(Settings->Pomer[7], 1) << "1, 3 ... 11: six odd";
    EXPECT_EQ(Settings->Pomer[4], 1) << "1 .. 6: three and three";
    EXPECT_EQ(Sportka->Label47->text(), "42");
    // The draw table is filtered to the period afterwards.
    EXPECT_EQ(DataS->Data.RecordCount(), 2);
}

TEST_F(SportkaCache, APeriodWithoutDrawDaysLeavesTheCacheStale)
{
    ASSERT_TRUE(Start());
    // The only stored day, 21.12, lies before the period 22.12–23.12. The rebuild finds no day,
    // leaves ZmenaS at 1, and PeriodDrawsS then returns false.
    StoreDays({ { QDate(1997, 12, 21), { 1, 3, 5, 7, 9, 11, 2 }, std::nullopt } });
    Settings->D1S = "22.12.1997";
    Settings->D2S = "23.12.1997";
    PrepareDrawDataFileS();
    EXPECT_EQ(Settings->DniS, 0);
    EXPECT_EQ(Settings->ZmenaS, 1);
    StatOutcome outcome;
    EXPECT_FALSE(PeriodDrawsS(NoProgress(), outcome));
}

TEST_F(SportkaCache, AStartDeletesACacheOfAnotherSize)
{
    ASSERT_TRUE(Start());
    struct Case {
        qint64 size;
        bool kept;
    };
    // With DniS 104, a file of exactly 2912 bytes and one of 2913 bytes are both kept. A file of
    // 2884 bytes, one record short, is deleted by CheckDrawDataFileS.
    Settings->DniS = 104;
    for (const Case c : { Case { 28 * 104, true }, Case { 28 * 104 + 1, true }, Case { 28 * 103, false } }) {
        QFile f(ProgramFile(DrawDataFileS));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(c.size, '\0'));
        f.close();
        CheckDrawDataFileS();
        EXPECT_EQ(QFile::exists(ProgramFile(DrawDataFileS)), c.kept) << c.size;
    }
}

TEST(SportkaChartGeometry, AllNumberChartEndsItsAxisAt570WithBarsEleven)
{
    NumberChartInput in;
    in.kind = NumberChartKind::CetN;
    in.axisEnd = NumberChartAxisEnd(49);
    // n % 8 runs 1..7 and then 0, so the values span 20..27. The chart's lo and hi become 20 and
    // 27, which gives eight axis labels.
    for (int n = 1; n <= 49; ++n)
        in.values.push_back(20 + n % 8); // 20..27: step 1
    NumberChartState st;
    const ChartScene s = NumberChart(in, &st);
    ASSERT_TRUE(st.drawn);
    EXPECT_EQ(s.lines[1].b, QPoint(570, 250));
    EXPECT_EQ(st.lo, 20);
    EXPECT_EQ(st.hi, 27);
    // A tick and a bar per number at 11p + 23.
    int bars = 0;
    for (const ChartLine& l : s.lines)
        if (l.width == 5) {
            ++bars;
            EXPECT_EQ((l.a.x() - 23) % 11, 0);
            // The rightmost bar may lie at 11 · 49 + 23 = 562 at most, short of the axis end at
            // 570. Lines of width 5 are the bars, one per value.
            EXPECT_LE(l.a.x(), 11 * 49 + 23);
        }
    EXPECT_EQ(bars, 49);
    EXPECT_EQ(s.textsAt(8).size(), 8u) << "labels 20..27";
    // The readout above the plot and at its top never divides by zero.
    EXPECT_FALSE(NumberChartReadout(st, 10));
    EXPECT_TRUE(NumberChartReadout(st, 100));
    // A state that NumberChart has not filled gives no readout even at 100, where the filled state
    // gives one.
    EXPECT_FALSE(NumberChartReadout(NumberChartState {}, 100));
}

TEST(SportkaChartGeometry, GapsOfANumber)
{
    // Drawn in the newest draw day and four draw days before, of ten.
    const auto gaps = GapList(10, [](int i) { return i == 0 || i == 4; });
    // Days are indexed from the newest, 0..9. The gaps are 0 before day 0, 3 for days 1–3 between
    // the two draws, and 5 for days 5–9 after the older draw. A number never drawn gets a single
    // gap equal to the day count.
    EXPECT_EQ(gaps, (std::vector<int> { 0, 3, 5 }));
    EXPECT_EQ(GapList(7, [](int) { return false; }), std::vector<int> { 7 });
}

TEST_F(SportkaCache, GapChartOfANumberCountsADayOnceAndTheAdditionalNumbersNot)
{
    ASSERT_TRUE(Start());
    StoreDays({
        { QDate(1997, 12, 17), { 1, 2, 3, 4, 5, 6, 7 }, std::nullopt },
        { QDate(1997, 12, 21), { 8, 9, 10, 11, 12, 13, 7 }, std::array<int, 7> { 1, 14, 15, 16, 17, 18, 19 } },
        { QDate(1997, 12, 24), { 1, 9, 10, 11, 12, 13, 14 }, std::array<int, 7> { 1, 14, 15, 16, 17, 18, 19 } },
    });
    Settings->D1S = "17.12.1997";
    Settings->D2S = "24.12.1997";
    Settings->ZmenaS = 1;
    // A single-number file: number i at record i, Rozdíl 2 for each.
    QByteArray stats;
    // Each record is ten zero bytes, with byte 0 the number and byte 4 set to 2. LoadGapChartData
    // returns that 2 as hi.
    for (int n = 1; n <= 49; ++n) {
        QByteArray r(10, '\0');
        r[0] = char(n);
        r[4] = 2;
        stats += r;
    }
    QFile f(ProgramFile(SportkaNumberStatsFile));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(stats);
    f.close();
    const auto d = LoadGapChartData(GameId::Sportka, 1, false);
    ASSERT_TRUE(d);
    // Number 1 appears on all three days: in draw II of 21.12 and in both draws of 24.12. Each day
    // still counts once, so the gaps before 24.12, between the days and after 17.12 are four
    // zeros.
    EXPECT_EQ(d->gaps, (std::vector<int> { 0, 0, 0, 0 }));
    EXPECT_EQ(d->hi, 2);
    EXPECT_EQ(d->newestDate, "24.12.1997");
    const auto seven = LoadGapChartData(GameId::Sportka, 7, false);
    ASSERT_TRUE(seven);
    EXPECT_EQ(seven->gaps, (std::vector<int> { 3 })) << "an additional number is not drawn";
    // The multi-number chart reads all fourteen numbers of a day, the additional numbers too.
    const auto all = LoadGapChartData(GameId::Sportka, 7, false, GapNumbers::WithAdditional);
    ASSERT_TRUE(all);
    // With additional numbers, 7 counts on 21.12 and 17.12 but not on 24.12, which gives gaps 1,
    // 0, 0. For number 1 the option changes nothing.
    EXPECT_EQ(all->gaps, (std::vector<int> { 1, 0, 0 }));
    EXPECT_EQ(LoadGapChartData(GameId::Sportka, 1, false, GapNumbers::WithAdditional)->gaps, d->gaps);
}

TEST_F(SportkaCache, ChartsWithoutTheirStatisticsMarkTheCacheStale)
{
    ASSERT_TRUE(Start());
    Settings->ZmenaS = 0;
    // No statistics were prepared after this start, so the window built with -5 shows nothing and
    // sets ZmenaS back to 1.
    TSgrafy w(-5, Sportka, GameId::Sportka);
    EXPECT_EQ(w.shown(), TGrafy::Shown::Nothing);
    EXPECT_EQ(Settings->ZmenaS, 1);
}
} // namespace
