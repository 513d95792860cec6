#pragma once
// The 5 ze 40 statistics engine of the global analysis: every statistic reads the draw cache
// "DataZ.dat" and rewrites its result files in the program folder. Layouts (little-endian, no
// header; offset:width):
//  "1cnZ.dat", 40 × 10 bytes: 0:1 number, 1:1 0, 2:2 Nep, 4:1 Rozdíl, 5:1 Zas (both held to 255),
//      6:2 Čet, 8:2 Body
//  "2cnZ.dat" 6 (all 780 pairs), "3cnZ.dat" 8 (all 9,880 triples), "4cnZ.dat" 8 and "5cn.dat" 10
//      bytes (only the drawn ones, in the order of their newest draw): the numbers, a 0 byte to an
//      even length, Čet (i16), Nep (i16)
//  "SumZ.dat", 4 bytes per sum that occurred: sum, count (i16 each)
//  "ZVysk.dat", 39 slots of 6 bytes: area size, area, count (i16 each); size 0 = empty slot
//  class texts "Cet2Z.dat", "SumCetZ.dat" ("%4d %14d") and "Cet3Z.dat", "Cet4Z.dat", "Cet5.dat"
//      ("%4d %15d"), CR LF
#include "common/ChosenNumbers.h"
#include "common/DrawCache.h"
#include "common/GameStatistics.h"
#include "common/StatNumbers.h"
#include "common/StatRun.h"
#include "platform/Progress.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

inline constexpr int Ze40Numbers = 40;
inline constexpr int Ze40PerDraw = 5;

// Result files of the engine, in the program folder.
inline const QString NumberStatsFileZ = QStringLiteral("1cnZ.dat");
inline const QString PairStatsFileZ = QStringLiteral("2cnZ.dat");
inline const QString TripleStatsFileZ = QStringLiteral("3cnZ.dat");
inline const QString QuadrupleStatsFileZ = QStringLiteral("4cnZ.dat");
inline const QString QuintupleStatsFileZ = QStringLiteral("5cn.dat");
inline const QString SumStatsFileZ = QStringLiteral("SumZ.dat");
inline const QString PairClassesFileZ = QStringLiteral("Cet2Z.dat");
inline const QString TripleClassesFileZ = QStringLiteral("Cet3Z.dat");
inline const QString QuadrupleClassesFileZ = QStringLiteral("Cet4Z.dat");
inline const QString QuintupleClassesFileZ = QStringLiteral("Cet5.dat");
inline const QString SumClassesFileZ = QStringLiteral("SumCetZ.dat");
inline const QString AreaStatsFileZ = QStringLiteral("ZVysk.dat");

inline const QString BadCacheRecordMessageZ = QStringLiteral("Soubor DataZ.dat obsahuje chybný záznam (tah %1). "
                                                             "Data budou při příštím výpočtu připravena znovu !!!");

/// The modes of ComputeGlobalAnalysisZ.
enum GlobalAnalysisModeZ : uint8_t {
    gzNumbers = 1,
    gzPairs = 2,
    gzTriples = 3,
    gzQuadruples = 4,
    gzQuintuples = 5,
    gzSums = 99,
};

/// The activity text of a mode; empty for a code that is no mode.
QString ModeTextZ(uint8_t mode);

/// Ranks by criterion 1 (Čet), 2 (Nep), 3 (Rozdíl, reversed) and 4 (Zas) of each number (index 0 =
/// number 1), written by RankValuesZ and read by the points scores right after.
inline std::array<NumberRanks, Ze40Numbers> NumberRanksZ {};

/// Writes the ranks of the 40 values into the criterion's column of NumberRanksZ: the largest value
/// ranks 40, equal values share the higher rank (criterion 3 reversed: the largest ranks 1). A
/// criterion outside 1..4 writes nothing.
void RankValuesZ(std::span<const int16_t, Ze40Numbers> values, int criterion);

/// Rebuilds "DataZ.dat" for the analysis period; installed by the 5 ze 40 data module. While none
/// is installed a stale cache is not rebuilt and the statistics do not run.
inline std::function<void(Progress&)> DrawCacheBuilderZ;

/// Sorts each draw's five numbers and checks them: five distinct numbers of 1..40. The index of
/// the first bad record, or -1.
int NormaliseDrawsZ(DrawList& draws);

/// The draws of the analysis period from "DataZ.dat", newest first, after the rebuild rule (a
/// stale, missing or mis-sized cache is rebuilt first). Nothing when the period holds no draw
/// (NotRun) or the cache cannot be read or holds a bad record (Failed, with a message for a bad
/// record; ZmenaZ is set so that it is rebuilt next time).
std::optional<DrawList> StatPeriodDrawsZ(Progress& progress, StatOutcome& outcome);

/// One statistic of the global analysis over the draw cache; an unknown mode changes nothing.
/// Throws InOutError when a result file cannot be written.
StatOutcome ComputeGlobalAnalysisZ(uint8_t mode, Progress& progress = NoProgress());
/// The counts of one area size (2, 5, 8, 10 or 20) merged into "ZVysk.dat". Throws InOutError
/// when the file cannot be written.
StatOutcome ComputeAreaOccurrenceZ(int size, Progress& progress = NoProgress());

/// The result files of a mode computed from the period's draws (newest first, normalised).
std::vector<ResultFile> ComputeModeFilesZ(uint8_t mode, const DrawList& draws, const PointsWeights& weights);
/// The number of areas of a size: 40 div size; 0 for a size that is not 2, 5, 8, 10 or 20.
int AreaCountZ(int size);
/// "ZVysk.dat" after merging the areas of size counted over draws into previous (the old image; a
/// damaged or foreign one is replaced whole).
QByteArray ComputeAreaFileZ(int size, const DrawList& draws, const QByteArray& previous);

// ---- statistics of chosen numbers ----

/// One row of the own analysis: Četnost, Nepadlo, Průměr, Rozdíl, Odchylka, Za sebou, Body.
using ChosenRowZ = ChosenRowMeasures;

/// The measures of the chosen numbers and of the set of them over the period.
struct ChosenNumbersResultZ {
    std::vector<int> numbers; // the chosen numbers, in edit order
    ChosenRowZ set; // all of them drawn together
    std::vector<ChosenRowZ> rows; // one per chosen number
    /// The date list: the day after the newest draw, then each draw holding the whole set, each
    /// with the draws up to the next older such draw; the first line ends with "    xxx".
    QStringList lines;
    std::vector<int> setGaps; // the gap of each line
};

/// The own analysis of numbers (1..40, distinct, one to five) over draws of the period, newest
/// first; ranks all 40 numbers into NumberRanksZ for the points.
ChosenNumbersResultZ ComputeChosenNumbersStatsZ(
    const DrawList& draws, const std::vector<int>& numbers, const PointsWeights& weights);

/// A date-list line's start: the date text and the blanks that align the gap column (16, 14 or 12
/// after a text of 8, 9 or 10 characters).
QString ChosenDateLineZ(double datum);
