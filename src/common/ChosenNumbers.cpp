/*
 * Turns the edit texts into the chosen numbers, then computes one chosen number's row of the
 * result grid and formats it. SpreadOf gives the mean, deviation and longest zero run of the gaps;
 * MeasuresOfChosenNumber adds the difference and the points; ChosenMeasuresTexts turns that row
 * into the grid's cell texts.
 */
#include "common/ChosenNumbers.h"

#include "common/Combinations.h"

#include <algorithm>
#include <cmath>
#include <numeric>

std::vector<int> ChosenNumbersOf(const QStringList& editTexts)
{
    // There are two passes: the first stops at the first text that is not an integer, the second
    // at the first 0. Example: {"5", "0", "7", ""} reads {5, 0, 7} and gives {5}.
    std::vector<int> read;
    for (const QString& t : editTexts) {
        bool ok = false;
        const int v = t.trimmed().toInt(&ok);
        if (!ok)
            break;
        read.push_back(v);
    }
    std::vector<int> numbers;
    for (int v : read) {
        if (v == 0)
            break;
        numbers.push_back(v);
    }
    return numbers;
}

GapSpread SpreadOf(const std::vector<int>& values)
{
    GapSpread s;
    if (values.empty())
        return s;
    const double n = double(values.size());
    s.mean = std::accumulate(values.begin(), values.end(), 0.0) / n;
    double squares = 0;
    for (int v : values)
        squares += (v - s.mean) * (v - s.mean);
    // This divides by n, not n − 1. Example: gaps {0, 0, 3} have mean 1 and squares 1 + 1 + 4 = 6,
    // so the deviation is √2 and the zero run is 2.
    s.deviation = std::sqrt(squares / n);
    int run = 0;
    for (int v : values) {
        run = v == 0 ? run + 1 : 0;
        s.zeroRun = std::max(s.zeroRun, run);
    }
    return s;
}

ChosenRowMeasures MeasuresOfChosenNumber(
    const std::vector<int>& gaps, int cet, int nep, const std::array<uint8_t, 4>& rank, const PointsWeights& w)
{
    ChosenRowMeasures r;
    const GapSpread s = SpreadOf(gaps);
    r.cet = cet;
    r.nep = nep;
    r.prumer = s.mean;
    if (!gaps.empty())
        r.rozdil = *std::max_element(gaps.begin(), gaps.end()) - *std::min_element(gaps.begin(), gaps.end());
    r.odchylka = s.deviation;
    r.zas = s.zeroRun;
    int body = PointsTerm(rank[0], w.cet) + PointsTerm(rank[1], w.nep) + PointsTerm(rank[3], w.zas);
    // The difference term is added only when the difference is above 0, the number was drawn and
    // its weight is not 0.
    if (r.rozdil > 0 && r.cet != 0 && w.rozdil != 0)
        body += PointsTerm(rank[2], w.rozdil);
    r.body = body;
    return r;
}

QStringList ChosenMeasuresTexts(const ChosenRowMeasures& r)
{
    auto plain = [](double v) { return FormatGeneral(static_cast<long double>(v)); };
    auto rounded = [](double v, double scale) {
        // In the default rounding mode, nearbyint rounds halves to even. Example: 0.125 × 100 =
        // 12.5 becomes 12, so the text is 0.12.
        return FormatGeneral(static_cast<long double>(std::nearbyint(v * scale) / scale));
    };
    return { plain(r.cet), plain(r.nep), rounded(r.prumer, 100), rounded(r.rozdil, 100), rounded(r.odchylka, 1000),
        plain(r.zas), plain(r.body) };
}
