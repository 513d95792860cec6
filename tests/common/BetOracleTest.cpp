// The recalculation of all players on a generated history against a plain reading of its loops:
// every player reset to the deposits, every bet priced and walked over its draw days with a linear
// search of the draw list.
#include "BetFixture.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <random>

namespace
{

// A copy of each stored draw, which the oracle searches instead of the table.
struct OracleDraw {
    QDate day;
    std::vector<int> numbers; // as stored, 0 for an empty field
};

// The balances and counters the oracle expects for one player.
struct OraclePlayer {
    int64_t stav = 0, stavF = 0;
    int pocetS = 0, pocetV = 0, pocetFS = 0, pocetFV = 0;
};

// Counts how many entries of drawn[from, to) equal a bet number, clipped to drawn's size. Zeros
// never match, because bet numbers start at 1. Bet {3, 9} against {1, 3, 5, 9, …} over [0, 6)
// gives 2.
int count(const std::vector<int>& bet, const std::vector<int>& drawn, size_t from, size_t to)
{
    int h = 0;
    for (int n : bet)
        for (size_t i = from; i < to && i < drawn.size(); ++i)
            if (drawn[i] == n)
                ++h;
    return h;
}

// Returns the first draw on that day, or null for a day without a draw. Days are distinct because
// each is start plus i·step.
const OracleDraw* find(const std::vector<OracleDraw>& list, const QDate& day)
{
    for (const OracleDraw& d : list)
        if (d.day == day)
            return &d;
    return nullptr;
}

class BetOracle : public BetTablesTest
{
protected:
    std::vector<OracleDraw> list;
    std::vector<BetRow> rows;
    std::map<QString, std::pair<int64_t, int64_t>> deposits;
    // Holds the prize rate by [count of bet numbers][hits], and stays zero where no prize row
    // exists.
    int prizeOf[11][11] = {};

    void history(GameId g, unsigned seed)
    {
        open(g);
        std::mt19937 rng(seed);
        // Šťastných 10 draws daily over 1..80, while Sportka (1..49) and 5 ze 40 (1..40) draw
        // weekly, hence step 7.
        const int range = g == GameId::St10 ? 80 : g == GameId::Sportka ? 49 : 40;
        const int step = g == GameId::St10 ? 1 : 7;
        const QDate start(2023, 1, 1);
        for (int i = 0; i < 70; ++i) {
            // Roughly one slot in nine is left without a draw, so bets also fall on missing days.
            if (rng() % 9 == 0)
                continue; // a day without a draw
            std::vector<int> all(static_cast<size_t>(range));
            std::iota(all.begin(), all.end(), 1);
            std::shuffle(all.begin(), all.end(), rng);
            std::vector<int> numbers;
            if (g == GameId::St10) {
                numbers.assign(all.begin(), all.begin() + 20);
                std::sort(numbers.begin(), numbers.end());
            } else if (g == GameId::Ze40) {
                numbers.assign(all.begin(), all.begin() + 5);
                std::sort(numbers.begin(), numbers.end());
            } else {
                // A Sportka row has 14 fields. It holds six sorted numbers of draw I, its extra
                // all[6], then six sorted numbers of draw II from all[20..25] with extra all[27],
                // or seven zeros. The oracle's ranges [0, 6) and [7, 13) are therefore the two
                // sets of six.
                std::vector<int> one(all.begin(), all.begin() + 6), two(all.begin() + 20, all.begin() + 26);
                std::sort(one.begin(), one.end());
                std::sort(two.begin(), two.end());
                numbers = one;
                numbers.push_back(all[6]);
                if (rng() % 5 == 0) // a draw day without draw II
                    numbers.insert(numbers.end(), 7, 0);
                else {
                    numbers.insert(numbers.end(), two.begin(), two.end());
                    numbers.push_back(all[27]);
                }
            }
            const QDate day = start.addDays(i * step);
            draw(day, numbers);
            list.push_back({ day, numbers });
        }
        // Newest first; `find` searches linearly, so this order does not change its result.
        std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.day > b.day; });
        if (g == GameId::St10)
            for (int bet = 1; bet <= 10; ++bet)
                for (int hit = 0; hit <= bet; ++hit)
                    if (hit >= bet / 2) {
                        prizeOf[bet][hit] = hit * hit + int(rng() % 5);
                        prize(bet, hit, prizeOf[bet][hit]);
                    }
        const QString names[] = { "Adam", "O'Brien", "Zdeňka" };
        for (const QString& n : names) {
            // Each player gets random cash and fictive deposits of 0..4999.
            deposits[n] = { int64_t(rng() % 5000), int64_t(rng() % 5000) };
            player(n, deposits[n].first, deposits[n].second);
        }
        const int daysChoice[] = { 1, 2, 3, 6, 12 };
        for (int i = 0; i < 60; ++i) {
            BetRow b;
            b.name = names[rng() % 3];
            b.number = i + 1;
            // Dates fall on the draw grid within the first 64 slots. With up to 12 draw days a bet
            // can run past the last slot, where `find` returns null.
            b.date = start.addDays(int(rng() % 64) * step);
            const int n = g == GameId::St10 ? 1 + int(rng() % 10) : g == GameId::Sportka ? 6 + int(rng() % 4) : 5;
            std::vector<int> all(static_cast<size_t>(range));
            std::iota(all.begin(), all.end(), 1);
            std::shuffle(all.begin(), all.end(), rng);
            b.numbers.assign(all.begin(), all.begin() + n);
            b.days = daysChoice[rng() % 5];
            b.repeat = 1 + int(rng() % 3);
            b.sance = rng() % 3 == 0 ? "A" : "N";
            const int stake = 5 * (1 + int(rng() % 4));
            // The prefix is "H " for cash and "F  " for fictive. A Šťastných 10 bet with Šance
            // adds the Šance price, so stake 15 becomes "H 25".
            b.sazka = (rng() % 2 ? QStringLiteral("H ") : QStringLiteral("F  "))
                + QString::number(stake + (b.sance == "A" && g == GameId::St10 ? sancePrice : 0));
            if (g == GameId::St10) {
                // About one Šťastných 10 bet in seven records a Šance win of 100. For the other
                // games about one bet in four gets a win of 50..549 marked "A".
                b.sanceWin = rng() % 7 == 0 ? 100 : 0;
            } else if (rng() % 4 == 0) {
                b.vyhra = 50 + int(rng() % 500);
                b.vyhraOk = "A";
            }
            bet(b);
            rows.push_back(b);
        }
    }

    // The literal walk of the recalculation, per player in name order.
    std::map<QString, OraclePlayer> oracle() const
    {
        std::map<QString, OraclePlayer> out;
        for (const auto& [name, dep] : deposits) {
            OraclePlayer p;
            int64_t dh = 0, df = 0, wh = 0, wf = 0;
            // In Sportka and 5 ze 40, every bet's win is credited up front. It is taken back below
            // if that bet wins on no draw day.
            if (game != GameId::St10)
                for (const BetRow& b : rows)
                    if (b.name == name)
                        (b.sazka.startsWith('H') ? wh : wf) += int64_t(b.vyhra);
            for (const BetRow& b : rows) {
                if (b.name != name)
                    continue;
                // For the generated "H " and "F  " prefixes, `contains('H')` and `startsWith('H')`
                // agree.
                const bool cash = b.sazka.contains('H');
                // The price is read past the first character and trimmed, so "F  25" gives 25.
                const int price = b.sazka.mid(1).trimmed().toInt();
                if (game == GameId::St10) {
                    // s is the stake without Šance, and m is the amount per draw day. With "H 25",
                    // Šance, price 10, repeat 2 and 3 days, s = 15 and m = 30. The debit is (30 +
                    // 10)·3 − sanceWin, which is 20 when sanceWin is 100.
                    const int s = price - (b.sance == "A" ? sancePrice : 0);
                    const int m = s * b.repeat;
                    (cash ? dh : df) += b.sance == "A" ? (m + sancePrice) * b.days - b.sanceWin : m * b.days;
                    (cash ? p.pocetS : p.pocetFS) += b.days;
                    // Draw day k is date + k − 1. A missing day wins nothing but was already
                    // counted in the bet counter above.
                    for (int k = 1; k <= b.days; ++k) {
                        const OracleDraw* d = find(list, b.date.addDays(k - 1));
                        if (!d)
                            continue;
                        const int n = int(b.numbers.size());
                        // The win is the rate for this bet size and hit count times m. A zero rate
                        // adds nothing and is not counted as a win.
                        const int w = prizeOf[n][count(b.numbers, d->numbers, 0, 20)] * m;
                        (cash ? p.stav : p.stavF) += w;
                        if (w != 0)
                            ++(cash ? p.pocetV : p.pocetFV);
                    }
                } else {
                    (cash ? dh : df) += int64_t(price) * b.days;
                    (cash ? p.pocetS : p.pocetFS) += b.days;
                    bool won = false;
                    for (int k = 1; k <= b.days; ++k) {
                        const OracleDraw* d = find(list, b.date.addDays(7 * (k - 1)));
                        if (!d)
                            continue;
                        // A win needs at least 3 hits in either six of Sportka, or 3 of the five
                        // in 5 ze 40. The win counter rises once per winning day, but the win
                        // amount stays credited only once.
                        const bool win = game == GameId::Sportka
                            ? count(b.numbers, d->numbers, 0, 6) >= 3 || count(b.numbers, d->numbers, 7, 13) >= 3
                            : count(b.numbers, d->numbers, 0, 5) >= 3;
                        if (win) {
                            won = true;
                            ++(b.sazka.startsWith('H') ? p.pocetV : p.pocetFV);
                        }
                    }
                    // A bet with a win that won on no draw day has its up-front credit reversed.
                    if (!won && b.vyhra > 0)
                        (b.sazka.startsWith('H') ? wh : wf) -= int64_t(b.vyhra);
                }
            }
            // The balance adds up the deposit, minus every debit, plus the credited wins and the
            // prizes summed above.
            p.stav += dep.first - dh + wh;
            p.stavF += dep.second - df + wf;
            out[name] = p;
        }
        return out;
    }

    void compare()
    {
        // An open-bet run first, so the recalculation starts from booked funds it must rebuild.
        run(EvaluationMode::OpenBets);
        run(EvaluationMode::AllPlayers);
        // Iterates the deposits map, so players are checked in name order.
        for (const auto& [name, p] : oracle()) {
            SCOPED_TRACE(name.toStdString());
            EXPECT_EQ(playerField(name, "Stav"), p.stav);
            EXPECT_EQ(playerField(name, "StavF"), p.stavF);
            EXPECT_EQ(playerField(name, "PocetS"), p.pocetS);
            EXPECT_EQ(playerField(name, "PocetFS"), p.pocetFS);
            EXPECT_EQ(playerField(name, "PocetV"), p.pocetV);
            EXPECT_EQ(playerField(name, "PocetFV"), p.pocetFV);
        }
    }
};

TEST_F(BetOracle, St10RecalculationMatchesTheLiteralWalk)
{
    for (unsigned seed : { 1u, 2u, 3u }) {
        SCOPED_TRACE(seed);
        history(GameId::St10, seed);
        compare();
        // Closing the tables and deleting their files lets the next seed's `open` start from empty
        // tables. The same goes for the oracle's own lists and prize rates.
        draws.Close();
        bets.Close();
        players.Close();
        prizes.Close();
        for (const char* f : { "Data.db", "Sazka.db", "Hraci.db", "Tabulka.db" })
            DeleteTable(TestHome() + "/" + f);
        list.clear();
        rows.clear();
        deposits.clear();
        // The count 121 is the 11×11 entries of `prizeOf`.
        std::fill(&prizeOf[0][0], &prizeOf[0][0] + 121, 0);
    }
}

TEST_F(BetOracle, SportkaRecalculationMatchesTheLiteralWalk)
{
    history(GameId::Sportka, 11);
    compare();
}

TEST_F(BetOracle, Ze40RecalculationMatchesTheLiteralWalk)
{
    history(GameId::Ze40, 12);
    compare();
}

} // namespace
