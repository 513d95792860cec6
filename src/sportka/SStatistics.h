#pragma once
// The Sportka statistics engine of the global analysis: every statistic reads the draw cache
// "DataS.dat" (the two draws of a draw day count apart) and rewrites its result files in the
// program folder. Layouts (little-endian, no header; offset:width):
//  "1cnS.dat", 49 × 10 bytes: 0:1 number, 1:1 0, 2:2 Nep, 4:1 Rozdíl, 5:1 Zas (both held to 255),
//      6:2 Čet, 8:2 Body
//  "2cnS.dat" 6, "3cnS.dat" 8, "4cnS.dat" 8, "5cnS.dat" 10, "6cn.dat" 10, "6Dcn.dat" 10, "7cn.dat" 12
//      and "Dcn.dat" 6 bytes: the numbers, a 0 byte to an even length, Čet (i16), Nep (i16)
//  "NedStrS.dat", 49 × 10 bytes: 0:1 number, 1:1 0, then i16 counts of Sunday draw I, Sunday draw II,
//      Wednesday draw I, Wednesday draw II
//  "SumS.dat", 6 bytes per sum that occurred: sum, draw-I count, draw-II count (i16 each)
//  "SVysk.dat", 47 slots of 6 bytes: area size, area, count (i16 each); size 0 = empty slot
//  class texts "Cet2S.dat" .. "Cet7.dat" and "SumCetS.dat": "%3d %14d"-style lines, CR LF
#include "common/DrawCache.h"
#include "common/GameStatistics.h"
#include "common/StatNumbers.h"
#include "common/StatRun.h"
#include "platform/Progress.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

inline constexpr int SportkaNumbers = 49;

// Result files of the engine, in the program folder.
inline const QString NumberStatsFileS = QStringLiteral("1cnS.dat");
inline const QString PairStatsFileS = QStringLiteral("2cnS.dat");
inline const QString TripleStatsFileS = QStringLiteral("3cnS.dat");
inline const QString QuadrupleStatsFileS = QStringLiteral("4cnS.dat");
inline const QString QuintupleStatsFileS = QStringLiteral("5cnS.dat");
inline const QString SextupleStatsFileS = QStringLiteral("6cn.dat");
inline const QString SextupleExtraStatsFileS = QStringLiteral("6Dcn.dat");
inline const QString SevenStatsFileS = QStringLiteral("7cn.dat");
inline const QString ExtraNumberStatsFileS = QStringLiteral("Dcn.dat");
inline const QString PairClassesFileS = QStringLiteral("Cet2S.dat");
inline const QString TripleClassesFileS = QStringLiteral("Cet3S.dat");
inline const QString QuadrupleClassesFileS = QStringLiteral("Cet4S.dat");
inline const QString QuintupleClassesFileS = QStringLiteral("Cet5S.dat");
inline const QString SextupleClassesFileS = QStringLiteral("Cet6.dat");
inline const QString SextupleExtraClassesFileS = QStringLiteral("Cet6D.dat");
inline const QString SevenClassesFileS = QStringLiteral("Cet7.dat");
inline const QString WeekdayStatsFileS = QStringLiteral("NedStrS.dat");
inline const QString SumStatsFileS = QStringLiteral("SumS.dat");
inline const QString SumClassesFileS = QStringLiteral("SumCetS.dat");
inline const QString AreaStatsFileS = QStringLiteral("SVysk.dat");

inline const QString BadDrawCacheMessageS = QStringLiteral("Soubor DataS.dat obsahuje chybný záznam (tah %1). "
                                                           "Data budou při příštím výpočtu připravena znovu !!!");

/// The modes of ComputeGlobalAnalysisS.
enum GlobalAnalysisModeS : uint8_t {
    gsNumbers = 1,
    gsPairs = 2,
    gsTriples = 3,
    gsQuadruples = 4,
    gsQuintuples = 5,
    gsSextuples = 6,
    gsSextuplesExtra = 61, // sextuples with the additional number in each place
    gsSevens = 7,
    gsExtraNumbers = 8,
    gsSundayI = 71,
    gsSundayII = 72,
    gsWednesdayI = 31,
    gsWednesdayII = 32,
    gsSums = 90,
};

/// The activity text of a mode; empty for a code that is no mode.
QString ModeTextS(uint8_t mode);

/// Ranks by criterion 1 (Čet), 2 (Nep), 3 (Rozdíl, reversed) and 4 (Zas) of each number (index 0 =
/// number 1), written by RankValuesS and read by the points score right after.
inline std::array<NumberRanks, SportkaNumbers> NumberRanksS {};

/// Writes the ranks of the 49 values into the criterion's column of NumberRanksS; equal values share
/// the higher rank, and when every value is 0 all rank 50 (criterion 3: 0). A criterion outside
/// 1..4 writes nothing.
void RankValuesS(std::span<const int16_t, SportkaNumbers> values, int criterion);

/// Rebuilds "DataS.dat" for the analysis period; installed by the Sportka procedure library. While
/// none is installed a stale cache is not rebuilt and the statistics do not run.
inline std::function<void(Progress&)> DrawCacheBuilderS;

/// The draw days of the analysis period from "DataS.dat", after the rebuild rule (a stale, missing
/// or mis-sized cache is rebuilt first), each draw's six numbers ascending. Nothing when the period
/// holds no draw day (NotRun) or the cache cannot be read or holds a bad record (Failed, with a
/// message for a bad record; ZmenaS is set so that it is rebuilt next time).
std::optional<DrawList> PeriodDrawsS(Progress& progress, StatOutcome& outcome);

/// Sorts each draw's six numbers and checks a record: draw I six distinct numbers of 1..49, draw II
/// the same or all zero, the additional numbers 0..49. The index of the first bad record, or -1.
int NormaliseDrawsS(DrawList& draws);

/// One statistic of the global analysis over the draw cache; an unknown mode changes nothing.
/// Throws InOutError when a result file cannot be written.
StatOutcome ComputeGlobalAnalysisS(uint8_t mode, Progress& progress = NoProgress());
/// The area counts of one area size (2, 5, 7 or 10), the additional numbers included, merged into
/// "SVysk.dat". Throws InOutError when the file cannot be written.
StatOutcome ComputeAreaOccurrenceS(int size, Progress& progress = NoProgress());

using ResultFileS = ResultFile;
/// The result files of a mode computed from the period's draw days (newest first, normalised); the
/// weekday mode keeps the other columns of previous, the old "NedStrS.dat" image (may be empty).
std::vector<ResultFileS> ComputeModeFilesS(
    uint8_t mode, const DrawList& draws, const PointsWeights& weights, const QByteArray& previous = {});
/// The number of areas of a size: Round(49.1 / size); 0 for a size that is not 2, 5, 7 or 10.
int AreaCountS(int size);
/// "SVysk.dat" after merging the areas of size counted over draws into previous (the old image; a
/// damaged or foreign one is replaced whole).
QByteArray ComputeAreaFileS(int size, const DrawList& draws, const QByteArray& previous);
