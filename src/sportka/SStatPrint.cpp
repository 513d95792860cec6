#include "sportka/SStatPrint.h"

#include "reports/F_TiskA.h"
#include "shell/SInit.h"

#include <QTableWidget>

bool Tiskstatistikysel1Click(const QTableWidget& grid, const QString& panelCaption)
{
    constexpr int Numbers = 49;
    if (grid.rowCount() < Numbers || grid.columnCount() < 6 || !Settings)
        return false;
    NumberStatsPrint p;
    for (int r = 0; r < Numbers; ++r) {
        QStringList row;
        for (int c = 0; c < 6; ++c) {
            const QTableWidgetItem* item = grid.item(r, c);
            row << (item ? item->text() : QString());
        }
        p.rows.push_back(row);
    }
    p.panelCaption = panelCaption;
    p.from = Settings->Od[1];
    p.to = Settings->Do[1];
    p.vypC = Settings->VypC;
    p.vypN = Settings->VypN;
    p.vypZ = Settings->VypZ;
    p.vypR = Settings->VypR;
    p.numbers = Numbers;
    PrintNumberStats(p);
    return true;
}
