/*
 * Rebuilds and checks the 5 ze 40 draw cache. Without the data window, a rebuild only sets ZmenaZ
 * to 1. A rebuild that leaves ZmenaZ at 0 stores the period's sum figures and passes them on to
 * the open game window.
 */
#include "ze40/ZDrawCache.h"

#include "shell/game/DrawCacheBuild.h"
#include "shell/start/SInit.h"
#include "ze40/F_DataZ.h"
#include "ze40/F_Ze40.h"

void PrepareDrawDataFileZ(Progress& progress)
{
    if (DataZ)
        PrepareDrawDataFileZ(DataZ->Data, progress);
    else if (Settings)
        Settings->ZmenaZ = 1;
}

void PrepareDrawDataFileZ(TTable& data, Progress& progress)
{
    const DrawList period = PrepareGameDrawCache(GameId::Ze40, data, NoDrawsForCacheMessageZ, progress);
    if (!Settings || Settings->ZmenaZ != 0)
        return;
    StorePeriodSumFigures(GameId::Ze40, period);
    if (Ze40)
        Ze40->PeriodFiguresChanged();
}

void CheckDrawDataFileZ()
{
    CheckGameDrawCache(GameId::Ze40);
}
