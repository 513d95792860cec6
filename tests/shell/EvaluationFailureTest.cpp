/*
 * Tests the message shown when writing win evaluations fails for some players, and that the menu
 * command the message tells the user to run is there in every game. Failures builds the per-player
 * lines; the first test checks how EvaluationFailureText cuts them, the second opens each game
 * through its GameStarter.
 */
#include "shell/bets/F_Vyhra.h"

#include "shell/game/GameMainWindow.h"
#include "shell/start/GameStart.h"
#include "support/MenuCommand.h"
#include "support/TestSupport.h"

#include "platform/ProgramFolder.h"

#include <gtest/gtest.h>

namespace
{

QStringList Failures(int n)
{
    QStringList f;
    for (int i = 1; i <= n; ++i)
        f << QStringLiteral("Hráč %1: Na zařízení nezbývá místo").arg(i);
    return f;
}

// However many players failed, the message stays a few lines long and says how to book them.
TEST(EvaluationFailure, NamesTheFirstPlayersCountsTheRestAndNamesTheCommand)
{
    // From 15 failures on, only the first ten players are named and the rest counted, e.g. 300
    // failures give ten names and 290 counted; up to 14 all are named.
    struct Case {
        int failed;
        int named;
        const char* rest; // "" = none counted
    } cases[] = {
        { 1, 1, "" },
        { 14, 14, "" },
        { 15, 10, "… a dalších 5 hráčů" },
        { 300, 10, "… a dalších 290 hráčů" },
    };
    for (const Case& c : cases) {
        const QString text = EvaluationFailureText(Failures(c.failed));
        const QStringList lines = text.split(QLatin1Char('\r'));
        EXPECT_EQ(lines.first(), EvaluationWriteFailedText) << c.failed;
        EXPECT_EQ(lines.filter(QStringLiteral("Hráč ")).size(), c.named) << c.failed;
        EXPECT_TRUE(text.contains(QStringLiteral("Hráč %1:").arg(c.named))) << c.failed;
        EXPECT_FALSE(text.contains(QStringLiteral("Hráč %1:").arg(c.named + 1))) << c.failed;
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.rest))) << c.failed;
        EXPECT_EQ(text.contains(QStringLiteral("dalších")), *c.rest != 0) << c.failed;
        EXPECT_TRUE(lines.last().contains(QStringLiteral("„Nástroje > Přepočítat výhry“"))) << c.failed;
        // Lines are split on carriage returns; the cap of 18 is checked for 300 failures as well
        // as for few.
        EXPECT_LE(lines.size(), 18) << c.failed;
    }
}

// The command the message names is in every game's menu, where the user reads it.
TEST(EvaluationFailure, EveryGameHasTheNamedCommand)
{
    for (GameId g : { GameId::St10, GameId::Sportka, GameId::Ze40 }) {
        CopyShippedFiles();
        GameStarter* s = GameStarterFor(g);
        // Data module, window, then InitGame; teardown below undoes them in the reverse order:
        // close, FreeWindow, FreeDataModule.
        s->CreateDataModule();
        s->CreateWindow();
        ASSERT_TRUE(s->InitGame()) << Game(g).registryKey;
        auto* window = dynamic_cast<TGameMainWindow*>(s->Window());
        ASSERT_TRUE(window);
        QAction* command = MenuCommand(*window, RecalculateWinsMenuPath);
        EXPECT_TRUE(command && command->isEnabled()) << Game(g).registryKey;
        window->close();
        s->FreeWindow();
        s->FreeDataModule();
    }
}

} // namespace
