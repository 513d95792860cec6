/*
 * Sets up the shared Statistika tab for 5 ze 40 and supplies the readers it calls for each
 * statistic type. Ze40StatGame gives the tab the types, the number range, the chart opening, the
 * class lists of the tuple and sum types, and the sorting. showType reads tuple files one page at
 * a time and the single numbers, areas and sums whole. The chart popup is rebuilt for each grid
 * from its column count, and the print of the single numbers appears only over their grid.
 */
#include "ze40/F_ZStatTab.h"

#include "reports/F_TiskA.h"
#include "shell/charts/F_Grafy.h"
#include "shell/start/SInit.h"
#include "ze40/ZStatViews.h"
#include "ze40/ZStatistics.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTableWidget>

#include <algorithm>

namespace
{
/// The quadruple and quintuple files are in the order of the draws, not of the numbers.
bool UnorderedFileZ(int type)
{
    return type == szQuadruples || type == szQuintuples;
}

StatTabGame Ze40StatGame()
{
    StatTabGame g;
    g.types = Ze40StatTypes();
    g.numbers = Ze40Numbers;
    g.status = QStringLiteral("5 ze 40");
    g.globalWindowClass = QStringLiteral("TZGlobal");
    g.numberStatsFile = NumberStatsFileZ;
    g.keepTypeOnMissingResult = true;
    g.showChart = [](int mode) { ShowGrafy(mode, GameId::Ze40); };
    g.classes = [](int type) -> std::optional<StatClasses> {
        // Only tuple and sum statistics have classes; every other type gets none.
        if (!IsTupleTypeZ(type) && type != szSums)
            return std::nullopt;
        // The class list depends on the DniZ setting, which falls back to 0 when no settings are
        // loaded.
        return ReadClassesZ(type, Settings ? Settings->DniZ : 0);
    };
    // The draw-ordered files sort even before a sort order was chosen: by the numbers.
    g.sortRows
        = [](int type, std::vector<QStringList>& rows, int order) { SortStatRowsZ(type, rows, std::max(order, 0)); };
    // The quadruple and quintuple grids are sorted again after they are shown and after each page
    // change, because their files are not in number order.
    g.sortsAfterShow = UnorderedFileZ;
    g.sortsAfterPage = UnorderedFileZ;
    return g;
}

} // namespace

TZStatistika::TZStatistika(QWidget* parent)
    : TStatTab(Ze40StatGame(), parent)
{
    // Five number-chart items, one for each number column a tuple grid can have; BuildChartPopup
    // shows only as many as the grid needs.
    for (QAction** a : { &Grafsla1, &Grafsla2, &Grafsla3, &Grafsla4, &Grafsla5 })
        *a = addNumberChartItem();
    Grafetnosti1 = PopMenu1->addAction(QStringLiteral("Graf četnosti"));
    Grafnepadlo1 = PopMenu1->addAction(QStringLiteral("Graf nepadlo"));
    Tiskstatistikysel1 = PopMenu1->addAction(QStringLiteral("Tisk &statistiky čísel"));
    connect(Grafetnosti1, &QAction::triggered, this, &TZStatistika::Grafetnosti1Click);
    connect(Grafnepadlo1, &QAction::triggered, this, &TZStatistika::Grafnepadlo1Click);
    connect(Tiskstatistikysel1, &QAction::triggered, this, &TZStatistika::Tiskstatistikysel1Click);
    Kolik();
}

int TZStatistika::pageCountOf(int type, std::optional<long long> n, long long s) const
{
    // Only tuple types are paged; every other statistic fits on one page.
    return IsTupleTypeZ(type) ? PageCountZ(n, s) : 1;
}

QString TZStatistika::periodHint(int type) const
{
    // From and to stay empty when no settings are loaded or the type's stamp slot lies beyond the
    // stored periods.
    const size_t k = static_cast<size_t>(StampSlotOfTypeZ(type));
    const QString from = Settings && k < Settings->Od.size() ? Settings->Od[k] : QString();
    const QString to = Settings && k < Settings->Do.size() ? Settings->Do[k] : QString();
    return PeriodHintText(from, to) + StatPopupHint;
}

PageControls TZStatistika::showType(
    QTableWidget* grid, int type, const QString& classItem, int pageSize, Progress& progress)
{
    if (IsTupleTypeZ(type)) {
        PageControls controls;
        // The reader fills controls with the paging state of the page it read.
        FillStatGrid(grid, ReadTuplePageZ(type, classItem, pageSize, Paging, controls, progress, rowGauge()));
        return controls;
    }
    if (type == szNumbers)
        return ShowWholeGrid(grid, ReadNumberStatsZ(), Paging);
    // A nonzero area size marks an area statistic.
    if (const int size = AreaSizeOfTypeZ(type))
        return ShowWholeGrid(grid, ReadAreaStatsZ(size), Paging);
    if (type == szSums)
        return ShowWholeGrid(grid, ReadSumStatsZ(classItem), Paging);
    // An unknown type leaves the grid untouched and returns default controls.
    return {};
}

PageControls TZStatistika::showCombinationsOf(QTableWidget* grid, int type, int number, Progress& progress)
{
    // All tuples holding the number are read at once, so there is a single page.
    Paging.pageCount = 1;
    return ShowWholeGrid(grid, ReadTuplesOfNumberZ(type, number, progress), Paging);
}

void TZStatistika::BuildChartPopup(QTableWidget* grid)
{
    clearChartPopup(grid);
    QAction* const numbers[] = { Grafsla1, Grafsla2, Grafsla3, Grafsla4, Grafsla5 };
    const int columns = grid->columnCount();
    // Single numbers are told apart from six-column tuple grids by the statistic type, not by the
    // columns.
    const bool singles = columns == 6 && StatType == szNumbers;
    // The column count picks how many number charts are offered. For example, 5 columns give 3 and
    // 7 give 5; a 6-column grid gives 4, or 1 for the single numbers; any other count gives none.
    int shown = 0;
    if (columns == 4)
        shown = 2;
    else if (columns == 5)
        shown = 3;
    else if (columns == 6)
        shown = singles ? 1 : 4;
    else if (columns == 7)
        shown = 5;
    Tiskstatistikysel1->setVisible(singles);
    finishChartPopup(grid, numbers, shown, false, Grafetnosti1, Grafnepadlo1);
}

void TZStatistika::GrafslaClick(QAction* item)
{
    openChartOf(item);
}

void TZStatistika::Grafetnosti1Click()
{
    openChart(ChartModeFrequency);
}

void TZStatistika::Grafnepadlo1Click()
{
    openChart(ChartModeLastDrawn);
}

void TZStatistika::Tiskstatistikysel1Click()
{
    // The print takes the active grid's rows and caption, so it shows what is on screen.
    PreviewNumberStats(NumberStatsPrintOf(StatGridRows(activeGrid()), activeCaption()->text(), Ze40Numbers));
}
