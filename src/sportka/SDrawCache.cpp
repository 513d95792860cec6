/*
 * Connects the Sportka draw table to the shared draw-cache routines. A rebuild stores the period's
 * sum figures and shows them on the window only when ZmenaS is 0 afterwards. Without the data
 * module, only ZmenaS is set to 1.
 */
#include "sportka/SDrawCache.h"

#include "shell/game/DrawCacheBuild.h"
#include "shell/start/SInit.h"
#include "sportka/F_DataS.h"
#include "sportka/F_Sazka.h"

void PrepareDrawDataFileS(Progress& progress)
{
    if (DataS)
        PrepareDrawDataFileS(DataS->Data, progress);
    else if (Settings)
        Settings->ZmenaS = 1;
}

void PrepareDrawDataFileS(TTable& data, Progress& progress)
{
    const DrawList period = PrepareGameDrawCache(GameId::Sportka, data, NoDrawsForCacheMessage, progress);
    if (!Settings || Settings->ZmenaS != 0)
        return;
    StorePeriodSumFigures(GameId::Sportka, period);
    if (Sportka)
        Sportka->ShowSumFigures();
}

void CheckDrawDataFileS()
{
    CheckGameDrawCache(GameId::Sportka);
}
