/*
 * Tests the launcher window TSplashForm, which each test reaches through the global SplashForm.
 * The fixture creates and shows that form before each test, then deletes it and any Settings left
 * over. FakeStarter plays a game through the GameStarter steps. It records the launcher's state as
 * each step is entered and can fail at a chosen step. Its modal run is reached through
 * Prompts().modalScripts, which Fake installs together with StarterFor. The remaining tests check
 * the launcher's focus from the saved Start value, hover texts, information labels, pictures, the
 * file manager, the about box, the cursor animation, a second start, the tray menu and the
 * captions.
 */
#include "shell/start/Splash.h"

#include "platform/Cursor.h"
#include "platform/ProgramFolder.h"
#include "platform/Registry.h"
#include "shell/start/GameStart.h"
#include "shell/start/Inforamce.h"
#include "shell/start/MbHint.h"
#include "shell/start/SInit.h"
#include "shell/start/uNTCursor.h"
#include "support/FakeGame.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTimer>
#include <QToolTip>

#include <gtest/gtest.h>

#include <memory>

namespace
{

// Creates ProgramKey if needed, so the value can be written even before any other setting exists.
void WriteProgramValue(const QString& name, int value)
{
    RegistryKey k;
    k.CreateKey(ProgramKey);
    k.WriteInteger(name, value, 1);
}

// A game that starts as the real ones do, or fails at a chosen step.
class FakeStarter : public GameStarter
{
public:
    // Each value names the step that fails; None lets every step succeed.
    enum Failure { None, DataModuleThrows, InitThrows, InitFails, NoSettings, RunThrows };
    FakeStarter(GameId id, Failure f = None)
        : id_(id)
        , failure_(f)
    {
    }

    // Records the status text at entry, so the test can check which progress text the launcher
    // showed before each step; the expected order is databases first, then forms.
    void CreateDataModule() override
    {
        statuses.push_back(SplashForm->StatusBar->panelText(0));
        if (failure_ == DataModuleThrows)
            throw InOutError(QStringLiteral("Tabulku nelze otevřít"));
        // Cleared by FreeDataModule, so a test can tell whether the launcher released the data
        // module.
        dataModule = true;
    }
    void CreateWindow() override
    {
        statuses.push_back(SplashForm->StatusBar->panelText(0));
        window = std::make_unique<FakeGameWindow>(id_);
    }
    // InitFails reports its own message and returns false. NoSettings succeeds without creating
    // Settings, which the launcher is expected to reject with its own message. InitThrows throws
    // after Settings is loaded, so the launcher must free that Settings itself.
    bool InitGame() override
    {
        launcherVisibleDuringStart = SplashForm->isVisible();
        if (failure_ == InitFails) {
            MessageDlg(QStringLiteral("Chybí tabulka losování"), MsgType::Error, mbOK);
            return false;
        }
        if (failure_ == NoSettings)
            return true;
        Settings = new TSInit;
        LoadSettings(Settings);
        if (failure_ == InitThrows)
            throw KvelorError(QStringLiteral("Chyba při otevírání sázek"));
        // The last step of every game's start names the game in the launcher's status bar.
        ShowLauncherStatus(GameName(id_));
        return true;
    }
    // Returns null when no window was created or it was already freed.
    QWidget* Window() override { return window ? window->Window() : nullptr; }
    void FreeDataModule() override { dataModule = false; }
    void FreeWindow() override { window.reset(); }

    /// What the game's window does while it runs: check the state, then close, which saves.
    int Run(QWidget* w)
    {
        // Stands for the game's window being shown modally: records what the launcher looks like
        // while the game runs.
        ranWindow = w;
        launcherHiddenDuringRun = !SplashForm->isVisible();
        settingsDuringRun = Settings != nullptr;
        if (failure_ == RunThrows)
            throw KvelorError(QStringLiteral("Chyba v okně hry"));
        window->CurrentPlayer = QStringLiteral("Karel");
        // Deleting Settings stands for the window closing, which saves the settings. The tests
        // then expect the global Settings to be null.
        delete Settings;
        return mrOk;
    }

    // Status-bar texts recorded in the order the start steps were entered.
    std::vector<QString> statuses;
    std::unique_ptr<FakeGameWindow> window;
    bool dataModule = false;
    bool launcherVisibleDuringStart = false;
    bool launcherHiddenDuringRun = false;
    bool settingsDuringRun = false;
    QWidget* ranWindow = nullptr;

private:
    GameId id_;
    Failure failure_;
};

class Launcher : public ::testing::Test
{
protected:
    // The form is shown because several tests assert it is hidden during a run and visible again
    // afterwards.
    void SetUp() override
    {
        SplashForm = new TSplashForm;
        SplashForm->show();
    }
    // Also deletes Settings, in case a test or a failed start left one behind.
    void TearDown() override
    {
        delete SplashForm;
        delete Settings;
    }
    // Puts a fake starter for game id in place and scripts the modal run to it.
    FakeStarter& Fake(GameId id, FakeStarter::Failure f = FakeStarter::None)
    {
        // Replaces any earlier fake. StarterFor offers it only for id, and UpdateButtons is called
        // again so that game's button becomes enabled. The modal script calls whichever starter is
        // current when the run happens.
        starter = std::make_unique<FakeStarter>(id, f);
        SplashForm->StarterFor = [this, id](GameId g) { return g == id ? starter.get() : nullptr; };
        SplashForm->UpdateButtons();
        Prompts().modalScripts.push_back([this](QWidget* w) { return starter->Run(w); });
        return *starter;
    }
    std::unique_ptr<FakeStarter> starter;
};

TEST_F(Launcher, GameStartsRunsAndReturnsToTheLauncher)
{
    FakeStarter& game = Fake(GameId::Sportka);
    // Button3 is the Sportka button, as the hover texts below also show.
    SplashForm->Button3Click();

    EXPECT_EQ(game.statuses, (std::vector<QString> { "Inicializace databází ...", "Inicializace formulářů ..." }));
    EXPECT_TRUE(game.launcherVisibleDuringStart);
    EXPECT_TRUE(game.launcherHiddenDuringRun);
    EXPECT_TRUE(game.settingsDuringRun);
    ASSERT_EQ(Prompts().modalRuns.size(), 1u);
    EXPECT_NE(game.ranWindow, nullptr);
    EXPECT_FALSE(game.dataModule);
    EXPECT_EQ(game.window, nullptr);
    EXPECT_EQ(Settings, nullptr);
    EXPECT_TRUE(SplashForm->isVisible());
    EXPECT_EQ(CurrentScreenCursor(), crDefault);
    EXPECT_TRUE(Prompts().texts().isEmpty());
    // The game's close saved the settings; back in the launcher the focus is on its button.
    EXPECT_EQ(SplashForm->Start, 2);
    EXPECT_EQ(SplashForm->focusWidget(), SplashForm->Button3);
    EXPECT_EQ(SplashForm->StatusBar->panelText(0), GameName(GameId::Sportka)) << "the game's name stays";
}

// One failing start step, paired with the single message the user should see.
struct FailureCase {
    FakeStarter::Failure failure;
    const char* message; // the text the user is told
};

class LauncherFailure : public Launcher, public ::testing::WithParamInterface<FailureCase>
{
};

// A start that fails at any step must release whatever earlier steps made. It must leave the
// launcher visible, with the default cursor and an empty status bar, and show exactly the one
// expected message.
TEST_P(LauncherFailure, FailedStartShowsNoWindowAndLeavesNothing)
{
    FakeStarter& game = Fake(GameId::St10, GetParam().failure);
    EXPECT_FALSE(SplashForm->OpenGame(GameId::St10));
    EXPECT_TRUE(Prompts().modalRuns.empty());
    EXPECT_EQ(game.window, nullptr);
    EXPECT_FALSE(game.dataModule);
    EXPECT_EQ(Settings, nullptr);
    EXPECT_EQ(OpenGame(), GameId::None);
    EXPECT_TRUE(SplashForm->isVisible());
    EXPECT_EQ(CurrentScreenCursor(), crDefault);
    EXPECT_EQ(Prompts().texts(), QStringList { QString::fromUtf8(GetParam().message) });
    EXPECT_TRUE(SplashForm->StatusBar->panelText(0).isEmpty()) << "no progress text stays behind";
    // Nothing of the game was saved: the next start is still a first start.
    RegistryKey k;
    k.OpenKey(ProgramKey, true);
    EXPECT_FALSE(k.ValueExists(FirstRunMarker(GameId::St10)));
}

// RunThrows is not listed: a failure inside the running window counts as a started game and is
// tested separately.
INSTANTIATE_TEST_SUITE_P(Steps, LauncherFailure,
    ::testing::Values(FailureCase { FakeStarter::DataModuleThrows, "Tabulku nelze otevřít" },
        FailureCase { FakeStarter::InitThrows, "Chyba při otevírání sázek" },
        FailureCase { FakeStarter::InitFails, "Chybí tabulka losování" },
        FailureCase { FakeStarter::NoSettings, "Hru nelze spustit: nastavení hry se nepodařilo načíst." }));

// OpenGame returns true because the game did start. The launcher is still expected to free
// everything and to save Start 3, which the focus test maps to Button2, the 5 ze 40 button.
TEST_F(Launcher, ErrorWhileTheGameRunsStillCleansUp)
{
    FakeStarter& game = Fake(GameId::Ze40, FakeStarter::RunThrows);
    EXPECT_TRUE(SplashForm->OpenGame(GameId::Ze40));
    EXPECT_EQ(Prompts().texts(), QStringList { "Chyba v okně hry" });
    EXPECT_EQ(game.window, nullptr);
    EXPECT_FALSE(game.dataModule);
    EXPECT_EQ(Settings, nullptr);
    EXPECT_TRUE(SplashForm->isVisible());
    // The settings the window did not save were saved by the launcher for the closing game.
    RegistryKey k;
    k.OpenKey(ProgramKey, true);
    EXPECT_EQ(k.ReadUnsigned(StartValueName, 1), 3u);
}

// With no starter at all, every game button is disabled and OpenGame refuses without a modal run.
// After Fake(Ze40), only that game's Button2 is enabled among the three game buttons checked,
// while Button4 (exit) is enabled too.
TEST_F(Launcher, ButtonsOfGamesWithoutStarterAreDisabled)
{
    SplashForm->StarterFor = [](GameId) { return nullptr; };
    SplashForm->UpdateButtons();
    EXPECT_FALSE(SplashForm->Button1->isEnabled());
    EXPECT_FALSE(SplashForm->Button2->isEnabled());
    EXPECT_FALSE(SplashForm->Button3->isEnabled());
    EXPECT_FALSE(SplashForm->OpenGame(GameId::St10));
    EXPECT_TRUE(Prompts().modalRuns.empty());

    Fake(GameId::Ze40);
    EXPECT_FALSE(SplashForm->Button1->isEnabled());
    EXPECT_TRUE(SplashForm->Button2->isEnabled());
    EXPECT_TRUE(SplashForm->Button4->isEnabled());
}

// Cases run in order against one registry: the missing case comes first, before any value is
// written, and each later case overwrites the value. 7 is out of the mapped range and falls back
// to Button1.
TEST_F(Launcher, StartFocusesTheButtonOfTheGameClosedLast)
{
    struct Case {
        int start; // -1: missing
        QPushButton* TSplashForm::*button;
    } cases[] = { { -1, &TSplashForm::Button1 }, { 2, &TSplashForm::Button3 }, { 3, &TSplashForm::Button2 },
        { 1, &TSplashForm::Button1 }, { 7, &TSplashForm::Button1 } };
    // Games must be startable for their buttons to take the focus.
    FakeStarter any(GameId::St10);
    // The lambda refers to the local any, so StarterFor is cleared at the end, before any goes out
    // of scope.
    SplashForm->StarterFor = [&any](GameId) { return &any; };
    SplashForm->UpdateButtons();
    for (const Case& c : cases) {
        if (c.start >= 0)
            WriteProgramValue(StartValueName, c.start);
        SplashForm->FormActivate();
        EXPECT_EQ(SplashForm->focusWidget(), SplashForm->*c.button) << c.start;
    }
    SplashForm->StarterFor = nullptr;
}

TEST_F(Launcher, HoverTextsAndCaptionColours)
{
    struct Case {
        void (TSplashForm::*enter)();
        const char* status;
        TColor colour;
    } cases[] = {
        { &TSplashForm::Button2Enter, "5 ze 40", clNavy },
        { &TSplashForm::Button4Enter, "Ukončení programu", clNavy },
        { &TSplashForm::Button3Enter, "Sportka I a II tah", clBlack },
        { &TSplashForm::Button5Enter, "Informace o programu", clBlack },
        { &TSplashForm::Button1Enter, "Šťastných 10", clMaroon },
    };
    // Each hover handler sets both the status text and the caption colour, so the previous case's
    // values must be replaced each time.
    for (const Case& c : cases) {
        (SplashForm->*c.enter)();
        EXPECT_EQ(SplashForm->StatusBar->panelText(0), QString::fromUtf8(c.status));
        EXPECT_EQ(SplashForm->MSOfficeCaption1->colour(), c.colour) << c.status;
    }
}

// Image1Click toggles the form between 185 and 250 pixels high, showing or hiding the four
// information labels. While expanded, the status bar must end exactly where the bottom caption's
// height begins. After collapsing, the status bar keeps its height of 19.
TEST_F(Launcher, PictureClickTogglesTheInformationLabels)
{
    EXPECT_EQ(SplashForm->FormHeight(), 185);
    EXPECT_FALSE(SplashForm->Label8->isVisible());
    SplashForm->Image1Click();
    EXPECT_EQ(SplashForm->FormHeight(), 250);
    for (QLabel* l : { SplashForm->Label8, SplashForm->Label10, SplashForm->Label14, SplashForm->Label15 })
        EXPECT_TRUE(l->isVisible());
    EXPECT_EQ(
        SplashForm->StatusBar->geometry().bottom() + 1, SplashForm->height() - SplashForm->MSOfficeCaption1->height());
    SplashForm->Image1Click();
    EXPECT_EQ(SplashForm->FormHeight(), 185);
    EXPECT_FALSE(SplashForm->Label15->isVisible());
    EXPECT_EQ(SplashForm->StatusBar->height(), 19);
}

// Only fixed prefixes and patterns are checked, because the values depend on the machine.
TEST_F(Launcher, InformationLabels)
{
    EXPECT_TRUE(SplashForm->Label8->text().startsWith("Počítač: "));
    EXPECT_TRUE(SplashForm->Label8->text().contains(", Paměť: "));
    // The disk size must end the label as a whole number of MB.
    EXPECT_TRUE(SplashForm->Label8->text().contains(QRegularExpression(", Disk: \\d+ MB$")));
    EXPECT_TRUE(SplashForm->Label10->text().startsWith("Operační systém: "));
    EXPECT_TRUE(SplashForm->Label10->text().contains(" verze: "));
    EXPECT_TRUE(SplashForm->Label14->text().startsWith("Organizace: "));
    EXPECT_TRUE(SplashForm->Label15->text().contains("3.02 A"));
}

// ShowPicture changes the picture only when a file loads. Indexes 0 and 2 have no file, so the
// pixels and the 244×136 geometry at top 0 stay.
TEST_F(Launcher, RandomPictureKeepsThePictureUnlessTheFileLoads)
{
    const QImage before = SplashForm->Image1->pixmap().toImage();
    SplashForm->ShowPicture(0);
    SplashForm->ShowPicture(2); // no file
    EXPECT_EQ(SplashForm->Image1->pixmap().toImage(), before);
    EXPECT_EQ(SplashForm->Image1->geometry(), QRect(111, 0, 244, 136));

    // A file of another format under the historic name still loads; the name's case does not matter.
    QImage pic(244, 120, QImage::Format_RGB32);
    pic.fill(Qt::green);
    // PNG data saved under a .wmf name: the loader is expected to go by the file's content, not
    // its extension, and to match the lowercase name.
    ASSERT_TRUE(pic.save(TestHome() + "/busi0802.wmf", "PNG"));
    SplashForm->ShowPicture(2);
    EXPECT_EQ(SplashForm->Image1->pixmap().toImage().pixelColor(5, 5), QColor(Qt::green));
    // A 244×120 picture keeps the width and left edge, but the test expects its top at 10 instead
    // of 0.
    EXPECT_EQ(SplashForm->Image1->geometry(), QRect(111, 10, 244, 120));

    // A file that is no picture keeps the one shown.
    QFile bad(TestHome() + "/BUSI0207.WMF");
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a picture");
    bad.close();
    SplashForm->ShowPicture(1);
    EXPECT_EQ(SplashForm->Image1->geometry(), QRect(111, 10, 244, 120));
}

// Without the list file in the program folder, the file manager is refused with an error and the
// launcher stays shown.
TEST_F(Launcher, FileManagerNeedsItsList)
{
    SplashForm->SpeedButton1Click();
    ASSERT_EQ(Prompts().messages.size(), 1u);
    EXPECT_EQ(Prompts().messages[0].text, "Chyba: Nanalezen soubor \"Spravce.txt\". Nelze spustit správce souborů.");
    EXPECT_EQ(Prompts().messages[0].type, MsgType::Error);
    EXPECT_EQ(Prompts().messages[0].buttons, mbOK);
    EXPECT_TRUE(SplashForm->isVisible());
}

// The window a modal run showed, and whether the launcher was hidden meanwhile.
struct ModalSeen {
    QString className;
    bool launcherHidden = false;
};

// The script records the class of the window being run and whether the launcher was hidden at that
// moment, then ends the run with mrOk. seen is captured by reference, so it must outlive the run.
void ScriptModalRun(ModalSeen& seen)
{
    Prompts().modalScripts.push_back([&seen](QWidget* w) {
        seen.className = QString::fromLatin1(w->metaObject()->className());
        seen.launcherHidden = !SplashForm->isVisible();
        return int(mrOk);
    });
}

// The launcher's Button5 hides the launcher while the about box runs and shows it again
// afterwards; the tray's Informace leaves the launcher's visibility unchanged.
TEST_F(Launcher, AboutBoxRunsWhileTheLauncherIsHidden)
{
    ModalSeen seen;
    ScriptModalRun(seen);
    SplashForm->Button5Click();
    EXPECT_EQ(seen.className, "TInfo");
    EXPECT_TRUE(seen.launcherHidden);
    EXPECT_TRUE(SplashForm->isVisible());

    // From the tray the launcher stays as it is.
    ScriptModalRun(seen);
    SplashForm->Informace1Click();
    EXPECT_EQ(seen.className, "TInfo");
    EXPECT_FALSE(seen.launcherHidden);
}

// "Informace" from the tray while the launcher's about box is open brings that box to the front
// instead of running it a second time.
TEST_F(Launcher, TheTrayRaisesTheOpenAboutBox)
{
    // Swaps in the real prompter, so Button5Click runs a true modal loop. The destructor puts the
    // scripted prompter back even if an assertion fails.
    struct QtDialogs {
        std::unique_ptr<Prompter> scripted = SetPrompter(std::make_unique<QtPrompter>());
        ~QtDialogs() { SetPrompter(std::move(scripted)); }
    } qtDialogs;
    TInfo* open = nullptr;
    bool sameBoxOpenAfterTray = false;
    // A zero-delay timer fires inside the about box's modal loop, after Info is set. Button1Click
    // closes the box, which ends the loop and lets Button5Click return.
    QTimer::singleShot(0, SplashForm, [&] {
        open = Info;
        SplashForm->Informace1Click();
        sameBoxOpenAfterTray = Info && Info == open && Info->isVisible();
        if (Info)
            Info->Button1Click();
    });
    SplashForm->Button5Click();
    EXPECT_TRUE(open);
    EXPECT_TRUE(sameBoxOpenAfterTray);
    EXPECT_EQ(Info, nullptr);
    EXPECT_TRUE(SplashForm->isVisible());
}

TEST_F(Launcher, FileManagerRunsWhileTheLauncherIsHidden)
{
    // Supplies the file manager's list file, which FileManagerNeedsItsList shows is required.
    CopyShippedFiles();
    // Moves the working folder away, so the test can check the file manager's start sets it to the
    // program folder.
    QDir::setCurrent(QDir::tempPath());
    ModalSeen seen;
    ScriptModalRun(seen);
    SplashForm->SpeedButton1Click();
    EXPECT_TRUE(Prompts().texts().isEmpty()) << Prompts().texts().join("|").toStdString();
    EXPECT_EQ(seen.className, "TSpravce");
    EXPECT_TRUE(seen.launcherHidden);
    EXPECT_TRUE(SplashForm->isVisible());
    EXPECT_EQ(QDir::current().canonicalPath(), QDir(ProgramFolder()).canonicalPath());
    EXPECT_EQ(CurrentScreenCursor(), crDefault);
}

// A missing Kurzor value, or 1, leaves the animation running; 0 stops it. The value is read when
// the form is built, so each case builds a new cursor and a new form after writing the value.
TEST_F(Launcher, CursorAnimationFollowsKurzor)
{
    struct Case {
        int kurzor; // -1: missing
        bool running;
    } cases[] = { { -1, true }, { 0, false }, { 1, true } };
    for (const Case& c : cases) {
        if (c.kurzor >= 0)
            WriteProgramValue(KurzorValueName, c.kurzor);
        delete SplashForm;
        NTCursor = new TNTCursor;
        SplashForm = new TSplashForm;
        EXPECT_EQ(NTCursor->running(), c.running) << c.kurzor;
    }
    // Deleting the form is expected to free and clear NTCursor. A new form is built so TearDown
    // has one to delete.
    delete SplashForm;
    EXPECT_EQ(NTCursor, nullptr);
    SplashForm = new TSplashForm;
}

TEST_F(Launcher, SecondStartRestoresTheGameBehindAHiddenLauncher)
{
    // SecondStart restores a minimized game window only while the launcher is hidden; with the
    // launcher shown it changes nothing.
    FakeGameWindow game(GameId::Sportka);
    game.widget.show();
    game.widget.setWindowState(Qt::WindowMinimized);
    SplashForm->SecondStart();
    EXPECT_TRUE(game.widget.windowState() & Qt::WindowMinimized); // launcher visible: no restore
    EXPECT_TRUE(SplashForm->isVisible());

    game.widget.setWindowState(Qt::WindowMinimized);
    SplashForm->hide();
    SplashForm->SecondStart();
    EXPECT_EQ(game.widget.windowState(), Qt::WindowNoState);
    EXPECT_FALSE(SplashForm->isVisible());
}

TEST_F(Launcher, TrayMenu)
{
    QStringList items;
    for (QAction* a : SplashForm->PopupMenu1->actions())
        items << (a->isSeparator() ? QStringLiteral("-") : a->text());
    // "-" marks a separator in the expected list.
    EXPECT_EQ(items, (QStringList { "Minimalizovat", "Obnovit", "-", "Nápověda", "Informace", "-", "Konec" }));
    SplashForm->Minimalizovat1Click();
    EXPECT_TRUE(SplashForm->isMinimized());
    SplashForm->Obnovit1Click();
    EXPECT_FALSE(SplashForm->isMinimized());
}

// Buttons 1–5 follow each other in the focus chain.
TEST_F(Launcher, CaptionAndTabOrder)
{
    EXPECT_EQ(SplashForm->windowTitle(), "Kvelor verze 3.02 A");
    EXPECT_EQ(SplashForm->MSOfficeCaption1->caption(), SplashForm->windowTitle());
    EXPECT_EQ(SplashForm->Button1->nextInFocusChain(), SplashForm->Button2);
    EXPECT_EQ(SplashForm->Button2->nextInFocusChain(), SplashForm->Button3);
    EXPECT_EQ(SplashForm->Button3->nextInFocusChain(), SplashForm->Button4);
    EXPECT_EQ(SplashForm->Button4->nextInFocusChain(), SplashForm->Button5);
    EXPECT_EQ(SplashForm->SpeedButton1->toolTip(), "Správce souborů programu");
    // The launcher carries the program's hint settings.
    ASSERT_NE(HHint1, nullptr);
    // HHint1 exists only while the launcher does: deleting the form is expected to clear it. A new
    // form is then built so TearDown has one to delete.
    EXPECT_EQ(HHint1->Barva, 65355u);
    EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipBase), QColor(Qt::yellow));
    delete SplashForm;
    EXPECT_EQ(HHint1, nullptr);
    SplashForm = new TSplashForm;
}

} // namespace
