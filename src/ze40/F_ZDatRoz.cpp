/*
 * Gives the shared system editor 5 ze 40's caption and help context, and opens it modally from the
 * game window's menu.
 */
#include "ze40/F_ZDatRoz.h"

#include "shell/dialogs/WindowRun.h"
#include "ze40/F_Ze40.h"

namespace
{
constexpr int zDatRozHelp = 310;
} // namespace

TZDatRoz::TZDatRoz(QWidget* parent)
    : TLottoSystemEditor(GameId::Ze40, ZDatRozCaption, zDatRozHelp, parent)
{
}

TZDatRoz::~TZDatRoz()
{
    if (ZDatRoz == this)
        ZDatRoz = nullptr;
}

void TZe40::Doplnnrozpis1Click()
{
    RunWindowModally(ZDatRoz, this);
}
