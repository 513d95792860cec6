/*
 * Creates the Sportka data module, publishes it in DataS and installs the Sportka draw-cache
 * builder; the destructor removes both only when DataS is still this module.
 */
#include "sportka/F_DataS.h"

#include "shell/charts/ChartData.h"
#include "sportka/SDrawCache.h"
#include "sportka/SStatistics.h"

TDataS::TDataS(QObject* parent)
    : TGameData(GameId::Sportka, { &SportkaBetTableLayout(), &SportkaPlayerTableLayout(), &SportkaSystemTableLayout() },
        PeriodDrawsS, parent)
{
    DataS = this;
    DrawCacheBuilderS = [](Progress& progress) { PrepareDrawDataFileS(progress); };
}

TDataS::~TDataS()
{
    if (DataS == this) {
        DrawCacheBuilderS = nullptr;
        DataS = nullptr;
    }
}
