#include "ze40/F_ZStatTab.h"

#include "reports/F_TiskA.h"
#include "shell/F_Grafy.h"
#include "shell/SInit.h"
#include "ze40/ZStatViews.h"
#include "ze40/ZStatistics.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTableWidget>

#include <algorithm>

namespace
{
StatTabGame Ze40StatGame()
{
    StatTabGame g;
    g.types = Ze40StatTypes();
    g.numbers = Ze40Numbers;
    g.status = QStringLiteral("5 ze 40");
    g.globalWindowClass = QStringLiteral("TZGlobal");
    g.numberStatsFile = NumberStatsFileZ;
    g.showChart = [](int mode) { ShowGrafy(mode, GameId::Ze40); };
    return g;
}

/// The quadruple and quintuple files are in the order of the draws, not of the numbers.
bool UnorderedFileZ(int type)
{
    return type == szQuadruples || type == szQuintuples;
}
} // namespace

TZStatistika::TZStatistika(QWidget* parent)
    : TStatTab(Ze40StatGame(), parent)
{
    Grafsla1 = PopMenu1->addAction(QStringLiteral("Graf čísla"));
    Grafsla2 = PopMenu1->addAction(QStringLiteral("Graf čísla"));
    Grafsla3 = PopMenu1->addAction(QStringLiteral("Graf čísla"));
    Grafsla4 = PopMenu1->addAction(QStringLiteral("Graf čísla"));
    Grafsla5 = PopMenu1->addAction(QStringLiteral("Graf čísla"));
    Grafetnosti1 = PopMenu1->addAction(QStringLiteral("Graf četnosti"));
    Grafnepadlo1 = PopMenu1->addAction(QStringLiteral("Graf nepadlo"));
    Tiskstatistikysel1 = PopMenu1->addAction(QStringLiteral("Tisk &statistiky čísel"));
    for (QAction* a : { Grafsla1, Grafsla2, Grafsla3, Grafsla4, Grafsla5 })
        connect(a, &QAction::triggered, this, [this, a] { GrafslaClick(a); });
    connect(Grafetnosti1, &QAction::triggered, this, &TZStatistika::Grafetnosti1Click);
    connect(Grafnepadlo1, &QAction::triggered, this, &TZStatistika::Grafnepadlo1Click);
    connect(Tiskstatistikysel1, &QAction::triggered, this, &TZStatistika::Tiskstatistikysel1Click);
    Kolik();
}

std::optional<StatClasses> TZStatistika::classesOf(int type)
{
    if (!IsTupleTypeZ(type) && type != szSums)
        return std::nullopt;
    return ReadClassesZ(type, Settings ? Settings->DniZ : 0);
}

int TZStatistika::pageCountOf(int type, std::optional<long long> n, long long s) const
{
    return IsTupleTypeZ(type) ? PageCountZ(n, s) : 1;
}

QString TZStatistika::periodHint(int type) const
{
    const size_t k = static_cast<size_t>(StampSlotOfTypeZ(type));
    const QString from = Settings && k < Settings->Od.size() ? Settings->Od[k] : QString();
    const QString to = Settings && k < Settings->Do.size() ? Settings->Do[k] : QString();
    return QStringLiteral("Spočítáno v rozmezí@od ") + from + QStringLiteral("@do ") + to + StatPopupHint;
}

PageControls TZStatistika::showType(
    QTableWidget* grid, int type, const QString& classItem, int pageSize, Progress& progress)
{
    if (IsTupleTypeZ(type)) {
        PageControls controls;
        FillStatGrid(grid, ReadTuplePageZ(type, classItem, pageSize, Paging, controls, progress));
        return controls;
    }
    if (type == szNumbers)
        return ShowWholeGrid(grid, ReadNumberStatsZ(), Paging);
    if (const int size = AreaSizeOfTypeZ(type))
        return ShowWholeGrid(grid, ReadAreaStatsZ(size), Paging);
    if (type == szSums)
        return ShowWholeGrid(grid, ReadSumStatsZ(classItem), Paging);
    return {};
}

PageControls TZStatistika::showCombinationsOf(QTableWidget* grid, int type, int number, Progress& progress)
{
    Paging.pageCount = 1;
    return ShowWholeGrid(grid, ReadTuplesOfNumberZ(type, number, progress), Paging);
}

void TZStatistika::sortGrid(QTableWidget* grid, int type, int order)
{
    std::vector<QStringList> rows = StatGridRows(grid);
    // The draw-ordered files sort even before a sort order was chosen: by the numbers.
    SortStatRowsZ(type, rows, std::max(order, 0));
    SetStatGridRows(grid, rows);
}

bool TZStatistika::sortsAfterShow(int type) const
{
    return UnorderedFileZ(type);
}

bool TZStatistika::sortsAfterPage(int type) const
{
    return UnorderedFileZ(type);
}

void TZStatistika::BuildChartPopup(QTableWidget* grid)
{
    clearChartPopup(grid);
    QAction* const numbers[] = { Grafsla1, Grafsla2, Grafsla3, Grafsla4, Grafsla5 };
    const int columns = grid->columnCount();
    const bool singles = columns == 6 && StatType == szNumbers;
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
    PreviewNumberStats(NumberStatsPrintOf(StatGridRows(activeGrid()), activeCaption()->text(), Ze40Numbers));
}
