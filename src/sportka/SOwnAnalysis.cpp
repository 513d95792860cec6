/*
 * Measures a set of chosen Sportka numbers over a list of draw days. Each number gets its counts,
 * gaps and first occurrence; together, the numbers count an event whenever all of them fall in one
 * draw. Events produce a dated text line each, with the gap that closed it. The per-number rows
 * combine the gaps with the ranks that RankedNumberStats writes to NumberRanksS, so that call has
 * to come before the rows are built.
 */
#include "sportka/SOwnAnalysis.h"

#include "common/ChosenNumbers.h"
#include "common/Combinations.h"
#include "common/GameStatistics.h"
#include "platform/Dates.h"
#include "sportka/SStatistics.h"

#include <algorithm>
#include <cmath>

namespace
{
QString dateTextS(double datum)
{
    return FormatShortDate(DaysToDate(datum));
}

/// The blanks after a date text of 8, 9 or 10 characters: 17, 15, 13 on the first line.
QString firstLineS(double datum)
{
    const QString date = dateTextS(datum);
    const int blanks = date.size() <= 8 ? 17 : date.size() == 9 ? 15 : 13;
    return date + QString(blanks, QLatin1Char(' '));
}

/// A line of an event: the date, the draw's mark in its padding, "D" when the additional number
/// completed it.
QString eventLineS(double datum, bool secondDraw, bool byAdditional)
{
    // The pad is the lead blanks, "I" or "II", then 8 or 7 blanks, so both marks give the same pad
    // length. With the additional number, for lead 8 and draw I, pad characters 11 to 13 become a
    // single "D".
    const QString date = dateTextS(datum);
    const int lead = date.size() <= 8 ? 8 : date.size() == 9 ? 6 : 4;
    QString pad = QString(lead, QLatin1Char(' ')) + (secondDraw ? QStringLiteral("II") : QStringLiteral("I"))
        + QString(secondDraw ? 7 : 8, QLatin1Char(' '));
    if (byAdditional)
        pad = pad.left(lead + 3) + QLatin1Char('D') + pad.mid(lead + 6);
    return date + pad;
}

} // namespace

ChosenNumbersResultS ComputeChosenNumbersStatsS(
    const DrawList& days, const std::vector<int>& numbers, bool withAdditional, const PointsWeights& weights)
{
    static const QString firstSuffix = QStringLiteral("    xxx");
    ChosenNumbersResultS a;
    a.numbers = numbers;
    const int count = static_cast<int>(numbers.size());
    const int total = static_cast<int>(days.size());
    std::vector<std::vector<int>> gaps(static_cast<size_t>(count));
    std::vector<int> previous(static_cast<size_t>(count), 0), cet(static_cast<size_t>(count), 0),
        nep(static_cast<size_t>(count), -1);
    // gap counts the days since the last event. largest starts at -1 and smallest at 1000, so the
    // first event sets both.
    int events = 0, gap = 0, sum = 0, largest = -1, smallest = 1000;
    QString suffix = firstSuffix;
    // The end of the last line: its gap and the suffix, which only the first line carries.
    auto closeLine = [&](int value) {
        a.lines.last() += QString::number(value) + suffix;
        suffix.clear();
        a.lineGaps.push_back(value);
        sum += value;
    };
    const int perDraw = withAdditional ? 7 : 6;
    for (int r = 0; r < total; ++r) {
        const auto& c = days[static_cast<size_t>(r)].c;
        // The first line is dated one day after the first day of the list.
        if (r == 0)
            a.lines << firstLineS(days[0].datum + 1);
        bool firstDrawEvent = false;
        // The numbers found in each draw of this day; the chosen numbers in order, each over draw I
        // and then draw II, as the positions come.
        int found[2] = { 0, 0 };
        for (int k = 0; k < count; ++k) {
            const size_t x = static_cast<size_t>(k);
            bool inFirst = false;
            for (int draw = 0; draw < 2; ++draw) {
                for (int p = 0; p < perDraw; ++p) {
                    const int value = c[static_cast<size_t>(draw * 7 + p)];
                    // A zero ends that draw's numbers.
                    if (value == 0)
                        break;
                    if (value != numbers[x])
                        continue;
                    ++cet[x];
                    const bool again = draw == 1 && inFirst;
                    gaps[x].push_back(r == 0 || again ? 0 : r - previous[x]);
                    previous[x] = r + 1;
                    // nep keeps the first day index where the number occurs, or -1 if it never
                    // does.
                    if (nep[x] == -1)
                        nep[x] = r;
                    if (draw == 0)
                        inFirst = true;
                    // found counts, per draw, the chosen numbers met so far that day; reaching
                    // count makes an event and resets the count.
                    if (++found[draw] != count)
                        continue;
                    // All chosen numbers in this draw: an event.
                    found[draw] = 0;
                    ++events;
                    const bool secondOfDay = draw == 1 && firstDrawEvent;
                    largest = std::max(largest, gap);
                    if (r == 0)
                        smallest = std::min(smallest, gap + 1);
                    else
                        smallest = std::min(smallest, secondOfDay ? gap + 1 : gap);
                    closeLine(secondOfDay ? 0 : gap);
                    a.lines << eventLineS(days[static_cast<size_t>(r)].datum, draw == 1, p == 6);
                    // Set to -1 so the ++gap at the end of the day leaves it at 0.
                    gap = -1;
                    if (draw == 0)
                        firstDrawEvent = true;
                }
            }
        }
        ++gap;
    }
    // Each number's trailing gap is the days after its last occurrence; a number never seen gets
    // all the days.
    for (int k = 0; k < count; ++k)
        gaps[static_cast<size_t>(k)].push_back(total - previous[static_cast<size_t>(k)]);
    // lines is empty only when there are no days, and then the single line gap is 0.
    if (!a.lines.isEmpty())
        closeLine(gap);
    else
        a.lineGaps.push_back(gap);

    ChosenRowS& t = a.together;
    t.cet = events;
    // The first line gap is the run of days before the first event.
    t.nep = a.lineGaps.front();
    if (events > 0) {
        const GapSpread s = SpreadOf(a.lineGaps);
        // The sum is divided by events + 1, the number of line gaps, because the opening line
        // carries a gap too. For example, 2 events with gaps 3, 5 and 4 give 12 / 3 = 4.
        t.prumer = double(sum) / double(events + 1);
        t.rozdil = largest - smallest;
        t.odchylka = s.deviation;
    }
    // zas is computed even when there are no events.
    t.zas = SpreadOf(a.lineGaps).zeroRun;

    // Each chosen number indexes NumberRanksS at number - 1, so the numbers must lie within the
    // range of SportkaNumbers.
    RankedNumberStats(days, SportkaNumbers, SportkaDrawShape, NumberRanksS, true);
    for (int k = 0; k < count; ++k) {
        const size_t x = static_cast<size_t>(k);
        a.rows.push_back(MeasuresOfChosenNumber(
            gaps[x], cet[x], nep[x], NumberRanksS[static_cast<size_t>(numbers[x] - 1)], weights));
    }
    return a;
}

QStringList ChosenRowTextsS(const ChosenRowS& r)
{
    return ChosenMeasuresTexts(r);
}
