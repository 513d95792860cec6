/*
 * Tests SingleInstance: the first copy that starts under a caption (and optionally a program
 * folder) listens under ServerName, and a later copy with the same key reports that another copy
 * is running, which makes the first emit activationRequested. The request arrives asynchronously,
 * so WaitFor runs the event loop until the signal is seen. One test starts this test program again
 * as a child process, which runs only the disabled child test and gets the caption through an
 * environment variable.
 */
#include "platform/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QUuid>

#include <gtest/gtest.h>

namespace
{

// The name of the environment variable that passes the caption to the child process.
const char* const ChildCaption = "KVELOR_TEST_SECOND_START";

QString UniqueCaption()
{
    // A random UUID keeps the tests, and test runs happening at the same time, from meeting under
    // one caption.
    return QStringLiteral("Kvelor test ") + QUuid::createUuid().toString();
}

// Lets the first copy's event loop run until it has heard the request, or up to 5 s.
bool WaitFor(QSignalSpy& spy)
{
    QElapsedTimer t;
    t.start();
    // Each processEvents call waits at most 50 ms, so the loop checks the spy often. It gives up
    // and returns false after 5 s.
    while (spy.isEmpty() && t.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return !spy.isEmpty();
}

TEST(SingleInstance, FirstStartListensSecondReachesIt)
{
    const QString caption = UniqueCaption();
    SingleInstance first(caption);
    EXPECT_FALSE(first.AnotherIsRunning());
    QSignalSpy spy(&first, &SingleInstance::activationRequested);

    SingleInstance second(caption);
    EXPECT_TRUE(second.AnotherIsRunning());
    EXPECT_TRUE(WaitFor(spy));
}

TEST(SingleInstance, CaptionsDoNotMeet)
{
    SingleInstance a(UniqueCaption());
    SingleInstance b(UniqueCaption());
    EXPECT_FALSE(a.AnotherIsRunning());
    EXPECT_FALSE(b.AnotherIsRunning());
    // Different captions must give different server names.
    EXPECT_NE(SingleInstance::ServerName("a"), SingleInstance::ServerName("b"));
}

TEST(SingleInstance, SecondProcessReachesTheFirst)
{
    const QString caption = UniqueCaption();
    SingleInstance first(caption);
    QSignalSpy spy(&first, &SingleInstance::activationRequested);

    // This test program started again, running only the second start below.
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(ChildCaption), caption);
    child.setProcessEnvironment(env);
    // The child test is named DISABLED_, so normal runs skip it. The filter plus
    // --gtest_also_run_disabled_tests run only that test in the child.
    child.start(QCoreApplication::applicationFilePath(),
        { QStringLiteral("--gtest_filter=SingleInstanceChild.*"), QStringLiteral("--gtest_also_run_disabled_tests") });
    ASSERT_TRUE(child.waitForStarted(10000));
    QElapsedTimer t;
    t.start();
    // The event loop must keep running while the child is alive so the first copy can answer its
    // connection; the child gets up to 30 s.
    while (child.state() != QProcess::NotRunning && t.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_EQ(child.state(), QProcess::NotRunning);
    // The child's output is printed only when its exit code shows a failure.
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString();
    EXPECT_TRUE(WaitFor(spy));
}

// The second start of SecondProcessReachesTheFirst; runs only inside that child process.
TEST(SingleInstanceChild, DISABLED_SecondStart)
{
    const QString caption = qEnvironmentVariable(ChildCaption);
    // Outside the child process the variable is unset, so the test skips.
    if (caption.isEmpty())
        GTEST_SKIP();
    SingleInstance second(caption);
    EXPECT_TRUE(second.AnotherIsRunning());
}

TEST(SingleInstance, ProgramFoldersAreSeparateProgramsWhateverThePathSpelling)
{
    const QString caption = UniqueCaption();
    const QString base = QDir::temp().filePath(QUuid::createUuid().toString(QUuid::WithoutBraces));
    ASSERT_TRUE(QDir().mkpath(base + "/a"));
    ASSERT_TRUE(QDir().mkpath(base + "/b"));
    // The same caption in two folders gives two separate programs.
    SingleInstance a(caption, base + "/a");
    SingleInstance b(caption, base + "/b");
    EXPECT_FALSE(a.AnotherIsRunning());
    EXPECT_FALSE(b.AnotherIsRunning());
    // "b/../a/" names the same folder as "a", so it must find copy a.
    SingleInstance again(caption, base + "/b/../a/");
    EXPECT_TRUE(again.AnotherIsRunning());
    QDir(base).removeRecursively();
}

TEST(SingleInstance, LeftOverSocketIsTakenOver)
{
    // A copy that crashed leaves its socket file behind; nobody answers on it.
    const QString caption = UniqueCaption();
    // Puts an empty file where a crashed copy's socket would be. The next copy must take over the
    // name rather than count it as running, and the third copy then finds that next copy.
    QFile stale(QDir::temp().filePath(SingleInstance::ServerName(caption)));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    SingleInstance next(caption);
    EXPECT_FALSE(next.AnotherIsRunning());
    SingleInstance third(caption);
    EXPECT_TRUE(third.AnotherIsRunning());
}

} // namespace
