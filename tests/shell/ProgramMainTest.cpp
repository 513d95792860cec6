/*
 * Checks that EndProgramWithLauncher ties the end of the event loop to the launcher window, not to
 * the last visible window. The launcher is hidden while a game window opens and closes, then shown
 * and closed; a watchdog exits with 1 if the program never ends.
 */
#include "shell/start/ProgramMain.h"

#include "shell/start/Splash.h"

#include <QApplication>
#include <QEventLoop>
#include <QMainWindow>
#include <QTimer>

#include <gtest/gtest.h>

namespace
{

// The game window closes while the launcher is hidden; that must not end the program, the
// launcher's close must.
TEST(ProgramEnd, GameCloseKeepsTheProgramLauncherCloseEndsIt)
{
    TSplashForm launcher;
    launcher.show();
    EndProgramWithLauncher(*qApp, &launcher);
    bool aliveAfterGame = false;

    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { qApp->exit(1); });
    watchdog.start(10000);

    QTimer::singleShot(0, &launcher, [&] {
        launcher.hide();
        auto* game = new QMainWindow;
        game->setAttribute(Qt::WA_DeleteOnClose);
        game->show();
        QEventLoop loop;
        QObject::connect(game, &QObject::destroyed, &loop, &QEventLoop::quit);
        QTimer::singleShot(50, game, [game] { game->close(); });
        // The nested loop returns only once WA_DeleteOnClose has deleted the game window. If the
        // program ended at that close, aliveAfterGame would stay false and the result would not be
        // 0.
        loop.exec();
        launcher.show();
        QTimer::singleShot(300, &launcher, [&] {
            aliveAfterGame = true;
            launcher.close();
        });
    });
    const int result = qApp->exec();
    // Puts quitting on the last closed window back on for any later test sharing this qApp.
    qApp->setQuitOnLastWindowClosed(true);
    EXPECT_TRUE(aliveAfterGame);
    EXPECT_EQ(result, 0);
}

} // namespace
