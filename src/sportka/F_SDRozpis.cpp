/*
 * Adapts the shared stored-systems window to Sportka: the constructor hands the base class the
 * Sportka description block, and the overrides supply the base class's hooks, namely the period's
 * draws, the column price from the settings, betting and printing. The menu command passes the
 * rozpis and data tables only when DataS exists, and the window itself runs modally under the game
 * window.
 */
#include "sportka/F_SDRozpis.h"

#include "reports/F_STisk.h"
#include "shell/bets/BetsTab.h"
#include "shell/dialogs/WindowRun.h"
#include "shell/game/GameMainWindow.h"
#include "shell/start/SInit.h"
#include "sportka/F_DataS.h"
#include "sportka/F_NSazkaS.h"
#include "sportka/F_Sazka.h"
#include "sportka/SStatistics.h"

namespace
{
const StoredSystemGame SportkaStoredSystems { { GameId::Sportka, 14, 6, 5, 2, SavedSetsCaller::SDRozpis,
                                                  "Databáze rozpisů - hra Sportka", 264, "z toho je tutovek", "Cena" },
    6, 5, 265, 2, 7, { "Čísla:  I.", "II." } };
} // namespace

TSDRozpis::TSDRozpis(QWidget* parent)
    : TStoredSystemWindow(SportkaStoredSystems, parent)
{
    setObjectName(QStringLiteral("SDRozpis"));
    FormCreate();
}

TSDRozpis::~TSDRozpis()
{
    // Clears the global only while it still points here, so a pointer to another instance is left
    // alone.
    if (SDRozpis == this)
        SDRozpis = nullptr;
}

std::optional<DrawList> TSDRozpis::PeriodDraws(StatOutcome& outcome)
{
    return PeriodDrawsS(*this, outcome);
}

int64_t TSDRozpis::ColumnPrice() const
{
    // Before any settings are loaded the price is 0 rather than a read through a null pointer.
    return Settings ? Settings->CastkaS : 0;
}

bool TSDRozpis::BetColumns(const LottoBetSource& source)
{
    const bool shown = ShowBetDialogS(source);
    // The bets tab is refreshed only when the bet dialog reported it was shown and the main window
    // with its bets tab exists.
    if (shown && Sportka && Sportka->BetsTab)
        Sportka->BetsTab->ShowAllBets();
    return shown;
}

void TSDRozpis::PrintColumns()
{
    PrintSystemColumns(ExpandedSystem, Figures.positions, SystemName(), DataSets().Tisk);
}

void ShowSDRozpis()
{
    RunWindowModally(SDRozpis, GameWindowWidget());
}

void TSportka::Databzerozpis1Click()
{
    RunStoredSystemsWindow(DataS ? &DataS->Rozpis : nullptr, DataS ? &DataS->Data : nullptr, ShowSDRozpis);
}
