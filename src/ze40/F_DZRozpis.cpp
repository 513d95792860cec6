/*
 * Sets up the shared stored-systems window for 5 ze 40 from one fixed description, and supplies
 * the game's parts. These are the period's draws, the column price from the settings, the bet
 * dialog and the printing of columns. The menu handler opens the window modally on the systems and
 * draw tables of DataZ.
 */
#include "ze40/F_DZRozpis.h"

#include "reports/F_STisk.h"
#include "shell/bets/BetsTab.h"
#include "shell/dialogs/WindowRun.h"
#include "shell/game/GameMainWindow.h"
#include "shell/start/SInit.h"
#include "ze40/F_DataZ.h"
#include "ze40/F_NSazkaZ.h"
#include "ze40/F_Ze40.h"
#include "ze40/ZStatistics.h"

namespace
{
const StoredSystemGame Ze40StoredSystems { { GameId::Ze40, 14, 5, 4, 3, SavedSetsCaller::ZDRozpis,
                                               "Databáze rozpisů - hra 5 ze 40", 364, "z toho je tutovek", "Cena" },
    5, 3, 364, 1, 5, { "Čísla:  ", "" }, true };
} // namespace

TZDRozpis::TZDRozpis(QWidget* parent)
    : TStoredSystemWindow(Ze40StoredSystems, parent)
{
    setObjectName(QStringLiteral("ZDRozpis"));
    FormCreate();
}

// Clears the global only when it still points to this window.
TZDRozpis::~TZDRozpis()
{
    if (ZDRozpis == this)
        ZDRozpis = nullptr;
}

std::optional<DrawList> TZDRozpis::PeriodDraws(StatOutcome& outcome)
{
    return StatPeriodDrawsZ(*this, outcome);
}

int64_t TZDRozpis::ColumnPrice() const
{
    // Without Settings a column costs 0.
    return Settings ? Settings->CastkaZ : 0;
}

bool TZDRozpis::BetColumns(const LottoBetSource& source)
{
    // The Sázky tab is refreshed only when the dialog was shown and the game window and its tab
    // exist.
    const bool shown = ShowBetDialogZ(source);
    if (shown && Ze40 && Ze40->BetsTab)
        Ze40->BetsTab->ShowAllBets();
    return shown;
}

void TZDRozpis::PrintColumns()
{
    PrintSystemColumns(ExpandedSystem, Figures.positions, SystemName(), DataSets().Tisk);
}

void ShowZDRozpis()
{
    RunWindowModally(ZDRozpis, GameWindowWidget());
}

void TZe40::Databzerozpis1Click()
{
    // Without DataZ both tables are passed as null.
    RunStoredSystemsWindow(DataZ ? &DataZ->RozpisZ : nullptr, DataZ ? &DataZ->Data : nullptr, ShowZDRozpis);
}
