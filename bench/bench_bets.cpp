// Booking a whole clipboard of 5,000 rows as bets: every row appended and the player debited in
// one transaction, over a bet table that already holds other players' bets.
#include "common/Bets.h"
#include "common/GameTables.h"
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
    const BetInputs in { 5, 1, 1, 0, 0, 0, ClipboardRows };
    std::vector<BetFields> rows;
    rows.reserve(ClipboardRows);
    for (int r = 0; r < ClipboardRows; ++r) {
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

void BM_BookWholeClipboard(benchmark::State& state)
{
    QTemporaryDir dir;
    QRandomGenerator rnd(12345);
    Booking booking;
    booking.player = QStringLiteral("Hráč");
    booking.price = 5 * ClipboardRows;
    booking.drawDayCount = ClipboardRows;
    booking.rows = clipboardBets(rnd);
    for (auto _ : state) {
        state.PauseTiming();
        for (const QString& f : { PlayerTableFile, BetTableFile })
            QFile::remove(dir.filePath(f));
        CreateTableFile(dir.filePath(PlayerTableFile), St10PlayerTableLayout());
        CreateTableFile(dir.filePath(BetTableFile), St10BetTableLayout());
        TTable players, bets;
        players.SetTableName(dir.filePath(PlayerTableFile));
        players.Open();
        bets.SetTableName(dir.filePath(BetTableFile));
        bets.Open();
        bets.SetIndexFieldNames(QStringLiteral("Jmeno;Cislo"));
        {
            Transaction tx;
            for (const QString& name : { booking.player, QStringLiteral("Jiný") }) {
                players.Append();
                players.FieldByName("Jmeno").SetAsString(name);
                players.FieldByName("Stav").SetAsInteger(1'000'000);
                players.Post();
            }
            Booking other = booking;
            other.player = QStringLiteral("Jiný");
            other.price = 0;
            BookBets(players, bets, other);
        }
        state.ResumeTiming();
        if (BookBets(players, bets, booking) != BookingResult::Booked)
            state.SkipWithError("not booked");
        state.PauseTiming();
        players.Close();
        bets.Close();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * ClipboardRows);
}
BENCHMARK(BM_BookWholeClipboard)->Unit(benchmark::kMillisecond);
} // namespace
