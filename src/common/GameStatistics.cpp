/*
 * Builds the statistic result files of a game from the draws of a period and writes them into the
 * program folder. RunStatistic is the entry path. ReadPeriodDraws rebuilds the period's draw cache
 * when it is stale, reads it and checks it. The caller's compute function then turns the draws
 * into named ResultFile blobs, and WriteResultFiles writes them out. The other functions produce
 * those blobs. They rank per-number statistics under four criteria for the 10-byte number records,
 * tally every k-tuple of numbers, and count packed tuple keys in OccurrenceMerge's open-addressing
 * table. They also merge zone records with a previously written area file.
 */
#include "common/GameStatistics.h"

#include "common/ByteRecords.h"
#include "common/StatFiles.h"
#include "common/StatSums.h"
#include "platform/Errors.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"

#include <QFile>
#include <QFileInfo>

// Only criteria 1 to 4 are handled, each filling its own column criterion - 1 of every rank entry.
// Ranks are narrowed to bytes, and entries beyond the shorter of the order and the span are left
// as they are.
void RankValuesInto(std::span<NumberRanks> ranks, std::span<const int16_t> values, int criterion, bool zeroBeforeFirst)
{
    if (criterion < 1 || criterion > 4)
        return;
    const std::vector<int> v(values.begin(), values.end());
    const std::vector<int> order = RankOrder(v, IsReversedCriterion(criterion), zeroBeforeFirst);
    for (size_t n = 0; n < order.size() && n < ranks.size(); ++n)
        ranks[n][static_cast<size_t>(criterion - 1)] = static_cast<uint8_t>(order[n]);
}

std::vector<NumberStat> RankedNumberStats(
    const DrawList& draws, int maxNumber, const DrawShape& shape, std::span<NumberRanks> ranks, bool zeroBeforeFirst)
{
    std::vector<NumberStat> stats = ComputeNumberStats(draws, maxNumber, shape);
    std::vector<int16_t> values(static_cast<size_t>(maxNumber));
    for (int criterion = 1; criterion <= 4; ++criterion) {
        for (int n = 0; n < maxNumber; ++n) {
            const NumberStat& s = stats[static_cast<size_t>(n)];
            // Criterion 1 ranks cet, 2 nep, 3 rozdil and 4 zas. Each value is clamped to 16 bits
            // before ranking, so values that clamp alike rank alike.
            const int v = criterion == 1 ? s.cet : criterion == 2 ? s.nep : criterion == 3 ? s.rozdil : s.zas;
            values[static_cast<size_t>(n)] = Saturated16(v);
        }
        RankValuesInto(ranks, values, criterion, zeroBeforeFirst);
    }
    return stats;
}

QByteArray NumberFile10(const DrawList& draws, int maxNumber, const DrawShape& shape, const PointsWeights& weights,
    std::span<NumberRanks> ranks, bool zeroBeforeFirst)
{
    // The ranks must be filled for all four criteria before PointsScore reads them below, which is
    // why the stats and ranks are computed in one pass first.
    const std::vector<NumberStat> stats = RankedNumberStats(draws, maxNumber, shape, ranks, zeroBeforeFirst);
    QByteArray out;
    ByteWriter w(out);
    for (int n = 0; n < maxNumber; ++n) {
        const NumberStat& s = stats[static_cast<size_t>(n)];
        const uint8_t rozdil = SaturatedByte(s.rozdil);
        // Each number gets a 10-byte record: its 1-based number, a zero byte, nep, rozdil, zas,
        // cet and the points score. The points use the same byte-clamped rozdil that is stored.
        w.u8(static_cast<unsigned>(n + 1));
        w.u8(0);
        w.i16(Saturated16(s.nep));
        w.u8(rozdil);
        w.u8(SaturatedByte(s.zas));
        w.i16(Saturated16(s.cet));
        w.i16(PointsScore(ranks[static_cast<size_t>(n)], rozdil, s.cet, weights));
    }
    return out;
}

namespace
{
// The tallies are filled in CombinationIndex order and read back with i++ in ForEachCombination
// order, so the two enumerations must agree. The numbers buffer holds at most 8, which limits k.
template <class Tally>
std::vector<ResultFile> TallyTupleFiles(int n, int k, const DrawList& draws, const DrawShape& shape,
    const QString& recordFile, const QString& classFile, bool withNeverDrawn, ClassWidths widths)
{
    const CombinationIndex index(n, k);
    std::vector<Tally> tallies(static_cast<size_t>(index.count()));
    CountTuples(draws, IndexOccurrences(draws, n, shape), index, shape, 1, n, tallies);
    const int dni = static_cast<int>(draws.size());
    const int size = CombinationRecordSize(k);
    // Room is reserved for every combination. When never-drawn ones are skipped, the array is cut
    // down below to the bytes actually written.
    QByteArray out(static_cast<qsizetype>(index.count()) * size, Qt::Uninitialized);
    char* dst = out.data();
    FrequencyClasses classes;
    size_t i = 0;
    ForEachCombination(n, k, 1, n, [&](const int* xs) {
        const Tally& e = tallies[i++];
        if (e.count == 0 && !withNeverDrawn)
            return;
        uint8_t numbers[8];
        for (int j = 0; j < k; ++j)
            numbers[j] = static_cast<uint8_t>(xs[j]);
        if (e.count > 0) {
            classes.add(e.count);
            EncodeCombinationStat(dst, numbers, k, static_cast<int>(e.count), static_cast<int>(e.newest));
        } else {
            classes.addNeverDrawn();
            // A combination never drawn is recorded with count 0 and, as its newest draw, the
            // number of draws in the period.
            EncodeCombinationStat(dst, numbers, k, 0, dni);
        }
        dst += size;
    });
    out.truncate(dst - out.constData());
    return { { classFile,
                 EncodeTupleClasses(
                     classes.classes(), classes.neverDrawn(), withNeverDrawn, widths.cls, widths.count) },
        { recordFile, out } };
}
} // namespace

std::vector<ResultFile> AllTupleFiles(int n, int k, const DrawList& draws, const DrawShape& shape,
    const QString& recordFile, const QString& classFile, bool withNeverDrawn, ClassWidths widths, bool compact)
{
    if (compact)
        return TallyTupleFiles<CompactTally>(n, k, draws, shape, recordFile, classFile, withNeverDrawn, widths);
    return TallyTupleFiles<WideTally>(n, k, draws, shape, recordFile, classFile, withNeverDrawn, widths);
}

// The capacity is a power of two, so mask_ can replace a modulo, and it is at least 1024 and at
// least twice the expected count. Example: expected 1500 gives 1024, then 2048, then 4096.
OccurrenceMerge::OccurrenceMerge(size_t expected)
{
    size_t cap = 1024;
    while (cap < expected * 2)
        cap *= 2;
    table_.assign(cap, -1);
    mask_ = cap - 1;
    entries_.reserve(expected);
}

// Key 0 is ignored. A new key gets count 1 with the given newest. A repeated key only has its
// count raised, so it keeps the newest of its first add.
void OccurrenceMerge::add(uint64_t key, int newest)
{
    if (key == 0)
        return;
    size_t h = slotOf(key);
    for (;;) {
        const int32_t at = table_[h];
        if (at < 0) {
            table_[h] = static_cast<int32_t>(entries_.size());
            entries_.push_back({ key, 1, newest });
            // The table is kept at most half full, so linear probing always finds an empty slot
            // and stays short.
            if (entries_.size() * 2 > table_.size())
                grow();
            return;
        }
        if (entries_[static_cast<size_t>(at)].key == key) {
            ++entries_[static_cast<size_t>(at)].count;
            return;
        }
        h = (h + 1) & mask_;
    }
}

// The table is doubled and every entry re-inserted by key. entries_ itself keeps its order, so the
// indices stored in the table stay valid.
void OccurrenceMerge::grow()
{
    table_.assign(table_.size() * 2, -1);
    mask_ = table_.size() - 1;
    for (size_t e = 0; e < entries_.size(); ++e) {
        size_t h = slotOf(entries_[e].key);
        while (table_[h] >= 0)
            h = (h + 1) & mask_;
        table_[h] = static_cast<int32_t>(e);
    }
}

void AppendMerged(QByteArray& out, const OccurrenceMerge::Entry& e, int k, FrequencyClasses& classes)
{
    uint8_t numbers[8];
    // The key packs the k numbers one per byte with the first number in the highest used byte.
    // Example: with k = 3, key 0x010203 gives 1, 2, 3.
    for (int j = 0; j < k; ++j)
        numbers[j] = static_cast<uint8_t>(e.key >> (8 * (k - 1 - j)));
    AppendCombinationStat(out, numbers, k, e.count, e.newest);
    classes.add(e.count);
}

// Each record is 6 bytes: three int16 fields, size, zone and count. A wrong total size or any
// non-empty record that fails the checks gives slotCount empty records, so a damaged file is
// discarded whole rather than partly used.
std::vector<ZoneRecord> DecodeAreaSlots(const QByteArray& data, int slotCount, int (*areaCount)(int))
{
    constexpr int recordSize = 6;
    std::vector<ZoneRecord> empty(static_cast<size_t>(slotCount));
    if (data.size() != slotCount * recordSize)
        return empty;
    std::vector<ZoneRecord> read;
    for (int i = 0; i < slotCount; ++i) {
        const ByteReader r(data.constData() + i * recordSize);
        const ZoneRecord z { r.i16(0), r.i16(2), r.i16(4) };
        const bool isEmpty = z == ZoneRecord {};
        // A record is valid when its size has areas, its zone lies from 1 to that count and its
        // count is not negative. An all-zero record is kept as an empty slot.
        const bool valid = areaCount(z.size) > 0 && z.zone >= 1 && z.zone <= areaCount(z.size) && z.count >= 0;
        if (!isEmpty && !valid)
            return empty;
        read.push_back(z);
    }
    return read;
}

QByteArray AreaSlotFile(int size, const DrawList& draws, const QByteArray& previous, int slotCount, int maxNumber,
    int numberCount, int (*areaCount)(int))
{
    // The zones of this period are merged into the slots of the previous file, and the result is
    // written back in the same 6-byte layout with counts clamped to 16 bits.
    std::vector<ZoneRecord> areaSlots = DecodeAreaSlots(previous, slotCount, areaCount);
    MergeZoneRecords(areaSlots, ComputeZones(draws, maxNumber, numberCount, size, areaCount(size)));
    QByteArray out;
    ByteWriter w(out);
    for (const ZoneRecord& z : areaSlots) {
        w.i16(z.size);
        w.i16(z.zone);
        w.i16(Saturated16(z.count));
    }
    return out;
}

bool PeriodCacheDue(GameId game, uint8_t zmena, int32_t dni)
{
    const QFileInfo info(ProgramFile(QString::fromLatin1(Game(game).drawCache)));
    // A rebuild is due when the change flag is 1, the cache file is missing, or the cache's record
    // count (size / recordSize) differs from dni.
    return zmena == 1 || !info.exists() || info.size() / CacheLayout(game).recordSize != dni;
}

std::optional<DrawList> ReadPeriodDraws(const PeriodCache& cache, Progress& progress, StatOutcome& outcome)
{
    outcome = StatOutcome::NotRun;
    const DrawCacheLayout& layout = CacheLayout(cache.game);
    const QString path = ProgramFile(QString::fromLatin1(Game(cache.game).drawCache));
    if (PeriodCacheDue(cache.game, cache.zmena, cache.dni)) {
        // The flag is set before the builder runs, so only a builder that completes can clear it.
        cache.zmena = 1;
        if (cache.builder)
            cache.builder(progress);
    }
    // A rebuild that failed or found no draw leaves the flag set: the cache is not the period's.
    if (cache.zmena != 0 || cache.dni < 1 || cache.d1.isEmpty() || cache.d2.isEmpty())
        return std::nullopt;
    progress.setMaximum(cache.dni);
    progress.setPosition(0);
    DrawList draws;
    try {
        draws = ReadDrawCache(path, layout);
    } catch (const InOutError&) {
        cache.zmena = 1;
        outcome = StatOutcome::Failed;
        return std::nullopt;
    }
    const bool countAgrees = static_cast<int>(draws.size()) == cache.dni;
    // normalise gives the index of the first bad draw, or a negative value when all are good. A
    // count mismatch is treated as bad index 0 but fails without a message.
    const int bad = countAgrees ? cache.normalise(draws) : 0;
    if (bad >= 0) {
        cache.zmena = 1;
        outcome = StatOutcome::Failed;
        if (countAgrees)
            MessageDlg(cache.badMessage.arg(bad + 1), MsgType::Error, mbOK);
        return std::nullopt;
    }
    return draws;
}

StatOutcome RunStatistic(const PeriodCache& cache, const QString& activity, Progress& progress,
    const std::function<std::vector<ResultFile>(const DrawList&)>& compute)
{
    StatOutcome outcome;
    const std::optional<DrawList> draws = ReadPeriodDraws(cache, progress, outcome);
    if (!draws)
        return outcome;
    progress.setActivity(activity);
    const std::vector<ResultFile> files = compute(*draws);
    // The gauge is moved to the end once computing is done, then reset after the files are
    // written.
    progress.setPosition(static_cast<int>(draws->size()));
    progress.setActivity(WritingDataText);
    WriteResultFiles(files);
    progress.setPosition(0);
    return StatOutcome::Done;
}

StatOutcome RunAreaStatistic(const PeriodCache& cache, int size, const QString& file,
    QByteArray (*areaFile)(int size, const DrawList& draws, const QByteArray& previous), Progress& progress)
{
    progress.setPosition(0);
    return RunStatistic(cache, ZonesText(size), progress, [&](const DrawList& draws) {
        // The previous area file is read if present and passed in, so the new zones are merged
        // with those already stored.
        return std::vector<ResultFile> { { file, areaFile(size, draws, ReadProgramFileIfPresent(file)) } };
    });
}

void WriteResultFiles(const std::vector<ResultFile>& files)
{
    // The files are written one at a time in list order, each replaced through its own atomic
    // write.
    for (const ResultFile& f : files)
        WriteFileAtomically(ProgramFile(f.name), f.data);
}

// A missing or unreadable file gives an empty array. DecodeAreaSlots treats that as a size
// mismatch and starts from empty slots.
QByteArray ReadProgramFileIfPresent(const QString& name)
{
    const QString path = ProgramFile(name);
    if (!QFile::exists(path))
        return {};
    try {
        return ReadWholeFile(path);
    } catch (const InOutError&) {
        return {};
    }
}
