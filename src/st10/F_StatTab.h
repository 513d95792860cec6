#pragma once
// The Statistika tab of the Šťastných 10 window: the games' shared tab with the Šťastných 10
// statistics, its popup of charts, the print of the single numbers and the clipboard insert of
// the shown combinations.
#include "shell/game/StatTab.h"
#include "st10/F_Global.h"
#include "st10/StatPanels.h"

#include <functional>

class QAction;

/// Puts the rows of a statistics grid into the clipboard; installed by the clipboard tab.
inline std::function<void(QTableWidget* grid)> St10GridRowsToClipboard;

class TStatistika : public TStatTab
{
    Q_OBJECT
public:
    explicit TStatistika(QWidget* parent = nullptr);

    QAction *Cisla1, *Cisla2, *Cisla3, *Cisla4, *Gcet, *Gnep, *Tisk1, *N13, *Vloitdoschrnky1;

public slots:
    void BuildChartPopup(QTableWidget* grid) override;
    void CisloClick(QAction* item);
    void GcetClick();
    void GnepClick();
    void Tisk1Click();
    void Vloitdoschrnky1KeyClick();

protected:
    std::optional<StatClasses> classesOf(int type) override;
    int pageCountOf(int type, std::optional<long long> n, long long s) const override;
    bool pagingShown(int type, int pages) const override;
    QString periodHint(int type) const override;
    PageControls showType(
        QTableWidget* grid, int type, const QString& classItem, int pageSize, Progress& progress) override;
    PageControls showCombinationsOf(QTableWidget* grid, int type, int number, Progress& progress) override;
    void sortGrid(QTableWidget* grid, int type, int order) override;
    void rowSelected(int panel, int row) override;
    void gridF5() override { Vloitdoschrnky1KeyClick(); }
};
