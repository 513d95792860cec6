#pragma once
// The stored Sportka systems window: columns of six numbers scored over both draws of each draw
// day in five prize tiers.
#include "shell/systems/StoredSystemWindow.h"

class TSDRozpis : public TStoredSystemWindow
{
    Q_OBJECT
public:
    explicit TSDRozpis(QWidget* parent = nullptr);
    ~TSDRozpis() override;

protected:
    std::optional<DrawList> PeriodDraws(StatOutcome& outcome) override;
    int64_t ColumnPrice() const override;
    bool BetColumns(const LottoBetSource& source) override;
    void PrintColumns() override;
};
inline TSDRozpis* SDRozpis = nullptr;

/// Opens the window from the game window's menu (the caller checked that systems exist).
void ShowSDRozpis();
