// The table layer on a realistic Šťastných 10 history: appending 10,000 draws in one operation,
// walking them with field reads, and filtering to an analysis period.
#include "common/GameTables.h"
#include "platform/Table.h"

#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>

namespace
{

constexpr int Draws = 10000;
const QDate FirstDraw(1998, 1, 1);

void appendDraws(TTable& t, int count, QRandomGenerator& rnd)
{
    for (int d = 0; d < count; ++d) {
        std::array<int, 80> pool {};
        for (int i = 0; i < 80; ++i)
            pool[i] = i + 1;
        std::shuffle(pool.begin(), pool.end(), rnd);
        std::sort(pool.begin(), pool.begin() + 20);
        t.Append();
        t.FieldByName("Datum").SetAsDate(FirstDraw.addDays(d));
        int sum = 0;
        for (int i = 0; i < 20; ++i) {
            t.Fields(i + 1).SetAsInteger(pool[i]);
            sum += pool[i];
        }
        t.FieldByName("Suma").SetAsInteger(sum);
        t.Post();
    }
}

QString freshDrawTable(const QTemporaryDir& dir)
{
    const QString path = dir.filePath("Data.db");
    QFile::remove(path);
    CreateTableFile(path, DrawTableLayout(GameId::St10));
    return path;
}

void BM_Append10000DrawsInOneTransaction(benchmark::State& state)
{
    QTemporaryDir dir;
    QRandomGenerator rnd(7);
    for (auto _ : state) {
        state.PauseTiming();
        TTable t;
        t.SetTableName(freshDrawTable(dir));
        t.SetIndexName("DatumOk");
        t.Open();
        state.ResumeTiming();
        {
            Transaction tx;
            appendDraws(t, Draws, rnd);
        }
        benchmark::DoNotOptimize(t.RecordCount());
    }
    state.SetItemsProcessed(state.iterations() * Draws);
}
BENCHMARK(BM_Append10000DrawsInOneTransaction)->Unit(benchmark::kMillisecond);

// For comparison: outside a Transaction every Post is its own commit with its own disk sync.
void BM_Append100DrawsOneCommitEach(benchmark::State& state)
{
    QTemporaryDir dir;
    QRandomGenerator rnd(7);
    for (auto _ : state) {
        state.PauseTiming();
        TTable t;
        t.SetTableName(freshDrawTable(dir));
        t.Open();
        state.ResumeTiming();
        appendDraws(t, 100, rnd);
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_Append100DrawsOneCommitEach)->Unit(benchmark::kMillisecond);

class History
{
public:
    History()
    {
        QRandomGenerator rnd(11);
        table.SetTableName(freshDrawTable(dir));
        table.SetIndexName("DatumOk");
        table.Open();
        Transaction tx;
        appendDraws(table, Draws, rnd);
    }
    QTemporaryDir dir;
    TTable table;
};

History& history()
{
    static History h;
    return h;
}

void BM_Walk10000DrawsReadingEveryNumber(benchmark::State& state)
{
    TTable& t = history().table;
    t.SetFiltered(false);
    for (auto _ : state) {
        long long total = 0;
        for (t.First(); !t.Eof(); t.Next()) {
            total += t.FieldByName("Datum").AsDate().day();
            for (int i = 1; i <= 20; ++i)
                total += t.Fields(i).AsInteger();
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * Draws);
}
BENCHMARK(BM_Walk10000DrawsReadingEveryNumber)->Unit(benchmark::kMillisecond);

void BM_FilterToAnalysisPeriod(benchmark::State& state)
{
    TTable& t = history().table;
    int count = 0;
    for (auto _ : state) {
        t.SetFiltered(false);
        t.SetFilter(QStringLiteral("Datum >=02.01.2001 and Datum <=31.12.2016"));
        t.SetFiltered(true);
        count = t.RecordCount();
    }
    state.counters["rows"] = count;
}
BENCHMARK(BM_FilterToAnalysisPeriod)->Unit(benchmark::kMillisecond);

// Opening the closed history: the first data set on a file checks its pages and reads every value.
void BM_Open10000DrawTable(benchmark::State& state)
{
    QTemporaryDir dir;
    QRandomGenerator rnd(11);
    const QString path = freshDrawTable(dir);
    {
        TTable t;
        t.SetTableName(path);
        t.Open();
        Transaction tx;
        appendDraws(t, Draws, rnd);
    }
    for (auto _ : state) {
        TTable t;
        t.SetTableName(path);
        t.Open();
        benchmark::DoNotOptimize(t.RecordCount());
    }
}
BENCHMARK(BM_Open10000DrawTable)->Unit(benchmark::kMillisecond);

} // namespace
