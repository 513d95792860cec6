#pragma once
// How the launcher starts a game without knowing its classes: each game provides a starter, and
// the program registers the starters of the games it carries before the launcher opens.
#include "common/Games.h"

class QWidget;

class GameStarter
{
public:
    virtual ~GameStarter() = default;
    /// Creates the game's data module when its variable is empty.
    virtual void CreateDataModule() = 0;
    /// Creates the game's main window when its variable is empty.
    virtual void CreateWindow() = 0;
    /// Starts the game; false when it cannot be started (it has told the user why). May throw.
    virtual bool InitGame() = 0;
    /// The main window, or nullptr.
    virtual QWidget* Window() = 0;
    /// Free what exists; both empty their variables.
    virtual void FreeDataModule() = 0;
    virtual void FreeWindow() = 0;
};

/// The starter of a game whose data module and main window put themselves into their instance
/// variables when created and empty them when freed.
template <class DataModule, class MainWindow> class ModuleWindowStarter : public GameStarter
{
public:
    ModuleWindowStarter(DataModule*& data, MainWindow*& window)
        : data_(data)
        , window_(window)
    {
    }
    void CreateDataModule() override
    {
        if (!data_)
            new DataModule;
    }
    void CreateWindow() override
    {
        if (!window_)
            new MainWindow;
    }
    bool InitGame() override { return window_ && window_->InitGame(); }
    QWidget* Window() override { return window_; }
    void FreeDataModule() override { delete data_; }
    void FreeWindow() override { delete window_; }

private:
    DataModule*& data_;
    MainWindow*& window_;
};

/// Makes starter the one of game id (nullptr removes it).
void RegisterGameStarter(GameId id, GameStarter* starter);

/// The starter of a game, or nullptr while that game is not registered.
GameStarter* GameStarterFor(GameId id);
