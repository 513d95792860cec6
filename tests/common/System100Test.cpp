#include "common/System100.h"
#include "common/Combinations.h"

#include "platform/Progress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <numeric>
#include <random>

namespace
{

R100Groups InOrder()
{
    R100Groups g {};
    std::iota(g.begin(), g.end(), uint8_t(1));
    return g;
}

R100Groups Shuffled(uint32_t seed)
{
    R100Groups g = InOrder();
    std::mt19937 rng(seed);
    std::shuffle(g.begin(), g.end(), rng);
    return g;
}

TEST(System100, IndexTableIsASteinerSystem)
{
    std::array<int, 23 * 23 * 23> triples {};
    for (const auto& e : R100IndexTable) {
        for (int p = 0; p < 6; ++p) {
            ASSERT_GE(e[size_t(p)], 1);
            ASSERT_LE(e[size_t(p)], 22);
            if (p > 0) {
                ASSERT_LT(e[size_t(p - 1)], e[size_t(p)]);
            }
        }
        for (int a = 0; a < 6; ++a)
            for (int b = a + 1; b < 6; ++b)
                for (int c = b + 1; c < 6; ++c)
                    ++triples[size_t(e[size_t(a)] * 23 * 23 + e[size_t(b)] * 23 + e[size_t(c)])];
    }
    int seen = 0;
    for (int a = 1; a <= 22; ++a)
        for (int b = a + 1; b <= 22; ++b)
            for (int c = b + 1; c <= 22; ++c) {
                EXPECT_EQ(triples[size_t(a * 23 * 23 + b * 23 + c)], 1) << a << " " << b << " " << c;
                ++seen;
            }
    EXPECT_EQ(seen, 1540);
}

TEST(System100, ColumnsOfTheGroupsInPlaceOrder)
{
    const R100ColumnSet c = BuildR100Columns(InOrder());
    EXPECT_EQ(c[0], (R100Column { 6, 1, 2, 3, 4, 5 }));
    EXPECT_EQ(c[21], (R100Column { 27, 1, 2, 3, 4, 5 }));
    EXPECT_EQ(c[22], (R100Column { 6, 7, 8, 9, 10, 11 }));
    EXPECT_EQ(c[98], (R100Column { 18, 19, 21, 22, 25, 27 }));
    EXPECT_EQ(c[99], (R100Column { 28, 29, 30, 31, 32, 33 }));
    EXPECT_EQ(c[175], (R100Column { 40, 41, 43, 44, 47, 49 }));
}

// Every draw of six of the 49 numbers, counted exactly: the enumeration runs a < b < c < d < e < f
// and stops a branch as soon as its numbers hold three that share a column, counting at once all
// the draws that complete it (each of them wins); a draw that reaches six numbers without such a
// triple has no column with three hits. The triples shared by a column come from bit masks: for a
// pair, the numbers that complete it inside some column.
struct GuaranteeCount {
    uint64_t counted = 0;
    uint64_t losing = 0;
};

GuaranteeCount CountDraws(const R100ColumnSet& columns)
{
    std::array<std::array<uint64_t, 50>, 50> third {};
    for (const R100Column& col : columns)
        for (int a = 0; a < 6; ++a)
            for (int b = 0; b < 6; ++b)
                for (int c = 0; c < 6; ++c)
                    if (a != b && b != c && a != c)
                        third[col[size_t(a)]][col[size_t(b)]] |= uint64_t(1) << col[size_t(c)];
    GuaranteeCount out;
    std::array<int, 6> chosen {};
    // forbidden: the numbers that would complete a shared triple with two chosen ones.
    auto walk = [&](auto&& self, int depth, int from, uint64_t forbidden) -> void {
        for (int n = from; n <= 49 - (5 - depth); ++n) {
            if (forbidden >> n & 1) {
                // Every draw that goes on from here wins.
                out.counted += CombinationCount(49 - n, 5 - depth);
                continue;
            }
            chosen[size_t(depth)] = n;
            if (depth == 5) {
                ++out.counted;
                ++out.losing;
                continue;
            }
            uint64_t next = forbidden;
            for (int i = 0; i < depth; ++i)
                next |= third[size_t(chosen[size_t(i)])][size_t(n)];
            self(self, depth + 1, n + 1, next);
        }
    };
    walk(walk, 0, 1, 0);
    return out;
}

TEST(System100, EveryDrawMeetsAColumnInThreeNumbers)
{
    for (uint32_t seed : { 0u, 1u, 2u }) {
        const R100ColumnSet columns = BuildR100Columns(seed == 0 ? InOrder() : Shuffled(seed));
        const GuaranteeCount c = CountDraws(columns);
        EXPECT_EQ(c.counted, 13983816u) << seed;
        EXPECT_EQ(c.losing, 0u) << seed;
    }
    // The count sees a loss where there is one: without the columns of group C a draw of six C
    // numbers meets no column.
    R100ColumnSet partial = BuildR100Columns(InOrder());
    for (int i = 99; i < R100ColumnCount; ++i)
        partial[size_t(i)] = partial[0];
    const GuaranteeCount c = CountDraws(partial);
    EXPECT_EQ(c.counted, 13983816u);
    EXPECT_GE(c.losing, CombinationCount(22, 6));
}

TEST(System100, TriplesAgreeWithTheHitsOfRandomDraws)
{
    const R100ColumnSet columns = BuildR100Columns(Shuffled(7));
    std::array<uint64_t, R100ColumnCount> masks {};
    for (int i = 0; i < R100ColumnCount; ++i)
        for (uint8_t v : columns[size_t(i)])
            masks[size_t(i)] |= uint64_t(1) << v;
    std::mt19937 rng(11);
    std::vector<int> all(49);
    std::iota(all.begin(), all.end(), 1);
    for (int k = 0; k < 20000; ++k) {
        std::shuffle(all.begin(), all.end(), rng);
        uint64_t draw = 0;
        for (int i = 0; i < 6; ++i)
            draw |= uint64_t(1) << all[size_t(i)];
        int best = 0;
        for (uint64_t m : masks)
            best = std::max(best, std::popcount(m & draw));
        ASSERT_GE(best, 3);
    }
}

TEST(System100, ConflictsAndFreeNumbers)
{
    R100Groups g {};
    EXPECT_EQ(R100FirstConflict(g), -1);
    EXPECT_EQ(R100FreeNumbersText(g).count(QLatin1Char('.')), 48);
    g[0] = 12;
    g[2] = 12;
    EXPECT_EQ(R100FirstConflict(g), 2);
    g[2] = 50;
    EXPECT_EQ(R100FirstConflict(g), 2);
    g = InOrder();
    EXPECT_EQ(R100FirstConflict(g), -1);
    EXPECT_TRUE(R100Complete(g));
    EXPECT_TRUE(R100FreeNumbersText(g).isEmpty());
    g[6] = 0;
    EXPECT_FALSE(R100Complete(g));
    EXPECT_EQ(R100FreeNumbersText(g), QStringLiteral("Volná čísla: 7"));
}

// The literal rule: each column against each draw of the day, hits of the six, the additional
// number deciding between tiers 2 and 3.
std::vector<TierCounts> LiteralR100(const R100ColumnSet& columns, const DrawList& records)
{
    std::vector<TierCounts> out(records.size());
    for (size_t r = 0; r < records.size(); ++r)
        for (const R100Column& col : columns)
            for (int draw = 0; draw < 2; ++draw) {
                const uint8_t* c = records[r].c.data() + draw * 7;
                int hits = 0;
                for (int i = 0; i < 6; ++i)
                    hits += std::count(col.begin(), col.end(), c[i]) > 0 && c[i] != 0 ? 1 : 0;
                const bool additional = c[6] != 0 && std::count(col.begin(), col.end(), c[6]) > 0;
                int tier = 0;
                if (hits == 6)
                    tier = 1;
                else if (hits == 5)
                    tier = additional ? 2 : 3;
                else if (hits == 4)
                    tier = 4;
                else if (hits == 3)
                    tier = 5;
                if (tier)
                    ++out[r][size_t(tier - 1)];
            }
    return out;
}

DrawRecord RandomDay(std::mt19937& rng, bool second)
{
    std::vector<int> all(49);
    std::iota(all.begin(), all.end(), 1);
    DrawRecord rec;
    for (int draw = 0; draw < (second ? 2 : 1); ++draw) {
        std::shuffle(all.begin(), all.end(), rng);
        std::sort(all.begin(), all.begin() + 6);
        for (int i = 0; i < 7; ++i)
            rec.c[size_t(draw * 7 + i)] = uint8_t(all[size_t(i)]);
    }
    return rec;
}

TEST(System100, ScoringAgreesWithTheLiteralRule)
{
    std::mt19937 rng(5);
    DrawList records;
    for (int d = 0; d < 400; ++d)
        records.push_back(RandomDay(rng, d % 7 != 3));
    // Days built to hit a column fully, and one short with and without the additional number.
    const R100ColumnSet columns = BuildR100Columns(Shuffled(3));
    for (int variant = 0; variant < 3; ++variant) {
        DrawRecord rec;
        std::array<int, 6> col {};
        std::copy(columns[40].begin(), columns[40].end(), col.begin());
        std::sort(col.begin(), col.end());
        for (int i = 0; i < 6; ++i)
            rec.c[size_t(i)] = uint8_t(col[size_t(i)]);
        if (variant > 0) {
            // One number swapped for a number of no column with it; the additional one is the
            // number swapped out (variant 1) or another (variant 2).
            int other = 1;
            while (std::count(col.begin(), col.end(), other))
                ++other;
            rec.c[0] = uint8_t(other);
            rec.c[6] = uint8_t(variant == 1 ? col[0] : 0);
        }
        records.push_back(rec);
    }
    const auto perDay = EvaluateR100(columns, records, NoProgress());
    const auto literal = LiteralR100(columns, records);
    ASSERT_EQ(perDay.size(), literal.size());
    for (size_t d = 0; d < perDay.size(); ++d) {
        EXPECT_EQ(perDay[d], literal[d]) << d;
        EXPECT_GT(std::accumulate(perDay[d].begin(), perDay[d].end(), int64_t(0)), 0) << d;
    }
    EXPECT_GE(perDay[400][0], 1);
    EXPECT_GE(perDay[401][1], 1);
    EXPECT_EQ(perDay[402][1], 0);

    // The views: all days give the run's totals; a tier lists only its days and its total.
    const R100View all = R100TierView(perDay, 0);
    EXPECT_EQ(all.days.size(), perDay.size());
    for (int t = 1; t <= 5; ++t) {
        const R100View v = R100TierView(perDay, t);
        int64_t sum = 0;
        for (int d : v.days) {
            EXPECT_GT(perDay[size_t(d)][size_t(t - 1)], 0);
            sum += perDay[size_t(d)][size_t(t - 1)];
        }
        EXPECT_EQ(v.totals[size_t(t - 1)], sum);
        EXPECT_EQ(v.totals[size_t(t - 1)], all.totals[size_t(t - 1)]);
        EXPECT_EQ(std::accumulate(v.totals.begin(), v.totals.end(), int64_t(0)), sum);
    }
}

} // namespace
