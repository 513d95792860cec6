/*
 * Opens the shared bet dialog on the 5 ze 40 players and bets. ShowBetDialogZ opens it only when
 * DataZ exists and MayOpenLottoBetDialog allows it.
 */
#include "ze40/F_NSazkaZ.h"

#include "ze40/F_DataZ.h"
#include "ze40/F_Ze40.h"

// DataZ is read without a check, so the dialog must be created only while DataZ is set.
TNSazkaZ::TNSazkaZ(const LottoBetSource& source, QWidget* parent)
    : TLottoBetDialog(GameId::Ze40, source, DataZ->Hraci, DataZ->Sazky, Ze40 ? Ze40->BetsTab : nullptr, parent)
{
    NSazkaZ = this;
    setObjectName(QStringLiteral("NSazkaZ"));
}

TNSazkaZ::~TNSazkaZ()
{
    if (NSazkaZ == this)
        NSazkaZ = nullptr;
}

bool ShowBetDialogZ(const LottoBetSource& source)
{
    if (!DataZ || !MayOpenLottoBetDialog(DataZ->Hraci))
        return false;
    ShowModalForm(NSazkaZ, source, Ze40);
    return true;
}
