// The Sázky tab, the bet dialog, the manual entry, the tickets and the stake plan window of a
// started Šťastných 10 game.
#include "St10Fixture.h"

#include "common/GameTables.h"
#include "platform/Dates.h"
#include "platform/ProgramFolder.h"
#include "platform/Report.h"
#include "reports/F_ST10T.h"
#include "shell/bets/BetsTab.h"
#include "shell/bets/F_Hrac.h"
#include "shell/dialogs/F_Rucne.h"
#include "shell/start/SInit.h"
#include "st10/BetLogic.h"
#include "st10/F_Clipboard.h"
#include "st10/F_KVsadit.h"
#include "st10/F_nSazka.h"
#include "st10/TicketPrint.h"

#include "support/KeyChecks.h"
#include "support/LayoutChecks.h"
#include "support/NewPlayerScript.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace
{
// Each test starts a fresh Šťastných 10 game. The fixture fixes the Šance setting and the top
// prize so that captions such as 1018000 Kč stay the same. It clears earlier prompts so that
// message checks only see what the test itself caused.
class BetsTabTest : public St10Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Start());
        tab = ST10->BetsTab;
        ASSERT_NE(tab, nullptr);
        Settings->Sance = 10;
        Settings->Vyhra = 1'000'000;
        Prompts().messages.clear();
    }

    // Making the player current before FillPlayerList lets the tab's list select them. The tests'
    // bets are then booked for this player.
    void addPlayer(const QString& name, int cash, int fictive)
    {
        AddPlayer(DataM->Hraci, name, cash, fictive);
        ST10->CurrentPlayer = name;
        tab->FillPlayerList();
    }

    // Appends one prize table row: count of numbers bet, count hit and the multiple paid.
    void addPrize(int bet, int hit, int multiple)
    {
        TTable& t = DataM->Tabulka;
        t.Append();
        t.FieldByName("Vsazeno").SetAsInteger(bet);
        t.FieldByName("Uhodnuto").SetAsInteger(hit);
        t.FieldByName("Sazba").SetAsInteger(multiple);
        t.Post();
    }

    // Reads a field of the player chosen on the tab. A failed lookup is reported, but the field is
    // still read from whatever record is current.
    int64_t player(const char* field)
    {
        EXPECT_TRUE(LocatePlayer(DataM->Hraci, tab->ChosenPlayer()));
        return DataM->Hraci.FieldByName(field).AsInteger();
    }

    /// Runs body inside the next bet dialog shown.
    static void scriptDialog(std::function<void(TnSazka&)> body)
    {
        // Queued scripts are used in order by the next modal dialog. Returning mrCancel closes the
        // dialog once the body has run. Scripts run while the dialog is shown, so visibility and
        // layout checks hold.
        Prompts().modalScripts.push_back([body](QWidget* w) {
            auto* d = qobject_cast<TnSazka*>(w);
            EXPECT_NE(d, nullptr);
            if (d) {
                d->show();
                body(*d);
            }
            return int(mrCancel);
        });
    }
    /// Opens the bet dialog on a source and runs body inside it.
    void withDialog(const BetSource& source, std::function<void(TnSazka&)> body)
    {
        scriptDialog(body);
        ShowBetDialog(source);
    }

    TBetsTab* tab = nullptr;
};

// PasteKeyFaults returns the failed checks, so an empty list means every paste behaved as expected
// in both edits.
TEST_F(BetsTabTest, NewPlayerRefusesADepositPastedLongerThanItsEdit)
{
    // Both amounts take seven digits; eight pasted are refused, not cut.
    QStringList faults;
    ScriptNewPlayer("Vklad", [&](TFHrac& d) {
        for (QLineEdit* e : { d.Edit2, d.Edit3 })
            faults << PasteKeyFaults(e, "7654321", false) << PasteKeyFaults(e, "12345678", true);
    });
    tab->Button2Click();
    EXPECT_EQ(faults, QStringList());
    ASSERT_EQ(tab->ChosenPlayer(), "Vklad");
    EXPECT_EQ(player("FondP"), 0);
    EXPECT_EQ(player("FondF"), 0);
}

// The apostrophe in the name must not break the lookup or the deletion. Eva's bet must survive
// when O'Neil and his bet are removed.
TEST_F(BetsTabTest, NewPlayerRefillsTheListAndAPlayerWithAnApostropheIsDeletedAlone)
{
    addPlayer("Eva", 100, 100);
    Prompts().modalScripts.push_back([](QWidget* w) {
        auto* d = qobject_cast<TFHrac*>(w);
        d->Edit1->setText("O'Neil");
        d->Edit2->setText("500");
        d->Edit3->setText("5000");
        d->Button1Click();
        return int(mrOk);
    });
    tab->Button2Click();
    ASSERT_EQ(tab->ComboBox5->count(), 2);
    EXPECT_EQ(tab->ChosenPlayer(), "O'Neil");
    EXPECT_EQ(tab->DBEdit11->text(), "500");
    EXPECT_EQ(tab->DBEdit1->text(), "5000");

    // Each player books one bet so the deletion can be seen to leave exactly Eva's.
    withDialog({}, [](TnSazka& d) {
        d.Edits[0]->setText("7");
        d.Button1Click();
    });
    tab->ComboBox5->setCurrentIndex(tab->ComboBox5->findText("Eva"));
    tab->ComboBox5Change();
    withDialog({}, [](TnSazka& d) {
        d.Edits[0]->setText("9");
        d.Button1Click();
    });

    tab->ComboBox5->setCurrentIndex(tab->ComboBox5->findText("O'Neil"));
    tab->ComboBox5Change();
    // Two answers confirm the deletion prompts in turn.
    Prompts().answers = { mrOk, mrOk };
    tab->Button3Click();
    EXPECT_FALSE(LocatePlayer(DataM->Hraci, "O'Neil"));
    EXPECT_EQ(tab->ComboBox5->count(), 1);
    EXPECT_EQ(tab->ChosenPlayer(), "Eva");
    EXPECT_EQ(DataM->Sazky.RecordCount(), 1);
    EXPECT_TRUE(Prompts().texts().contains("Hráč O'Neil byl z evidence nenávratně odstraněn."));
}

// The 90 Kč price from the caption is debited from 1000, leaving 910. The same amount shows on the
// tab as -90.
TEST_F(BetsTabTest, PlainBetIsPricedBookedAndDebited)
{
    addPlayer("Jan", 1000, 1000);
    addPrize(5, 5, 300);
    scriptDialog([](TnSazka& d) {
        const QStringList numbers { "4", "15", "23", "60", "80" };
        for (int i = 0; i < 5; ++i)
            d.Edits[size_t(i)]->setText(numbers[i]);
        d.ComboBox1->setCurrentIndex(1); // 10 Kč
        d.DrawDayBoxes[1]->setChecked(true); // 1 + 2 = 3 draw days
        d.UpdateDrawDays();
        d.RepetitionBoxes[0]->setChecked(true); // 2
        d.UpdateRepetitions();
        d.CheckBox14->setChecked(true);
        d.CheckBox14Click();
        EXPECT_EQ(d.GroupBox1->title(), "Losování 3");
        EXPECT_EQ(d.CaptionText(), "Nová sázka: cena 90 Kč, výhra 1018000 Kč, 600 x");
        d.Button1Click();
        // Stays open and is reset for the next bet.
        EXPECT_TRUE(d.Edits[0]->text().isEmpty());
        EXPECT_EQ(d.ComboBox1->currentIndex(), 0);
        EXPECT_EQ(d.GroupBox1->title(), "Losování 1");
        EXPECT_TRUE(d.CheckBox14->isChecked());
    });
    tab->Button4Click(); // "Nová &Sázka"
    TTable& bets = DataM->Sazky;
    ASSERT_EQ(bets.RecordCount(), 1);
    bets.First();
    EXPECT_EQ(bets.FieldByName("Sazka").AsString(), "H 20");
    EXPECT_EQ(bets.FieldByName("SazkaH").AsInteger(), -90);
    EXPECT_EQ(bets.FieldByName("Tisk").AsString(), "A");
    EXPECT_EQ(bets.FieldByName("Sance").AsString(), "A");
    EXPECT_EQ(bets.FieldByName("C5").AsInteger(), 80);
    EXPECT_EQ(player("Stav"), 910);
    EXPECT_EQ(player("PocetS"), 3);
    EXPECT_EQ(tab->Edit11->text(), "-90");
}

TEST_F(BetsTabTest, GapsPastDatesAndTheFundLimit)
{
    // Jan has 10 Kč in cash and 100 in the fictive fund. The 5 Kč cash bet leaves 5, the fictive 5
    // Kč bet leaves 95, and the 10 Kč cash bet is refused.
    addPlayer("Jan", 10, 100);
    withDialog({}, [](TnSazka& d) {
        // 5, empty, 7 books the 5 alone.
        d.Edits[0]->setText("5");
        d.Edits[2]->setText("7");
        d.ShowPrice();
        EXPECT_EQ(d.NumbersPerBet, 1);
        d.Button1Click();
        // Yesterday: fictive, greyed.
        d.Calendar->setSelectedDate(QDate::currentDate().addDays(-1));
        EXPECT_TRUE(d.CheckBox1->isChecked());
        EXPECT_FALSE(d.CheckBox1->isEnabled());
        d.Edits[0]->setText("9");
        d.Button1Click();
        // Before the first draw of the game: back to today with a beep.
        const int beeps = Prompts().beeps();
        // 20 March 1994 lies before the game's first draw, so the calendar jumps back to today.
        // The next day is accepted and copied into the date edit.
        d.Calendar->setSelectedDate(QDate(1994, 3, 20));
        EXPECT_EQ(d.Calendar->selectedDate(), QDate::currentDate());
        EXPECT_EQ(Prompts().beeps(), beeps + 1);
        d.Calendar->setSelectedDate(QDate(1994, 3, 21));
        EXPECT_EQ(d.Edit1->text(), "21.3.1994");
        // Cash over the balance: refused, yet its date joins the tab's bet dates.
        d.CheckBox1->setEnabled(true);
        d.CheckBox1->setChecked(false);
        d.Calendar->setSelectedDate(QDate::currentDate().addDays(1));
        d.ComboBox1->setCurrentIndex(1);
        d.Edits[0]->setText("3");
        d.Button1Click();
    });
    EXPECT_GE(tab->ComboBox6->findText(FormatShortDate(QDate::currentDate().addDays(1))), 0);
    TTable& bets = DataM->Sazky;
    ASSERT_EQ(bets.RecordCount(), 2);
    bets.First();
    EXPECT_EQ(bets.FieldByName("C1").AsInteger(), 5);
    EXPECT_TRUE(bets.FieldByName("C2").IsNull());
    EXPECT_TRUE(bets.FieldByName("C3").IsNull());
    bets.Next();
    EXPECT_EQ(bets.FieldByName("Sazka").AsString(), "F  5");
    EXPECT_EQ(bets.FieldByName("Tisk").AsString(), "N");
    EXPECT_EQ(player("Stav"), 5);
    EXPECT_EQ(player("StavF"), 95);
    EXPECT_TRUE(Prompts().texts().contains(CashOverBalanceText));
}

// One booking writes a record per clipboard row at 5 Kč each. The three records debit 15 together,
// leaving 85.
TEST_F(BetsTabTest, WholeClipboardIsOneBookingWithOneDebit)
{
    addPlayer("Jan", 100, 0);
    BetSource s;
    s.mode = BetDialogMode::WholeClipboard;
    s.rows = { { 1, 2, 3 }, { 4, 5 }, { 6 } };
    withDialog(s, [](TnSazka& d) {
        EXPECT_FALSE(d.Edits[0]->isVisible());
        EXPECT_EQ(d.CaptionText(), "Nová sázka: cena 15 Kč, výhra 0 Kč, 0 x");
        d.Button1Click();
    });
    TTable& bets = DataM->Sazky;
    ASSERT_EQ(bets.RecordCount(), 3);
    for (bets.First(); !bets.Eof(); bets.Next())
        EXPECT_EQ(bets.FieldByName("SazkaH").AsInteger(), -5);
    EXPECT_EQ(player("Stav"), 85);
    EXPECT_EQ(player("PocetS"), 3);
    EXPECT_EQ(tab->ComboBox6->currentText(), "Vše");

    // Rows that are no bet refuse the whole booking.
    s.rows = { { 1, 2 }, { 7, 7 } };
    withDialog(s, [](TnSazka& d) { d.Button1Click(); });
    EXPECT_EQ(DataM->Sazky.RecordCount(), 3);
    EXPECT_EQ(player("Stav"), 85);

    // A stored system's rows with their count of numbers.
    s.mode = BetDialogMode::StoredSystem;
    s.numbersPerBet = 2;
    s.rows = { { 1, 2 }, { 3, 4 } };
    withDialog(s, [](TnSazka& d) {
        EXPECT_EQ(d.NumbersPerBet, 2);
        d.Button1Click();
    });
    EXPECT_EQ(DataM->Sazky.RecordCount(), 5);
    EXPECT_EQ(player("Stav"), 75);
}

TEST_F(BetsTabTest, RepeatTicksTheRepeatedBetAndTheComputerCannotBet)
{
    addPlayer("Jan", 100, 100);
    BetSource s;
    // The stored "F  15" and "A" set the fictive box, Šance and the first stake entry, matching
    // stakeIndex 0 in RepeatBet.
    s.mode = BetDialogMode::Repeat;
    s.numbers = { "1", "2", "3" };
    s.sazka = "F  15";
    s.sance = "A";
    s.drawDays = 4;
    s.repetitions = 105;
    withDialog(s, [](TnSazka& d) {
        EXPECT_TRUE(d.CheckBox1->isChecked());
        EXPECT_TRUE(d.CheckBox14->isChecked());
        EXPECT_EQ(d.ComboBox1->currentText(), "5     Kč");
        EXPECT_EQ(d.GroupBox1->title(), "Losování 4");
        EXPECT_EQ(d.GroupBox2->title(), "Opakování 105");
        EXPECT_EQ(d.Edits[2]->text(), "3");
    });

    // Once the computer player exists, the tab's new-bet button is disabled. In the dialog,
    // choosing that player disables booking.
    addPlayer(ComputerPlayerName, 100, 100);
    EXPECT_FALSE(tab->Button4->isEnabled());
    s = {};
    s.mode = BetDialogMode::ClipboardRow;
    s.numbers = { "5" };
    withDialog(s, [](TnSazka& d) {
        d.ComboBox2->setCurrentIndex(d.ComboBox2->findText(ComputerPlayerName));
        d.ComboBox2Change();
        EXPECT_FALSE(d.Button1->isEnabled());
        // The stake set by the user stays when the dialog is shown again.
        d.ComboBox1->setCurrentIndex(3);
        d.hide();
        d.show();
        EXPECT_EQ(d.ComboBox1->currentIndex(), 3);
    });
}

// Three single bets are booked first. Repeating the last of them adds a fourth record, after which
// the table's cursor stands on record 1 and the date filter on "Vše".
TEST_F(BetsTabTest, ARepeatEndsOnTheFirstBetOfAll)
{
    addPlayer("Jan", 1000, 0);
    for (const char* n : { "1", "2", "3" })
        withDialog({}, [n](TnSazka& d) {
            d.Edits[0]->setText(n);
            d.Button1Click();
        });
    TTable& bets = DataM->Sazky;
    bets.Last();
    scriptDialog([](TnSazka& d) { d.Button1Click(); });
    tab->Zopakovatszku1Click();
    EXPECT_EQ(bets.RecordCount(), 4);
    EXPECT_EQ(bets.RecNo(), 1);
    EXPECT_EQ(tab->ComboBox6->currentText(), "Vše");
}

TEST_F(BetsTabTest, TheDialogShowsEveryTextWholeInEachMode)
{
    addPlayer("Jan", 1000, 0);
    for (BetDialogMode m : { BetDialogMode::Plain, BetDialogMode::OwnAnalysis, BetDialogMode::Repeat,
             BetDialogMode::WholeClipboard, BetDialogMode::StoredSystem }) {
        BetSource s;
        s.mode = m;
        s.rows = { { 1, 2, 3 } };
        // The longest counts in the group titles: 12 draw days, 105 repetitions.
        s.drawDays = 12;
        s.repetitions = 105;
        withDialog(s, [m](TnSazka& d) {
            LayOut(&d);
            ExpectTextsFit(&d, "mode " + std::to_string(int(m)));
        });
    }
}

// Three bets fill two tickets: the first ticket pairs bets in panels A and B, and the third bet
// stands alone. Printing clears each printed bet's mark from "A" to "N".
TEST_F(BetsTabTest, TicketsPairBetsAndMarksFollowThePrint)
{
    addPlayer("Jan", 1000, 0);
    for (int i = 0; i < 3; ++i)
        withDialog({}, [i](TnSazka& d) {
            d.Edits[0]->setText(QString::number(10 + i));
            d.Button1Click();
        });
    ASSERT_EQ(DataM->Sazky.RecordCount(), 3);

    // A refused print leaves every mark.
    Prompts().answers = { mrYes };
    // The printer callback returns false, so no ticket counts as printed and every mark stays.
    EXPECT_EQ(PrintMarkedBets(DataM->Sazky, {}, [](const TQuickRep&) { return false; }), 0);
    for (DataM->Sazky.First(); !DataM->Sazky.Eof(); DataM->Sazky.Next())
        EXPECT_EQ(DataM->Sazky.FieldByName("Tisk").AsString(), "A");

    std::vector<std::vector<int>> printed;
    Prompts().messages.clear();
    Prompts().answers = { mrYes };
    const int tickets = PrintMarkedBets(DataM->Sazky, {}, [&printed](const TQuickRep& r) {
        std::vector<int> shown;
        for (const TQRElement& e : r.bands.at(1).elements)
            if (e.visible)
                shown.push_back(e.name.mid(7).toInt());
        printed.push_back(shown);
        return true;
    });
    EXPECT_EQ(tickets, 2);
    // Two tickets ask the next-ticket question once, between them.
    EXPECT_EQ(Prompts().texts().count(NextTicketQuestion), 1);
    ASSERT_EQ(printed.size(), 2u);
    // First ticket: 10 in panel A, 11 in panel B; the second holds 12 alone.
    EXPECT_NE(std::find(printed[0].begin(), printed[0].end(), 10), printed[0].end());
    // Panel B ids are the number plus 100, so 111 is number 11 on the first ticket.
    EXPECT_NE(std::find(printed[0].begin(), printed[0].end(), 111), printed[0].end());
    EXPECT_NE(std::find(printed[1].begin(), printed[1].end(), 12), printed[1].end());
    // Ids 101–195 belong to panel B, which must stay empty on the second ticket.
    EXPECT_EQ(std::count_if(printed[1].begin(), printed[1].end(), [](int id) { return id > 100 && id <= 195; }), 0);
    for (DataM->Sazky.First(); !DataM->Sazky.Eof(); DataM->Sazky.Next())
        EXPECT_EQ(DataM->Sazky.FieldByName("Tisk").AsString(), "N");

    Prompts().messages.clear();
    // With every mark now cleared, printing shows only the no-marked-bet message.
    PrintMarkedBets(DataM->Sazky, {}, [](const TQuickRep&) { return true; });
    EXPECT_EQ(Prompts().texts(), QStringList({ NoMarkedBetText }));
}

TEST_F(BetsTabTest, OldBetsDeletionAndTheDateList)
{
    addPlayer("Jan", 1000, 0);
    withDialog({}, [](TnSazka& d) {
        for (const char* n : { "1", "2", "3" }) {
            d.Edits[0]->setText(n);
            d.Button1Click();
        }
    });
    TTable& bets = DataM->Sazky;
    // The first bet is marked as drawn without a win, and the second as drawn with a 50 Kč win.
    // The third stays undrawn.
    bets.First();
    bets.Edit();
    bets.FieldByName("Projeto").SetAsBoolean(true);
    bets.Post();
    bets.Next();
    bets.Edit();
    bets.FieldByName("Projeto").SetAsBoolean(true);
    bets.FieldByName("Vyhra").SetAsInteger(50);
    bets.Post();
    tab->ComboBox5Change();
    EXPECT_EQ(tab->ComboBox6->count(), 2);
    Prompts().answers = { mrOk };
    tab->Button5Click();
    // One record goes, and the balance of 1000 − 3·5 = 985 is left untouched by the deletion.
    EXPECT_EQ(bets.RecordCount(), 2);
    EXPECT_EQ(player("Stav"), 985);
}

TEST_F(BetsTabTest, ManualEntryFillsTheClipboard)
{
    // Numbers read from the edits are stored ascending, so 40 and 3 become the row 3, 40.
    Prompts().modalScripts.push_back([](QWidget* w) {
        auto* r = qobject_cast<TRucne*>(w);
        EXPECT_NE(r, nullptr);
        r->show();
        r->Edits[0]->setText("40");
        r->Edits[1]->setText("3");
        r->ReadNumbers();
        r->Button3Click();
        // The 3 is already in another edit, so it is cleared and no third number is added.
        r->Edits[2]->setText("3"); // a number typed twice: nothing more
        r->LeftLast = 2;
        r->ReadNumbers();
        EXPECT_TRUE(r->Edits[2]->text().isEmpty());
        // The 3 left in the second edit pairs with the new 7 to make the second row, 3, 7.
        r->Edits[0]->setText("7");
        r->ReadNumbers();
        r->Button3Click();
        return int(mrCancel);
    });
    ST10->Zadnnovchsel1Click();
    const ClipboardRows rows = ST10->Clipboard->GridRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Numbers[0], 3);
    EXPECT_EQ(rows[0].Numbers[1], 40);
    EXPECT_EQ(rows[1].Numbers[0], 3);
    EXPECT_EQ(rows[1].Numbers[1], 7);

    // The change of the selected row starts from its numbers and replaces it.
    ST10->StringGrid3->setCurrentCell(1, 0);
    Prompts().modalScripts.push_back([](QWidget* w) {
        auto* r = qobject_cast<TRucne*>(w);
        r->show();
        EXPECT_EQ(r->Edits[0]->text(), "3");
        EXPECT_EQ(r->Edits[1]->text(), "7");
        r->Edits[1]->setText("8");
        r->ReadNumbers();
        r->Button3Click();
        return int(mrCancel);
    });
    ST10->Zmnavybranhodku1Click();
    const ClipboardRows changed = ST10->Clipboard->GridRows();
    ASSERT_EQ(changed.size(), 2u);
    EXPECT_EQ(changed[1].Numbers[1], 8);
}

TEST_F(BetsTabTest, StakePlanWindowComputesSavesAndRefusesADamagedFile)
{
    addPrize(3, 3, 50);
    TKVsadit w;
    w.Edit1->setText("3");
    w.Edit2->setText("1.5");
    w.Edit3->setText("10");
    w.Button2Click();
    // Ten days give ten grid rows. Day 1 stakes 5 Kč, and the 3-of-3 multiple of 50 gives 5·50 =
    // 250, or 245 after the stake.
    ASSERT_EQ(w.StringGrid->rowCount(), 10);
    QStringList day1;
    for (int c = 0; c < 8; ++c)
        day1 << w.StringGrid->item(0, c)->text();
    EXPECT_EQ(day1, QStringList({ "1", "", "5", "250", "245", "4900", "-5", "0" }));

    const QString path = TestHome() + "/SCHR/plan.kvs";
    Prompts().files = { path };
    w.Uloitszku1Click();
    ASSERT_TRUE(QFile::exists(path));

    TKVsadit other;
    Prompts().files = { path };
    // Loading the saved plan into a second window restores the inputs and all ten days.
    other.Button4Click();
    EXPECT_EQ(other.StringGrid->rowCount(), 10);
    EXPECT_EQ(other.Edit1->text(), "3");
    EXPECT_EQ(other.StringGrid->item(1, 2)->text(), "10");

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // The file is cut so that loading it must fail. The window keeps its plan and shows exactly
    // one message naming the file.
    f.resize(72 * 3 + 7);
    f.close();
    Prompts().files = { path };
    Prompts().messages.clear();
    other.Button4Click();
    EXPECT_EQ(other.StringGrid->rowCount(), 10);
    ASSERT_EQ(Prompts().texts().size(), 1);
    EXPECT_TRUE(Prompts().texts()[0].startsWith("Soubor plan.kvs není platný"));

    // No multiple for 4 of 4: nothing is computed.
    w.Edit1->setText("4");
    Prompts().messages.clear();
    w.Button2Click();
    EXPECT_TRUE(Prompts().texts().contains(StakePlanPrizeFaultText));
}
// A computation that stops at a refused input or at the prize table leaves one empty day on
// screen, not the earlier plan, so nothing of that plan is saved or printed as the current one.
TEST_F(BetsTabTest, StakePlanComputationThatStopsLeavesNoEarlierPlan)
{
    addPrize(3, 3, 50);
    const auto emptyDay = QStringList({ "", "", "", "", "", "", "0", "0" });
    struct Stop {
        QString k, days;
        bool prizeFault;
    };
    // The first case stops at the days input "x", and the second at the missing 4-of-4 multiple.
    // Only the second shows the prize fault.
    for (const Stop& stop : { Stop { "3", "x", false }, Stop { "4", "10", true } }) {
        SCOPED_TRACE(stop.k.toStdString());
        TKVsadit w;
        w.Edit1->setText("3");
        // A decimal comma is accepted as well as the point used in the test above.
        w.Edit2->setText("1,5");
        w.Edit3->setText("10");
        w.Button2Click();
        ASSERT_EQ(w.StringGrid->rowCount(), 10);
        w.Edit1->setText(stop.k);
        w.Edit3->setText(stop.days);
        Prompts().messages.clear();
        w.Button2Click();
        EXPECT_EQ(Prompts().texts().contains(StakePlanPrizeFaultText), stop.prizeFault);
        ASSERT_EQ(w.StringGrid->rowCount(), 1);
        QStringList cells;
        for (int c = 0; c < 8; ++c)
            cells << w.StringGrid->item(0, c)->text();
        EXPECT_EQ(cells, emptyDay);
        EXPECT_TRUE(w.Plan.rows.empty());
    }
}

// Leaving an input that holds no number beeps, an empty one too; a number in range does not.
TEST_F(BetsTabTest, StakePlanInputWithoutANumberBeepsOnLeaving)
{
    TKVsadit w;
    // Sends a focus-out event straight to the edit and returns how many beeps leaving it caused.
    const auto leave = [&](QLineEdit* edit, const QString& text) {
        edit->setText(text);
        const int before = Prompts().beeps();
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(edit, &out);
        return Prompts().beeps() - before;
    };
    for (QLineEdit* edit : { w.Edit1, w.Edit2, w.Edit3 })
        EXPECT_EQ(leave(edit, ""), 1);
    EXPECT_EQ(leave(w.Edit1, "5"), 0);
    EXPECT_EQ(leave(w.Edit2, "1,5"), 0);
    EXPECT_EQ(leave(w.Edit3, "30"), 0);
}

// A stake of 10 Kč over 4 draw days debits 40. In own-analysis mode, the dialog accepts and closes
// after one booking, and closing refreshes the tab.
TEST_F(BetsTabTest, WinsOverviewListsTheDrawnDaysAndOwnAnalysisClosesAfterItsBet)
{
    addPlayer("Jan", 1000, 0);
    addPrize(3, 2, 1);
    addPrize(3, 3, 15);
    const QDate day = QDate::currentDate();
    BetSource s;
    s.mode = BetDialogMode::OwnAnalysis;
    s.numbers = { "5", "12", "40" };
    bool closed = false;
    scriptDialog([&closed](TnSazka& d) {
        d.ComboBox1->setCurrentIndex(1); // 10 Kč
        d.DrawDayBoxes[2]->setChecked(true); // 1 + 3 = 4 draw days
        d.UpdateDrawDays();
        d.Button1Click();
        closed = d.result() == QDialog::Accepted;
    });
    ShowBetDialog(s);
    EXPECT_TRUE(closed) << "the own analysis' bet closes the dialog";
    ASSERT_EQ(DataM->Sazky.RecordCount(), 1);
    EXPECT_EQ(tab->Edit11->text(), "-40") << "closing refreshed the tab";

    // Draws on the first and the third day of the bet; none on the second and the fourth.
    std::mt19937 rng(1);
    StoredDraw first = RandomDraw(day, rng);
    first.numbers = { 5, 12, 40, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19 };
    StoredDraw third = first;
    third.date = day.addDays(2);
    third.numbers[2] = 20; // 40 not drawn: two hits
    StoreDraws({ first, third });
    DataM->Sazky.First();
    const QString text = BetWinsOverview(DataM->Sazky, DataM->Data, DataM->Tabulka, 0);
    const QStringList lines = text.split(QLatin1Char('\r'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3) << text.toStdString();
    EXPECT_EQ(lines[0], "Přehled výše výher:");
    // All three numbers hit on the first day, paying 15 × 10 = 150 Kč. On the third day two hit,
    // paying 1 × 10 = 10 Kč. Days without a draw get no line.
    EXPECT_TRUE(lines[1].endsWith("p.u.č. 3     150 Kč")) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].endsWith("p.u.č. 2     10 Kč")) << lines[2].toStdString();

    // An empty prize table pays nothing; the drawn days are listed all the same.
    DataM->Tabulka.EmptyTable();
    const QStringList unpaid
        = BetWinsOverview(DataM->Sazky, DataM->Data, DataM->Tabulka, 0).split(QLatin1Char('\r'), Qt::SkipEmptyParts);
    ASSERT_EQ(unpaid.size(), 3);
    EXPECT_EQ(unpaid[1], QString(lines[1]).replace("150 Kč", "0 Kč"));
    EXPECT_EQ(unpaid[2], QString(lines[2]).replace("10 Kč", "0 Kč"));
}

} // namespace
