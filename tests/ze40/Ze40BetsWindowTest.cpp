// The 5 ze 40 window's Sázky and clipboard tabs together: rows typed into the clipboard and bet
// for a player, a winning draw found by the evaluation, the ticket print and the players' list.
#include "Ze40Fixture.h"

#include "common/Bets.h"
#include "common/Combinations.h"
#include "platform/Report.h"
#include "reports/F_SptkT.h"
#include "shell/bets/BetsTab.h"
#include "shell/bets/F_Vyhra.h"
#include "shell/dialogs/ChosenNumbersDialog.h"
#include "shell/game/ClipboardGrid.h"
#include "shell/game/TierClipboardTab.h"
#include "shell/start/SInit.h"
#include "ze40/F_NSazkaZ.h"
#include "ze40/F_ZHist.h"
#include "ze40/F_ZVlastni.h"
#include "ze40/ZClipboard.h"

#include "support/KeyChecks.h"
#include "support/LayoutChecks.h"
#include "support/NewPlayerScript.h"
#include "support/TestSupport.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace
{
// Returns today when it is a Sunday, otherwise the next Sunday, so the loop runs at most six
// times. Bet dialogs are moved to this date so that the bets and the draw stored later share a
// day.
QDate SundayAhead()
{
    QDate d = QDate::currentDate();
    while (d.dayOfWeek() != Qt::Sunday)
        d = d.addDays(1);
    return d;
}

// Fixture for the Sázky and clipboard tests. SetUp requires the window's bets tab and clipboard to
// exist. It fixes CastkaZ at 5 so the expected Stav figures can be worked out, and it clears
// earlier prompt messages so each test reads only its own.
class Ze40BetsWindow : public Ze40Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Start());
        ASSERT_NE(Ze40->BetsTab, nullptr);
        ASSERT_NE(Ze40->Clipboard, nullptr);
        // With a stake of 5, one row costs 5 and two rows cost 10. The Stav checks below subtract
        // these amounts.
        Settings->CastkaZ = 5;
        Prompts().messages.clear();
    }

    // Appends a Hraci record with FondP and Stav both set to cash, FondF and StavF both set to
    // fictive, and the four counters at zero. It then makes the player the selected one and
    // refills the tab's player list so the combo boxes can find the name.
    void addPlayer(const QString& name, int64_t cash, int64_t fictive)
    {
        TTable& p = DataZ->Hraci;
        p.Append();
        p.FieldByName("Jmeno").SetAsString(name);
        p.FieldByName("FondP").SetAsInteger(cash);
        p.FieldByName("Stav").SetAsInteger(cash);
        p.FieldByName("FondF").SetAsInteger(fictive);
        p.FieldByName("StavF").SetAsInteger(fictive);
        for (const char* f : { "PocetS", "PocetV", "PocetFS", "PocetFV" })
            p.FieldByName(f).SetAsInteger(0);
        p.Post();
        Ze40->SelectedPlayer = name;
        Ze40->BetsTab->FillPlayerList();
    }

    /// Runs body in the next bet dialog, on the coming Sunday.
    static void nextDialog(std::function<void(TNSazkaZ&)> body)
    {
        // Queues a script for the next modal dialog. The script shows the dialog, sets the
        // calendar to SundayAhead and calls CalendarChange so the date takes effect, then runs
        // body. It returns mrCancel as the modal result in every case. If the dialog is not a
        // TNSazkaZ, the expectation fails and body is skipped.
        Prompts().modalScripts.push_back([body](QWidget* w) {
            auto* d = qobject_cast<TNSazkaZ*>(w);
            EXPECT_NE(d, nullptr);
            if (d) {
                d->show();
                d->Calendar->setSelectedDate(SundayAhead());
                d->CalendarChange();
                body(*d);
            }
            return int(mrCancel);
        });
    }

    // Locates the named player in Hraci and returns the field as a 64-bit integer. A failed locate
    // is recorded as a test failure, but the field of the current record is still read.
    int64_t field(const QString& name, const char* f)
    {
        EXPECT_TRUE(LocatePlayer(DataZ->Hraci, name));
        return DataZ->Hraci.FieldByName(f).AsLargeInt();
    }
};
} // namespace

TEST_F(Ze40BetsWindow, ClipboardRowsAreBetForAPlayerAndAWinningDrawIsFound)
{
    TTierClipboardTab* clip = Ze40->Clipboard;
    // The clipboard grid has seven columns.
    EXPECT_EQ(clip->StringGrid3->columnCount(), 7);
    // The typed rows go in through the routine other windows use.
    EXPECT_TRUE(AppendToClipboardZ({ 40, 7, 19, 3, 25 }, 5));
    EXPECT_TRUE(AppendToClipboardZ({ 1, 2, 3, 4, 5 }, 5));
    // Both appended rows are stored before the grid's rows are counted.
    StoreClipboardZ();
    ASSERT_EQ(clip->GridRowCount(), 2);

    // Without a player the bet is refused with the message, and nothing opens.
    clip->StringGrid3->setCurrentCell(0, 0);
    clip->Vsaditestici1Click();
    EXPECT_EQ(Prompts().texts().back(), NoPlayersText);
    EXPECT_TRUE(Prompts().modalRuns.empty());

    // A name with an apostrophe goes through findText and LocatePlayer like any other name.
    addPlayer("O'Neil", 100, 0);
    addPlayer("Jana", 100, 0);
    Ze40->BetsTab->ComboBox5->setCurrentIndex(Ze40->BetsTab->ComboBox5->findText("O'Neil"));
    Ze40->BetsTab->ComboBox5Change();
    // The selected row for the chosen player.
    nextDialog([](TNSazkaZ& d) {
        // Inside the dialog, Tag is 99 for a single-row bet and 88 for the whole clipboard. It is
        // back to 0 once the dialog ends. Edits[4] shows 40 although 25 was typed fifth: the row
        // reaches the dialog sorted as 3, 7, 19, 25, 40.
        EXPECT_EQ(Ze40->Tag, 99);
        EXPECT_EQ(d.Edits[4]->text(), "40");
        EXPECT_EQ(d.ComboBox2->currentText(), "O'Neil");
        d.Button1Click();
    });
    clip->Vsaditestici1Click();
    EXPECT_EQ(Ze40->Tag, 0);
    // The whole clipboard.
    nextDialog([](TNSazkaZ& d) {
        EXPECT_EQ(Ze40->Tag, 88);
        // TicketCount is 2 because both clipboard rows go into the one dialog.
        EXPECT_EQ(d.TicketCount, 2);
        d.Button1Click();
    });
    clip->Vsaditcelouschrnku1Click();
    // O'Neil pays 5 for the single row, then 2 × 5 for the whole clipboard. Jana, who was not
    // chosen, keeps her 100.
    EXPECT_EQ(field("O'Neil", "Stav"), 100 - 5 - 10);
    EXPECT_EQ(field("Jana", "Stav"), 100);
    EXPECT_EQ(Ze40->BetsTab->ComboBox6->currentText(), AllBetsChoice);
    // One record comes from the single-row bet and two from the whole clipboard.
    EXPECT_EQ(DataZ->Sazky.RecordCount(), 3) << "the tab lists the player's three bets";
    EXPECT_EQ(Ze40->BetsTab->Label32->text(), "Pozice: 1");

    // The draw of the bets' Sunday holding the first row wins; the evaluation flags it.
    Store({ Ze40DrawOf(SundayAhead(), { 3, 7, 19, 25, 40 }) });
    RunBetEvaluation(GameId::Ze40, EvaluationMode::AllPlayers);
    // The filter is cleared so every stored bet is counted, not only those shown on the tab.
    DataZ->Sazky.SetFiltered(false);
    int flagged = 0;
    for (DataZ->Sazky.First(); !DataZ->Sazky.Eof(); DataZ->Sazky.Next())
        flagged += DataZ->Sazky.FieldByName("VyhraOk").AsString() == "A";
    EXPECT_EQ(flagged, 2) << "the row bet alone and its copy in the whole clipboard";
}

TEST_F(Ze40BetsWindow, MarkedBetsPrintOnTicketsAndLoseTheirMarkOnlyWhenPrinted)
{
    addPlayer("Jana", 1000, 0);
    nextDialog([](TNSazkaZ& d) {
        // Edits are indexed by the number minus one, so "1".."5" land in Edits[0]..Edits[4].
        for (const char* n : { "1", "2", "3", "4", "5" })
            d.Edits[size_t(std::atoi(n) - 1)]->setText(QString::fromLatin1(n));
        d.ShowPrice();
        d.Button1Click();
        // The second bet fills eight edits with 11..18. ShowPrice is called before each store, as
        // for the first bet.
        for (int i = 0; i < 8; ++i)
            d.Edits[size_t(i)]->setText(QString::number(11 + i));
        d.ShowPrice();
        d.Button1Click();
    });
    Ze40->BetsTab->Button4Click();
    ASSERT_EQ(DataZ->Sazky.RecordCount(), 2);

    std::vector<std::vector<QString>> shown;
    // The sink records the names of every item on every page, one list per printed ticket, in
    // place of real printing. The previous sink is restored right after the print run.
    const ReportPrintSink previous = SetReportPrintSink([&](const TQuickRep& r, const std::vector<ReportPage>& pages) {
        (void)r;
        std::vector<QString> names;
        for (const ReportPage& p : pages)
            for (const ReportItem& i : p.items)
                names.push_back(i.name);
        shown.push_back(names);
    });
    // The first ticket is printed, the second declined: only the first bet loses its mark.
    Prompts().answers = { mrYes, mrNo };
    Ze40->Button6Click();
    SetReportPrintSink(previous);
    // Only the ticket answered with mrYes reaches the sink.
    ASSERT_EQ(shown.size(), 1u);
    auto has
        = [&](const char* name) { return std::count(shown[0].begin(), shown[0].end(), QString::fromLatin1(name)) > 0; };
    EXPECT_TRUE(has("QRLabel150")) << "the 5 ze 40 mark";
    EXPECT_TRUE(has("QRLabel5"));
    EXPECT_TRUE(has("QRLabel405")) << "one draw day";
    EXPECT_FALSE(has("QRLabel6"));
    std::vector<QString> marks;
    for (DataZ->Sazky.First(); !DataZ->Sazky.Eof(); DataZ->Sazky.Next())
        marks.push_back(DataZ->Sazky.FieldByName("Tisk").AsString());
    // The printed first bet now has Tisk "N". The declined second bet keeps "A".
    EXPECT_EQ(marks, (std::vector<QString> { "N", "A" }));
}

// CombinationCountZ gives the binomial coefficient, for example 40 choose 5 = 658008 and 14 choose
// 5 = 2002. When k is greater than n the count is 0, and when k is 0 it is 1.
TEST(Ze40Combinations, CountOfFiveOf40AndItsSystems)
{
    struct Case {
        int n, k;
        uint64_t count;
    };
    for (const Case& c : { Case { 40, 5, 658008 }, Case { 10, 5, 252 }, Case { 5, 5, 1 }, Case { 14, 5, 2002 },
             Case { 6, 1, 6 }, Case { 4, 5, 0 }, Case { 7, 0, 1 } })
        EXPECT_EQ(CombinationCountZ(c.n, c.k), c.count) << c.n << " " << c.k;
}

TEST_F(Ze40BetsWindow, TheOwnAnalysisAndTheTicketSearchReachTheClipboardAndTheBetDialog)
{
    ASSERT_NE(Ze40ChosenNumbersClipboard, nullptr);
    ASSERT_TRUE(Ze40TicketsToClipboard);
    ASSERT_TRUE(Ze40BetTickets);
    ASSERT_TRUE(Ze40BetChosenNumbers);
    TTierClipboardTab* clip = Ze40->Clipboard;
    // Passing true makes store write the row into the 5 ze 40 clipboard, so the clipboard grid and
    // the chosen-numbers clipboard each hold one row.
    Ze40ChosenNumbersClipboard->store({ 40, 7, 19, 3, 25 }, true);
    ASSERT_EQ(clip->GridRowCount(), 1);
    EXPECT_EQ(clip->Versions.count(0), 1);
    EXPECT_EQ(Ze40ChosenNumbersClipboard->rowCount(), 1);
    // Numbers that are no row of five of 40 are refused.
    Ze40ChosenNumbersClipboard->store({ 1, 2, 3, 4, 41 }, false);
    EXPECT_EQ(clip->GridRowCount(), 1);

    // A NonWinningTicket has six slots; the sixth is left at 0 for a row of five.
    NonWinningTicket a, b;
    a.n = { 1, 2, 3, 4, 5, 0 };
    b.n = { 6, 7, 8, 9, 10, 0 };
    // With mrNo as the answer, both tickets are appended after the stored row, which makes three
    // rows.
    Prompts().answers = { mrNo };
    Ze40TicketsToClipboard({ a, b }, nullptr);
    ASSERT_EQ(clip->GridRowCount(), 3);
    EXPECT_EQ(clip->Versions.count(0), 3);
    // Cancel changes no row but stores the clipboard all the same.
    Prompts().answers = { mrCancel };
    Ze40TicketsToClipboard({ a, b }, nullptr);
    EXPECT_EQ(clip->GridRowCount(), 3);
    EXPECT_EQ(clip->Versions.count(1), 3);
    EXPECT_EQ(GridCellText(clip->StringGrid3, 2, 5), "40");

    addPlayer("Jana", 100, 0);
    nextDialog([](TNSazkaZ& d) {
        // The first ticket, 1..5, opens the dialog with 5 in the fifth edit.
        EXPECT_EQ(d.Edits[4]->text(), "5");
        d.Button1Click();
    });
    Ze40BetTickets({ a });
    nextDialog([](TNSazkaZ& d) {
        // The chosen numbers arrive as strings, and "12" fills the first edit.
        EXPECT_EQ(d.Edits[0]->text(), "12");
        d.Button1Click();
    });
    Ze40BetChosenNumbers({ "12", "13", "14", "15", "16" });
    DataZ->Sazky.SetFiltered(false);
    EXPECT_EQ(DataZ->Sazky.RecordCount(), 2);
    // Two bets at the stake of 5 take Jana's Stav from 100 to 90.
    EXPECT_EQ(field("Jana", "Stav"), 90);
}

TEST_F(Ze40BetsWindow, PastesThatDoNotFitWholeAreRefusedInTheNewPlayerAndTheOwnAnalysis)
{
    // Sázky > Nový hráč: the deposit takes seven digits; eight pasted are refused, not cut.
    QStringList faults;
    // PasteKeyFaults returns a description of each mismatch between the expected and the real
    // outcome. The first paste, of seven digits, must be accepted; the second, of eight digits,
    // must be refused. An empty list means both behaved.
    ScriptNewPlayer("Vklad", [&](TFHrac& d) {
        faults << PasteKeyFaults(d.Edit2, "1234567", false) << PasteKeyFaults(d.Edit2, "12345678", true);
    });
    Ze40->BetsTab->Button2Click();
    EXPECT_EQ(faults, QStringList());
    // The player stored as "Vklad" still has FondP 0 after the pastes.
    EXPECT_EQ(field("Vklad", "FondP"), 0);

    // Analýza > Vlastní: a number edit takes two digits.
    Prompts().modalScripts.push_back([&](QWidget* w) {
        auto* d = qobject_cast<TZVlastni*>(w);
        EXPECT_NE(d, nullptr);
        if (d)
            faults << PasteKeyFaults(d->Edits[0], "12", false) << PasteKeyFaults(d->Edits[0], "123", true);
        return int(mrCancel);
    });
    Ze40->Run1Click();
    // The queue is empty only if Run1Click opened a modal dialog that consumed the script.
    EXPECT_TRUE(Prompts().modalScripts.empty()) << "the own analysis was shown";
    EXPECT_EQ(faults, QStringList());
}

TEST_F(Ze40BetsWindow, ANewPlayerOfThirtyLettersShowsWholeInThePlayerListAtOnce)
{
    // The window shows tab 1 and is laid out before the names are added, so the widths being
    // measured are real ones.
    Ze40->PageControl1->setCurrentIndex(1);
    LayOut(Ze40);
    QComboBox* list = Ze40->BetsTab->ComboBox5;
    // Names of the longest length: of wide letters, of Czech ones, in capitals.
    const QString names[] = { QStringLiteral("Wilhelmina Wolfgang Warrenberg"),
        QStringLiteral("Maxmilián Wolfgang Obrštajnský"), QStringLiteral("MAXMILIÁN WOLFGANG OBRŠTAJNSKÝ") };
    for (const QString& name : names) {
        // Each name is exactly PlayerNameLength characters long, the longest a player name may be.
        ASSERT_EQ(name.size(), PlayerNameLength);
        ScriptNewPlayer(name, [](TFHrac&) {});
        Ze40->BetsTab->Button2Click();
        // The list's new width reaches the tab through its nested layouts, one event pass each.
        for (int pass = 0; pass < 3; ++pass)
            QApplication::processEvents();
        ASSERT_EQ(list->currentText(), name);
        // CurrentTextFits checks that the combo box is wide enough to show the whole selected
        // name.
        EXPECT_TRUE(CurrentTextFits(list));
    }
}
