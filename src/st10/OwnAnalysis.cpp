/*
 * Analyses chosen numbers over a draw list. For each number it records how often and when it first
 * appeared, the gaps between appearances with their spread, and points from the ranks of all 80
 * numbers weighted by PointsWeights. The Všechny row does the same for draws that hold every
 * chosen number together, and togetherLines lists those draws with the gap before each.
 * FirstBadChosenNumber checks the input, TogetherLine pads each line, and ChosenRowTexts formats a
 * row for display.
 */
#include "st10/OwnAnalysis.h"

#include "common/Combinations.h"
#include "platform/Dates.h"
#include "st10/F_Global.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <numeric>

namespace
{
// Rounds to the given decimals, halves to even.
double roundTo(double v, double scale)
{
    // A scale of 1000 keeps three decimals; nearbyint follows the current rounding mode.
    return std::nearbyint(v * scale) / scale;
}

QString dateText(double days)
{
    return FormatShortDate(DaysToDate(days));
}
} // namespace

std::optional<int> FirstBadChosenNumber(const std::vector<int>& values)
{
    for (size_t j = 0; j < values.size(); ++j) {
        // Returns the index of the first value outside 0..80 or equal to an earlier nonzero value:
        // {5, 0, 0, 5} gives 3.
        if (values[j] < 0 || values[j] > 80)
            return int(j);
        for (size_t i = 0; i < j; ++i)
            if (values[j] != 0 && values[i] == values[j])
                return int(j);
    }
    return std::nullopt;
}

QString TogetherLine(const QString& date, QString& fill)
{
    // Dates of 8, 9 or 10 characters are padded to 19, 18 or 17; the caller keeps fill, so other
    // lengths reuse the last padding.
    switch (date.size()) {
    case 8:
        fill = QString(11, QLatin1Char(' '));
        break;
    case 9:
        fill = QString(9, QLatin1Char(' '));
        break;
    case 10:
        fill = QString(7, QLatin1Char(' '));
        break;
    default:
        break; // the previous line's fill
    }
    return date + fill;
}

ChosenAnalysis AnalyseChosenNumbers(const DrawList& draws, const std::vector<int>& numbers, const PointsWeights& w)
{
    ChosenAnalysis a;
    a.numbers = numbers;
    a.drawCount = static_cast<int>(draws.size());
    const int n = static_cast<int>(numbers.size());
    const int total = a.drawCount;

    std::vector<std::vector<int>> gaps(static_cast<size_t>(n));
    // next is the index after a number's last hit, cet its hit count, and nep the index of its
    // first hit or -1.
    std::vector<int> next(size_t(n), 0), cet(size_t(n), 0), nep(size_t(n), -1);
    std::vector<int> together; // w0 .. wm
    QString fill;
    int g = 0;
    for (int d = 0; d < total; ++d) {
        const auto& c = draws[size_t(d)].c;
        if (d == 0)
            a.togetherLines << TogetherLine(dateText(draws[0].datum + 1), fill);
        int held = 0;
        for (int k = 0; k < n; ++k) {
            // Only the first St10PerDraw values of a draw count.
            if (std::find(c.begin(), c.begin() + St10PerDraw, uint8_t(numbers[size_t(k)])) == c.begin() + St10PerDraw)
                continue;
            ++held;
            ++cet[size_t(k)];
            // Hits at draws 0 and 3 give gaps 0 and 2; the gap after the last hit is added below.
            gaps[size_t(k)].push_back(d - next[size_t(k)]);
            next[size_t(k)] = d + 1;
            if (nep[size_t(k)] == -1)
                nep[size_t(k)] = d;
        }
        // A draw holding every chosen number closes the current line with the gap g and marks the
        // first such line with xxx. It then opens a line dated this draw; g = -1 becomes 0 at the
        // increment.
        if (n > 0 && held == n) {
            a.togetherLines.last() += QString::number(g);
            if (together.empty())
                a.togetherLines.last() += QStringLiteral("     xxx");
            together.push_back(g);
            a.togetherLines << TogetherLine(dateText(draws[size_t(d)].datum), fill);
            g = -1;
        }
        ++g;
    }
    for (int k = 0; k < n; ++k)
        gaps[size_t(k)].push_back(total - next[size_t(k)]);
    if (!a.togetherLines.isEmpty())
        a.togetherLines.last() += QString::number(g);
    // The trailing gap is always added, so together holds m + 1 gaps for m together draws.
    together.push_back(g);

    // Row "Všechny" from the together gaps w0 .. wm.
    const int m = static_cast<int>(together.size()) - 1;
    ChosenRow& t = a.together;
    t.cet = m;
    t.nep = together.front();
    // The spread is computed only when there is a together draw; here rozdil is the largest gap,
    // not max − min as it is per number.
    if (m > 0) {
        const GapSpread s = SpreadOf(together);
        t.prumer = s.mean;
        t.odchylka = s.deviation;
        t.rozdil = *std::max_element(together.begin(), together.end());
        t.zas = s.zeroRun;
    }

    // Ranks of all 80 numbers for the points of the chosen ones.
    const std::vector<NumberStat> stats = ComputeNumberStats(draws, St10Numbers, St10PerDraw);
    std::array<int16_t, St10Numbers> values {};
    // Criteria 1..4 take cet, nep, rozdil and zas of all 80 numbers, clipped to 16 bits.
    for (int criterion = 1; criterion <= 4; ++criterion) {
        for (int x = 0; x < St10Numbers; ++x) {
            const NumberStat& s = stats[size_t(x)];
            const int v = criterion == 1 ? s.cet : criterion == 2 ? s.nep : criterion == 3 ? s.rozdil : s.zas;
            values[size_t(x)] = Saturated16(v);
        }
        RankValues(values, criterion);
    }

    for (int k = 0; k < n; ++k) {
        const std::vector<int>& e = gaps[size_t(k)];
        const GapSpread s = SpreadOf(e);
        ChosenRow r;
        r.cet = cet[size_t(k)];
        r.nep = nep[size_t(k)];
        r.prumer = s.mean;
        r.odchylka = s.deviation;
        // Never empty: each number has at least its trailing gap.
        r.rozdil = *std::max_element(e.begin(), e.end()) - *std::min_element(e.begin(), e.end());
        r.zas = s.zeroRun;
        // Indexed by number − 1, so each chosen number must be 1..80.
        const auto& rank = NumberRankTable[size_t(numbers[size_t(k)] - 1)];
        int body = PointsTerm(rank[0], w.cet) + PointsTerm(rank[1], w.nep);
        // The rozdil term counts only for a number that appeared, has unequal gaps and has a
        // nonzero weight.
        if (r.rozdil > 0 && r.cet != 0 && w.rozdil != 0)
            body += PointsTerm(rank[2], w.rozdil);
        body += PointsTerm(rank[3], w.zas);
        r.body = body;
        a.rows.push_back(r);
    }
    return a;
}

QStringList ChosenRowTexts(const ChosenRow& r)
{
    auto general = [](double v) { return FormatGeneral(static_cast<long double>(v)); };
    // Mean and deviation keep three decimals, rozdil two.
    return { general(r.cet), general(r.nep), general(roundTo(r.prumer, 1000)), general(roundTo(r.rozdil, 100)),
        general(roundTo(r.odchylka, 1000)), general(r.zas), general(r.body) };
}
