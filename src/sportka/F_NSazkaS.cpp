/*
 * Creates the Sportka bet dialog on the shared column-game dialog, using DataS's players and bets
 * and the Sportka bets tab. It keeps NSazkaS on the live instance and opens it only when DataS
 * exists and the players allow it.
 */
#include "sportka/F_NSazkaS.h"

#include "platform/Prompter.h"
#include "sportka/F_DataS.h"
#include "sportka/F_Sazka.h"

TNSazkaS::TNSazkaS(const LottoBetSource& source, QWidget* parent)
    : TLottoBetDialog(GameId::Sportka, source, DataS->Hraci, DataS->Sazky, Sportka ? Sportka->BetsTab : nullptr, parent)
{
    NSazkaS = this;
    setObjectName(QStringLiteral("NSazkaS"));
}

TNSazkaS::~TNSazkaS()
{
    if (NSazkaS == this)
        NSazkaS = nullptr;
}

bool ShowBetDialogS(const LottoBetSource& source)
{
    if (!DataS || !MayOpenLottoBetDialog(DataS->Hraci))
        return false;
    ShowModalForm(NSazkaS, source, Sportka);
    return true;
}
