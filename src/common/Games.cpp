/*
 * Holds one GameInfo row per GameId, picked by the id's integer value with the None row first, and
 * finds the game whose window is open.
 */
#include "common/Games.h"

namespace
{
const GameInfo games[] = {
    { GameId::None, "", "", 0, 0, clBlack, "", "", 0, "", "" },
    { GameId::St10, "Šťastných 10", "St10", 80, 20, clMaroon, "Data.db", "Data.dat", 0, "Kontrola.dat",
        "Šťastných 10" },
    { GameId::Sportka, "Sportka", "Sportka", 49, 14, clBlack, "DataS.db", "DataS.dat", 4, "KontrolaS.dat",
        "Sportka I a II tah" },
    { GameId::Ze40, "5 ze 40", "5ze40", 40, 5, clNavy, "Data40.db", "DataZ.dat", 8, "KontrolaZ.dat", "5 ze 40" },
};
} // namespace

const GameInfo& Game(GameId id)
{
    return games[static_cast<int>(id)];
}

QString GameName(GameId id)
{
    return QString::fromUtf8(Game(id).name);
}

GameId OpenGame()
{
    // The games are checked in this order, so the first one with an open window wins; the result
    // is None when no window is open.
    for (GameId g : { GameId::St10, GameId::Sportka, GameId::Ze40 })
        if (OpenGameWindows[static_cast<int>(g)])
            return g;
    return GameId::None;
}

GameWindow* OpenGameWindow()
{
    return OpenGameWindows[static_cast<int>(OpenGame())];
}

GameDataSets OpenGameDataSets()
{
    const GameId g = OpenGame();
    GameDataSets sets = RegisteredDataSets[static_cast<int>(g)];
    // A draw table, when one is registered for the game, replaces the Data member of the copied
    // sets.
    if (TTable* draws = GameDrawTables[static_cast<int>(g)])
        sets.Data = draws;
    return sets;
}
