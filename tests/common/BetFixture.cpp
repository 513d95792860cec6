/*
 * Builds one game's tables for a test and fills them row by row. `open` must come first: it
 * records the game, which `bet` and `run` later branch on, and opens the draw, bet and player
 * tables from that game's layouts, plus the prize table only for Šťastných 10. Each row helper
 * appends one record, sets its fields and posts it. `run` passes the tables and the fixture's
 * Šance price to `EvaluateBets`, with a default progress object. `playerField` and `betField`
 * locate a row by name before reading it.
 */
#include "BetFixture.h"

#include <algorithm>

void BetTablesTest::open(GameId g)
{
    // Stored before anything else, because `bet` and `run` choose their fields and tables by it.
    game = g;
    OpenGameTable(draws, DrawTableLayout(g));
    switch (g) {
    case GameId::St10:
        OpenGameTable(bets, St10BetTableLayout());
        OpenGameTable(players, St10PlayerTableLayout());
        OpenGameTable(prizes, PrizeTableLayout());
        break;
    case GameId::Sportka:
        OpenGameTable(bets, SportkaBetTableLayout());
        OpenGameTable(players, SportkaPlayerTableLayout());
        break;
    // Any game other than Šťastných 10 and Sportka gets the 5 ze 40 layouts.
    default:
        OpenGameTable(bets, Ze40BetTableLayout());
        OpenGameTable(players, Ze40PlayerTableLayout());
        break;
    }
    // A failed ASSERT in a void helper returns only from `open`; the test is marked failed but
    // keeps running.
    ASSERT_TRUE(draws.Active() && bets.Active() && players.Active());
}

void BetTablesTest::prize(int bet, int hit, int rate)
{
    // The prize table is opened only for Šťastných 10, so this needs `open(GameId::St10)` first.
    prizes.Append();
    prizes.FieldByName("Vsazeno").SetAsInteger(bet);
    prizes.FieldByName("Uhodnuto").SetAsInteger(hit);
    prizes.FieldByName("Sazba").SetAsInteger(rate);
    prizes.Post();
}

void BetTablesTest::draw(const QDate& day, const std::vector<int>& numbers)
{
    draws.Append();
    draws.FieldByName("Datum").SetAsDate(day);
    // Index i fills field C(i+1), and a zero skips its field: {4, 0, 9} sets C1 and C3 and leaves
    // C2 empty.
    for (size_t i = 0; i < numbers.size(); ++i)
        if (numbers[i] != 0)
            draws.FieldByName(QStringLiteral("C%1").arg(i + 1)).SetAsInteger(numbers[i]);
    draws.Post();
}

void BetTablesTest::player(const QString& name, int64_t cash, int64_t fictive)
{
    // The current balances Stav and StavF start equal to the deposits FondP and FondF, and all
    // four counters start at zero.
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

void BetTablesTest::bet(const BetRow& b)
{
    bets.Append();
    bets.FieldByName("Jmeno").SetAsString(b.name);
    bets.FieldByName("Cislo").SetAsInteger(b.number);
    bets.FieldByName("Datum").SetAsDate(b.date);
    // Unlike `draw`, a zero here is written into its field.
    for (size_t i = 0; i < b.numbers.size(); ++i)
        bets.FieldByName(QStringLiteral("C%1").arg(i + 1)).SetAsInteger(b.numbers[i]);
    bets.FieldByName("Sazka").SetAsString(b.sazka);
    bets.FieldByName("Vyhra").SetAsFloat(b.vyhra);
    bets.FieldByName("Losovat").SetAsInteger(b.days);
    bets.FieldByName("Sance").SetAsString(b.sance);
    bets.FieldByName("Tisk").SetAsString("N");
    bets.FieldByName("Pocet").SetAsInteger(b.pocet);
    bets.FieldByName("Projeto").SetAsBoolean(b.projeto);
    // Only Šťastných 10 stores repeat, Šance win and the optional Šance price. The other games
    // store the win flag, with System set to the count of numbers (seven numbers give System 7).
    if (game == GameId::St10) {
        bets.FieldByName("Opakovat").SetAsInteger(b.repeat);
        bets.FieldByName("VyhraSance").SetAsInteger(b.sanceWin);
        if (b.sancePrice)
            bets.FieldByName(SancePriceField).SetAsInteger(*b.sancePrice);
    } else {
        bets.FieldByName("VyhraOk").SetAsString(b.vyhraOk);
        bets.FieldByName("System").SetAsInteger(int(b.numbers.size()));
    }
    bets.Post();
}

EvaluationResult BetTablesTest::run(EvaluationMode mode, const QString& name)
{
    EvaluationOptions o;
    o.sancePrice = sancePrice;
    EvaluationProgress silent;
    // The prize table is passed only for Šťastných 10 and is null otherwise.
    return EvaluateBets(
        game, mode, { &draws, &bets, &players, game == GameId::St10 ? &prizes : nullptr }, name, o, silent);
}

int64_t BetTablesTest::playerField(const QString& name, const char* field)
{
    // This uses EXPECT rather than ASSERT. When the locate fails, the field is read from whatever
    // record is current.
    EXPECT_TRUE(players.Locate("Jmeno", name)) << name.toStdString();
    return players.FieldByName(field).AsLargeInt();
}

TField& BetTablesTest::betField(const QString& name, int number, const char* field)
{
    // The filter is dropped first so `Locate` searches every bet, not only those an earlier filter
    // left visible.
    bets.SetFiltered(false);
    EXPECT_TRUE(bets.Locate("Jmeno;Cislo", { name, number })) << name.toStdString() << " " << number;
    return bets.FieldByName(field);
}

std::vector<int> St10DrawWith(const std::vector<int>& hits)
{
    // Keeps the hits and appends 1, 2, 3… skipping any hit until there are 20. Hits {5, 80} get
    // 1–4 and 6–19, which sort to 1–19 and 80.
    std::vector<int> out = hits;
    for (int n = 1; out.size() < 20; ++n)
        if (std::find(hits.begin(), hits.end(), n) == hits.end())
            out.push_back(n);
    std::sort(out.begin(), out.end());
    return out;
}
