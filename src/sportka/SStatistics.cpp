#include "sportka/SStatistics.h"

#include "common/ByteRecords.h"
#include "common/GameStatistics.h"
#include "common/StatFiles.h"
#include "common/StatSums.h"
#include "common/StatTuples.h"
#include "platform/Dates.h"
#include "platform/Errors.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "shell/start/SInit.h"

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
constexpr int AreaSlotCount = 47;
// Sums below 1 or above this are not counted.
constexpr int MaxSumS = 10000;

bool HasDrawII(const DrawRecord& d)
{
    // A zero where draw II starts marks a record with one draw only. NormaliseDrawsS then requires
    // every draw-II position, the additional number included, to be zero.
    return d.c[DrawIIStart] != 0;
}

/// The blocks of the smallest number by which the quintuples are written.
constexpr std::array<int, 8> QuintupleBlockStarts { 1, 3, 5, 7, 10, 14, 20, 50 };

// Returns b with starts[b] ≤ smallest < starts[b+1]. For example, 8 falls in block 3 (7..9) and 45
// in block 6 (20..49), so 1..49 map to the seven blocks 0..6.
int QuintupleBlock(int smallest)
{
    int b = 0;
    while (smallest >= QuintupleBlockStarts[static_cast<size_t>(b + 1)])
        ++b;
    return b;
}

std::vector<ResultFileS> QuintupleFiles(const DrawList& draws)
{
    // Each record adds five-number subsets of each of its two draws, 12 in all, and the capacity
    // is sized for that.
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
    // Each record adds its two draws, plus 12 substitutions when extra, which makes 14.
    OccurrenceMerge merge(draws.size() * (extra ? 14 : 2));
    for (size_t r = 0; r < draws.size(); ++r) {
        const uint8_t* c = draws[r].c.data();
        const int newest = static_cast<int>(r);
        // Packing k consecutive positions means that for the sevens each draw's six numbers are
        // joined by its additional number at position 6 or 13.
        merge.add(OccurrenceMerge::Pack(c, k), newest);
        merge.add(OccurrenceMerge::Pack(c + DrawIIStart, k), newest);
        if (!extra)
            continue;
        // The additional number takes the place of the sixth, the fifth, ..., the first number.
        for (int start : { 0, DrawIIStart }) {
            for (int place = PerDraw - 1; place >= 0; --place) {
                uint8_t xs[6];
                std::copy(c + start, c + start + PerDraw, xs);
                // The additional number replaces the number at each place in turn.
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
    // newest keeps the index of the first record holding the number, and −1 means the number never
    // came.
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
        // A number that never came is given the whole number of draws as its Nep.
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

// Only this mode's column is zeroed and recounted; the other three come from the earlier file.
// This function expects a weekday mode, since column −1 would index outside the table.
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
        // Only draws dated on this mode's weekday count.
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
        // Each record has a number byte, a zero byte and four 16-bit counts, 10 bytes in all,
        // which is the layout ReadWeekdayStatsS reads.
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
    // Index s of each pair counts the sum of draw I (0) or of draw II (1).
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
        // A sum that never came gets no record. Each written record is 6 bytes: the sum, then its
        // draw-I and draw-II counts.
        if (c[0] == 0 && c[1] == 0)
            continue;
        w.i16(sum);
        w.i16(Saturated16(c[0]));
        w.i16(Saturated16(c[1]));
        // A sum's class is its total count, and the class map counts how many sums share each
        // total.
        ++classes[c[0] + c[1]];
    }
    return { { SumClassesFileS, EncodeSumClasses(classes) }, { SumStatsFileS, out } };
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
        return QuintuplesText;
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
        // An empty text marks an unknown mode, and ComputeGlobalAnalysisS returns NotRun for it.
        return {};
    }
}

void RankValuesS(std::span<const int16_t, SportkaNumbers> values, int criterion)
{
    // The ranks go into the shared NumberRanksS, which later point calculations read.
    RankValuesInto(NumberRanksS, values, criterion, true);
}

int NormaliseDrawsS(DrawList& draws)
{
    // The draw is sorted in place, so every draw checked before a failing one stays sorted. After
    // sorting, range and duplicates only need the two ends and the adjacent pairs.
    auto drawOk = [](uint8_t* six) {
        std::sort(six, six + PerDraw);
        return six[0] >= 1 && six[PerDraw - 1] <= SportkaNumbers
            && std::adjacent_find(six, six + PerDraw) == six + PerDraw;
    };
    for (size_t i = 0; i < draws.size(); ++i) {
        uint8_t* c = draws[i].c.data();
        // An additional number may be 0.
        bool ok = drawOk(c) && c[ExtraI] <= SportkaNumbers;
        if (HasDrawII(draws[i]))
            ok = ok && drawOk(c + DrawIIStart) && c[ExtraII] <= SportkaNumbers;
        else
            ok = ok && std::all_of(c + DrawIIStart, c + ExtraII + 1, [](uint8_t x) { return x == 0; });
        if (!ok)
            return static_cast<int>(i);
    }
    // −1 means every record is valid. Otherwise the index of the first invalid record is returned,
    // and checking stops there.
    return -1;
}

std::vector<ResultFileS> ComputeModeFilesS(
    uint8_t mode, const DrawList& draws, const PointsWeights& weights, const QByteArray& previous)
{
    switch (mode) {
    case gsNumbers:
        // Only the weekday modes read previous; the other modes ignore it.
        return { { NumberStatsFileS, NumberFile10(draws, SportkaNumbers, Shape, weights, NumberRanksS, true) } };
    case gsPairs:
        return AllTupleFiles(SportkaNumbers, 2, draws, Shape, PairStatsFileS, PairClassesFileS, true, { 3, 14 });
    case gsTriples:
        return AllTupleFiles(SportkaNumbers, 3, draws, Shape, TripleStatsFileS, TripleClassesFileS, true, { 3, 14 });
    case gsQuadruples:
        // Half the memory for the 211,876 quadruples; a count or age stays far below 65,535.
        return AllTupleFiles(
            SportkaNumbers, 4, draws, Shape, QuadrupleStatsFileS, QuadrupleClassesFileS, false, { 3, 15 }, true);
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

namespace
{
PeriodCache CacheS()
{
    // This dereferences Settings, so every caller checks Settings first.
    return { GameId::Sportka, Settings->ZmenaS, Settings->DniS, Settings->D1S, Settings->D2S, DrawCacheBuilderS,
        NormaliseDrawsS, BadDrawCacheMessageS };
}
} // namespace

StatOutcome ComputeGlobalAnalysisS(uint8_t mode, Progress& progress)
{
    const QString text = ModeTextS(mode);
    if (text.isEmpty() || !Settings)
        return StatOutcome::NotRun;
    const PointsWeights weights { Settings->VypC, Settings->VypN, Settings->VypZ, Settings->VypR };
    return RunStatistic(CacheS(), text, progress, [&](const DrawList& draws) {
        // The earlier weekday file is read only for a weekday mode, inside the computation.
        const QByteArray previous
            = WeekdayColumn(mode) >= 0 ? ReadProgramFileIfPresent(WeekdayStatsFileS) : QByteArray {};
        return ComputeModeFilesS(mode, draws, weights, previous);
    });
}

int AreaCountS(int size)
{
    // The counts must match areaCounts in the statistics views' type table.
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
    return AreaSlotFile(
        size, draws, previous, AreaSlotCount, SportkaNumbers, SportkaCacheLayout.numberCount, AreaCountS);
}

StatOutcome ComputeAreaOccurrenceS(int size, Progress& progress)
{
    // Sizes other than 2, 5, 7 and 10, like absent settings, return NotRun without touching the
    // cache.
    if (AreaCountS(size) == 0 || !Settings)
        return StatOutcome::NotRun;
    return RunAreaStatistic(CacheS(), size, AreaStatsFileS, ComputeAreaFileS, progress);
}

std::optional<DrawList> PeriodDrawsS(Progress& progress, StatOutcome& outcome)
{
    // outcome is set first, so absent settings report NotRun as well as returning no draws.
    outcome = StatOutcome::NotRun;
    if (!Settings)
        return std::nullopt;
    return ReadPeriodDraws(CacheS(), progress, outcome);
}
