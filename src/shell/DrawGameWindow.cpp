/*
 * The main window of a drawn game. It wraps a TDrawDataTab as page TS0 and passes menu commands on
 * to pages, dialogs and data checks. All of them work on the game's draw table, which Draws()
 * finds in GameDrawTables. RunDrawEntry runs the entry form in mode 1 (append), 2 (correct) or 3
 * (browse), handing the mode over in Tag and reading the outcome back from DataState. Appended
 * draws trigger an evaluation of the open bets.
 */
#include "shell/DrawGameWindow.h"

#include "platform/Cursor.h"
#include "platform/Errors.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "platform/Table.h"
#include "shell/DataCheckRun.h"
#include "shell/DrawCacheBuild.h"
#include "shell/F_GrafCis.h"
#include "shell/F_Grafy.h"
#include "shell/F_Hledani.h"
#include "shell/F_Vyhra.h"
#include "shell/PeriodFilter.h"
#include "shell/SInit.h"

#include <QFile>
#include <QPushButton>

namespace
{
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
    // TS0 is the tab passed to the base constructor above, so the cast matches its real type.
    DataTab = static_cast<TDrawDataTab*>(TS0);
    DataTab->NumberStatsFile = numberStatsFile;
    // The tab's callbacks route chart requests and position changes back into this window.
    DataTab->ShowNumberChart = [this](int n) { ShowChart(n); };
    DataTab->PositionChanged = [this] { DrawRowChanged(); };
    connect(DataTab->Button9, &QPushButton::clicked, this, &TDrawGameWindow::Button9Click);
}

TTable& TDrawGameWindow::Draws() const
{
    // The table is looked up by game id; if it is not open, the thrown error stops every command
    // that uses Draws().
    TTable* t = GameDrawTables[static_cast<int>(game_)];
    if (!t)
        throw KvelorError(QStringLiteral("Tabulka tahů není otevřena"));
    return *t;
}

void TDrawGameWindow::Data1Click()
{
    // The menu items map to pages 0..3 in this order.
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
    SetScreenCursor(crHourGlass);
    {
        // The scope ends before DrawsAppended runs, so the evaluation works on the table after the
        // form has closed.
        ControlsDisabledScope frozen(draws);
        // DataState is reset, except when browsing, so that a value of 1 afterwards can only have
        // come from this form.
        if (mode != 3)
            DataState = 0;
        // Correcting works on the whole table, with the filter switched off.
        if (mode == 2)
            draws.SetFiltered(false);
        // The entry form reads its mode from Tag; Tag goes back to 0 once the form returns.
        Tag = mode;
        RunEntryForm();
        Tag = 0;
        // Reapplies the tab's combo selection after the form has changed the table.
        ComboBox1Change();
    }
    if (mode == 1 && DataState == 1)
        DrawsAppended();
    SetScreenCursor(crDefault);
}

void TDrawGameWindow::DrawsAppended()
{
    StatusBar->showNow(0, CheckingWinsText);
    RunBetEvaluation(game_, EvaluationMode::OpenBets);
    // The status panel goes back to the game title after the "checking wins" text.
    StatusBar->setPanelText(0, QString::fromUtf8(Game(game_).windowTitle));
}

void TDrawGameWindow::Grafvcesel1Click()
{
    // The chart needs the draw cache, the number-statistics file and Settings, with DrawCacheStale
    // not returning 1; otherwise the user is told to run the single-number analysis.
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
