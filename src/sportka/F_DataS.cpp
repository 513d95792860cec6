#include "sportka/F_DataS.h"

#include "common/GameTables.h"
#include "platform/ProgramFolder.h"
#include "shell/ChartData.h"
#include "shell/DrawDataTab.h"
#include "shell/PeriodFilter.h"
#include "sportka/F_Sazka.h"
#include "sportka/SDrawCache.h"
#include "sportka/SStatistics.h"

namespace
{
constexpr int DataPage = 0;
constexpr int BetPage = 1;
} // namespace

TDataS::TDataS(QObject* parent)
    : QObject(parent)
{
    DataS = this;
    Sazky.SetIndexFieldNames(QStringLiteral("Jmeno;Cislo"));
    DataD.AutoEdit = false;
    DTable.AutoEdit = false;
    connect(&DataD, &TDataSource::DataChange, this, &TDataS::DataDDataChange);
    connect(&DSazky, &TDataSource::DataChange, this, &TDataS::DSazkyDataChange);
    WatchDrawTable(GameId::Sportka, Data);
    RegisteredDataSets[static_cast<int>(GameId::Sportka)]
        = { &Data, &Hraci, &Rozpis, &Sazky, &Pom, &Table, &Tisk, &RUloz };
    GamePeriodDraws[static_cast<int>(GameId::Sportka)] = [] {
        StatOutcome outcome;
        return PeriodDrawsS(NoProgress(), outcome);
    };
    DrawCacheBuilderS = [](Progress& progress) { PrepareDrawDataFileS(progress); };
}

TDataS::~TDataS()
{
    UnwatchDrawTable(GameId::Sportka, Data);
    if (RegisteredDataSets[static_cast<int>(GameId::Sportka)].Data == &Data) {
        RegisteredDataSets[static_cast<int>(GameId::Sportka)] = {};
        GamePeriodDraws[static_cast<int>(GameId::Sportka)] = nullptr;
        DrawCacheBuilderS = nullptr;
    }
    if (DataS == this)
        DataS = nullptr;
}

void TDataS::OpenDrawTableS()
{
    OpenGameTable(Data, DrawTableLayout(GameId::Sportka));
}
void TDataS::OpenBetTableS()
{
    OpenGameTable(Sazky, SportkaBetTableLayout());
}
void TDataS::OpenPlayerTableS()
{
    OpenGameTable(Hraci, SportkaPlayerTableLayout());
}
void TDataS::OpenScratchTableS()
{
    OpenGameTable(Pom, ScratchTableLayout());
}
void TDataS::OpenSystemPrintTableS()
{
    OpenGameTable(Tisk, SystemPrintTableLayout());
}
void TDataS::OpenPrintTableS()
{
    OpenGameTable(Table, PrintTableLayout());
}
void TDataS::OpenSystemTableS()
{
    OpenGameTable(Rozpis, SportkaSystemTableLayout());
}
void TDataS::OpenSavedSystemTableS()
{
    OpenGameTable(RUloz, SavedSystemTableLayout());
}

void TDataS::RestoreScratchTable()
{
    Pom.Close();
    Pom.SetTableName(ProgramFile(ScratchTableFile));
    try {
        if (TableExists(Pom.TableName()))
            Pom.Open();
    } catch (const std::exception&) {
        Pom.Close();
    }
}

std::vector<std::pair<TTable*, QString>> TDataS::StartTables()
{
    return { { &Sazky, SportkaBetTableFile }, { &Hraci, SportkaPlayerTableFile }, { &Pom, ScratchTableFile },
        { &Tisk, SystemPrintTableFile }, { &Table, PrintTableFile }, { &Rozpis, SportkaSystemTableFile },
        { &RUloz, SavedSystemTableFile } };
}

QString TDataS::DrawPositionText(int drawRowCount) const
{
    // An emptiness check: the position of a row that is not there is "-".
    if (!Data.Active() || Data.IsEmpty())
        return QStringLiteral("-");
    return QString::number(drawRowCount - Data.RecNo() + 1);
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
    if (!Sazky.Active() || Sazky.IsEmpty()) {
        Sportka->SetBetPosition(QString(), false);
        return;
    }
    const bool win = Sazky.FieldByName(QStringLiteral("VyhraOk")).AsString() == QLatin1String("A")
        || Sazky.FieldByName(QStringLiteral("Sance")).AsString() == QLatin1String("A");
    Sportka->SetBetPosition(QStringLiteral("Pozice: ") + QString::number(Sazky.RecNo() - Sportka->BetRowBase), win);
}
