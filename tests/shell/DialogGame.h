/*
 * Gives the shared dialogs an open game window. Constructing FakeGame puts it in OpenGameWindows
 * at its game's index and, unless withSettings is false, makes a new TSInit the global Settings;
 * destruction clears both. The window, status bar, page index and a count of ApplyMarkColours
 * calls are public so tests can set or read them.
 */
#pragma once
// A stand-in game window for the shared dialogs: registers itself as the open game.
#include "common/Games.h"
#include "platform/Errors.h"
#include "platform/Furniture.h"
#include "shell/SInit.h"

#include <QWidget>

#include <memory>

class FakeGame : public GameWindow
{
public:
    explicit FakeGame(GameId id, bool withSettings = true)
        : id_(id)
    {
        window.setGeometry(100, 100, 640, 480);
        OpenGameWindows[static_cast<int>(id)] = this;
        if (withSettings) {
            settings = std::make_unique<TSInit>();
            Settings = settings.get();
        }
    }
    ~FakeGame() override
    {
        OpenGameWindows[static_cast<int>(id_)] = nullptr;
        // Settings is cleared only while it still points at this object's TSInit, so settings that
        // another object installed later survive this destructor.
        if (Settings == settings.get())
            Settings = nullptr;
    }
    QWidget* Window() override { return &window; }
    int PageIndex() const override { return page; }
    void ApplyMarkColours() override { ++markColoursApplied; }
    TStatusBar* GameStatusBar() override { return &statusBar; }

    QWidget window;
    TStatusBar statusBar { nullptr, { 100, 300 } };
    int page = 0;
    int markColoursApplied = 0;
    std::unique_ptr<TSInit> settings;

private:
    GameId id_;
};

#include <ostream>
/// Readable QString values in test failures.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
