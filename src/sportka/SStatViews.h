#pragma once
// The Sportka statistics views: the engine's result files read into grid rows for the Statistika
// tab (single numbers, pages of the combination files, additional numbers, areas, weekdays, sums),
// the combinations holding one number, the frequency-class lists and the sorts of shown rows.
#include "shell/game/StatView.h"
#include "sportka/SStatistics.h"

#include <QString>
#include <QStringList>

#include <vector>

/// The statistics types of the tab's type list, in its order.
enum StatisticsTypeS : int {
    ssNumbers = 0,
    ssPairs = 1,
    ssTriples = 2,
    ssQuadruples = 3,
    ssQuintuples = 4,
    ssSextuples = 5,
    ssSextuplesExtra = 6,
    ssSevens = 7,
    ssExtraNumbers = 8,
    ssAreas2 = 9, // 9..12: areas of 2, 5, 7, 10 numbers
    ssAreas10 = 12,
    ssWeekdays = 13,
    ssSums = 14,
};
inline constexpr int StatTypeCountS = 15;

/// Every type's item text, files, message noun, possible combinations and sort entries.
const std::vector<StatTypeInfo>& SportkaStatTypes();
/// Numbers in a combination of a combination type (1..7), else 0.
int CombinationSizeOfTypeS(int type);
/// The area size of an area type (9..12), else 0.
int AreaSizeOfTypeS(int type);

/// The frequency-class list of a combination type (1..7) or the sums (14): each line of the class
/// file followed by " x", and "Vše" last where the period allows it (quintuples: at most 150 draw
/// days; pairs and sums: always; the others: at most 1,200). Nothing for other types.
StatClasses LoadFrequencyListS(int type, int drawDays);

/// The 49 numbers of "1cnS.dat": number, Čet, Nep, Zas, Rozdíl, Body.
StatGrid ReadNumberStatsS();
/// The 49 additional numbers of "Dcn.dat": number, Čet, Nep.
StatGrid ReadAdditionalNumberStatsS();
/// The areas of one size (2, 5, 7, 10) from "SVysk.dat": label "a-b" and count.
StatGrid ReadAreaStatsS(int size);
/// The weekday table "NedStrS.dat": number, Sunday I, Sunday II, Wednesday I, Wednesday II, sum.
StatGrid ReadWeekdayStatsS();
/// The sums of "SumS.dat" whose draw-I plus draw-II count is the class of the item (every sum for
/// "Vše" or no item): sum, draw I, draw II, total.
StatGrid ReadSumStatsS(const QString& classItem);
/// One page of a combination type's file: the records of the item's class (the first class when
/// the item is empty; class 0 reads as 1 for the sextuples and sevens), or every record for "Vše";
/// progress follows the records read, found the rows found.
StatGrid ReadCombinationPageS(int type, const QString& classItem, int pageSize, StatPaging& paging,
    PageControls& controls, Progress& progress = NoProgress(), Progress& found = NoProgress());
/// Every combination of the type's file that holds number x, in file order; one empty row when
/// there is none. The whole file is read, however large.
StatGrid CombinationsOfNumberS(int type, int x, Progress& progress = NoProgress());

/// Sorts rows of a type by an entry of its sort list with the comparisons of the tab's sorts: equal
/// keys keep their order; "Číslo1" orders the numbers lexicographically. An entry the type does
/// not list leaves the rows as they are.
void SortStatRowsS(int type, std::vector<QStringList>& rows, int order);
