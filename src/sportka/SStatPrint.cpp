/*
 * Copies the first 49 rows and six columns of a statistics panel's grid into text rows, absent
 * cells as empty strings, and prints them under the panel's caption; a smaller grid or absent
 * settings prints nothing.
 */
#include "sportka/SStatPrint.h"

#include "reports/F_TiskA.h"
#include "shell/start/SInit.h"

#include <QTableWidget>

bool Tiskstatistikysel1Click(const QTableWidget& grid, const QString& panelCaption)
{
    constexpr int Numbers = 49;
    if (grid.rowCount() < Numbers || grid.columnCount() < 6 || !Settings)
        return false;
    std::vector<QStringList> rows;
    for (int r = 0; r < Numbers; ++r) {
        QStringList row;
        for (int c = 0; c < 6; ++c) {
            const QTableWidgetItem* item = grid.item(r, c);
            row << (item ? item->text() : QString());
        }
        rows.push_back(row);
    }
    PrintNumberStats(NumberStatsPrintOf(std::move(rows), panelCaption, Numbers));
    return true;
}
