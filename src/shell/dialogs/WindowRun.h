#pragma once
// How the secondary windows of the game run: the hourglass while they work, centred on the game's
// main window, created into their instance variable and shown modally until closed.
#include "common/Games.h"
#include "platform/Cursor.h"
#include "platform/Prompter.h"
#include "shell/dialogs/DialogSupport.h"

#include <QWidget>

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>

#include <memory>
#include <vector>

/// The hourglass for the lifetime of this object; the default cursor after, also on errors.
struct HourGlass {
    HourGlass() { SetScreenCursor(crHourGlass); }
    ~HourGlass() { SetScreenCursor(crDefault); }
    HourGlass(const HourGlass&) = delete;
    HourGlass& operator=(const HourGlass&) = delete;
};

/// Creates the window into its instance variable when that is empty, runs it modally and frees
/// what it created (the window's destructor empties the variable).
template <class Window, class... Args> void RunWindowModally(Window*& instance, Args&&... args)
{
    SetScreenCursor(crHourGlass);
    std::unique_ptr<Window> created;
    if (!instance) {
        created = std::make_unique<Window>(std::forward<Args>(args)...);
        instance = created.get();
    }
    SetScreenCursor(crDefault);
    RunModal(instance);
}

/// The parent of a secondary window: the open game's main window.
inline QWidget* GameWindowWidget()
{
    return OpenGameWindow() ? OpenGameWindow()->Window() : nullptr;
}

/// The blocked state of a game window while a long command lets the message loop run: its menus,
/// its tabs and every enabled command (and so its shortcuts) wait; the close asks Busy() first.
class WindowBusyState
{
public:
    bool Busy() const { return busy_; }
    void Set(QMainWindow* window, QWidget* pages, bool on)
    {
        busy_ = on;
        window->menuBar()->setEnabled(!on);
        pages->setEnabled(!on);
        if (on) {
            blocked_.clear();
            for (QAction* a : window->findChildren<QAction*>())
                if (a->isEnabled()) {
                    a->setEnabled(false);
                    blocked_.push_back(a);
                }
        } else {
            // Only the commands enabled before are enabled again.
            for (QAction* a : blocked_)
                a->setEnabled(true);
            blocked_.clear();
        }
    }

private:
    bool busy_ = false;
    std::vector<QAction*> blocked_;
};
