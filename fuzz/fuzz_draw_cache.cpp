// Draw caches ("Data.dat", "DataS.dat", "DataZ.dat") read back by the statistics engines and the
// charts.
// The first byte picks the game, the rest is the cache file.
#include "FuzzSupport.h"

#include "common/ByteRecords.h"
#include "common/DrawCache.h"
#include "common/StatFiles.h"
#include "platform/ProgramFolder.h"
#include "shell/charts/ChartData.h"
#include "shell/start/SInit.h"
#include "sportka/SStatistics.h"
#include "st10/F_Global.h"
#include "ze40/ZStatistics.h"

#include <algorithm>

namespace
{
// The single-number statistics of 5 ze 40 the gap chart reads beside its cache, until its engine
// writes them: records of 10 bytes, the number at 0 and Rozdíl at 4.
void WriteShortNumberStats(const QString& name, int count)
{
    // Each pass appends one 10-byte record, 1 + 3 + 1 + 5 bytes; for n = 9 that is 9 at offset 0
    // and 9 % 7 = 2 at offset 4, so the Rozdíl values differ between numbers.
    QByteArray out;
    for (int n = 1; n <= count; ++n) {
        ByteWriter w(out);
        w.u8(static_cast<unsigned>(n));
        w.zeros(3);
        w.u8(static_cast<unsigned>(n % 7));
        w.zeros(5);
    }
    WriteFileAtomically(ProgramFile(name), out);
}

// Every check of an accepted draw the statistics rely on.
void CheckPeriodDraws(const DrawList& draws)
{
    // Dni was set from the file size before the read, so an accepted cache must yield exactly one
    // draw per whole record.
    FUZZ_CHECK(static_cast<int>(draws.size()) == Settings->Dni);
    for (const DrawRecord& d : draws)
        for (int i = 0; i < St10PerDraw; ++i) {
            const int n = d.c[static_cast<size_t>(i)];
            FUZZ_CHECK(n >= 1 && n <= St10Numbers);
            // Strictly rising numbers within a draw also rule out a number appearing twice.
            FUZZ_CHECK(i == 0 || d.c[static_cast<size_t>(i - 1)] < n);
        }
}

void St10Cache(const QByteArray& cache, uint8_t choice)
{
    WriteFileAtomically(ProgramFile(DrawDataFile), cache);
    // Integer division drops a trailing partial record: a cache two and a half records long gives
    // Dni = 2.
    Settings->Dni = static_cast<int32_t>(cache.size() / St10CacheLayout.recordSize);
    // Zmena is set back to 0 before every engine call here, so each call starts from the same
    // setting and not from whatever the previous call left in it.
    Settings->Zmena = 0;
    StatOutcome outcome;
    const std::optional<DrawList> draws = PeriodDraws(NoProgress(), outcome);
    // A refused cache ends the input; only accepted caches go on to the engines.
    if (!draws)
        return;
    CheckPeriodDraws(*draws);
    // The statistics over an accepted cache; each reads it again through the same rule.
    for (const uint8_t mode : { gaNumbers, gaSums, gaRepeats, gaPairs }) {
        Settings->Zmena = 0;
        // Each mode must finish as Done on a cache that PeriodDraws accepted.
        FUZZ_CHECK(ComputeGlobalAnalysis(mode) == StatOutcome::Done);
    }
    Settings->Zmena = 0;
    // The choice byte wraps over ZoneSizes, so every zone size is reachable from some byte.
    FUZZ_CHECK(ComputeAreaOccurrence(ZoneSizes[choice % ZoneSizes.size()]) == StatOutcome::Done);
    const int x = choice % St10Numbers + 1;
    Settings->Zmena = 0;
    // These two results are not checked; the calls only need to read the cache without crashing.
    PairsOfNumber(x);
    Settings->Zmena = 0;
    TriplesOfNumber(x);
    Settings->Zmena = 0;
    // The low bit of the choice byte picks the chart's second argument.
    FUZZ_CHECK(LoadGapChartData(GameId::St10, x, choice & 1).has_value());
}

// Sportka: the statistics engine reads its cache through the same rule, then the gap chart.
void SportkaCache(const QByteArray& cache, uint8_t choice)
{
    WriteFileAtomically(ProgramFile(QString::fromLatin1(Game(GameId::Sportka).drawCache)), cache);
    Settings->DniS = static_cast<int32_t>(cache.size() / SportkaCacheLayout.recordSize);
    Settings->ZmenaS = 0;
    StatOutcome outcome;
    const std::optional<DrawList> draws = PeriodDrawsS(NoProgress(), outcome);
    if (!draws)
        return;
    FUZZ_CHECK(static_cast<int>(draws->size()) == Settings->DniS);
    for (const DrawRecord& d : *draws) {
        // A nonzero c[7] marks a second drawing in the record; without it, slots 7 to 13 must all
        // be zero.
        const bool drawII = d.c[7] != 0;
        for (int start : { 0, 7 }) {
            if (start == 7 && !drawII) {
                for (int i = 7; i < 14; ++i)
                    FUZZ_CHECK(d.c[static_cast<size_t>(i)] == 0);
                continue;
            }
            // Each half holds six rising numbers at start to start + 5. The slot after them,
            // c[start + 6], is checked only against the upper bound, so it may be 0; with start =
            // 7 these are c[7..12] and c[13].
            for (int i = 0; i < 6; ++i) {
                const int n = d.c[static_cast<size_t>(start + i)];
                FUZZ_CHECK(n >= 1 && n <= SportkaNumbers);
                FUZZ_CHECK(i == 0 || d.c[static_cast<size_t>(start + i - 1)] < n);
            }
            FUZZ_CHECK(d.c[static_cast<size_t>(start + 6)] <= SportkaNumbers);
        }
    }
    for (const uint8_t mode : { gsNumbers, gsPairs, gsExtraNumbers, gsSundayI, gsWednesdayII, gsSums }) {
        Settings->ZmenaS = 0;
        FUZZ_CHECK(ComputeGlobalAnalysisS(mode) == StatOutcome::Done);
    }
    static constexpr int areaSizes[] = { 2, 5, 7, 10 };
    Settings->ZmenaS = 0;
    // For example, choice 6 gives 6 % 4 = 2, which selects area size 7.
    FUZZ_CHECK(ComputeAreaOccurrenceS(areaSizes[choice % 4]) == StatOutcome::Done);
    Settings->ZmenaS = 0;
    FUZZ_CHECK(LoadGapChartData(GameId::Sportka, choice % SportkaNumbers + 1, choice & 1).has_value());
}

// The gap chart of Sportka or 5 ze 40.
void OtherCache(GameId g, const QByteArray& cache, uint8_t choice)
{
    WriteFileAtomically(ProgramFile(QString::fromLatin1(Game(g).drawCache)), cache);
    if (g == GameId::Sportka)
        Settings->ZmenaS = 0;
    else
        Settings->ZmenaZ = 0;
    // The number charted lies between 1 and the game's maxNumber.
    const int x = choice % Game(g).maxNumber + 1;
    if (const std::optional<GapChartData> d = LoadGapChartData(g, x, choice & 1)) {
        // Only whole records count here, and the chart's gaps must sum to no more than that
        // number.
        const qsizetype records = cache.size() / CacheLayout(g).recordSize;
        int total = 0;
        for (const int gap : d->gaps) {
            FUZZ_CHECK(gap >= 0);
            total += gap;
        }
        FUZZ_CHECK(total <= records);
    }
}
// 5 ze 40: the gap chart, then the statistics engine reading the cache through the same rule.
void Ze40Cache(const QByteArray& cache, uint8_t choice)
{
    // The gap chart reads the freshly written cache first, before DniZ is set for the engine.
    OtherCache(GameId::Ze40, cache, choice);
    Settings->DniZ = static_cast<int32_t>(cache.size() / CacheLayout(GameId::Ze40).recordSize);
    Settings->ZmenaZ = 0;
    StatOutcome outcome;
    const std::optional<DrawList> draws = StatPeriodDrawsZ(NoProgress(), outcome);
    if (!draws)
        return;
    FUZZ_CHECK(static_cast<int>(draws->size()) == Settings->DniZ);
    for (const DrawRecord& d : *draws)
        for (int i = 0; i < Ze40PerDraw; ++i) {
            const int n = d.c[static_cast<size_t>(i)];
            FUZZ_CHECK(n >= 1 && n <= Ze40Numbers);
            FUZZ_CHECK(i == 0 || d.c[static_cast<size_t>(i - 1)] < n);
        }
    for (const uint8_t mode : { gzNumbers, gzPairs, gzTriples, gzQuadruples, gzQuintuples, gzSums }) {
        Settings->ZmenaZ = 0;
        FUZZ_CHECK(ComputeGlobalAnalysisZ(mode) == StatOutcome::Done);
    }
    static constexpr int areaSizes[] = { 2, 5, 8, 10, 20 };
    Settings->ZmenaZ = 0;
    // For example, choice 7 gives 7 % 5 = 2, which selects area size 8.
    FUZZ_CHECK(ComputeAreaOccurrenceZ(areaSizes[choice % 5]) == StatOutcome::Done);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzInit();
    // A single settings object serves every input of the process; the wide date range keeps the
    // period filter as open as these dates allow.
    Settings = new TSInit;
    Settings->D1 = QStringLiteral("01.01.1900");
    Settings->D2 = QStringLiteral("31.12.9999");
    Settings->VypC = 30;
    Settings->VypN = 45;
    Settings->VypR = 25;
    Settings->D1S = Settings->D1;
    Settings->D2S = Settings->D2;
    Settings->D1Z = Settings->D1;
    Settings->D2Z = Settings->D2;
    // Forty records are written once, one for each number of 5 ze 40, so the gap chart finds its
    // companion file for every input.
    WriteShortNumberStats(Ze40NumberStatsFile, 40);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // An input needs the game byte and the choice byte before any cache bytes.
    if (size < 2)
        return 0;
    const QByteArray cache = FuzzBytes(data + 2, size - 2);
    switch (data[0] % 3) {
    case 0:
        St10Cache(cache, data[1]);
        break;
    case 1:
        SportkaCache(cache, data[1]);
        break;
    default:
        Ze40Cache(cache, data[1]);
    }
    // Messages the engines raised are cleared here so they do not carry over into the next input.
    ClearFuzzMessages();
    return 0;
}
