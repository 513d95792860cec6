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
#include "support/TestSupport.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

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
