#include "ze40/F_DataZ.h"

#include "common/DbfExport.h"
#include "shell/ChartData.h"
#include "shell/DrawDataTab.h"
#include "ze40/F_Ze40.h"
#include "ze40/ZDrawCache.h"
#include "ze40/ZStatistics.h"

namespace
{
constexpr int DataPageZ = 0;
constexpr int BetPageZ = 1;
} // namespace

TDataZ::TDataZ(QObject* parent)
    : TGameData(GameId::Ze40, { &Ze40BetTableLayout(), &Ze40PlayerTableLayout(), &Ze40SystemTableLayout() }, parent)
{
    DataZ = this;
    connect(&DataD, &TDataSource::DataChange, this, &TDataZ::DataDDataChange);
    connect(&DSazky, &TDataSource::DataChange, this, &TDataZ::DSazkyDataChange);
    GamePeriodDraws[static_cast<int>(GameId::Ze40)] = [] {
        StatOutcome outcome;
        return StatPeriodDrawsZ(NoProgress(), outcome);
    };
    DrawCacheBuilderZ = [](Progress& progress) { PrepareDrawDataFileZ(progress); };
}

TDataZ::~TDataZ()
{
    if (DataZ == this) {
        GamePeriodDraws[static_cast<int>(GameId::Ze40)] = nullptr;
        DrawCacheBuilderZ = nullptr;
        DataZ = nullptr;
    }
}

bool TDataZ::CreateDrawDbfZ(const QString& fileName)
{
    return CreateDrawDbf(Pom, fileName, GameId::Ze40);
}

void TDataZ::DataDDataChange()
{
    if (!Ze40 || Ze40->PageIndex() != DataPageZ)
        return;
    Ze40->SetDrawPositionLabel(DrawPositionText(Ze40->DataTab->DrawRowCount));
}

void TDataZ::DSazkyDataChange()
{
    // The Sázky tab shows the position of the current bet and offers the hand-typed win for a bet
    // whose evaluation found a win or that carries the Šance.
    if (!Ze40 || Ze40->PageIndex() != BetPageZ)
        return;
    const auto bet = BetPosition(Ze40->BetRowBase);
    Ze40->SetBetPosition(bet ? bet->first : QString(), bet && bet->second);
}
