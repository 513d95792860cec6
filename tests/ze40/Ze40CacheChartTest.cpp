/*
 * Tests the 5 ze 40 draw cache, the period statistics and the charts. PrepareDrawDataFileZ writes
 * the draws between D1Z and D2Z, newest first, into 16-byte records. It sets DniZ, the sum figures
 * and Pomer, and clears ZmenaZ. When it finds no draws it sets ZmenaZ to 1. Any change to the draw
 * table sets ZmenaZ to 1, and StatPeriodDrawsZ then rebuilds the cache before reading. The chart
 * tests feed NumberChart and GapChart directly, and they open TGrafy windows against 60 generated
 * draws and a statistics file written by writeStats.
 */
#include "Ze40Fixture.h"

#include "common/Charts.h"
#include "common/DrawImport.h"
#include "platform/Dates.h"
#include "platform/Progress.h"
#include "shell/charts/ChartData.h"
#include "shell/charts/ChartView.h"
#include "shell/charts/F_Grafy.h"
#include "shell/game/DrawDataTab.h"
#include "shell/start/SInit.h"
#include "support/TestSupport.h"
#include "ze40/ZDrawCache.h"
#include "ze40/ZStatistics.h"

#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace
{
using Ze40Cache = Ze40Test;

// Three consecutive Sundays shared by several tests.
const QDate Sep5(1993, 9, 5), Sep12(1993, 9, 12), Sep19(1993, 9, 19);

// Returns an empty array when the file cannot be opened, so a missing cache and an empty one
// compare alike.
QByteArray cacheBytes()
{
    QFile f(ProgramFile(DrawDataFileZ));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST_F(Ze40Cache, RebuildWritesThePeriodNewestFirstInSixteenByteRecords)
{
    ASSERT_TRUE(Start());
    Store({ Ze40DrawOf(QDate(1993, 8, 29), { 1, 2, 3, 4, 5 }), Ze40DrawOf(Sep5, { 2, 4, 6, 8, 10 }),
        Ze40DrawOf(Sep12, { 3, 11, 17, 29, 40 }), Ze40DrawOf(Sep19, { 1, 3, 5, 7, 9 }) });
    // This period leaves out the draws of 29.8. and 19.9.
    Settings->D1Z = "05.09.1993";
    Settings->D2Z = "12.09.1993";
    PrepareDrawDataFileZ();
    EXPECT_EQ(Settings->ZmenaZ, 0);
    EXPECT_EQ(Settings->DniZ, 2);
    const QByteArray bytes = cacheBytes();
    // Two draws at 16 bytes each give 32 bytes.
    ASSERT_EQ(bytes.size(), 32);
    // The newest draw first: its day number, its five numbers, a zero byte and the sum.
    const DrawList cache = ReadDrawCache(ProgramFile(DrawDataFileZ), Ze40CacheLayout);
    ASSERT_EQ(cache.size(), 2u);
    EXPECT_EQ(cache[0].datum, DateToDays(Sep12));
    EXPECT_EQ(cache[1].datum, DateToDays(Sep5));
    // The first record holds 12.9.: bytes 0..7 are its day number, 8..12 its five numbers, 13 the
    // zero byte and 14..15 the sum.
    EXPECT_EQ(QByteArray(bytes.constData() + 8, 5), QByteArray("\x03\x0b\x11\x1d\x28", 5));
    EXPECT_EQ(bytes[13], '\0');
    // The sum is read low byte first: 3 + 11 + 17 + 29 + 40 = 100.
    EXPECT_EQ(uint8_t(bytes[14]) | (uint8_t(bytes[15]) << 8), 100);
    // The table is filtered to the period and the status bar says so.
    EXPECT_EQ(DataZ->Data.RecordCount(), 2);
    // Status bar panel 1 shows the period and its number of draws.
    EXPECT_EQ(Ze40->StatusBar->panelText(1), "05.09.1993-12.09.1993, 2");
}

TEST_F(Ze40Cache, SumFiguresAndEvenOddSplits)
{
    ASSERT_TRUE(Start());
    // Sums 100, 110 and 120, a draw stored with the sum 0, and the three even:odd classes of the edge cases.
    Store({ Ze40DrawOf(QDate(2000, 1, 2), { 2, 4, 6, 8, 80 - 20 }, 100),
        Ze40DrawOf(QDate(2000, 1, 9), { 1, 3, 5, 7, 9 }, 110), Ze40DrawOf(QDate(2000, 1, 16), { 1, 2, 3, 4, 5 }, 120),
        Ze40DrawOf(QDate(2000, 1, 23), { 10, 20, 30, 31, 33 }, 0) });
    Settings->D1Z = "01.01.2000";
    Settings->D2Z = "31.01.2000";
    PrepareDrawDataFileZ();
    ASSERT_EQ(Settings->DniZ, 4);
    // Max is 120 and Min is 100. The average is (100 + 110 + 120) / 3 = 110, because the draw
    // stored with sum 0 counts in neither the minimum nor the average.
    EXPECT_EQ(Settings->Max, 120);
    EXPECT_EQ(Settings->Min, 100) << "a sum of 0 is no smallest sum";
    EXPECT_EQ(Settings->PrumS, 110) << "330 divided by the three non-zero sums";
    // Pomer is indexed by the number of odd numbers plus one. No odd numbers gives index 1, five
    // gives 6, three (1, 3, 5) gives 4, and two (31, 33) gives 3.
    EXPECT_EQ(Settings->Pomer[1], 1) << "five even numbers";
    EXPECT_EQ(Settings->Pomer[6], 1) << "five odd numbers";
    EXPECT_EQ(Settings->Pomer[4], 1) << "1..5: three odd";
    EXPECT_EQ(Settings->Pomer[3], 1) << "10 20 30 31 33: two odd";
}

TEST_F(Ze40Cache, OneDrawAndPeriodsWithoutDraws)
{
    ASSERT_TRUE(Start());
    Store({ Ze40DrawOf(Sep5, { 2, 4, 6, 8, 10 }), Ze40DrawOf(Sep19, { 1, 3, 5, 7, 9 }) });
    Settings->D1Z = "05.09.1993";
    Settings->D2Z = "05.09.1993";
    PrepareDrawDataFileZ();
    EXPECT_EQ(Settings->DniZ, 1);
    // The only draw in the period, 2 + 4 + 6 + 8 + 10, has the sum 30.
    EXPECT_EQ(Settings->PrumS, 30) << "one sum is its own average";
    EXPECT_EQ(Settings->ZmenaZ, 0);

    struct Case {
        const char* d1;
        const char* d2;
    };
    // Later than the newest draw, earlier than the oldest, and between two draws.
    for (const Case& c : { Case { "20.09.1993", "31.12.1993" }, Case { "01.01.1990", "04.09.1993" },
             Case { "06.09.1993", "18.09.1993" } }) {
        Settings->D1Z = c.d1;
        Settings->D2Z = c.d2;
        PrepareDrawDataFileZ();
        // A period with no draw leaves DniZ at 0, sets ZmenaZ to 1, and leaves the cache file
        // empty. StatPeriodDrawsZ then returns nothing with the outcome NotRun.
        EXPECT_EQ(Settings->DniZ, 0) << c.d1;
        EXPECT_EQ(Settings->ZmenaZ, 1) << c.d1;
        EXPECT_TRUE(cacheBytes().isEmpty()) << c.d1;
        StatOutcome outcome;
        EXPECT_FALSE(StatPeriodDrawsZ(NoProgress(), outcome)) << c.d1;
        EXPECT_EQ(outcome, StatOutcome::NotRun);
    }
    // Unlike an empty table, periods without draws raise no message.
    EXPECT_TRUE(Prompts().texts().isEmpty());
}

TEST_F(Ze40Cache, AnEmptyTableIsRefusedWithItsMessage)
{
    ASSERT_TRUE(Start());
    // ZmenaZ is preset to 0 so the test shows that the refusal sets it to 1.
    Settings->ZmenaZ = 0;
    PrepareDrawDataFileZ();
    EXPECT_EQ(Prompts().texts(), QStringList { "Nelze zadat rozmezí dní. Nejsou data !!!" });
    EXPECT_EQ(Settings->ZmenaZ, 1);
}

TEST_F(Ze40Cache, EveryChangeOfTheDrawsMakesTheCacheStale)
{
    ASSERT_TRUE(Start());
    Store({ Ze40DrawOf(Sep5, { 2, 4, 6, 8, 10 }) });
    Settings->D1Z = "01.09.1993";
    Settings->D2Z = "31.12.1993";
    PrepareDrawDataFileZ();
    ASSERT_EQ(Settings->ZmenaZ, 0);
    // An appended draw.
    Store({ Ze40DrawOf(Sep12, { 1, 2, 3, 4, 5 }) });
    // Storing one draw sets ZmenaZ on its own, without any call to PrepareDrawDataFileZ.
    EXPECT_EQ(Settings->ZmenaZ, 1);
    // A reader rebuilds the stale cache before it reads.
    StatOutcome outcome;
    const auto draws = StatPeriodDrawsZ(NoProgress(), outcome);
    ASSERT_TRUE(draws);
    EXPECT_EQ(draws->size(), 2u);
    EXPECT_EQ(Settings->ZmenaZ, 0);
    // A correction.
    DataZ->Data.SetFiltered(false);
    ASSERT_TRUE(DataZ->Data.Locate("Datum", Sep12));
    DataZ->Data.Edit();
    DataZ->Data.FieldByName("C5").SetAsInteger(6);
    DataZ->Data.Post();
    EXPECT_EQ(Settings->ZmenaZ, 1);
    // An import.
    PrepareDrawDataFileZ();
    ASSERT_EQ(Settings->ZmenaZ, 0);
    QFile text(TestHome() + "/novy.txt");
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    // The file holds the export header and one line for 19.9. with seven fields, each line ended
    // by CRLF.
    text.write((DrawExportHeader(GameId::Ze40) + "\r\n"
        + DrawExportLine(GameId::Ze40, Sep19, { "7", "8", "9", "10", "11", "45", "38" }) + "\r\n")
                   .toUtf8());
    text.close();
    const DrawImportReport r = ImportDrawFiles(GameId::Ze40, DataZ->Data, { text.fileName() });
    EXPECT_EQ(r.added, 1);
    EXPECT_EQ(Settings->ZmenaZ, 1);
}

TEST_F(Ze40Cache, AReaderRefusesACacheRecordThatIsNoDraw)
{
    ASSERT_TRUE(Start());
    // The number 41 lies outside 1..40, so the rebuilt cache holds a record that is no draw.
    Store({ Ze40DrawOf(Sep5, { 2, 4, 6, 8, 10 }), Ze40DrawOf(Sep12, { 1, 2, 3, 4, 41 }) });
    Settings->D1Z = "01.09.1993";
    Settings->D2Z = "31.12.1993";
    StatOutcome outcome;
    // The read fails with one message and leaves ZmenaZ at 1.
    EXPECT_FALSE(StatPeriodDrawsZ(NoProgress(), outcome));
    EXPECT_EQ(outcome, StatOutcome::Failed);
    EXPECT_EQ(Settings->ZmenaZ, 1) << "rebuilt on the next read";
    EXPECT_EQ(Prompts().texts().size(), 1u);
}

TEST(Ze40ChartGeometry, AllNumberChartEndsItsAxisAt470WithBarsEleven)
{
    NumberChartInput in;
    in.kind = NumberChartKind::CetN;
    in.axisEnd = NumberChartAxisEnd(40);
    for (int n = 1; n <= 40; ++n)
        in.values.push_back(30 + n % 10); // 30..39: range 9, step 1
    NumberChartState st;
    const ChartScene s = NumberChart(in, &st);
    ASSERT_TRUE(st.drawn);
    EXPECT_EQ(s.lines[1].b, QPoint(470, 250));
    EXPECT_EQ(st.lo, 30);
    EXPECT_EQ(st.hi, 39);
    EXPECT_EQ(st.top, 40) << "drawn over a range of ten";
    int bars = 0;
    for (const ChartLine& l : s.lines)
        if (l.width == 5) {
            ++bars;
            EXPECT_EQ((l.a.x() - 23) % 11, 0);
            EXPECT_LE(l.a.x(), 11 * 40 + 23);
        }
    EXPECT_EQ(bars, 40);
    EXPECT_EQ(s.textsAt(8).size(), 10u) << "every value from 30 to 39 labelled";
    // From 10 to 60 the step is 10.
    EXPECT_EQ(LevelStep(50), 10);
    EXPECT_EQ(LevelStep(9), 1);
}

TEST(Ze40ChartGeometry, ByValueTheMostFrequentComesFirstAndTiesKeepNumberOrder)
{
    std::vector<int> values(40, 5);
    values[6] = 9; // number 7
    values[2] = 7; // number 3
    values[30] = 7; // number 31
    // The order lists numbers from 1 up, by falling value. Number 7 (value 9) comes first. Numbers
    // 3 and 31, tied at 7, follow in number order, and the rest, all at 5, come after them.
    const std::vector<int> order = NumberChartOrder(NumberChartKind::CetS, values);
    ASSERT_GE(order.size(), 3u);
    EXPECT_EQ(order[0], 7);
    EXPECT_EQ(order[1], 3);
    EXPECT_EQ(order[2], 31);
}

class Ze40Charts : public Ze40Test
{
protected:
    // A started game with 60 draws over a wide period, the cache stale, and the statistics file.
    void startWithHistoryAndStats()
    {
        // Sixty generated draws over a wide period, with ZmenaZ set to 1 so the cache is rebuilt
        // when it is first read.
        Store(GenerateZe40History(60));
        Settings->D1Z = "01.01.2000";
        Settings->D2Z = "31.12.2030";
        Settings->ZmenaZ = 1;
        writeStats(3);
    }
    // A single-number file of 40 records: number i at record i with the given Rozdíl, a few
    // draws since it was last drawn and a frequency of 10..14.
    static void writeStats(int rozdil)
    {
        QByteArray stats;
        for (int n = 1; n <= 40; ++n) {
            QByteArray r(10, '\0');
            r[0] = char(n);
            r[2] = char(n % 7); // Nep
            r[4] = char(rozdil);
            r[6] = char(10 + n % 5); // Čet
            stats += r;
        }
        QFile f(ProgramFile(Ze40NumberStatsFile));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(stats);
    }
};

TEST_F(Ze40Charts, GapsOfANumberAndTheirScale)
{
    ASSERT_TRUE(Start());
    // Number 1 in the newest draw and three draws before it, of six; number 40 only in the oldest.
    Store({ Ze40DrawOf(QDate(2001, 1, 7), { 1, 2, 3, 4, 5 }), Ze40DrawOf(QDate(2001, 1, 14), { 6, 7, 8, 9, 10 }),
        Ze40DrawOf(QDate(2001, 1, 21), { 6, 7, 8, 9, 10 }), Ze40DrawOf(QDate(2001, 1, 28), { 1, 7, 8, 9, 10 }),
        Ze40DrawOf(QDate(2001, 2, 4), { 6, 7, 8, 9, 10 }), Ze40DrawOf(QDate(2001, 2, 11), { 1, 7, 8, 9, 11 }) });
    Settings->D1Z = "01.01.2001";
    Settings->D2Z = "28.02.2001";
    Settings->ZmenaZ = 1;
    // A Rozdíl kept in one byte says little of the real gaps: the scale follows the gaps.
    writeStats(1);
    const auto one = LoadGapChartData(GameId::Ze40, 1, false);
    ASSERT_TRUE(one);
    // Number 1 is in 11.2., 28.1. and 7.1. Counting from the newest draw, the gaps are 0 and then
    // 1 (4.2.), and then 2 (21.1. and 14.1.). The largest gap, 2, sets hi.
    EXPECT_EQ(one->gaps, (std::vector<int> { 0, 1, 2, 0 })) << "the newest draw holds 1: a first gap of 0";
    EXPECT_EQ(one->hi, 2);
    EXPECT_EQ(one->newestDate, "11.2.2001");
    EXPECT_EQ(one->oldestDate, "7.1.2001");
    const auto same = LoadGapChartData(GameId::Ze40, 1, true);
    ASSERT_TRUE(same);
    // With true, hi is 6, the number of draws in the period.
    EXPECT_EQ(same->hi, 6) << "a number never drawn waits the whole period";

    GapChartInput in;
    in.gaps = one->gaps;
    in.hi = one->hi;
    GapChartState st;
    const ChartScene s = GapChart(WindowGapFrame(), in, &st);
    int bars = 0;
    for (const ChartLine& l : s.lines)
        bars += l.width == 3 ? 1 : 0;
    EXPECT_EQ(bars, 2) << "gaps of 0 get no bar";
}

TEST_F(Ze40Charts, TheChartWindowOpensEachChartOfTheGame)
{
    ASSERT_TRUE(Start());
    startWithHistoryAndStats();
    // Modes -5, -4 and 17 each show a chart with at least one line.
    for (int mode : { -5, -4, 17 }) {
        TGrafy w(mode, Ze40, GameId::Ze40);
        EXPECT_NE(w.shown(), TGrafy::Shown::Nothing) << mode;
        EXPECT_FALSE(w.scene().lines.empty()) << mode;
    }
    TGrafy gap(17, Ze40, GameId::Ze40);
    // The gap chart's scroll bar runs to 40, one position per number.
    EXPECT_EQ(gap.ScrollBar1->maximum(), 40);
    EXPECT_EQ(gap.shown(), TGrafy::Shown::Gap);
}

TEST_F(Ze40Charts, ChartWindowWidthsAndValueFigures)
{
    ASSERT_TRUE(Start());
    startWithHistoryAndStats();
    // The value figures over the bars (above the axis, right of the level column).
    auto figures = [](const TGrafy& w) {
        QStringList out;
        for (const ChartText& t : w.scene().texts)
            if (t.topLeft.x() > 8 && t.topLeft.y() < 250)
                out << t.text;
        return out;
    };
    TGrafy nep(-4, Ze40, GameId::Ze40);
    EXPECT_FALSE(nep.Button3->isVisibleTo(&nep)) << "the charts of all numbers fill the box as they are";
    EXPECT_EQ(nep.S->picture().size(), QSize(950, 293));
    // Nep is n % 7: the five numbers at 0 get no figure by number, and by value only even positions have one.
    EXPECT_EQ(figures(nep).size(), 35);
    EXPECT_FALSE(figures(nep).contains("0"));
    nep.RadioButton2->setChecked(true);
    nep.RadioButton2Click();
    EXPECT_EQ(figures(nep).size(), 20);
    EXPECT_EQ(figures(nep).count("0"), 3) << "positions 36, 38 and 40";

    TGrafy gap(17, Ze40, GameId::Ze40);
    ASSERT_TRUE(gap.Button3->isVisibleTo(&gap));
    // Button3Click narrows the box to 460. Moving to another number sets it back to 950.
    gap.Button3Click();
    EXPECT_EQ(gap.ScrollBox1->range(), 460);
    gap.ScrollBar1->setValue(18);
    EXPECT_EQ(gap.ScrollBox1->range(), 950) << "each gap chart starts at the full width";

    // With the statistics file removed and ZmenaZ at 0, opening mode -5 sets ZmenaZ to 1.
    Settings->ZmenaZ = 0;
    QFile::remove(ProgramFile(Ze40NumberStatsFile));
    TGrafy none(-5, Ze40, GameId::Ze40);
    EXPECT_EQ(Settings->ZmenaZ, 1);
}
} // namespace
