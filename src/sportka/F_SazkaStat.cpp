// The Statistika tab of the Sportka window, the window's members that drive it, and its own
// analysis and search for the tickets longest without a win.
#include "sportka/F_SazkaStat.h"

#include "platform/Furniture.h"
#include "platform/Prompter.h"
#include "platform/Table.h"
#include "shell/dialogs/DialogSupport.h"
#include "shell/start/SInit.h"
#include "sportka/F_DataS.h"
#include "sportka/F_Hist.h"
#include "sportka/F_SGrafy.h"
#include "sportka/F_SVlastni.h"
#include "sportka/F_Sazka.h"
#include "sportka/SStatPrint.h"

#include <QAction>
#include <QMenu>
#include <QTableWidget>
#include <QVBoxLayout>

namespace
{
// Describes the Sportka statistics to the shared tab. Class lists exist only for combination types
// and sums, and they are read for DniS days (0 without settings). Combination types are re-sorted
// after being shown, but only pairs to quintuples are re-sorted after a page change.
StatTabGame sportkaStatGame()
{
    StatTabGame g;
    g.types = SportkaStatTypes();
    g.numbers = SportkaNumbers;
    g.status = QStringLiteral("Sportka I a II tah");
    g.globalWindowClass = QStringLiteral("TSGlobal");
    g.numberStatsFile = NumberStatsFileS;
    g.showChart = [](int mode) { ShowSgrafy(mode); };
    g.classes = [](int type) -> std::optional<StatClasses> {
        if (!CombinationSizeOfTypeS(type) && type != ssSums)
            return std::nullopt;
        return LoadFrequencyListS(type, Settings ? Settings->DniS : 0);
    };
    g.sortRows = SortStatRowsS;
    g.sortsAfterShow = [](int type) { return CombinationSizeOfTypeS(type) != 0; };
    g.sortsAfterPage = [](int type) { return type >= ssPairs && type <= ssQuintuples; };
    return g;
}

QString stampOfS(const std::array<QString, 21>& stamps, int slot)
{
    // Only slots 1 to 20 carry a stamp; slot 0 or any other slot yields an empty string.
    return slot >= 1 && slot < static_cast<int>(stamps.size()) ? stamps[static_cast<size_t>(slot)] : QString();
}
} // namespace

int PeriodSlotOfTypeS(int type)
{
    // Indexed by type; out-of-range types get slot 0, and so an empty stamp. The weekday type's
    // hint reads slots 11 to 14 directly.
    static constexpr int typeSlots[] = { 1, 17, 16, 20, 19, 2, 3, 4, 5, 6, 7, 8, 9, 0, 15 };
    return type >= 0 && type < StatTypeCountS ? typeSlots[type] : 0;
}

TSStatistika::TSStatistika(QWidget* parent)
    : TStatTab(sportkaStatGame(), parent)
{
    // The seven number-chart items are created first, in order C11 to C71. The frequency,
    // last-drawn and print items follow in PopMenu1, and Kolik runs only after all of them exist.
    for (QAction** a : { &C11, &C21, &C31, &C41, &C51, &C61, &C71 })
        *a = addNumberChartItem();
    C81 = PopMenu1->addAction(QStringLiteral("Graf čet&nosti"));
    C91 = PopMenu1->addAction(QStringLiteral("Graf nepa&dlo"));
    Tiskstatistikysel1 = PopMenu1->addAction(QStringLiteral("Tisk &statistiky čísel"));
    connect(C81, &QAction::triggered, this, &TSStatistika::C81Click);
    connect(C91, &QAction::triggered, this, &TSStatistika::C91Click);
    connect(Tiskstatistikysel1, &QAction::triggered, this, &TSStatistika::Tiskstatistikysel1Click);
    Kolik();
}

QString TSStatistika::periodHint(int type) const
{
    // Without settings there is no hint at all. Otherwise StatPopupHint is always appended.
    if (!Settings)
        return {};
    const auto& od = Settings->Od;
    const auto& to = Settings->Do;
    QString hint;
    if (type == ssWeekdays)
        hint = QStringLiteral("Neděle I. tah - rozmezí od ") + stampOfS(od, 12) + QStringLiteral("  do ")
            + stampOfS(to, 12) + QStringLiteral("@Neděle II.tah - rozmezí od ") + stampOfS(od, 11)
            + QStringLiteral("  do ") + stampOfS(to, 11) + QStringLiteral("@Středa I. tah - rozmezí od ")
            + stampOfS(od, 13) + QStringLiteral("  do ") + stampOfS(to, 13)
            + QStringLiteral("@Středa II.tah - rozmezí od ") + stampOfS(od, 14) + QStringLiteral("  do ")
            + stampOfS(to, 14);
    else {
        const int k = PeriodSlotOfTypeS(type);
        hint = PeriodHintText(stampOfS(od, k), stampOfS(to, k));
    }
    return hint + StatPopupHint;
}

PageControls TSStatistika::showType(
    QTableWidget* grid, int type, const QString& classItem, int pageSize, Progress& progress)
{
    // Combination types read one page of pageSize rows, and the reader fills the page controls.
    // Every other type fills the whole grid at once.
    if (CombinationSizeOfTypeS(type)) {
        PageControls controls;
        FillStatGrid(grid, ReadCombinationPageS(type, classItem, pageSize, Paging, controls, progress, rowGauge()));
        return controls;
    }
    PageControls controls;
    switch (type) {
    case ssNumbers:
        controls = ShowWholeGrid(grid, ReadNumberStatsS(), Paging);
        break;
    case ssExtraNumbers:
        controls = ShowWholeGrid(grid, ReadAdditionalNumberStatsS(), Paging);
        break;
    case ssWeekdays:
        controls = ShowWholeGrid(grid, ReadWeekdayStatsS(), Paging);
        break;
    case ssSums:
        controls = ShowWholeGrid(grid, ReadSumStatsS(classItem), Paging);
        break;
    default:
        // Area types are recognised by a non-zero size; any other type leaves the grid untouched
        // and returns default controls.
        if (const int size = AreaSizeOfTypeS(type))
            controls = ShowWholeGrid(grid, ReadAreaStatsS(size), Paging);
        break;
    }
    return controls;
}

PageControls TSStatistika::showCombinationsOf(QTableWidget* grid, int type, int number, Progress& progress)
{
    const StatGrid g = CombinationsOfNumberS(type, number, progress);
    const PageControls controls = ShowWholeGrid(grid, g, Paging);
    // A single row with an empty first cell means nothing was found and counts as 0; otherwise
    // every row counts.
    FoundCount = g.rows.size() == 1 && g.rows.front().first().isEmpty() ? 0 : static_cast<long long>(g.rows.size());
    return controls;
}

// The grid's column count decides how many row-number charts the popup offers. For example, 3
// columns offer 1; 4 offer 2 only when the first header is "č.1", else none; 5 offer 3; 7, 8 and 9
// offer 5, 6 and 7.
void TSStatistika::BuildChartPopup(QTableWidget* grid)
{
    clearChartPopup(grid);
    QAction* const numbers[] = { C11, C21, C31, C41, C51, C61, C71 };
    const int columns = grid->columnCount();
    const QTableWidgetItem* head = grid->horizontalHeaderItem(0);
    int shown = 0;
    switch (columns) {
    case 3: // additional numbers: the chart of the row's number
    case 4: // pairs; the sums chart nothing
        shown = columns == 3 ? 1 : head && head->text() == QStringLiteral("č.1") ? 2 : 0;
        break;
    case 5:
        shown = 3;
        break;
    case 6: // quadruples; the single numbers and the weekday table also offer their print
        // Six columns are either quadruples (4 charts, print hidden) or another table (1 chart,
        // print shown). Only this case changes the print item's visibility.
        shown = StatType == ssQuadruples ? 4 : 1;
        Tiskstatistikysel1->setVisible(StatType != ssQuadruples);
        break;
    case 7:
        shown = 5;
        break;
    case 8:
        shown = 6;
        break;
    case 9:
        shown = 7;
        break;
    default:
        break;
    }
    finishChartPopup(grid, numbers, shown, true, C81, C91);
}

void TSStatistika::ChartItemClick(QAction* item)
{
    openChartOf(item);
}

void TSStatistika::C81Click()
{
    openChart(ChartModeFrequency);
}

void TSStatistika::C91Click()
{
    openChart(ChartModeLastDrawn);
}

// The leading :: calls the free print function of the same name, with the active grid and its
// caption text.
void TSStatistika::Tiskstatistikysel1Click()
{
    ::Tiskstatistikysel1Click(*activeGrid(), activeCaption()->text());
}

// ---------------------------------------------------------------------------------------------
// The window's members of the tab

void TSportka::buildStatisticsTab()
{
    auto* l = new QVBoxLayout(TS2);
    l->setContentsMargins(0, 0, 0, 0);
    Statistika = new TSStatistika(TS2);
    // StatTab and Statistika point to the same widget.
    StatTab = Statistika;
    l->addWidget(Statistika);
}

void TSportka::Run1Click()
{
    // The Data tab's grid stays still while the analysis walks the draws.
    if (!DataS) {
        ShowModalForm(SVlastni, this);
        return;
    }
    // The scope lasts until the function returns, so the Data grid stays disabled for the whole
    // modal run.
    ControlsDisabledScope frozen(DataS->Data);
    ShowModalForm(SVlastni, this);
}

void TSportka::Nevhernszenka1Click()
{
    // Opens the search for the tickets longest without a win as a modal window.
    ShowModalForm(Hist, this);
}
