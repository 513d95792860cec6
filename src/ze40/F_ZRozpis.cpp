#include "ze40/F_ZRozpis.h"

#include "shell/WindowRun.h"

#include <QLineEdit>

namespace
{
constexpr int ZVyhryHelp = 337;
const FullSystemGame Ze40RozpisGame { GameId::Ze40, 5, 5, 4, 6, 14, "Rozpisy čísel - hra 5 ze 40",
    "  Zadejte 5 - 20 čísel  ", 335, 5, "Suma", 0, 0 };
} // namespace

TZRozpis::TZRozpis(QWidget* parent)
    : TFullSystemWindow(Ze40RozpisGame, parent)
{
}

TZRozpis::~TZRozpis()
{
    if (ZRozpis == this)
        ZRozpis = nullptr;
}

void TZRozpis::ShowWinTable()
{
    RunWindowModally(ZVyhry, Ze40TierRule, EnteredCount, Edit22->text().trimmed().toInt(), ZVyhryHelp, this);
    ZVyhry = nullptr;
}

bool TZRozpis::ShowBetDialog()
{
    // The 5 ze 40 bet dialog is not part of the program yet.
    return false;
}

void ShowZRozpis()
{
    RunWindowModally(ZRozpis, GameWindowWidget());
}
