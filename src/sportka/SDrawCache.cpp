#include "sportka/SDrawCache.h"

#include "shell/DrawCacheBuild.h"
#include "shell/SInit.h"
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
    const PeriodSumFigures f = SumFigures(period, GameId::Sportka);
    Settings->PrumS = f.average;
    Settings->Max = f.largest;
    Settings->Min = f.smallest;
    for (int i = 1; i <= 7; ++i)
        Settings->Pomer[static_cast<size_t>(i)] = f.split[static_cast<size_t>(i)];
    if (Sportka)
        Sportka->ShowSumFigures();
}

void CheckDrawDataFileS()
{
    CheckGameDrawCache(GameId::Sportka);
}
