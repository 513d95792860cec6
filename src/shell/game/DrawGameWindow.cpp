/*
 * Runs the window of a weekly draw game and forwards its menu commands. The constructor hooks the
 * Data tab's callbacks and search button to the window and registers the window by game index in
 * OpenGameWindows; the destructor clears that slot only if it still points here. Most commands
 * pass on to the Data tab, to shared dialogs or to ShowPage. Draw entry goes through RunDrawEntry,
 * which hands its mode to the game's RunEntryForm through Tag and, when an append stored a draw,
 * evaluates the open bets. Draws() gives every command the game's draw table, or throws when it is
 * not open.
 */
#include "shell/game/DrawGameWindow.h"

#include "platform/Cursor.h"
#include "platform/Errors.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "platform/Table.h"
#include "shell/bets/BetsTab.h"
#include "shell/bets/F_Vyhra.h"
#include "shell/charts/F_GrafCis.h"
#include "shell/charts/F_Grafy.h"
#include "shell/dialogs/F_Hledani.h"
#include "shell/game/DataCheckRun.h"
#include "shell/game/DrawCacheBuild.h"
#include "shell/game/PeriodFilter.h"
#include "shell/game/StatTab.h"
#include "shell/start/SInit.h"

#include <QFile>
#include <QPushButton>

namespace
{
// Error text that Grafvcesel1Click shows when any input of the several-number chart is missing.
const QString MissingChartFilesText
    = QStringLiteral("                  Nenalezeny potřebné soubory !!!\rNutné spustit v nabídce \"Analýza-Globální\" "
                     "analýzu jednoho čísla.");
} // namespace

TDrawGameWindow::TDrawGameWindow(
    GameId game, std::vector<TDrawDataTab::Column> columns, const QString& numberStatsFile, QWidget* parent)
    : TGameMainWindow(game, new TDrawDataTab(game, std::move(columns)), { 230, 200, 100, 100 }, parent)
    , game_(game)
    , numberStatsFile_(numberStatsFile)
{
    // The static_cast relies on TS0 being the TDrawDataTab that was handed to the base in the
    // initializer above.
    DataTab = static_cast<TDrawDataTab*>(TS0);
    DataTab->NumberStatsFile = numberStatsFile;
    // These callbacks let the tab ask for a number chart or report a new position without knowing
    // the window's type.
    DataTab->ShowNumberChart = [this](int n) { ShowChart(n); };
    DataTab->PositionChanged = [this] { DrawRowChanged(); };
    connect(DataTab->Button9, &QPushButton::clicked, this, &TDrawGameWindow::Button9Click);
    // Each game has one slot, so a second window of the same game overwrites it. That is why the
    // destructor clears the slot only when it still holds this window.
    OpenGameWindows[static_cast<int>(game)] = this;
}

TDrawGameWindow::~TDrawGameWindow()
{
    if (Settings) {
        delete Settings;
        Settings = nullptr;
    }
    if (OpenGameWindows[static_cast<int>(game_)] == this)
        OpenGameWindows[static_cast<int>(game_)] = nullptr;
}

TTable& TDrawGameWindow::Draws() const
{
    TTable* t = GameDrawTables[static_cast<int>(game_)];
    // Throwing lets every caller use the reference directly. The data check, period, import and
    // entry commands all end with this error rather than working on a null table.
    if (!t)
        throw KvelorError(QStringLiteral("Tabulka tahů není otevřena"));
    return *t;
}

void TDrawGameWindow::Data1Click()
{
    ShowPage(0);
}
void TDrawGameWindow::Szky1Click()
{
    ShowPage(1);
}
void TDrawGameWindow::Statistika1Click()
{
    ShowPage(2);
}
void TDrawGameWindow::Schrnka1Click()
{
    ShowPage(3);
}

void TDrawGameWindow::SetDrawPositionLabel(const QString& text)
{
    DataTab->Label31->setText(text);
}

void TDrawGameWindow::DataFilter()
{
    DataTab->DataFilter();
}

void TDrawGameWindow::ComboBox1Change()
{
    DataTab->ComboBox1Change();
}

void TDrawGameWindow::Button9Click()
{
    ShowDrawSearch();
}

void TDrawGameWindow::Kontroladat1Click()
{
    RunMenuDataCheck(game_, Draws(), StatusBar, [this](bool on) { SetBusy(on); });
}

void TDrawGameWindow::RunDataCheck(Progress* importProgress)
{
    RunDrawDataCheck(game_, Draws(), StatusBar, importProgress, [this](bool on) { SetBusy(on); });
}

void TDrawGameWindow::Poetdn2Click()
{
    RunPeriodDialog(Draws(), *DataTab);
}

void TDrawGameWindow::Importdat1Click()
{
    RunDrawImportDialog(Draws(), *DataTab);
}

void TDrawGameWindow::Doplovndat1Click()
{
    RunDrawEntry(1);
}
void TDrawGameWindow::Opravadat1Click()
{
    RunDrawEntry(2);
}
void TDrawGameWindow::Prohlendat1Click()
{
    RunDrawEntry(3);
}

void TDrawGameWindow::RunDrawEntry(int mode)
{
    TTable& draws = Draws();
    // Correcting and browsing need a draw to show.
    if (mode != 1 && draws.IsEmpty()) {
        Beep();
        return;
    }
    // The hourglass covers the whole form run, including the bet evaluation after it.
    SetScreenCursor(crHourGlass);
    {
        // The scope ends at the block's brace. The table's controls are back on before
        // DrawsAppended runs and before the cursor is reset.
        ControlsDisabledScope frozen(draws);
        // Append and correct start from 0, so a 1 left from an earlier run cannot trigger
        // evaluation. The form sets 1 only after it stores a draw. Browse never stores, so it
        // leaves DataState untouched.
        if (mode != 3)
            DataState = 0;
        // Correcting works on the whole table, so any period filter the Data tab applied is
        // dropped first.
        if (mode == 2)
            draws.SetFiltered(false);
        // The form reads its mode from Tag while it is created. Tag is reset to 0 afterwards, so
        // later forms see no mode.
        Tag = mode;
        RunEntryForm();
        Tag = 0;
        // Refreshes the Data tab after the form may have added, changed or unfiltered rows.
        ComboBox1Change();
    }
    // Bets are evaluated only after an append that stored a draw. A correction in mode 2 that
    // stores a draw also sets DataState to 1, but it triggers no evaluation.
    if (mode == 1 && DataState == 1)
        DrawsAppended();
    SetScreenCursor(crDefault);
}

void TDrawGameWindow::DrawsAppended()
{
    // The status panel shows the checking text during the evaluation and gets the game's title
    // back afterwards.
    StatusBar->showNow(0, CheckingWinsText);
    RunBetEvaluation(game_, EvaluationMode::OpenBets);
    StatusBar->setPanelText(0, QString::fromUtf8(Game(game_).windowTitle));
}

void TDrawGameWindow::Grafvcesel1Click()
{
    // The chart needs four things: the draw cache file, the game's number statistics file, loaded
    // Settings, and a DrawCacheStale result other than 1. If any is missing, the error text is
    // shown.
    const bool ready = QFile::exists(GameDrawCachePath(game_)) && QFile::exists(ProgramFile(numberStatsFile_))
        && Settings && DrawCacheStale(*Settings, game_) != 1;
    if (!ready) {
        MessageDlg(MissingChartFilesText, MsgType::Error, mbOK);
        return;
    }
    ShowGrafCis();
}

void TDrawGameWindow::ShowChart(int mode)
{
    ShowGrafy(mode, game_);
}

void TDrawGameWindow::BuildWeeklyMenu(const WeeklyMenuTexts& t)
{
    using W = TDrawGameWindow;
    using Item = GameMenuItem<W>;
    const QKeyCombination none {};
    // A separator has a null caption and null handler and action. sep only copies it and sets the
    // menu it belongs to.
    const Item separator { nullptr, "", none, 0, nullptr, nullptr };
    auto sep = [&](const char* menu) {
        Item i = separator;
        i.menu = menu;
        return i;
    };
    std::vector<Item> items {
        { "Systé&m", "&Nastavení", none, t.settingsHelp, &W::SettingsCommand, &W::Nastaven1 },
        { "Systé&m", "&Kontrola dat", none, t.checkHelp, &W::Kontroladat1Click, &W::Kontroladat1 },
        sep("Systé&m"),
        { "Systé&m", "&Opustit", Qt::ALT | Qt::Key_F4, 0, &W::CloseCommand, &W::Konec1 },
        { "Analýza", t.periodCaption, Qt::ALT | Qt::Key_P, 125, &W::Poetdn2Click, &W::Poetdn2 },
        sep("Analýza"),
        { "Analýza", "&Globální", Qt::ALT | Qt::Key_G, 230, &W::Globkn1Click, &W::Globkn1 },
        { "Analýza", "&Vlastní", Qt::ALT | Qt::Key_V, t.ownAnalysisHelp, &W::Run1Click, &W::Run1 },
        { "Databáz&e", "&Doplňování dat", Qt::ALT | Qt::Key_D, t.entryHelp, &W::Doplovndat1Click, &W::Doplovndat1 },
        { "Databáz&e", "&Oprava dat", none, t.entryHelp, &W::Opravadat1Click, &W::Opravadat1 },
        { "Databáz&e", "&Prohlížení dat", none, t.entryHelp, &W::Prohlendat1Click, &W::Prohlendat1 },
        sep("Databáz&e"),
        { "Databáz&e", "I&mport dat", none, 0, &W::Importdat1Click, &W::Importdat1 },
        { "S&trana", "&Data", Qt::ALT | Qt::Key_1, t.firstPageHelp, &W::Data1Click, &W::Data1 },
        { "S&trana", "&Sázky", Qt::ALT | Qt::Key_2, t.firstPageHelp + 1, &W::Szky1Click, &W::Szky1 },
        { "S&trana", "S&tatistika", Qt::ALT | Qt::Key_3, t.firstPageHelp + 2, &W::Statistika1Click, &W::Statistika1 },
        { "S&trana", "Schrá&nka", Qt::ALT | Qt::Key_4, 0, &W::Schrnka1Click, &W::Schrnka1 },
        { "&Rozpisy", "&Celé kombinace + tutovky", Qt::ALT | Qt::Key_C, 0, &W::Vlastnrozpis1Click, &W::Vlastnrozpis1 },
    };
    // The list is built in two parts, so this item lands between "Celé kombinace" and "Databáze
    // rozpisů" when it is present.
    if (t.fullWinSystem)
        items.push_back({ "&Rozpisy", "Rozpis se 100 % výhrou", Qt::ALT | Qt::Key_O, 0, &W::Rozpisse100vhrou1Click,
            &W::Rozpisse100vhrou1 });
    const std::vector<Item> rest {
        { "&Rozpisy", "&Databáze rozpisů", Qt::ALT | Qt::Key_B, 0, &W::Databzerozpis1Click, &W::Databzerozpis1 },
        sep("&Rozpisy"),
        { "&Rozpisy", "D&oplnění databáze rozpisů", none, 0, &W::Doplnnrozpis1Click, &W::Doplnnrozpis1 },
        { "&Rozpisy", "&Import rozpisů", none, 0, &W::SystemsImportCommand, &W::Importrozpis1 },
        { "&Rozpisy", "&Export rozpisů", none, 0, &W::SystemsExportCommand, &W::Exportrozpis1 },
        { "Nástro&je", "&Počet kombinací", none, 0, &W::CombinationCountCommand, &W::Poetkombinac1 },
        { "Nástro&je", "K&alkulačka", Qt::ALT | Qt::Key_L, 0, &W::CalculatorCommand, &W::K6alkulaka1 },
        { "Nástro&je", "&Nevýherní sázenka", none, 0, &W::Nevhernszenka1Click, &W::Nevhernszenka1 },
        { "Nástro&je", "Přepočítat &výhry", none, 0, &W::Pepotatvhry2Click, &W::Pepotatvhry2 },
        { "Nástro&je", "&Graf více čísel", none, 0, &W::Grafvcesel1Click, &W::Grafvcesel1 },
        { "&Nápověda", t.gameHelpCaption, QKeyCombination(Qt::Key_F1), t.gameHelp, &W::GameHelpCommand, &W::ProHru1 },
        { "&Nápověda", "Obsa&h a rejstřík", none, 0, &W::HelpContentsCommand, &W::Obsaharejstk1 },
        sep("&Nápověda"),
        { "&Nápověda", "Naše &WWW stránky", none, 0, &W::WebPageCommand, &W::Napitenm1 },
        { "&Nápověda", "&Napište nám", none, 0, &W::MailCommand, &W::naa1 },
        sep("&Nápověda"),
        { "&Nápověda", "&O programu", none, 0, &W::AboutCommand, &W::Obsaharejstk2 },
    };
    items.insert(items.end(), rest.begin(), rest.end());
    BuildGameMenu(this, items);
    // The four page items get consecutive help contexts. For example, firstPageHelp 200 gives Data
    // 200, Sázky 201, Statistika 202 and Schránka 203, although the Schránka menu entry itself was
    // built with 0.
    SetPageItems({ Data1, Szky1, Statistika1, Schrnka1 },
        { t.firstPageHelp, t.firstPageHelp + 1, t.firstPageHelp + 2, t.firstPageHelp + 3 });
    InstallMenuHelp();
    KeepMenuShortcuts();
}

void TDrawGameWindow::Pepotatvhry2Click()
{
    // Does nothing until the game has built its Sázky tab.
    if (BetsTab)
        BetsTab->EvaluateClick(26);
}

void TDrawGameWindow::ComboBox2Change()
{
    if (StatTab)
        StatTab->ReloadActivePanel();
}

void TDrawGameWindow::RestorePanelState()
{
    // Both the tab and the settings must exist. The panels load their saved state before StartUp
    // runs.
    if (StatTab && Settings) {
        StatTab->LoadSettings(*Settings);
        StatTab->StartUp();
    }
}

void TDrawGameWindow::SavePanelState()
{
    // Saving is skipped without a Statistika tab or without loaded settings, just as restoring is.
    if (StatTab && Settings)
        StatTab->SaveSettings(*Settings);
}
