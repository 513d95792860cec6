// The search for the tickets longest without a win: the best' order, the triple table, and the
// fast enumeration against the plain loops over every ticket of a smaller game.
#include "common/TicketSearch.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
using Days = std::vector<std::vector<std::vector<int>>>;

/// Random draw days of `draws` draws of `per` distinct numbers of 1..numbers each.
Days RandomDays(int count, int numbers, int per, int draws, unsigned seed, int highest = 0)
{
    QRandomGenerator rng(seed);
    const int top = highest ? highest : numbers;
    Days days;
    days.resize(static_cast<size_t>(count));
    for (auto& day : days)
        for (int d = 0; d < draws; ++d) {
            std::vector<int> draw;
            while (static_cast<int>(draw.size()) < per) {
                const int x = rng.bounded(1, top + 1);
                if (std::find(draw.begin(), draw.end(), x) == draw.end())
                    draw.push_back(x);
            }
            day.push_back(draw);
        }
    return days;
}

/// The search as the plain loops do it: the table filled cell by cell from the newest day on, every
/// ticket's triples read, each ticket walked into the best with the later best moved down.
std::vector<TicketSlot> PlainSearch(const Days& days, int numbers, int size, int n)
{
    const int r = static_cast<int>(days.size());
    std::vector<int> cell((numbers + 1) * (numbers + 1) * (numbers + 1), r - 1);
    auto at = [&](int a, int b, int c) -> int& { return cell[(a * (numbers + 1) + b) * (numbers + 1) + c]; };
    for (int k = 1; k <= r - 1; ++k)
        for (const auto& draw : days[size_t(k - 1)]) {
            std::vector<int> xs = draw;
            std::sort(xs.begin(), xs.end());
            for (size_t p = 0; p < xs.size(); ++p)
                for (size_t q = p + 1; q < xs.size(); ++q)
                    for (size_t s = q + 1; s < xs.size(); ++s)
                        if (at(xs[p], xs[q], xs[s]) == r - 1)
                            at(xs[p], xs[q], xs[s]) = k - 1;
        }
    std::vector<TicketSlot> best(static_cast<size_t>(n));
    std::vector<int> t(static_cast<size_t>(size));
    std::function<void(int, int)> walk = [&](int depth, int from) {
        if (depth == size) {
            int v = 4000;
            for (int p = 0; p < size; ++p)
                for (int q = p + 1; q < size; ++q)
                    for (int s = q + 1; s < size; ++s)
                        v = std::min(v, at(t[p], t[q], t[s]));
            for (int i = 0; i < n; ++i)
                if (best[size_t(i)].value < v) {
                    for (int j = n - 1; j > i; --j)
                        best[size_t(j)] = best[size_t(j - 1)];
                    TicketSlot s;
                    for (int p = 0; p < size; ++p)
                        s.numbers[size_t(p)] = uint8_t(t[size_t(p)]);
                    s.value = v;
                    best[size_t(i)] = s;
                    break;
                }
            return;
        }
        for (int x = from; x <= numbers; ++x) {
            t[size_t(depth)] = x;
            walk(depth + 1, x + 1);
        }
    };
    walk(0, 1);
    return best;
}

TicketSlot Ticket(std::initializer_list<int> numbers, int value)
{
    TicketSlot s;
    size_t i = 0;
    for (int x : numbers)
        s.numbers[i++] = uint8_t(x);
    s.value = value;
    return s;
}
} // namespace

TEST(TicketSearch, SlotsKeepTheBestInOrderOfValueThenOfArrival)
{
    // Values met as 5, 7, 6, 10: ten best give 10, 7, 6, 5 and six empty ones; one slot gives 10.
    const TicketSlot met[] = { Ticket({ 1, 2, 3, 4, 5, 6 }, 5), Ticket({ 1, 2, 3, 4, 5, 7 }, 7),
        Ticket({ 1, 2, 3, 4, 5, 8 }, 6), Ticket({ 1, 2, 3, 4, 5, 9 }, 10) };
    TicketSlots ten(10), one(1);
    for (const TicketSlot& t : met) {
        ten.offer(t);
        one.offer(t);
    }
    std::vector<int> values;
    for (const TicketSlot& s : ten.list())
        values.push_back(s.value);
    EXPECT_EQ(values, (std::vector<int> { 10, 7, 6, 5, 0, 0, 0, 0, 0, 0 }));
    EXPECT_EQ(ten.list()[9], TicketSlot {});
    EXPECT_EQ(one.list().front(), met[3]);
    // Of equal values the one met first stays first; a value of 0 never enters.
    TicketSlots ties(3);
    ties.offer(Ticket({ 1, 2, 3, 4, 5, 6 }, 4));
    ties.offer(Ticket({ 2, 3, 4, 5, 6, 7 }, 4));
    ties.offer(Ticket({ 3, 4, 5, 6, 7, 8 }, 0));
    EXPECT_EQ(ties.list()[0].numbers[0], 1);
    EXPECT_EQ(ties.list()[1].numbers[0], 2);
    EXPECT_EQ(ties.list()[2], TicketSlot {});
}

TEST(TicketSearch, FastSearchEqualsThePlainLoopsOnSmallerGames)
{
    struct Case {
        int numbers, size, perDraw, draws, days, n;
        unsigned seed;
    };
    const Case cases[] = {
        { 14, 6, 6, 2, 40, 10, 1 }, { 16, 6, 6, 2, 25, 100, 2 }, { 15, 6, 6, 1, 60, 1000, 3 },
        { 14, 5, 5, 1, 30, 50, 4 }, { 18, 6, 6, 2, 12, 300, 5 },
        { 12, 6, 6, 2, 1, 10, 6 }, // one draw day: every cell 0, nothing enters
    };
    for (const Case& c : cases) {
        const Days days = RandomDays(c.days, c.numbers, c.perDraw, c.draws, c.seed);
        const TicketTripleTable table(days, c.numbers);
        const auto fast = SearchLongestNonWinning(table, c.size, c.n);
        ASSERT_TRUE(fast);
        EXPECT_EQ(*fast, PlainSearch(days, c.numbers, c.size, c.n)) << "numbers " << c.numbers << " seed " << c.seed;
    }
}

TEST(TicketSearch, ValuesOfTheEdgeTickets)
{
    // Numbers 11..16 never drawn: their tickets keep R − 1, held to 4000 on a history longer than
    // 4000 draw days; a triple of the newest day gives 0.
    const Days longDays = RandomDays(4102, 16, 6, 2, 9, 10);
    const TicketTripleTable table(longDays, 16);
    const uint8_t untouched[] = { 11, 12, 13, 14, 15, 16 };
    EXPECT_EQ(TicketValue(table, untouched, 6), 4000);
    const Days shortDays = RandomDays(300, 16, 6, 2, 9, 10);
    const TicketTripleTable shortTable(shortDays, 16);
    EXPECT_EQ(TicketValue(shortTable, untouched, 6), 299);
    std::vector<int> newest = shortDays[0][1];
    std::sort(newest.begin(), newest.end());
    uint8_t hit[6] = { uint8_t(newest[0]), uint8_t(newest[1]), uint8_t(newest[2]), 13, 14, 15 };
    std::sort(hit, hit + 6);
    EXPECT_EQ(TicketValue(shortTable, hit, 6), 0);
    const auto found = SearchLongestNonWinning(shortTable, 6, 1);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->front().value, 299);
    // Every triple of a ticket with four of 11..16 holds a number never drawn; the first such ticket.
    EXPECT_EQ(found->front().numbers, (std::array<uint8_t, 6> { 1, 2, 11, 12, 13, 14 }));
}

TEST(TicketSearch, StopsWhenThePairCallbackSaysSo)
{
    const Days days = RandomDays(50, 49, 6, 2, 11);
    const TicketTripleTable table(days, 49);
    int pairs = 0;
    const auto all = SearchLongestNonWinning(table, 6, 10, [&](int before) {
        EXPECT_EQ(before, pairs);
        ++pairs;
        return true;
    });
    EXPECT_TRUE(all);
    EXPECT_EQ(pairs, 44 * 45 / 2) << "one call per choice of the two smallest numbers, a <= 44, b <= 45";
    const auto stopped = SearchLongestNonWinning(table, 6, 10, [](int before) { return before < 7; });
    EXPECT_FALSE(stopped);
}
