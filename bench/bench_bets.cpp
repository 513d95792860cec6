// Booking a whole clipboard of 5,000 rows as bets (Šťastných 10, Sportka, 5 ze 40): every row
// appended and the player debited in one transaction, over a bet table that already holds other
// players' bets.
#include "common/Bets.h"
#include "common/GameTables.h"
#include "common/LottoBets.h"
#include "platform/Table.h"
#include "st10/BetLogic.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>

namespace
{
constexpr int ClipboardRows = 5000;

std::vector<BetFields> clipboardBets(QRandomGenerator& rnd)
{
    // ClipboardRows also stands as the last value, the same count later given as drawDayCount.
    const BetInputs in { 5, 1, 1, 0, 0, 0, ClipboardRows };
    std::vector<BetFields> rows;
    rows.reserve(ClipboardRows);
    for (int r = 0; r < ClipboardRows; ++r) {
        // The pool is refilled for each row. Row r gets 1 + r % 10 numbers, so counts cycle 1..10
        // (row 13 has 4). The first count values of the shuffled pool are sorted into the leading
        // slots, and the rest of the BetNumbers stay zero.
        std::array<int, 80> pool {};
        std::iota(pool.begin(), pool.end(), 1);
        std::shuffle(pool.begin(), pool.end(), rnd);
        const int count = 1 + r % 10;
        std::sort(pool.begin(), pool.begin() + count);
        BetNumbers numbers {};
        for (int i = 0; i < count; ++i)
            numbers[size_t(i)] = uint8_t(pool[size_t(i)]);
        rows.push_back(St10BetRecord(numbers, QDate(2024, 6, 1), in, false, false, true));
    }
    return rows;
}

// Books the rows for one player into fresh tables of the given layouts that already hold another
// player's copy of them.
void BookWholeClipboard(benchmark::State& state, const TableLayout& playerLayout, const TableLayout& betLayout,
    std::vector<BetFields> rows, int64_t price)
{
    // The folder lives across all iterations; each iteration deletes and recreates the two table
    // files inside it.
    QTemporaryDir dir;
    Booking booking;
    booking.player = QStringLiteral("Hráč");
    booking.price = price;
    booking.drawDayCount = ClipboardRows;
    booking.rows = std::move(rows);
    for (auto _ : state) {
        state.PauseTiming();
        // The files are removed first, so that CreateTableFile starts from nothing and every
        // iteration books into tables of the same size.
        for (const QString& f : { playerLayout.file, betLayout.file })
            QFile::remove(dir.filePath(f));
        CreateTableFile(dir.filePath(playerLayout.file), playerLayout);
        CreateTableFile(dir.filePath(betLayout.file), betLayout);
        TTable players, bets;
        players.SetTableName(dir.filePath(playerLayout.file));
        players.Open();
        bets.SetTableName(dir.filePath(betLayout.file));
        bets.Open();
        bets.SetIndexFieldNames(QStringLiteral("Jmeno;Cislo"));
        {
            Transaction tx;
            // Two players are created, the benchmarked one and "Jiný", each with a Stav of
            // 1,000,000.
            for (const QString& name : { booking.player, QStringLiteral("Jiný") }) {
                players.Append();
                players.FieldByName("Jmeno").SetAsString(name);
                players.FieldByName("Stav").SetAsInteger(1'000'000);
                players.Post();
            }
            // A copy of the same rows for "Jiný" at price 0, booked untimed, so the timed booking
            // runs over a bet table that already holds 5,000 rows.
            Booking other = booking;
            other.player = QStringLiteral("Jiný");
            other.price = 0;
            BookBets(players, bets, other);
        }
        state.ResumeTiming();
        // Only this call is timed; any result other than Booked ends the benchmark with an error.
        if (BookBets(players, bets, booking) != BookingResult::Booked)
            state.SkipWithError("not booked");
        state.PauseTiming();
        players.Close();
        bets.Close();
        state.ResumeTiming();
    }
    // With items counted as rows, the report shows rows booked per second.
    state.SetItemsProcessed(state.iterations() * ClipboardRows);
}

void BM_BookWholeClipboard(benchmark::State& state)
{
    QRandomGenerator rnd(12345);
    // The price is 5 per row: 5 × 5,000 = 25,000.
    BookWholeClipboard(state, St10PlayerTableLayout(), St10BetTableLayout(), clipboardBets(rnd), 5 * ClipboardRows);
}
BENCHMARK(BM_BookWholeClipboard)->Unit(benchmark::kMillisecond);

// A whole clipboard of 5,000 columns of a column game (size of 1..max) as bets of 5 Kč.
std::vector<BetFields> columnGameBets(QRandomGenerator& rnd, int size, int max)
{
    // Like clipboardBets, but over 1..max: the pool is refilled and shuffled for each row, and its
    // first size values are sorted and kept. Size 6 over max 49 gives six distinct ascending
    // numbers.
    std::vector<BetFields> rows;
    rows.reserve(ClipboardRows);
    std::vector<int> pool(size_t(max), 0);
    for (int r = 0; r < ClipboardRows; ++r) {
        std::iota(pool.begin(), pool.end(), 1);
        std::shuffle(pool.begin(), pool.end(), rnd);
        std::sort(pool.begin(), pool.begin() + size);
        rows.push_back(LottoBetRecord(std::vector<int>(pool.begin(), pool.begin() + size), QDate(2024, 6, 2), size, 1,
            false, false, LottoSazka(false, true, 5)));
    }
    return rows;
}

void BM_BookWholeZe40Clipboard(benchmark::State& state)
{
    QRandomGenerator rnd(54321);
    BookWholeClipboard(
        state, Ze40PlayerTableLayout(), Ze40BetTableLayout(), columnGameBets(rnd, 5, 40), 5 * ClipboardRows);
}
BENCHMARK(BM_BookWholeZe40Clipboard)->Unit(benchmark::kMillisecond);

void BM_BookWholeSportkaClipboard(benchmark::State& state)
{
    QRandomGenerator rnd(4949);
    BookWholeClipboard(
        state, SportkaPlayerTableLayout(), SportkaBetTableLayout(), columnGameBets(rnd, 6, 49), 5 * ClipboardRows);
}
BENCHMARK(BM_BookWholeSportkaClipboard)->Unit(benchmark::kMillisecond);
} // namespace
