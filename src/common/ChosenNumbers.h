#pragma once
// What the games' own analyses of chosen numbers share: reading the chosen numbers from the edits
// and the spread of a list of gaps.
#include "common/StatNumbers.h"

#include <QStringList>

#include <array>
#include <cstdint>

#include <vector>

/// The numbers of the edits as the computation takes them: in order, up to the first edit that is
/// empty or holds no number; then the leading non-zero numbers.
std::vector<int> ChosenNumbersOf(const QStringList& editTexts);

/// Mean, deviation (square root of the mean squared difference) and longest run of zeros of a
/// list of gaps; all 0 for an empty list.
struct GapSpread {
    double mean = 0, deviation = 0;
    int zeroRun = 0;
};
GapSpread SpreadOf(const std::vector<int>& values);

/// One row of an own analysis' result grid.
struct ChosenRowMeasures {
    double cet = 0, nep = 0, prumer = 0, rozdil = 0, odchylka = 0, zas = 0, body = 0;
};

/// The row of one chosen number from its gaps (at least one), frequency, not-drawn value and ranks
/// (by Čet, Nep, Rozdíl, Zas): the mean, largest − smallest and deviation of the gaps, their
/// longest run of zeros, and the points, the difference term only when the difference is above 0,
/// the number was drawn and its weight is not 0.
ChosenRowMeasures MeasuresOfChosenNumber(
    const std::vector<int>& gaps, int cet, int nep, const std::array<uint8_t, 4>& rank, const PointsWeights& w);

/// The cells of a row: Četnost, Nepadlo, Průměr and Rozdíl (2 decimals), Odchylka (3 decimals), Za
/// sebou, Body; decimals rounded halves to even, shortest form.
QStringList ChosenMeasuresTexts(const ChosenRowMeasures& r);
