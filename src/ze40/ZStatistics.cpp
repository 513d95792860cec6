/*
 * Computes the 5 ze 40 global statistics from the period's draws, and the measures of a chosen set
 * of numbers. CacheZ binds the settings' change flag, day count and period dates to the shared
 * period reader. ComputeGlobalAnalysisZ and ComputeAreaOccurrenceZ run one mode or area size under
 * the shared runners, which call ComputeModeFilesZ or ComputeAreaFileZ on the draws read. Every
 * entry point that reaches CacheZ checks Settings first, because CacheZ dereferences it.
 */
#include "ze40/ZStatistics.h"

#include "common/StatFiles.h"
#include "common/StatSums.h"
#include "platform/Dates.h"
#include "shell/start/SInit.h"

#include <algorithm>

namespace
{

constexpr DrawShape ShapeZ { Ze40PerDraw };
constexpr int AreaSlotCountZ = 39;

/// The position groups of the four numbers of a draw that form its quadruples, in table order.
constexpr int QuadrupleGroupsZ[5][4]
    = { { 0, 1, 2, 3 }, { 0, 1, 2, 4 }, { 0, 1, 3, 4 }, { 0, 2, 3, 4 }, { 1, 2, 3, 4 } };

/// Quadruples (k 4) or quintuples (k 5): only those drawn, in the order of their newest draw and,
/// within a draw, of the position groups.
std::vector<ResultFile> DrawnTupleFilesZ(int k, const DrawList& draws)
{
    // Each draw of five holds five quadruples and one quintuple, which sizes the merge.
    OccurrenceMerge merge(draws.size() * (k == 4 ? 5 : 1));
    for (size_t r = 0; r < draws.size(); ++r) {
        const uint8_t* c = draws[r].c.data();
        if (k == 5) {
            merge.add(OccurrenceMerge::Pack(c, 5), static_cast<int>(r));
            continue;
        }
        // Every position group of the draw is packed and tagged with the draw's index r.
        for (const auto& group : QuadrupleGroupsZ) {
            const uint8_t xs[4] = { c[group[0]], c[group[1]], c[group[2]], c[group[3]] };
            merge.add(OccurrenceMerge::Pack(xs, 4), static_cast<int>(r));
        }
    }
    QByteArray out;
    out.reserve(static_cast<qsizetype>(merge.entries().size()) * CombinationRecordSize(k));
    FrequencyClasses classes;
    for (const auto& e : merge.entries())
        AppendMerged(out, e, k, classes);
    const QByteArray text = EncodeTupleClasses(classes.classes(), 0, false, 4, 15);
    // In both cases the class file comes first, then the records.
    if (k == 4)
        return { { QuadrupleClassesFileZ, text }, { QuadrupleStatsFileZ, out } };
    return { { QuintupleClassesFileZ, text }, { QuintupleStatsFileZ, out } };
}

std::vector<ResultFile> SumFilesZ(const DrawList& draws)
{
    const SumStats sums = ComputeSums(draws);
    QByteArray out;
    for (const SumRecord& r : sums.sums)
        AppendSum(out, r);
    return { { SumClassesFileZ, EncodeSumClasses(sums.classes, 4) }, { SumStatsFileZ, out } };
}

PeriodCache CacheZ()
{
    return { GameId::Ze40, Settings->ZmenaZ, Settings->DniZ, Settings->D1Z, Settings->D2Z, DrawCacheBuilderZ,
        NormaliseDrawsZ, BadCacheRecordMessageZ };
}

} // namespace

// Unknown modes get an empty text, which ComputeGlobalAnalysisZ treats as NotRun.
QString ModeTextZ(uint8_t mode)
{
    switch (mode) {
    case gzNumbers:
        return NumbersText;
    case gzPairs:
        return PairsText;
    case gzTriples:
        return TriplesText;
    case gzQuadruples:
        return QuadruplesText;
    case gzQuintuples:
        return QuintuplesText;
    case gzSums:
        return QStringLiteral("výpočet četnosti součtu čísel ...");
    default:
        return {};
    }
}

void RankValuesZ(std::span<const int16_t, Ze40Numbers> values, int criterion)
{
    RankValuesInto(NumberRanksZ, values, criterion, false);
}

// Sorts each draw in place and returns the index of the first draw with a number outside 1..40 or
// a repeated number, or -1. For {7,3,40,3,12}, the sorted {3,3,7,12,40} shows the repeat. Draws
// before it stay sorted; those after it are left untouched.
int NormaliseDrawsZ(DrawList& draws)
{
    for (size_t i = 0; i < draws.size(); ++i) {
        uint8_t* c = draws[i].c.data();
        std::sort(c, c + Ze40PerDraw);
        if (c[0] < 1 || c[Ze40PerDraw - 1] > Ze40Numbers || std::adjacent_find(c, c + Ze40PerDraw) != c + Ze40PerDraw)
            return static_cast<int>(i);
    }
    return -1;
}

std::optional<DrawList> StatPeriodDrawsZ(Progress& progress, StatOutcome& outcome)
{
    // Set first, so a missing Settings gives nullopt together with NotRun.
    outcome = StatOutcome::NotRun;
    if (!Settings)
        return std::nullopt;
    return ReadPeriodDraws(CacheZ(), progress, outcome);
}

std::vector<ResultFile> ComputeModeFilesZ(uint8_t mode, const DrawList& draws, const PointsWeights& weights)
{
    switch (mode) {
    case gzNumbers:
        return { { NumberStatsFileZ, NumberFile10(draws, Ze40Numbers, ShapeZ, weights, NumberRanksZ, false) } };
    case gzPairs:
        // Pairs and triples write every tuple of the 40; quadruples and quintuples write only
        // those drawn.
        return AllTupleFiles(Ze40Numbers, 2, draws, ShapeZ, PairStatsFileZ, PairClassesFileZ, true, { 4, 14 });
    case gzTriples:
        return AllTupleFiles(Ze40Numbers, 3, draws, ShapeZ, TripleStatsFileZ, TripleClassesFileZ, true, { 4, 15 });
    case gzQuadruples:
        return DrawnTupleFilesZ(4, draws);
    case gzQuintuples:
        return DrawnTupleFilesZ(5, draws);
    case gzSums:
        return SumFilesZ(draws);
    default:
        return {};
    }
}

StatOutcome ComputeGlobalAnalysisZ(uint8_t mode, Progress& progress)
{
    const QString text = ModeTextZ(mode);
    if (text.isEmpty() || !Settings)
        return StatOutcome::NotRun;
    // Captured by reference into the callback, which runs only within RunStatistic.
    const PointsWeights weights { Settings->VypC, Settings->VypN, Settings->VypZ, Settings->VypR };
    return RunStatistic(
        CacheZ(), text, progress, [&](const DrawList& draws) { return ComputeModeFilesZ(mode, draws, weights); });
}

// 40 / 8 gives 5 areas; any size outside the list gives 0, which callers treat as not runnable.
int AreaCountZ(int size)
{
    switch (size) {
    case 2:
    case 5:
    case 8:
    case 10:
    case 20:
        return Ze40Numbers / size;
    default:
        return 0;
    }
}

QByteArray ComputeAreaFileZ(int size, const DrawList& draws, const QByteArray& previous)
{
    return AreaSlotFile(size, draws, previous, AreaSlotCountZ, Ze40Numbers, Ze40PerDraw, AreaCountZ);
}

StatOutcome ComputeAreaOccurrenceZ(int size, Progress& progress)
{
    if (AreaCountZ(size) == 0 || !Settings)
        return StatOutcome::NotRun;
    return RunAreaStatistic(CacheZ(), size, AreaStatsFileZ, ComputeAreaFileZ, progress);
}

// ---- statistics of chosen numbers ----

QString ChosenDateLineZ(double datum)
{
    // Pads the date to a fixed width: 8 characters or fewer get 16 blanks, 9 get 14, and longer
    // get 12.
    const QString date = FormatShortDate(DaysToDate(datum));
    const int blanks = date.size() <= 8 ? 16 : date.size() == 9 ? 14 : 12;
    return date + QString(blanks, QLatin1Char(' '));
}

ChosenNumbersResultZ ComputeChosenNumbersStatsZ(
    const DrawList& draws, const std::vector<int>& numbers, const PointsWeights& weights)
{
    static const QString firstLineMark = QStringLiteral("    xxx");
    ChosenNumbersResultZ a;
    a.numbers = numbers;
    const int count = static_cast<int>(numbers.size());
    const int total = static_cast<int>(draws.size());
    std::vector<std::vector<int>> gaps(static_cast<size_t>(count));
    std::vector<int> last(static_cast<size_t>(count), 0), cet(static_cast<size_t>(count), 0),
        nep(static_cast<size_t>(count), -1);
    int runningMax = -1, setMinimum = 1000, d = 0;
    // Ends the current date line with the gap. The first line is also marked, and each gap is kept
    // in setGaps.
    auto closeLine = [&](int gap) {
        a.lines.last() += QString::number(gap);
        if (a.lines.size() == 1)
            a.lines.last() += firstLineMark;
        a.setGaps.push_back(gap);
    };
    // d counts the draws since the last draw holding every chosen number. Tracing chosen {3,7}
    // over three draws where only draw 1 holds both: k 0 gives d 1; k 1 closes the first line with
    // 1 and opens one for draw 1; the end closes it with 1, so setGaps is {1,1}.
    for (int k = 0; k < total; ++k) {
        const uint8_t* c = draws[static_cast<size_t>(k)].c.data();
        if (k == 0)
            a.lines << ChosenDateLineZ(draws[0].datum + 1);
        int hits = 0;
        for (int j = 0; j < count; ++j) {
            const size_t x = static_cast<size_t>(j);
            if (std::find(c, c + Ze40PerDraw, static_cast<uint8_t>(numbers[x])) == c + Ze40PerDraw)
                continue;
            ++cet[x];
            // A gap is the count of draws strictly between two hits: hits at k 2 and k 5 give 2,
            // then 2.
            gaps[x].push_back(k == 0 ? 0 : k - last[x]);
            last[x] = k + 1;
            if (nep[x] == -1)
                nep[x] = k;
            ++hits;
        }
        if (count > 0 && hits == count) {
            runningMax = std::max(runningMax, d);
            // The newest draw's gap counts one more in the minimum.
            setMinimum = std::min(setMinimum, k == 0 ? d + 1 : d);
            closeLine(d);
            a.lines << ChosenDateLineZ(draws[static_cast<size_t>(k)].datum);
            d = -1;
        }
        ++d;
    }
    // Each number's last gap is the draws after its latest hit.
    for (int j = 0; j < count; ++j)
        gaps[static_cast<size_t>(j)].push_back(total - last[static_cast<size_t>(j)]);
    if (!a.lines.isEmpty())
        closeLine(d);
    else
        a.setGaps.push_back(d);

    // One gap more than the number of full-set draws. Without any chosen number or draw, setGaps
    // is {0} and events is 0.
    const int events = static_cast<int>(a.setGaps.size()) - 1;
    ChosenRowZ& set = a.set;
    set.cet = events;
    set.nep = a.setGaps.front();
    // Mean, spread and deviation need at least one full-set draw; zas is always set.
    if (events > 0) {
        const GapSpread s = SpreadOf(a.setGaps);
        set.prumer = s.mean;
        set.rozdil = runningMax - setMinimum;
        set.odchylka = s.deviation;
    }
    set.zas = SpreadOf(a.setGaps).zeroRun;

    // The ranks of all 40 numbers for the points of the chosen ones.
    RankedNumberStats(draws, Ze40Numbers, ShapeZ, NumberRanksZ, false);
    for (int j = 0; j < count; ++j) {
        const size_t x = static_cast<size_t>(j);
        a.rows.push_back(MeasuresOfChosenNumber(
            gaps[x], cet[x], nep[x], NumberRanksZ[static_cast<size_t>(numbers[x] - 1)], weights));
    }
    return a;
}
