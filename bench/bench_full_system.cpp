// Full systems at their largest: 20 numbers, 10 per column (184,756 columns). The generator alone,
// the window's run (generator and the first page in the grid), and the text and dBase exports.
// This program has its own main: the window needs a QApplication (offscreen when no display).
#include "common/FullSystem.h"
#include "common/GameTables.h"
#include "common/StoredSystem.h"
#include "common/SystemsExchange.h"
#include "platform/ProgramFolder.h"
#include "platform/Progress.h"
#include "platform/Table.h"
#include "st10/F_Rozpis.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace
{

// Twenty distinct numbers stepping down by 3, from 80 to 23.
std::vector<uint8_t> TwentyNumbers()
{
    std::vector<uint8_t> n;
    for (int i = 0; i < 20; ++i)
        n.push_back(uint8_t(80 - i * 3));
    return n;
}

void BM_GenerateC20_10(benchmark::State& state)
{
    const auto numbers = TwentyNumbers();
    for (auto _ : state) {
        auto rows = GenerateCombinationRows(numbers, 10);
        // Passing the rows' data to DoNotOptimize keeps the generated rows from being optimized
        // away.
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_GenerateC20_10)->Unit(benchmark::kMillisecond);

void BM_WindowRunC20_10(benchmark::State& state)
{
    // The window is set up once. ReadNumberEdits must follow the setText calls so the window takes
    // in the twenty numbers before the run. show() lets the grid actually be painted.
    TRozpis w;
    const auto numbers = TwentyNumbers();
    for (int i = 0; i < 20; ++i)
        w.NumberEdits[size_t(i)]->setText(QString::number(numbers[size_t(i)]));
    w.ReadNumberEdits();
    w.Edit1->setText(QStringLiteral("10"));
    w.Edit22->setText(QStringLiteral("0"));
    w.show();
    for (auto _ : state) {
        w.Button2Click();
        // Without processing the events, the painting queued by the run would fall outside the
        // timed part.
        QApplication::processEvents(); // the page painted
    }
    // The count of the last run, C(20,10) = 184,756 when the run is complete.
    state.counters["rows"] = double(w.CombinationTotal);
}
BENCHMARK(BM_WindowRunC20_10)->Unit(benchmark::kMillisecond);

void BM_TextExportC20_10(benchmark::State& state)
{
    // The rows are generated once, outside the loop, so only the writing is timed; every iteration
    // overwrites the same file.
    const auto rows = GenerateCombinationRows(TwentyNumbers(), 10);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rozpis.txt"));
    for (auto _ : state)
        WriteSystemText(path, QStringLiteral("Rozpisy čísel - rozpis 10 z 20"), rows, 10, NoProgress());
}
BENCHMARK(BM_TextExportC20_10)->Unit(benchmark::kMillisecond);

void BM_DbfExportC20_10(benchmark::State& state)
{
    const auto rows = GenerateCombinationRows(TwentyNumbers(), 10);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rozpis.dbf"));
    // The fields are C1..C10, one per number of a column, followed by Pc and Vyhra, all dBase
    // numeric ('N').
    std::vector<DbfField> fields;
    for (int i = 1; i <= 10; ++i)
        fields.push_back({ QStringLiteral("C%1").arg(i), 'N', 6, 0 });
    fields.push_back({ QStringLiteral("Pc"), 'N', 6, 0 });
    fields.push_back({ QStringLiteral("Vyhra"), 'N', 20, 4 });
    for (auto _ : state)
        WriteSystemDbf(path, fields, rows, 10, NoProgress());
}
BENCHMARK(BM_DbfExportC20_10)->Unit(benchmark::kMillisecond);

// 5 ze 40 at its largest: 20 numbers, five per column (15,504 columns), generated and written
// both ways as the window does.
void BM_Ze40GenerateAndExportC20_5(benchmark::State& state)
{
    // Twenty distinct numbers stepping down by 2, from 40 to 2, which gives C(20,5) = 15,504
    // columns.
    std::vector<uint8_t> numbers;
    for (int i = 0; i < 20; ++i)
        numbers.push_back(uint8_t(40 - i * 2));
    QTemporaryDir dir;
    std::vector<DbfField> fields;
    for (int i = 1; i <= 5; ++i)
        fields.push_back({ QStringLiteral("C%1").arg(i), 'N', 6, 0 });
    fields.push_back({ QStringLiteral("Suma"), 'N', 6, 0 });
    fields.push_back({ QStringLiteral("Vyhra"), 'N', 20, 4 });
    for (auto _ : state) {
        const auto rows = GenerateCombinationRows(numbers, 5);
        WriteSystemText(dir.filePath(QStringLiteral("z.txt")), QStringLiteral("Rozpisy čísel - rozpis 5 z 20"), rows, 5,
            NoProgress());
        WriteSystemDbf(dir.filePath(QStringLiteral("z.dbf")), fields, rows, 5, NoProgress());
    }
}
BENCHMARK(BM_Ze40GenerateAndExportC20_5)->Unit(benchmark::kMillisecond);

// The same 15,504 columns as stored 5 ze 40 systems: the codes 1..20 generated, stored as 31
// records of at most 508 columns in "ZRoz.db" (one transaction) and exported into an exchange file.
struct Ze40SystemsFolder {
    QTemporaryDir dir;
    TTable systems;
    QString file;
    Ze40SystemsFolder()
    {
        // The environment variable is set before the table is opened, so the game table is opened
        // under the temporary folder.
        qputenv("KVELOR_HOME", dir.path().toUtf8());
        OpenGameTable(systems, Ze40SystemTableLayout());
        file = dir.filePath(QStringLiteral("c20.erz"));
    }
    std::vector<qint64> storeAndExport()
    {
        std::vector<uint8_t> codes(20);
        for (int i = 0; i < 20; ++i)
            codes[size_t(i)] = uint8_t(i + 1);
        const auto rows = GenerateCombinationRows(codes, 5);
        std::vector<qint64> ids;
        {
            Transaction tx;
            // Rows are cut into records of at most MaxStoredSystemColumns each; only the last is
            // shorter. At 508 that gives 30 full records (15,240 columns) and one of 264.
            for (size_t first = 0; first < rows.size(); first += MaxStoredSystemColumns) {
                const size_t n = std::min(rows.size() - first, size_t(MaxStoredSystemColumns));
                SystemCodes s { int(n), 20, 5, 0, { rows.begin() + long(first), rows.begin() + long(first + n) } };
                systems.Append();
                StoreSystemRecord(
                    GameId::Ze40, systems, QStringLiteral("5 z 20 část %1").arg(ids.size() + 1), QString(), s);
                systems.Post();
                // The row id of each posted record is collected, so the export takes exactly the
                // records stored by this call.
                ids.push_back(systems.GetBookmark().rowid);
            }
            tx.Commit();
        }
        ExportSystems(GameId::Ze40, systems, ids, file);
        return ids;
    }
};

void BM_Ze40SystemsExchangeC20_5(benchmark::State& state)
{
    Ze40SystemsFolder folder;
    for (auto _ : state) {
        state.PauseTiming();
        // The table is emptied outside the timed part, so each timed store writes its 31 records
        // into an empty table.
        folder.systems.EmptyTable();
        state.ResumeTiming();
        benchmark::DoNotOptimize(folder.storeAndExport().size());
    }
}
BENCHMARK(BM_Ze40SystemsExchangeC20_5)->Unit(benchmark::kMillisecond);

// Reading that file back with every check of an import (structure, checksum, codes).
void BM_Ze40SystemsImportCheckC20_5(benchmark::State& state)
{
    Ze40SystemsFolder folder;
    // The exchange file is written once; the timed loop only reads it back.
    folder.storeAndExport();
    for (auto _ : state) {
        auto systems = ReadExchangeFile(folder.file, GameId::Ze40);
        if (systems.size() != 31)
            state.SkipWithError("the file does not hold the 31 systems");
        benchmark::DoNotOptimize(systems.data());
    }
}
BENCHMARK(BM_Ze40SystemsImportCheckC20_5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // This has to happen before the QApplication is constructed, which is when the platform plugin
    // is chosen.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // QApplication is constructed first and may remove the Qt options it recognises from
    // argc/argv. The benchmark then parses what remains.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
