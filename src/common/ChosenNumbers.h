#pragma once
// What the games' own analyses of chosen numbers share: reading the chosen numbers from the edits
// and the spread of a list of gaps.
#include <QStringList>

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
