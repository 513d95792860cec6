#include "common/SystemChart.h"
#include "shell/systems/F_RGraf.h"

#include "common/DrawCache.h"
#include "platform/Dates.h"
#include "platform/ProgramFolder.h"
#include "shell/charts/ChartView.h"
#include "support/FakeGame.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>

#include <gtest/gtest.h>

namespace
{
SystemChartValues values(GameId g, std::vector<std::array<int64_t, 5>> perDraw)
{
    return { g, g == GameId::St10 ? 1 : g == GameId::Sportka ? 5 : 3, std::move(perDraw) };
}

void writeCache(GameId g, int draws)
{
    DrawList list(static_cast<size_t>(draws));
    for (int i = 0; i < draws; ++i)
        list[size_t(i)].datum = DateToDays(QDate(2026, 12, 1)) - i;
    WriteDrawCache(ProgramFile(QString::fromUtf8(Game(g).drawCache)), list, CacheLayout(g));
}
} // namespace

TEST(SystemChart, Geometry)
{
    // The oldest draw at 30, the newest at 1950, whatever the count.
    for (int n : { 2, 3, 10, 4000, 10000 }) {
        EXPECT_EQ(SystemChartX(n, n), 30) << n;
        EXPECT_EQ(SystemChartX(1, n), 1950) << n;
        EXPECT_EQ(SystemChartDrawAt(30, n), n) << n;
    }
    EXPECT_EQ(SystemChartX(1, 1), 30);
    EXPECT_EQ(SystemChartX(2, 3), 30 + 960);
    // 10,000 draws do not overflow: (n - i) * 1920 stays exact.
    EXPECT_EQ(SystemChartX(5000, 10000), 30 + int(int64_t(5000) * 1920 / 9999));
    EXPECT_EQ(SystemChartY(7, 7), 20);
    EXPECT_EQ(SystemChartY(0, 7), 262);
    EXPECT_EQ(SystemChartY(1, 3), 263 - 81);
    // The draw under the mouse: halves to even, nothing outside 30..1948.
    EXPECT_EQ(SystemChartDrawAt(1948, 3), 3 - 2);
    EXPECT_EQ(SystemChartDrawAt(990, 3), 2); // exactly one step
    EXPECT_EQ(SystemChartDrawAt(510, 3), 3); // half a step: 0.5 rounds to 0
    EXPECT_EQ(SystemChartDrawAt(1470, 3), 1); // 1.5 rounds to 2
    EXPECT_EQ(SystemChartDrawAt(29, 3), 0);
    EXPECT_EQ(SystemChartDrawAt(1949, 3), 0);
    EXPECT_EQ(SystemChartDrawAt(1948, 10000), 10000 - 9989); // 1918 × 9999 / 1920 = 9988.58
}

TEST(SystemChart, SceneOfTheTiers)
{
    // Sportka, three draws: tier 2 never wins, tier 5 peaks at 300 (past a byte).
    const auto v = values(GameId::Sportka, { { 1, 0, 0, 2, 300 }, { 0, 0, 1, 0, 44 }, { 0, 0, 0, 1, 0 } });
    const auto s = SystemWinsChart(v, { true, true, true, true, true }, Qt::yellow, "1.1.2020", "3.1.2020");
    EXPECT_EQ(s.area, QRect(0, 0, 2000, 313));
    // Axes, then 2 segments per drawn tier (tiers 5, 4, 3, 1).
    ASSERT_EQ(s.lines.size(), 2u + 4 * 2);
    EXPECT_EQ(s.lines[0].a, QPoint(30, 20));
    EXPECT_EQ(s.lines[1].b, QPoint(1950, 263));
    // Tier 5 first: from the oldest draw (0 -> 262) to 44 and to 300 at the top.
    EXPECT_EQ(s.lines[2].a, QPoint(30, 262));
    EXPECT_EQ(s.lines[2].b, QPoint(990, 263 - int(243.0 / (300.0 / 44.0))));
    EXPECT_EQ(s.lines[3].b, QPoint(1950, 20));
    EXPECT_EQ(s.lines[2].colour, QColor(Qt::blue));
    EXPECT_EQ(s.lines.back().colour, QColor(Qt::black));
    // Maxima of the drawn tiers at their rows; the dates at both ends.
    std::vector<QString> texts;
    for (const auto& t : s.texts)
        texts.push_back(QStringLiteral("%1,%2 %3").arg(t.topLeft.x()).arg(t.topLeft.y()).arg(t.text));
    EXPECT_EQ(texts,
        (std::vector<QString> {
            "12,17 300", "12,27 2", "12,37 1", "12,57 1", "30,265 1.1.2020", "1910,265 3.1.2020" }));

    // Nothing won: no background, no axes, only the dates.
    const auto zero = SystemWinsChart(values(GameId::St10, { { 0 }, { 0 } }), { true }, Qt::white, "a", "b");
    EXPECT_TRUE(zero.lines.empty());
    EXPECT_TRUE(zero.area.isEmpty());
    EXPECT_EQ(zero.texts.size(), 2u);
    // One draw: the line is its starting point.
    const auto one = SystemWinsChart(values(GameId::St10, { { 5 } }), { true }, Qt::white, "a", "a");
    ASSERT_EQ(one.lines.size(), 3u);
    EXPECT_EQ(one.lines[2].a, QPoint(30, 20));
}

TEST(SystemChart, WindowReadsTheCacheDatesAndFollowsTheMouse)
{
    FakeGame game(GameId::Sportka);
    writeCache(GameId::Sportka, 3);
    TRGraf w(values(GameId::Sportka, { { 1, 0, 0, 0, 2 }, { 0, 0, 0, 0, 1 }, { 0, 0, 0, 0, 0 } }),
        SystemChartCaption("Můj"));
    ASSERT_EQ(w.ChartDates.size(), 3u);
    EXPECT_EQ(w.ChartDates[0], FormatShortDate(QDate(2026, 12, 1)));
    EXPECT_EQ(w.MSOfficeCaption1->caption(), "Graf výher pro rozpis Můj");
    EXPECT_EQ(w.windowTitle(), w.MSOfficeCaption1->caption()) << "the title bar carries the whole caption";
    EXPECT_EQ(w.HelpContext, 221);
    // A tier that never wins: maximum 0 in its caption, unchecked, no line even when ticked again.
    EXPECT_EQ(w.CheckBoxes[1]->text(), "2. poř. (0)");
    EXPECT_FALSE(w.CheckBoxes[1]->isChecked());
    EXPECT_EQ(w.CheckBoxes[4]->text(), "5. poř. (2)");
    const size_t lines = w.scene().lines.size();
    w.CheckBoxes[1]->click();
    EXPECT_EQ(w.scene().lines.size(), lines);
    w.CheckBoxes[4]->click(); // tier 5 off: its two segments go
    EXPECT_EQ(w.scene().lines.size(), lines - 2);
    // The date under the mouse, and "Zarovnat" twice back to the full width.
    w.SMouseMove(30);
    EXPECT_EQ(w.Label2->text(), FormatShortDate(QDate(2026, 11, 29)));
    w.SMouseMove(1948);
    EXPECT_EQ(w.Label2->text(), FormatShortDate(QDate(2026, 12, 1)));
    w.Button3Click();
    EXPECT_EQ(w.Range(), TRGraf::FittedRange);
    w.Button3Click();
    EXPECT_EQ(w.Range(), SystemChartWidth);
}

TEST(SystemChart, WindowOfEachGame)
{
    {
        FakeGame game(GameId::St10);
        writeCache(GameId::St10, 2);
        TRGraf w(values(GameId::St10, { { 40 }, { 0 } }), SystemChartCaption("A"));
        for (QCheckBox* b : w.CheckBoxes)
            EXPECT_TRUE(b->isHidden());
        EXPECT_EQ(w.HelpContext, 121);
        EXPECT_EQ(w.scene().texts.front().text, "40");
    }
    {
        FakeGame game(GameId::Ze40);
        writeCache(GameId::Ze40, 2);
        TRGraf w(values(GameId::Ze40, { { 0, 1, 3 }, { 0, 0, 1 } }), SystemChartCaption("Z"));
        EXPECT_TRUE(w.CheckBoxes[3]->isHidden());
        EXPECT_TRUE(w.CheckBoxes[4]->isHidden());
        EXPECT_FALSE(w.CheckBoxes[2]->isHidden());
        EXPECT_EQ(w.CheckBoxes[2]->text(), "3. poř. (3)");
        EXPECT_EQ(w.HelpContext, 321);
    }
}

TEST(SystemChart, UnreadableCacheDrawsNothingAndMarksItStale)
{
    FakeGame game(GameId::St10);
    Settings->Zmena = 0;
    QFile::remove(ProgramFile("Data.dat"));
    TRGraf w(values(GameId::St10, { { 4 }, { 2 } }), SystemChartCaption("A"));
    EXPECT_EQ(Settings->Zmena, 1);
    ASSERT_EQ(Prompts().texts().size(), 1);
    EXPECT_TRUE(Prompts().texts()[0].contains("Data.dat"));
    EXPECT_TRUE(w.scene().lines.empty());
}
