/*
 * Computes the Šťastných 10 global statistics for the chosen period from the binary draw cache and
 * writes each result to files in the program folder. PeriodDraws is the shared entry point: it
 * rebuilds the cache when Settings->Zmena is set or the file's record count differs from
 * Settings->Dni, reads the cache, and sorts and checks every draw. Any failure leaves Zmena at 1,
 * so the next call rebuilds. ComputeGlobalAnalysis, ComputeQuadruples and ComputeAreaOccurrence
 * each call it first and then run one tally: number ranks and points, pairs or triples, sums,
 * repeats, quadruples in slices, or zones merged into the stored zone slots. NumberRankTable,
 * filled by RankValues, is state shared between the ranking and the points.
 */
#include "st10/F_Global.h"

#include "common/StatFiles.h"
#include "common/StatNumbers.h"
#include "common/StatSums.h"
#include "common/StatTuples.h"
#include "platform/AtomicFile.h"
#include "platform/Dates.h"
#include "platform/Errors.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "platform/Table.h"
#include "shell/game/DrawCacheBuild.h"
#include "shell/game/PeriodFilter.h"
#include "shell/start/SInit.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <optional>

namespace
{

const DrawCacheLayout& Layout()
{
    return St10CacheLayout;
}

bool HasPeriod()
{
    // A period needs at least one draw day and both ends set.
    return Settings && Settings->Dni >= 1 && !Settings->D1.isEmpty() && !Settings->D2.isEmpty();
}

/// Sorts each draw's numbers and checks that they are 20 distinct numbers of 1..80; the index of
/// the first bad draw, or -1.
int NormaliseDraws(DrawList& draws)
{
    for (size_t i = 0; i < draws.size(); ++i) {
        auto& c = draws[i].c;
        // Only the first St10PerDraw entries are sorted. After sorting, checking the first and
        // last entries covers the whole range, and any duplicate sits next to its twin, so
        // adjacent_find finds it.
        std::sort(c.begin(), c.begin() + St10PerDraw);
        if (c[0] < 1 || c[St10PerDraw - 1] > St10Numbers)
            return static_cast<int>(i);
        if (std::adjacent_find(c.begin(), c.begin() + St10PerDraw) != c.begin() + St10PerDraw)
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace

std::optional<DrawList> PeriodDraws(Progress& progress, StatOutcome& outcome)
{
    outcome = StatOutcome::NotRun;
    if (!Settings)
        return std::nullopt;
    const QString cache = ProgramFile(DrawDataFile);
    const QFileInfo info(cache);
    // Integer division ignores a trailing partial record. For example, a cache of 299 whole
    // records against a Dni of 300 forces a rebuild.
    const bool sizeAgrees = info.exists() && info.size() / Layout().recordSize == Settings->Dni;
    if (Settings->Zmena == 1 || !sizeAgrees) {
        Settings->Zmena = 1;
        PrepareDrawDataFile(progress);
    }
    // A rebuild that failed or found no draw leaves Zmena set: the cache is not the period's.
    if (Settings->Zmena != 0 || !HasPeriod())
        return std::nullopt;
    // The progress counts draws; each computation then sets the position to the number of draws
    // read.
    progress.setMaximum(Settings->Dni);
    progress.setPosition(0);
    DrawList draws;
    try {
        draws = ReadDrawCache(cache, Layout());
    } catch (const InOutError&) {
        Settings->Zmena = 1;
        outcome = StatOutcome::Failed;
        return std::nullopt;
    }
    // When the record count differs from Dni, bad is set to 0, so the call fails without a
    // message. Only a wrong draw inside a cache of the right size is reported, numbered from 1.
    const int bad = static_cast<int>(draws.size()) == Settings->Dni ? NormaliseDraws(draws) : 0;
    if (bad >= 0) {
        Settings->Zmena = 1;
        outcome = StatOutcome::Failed;
        if (static_cast<int>(draws.size()) == Settings->Dni)
            MessageDlg(BadDrawCacheMessage.arg(bad + 1), MsgType::Error, mbOK);
        return std::nullopt;
    }
    return draws;
}

namespace
{

void WriteResult(const QString& name, const QByteArray& data)
{
    WriteFileAtomically(ProgramFile(name), data);
}

StatOutcome ComputeNumbers(const DrawList& draws, Progress& progress)
{
    progress.setActivity(NumbersText);
    const std::vector<NumberStat> stats = ComputeNumberStats(draws, St10Numbers, St10PerDraw);
    progress.setPosition(static_cast<int>(draws.size()));
    std::array<int16_t, St10Numbers> values {};
    // Each of the four criteria is ranked over all numbers into its own column of NumberRankTable:
    // 1 from cet, 2 from nep, 3 from rozdil and 4 from zas. The values are cut to 16 bits first.
    // Ranking comes before the records because PointsScore reads those ranks.
    for (int criterion = 1; criterion <= 4; ++criterion) {
        for (int n = 0; n < St10Numbers; ++n) {
            const NumberStat& s = stats[static_cast<size_t>(n)];
            const int v = criterion == 1 ? s.cet : criterion == 2 ? s.nep : criterion == 3 ? s.rozdil : s.zas;
            values[static_cast<size_t>(n)] = Saturated16(v);
        }
        RankValues(values, criterion);
    }
    progress.setActivity(WritingDataText);
    progress.setMaximum(St10Numbers);
    const PointsWeights weights { Settings->VypC, Settings->VypN, Settings->VypZ, Settings->VypR };
    QByteArray out;
    for (int n = 0; n < St10Numbers; ++n) {
        const NumberStat& s = stats[static_cast<size_t>(n)];
        NumberStatRecord r;
        r.number = n + 1;
        r.nep = s.nep;
        // rozdil is cut to a byte before PointsScore sees it, so the points use the stored value.
        r.rozdil = SaturatedByte(s.rozdil);
        r.zas = SaturatedByte(s.zas);
        r.prumer = AverageGap(s.sumGap, s.cet);
        r.cet = s.cet;
        r.body = PointsScore(NumberRankTable[static_cast<size_t>(n)], static_cast<unsigned>(r.rozdil), s.cet, weights);
        AppendNumberStat(out, r);
        progress.setPosition(n + 1);
    }
    WriteResult(NumberStatsFile, out);
    return StatOutcome::Done;
}

/// Appends the records of the combinations whose first number lies in firstFrom..firstTo (their
/// tallies in lexicographic order) and counts their classes.
template <class T>
void AppendTupleRecords(QByteArray& out, int k, int firstFrom, int firstTo, const std::vector<TupleTally<T>>& tallies,
    bool withNeverDrawn, FrequencyClasses& classes, Progress& progress)
{
    // The buffer is grown for one record per tally, the most there can be, and shrunk at the end
    // to the bytes actually written. When never-drawn combinations are skipped, it ends up
    // shorter.
    const int size = TupleRecordSize(k);
    const qsizetype start = out.size();
    out.resize(start + static_cast<qsizetype>(tallies.size()) * size);
    char* dst = out.data() + start;
    size_t i = 0;
    int shownFirst = 0;
    ForEachCombination(St10Numbers, k, firstFrom, firstTo, [&](const int* xs) {
        // The tallies follow the order in which ForEachCombination visits combinations, so i
        // advances for skipped combinations too.
        const TupleTally<T>& e = tallies[i++];
        TupleStatRecord r;
        std::copy(xs, xs + k, r.n.begin());
        if (e.count > 0) {
            r.cet = static_cast<int>(e.count);
            r.nep = static_cast<int>(e.newest);
            classes.add(e.count);
        } else if (withNeverDrawn) {
            // A combination never drawn is given the whole period length, Dni, as its nep.
            r.nep = Settings->Dni;
            classes.addNeverDrawn();
        } else {
            return;
        }
        EncodeTupleStat(dst, k, r);
        dst += size;
        // Progress moves only when the first number changes, once per group of combinations.
        if (xs[0] != shownFirst) {
            shownFirst = xs[0];
            progress.setPosition(shownFirst);
        }
    });
    out.resize(dst - out.constData());
}

StatOutcome ComputeTupleMode(int k, const DrawList& draws, Progress& progress, bool withNeverDrawn)
{
    const bool pairs = k == 2;
    progress.setActivity(pairs ? PairsText : TriplesText);
    const CombinationIndex index(St10Numbers, k);
    std::vector<WideTally> tallies(static_cast<size_t>(index.count()));
    // Every combination of numbers 1..St10Numbers is counted, so one tally exists for each index
    // entry.
    CountTuples(draws, IndexOccurrences(draws, St10Numbers, St10PerDraw), index, St10PerDraw, 1, St10Numbers, tallies);
    progress.setPosition(static_cast<int>(draws.size()));
    progress.setActivity(WritingDataText);
    // St10Numbers - k + 1 is the largest first number of a k-combination, the value
    // AppendTupleRecords reports last.
    progress.setMaximum(St10Numbers - k + 1);
    QByteArray out;
    out.reserve(static_cast<qsizetype>(index.count()) * TupleRecordSize(k));
    FrequencyClasses classes;
    AppendTupleRecords(out, k, 1, St10Numbers, tallies, withNeverDrawn, classes, progress);
    WriteResult(pairs ? PairStatsFile : TripleStatsFile, out);
    // The class file is written from the tallies that AppendTupleRecords counted while writing the
    // records.
    WriteResult(pairs ? PairClassesFile : TripleClassesFile,
        EncodeTupleClasses(classes.classes(), classes.neverDrawn(), withNeverDrawn));
    return StatOutcome::Done;
}

StatOutcome ComputeSumMode(const DrawList& draws, Progress& progress)
{
    progress.setActivity(SumsText);
    const SumStats stats = ComputeSums(draws);
    progress.setPosition(static_cast<int>(draws.size()));
    progress.setActivity(WritingDataText);
    progress.setMaximum(static_cast<int>(stats.sums.size()));
    QByteArray out;
    for (const SumRecord& s : stats.sums)
        AppendSum(out, s);
    progress.setPosition(static_cast<int>(stats.sums.size()));
    WriteResult(SumStatsFile, out);
    WriteResult(SumClassesFile, EncodeSumClasses(stats.classes));
    return StatOutcome::Done;
}

StatOutcome ComputeRepeatMode(const DrawList& draws, Progress& progress)
{
    progress.setActivity(RepeatsText);
    // Position 1 marks the start; ComputeRepeats gives no progress of its own.
    progress.setPosition(1);
    const RepeatStats stats = ComputeRepeats(draws, St10PerDraw);
    QByteArray out;
    for (const RepeatRecord& r : stats.draws)
        AppendRepeat(out, r);
    progress.setPosition(static_cast<int>(draws.size()));
    WriteResult(RepeatStatsFile, out);
    WriteResult(RepeatClassesFile, EncodeRepeatClasses(stats.perCount));
    return StatOutcome::Done;
}

} // namespace

void RankValues(std::span<const int16_t, St10Numbers> values, int criterion)
{
    // Criteria outside 1..4 change nothing. Otherwise each number's rank, in the direction
    // IsReversedCriterion chooses, is stored as a byte in column criterion - 1.
    if (criterion < 1 || criterion > 4)
        return;
    const std::vector<int> v(values.begin(), values.end());
    const std::vector<int> ranks = RankOrder(v, IsReversedCriterion(criterion));
    for (int n = 0; n < St10Numbers; ++n)
        NumberRankTable[static_cast<size_t>(n)][static_cast<size_t>(criterion - 1)]
            = static_cast<uint8_t>(ranks[static_cast<size_t>(n)]);
}

void RebuildDrawDataFile(const DrawList& tableNewestFirst, Progress& progress)
{
    RebuildGameDrawCache(GameId::St10, tableNewestFirst, progress);
}

DrawList ReadDrawTable(TTable& data)
{
    return ReadDrawTable(data, GameId::St10);
}

void PrepareDrawDataFile(Progress& progress)
{
    // Without the game's data module there is no draw table: the cache stays stale.
    if (TTable* draws = GameDrawTables[static_cast<int>(GameId::St10)])
        PrepareDrawDataFile(*draws, progress);
    else if (Settings)
        Settings->Zmena = 1;
}

void PrepareDrawDataFile(TTable& data, Progress& progress)
{
    PrepareGameDrawCache(GameId::St10, data, NoDrawsMessage, progress);
}

void CheckDrawDataFile()
{
    CheckGameDrawCache(GameId::St10);
}

StatOutcome ComputeGlobalAnalysis(uint8_t mode, Progress& progress, bool withNeverDrawn)
{
    // An unknown mode returns before PeriodDraws, so neither the cache nor Zmena is touched.
    if (mode != gaRepeats && mode != gaNumbers && mode != gaPairs && mode != gaTriples && mode != gaSums)
        return StatOutcome::NotRun;
    StatOutcome outcome;
    const std::optional<DrawList> draws = PeriodDraws(progress, outcome);
    if (!draws)
        return outcome;
    switch (mode) {
    case gaNumbers:
        outcome = ComputeNumbers(*draws, progress);
        break;
    case gaPairs:
        outcome = ComputeTupleMode(2, *draws, progress, withNeverDrawn);
        break;
    case gaTriples:
        outcome = ComputeTupleMode(3, *draws, progress, withNeverDrawn);
        break;
    case gaSums:
        outcome = ComputeSumMode(*draws, progress);
        break;
    // The mode check above leaves gaRepeats as the only mode that reaches this branch.
    default:
        outcome = ComputeRepeatMode(*draws, progress);
        break;
    }
    progress.setPosition(0);
    return outcome;
}

StatOutcome ComputeQuadruples(Progress& progress, bool withNeverDrawn)
{
    StatOutcome outcome;
    const std::optional<DrawList> draws = PeriodDraws(progress, outcome);
    if (!draws)
        return outcome;
    // Each pass covers two first numbers: a1 = 2 * pass + 1, and a2 is capped at St10Numbers - 3,
    // the last possible first number of a quadruple. Pass 0 covers first numbers 1 and 2, and pass
    // 38 starts at 77. This keeps only one slice of tallies in memory at a time.
    constexpr int passes = 39;
    const int dni = Settings->Dni;
    // Each pass advances the progress by dni, so the bar ends at dni * passes.
    progress.setMaximum(dni * passes);
    progress.setPosition(0);
    const CombinationIndex index(St10Numbers, 4);
    const NumberOccurrences occ = IndexOccurrences(*draws, St10Numbers, St10PerDraw);
    AtomicFile file(ProgramFile(QuadrupleStatsFile));
    FrequencyClasses classes;
    std::vector<CompactTally> slice;
    QByteArray out;
    for (int pass = 0; pass < passes; ++pass) {
        progress.processMessages();
        // A stop counts only when the user confirms it. Both quadruple files are then removed and
        // the run ends as Interrupted.
        if (progress.stopRequested() && MessageDlg(InterruptQuestion, MsgType::Confirmation, mbYesNo) == mrYes) {
            RemoveOwnFile(ProgramFile(QuadrupleStatsFile));
            RemoveOwnFile(ProgramFile(QuadrupleClassesFile));
            return StatOutcome::Interrupted;
        }
        progress.setActivity(QuadruplesText);
        const int a1 = 2 * pass + 1;
        const int a2 = std::min(2 * pass + 2, St10Numbers - 3);
        const int64_t begin = index.firstWith(a1);
        const int64_t end = index.firstWith(a2 + 1);
        // The slice covers the index entries from the first combination starting with a1 up to,
        // but not including, the first starting with a2 + 1.
        slice.assign(static_cast<size_t>(end - begin), CompactTally {});
        CountTuples(*draws, occ, index, St10PerDraw, a1, a2, slice);
        progress.setPosition(dni * (pass + 1));
        progress.setActivity(WritingDataText);
        out.clear();
        AppendTupleRecords(out, 4, a1, a2, slice, withNeverDrawn, classes, NoProgress());
        // The records of every pass go into the one file; commit follows after the last pass, and
        // the classes gathered over all passes are written after it.
        file.writeAll(out);
    }
    file.commit();
    WriteResult(QuadrupleClassesFile, EncodeTupleClasses(classes.classes(), classes.neverDrawn(), withNeverDrawn));
    progress.setPosition(0);
    return StatOutcome::Done;
}

StatOutcome ComputeAreaOccurrence(int size, Progress& progress)
{
    if (!IsZoneSize(size))
        return StatOutcome::NotRun;
    progress.setPosition(0);
    StatOutcome outcome;
    const std::optional<DrawList> draws = PeriodDraws(progress, outcome);
    if (!draws)
        return outcome;
    progress.setActivity(ZonesText(size));
    const std::vector<ZoneRecord> zones = ComputeZones(*draws, St10Numbers, St10PerDraw, size);
    progress.setPosition(static_cast<int>(draws->size()));
    const QString path = ProgramFile(ZoneStatsFile);
    std::vector<ZoneRecord> zoneSlots(ZoneSlotCount);
    // Slots already on file are read back so the new zones merge into them. When the file cannot
    // be decoded, the merge starts from ZoneSlotCount empty slots.
    if (QFile::exists(path)) {
        std::optional<std::vector<ZoneRecord>> old;
        try {
            old = DecodeZoneSlots(ReadWholeFile(path));
        } catch (const InOutError&) {
        }
        if (old)
            zoneSlots = *old;
        else
            RemoveOwnFile(path); // unreadable or of another layout: written anew below
    }
    MergeZoneRecords(zoneSlots, zones);
    WriteFileAtomically(path, EncodeZoneSlots(zoneSlots));
    progress.setPosition(0);
    return StatOutcome::Done;
}
