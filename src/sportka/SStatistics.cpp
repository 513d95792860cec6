#include "sportka/SStatistics.h"

#include "common/ByteRecords.h"
#include "common/StatFiles.h"
#include "common/StatSums.h"
#include "common/StatTuples.h"
#include "platform/Dates.h"
#include "platform/Errors.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "shell/SInit.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <map>

namespace
{

constexpr DrawShape Shape = SportkaDrawShape;
constexpr int PerDraw = 6;
constexpr int DrawIIStart = 7; // C8
constexpr int ExtraI = 6; // C7
constexpr int ExtraII = 13; // C14
constexpr int WeekdayRecordSize = 10;
constexpr int SumRecordSizeS = 6;
constexpr int AreaRecordSize = 6;
constexpr int AreaSlotCount = 47;
constexpr int MaxSumS = 10000;

QString CacheFile()
{
    return ProgramFile(QString::fromLatin1(Game(GameId::Sportka).drawCache));
}

bool HasPeriod()
{
    return Settings && Settings->DniS >= 1 && !Settings->D1S.isEmpty() && !Settings->D2S.isEmpty();
}

bool HasDrawII(const DrawRecord& d)
{
    return d.c[DrawIIStart] != 0;
}

// ---- single numbers ----

QByteArray NumberFile(const DrawList& draws, const PointsWeights& weights)
{
    const std::vector<NumberStat> stats = ComputeNumberStats(draws, SportkaNumbers, Shape);
    std::array<int16_t, SportkaNumbers> values {};
    for (int criterion = 1; criterion <= 4; ++criterion) {
        for (int n = 0; n < SportkaNumbers; ++n) {
            const NumberStat& s = stats[static_cast<size_t>(n)];
            const int v = criterion == 1 ? s.cet : criterion == 2 ? s.nep : criterion == 3 ? s.rozdil : s.zas;
            values[static_cast<size_t>(n)] = Saturated16(v);
        }
        RankValuesS(values, criterion);
    }
    QByteArray out;
    ByteWriter w(out);
    for (int n = 0; n < SportkaNumbers; ++n) {
        const NumberStat& s = stats[static_cast<size_t>(n)];
        const uint8_t rozdil = SaturatedByte(s.rozdil);
        w.u8(static_cast<unsigned>(n + 1));
        w.u8(0);
        w.i16(Saturated16(s.nep));
        w.u8(rozdil);
        w.u8(SaturatedByte(s.zas));
        w.i16(Saturated16(s.cet));
        w.i16(PointsScore(NumberRanksS[static_cast<size_t>(n)], rozdil, s.cet, weights));
    }
    return out;
}

// ---- pairs, triples, quadruples: counted in a table of every combination ----

struct ClassWidths {
    int cls;
    int count;
};

template <class Tally>
std::vector<ResultFileS> TableTupleFiles(int k, const DrawList& draws, const QString& recordFile,
    const QString& classFile, bool withNeverDrawn, ClassWidths widths)
{
    const CombinationIndex index(SportkaNumbers, k);
    std::vector<Tally> tallies(static_cast<size_t>(index.count()));
    CountTuples(draws, IndexOccurrences(draws, SportkaNumbers, Shape), index, Shape, 1, SportkaNumbers, tallies);
    const int dni = static_cast<int>(draws.size());
    const int size = CombinationRecordSize(k);
    QByteArray out(static_cast<qsizetype>(index.count()) * size, Qt::Uninitialized);
    char* dst = out.data();
    FrequencyClasses classes;
    size_t i = 0;
    ForEachCombination(SportkaNumbers, k, 1, SportkaNumbers, [&](const int* xs) {
        const Tally& e = tallies[i++];
        if (e.count == 0 && !withNeverDrawn)
            return;
        uint8_t numbers[4];
        for (int j = 0; j < k; ++j)
            numbers[j] = static_cast<uint8_t>(xs[j]);
        if (e.count > 0) {
            classes.add(e.count);
            EncodeCombinationStat(dst, numbers, k, static_cast<int>(e.count), static_cast<int>(e.newest));
        } else {
            classes.addNeverDrawn();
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

// ---- quintuples, sextuples, sevens: occurrences merged through a hash of the packed numbers ----

/// The distinct combinations in the order of their first occurrence (the newest, as the draw days
/// are read newest first), each with its count and the draw day of that occurrence.
class OccurrenceMerge
{
public:
    struct Entry {
        uint64_t key;
        int32_t count;
        int32_t newest;
    };
    explicit OccurrenceMerge(size_t expected)
    {
        size_t cap = 1024;
        while (cap < expected * 2)
            cap *= 2;
        table_.assign(cap, -1);
        mask_ = cap - 1;
        entries_.reserve(expected);
    }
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
    void add(uint64_t key, int newest)
    {
        if (key == 0)
            return;
        size_t h = static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 20) & mask_;
        for (;;) {
            const int32_t at = table_[h];
            if (at < 0) {
                table_[h] = static_cast<int32_t>(entries_.size());
                entries_.push_back({ key, 1, newest });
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
    const std::vector<Entry>& entries() const { return entries_; }

private:
    void grow()
    {
        std::vector<int32_t> old;
        old.swap(table_);
        table_.assign(old.size() * 2, -1);
        mask_ = table_.size() - 1;
        for (size_t e = 0; e < entries_.size(); ++e) {
            size_t h = static_cast<size_t>((entries_[e].key * 0x9E3779B97F4A7C15ull) >> 20) & mask_;
            while (table_[h] >= 0)
                h = (h + 1) & mask_;
            table_[h] = static_cast<int32_t>(e);
        }
    }
    std::vector<int32_t> table_;
    std::vector<Entry> entries_;
    size_t mask_ = 0;
};

void AppendMerged(QByteArray& out, const OccurrenceMerge::Entry& e, int k, FrequencyClasses& classes)
{
    uint8_t numbers[8];
    for (int j = 0; j < k; ++j)
        numbers[j] = static_cast<uint8_t>(e.key >> (8 * (k - 1 - j)));
    AppendCombinationStat(out, numbers, k, e.count, e.newest);
    classes.add(e.count);
}

/// The blocks of the smallest number by which the quintuples are written.
constexpr std::array<int, 8> QuintupleBlockStarts { 1, 3, 5, 7, 10, 14, 20, 50 };

int QuintupleBlock(int smallest)
{
    int b = 0;
    while (smallest >= QuintupleBlockStarts[static_cast<size_t>(b + 1)])
        ++b;
    return b;
}

std::vector<ResultFileS> QuintupleFiles(const DrawList& draws)
{
    OccurrenceMerge merge(draws.size() * 12);
    uint8_t xs[5];
    for (size_t r = 0; r < draws.size(); ++r) {
        const uint8_t* c = draws[r].c.data();
        // The quintuple leaving out position skip, the last left out first: 12345 .. 23456.
        for (int skip = PerDraw - 1; skip >= 0; --skip)
            for (int start : { 0, DrawIIStart }) {
                int m = 0;
                for (int j = 0; j < PerDraw; ++j)
                    if (j != skip)
                        xs[m++] = c[start + j];
                merge.add(OccurrenceMerge::Pack(xs, 5), static_cast<int>(r));
            }
    }
    std::array<std::vector<const OccurrenceMerge::Entry*>, 7> blocks;
    for (const auto& e : merge.entries())
        blocks[static_cast<size_t>(QuintupleBlock(static_cast<int>(e.key >> 32)))].push_back(&e);
    QByteArray out;
    out.reserve(static_cast<qsizetype>(merge.entries().size()) * CombinationRecordSize(5));
    FrequencyClasses classes;
    for (const auto& block : blocks)
        for (const auto* e : block)
            AppendMerged(out, *e, 5, classes);
    return { { QuintupleClassesFileS, EncodeTupleClasses(classes.classes(), 0, false, 2, 15) },
        { QuintupleStatsFileS, out } };
}

/// Sextuples (extra false) or sevens (sevens true), or the sextuples with the additional number.
std::vector<ResultFileS> OccurrenceFiles(uint8_t mode, const DrawList& draws)
{
    const bool sevens = mode == gsSevens;
    const bool extra = mode == gsSextuplesExtra;
    const int k = sevens ? 7 : 6;
    OccurrenceMerge merge(draws.size() * (extra ? 14 : 2));
    for (size_t r = 0; r < draws.size(); ++r) {
        const uint8_t* c = draws[r].c.data();
        const int newest = static_cast<int>(r);
        merge.add(OccurrenceMerge::Pack(c, k), newest);
        merge.add(OccurrenceMerge::Pack(c + DrawIIStart, k), newest);
        if (!extra)
            continue;
        // The additional number takes the place of the sixth, the fifth, ..., the first number.
        for (int start : { 0, DrawIIStart }) {
            for (int place = PerDraw - 1; place >= 0; --place) {
                uint8_t xs[6];
                std::copy(c + start, c + start + PerDraw, xs);
                xs[place] = c[start + PerDraw];
                merge.add(OccurrenceMerge::Pack(xs, 6), newest);
            }
        }
    }
    QByteArray out;
    out.reserve(static_cast<qsizetype>(merge.entries().size()) * CombinationRecordSize(k));
    FrequencyClasses classes;
    for (const auto& e : merge.entries())
        AppendMerged(out, e, k, classes);
    const QByteArray text = EncodeTupleClasses(classes.classes(), 0, false, 2, 15);
    if (sevens)
        return { { SevenClassesFileS, text }, { SevenStatsFileS, out } };
    if (extra)
        return { { SextupleExtraClassesFileS, text }, { SextupleExtraStatsFileS, out } };
    return { { SextupleClassesFileS, text }, { SextupleStatsFileS, out } };
}

QByteArray ExtraNumberFile(const DrawList& draws)
{
    std::array<int, SportkaNumbers + 1> count {};
    std::array<int, SportkaNumbers + 1> newest {};
    newest.fill(-1);
    for (size_t r = 0; r < draws.size(); ++r)
        for (int p : { ExtraI, ExtraII }) {
            const int n = draws[r].c[static_cast<size_t>(p)];
            if (n < 1 || n > SportkaNumbers)
                continue;
            ++count[static_cast<size_t>(n)];
            if (newest[static_cast<size_t>(n)] < 0)
                newest[static_cast<size_t>(n)] = static_cast<int>(r);
        }
    QByteArray out;
    for (int n = 1; n <= SportkaNumbers; ++n) {
        const uint8_t number = static_cast<uint8_t>(n);
        const int nep = newest[static_cast<size_t>(n)];
        AppendCombinationStat(
            out, &number, 1, count[static_cast<size_t>(n)], nep < 0 ? static_cast<int>(draws.size()) : nep);
    }
    return out;
}

// ---- weekday and draw ----

/// The column of a weekday mode in "NedStrS.dat", or -1.
int WeekdayColumn(uint8_t mode)
{
    switch (mode) {
    case gsSundayI:
        return 0;
    case gsSundayII:
        return 1;
    case gsWednesdayI:
        return 2;
    case gsWednesdayII:
        return 3;
    default:
        return -1;
    }
}

using WeekdayTable = std::array<std::array<int, 4>, SportkaNumbers>;

/// The four columns of an old "NedStrS.dat"; all 0 when the image is not 49 records of the numbers
/// 1..49 in order with counts of 0 or more.
WeekdayTable DecodeWeekdays(const QByteArray& data)
{
    WeekdayTable t {};
    if (data.size() != SportkaNumbers * WeekdayRecordSize)
        return t;
    for (int n = 0; n < SportkaNumbers; ++n) {
        const ByteReader r(data.constData() + n * WeekdayRecordSize);
        if (r.u8(0) != static_cast<unsigned>(n + 1))
            return WeekdayTable {};
        for (int col = 0; col < 4; ++col) {
            const int v = r.i16(2 + 2 * col);
            if (v < 0)
                return WeekdayTable {};
            t[static_cast<size_t>(n)][static_cast<size_t>(col)] = v;
        }
    }
    return t;
}

QByteArray WeekdayFile(uint8_t mode, const DrawList& draws, const QByteArray& previous)
{
    const int column = WeekdayColumn(mode);
    const bool sunday = mode == gsSundayI || mode == gsSundayII;
    const int start = mode == gsSundayI || mode == gsWednesdayI ? 0 : DrawIIStart;
    WeekdayTable table = DecodeWeekdays(previous);
    for (auto& row : table)
        row[static_cast<size_t>(column)] = 0;
    for (const DrawRecord& d : draws) {
        const int weekday = DaysToDate(d.datum).dayOfWeek();
        if (weekday != (sunday ? Qt::Sunday : Qt::Wednesday))
            continue;
        for (int j = 0; j < PerDraw; ++j) {
            const int n = d.c[static_cast<size_t>(start + j)];
            if (n >= 1 && n <= SportkaNumbers)
                ++table[static_cast<size_t>(n - 1)][static_cast<size_t>(column)];
        }
    }
    QByteArray out;
    ByteWriter w(out);
    for (int n = 0; n < SportkaNumbers; ++n) {
        w.u8(static_cast<unsigned>(n + 1));
        w.u8(0);
        for (int v : table[static_cast<size_t>(n)])
            w.i16(Saturated16(v));
    }
    return out;
}

// ---- sums ----

std::vector<ResultFileS> SumFiles(const DrawList& draws)
{
    std::vector<std::array<int, 2>> counts(MaxSumS + 1, std::array<int, 2> {});
    for (const DrawRecord& d : draws)
        for (int s = 0; s < 2; ++s) {
            const int sum = d.sum[static_cast<size_t>(s)];
            if (sum >= 1 && sum <= MaxSumS)
                ++counts[static_cast<size_t>(sum)][static_cast<size_t>(s)];
        }
    QByteArray out;
    ByteWriter w(out);
    std::map<int64_t, int64_t> classes;
    for (int sum = 1; sum <= MaxSumS; ++sum) {
        const auto& c = counts[static_cast<size_t>(sum)];
        if (c[0] == 0 && c[1] == 0)
            continue;
        w.i16(sum);
        w.i16(Saturated16(c[0]));
        w.i16(Saturated16(c[1]));
        ++classes[c[0] + c[1]];
    }
    return { { SumClassesFileS, EncodeSumClasses(classes) }, { SumStatsFileS, out } };
}

// ---- areas ----

constexpr std::array<int, 4> AreaSizes { 2, 5, 7, 10 };

std::vector<ZoneRecord> DecodeAreaSlots(const QByteArray& data)
{
    std::vector<ZoneRecord> areaSlots(AreaSlotCount);
    if (data.size() != AreaSlotCount * AreaRecordSize)
        return areaSlots;
    std::vector<ZoneRecord> read;
    for (int i = 0; i < AreaSlotCount; ++i) {
        const ByteReader r(data.constData() + i * AreaRecordSize);
        const ZoneRecord z { r.i16(0), r.i16(2), r.i16(4) };
        const bool empty = z == ZoneRecord {};
        const bool valid = AreaCountS(z.size) > 0 && z.zone >= 1 && z.zone <= AreaCountS(z.size) && z.count >= 0;
        if (!empty && !valid)
            return areaSlots;
        read.push_back(z);
    }
    return read;
}

void WriteResults(const std::vector<ResultFileS>& files)
{
    for (const ResultFileS& f : files)
        WriteFileAtomically(ProgramFile(f.name), f.data);
}

QByteArray ReadIfPresent(const QString& name)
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

} // namespace

QString ModeTextS(uint8_t mode)
{
    switch (mode) {
    case gsNumbers:
        return NumbersText;
    case gsPairs:
        return PairsText;
    case gsTriples:
        return TriplesText;
    case gsQuadruples:
        return QuadruplesText;
    case gsQuintuples:
        return QStringLiteral("výpočet pětic ...");
    case gsSextuples:
        return QStringLiteral("výpočet šestic ...");
    case gsSextuplesExtra:
        return QStringLiteral("výpočet šestic včetně dod. č. ...");
    case gsSevens:
        return QStringLiteral("výpočet sedmic ...");
    case gsExtraNumbers:
        return QStringLiteral("výpočet dodatkových čísel ...");
    case gsSundayI:
        return QStringLiteral("výpočet četnosti I.tahu neděle ...");
    case gsSundayII:
        return QStringLiteral("výpočet četnosti II.tahu neděle ...");
    case gsWednesdayI:
        return QStringLiteral("výpočet četnosti I.tahu středa ...");
    case gsWednesdayII:
        return QStringLiteral("výpočet četnosti II.tahu středa ...");
    case gsSums:
        return QStringLiteral("výpočet četnosti součtu čísel I. a II.tah ...");
    default:
        return {};
    }
}

void RankValuesS(std::span<const int16_t, SportkaNumbers> values, int criterion)
{
    if (criterion < 1 || criterion > 4)
        return;
    const std::vector<int> v(values.begin(), values.end());
    const std::vector<int> ranks = RankOrder(v, IsReversedCriterion(criterion), true);
    for (int n = 0; n < SportkaNumbers; ++n)
        NumberRanksS[static_cast<size_t>(n)][static_cast<size_t>(criterion - 1)]
            = static_cast<uint8_t>(ranks[static_cast<size_t>(n)]);
}

int NormaliseDrawsS(DrawList& draws)
{
    auto drawOk = [](uint8_t* six) {
        std::sort(six, six + PerDraw);
        return six[0] >= 1 && six[PerDraw - 1] <= SportkaNumbers
            && std::adjacent_find(six, six + PerDraw) == six + PerDraw;
    };
    for (size_t i = 0; i < draws.size(); ++i) {
        uint8_t* c = draws[i].c.data();
        bool ok = drawOk(c) && c[ExtraI] <= SportkaNumbers;
        if (HasDrawII(draws[i]))
            ok = ok && drawOk(c + DrawIIStart) && c[ExtraII] <= SportkaNumbers;
        else
            ok = ok && std::all_of(c + DrawIIStart, c + ExtraII + 1, [](uint8_t x) { return x == 0; });
        if (!ok)
            return static_cast<int>(i);
    }
    return -1;
}

std::optional<DrawList> PeriodDrawsS(Progress& progress, StatOutcome& outcome)
{
    outcome = StatOutcome::NotRun;
    if (!Settings)
        return std::nullopt;
    const QString cache = CacheFile();
    const QFileInfo info(cache);
    const bool sizeAgrees = info.exists() && info.size() / SportkaCacheLayout.recordSize == Settings->DniS;
    if (Settings->ZmenaS == 1 || !sizeAgrees) {
        Settings->ZmenaS = 1;
        if (DrawCacheBuilderS)
            DrawCacheBuilderS(progress);
    }
    // A rebuild that failed or found no draw day leaves ZmenaS set: the cache is not the period's.
    if (Settings->ZmenaS != 0 || !HasPeriod())
        return std::nullopt;
    progress.setMaximum(Settings->DniS);
    progress.setPosition(0);
    DrawList draws;
    try {
        draws = ReadDrawCache(cache, SportkaCacheLayout);
    } catch (const InOutError&) {
        Settings->ZmenaS = 1;
        outcome = StatOutcome::Failed;
        return std::nullopt;
    }
    const bool countAgrees = static_cast<int>(draws.size()) == Settings->DniS;
    const int bad = countAgrees ? NormaliseDrawsS(draws) : 0;
    if (bad >= 0) {
        Settings->ZmenaS = 1;
        outcome = StatOutcome::Failed;
        if (countAgrees)
            MessageDlg(BadDrawCacheMessageS.arg(bad + 1), MsgType::Error, mbOK);
        return std::nullopt;
    }
    return draws;
}

std::vector<ResultFileS> ComputeModeFilesS(
    uint8_t mode, const DrawList& draws, const PointsWeights& weights, const QByteArray& previous)
{
    switch (mode) {
    case gsNumbers:
        return { { NumberStatsFileS, NumberFile(draws, weights) } };
    case gsPairs:
        return TableTupleFiles<WideTally>(2, draws, PairStatsFileS, PairClassesFileS, true, { 3, 14 });
    case gsTriples:
        return TableTupleFiles<WideTally>(3, draws, TripleStatsFileS, TripleClassesFileS, true, { 3, 14 });
    case gsQuadruples:
        // Half the memory for the 211,876 quadruples; a count or age stays far below 65,535.
        return TableTupleFiles<CompactTally>(4, draws, QuadrupleStatsFileS, QuadrupleClassesFileS, false, { 3, 15 });
    case gsQuintuples:
        return QuintupleFiles(draws);
    case gsSextuples:
    case gsSextuplesExtra:
    case gsSevens:
        return OccurrenceFiles(mode, draws);
    case gsExtraNumbers:
        return { { ExtraNumberStatsFileS, ExtraNumberFile(draws) } };
    case gsSundayI:
    case gsSundayII:
    case gsWednesdayI:
    case gsWednesdayII:
        return { { WeekdayStatsFileS, WeekdayFile(mode, draws, previous) } };
    case gsSums:
        return SumFiles(draws);
    default:
        return {};
    }
}

StatOutcome ComputeGlobalAnalysisS(uint8_t mode, Progress& progress)
{
    const QString text = ModeTextS(mode);
    if (text.isEmpty())
        return StatOutcome::NotRun;
    StatOutcome outcome;
    const std::optional<DrawList> draws = PeriodDrawsS(progress, outcome);
    if (!draws)
        return outcome;
    progress.setActivity(text);
    const PointsWeights weights { Settings->VypC, Settings->VypN, Settings->VypZ, Settings->VypR };
    const QByteArray previous = WeekdayColumn(mode) >= 0 ? ReadIfPresent(WeekdayStatsFileS) : QByteArray {};
    const std::vector<ResultFileS> files = ComputeModeFilesS(mode, *draws, weights, previous);
    progress.setPosition(static_cast<int>(draws->size()));
    progress.setActivity(WritingDataText);
    WriteResults(files);
    progress.setPosition(0);
    return StatOutcome::Done;
}

int AreaCountS(int size)
{
    switch (size) {
    case 2:
        return 25;
    case 5:
        return 10;
    case 7:
        return 7;
    case 10:
        return 5;
    default:
        return 0;
    }
}

QByteArray ComputeAreaFileS(int size, const DrawList& draws, const QByteArray& previous)
{
    std::vector<ZoneRecord> areaSlots = DecodeAreaSlots(previous);
    MergeZoneRecords(
        areaSlots, ComputeZones(draws, SportkaNumbers, SportkaCacheLayout.numberCount, size, AreaCountS(size)));
    QByteArray out;
    ByteWriter w(out);
    for (const ZoneRecord& z : areaSlots) {
        w.i16(z.size);
        w.i16(z.zone);
        w.i16(Saturated16(z.count));
    }
    return out;
}

StatOutcome ComputeAreaOccurrenceS(int size, Progress& progress)
{
    if (AreaCountS(size) == 0)
        return StatOutcome::NotRun;
    progress.setPosition(0);
    StatOutcome outcome;
    const std::optional<DrawList> draws = PeriodDrawsS(progress, outcome);
    if (!draws)
        return outcome;
    progress.setActivity(ZonesText(size));
    // A damaged file is replaced whole by the areaSlots of this size: no second pass is needed.
    const QByteArray data = ComputeAreaFileS(size, *draws, ReadIfPresent(AreaStatsFileS));
    progress.setPosition(static_cast<int>(draws->size()));
    WriteFileAtomically(ProgramFile(AreaStatsFileS), data);
    progress.setPosition(0);
    return StatOutcome::Done;
}
