/*
 * Sets up the shared game data module on the 5 ze 40 table layouts, registers it in DataZ, and
 * installs the draw cache builder. The destructor removes both only while this module is the
 * registered one.
 */
#include "ze40/F_DataZ.h"

#include "common/DbfExport.h"
#include "shell/charts/ChartData.h"
#include "ze40/ZDrawCache.h"
#include "ze40/ZStatistics.h"

TDataZ::TDataZ(QObject* parent)
    : TGameData(GameId::Ze40, { &Ze40BetTableLayout(), &Ze40PlayerTableLayout(), &Ze40SystemTableLayout() },
        StatPeriodDrawsZ, parent)
{
    DataZ = this;
    DrawCacheBuilderZ = [](Progress& progress) { PrepareDrawDataFileZ(progress); };
}

TDataZ::~TDataZ()
{
    if (DataZ == this) {
        DrawCacheBuilderZ = nullptr;
        DataZ = nullptr;
    }
}

// The export uses the Pom table.
bool TDataZ::CreateDrawDbfZ(const QString& fileName)
{
    return CreateDrawDbf(Pom, fileName, GameId::Ze40);
}
