#pragma once
// Filling the full-combination windows and reading their page grid in tests.
#include "shell/systems/FullSystemWindow.h"

#include <QLineEdit>
#include <QTableWidget>

#include <vector>

/// Types the numbers into the number edits (the rest emptied), reads them and types the bankers.
inline void EnterSystemNumbers(TFullSystemWindow* w, const std::vector<int>& numbers, const QString& bankers)
{
    for (int i = 0; i < 20; ++i)
        w->NumberEdits[size_t(i)]->setText(i < int(numbers.size()) ? QString::number(numbers[size_t(i)]) : QString());
    w->ReadNumberEdits();
    w->Edit22->setText(bankers);
}

/// The numbers of a row of a grid.
inline std::vector<int> GridRowNumbers(const QTableWidget* grid, int r)
{
    std::vector<int> out;
    for (int c = 0; c < grid->columnCount(); ++c)
        out.push_back(grid->item(r, c) ? grid->item(r, c)->text().toInt() : 0);
    return out;
}
