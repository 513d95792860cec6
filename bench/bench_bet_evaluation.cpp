// The bet evaluation over realistic tables: the recalculation of all players and the open-bet
// evaluation after one new draw, for 1,000 Šťastných 10 bets of up to 12 days over 10,000 daily
// draws, and for 2,000 Sportka bets over 6,000 draw days.
#include "common/BetEvaluation.h"
#include "common/GameTables.h"
#include "platform/Table.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>

namespace
{

std::vector<int> Numbers(std::mt19937& rng, int range, int count)
{
    std::vector<int> all(static_cast<size_t>(range));
    std::iota(all.begin(), all.end(), 1);
    std::shuffle(all.begin(), all.end(), rng);
    all.resize(size_t(count));
    std::sort(all.begin(), all.end());
    return all;
}

class Tables
{
public:
    Tables(GameId game, int drawDays, int bets)
        : game_(game)
    {
        // Any game other than St10 gets the Sportka bet and player layouts; the same flag later
        // picks the number ranges, the Losovat choices and the day step.
        const bool st10 = game == GameId::St10;
        create(draws, DrawTableLayout(game));
        create(this->bets, st10 ? St10BetTableLayout() : SportkaBetTableLayout());
        create(players, st10 ? St10PlayerTableLayout() : SportkaPlayerTableLayout());
        create(prizes, PrizeTableLayout());
        // A fixed seed, so every run of the benchmark builds the same draws and bets.
        std::mt19937 rng(5);
        {
            // The prize table is Šťastných 10's: a transaction of another game does not write it.
            Transaction tx;
            // Hits run from half the bet (rounded down) up to the bet, at a rate of hit² × 10: bet
            // 5 gives hits 2..5 at 40, 90, 160 and 250, and bet 1 gives hits 0 and 1 at 0 and 10,
            // for 40 rows in all.
            for (int bet = 1; bet <= 10; ++bet)
                for (int hit = bet / 2; hit <= bet; ++hit) {
                    prizes.Append();
                    prizes.FieldByName("Vsazeno").SetAsInteger(bet);
                    prizes.FieldByName("Uhodnuto").SetAsInteger(hit);
                    prizes.FieldByName("Sazba").SetAsInteger(hit * hit * 10);
                    prizes.Post();
                }
        }
        {
            Transaction tx;
            // Days run backwards from the first. St10 steps one day back each time. Sportka steps
            // back 4 for even i and 3 for odd i, a week per two draw days, so days_ holds the
            // newest day first.
            QDate day(2026, 12, 1);
            for (int i = 0; i < drawDays; ++i) {
                days_.push_back(day);
                appendDraw(day, rng);
                day = day.addDays(st10 ? -1 : (i % 2 ? -3 : -4));
            }
            newest_ = days_.front();
            for (int p = 0; p < 20; ++p) {
                players.Append();
                players.FieldByName("Jmeno").SetAsString(QStringLiteral("Hráč %1").arg(p));
                for (const char* f : { "FondP", "Stav", "FondF", "StavF" })
                    players.FieldByName(f).SetAsInteger(10000);
                players.Post();
            }
            const int daysChoice[] = { 1, 2, 3, 6, 12 };
            // Bet b belongs to player b % 20 and gets the number b / 20 + 1. For example, b = 45
            // is the third bet (Cislo 3) of "Hráč 5", so each player's numbers run 1, 2, 3, …
            // without gaps.
            for (int b = 0; b < bets; ++b) {
                this->bets.Append();
                this->bets.FieldByName("Jmeno").SetAsString(QStringLiteral("Hráč %1").arg(b % 20));
                this->bets.FieldByName("Cislo").SetAsInteger(b / 20 + 1);
                // Most bets lie in the last weeks, the rest anywhere in the history.
                const int back = b % 4 ? int(rng() % 12) : int(rng() % uint32_t(drawDays));
                this->bets.FieldByName("Datum").SetAsDate(days_[size_t(back)]);
                const std::vector<int> n
                    = Numbers(rng, st10 ? 80 : 49, st10 ? 1 + int(rng() % 10) : 6 + int(rng() % 3));
                for (size_t i = 0; i < n.size(); ++i)
                    this->bets.FieldByName(QStringLiteral("C%1").arg(i + 1)).SetAsInteger(n[i]);
                this->bets.FieldByName("Sazka").SetAsString(rng() % 2 ? "H 20" : "F  20");
                // St10 draws the day count from daysChoice; Sportka takes 1..10.
                this->bets.FieldByName("Losovat").SetAsInteger(st10 ? daysChoice[rng() % 5] : 1 + int(rng() % 10));
                this->bets.FieldByName("Sance").SetAsString("N");
                this->bets.FieldByName("Projeto").SetAsBoolean(false);
                if (st10)
                    this->bets.FieldByName("Opakovat").SetAsInteger(1 + int(rng() % 3));
                else
                    this->bets.FieldByName("VyhraOk").SetAsString("N");
                this->bets.Post();
            }
        }
    }

    // The four tables go to the evaluation in this order, with empty further arguments and a
    // progress object that is never read here; the tables are changed in place.
    EvaluationResult run(EvaluationMode mode)
    {
        EvaluationProgress none;
        return EvaluateBets(game_, mode, { &draws, &bets, &players, &prizes }, {}, {}, none);
    }

    /// The next draw day after the newest.
    void appendNextDraw()
    {
        // Its own fixed seed, so the added draw is the same in every run of the benchmark. The day
        // is one step past newest_: 1 day for St10 and 3 for Sportka.
        std::mt19937 rng(9);
        Transaction tx;
        newest_ = newest_.addDays(game_ == GameId::St10 ? 1 : 3);
        appendDraw(newest_, rng);
    }

    /// Keeps the bet and player tables as they are now, to be put back before each timed run.
    void keep() { copyFiles(true); }
    // Puts the copies made by keep() back; keep() must have run first.
    void restore() { copyFiles(false); }

    TTable draws, bets, players, prizes;

private:
    // Each table file is created inside dir_, so it disappears with the Tables object, and is then
    // opened on that path.
    void create(TTable& t, const TableLayout& l)
    {
        const QString path = dir_.filePath(l.file);
        CreateTableFile(path, l);
        t.SetTableName(path);
        t.Open();
    }
    // St10 writes 20 distinct numbers of 80 into C1..C20. Sportka writes 14 distinct numbers of
    // 49, sorted together, into C1..C14.
    void appendDraw(const QDate& day, std::mt19937& rng)
    {
        draws.Append();
        draws.FieldByName("Datum").SetAsDate(day);
        if (game_ == GameId::St10) {
            const std::vector<int> n = Numbers(rng, 80, 20);
            for (int i = 0; i < 20; ++i)
                draws.FieldByName(QStringLiteral("C%1").arg(i + 1)).SetAsInteger(n[size_t(i)]);
        } else {
            const std::vector<int> n = Numbers(rng, 49, 14);
            for (int i = 0; i < 14; ++i)
                draws.FieldByName(QStringLiteral("C%1").arg(i + 1)).SetAsInteger(n[size_t(i)]);
        }
        draws.Post();
    }
    // Only the bet and player tables are copied, so draws and prizes, including the draw added by
    // appendNextDraw, stay as they are. Each table is closed before its file is copied and
    // reopened after. QFile::copy does not overwrite an existing file, which is why the target is
    // removed first in both directions.
    void copyFiles(bool keep)
    {
        for (TTable* t : { &bets, &players }) {
            const QString path = t->TableName();
            t->Close();
            const QString copy = path + QStringLiteral(".kept");
            if (keep) {
                QFile::remove(copy);
                QFile::copy(path, copy);
            } else {
                QFile::remove(path);
                QFile::copy(copy, path);
            }
            t->Open();
        }
    }

    QTemporaryDir dir_;
    GameId game_;
    std::vector<QDate> days_;
    QDate newest_;
};

void recalculateAll(benchmark::State& state, GameId game, int drawDays, int bets)
{
    // The tables are built once, and each iteration recalculates over whatever state the previous
    // iteration left in them.
    Tables t(game, drawDays, bets);
    for (auto _ : state)
        benchmark::DoNotOptimize(t.run(EvaluationMode::AllPlayers));
}

void openBetsAfterOneDraw(benchmark::State& state, GameId game, int drawDays, int bets)
{
    Tables t(game, drawDays, bets);
    // The first evaluation books every draw the tables were filled with, so the timed runs have
    // only the one appended draw left to evaluate. The snapshot is taken after it, and restoring
    // it outside the timed part makes every timed run start from that same state.
    t.run(EvaluationMode::OpenBets); // the draws so far are booked
    t.appendNextDraw();
    t.keep();
    for (auto _ : state) {
        state.PauseTiming();
        t.restore();
        state.ResumeTiming();
        benchmark::DoNotOptimize(t.run(EvaluationMode::OpenBets));
    }
}

void BM_St10RecalculateAll(benchmark::State& state)
{
    recalculateAll(state, GameId::St10, 10000, 1000);
}
BENCHMARK(BM_St10RecalculateAll)->Unit(benchmark::kMillisecond);

void BM_St10OpenBetsAfterOneDraw(benchmark::State& state)
{
    openBetsAfterOneDraw(state, GameId::St10, 10000, 1000);
}
BENCHMARK(BM_St10OpenBetsAfterOneDraw)->Unit(benchmark::kMillisecond);

void BM_SportkaRecalculateAll(benchmark::State& state)
{
    recalculateAll(state, GameId::Sportka, 6000, 2000);
}
BENCHMARK(BM_SportkaRecalculateAll)->Unit(benchmark::kMillisecond);

void BM_SportkaOpenBetsAfterOneDraw(benchmark::State& state)
{
    openBetsAfterOneDraw(state, GameId::Sportka, 6000, 2000);
}
BENCHMARK(BM_SportkaOpenBetsAfterOneDraw)->Unit(benchmark::kMillisecond);

} // namespace
