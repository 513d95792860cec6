#include "sportka/F_DataS.h"

#include "shell/ChartData.h"
#include "shell/DrawDataTab.h"
#include "sportka/F_Sazka.h"
#include "sportka/SDrawCache.h"
#include "sportka/SStatistics.h"

namespace
{
constexpr int DataPage = 0;
constexpr int BetPage = 1;
} // namespace

TDataS::TDataS(QObject* parent)
    : TGameData(
        GameId::Sportka, { &SportkaBetTableLayout(), &SportkaPlayerTableLayout(), &SportkaSystemTableLayout() }, parent)
{
    DataS = this;
    connect(&DataD, &TDataSource::DataChange, this, &TDataS::DataDDataChange);
    connect(&DSazky, &TDataSource::DataChange, this, &TDataS::DSazkyDataChange);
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

void TDataS::DataDDataChange()
{
    if (!Sportka || Sportka->PageIndex() != DataPage)
        return;
    Sportka->SetDrawPositionLabel(DrawPositionText(Sportka->DataTab->DrawRowCount));
}

void TDataS::DSazkyDataChange()
{
    // The Sázky tab shows the position of the current bet and offers the hand-typed win for a bet
    // whose evaluation found a win or that carries the Šance.
    if (!Sportka || Sportka->PageIndex() != BetPage)
        return;
    const auto bet = BetPosition(Sportka->BetRowBase);
    Sportka->SetBetPosition(bet ? bet->first : QString(), bet && bet->second);
}
