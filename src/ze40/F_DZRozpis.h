#pragma once
// The stored 5 ze 40 systems window: columns of five numbers scored over each draw in three prize
// tiers.
#include "shell/systems/StoredSystemWindow.h"

class TZDRozpis : public TStoredSystemWindow
{
    Q_OBJECT
public:
    explicit TZDRozpis(QWidget* parent = nullptr);
    ~TZDRozpis() override;

protected:
    std::optional<DrawList> PeriodDraws(StatOutcome& outcome) override;
    int64_t ColumnPrice() const override;
    bool BetColumns(const LottoBetSource& source) override;
    void PrintColumns() override;
};
inline TZDRozpis* ZDRozpis = nullptr;

/// Opens the window from the game window's menu (the caller checked that systems exist).
void ShowZDRozpis();
