#include "BetFixture.h"

#include "platform/Errors.h"
#include "platform/ProgramFolder.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

namespace
{

const QDate Day1(2024, 3, 4);
const std::vector<int> Five = { 71, 72, 73, 74, 75 };

class St10Evaluation : public BetTablesTest
{
protected:
    void SetUp() override
    {
        open(GameId::St10);
        prize(5, 3, 2);
        prize(5, 0, 0);
        prize(5, 5, 300);
        player("Adam", 1000, 5000);
    }
    // The worked example's bet: 5 numbers, cash, price 30, two repetitions, three draw days.
    void exampleBet(const QString& name = "Adam")
    {
        BetRow b;
        b.name = name;
        b.date = Day1;
        b.numbers = Five;
        b.sazka = "H 30";
        b.repeat = 2;
        b.days = 3;
        bet(b);
    }
    // Replaces the bet table with one of the layout before the booked days and the Šance price
    // were kept; returns a cash bet of Adam's to fill in.
    BetRow olderBetTableWithBet()
    {
        bets.Close();
        TableLayout older = St10BetTableLayout();
        older.fields.resize(older.fields.size() - 2);
        CreateTableFile(ProgramFile(older.file), older);
        bets.SetTableName(ProgramFile(older.file));
        bets.Open();
        BetRow b;
        b.name = "Adam";
        b.date = Day1;
        b.numbers = Five;
        b.sazka = "H 30";
        return b;
    }
};

TEST_F(St10Evaluation, WorkedExampleBooksEachDayOnceAcrossTwoRuns)
{
    exampleBet();
    draw(Day1, St10DrawWith({ 71, 72, 73 }));
    draw(Day1.addDays(1), St10DrawWith({}));
    run(EvaluationMode::OpenBets);
    EXPECT_EQ(betField("Adam", 1, "Vyhra").AsFloat(), 120);
    EXPECT_EQ(betField("Adam", 1, "Pocet").AsInteger(), 2);
    EXPECT_FALSE(betField("Adam", 1, "Projeto").AsBoolean());
    EXPECT_EQ(playerField("Adam", "Stav"), 1120);
    EXPECT_EQ(playerField("Adam", "PocetV"), 1);

    run(EvaluationMode::OpenBets);
    EXPECT_EQ(playerField("Adam", "Stav"), 1120) << "a second run without new draws books nothing";

    draw(Day1.addDays(2), St10DrawWith(Five));
    run(EvaluationMode::OpenBets);
    EXPECT_EQ(betField("Adam", 1, "Vyhra").AsFloat(), 18120);
    EXPECT_EQ(betField("Adam", 1, "Pocet").AsInteger(), 3);
    EXPECT_TRUE(betField("Adam", 1, "Projeto").AsBoolean());
    EXPECT_EQ(playerField("Adam", "Stav"), 1000 + 18120);
    EXPECT_EQ(playerField("Adam", "PocetV"), 2);
    EXPECT_EQ(playerField("Adam", "StavF"), 5000);
}

// A draw entered late for the middle day books that day alone, not the last day a second time.
TEST_F(St10Evaluation, ALateDrawForAnEarlierDayBooksThatDay)
{
    exampleBet();
    draw(Day1, St10DrawWith({ 71, 72, 73 })); // 120
    draw(Day1.addDays(2), St10DrawWith(Five)); // 18,000
    run(EvaluationMode::OpenBets);
    EXPECT_EQ(playerField("Adam", "Stav"), 1000 + 18120);
    EXPECT_EQ(betField("Adam", 1, "Pocet").AsInteger(), 2);
    EXPECT_EQ(betField("Adam", 1, BookedDaysField.toLatin1().constData()).AsInteger(), 0b101);

    draw(Day1.addDays(1), St10DrawWith({ 71, 72, 73 })); // 120 more
    run(EvaluationMode::OpenBets);
    EXPECT_EQ(playerField("Adam", "Stav"), 1000 + 18240);
    EXPECT_EQ(playerField("Adam", "PocetV"), 3);
    EXPECT_EQ(betField("Adam", 1, "Vyhra").AsFloat(), 18240);
    EXPECT_TRUE(betField("Adam", 1, "Projeto").AsBoolean());
}

// A bet table of the older layout (no booked days, no Šance price) gets both fields at its upgrade,
// filled as the fallback counts at that moment. A later draw and then a skipped earlier one are each
// booked once: the fallback alone would book the last day twice and never the skipped one.
TEST_F(St10Evaluation, UpgradedOlderBetTableBooksASkippedDrawEnteredLateOnce)
{
    BetRow b = olderBetTableWithBet();
    b.days = 4;
    bet(b);
    BetRow unplayed = b;
    unplayed.number = 2;
    unplayed.date = Day1.addDays(10);
    bet(unplayed);
    draw(Day1, St10DrawWith({ 71, 72, 73 })); // 60
    draw(Day1.addDays(1), St10DrawWith({}));
    run(EvaluationMode::OpenBets);
    ASSERT_EQ(betField("Adam", 1, "Pocet").AsInteger(), 2);
    ASSERT_EQ(playerField("Adam", "Stav"), 1060);

    EXPECT_EQ(CompleteBetWorkFields(draws, bets, 12), 2);
    ASSERT_NE(bets.FindField(BookedDaysField), nullptr);
    EXPECT_EQ(betField("Adam", 1, BookedDaysField.toLatin1().constData()).AsInteger(), 0b11);
    EXPECT_EQ(betField("Adam", 1, SancePriceField.toLatin1().constData()).AsInteger(), 12);
    EXPECT_EQ(betField("Adam", 2, BookedDaysField.toLatin1().constData()).AsInteger(), 0);
    EXPECT_EQ(CompleteBetWorkFields(draws, bets, 12), 0) << "a second open changes nothing";

    draw(Day1.addDays(3), St10DrawWith(Five)); // 9,000; the third day is skipped
    run(EvaluationMode::OpenBets);
    draw(Day1.addDays(2), St10DrawWith({ 71, 72, 73 })); // the skipped day, entered late: 60
    run(EvaluationMode::OpenBets);
    EXPECT_EQ(playerField("Adam", "Stav"), 1000 + 60 + 9000 + 60);
    EXPECT_EQ(playerField("Adam", "PocetV"), 3);
    EXPECT_EQ(betField("Adam", 1, BookedDaysField.toLatin1().constData()).AsInteger(), 0b1111);
    EXPECT_EQ(betField("Adam", 1, "Pocet").AsInteger(), 4);
    EXPECT_EQ(betField("Adam", 1, "Vyhra").AsFloat(), 9120);
    EXPECT_TRUE(betField("Adam", 1, "Projeto").AsBoolean());
}

// The upgrade is one operation: when it fails, the table keeps its older layout. A booked set that
// the field cannot hold stays blank, and the bet keeps counting by the fallback.
TEST_F(St10Evaluation, AFailedUpgradeLeavesTheOlderLayout)
{
    BetRow b = olderBetTableWithBet();
    b.days = 40;
    b.pocet = 33; // booked days beyond bit 31
    bet(b);
    for (int k = 0; k < 40; ++k)
        draw(Day1.addDays(k), St10DrawWith({}));

    draws.Close(); // the fields are added before the draws are read: both go again
    EXPECT_THROW(CompleteBetWorkFields(draws, bets, 12), KvelorError);
    EXPECT_EQ(bets.FindField(BookedDaysField), nullptr);
    bets.Close();
    bets.Open();
    EXPECT_EQ(bets.FindField(BookedDaysField), nullptr);
    EXPECT_EQ(bets.FindField(SancePriceField), nullptr);
    EXPECT_EQ(bets.RecordCount(), 1);

    draws.Open();
    EXPECT_EQ(CompleteBetWorkFields(draws, bets, 12), 0);
    EXPECT_TRUE(betField("Adam", 1, BookedDaysField.toLatin1().constData()).IsNull());
}

// Every bet's work fields against a plain walk over all bets: the bets without booked days get
// the days the fallback counts against the draws of that moment (the Šance price when it is blank
// too); every other bet, and every other field, stays as it was. Checked on a mixed table, after
// more bets, and after more draws, where the bets filled before keep their days.
TEST_F(St10Evaluation, WorkFieldsAreFilledWhereBlankAsThePlainWalkFillsThem)
{
    struct Row {
        QVariant booked, price;
        int pocet = 0;
    };
    // The plain walk: reads every bet and computes what each must hold afterwards.
    auto expected = [&](std::map<int, Row>& rows) {
        std::set<int64_t> drawn;
        for (draws.First(); !draws.Eof(); draws.Next())
            drawn.insert(draws.FieldByName("Datum").AsDate().toJulianDay());
        int filled = 0;
        rows.clear();
        for (bets.First(); !bets.Eof(); bets.Next()) {
            Row r { bets.FieldByName(BookedDaysField).Value(), bets.FieldByName(SancePriceField).Value(),
                bets.FieldByName("Pocet").AsInteger() };
            const QDate day = bets.FieldByName("Datum").AsDate();
            const int days = bets.FieldByName("Losovat").AsInteger();
            if (r.booked.isNull() && day.isValid() && days >= 0 && days <= MaxBetDrawDays) {
                uint64_t set = 0;
                for (int k = 1, left = r.pocet; k <= days && left > 0; ++k)
                    if (drawn.count(day.toJulianDay() + k - 1)) {
                        set |= uint64_t(1) << (k - 1);
                        --left;
                    }
                if (set <= uint64_t(INT32_MAX)) {
                    r.booked = qint64(set);
                    if (r.price.isNull())
                        r.price = qint64(12);
                    ++filled;
                }
            }
            rows[bets.FieldByName("Cislo").AsInteger()] = r;
        }
        return filled;
    };
    auto check = [&](const char* when) {
        std::map<int, Row> rows;
        const int filled = expected(rows);
        bets.SetFilter(Filter::Field("Cislo") > 5);
        bets.SetFiltered(true);
        ASSERT_TRUE(bets.FindKey({ QStringLiteral("Adam"), 7 }));
        EXPECT_EQ(CompleteBetWorkFields(draws, bets, 12), filled) << when;
        EXPECT_TRUE(bets.Filtered()) << when;
        EXPECT_EQ(bets.FieldByName("Cislo").AsInteger(), 7) << when << ": the current bet stays";
        bets.SetFiltered(false);
        EXPECT_EQ(bets.RecordCount(), int(rows.size())) << when;
        for (bets.First(); !bets.Eof(); bets.Next()) {
            const int n = bets.FieldByName("Cislo").AsInteger();
            const Row& r = rows[n];
            EXPECT_EQ(bets.FieldByName(BookedDaysField).Value(), r.booked) << when << ", bet " << n;
            EXPECT_EQ(bets.FieldByName(SancePriceField).Value(), r.price) << when << ", bet " << n;
            EXPECT_EQ(bets.FieldByName("Pocet").AsInteger(), r.pocet) << when << ", bet " << n;
        }
        EXPECT_EQ(CompleteBetWorkFields(draws, bets, 12), 0) << when << ": a second open changes nothing";
    };
    std::mt19937 rng(3);
    int number = 0;
    // Bets of every kind: blank booked days or stored ones (0 among them), dated before, within
    // and after the draws or not at all, up to past the most draw days, few or many days counted.
    auto addBets = [&](int count) {
        const int daysChoice[] = { 0, 1, 3, 6, 12, 33, 40, MaxBetDrawDays, MaxBetDrawDays + 1 };
        for (int i = 0; i < count; ++i) {
            BetRow b;
            b.name = "Adam";
            b.number = ++number;
            if (rng() % 10)
                b.date = Day1.addDays(int(rng() % 90) - 10);
            b.numbers = Five;
            b.days = daysChoice[rng() % std::size(daysChoice)];
            b.pocet = int(rng() % uint32_t(b.days + 2));
            if (rng() % 3 == 0)
                b.sancePrice = 25;
            bet(b);
            if (const int kind = int(rng() % 3)) {
                bets.Edit();
                bets.FieldByName(BookedDaysField).SetAsInteger(kind == 1 ? 0 : int(rng() % 1000) + 1);
                bets.Post();
            }
        }
    };
    auto addDraws = [&](int from, int to) {
        for (int k = from; k < to; ++k)
            if (k % 7 != 3 && k % 11 != 5) // days without a draw
                draw(Day1.addDays(k), St10DrawWith({}));
    };
    addDraws(0, 60);
    addBets(120);
    check("a mixed table");
    addBets(40);
    check("more bets");
    addDraws(60, 100);
    for (int k = 3; k < 60; k += 7)
        draw(Day1.addDays(k), St10DrawWith({})); // drawn late
    addBets(40);
    check("more draws");
}

// A bet evaluated before the booked days were kept: its first Pocet drawn days count as booked.
TEST_F(St10Evaluation, ABetWithoutBookedDaysCountsItsFirstDrawnDays)
{
    BetRow b;
    b.name = "Adam";
    b.date = Day1;
    b.numbers = Five;
    b.sazka = "H 30";
    b.repeat = 2;
    b.days = 3;
    b.pocet = 1;
    b.vyhra = 120;
    bet(b);
    draw(Day1, St10DrawWith({ 71, 72, 73 }));
    draw(Day1.addDays(1), St10DrawWith(Five));
    run(EvaluationMode::OpenBets);
    EXPECT_EQ(playerField("Adam", "Stav"), 1000 + 18000) << "only the second day is new";
    EXPECT_EQ(betField("Adam", 1, "Pocet").AsInteger(), 2);
}

// Day wins of a 10-number bet beyond 32 bits: the bet records the cap, the fund the full sum.
TEST_F(St10Evaluation, AJackpotBeyond32BitsIsBookedWhole)
{
    prize(10, 10, 100000);
    prize(9, 9, 100000);
    BetRow b;
    b.name = "Adam";
    b.date = Day1;
    b.numbers = { 61, 62, 63, 64, 65, 66, 67, 68, 69, 70 };
    b.sazka = "H 100";
    b.repeat = 105;
    b.days = 3;
    b.sanceWin = 7;
    bet(b);
    BetRow nine = b;
    nine.number = 2;
    nine.numbers.pop_back();
    nine.sanceWin = 0;
    bet(nine);
    for (int k = 0; k < 3; ++k)
        draw(Day1.addDays(k), St10DrawWith(b.numbers));
    run(EvaluationMode::OpenBets);
    const int64_t day = int64_t(100000) * 100 * 105; // 1,050,000,000 a day and bet
    EXPECT_EQ(playerField("Adam", "Stav"), 1000 + 6 * day);
    EXPECT_EQ(betField("Adam", 1, "Vyhra").AsFloat(), 40'000'000 + 7);
    EXPECT_EQ(betField("Adam", 2, "Vyhra").AsFloat(), 20'000'000);

    run(EvaluationMode::AllPlayers);
    EXPECT_EQ(playerField("Adam", "Stav"), 1000 + 6 * day - 2 * 3 * 100 * 105);
    EXPECT_EQ(playerField("Adam", "PocetV"), 6);
}

// The player's write fails after the bet's (the fund would leave the money range): neither is
// written, the run goes on with the next player, and the failure is reported.
TEST_F(St10Evaluation, AFailedWriteBooksNothingOfThatPlayer)
{
    const int64_t nearLimit = (int64_t(1) << 53) - 50;
    player("Bára", nearLimit, 0);
    exampleBet("Adam");
    exampleBet("Bára");
    draw(Day1, St10DrawWith({ 71, 72, 73 })); // 120 a bet
    const EvaluationResult r = run(EvaluationMode::OpenBets);
    ASSERT_EQ(r.failures.size(), 1);
    EXPECT_TRUE(r.failures[0].startsWith("Bára: "));
    EXPECT_EQ(playerField("Bára", "Stav"), nearLimit);
    EXPECT_EQ(playerField("Bára", "PocetV"), 0);
    EXPECT_EQ(betField("Bára", 1, "Pocet").AsInteger(), 0);
    EXPECT_EQ(betField("Bára", 1, "Vyhra").AsFloat(), 0);
    EXPECT_TRUE(betField("Bára", 1, BookedDaysField.toLatin1().constData()).IsNull());
    EXPECT_EQ(playerField("Adam", "Stav"), 1120) << "the other player is booked";

    players.Locate("Jmeno", QString("Bára"));
    players.Edit();
    players.FieldByName("Stav").SetAsInteger(0);
    players.Post();
    EXPECT_TRUE(run(EvaluationMode::OpenBets).failures.isEmpty());
    EXPECT_EQ(playerField("Bára", "Stav"), 120) << "booked once the write succeeds";
    EXPECT_EQ(betField("Bára", 1, "Pocet").AsInteger(), 1);
}

// Two players whose names differ only by an apostrophe: each run touches the one named.
TEST_F(St10Evaluation, ANameWithAnApostropheEvaluatesThatPlayerAlone)
{
    player("O'Neil", 100, 0);
    player("ONeil", 100, 0);
    exampleBet("O'Neil");
    exampleBet("ONeil");
    for (int k = 0; k < 3; ++k)
        draw(Day1.addDays(k), St10DrawWith({ 71, 72, 73 }));
    run(EvaluationMode::CurrentPlayer, "O'Neil");
    EXPECT_EQ(playerField("O'Neil", "Stav"), 100 + 3 * 120 - 180);
    EXPECT_EQ(playerField("O'Neil", "PocetS"), 3);
    EXPECT_EQ(playerField("ONeil", "Stav"), 100);
    EXPECT_EQ(betField("ONeil", 1, "Pocet").AsInteger(), 0);
    EXPECT_EQ(playerField("Adam", "Stav"), 1000);

    run(EvaluationMode::OpenBets);
    EXPECT_EQ(playerField("ONeil", "Stav"), 100 + 360);
    EXPECT_EQ(playerField("O'Neil", "Stav"), 100 + 3 * 120 - 180) << "its days were booked by the recalculation";
}

// The recalculation's example: a Šance bet with a booked Šance win of 500 is charged
// (40 + 10) x 3 - 500 = -350; with no drawn day it keeps its win and state.
TEST_F(St10Evaluation, RecalculationChargesTheSancePriceLessTheSanceWin)
{
    BetRow b;
    b.name = "Adam";
    b.date = Day1;
    b.numbers = Five;
    b.sazka = "H 30";
    b.sance = "A";
    b.repeat = 2;
    b.days = 3;
    b.sanceWin = 500;
    b.vyhra = 500;
    b.pocet = 0;
    bet(b);
    BetRow fictive = b;
    fictive.number = 2;
    fictive.sazka = "F  40";
    fictive.sanceWin = 0;
    fictive.vyhra = 0;
    fictive.repeat = 1;
    fictive.days = 1;
    fictive.date = Day1.addDays(10);
    fictive.sancePrice = 5; // paid when the setting was 5: stake 35
    bet(fictive);
    draw(Day1.addDays(10), St10DrawWith({ 71, 72, 73 }));
    run(EvaluationMode::AllPlayers);
    EXPECT_EQ(playerField("Adam", "Stav"), 1000 + 350);
    EXPECT_EQ(playerField("Adam", "PocetS"), 3);
    EXPECT_EQ(betField("Adam", 1, "Vyhra").AsFloat(), 500) << "no drawn day: the win stays";
    EXPECT_EQ(playerField("Adam", "StavF"), 5000 - 40 + 2 * 35);
    EXPECT_EQ(playerField("Adam", "PocetFS"), 1);
    EXPECT_EQ(playerField("Adam", "PocetFV"), 1);
    EXPECT_EQ(betField("Adam", 2, "Vyhra").AsFloat(), 70);
    EXPECT_TRUE(betField("Adam", 2, "Projeto").AsBoolean());
}

// A player's chart: per-day changes summed in date order whatever the bet numbers, the Šance
// win counted once.
TEST_F(St10Evaluation, WinChartFollowsTheDates)
{
    BetRow late;
    late.name = "Adam";
    late.number = 1;
    late.date = Day1.addDays(2);
    late.numbers = Five;
    late.sazka = "H 30";
    late.days = 1;
    bet(late);
    BetRow early = late;
    early.number = 2;
    early.date = Day1;
    early.days = 3;
    early.sazka = "F  10";
    early.sanceWin = 1000;
    bet(early);
    draw(Day1, St10DrawWith({ 71, 72, 73 }));
    draw(Day1.addDays(2), St10DrawWith(Five));
    const EvaluationResult r = run(EvaluationMode::WinChart, "Adam");
    ASSERT_TRUE(r.chart);
    const WinChartData& c = *r.chart;
    EXPECT_EQ(c.first, Day1);
    EXPECT_EQ(c.last, Day1.addDays(2));
    ASSERT_EQ(c.count(), 3);
    // Fictive: day 1 wins 2 x 10 less 10, plus the Šance win once; day 2 less 10; day 3 wins 300 x 10 less 10.
    EXPECT_EQ(c.fictive, (std::vector<int64_t> { 1010, 1000, 3990 }));
    // Cash: day 3 wins 300 x 30 less 30.
    EXPECT_EQ(c.cash, (std::vector<int64_t> { 0, 0, 8970 }));
    EXPECT_EQ(c.cashHighest, 8970);
    EXPECT_EQ(c.fictiveLowest, 0);
    EXPECT_TRUE(c.hasFictive() && c.hasCash());
    EXPECT_EQ(playerField("Adam", "Stav"), 1000) << "the chart writes nothing";

    BetRow alone;
    alone.name = "Cyril";
    alone.date = Day1;
    alone.numbers = Five;
    player("Cyril", 0, 0);
    bet(alone);
    EXPECT_EQ(run(EvaluationMode::WinChart, "Cyril").chart->count(), 1) << "one day is too few for a chart";
}

TEST_F(St10Evaluation, WinChartOfMoreThan2000DaysIsCut)
{
    BetRow b;
    b.name = "Adam";
    b.date = Day1;
    b.numbers = Five;
    bet(b);
    b.number = 2;
    b.date = Day1.addDays(2500);
    bet(b);
    draw(Day1, St10DrawWith({}));
    const EvaluationResult r = run(EvaluationMode::WinChart, "Adam");
    ASSERT_TRUE(r.chart);
    EXPECT_TRUE(r.chart->truncated);
    EXPECT_EQ(r.chart->count(), WinChartMaxDays);
    EXPECT_EQ(r.chart->cash.back(), -10);
}

class LotteryEvaluation : public BetTablesTest
{
protected:
    // A Sportka draw day: draw I, its additional number, draw II, its additional number.
    void sportka(const QDate& d, std::vector<int> first, int extra1, std::vector<int> second, int extra2)
    {
        first.push_back(extra1);
        first.insert(first.end(), second.begin(), second.end());
        first.push_back(extra2);
        draw(d, first);
    }
    BetRow sportkaBet(const QString& name, int number, const QDate& d, int weeks)
    {
        BetRow b;
        b.name = name;
        b.number = number;
        b.date = d;
        b.numbers = { 1, 2, 3, 4, 5, 6 };
        b.sazka = "H  20";
        b.days = weeks;
        return b;
    }
};

TEST_F(LotteryEvaluation, SportkaCountsEachDrawApartAndNeverTheAdditionalNumber)
{
    open(GameId::Sportka);
    player("Adam", 1000, 0);
    struct Case {
        const char* what;
        std::vector<int> first, second;
        int extra;
        bool won;
    } cases[] = {
        { "3 in draw II, 2 in draw I", { 1, 2, 40, 41, 42, 43 }, { 3, 4, 5, 44, 45, 46 }, 47, true },
        { "2 and 2", { 1, 2, 40, 41, 42, 43 }, { 3, 4, 44, 45, 46, 47 }, 48, false },
        { "2 and an additional number", { 1, 2, 40, 41, 42, 43 }, { 30, 31, 44, 45, 46, 47 }, 6, false },
        { "3 in draw I", { 1, 2, 3, 41, 42, 43 }, { 30, 31, 44, 45, 46, 47 }, 48, true },
    };
    QDate d(2024, 1, 7);
    int number = 1;
    for (const Case& c : cases) {
        bet(sportkaBet("Adam", number, d, 1));
        sportka(d, c.first, c.extra, c.second, c.extra);
        d = d.addDays(7);
        ++number;
    }
    run(EvaluationMode::OpenBets);
    number = 1;
    for (const Case& c : cases) {
        EXPECT_EQ(betField("Adam", number, "VyhraOk").AsString(), c.won ? "A" : "N") << c.what;
        EXPECT_TRUE(betField("Adam", number, "Projeto").AsBoolean()) << c.what << ": a one-week bet is closed";
        ++number;
    }
    EXPECT_EQ(playerField("Adam", "PocetV"), 2);
}

// Draws of several weeks entered before any run: the bet is examined before it expires.
TEST_F(LotteryEvaluation, ACatchUpOfSeveralWeeksLosesNoWin)
{
    open(GameId::Sportka);
    player("Adam", 1000, 0);
    const QDate d(2024, 1, 7);
    bet(sportkaBet("Adam", 1, d, 2)); // wins in its second week
    BetRow lost = sportkaBet("Adam", 2, d, 2);
    lost.numbers = { 20, 21, 22, 23, 24, 25 };
    lost.sazka = "F  20";
    bet(lost);
    BetRow waiting = sportkaBet("Adam", 3, d.addDays(7), 2);
    waiting.numbers = { 30, 31, 32, 33, 34, 35 };
    bet(waiting);
    sportka(d, { 1, 2, 40, 41, 42, 43 }, 44, { 45, 46, 47, 48, 49, 39 }, 38);
    sportka(d.addDays(7), { 1, 2, 3, 41, 42, 43 }, 44, { 45, 46, 47, 48, 49, 39 }, 38);
    sportka(d.addDays(21), { 10, 11, 12, 13, 14, 15 }, 44, { 45, 46, 47, 48, 49, 39 }, 38);
    run(EvaluationMode::OpenBets);
    EXPECT_EQ(betField("Adam", 1, "VyhraOk").AsString(), "A");
    EXPECT_TRUE(betField("Adam", 1, "Projeto").AsBoolean());
    EXPECT_EQ(playerField("Adam", "PocetV"), 1);
    EXPECT_EQ(betField("Adam", 2, "VyhraOk").AsString(), "N");
    EXPECT_TRUE(betField("Adam", 2, "Projeto").AsBoolean()) << "expired without a win";
    EXPECT_EQ(playerField("Adam", "PocetFV"), 0);
    EXPECT_FALSE(betField("Adam", 3, "Projeto").AsBoolean()) << "newest draw exactly 14 days after it";
}

// A win typed by hand stays on its bet when no draw day shows 3 hits, and is left out of the balance.
TEST_F(LotteryEvaluation, RecalculationKeepsAHandEnteredWinOutOfTheBalance)
{
    open(GameId::Ze40);
    player("Adam", 1000, 500);
    const QDate d(2024, 1, 7);
    BetRow typed;
    typed.name = "Adam";
    typed.date = d;
    typed.numbers = { 1, 2, 3, 4, 5 };
    typed.sazka = "H 10";
    typed.days = 2;
    typed.vyhra = 5000;
    typed.vyhraOk = "A";
    bet(typed);
    BetRow won = typed;
    won.number = 2;
    won.numbers = { 10, 11, 12, 13, 14 };
    won.vyhra = 700;
    won.vyhraOk = "N";
    bet(won);
    draw(d, { 1, 2, 10, 11, 12 });
    draw(d.addDays(7), { 1, 10, 11, 12, 30 });
    run(EvaluationMode::AllPlayers);
    EXPECT_EQ(betField("Adam", 1, "Vyhra").AsFloat(), 5000);
    EXPECT_EQ(betField("Adam", 1, "VyhraOk").AsString(), "N");
    EXPECT_EQ(betField("Adam", 2, "VyhraOk").AsString(), "A");
    EXPECT_EQ(playerField("Adam", "Stav"), 1000 - 2 * 20 + 700);
    EXPECT_EQ(playerField("Adam", "PocetS"), 4);
    EXPECT_EQ(playerField("Adam", "PocetV"), 2) << "a win in each week counts per week here";
    EXPECT_EQ(playerField("Adam", "StavF"), 500);

    run(EvaluationMode::OpenBets);
    run(EvaluationMode::AllPlayers);
    EXPECT_EQ(playerField("Adam", "Stav"), 1000 - 2 * 20 + 700) << "a second recalculation changes nothing";
    EXPECT_EQ(betField("Adam", 1, "Vyhra").AsFloat(), 5000);
}

// A bet whose stake text is no whole number is passed over by the recalculation: no price, no
// draw days, and the win typed on it stays in the balance.
class UnreadStake : public LotteryEvaluation, public ::testing::WithParamInterface<GameId>
{
};

TEST_P(UnreadStake, RecalculationPassesTheBetOverAndKeepsItsWin)
{
    open(GetParam());
    player("Adam", 1000, 500);
    const QDate d(2024, 1, 7);
    BetRow priced = sportkaBet("Adam", 1, d, 2);
    priced.numbers.resize(GetParam() == GameId::Sportka ? 6 : 5);
    bet(priced);
    int number = 1;
    for (const QString& sazka : { QStringLiteral("H x"), QStringLiteral("F"), QStringLiteral("H 2,5") }) {
        BetRow unread = priced;
        unread.number = ++number;
        unread.sazka = sazka;
        unread.vyhra = 300;
        unread.vyhraOk = "A";
        bet(unread);
    }
    if (GetParam() == GameId::Sportka)
        sportka(d, { 1, 2, 40, 41, 42, 43 }, 44, { 45, 46, 47, 48, 49, 39 }, 38);
    else
        draw(d, { 1, 2, 30, 31, 32 });
    run(EvaluationMode::AllPlayers);
    EXPECT_EQ(playerField("Adam", "Stav"), 1000 - 2 * 20 + 2 * 300) << "the cash bets' typed wins stay";
    EXPECT_EQ(playerField("Adam", "StavF"), 500 + 300);
    EXPECT_EQ(playerField("Adam", "PocetS"), 2);
    EXPECT_EQ(playerField("Adam", "PocetFS"), 0);
    for (int n = 2; n <= number; ++n)
        EXPECT_EQ(betField("Adam", n, "Vyhra").AsFloat(), 300) << n;
    run(EvaluationMode::AllPlayers);
    EXPECT_EQ(playerField("Adam", "Stav"), 1000 - 2 * 20 + 2 * 300) << "a second recalculation changes nothing";
}

INSTANTIATE_TEST_SUITE_P(Games, UnreadStake, ::testing::Values(GameId::Sportka, GameId::Ze40),
    [](const ::testing::TestParamInfo<GameId>& info) { return info.param == GameId::Sportka ? "Sportka" : "Ze40"; });

TEST_F(LotteryEvaluation, AnEmptyDrawTableOrNoPlayerChangesNothing)
{
    open(GameId::Ze40);
    const EvaluationResult none = run(EvaluationMode::AllPlayers);
    EXPECT_EQ(none.drawDays, 0);
    player("Adam", 100, 0);
    BetRow b;
    b.name = "Adam";
    b.date = QDate(2024, 1, 7);
    b.numbers = { 1, 2, 3, 4, 5 };
    b.days = 2;
    bet(b);
    const EvaluationResult r = run(EvaluationMode::OpenBets);
    EXPECT_EQ(r.drawDays, 2);
    EXPECT_FALSE(betField("Adam", 1, "Projeto").AsBoolean());
    EXPECT_EQ(playerField("Adam", "Stav"), 100);
}

} // namespace
