// Sportka: opening the game window on a history of 6,000 draw days, and importing the operator's
// real history of 3,700 draw days into an empty draw table.
#include "common/DrawImport.h"
#include "common/TemplatePack.h"
#include "platform/Dates.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "platform/Table.h"
#include "shell/start/SInit.h"
#include "sportka/F_DataS.h"
#include "sportka/F_Sazka.h"
#include "sportka/SportkaStarter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>

namespace
{
constexpr int HistoryDays = 6000;
// The path is fixed at compile time from the source directory macro.
const QString HistoryFile = QStringLiteral(KVELOR_SOURCE_DIR "/tests/fixtures/sportka-history.csv");

/// A fresh program folder and registry, with the shipped files and a silent prompter.
struct Folder {
    QTemporaryDir dir;
    // Both variables are set before anything reads the program folder or registry. The scripted
    // prompter keeps any question from blocking, and the shipped files are copied into the fresh
    // folder.
    Folder()
    {
        qputenv("KVELOR_HOME", dir.path().toUtf8());
        qputenv("KVELOR_REGISTRY", (dir.path() + QStringLiteral("/registry.ini")).toUtf8());
        SetPrompter(std::make_unique<ScriptedPrompter>());
        CopyShippedFiles();
    }
};

/// Fills the Sportka draw table of the folder with draw days, Wednesdays and Sundays back from 2026.
void StoreHistory(int days)
{
    ExtractEmptyDrawTableS();
    TDataS data;
    data.OpenDrawTableS();
    std::mt19937 rng(49);
    std::array<int, 49> pool;
    std::iota(pool.begin(), pool.end(), 1);
    Transaction tx;
    // The first day, 11 January 2026, is a Sunday. Each Sunday steps back 4 days to a Wednesday
    // and each Wednesday 3 days to the Sunday before, so the history keeps two draw days a week.
    QDate d(2026, 1, 11);
    for (int i = 0; i < days; ++i) {
        data.Data.Append();
        data.Data.FieldByName(QStringLiteral("Datum")).SetAsDate(d);
        for (int draw = 0; draw < 2; ++draw) {
            // For each of the two draws, the first six pool values are sorted and written with the
            // unsorted seventh as C1..C7 or C8..C14. Sum1 or Sum2 adds up only the six sorted
            // numbers.
            std::shuffle(pool.begin(), pool.end(), rng);
            std::sort(pool.begin(), pool.begin() + 6);
            for (int k = 0; k < 7; ++k)
                data.Data.FieldByName(QStringLiteral("C%1").arg(draw * 7 + k + 1)).SetAsInteger(pool[size_t(k)]);
            data.Data.FieldByName(draw == 0 ? QStringLiteral("Sum1") : QStringLiteral("Sum2"))
                .SetAsInteger(std::accumulate(pool.begin(), pool.begin() + 6, 0));
        }
        data.Data.FieldByName(QStringLiteral("Tyden")).SetAsInteger(d.weekNumber());
        data.Data.Post();
        d = d.addDays(d.dayOfWeek() == Qt::Sunday ? -4 : -3);
    }
    tx.Commit();
}

void BM_OpenWindow6000Days(benchmark::State& state)
{
    Folder folder;
    StoreHistory(HistoryDays);
    GameStarter& s = SportkaGameStarter();
    // The data module, the window and the game start are timed. Closing the window and freeing
    // both are not, so every iteration starts with nothing created.
    for (auto _ : state) {
        s.CreateDataModule();
        s.CreateWindow();
        if (!s.InitGame())
            state.SkipWithError("the start failed");
        state.PauseTiming();
        Sportka->close();
        s.FreeWindow();
        s.FreeDataModule();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenWindow6000Days)->Unit(benchmark::kMillisecond);

void BM_ImportRealHistory(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh folder and an empty draw table are made outside the timed part, so only the
        // import of the 3,700 draw days is timed.
        Folder folder;
        ExtractEmptyDrawTableS();
        TDataS data;
        data.OpenDrawTableS();
        state.ResumeTiming();
        const DrawImportReport r = ImportDrawFiles(GameId::Sportka, data.Data, { HistoryFile });
        if (r.added != 3700)
            state.SkipWithError("the history did not import whole");
    }
}
BENCHMARK(BM_ImportRealHistory)->Unit(benchmark::kMillisecond);
} // namespace
