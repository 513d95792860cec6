// The window of the 5 ze 40 tickets longest without a win: a search shown and kept, the result
// loaded at the next opening, a damaged result file refused, and a search without draws.
#include "ZStatFixture.h"
#include "ZStatOracle.h"

#include "platform/Errors.h"
#include "support/FakeGame.h"
#include "support/LayoutChecks.h"
#include "support/TestSupport.h"
#include "ze40/F_ZHist.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace
{

// Each test gets fresh settings and a cache of 40 random draws. TearDown removes the clipboard
// hook and the settings pointer.
class ZHistWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UseTestSettings(settings);
        draws = zoracle::RandomHistoryZ(40, 71);
        UseCurrentDrawCacheZ(settings, draws);
        Prompts().messages.clear();
    }
    void TearDown() override
    {
        Ze40TicketsToClipboard = nullptr;
        Settings = nullptr;
    }
    TSInit settings;
    DrawList draws;
};

TEST_F(ZHistWindow, SearchShowsKeepsAndReloadsTheResult)
{
    std::vector<NonWinningTicket> shown;
    {
        TZHist w;
        w.ComboBox1->setCurrentIndex(2); // 50
        w.Button1Click();
        // The expected tickets come from the same search over 40 numbers with 5 per ticket,
        // limited to the 50 chosen in the combo.
        const auto expected = SearchNonWinningTickets(draws, { 40, 5, DrawShape(5) }, 50);
        ASSERT_TRUE(expected);
        EXPECT_EQ(w.Tickets(), *expected);
        ASSERT_EQ(w.StringGrid1->rowCount(), 50);
        EXPECT_EQ(w.StringGrid1->item(0, 5)->text(), QString::number(expected->front().nepadlo));
        EXPECT_FALSE(w.Searching());
        EXPECT_EQ(w.Button1->text(), QStringLiteral("&Hledat"));
        shown = w.Tickets();
        int put = 0;
        // The insertion's gauge stands in place of the prompt, the buttons off, until it ends.
        Ze40TicketsToClipboard = [&](const std::vector<NonWinningTicket>& t, Progress* progress) {
            ASSERT_NE(progress, nullptr);
            progress->setMaximum(static_cast<int>(t.size()));
            EXPECT_FALSE(w.PB1->isHidden());
            EXPECT_TRUE(w.Label1->isHidden());
            EXPECT_FALSE(w.Button1->isEnabled());
            EXPECT_FALSE(w.Button2->isEnabled());
            EXPECT_EQ(w.PB1->maximum(), 50);
            put = static_cast<int>(t.size());
        };
        w.Vloitdoschrnky1Click();
        EXPECT_EQ(put, 50);
        EXPECT_TRUE(w.PB1->isHidden());
        EXPECT_FALSE(w.Label1->isHidden());
        EXPECT_TRUE(w.Button1->isEnabled());
        EXPECT_TRUE(w.Button2->isEnabled());
    }
    // 50 tickets of 24 bytes each. Reopening loads them and selects 50 in the combo again.
    EXPECT_EQ(ReadWholeFile(ProgramFile(NonWinningFileZ)).size(), 50 * 24);
    TZHist again;
    EXPECT_EQ(again.Tickets(), shown);
    EXPECT_EQ(again.ComboBox1->currentText(), QStringLiteral("50"));
}

TEST_F(ZHistWindow, PromptAndHeadingsShowWhole)
{
    TZHist w;
    LayOut(&w);
    for (QLabel* l : { w.Label1, w.Label2 }) {
        EXPECT_TRUE(TextFits(l));
        EXPECT_TRUE(Apart(l, w.ComboBox1));
    }
    w.ComboBox1->setCurrentIndex(2);
    w.Button1Click();
    QApplication::processEvents();
    ASSERT_EQ(w.StringGrid1->rowCount(), 50);
    ExpectHeadingsFit(w.StringGrid1);
}

// Centred for the height a result gives it: a short window opens so that its result grows
// downwards into the centre, and a window reopened with its kept result stands there at once.
TEST_F(ZHistWindow, StandsCentredWithItsResult)
{
    FakeGameWindow game(GameId::Ze40);
    game.widget.setGeometry(100, 80, 690, 600);
    // The fake game window's centre line is at 80 + 600/2 = 380, so a window centred on it has its
    // top at 380 minus half its own height.
    auto centredTop = [](const QWidget& w) { return 80 + 600 / 2 - w.height() / 2; };
    {
        TZHist w;
        LayOut(&w);
        const int top = w.y();
        w.ComboBox1->setCurrentIndex(1);
        w.Button1Click();
        QApplication::processEvents();
        EXPECT_EQ(w.y(), top);
        EXPECT_EQ(w.y(), centredTop(w));
    }
    TZHist again;
    LayOut(&again);
    ASSERT_EQ(again.Tickets().size(), 10u);
    EXPECT_EQ(again.y(), centredTop(again));
    EXPECT_EQ(again.x(), 100 + 690 / 2 - again.width() / 2);
}

TEST_F(ZHistWindow, ADamagedResultFileIsRefusedWhole)
{
    // The second ticket holds 45, outside 1..40. The whole file is refused with one message, not
    // just that record.
    QByteArray data = EncodeNonWinningTickets({ { { 1, 2, 3, 4, 5, 0 }, 9 }, { { 1, 2, 3, 4, 45, 0 }, 8 } }, 5);
    WriteFileAtomically(ProgramFile(NonWinningFileZ), data);
    TZHist w;
    EXPECT_TRUE(w.Tickets().empty());
    EXPECT_EQ(w.StringGrid1->rowCount(), 0);
    EXPECT_EQ(Prompts().texts(), QStringList { DamagedNonWinningFileZ });
}

TEST_F(ZHistWindow, NoDrawsInThePeriodComputeNothing)
{
    // With these settings the search finds no draws: no tickets, no file, and the combo is enabled
    // again.
    settings.DniZ = 0;
    settings.ZmenaZ = 1;
    TZHist w;
    w.Button1Click();
    EXPECT_TRUE(w.Tickets().empty());
    EXPECT_FALSE(QFile::exists(ProgramFile(NonWinningFileZ)));
    EXPECT_TRUE(w.ComboBox1->isEnabled());
}

TEST_F(ZHistWindow, ASearchRunsToItsEndWithTheWindowOpenAndYesStopsIt)
{
    TZHist w;
    w.show();
    w.ComboBox1->setCurrentIndex(1); // 10
    // Neither Esc nor closing ends the window while it searches; "&Přerušit" asks first.
    QTimer::singleShot(0, &w, [&w] {
        EXPECT_TRUE(w.Searching());
        EXPECT_FALSE(w.Button2->isEnabled());
        QTest::keyClick(&w, Qt::Key_Escape);
        w.close();
        EXPECT_TRUE(w.isVisible());
        w.Button1Click();
    });
    Prompts().answers.push_back(mrYes);
    w.Button1Click();
    EXPECT_FALSE(w.Searching());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(Prompts().texts().last(), InterruptSearchQuestion);
    EXPECT_TRUE(w.Tickets().empty());
    // A stopped search keeps no tickets and writes no file.
    EXPECT_FALSE(QFile::exists(ProgramFile(NonWinningFileZ)));
}

} // namespace
