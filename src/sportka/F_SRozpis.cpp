/*
 * Sets up the shared full-combination window with the Sportka description and sends its betting to
 * the Sportka bet dialog; the menu command opens it modally under the game window.
 */
#include "sportka/F_SRozpis.h"

#include "shell/dialogs/WindowRun.h"
#include "sportka/F_NSazkaS.h"
#include "sportka/F_Sazka.h"

namespace
{
const FullSystemGame SportkaRozpisGame { GameId::Sportka, 6, 6, 5, 7, 14, "Rozpisy čísel - hra Sportka",
    "  Zadejte 6 - 20 čísel  ", 235, 237, 6, "Suma", 0, 63, 301 };
} // namespace

TSRozpis::TSRozpis(QWidget* parent)
    : TFullSystemWindow(SportkaRozpisGame, parent)
{
}

TSRozpis::~TSRozpis()
{
    // SRozpis is cleared only while it still refers to this window.
    if (SRozpis == this)
        SRozpis = nullptr;
}

bool TSRozpis::ShowBetDialog()
{
    return ShowBetDialogS(LottoSource());
}

void ShowSRozpis()
{
    RunWindowModally(SRozpis, GameWindowWidget());
}

void TSportka::Vlastnrozpis1Click()
{
    ShowSRozpis();
}
