#include "sportka/F_SRozpis.h"

#include "shell/WindowRun.h"
#include "sportka/F_NSazkaS.h"
#include "sportka/F_Sazka.h"

namespace
{
const FullSystemGame SportkaRozpisGame { GameId::Sportka, 6, 6, 5, 7, 14, "Rozpisy čísel - hra Sportka",
    "  Zadejte 6 - 20 čísel  ", 235, 237, 6, "Suma", 0, 63 };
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

bool TSRozpis::ShowBetDialog()
{
    // One system bet of the numbers, or one bet per column of the page shown.
    LottoBetSource source;
    source.mode = SystemBet ? LottoBetMode::FullSystem : LottoBetMode::FullColumns;
    source.bankers = BankerCount;
    if (SystemBet) {
        source.rows.push_back(RunNumbers());
    } else {
        for (const SystemRow& row : PageRows())
            source.rows.emplace_back(row.begin(), row.begin() + ColumnSize);
    }
    return ShowBetDialogS(source);
}

void ShowSRozpis()
{
    RunWindowModally(SRozpis, GameWindowWidget());
}

void TSportka::Vlastnrozpis1Click()
{
    ShowSRozpis();
}
