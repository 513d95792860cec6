// The table layer on a realistic Šťastných 10 history: appending 10,000 draws in one operation,
// walking them with field reads, and filtering to an analysis period.
#include "common/GameTables.h"
#include "platform/Table.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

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

// Opening the closed history again in the same run: a file unchanged since this program closed it is
// not read whole again.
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
    QThread::sleep(3); // as below
    for (auto _ : state) {
        TTable t;
        t.SetTableName(path);
        t.Open();
        benchmark::DoNotOptimize(t.RecordCount());
    }
}
BENCHMARK(BM_Open10000DrawTable)->Unit(benchmark::kMillisecond);

QVariant betValue(const FieldDef& f, int r)
{
    switch (f.type) {
    case FieldType::Alpha:
    case FieldType::Memo:
        return QStringLiteral("Hráč %1").arg(r % 300).left(f.size);
    case FieldType::Short:
        return r % 80 + 1;
    case FieldType::Long:
    case FieldType::Money:
        return r;
    case FieldType::Number:
        return r * 1.5;
    case FieldType::Date:
        return FirstDraw.addDays(r % 5000);
    case FieldType::Logical:
        return r % 2 == 0;
    }
    return {};
}

// A game's opening of the Šťastných 10 bet table of 300 players with 29,300 bets, as the game's
// opener does it in its order: again unchanged in the same run (0), and after another program wrote to the file
// (1), when it is checked whole.
void BM_OpenBetTableOf300Players(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(BetTableFile);
    CreateTableFile(path, St10BetTableLayout());
    {
        TTable t;
        t.SetTableName(path);
        t.Open();
        Transaction tx;
        for (int r = 0; r < 29300; ++r) {
            t.Append();
            for (int k = 0; k < t.FieldCount(); ++k)
                t.Fields(k).SetValue(betValue(t.Layout()[static_cast<size_t>(k)], r));
            t.Post();
        }
    }
    // Written a while ago (a file changed within a moment of its closing is checked again), and
    // opened once in this run.
    QThread::sleep(3);
    {
        TTable t;
        t.SetTableName(path);
        t.Open();
    }
    const bool changed = state.range(0) == 1;
    for (auto _ : state) {
        if (changed) {
            state.PauseTiming();
            QFile f(path);
            f.open(QIODevice::ReadWrite);
            f.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime);
            state.ResumeTiming();
        }
        TTable t;
        t.SetTableName(path);
        t.SetIndexName(St10BetTableLayout().activeIndex);
        t.Open();
        benchmark::DoNotOptimize(t.RecordCount());
    }
}
BENCHMARK(BM_OpenBetTableOf300Players)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
