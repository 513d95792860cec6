#pragma once
// The 5 ze 40 statistics types of the Statistika tab and the readers of their result files: the
// single numbers, pages of the tuple files filtered by a frequency class, the tuples that hold one
// number, the areas, the sums, and the sorts of the grids.
#include "shell/game/StatView.h"

#include <QString>

#include <vector>

/// The kinds in the order of the type list.
enum StatisticsTypeZ {
    szNumbers = 0,
    szPairs = 1,
    szTriples = 2,
    szQuadruples = 3,
    szQuintuples = 4,
    szAreas2 = 5,
    szAreas20 = 9,
    szSums = 10,
};

const std::vector<StatTypeInfo>& Ze40StatTypes();
inline bool IsTupleTypeZ(int type)
{
    return type >= szPairs && type <= szQuintuples;
}
/// The area size of an area kind (2, 5, 8, 10, 20), or 0.
int AreaSizeOfTypeZ(int type);
/// The period-stamp slot (Od/Do) of a kind.
int StampSlotOfTypeZ(int type);

/// The frequency classes of a tuple kind or of the sums; "Vše" is offered for pairs always, for
/// triples below 200 draws and for the other kinds below 1,500 draws (draws = DniZ).
StatClasses ReadClassesZ(int type, int draws);

/// Pages of a class of count n at page size s as the tab counts them: trunc(n / min(s, n) + 1),
/// so a count that is a multiple of the page size has an empty last page; 1 without a count.
int PageCountZ(std::optional<long long> n, long long s);

/// The 40 rows of "1cnZ.dat": number, Čet, Nep, Zas, Rozdíl, Body.
StatGrid ReadNumberStatsZ();
/// One page of a tuple kind's records of the chosen class (every record for "Vše"); progress
/// follows the records read, found the rows found.
StatGrid ReadTuplePageZ(int type, const QString& classItem, int pageSize, StatPaging& paging, PageControls& controls,
    Progress& progress, Progress& found = NoProgress());
/// Every record of a tuple kind that holds number x, in file order, whatever its class.
StatGrid ReadTuplesOfNumberZ(int type, int x, Progress& progress);
/// The areas of a size from "ZVysk.dat", "1-2" style with their counts.
StatGrid ReadAreaStatsZ(int size);
/// The sums of "SumZ.dat" whose count is the chosen class (every sum without a class).
StatGrid ReadSumStatsZ(const QString& classItem);

/// Sorts grid rows of a kind by an entry of its sort list; equal keys keep their order.
void SortStatRowsZ(int type, std::vector<QStringList>& rows, int order);
