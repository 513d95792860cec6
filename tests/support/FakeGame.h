#pragma once
// A stand-in game window for the tests: it registers itself as the open game while it lives.
#include "common/Games.h"
#include "platform/Furniture.h"
#include "shell/start/SInit.h"

#include <QWidget>

#include <memory>

class FakeGameWindow : public GameWindow
{
public:
    explicit FakeGameWindow(GameId id)
        : id_(id)
    {
        OpenGameWindows[static_cast<int>(id)] = this;
    }
    ~FakeGameWindow() override { OpenGameWindows[static_cast<int>(id_)] = nullptr; }
    QWidget* Window() override { return &widget; }
    int PageIndex() const override { return page; }
    void ApplyMarkColours() override { ++markColoursApplied; }
    TStatusBar* GameStatusBar() override { return &statusBar; }

    QWidget widget;
    int page = 0;
    int markColoursApplied = 0;
    TStatusBar statusBar { nullptr, { 200, 200 } };

private:
    GameId id_;
};

/// A stand-in game window with its own settings object, installed as Settings while it lives.
class FakeGame : public FakeGameWindow
{
public:
    explicit FakeGame(GameId id)
        : FakeGameWindow(id)
        , settings(std::make_unique<TSInit>())
    {
        widget.setGeometry(100, 100, 640, 480);
        Settings = settings.get();
    }
    ~FakeGame() override
    {
        if (Settings == settings.get())
            Settings = nullptr;
    }

    std::unique_ptr<TSInit> settings;
};
