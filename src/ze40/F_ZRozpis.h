#pragma once
// The 5 ze 40 full-combination window and the win table of its system: five numbers a column of
// 5 to 20 of the player's numbers with 0 to 4 bankers.
#include "shell/FullSystemWindow.h"

class TZRozpis : public TFullSystemWindow
{
    Q_OBJECT
public:
    explicit TZRozpis(QWidget* parent = nullptr);
    ~TZRozpis() override;

protected:
    void ShowWinTable() override;
    bool ShowBetDialog() override;
};
inline TZRozpis* ZRozpis = nullptr;

/// The win table of the window's system.
using TZVyhry = TTierVyhry;
inline TZVyhry* ZVyhry = nullptr;

/// Opens the full-combination window from the 5 ze 40 window's menu.
void ShowZRozpis();
