#pragma once
// A stand-in game window for the tests: it registers itself as the open game while it lives.
#include "common/Games.h"
#include "platform/Furniture.h"

#include <QWidget>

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
    void ApplyMarkColours() override { }
    TStatusBar* GameStatusBar() override { return &statusBar; }

    QWidget widget;
    int page = 0;
    TStatusBar statusBar { nullptr, { 200, 200 } };

private:
    GameId id_;
};
