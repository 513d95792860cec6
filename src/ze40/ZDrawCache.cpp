#include "ze40/ZDrawCache.h"

#include "platform/Errors.h"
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
    DrawList period;
    try {
        period = PrepareGameDrawCache(GameId::Ze40, data, NoDrawsForCacheMessageZ, progress);
    } catch (const InOutError&) {
        // The cache could not be written: it stays stale and its reader says so.
        return;
    }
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
