/*
 * Sets up the Sportka main window on the shared draw-game window: the Data tab's columns, the
 * bets, statistics and clipboard tabs, the menu and a fixed size. InitGame runs the start in a
 * fixed order: open the draw table, create and load Settings, check the draw cache, open the other
 * tables, then restore the filter, panels, period, players and saved page. Each failure leaves
 * through one exit that resets the cursor, reports and ends the start. DataState is 5 during the
 * start and is set to 0 only on the successful path.
 */
#include "sportka/F_Sazka.h"

#include "common/GameTables.h"
#include "common/TemplatePack.h"
#include "platform/Cursor.h"
#include "platform/Dates.h"
#include "platform/Help.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "platform/Table.h"
#include "shell/dialogs/DialogSupport.h"
#include "shell/dialogs/F_Calc.h"
#include "shell/dialogs/F_Hledani.h"
#include "shell/dialogs/F_Kombinace.h"
#include "shell/dialogs/F_Nastav.h"
#include "shell/dialogs/F_Pocdni.h"
#include "shell/dialogs/F_zaloha.h"
#include "shell/game/DataCheckRun.h"
#include "shell/game/DrawCacheBuild.h"
#include "shell/game/DrawDataTab.h"
#include "shell/game/PeriodFilter.h"
#include "shell/game/TierClipboardTab.h"
#include "shell/start/Inforamce.h"
#include "shell/start/SInit.h"
#include "shell/start/Splash.h"
#include "shell/systems/F_ExpRoz.h"
#include "shell/systems/F_ImpRoz.h"
#include "sportka/F_DataS.h"
#include "sportka/F_SEData.h"
#include "sportka/F_SGrafy.h"
#include "sportka/SDrawCache.h"

#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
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
const QString LegacyIniFile = QStringLiteral("Kvelor.ini");
constexpr int MainHelpContext = 200;
// Wider than the original 639: our type is wider, and the clipboard tab's two columns of groups beside
// its grid need the room.
constexpr int ClientWidth = 720;
constexpr int ClientHeight = 407;

// Columns in grid order: week, date, then per draw six numbers, the additional number and the sum,
// so 2 + 2 × 8 = 18 columns.
std::vector<TDrawDataTab::Column> dataColumns()
{
    const auto centred = Qt::AlignCenter;
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    std::vector<TDrawDataTab::Column> c;
    c.push_back({ { QStringLiteral("Tyden"), QStringLiteral("Týden"), 35, centred }, false, false });
    c.push_back({ { QStringLiteral("Datum"), QStringLiteral("Datum    č."), 70, Qt::AlignLeft | Qt::AlignVCenter },
        false, false });
    for (int draw = 0; draw < 2; ++draw) {
        // Draw II's fields follow draw I's seven: first is 8, so its numbers are C8..C13 and its
        // additional number C14.
        const int first = draw == 0 ? 1 : 8;
        for (int i = 0; i < 6; ++i)
            c.push_back({ { QStringLiteral("C%1").arg(first + i), QString::number(i + 1), 20, centred }, true, true });
        c.push_back({ { QStringLiteral("C%1").arg(first + 6),
                          draw == 0 ? QStringLiteral("D. I.") : QStringLiteral("D. II."), 30, centred },
            true, true });
        // The sums take a mark's colours but give no mark.
        c.push_back({ { draw == 0 ? QStringLiteral("Sum1") : QStringLiteral("Sum2"),
                          draw == 0 ? QStringLiteral("S. I.") : QStringLiteral("S. II."), 44, right },
            false, true });
    }
    return c;
}
} // namespace

TSportka::TSportka(QWidget* parent)
    : TDrawGameWindow(GameId::Sportka, dataColumns(), QStringLiteral("1cnS.dat"), parent)
{
    Sportka = this;
    setObjectName(QStringLiteral("Sportka"));
    HelpContext = MainHelpContext;
    GameHelpContext = MainHelpContext;
    buildBetsTab();
    buildStatisticsTab();
    buildClipboardTab();

    buildMenu();
    // The height adds the menu bar built just above, so the area below it keeps the fixed
    // ClientWidth × ClientHeight.
    setFixedSize(ClientWidth, ClientHeight + menuBar()->sizeHint().height());
}

TSportka::~TSportka()
{
    UnregisterBetsTab();
    if (Sportka == this)
        Sportka = nullptr;
}

void TSportka::ApplyMarkColours()
{
    DataTab->ApplyMarkColours();
}

// ---------------------------------------------------------------------------------------------
// Layout

void TSportka::buildMenu()
{
    BuildWeeklyMenu({ 210, 10, "&Počet dní", 240, 250, 201, "&Pro Sportku", MainHelpContext, true });
}

// ---------------------------------------------------------------------------------------------
// Start and close

bool TSportka::InitGame()
{
    SetScreenCursor(crHourGlass);
    // An empty text means the callee already told the user; a non-empty one is shown as an error.
    // The cursor is restored either way, and EndFailedStart's result is returned.
    auto fail = [this](const QString& text) {
        SetScreenCursor(crDefault);
        if (!text.isEmpty())
            MessageDlg(text, MsgType::Error, mbOK);
        return EndFailedStart();
    };
    DataTab->Marks = { 0, 0, 0 };
    // The successful path sets DataState back to 0 at the end; every early return leaves it at 5.
    DataState = 5;
    RemoveOwnFile(ProgramFile(LegacyIniFile)); // anything else there is no file of ours

    CentreOnLauncher();

    if (!OpenStartDrawTable(GameId::Sportka, *DataS, *DataTab))
        return fail(QString());

    // Settings is created here and kept in the global; the menu check, the players, the filter,
    // the clipboard capacity, the period and the saved page below all read it, so this comes
    // before them.
    Settings = new TSInit;
    LoadSettings(Settings);
    Ukldatinevherndatumy1->setChecked(Settings->UkazPrehled != 0);
    // A cache that cannot be read is removed and rebuilt later; one that cannot even be removed ends the start.
    if (const QString left = CheckGameDrawCacheAtStart(GameId::Sportka); !left.isEmpty())
        return fail(left);
    ApplyMarkColours();
    SelectedPlayer = Settings->KdoS;
    BetDateFilter = Settings->FilS;

    ShowLauncherStatus(CheckingBetsText);
    if (!OpenStartTables(*DataS))
        return fail(QString());
    DataFilter();
    ShowSumFigures();
    Clipboard->ResetVersions();
    // The capacity is stored in units: Schranka 3000 gives 3000 / 1000 - 1 = index 2; values
    // outside the list clamp to its first or last entry.
    ComboBox9->setCurrentIndex(std::clamp(Settings->Schranka / 1000 - 1, 0, ComboBox9->count() - 1));
    RestorePanelState();

    // Runs after the draw table is open, as it reads DataS->Data and writes the period bounds D1S
    // and D2S.
    DefaultPeriodFromDraws(DataS->Data, Settings->D1S, Settings->D2S);

    ShowLauncherStatus(CheckingWinsText);
    FillPlayerList();

    // The saved tab, or the Data tab while the saved one waits for its window.
    FinishStart(GameId::Sportka, Settings->PageS >= 0 && Settings->PageS <= 3 ? Settings->PageS : 3);
    SetClipboardHeader();
    DataState = 0;
    SetScreenCursor(crDefault);
    return true;
}

void TSportka::SaveState()
{
    SavePanelState();
    // Stored as 0 or 1; InitGame reads it back with != 0.
    Settings->UkazPrehled = Ukldatinevherndatumy1->isChecked() ? 1 : 0;
}

// ---------------------------------------------------------------------------------------------
// Tabs

void TSportka::RunEntryForm()
{
    RunWindowModally(SEData);
}

void TSportka::DrawRowChanged()
{
    // Without DataS the row change is ignored.
    if (DataS)
        DataS->DataDDataChange();
}

void TSportka::PageShown(int i)
{
    // Page 0 (Data) refreshes the data view and page 3 (clipboard) focuses its grid; pages 1 and 2
    // need nothing here.
    if (i == 0 && DataS)
        DataS->DataDDataChange();
    else if (i == 3)
        StringGrid3->setFocus();
}

// ---------------------------------------------------------------------------------------------
// Data tab

// ---------------------------------------------------------------------------------------------
// Menu commands
