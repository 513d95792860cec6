#pragma once
// The Šťastných 10 statistics engine: the draw cache "Data.dat" and the statistics of the global
// analysis, each written to its result files in the program folder.
#include "common/DrawCache.h"
#include "common/StatFiles.h"
#include "common/StatRun.h"
#include "platform/Progress.h"
#include "shell/game/StatView.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class QTableWidget;
class TTable;

// Work files of the engine, in the program folder.
inline const QString DrawDataFile = QStringLiteral("Data.dat");
inline const QString PairStatsFile = QStringLiteral("2cn.dat");
inline const QString TripleStatsFile = QStringLiteral("3cn.dat");
inline const QString QuadrupleStatsFile = QStringLiteral("4cn.dat");
inline const QString PairClassesFile = QStringLiteral("Cet2.dat");
inline const QString TripleClassesFile = QStringLiteral("Cet3.dat");
inline const QString QuadrupleClassesFile = QStringLiteral("Cet4.dat");
inline const QString SumStatsFile = QStringLiteral("Sum.dat");
inline const QString SumClassesFile = QStringLiteral("SumCet.dat");
inline const QString RepeatStatsFile = QStringLiteral("Opak.dat");
inline const QString RepeatClassesFile = QStringLiteral("OpakC.dat");
inline const QString ZoneStatsFile = QStringLiteral("Vysk.dat");

// Activity texts of the computations.
inline const QString SumsText = QStringLiteral("výpočet četnosti součtu čísel ...");
inline const QString RepeatsText = QStringLiteral("výpočet opakovaných čísel ...");

inline const QString NoDrawsMessage = QStringLiteral("Nelze zadat rozmezí dní. Nejsou data !!!");
inline const QString InterruptQuestion = QStringLiteral("Opravdu přerušit výpočet ?");
inline const QString BadDrawCacheMessage = QStringLiteral("Soubor Data.dat obsahuje chybný záznam (tah %1). "
                                                          "Data budou při příštím výpočtu připravena znovu !!!");

inline constexpr int St10Numbers = 80;
inline constexpr int St10PerDraw = 20;

/// The modes of ComputeGlobalAnalysis.
enum GlobalAnalysisMode : uint8_t { gaRepeats = 0, gaNumbers = 1, gaPairs = 2, gaTriples = 3, gaSums = 99 };

/// Ranks by criterion 1 (Čet), 2 (Nep), 3 (Rozdíl, reversed) and 4 (Zas) of each number (index 0 =
/// number 1), written by RankValues and read by the points score right after.
inline std::array<std::array<uint8_t, 4>, St10Numbers> NumberRankTable {};

/// Writes the ranks of the 80 values into the criterion's column of NumberRankTable; a criterion
/// outside 1..4 writes nothing.
void RankValues(std::span<const int16_t, St10Numbers> values, int criterion);

/// Rebuilds "Data.dat" and Dni from the draw table for the analysis period D1..D2, then filters the
/// table to the period. An empty table is refused with a message; a period without draws leaves an
/// empty cache, Dni 0 and Zmena 1.
void PrepareDrawDataFile(Progress& progress = NoProgress());
/// PrepareDrawDataFile on the given draw table.
void PrepareDrawDataFile(TTable& data, Progress& progress = NoProgress());
/// Every row of a draw table ("Data.db" layout), newest first, whatever its filter.
DrawList ReadDrawTable(TTable& data);
/// The rebuild from the draw table's rows (newest first): writes the period's draws, sets Dni and,
/// when the period holds draws, clears Zmena. Throws InOutError when the file cannot be written.
void RebuildDrawDataFile(const DrawList& tableNewestFirst, Progress& progress = NoProgress());
/// At game start: deletes a "Data.dat" whose size in whole records differs from Dni.
void CheckDrawDataFile();

/// The draws of the analysis period from the draw cache, after the rebuild rule (a stale, missing or
/// mis-sized cache is rebuilt first). Nothing when the period holds no draw (NotRun) or the cache
/// cannot be read or holds a bad draw (Failed; Zmena is set so that it is rebuilt next time).
std::optional<DrawList> PeriodDraws(Progress& progress, StatOutcome& outcome);

/// One statistic of the global analysis over the draw cache (rebuilt first when stale).
/// withNeverDrawn ("+ nepadly") writes the pairs and triples never drawn too.
StatOutcome ComputeGlobalAnalysis(uint8_t mode, Progress& progress = NoProgress(), bool withNeverDrawn = false);
/// The quadruples, in 39 passes of two first numbers; between passes the message loop runs and a
/// stop request asks whether to interrupt (an interrupted run leaves no quadruple files).
StatOutcome ComputeQuadruples(Progress& progress = NoProgress(), bool withNeverDrawn = false);
/// The zone counts of one zone size (2, 5, 10, 16, 20 or 40) merged into "Vysk.dat".
StatOutcome ComputeAreaOccurrence(int size, Progress& progress = NoProgress());

// ---- Readers of the result files for the Statistika tab ----

/// The statistics of the Statistika tab's type list.
enum StatisticsType : int {
    stNumbers = 0,
    stPairs = 1,
    stTriples = 2,
    stQuadruples = 3,
    stZones2 = 4, // 4..9: zones of 2, 5, 10, 16, 20, 40 numbers
    stZones40 = 9,
    stSums = 10,
    stRepeats = 11,
};
/// The zone size of a zone type (4..9), else 0.
int ZoneSizeOfType(int type);

/// The class list of type 1, 2, 3 (tuples), 10 (sums) or 11 (repeats).
StatClasses CountStatRecords(int type);

/// One page of the records of the chosen class (item of CountStatRecords; empty = the first class)
/// of the pair (k 2), triple (3) or quadruple (4) file; "Vše" shows every pair on one page.
/// progress follows the records read, found the rows found.
StatGrid ReadTuplePage(int k, const QString& classItem, int pageSize, StatPaging& paging, PageControls& controls,
    Progress& progress = NoProgress(), Progress& found = NoProgress());
/// The 80 numbers of "1cn.dat": number, Čet, Nep, Zas, Rozdíl, Body.
StatGrid ReadNumberStats();
/// The zones of one size from "Vysk.dat" (80 div size rows).
StatGrid ReadAreaStats(int size);
/// The sums whose count is the class of the item (every sum for "Vše").
StatGrid ReadSumStats(const QString& classItem);
/// The draws with the repeat count of the item (every draw for "Vše").
StatGrid ReadRepeatStats(const QString& classItem);
/// The pairs and the triples holding number x, counted from the draw cache.
StatGrid PairsOfNumber(int x, Progress& progress = NoProgress());
StatGrid TriplesOfNumber(int x, Progress& progress = NoProgress());

/// Sorts grid rows of a statistics type by an order of the tab's sort list; equal keys keep their
/// order. An order the type does not have leaves the rows as they are.
void SortStatRows(int type, std::vector<QStringList>& rows, int order);

/// Sorts the rows of a grid that shows a statistic of the type.
void SortStatGrid(QTableWidget* grid, int type, int order);

// The readers on a grid of the Statistika tab. Each fills the grid and returns what the page
// buttons show; those that do not page leave them at "<<" and ">>", disabled, and set the page start
// to 0.
PageControls ShowNumberStats(QTableWidget* grid, StatPaging& paging);
PageControls ShowPairStats(QTableWidget* grid, const QString& classItem, int pageSize, StatPaging& paging,
    Progress& progress = NoProgress(), Progress& found = NoProgress());
PageControls ShowTripleStats(QTableWidget* grid, const QString& classItem, int pageSize, StatPaging& paging,
    Progress& progress = NoProgress(), Progress& found = NoProgress());
PageControls ShowQuadrupleStats(QTableWidget* grid, const QString& classItem, int pageSize, StatPaging& paging,
    Progress& progress = NoProgress(), Progress& found = NoProgress());
PageControls ShowAreaStats(QTableWidget* grid, int size, StatPaging& paging);
PageControls ShowSumStats(QTableWidget* grid, const QString& classItem, StatPaging& paging);
PageControls ShowRepeatStats(QTableWidget* grid, const QString& classItem, StatPaging& paging);
/// Also sets one page.
PageControls ShowPairsOfNumber(QTableWidget* grid, int x, StatPaging& paging, Progress& progress = NoProgress());
PageControls ShowTriplesOfNumber(QTableWidget* grid, int x, StatPaging& paging, Progress& progress = NoProgress());

// The sorts of the grids by the tab's sort order (item index of its sort list).
inline void SortNumberStats(QTableWidget* grid, int order)
{
    SortStatGrid(grid, stNumbers, order);
}
inline void SortPairStats(QTableWidget* grid, int order)
{
    SortStatGrid(grid, stPairs, order);
}
inline void SortTripleStats(QTableWidget* grid, int order)
{
    SortStatGrid(grid, stTriples, order);
}
inline void SortQuadrupleStats(QTableWidget* grid, int order)
{
    SortStatGrid(grid, stQuadruples, order);
}
inline void SortAreaStats(QTableWidget* grid, int order)
{
    SortStatGrid(grid, stZones2, order);
}
inline void SortSumStats(QTableWidget* grid, int order)
{
    SortStatGrid(grid, stSums, order);
}
inline void SortRepeatStats(QTableWidget* grid, int order)
{
    SortStatGrid(grid, stRepeats, order);
}
