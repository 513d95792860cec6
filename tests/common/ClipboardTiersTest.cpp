/*
 * Tests tier counting of clipboard rows against the draw history for Sportka, which has two draws
 * and an additional number per record, and for 5 ze 40. DrawValue scores one row against one draw,
 * and TierOfValue turns that score into a tier, with 0 meaning no win. RecountClipboardTiers and
 * DailyTierCounts are checked against plain nested loops over random data. The row and clipboard
 * day reports, the tier messages and the export lines are then checked against fixed text.
 */
#include "common/ClipboardTiers.h"
#include "support/ClipboardRows.h"

#include "platform/Dates.h"
#include "platform/Progress.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>

namespace
{
// A Sportka draw day: draw I, its additional number, draw II, its additional number.
DrawRecord Day(QDate date, std::array<int, 6> one, int extraOne, std::array<int, 6> two, int extraTwo)
{
    DrawRecord d;
    d.datum = DateToDays(date);
    for (size_t i = 0; i < 6; ++i) {
        d.c[i] = uint8_t(one[i]);
        d.c[i + 7] = uint8_t(two[i]);
    }
    d.c[6] = uint8_t(extraOne);
    d.c[13] = uint8_t(extraTwo);
    return d;
}

// Six numbers, 40..45, that share none with the test rows, for a draw that must score nothing.
const std::array<int, 6> Miss { 40, 41, 42, 43, 44, 45 };

// The recount as the tab's loop reads: every record, every row, draw I then draw II.
TierRecount LiteralRecount(const TierRule& rule, const ClipboardRows& rows, const DrawList& records)
{
    TierRecount out;
    // Keeps the highest value per row over all records and draws; the tier comes from it once, at
    // the end.
    std::vector<int> best(rows.size(), 0);
    for (const DrawRecord& rec : records)
        for (size_t r = 0; r < rows.size(); ++r)
            for (int d = 0; d < rule.drawsPerRecord; ++d) {
                const int v = DrawValue(rule, rows[r], rec, d);
                if (const int tier = TierOfValue(rule, v))
                    ++out.totals[size_t(tier - 1)];
                best[r] = std::max(best[r], v);
            }
    for (int b : best)
        out.bestTier.push_back(uint8_t(b < 3 ? 0 : TierOfValue(rule, b)));
    return out;
}

std::vector<TierCounts> LiteralDaily(const TierRule& rule, const ClipboardRows& rows, const DrawList& records)
{
    std::vector<TierCounts> days;
    for (const DrawRecord& rec : records) {
        // One count per tier for this record, summed over every row and both draws.
        TierCounts t {};
        for (const ClipboardRecord& row : rows)
            for (int d = 0; d < rule.drawsPerRecord; ++d)
                if (const int tier = TierOfValue(rule, DrawValue(rule, row, rec, d)))
                    ++t[size_t(tier - 1)];
        days.push_back(t);
    }
    return days;
}

std::vector<int> Distinct(std::mt19937& rng, int count, int top)
{
    // Needs count <= top; it shuffles 1..top and keeps the first count numbers, so they are
    // distinct.
    std::vector<int> all(static_cast<size_t>(top), 0);
    std::iota(all.begin(), all.end(), 1);
    std::shuffle(all.begin(), all.end(), rng);
    all.resize(size_t(count));
    return all;
}

// Draws that hit the rows often: numbers from a small pool, so every tier occurs.
DrawList RandomHistory(const TierRule& rule, std::mt19937& rng, int records, int pool)
{
    DrawList out;
    for (int k = 0; k < records; ++k) {
        DrawRecord d;
        // Dates fall by one per record, so the list runs newest first.
        d.datum = 40000 - k;
        for (int draw = 0; draw < rule.drawsPerRecord; ++draw) {
            // Takes drawn + 1 numbers so the additional number differs from the draw's; with no
            // additional number the last one goes unused.
            const std::vector<int> n = Distinct(rng, rule.drawn + 1, pool);
            // For Sportka, draw II starts at 1 * (6 + 1) = 7, the layout Day uses.
            const int base = draw * (rule.drawn + (rule.additional ? 1 : 0));
            for (int i = 0; i < rule.drawn; ++i)
                d.c[size_t(base + i)] = uint8_t(n[size_t(i)]);
            if (rule.additional)
                d.c[size_t(base + rule.drawn)] = uint8_t(n[size_t(rule.drawn)]);
        }
        out.push_back(d);
    }
    return out;
}

ClipboardRows RandomRows(const TierRule& rule, std::mt19937& rng, int count, int pool)
{
    ClipboardRows rows;
    for (int r = 0; r < count; ++r) {
        std::vector<int> n = Distinct(rng, rule.drawn, pool);
        // Now and then a row the fast path cannot index: a repeated number or an empty cell.
        if (r % 97 == 5)
            n[1] = n[0];
        // With 400 rows, r % 89 == 7 picks rows 7, 96, 185, 274 and 363, whose third cell becomes
        // 0.
        if (r % 89 == 7)
            n[2] = 0;
        rows.push_back(MakeSumRecord(n));
    }
    return rows;
}
} // namespace

TEST(ClipboardTiers, TierOfOneSportkaDraw)
{
    const ClipboardRecord row = Six({ 1, 2, 3, 4, 5, 6 });
    struct Case {
        const char* what;
        std::array<int, 6> drawn;
        int extra;
        int tier;
    } cases[] = {
        { "six", { 1, 2, 3, 4, 5, 6 }, 7, 1 },
        { "five and the additional number", { 1, 2, 3, 4, 5, 9 }, 6, 2 },
        { "five", { 1, 2, 3, 4, 5, 9 }, 10, 3 },
        { "four and the additional number", { 1, 2, 3, 4, 8, 9 }, 6, 4 },
        { "three", { 1, 2, 3, 7, 8, 9 }, 10, 5 },
        { "two and the additional number", { 1, 2, 7, 8, 9, 10 }, 3, 0 },
    };
    // Six hits give tier 1, five with the additional number 2, five 3, four with the additional
    // number 4 and three 5. Two hits give 0 even with the additional number.
    for (const Case& k : cases) {
        const DrawRecord d = Day(QDate(2020, 1, 1), k.drawn, k.extra, Miss, 46);
        EXPECT_EQ(TierOfValue(SportkaTierRule, DrawValue(SportkaTierRule, row, d, 0)), k.tier) << k.what;
        // Draw II is read from its own place.
        const DrawRecord swapped = Day(QDate(2020, 1, 1), Miss, 46, k.drawn, k.extra);
        EXPECT_EQ(TierOfValue(SportkaTierRule, DrawValue(SportkaTierRule, row, swapped, 1)), k.tier) << k.what;
        EXPECT_EQ(DrawValue(SportkaTierRule, row, swapped, 0), 0) << k.what;
    }
    // 5 ze 40: 5 hits tier 1, 4 tier 2, 3 tier 3.
    DrawRecord z;
    // Only cells 0..4 are set, so the draw is 1..5.
    for (int i = 0; i < 5; ++i)
        z.c[size_t(i)] = uint8_t(i + 1);
    const ClipboardRecord five = MakeSumRecord({ 1, 2, 3, 4, 5 });
    const ClipboardRecord four = MakeSumRecord({ 1, 2, 3, 4, 40 });
    const ClipboardRecord three = MakeSumRecord({ 1, 2, 3, 39, 40 });
    EXPECT_EQ(TierOfValue(Ze40TierRule, DrawValue(Ze40TierRule, five, z, 0)), 1);
    EXPECT_EQ(TierOfValue(Ze40TierRule, DrawValue(Ze40TierRule, four, z, 0)), 2);
    EXPECT_EQ(TierOfValue(Ze40TierRule, DrawValue(Ze40TierRule, three, z, 0)), 3);
    // Sportka has five tiers and 5 ze 40 three.
    EXPECT_EQ(TierCount(SportkaTierRule), 5);
    EXPECT_EQ(TierCount(Ze40TierRule), 3);
}

TEST(ClipboardTiers, RecountMatchesTheLiteralLoop)
{
    std::mt19937 rng(2024);
    for (const TierRule* rule : { &SportkaTierRule, &Ze40TierRule })
        for (int pool : { 12, 20, 49 }) {
            // Sportka numbers reach 49 and 5 ze 40 numbers reach 40; the pool is capped at that
            // top.
            const int top = rule == &SportkaTierRule ? 49 : 40;
            const DrawList history = RandomHistory(*rule, rng, 300, std::min(pool, top));
            const ClipboardRows rows = RandomRows(*rule, rng, 400, std::min(pool, top));
            // The fast recount must match the literal loop in totals and best tiers for every
            // pool, including rows with repeated or zero cells.
            const TierRecount fast = RecountClipboardTiers(*rule, rows, history, NoProgress());
            const TierRecount plain = LiteralRecount(*rule, rows, history);
            EXPECT_EQ(fast.totals, plain.totals) << "pool " << pool;
            EXPECT_EQ(fast.bestTier, plain.bestTier) << "pool " << pool;
            EXPECT_EQ(DailyTierCounts(*rule, rows, history, NoProgress()), LiteralDaily(*rule, rows, history))
                << "pool " << pool;
            // A pool of 12 makes full hits likely among the 300 records and 400 rows, so the first
            // tier is reached.
            if (pool == 12) {
                EXPECT_GT(fast.totals[0], 0) << "the small pool reaches the first tier";
            }
        }
}

TEST(ClipboardTiers, RecountCountsBothDrawsAndKeepsTheBestTier)
{
    const ClipboardRows rows { Six({ 1, 2, 3, 4, 5, 6 }), Six({ 1, 2, 3, 4, 5, 9 }), Six({ 20, 21, 22, 23, 24, 25 }) };
    const DrawList history {
        // Row 1 wins in both draws (five and the additional number, then three); row 2 has five.
        Day(QDate(2020, 1, 5), { 1, 2, 3, 4, 5, 30 }, 6, { 1, 2, 3, 31, 32, 33 }, 34),
        Day(QDate(2020, 1, 1), { 10, 11, 12, 13, 14, 15 }, 16, { 1, 2, 3, 4, 5, 6 }, 7),
    };
    const TierRecount r = RecountClipboardTiers(SportkaTierRule, rows, history, NoProgress());
    // Row 1's best is tier 1 from day 2's draw II, row 2's best is tier 3 from five hits, and row
    // 3 never wins.
    EXPECT_EQ(r.bestTier, (std::vector<uint8_t> { 1, 3, 0 }));
    // Day 1: row 1 tier 2 and tier 5, row 2 tier 3 and tier 5. Day 2: row 1 tier 1, row 2 tier 3.
    EXPECT_EQ(r.totals, (TierCounts { 1, 1, 2, 0, 2 }));
    // A best tier of 0 becomes the win text "0".
    EXPECT_EQ(TierWinText(r.bestTier[2]), QStringLiteral("0"));
}

TEST(ClipboardTiers, DailyReportOfARowTakesTheBetterDraw)
{
    const ClipboardRecord row = Six({ 1, 2, 3, 4, 5, 6 });
    // Draw I has all six, draw II three: the day is a first tier, not the fifth.
    const DrawList history { Day(QDate(2021, 3, 7), { 1, 2, 3, 4, 5, 6 }, 9, { 1, 2, 3, 10, 11, 12 }, 13),
        Day(QDate(2021, 3, 3), Miss, 46, Miss, 47), Day(QDate(2021, 2, 28), { 1, 2, 3, 7, 8, 9 }, 10, Miss, 46) };
    EXPECT_EQ(RowDayTier(SportkaTierRule, row, history[0]), 1);
    // Without the flag the 3.3.2021 day, which has no win, is left out. Lines keep the history's
    // order and end in CR LF.
    EXPECT_EQ(RowDailyReport(SportkaTierRule, row, history, false),
        QStringLiteral("07.03.2021   poř: 1\r\n28.02.2021   poř: 5\r\n"));
    EXPECT_EQ(RowDailyReport(SportkaTierRule, row, history, true),
        QStringLiteral("07.03.2021   poř: 1\r\n03.03.2021   poř: 0\r\n28.02.2021   poř: 5\r\n"));
}

TEST(ClipboardTiers, DailyReportOfTheClipboard)
{
    // Two rows hit three numbers in draw I; the first also four in draw II.
    const ClipboardRows rows { Six({ 1, 2, 3, 4, 20, 21 }), Six({ 1, 2, 3, 30, 31, 32 }) };
    const DrawList history { Day(QDate(2022, 5, 4), { 1, 2, 3, 10, 11, 12 }, 13, { 1, 2, 4, 14, 15, 20 }, 16),
        Day(QDate(2022, 5, 1), Miss, 46, Miss, 47) };
    EXPECT_EQ(ClipboardDailyReport(SportkaTierRule, rows, history, false, NoProgress()),
        QStringLiteral("04.05.2022   poř:    4-1    5-2\r\n"));
    // With the flag every tier appears on every day, zeros included.
    EXPECT_EQ(ClipboardDailyReport(SportkaTierRule, rows, history, true, NoProgress()),
        QStringLiteral("04.05.2022   poř:    1-0    2-0    3-0    4-1    5-2\r\n"
                       "01.05.2022   poř:    1-0    2-0    3-0    4-0    5-0\r\n"));
}

TEST(ClipboardTiers, WinsOfOneRowAndTheirMessage)
{
    const ClipboardRecord row = Six({ 1, 2, 3, 4, 5, 6 });
    DrawList history;
    for (int k = 0; k < 150; ++k)
        history.push_back(Day(QDate(2000, 1, 1).addDays(-k), { 1, 2, 3, 10, 11, 12 }, 13, { 4, 5, 6, 20, 21, 22 }, 23));
    // Five hits plus the additional number 6 give the single second tier.
    history.push_back(Day(QDate(1999, 1, 1), { 1, 2, 3, 4, 5, 7 }, 6, Miss, 46));
    const TierCounts counts = RowTierCounts(SportkaTierRule, row, history);
    EXPECT_EQ(counts, (TierCounts { 0, 1, 0, 0, 300 }));
    // Lines are joined by a lone CR; the message ends in 11 spaces for Sportka and 6 for 5 ze 40.
    EXPECT_EQ(RowTierMessage(SportkaTierRule, counts),
        QStringLiteral("1. pořadí - 0\r2. pořadí - 1\r3. pořadí - 0\r4. pořadí - 0\r5. pořadí - 300")
            + QString(11, ' '));
    EXPECT_EQ(RowTierMessage(Ze40TierRule, { 2, 0, 1 }),
        QStringLiteral("1. pořadí - 2\r2. pořadí - 0\r3. pořadí - 1") + QString(6, ' '));
}

TEST(ClipboardTiers, ExportLines)
{
    // After a random fill the win is empty: seven blanks after the sum.
    EXPECT_EQ(TierExportLine(SportkaClipboardShape, Six({ 3, 7, 19, 25, 40, 49 })),
        QStringLiteral(" 3  7 19 25 40 49 ;143;       "));
    // Each number takes width 2 after one space and the sum width 3 between semicolons (94). The
    // win is right-aligned in seven places.
    EXPECT_EQ(TierExportLine(Ze40ClipboardShape, MakeSumRecord({ 3, 7, 19, 25, 40 }, QStringLiteral("0"))),
        QStringLiteral(" 3  7 19 25 40 ; 94;      0"));
    // The empty marker prints only blanks around a single semicolon.
    EXPECT_EQ(TierExportLine(SportkaClipboardShape, EmptyClipboardMarker()), QStringLiteral("                 ;   "));
}
