#include "shell/charts/F_GrafCis.h"
#include "shell/charts/F_Grafy.h"

#include "StatFixture.h"
#include "StatOracle.h"
#include "platform/Furniture.h"
#include "shell/charts/ChartView.h"
#include "support/FakeGame.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace
{
// The bars of a scene (pens wider than 2 are bars; the win chart's lines are 2 wide).
int barCount(const ChartScene& s)
{
    return int(std::count_if(s.lines.begin(), s.lines.end(), [](const ChartLine& l) { return l.width > 2; }));
}
} // namespace

TEST(ChartWindows, FrequencyAndLastDrawnCharts)
{
    St10Period period(oracle::RandomHistory(400, 7));
    ASSERT_EQ(ComputeGlobalAnalysis(gaNumbers), StatOutcome::Done);
    TGrafy w(ChartModeFrequency);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Graf četnosti všech čísel podle čísel"));
    EXPECT_EQ(w.HelpContext, 51);
    EXPECT_EQ(w.shown(), TGrafy::Shown::Numbers);
    EXPECT_EQ(barCount(w.scene()), 80);
    EXPECT_EQ(w.Label7->text(), QString::number(400 * 20 / 80)); // the average frequency
    w.RadioButton2->setChecked(true);
    w.RadioButton2Click();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Graf četnosti všech čísel podle hodnot"));
    // The readout names a level between the lowest and highest.
    w.SMouseMove(100, 150);
    bool ok = false;
    const int level = w.Label1->text().trimmed().toInt(&ok);
    EXPECT_TRUE(ok);
    EXPECT_GT(level, 50);
    EXPECT_LT(level, 150);

    TGrafy nep(ChartModeLastDrawn);
    EXPECT_EQ(nep.windowTitle(), QStringLiteral("Graf naposledy padlo všech čísel podle čísel"));
    EXPECT_EQ(nep.shown(), TGrafy::Shown::Numbers);
}

TEST(ChartWindows, ModeFortyFiveIsTheGapChartOfNumberFortyFive)
{
    St10Period period(oracle::RandomHistory(300, 7));
    ASSERT_EQ(ComputeGlobalAnalysis(gaNumbers), StatOutcome::Done);
    TGrafy w(45);
    EXPECT_EQ(w.shown(), TGrafy::Shown::Gap);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Graf čísla 45 rozdíly ve dnech za období"));
    EXPECT_EQ(w.ScrollBar1->value(), 45);
    EXPECT_EQ(w.Label4->text(), QStringLiteral("Číslo 45"));
    EXPECT_FALSE(w.RadioButton1->isVisibleTo(&w));
    int held = 0;
    for (const DrawRecord& d : period.draws)
        held += std::count(d.c.begin(), d.c.begin() + 20, uint8_t(45));
    // One bar for every gap above 0 of its held + 1 entries.
    EXPECT_LE(barCount(w.scene()), held + 1);
    EXPECT_GT(barCount(w.scene()), held / 2);
    // Moving the scroll bar draws another number's chart.
    w.ScrollBar1->setValue(7);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Graf čísla 7 rozdíly ve dnech za období"));
    EXPECT_EQ(w.Mode(), 7);
}

TEST(ChartWindows, GapChartsDoNotReadAStaleCache)
{
    St10Period period(oracle::RandomHistory(100, 7));
    ASSERT_EQ(ComputeGlobalAnalysis(gaNumbers), StatOutcome::Done);
    FakeGameWindow game(GameId::St10);
    Settings->Gr1 = 5;
    {
        TGrafy fresh(5);
        TGrafCis panels;
        ASSERT_GT(barCount(fresh.scene()), 0);
        ASSERT_GT(barCount(panels.scene(1)), 0);
    }
    // A draw changed since the cache was written; without the draw table here it cannot be rebuilt.
    Settings->Zmena = 1;
    TGrafy stale(5);
    TGrafCis panels;
    EXPECT_EQ(barCount(stale.scene()), 0);
    EXPECT_EQ(barCount(panels.scene(1)), 0);
    EXPECT_EQ(Settings->Zmena, 1);
}

TEST(ChartWindows, GapChartWithoutStatisticsShowsTheFrame)
{
    St10Period period(oracle::RandomHistory(50, 7));
    TGrafy w(3); // no "1cn.dat"
    EXPECT_EQ(w.shown(), TGrafy::Shown::Gap);
    EXPECT_EQ(barCount(w.scene()), 0);
    EXPECT_EQ(w.scene().lines.size(), 2u);
    EXPECT_EQ(Settings->Zmena, 1); // the next analysis rebuilds the cache
}

TEST(ChartWindows, WinChartFundsAndAlignment)
{
    St10Period period(oracle::RandomHistory(10, 7));
    TGrafy w(ChartModeWin);
    EXPECT_FALSE(w.ScrollBar1->isVisibleTo(&w));
    WinChartValues v;
    v.days = 3;
    v.fictiveLowest = -100;
    v.fictiveHighest = 300;
    v.cashLowest = 0;
    v.cashHighest = 1000;
    v.lowest = -100;
    v.highest = 1000;
    v.firstDate = DateToDays(QDate(2020, 1, 1));
    v.lastDate = v.firstDate + 2;
    const std::vector<WinChartPoint> pts { { -100, 0 }, { 200, 500 }, { 300, 1000 } };
    w.CheckBox2->setChecked(true);
    w.CheckBox3->setChecked(true);
    w.VyhraHrace(v, pts, QStringLiteral("Karel"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Graf výher hráče Karel"));
    EXPECT_EQ(w.shown(), TGrafy::Shown::Win);
    auto lines = [&](QColor c) {
        return std::count_if(w.scene().lines.begin(), w.scene().lines.end(),
            [&](const ChartLine& l) { return l.width == 2 && l.colour == c; });
    };
    EXPECT_EQ(lines(ToQColor(clNavy)), 3);
    EXPECT_EQ(lines(ToQColor(clRed)), 3);
    w.CheckBox2->setChecked(false); // "Hotovostní fond" off: the fictive range and line only
    w.CheckBox2Click();
    EXPECT_EQ(lines(ToQColor(clRed)), 0);
    w.SMouseMove(5, 5);
    EXPECT_EQ(w.Label7->text(), QStringLiteral("300 Kč"));
    // "Zarovnat" twice returns to the full width.
    w.Button3Click();
    EXPECT_EQ(w.ScrollBox1->range(), 460);
    EXPECT_FALSE(w.Label1->isVisibleTo(&w));
    w.Button3Click();
    EXPECT_EQ(w.ScrollBox1->range(), 950);
    EXPECT_TRUE(w.Label1->isVisibleTo(&w));
    // A fund ticked in the fitted view draws the chart again at full width with the date readout.
    w.Button3Click();
    w.CheckBox2->setChecked(true);
    w.CheckBox2Click();
    EXPECT_EQ(w.ScrollBox1->range(), 950);
    EXPECT_TRUE(w.Label1->isVisibleTo(&w));
    EXPECT_EQ(lines(ToQColor(clRed)), 3);
}

namespace
{
// A Sportka draw cache and statistics file (named in lower case, as older copies have it).
void writeSportka(const DrawList& draws)
{
    WriteDrawCache(ProgramFile(QStringLiteral("DataS.dat")), draws, SportkaCacheLayout);
    QByteArray stats;
    for (int n = 1; n <= 49; ++n) {
        QByteArray r(10, '\0');
        r[0] = char(n);
        r[4] = char(n == 7 ? 9 : 4);
        stats += r;
    }
    WriteFileAtomically(TestHome() + QStringLiteral("/1cns.dat"), stats);
}

DrawRecord sportkaDay(double day, std::vector<int> numbers)
{
    DrawRecord r;
    r.datum = day;
    for (size_t i = 0; i < numbers.size(); ++i)
        r.c[i] = uint8_t(numbers[i]);
    return r;
}
} // namespace

TEST(ChartWindows, MultiNumberChartOfSportka)
{
    FakeGameWindow game(GameId::Sportka);
    Settings = new TSInit;
    Settings->ZmenaS = 0;
    Settings->Graf1S = clGreen;
    Settings->Gr1 = 7;
    Settings->Gr2 = 8;
    Settings->Gr3 = 60; // out of range for Sportka: starts at 1
    Settings->Gr4 = 2;
    const double day = DateToDays(QDate(2021, 3, 3));
    // Number 7 in both draws of the newest day, then not for two days, then once.
    writeSportka({ sportkaDay(day, { 1, 2, 3, 4, 5, 7, 9, 7, 10, 11, 12, 13, 14, 15 }),
        sportkaDay(day - 3, { 1, 2, 3, 4, 5, 6, 8, 20, 21, 22, 23, 24, 25, 26 }),
        sportkaDay(day - 7, { 1, 2, 3, 4, 5, 6, 8, 20, 21, 22, 23, 24, 25, 26 }),
        sportkaDay(day - 10, { 7, 2, 3, 4, 5, 6, 8, 20, 21, 22, 23, 24, 25, 26 }) });
    {
        TGrafCis w;
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Graf více čísel - rozdíly ve dnech za období - hra Sportka"));
        EXPECT_EQ(w.ScrollBar[0]->maximum(), 49);
        EXPECT_EQ(w.Label[0]->text(), QStringLiteral("Číslo 7"));
        EXPECT_EQ(w.Label[2]->text(), QStringLiteral("Číslo 1"));
        // Gaps of 7: 0 (newest day, counted once), 2, 0 (tail) -> one bar in the game's colour.
        const ChartScene& s = w.scene(1);
        std::vector<ChartLine> bars;
        for (const ChartLine& l : s.lines)
            if (l.width == 3)
                bars.push_back(l);
        ASSERT_EQ(bars.size(), 1u);
        EXPECT_EQ(bars[0].colour, ToQColor(clGreen));
        EXPECT_EQ(bars[0].a.x(), 30 + int(880.0 / 3 * 2));
        // "Shodný posun": scrolling panel 3 moves the others within one timer tick.
        w.show();
        w.CheckBox2->setChecked(true);
        w.CheckBox2Click();
        w.ScrollBox[2]->setPosition(200);
        w.TimerTimer();
        for (ChartBox* b : w.ScrollBox)
            EXPECT_EQ(b->position(), w.ScrollBox[2]->position());
        w.ScrollBar[3]->setValue(9);
        w.Button1Click();
    }
    EXPECT_EQ(Settings->Gr1, 7);
    EXPECT_EQ(Settings->Gr3, 1);
    EXPECT_EQ(Settings->Gr4, 9);
    // "Stejné měřítko": every number on the scale of the largest Rozdíl of the game.
    EXPECT_EQ(LoadGapChartData(GameId::Sportka, 8, false)->hi, 4);
    EXPECT_EQ(LoadGapChartData(GameId::Sportka, 8, true)->hi, 9);
    // Esc leaves like "Opustit", keeping the numbers; the close box does not.
    {
        TGrafCis w;
        w.show();
        w.ScrollBar[0]->setValue(11);
        QTest::keyClick(&w, Qt::Key_Escape);
        EXPECT_FALSE(w.isVisible());
    }
    EXPECT_EQ(Settings->Gr1, 11);
    {
        TGrafCis w;
        w.show();
        w.ScrollBar[0]->setValue(12);
        w.close();
    }
    EXPECT_EQ(Settings->Gr1, 11);
    // A stale Sportka cache is not read: frames only.
    Settings->ZmenaS = 1;
    {
        TGrafCis w;
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(w.scene(k).lines.size(), 2u);
    }
    delete Settings;
    Settings = nullptr;
}
