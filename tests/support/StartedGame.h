#pragma once
// A game started as the launcher starts it, for the window tests of each game: its data module
// and main window created through the game's starter, the start run, and both freed afterwards.
#include "common/Games.h"
#include "platform/ProgramFolder.h"
#include "shell/start/GameStart.h"

#include <QWidget>

#include <gtest/gtest.h>

class StartedGameTest : public ::testing::Test
{
protected:
    explicit StartedGameTest(GameId game)
        : game_(game)
    {
    }
    /// Creates the data module and the window and runs the start; false when it failed (both freed).
    bool Start()
    {
        CopyShippedFiles();
        GameStarter* s = GameStarterFor(game_);
        s->CreateDataModule();
        s->CreateWindow();
        if (!s->InitGame()) {
            s->FreeWindow();
            s->FreeDataModule();
            return false;
        }
        return true;
    }
    /// Closes the window as the user does (saving the settings) and frees both.
    void Stop()
    {
        GameStarter* s = GameStarterFor(game_);
        if (QWidget* w = s->Window())
            w->close();
        s->FreeWindow();
        s->FreeDataModule();
    }
    void TearDown() override { Stop(); }

private:
    GameId game_;
};
