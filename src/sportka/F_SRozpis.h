#pragma once
// The Sportka full-combination window: six numbers a column of 6 to 20 of the player's numbers
// with 0 to 5 bankers, and the tier win table of its system.
#include "shell/systems/FullSystemWindow.h"

class TSRozpis : public TFullSystemWindow
{
    Q_OBJECT
public:
    explicit TSRozpis(QWidget* parent = nullptr);
    ~TSRozpis() override;

protected:
    bool ShowBetDialog() override;
};
inline TSRozpis* SRozpis = nullptr;
using TSVyhry = TTierVyhry;
inline TSVyhry*& SVyhry = TierWinTable;

/// Opens the full-combination window from the game window's menu.
void ShowSRozpis();
