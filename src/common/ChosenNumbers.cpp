#include "common/ChosenNumbers.h"

#include <algorithm>
#include <cmath>
#include <numeric>

std::vector<int> ChosenNumbersOf(const QStringList& editTexts)
{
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
    s.deviation = std::sqrt(squares / n);
    int run = 0;
    for (int v : values) {
        run = v == 0 ? run + 1 : 0;
        s.zeroRun = std::max(s.zeroRun, run);
    }
    return s;
}
