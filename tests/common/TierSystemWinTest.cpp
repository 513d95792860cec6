#include "common/ClipboardTiers.h"
#include "common/Combinations.h"
#include "common/FullSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace
{

using Tiers = std::array<uint64_t, 5>;

const TierWinRow* FindRow(const std::vector<TierWinRow>& rows, const QString& label)
{
    for (const TierWinRow& r : rows)
        if (r.label == label)
            return &r;
    return nullptr;
}

// Tiers listed as the Sportka window shows them: "5. poř." first, "1. poř." last.
Tiers ShownOrder(uint64_t fifth, uint64_t fourth, uint64_t third, uint64_t second, uint64_t first)
{
    return { first, second, third, fourth, fifth };
}

TEST(TierSystemWins, SportkaTablesWorkedByHand)
{
    struct Case {
        int n, t;
        const char* label;
        Tiers tiers;
    };
    const Case cases[] = {
        { 10, 0, "6", ShownOrder(80, 90, 24, 0, 1) },
        { 10, 0, "6+1D", ShownOrder(80, 90, 18, 6, 1) },
        { 10, 0, "10", ShownOrder(0, 0, 0, 0, 210) },
        { 6, 0, "6", ShownOrder(0, 0, 0, 0, 1) },
        { 6, 0, "5", ShownOrder(0, 0, 1, 0, 0) },
        { 6, 0, "5+1D", ShownOrder(0, 0, 0, 1, 0) },
        { 8, 2, "2T 4", ShownOrder(0, 6, 8, 0, 1) },
        // No banker drawn: the columns miss both bankers, so the additional number changes nothing
        // and the row repeats row 5.
        { 8, 2, "5", ShownOrder(10, 5, 0, 0, 0) },
        { 8, 2, "5+1D", ShownOrder(10, 5, 0, 0, 0) },
        // One banker: the five-hit columns miss only the banker, the additional number.
        { 7, 1, "5", ShownOrder(0, 5, 1, 0, 0) },
        { 7, 1, "5+1D", ShownOrder(0, 5, 0, 1, 0) },
    };
    for (const Case& c : cases) {
        const auto rows = FullSystemTierRows(SportkaTierRule, c.n, c.t);
        const TierWinRow* r = FindRow(rows, QString::fromUtf8(c.label));
        ASSERT_NE(r, nullptr) << c.n << " " << c.t << " " << c.label;
        EXPECT_EQ(r->tiers, c.tiers) << c.n << " " << c.t << " " << c.label;
    }
    // N = 10: rows 0..10 with 5+1D .. 9+1D, 2N - 4 in all.
    EXPECT_EQ(FullSystemTierRows(SportkaTierRule, 10, 0).size(), 16u);
    // N = 8, T = 2: rows 0..6 with 5+1D, then 1T 1..1T 6, 2T 1..2T 6 with 2T 3+1D .. 2T 5+1D.
    QStringList labels;
    for (const TierWinRow& r : FullSystemTierRows(SportkaTierRule, 8, 2))
        labels << r.label;
    EXPECT_EQ(labels.join(','),
        QStringLiteral("0,1,2,3,4,5,5+1D,6,1T 1,1T 2,1T 3,1T 4,1T 5,1T 6,2T 1,2T 2,2T 3,2T 3+1D,2T 4,2T 4+1D,"
                       "2T 5,2T 5+1D,2T 6"));
    // T = 5: no +1D row in the banker block (a system of 15 columns, each banker block row sums to
    // the columns).
    for (const TierWinRow& r : FullSystemTierRows(SportkaTierRule, 20, 5)) {
        EXPECT_FALSE(r.label.contains(QLatin1Char('T')) && r.label.endsWith(QLatin1String("+1D")))
            << r.label.toStdString();
        if (r.label.startsWith(QLatin1String("5T"))) {
            EXPECT_EQ(r.tiers[0] + r.tiers[1] + r.tiers[2] + r.tiers[3] + r.tiers[4], 15u) << r.label.toStdString();
        }
    }
}

TEST(TierSystemWins, Ze40TablesWorkedByHand)
{
    struct Case {
        int n, t;
        const char* label;
        uint64_t third, second, first;
    };
    const Case cases[] = {
        { 10, 0, "3", 21, 0, 0 },
        { 10, 0, "4", 60, 6, 0 },
        { 10, 0, "5", 100, 25, 1 },
        { 10, 0, "10", 0, 0, 252 },
        { 8, 2, "3", 1, 0, 0 },
        { 8, 2, "6", 20, 0, 0 },
        { 8, 2, "1T 3", 9, 1, 0 },
        { 8, 2, "2T 3", 9, 9, 1 },
        { 8, 2, "2T 6", 0, 0, 20 },
        { 8, 2, "1T 1", 0, 0, 0 },
        { 7, 3, "3T 1", 3, 3, 0 },
        { 7, 3, "3T 2", 1, 4, 1 },
        { 7, 3, "4", 0, 0, 0 },
        { 5, 0, "3", 1, 0, 0 },
        { 5, 0, "4", 0, 1, 0 },
        { 5, 0, "5", 0, 0, 1 },
        { 5, 0, "2", 0, 0, 0 },
        { 6, 4, "1T 2", 0, 0, 0 },
        { 6, 4, "2T 1", 1, 0, 0 },
        { 6, 4, "3T 1", 1, 1, 0 },
        { 6, 4, "4T 1", 0, 1, 1 },
        { 6, 4, "4T 2", 0, 0, 2 },
    };
    for (const Case& c : cases) {
        const auto rows = FullSystemTierRows(Ze40TierRule, c.n, c.t);
        const TierWinRow* r = FindRow(rows, QString::fromUtf8(c.label));
        ASSERT_NE(r, nullptr) << c.n << " " << c.t << " " << c.label;
        EXPECT_EQ(r->tiers, (Tiers { c.first, c.second, c.third, 0, 0 })) << c.n << " " << c.t << " " << c.label;
    }
    // No additional number, no +1D rows: rows 0..N - T, then T blocks of N - T.
    EXPECT_EQ(FullSystemTierRows(Ze40TierRule, 12, 2).size(), size_t(11 + 2 * 10));
}

TEST(TierSystemWins, OddInputsGiveAnEmptyOrZeroTableWithoutFailing)
{
    // Fewer numbers than a column: rows, all zero.
    for (int n = 0; n < 5; ++n)
        for (const TierWinRow& r : FullSystemTierRows(Ze40TierRule, n, 0))
            EXPECT_EQ(r.tiers, Tiers {}) << n;
    // Bankers not below the numbers or the column: nothing to show.
    EXPECT_TRUE(FullSystemTierRows(Ze40TierRule, 4, 5).empty());
    EXPECT_TRUE(FullSystemTierRows(Ze40TierRule, 10, 5).empty());
    EXPECT_TRUE(FullSystemTierRows(SportkaTierRule, 10, 6).empty());
    EXPECT_TRUE(FullSystemTierRows(SportkaTierRule, 10, -1).empty());
    EXPECT_EQ(FullSystemTierRows(Ze40TierRule, 4, 4).size(), 1u);
}

// The literal count: every column of the system against a drawn set and an additional number.
Tiers BruteForce(const TierRule& rule, int n, int t, const std::set<int>& drawn, int additional)
{
    std::vector<uint8_t> numbers;
    for (int i = 1; i <= n; ++i)
        numbers.push_back(uint8_t(i));
    const auto rows = GenerateCombinationRows(numbers, rule.drawn);
    Tiers out {};
    for (const SystemRow& row : rows) {
        bool bankers = true;
        for (int b = 1; b <= t; ++b)
            bankers = bankers && std::find(row.begin(), row.begin() + rule.drawn, b) != row.begin() + rule.drawn;
        if (!bankers)
            continue;
        int hits = 0;
        bool hasAdditional = false;
        for (int i = 0; i < rule.drawn; ++i) {
            hits += drawn.count(row[size_t(i)]) ? 1 : 0;
            hasAdditional = hasAdditional || row[size_t(i)] == additional;
        }
        int tier = 0;
        if (rule.additional) {
            const int byHits[] = { 0, 0, 0, 5, 4, 3, 1 };
            tier = byHits[hits];
            if (hits == 5 && hasAdditional)
                tier = 2;
        } else {
            const int byHits[] = { 0, 0, 0, 3, 2, 1 };
            tier = byHits[hits];
        }
        if (tier > 0)
            ++out[size_t(tier - 1)];
    }
    return out;
}

TEST(TierSystemWins, EveryRowAgreesWithTheColumnsCountedOneByOne)
{
    for (const TierRule* rule : { &SportkaTierRule, &Ze40TierRule })
        for (int n = rule->drawn; n <= 11; ++n)
            for (int t = 0; t < rule->drawn; ++t) {
                const int others = n - t;
                for (const TierWinRow& r : FullSystemTierRows(*rule, n, t)) {
                    // Numbers 1..t are the bankers, t + 1.. the others; the row's label says how many
                    // of each are drawn, the lowest first.
                    QString label = r.label;
                    const bool plusD = label.endsWith(QLatin1String("+1D"));
                    label.chop(plusD ? 3 : 0);
                    int a = 0, b = 0;
                    if (label.contains(QLatin1Char('T'))) {
                        a = label.section(QLatin1Char('T'), 0, 0).toInt();
                        b = label.section(QLatin1Char(' '), 1).toInt();
                    } else {
                        b = label.toInt();
                    }
                    std::set<int> drawn;
                    for (int i = 1; i <= a; ++i)
                        drawn.insert(i);
                    for (int i = 1; i <= b; ++i)
                        drawn.insert(t + i);
                    // The additional number: an undrawn other when every banker is drawn, else
                    // the last banker (undrawn); -1 for none.
                    int additional = -1;
                    if (plusD)
                        additional = a == t ? (t + b + 1 <= n ? t + b + 1 : -1) : t;
                    ASSERT_TRUE(!plusD || additional > 0) << r.label.toStdString();
                    ASSERT_LE(b, others);
                    EXPECT_EQ(r.tiers, BruteForce(*rule, n, t, drawn, additional))
                        << (rule->additional ? "Sportka " : "5 ze 40 ") << n << " " << t << " "
                        << r.label.toStdString();
                }
            }
}

TEST(TierSystemWins, AdditionalRowsSplitTheFiveHitColumnsByTheUndrawnNumbers)
{
    // The second tier of a +1D row is the third tier of the row above shared out equally among
    // the player's undrawn numbers, the division exact.
    for (int n = 6; n <= 20; ++n)
        for (int t = 0; t <= 4; ++t) {
            const auto rows = FullSystemTierRows(SportkaTierRule, n, t);
            for (size_t i = 1; i < rows.size(); ++i) {
                if (!rows[i].label.endsWith(QLatin1String("+1D"))
                    || (!rows[i].label.contains(QLatin1Char('T')) && t > 0))
                    continue;
                const TierWinRow& above = rows[i - 1];
                const int drawnOthers = above.label.section(QLatin1Char(' '), -1).toInt();
                const uint64_t undrawn = uint64_t(n - t - drawnOthers);
                ASSERT_GT(undrawn, 0u);
                EXPECT_EQ(above.tiers[2] % undrawn, 0u);
                EXPECT_EQ(rows[i].tiers[1], above.tiers[2] / undrawn) << n << " " << t << rows[i].label.toStdString();
                EXPECT_EQ(rows[i].tiers[2], above.tiers[2] - above.tiers[2] / undrawn);
                EXPECT_EQ(rows[i].tiers[0], above.tiers[0]);
                EXPECT_EQ(rows[i].tiers[3], above.tiers[3]);
                EXPECT_EQ(rows[i].tiers[4], above.tiers[4]);
            }
        }
}

} // namespace
