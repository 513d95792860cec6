/*
 * Sets up one game's data module. The constructor orders Sazky, turns auto-edit off on two
 * sources, watches the draw table, and registers the data sets and a period-draw reader under the
 * game's index. The destructor clears that registration only while it still points at this module.
 * Each opener hands a data set and its layout to OpenGameTable, and StartTables bundles seven of
 * them in the game's order. The two data-change slots find the game's open window and refresh its
 * position label only when the matching tab is shown.
 */
#include "shell/game/GameData.h"

#include "platform/ProgramFolder.h"
#include "shell/charts/ChartData.h"
#include "shell/game/DrawGameWindow.h"
#include "shell/game/PeriodFilter.h"

TGameData::TGameData(GameId game, GameDataLayouts layouts, PeriodDrawReader periodDraws, QObject* parent)
    : QObject(parent)
    , game_(game)
    , layouts_(layouts)
{
    // Sazky follows the "Jmeno;Cislo" index, so the RecNo that BetPositionText reports counts rows
    // in that order.
    Sazky.SetIndexFieldNames(QStringLiteral("Jmeno;Cislo"));
    // With AutoEdit off, controls bound to DataD and DTable do not put their table into edit mode
    // on their own.
    DataD.AutoEdit = false;
    DTable.AutoEdit = false;
    WatchDrawTable(game, Data);
    // The slot is indexed by game, so a later module of the same game overwrites it; the
    // destructor checks for that before clearing.
    RegisteredDataSets[static_cast<int>(game)] = { &Data, &Hraci, &Rozpis, &Sazky, &Pom, &Table, &Tisk, &RUloz };
    // The stored reader discards progress and outcome: its callers get only the draw list, or
    // nothing.
    GamePeriodDraws[static_cast<int>(game)] = [periodDraws] {
        StatOutcome outcome;
        return periodDraws(NoProgress(), outcome);
    };
    connect(&DataD, &TDataSource::DataChange, this, &TGameData::DataDDataChange);
    connect(&DSazky, &TDataSource::DataChange, this, &TGameData::DSazkyDataChange);
}

void TGameData::DataDDataChange()
{
    // The window is looked up on each change; no open window, or one that is not a
    // TDrawGameWindow, gives nullptr and nothing happens.
    auto* w = dynamic_cast<TDrawGameWindow*>(OpenGameWindows[static_cast<int>(game_)]);
    if (w && w->PageIndex() == DrawPage)
        w->SetDrawPositionLabel(DrawPositionText(w->DataTab->DrawRowCount));
}

void TGameData::DSazkyDataChange()
{
    // The Sázky tab shows the position of the current bet and offers the hand-typed win for a bet
    // whose evaluation found a win or that carries the Šance.
    auto* w = dynamic_cast<TDrawGameWindow*>(OpenGameWindows[static_cast<int>(game_)]);
    if (!w || w->PageIndex() != BetPage)
        return;
    // Without an active, non-empty Sazky the label is emptied and the typed-win button is turned
    // off (false).
    const auto bet = BetPosition(w->BetRowBase);
    w->SetBetPosition(bet ? bet->first : QString(), bet && bet->second);
}

TGameData::~TGameData()
{
    // The watch is always removed, even when a newer module has taken over the registry.
    UnwatchDrawTable(game_, Data);
    // A module made while this one still existed has taken the game over: its entries stay.
    if (RegisteredDataSets[static_cast<int>(game_)].Data == &Data) {
        RegisteredDataSets[static_cast<int>(game_)] = {};
        GamePeriodDraws[static_cast<int>(game_)] = nullptr;
    }
}

QString TGameData::OpenDrawTable()
{
    // Unlike the bet, player and system openers, this layout comes from the game id rather than
    // from layouts_.
    return OpenGameTable(Data, DrawTableLayout(game_));
}
QString TGameData::OpenBetTable()
{
    // The layouts_ pointers are dereferenced unchecked, so the layouts given to the constructor
    // must be non-null and outlive the module.
    return OpenGameTable(Sazky, *layouts_.bets);
}
QString TGameData::OpenPlayerTable()
{
    return OpenGameTable(Hraci, *layouts_.players);
}
QString TGameData::OpenScratchTable()
{
    return OpenGameTable(Pom, ScratchTableLayout());
}
QString TGameData::OpenSystemPrintTable()
{
    return OpenGameTable(Tisk, SystemPrintTableLayout());
}
QString TGameData::OpenPrintTable()
{
    return OpenGameTable(Table, PrintTableLayout());
}
QString TGameData::OpenSystemTable()
{
    return OpenGameTable(Rozpis, *layouts_.systems);
}
QString TGameData::OpenSavedSystemTable()
{
    return OpenGameTable(RUloz, SavedSystemTableLayout());
}

void TGameData::RestoreScratchTable()
{
    // Pom is closed first so its table name can change; it may still point at an export file at
    // this point.
    Pom.Close();
    Pom.SetTableName(ProgramFile(ScratchTableFile));
    // A missing file leaves Pom closed, and a failing open is swallowed with Pom closed again, so
    // callers can only test Pom.Active().
    try {
        if (TableExists(Pom.TableName()))
            Pom.Open();
    } catch (const std::exception&) {
        Pom.Close();
    }
}

std::vector<TGameData::StartTable> TGameData::StartTables()
{
    // Each opener captures this, so the returned list must not outlive the module.
    const StartTable bets { &Sazky, layouts_.bets, [this] { return OpenBetTable(); } };
    const StartTable players { &Hraci, layouts_.players, [this] { return OpenPlayerTable(); } };
    const StartTable scratch { &Pom, &ScratchTableLayout(), [this] { return OpenScratchTable(); } };
    const StartTable systemPrint { &Tisk, &SystemPrintTableLayout(), [this] { return OpenSystemPrintTable(); } };
    const StartTable print { &Table, &PrintTableLayout(), [this] { return OpenPrintTable(); } };
    const StartTable systems { &Rozpis, layouts_.systems, [this] { return OpenSystemTable(); } };
    const StartTable saved { &RUloz, &SavedSystemTableLayout(), [this] { return OpenSavedSystemTable(); } };
    // The set of tables is the same for every game, and only the order differs. Ze40 opens the two
    // print buffers right after the bets, while the other games open the players and the scratch
    // table first.
    if (game_ == GameId::Ze40)
        return { bets, systemPrint, print, players, scratch, systems, saved };
    return { bets, players, scratch, systemPrint, print, systems, saved };
}

QString TGameData::DrawPositionText(int drawRowCount) const
{
    // An emptiness check: the position of a row that is not there is "-".
    if (!Data.Active() || Data.IsEmpty())
        return QStringLiteral("-");
    // Data is newest first, so with 120 rows, RecNo 1 gives "120" and RecNo 120 gives "1".
    return QString::number(drawRowCount - Data.RecNo() + 1);
}

QString TGameData::BetPositionText(int rowBase) const
{
    if (!Sazky.Active() || Sazky.IsEmpty())
        return {};
    // rowBase is subtracted as given: with rowBase 0 and the third record current, the text is
    // "Pozice: 3".
    return QStringLiteral("Pozice: ") + QString::number(Sazky.RecNo() - rowBase);
}

std::optional<std::pair<QString, bool>> TGameData::BetPosition(int rowBase)
{
    if (!Sazky.Active() || Sazky.IsEmpty())
        return std::nullopt;
    // Either field equal to "A" is enough; any other value, including an empty one, counts as no.
    const bool win = Sazky.FieldByName(QStringLiteral("VyhraOk")).AsString() == QLatin1String("A")
        || Sazky.FieldByName(QStringLiteral("Sance")).AsString() == QLatin1String("A");
    return std::pair { BetPositionText(rowBase), win };
}
