#pragma once
// What the data modules of the games share: the eight data sets with their data sources, the
// openers that create a missing table from its layout, the scratch table's way back from a dBase
// export, and the position texts of the Data and Sázky tabs, which their row changes refresh.
#include "common/DrawCache.h"
#include "common/GameTables.h"
#include "common/Games.h"
#include "common/StatRun.h"
#include "platform/Progress.h"
#include "platform/Table.h"
#include "platform/TableDataSource.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

/// How a game reads the draws of its analysis period for the charts (its cache rebuilt first when
/// stale).
using PeriodDrawReader = std::optional<DrawList> (*)(Progress& progress, StatOutcome& outcome);

/// The game's own tables; the draw table and the shared ones follow from the game.
struct GameDataLayouts {
    const TableLayout* bets;
    const TableLayout* players;
    const TableLayout* systems;
};

class TGameData : public QObject
{
    Q_OBJECT
public:
    /// Registers the data sets as the game's (its draw table watched for changes) and periodDraws
    /// as the reader of its period's draws.
    TGameData(GameId game, GameDataLayouts layouts, PeriodDrawReader periodDraws, QObject* parent = nullptr);
    ~TGameData() override;

    TTable Data; // the draws, newest first
    TTable Sazky; // the bets, ordered by "Jmeno;Cislo"
    TTable Hraci; // the players
    TTable Pom; // "Pom.db", the scratch table (and the dBase exports for a while)
    TTable Rozpis; // the game's stored systems
    TTable RUloz; // "Rozpis.db", the saved number sets of all games
    TTable Tisk; // "TiskRoz.db", the systems report buffer
    TTable Table; // "Tisk.db", the report buffer

    TDataSource DataD { &Data };
    TDataSource DSazky { &Sazky };
    TDataSource DHraci { &Hraci };
    TDataSource DRoz { &Rozpis };
    TDataSource DRUlouz { &RUloz };
    TDataSource DTisk { &Tisk };
    TDataSource DTable { &Table };

    // Openers: each creates its table when it is missing and opens it (Data newest first). Each
    // returns the table layer's error when the table exists but does not open, "" otherwise.
    QString OpenDrawTable();
    /// A game whose bet table has older layouts to bring up to date opens it its own way.
    virtual QString OpenBetTable();
    QString OpenPlayerTable();
    QString OpenScratchTable();
    QString OpenSystemPrintTable();
    QString OpenPrintTable();
    QString OpenSystemTable();
    QString OpenSavedSystemTable();

    /// Closes Pom and points it back at "Pom.db", opening it when the file is there.
    void RestoreScratchTable();

    /// A table the start opens besides the draws: its data set, its layout (whose file name its
    /// message gives) and its opener.
    struct StartTable {
        TTable* table;
        const TableLayout* layout;
        std::function<QString()> open;
    };
    /// The tables the start opens besides the draws, in the order the game opens them.
    virtual std::vector<StartTable> StartTables();

    /// The position of the current draw counted from the oldest of a view of drawRowCount rows, or
    /// "-" when there is none.
    QString DrawPositionText(int drawRowCount) const;

    /// "Pozice: n" of the current bet counted from rowBase, or "" when there is none.
    QString BetPositionText(int rowBase) const;

    /// "Pozice: n" of the current bet counted from rowBase, and whether the bet may take a typed
    /// win (its evaluation found a win or it carries the Šance); nothing without a bet.
    std::optional<std::pair<QString, bool>> BetPosition(int rowBase);

    GameId Game() const { return game_; }

    // Indexes of the game window's tabs whose position labels the row changes refresh.
    static constexpr int DrawPage = 0;
    static constexpr int BetPage = 1;

public slots:
    /// Row change in the draws: refreshes the Data tab's position label of the game's window.
    virtual void DataDDataChange();
    /// Row change in the bets: refreshes the Sázky tab's position label and button.
    virtual void DSazkyDataChange();

private:
    GameId game_;
    GameDataLayouts layouts_;
};
