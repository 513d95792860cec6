/*
 * Fills in the shared statistics tab for Šťastných 10: st10StatGame builds the game descriptor for
 * the base class, and the overrides answer its questions about classes, page counts, paging and
 * hints. They also draw the chosen statistics type into a grid. The constructor builds the popup's
 * actions once, and BuildChartPopup then shows or hides them for each grid by its column count and
 * headers. The chart, print and clipboard items end in shared helpers, the last through a hook
 * installed by the clipboard tab.
 */
#include "st10/F_StatTab.h"

#include "common/StatFiles.h"
#include "platform/Furniture.h"
#include "platform/Prompter.h"
#include "reports/F_TiskA.h"
#include "shell/charts/F_Grafy.h"
#include "shell/start/SInit.h"
#include "st10/F_Vlastni.h"

#include <QAction>
#include <QMenu>
#include <QTableWidget>

namespace
{
StatTabGame st10StatGame()
{
    StatTabGame g;
    g.types = St10StatTypes();
    g.numbers = St10Numbers;
    g.status = QStringLiteral("Šťastných 10");
    g.globalWindowClass = QStringLiteral("TGlobal");
    g.numberStatsFile = NumberStatsFile;
    g.keepTypeOnMissingResult = true;
    g.showChart = [](int mode) { ShowGrafy(mode); };
    return g;
}
} // namespace

TStatistika::TStatistika(QWidget* parent)
    : TStatTab(st10StatGame(), parent)
{
    // Four number-chart items, three with no text yet; BuildChartPopup tells finishChartPopup how
    // many of them are in use.
    Cisla1 = PopMenu1->addAction(QStringLiteral("&Graf čísla"));
    Cisla2 = PopMenu1->addAction(QString());
    Cisla3 = PopMenu1->addAction(QString());
    Cisla4 = PopMenu1->addAction(QString());
    Gcet = PopMenu1->addAction(QStringLiteral("Graf čet&nosti"));
    Gnep = PopMenu1->addAction(QStringLiteral("Graf &nepadlo"));
    Tisk1 = PopMenu1->addAction(QStringLiteral("Tisk &statistiky čísel"));
    N13 = PopMenu1->addSeparator();
    Vloitdoschrnky1 = PopMenu1->addAction(QStringLiteral("&Vložit do schránky"));
    Vloitdoschrnky1->setShortcut(Qt::Key_F5);
    // The grids carry the popup's items: F5 belongs to the grid that has the focus, not to the
    // whole game window.
    Vloitdoschrnky1->setShortcutContext(Qt::WidgetShortcut);
    // Each number item passes itself, so one slot learns which of the four was chosen.
    for (QAction* a : { Cisla1, Cisla2, Cisla3, Cisla4 })
        connect(a, &QAction::triggered, this, [this, a] { CisloClick(a); });
    connect(Gcet, &QAction::triggered, this, &TStatistika::GcetClick);
    connect(Gnep, &QAction::triggered, this, &TStatistika::GnepClick);
    connect(Tisk1, &QAction::triggered, this, &TStatistika::Tisk1Click);
    connect(Vloitdoschrnky1, &QAction::triggered, this, &TStatistika::Vloitdoschrnky1KeyClick);
    Kolik();
}

std::optional<StatClasses> TStatistika::classesOf(int type)
{
    if (!HasClassFile(type))
        return std::nullopt;
    return CountStatRecords(type);
}

int TStatistika::pageCountOf(int, std::optional<long long> n, long long s) const
{
    return PageCountOf(n, s);
}

bool TStatistika::pagingShown(int type, int pages) const
{
    // Example: sums over 5 pages show no paging, and pairs on 1 page show none either.
    return pages >= 2 && type != stSums;
}

QString TStatistika::periodHint(int type) const
{
    // The period stamp is looked up one above the type. The repeats omit the popup hint, since
    // their date grid offers no popup items.
    return PeriodStampText(type + 1) + (type == stRepeats ? QString() : StatPopupHint);
}

PageControls TStatistika::showType(
    QTableWidget* grid, int type, const QString& classItem, int pageSize, Progress& progress)
{
    switch (type) {
    case stNumbers:
        return ShowNumberStats(grid, Paging);
    case stPairs:
        return ShowPairStats(grid, classItem, pageSize, Paging, progress, rowGauge());
    case stTriples:
        return ShowTripleStats(grid, classItem, pageSize, Paging, progress, rowGauge());
    case stQuadruples:
        return ShowQuadrupleStats(grid, classItem, pageSize, Paging, progress, rowGauge());
    case stSums:
        return ShowSumStats(grid, classItem, Paging);
    case stRepeats:
        return ShowRepeatStats(grid, classItem, Paging);
    default:
        // Remaining types are area statistics when ZoneSizeOfType gives a nonzero zone; any other
        // type draws nothing and returns empty controls.
        if (const int zone = ZoneSizeOfType(type))
            return ShowAreaStats(grid, zone, Paging);
        return {};
    }
}

PageControls TStatistika::showCombinationsOf(QTableWidget* grid, int type, int number, Progress& progress)
{
    // Any type other than pairs lists triples.
    return type == stPairs ? ShowPairsOfNumber(grid, number, Paging, progress)
                           : ShowTriplesOfNumber(grid, number, Paging, progress);
}

void TStatistika::sortGrid(QTableWidget* grid, int type, int order)
{
    SortStatGrid(grid, type, order);
}

void TStatistika::rowSelected(int p, int row)
{
    QTableWidget* grid = p == 0 ? StringGrid1 : StringGrid2;
    // In the repeats, choosing a row puts the text of its third column into the status line; panel
    // 0 means the first grid and any other panel the second.
    if (StatType == stRepeats && row >= 0 && grid->item(row, 2))
        setStatus(grid->item(row, 2)->text());
}

void TStatistika::BuildChartPopup(QTableWidget* grid)
{
    if (grid->columnCount() > 0 && grid->horizontalHeaderItem(0)
        && grid->horizontalHeaderItem(0)->text() == QStringLiteral("Datum")) {
        // The repeats' dates offer nothing; the other grids keep their items as they are.
        for (QAction* a : grid->actions())
            grid->removeAction(a);
        return;
    }
    clearChartPopup(grid);
    QAction* const numbers[] = { Cisla1, Cisla2, Cisla3, Cisla4 };
    const int columns = grid->columnCount();
    const bool singles = columns == 6 && grid->horizontalHeaderItem(1)
        && grid->horizontalHeaderItem(1)->text() == QStringLiteral("Čet");
    int shown = 0;
    // Number items in use by grid width: 4 columns give 2, 5 give 3, the singles give 1, other
    // 6-column grids give 4, and any other width gives none.
    if (columns == 4)
        shown = 2;
    else if (columns == 5)
        shown = 3;
    else if (singles)
        shown = 1;
    else if (columns == 6)
        shown = 4;
    // Printing is offered only for the singles; the separator and the clipboard item appear only
    // for tuple types.
    Tisk1->setVisible(singles);
    const bool tuples = IsTupleType(StatType);
    N13->setVisible(tuples);
    Vloitdoschrnky1->setVisible(tuples);
    finishChartPopup(grid, numbers, shown, false, Gcet, Gnep);
}

void TStatistika::CisloClick(QAction* item)
{
    openChartOf(item);
}

void TStatistika::GcetClick()
{
    openChart(ChartModeFrequency);
}

void TStatistika::GnepClick()
{
    openChart(ChartModeLastDrawn);
}

void TStatistika::Tisk1Click()
{
    // Prints the rows of the active grid under its caption, with the game's numbers.
    PrintNumberStats(NumberStatsPrintOf(StatGridRows(activeGrid()), activeCaption()->text(), St10Numbers));
}

void TStatistika::Vloitdoschrnky1KeyClick()
{
    // The clipboard tests its capacity before the kind of the statistics: a full clipboard beeps
    // for single numbers too.
    if (!St10GridRowsToClipboard) {
        MessageDlg(ClipboardMissingText, MsgType::Information, mbOK);
        return;
    }
    St10GridRowsToClipboard(activeGrid());
}
