// The Sportka own analysis of chosen numbers: the measures of each number and of all of them in one
// draw on small hand-made periods, the draw list with its marks, and the window's paths.
#include "SStatFixture.h"
#include "SStatOracle.h"

#include "sportka/F_SVlastni.h"
#include "sportka/SOwnAnalysis.h"
#include "support/FakeGame.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace
{
const PointsWeights Weights {};

/// Draw days from the newest: each draw I and II of six numbers and an additional number.
DrawList Days(std::initializer_list<std::pair<std::array<int, 7>, std::array<int, 7>>> days)
{
    DrawList d;
    QDate date(2024, 3, 31);
    for (const auto& [one, two] : days) {
        d.push_back(DrawDayS(date, one, two));
        date = date.addDays(date.dayOfWeek() == Qt::Sunday ? -4 : -3);
    }
    return d;
}

QString DateOf(const DrawList& d, int r, int plus = 0)
{
    return FormatShortDate(DaysToDate(d[size_t(r)].datum + plus));
}
} // namespace

TEST(SOwnAnalysis, OneNumberRepeatsItsFrequencyAndCountsBothDraws)
{
    const DrawList d = Days({ { { 1, 2, 3, 4, 5, 6, 7 }, { 8, 9, 10, 11, 12, 13, 14 } },
        { { 5, 15, 16, 17, 18, 19, 20 }, { 5, 21, 22, 23, 24, 25, 26 } },
        { { 30, 31, 32, 33, 34, 35, 36 }, { 37, 38, 39, 40, 41, 42, 43 } },
        { { 2, 5, 44, 45, 46, 47, 48 }, { 1, 2, 3, 4, 6, 7, 49 } } });
    const ChosenNumbersResultS a = ComputeChosenNumbersStatsS(d, { 5 }, false, Weights);
    ASSERT_EQ(a.rows.size(), 1u);
    EXPECT_EQ(a.rows[0].cet, 4);
    EXPECT_EQ(a.together.cet, 4) << "every draw holding the one number is an event";
    EXPECT_EQ(a.rows[0].nep, 0);
    // Gaps of 5: 0 (newest day), 0 (day 1, draw I: 1 − 1), 0 (the same day's draw II), 1, and the
    // final 4 − 4.
    EXPECT_EQ(a.rows[0].zas, 3);
    EXPECT_DOUBLE_EQ(a.rows[0].prumer, 1.0 / 5);
    // Lines: the day after the newest with its gap and "xxx", then each event.
    ASSERT_EQ(a.lines.size(), 5);
    EXPECT_EQ(a.lineGaps, (std::vector<int> { 0, 0, 0, 1, 0 }));
    EXPECT_TRUE(a.lines[0].startsWith(DateOf(d, 0, 1)));
    EXPECT_TRUE(a.lines[0].endsWith("0    xxx"));
    EXPECT_TRUE(a.lines[1].startsWith(DateOf(d, 0)));
    EXPECT_TRUE(a.lines[1].contains(" I ")) << a.lines[1].toStdString();
    EXPECT_TRUE(a.lines[2].startsWith(DateOf(d, 1)));
    EXPECT_TRUE(a.lines[2].contains(" I ")) << a.lines[2].toStdString();
    EXPECT_TRUE(a.lines[2].endsWith(" 0")) << "the draw-I line of a day with both draws carries 0";
    EXPECT_TRUE(a.lines[3].startsWith(DateOf(d, 1)));
    EXPECT_TRUE(a.lines[3].contains(" II ")) << a.lines[3].toStdString();
    EXPECT_TRUE(a.lines[3].endsWith(" 1"));
}

TEST(SOwnAnalysis, NeverDrawnAndNoEvent)
{
    const DrawList d = Days(
        { { { 1, 2, 3, 4, 5, 6, 7 }, {} }, { { 1, 2, 3, 4, 5, 8, 9 }, {} }, { { 10, 11, 12, 13, 14, 15, 16 }, {} } });
    const ChosenNumbersResultS a = ComputeChosenNumbersStatsS(d, { 1, 40 }, false, Weights);
    const ChosenRowS& never = a.rows[1];
    EXPECT_EQ(never.cet, 0);
    EXPECT_EQ(never.nep, -1);
    EXPECT_EQ(never.prumer, 3);
    EXPECT_EQ(never.rozdil, 0);
    EXPECT_EQ(never.odchylka, 0);
    ASSERT_EQ(a.lines.size(), 1);
    const QString after = DateOf(d, 0, 1);
    const int blanks = after.size() == 8 ? 17 : after.size() == 9 ? 15 : 13;
    EXPECT_EQ(a.lines[0], after + QString(blanks, ' ') + "3    xxx");
    EXPECT_EQ(a.together.cet, 0);
    EXPECT_EQ(a.together.nep, 3);
    EXPECT_EQ(a.together.prumer, 0);
    EXPECT_EQ(a.rows[0].cet, 2);
    EXPECT_EQ(a.rows[0].nep, 0);
}

TEST(SOwnAnalysis, AdditionalNumberCompletesAnEventWithD)
{
    const DrawList d = Days({ { { 3, 9, 20, 30, 40, 41, 12 }, {} }, { { 3, 12, 20, 30, 40, 41, 9 }, {} } });
    const ChosenNumbersResultS without = ComputeChosenNumbersStatsS(d, { 3, 12 }, false, Weights);
    EXPECT_EQ(without.together.cet, 1);
    const ChosenNumbersResultS with = ComputeChosenNumbersStatsS(d, { 3, 12 }, true, Weights);
    EXPECT_EQ(with.together.cet, 2);
    ASSERT_EQ(with.lines.size(), 3);
    // The D takes three blanks of the padding after the mark.
    EXPECT_TRUE(with.lines[1].contains("I  D")) << with.lines[1].toStdString();
    EXPECT_FALSE(with.lines[2].contains('D'));
    EXPECT_TRUE(with.lines[2].contains(" I "));
}

TEST(SOwnAnalysis, NumbersSpreadOverDaysAreNoEvent)
{
    // Two of three chosen numbers in draw I of one day and the third in draw I of the next day is
    // no event: each day's draws count afresh.
    const DrawList d = Days({ { { 1, 2, 20, 21, 22, 23, 24 }, {} }, { { 3, 30, 31, 32, 33, 34, 35 }, {} } });
    const ChosenNumbersResultS a = ComputeChosenNumbersStatsS(d, { 1, 2, 3 }, false, Weights);
    EXPECT_EQ(a.together.cet, 0);
    EXPECT_EQ(a.lines.size(), 1);
}

TEST(SOwnAnalysis, TogetherMeasuresOverTheLines)
{
    // Events on days 1 and 4 of six: line gaps 1 (days before the first), 2, 1 (after the last).
    std::array<int, 7> hit { 7, 8, 20, 21, 22, 23, 24 }, miss { 30, 31, 32, 33, 34, 35, 36 };
    const DrawList d = Days({ { miss, {} }, { hit, {} }, { miss, {} }, { miss, {} }, { hit, {} }, { miss, {} } });
    const ChosenNumbersResultS a = ComputeChosenNumbersStatsS(d, { 7, 8 }, false, Weights);
    EXPECT_EQ(a.lineGaps, (std::vector<int> { 1, 2, 1 }));
    EXPECT_EQ(a.together.cet, 2);
    EXPECT_EQ(a.together.nep, 1);
    EXPECT_DOUBLE_EQ(a.together.prumer, 4.0 / 3);
    EXPECT_EQ(a.together.rozdil, 2 - 1);
    EXPECT_NEAR(
        a.together.odchylka, std::sqrt((2 * (1 - 4.0 / 3) * (1 - 4.0 / 3) + (2 - 4.0 / 3) * (2 - 4.0 / 3)) / 3), 1e-12);
    EXPECT_EQ(ChosenRowTextsS(a.together)[2], QLocale().toString(1.33, 'f', 2));
}

namespace
{
class SVlastniWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UseTestSettings(settings);
        UseCurrentDrawCacheS(settings, soracle::RandomHistoryS(120, 31));
    }
    void TearDown() override { Settings = nullptr; }
    TSInit settings;
};
} // namespace

TEST_F(SVlastniWindow, ComputesTheLeadingNumbersAndChecksThem)
{
    TSVlastni w;
    w.Edits[0]->setText("7");
    w.Edits[2]->setText("9");
    w.Button2Click();
    EXPECT_EQ(w.ChosenCount(), 1) << "an empty edit ends the numbers";
    EXPECT_EQ(w.StringGrid1->item(0, 0)->text(), "Všechny");
    EXPECT_EQ(w.StringGrid1->item(1, 0)->text(), "číslo 7");
    EXPECT_GT(w.ComboBox1->count(), 0);

    w.Edits[1]->setText("7");
    const int beeps = Prompts().beeps();
    w.Button2Click();
    EXPECT_EQ(Prompts().beeps(), beeps + 1) << "a repeated number is refused on every path";
    EXPECT_EQ(w.ChosenCount(), 0);

    for (int i = 0; i < 7; ++i)
        w.Edits[size_t(i)]->setText(QString::number(10 + i));
    w.Button2Click();
    EXPECT_EQ(w.ChosenCount(), 7);
    EXPECT_TRUE(w.CheckBox1->isChecked()) << "seven numbers count the additional numbers";
    w.Vloitdoschrnky1Click();
    EXPECT_EQ(Prompts().texts().last(), OnlySixNumbersMessageS);
}

TEST_F(SVlastniWindow, ClipboardWithoutComputation)
{
    TSVlastni w;
    w.Vloitdoschrnky1Click();
    EXPECT_EQ(Prompts().texts().last(), NoComputationText);
}

// Centred for the height it grows to: after the computation it stands in the game window's centre.
TEST_F(SVlastniWindow, GrowsIntoTheCentreOfTheGameWindow)
{
    FakeGameWindow game(GameId::Sportka);
    game.widget.setGeometry(100, 80, 690, 430);
    TSVlastni w;
    w.show();
    QApplication::processEvents();
    const int top = w.y(), entryHeight = w.height();
    w.Edits[0]->setText("7");
    w.Button2Click();
    QApplication::processEvents();
    ASSERT_GT(w.height(), entryHeight);
    EXPECT_EQ(w.y(), top) << "the window grows downwards";
    EXPECT_EQ(w.y(), 80 + 430 / 2 - w.height() / 2);
    EXPECT_EQ(w.x(), 100 + 690 / 2 - w.width() / 2);
}
