/*
 * Builds the Sportka systems editor on the shared editor with its caption and help; the Sportka
 * window's menu command runs it modally.
 */
#include "sportka/F_DataRozpis.h"

#include "shell/dialogs/WindowRun.h"
#include "sportka/F_Sazka.h"

namespace
{
constexpr int dataRozpisHelp = 210;
} // namespace

TDataRozpis::TDataRozpis(QWidget* parent)
    : TLottoSystemEditor(GameId::Sportka, DataRozpisCaption, dataRozpisHelp, parent)
{
}

TDataRozpis::~TDataRozpis()
{
    // The global pointer is cleared only when it still points at this editor.
    if (DataRozpis == this)
        DataRozpis = nullptr;
}

void TSportka::Doplnnrozpis1Click()
{
    RunWindowModally(DataRozpis, this);
}
