#pragma once
// The Statistika tab of the Sportka window: the games' shared tab with the Sportka statistics
// views, its popup of charts and the print of the single numbers.
#include "shell/game/StatTab.h"
#include "sportka/SStatViews.h"

class QAction;

class TSStatistika : public TStatTab
{
    Q_OBJECT
public:
    explicit TSStatistika(QWidget* parent = nullptr);

    /// The popup's items: C11..C71 the charts of a row's numbers, C81 "Graf četnosti", C91 "Graf
    /// nepadlo", Tiskstatistikysel1 the print of the single numbers.
    QAction *C11, *C21, *C31, *C41, *C51, *C61, *C71, *C81, *C91, *Tiskstatistikysel1;

    /// The hint of a type's grid: the period it was computed for.
    QString periodHint(int type) const override;

public slots:
    void BuildChartPopup(QTableWidget* grid) override;
    void ChartItemClick(QAction* item);
    void C81Click();
    void C91Click();
    void Tiskstatistikysel1Click();

protected:
    PageControls showType(
        QTableWidget* grid, int type, const QString& classItem, int pageSize, Progress& progress) override;
    PageControls showCombinationsOf(QTableWidget* grid, int type, int number, Progress& progress) override;
};

/// The period slot of Od/Do that stamps a type (type 13 uses four: see its hint).
int PeriodSlotOfTypeS(int type);
