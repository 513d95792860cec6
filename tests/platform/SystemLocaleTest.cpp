#include "platform/Application.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QProcess>

#include <gtest/gtest.h>

namespace
{
const char* const ChildMarker = "KVELOR_TEST_LOCALE_CHILD";
}

// Qt's own dialogs format dates with the system locale: an English environment must not reach them.
TEST(SystemLocale, CzechWhateverTheEnvironment)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("en_US.UTF-8"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
    env.insert(QString::fromLatin1(ChildMarker), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
        { QStringLiteral("--gtest_filter=SystemLocaleChild.*"), QStringLiteral("--gtest_also_run_disabled_tests") });
    ASSERT_TRUE(child.waitForFinished(60000));
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString();
}

// Runs only inside the child of CzechWhateverTheEnvironment, whose test main made the locale Czech
// before the application object existed, as the program's start does.
TEST(SystemLocaleChild, DISABLED_SeesCzech)
{
    if (qEnvironmentVariableIsEmpty(ChildMarker))
        GTEST_SKIP();
    EXPECT_EQ(QLocale::system().language(), QLocale::Czech);
    EXPECT_EQ(QLocale::system().toString(QDate(2026, 12, 14), QStringLiteral("d MMM")), QStringLiteral("14 pro"));
}
