#include "sportka/F_SRozpis.h"

#include "shell/WindowRun.h"
#include "sportka/F_Sazka.h"

#include <QLineEdit>

namespace
{
constexpr int SVyhryHelp = 237;
const FullSystemGame SportkaRozpisGame { GameId::Sportka, 6, 6, 5, 7, 14, "Rozpisy čísel - hra Sportka",
    "  Zadejte 6 - 20 čísel  ", 235, 6, "Suma", 0, 63 };
} // namespace

TSRozpis::TSRozpis(QWidget* parent)
    : TFullSystemWindow(SportkaRozpisGame, parent)
{
}

TSRozpis::~TSRozpis()
{
    if (SRozpis == this)
        SRozpis = nullptr;
}

void TSRozpis::ShowWinTable()
{
    RunWindowModally(SVyhry, SportkaTierRule, EnteredCount, Edit22->text().trimmed().toInt(), SVyhryHelp, this);
    SVyhry = nullptr;
}

bool TSRozpis::ShowBetDialog()
{
    // The Sportka bet dialog is not part of the program yet.
    return false;
}

void ShowSRozpis()
{
    RunWindowModally(SRozpis, GameWindowWidget());
}

void TSportka::Vlastnrozpis1Click()
{
    ShowSRozpis();
}
