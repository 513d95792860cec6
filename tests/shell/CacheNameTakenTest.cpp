// Something of the user's at the name of a game's draw cache (a folder with files in it, a link, a
// pipe): the game's start leaves it as it is and tells the user what stands there.
#include "common/Games.h"
#include "platform/ProgramFolder.h"
#include "shell/game/DrawCacheBuild.h"
#include "shell/start/GameStart.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QWidget>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace
{

struct Taken {
    const char* what;
    const char* cause;
    bool (*make)(const QString& path); // puts the thing at path
    bool (*stays)(const QString& path);
};

const QString Kept = QStringLiteral("moje poznámky");

bool folderKept(const QString& path)
{
    QFile f(path + QStringLiteral("/poznamky.txt"));
    return QFileInfo(path).isDir() && f.open(QIODevice::ReadOnly) && f.readAll() == Kept.toUtf8();
}

const Taken Things[] = {
    { "a folder with a file in it", "na místě souboru je složka",
        [](const QString& path) {
            return QDir().mkpath(path)
                && (WriteFileAtomically(path + QStringLiteral("/poznamky.txt"), Kept.toUtf8()), true);
        },
        folderKept },
    { "a link to a folder", "na místě souboru je odkaz na složku",
        [](const QString& path) {
            const QString folder = TestHome() + QStringLiteral("/moje");
            return QDir().mkpath(folder)
                && (WriteFileAtomically(folder + QStringLiteral("/poznamky.txt"), Kept.toUtf8()), true)
                && QFile::link(folder, path);
        },
        [](const QString& path) { return QFileInfo(path).isSymLink() && folderKept(path); } },
    { "a pipe", "na místě souboru je zvláštní soubor",
        [](const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; },
        [](const QString& path) {
            struct stat st;
            return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
        } },
};

// Sportka's start ends on a cache it can neither read nor remove; 5 ze 40's goes on.
TEST(CacheNameTaken, TheStartLeavesWhatIsNoFileOfOursAndNamesIt)
{
    for (const auto& [game, starts] : { std::pair { GameId::Sportka, false }, std::pair { GameId::Ze40, true } }) {
        for (const Taken& t : Things) {
            SCOPED_TRACE(std::string(Game(game).drawCache) + ": " + t.what);
            CopyShippedFiles();
            const QString path = GameDrawCachePath(game);
            ASSERT_TRUE(t.make(path));
            Prompts().messages.clear();
            GameStarter* s = GameStarterFor(game);
            s->CreateDataModule();
            s->CreateWindow();
            EXPECT_EQ(s->InitGame(), starts);
            if (QWidget* w = s->Window())
                w->close();
            s->FreeWindow();
            s->FreeDataModule();

            EXPECT_TRUE(t.stays(path));
            const QStringList texts = Prompts().texts();
            ASSERT_EQ(texts.size(), 1) << texts.join('|').toStdString();
            EXPECT_TRUE(texts[0].contains(QString::fromLatin1(Game(game).drawCache))) << texts[0].toStdString();
            EXPECT_TRUE(texts[0].contains(QString::fromUtf8(t.cause))) << texts[0].toStdString();
            // Cleared for the next case by the test itself, not by the program.
            if (QFileInfo(path).isSymLink() || !QFileInfo(path).isDir())
                QFile::remove(path);
            else
                QDir(path).removeRecursively();
        }
    }
}

} // namespace
