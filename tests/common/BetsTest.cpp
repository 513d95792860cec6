// Players and bets shared by the games: filters, date list, totals, deletions and the booking.
#include "common/Bets.h"
#include "common/GameTables.h"
#include "platform/Dates.h"
#include "platform/Errors.h"
#include "platform/ProgramFolder.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// Brace initialisation fills the fields in order: player, date, sazka, win, cash price, fictive
// price, done. The tests pass prices as negative amounts.
struct SampleBetRow {
    QString player;
    QDate date;
    QString sazka;
    double win = 0;
    int64_t cashPrice = 0; // SazkaH
    int64_t fictivePrice = 0; // SazkaF
    bool done = false;
};

class BetsTest : public ::testing::Test
{
protected:
    // Creates empty Šťastných 10 player and bet tables in the program folder. Bets are ordered by
    // player and bet number.
    void SetUp() override
    {
        CreateTableFile(ProgramFile(PlayerTableFile), St10PlayerTableLayout());
        CreateTableFile(ProgramFile(BetTableFile), St10BetTableLayout());
        players.SetTableName(ProgramFile(PlayerTableFile));
        players.Open();
        bets.SetTableName(ProgramFile(BetTableFile));
        bets.Open();
        bets.SetIndexFieldNames(QStringLiteral("Jmeno;Cislo"));
    }

    void addPlayer(const QString& name, int64_t cash, int64_t fictive)
    {
        players.Append();
        players.FieldByName("Jmeno").SetAsString(name);
        players.FieldByName("FondP").SetAsInteger(cash);
        players.FieldByName("Stav").SetAsInteger(cash);
        players.FieldByName("FondF").SetAsInteger(fictive);
        players.FieldByName("StavF").SetAsInteger(fictive);
        for (const char* f : { "PocetS", "PocetV", "PocetFS", "PocetFV" })
            players.FieldByName(f).SetAsInteger(0);
        players.Post();
    }

    void addBet(const SampleBetRow& b)
    {
        // Bet numbers count from 1 separately for each player. Every bet gets C1 = 7 and one draw
        // day.
        const int next = ++numbers[b.player];
        bets.Append();
        bets.FieldByName("Jmeno").SetAsString(b.player);
        bets.FieldByName("Cislo").SetAsInteger(next);
        bets.FieldByName("Datum").SetAsDate(b.date);
        bets.FieldByName("C1").SetAsInteger(7);
        bets.FieldByName("Sazka").SetAsString(b.sazka);
        bets.FieldByName("Vyhra").SetAsFloat(b.win);
        bets.FieldByName("SazkaH").SetAsInteger(b.cashPrice);
        bets.FieldByName("SazkaF").SetAsInteger(b.fictivePrice);
        bets.FieldByName("Losovat").SetAsInteger(1);
        bets.FieldByName("Projeto").SetAsBoolean(b.done);
        bets.Post();
    }

    int64_t playerValue(const QString& name, const char* field)
    {
        EXPECT_TRUE(LocatePlayer(players, name)) << name.toStdString();
        return players.FieldByName(field).AsInteger();
    }

    int betsOf(const QString& name)
    {
        // This leaves the bet table filtered to that player for whatever follows.
        FilterBetsByPlayer(bets, name);
        return bets.RecordCount();
    }

    TTable players, bets;
    std::map<QString, int> numbers;
};

TEST_F(BetsTest, DateListFiltersAndTotalsFollowThePlayerAndTheChosenDate)
{
    addPlayer("Jan", 1000, 1000);
    addPlayer("Eva", 1000, 1000);
    // Jan's cash total is wins plus SazkaH, 18000 − 90 − 10 = 17900, and his fictive total is −50.
    // Eva's bet is outside the filter. The date list is "Vše" followed by Jan's distinct dates,
    // ascending.
    addBet({ "Jan", QDate(2000, 1, 5), "H 90", 18000, -90, 0 });
    addBet({ "Jan", QDate(2000, 1, 3), "F  50", 0, 0, -50 });
    addBet({ "Jan", QDate(2000, 1, 5), "H 10", 0, -10, 0 });
    addBet({ "Eva", QDate(2000, 1, 4), "H 10", 500, -10, 0 });

    FilterBetsByPlayer(bets, "Jan");
    EXPECT_EQ(bets.RecordCount(), 3);
    EXPECT_EQ(FillBetDates(bets), QStringList({ "Vše", "3.1.2000", "5.1.2000" }));

    BetTotals all = ShowBetTotals(GameId::St10, bets);
    EXPECT_DOUBLE_EQ(all.cash, 18000 - 90 - 10);
    EXPECT_DOUBLE_EQ(all.fictive, -50);
    EXPECT_EQ(BetTotalText(all.cash), "17900");

    // Both of Jan's bets on 5.1.2000 are cash, so that day's cash total is the whole 17900 and its
    // fictive total is 0.
    FilterBetsByPlayerAndDate(bets, "Jan", "5.1.2000");
    EXPECT_EQ(bets.RecordCount(), 2);
    const BetTotals day = ShowBetTotals(GameId::St10, bets);
    EXPECT_DOUBLE_EQ(day.cash, 17900);
    EXPECT_DOUBLE_EQ(day.fictive, 0);

    // `AllBetsChoice` drops the date filter. A player without bets lists only "Vše".
    FilterBetsByPlayerAndDate(bets, "Jan", AllBetsChoice);
    EXPECT_EQ(bets.RecordCount(), 3);
    FilterBetsByPlayer(bets, "Nikdo");
    EXPECT_EQ(FillBetDates(bets), QStringList({ "Vše" }));
}

// SazkaH stays 0, so for 5 ze 40 the totals follow Sazka and Losovat. Cash is 0 − 5·2 = −10 and
// fictive is 300 − 10·1 = 290.
TEST_F(BetsTest, TotalsOfTheOtherGamesAreWinsLessThePriceOfEveryDrawDay)
{
    addPlayer("Jan", 100, 100);
    addBet({ "Jan", QDate(2000, 1, 5), "H 5", 0 });
    // The bet just added is edited to run for two draw days.
    bets.Last();
    bets.Edit();
    bets.FieldByName("Losovat").SetAsInteger(2);
    bets.Post();
    addBet({ "Jan", QDate(2000, 1, 9), "F  10", 300 });
    FilterBetsByPlayer(bets, "Jan");
    const BetTotals t = ShowBetTotals(GameId::Ze40, bets);
    EXPECT_DOUBLE_EQ(t.cash, -10);
    EXPECT_DOUBLE_EQ(t.fictive, 290);
}

TEST_F(BetsTest, DeletingAPlayerWithAnApostropheDeletesExactlyThatPlayerAndTheirBets)
{
    // These names differ from "O'Brien" only by a suffix, by case, or by being the part before the
    // apostrophe. This checks the delete matches the whole name exactly.
    for (const QString& name : { QString("O'Brien"), QString("O'Brien 2"), QString("o'brien"), QString("O") }) {
        addPlayer(name, 100, 100);
        addBet({ name, QDate(2001, 2, 3), "H 5", 0, -5 });
        addBet({ name, QDate(2001, 2, 4), "H 5", 0, -5 });
    }
    DeletePlayer(players, bets, "O'Brien");
    EXPECT_FALSE(LocatePlayer(players, "O'Brien"));
    EXPECT_EQ(betsOf("O'Brien"), 0);
    for (const QString& other : { QString("O'Brien 2"), QString("o'brien"), QString("O") }) {
        EXPECT_TRUE(LocatePlayer(players, other)) << other.toStdString();
        EXPECT_EQ(betsOf(other), 2) << other.toStdString();
    }
}

TEST_F(BetsTest, OldBetsAreTheEvaluatedOnesWithoutAWinOfThePlayerAndDate)
{
    addPlayer("Jan", 100, 100);
    addPlayer("Jana", 100, 100);
    // Only the first row is old: it is evaluated, has no win, and matches both player and date.
    addBet({ "Jan", QDate(2001, 2, 3), "H 5", 0, -5, 0, true }); // old
    addBet({ "Jan", QDate(2001, 2, 3), "H 5", 40, -5, 0, true }); // won
    addBet({ "Jan", QDate(2001, 2, 3), "H 5", 0, -5, 0, false }); // open
    addBet({ "Jan", QDate(2001, 2, 4), "H 5", 0, -5, 0, true }); // old, other date
    addBet({ "Jana", QDate(2001, 2, 3), "H 5", 0, -5, 0, true }); // another player

    EXPECT_EQ(CountOldBets(GameId::St10, bets, "Jan", "3.2.2001"), 1);
    EXPECT_EQ(DeleteOldBets(GameId::St10, bets, "Jan", "3.2.2001"), 1);
    EXPECT_EQ(betsOf("Jan"), 3);
    // With every date, the old bet of 4.2.2001 goes too, taking Jan from 3 bets to 2. Jana's bet
    // stays.
    EXPECT_EQ(DeleteOldBets(GameId::St10, bets, "Jan", AllBetsChoice), 1);
    EXPECT_EQ(betsOf("Jan"), 2);
    EXPECT_EQ(betsOf("Jana"), 1);
    EXPECT_EQ(playerValue("Jan", "Stav"), 100); // funds untouched
}

TEST_F(BetsTest, BookingNumbersTheBetsOnAndDebitsOnce)
{
    addPlayer("Jan", 100, 50);
    addBet({ "Jan", QDate(2001, 2, 3), "H 5", 0, -5 });
    // Three rows at a price of 15 over 3 draw days. Stav goes 100 → 85 and PocetS rises by 3. The
    // numbers continue after the existing bet as 2..4, so the last row has C1 = 3.
    Booking b;
    b.player = "Jan";
    b.price = 15;
    b.drawDayCount = 3;
    for (int i = 0; i < 3; ++i)
        b.rows.push_back({ { "Datum", QDate(2001, 3, 1) }, { "C1", i + 1 }, { "Sazka", "H 5" }, { "SazkaH", -5 } });
    ASSERT_EQ(BookBets(players, bets, b), BookingResult::Booked);
    FilterBetsByPlayer(bets, "Jan");
    ASSERT_EQ(bets.RecordCount(), 4);
    bets.Last();
    EXPECT_EQ(bets.FieldByName("Cislo").AsInteger(), 4);
    EXPECT_EQ(bets.FieldByName("C1").AsInteger(), 3);
    EXPECT_EQ(playerValue("Jan", "Stav"), 85);
    EXPECT_EQ(playerValue("Jan", "PocetS"), 3);
    EXPECT_EQ(playerValue("Jan", "StavF"), 50);

    // A price equal to the balance is booked; one more Kč is refused without a write.
    b.price = 85;
    // With one row and price 85, the balance drops to 0. A price of 1 then exceeds it. The fictive
    // booking of 50 empties StavF and adds the unchanged 3 draw days to PocetFS.
    b.rows.resize(1);
    EXPECT_EQ(BookBets(players, bets, b), BookingResult::Booked);
    EXPECT_EQ(playerValue("Jan", "Stav"), 0);
    b.price = 1;
    EXPECT_EQ(BookBets(players, bets, b), BookingResult::OverBalance);
    b.fictive = true;
    b.price = 50;
    EXPECT_EQ(BookBets(players, bets, b), BookingResult::Booked);
    EXPECT_EQ(playerValue("Jan", "StavF"), 0);
    EXPECT_EQ(playerValue("Jan", "PocetFS"), 3);
    b.player = "Petr";
    // A name not in the player table is refused with `NoPlayer`.
    EXPECT_EQ(BookBets(players, bets, b), BookingResult::NoPlayer);
}

TEST_F(BetsTest, ABookingThatFailsInTheMiddleLeavesFundsAndBetsAsTheyWere)
{
    addPlayer("Jan", 1000, 0);
    Booking b;
    b.player = "Jan";
    b.price = 30;
    b.drawDayCount = 3;
    b.rows.push_back({ { "C1", 1 } });
    b.rows.push_back({ { "C1", 2 } });
    b.rows.push_back({ { "Neexistuje", 3 } }); // the third row cannot be written
    // The expected outcome is that nothing persists: no bet rows, and Stav and PocetS unchanged.
    EXPECT_THROW(BookBets(players, bets, b), KvelorError);
    EXPECT_EQ(betsOf("Jan"), 0);
    EXPECT_EQ(playerValue("Jan", "Stav"), 1000);
    EXPECT_EQ(playerValue("Jan", "PocetS"), 0);
}

TEST_F(BetsTest, DepositsManualWinsAndPrintMarks)
{
    addPlayer("Jan", 100, 200);
    ASSERT_TRUE(LocatePlayer(players, "Jan"));
    // Acts on the player just located. +50 cash raises both Stav and FondP to 150, and −20 fictive
    // lowers StavF and FondF to 180.
    RaiseDeposit(players, false, 50);
    RaiseDeposit(players, true, -20);
    EXPECT_EQ(playerValue("Jan", "Stav"), 150);
    EXPECT_EQ(playerValue("Jan", "FondP"), 150);
    EXPECT_EQ(playerValue("Jan", "StavF"), 180);
    EXPECT_EQ(playerValue("Jan", "FondF"), 180);

    addBet({ "Jan", QDate(2001, 2, 3), "H 15", 0, -15 });
    FilterBetsByPlayer(bets, "Jan");
    // `addBet` does not debit, so Stav goes from 150 to 650. The win of 500 is written to both
    // Vyhra and VyhraSance of the first filtered bet, while PocetV stays 0.
    AddManualWin(bets, players, 500, true);
    bets.First();
    EXPECT_EQ(bets.FieldByName("Vyhra").AsInteger(), 500);
    EXPECT_EQ(bets.FieldByName("VyhraSance").AsInteger(), 500);
    EXPECT_EQ(playerValue("Jan", "Stav"), 650);
    EXPECT_EQ(playerValue("Jan", "PocetV"), 0);

    // "N" and "A" swap, any other mark becomes "N", and an empty mark stays empty.
    const std::pair<QString, QString> marks[] = { { "N", "A" }, { "A", "N" }, { "X", "N" }, { "", "" } };
    for (const auto& [from, to] : marks)
        EXPECT_EQ(ToggledPrintMark(from), to) << from.toStdString();

    // `WholeNumber` trims spaces and accepts a sign but rejects a decimal comma and text.
    // `StakeOfSazka` reads the number after the letter and gives nothing when there is none.
    EXPECT_EQ(WholeNumber(" 42 "), 42);
    EXPECT_EQ(WholeNumber("-7"), -7);
    EXPECT_FALSE(WholeNumber("4,5"));
    EXPECT_FALSE(WholeNumber("abc"));
    EXPECT_EQ(StakeOfSazka("H 20"), 20);
    EXPECT_EQ(StakeOfSazka("F  15"), 15);
    EXPECT_FALSE(StakeOfSazka("H"));
}
} // namespace
