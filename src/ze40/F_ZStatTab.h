#pragma once
// The Statistika tab of the 5 ze 40 window: the games' shared tab with the 5 ze 40 statistics, its
// popup of charts and the print of the single numbers.
#include "shell/game/StatTab.h"

class QAction;

class TZStatistika : public TStatTab
{
    Q_OBJECT
public:
    explicit TZStatistika(QWidget* parent = nullptr);

    QAction *Grafsla1, *Grafsla2, *Grafsla3, *Grafsla4, *Grafsla5, *Grafetnosti1, *Grafnepadlo1, *Tiskstatistikysel1;

public slots:
    void BuildChartPopup(QTableWidget* grid) override;
    void GrafslaClick(QAction* item);
    void Grafetnosti1Click();
    void Grafnepadlo1Click();
    void Tiskstatistikysel1Click();

protected:
    int pageCountOf(int type, std::optional<long long> n, long long s) const override;
    QString periodHint(int type) const override;
    PageControls showType(
        QTableWidget* grid, int type, const QString& classItem, int pageSize, Progress& progress) override;
    PageControls showCombinationsOf(QTableWidget* grid, int type, int number, Progress& progress) override;
};
