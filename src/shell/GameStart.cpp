/*
 * Returns no starter for any game.
 */
#include "shell/GameStart.h"

GameStarter* GameStarterFor(GameId) { return nullptr; }
