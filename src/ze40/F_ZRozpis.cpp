/*
 * Gives the shared full-combination window the 5 ze 40 figures and sends its bet command to the 5
 * ze 40 bet dialog over the lotto source. The window is opened modally from the game window's
 * menu.
 */
#include "ze40/F_ZRozpis.h"

#include "shell/dialogs/WindowRun.h"
#include "ze40/F_NSazkaZ.h"
#include "ze40/F_Ze40.h"

namespace
{
const FullSystemGame Ze40RozpisGame { GameId::Ze40, 5, 5, 4, 6, 14, "Rozpisy čísel - hra 5 ze 40",
    "  Zadejte 5 - 20 čísel  ", 335, 337, 5, "Suma", 0, 0, 304, "&Export rozpisu do", { 44, 43, 45, 44 } };
} // namespace

TZRozpis::TZRozpis(QWidget* parent)
    : TFullSystemWindow(Ze40RozpisGame, parent)
{
}

TZRozpis::~TZRozpis()
{
    // The global is cleared only while it still points at this window.
    if (ZRozpis == this)
        ZRozpis = nullptr;
}

bool TZRozpis::ShowBetDialog()
{
    return ShowBetDialogZ(LottoSource());
}

void ShowZRozpis()
{
    RunWindowModally(ZRozpis, GameWindowWidget());
}

void TZe40::Vlastnrozpis1Click()
{
    ShowZRozpis();
}
