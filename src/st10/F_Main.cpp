/*
 * The Šťastných 10 main window. The constructor registers it in the program's global hooks (ST10,
 * OpenGameWindows, the data module, the prize table editor and the bet evaluation source), then
 * builds the four tabs and the menu. The destructor undoes those hooks, and clears most of them
 * only while they still point at this window. InitGame then opens the tables, loads the settings
 * and restores the saved state, and returns through EndFailedStart when a table fails. Menu
 * actions reach their slots through one table of action and handler pairs. The clipboard popup's
 * commands read the selected row through SelectedClipboardRow and set Tag around the bet dialog
 * they open.
 */
#include "st10/F_Main.h"
#include "st10/F_DRozpis.h"
#include "st10/F_DSRozpis.h"
#include "st10/F_Rozpis.h"

#include "common/GameTables.h"
#include "reports/F_TiskA.h"
#include "shell/bets/BetsTab.h"
#include "shell/charts/F_GrafCis.h"
#include "shell/dialogs/F_Rucne.h"
#include "shell/game/PeriodFilter.h"
#include "st10/DrawEntry.h"
#include "st10/F_Clipboard.h"
#include "st10/F_DataM.h"
#include "st10/F_Global.h"
#include "st10/F_GlobalA.h"
#include "st10/F_KVsadit.h"
#include "st10/F_StatTab.h"
#include "st10/F_Tabulka.h"
#include "st10/F_Vlastni.h"
#include "st10/F_nSazka.h"
#include "st10/TicketPrint.h"
#include "st10/WinEvaluation.h"

#include "common/DataCheck.h"
#include "platform/Cursor.h"
#include "platform/Dates.h"
#include "platform/Errors.h"
#include "platform/Help.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "shell/dialogs/DialogSupport.h"
#include "shell/dialogs/F_Calc.h"
#include "shell/dialogs/F_Hledani.h"
#include "shell/dialogs/F_Kombinace.h"
#include "shell/dialogs/F_Nastav.h"
#include "shell/dialogs/F_Pocdni.h"
#include "shell/dialogs/F_zaloha.h"
#include "shell/start/Inforamce.h"
#include "shell/start/SInit.h"
#include "shell/start/Splash.h"
#include "shell/systems/F_ExpRoz.h"
#include "shell/systems/F_ImpRoz.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace
{
// InitGame removes this file from the program folder at every start.
const QString LegacyIniFile = QStringLiteral("Kvelor.ini");
// Grafvcesel1Click shows this when StatisticsFilesReady is false; the \r breaks the text into two
// lines.
const QString MissingStatisticsFilesText
    = QStringLiteral("                  Nenalezeny potřebné soubory !!!\rNutné spustit v nabídce \"Analýza-Globální\" "
                     "analýzu jednoho čísla.");
// Serves as both HelpContext and GameHelpContext and as the help context of the F1 item "Pro
// Šťastných 10".
constexpr int MainHelpContext = 100;

// These give the fixed client area; the constructor adds the menu bar's height to the height.
constexpr int ClientWidth = 639;
constexpr int ClientHeight = 404;
} // namespace

TST10::TST10(QWidget* parent)
    : TGameMainWindow(GameId::St10, new TDrawDataTab(GameId::St10, DataTabColumns()), { 230, 400 }, parent)
{
    // The hooks are set before any tab is built, and the destructor clears each of them again.
    ST10 = this;
    OpenGameWindows[static_cast<int>(GameId::St10)] = this;
    // DataM may be null; buildBetsTab then builds only placeholder controls.
    if (DataM)
        DataM->Window = this;
    ShowPrizeTableEditor = &ShowPrizeTableEditorSt10;
    BetEvaluationSources[static_cast<int>(GameId::St10)] = &St10BetEvaluationSource;
    setObjectName(QStringLiteral("ST10"));
    HelpContext = MainHelpContext;
    GameHelpContext = MainHelpContext;
    // buildDataTab works on DataTab, so DataTab must be set before it runs.
    DataTab = static_cast<TDrawDataTab*>(TS0);
    buildDataTab();
    buildBetsTab();
    buildStatisticsTab();
    // buildClipboardTab creates Clipboard, which InitGame and SetClipboardHeader use later.
    buildClipboardTab();

    buildMenu();

    // The client area of the form plus the menu bar; the size is fixed.
    setFixedSize(ClientWidth, ClientHeight + menuBar()->sizeHint().height());
}

TST10::~TST10()
{
    // The clipboard tab watches widgets that die with the window: it goes first.
    delete Clipboard;
    // The pointer is reset because InsertClipboardRow and SelectedClipboardRow test Clipboard for
    // null.
    Clipboard = nullptr;
    // A start that failed after loading the settings leaves them to be freed here.
    if (Settings) {
        delete Settings;
        Settings = nullptr;
    }
    // A hook that another window has taken over since is left alone. The same test guards
    // ShowPrizeTableEditor and ST10.
    if (DataM && DataM->Window == this)
        DataM->Window = nullptr;
    // This is set in buildBetsTab only when DataM exists, but it is cleared in every case.
    St10BetChosenNumbers = nullptr;
    OpenGameWindows[static_cast<int>(GameId::St10)] = nullptr;
    if (ShowPrizeTableEditor == &ShowPrizeTableEditorSt10)
        ShowPrizeTableEditor = nullptr;
    BetEvaluationSources[static_cast<int>(GameId::St10)] = nullptr;
    if (ST10 == this)
        ST10 = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Layout

void TST10::buildBetsTab()
{
    if (!DataM) {
        // Without the data module there is nothing to show; the controls the start touches exist.
        ComboBox5 = new QComboBox(TS1);
        Label32 = new QLabel(TS1);
        Button11 = new QPushButton(QStringLiteral("D&oplnit výhru"), TS1);
        return;
    }
    // The tab works on the player and bet tables, and its three controls are exposed as window
    // members.
    BetsTab = new TBetsTab(GameId::St10, this, TS1, DataM->Hraci, DataM->Sazky);
    ComboBox5 = BetsTab->ComboBox5;
    Label32 = BetsTab->Label32;
    Button11 = BetsTab->Button11;
    // A repeat copies the current bet record into the dialog source. Tag is 36 while that dialog
    // runs and 0 afterwards, in either mode.
    BetsTab->OpenBetDialog = [](bool repeat) {
        BetSource s;
        if (repeat) {
            TTable& bets = DataM->Sazky;
            s.mode = BetDialogMode::Repeat;
            // With i = 0 the loop reads field "C1", and with i = 9 it reads "C10".
            for (int i = 0; i < 10; ++i)
                s.numbers[size_t(i)] = bets.FieldByName(QStringLiteral("C%1").arg(i + 1)).AsString();
            s.drawDays = bets.FieldByName(QStringLiteral("Losovat")).AsInteger();
            s.repetitions = bets.FieldByName(QStringLiteral("Opakovat")).AsInteger();
            s.sazka = bets.FieldByName(QStringLiteral("Sazka")).AsString();
            s.sance = bets.FieldByName(QStringLiteral("Sance")).AsString();
            if (ST10)
                ST10->Tag = 36;
        }
        ShowBetDialog(s);
        if (ST10)
            ST10->Tag = 0;
    };
    BetsTab->PrintBets = [this] { Button6Click(); };
    // Mode 45 maps to WinChart and 26 to AllPlayers; any other value, for example 10, maps to
    // CurrentPlayer.
    BetsTab->Evaluate = [](int mode) {
        RunSt10BetEvaluation(mode == 45 ? EvaluationMode::WinChart
                : mode == 26            ? EvaluationMode::AllPlayers
                                        : EvaluationMode::CurrentPlayer);
    };
    BetsTab->WinsOverview
        = [] { return BetWinsOverview(DataM->Sazky, DataM->Data, DataM->Tabulka, Settings ? Settings->Sance : 0); };
    // "V&sadit čísla" of the own analysis.
    St10BetChosenNumbers = [](const QStringList& texts) {
        BetSource s;
        s.mode = BetDialogMode::OwnAnalysis;
        // At most the first ten texts are copied; when fewer are given, the remaining numbers keep
        // their defaults.
        for (int i = 0; i < 10 && i < texts.size(); ++i)
            s.numbers[size_t(i)] = texts[i];
        ShowBetDialog(s);
    };
}

void TST10::buildStatisticsTab()
{
    auto* l = new QVBoxLayout(TS2);
    l->setContentsMargins(0, 0, 0, 0);
    Statistika = new TStatistika(TS2);
    l->addWidget(Statistika);
}

void TST10::buildClipboardTab()
{
    // Twelve columns: SetClipboardHeader sets widths for columns 0 to 10, and column 11 stretches.
    StringGrid3 = new QTableWidget(0, 12, TS3);
    StringGrid3->setObjectName(QStringLiteral("StringGrid3"));
    StringGrid3->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid3->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid3->verticalHeader()->setDefaultSectionSize(18);
    // No column of row numbers: four-digit numbers would crowd the win column out ("Pozice"
    // tells the row).
    StringGrid3->verticalHeader()->setVisible(false);
    // The low minimum lets the 30 and 34 pixel widths from SetClipboardHeader take effect.
    StringGrid3->horizontalHeader()->setMinimumSectionSize(10);
    // The win column takes the room the row numbers leave, so that its title shows whole.
    StringGrid3->horizontalHeader()->setSectionResizeMode(11, QHeaderView::Stretch);
    StringGrid3->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    SetHint(StringGrid3, QStringLiteral("Pravé tlačítko myši = vyvolání skrytého menu"));

    GroupBox9 = new QGroupBox(QStringLiteral("  Stav schránky  "), TS3);
    auto* g = new QVBoxLayout(GroupBox9);
    auto* cap = new QHBoxLayout;
    cap->addWidget(new QLabel(QStringLiteral("Poč."), GroupBox9));
    ComboBox9 = new QComboBox(GroupBox9);
    ComboBox9->setObjectName(QStringLiteral("ComboBox9"));
    // InitGame chooses the index Schranka / 1000 − 1, clamped. For example, 3000 gives index 2
    // ("3000"), 7000 clamps to index 4 ("5000"), and 0 clamps to index 0 ("1000").
    ComboBox9->addItems({ "1000", "2000", "3000", "4000", "5000" });
    cap->addWidget(ComboBox9, 1);
    g->addLayout(cap);
    auto* ver = new QHBoxLayout;
    Label55 = new QLabel(GroupBox9);
    Button13 = new QPushButton(QStringLiteral("<"), GroupBox9);
    Label56 = new QLabel(QStringLiteral("0"), GroupBox9);
    Button17 = new QPushButton(QStringLiteral(">"), GroupBox9);
    Label62 = new QLabel(GroupBox9);
    // The version buttons start out disabled and 22 pixels wide.
    for (QPushButton* b : { Button13, Button17 }) {
        b->setFixedWidth(22);
        b->setEnabled(false);
    }
    for (QLabel* l : { Label55, Label56, Label62 }) {
        l->setAlignment(Qt::AlignCenter);
        l->setMinimumWidth(14);
    }
    ver->addWidget(Label55);
    ver->addWidget(Button13);
    ver->addWidget(Label56);
    ver->addWidget(Button17);
    ver->addWidget(Label62);
    g->addLayout(ver);

    auto* right = new QVBoxLayout;
    right->addWidget(GroupBox9);
    auto* v = new QVBoxLayout(TS3);
    auto* h = new QHBoxLayout;
    v->addLayout(h, 1);
    h->addWidget(StringGrid3, 1);
    h->addLayout(right);
    // The versions, the state, the tools and the popup menu live in the tab's own class.
    Clipboard = new TClipboardTab(this, right, v);
    connect(Clipboard->Zadnnovchsel1, &QAction::triggered, this, &TST10::Zadnnovchsel1Click);
    connect(Clipboard->Zmnavybranhodku1, &QAction::triggered, this, &TST10::Zmnavybranhodku1Click);
    connect(Clipboard->Vsaditkombinaci1, &QAction::triggered, this, &TST10::Vsaditkombinaci1Click);
    connect(Clipboard->Vsaditcelouschrnku1, &QAction::triggered, this, &TST10::Vsaditcelouschrnku1Click);
    // Ins and Enter of the grid open the manual entry.
    StringGrid3->installEventFilter(this);
    // The stretch is added after the clipboard tab's widgets, which keeps them at the top of the
    // column.
    right->addStretch(1);
    // activated fires only on a user choice, so the setCurrentIndex call in InitGame does not
    // write Settings->Schranka back.
    connect(ComboBox9, &QComboBox::activated, this, &TST10::ComboBox9Change);
}

void TST10::SetClipboardHeader()
{
    // Eleven widths are given, for columns 0 to 10, and the row count is tallied once the header
    // is in place.
    SetClipboardGridHeader(StringGrid3, 10, { QStringLiteral("Čís."), QStringLiteral("Výhra") },
        { 30, 30, 30, 30, 30, 30, 30, 30, 30, 34, 34 });
    // Column 11 stretches over the rest of the grid.
    Clipboard->TallyClipboardRows();
}

namespace
{
QAction* AddItem(QMenu* menu, const QString& text, int helpContext = 0, const QKeySequence& key = {})
{
    // A shortcut is set only when one is given. The help context is stored only when it is
    // non-zero, so 0 means none.
    QAction* a = menu->addAction(text);
    if (!key.isEmpty())
        a->setShortcut(key);
    if (helpContext)
        a->setProperty(MenuHelpContextProperty, helpContext);
    return a;
}
} // namespace

void TST10::buildMenu()
{
    QMenuBar* bar = menuBar();
    QMenu* m = bar->addMenu(QStringLiteral("Systé&m"));
    Nastaven1 = AddItem(m, QStringLiteral("&Nastavení"), 110);
    Kontrola1 = AddItem(m, QStringLiteral("&Kontrola dat"));
    m->addSeparator();
    Opustit1 = AddItem(m, QStringLiteral("&Opustit"), 0, QKeySequence(Qt::ALT | Qt::Key_F4));

    m = bar->addMenu(QStringLiteral("Analýza"));
    Poetdn2 = AddItem(m, QStringLiteral("&Počet dní"), 125, QKeySequence(Qt::ALT | Qt::Key_P));
    Globkn1 = AddItem(m, QStringLiteral("&Globální"), 130, QKeySequence(Qt::ALT | Qt::Key_G));
    Run1 = AddItem(m, QStringLiteral("&Vlastní"), 140, QKeySequence(Qt::ALT | Qt::Key_V));

    m = bar->addMenu(QStringLiteral("Databáz&e"));
    Doplovndat1 = AddItem(m, QStringLiteral("&Doplňování dat"), 150, QKeySequence(Qt::ALT | Qt::Key_D));
    Opravadat1 = AddItem(m, QStringLiteral("&Oprava dat"), 150);
    Prohlendat1 = AddItem(m, QStringLiteral("&Prohlížení dat"), 150);
    m->addSeparator();
    Tabulkavher1 = AddItem(m, QStringLiteral("&Tabulka výher"), 136);
    Importdat1 = AddItem(m, QStringLiteral("I&mport dat"));

    m = bar->addMenu(QStringLiteral("S&trana"));
    Data1 = AddItem(m, QStringLiteral("&Data"), 101, QKeySequence(Qt::ALT | Qt::Key_1));
    Szky1 = AddItem(m, QStringLiteral("&Sázky"), 102, QKeySequence(Qt::ALT | Qt::Key_2));
    Statistika1 = AddItem(m, QStringLiteral("S&tatistika"), 103, QKeySequence(Qt::ALT | Qt::Key_3));
    Schrnka1 = AddItem(m, QStringLiteral("Schrá&nka"), 104, QKeySequence(Qt::ALT | Qt::Key_4));
    // The four page items are paired with help contexts 101 to 104.
    SetPageItems({ Data1, Szky1, Statistika1, Schrnka1 }, { 101, 102, 103, 104 });

    m = bar->addMenu(QStringLiteral("&Rozpisy"));
    Celkombinace1 = AddItem(m, QStringLiteral("&Celé kombinace + tutovky"), 0, QKeySequence(Qt::ALT | Qt::Key_C));
    Databzerozpis1 = AddItem(m, QStringLiteral("&Databáze rozpisů"), 0, QKeySequence(Qt::ALT | Qt::Key_B));
    Doplnndatabzerozpis1 = AddItem(m, QStringLiteral("D&oplnění databáze rozpisů"));
    m->addSeparator();
    Importrozpis1 = AddItem(m, QStringLiteral("&Import rozpisů"));
    ExportRozpis1 = AddItem(m, QStringLiteral("&Export rozpisů"));

    m = bar->addMenu(QStringLiteral("Nástro&je"));
    Kolikvsadit2 = AddItem(m, QStringLiteral("&Kolik vsadit"), 0, QKeySequence(Qt::ALT | Qt::Key_K));
    Poetkombinac1 = AddItem(m, QStringLiteral("&Počet kombinací"));
    Kalkulaka1 = AddItem(m, QStringLiteral("K&alkulačka"), 0, QKeySequence(Qt::ALT | Qt::Key_L));
    m->addSeparator();
    Pepotatvhry1 = AddItem(m, QStringLiteral("Přepočítat &výhry"));
    Ukldatinevherndatumy1 = AddItem(m, QStringLiteral("&Ukládat i nevýherní datumy"));
    // This item has no handler in the table below. Its check state comes from UkazPrehled in
    // InitGame and goes back there in SaveState.
    Ukldatinevherndatumy1->setCheckable(true);
    m->addSeparator();
    Grafvcesel1 = AddItem(m, QStringLiteral("&Graf více čísel"));

    m = bar->addMenu(QStringLiteral("&Nápověda"));
    Szense1 = AddItem(m, QStringLiteral("&Pro Šťastných 10"), MainHelpContext, QKeySequence(Qt::Key_F1));
    Obsaharejstk1 = AddItem(m, QStringLiteral("Obsa&h a rejstřík"));
    m->addSeparator();
    NaeWWWstrnky1 = AddItem(m, QStringLiteral("Naše &WWW stránky"));
    Napitenm1 = AddItem(m, QStringLiteral("&Napište nám"));
    m->addSeparator();
    Oprogramu1 = AddItem(m, QStringLiteral("&O programu"));

    // Each action here is connected to its handler. A new menu command needs an entry in this
    // table.
    const std::pair<QAction*, void (TST10::*)()> commands[] = {
        { Nastaven1, &TST10::Nastaven1Click },
        { Kontrola1, &TST10::Kontrola1Click },
        { Opustit1, &TST10::Opustit1Click },
        { Poetdn2, &TST10::Poetdn2Click },
        { Globkn1, &TST10::Globkn1Click },
        { Run1, &TST10::Run1Click },
        { Doplovndat1, &TST10::Doplovndat1Click },
        { Opravadat1, &TST10::Opravadat1Click },
        { Prohlendat1, &TST10::Prohlendat1Click },
        { Tabulkavher1, &TST10::Tabulkavher1Click },
        { Importdat1, &TST10::Importdat1Click },
        { Data1, &TST10::Data1Click },
        { Szky1, &TST10::Szky1Click },
        { Statistika1, &TST10::Statistika1Click },
        { Schrnka1, &TST10::Schrnka1Click },
        { Celkombinace1, &TST10::Celkombinace1Click },
        { Databzerozpis1, &TST10::Databzerozpis1Click },
        { Doplnndatabzerozpis1, &TST10::Doplnndatabzerozpis1Click },
        { Importrozpis1, &TST10::Importrozpis1Click },
        { ExportRozpis1, &TST10::ExportRozpis1Click },
        { Kolikvsadit2, &TST10::Kolikvsadit2Click },
        { Poetkombinac1, &TST10::Poetkombinac1Click },
        { Kalkulaka1, &TST10::Kalkulaka1Click },
        { Pepotatvhry1, &TST10::Pepotatvhry1Click },
        { Grafvcesel1, &TST10::Grafvcesel1Click },
        { Szense1, &TST10::GameHelpCommand },
        { Obsaharejstk1, &TST10::HelpContentsCommand },
        { NaeWWWstrnky1, &TST10::WebPageCommand },
        { Napitenm1, &TST10::MailCommand },
        { Oprogramu1, &TST10::AboutCommand },
    };
    for (const auto& [action, handler] : commands)
        connect(action, &QAction::triggered, this, handler);

    // Both calls come last, once every menu item exists.
    InstallMenuHelp();
    KeepMenuShortcuts();
}

bool TST10::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == StringGrid3 && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        // Keypad Enter arrives with KeypadModifier, so both modifier states are accepted. Keys
        // pressed with Ctrl, Shift or Alt pass through.
        if (k->modifiers() == Qt::NoModifier || k->modifiers() == Qt::KeypadModifier) {
            if (k->key() == Qt::Key_Insert) {
                Zadnnovchsel1Click();
                // Returning true consumes the key, so the grid does not handle it as well.
                return true;
            }
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                Zmnavybranhodku1Click();
                return true;
            }
        }
    }
    // Every other event goes to the base window's filter.
    return TGameMainWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// Start and close

bool TST10::InitGame()
{
    SetScreenCursor(crHourGlass);
    DataTab->Marks = { 0, 0, 0 };
    // DataState stays 5 until the start completes at the end of this method.
    DataState = 5;
    RemoveOwnFile(ProgramFile(LegacyIniFile)); // anything else there is no file of ours

    CentreOnLauncher();

    // The draw table has to open before the settings are read. A failure ends the start here.
    if (!OpenStartDrawTable(GameId::St10, *DataM, *DataTab))
        return EndFailedStart();

    ActivePanel = 0;

    // The settings are allocated here. A later failed start leaves them for the destructor.
    Settings = new TSInit;
    LoadSettings(Settings);
    Ukldatinevherndatumy1->setChecked(Settings->UkazPrehled != 0);
    CheckDrawDataFile();
    ApplyMarkColours();
    // The player and bet filter come from the settings before DataFilter fills the filter list.
    CurrentPlayer = Settings->Kdo;
    CurrentBetFilter = Settings->Fil;
    DataFilter();

    Clipboard->ResetVersions();
    ComboBox9->setCurrentIndex(std::clamp(Settings->Schranka / 1000 - 1, 0, ComboBox9->count() - 1));

    ShowLauncherStatus(CheckingBetsText);
    // The bet tables open only after the settings and the filter list are in place.
    if (!OpenStartTables(*DataM))
        return EndFailedStart();
    ShowLauncherStatus(CheckingWinsText);

    FillPlayerList();

    RestorePanelState();

    DefaultPeriodFromDraws(Draws(), Settings->D1, Settings->D2);

    // Only a saved page from 0 to 3 is restored. PageControl1Change runs in any case, so the
    // current page gets its setup.
    if (Settings->Page >= 0 && Settings->Page <= 3)
        PageControl1->setCurrentIndex(Settings->Page);
    PageControl1Change();

    ShowLauncherStatus(GameName(GameId::St10));
    StatusBar->setPanelText(0, GameName(GameId::St10));
    StatusBar->setPanelText(1, PeriodStartStatusText(*Settings, GameId::St10));
    StatusBar->repaint();

    // The header is written late because it also tallies the clipboard rows through Clipboard.
    SetClipboardHeader();

    // Resetting DataState marks the start as finished.
    DataState = 0;
    SetScreenCursor(crDefault);
    return true;
}

TTable& Draws()
{
    // DataM must exist when this is called.
    return DataM->Data;
}

void TST10::RestorePanelState()
{
    // The Statistika tab keeps both panels' state; the window mirrors the active panel.
    Statistika->LoadSettings(*Settings);
    Statistika->StartUp();
    ActivePanel = Statistika->ActivePanel;
}

void TST10::SavePanelState()
{
    Statistika->SaveSettings(*Settings);
    ActivePanel = Statistika->ActivePanel;
}

void TST10::SaveState()
{
    // The panel state and the check of "Ukládat i nevýherní datumy" (as 1 or 0) go into Settings.
    SavePanelState();
    Settings->UkazPrehled = Ukldatinevherndatumy1->isChecked() ? 1 : 0;
}

// ---------------------------------------------------------------------------------------------
// Tabs

void TST10::PageShown(int i)
{
    // Page 0 refreshes through the data module. Page 3 gives the grid focus so that the event
    // filter's Ins and Enter keys work there.
    if (i == 0)
        DataM->DataSource1DataChange();
    else if (i == 3)
        StringGrid3->setFocus();
}

void TST10::Data1Click()
{
    // The four page commands select tabs 0 to 3 in menu order.
    ShowPage(0);
}
void TST10::Szky1Click()
{
    ShowPage(1);
}
void TST10::Statistika1Click()
{
    ShowPage(2);
}
void TST10::Schrnka1Click()
{
    ShowPage(3);
}

void TST10::Button6Click()
{
    // Without the data module or the settings, nothing is printed.
    if (!DataM || !Settings)
        return;
    // The ticket layout is taken from the settings: Znak, the Left1 and Top1 offsets, and Sance.
    const TicketSettings t { Settings->Znak, Settings->Left1, Settings->Top1, Settings->Sance };
    PrintMarkedBets(DataM->Sazky, t);
    if (BetsTab)
        BetsTab->RxDBGrid2->Refresh();
}

bool TST10::InsertClipboardRow(const std::array<uint8_t, 10>& numbers, int count, bool replaceSelected)
{
    // Returns false when no clipboard tab exists.
    return Clipboard && Clipboard->AppendToClipboard(numbers, count, replaceSelected);
}

std::vector<int> TST10::SelectedClipboardRow() const
{
    std::vector<int> out;
    // −1 stands for no selection, and also for a missing clipboard tab.
    const int r = Clipboard ? Clipboard->SelectedRow() : -1;
    if (r < 0)
        return out;
    const ClipboardRows rows = Clipboard->GridRows();
    if (size_t(r) >= rows.size())
        return out;
    // The numbers stop at the first 0. For example, {3, 17, 40, 0, …} gives {3, 17, 40}.
    for (uint8_t n : rows[size_t(r)].Numbers) {
        if (n == 0)
            break;
        out.push_back(n);
    }
    return out;
}

void TST10::Zadnnovchsel1Click()
{
    // Mode 0 of the manual entry adds a new row, and the clipboard tab updates afterwards.
    ShowManualEntry(0);
    Clipboard->PRSR();
}

void TST10::Zmnavybranhodku1Click()
{
    // Editing needs a selected row with numbers; otherwise it only beeps.
    if (SelectedClipboardRow().empty()) {
        Beep();
        return;
    }
    ShowManualEntry(1);
    Clipboard->PRSR();
}

void TST10::Vsaditkombinaci1Click()
{
    const std::vector<int> row = SelectedClipboardRow();
    if (row.empty()) {
        Beep();
        return;
    }
    BetSource s;
    s.mode = BetDialogMode::ClipboardRow;
    // Each number goes to the dialog as text, for example 17 as "17".
    for (size_t i = 0; i < row.size() && i < 10; ++i)
        s.numbers[i] = QString::number(row[i]);
    // Tag is 99 while the dialog runs. Afterwards the bets tab shows all bets again.
    Tag = 99;
    ShowBetDialog(s);
    Tag = 0;
    if (BetsTab)
        BetsTab->ShowAllBets();
}

void TST10::Vsaditcelouschrnku1Click()
{
    // A selected row is required here even though the whole clipboard is bet.
    if (SelectedClipboardRow().empty()) {
        Beep();
        return;
    }
    BetSource s;
    s.mode = BetDialogMode::WholeClipboard;
    // Only rows for which HoldsNumber holds are passed. Tag is 88 while the dialog runs.
    for (const ClipboardRecord& r : Clipboard->GridRows())
        if (HoldsNumber(r))
            s.rows.push_back(r.Numbers);
    Tag = 88;
    ShowBetDialog(s);
    Tag = 0;
    if (BetsTab)
        BetsTab->ShowAllBets();
}

void TST10::SetBetPositionLabel(const QString& text)
{
    Label32->setText(text);
}

void TST10::EnableSanceWinButton(bool on)
{
    Button11->setEnabled(on);
}

void TST10::ComboBox9Change()
{
    // The chosen text becomes the capacity, for example "3000" as 3000. Focus then returns to the
    // grid.
    if (Settings)
        Settings->Schranka = ComboBox9->currentText().toInt();
    StringGrid3->setFocus();
}

// ---------------------------------------------------------------------------------------------
// Menu commands

void TST10::Opustit1Click()
{
    close();
}

void TST10::Poetdn2Click()
{
    // Tag is 0 both before and after the period dialog.
    Tag = 0;
    RunPeriodDialog(Draws(), *DataTab);
    Tag = 0;
}

void TST10::Importdat1Click()
{
    RunDrawImportDialog(Draws(), *DataTab);
}

void TST10::Nastaven1Click()
{
    // The hourglass shows while the settings dialog is open.
    SetScreenCursor(crHourGlass);
    ShowSettingsDialog();
    SetScreenCursor(crDefault);
}

void TST10::Button9Click()
{
    ShowDrawSearch();
}

void TST10::ExportRozpis1Click()
{
    ShowSystemsExport();
}

void TST10::Importrozpis1Click()
{
    ShowSystemsImport();
}

void TST10::Poetkombinac1Click()
{
    ShowCombinationTable();
}

void TST10::Kalkulaka1Click()
{
    ShowCalculator();
}

void TST10::Doplovndat1Click()
{
    // The modes follow the menu: 1 adds data, 2 corrects data and 3 browses data.
    RunDrawEntry(1);
}
void TST10::Opravadat1Click()
{
    RunDrawEntry(2);
}
void TST10::Prohlendat1Click()
{
    RunDrawEntry(3);
}

// Commands of windows that other parts of the program bring; enabled with their windows.
void TST10::Globkn1Click()
{
    ShowModalForm(Global, this);
}
void TST10::Tabulkavher1Click()
{
    ShowPrizeTableEditorSt10();
}
void TST10::Celkombinace1Click()
{
    ShowRozpis();
}
void TST10::Doplnndatabzerozpis1Click()
{
    ShowMDRozpis();
}
void TST10::Kolikvsadit2Click()
{
    ShowStakePlan();
}
void TST10::Pepotatvhry1Click()
{
    RunSt10BetEvaluation(EvaluationMode::AllPlayers);
}

void TST10::Databzerozpis1Click()
{
    // The stored systems window receives the systems table, the draw table and ShowMDSRozpis to
    // call.
    RunStoredSystemsWindow(&DataM->RozpisM, &DataM->Data, ShowMDSRozpis);
}

bool TST10::StatisticsFilesReady() const
{
    // This is false before the settings are loaded, and false when Zmena is 1, even if both files
    // exist.
    return QFile::exists(ProgramFile(QString::fromUtf8(Game(GameId::St10).drawCache)))
        && QFile::exists(ProgramFile(NumberStatsFile)) && Settings && Settings->Zmena != 1;
}

void TST10::Grafvcesel1Click()
{
    if (!StatisticsFilesReady()) {
        MessageDlg(MissingStatisticsFilesText, MsgType::Error, mbOK);
        return;
    }
    ShowGrafCis();
}

void TST10::Tiskschrnky1Click()
{
    // The rows are read from the grid as shown and printed under the game's name.
    PrintClipboard(StatGridRows(StringGrid3), QString::fromUtf8(Game(GameId::St10).name));
}

void TST10::Run1Click()
{
    SetScreenCursor(crHourGlass);
    {
        // The scope covers the analysis window and the Data tab refresh. It ends before the cursor
        // is reset.
        ControlsDisabledScope frozen(DataM->Data);
        ShowVlastni();
        // The Data tab's filter is applied again only when that tab is the current one.
        if (PageControl1->currentWidget() == TS0)
            ComboBox1Change();
    }
    SetScreenCursor(crDefault);
}
