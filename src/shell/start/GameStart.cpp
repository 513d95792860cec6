/*
 * Keeps one starter per game in a table indexed by the numeric value of GameId; a lookup returns
 * whatever was last registered for that game.
 */
#include "shell/start/GameStart.h"

namespace
{
GameStarter* starters[4] = { nullptr, nullptr, nullptr, nullptr };
} // namespace

void RegisterGameStarter(GameId id, GameStarter* starter)
{
    starters[static_cast<int>(id)] = starter;
}

GameStarter* GameStarterFor(GameId id)
{
    return starters[static_cast<int>(id)];
}
