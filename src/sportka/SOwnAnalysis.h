#pragma once
// The Sportka own analysis of chosen numbers: over the draw days of the period, the measures of each
// chosen number and of the event that all of them come in one draw, with the list of those draws.
#include "common/ChosenNumbers.h"
#include "common/DrawCache.h"
#include "common/StatNumbers.h"

#include <QString>
#include <QStringList>

#include <vector>

/// One row of the result grid.
using ChosenRowS = ChosenRowMeasures;

struct ChosenNumbersResultS {
    std::vector<int> numbers; // the numbers analysed, in edit order
    ChosenRowS together; // row "Všechny"
    std::vector<ChosenRowS> rows;
    /// The draw list: the day after the newest draw day, then each draw holding all the numbers
    /// ("I" or "II", "D" when the additional number completed it), each ending in the draw days up
    /// to the next older such draw; the first line also carries "    xxx".
    QStringList lines;
    std::vector<int> lineGaps; // the gap of each line
};

/// The analysis of one to seven distinct numbers of 1..49 over the period's draw days, newest first
/// (withAdditional: "Včetně dodatkového", the additional numbers count as drawn); ranks all 49
/// numbers into NumberRanksS for the points.
ChosenNumbersResultS ComputeChosenNumbersStatsS(
    const DrawList& days, const std::vector<int>& numbers, bool withAdditional, const PointsWeights& weights);

/// The cells of a result row: Četnost, Nepadlo, Průměr and Rozdíl (2 decimals), Odchylka (3
/// decimals), Za sebou, Body; decimals rounded halves to even, shortest form.
QStringList ChosenRowTextsS(const ChosenRowS& r);
