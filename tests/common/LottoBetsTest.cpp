// The bets of the column games without their dialog: prices, dates, numbers, the booked record,
// and the booking of Sportka bets into their tables.
#include "common/LottoBets.h"
#include "BetFixture.h"

#include "common/Bets.h"
#include "common/GameTables.h"
#include "platform/Errors.h"
#include "platform/ProgramFolder.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace
{
// One pricing case: the rules of `game` are applied to `in`, and `price` is the whole bet while
// `perDay` is what one draw day of one ticket costs.
struct PriceCase {
    const char* what;
    GameId game;
    LottoPriceInputs in;
    int64_t price;
    int64_t perDay;
};

TEST(LottoBetPrice, FollowsTheColumnsDrawDaysTicketsAndSance)
{
    // The inputs read, as single() below fills them: count of numbers, tickets, draw days, column
    // price, Šance cost, bankers. Twelve numbers make C(12,6) = 924 columns, 9240. Eight numbers
    // make 28 columns, 280 a day, plus 30 / 3 days of Šance, so 290 a day and 870 in all. Two
    // bankers among ten leave C(8,4) = 70 columns. In 5 ze 40, seven numbers make C(7,5) = 21
    // columns at 5, so 105 a day over four days. With no numbers only the Šance cost remains.
    const PriceCase cases[] = {
        { "six numbers, one draw day", GameId::Sportka, { 6, 1, 1, 10, 0, 0 }, 10, 10 },
        { "twelve numbers", GameId::Sportka, { 12, 1, 1, 10, 0, 0 }, 9240, 9240 },
        { "eight numbers, three days, Šance", GameId::Sportka, { 8, 1, 3, 10, 30, 0 }, 870, 290 },
        { "six numbers with Šance on two days", GameId::Sportka, { 6, 1, 2, 10, 20, 0 }, 40, 20 },
        { "no number yet shows the Šance", GameId::Sportka, { 0, 1, 2, 10, 20, 0 }, 20, 20 },
        { "whole clipboard of 25 on two days", GameId::Sportka, { 6, 25, 2, 10, 0, 0 }, 500, 10 },
        { "the 100 % system", GameId::Sportka, { 6, 176, 1, 10, 0, 0 }, 1760, 10 },
        { "ten numbers with two bankers", GameId::Sportka, { 10, 1, 1, 10, 0, 2 }, 700, 700 },
        { "fewer than a column prices a column", GameId::Sportka, { 3, 1, 1, 10, 0, 0 }, 10, 10 },
        { "5 ze 40: seven numbers, four days", GameId::Ze40, { 7, 1, 4, 5, 0, 0 }, 420, 105 },
        { "5 ze 40: Šance on two days", GameId::Ze40, { 5, 1, 2, 5, 20, 0 }, 30, 15 },
        { "5 ze 40: six numbers", GameId::Ze40, { 6, 1, 1, 5, 0, 0 }, 30, 30 },
        { "column price 0 without Šance", GameId::Sportka, { 6, 1, 1, 0, 0, 0 }, 0, 0 },
    };
    for (const PriceCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LottoBetPrice(LottoRules(c.game), c.in), c.price);
        // The per-day figure leaves out the ticket count: 25 tickets on two days cost 500 but 10 a
        // day, and the 176-ticket system 1760 but 10.
        EXPECT_EQ(LottoPricePerDay(LottoRules(c.game), c.in), c.perDay);
    }
}

TEST(LottoBetPrice, AHugeSystemSaturatesInsteadOfWrapping)
{
    // The second field is the ticket count, overwritten at once with half of INT64_MAX, so
    // multiplying by the twelve draw days alone passes INT64_MAX; the price must clamp there
    // rather than wrap.
    LottoPriceInputs in { 14, 1'000'000'000, 12, 255, 0, 0 };
    in.tickets = INT64_MAX / 2;
    EXPECT_EQ(LottoBetPrice(LottoRules(GameId::Sportka), in), INT64_MAX);
}

TEST(LottoBetDate, MovesToTheGamesBetDayAndFlagsPastDates)
{
    // A fixed "today" keeps the cases independent of the clock; both the replacement of too-early
    // dates and the past flag are measured against it.
    const QDate today(2026, 12, 14); // a Monday
    struct Case {
        const char* what;
        GameId game;
        QDate chosen, expected;
        bool past;
    } cases[] = {
        { "before the first Sportka date: today, then Wednesday", GameId::Sportka, QDate(1957, 4, 27),
            QDate(2026, 12, 16), false },
        { "a Thursday moves to Sunday", GameId::Sportka, QDate(2026, 12, 17), QDate(2026, 12, 20), false },
        { "a Sunday stays", GameId::Sportka, QDate(2026, 12, 20), QDate(2026, 12, 20), false },
        { "a Wednesday stays in Sportka", GameId::Sportka, QDate(2026, 12, 16), QDate(2026, 12, 16), false },
        { "a Wednesday moves on in 5 ze 40", GameId::Ze40, QDate(2026, 12, 16), QDate(2026, 12, 20), false },
        { "yesterday is a past date", GameId::Sportka, QDate(2026, 12, 13), QDate(2026, 12, 13), true },
        { "the first Sportka date is kept", GameId::Sportka, QDate(1957, 4, 28), QDate(1957, 4, 28), true },
        { "before the first 5 ze 40 date", GameId::Ze40, QDate(1981, 12, 26), QDate(2026, 12, 20), false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A chosen date moves forward to the game's next bet day: Sportka keeps Wednesdays and
        // Sundays, 5 ze 40 only Sundays. A date before the game's first draw is first replaced by
        // today. A date before today that is already a bet day is kept and only flagged as past.
        const LottoBetDate d = AdjustLottoBetDate(LottoRules(c.game), c.chosen, today);
        EXPECT_EQ(d.date, c.expected);
        EXPECT_EQ(d.pastDate, c.past);
        // Whatever the input, the adjusted date must itself be a bet day of its game.
        EXPECT_TRUE(IsLottoBetDay(LottoRules(c.game), d.date));
    }
}

TEST(LottoNumbers, CountStopsAtTheFirstGapAndChecksCatchClashes)
{
    std::array<QString, LottoMaxNumbers> texts { "17", "5", "49", "", "23" };
    // The count stops at the first empty box, giving 3, while `numbers` still holds every box, so
    // the 23 behind the gap is kept.
    const LottoRead r = ReadLottoNumbers(texts);
    EXPECT_EQ(r.count, 3);
    EXPECT_EQ(r.numbers[4], 23); // later edits are still read
    // The check covers every read number, including those after the gap, against the maximum and
    // against each other.
    EXPECT_TRUE(CheckLottoNumbers(r.numbers, 49));

    // A repeat of 17 in a later box fails, and so does 50 against a maximum of 49.
    texts[5] = "17";
    EXPECT_FALSE(CheckLottoNumbers(ReadLottoNumbers(texts).numbers, 49));
    texts[5] = "50";
    EXPECT_FALSE(CheckLottoNumbers(ReadLottoNumbers(texts).numbers, 49));
    // The maximum itself is allowed: 40 passes with a maximum of 40, 41 does not.
    EXPECT_TRUE(CheckLottoNumbers(ReadLottoNumbers({ "40", "1" }).numbers, 40));
    EXPECT_FALSE(CheckLottoNumbers(ReadLottoNumbers({ "41", "1" }).numbers, 40));

    // A valid bet has exactly the given count of numbers, all different and within 1..max; five
    // numbers, a repeated 23, a 0 or a 50 each fail.
    EXPECT_TRUE(IsValidLottoBet({ 1, 5, 8, 17, 23, 49 }, 6, 49));
    EXPECT_FALSE(IsValidLottoBet({ 1, 5, 8, 17, 23 }, 6, 49));
    EXPECT_FALSE(IsValidLottoBet({ 1, 5, 8, 17, 23, 23 }, 6, 49));
    EXPECT_FALSE(IsValidLottoBet({ 0, 5, 8, 17, 23, 24 }, 6, 49));
    EXPECT_FALSE(IsValidLottoBet({ 1, 5, 8, 17, 23, 50 }, 6, 49));
}

TEST(LottoBets, SystemSizeDrawDayTicksAndSazka)
{
    const LottoBetRules& s = LottoRules(GameId::Sportka);
    // The system size is the count of numbers but never below the game's column size, 6 in Sportka
    // and 5 in 5 ze 40, so three numbers still give 6.
    EXPECT_EQ(LottoSystemSize(s, 3), 6);
    EXPECT_EQ(LottoSystemSize(s, 6), 6);
    EXPECT_EQ(LottoSystemSize(s, 12), 12);
    EXPECT_EQ(LottoSystemSize(LottoRules(GameId::Ze40), 6), 6);
    EXPECT_EQ(LottoSystemSize(LottoRules(GameId::Ze40), 4), 5);

    using T = std::array<bool, 4>; // "1", "2", "3", "6"
    // The draw-day count is split over the boxes labelled 1, 2, 3 and 6 as these sums show: 11 = 2
    // + 3 + 6, 12 ticks all four, 7 = 1 + 6, 5 = 2 + 3.
    EXPECT_EQ(LottoDrawDayTicks(11), (T { false, true, true, true }));
    EXPECT_EQ(LottoDrawDayTicks(12), (T { true, true, true, true }));
    EXPECT_EQ(LottoDrawDayTicks(7), (T { true, false, false, true }));
    EXPECT_EQ(LottoDrawDayTicks(5), (T { false, true, true, false }));
    EXPECT_EQ(LottoDrawDayTicks(1), (T { true, false, false, false }));

    // The stake text starts with H for a real bet and F for a fictive one; the second flag widens
    // the gap before the amount, and StakeOfSazka reads the amount back from that form too.
    EXPECT_EQ(LottoSazka(false, false, 10), "H 10");
    EXPECT_EQ(LottoSazka(true, false, 290), "F 290");
    EXPECT_EQ(LottoSazka(true, true, 10), "F  10");
    EXPECT_EQ(StakeOfSazka(LottoSazka(true, true, 10)), 10);
}

TEST(SportkaWinLine, ShowsBothDrawsAndTheWin)
{
    // Each line ends in a carriage return and the date is padded to a fixed column. A hit with the
    // extra number prints as 5+1 behind one more space. Only the last two cases, each with a 5+1
    // draw, end in Ok.
    EXPECT_EQ(
        SportkaWinLine(QDate(2026, 1, 4), 2, false, 1, false), QStringLiteral("4.1.2026     I.tah: 2,  II.tah: 1\r"));
    EXPECT_EQ(SportkaWinLine(QDate(2026, 12, 13), 5, true, 3, false), "13.12.2026  I.tah:  5+1,  II.tah: 3  Ok\r");
    EXPECT_EQ(SportkaWinLine(QDate(2026, 11, 29), 0, false, 5, true), "29.11.2026  I.tah: 0,  II.tah:  5+1  Ok\r");
}

class LottoBookingTest : public BetTablesTest
{
protected:
    void SetUp() override
    {
        open(GameId::Sportka);
        // Ordering the bets by Jmeno and then Cislo makes First and Last reach a player's lowest
        // and highest Cislo, and makes the full walk come out sorted by name.
        bets.SetIndexFieldNames(QStringLiteral("Jmeno;Cislo"));
    }

    void addPlayer(const QString& name, int64_t cash, int64_t fictive) { player(name, cash, fictive); }

    int64_t field(const QString& name, const char* f) { return playerField(name, f); }

    // Builds a one-row Sportka booking at a column price of 10 for one Sunday. The price comes
    // from LottoBetPrice, and the stake text carries price / drawDays, which divides exactly in
    // the cases used (870 / 3 = 290).
    Booking single(const QString& name, std::vector<int> numbers, int64_t drawDays, bool fictive, bool sance,
        int64_t sanceCost = 0)
    {
        const LottoBetRules& r = LottoRules(GameId::Sportka);
        LottoPriceInputs in { int(numbers.size()), 1, drawDays, 10, sanceCost, 0 };
        Booking b;
        b.player = name;
        b.fictive = fictive;
        b.price = LottoBetPrice(r, in);
        b.drawDayCount = drawDays;
        b.rows.push_back(LottoBetRecord(numbers, QDate(2026, 12, 20), LottoSystemSize(r, int(numbers.size())), drawDays,
            fictive, sance, LottoSazka(fictive, false, b.price / drawDays)));
        return b;
    }
};

TEST_F(LottoBookingTest, ASingleBetBooksItsRowAndDebitsItsFund)
{
    // The player starts with 100 in the real fund and 1000 in the fictive one.
    addPlayer("Jana", 100, 1000);
    ASSERT_EQ(
        BookBets(players, bets, single("Jana", { 3, 9, 14, 22, 31, 47 }, 1, false, false)), BookingResult::Booked);
    // A real bet of 10 takes 10 from Stav and adds its one draw day to PocetS, while StavF is
    // untouched.
    EXPECT_EQ(field("Jana", "Stav"), 90);
    EXPECT_EQ(field("Jana", "PocetS"), 1);
    EXPECT_EQ(field("Jana", "StavF"), 1000);
    bets.First();
    // The first row of a player gets Cislo 1 and stores the numbers from C1 on, so six numbers
    // leave C7 empty; Tisk A marks the real bet, and the Šance and win flags start as N.
    EXPECT_EQ(bets.FieldByName("Cislo").AsInteger(), 1);
    EXPECT_EQ(bets.FieldByName("System").AsInteger(), 6);
    EXPECT_EQ(bets.FieldByName("Sazka").AsString(), "H 10");
    EXPECT_EQ(bets.FieldByName("Tisk").AsString(), "A");
    EXPECT_EQ(bets.FieldByName("Sance").AsString(), "N");
    EXPECT_EQ(bets.FieldByName("VyhraOk").AsString(), "N");
    EXPECT_EQ(bets.FieldByName("C6").AsInteger(), 47);
    EXPECT_TRUE(bets.FieldByName("C7").IsNull());

    // Eight numbers on three draw days with Šance from the fictive fund.
    ASSERT_EQ(
        BookBets(players, bets, single("Jana", { 1, 2, 3, 4, 5, 6, 7, 8 }, 3, true, true, 30)), BookingResult::Booked);
    // The price is 28 columns × 10 × 3 days + 30 = 870, taken from the fictive fund (1000 → 130).
    // PocetFS grows by the three draw days, and the stake text holds the per-day 290.
    EXPECT_EQ(field("Jana", "StavF"), 130);
    EXPECT_EQ(field("Jana", "PocetFS"), 3);
    bets.Last();
    EXPECT_EQ(bets.FieldByName("Cislo").AsInteger(), 2);
    EXPECT_EQ(bets.FieldByName("System").AsInteger(), 8);
    EXPECT_EQ(bets.FieldByName("Sazka").AsString(), "F 290");
    // A fictive bet is stored with Tisk N.
    EXPECT_EQ(bets.FieldByName("Tisk").AsString(), "N");
    EXPECT_EQ(bets.FieldByName("Sance").AsString(), "A");
}

TEST_F(LottoBookingTest, CisloRunsOnPerPlayerAndTheBalanceBoundsThePrice)
{
    addPlayer("Jana", 20, 0);
    addPlayer("Petr", 10, 0);
    // A balance of 10 exactly pays this bet and leaves 0.
    ASSERT_EQ(BookBets(players, bets, single("Petr", { 1, 2, 3, 4, 5, 6 }, 1, false, false)), BookingResult::Booked);
    // Exactly the balance passes; one Kč more is refused without a write.
    EXPECT_EQ(
        BookBets(players, bets, single("Petr", { 1, 2, 3, 4, 5, 6 }, 1, false, false)), BookingResult::OverBalance);
    EXPECT_EQ(field("Petr", "Stav"), 0);
    ASSERT_EQ(BookBets(players, bets, single("Jana", { 1, 2, 3, 4, 5, 6 }, 1, false, false)), BookingResult::Booked);
    ASSERT_EQ(BookBets(players, bets, single("Jana", { 7, 8, 9, 10, 11, 12 }, 1, false, false)), BookingResult::Booked);
    // A name absent from the player table yields NoPlayer.
    EXPECT_EQ(BookBets(players, bets, single("Nikdo", { 1, 2, 3, 4, 5, 6 }, 1, false, false)), BookingResult::NoPlayer);

    // Lifting the filter shows all rows: Cislo counts per player, so the second player's bets get
    // 1 and 2 although Petr's row was written first.
    bets.SetFiltered(false);
    std::vector<std::pair<QString, int>> seen;
    for (bets.First(); !bets.Eof(); bets.Next())
        seen.emplace_back(bets.FieldByName("Jmeno").AsString(), bets.FieldByName("Cislo").AsInteger());
    const std::vector<std::pair<QString, int>> expected { { "Jana", 1 }, { "Jana", 2 }, { "Petr", 1 } };
    EXPECT_EQ(seen, expected);
}

TEST_F(LottoBookingTest, ABookingThatFailsMidwayBooksAndChargesNothing)
{
    addPlayer("Jana", 1000, 0);
    // One valid row plus three copies of it, followed by a row naming a field the table lacks.
    Booking b = single("Jana", { 1, 2, 3, 4, 5, 6 }, 1, false, false);
    for (int i = 0; i < 3; ++i)
        b.rows.push_back(b.rows.front());
    // The fourth row cannot be written.
    b.rows.push_back({ { QStringLiteral("NoSuchField"), 1 } });
    // The price stays within the balance of 1000, so only the bad row can make the booking fail.
    b.price = 50;
    // After the throw, none of the first three rows is left and neither the fund nor the count has
    // changed, so the rows and the debit are written together or not at all.
    EXPECT_THROW(BookBets(players, bets, b), KvelorError);
    bets.SetFiltered(false);
    EXPECT_EQ(bets.RecordCount(), 0);
    EXPECT_EQ(field("Jana", "Stav"), 1000);
    EXPECT_EQ(field("Jana", "PocetS"), 0);
}

TEST_F(LottoBookingTest, ANameWithAnApostropheIsFilteredAndDeletedExactly)
{
    // O and Neil are the two parts of the name around the apostrophe, so the counts below show
    // whether only the full name matches.
    addPlayer("O'Neil", 100, 0);
    addPlayer("O", 100, 0);
    addPlayer("Neil", 100, 0);
    for (const char* name : { "O'Neil", "O", "Neil", "O'Neil" })
        ASSERT_EQ(BookBets(players, bets, single(name, { 1, 2, 3, 4, 5, 6 }, 1, false, false)), BookingResult::Booked);

    // O'Neil holds two of the four bets; the filter keeps both for the all-bets choice and for
    // their own bet date, and none for another date.
    FilterBetsByPlayerAndDate(bets, "O'Neil", AllBetsChoice);
    EXPECT_EQ(bets.RecordCount(), 2);
    FilterBetsByPlayerAndDate(bets, "O'Neil", "20.12.2026");
    EXPECT_EQ(bets.RecordCount(), 2);
    FilterBetsByPlayerAndDate(bets, "O'Neil", "13.12.2026");
    EXPECT_EQ(bets.RecordCount(), 0);

    // Deleting the player removes its two bets and its player row, and leaves O and Neil in place.
    DeletePlayer(players, bets, "O'Neil");
    bets.SetFiltered(false);
    EXPECT_EQ(bets.RecordCount(), 2);
    for (bets.First(); !bets.Eof(); bets.Next())
        EXPECT_NE(bets.FieldByName("Jmeno").AsString(), "O'Neil");
    EXPECT_FALSE(LocatePlayer(players, "O'Neil"));
    EXPECT_TRUE(LocatePlayer(players, "O"));
}

TEST_F(LottoBookingTest, FundsPastSixtyFourBitsAreRefusedAndLargeOnesKept)
{
    addPlayer("Jana", 0, 0);
    // RaiseDeposit takes no name, so the player table is first positioned on the player with
    // LocatePlayer.
    ASSERT_TRUE(LocatePlayer(players, "Jana"));
    // An amount beyond 32 bits is kept whole in both Stav and FondP.
    RaiseDeposit(players, false, 5'000'000'000);
    EXPECT_EQ(field("Jana", "Stav"), 5'000'000'000);
    EXPECT_EQ(field("Jana", "FondP"), 5'000'000'000);
    ASSERT_TRUE(LocatePlayer(players, "Jana"));
    // Adding INT64_MAX to that balance would pass 64 bits, so the call throws and the balance
    // stays as it was.
    EXPECT_THROW(RaiseDeposit(players, false, INT64_MAX), KvelorError);
    EXPECT_EQ(field("Jana", "Stav"), 5'000'000'000);
}
} // namespace
