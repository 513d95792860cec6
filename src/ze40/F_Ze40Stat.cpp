// The 5 ze 40 window's members of its Statistika tab and of the analyses it opens: the global
// analysis, the own analysis, and the panels' state kept in the settings.
#include "ze40/F_Ze40.h"

#include "shell/dialogs/WindowRun.h"
#include "shell/start/SInit.h"
#include "ze40/F_ZGlobalA.h"
#include "ze40/F_ZHist.h"
#include "ze40/F_ZStatTab.h"
#include "ze40/F_ZVlastni.h"

#include <QVBoxLayout>

void TZe40::buildStatisticsTab()
{
    auto* l = new QVBoxLayout(TS2);
    l->setContentsMargins(0, 0, 0, 0);
    Statistika = new TZStatistika(TS2);
    StatTab = Statistika;
    l->addWidget(Statistika);
    ZGlobalResultsReady = [this](bool showPage) {
        ComboBox2Change();
        if (showPage)
            ShowPage(2);
    };
    connect(Statistika, &QObject::destroyed, [] { ZGlobalResultsReady = nullptr; });
}

void TZe40::Globkn1Click()
{
    RunWindowModally(ZGlobal, this);
    // The analysis leaves the draw table unfiltered (a rebuilt cache filtered it to the period):
    // the Data tab's choice applies again.
    ComboBox1Change();
}

void TZe40::Run1Click()
{
    RunWindowModally(ZVlastni, this);
}

void TZe40::Nevhernszenka1Click()
{
    RunWindowModally(ZHist, this);
}
