#include "ze40/F_Ze40.h"

#include "platform/Cursor.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "platform/Table.h"
#include "shell/dialogs/WindowRun.h"
#include "shell/game/DrawCacheBuild.h"
#include "shell/start/SInit.h"
#include "shell/start/Splash.h"
#include "ze40/F_DataZ.h"
#include "ze40/F_Edit40.h"

#include <QMenuBar>
#include <QTabWidget>

namespace
{
const QString LegacyIniFileZ = QStringLiteral("Kvelor.ini");
constexpr int Ze40HelpContext = 300;
constexpr int Ze40ClientWidth = 700;
constexpr int Ze40ClientHeight = 407;

// The draw grid: the week, the date, the five numbers (which give and take marks) and the sum
// (which takes a mark's colours but gives none).
std::vector<TDrawDataTab::Column> ze40DataColumns()
{
    const auto centred = Qt::AlignCenter;
    std::vector<TDrawDataTab::Column> c;
    c.push_back({ { QStringLiteral("Tyden"), QStringLiteral("Týden"), 35, centred }, false, false });
    c.push_back(
        { { QStringLiteral("Datum"), QStringLiteral("Datum"), 76, Qt::AlignLeft | Qt::AlignVCenter }, false, false });
    for (int i = 1; i <= 5; ++i)
        c.push_back({ { QStringLiteral("C%1").arg(i), QStringLiteral("č.%1").arg(i), 25, centred }, true, true });
    c.push_back(
        { { QStringLiteral("Suma"), QStringLiteral("Suma"), 40, Qt::AlignRight | Qt::AlignVCenter }, false, true });
    return c;
}
} // namespace

TZe40::TZe40(QWidget* parent)
    : TDrawGameWindow(GameId::Ze40, ze40DataColumns(), QStringLiteral("1cnZ.dat"), parent)
{
    Ze40 = this;
    setObjectName(QStringLiteral("Ze40"));
    HelpContext = Ze40HelpContext;
    GameHelpContext = Ze40HelpContext;

    buildMenu();
    buildStatisticsTab();
    // The tabs and commands whose windows other parts of the program bring wait, visible and disabled.
    for (int page : { 1, 3 })
        PageControl1->setTabEnabled(page, false);
    for (QAction* a : { Szky1, Schrnka1, Pepotatvhry2 })
        a->setEnabled(false);
    buildBetsTab();
    buildClipboardTab();
    setFixedSize(Ze40ClientWidth, Ze40ClientHeight + menuBar()->sizeHint().height());
}

TZe40::~TZe40()
{
    if (Ze40 == this)
        Ze40 = nullptr;
}

void TZe40::buildMenu()
{
    BuildWeeklyMenu({ 310, 0, "Počet dní", 340, 350, 301, "&Pro 5 ze 40", Ze40HelpContext, false });
}

void TZe40::ApplyMarkColours()
{
    DataTab->ApplyMarkColours();
}

bool TZe40::InitGame()
{
    SetScreenCursor(crHourGlass);
    DataTab->Marks = { 0, 0, 0 };
    DataState = 5;
    RemoveOwnFile(ProgramFile(LegacyIniFileZ)); // anything else there is no file of ours
    CentreOnLauncher();
    if (!OpenStartDrawTable(GameId::Ze40, *DataZ, *DataTab))
        return EndFailedStart();

    Settings = new TSInit;
    LoadSettings(Settings);
    // A cache that cannot be read is removed and marked stale: the next reader rebuilds it. What
    // cannot be removed is told, and the start goes on.
    if (const QString left = CheckGameDrawCacheAtStart(GameId::Ze40); !left.isEmpty())
        MessageDlg(left, MsgType::Warning, mbOK);
    ApplyMarkColours();
    SelectedPlayer = Settings->KdoZ;
    BetDateFilter = Settings->FilZ;

    ShowLauncherStatus(CheckingBetsText);
    DataFilter();
    if (!OpenStartTables(*DataZ))
        return EndFailedStart();
    PeriodFiguresChanged();
    StartBetsAndClipboard();
    DefaultPeriodFromDraws(DataZ->Data, Settings->D1Z, Settings->D2Z);
    ShowLauncherStatus(CheckingWinsText);

    RestorePanelState();
    FinishStart(GameId::Ze40, Settings->PageZ);
    DataState = 0;
    SetScreenCursor(crDefault);
    return true;
}

void TZe40::SaveState()
{
    SavePanelState();
    emit saving();
}

void TZe40::PeriodFiguresChanged()
{
    emit periodFiguresChanged();
}

void TZe40::SetBetPosition(const QString& text, bool winToType)
{
    emit betPositionChanged(text, winToType);
}

void TZe40::PageShown(int i)
{
    if (i == 0)
        DrawRowChanged();
    emit pageShown(i);
}

void TZe40::DrawRowChanged()
{
    if (DataZ)
        DataZ->DataDDataChange();
}

void TZe40::RunEntryForm()
{
    RunWindowModally(Edit40);
}
