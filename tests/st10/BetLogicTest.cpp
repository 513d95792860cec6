// The Šťastných 10 bet without its dialog: prices, captions, records, repeats, tickets.
#include "st10/BetLogic.h"
#include "reports/F_ST10T.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace
{
// Builds a prize matrix that is zero everywhere except one cell. The first index is the count of
// numbers bet and the second the count hit, so prizesWith(5, 5, 300) pays 300 times for five of
// five.
PrizeMatrix prizesWith(int n, int h, int multiple)
{
    PrizeMatrix m {};
    m[size_t(n)][size_t(h)] = multiple;
    return m;
}

// Each price traces as the product of the first three inputs, times the last input in row mode,
// plus the fourth. For example, 10·3·2 + 30 = 90, and in row mode 10·2·1·7 = 140. The caption's
// multiple is the matrix cell of all numbers hit, times the third input: 300·2 = 600. The win is
// that multiple times the first, second and last inputs, plus the fifth: 600·10·3·1 + 1,000,000 =
// 1,018,000. When the multiple is large, the caption shows a fixed "max." ceiling instead:
// 20.000.000 below ten numbers and 40.000.000 at ten.
TEST(BetPrice, CaptionTextsPerMode)
{
    struct Case {
        const char* what;
        BetInputs in;
        PrizeMatrix prizes;
        bool rowMode;
        int64_t price;
        QString caption;
    };
    const Case cases[] = {
        { "five numbers with Šance", { 10, 3, 2, 30, 1'000'000, 5, 1 }, prizesWith(5, 5, 300), false, 90,
            "Nová sázka: cena 90 Kč, výhra 1018000 Kč, 600 x" },
        { "no numbers yet", { 5, 1, 1, 0, 0, 0, 1 }, prizesWith(5, 5, 300), false, 5,
            "Nová sázka: cena 5 Kč, výhra 0 Kč, 0 x" },
        { "no numbers with Šance", { 5, 2, 1, 20, 1'000'000, 0, 1 }, {}, false, 30,
            "Nová sázka: cena 30 Kč, výhra 1000000 Kč, 0 x" },
        // The multiple of all numbers hit, wherever the table's rows for that count stand.
        { "win from n of n", { 5, 1, 1, 0, 0, 3, 1 },
            [] {
                // The 2 in the row of three numbers must be ignored. Only the cell for three of
                // three, holding 50, gives 50 x and 5·50 = 250 Kč.
                PrizeMatrix m {};
                m[3][2] = 2;
                m[3][3] = 50;
                return m;
            }(),
            false, 5, "Nová sázka: cena 5 Kč, výhra 250 Kč, 50 x" },
        { "cap below ten numbers", { 100, 6, 50, 0, 0, 9, 1 }, prizesWith(9, 9, 100000), false, 30000,
            "Nová sázka: cena 30000 Kč, výhra max. 20.000.000 Kč, 5000000 x" },
        { "cap of ten numbers", { 100, 1, 20, 0, 0, 10, 1 }, prizesWith(10, 10, 100000), false, 2000,
            "Nová sázka: cena 2000 Kč, výhra max. 40.000.000 Kč, 2000000 x" },
        { "whole clipboard", { 5, 1, 1, 0, 0, 0, 3 }, prizesWith(5, 5, 300), true, 15,
            "Nová sázka: cena 15 Kč, výhra 0 Kč, 0 x" },
        { "stored system of 4", { 10, 2, 1, 0, 0, 4, 7 }, prizesWith(4, 4, 40), true, 140,
            "Nová sázka: cena 140 Kč, výhra 5600 Kč, 40 x" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BetPrice(c.in, c.rowMode), c.price) << c.what;
        EXPECT_EQ(PriceCaption(c.in, c.prizes), c.caption) << c.what;
    }
}

// The first record is a single cash bet with Šance. The second is one row of a row-mode booking
// with all three flags set. Each record carries the debit for its own row only.
TEST(BetRecord, SingleAndRowModes)
{
    const BetInputs in { 10, 3, 2, 30, 1'000'000, 5, 1 };
    const BetNumbers numbers { 4, 9, 15, 60, 80 };
    const BetFields f = St10BetRecord(numbers, QDate(2024, 5, 1), in, false, true, false);
    // Searches the field list linearly. A missing name fails the test and yields a null QVariant,
    // so the following expectation fails too instead of crashing.
    auto value = [&f](const QString& name) {
        for (const auto& [n, v] : f)
            if (n == name)
                return v;
        ADD_FAILURE() << "no field " << name.toStdString();
        return QVariant();
    };
    EXPECT_EQ(value("Sazka").toString(), "H 20");
    // The cash column carries minus the full price of 90 Kč. The fictive column stays 0.
    EXPECT_EQ(value("SazkaH").toLongLong(), -90);
    EXPECT_EQ(value("SazkaF").toLongLong(), 0);
    EXPECT_EQ(value("Sance").toString(), "A");
    EXPECT_EQ(value("Tisk").toString(), "A");
    EXPECT_EQ(value("Losovat").toLongLong(), 3);
    EXPECT_EQ(value("Opakovat").toLongLong(), 2);
    EXPECT_EQ(value("C5").toInt(), 80);
    // Only five numbers were given, so the columns past the last number stay null.
    EXPECT_TRUE(value("C6").isNull());

    const BetInputs rows { 5, 2, 1, 0, 0, 0, 3 };
    const BetFields r = St10BetRecord({ 1, 2, 3, 0, 0, 0, 0, 0, 0, 0 }, QDate(2024, 5, 1), rows, true, true, true);
    std::map<QString, QVariant> byName(r.begin(), r.end());
    EXPECT_EQ(byName["Sazka"].toString(), "F  5");
    // One row costs 5·2·1 = 10, booked in the fictive column; the rows count of 3 is not
    // multiplied in.
    EXPECT_EQ(byName["SazkaF"].toLongLong(), -10);
    EXPECT_EQ(byName["SazkaH"].toLongLong(), 0);
    EXPECT_EQ(byName["Sance"].toString(), "N");
    EXPECT_EQ(byName["Tisk"].toString(), "N");
    EXPECT_EQ(byName["C3"].toInt(), 3);
    // A zero in the numbers array is stored as null, just as a column past the end is.
    EXPECT_TRUE(byName["C4"].isNull());
}

// The count ends at the first empty text. A number after the gap is still read into its own slot,
// here 7 into slot 2, but it is not counted.
TEST(BetNumbersRead, CountStopsAtTheFirstGap)
{
    const ReadNumbers r = ReadBetNumbers({ "5", "", "7", "", "", "", "", "", "", "" });
    EXPECT_EQ(r.count, 1);
    EXPECT_EQ(r.numbers[0], 5);
    EXPECT_EQ(r.numbers[2], 7);
    EXPECT_EQ(ReadBetNumbers({ "1", "2", "3", "4", "5", "6", "7", "8", "9", "10" }).count, 10);

    // A row is valid only if it is non-empty, its numbers lie in 1–80, and none repeats.
    EXPECT_TRUE(IsValidBetRow({ 1, 80 }));
    EXPECT_FALSE(IsValidBetRow({ 1, 81 }));
    EXPECT_FALSE(IsValidBetRow({ 5, 5 }));
    EXPECT_FALSE(IsValidBetRow({}));
}

// Enumerates all 128 subsets of the seven repetition boxes. The empty subset maps to 1 because no
// box ticked means a single repetition. Every sum must come back unchanged from the boxes
// RepeatBet ticks.
TEST(RepeatBet, EveryReachableSumIsTickedBack)
{
    std::set<int> reachable;
    for (int mask = 0; mask < (1 << 7); ++mask) {
        int sum = 0;
        for (int b = 0; b < 7; ++b)
            if (mask & (1 << b))
                sum += RepetitionBoxValues[size_t(b)];
        reachable.insert(sum == 0 ? 1 : sum);
    }
    for (int v : reachable) {
        const RepeatTicks t = RepeatBet(1, v, "H 5", "N", 10);
        EXPECT_EQ(TickedRepetitions(t.repetitions), v) << "repetitions " << v;
    }
    for (int l = 1; l <= 12; ++l)
        EXPECT_EQ(TickedDrawDays(RepeatBet(l, 1, "H 5", "N", 10).drawDays), l) << "draw days " << l;

    // A leading "F" in the stake text marks a fictive bet, and "A" buys Šance.
    const RepeatTicks f = RepeatBet(1, 1, "F  15", "A", 10);
    EXPECT_TRUE(f.fictive);
    EXPECT_TRUE(f.sance);
    EXPECT_EQ(f.stakeIndex, 0); // "5     Kč"
    EXPECT_EQ(RepeatBet(1, 1, "H 100", "N", 10).stakeIndex, 19);
    // "H 500" lands on index 0, the same as the stake of the first bet.
    EXPECT_EQ(RepeatBet(1, 1, "H 500", "N", 10).stakeIndex, 0);
}

TEST(Ticket, MarksOfOneBet)
{
    Ticket t;
    t.a.numbers = { 3, 17, 44, 59, 80 };
    t.a.stake = 30;
    t.sance = true;
    t.sanceSetting = 10;
    t.drawDays = 3;
    t.repetitions = 1;
    // The five numbers, count 5, stake box 20, draw day 3; no repetition and no "Šance not bought".
    EXPECT_EQ(TicketMarks(t), std::vector<int>({ 3, 17, 44, 59, 80, 85, 94, 98 }));

    // The second bet turns every other kind of mark on: a stake made of three boxes, all draw-day
    // and repetition boxes, the "Šance not bought" mark and a second panel.
    t.sance = false;
    t.a.stake = 45;
    t.drawDays = 12;
    t.repetitions = 105;
    t.b = TicketBet { { 1, 2 }, 5 };
    const std::vector<int> m = TicketMarks(t);
    auto has = [&m](int id) { return std::find(m.begin(), m.end(), id) != m.end(); };
    for (int id : { 93, 92, 94 }) // 45 = 20 + 15 + 10
        EXPECT_TRUE(has(id)) << id;
    // Twelve draw days tick all four draw-day marks, 96 to 99.
    for (int id = 96; id <= 99; ++id)
        EXPECT_TRUE(has(id)) << id;
    // 105 repetitions tick all seven repetition marks, 196 to 202.
    for (int id = 196; id <= 202; ++id)
        EXPECT_TRUE(has(id)) << id;
    for (int id : { 100, 101, 102, 182, 191 }) // Šance not bought; panel B: 1, 2, count 2, stake 5
        EXPECT_TRUE(has(id)) << id;

    // The mark ids map to fixed pixel positions on the ticket. Number 1 and number 80 lie at the
    // two ends of panel A's grid.
    EXPECT_EQ(TicketMarkPosition(1), QPoint(17, 117));
    EXPECT_EQ(TicketMarkPosition(80), QPoint(79, 341));
    EXPECT_EQ(TicketMarkPosition(180), QPoint(238, 341));
    EXPECT_EQ(TicketMarkPosition(95), QPoint(111, 341));
    EXPECT_EQ(TicketMarkPosition(202), QPoint(331, 295));
}

// Every mark becomes one report item, so the item count must equal the mark count. Offsets shift
// all items from the positions TicketMarkPosition gives.
TEST(Ticket, OffsetsAndMarkCharacterMoveTheLaidOutMarks)
{
    Ticket t;
    t.a.numbers = { 1 };
    t.a.stake = 5;
    TST10T form(2);
    form.Show(t);
    form.SetOffsets(5, 10);
    std::vector<ReportPage> pages = form.QuickReport1.Layout();
    ASSERT_EQ(pages.size(), 1u);
    auto find = [](const ReportPage& p, const QString& name) {
        for (const ReportItem& i : p.items)
            if (i.name == name)
                return i;
        ADD_FAILURE() << name.toStdString();
        return ReportItem();
    };
    const ReportItem first = find(pages[0], "QRLabel1");
    // With offsets 5 and 10, the x position is unchanged and the mark moves 17 pixels down.
    EXPECT_EQ(first.rect.topLeft(), QPoint(17, 117 + 17));
    EXPECT_EQ(first.text, "•");
    EXPECT_EQ(pages[0].items.size(), TicketMarks(t).size());

    form.SetOffsets(7, 15);
    pages = form.QuickReport1.Layout();
    const ReportItem moved = find(pages[0], "QRLabel1");
    EXPECT_EQ(moved.rect.left(), 17 + 8); // 2 mm at 96 per inch
    // Raising the second offset from 10 to 15 moves the mark from 17 to 22 pixels below its base
    // position.
    EXPECT_EQ(moved.rect.top(), 117 + 22);
}
} // namespace
