#pragma once
// The system-wins chart of every game: one point per draw of the analysis period, the oldest draw
// at x = 30 and the newest at x = 1950 of a 2000-pixel picture, one line per prize tier (one line
// of the total prize multiple for Šťastných 10).
#include "common/Charts.h"
#include "common/Games.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

inline constexpr int SystemChartWidth = 2000;
inline constexpr int SystemChartHeight = 313;

/// What the chart shows: per draw (index 0 = the newest) the value of each tier.
struct SystemChartValues {
    GameId game = GameId::St10;
    int tiers = 1; // 1 Šťastných 10 (the multiple), 5 Sportka, 3 5 ze 40
    std::vector<std::array<int64_t, 5>> perDraw;
};

/// The largest value of each tier over the draws (0 when none).
std::array<int64_t, 5> SystemChartMaxima(const SystemChartValues& v);

/// x of draw i (1 = newest) of n: 30 + Trunc((n - i) × 1920 / (n - 1)); 30 when n is 1.
int SystemChartX(int i, int n);
/// y of a value v under the maximum: 263 − Trunc(243 / (max / v)); 262 for 0.
int SystemChartY(int64_t v, int64_t max);
/// The draw (1 = newest) under picture x for n draws: n − Round((x − 30) × (n − 1) / 1920),
/// halves to even; 0 outside 30..1948.
int SystemChartDrawAt(int x, int n);

/// The colour of a tier's line and maximum (1 black, 2 green, 3 purple, 4 red, 5 blue); the
/// Šťastných 10 line is blue.
QColor SystemChartTierColour(GameId g, int tier);

/// The chart: wanted[t] says whether tier t + 1 is drawn. Draws nothing but the two dates when no
/// wanted tier has a value above 0.
ChartScene SystemWinsChart(const SystemChartValues& v, const std::array<bool, 5>& wanted, QColor background,
    const QString& oldestDate, const QString& newestDate);
