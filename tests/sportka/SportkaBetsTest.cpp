// The Sportka Sázky tab, its bet dialog in every mode, the evaluation of its bets and the
// bet-slip print of a started Sportka game.
#include "SportkaFixture.h"

#include "common/Bets.h"
#include "platform/Dates.h"
#include "platform/Report.h"
#include "reports/F_SptkT.h"
#include "shell/bets/BetsTab.h"
#include "shell/bets/F_Hrac.h"
#include "shell/start/SInit.h"
#include "sportka/F_NSazkaS.h"
#include "sportka/SBets.h"

#include "support/TestSupport.h"
#include "support/TierClipboardHost.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace
{
// The next Sunday from today (today when it is one): a date every bet accepts.
QDate nextSunday()
{
    // Starts from today, so a Sunday today is returned as it is; the loop ends within six steps.
    QDate d = QDate::currentDate();
    while (d.dayOfWeek() != Qt::Sunday)
        d = d.addDays(1);
    return d;
}

// Fixture that starts a Sportka game, keeps its Sázky tab in tab and pins CastkaS and SanceS at
// 10, so each expected amount below is a count of columns and draws times 10.
class SportkaBetsTest : public SportkaTest
{
protected:
    void SetUp() override
    {
        // Every test needs a running game, and the ASSERT ends SetUp so no test body runs with a
        // null tab.
        ASSERT_TRUE(Start());
        tab = Sportka->BetsTab;
        ASSERT_NE(tab, nullptr);
        Settings->CastkaS = 10;
        Settings->SanceS = 10;
        // Clears messages left by the start, so texts() checks only see prompts raised by the test
        // itself.
        Prompts().messages.clear();
    }

    // Adds the player and makes it the tab's selection. Refilling the player list is what lets
    // later dialogs and filters see the new name.
    void addPlayer(const QString& name, int cash, int fictive)
    {
        AddPlayer(DataS->Hraci, name, cash, fictive);
        Sportka->SelectedPlayer = name;
        tab->FillPlayerList();
    }

    // Moves the Hraci cursor to name and reads one numeric field. A missing player fails the test,
    // but the field is still read from whatever row is current.
    int64_t player(const QString& name, const char* field)
    {
        EXPECT_TRUE(LocatePlayer(DataS->Hraci, name));
        return DataS->Hraci.FieldByName(field).AsLargeInt();
    }

    /// Runs body inside the next bet dialog shown.
    static void scriptDialog(std::function<void(TNSazkaS&)> body)
    {
        // The script is queued before the dialog opens, and the next modal run pops it. It shows
        // the dialog so isVisible checks mean something, runs body and then ends the run as
        // mrCancel, even when body has already closed the dialog.
        Prompts().modalScripts.push_back([body](QWidget* w) {
            auto* d = qobject_cast<TNSazkaS*>(w);
            EXPECT_NE(d, nullptr);
            if (d) {
                d->show();
                body(*d);
            }
            return int(mrCancel);
        });
    }
    void withDialog(const LottoBetSource& source, std::function<void(TNSazkaS&)> body)
    {
        // Order matters: the script must be queued before ShowBetDialogS runs the dialog modally,
        // or the dialog would run without it.
        scriptDialog(body);
        ShowBetDialogS(source);
    }

    static void type(TNSazkaS& d, const std::vector<QString>& numbers)
    {
        // All edits are cleared first so numbers from an earlier call never linger in the higher
        // edits. ShowPrice then recomputes the caption price from what was typed.
        for (QLineEdit* e : d.Edits)
            e->clear();
        for (size_t i = 0; i < numbers.size(); ++i)
            d.Edits[i]->setText(numbers[i]);
        d.ShowPrice();
    }

    static void onSunday(TNSazkaS& d)
    {
        // Picks a date every bet accepts and runs the dialog's date handler, so its date-dependent
        // state follows the calendar.
        d.Calendar->setSelectedDate(nextSunday());
        d.CalendarChange();
    }

    /// The bets of all players in table order: Jmeno, Cislo, Sazka.
    std::vector<std::tuple<QString, int, QString>> allBets()
    {
        // Drops the player filter so the rows of every player are listed, and leaves the table
        // unfiltered.
        TTable& b = DataS->Sazky;
        b.SetFiltered(false);
        std::vector<std::tuple<QString, int, QString>> out;
        for (b.First(); !b.Eof(); b.Next())
            out.emplace_back(b.FieldByName("Jmeno").AsString(), b.FieldByName("Cislo").AsInteger(),
                b.FieldByName("Sazka").AsString());
        return out;
    }

    TBetsTab* tab = nullptr;
};

TEST_F(SportkaBetsTest, ASingleBetIsPricedCheckedAgainAndBooked)
{
    // The dialog needs a selected player: 1000 real and 1000 fictive cash.
    addPlayer("Jana", 1000, 1000);
    scriptDialog([](TNSazkaS& d) {
        EXPECT_EQ(d.windowTitle(), "Sportka I a II tah");
        onSunday(d);
        type(d, { "1", "5", "8", "17", "23", "49", "30", "31" });
        // Box 1 adds draw day 2 to the default day 1, so Losovat becomes 3 and the price is taken
        // three times.
        d.DrawDayBoxes[1]->setChecked(true); // 1 + 2
        d.UpdateDrawDays();
        // Ticking CheckBox14 is stored as Sance A and adds SanceS once to the per-draw price.
        d.CheckBox14->setChecked(true);
        d.CheckBox14Click();
        EXPECT_EQ(d.GroupBox1->title(), "Losování 3");
        EXPECT_EQ(d.ShownSystem(), 8);
        // Eight numbers form System 8, which is C(8,6) = 28 columns. That gives 28 × 10 + 10 = 290
        // per draw, and 290 × 3 = 870.
        EXPECT_EQ(d.CaptionText(), "Nová sázka: cena 870 Kč, Jana");

        // Typed without leaving the edits: the save checks the numbers itself.
        type(d, { "1", "5", "8", "17", "23", "5" });
        // A repeated 5 and an out-of-range 50 are each refused with no row booked. Five numbers
        // raise the too-few message.
        d.Button1Click();
        EXPECT_EQ(DataS->Sazky.RecordCount(), 0);
        type(d, { "1", "5", "8", "17", "23", "50" });
        d.Button1Click();
        EXPECT_EQ(DataS->Sazky.RecordCount(), 0);
        type(d, { "1", "5", "8", "17", "23" });
        d.Button1Click();
        EXPECT_TRUE(Prompts().texts().contains("Pozor! Nelze vsadit méně jak 6 čísel !!!"));

        type(d, { "1", "5", "8", "17", "23", "49", "30", "31" });
        // The valid eight numbers book the bet. The dialog then clears the edits and resets the
        // group title to Losování 1, but keeps CheckBox14 ticked.
        d.Button1Click();
        // Stays open, reset for the next bet.
        EXPECT_TRUE(d.Edits[0]->text().isEmpty());
        EXPECT_EQ(d.GroupBox1->title(), "Losování 1");
        EXPECT_TRUE(d.CheckBox14->isChecked());
    });
    // Button4Click opens the bet dialog that runs the script above.
    tab->Button4Click();
    TTable& b = DataS->Sazky;
    ASSERT_EQ(b.RecordCount(), 1);
    b.First();
    EXPECT_EQ(b.FieldByName("Sazka").AsString(), "H 290");
    EXPECT_EQ(b.FieldByName("System").AsInteger(), 8);
    EXPECT_EQ(b.FieldByName("Losovat").AsInteger(), 3);
    EXPECT_EQ(b.FieldByName("Sance").AsString(), "A");
    EXPECT_EQ(b.FieldByName("C8").AsInteger(), 31);
    EXPECT_EQ(b.FieldByName("Datum").AsDate(), nextSunday());
    // Stav goes from 1000 to 1000 − 870 = 130, and PocetS counts three draws for the one row.
    EXPECT_EQ(player("Jana", "Stav"), 130);
    EXPECT_EQ(player("Jana", "PocetS"), 3);
    // Edit11 shows the debit as a negative amount, and the bet date joins the ComboBox6 date list.
    EXPECT_EQ(tab->Edit11->text(), "-870");
    EXPECT_NE(tab->ComboBox6->findText(FormatShortDate(nextSunday())), -1);
}

TEST_F(SportkaBetsTest, DateRulesFundLimitAndTheComputer)
{
    // Ten real cash means a single 10 Kč bet uses up the balance exactly.
    addPlayer("Jana", 10, 100);
    withDialog({}, [](TNSazkaS& d) {
        // Yesterday forces the fictive fund; a later future date enables the box but keeps it ticked.
        d.Calendar->setSelectedDate(QDate::currentDate().addDays(-1));
        EXPECT_TRUE(d.CheckBox1->isChecked());
        EXPECT_FALSE(d.CheckBox1->isEnabled());
        d.Calendar->setSelectedDate(QDate::currentDate().addDays(30));
        EXPECT_TRUE(d.CheckBox1->isEnabled());
        EXPECT_TRUE(d.CheckBox1->isChecked());
        EXPECT_TRUE(IsLottoBetDay(d.Rules, d.BetDate()));
        // Before the first Sportka draw: today, moved to a bet day.
        d.Calendar->setSelectedDate(QDate(1957, 1, 1));
        EXPECT_GE(d.BetDate(), QDate::currentDate());
        EXPECT_TRUE(IsLottoBetDay(d.Rules, d.BetDate()));

        // A price equal to the balance passes; the next one is refused.
        d.CheckBox1->setChecked(false);
        onSunday(d);
        type(d, { "1", "2", "3", "4", "5", "6" });
        // With CheckBox1 unticked the bet is paid from real cash. The first bet takes Stav from 10
        // to 0; the second, priced above the remaining 0, is refused with CashOverBalanceText.
        d.Button1Click();
        type(d, { "1", "2", "3", "4", "5", "6" });
        d.Button1Click();
        EXPECT_TRUE(Prompts().texts().contains(CashOverBalanceText));
    });
    EXPECT_EQ(DataS->Sazky.RecordCount(), 1);
    EXPECT_EQ(player("Jana", "Stav"), 0);

    // Adding the computer player also selects it on the tab, and the dialog's player list follows
    // that selection.
    addPlayer(ComputerPlayerName, 1000, 1000);
    LottoBetSource row;
    // ClipboardRow hands the dialog one row of six numbers.
    row.mode = LottoBetMode::ClipboardRow;
    row.numbers = { "1", "2", "3", "4", "5", "6" };
    withDialog(row, [](TNSazkaS& d) {
        // The list opens on the tab's player; the computer still books nothing.
        EXPECT_EQ(d.ComboBox2->currentText(), ComputerPlayerName);
        // With the computer selected, Button1Click only beeps: the counter rises by exactly one
        // and no row is booked.
        const int beeps = Prompts().beeps();
        d.Button1Click();
        EXPECT_EQ(Prompts().beeps(), beeps + 1);
        // Changing the player through ComboBox2Change toggles Button1: enabled for Jana, disabled
        // for the computer.
        d.ComboBox2->setCurrentIndex(d.ComboBox2->findText("Jana"));
        d.ComboBox2Change();
        EXPECT_TRUE(d.Button1->isEnabled());
        d.ComboBox2->setCurrentIndex(d.ComboBox2->findText(ComputerPlayerName));
        d.ComboBox2Change();
        EXPECT_FALSE(d.Button1->isEnabled());
    });
    // Unfiltered, the table still holds only Jana's earlier bet.
    DataS->Sazky.SetFiltered(false);
    EXPECT_EQ(DataS->Sazky.RecordCount(), 1);
}

TEST_F(SportkaBetsTest, RowModesBookOneRowPerTicketAndOneDebit)
{
    addPlayer("Jana", 10000, 10000);
    LottoBetSource clip;
    clip.mode = LottoBetMode::WholeClipboard;
    // 25 rows that differ only in their first number.
    for (int r = 0; r < 25; ++r)
        clip.rows.push_back({ 1 + r, 26, 27, 28, 29, 30 });
    withDialog(clip, [](TNSazkaS& d) {
        // Row modes hide the number edits and CheckBox14. TicketCount holds the number of rows
        // handed over.
        EXPECT_FALSE(d.Edits[0]->isVisible());
        EXPECT_FALSE(d.CheckBox14->isVisible());
        EXPECT_EQ(d.Label6->text(), "Sázka schránky - Vyberte hráče");
        EXPECT_EQ(d.TicketCount, 25);
        onSunday(d);
        d.DrawDayBoxes[1]->setChecked(true);
        d.UpdateDrawDays();
        // Draw days 1 + 2 = 3, so 25 rows × 10 × 3 = 750.
        EXPECT_EQ(d.CaptionText(), "Nová sázka: cena 750 Kč, Jana");
        // Leaving only day 2 books 25 rows at H 10 each, with one debit of 25 × 10 × 2 = 500.
        // After a row-mode booking the dialog closes itself.
        d.DrawDayBoxes[0]->setChecked(false);
        d.UpdateDrawDays();
        d.Button1Click();
        EXPECT_FALSE(d.isVisible());
    });
    // 10000 − 500 = 9500, and PocetS rises by 25 rows × 2 = 50.
    EXPECT_EQ(player("Jana", "Stav"), 9500);
    EXPECT_EQ(player("Jana", "PocetS"), 50);
    std::vector<std::tuple<QString, int, QString>> rows = allBets();
    ASSERT_EQ(rows.size(), 25u);
    // Cislo numbers the rows from 1, so the last clipboard row is 25.
    EXPECT_EQ(rows.back(), std::make_tuple(QStringLiteral("Jana"), 25, QStringLiteral("H 10")));

    // Every non-winning ticket, fictive: "F  " and Cislo running on.
    LottoBetSource tickets;
    // These tickets are booked on the fictive fund: Cislo continues at 26 and 27, StavF drops by 2
    // × 10 and PocetFS counts 2.
    tickets.mode = LottoBetMode::AllTickets;
    tickets.rows = { { 1, 2, 3, 4, 5, 6 }, { 7, 8, 9, 10, 11, 12 } };
    withDialog(tickets, [](TNSazkaS& d) {
        EXPECT_EQ(d.Label6->text(), "Sázka navýherních sázenek Vyberte hráče");
        EXPECT_EQ(d.HelpContext, 262);
        onSunday(d);
        d.CheckBox1->setChecked(true);
        d.Button1Click();
    });
    rows = allBets();
    ASSERT_EQ(rows.size(), 27u);
    EXPECT_EQ(rows.back(), std::make_tuple(QStringLiteral("Jana"), 27, QStringLiteral("F  10")));
    EXPECT_EQ(player("Jana", "StavF"), 9980);
    EXPECT_EQ(player("Jana", "PocetFS"), 2);

    // A stored system whose rows hold a repeated number refuses the whole booking.
    LottoBetSource stored;
    stored.mode = LottoBetMode::StoredSystem;
    // The second row repeats 1, so neither row is booked and Stav stays at 9500.
    stored.rows = { { 1, 2, 3, 4, 5, 6 }, { 1, 1, 3, 4, 5, 6 } };
    withDialog(stored, [](TNSazkaS& d) {
        onSunday(d);
        d.Button1Click();
    });
    EXPECT_EQ(allBets().size(), 27u);
    EXPECT_EQ(player("Jana", "Stav"), 9500);

    // A full system of eight numbers bet whole: one row, System 8, 28 columns.
    LottoBetSource full;
    full.mode = LottoBetMode::FullSystem;
    // The numbers are given unsorted to show that the stored row keeps them in entry order.
    full.rows = { { 40, 3, 17, 9, 22, 31, 5, 11 } };
    withDialog(full, [](TNSazkaS& d) {
        EXPECT_EQ(d.NumberCount, 8);
        EXPECT_EQ(d.ShownSystem(), 8);
        onSunday(d);
        d.Button1Click();
    });
    // Bet whole, the system is one row of C(8,6) = 28 columns × 10 = 280, so Stav ends at 9500 −
    // 280 = 9220.
    rows = allBets();
    ASSERT_EQ(rows.size(), 28u);
    EXPECT_EQ(rows.back(), std::make_tuple(QStringLiteral("Jana"), 28, QStringLiteral("H 280")));
    DataS->Sazky.Last();
    EXPECT_EQ(DataS->Sazky.FieldByName("System").AsInteger(), 8);
    EXPECT_EQ(DataS->Sazky.FieldByName("C1").AsInteger(), 40); // entry order
    EXPECT_EQ(player("Jana", "Stav"), 9220);
}

TEST_F(SportkaBetsTest, HandedOverNumbersAndTheHundredPercentSystem)
{
    // No fictive cash, so every bet here is paid from real cash.
    addPlayer("Jana", 2000, 0);
    // One ticket of the search for non-winning tickets: its six numbers, booked as a single bet;
    // the dialog stays open.
    LottoBetSource ticket;
    ticket.mode = LottoBetMode::OneTicket;
    ticket.numbers = { "4", "9", "16", "25", "36", "49" };
    // OneTicket fills the six edits, hides Button3 and keeps the player list. After booking, the
    // dialog stays open for the next ticket.
    withDialog(ticket, [](TNSazkaS& d) {
        EXPECT_FALSE(d.Button3->isVisible());
        EXPECT_TRUE(d.ComboBox2->isVisible());
        EXPECT_EQ(d.Edits[5]->text(), "49");
        onSunday(d);
        d.Button1Click();
        EXPECT_TRUE(d.isVisible());
    });
    // The own analysis hands over up to seven numbers and the dialog closes after the bet.
    LottoBetSource own;
    own.mode = LottoBetMode::OwnAnalysis;
    own.numbers = { "1", "2", "3", "4", "5", "6", "7" };
    // Seven numbers show as System 7, and this booking closes the dialog.
    withDialog(own, [](TNSazkaS& d) {
        EXPECT_EQ(d.ShownSystem(), 7);
        onSunday(d);
        d.Button1Click();
        EXPECT_FALSE(d.isVisible());
    });
    // The 100 % system: 176 columns on one draw day.
    LottoBetSource full;
    full.mode = LottoBetMode::Full100;
    // 176 rows whose first number cycles through 1..40; each is booked as its own row.
    for (int r = 0; r < 176; ++r)
        full.rows.push_back({ 1 + r % 40, 41, 42, 43, 44, 45 });
    withDialog(full, [](TNSazkaS& d) {
        EXPECT_EQ(d.TicketCount, 176);
        EXPECT_EQ(d.HelpContext, 262);
        onSunday(d);
        d.Button1Click();
    });
    // The rows are 1 ticket + 1 own-analysis bet + 176 = 178. Seven numbers make C(7,6) = 7
    // columns = 70, and 176 × 10 = 1760, so Stav ends at 2000 − 1840 = 160.
    const auto rows = allBets();
    ASSERT_EQ(rows.size(), 178u);
    EXPECT_EQ(std::get<2>(rows[0]), "H 10");
    EXPECT_EQ(std::get<2>(rows[1]), "H 70"); // seven numbers: 7 columns
    EXPECT_EQ(player("Jana", "Stav"), 2000 - 10 - 70 - 1760);
    EXPECT_EQ(player("Jana", "PocetS"), 178);
}

TEST_F(SportkaBetsTest, RepeatCopiesTheBetAndTheComputerCannotBet)
{
    addPlayer("Jana", 1000, 1000);
    withDialog({}, [](TNSazkaS& d) {
        onSunday(d);
        type(d, { "4", "8", "15", "16", "23", "42" });
        // Fictive cash with draw days 2 + 3 + 6 = 11 and day 1 cleared.
        d.CheckBox1->setChecked(true);
        for (size_t i : { 1u, 2u, 3u }) // 2 + 3 + 6
            d.DrawDayBoxes[i]->setChecked(true);
        d.DrawDayBoxes[0]->setChecked(false);
        d.UpdateDrawDays();
        d.Button1Click();
    });
    DataS->Sazky.First();
    // Losovat stores the sum of the ticked day values.
    ASSERT_EQ(DataS->Sazky.FieldByName("Losovat").AsInteger(), 11);
    // The repeat dialog arrives filled from the current bet: its numbers, the fund box and each
    // day box, with the player list hidden.
    scriptDialog([](TNSazkaS& d) {
        EXPECT_EQ(d.Edits[5]->text(), "42");
        EXPECT_TRUE(d.CheckBox1->isChecked());
        EXPECT_FALSE(d.DrawDayBoxes[0]->isChecked());
        EXPECT_TRUE(d.DrawDayBoxes[1]->isChecked());
        EXPECT_TRUE(d.DrawDayBoxes[2]->isChecked());
        EXPECT_TRUE(d.DrawDayBoxes[3]->isChecked());
        EXPECT_EQ(d.DrawDays, 11);
        EXPECT_FALSE(d.ComboBox2->isVisible());
        onSunday(d);
        d.Button1Click();
    });
    // Zopakovatszku1Click repeats the bet at the cursor, which First placed there. PocetFS then
    // holds 11 + 11 = 22 draws, and Sportka->Tag is back at 0 afterwards.
    tab->Zopakovatszku1Click();
    EXPECT_EQ(DataS->Sazky.RecordCount(), 2);
    EXPECT_EQ(player("Jana", "PocetFS"), 22);
    EXPECT_EQ(Sportka->Tag, 0);

    // With the players gone, a repeat is refused as every other bet is.
    DataS->Hraci.First();
    DataS->Hraci.Delete();
    ASSERT_TRUE(DataS->Hraci.IsEmpty());
    Prompts().messages.clear();
    const size_t runs = Prompts().modalRuns.size();
    // Once the only player is deleted, the repeat stops at NoPlayersText before any modal run, so
    // the script count and the bet rows stay unchanged.
    tab->Zopakovatszku1Click();
    EXPECT_EQ(Prompts().texts(), QStringList { NoPlayersText });
    EXPECT_EQ(Prompts().modalRuns.size(), runs) << "no dialog";
    EXPECT_EQ(DataS->Sazky.RecordCount(), 2);
    EXPECT_EQ(Sportka->Tag, 0);
}

TEST_F(SportkaBetsTest, AWinningDrawIsFoundAWinTypedByHandAndFundsRecalculated)
{
    addPlayer("Jana", 1000, 1000);
    const QDate sunday(2026, 11, 29);
    // The chosen Sunday already lies behind the current date, so the bet is booked as fictive F 10
    // although CheckBox1 is never ticked.
    withDialog({}, [sunday](TNSazkaS& d) {
        d.Calendar->setSelectedDate(sunday);
        type(d, { "1", "2", "3", "4", "5", "6" });
        d.Button1Click();
    });
    // A bet in the past is always fictive.
    DataS->Sazky.First();
    EXPECT_EQ(DataS->Sazky.FieldByName("Sazka").AsString(), "F 10");
    // One stored draw day holds both draws. Among the first six numbers of draw I, 1, 2, 3 and 4
    // match the bet; draw II shares none.
    StoreDays({ SportkaDay(sunday, { 1, 2, 3, 4, 40, 41, 6 }, std::array<int, 7> { 10, 11, 12, 13, 14, 15, 16 }) });

    // Evaluation marks the bet VyhraOk A and enables Button11 for typing a win by hand.
    tab->EvaluateClick(89);
    TTable& b = DataS->Sazky;
    b.First();
    EXPECT_EQ(b.FieldByName("VyhraOk").AsString(), "A");
    EXPECT_TRUE(tab->Button11->isEnabled());

    // Button11Click reads the win from the queued input 500, so StavF becomes 1000 − 10 + 500 =
    // 1490.
    Prompts().inputs = { QStringLiteral("500") };
    tab->Button11Click();
    b.First();
    EXPECT_EQ(b.FieldByName("Vyhra").AsFloat(), 500.0);
    EXPECT_EQ(player("Jana", "StavF"), 1490);

    // The overview names both draws; draw I has 4 hits.
    b.First();
    EXPECT_EQ(SportkaWinsOverview(DataS->Sazky, DataS->Data),
        "Přehled dosažených výher:\r\r29.11.2026  I.tah: 4,  II.tah: 0  Ok\r");

    // The recalculation keeps the typed win.
    Sportka->Pepotatvhry2Click();
    EXPECT_EQ(player("Jana", "StavF"), 1490);
}

TEST_F(SportkaBetsTest, DeletingOldBetsAndThePlayerKeepsOthers)
{
    // Two players, one of them with an apostrophe in the name.
    addPlayer("O'Neil", 1000, 0);
    addPlayer("Jana", 1000, 0);
    // Each player is selected on the tab before its dialog opens and books two bets.
    for (const char* name : { "O'Neil", "Jana" }) {
        tab->ComboBox5->setCurrentIndex(tab->ComboBox5->findText(name));
        tab->ComboBox5Change();
        withDialog({}, [](TNSazkaS& d) {
            onSunday(d);
            type(d, { "1", "2", "3", "4", "5", "6" });
            d.Button1Click();
            type(d, { "7", "8", "9", "10", "11", "12" });
            d.Button1Click();
        });
    }
    ASSERT_EQ(allBets().size(), 4u);
    tab->ComboBox5->setCurrentIndex(tab->ComboBox5->findText("O'Neil"));
    tab->ComboBox5Change();
    // ComboBox5Change filters Sazky to O'Neil, leaving 2 of the 4 rows.
    EXPECT_EQ(DataS->Sazky.RecordCount(), 2);
    // Two OK answers carry Button3Click through both of its questions; O'Neil's rows go and Jana's
    // two stay.
    Prompts().answers = { mrOk, mrOk };
    tab->Button3Click();
    const auto rows = allBets();
    ASSERT_EQ(rows.size(), 2u);
    for (const auto& r : rows)
        EXPECT_EQ(std::get<0>(r), "Jana");
}

TEST_F(SportkaBetsTest, TheSportkaFilterNamesFollowTheTabsPlayerAndDate)
{
    addPlayer("Jana", 1000, 1000);
    addPlayer("Petr", 1000, 1000);
    const QDate past(2026, 11, 29);
    for (const char* name : { "Jana", "Petr" }) {
        tab->ComboBox5->setCurrentIndex(tab->ComboBox5->findText(name));
        tab->ComboBox5Change();
        // Each player books one bet on the coming Sunday and one on the past date.
        withDialog({}, [past](TNSazkaS& d) {
            onSunday(d);
            type(d, { "1", "2", "3", "4", "5", "6" });
            d.Button1Click();
            d.Calendar->setSelectedDate(past);
            type(d, { "7", "8", "9", "10", "11", "12" });
            d.Button1Click();
        });
    }
    tab->ComboBox5->setCurrentIndex(tab->ComboBox5->findText("Jana"));
    // The filters are rebuilt from an unfiltered table: first by the tab's player, then
    // FillBetDatesS lists that player's dates.
    DataS->Sazky.SetFiltered(false);
    FilterBetsByPlayerS();
    EXPECT_EQ(DataS->Sazky.RecordCount(), 2);
    FillBetDatesS();
    // Three entries, with the past date at index 1. Picking it leaves Jana's single past bet, the
    // one that starts with 7.
    ASSERT_EQ(tab->ComboBox6->count(), 3);
    EXPECT_EQ(tab->ComboBox6->itemText(1), FormatShortDate(past));
    tab->ComboBox6->setCurrentIndex(1);
    FilterBetsByPlayerAndDateS();
    ASSERT_EQ(DataS->Sazky.RecordCount(), 1);
    EXPECT_EQ(DataS->Sazky.FieldByName("Jmeno").AsString(), "Jana");
    EXPECT_EQ(DataS->Sazky.FieldByName("C1").AsInteger(), 7);
}

TEST_F(SportkaBetsTest, ATicketListGoesIntoTheSportkaClipboard)
{
    Settings->Schranka = 1000;
    QWidget page;
    TierClipboardHost host;
    host.game = GameId::Sportka;
    // Builds a bare Sportka clipboard tab with seven tier labels; InsertListIntoClipboardS fills
    // this tab while it exists.
    MakeTierHostControls(host, &page, { "6:0", "5:1", "4:2", "3:3", "2:4", "1:5", "0:6" });
    auto* side = new QVBoxLayout(&page);
    side->addWidget(host.grid);
    auto clipboard = std::make_unique<TTierClipboardTab>(host, side);

    const std::vector<std::vector<int>> tickets { { 1, 2, 3, 4, 5, 6 }, { 10, 20, 30, 40, 45, 49 } };
    // The empty clipboard takes the list with no answer queued.
    ASSERT_TRUE(InsertListIntoClipboardS(tickets));
    ClipboardRows rows = clipboard->GridRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].Numbers[5], 49);
    // Suma is the row total: 10 + 20 + 30 + 40 + 45 + 49 = 194.
    EXPECT_EQ(rows[1].Suma, 194);

    // A clipboard that holds rows asks first: "No" appends after them, "Cancel" puts nothing in.
    Prompts().answers = { mrNo };
    ASSERT_TRUE(InsertListIntoClipboardS({ { 7, 8, 9, 10, 11, 12 } }));
    EXPECT_EQ(clipboard->GridRows().size(), 3u);
    Prompts().answers = { mrCancel };
    EXPECT_FALSE(InsertListIntoClipboardS({ { 13, 14, 15, 16, 17, 18 } }));
    EXPECT_EQ(clipboard->GridRows().size(), 3u);

    // Once the clipboard tab is destroyed, the insertion reports false.
    clipboard.reset();
    EXPECT_FALSE(InsertListIntoClipboardS(tickets));
}

TEST(SportkaTicket, MarkPositionsAndTheMarksOfAFewBets)
{
    // Expected points of single marks: 4 sits 47 to the right of 1 on the same line, 25 sits 90
    // below 1, and a number in a later panel (150 + 49) has the same height as 49.
    EXPECT_EQ(LottoTicketMarkPosition(1), QPoint(3, 88));
    EXPECT_EQ(LottoTicketMarkPosition(4), QPoint(3 + 47, 88));
    EXPECT_EQ(LottoTicketMarkPosition(25), QPoint(3, 88 + 90));
    EXPECT_EQ(LottoTicketMarkPosition(26), QPoint(3 + 15, 88 + 89));
    EXPECT_EQ(LottoTicketMarkPosition(49), QPoint(3, 88 + 179));
    EXPECT_EQ(LottoTicketMarkPosition(351), QPoint(238, 313));
    EXPECT_EQ(LottoTicketMarkPosition(150 + 49), QPoint(238, 88 + 179));
    EXPECT_EQ(LottoTicketMarkPosition(409), QPoint(316, 343));
    EXPECT_EQ(LottoTicketMarkPosition(401), QPoint(345, 177));
    // LottoNumberMark(panel, number) gives (panel − 1) × 50 + number, here 7 × 50 + 49 = 399.
    EXPECT_EQ(LottoNumberMark(8, 49), 399);

    struct Case {
        const char* what;
        LottoTicket ticket;
        std::vector<int> marks;
    } cases[] = {
        { "two plain bets on a Sunday, one draw day, Šance",
            { GameId::Sportka, QDate(2026, 12, 20), 6, 1, true, { { 1, 2, 3, 4, 5, 49 }, { 10, 20, 30, 40, 45, 49 } } },
            { 1, 2, 3, 4, 5, 49, 50, 60, 70, 80, 90, 95, 99, 405 } },
        { "a system of ten on a Wednesday, twelve days, no Šance",
            { GameId::Sportka, QDate(2026, 12, 16), 10, 12, false, { { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 } } },
            { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 100, 400, 405, 406, 407, 408, 409 } },
        { "seven draw days; empty, 0 and 50 mark nothing",
            { GameId::Sportka, QDate(2026, 12, 17), 6, 7, true, { { 0, 50, 7 } } }, { 7, 405, 408 } },
        { "5 ze 40 marks its game, systems from 6 and numbers to 40",
            { GameId::Ze40, QDate(2026, 12, 20), 6, 5, true, { { 1, 40, 41, 2, 3, 4 } } },
            { 1, 2, 3, 4, 40, 150, 200, 406, 407 } },
    };
    // Each case lists every mark of its ticket in ascending order. The second bet of the first
    // case appears as 50 + n.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LottoTicketMarks(c.ticket), c.marks);
    }

    // The print form shows the same marks that LottoTicketMarks gives, each as a 16-point bullet,
    // and Erase clears them.
    TSptkT form(2);
    form.Show(cases[0].ticket);
    EXPECT_EQ(form.ShownMarks(), cases[0].marks);
    EXPECT_EQ(form.QuickReport1.element("QRLabel1").text, "•");
    EXPECT_EQ(form.QuickReport1.element("QRLabel1").font.pointSize(), 16);
    form.Erase();
    EXPECT_TRUE(form.ShownMarks().empty());
    form.SetOffsets(5, 10);
    EXPECT_EQ(form.QuickReport1.leftMargin, 0);
    EXPECT_EQ(form.QuickReport1.band("QRBand1").height, 17);
}

// Books bets straight into Sazky for Jana, bypassing the dialog, so each field of a slip can be
// set on its own. The defaults are a plain six-number bet marked for print (Tisk A) without Šance.
class SportkaSlipTest : public SportkaBetsTest
{
protected:
    struct Slip {
        GameId game = GameId::Sportka;
        QDate date = QDate(2026, 12, 20);
        int system = 6, days = 1;
        QString sance = "N", tisk = "A";
        std::vector<int> numbers { 1, 2, 3, 4, 5, 6 };
    };
    void addBet(const Slip& s)
    {
        TTable& b = DataS->Sazky;
        b.SetFiltered(false);
        b.Append();
        b.FieldByName("Jmeno").SetAsString("Jana");
        // Cislo counts up from 1 within each test.
        b.FieldByName("Cislo").SetAsInteger(++count);
        b.FieldByName("Datum").SetAsDate(s.date);
        for (size_t i = 0; i < s.numbers.size(); ++i)
            b.FieldByName(QStringLiteral("C%1").arg(i + 1)).SetAsInteger(s.numbers[i]);
        b.FieldByName("System").SetAsInteger(s.system);
        b.FieldByName("Losovat").SetAsInteger(s.days);
        b.FieldByName("Sance").SetAsString(s.sance);
        b.FieldByName("Tisk").SetAsString(s.tisk);
        b.FieldByName("Sazka").SetAsString("H 10");
        b.Post();
    }
    std::vector<QString> marks()
    {
        std::vector<QString> out;
        TTable& b = DataS->Sazky;
        for (b.First(); !b.Eof(); b.Next())
            out.push_back(b.FieldByName("Tisk").AsString());
        return out;
    }
    // Filters to Jana and prints her marked Sportka bets. The callback records the marks SptkT
    // shows for each ticket and returns accept as the print result; the return value is the number
    // of tickets printed.
    int run(std::vector<std::vector<int>>& printed, bool accept = true)
    {
        FilterBetsByPlayer(DataS->Sazky, "Jana");
        return PrintMarkedLottoBets(GameId::Sportka, DataS->Sazky, { 0, 5, 10 }, [&](const TQuickRep&) {
            printed.push_back(SptkT->ShownMarks());
            return accept;
        });
    }
    int count = 0;
};

TEST_F(SportkaSlipTest, MatchingMarkedBetsShareATicketAndUnmarkedOnesAreSkipped)
{
    addPlayer("Jana", 0, 0);
    addBet({});
    addBet({ .tisk = "N", .numbers = { 11, 12, 13, 14, 15, 16 } });
    addBet({ .numbers = { 7, 8, 9, 10, 11, 12 } });
    addBet({ .numbers = { 20, 21, 22, 23, 24, 25 } });
    addBet({ .sance = "A", .numbers = { 30, 31, 32, 33, 34, 35 } });
    std::vector<std::vector<int>> printed;
    // Two Yes answers, one for each LottoNextTicketQuestion asked.
    Prompts().answers = { mrYes, mrYes };
    // The three marked bets without Šance share ticket 1 in panels 1..3, so 7 becomes 57 and 20
    // becomes 120. The Šance bet gets a ticket of its own, and after printing every Tisk reads N.
    EXPECT_EQ(run(printed), 2);
    ASSERT_EQ(printed.size(), 2u);
    // Panels 1..3 of the first ticket; the unmarked bet is not on it.
    const std::vector<int>& first = printed[0];
    for (int id : { 1, 6, 57, 62, 120, 125, 50, 405, 409 })
        EXPECT_TRUE(std::count(first.begin(), first.end(), id)) << id;
    EXPECT_FALSE(std::count(first.begin(), first.end(), 64)); // 14 of the unmarked bet in panel 2
    EXPECT_FALSE(std::count(printed[1].begin(), printed[1].end(), 409)); // with Šance
    EXPECT_EQ(marks(), (std::vector<QString> { "N", "N", "N", "N", "N" }));
    EXPECT_EQ(Prompts().texts().count(LottoNextTicketQuestion), 2);
}

TEST_F(SportkaSlipTest, TenMatchingBetsGiveTicketsOfEightAndTwoAndASystemGoesAlone)
{
    addPlayer("Jana", 0, 0);
    for (int i = 0; i < 10; ++i)
        addBet({ .numbers = { 1 + i, 20, 21, 22, 23, 24 } });
    addBet({ .system = 10, .numbers = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 } });
    std::vector<std::vector<int>> printed;
    Prompts().answers = { mrYes, mrYes, mrYes };
    // Ten plain bets fill panels 1..8 of one ticket and panels 1..2 of the next. Bet 8 shows
    // number 8 in panel 8, bet 10 shows number 10 in panel 2, and panel 3 stays empty. The system
    // of ten prints alone on ticket 3.
    EXPECT_EQ(run(printed), 3);
    ASSERT_EQ(printed.size(), 3u);
    EXPECT_TRUE(std::count(printed[0].begin(), printed[0].end(), LottoNumberMark(8, 8)));
    EXPECT_TRUE(std::count(printed[1].begin(), printed[1].end(), LottoNumberMark(2, 10)));
    EXPECT_FALSE(std::count(printed[1].begin(), printed[1].end(), LottoNumberMark(3, 20)));
    EXPECT_TRUE(std::count(printed[2].begin(), printed[2].end(), 400));
    EXPECT_TRUE(std::count(printed[2].begin(), printed[2].end(), 10));
}

TEST_F(SportkaSlipTest, MarksStayWhenThePrintFailsOrTheUserStops)
{
    addPlayer("Jana", 0, 0);
    addBet({});
    addBet({ .sance = "A" });
    std::vector<std::vector<int>> printed;
    Prompts().answers = { mrYes };
    // The callback refuses the print, so nothing is counted and both Tisk marks stay A.
    EXPECT_EQ(run(printed, false), 0);
    EXPECT_EQ(marks(), (std::vector<QString> { "A", "A" }));

    // Yes then No: the first ticket prints and is unmarked, and the user stops before the Šance
    // bet.
    Prompts().answers = { mrYes, mrNo };
    EXPECT_EQ(run(printed), 1);
    EXPECT_EQ(marks(), (std::vector<QString> { "N", "A" }));

    Prompts().messages.clear();
    Prompts().answers = { mrYes };
    // The next run prints the remaining bet. A run with nothing marked returns 0 and shows
    // LottoNoMarkedBetText.
    EXPECT_EQ(run(printed), 1);
    EXPECT_EQ(run(printed), 0);
    EXPECT_TRUE(Prompts().texts().contains(LottoNoMarkedBetText));
}
} // namespace
