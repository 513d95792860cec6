#pragma once
// The own analysis of chosen numbers: over the draws of the period, the measures of each chosen
// number and of the event that all of them are drawn together, with the list of those draws.
#include "common/ChosenNumbers.h"
#include "common/DrawCache.h"
#include "common/StatNumbers.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

/// One row of the result grid.
struct ChosenRow {
    double cet = 0, nep = 0, prumer = 0, rozdil = 0, odchylka = 0, zas = 0, body = 0;
};

struct ChosenAnalysis {
    std::vector<int> numbers; // the numbers analysed, in edit order
    ChosenRow together; // row "Všechny"
    std::vector<ChosenRow> rows;
    QStringList togetherLines; // date, fill, gap; the first line is the day after the newest draw
    int drawCount = 0;
};

/// Index of the first entry of values (0 = empty edit) that is above 80 or repeats an earlier
/// non-zero value; nothing when all are good.
std::optional<int> FirstBadChosenNumber(const std::vector<int>& values);

/// The analysis of numbers (1..80, distinct, at least one) over draws of the period, newest first.
ChosenAnalysis AnalyseChosenNumbers(const DrawList& draws, const std::vector<int>& numbers, const PointsWeights& w);

/// A together-list line: the date text, its fill of spaces (by the text's length; other lengths
/// take the previous fill) and the value text.
QString TogetherLine(const QString& dateText, QString& fill);

/// Cell texts of a row: Četnost, Nepadlo, Průměr (3 decimals), Rozdíl (2), Odchylka (3), Za sebou, Body.
QStringList ChosenRowTexts(const ChosenRow& r);
