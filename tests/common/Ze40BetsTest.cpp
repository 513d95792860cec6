// 5 ze 40 bets through the column games' bet dialog and the shared Sázky tab: prices of five of 40
// and its systems, Sunday dates, the fund marks, whole clipboards booked at once, the overview of
// a bet's hits and the repeat.
#include "BetFixture.h"

#include "common/Bets.h"
#include "common/LottoBets.h"
#include "platform/Dates.h"
#include "shell/bets/BetsTab.h"
#include "shell/bets/LottoBetDialog.h"
#include "shell/start/SInit.h"
#include "support/FakeGame.h"
#include "support/LayoutChecks.h"
#include "support/TestSupport.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

namespace
{
QDate comingSunday()
{
    QDate d = QDate::currentDate();
    while (d.dayOfWeek() != Qt::Sunday)
        d = d.addDays(1);
    return d;
}

class Ze40BetsTest : public BetTablesTest
{
protected:
    void SetUp() override
    {
        open(GameId::Ze40);
        game = std::make_unique<FakeGame>(GameId::Ze40);
        Settings->CastkaZ = 5;
        Settings->SanceZ = 10;
        page = std::make_unique<QWidget>();
        tab = std::make_unique<TBetsTab>(GameId::Ze40, game.get(), page.get(), players, bets);
    }

    void TearDown() override
    {
        tab.reset();
        page.reset();
        game.reset();
    }

    void addPlayer(const QString& name, int64_t cash, int64_t fictive)
    {
        player(name, cash, fictive);
        game->CurrentPlayer = name;
        tab->FillPlayerList();
        tab->ComboBox5Change();
    }

    /// Runs body on a 5 ze 40 bet dialog of the source, shown.
    void withDialog(const LottoBetSource& source, const std::function<void(TLottoBetDialog&)>& body)
    {
        TLottoBetDialog d(GameId::Ze40, source, players, bets, tab.get());
        d.show();
        d.Calendar->setSelectedDate(comingSunday());
        d.CalendarChange();
        body(d);
        d.hide();
    }

    static void type(TLottoBetDialog& d, const std::vector<QString>& numbers)
    {
        for (QLineEdit* e : d.Edits)
            e->clear();
        for (size_t i = 0; i < numbers.size(); ++i)
            d.Edits[i]->setText(numbers[i]);
        d.ShowPrice();
    }

    static void drawDays(TLottoBetDialog& d, std::array<bool, 4> ticks)
    {
        for (size_t i = 0; i < 4; ++i)
            d.DrawDayBoxes[i]->setChecked(ticks[i]);
        d.UpdateDrawDays();
    }

    int64_t fund(const QString& name, const char* field) { return playerField(name, field); }

    std::vector<QString> sazkaOfAll()
    {
        bets.SetFiltered(false);
        std::vector<QString> out;
        for (bets.First(); !bets.Eof(); bets.Next())
            out.push_back(bets.FieldByName("Sazka").AsString());
        return out;
    }

    std::unique_ptr<FakeGame> game;
    std::unique_ptr<QWidget> page;
    std::unique_ptr<TBetsTab> tab;
};
} // namespace

TEST_F(Ze40BetsTest, SingleBetsArePricedAsFiveOf40AndBookedOnSundays)
{
    addPlayer("Jana", 1000, 1000);
    withDialog({}, [this](TLottoBetDialog& d) {
        EXPECT_EQ(d.windowTitle(), "5 ze 40");
        EXPECT_EQ(d.BetDate().dayOfWeek(), Qt::Sunday);
        // Seven numbers on draw days 1 and 3 at 5 Kč: K(7, 5) · 5 · 4 = 420.
        type(d, { "1", "5", "8", "17", "23", "39", "40" });
        drawDays(d, { true, false, true, false });
        EXPECT_EQ(d.ShownSystem(), 7);
        EXPECT_EQ(d.CaptionText(), "Nová sázka: cena 420 Kč, Jana");

        // Four numbers, or a gap after four, are too few.
        type(d, { "1", "5", "8", "17" });
        d.Button1Click();
        EXPECT_EQ(Prompts().texts().back(), "Pozor! Nelze vsadit méně jak 5 čísel !!!");
        type(d, { "1", "5", "", "17", "23" });
        d.Button1Click();
        // Numbers typed without leaving their edits are checked again when saved.
        type(d, { "1", "5", "8", "17", "41" });
        d.Button1Click();
        type(d, { "1", "5", "8", "17", "17" });
        d.Button1Click();
        EXPECT_EQ(bets.RecordCount(), 0);

        type(d, { "1", "5", "8", "17", "23", "39", "40" });
        drawDays(d, { true, false, true, false });
        d.Button1Click();
        // Five numbers, two draw days, Šance at 10 Kč a day: 5 · 2 + 20 = 30.
        type(d, { "2", "4", "6", "8", "10" });
        drawDays(d, { false, true, false, false });
        d.CheckBox14->setChecked(true);
        d.CheckBox14Click();
        EXPECT_EQ(d.CaptionText(), "Nová sázka: cena 30 Kč, Jana");
        d.Button1Click();
        // A fictive single bet.
        d.CheckBox14->setChecked(false);
        d.CheckBox14Click();
        d.CheckBox1->setChecked(true);
        type(d, { "11", "12", "13", "14", "15" });
        d.Button1Click();
    });
    bets.SetFiltered(false);
    ASSERT_EQ(bets.RecordCount(), 3);
    bets.First();
    EXPECT_EQ(bets.FieldByName("System").AsInteger(), 7);
    EXPECT_EQ(bets.FieldByName("Sazka").AsString(), "H 105");
    EXPECT_EQ(bets.FieldByName("Losovat").AsInteger(), 4);
    EXPECT_EQ(bets.FieldByName("Tisk").AsString(), "A");
    EXPECT_EQ(bets.FieldByName("C7").AsInteger(), 40);
    EXPECT_TRUE(bets.FieldByName("C8").IsNull());
    EXPECT_EQ(bets.FieldByName("Datum").AsDate(), comingSunday());
    bets.Next();
    EXPECT_EQ(bets.FieldByName("System").AsInteger(), 5);
    EXPECT_EQ(bets.FieldByName("Sazka").AsString(), "H 15");
    EXPECT_EQ(bets.FieldByName("Sance").AsString(), "A");
    bets.Next();
    EXPECT_EQ(bets.FieldByName("Sazka").AsString(), "F 5");
    EXPECT_EQ(bets.FieldByName("Tisk").AsString(), "N");
    EXPECT_EQ(fund("Jana", "Stav"), 1000 - 420 - 30);
    EXPECT_EQ(fund("Jana", "PocetS"), 4 + 2);
    EXPECT_EQ(fund("Jana", "StavF"), 995);
}

TEST_F(Ze40BetsTest, WeekdaysAreRefusedAndTheBalanceBoundsThePrice)
{
    addPlayer("Jana", 10, 0);
    withDialog({}, [](TLottoBetDialog& d) {
        // A Wednesday is moved on to the Sunday after it.
        const QDate wednesday = comingSunday().addDays(3);
        d.Calendar->setSelectedDate(wednesday);
        d.CalendarChange();
        EXPECT_EQ(d.BetDate(), wednesday.addDays(4));
        EXPECT_FALSE(IsLottoBetDay(d.Rules, wednesday));
        // Two bets of 5 Kč use the balance up exactly; the third is refused.
        type(d, { "1", "2", "3", "4", "5" });
        d.Button1Click();
        type(d, { "1", "2", "3", "4", "5" });
        d.Button1Click();
        type(d, { "1", "2", "3", "4", "5" });
        d.Button1Click();
        EXPECT_EQ(Prompts().texts().back(), CashOverBalanceText);
    });
    EXPECT_EQ(bets.RecordCount(), 2);
    EXPECT_EQ(fund("Jana", "Stav"), 0);
}

TEST_F(Ze40BetsTest, AWholeClipboardIsOneBookingCheckedAgainstTheFund)
{
    addPlayer("Jana", 5 * 4999, 100000);
    LottoBetSource clip;
    clip.mode = LottoBetMode::WholeClipboard;
    for (int r = 0; r < 5000; ++r)
        clip.rows.push_back({ 1 + r % 36, 37, 38, 39, 40 });
    // 5,000 rows at 5 Kč are one Kč row more than the cash: nothing is booked.
    withDialog(clip, [](TLottoBetDialog& d) {
        EXPECT_EQ(d.Label6->text(), "Sázka schránky - Vyberte hráče");
        EXPECT_FALSE(d.CheckBox14->isVisible());
        EXPECT_EQ(d.TicketCount, 5000);
        EXPECT_EQ(d.CaptionText(), "Nová sázka: cena 25000 Kč, Jana");
        d.Button1Click();
        EXPECT_EQ(Prompts().texts().back(), CashOverBalanceText);
    });
    bets.SetFiltered(false);
    EXPECT_EQ(bets.RecordCount(), 0);
    EXPECT_EQ(fund("Jana", "Stav"), 5 * 4999);

    // From the fictive fund all 5,000 rows go in at once, each with "F  " and its own Cislo.
    withDialog(clip, [](TLottoBetDialog& d) {
        d.CheckBox1->setChecked(true);
        d.Button1Click();
    });
    const std::vector<QString> sazka = sazkaOfAll();
    ASSERT_EQ(sazka.size(), 5000u);
    EXPECT_EQ(sazka.front(), "F  5");
    EXPECT_EQ(fund("Jana", "StavF"), 100000 - 25000);
    EXPECT_EQ(fund("Jana", "PocetFS"), 5000);
    bets.Last();
    EXPECT_EQ(bets.FieldByName("Cislo").AsInteger(), 5000);
    EXPECT_EQ(bets.FieldByName("System").AsInteger(), 5);
    EXPECT_EQ(bets.FieldByName("Tisk").AsString(), "N");

    // A clipboard row that is not five distinct numbers of 1..40 refuses the whole booking.
    LottoBetSource bad;
    bad.mode = LottoBetMode::WholeClipboard;
    bad.rows = { { 1, 2, 3, 4, 5 }, { 1, 2, 3, 4, 41 } };
    withDialog(bad, [](TLottoBetDialog& d) {
        d.CheckBox1->setChecked(true);
        d.Button1Click();
    });
    EXPECT_EQ(sazkaOfAll().size(), 5000u);
    EXPECT_EQ(fund("Jana", "StavF"), 75000);
}

TEST_F(Ze40BetsTest, ARepeatCopiesTheBetAndTheOverviewListsDrawnDays)
{
    addPlayer("O'Neil", 1000, 1000);
    const QDate first(2025, 11, 2);
    draw(first, { 3, 7, 19, 25, 40 });
    draw(first.addDays(7), { 1, 2, 3, 4, 7 });
    BetRow b;
    b.name = "O'Neil";
    b.date = first;
    b.numbers = { 3, 7, 19, 22, 31, 35 };
    b.days = 12;
    b.sazka = "F 30";
    b.sance = "A";
    bet(b);
    bets.First();
    const LottoBetSource again = LottoRepeatSource(bets);
    EXPECT_EQ(again.numbers[5], "35");
    EXPECT_TRUE(again.numbers[6].isEmpty());
    withDialog(again, [](TLottoBetDialog& d) {
        for (QCheckBox* box : d.DrawDayBoxes)
            EXPECT_TRUE(box->isChecked()) << "12 draw days tick 1, 2, 3 and 6";
        EXPECT_TRUE(d.CheckBox1->isChecked());
        EXPECT_TRUE(d.CheckBox14->isChecked());
        EXPECT_EQ(d.Edits[5]->text(), "35");
    });

    // Only the drawn Sundays of the twelve are listed; the dates are padded to one column.
    EXPECT_EQ(Ze40WinsOverview(bets, draws), "Přehled dosažených výher:\r\r2.11.2025   3  Ok\r9.11.2025   2\r");
    EXPECT_EQ(Ze40WinLine(QDate(2025, 1, 5), 3), "5.1.2025     3  Ok\r");
    EXPECT_EQ(Ze40WinLine(QDate(2025, 12, 14), 5), "14.12.2025  5  Ok\r");
    EXPECT_EQ(Ze40WinLine(QDate(2025, 11, 16), 0), "16.11.2025  0\r");
    EXPECT_EQ(Ze40WinLine(QDate(2025, 1, 12), 4), "12.1.2025   4  Ok\r");
}

TEST_F(Ze40BetsTest, EveryWayOutOfTheDialogRunsItsClosingStep)
{
    addPlayer("Jana", 1000, 0);
    LottoBetSource own;
    own.mode = LottoBetMode::OwnAnalysis;
    const struct {
        const char* way;
        std::function<void(TLottoBetDialog&)> leave;
    } ways[] = {
        { "&Opustit", [](TLottoBetDialog& d) { d.Button2->click(); } },
        { "Escape", [](TLottoBetDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); } },
        { "the window's close", [](TLottoBetDialog& d) { d.close(); } },
        { "the own analysis' bet",
            [](TLottoBetDialog& d) {
                type(d, { "1", "2", "3", "4", "5" });
                d.Button1Click();
            } },
    };
    for (const auto& w : ways) {
        game->Tag = 99;
        withDialog(own, [&w](TLottoBetDialog& d) {
            w.leave(d);
            EXPECT_FALSE(d.isVisible()) << w.way;
        });
        EXPECT_EQ(game->Tag, 0) << w.way;
    }
    // The closing step refreshed the tab's player: the bet's price shows in its result.
    EXPECT_EQ(bets.RecordCount(), 1);
    EXPECT_EQ(tab->Edit11->text(), "-5");
}

TEST_F(Ze40BetsTest, ARefusedSaveStillEndsAsASaveAndAFailedOneResets)
{
    addPlayer("Jana", 4, 1'000'000);
    BetRow b;
    b.name = "Jana";
    b.numbers = { 1, 2, 3, 4, 5 };
    b.sazka = "H 5";
    b.date = QDate(2025, 11, 2);
    bet(b);
    b.number = 2;
    b.date = QDate(2025, 11, 9);
    bet(b);
    const QString sunday = FormatShortDate(comingSunday());
    auto showOneDate = [this] {
        tab->ComboBox5Change();
        tab->ComboBox6->setCurrentIndex(1);
        tab->ComboBox6Change();
        ASSERT_EQ(bets.RecordCount(), 1);
    };

    // A single bet over the cash: refused, its inputs kept, yet the save ran its first and last
    // steps: the player's bets all shown, the bet date in the list.
    showOneDate();
    withDialog({}, [](TLottoBetDialog& d) {
        type(d, { "1", "2", "3", "4", "5" });
        d.Button1Click();
        EXPECT_EQ(Prompts().texts().back(), CashOverBalanceText);
        EXPECT_EQ(d.Edits[4]->text(), "5");
    });
    EXPECT_EQ(bets.RecordCount(), 2);
    EXPECT_GE(tab->ComboBox6->findText(sunday), 0);

    // The same for a whole clipboard over the cash.
    LottoBetSource clip;
    clip.mode = LottoBetMode::WholeClipboard;
    clip.rows = { { 1, 2, 3, 4, 5 } };
    showOneDate();
    withDialog(clip, [](TLottoBetDialog& d) {
        d.Button1Click();
        EXPECT_EQ(Prompts().texts().back(), CashOverBalanceText);
        EXPECT_TRUE(d.isVisible());
    });
    EXPECT_EQ(bets.RecordCount(), 2);
    EXPECT_GE(tab->ComboBox6->findText(sunday), 0);

    // A booking the tables refuse (the bet counter is full) writes nothing and resets the dialog
    // as a booking would.
    ASSERT_TRUE(LocatePlayer(players, "Jana"));
    players.Edit();
    players.FieldByName("PocetFS").SetAsInteger(2147483647);
    players.Post();
    withDialog({}, [](TLottoBetDialog& d) {
        d.CheckBox1->setChecked(true);
        drawDays(d, { true, true, false, false });
        type(d, { "1", "2", "3", "4", "5" });
        d.Button1Click();
        EXPECT_TRUE(Prompts().texts().back().startsWith("Sázku nelze uložit !!!"));
        EXPECT_TRUE(d.Edits[0]->text().isEmpty());
        EXPECT_EQ(d.DrawDays, 1);
        EXPECT_EQ(d.GroupBox1->title(), "Losování 1");
    });
    bets.SetFiltered(false);
    EXPECT_EQ(bets.RecordCount(), 2);
    EXPECT_EQ(fund("Jana", "StavF"), 1'000'000);
}

TEST_F(Ze40BetsTest, TheDialogShowsItsGamesTitlesAndTheSearchBetsColumns)
{
    addPlayer("Jana", 1000, 0);
    addPlayer(ComputerPlayerName, 1000, 0);
    withDialog({}, [](TLottoBetDialog& d) { EXPECT_EQ(d.GroupBox1->title(), " Losování 1 "); });

    // One ticket of the search: a column whatever the edits hold; the player list is left to the
    // user, so the Sázky tab keeps its player and "&Uložit" its state until a choice.
    LottoBetSource one;
    one.mode = LottoBetMode::OneTicket;
    one.numbers = { "1", "2", "3", "4" };
    withDialog(one, [this](TLottoBetDialog& d) {
        EXPECT_EQ(d.NumberCount, 5);
        EXPECT_EQ(d.HelpContext, 361);
        EXPECT_TRUE(d.Button1->isEnabled());
        EXPECT_EQ(tab->ChosenPlayer(), ComputerPlayerName);
    });

    const struct {
        LottoBetMode mode;
        const char* label;
        int help;
    } lists[] = {
        { LottoBetMode::StoredSystem, "Sázka z rozpisu Vyberte hráče", 362 },
        { LottoBetMode::AllTickets, "Sázka navýherních sázenek Vyberte hráče", 262 },
        { LottoBetMode::WholeClipboard, "Sázka schránky - Vyberte hráče", 362 },
    };
    for (const auto& l : lists) {
        LottoBetSource s;
        s.mode = l.mode;
        s.rows = { { 1, 2, 3, 4, 5 } };
        withDialog(s, [&l](TLottoBetDialog& d) {
            EXPECT_EQ(d.Label6->text(), l.label);
            EXPECT_EQ(d.HelpContext, l.help) << l.label;
        });
    }
    EXPECT_EQ(LottoRules(GameId::Sportka).rowsLabel, "       Sázka z rozpisu        Vyberte hráče");
}

TEST_F(Ze40BetsTest, ARepeatEndsOnTheNewestBet)
{
    addPlayer("Jana", 1000, 0);
    BetRow b;
    b.name = "Jana";
    b.numbers = { 1, 2, 3, 4, 5 };
    for (int i = 1; i <= 3; ++i) {
        b.number = i;
        b.date = QDate(2025, 11, 2).addDays(7 * i);
        bet(b);
    }
    tab->ComboBox5Change();
    bets.First();
    tab->Zopakovatszku1Click();
    EXPECT_EQ(bets.RecNo(), 3);
}

TEST_F(Ze40BetsTest, ColumnGameDialogsKeepTheirDesignedWidthWithEveryTextWhole)
{
    addPlayer("Jana", 1000, 0);
    for (GameId g : { GameId::Ze40, GameId::Sportka })
        for (LottoBetMode m : { LottoBetMode::Plain, LottoBetMode::OwnAnalysis, LottoBetMode::OneTicket,
                 LottoBetMode::AllTickets, LottoBetMode::StoredSystem, LottoBetMode::WholeClipboard }) {
            LottoBetSource s;
            s.mode = m;
            s.rows = { { 1, 2, 3, 4, 5 } };
            TLottoBetDialog d(g, s, players, bets, tab.get());
            LayOut(&d);
            const std::string where = "game " + std::to_string(int(g)) + ", mode " + std::to_string(int(m));
            EXPECT_EQ(d.width(), 466) << where;
            ExpectTextsFit(&d, where);
        }
}
