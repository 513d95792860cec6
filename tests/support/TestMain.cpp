/*
 * Entry point of the test program: picks the offscreen platform unless one is set, applies the
 * Czech locale, translation and program font, and registers the three game starters. A listener
 * then gives each test a temporary folder holding a home folder and a registry file, named to the
 * program through the KVELOR_HOME and KVELOR_REGISTRY variables, and installs a fresh scripted
 * prompter whose raw pointer Prompts() hands out.
 */
#include "support/TestSupport.h"

#include "platform/Application.h"
#include "sportka/SportkaStarter.h"
#include "st10/St10Starter.h"
#include "ze40/Ze40Starter.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace
{
// Points at the prompter installed for the running test; set only between OnTestStart and
// OnTestEnd.
ScriptedPrompter* current = nullptr;
std::unique_ptr<QTemporaryDir> dir;

// Gives every test its own program folder, registry and scripted prompter.
class FreshEnvironment : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo&) override
    {
        dir = std::make_unique<QTemporaryDir>();
        QDir(dir->path()).mkpath(QStringLiteral("home"));
        qputenv("KVELOR_HOME", (dir->path() + QStringLiteral("/home")).toUtf8());
        qputenv("KVELOR_REGISTRY", (dir->path() + QStringLiteral("/registry.ini")).toUtf8());
        auto p = std::make_unique<ScriptedPrompter>();
        current = p.get();
        SetPrompter(std::move(p));
    }
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        // A spare prompter replaces the test's before current is cleared, so the pointer never
        // outlives the object it names.
        SetPrompter(std::make_unique<ScriptedPrompter>());
        current = nullptr;
        // The working folder is moved off the temporary folder before that folder is deleted.
        QDir::setCurrent(QDir::tempPath());
        dir.reset();
    }
};
} // namespace

ScriptedPrompter& Prompts()
{
    return *current;
}

QString TestHome()
{
    return qEnvironmentVariable("KVELOR_HOME");
}

QString FixturePath(const QString& name)
{
    return QStringLiteral(KVELOR_FIXTURES "/") + name;
}

int main(int argc, char** argv)
{
    // An empty or unset variable defaults to offscreen, so tests run without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    // As the program starts: Qt's system locale is Czech whatever the environment says.
    UseCzechSystemLocale();
    QApplication app(argc, argv);
    InstallCzechTranslation(app);
    UseProgramFont();
    RegisterGameStarter(GameId::St10, &St10GameStarter());
    RegisterGameStarter(GameId::Sportka, &SportkaGameStarter());
    RegisterGameStarter(GameId::Ze40, &Ze40GameStarter());
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshEnvironment);
    return RUN_ALL_TESTS();
}
