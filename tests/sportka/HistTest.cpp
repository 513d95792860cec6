// The window of the search for the tickets longest without a win: a search over the period's draw
// days, its list file and reload, the interruption, the refused list file and the rows it bets.
#include "SStatFixture.h"
#include "SStatOracle.h"
#include "SportkaFixture.h"

#include "common/TicketSearch.h"
#include "platform/Furniture.h"
#include "sportka/F_Hist.h"
#include "sportka/F_NSazkaS.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

namespace
{
// Each test gets its own settings, a generated history of draws and a current draw cache built
// from that history, so the window's search has a period to run over.
class HistWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UseTestSettings(settings);
        draws = soracle::RandomHistoryS(150, 23);
        UseCurrentDrawCacheS(settings, draws);
    }
    // Settings is a global pointer to the member settings, so it is cleared before the fixture
    // goes.
    void TearDown() override { Settings = nullptr; }

    /// The list the search must find: the engine on the same draw days.
    std::vector<TicketSlot> Expected(int n)
    {
        // Uses the same search days as the window, with tickets of six numbers out of 49. The list
        // the window finds must equal this engine result row for row.
        const auto days = SearchDaysS();
        EXPECT_TRUE(days);
        return *SearchLongestNonWinning(TicketTripleTable(*days, 49), 6, n);
    }

    // Reads the grid back into slots: columns 0 to 5 hold the numbers and column 6 the value.
    static std::vector<TicketSlot> Shown(const THist& h)
    {
        std::vector<TicketSlot> rows;
        for (int r = 0; r < h.StringGrid1->rowCount(); ++r) {
            TicketSlot s;
            for (int c = 0; c < 6; ++c)
                s.numbers[size_t(c)] = uint8_t(h.StringGrid1->item(r, c)->text().toInt());
            s.value = h.StringGrid1->item(r, 6)->text().toInt();
            rows.push_back(s);
        }
        return rows;
    }

    TSInit settings;
    DrawList draws;
};

// The client area below the caption strip: the top part only, or with the list.
constexpr int ShortBody = 59;
constexpr int ListBody = 337;

// findText gives -1 for a count that is not listed, which clears the selection.
void Choose(THist& h, const QString& count)
{
    h.ComboBox1->setCurrentIndex(h.ComboBox1->findText(count));
}
} // namespace

// The window is as wide as its controls and as high as its top part or its list, with no band
// below either; a right click anywhere in it offers the list's commands.
TEST_F(HistWindow, ClientAreaFitsItsControlsAndTheWholeWindowOffersTheCommands)
{
    THist h;
    h.show();
    // Before any search only the top part is shown.
    EXPECT_EQ(h.Body->size(), QSize(257, ShortBody));
    EXPECT_EQ(h.height() - h.MSOfficeCaption1->height(), ShortBody);
    Choose(h, "10");
    h.Button1Click();
    EXPECT_EQ(h.Body->size(), QSize(257, ListBody));
    // The list leaves a 4-pixel margin on each side of the 249-pixel grid (4+249+4 = 257) and ends
    // 7 pixels below it (67+263 = 330).
    EXPECT_EQ(h.StringGrid1->geometry(), QRect(4, 67, 249, 263));
    EXPECT_EQ(h.height() - h.MSOfficeCaption1->height(), ListBody);
    // The right click goes to a label, not the list, and still opens PopupMenu1. Closing the menu
    // keeps it from staying up after the test.
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(2, 2), h.Label1->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(h.Label1, &click);
    EXPECT_TRUE(h.PopupMenu1->isVisible());
    h.PopupMenu1->close();
}

TEST_F(HistWindow, SearchListsStoresAndReloadsTheBestTickets)
{
    {
        THist h;
        EXPECT_EQ(h.ComboBox1->currentText(), "1");
        EXPECT_EQ(h.Body->height(), ShortBody);
        // The search for 100 runs to its end inside Button1Click, after which the window shows the
        // full list and Button1 reads Hledat again.
        Choose(h, "100");
        h.Button1Click();
        EXPECT_FALSE(h.Searching());
        EXPECT_EQ(h.Button1->text(), "&Hledat");
        EXPECT_EQ(h.Body->height(), ListBody);
        const std::vector<TicketSlot> shown = Shown(h);
        ASSERT_EQ(shown.size(), 100u);
        EXPECT_EQ(shown, Expected(100));
        EXPECT_GT(shown.front().value, 0);
        EXPECT_EQ(h.StringGrid1->horizontalHeaderItem(6)->text(), "Nepadlo");
        EXPECT_EQ(h.ListedTickets().size(), 100u);
    }
    // The destroyed window left the list file behind, 28 bytes per ticket. A new window reloads it
    // and selects the count 100 again.
    QFile f(ProgramFile(TicketListFileS));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.size(), 100 * 28);
    f.close();
    THist again;
    EXPECT_EQ(again.ComboBox1->currentText(), "100");
    EXPECT_EQ(again.Body->height(), ListBody);
    EXPECT_EQ(Shown(again), Expected(100));
}

TEST_F(HistWindow, InterruptionAsksAndYesKeepsTheOldList)
{
    // An old list of one empty slot (28 bytes), which the interrupted search must leave in place.
    WriteFileAtomically(ProgramFile(TicketListFileS), EncodeTicketList({ TicketSlot {} }, 6));
    THist h;
    Choose(h, "10");
    // "&Přerušit" during the search; the window refuses to close meanwhile.
    QTimer::singleShot(0, &h, [&h] {
        EXPECT_TRUE(h.Searching());
        EXPECT_FALSE(h.Button2->isEnabled());
        EXPECT_FALSE(h.Vsaditszenku1->isEnabled());
        h.close();
        h.Button1Click();
    });
    Prompts().answers.push_back(mrYes);
    h.Button1Click();
    EXPECT_FALSE(h.Searching());
    EXPECT_EQ(Prompts().texts().last(), InterruptSearchQuestion);
    EXPECT_EQ(h.Body->height(), ShortBody);
    EXPECT_TRUE(h.Button2->isEnabled());
    QFile f(ProgramFile(TicketListFileS));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.size(), 28) << "the previous list stays";
}

TEST_F(HistWindow, InterruptionAnsweredNoGoesOn)
{
    THist h;
    Choose(h, "10");
    // mrNo lets the search go on to the whole list of 10.
    QTimer::singleShot(0, &h, [&h] { h.Button1Click(); });
    Prompts().answers.push_back(mrNo);
    h.Button1Click();
    EXPECT_EQ(Prompts().texts().last(), InterruptSearchQuestion);
    EXPECT_EQ(Shown(h), Expected(10));
    EXPECT_EQ(h.Body->height(), ListBody);
}

TEST_F(HistWindow, ListFileIsCheckedWhole)
{
    struct Case {
        const char* what;
        QByteArray data;
    };
    TicketSlot good;
    good.numbers = { 1, 2, 3, 4, 5, 6 };
    good.value = 12;
    TicketSlot outside = good;
    outside.numbers[5] = 50;
    TicketSlot repeated = good;
    repeated.numbers[5] = 5;
    QByteArray cut = EncodeTicketList({ good }, 6);
    cut.chop(1);
    // The damaged files are: a number 50, outside 1..49; a repeated 5; a record cut by one byte;
    // and a negative value.
    const Case cases[] = { { "number 50", EncodeTicketList({ good, outside }, 6) },
        { "repeated number", EncodeTicketList({ repeated }, 6) }, { "bad size", cut },
        { "negative value", EncodeTicketList({ TicketSlot { { 1, 2, 3, 4, 5, 6 }, -1 } }, 6) } };
    // Opening the window reads the file and gives one message, the short body, no tickets, and the
    // count left at 1.
    for (const Case& c : cases) {
        WriteFileAtomically(ProgramFile(TicketListFileS), c.data);
        const int told = Prompts().texts().size();
        THist h;
        EXPECT_EQ(Prompts().texts().size(), told + 1) << c.what;
        EXPECT_EQ(Prompts().texts().last(), DamagedTicketListMessage) << c.what;
        EXPECT_EQ(h.Body->height(), ShortBody) << c.what;
        EXPECT_TRUE(h.ListedTickets().empty()) << c.what;
        EXPECT_EQ(h.ComboBox1->currentText(), "1") << c.what;
    }
    // Empty rows of a search that found fewer tickets are a good list.
    WriteFileAtomically(ProgramFile(TicketListFileS), EncodeTicketList({ good, TicketSlot {} }, 6));
    // A zeroed slot after a good one is shown as a row but is not counted among the listed
    // tickets.
    THist h;
    EXPECT_EQ(h.StringGrid1->rowCount(), 2);
    EXPECT_EQ(h.ListedTickets(), (std::vector<std::vector<int>> { { 1, 2, 3, 4, 5, 6 } }));
}

TEST_F(HistWindow, WithoutAPeriodTheSearchBeeps)
{
    // DniS 0 and an empty D1S leave no period, so the search beeps and writes no list file.
    settings.DniS = 0;
    settings.D1S.clear();
    THist h;
    const int beeps = Prompts().beeps();
    h.Button1Click();
    EXPECT_EQ(Prompts().beeps(), beeps + 1);
    EXPECT_EQ(h.Body->height(), ShortBody);
    EXPECT_FALSE(QFile::exists(ProgramFile(TicketListFileS)));
}

TEST_F(HistWindow, SelectedTicketAndBetWithoutASelection)
{
    WriteFileAtomically(
        ProgramFile(TicketListFileS), EncodeTicketList({ TicketSlot { { 3, 9, 17, 22, 40, 49 }, 7 } }, 6));
    THist h;
    // (-1, -1) clears the selection, so betting the selected ticket beeps.
    h.StringGrid1->setCurrentCell(-1, -1);
    const int beeps = Prompts().beeps();
    h.Vsaditszenku1Click();
    EXPECT_EQ(Prompts().beeps(), beeps + 1);
    h.StringGrid1->setCurrentCell(0, 0);
    EXPECT_EQ(h.SelectedTicket(), (std::vector<int> { 3, 9, 17, 22, 40, 49 }));
}

class HistInGame : public SportkaTest
{
};

TEST_F(HistInGame, BettingWithoutPlayersIsRefused)
{
    // With the game started but no players recorded, betting all tickets is refused with the
    // message, and no NSazkaS window is made.
    ASSERT_TRUE(Start());
    WriteFileAtomically(ProgramFile(TicketListFileS), EncodeTicketList({ TicketSlot { { 1, 2, 3, 4, 5, 6 }, 3 } }, 6));
    THist h;
    h.StringGrid1->setCurrentCell(0, 0);
    h.Vsaditvechnyszenky1Click();
    EXPECT_EQ(Prompts().texts().last(), "Evidence hráčů je prázdná. Nelze vsázet!!!");
    EXPECT_EQ(NSazkaS, nullptr);
}
