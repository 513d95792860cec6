// The search for the 5 ze 40 tickets longest without a win against a brute force over every
// ticket and draw, its edge cases, and the file that keeps a result.
#include "ZStatOracle.h"

#include "common/NonWinningSearch.h"

#include <gtest/gtest.h>

namespace
{

const NonWinningGame GameZ { 40, 5, DrawShape(5) };

/// Every ticket checked against every draw searched (all but the oldest); the n best with a
/// value above 0, longest first, equal values in lexicographic order.
std::vector<NonWinningTicket> BruteForce(const DrawList& draws, int count)
{
    std::vector<NonWinningTicket> all;
    const int searched = static_cast<int>(draws.size()) - 1;
    int t[5];
    for (t[0] = 1; t[0] <= 36; ++t[0])
        for (t[1] = t[0] + 1; t[1] <= 37; ++t[1])
            for (t[2] = t[1] + 1; t[2] <= 38; ++t[2])
                for (t[3] = t[2] + 1; t[3] <= 39; ++t[3])
                    for (t[4] = t[3] + 1; t[4] <= 40; ++t[4]) {
                        int s = searched;
                        for (int r = 0; r < searched && s == searched; ++r) {
                            int hits = 0;
                            for (int x : t)
                                hits += std::count(draws[size_t(r)].c.begin(), draws[size_t(r)].c.begin() + 5, x);
                            if (hits >= 3)
                                s = r;
                        }
                        if (s > 0)
                            all.push_back({ { t[0], t[1], t[2], t[3], t[4], 0 }, s });
                    }
    std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.nepadlo > b.nepadlo; });
    if (static_cast<int>(all.size()) > count)
        all.resize(static_cast<size_t>(count));
    return all;
}

TEST(ZNonWinning, SearchFindsTheTrueBestTickets)
{
    const DrawList draws = zoracle::RandomHistoryZ(14, 61, 5);
    const std::vector<NonWinningTicket> best = BruteForce(draws, 1000);
    ASSERT_EQ(best.size(), 1000u);
    for (int count : { 1, 10, 300, 1000 }) {
        SCOPED_TRACE(count);
        const auto found = SearchNonWinningTickets(draws, GameZ, count);
        ASSERT_TRUE(found);
        EXPECT_EQ(*found, std::vector<NonWinningTicket>(best.begin(), best.begin() + count));
    }
}

TEST(ZNonWinning, TheOldestDrawTakesNoPartAndOneDrawGivesNothing)
{
    DrawList draws = zoracle::RandomHistoryZ(2, 62);
    draws[0].c = { 1, 2, 3, 4, 5 };
    draws[1].c = { 10, 11, 12, 13, 14 };
    // One draw searched: a ticket with three numbers of the newest has 0 and is never listed; one
    // with three of the oldest counts as never won.
    const auto found = SearchNonWinningTickets(draws, GameZ, 1000);
    ASSERT_TRUE(found);
    ASSERT_EQ(found->size(), 1000u);
    EXPECT_EQ(found->front().nepadlo, 1);
    EXPECT_EQ(found->front().n, (std::array<int, 6> { 1, 2, 6, 7, 8, 0 }));
    for (const NonWinningTicket& t : *found)
        EXPECT_LT(std::count_if(t.n.begin(), t.n.begin() + 5, [](int x) { return x <= 5; }), 3);

    const auto none = SearchNonWinningTickets(DrawList(draws.begin(), draws.begin() + 1), GameZ, 10);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
}

TEST(ZNonWinning, ValuesAreNotHeldToTheSportkaCap)
{
    // Every draw the same: a ticket with fewer than three of its numbers never won in 4,101 draws.
    DrawList draws = zoracle::RandomHistoryZ(4102, 64);
    for (DrawRecord& d : draws)
        std::copy_n(std::array<uint8_t, 5> { 1, 2, 3, 4, 5 }.begin(), 5, d.c.begin());
    const auto found = SearchNonWinningTickets(draws, GameZ, 2);
    ASSERT_TRUE(found);
    ASSERT_EQ(found->size(), 2u);
    EXPECT_EQ(found->front().nepadlo, 4101);
    EXPECT_EQ(found->front().n, (std::array<int, 6> { 1, 2, 6, 7, 8, 0 }));
    EXPECT_EQ(found->back().n, (std::array<int, 6> { 1, 2, 6, 7, 9, 0 }));
}

TEST(ZNonWinning, AStopRequestEndsTheSearchWithoutAResult)
{
    struct Stopping : Progress {
        bool stopRequested() override { return true; }
    } stop;
    EXPECT_FALSE(SearchNonWinningTickets(zoracle::RandomHistoryZ(10, 63), GameZ, 10, stop));
}

TEST(ZNonWinning, ResultFileRoundTripsAndBadFilesAreRefusedWhole)
{
    const std::vector<NonWinningTicket> tickets = { { { 1, 2, 3, 4, 5, 0 }, 17 }, { { 6, 9, 20, 33, 40, 0 }, 3 } };
    const QByteArray data = EncodeNonWinningTickets(tickets, 5);
    ASSERT_EQ(data.size(), 2 * 24);
    EXPECT_EQ(DecodeNonWinningTickets(data, 5, 40, 1000), tickets);
    auto withInt = [&](int offset, int32_t v) {
        QByteArray d = data;
        for (int b = 0; b < 4; ++b)
            d[offset + b] = static_cast<char>((v >> (8 * b)) & 0xFF);
        return d;
    };
    const struct {
        const char* what;
        QByteArray data;
    } bad[] = {
        { "a partial record", data.left(30) },
        { "a number above 40", withInt(24 + 16, 41) },
        { "a number 0", withInt(0, 0) },
        { "numbers not ascending", withInt(4, 1) },
        { "no Nepadlo", withInt(20, 0) },
    };
    for (const auto& b : bad)
        EXPECT_FALSE(DecodeNonWinningTickets(b.data, 5, 40, 1000)) << b.what;
    EXPECT_FALSE(DecodeNonWinningTickets(data, 5, 40, 1)) << "more tickets than the list holds";
}

} // namespace
