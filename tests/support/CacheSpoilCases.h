#pragma once
// The ways a game's draw cache cannot be made, for the runs that need it: a folder in place of the
// cache file, or an empty draw table; each such run ends with one message and gives its window
// back.
#include "platform/Errors.h"
#include "platform/Prompter.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QProgressBar>
#include <QPushButton>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

struct CacheSpoilCase {
    const char* name;
    bool draws; // the draw table holds draws (and a folder stands in place of the cache)
    QString message; // the one message; empty: the error of the failed write
};

/// The cases for a game whose rebuild over an empty draw table says noDrawsMessage.
inline std::array<CacheSpoilCase, 2> CacheSpoilCases(const QString& noDrawsMessage)
{
    return { { { "a folder in place of the cache", true, {} }, { "an empty draw table", false, noDrawsMessage } } };
}

/// The run said one error, the case's message when it has one (beeps aside).
inline void ExpectOneMessage(const CacheSpoilCase& c)
{
    const QStringList texts = Prompts().texts();
    ASSERT_EQ(texts.size(), 1) << texts.join('|').toStdString();
    for (const ScriptedPrompter::Message& m : Prompts().messages)
        if (m.kind == ScriptedPrompter::Message::Dialog) {
            EXPECT_EQ(m.type, MsgType::Error);
        }
    if (!c.message.isEmpty()) {
        EXPECT_EQ(texts[0], c.message);
    }
}

/// How a window of the search for the tickets longest without a win stood after one search.
struct SearchEnd {
    bool searching = true; // still in its searching state
    bool usable = false; // "&Hledat", the count list and "&Opustit" back, the gauge hidden
    bool closed = false; // "&Opustit" closed it
};

/// Runs openFromMenu with a modal script that shows the window it opens, searches once (as the
/// event loop runs a click: an error that escapes is shown as a message) and leaves it with
/// "&Opustit".
template <class Window> SearchEnd SearchOnceFromMenu(const std::function<void()>& openFromMenu)
{
    SearchEnd end;
    Prompts().modalScripts.push_back([&end](QWidget* w) {
        auto* h = qobject_cast<Window*>(w);
        EXPECT_NE(h, nullptr);
        if (!h)
            return int(mrCancel);
        h->show();
        Guarded([h] { h->Button1Click(); });
        end.searching = h->Searching();
        end.usable = h->Button1->text() == QStringLiteral("&Hledat") && h->Button2->isEnabled()
            && h->ComboBox1->isEnabled() && !h->PB1->isVisible();
        h->Button2Click();
        end.closed = !h->isVisible();
        return int(mrCancel);
    });
    openFromMenu();
    return end;
}

/// How a global analysis window stood after one run.
struct GlobalRunEnd {
    bool open = false; // still on screen
    int rows = -1; // the draws the Data tab's table held right after the run
    bool firstTicked = false; // the first box ticked still ticked
};

/// Runs openFromMenu with a modal script that shows the window it opens, ticks boxes, runs
/// "&Výpočet" and closes it; rows counts the Data tab's draws.
template <class Window>
GlobalRunEnd RunGlobalOnceFromMenu(const std::function<void()>& openFromMenu,
    const std::function<std::vector<QCheckBox*>(Window&)>& boxes, const std::function<int()>& rows)
{
    GlobalRunEnd end;
    Prompts().modalScripts.push_back([&](QWidget* w) {
        auto* g = qobject_cast<Window*>(w);
        EXPECT_NE(g, nullptr);
        if (!g)
            return int(mrCancel);
        g->show();
        const std::vector<QCheckBox*> ticked = boxes(*g);
        for (QCheckBox* b : ticked)
            b->setChecked(true);
        g->Button2Click();
        end.open = g->isVisible();
        end.rows = rows();
        end.firstTicked = ticked.front()->isChecked();
        g->close();
        return int(mrCancel);
    });
    openFromMenu();
    return end;
}
