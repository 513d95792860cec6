#include "platform/ProgramFolder.h"
#include "platform/Registry.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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

} // namespace
