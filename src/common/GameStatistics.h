#pragma once
// What the statistics engines of Sportka and 5 ze 40 share: the rebuild rule of the draw cache,
// the ranking into a game's rank table, the 10-byte single-number file, the files of every pair or
// triple, the merge of drawn combinations in the order of their first occurrence and the file of
// area slots. Layouts (little-endian, no header; offset:width):
//  single numbers, 10 bytes: 0:1 number, 1:1 0, 2:2 Nep, 4:1 Rozdíl, 5:1 Zas (both held to 255),
//      6:2 Čet, 8:2 Body
//  combinations: the numbers, a 0 byte to an even length, Čet (i16), Nep (i16)
//  area slots, 6 bytes: area size, area, count (i16 each); size 0 = empty slot
#include "common/DrawCache.h"
#include "common/StatFiles.h"
#include "common/StatNumbers.h"
#include "common/StatRun.h"
#include "common/StatTuples.h"
#include "platform/Progress.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

/// A result file image.
struct ResultFile {
    QString name;
    QByteArray data;
};

/// One rank table row: the ranks by Čet, Nep, Rozdíl and Zas.
using NumberRanks = std::array<uint8_t, 4>;

/// Writes the ranks of values (index 0 = number 1) into column criterion − 1 of ranks: the largest
/// value ranks values.size(), equal values share the higher rank; criterion 3 reversed. With
/// zeroBeforeFirst (Sportka) a largest value of 0 ranks size + 1 (reversed 0). A criterion outside
/// 1..4 writes nothing.
void RankValuesInto(std::span<NumberRanks> ranks, std::span<const int16_t> values, int criterion, bool zeroBeforeFirst);

/// The single-number measures of the numbers 1..maxNumber over draws (shape: where a record holds
/// its draws), ranked into ranks on their full values held to 16 bits.
std::vector<NumberStat> RankedNumberStats(
    const DrawList& draws, int maxNumber, const DrawShape& shape, std::span<NumberRanks> ranks, bool zeroBeforeFirst);

/// The single-number file of the numbers 1..maxNumber over draws (shape: where a record holds its
/// draws), ranking into ranks on the full 16-bit values; the points score tests the stored byte.
QByteArray NumberFile10(const DrawList& draws, int maxNumber, const DrawShape& shape, const PointsWeights& weights,
    std::span<NumberRanks> ranks, bool zeroBeforeFirst);

/// The widths of a class line "%*d %*d".
struct ClassWidths {
    int cls;
    int count;
};

/// The record file and class text of the k-subsets of 1..n in lexicographic order: every subset
/// (a never-drawn one with Čet 0 and Nep = the draw count, and its class-0 line first) or, without
/// withNeverDrawn, only the drawn ones. compact counts in 16 bits (half the memory; k = 4 of 49).
std::vector<ResultFile> AllTupleFiles(int n, int k, const DrawList& draws, const DrawShape& shape,
    const QString& recordFile, const QString& classFile, bool withNeverDrawn, ClassWidths widths, bool compact = false);

/// The distinct combinations in the order of their first occurrence (the newest, as the draws are
/// read newest first), each with its count and the draw of that occurrence.
class OccurrenceMerge
{
public:
    struct Entry {
        uint64_t key;
        int32_t count;
        int32_t newest;
    };
    explicit OccurrenceMerge(size_t expected);
    /// Packs up to eight numbers; 0 when one of them is 0 (no draw), which is never counted.
    static uint64_t Pack(const uint8_t* xs, int k)
    {
        uint64_t key = 0;
        for (int j = 0; j < k; ++j) {
            if (xs[j] == 0)
                return 0;
            key = key << 8 | xs[j];
        }
        return key;
    }
    void add(uint64_t key, int newest);
    const std::vector<Entry>& entries() const { return entries_; }

private:
    size_t slotOf(uint64_t key) const { return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 20) & mask_; }
    void grow();
    std::vector<int32_t> table_;
    std::vector<Entry> entries_;
    size_t mask_ = 0;
};

/// Appends the record of a merged combination of k numbers and counts its class.
void AppendMerged(QByteArray& out, const OccurrenceMerge::Entry& e, int k, FrequencyClasses& classes);

/// The slots of an area file: slotCount records; a file of another size or with a record that is
/// no area of a size (areaCount(size) > 0) is replaced whole by empty slots.
std::vector<ZoneRecord> DecodeAreaSlots(const QByteArray& data, int slotCount, int (*areaCount)(int));
/// The area file after merging the counts of size (the first numberCount numbers of each record,
/// areaCount(size) areas) into previous.
QByteArray AreaSlotFile(int size, const DrawList& draws, const QByteArray& previous, int slotCount, int maxNumber,
    int numberCount, int (*areaCount)(int));

/// What the rebuild rule of a game's draw cache works on.
struct PeriodCache {
    GameId game;
    uint8_t& zmena; // 1: the cache must be rebuilt
    int32_t& dni; // draws of the period
    const QString& d1; // the period texts
    const QString& d2;
    const std::function<void(Progress&)>& builder; // rebuilds the cache; may be empty
    int (*normalise)(DrawList&); // sorts and checks the records: the first bad one, or -1
    const QString& badMessage; // shown on a bad record, %1 = its 1-based number
};

/// The rebuild rule: the game's cache is rebuilt when it is marked stale, missing, or holds another
/// number of whole records than the period's draw count dni.
bool PeriodCacheDue(GameId game, uint8_t zmena, int32_t dni);

/// The draws of the period from the game's cache, after the rebuild rule (a stale, missing or
/// mis-sized cache is rebuilt first). Nothing when the period holds no draw (NotRun) or the cache
/// cannot be read or holds a bad record (Failed, with a message for a bad record; the rebuild flag
/// is set so that it is rebuilt next time).
std::optional<DrawList> ReadPeriodDraws(const PeriodCache& cache, Progress& progress, StatOutcome& outcome);

/// One statistic of a global analysis: the period's draws, the activity shown while compute makes
/// the files, then "zápis dat ..." while they are written whole. Throws InOutError when a file
/// cannot be written.
StatOutcome RunStatistic(const PeriodCache& cache, const QString& activity, Progress& progress,
    const std::function<std::vector<ResultFile>(const DrawList&)>& compute);

/// The statistic of one area size: the areas counted over the period's draws by areaFile, merged
/// into the game's area file as it stands (a damaged one is replaced whole by the slots of this
/// size). Throws InOutError when the file cannot be written.
StatOutcome RunAreaStatistic(const PeriodCache& cache, int size, const QString& file,
    QByteArray (*areaFile)(int size, const DrawList& draws, const QByteArray& previous), Progress& progress);

/// Writes each file into the program folder whole; throws InOutError on failure.
void WriteResultFiles(const std::vector<ResultFile>& files);
/// A file of the program folder, or nothing when it is missing or unreadable.
QByteArray ReadProgramFileIfPresent(const QString& name);
