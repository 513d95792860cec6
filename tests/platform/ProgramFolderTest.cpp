#include "platform/ProgramFolder.h"
#include "platform/Registry.h"
#include "support/NotAFiles.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

namespace
{

// The program makes its folder the current one after the start: folders given relative to where
// it was started must still name the same places afterwards, never a folder nested in themselves.
TEST(ProgramFolder, RelativeFolderVariablesKeepPointingWhereTheProgramStarted)
{
    QTemporaryDir start;
    ASSERT_TRUE(start.isValid());
    const QString base = QDir(start.path()).canonicalPath();
    struct Case {
        QString home, registry; // as set
        QString wantHome, wantRegistry; // after the start
    };
    const Case cases[] = {
        { "home", "home/registry.ini", base + "/home", base + "/home/registry.ini" },
        { "./data/../home", "./nastaveni.ini", base + "/home", base + "/nastaveni.ini" },
        { base + "/jinde", base + "/jinde/registry.ini", base + "/jinde", base + "/jinde/registry.ini" },
        { "", "", "", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.home.toStdString());
        QDir::setCurrent(base);
        qputenv("KVELOR_HOME", c.home.toUtf8());
        qputenv("KVELOR_REGISTRY", c.registry.toUtf8());
        AnchorFolderVariables();
        EXPECT_EQ(qEnvironmentVariable("KVELOR_HOME"), c.wantHome);
        EXPECT_EQ(qEnvironmentVariable("KVELOR_REGISTRY"), c.wantRegistry);
        if (c.wantHome.isEmpty())
            continue;
        const QString folder = ProgramFolder();
        EXPECT_EQ(folder, c.wantHome);
        QDir::setCurrent(folder);
        EXPECT_EQ(ProgramFolder(), folder);
        EXPECT_EQ(RegistryFile(), c.wantRegistry);
        EXPECT_FALSE(QDir(folder).exists(QFileInfo(folder).fileName())) << "no folder nested in the program folder";
    }
}

// Only a regular file goes; whatever else stands at the name stays, with what it is in Czech. A
// link is neither followed nor removed, so the file it names stays too.
TEST(ProgramFolder, RemoveOwnFileRemovesOnlyARegularFile)
{
    const QDir home(TestHome());
    const QString target = home.filePath(QStringLiteral("cil.txt"));
    struct Case {
        const char* what;
        std::function<void(const QString&)> make;
        const char* cause; // "" when the name is gone afterwards
    };
    const Case cases[] = {
        { "nothing", [](const QString&) {}, "" },
        { "a regular file", [](const QString& p) { WriteFileAtomically(p, "x"); }, "" },
        { "a folder with a file in it",
            [](const QString& p) {
                QDir().mkpath(p);
                WriteFileAtomically(p + QStringLiteral("/uvnitr.txt"), "x");
            },
            "na místě souboru je složka" },
        { "a link to a file", [&](const QString& p) { QFile::link(target, p); },
            "na místě souboru je odkaz na soubor" },
        { "a link to nothing", [&](const QString& p) { QFile::link(target + QStringLiteral(".neni"), p); },
            "na místě souboru je odkaz na soubor, který neexistuje" },
        { "a pipe", [](const QString& p) { ::mkfifo(QFile::encodeName(p).constData(), 0600); },
            "na místě souboru je zvláštní soubor" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFileAtomically(target, "cíl");
        const QString path = home.filePath(QStringLiteral("Data.dat"));
        c.make(path);
        const bool there = QFileInfo(path).exists() || QFileInfo(path).isSymLink();
        EXPECT_EQ(RemoveOwnFile(path), QString::fromUtf8(c.cause));
        const bool stays = QFileInfo(path).exists() || QFileInfo(path).isSymLink();
        EXPECT_EQ(stays, there && *c.cause);
        EXPECT_EQ(ReadWholeFile(target), "cíl");
        if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink())
            EXPECT_TRUE(QDir(path).removeRecursively());
        else
            QFile::remove(path);
    }
}

// A whole file is read only when it is a regular file within the reader's bound; anything else is
// refused with its cause in Czech, and nothing at the name is opened for reading or waited on.
TEST(ProgramFolder, ReadWholeFileReadsOnlyARegularFileWithinItsBound)
{
    const QDir home(TestHome());
    const struct {
        int size;
        qint64 bound;
        const char* cause; // "" when read
    } sizes[] = {
        { 0, 0, "" },
        { 10, 10, "" },
        { 11, 10, "soubor je příliš velký (11 bajtů, přečte se nejvýš 10)" },
        { 70000, 65536, "soubor je příliš velký (70\u00A0000 bajtů, přečte se nejvýš 65\u00A0536)" },
        { 70000, WholeFileMaxBytes, "" },
    };
    int n = 0;
    for (const auto& c : sizes) {
        SCOPED_TRACE(std::to_string(c.size) + " of " + std::to_string(c.bound));
        const QString path = home.filePath(QStringLiteral("soubor%1.dat").arg(++n));
        const QByteArray data(c.size, 'x');
        WriteFileAtomically(path, data);
        try {
            EXPECT_EQ(ReadWholeFile(path, c.bound), data);
            EXPECT_EQ(*c.cause, '\0') << "read";
        } catch (const FileReadError& e) {
            EXPECT_EQ(e.cause(), QString::fromUtf8(c.cause));
            EXPECT_EQ(e.text(), QStringLiteral("Nelze otevřít soubor %1: %2").arg(path, e.cause()));
        }
    }
    for (const NotAFile& c : NotAFiles()) {
        SCOPED_TRACE(c.what);
        if (!CanPut(c))
            continue;
        const QString path = home.filePath(QStringLiteral("jine%1.dat").arg(++n));
        PutNotAFile(c, path);
        try {
            ReadWholeFile(path);
            ADD_FAILURE() << "read";
        } catch (const FileReadError& e) {
            EXPECT_EQ(e.cause(), QString::fromUtf8(c.words));
        }
        EXPECT_TRUE(NotAFileStays(c, path));
    }
}

} // namespace
