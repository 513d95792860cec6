#pragma once
// The new-player dialog as the Sázky tab's "Nový hráč" opens it, scripted for the window tests.
#include "platform/Prompter.h"
#include "shell/bets/F_Hrac.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>

/// Runs body in the next new-player dialog shown, then stores a player of that name.
inline void ScriptNewPlayer(const QString& name, std::function<void(TFHrac&)> body)
{
    Prompts().modalScripts.push_back([name, body](QWidget* w) {
        auto* d = qobject_cast<TFHrac*>(w);
        EXPECT_NE(d, nullptr);
        if (!d)
            return int(mrCancel);
        body(*d);
        d->Edit1->setText(name);
        d->Button1Click();
        return int(mrOk);
    });
}
