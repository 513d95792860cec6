#pragma once
// The 5 ze 40 full-combination window: five numbers a column of 5 to 20 of the player's numbers
// with 0 to 4 bankers, and the tier win table of its system.
#include "shell/systems/FullSystemWindow.h"

class TZRozpis : public TFullSystemWindow
{
    Q_OBJECT
public:
    explicit TZRozpis(QWidget* parent = nullptr);
    ~TZRozpis() override;

protected:
    bool ShowBetDialog() override;
};
inline TZRozpis* ZRozpis = nullptr;
using TZVyhry = TTierVyhry;
inline TZVyhry*& ZVyhry = TierWinTable;

/// Opens the full-combination window from the game window's menu.
void ShowZRozpis();
