/*
 * Checks DrawEntryTitle against fixed titles: modes 1, 2 and 3 put their mode name and a dash
 * before the game's window title, while modes 0 and 4 give the bare title.
 */
#include "shell/game/DrawEntryForm.h"

#include <gtest/gtest.h>

namespace
{

// Every game's entry form names its mode before the game's window title.
TEST(DrawEntryTitle, NamesTheModeBeforeTheGamesTitle)
{
    const struct {
        GameId game;
        int mode;
        const char* title;
    } cases[] = {
        { GameId::St10, 1, "Doplňování dat - Šťastných 10" },
        { GameId::St10, 2, "Oprava dat - Šťastných 10" },
        { GameId::St10, 3, "Prohlížení dat - Šťastných 10" },
        { GameId::St10, 0, "Šťastných 10" },
        { GameId::Sportka, 2, "Oprava dat - Sportka I a II tah" },
        { GameId::Sportka, 4, "Sportka I a II tah" },
        { GameId::Ze40, 3, "Prohlížení dat - 5 ze 40" },
    };
    // Each failure prints the mode, since several cases share a game.
    for (const auto& c : cases)
        EXPECT_EQ(DrawEntryTitle(c.game, c.mode), QString::fromUtf8(c.title)) << c.mode;
}

} // namespace
