#include "sportka/F_DataS.h"

#include "shell/ChartData.h"
#include "sportka/SDrawCache.h"
#include "sportka/SStatistics.h"

TDataS::TDataS(QObject* parent)
    : TGameData(
        GameId::Sportka, { &SportkaBetTableLayout(), &SportkaPlayerTableLayout(), &SportkaSystemTableLayout() }, parent)
{
    DataS = this;
    GamePeriodDraws[static_cast<int>(GameId::Sportka)] = [] {
        StatOutcome outcome;
        return PeriodDrawsS(NoProgress(), outcome);
    };
    DrawCacheBuilderS = [](Progress& progress) { PrepareDrawDataFileS(progress); };
}

TDataS::~TDataS()
{
    if (DataS == this) {
        GamePeriodDraws[static_cast<int>(GameId::Sportka)] = nullptr;
        DrawCacheBuilderS = nullptr;
        DataS = nullptr;
    }
}
