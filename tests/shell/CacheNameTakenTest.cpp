// Something of the user's at the name of a game's draw cache (a folder with files in it, a link, a
// pipe, a device, links in a loop): the game's start and the cache's rebuild leave it as it is and
// tell the user what stands there.
#include "common/Games.h"
#include "platform/Errors.h"
#include "platform/ProgramFolder.h"
#include "shell/game/DrawCacheBuild.h"
#include "shell/start/GameStart.h"
#include "shell/start/SInit.h"
#include "support/NotAFiles.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QWidget>

#include <gtest/gtest.h>

namespace
{

// Sportka's start ends on a cache it can neither read nor remove; 5 ze 40's goes on.
TEST(CacheNameTaken, TheStartLeavesWhatIsNoFileOfOursAndNamesIt)
{
    for (const auto& [game, starts] : { std::pair { GameId::Sportka, false }, std::pair { GameId::Ze40, true } }) {
        for (const NotAFile& t : NotAFiles()) {
            SCOPED_TRACE(std::string(Game(game).drawCache) + ": " + t.what);
            if (!CanPut(t))
                continue;
            CopyShippedFiles();
            const QString path = GameDrawCachePath(game);
            PutNotAFile(t, path);
            Prompts().messages.clear();
            GameStarter* s = GameStarterFor(game);
            s->CreateDataModule();
            s->CreateWindow();
            EXPECT_EQ(s->InitGame(), starts);
            if (QWidget* w = s->Window())
                w->close();
            s->FreeWindow();
            s->FreeDataModule();

            EXPECT_TRUE(NotAFileStays(t, path));
            const QStringList texts = Prompts().texts();
            ASSERT_EQ(texts.size(), 1) << texts.join('|').toStdString();
            EXPECT_TRUE(texts[0].contains(QString::fromLatin1(Game(game).drawCache))) << texts[0].toStdString();
            EXPECT_TRUE(texts[0].contains(QString::fromUtf8(t.words))) << texts[0].toStdString();
            // Cleared for the next case by the test itself, not by the program.
            RemoveNotAFile(path);
        }
    }
}

// The rebuild of a cache (Analýza > Globální > Výpočet) writes only a regular file: anything else at
// the cache's name, or at the end of its links, stays and is named as the start names it.
TEST(CacheNameTaken, TheRebuildLeavesWhatIsNoFileOfOursAndNamesIt)
{
    for (const GameId game : { GameId::St10, GameId::Sportka, GameId::Ze40 }) {
        for (const NotAFile& t : NotAFiles()) {
            SCOPED_TRACE(std::string(Game(game).drawCache) + ": " + t.what);
            if (!CanPut(t))
                continue;
            const QString path = GameDrawCachePath(game);
            PutNotAFile(t, path);
            TSInit settings;
            Settings = &settings;
            try {
                RebuildGameDrawCache(game, {});
                ADD_FAILURE() << "written";
            } catch (const InOutError& e) {
                EXPECT_EQ(e.text(),
                    QStringLiteral("Nelze zapsat soubor %1: %2")
                        .arg(QDir::toNativeSeparators(path), QString::fromUtf8(t.words)));
            }
            Settings = nullptr;
            EXPECT_TRUE(NotAFileStays(t, path));
            RemoveNotAFile(path);
        }
    }
}

} // namespace
