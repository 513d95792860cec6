#include "platform/Registry.h"
#include "shell/start/SInit.h"
#include "support/FakeGame.h"
#include "support/FullDisk.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace
{

QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Closing a game on a full disk once left an empty settings file: every setting was back at its
// default on the next start, and nothing had been said.
TEST(SettingsOnFullDisk, ClosingKeepsTheSettingsFileAndSaysWhy)
{
    SmallFileSystem disk;
    if (!disk.refused().isEmpty())
        GTEST_SKIP() << "needs a small file system of its own: " << disk.refused().toStdString();
    const QString file = QDir(disk.folder()).filePath(QStringLiteral("registry.ini"));
    qputenv("KVELOR_REGISTRY", QFile::encodeName(file));
    FakeGameWindow w(GameId::St10);
    Settings = new TSInit;
    LoadSettings(Settings);
    Settings->Dni = 1234;
    delete Settings;
    const QByteArray saved = contents(file);
    ASSERT_TRUE(saved.contains("Dni=b2:1234")) << saved.toStdString();
    ASSERT_TRUE(Prompts().messages.empty());

    {
        DiskFiller full(disk.folder());
        Settings = new TSInit;
        LoadSettings(Settings);
        Settings->Dni = 4321;
        delete Settings;
        EXPECT_EQ(contents(file), saved);
        ASSERT_EQ(Prompts().messages.size(), 1u);
        EXPECT_TRUE(Prompts().messages[0].text.startsWith("Nastala chyba při zapisování inicializačních údajů\r"));
        EXPECT_TRUE(Prompts().messages[0].text.contains("disk je plný")) << Prompts().messages[0].text.toStdString();
    }
}

} // namespace
