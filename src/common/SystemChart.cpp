/*
 * Turns per-draw tier values into a ChartScene: axis lines, maximum labels, the two dates and one
 * polyline per wanted tier. SystemWinsChart scales each tier against its own maximum through
 * SystemChartX and SystemChartY, and SystemChartDrawAt maps a picture x back to a draw for the
 * same n.
 */
#include "common/SystemChart.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int chartLeft = 30, chartTop = 20, chartAxis = 263, chartRight = 1950, chartSpan = 1920;
} // namespace

std::array<int64_t, 5> SystemChartMaxima(const SystemChartValues& v)
{
    // Starts at 0, so a tier with no positive value keeps 0, which SystemWinsChart treats as
    // nothing to draw.
    std::array<int64_t, 5> m {};
    for (const auto& d : v.perDraw)
        for (size_t t = 0; t < 5; ++t)
            m[t] = std::max(m[t], d[t]);
    return m;
}

int SystemChartX(int i, int n)
{
    if (n <= 1)
        return chartLeft;
    // Draw n lands on 30 and draw 1 on 1950; e.g. n = 3, i = 2 gives 30 + 1920 / 2 = 990.
    return chartLeft + int((int64_t(n - i) * chartSpan) / (n - 1));
}

int SystemChartY(int64_t v, int64_t max)
{
    if (v <= 0 || max <= 0)
        return chartAxis - 1;
    // Example: max = 10, v = 5 gives 243 / 2 = 121.5, truncated to 121, so y = 142; v = max gives
    // 20.
    return chartAxis - int(std::trunc(243.0 / (double(max) / double(v))));
}

int SystemChartDrawAt(int x, int n)
{
    if (x < chartLeft || x > 1948 || n < 1)
        return 0;
    // Round((x - 30) × (n - 1) / 1920) exactly, halves to even.
    const int64_t num = int64_t(x - chartLeft) * (n - 1);
    int64_t k = num / chartSpan;
    const int64_t rest = num % chartSpan * 2;
    // Example: n = 2, x = 990 gives num = 960, k = 0 and rest = 1920. That is an exact half with k
    // even, so k stays 0 and draw 2 is returned.
    if (rest > chartSpan || (rest == chartSpan && k % 2 == 1))
        ++k;
    return std::clamp(n - int(k), 1, n);
}

QColor SystemChartTierColour(GameId g, int tier)
{
    if (g == GameId::St10)
        return Qt::blue;
    static const QColor colours[] = { Qt::black, QColor(0, 128, 0), QColor(128, 0, 128), Qt::red, Qt::blue };
    // A tier outside 1..5 takes the colour of the nearer end.
    return colours[std::clamp(tier, 1, 5) - 1];
}

ChartScene SystemWinsChart(const SystemChartValues& v, const std::array<bool, 5>& wanted, QColor background,
    const QString& oldestDate, const QString& newestDate)
{
    ChartScene s;
    s.size = QSize(SystemChartWidth, SystemChartHeight);
    s.area = QRect(); // nothing is filled unless a line is drawn
    s.background = background;
    const int n = int(v.perDraw.size());
    const auto max = SystemChartMaxima(v);
    bool any = false;
    for (int t = 0; t < v.tiers; ++t)
        any = any || (wanted[size_t(t)] && max[size_t(t)] > 0);
    if (any) {
        s.area = QRect(0, 0, SystemChartWidth, SystemChartHeight);
        s.line({ chartLeft, chartTop }, { chartLeft, chartAxis });
        s.line({ chartLeft, chartAxis }, { chartRight, chartAxis });
        if (v.game == GameId::St10) {
            s.text({ 9, 30 }, QString::number(max[0]), SystemChartTierColour(v.game, 1));
        } else {
            // Tier 5's maximum is placed highest (y = 17) and tier 1's lowest (y = 57).
            for (int t = v.tiers; t >= 1; --t)
                if (wanted[size_t(t - 1)] && max[size_t(t - 1)] > 0)
                    s.text({ 12, 17 + 10 * (5 - t) }, QString::number(max[size_t(t - 1)]),
                        SystemChartTierColour(v.game, t));
        }
    }
    s.text({ 30, 265 }, oldestDate);
    s.text({ 1910, 265 }, newestDate);
    // Higher tiers drawn last, so they stay on top.
    for (int t = v.tiers; t >= 1 && n > 0; --t) {
        const int64_t m = max[size_t(t - 1)];
        if (!wanted[size_t(t - 1)] || m <= 0)
            continue;
        const QColor c = SystemChartTierColour(v.game, t);
        auto value = [&](int i) { return v.perDraw[size_t(i - 1)][size_t(t - 1)]; };
        // Each line starts at the oldest draw, perDraw[n - 1] at x = 30, and walks to the newest;
        // a single draw becomes a zero-length line, so it still shows.
        QPoint at(chartLeft, SystemChartY(value(n), m));
        if (n == 1)
            s.line(at, at, 1, c);
        for (int i = n - 1; i >= 1; --i) {
            const QPoint next(SystemChartX(i, n), SystemChartY(value(i), m));
            s.line(at, next, 1, c);
            at = next;
        }
    }
    return s;
}
