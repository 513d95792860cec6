#pragma once
// The Sportka full-combination window and the win table of its system: six numbers a column of
// 6 to 20 of the player's numbers with 0 to 5 bankers.
#include "shell/FullSystemWindow.h"

class TSRozpis : public TFullSystemWindow
{
    Q_OBJECT
public:
    explicit TSRozpis(QWidget* parent = nullptr);
    ~TSRozpis() override;

protected:
    void ShowWinTable() override;
    bool ShowBetDialog() override;
};
inline TSRozpis* SRozpis = nullptr;

/// The win table of the window's system.
using TSVyhry = TTierVyhry;
inline TSVyhry* SVyhry = nullptr;

/// Opens the full-combination window from the Sportka window's menu.
void ShowSRozpis();
