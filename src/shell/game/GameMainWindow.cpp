/*
 * Builds the frame that every game window shares: a caption strip over four tabs and a status bar.
 * It also holds the start steps and the menu commands that the games run alike. The tab-change
 * handler ticks the matching page action, switches the help context and hands over to the game's
 * PageShown. OpenStartDrawTable probes every start table through CheckStartTables before anything
 * is written, OpenStartTables opens the rest, and FinishStart shows the saved tab. EndFailedStart
 * drops the loaded settings without writing them back. Free helpers build the table-not-open
 * message, default the period from the draws, fill player lists and wrap the period and import
 * dialogs.
 */
#include "shell/game/GameMainWindow.h"

#include "common/GameTables.h"
#include "common/TemplatePack.h"
#include "platform/Cursor.h"
#include "platform/CzechOrder.h"
#include "platform/Dates.h"
#include "platform/Errors.h"
#include "platform/Help.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "platform/Table.h"
#include "shell/bets/BetsTab.h"
#include "shell/dialogs/F_Calc.h"
#include "shell/dialogs/F_Kombinace.h"
#include "shell/dialogs/F_Nastav.h"
#include "shell/dialogs/F_Pocdni.h"
#include "shell/dialogs/F_zaloha.h"
#include "shell/game/DrawDataTab.h"
#include "shell/game/GameData.h"
#include "shell/game/PeriodFilter.h"
#include "shell/start/Inforamce.h"
#include "shell/start/SInit.h"
#include "shell/start/Splash.h"
#include "shell/systems/F_ExpRoz.h"
#include "shell/systems/F_ImpRoz.h"

#include <QAbstractButton>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

TGameMainWindow::TGameMainWindow(GameId game, QWidget* dataTab, std::vector<int> statusWidths, QWidget* parent)
    : QMainWindow(parent)
{
    const QString title = QString::fromUtf8(Game(game).windowTitle);
    setWindowTitle(title);
    // No maximize hint is set, and on Windows MSWindowsFixedSizeDialogHint gives a thin frame that
    // cannot be resized.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
        | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    auto* central = new QWidget(this);
    auto* v = new QVBoxLayout(central);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);
    Caption = new TMSOfficeCaption(central);
    Caption->setCaption(title);
    Caption->setColour(Game(game).captionColour);
    v->addWidget(Caption);
    PageControl1 = new QTabWidget(central);
    v->addWidget(PageControl1, 1);
    setCentralWidget(central);
    // The Data tab is built by the game; the other three pages start empty for the game to fill.
    TS0 = dataTab;
    TS1 = new QWidget;
    TS2 = new QWidget;
    TS3 = new QWidget;
    PageControl1->addTab(TS0, QStringLiteral(" Data "));
    PageControl1->addTab(TS1, QStringLiteral("Sázky"));
    PageControl1->addTab(TS2, QStringLiteral("Statistika"));
    PageControl1->addTab(TS3, QStringLiteral("Schránka čísel"));
    StatusBar = new TStatusBar(this, std::move(statusWidths));
    setStatusBar(StatusBar);
    StatusBar->setPanelText(0, title);
    // setCurrentIndex emits this signal only when the index changes, which is why ShowPage and
    // FinishStart also call the handler directly.
    connect(PageControl1, &QTabWidget::currentChanged, this, &TGameMainWindow::PageControl1Change);
}

int TGameMainWindow::PageIndex() const
{
    return PageControl1->currentIndex();
}

void TGameMainWindow::SetPageItems(std::array<QAction*, 4> items, std::array<int, 4> helpContexts)
{
    pageItems_ = items;
    pageHelp_ = helpContexts;
    // The group makes the four page actions exclusive, so checking one in PageControl1Change
    // unchecks the others.
    auto* pages = new QActionGroup(this);
    for (QAction* a : items) {
        a->setCheckable(true);
        pages->addAction(a);
    }
}

void TGameMainWindow::InstallMenuHelp()
{
    // findChildren searches recursively, so submenus get the filter too; menus added after this
    // call do not.
    for (QMenu* menu : menuBar()->findChildren<QMenu*>())
        menu->installEventFilter(this);
}

void TGameMainWindow::KeepMenuShortcuts()
{
    QList<QKeySequence> menuKeys;
    for (QMenu* menu : menuBar()->findChildren<QMenu*>())
        for (const QAction* a : menu->actions())
            if (!a->shortcut().isEmpty())
                menuKeys << a->shortcut();
    // Only buttons whose shortcut exactly equals a menu shortcut lose it; buttons on every tab
    // page are found recursively.
    for (QAbstractButton* b : PageControl1->findChildren<QAbstractButton*>())
        if (!b->shortcut().isEmpty() && menuKeys.contains(b->shortcut()))
            b->setShortcut(QKeySequence());
}

bool TGameMainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Only F1 on a menu whose highlighted action has a non-zero helpContext is consumed. Every
    // other event, including F1 on an item without a context, goes on to the base filter.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        if (auto* menu = qobject_cast<QMenu*>(watched)) {
            if (QAction* a = menu->activeAction()) {
                if (const int ctx = a->property(MenuHelpContextProperty).toInt()) {
                    ShowHelpContext(ctx);
                    return true;
                }
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TGameMainWindow::CentreOnLauncher()
{
    // For example, a 400x300 window over an 800x600 launcher at (100,50) moves to (100+400-200,
    // 50+300-150) = (300,200).
    if (QWidget* launcher = SplashForm)
        move(
            launcher->x() + launcher->width() / 2 - width() / 2, launcher->y() + launcher->height() / 2 - height() / 2);
    else if (QScreen* s = QApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
}

void TGameMainWindow::ShowPage(int i)
{
    // A disabled tab is refused silently: neither the current tab nor the page items change.
    if (!PageControl1->isTabEnabled(i))
        return;
    PageControl1->setCurrentIndex(i);
    PageControl1Change();
}

void TGameMainWindow::PageControl1Change()
{
    SetScreenCursor(crHourGlass);
    const int i = PageControl1->currentIndex();
    // currentIndex is -1 when there are no tabs. An index outside 0..3, or a page item that was
    // never set, leaves the tick and the help context as they were, but PageShown still runs.
    if (i >= 0 && i < 4 && pageItems_[static_cast<size_t>(i)]) {
        pageItems_[static_cast<size_t>(i)]->setChecked(true);
        HelpContext = pageHelp_[static_cast<size_t>(i)];
    }
    PageShown(i);
    SetScreenCursor(crDefault);
}

void TGameMainWindow::closeEvent(QCloseEvent* e)
{
    // A close during a long command is ignored, and the user has to close the window again once
    // the command has ended.
    if (Busy()) {
        e->ignore();
        return;
    }
    SetScreenCursor(crHourGlass);
    // SaveState copies the game's state in before the delete writes it out. Nulling Settings
    // afterwards makes the web and mail commands do nothing.
    if (Settings) {
        SaveState();
        // The destructor writes every value while this window still exists.
        delete Settings;
        Settings = nullptr;
    }
    e->accept();
}

void TGameMainWindow::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    // Any resize closes an open calculator window.
    FormResize();
}

void TGameMainWindow::FormResize()
{
    if (Calc)
        Calc->close();
}

namespace
{
void tellTableNotOpen(const QString& path, const QString& cause)
{
    // The file as it is on disk, as the table layer's cause names it.
    MessageDlg(TableNotOpenMessage(QFileInfo(path).fileName(), cause), MsgType::Error, mbOK);
}
} // namespace

bool TGameMainWindow::OpenStartTables(TGameData& data)
{
    // A table the opener could not create has been reported by it; one that exists but does not
    // open is reported here. Either ends the start before the next table is touched: the window
    // would fail later without a word.
    for (const TGameData::StartTable& t : data.StartTables()) {
        // The opener's error is kept only for the message; whether the step succeeded is judged by
        // Active() alone.
        const QString error = t.open();
        if (t.table->Active())
            continue;
        const QString path = ProgramFile(t.layout->file);
        // An empty error with no file on disk means the opener failed to create the table and has
        // already reported it, so the start ends without a second message.
        if (!error.isEmpty() || TableExists(path))
            tellTableNotOpen(path, error);
        return false;
    }
    return true;
}

bool TGameMainWindow::CheckStartTables(GameId game, TGameData& data)
{
    // Before the start writes anything (a restored draw table, the draw cache, a converted bet
    // table, filled work fields, the emptied report buffer, the registry), every table it will open
    // that is there must open: a start that a damaged table, or a table of other fields or without
    // the index it is ordered by, ends leaves every file as it was.
    std::vector<const TableLayout*> layouts { &DrawTableLayout(game) };
    // The draw layout goes first, so the draw table is probed before the other start tables, which
    // follow in the game's order.
    for (const TGameData::StartTable& t : data.StartTables())
        layouts.push_back(t.layout);
    for (const TableLayout* layout : layouts) {
        const QString path = ProgramFile(layout->file);
        // A missing file is not a failure here, because the openers create it later.
        if (!TableExists(path))
            continue;
        try {
            // A separate probe table tests the file without touching the module's data sets.
            TTable probe;
            probe.SetTableName(path);
            // A layout mismatch found by CheckLayout lands in the same catch as a failed open, and
            // is reported with the error's text.
            probe.Open([layout](const TTable& opened) { CheckLayout(opened, *layout); });
        } catch (const std::exception& e) {
            tellTableNotOpen(path, ErrorText(e));
            return false;
        }
    }
    return true;
}

bool TGameMainWindow::OpenStartDrawTable(GameId game, TGameData& data, TDrawDataTab& dataTab)
{
    // Our tables carry no password, so no password handler is installed.
    const TableLayout& layout = DrawTableLayout(game);
    const QString path = ProgramFile(layout.file);
    // The probe runs before the template extraction, so a start ended by a damaged table leaves
    // every file as it was.
    if (!CheckStartTables(game, data))
        return false;
    if (!TableExists(path))
        ExtractEmptyDrawTableFor(game);
    // The second test catches an extraction that did not produce the file.
    if (!TableExists(path)) {
        MessageDlg(QStringLiteral("Nebyl nalezen potřebný soubor %1 a nelze jej vytvořit !!!\r"
                                  "             Prosím kontaktujte výrobce programu.")
                       .arg(layout.messageName),
            MsgType::Error, mbOK);
        return false;
    }
    const QString error = data.OpenDrawTable();
    // The source is attached even when the open failed, so the Data tab is bound before the caller
    // ends the start.
    dataTab.SetDataSource(&data.DataD);
    if (!data.Data.Active()) {
        tellTableNotOpen(path, error);
        return false;
    }
    return true;
}

bool TGameMainWindow::EndFailedStart()
{
    if (Settings) {
        // Discard comes first because deleting Settings writes its values out.
        Settings->Discard();
        delete Settings;
        Settings = nullptr;
    }
    SetScreenCursor(crDefault);
    return false;
}

void TGameMainWindow::FinishStart(GameId game, int savedPage)
{
    // A saved page outside 0..3, such as -1 or 7, keeps the current tab, and a disabled saved tab
    // falls back to the Data tab.
    const int page = savedPage >= 0 && savedPage <= 3 ? savedPage : PageControl1->currentIndex();
    PageControl1->setCurrentIndex(PageControl1->isTabEnabled(page) ? page : 0);
    // This is called directly because setCurrentIndex does not signal when the tab is already
    // current, yet the start still needs the tick, the help context and PageShown.
    PageControl1Change();
    const QString title = QString::fromUtf8(Game(game).windowTitle);
    ShowLauncherStatus(title);
    StatusBar->setPanelText(0, title);
    // The period panel needs the settings; without them, only the title is written.
    if (Settings)
        StatusBar->setPanelText(1, PeriodStartStatusText(*Settings, game));
    StatusBar->repaint();
}

void TGameMainWindow::SettingsCommand()
{
    SetScreenCursor(crHourGlass);
    ShowSettingsDialog();
    SetScreenCursor(crDefault);
}

void TGameMainWindow::CloseCommand()
{
    close();
}

void TGameMainWindow::SystemsImportCommand()
{
    ShowSystemsImport();
}

void TGameMainWindow::SystemsExportCommand()
{
    SetScreenCursor(crHourGlass);
    // SystemsAvailable beeps and warns by itself when the systems table is missing, closed or
    // empty.
    if (SystemsAvailable(OpenGameDataSets().Rozpis))
        ShowSystemsExport();
    SetScreenCursor(crDefault);
}

void TGameMainWindow::CombinationCountCommand()
{
    ShowCombinationTable();
}

void TGameMainWindow::CalculatorCommand()
{
    ShowCalculator();
}

void TGameMainWindow::GameHelpCommand()
{
    ShowHelpContext(GameHelpContext);
}

void TGameMainWindow::HelpContentsCommand()
{
    ShowHelpContents();
}

void TGameMainWindow::WebPageCommand()
{
    // Without settings, the web and mail commands do nothing.
    if (Settings)
        OpenLink(Settings->StrD);
}

void TGameMainWindow::MailCommand()
{
    if (Settings)
        OpenLink(Settings->StrE);
}

void TGameMainWindow::AboutCommand()
{
    ShowAboutBox(this);
}

QString TableNotOpenMessage(const QString& file, const QString& error)
{
    // The table layer's message for a damaged file is the headline itself: the game's would be a
    // second one, vaguer.
    if (error.startsWith(DamagedTableText(file, {}), Qt::CaseInsensitive))
        return error;
    // The game's own headline blames damage or another program: only where the cause is one of them.
    const bool blamed = error.isEmpty() || TableErrorBlamesFileOrOtherProgram(file, error);
    // For file "A.db", an empty error gives the damage-or-other-program headline alone. An error
    // naming another cause gives the short headline, a "\r" and then the error.
    const QString text = (blamed ? TableNotOpenText : TableNotOpenForCauseText).arg(file);
    return error.isEmpty() ? text : text + QLatin1Char('\r') + error;
}

void DefaultPeriodFromDraws(TTable& draws, QString& d1, QString& d2)
{
    // An end that is already set means a period was chosen, so nothing is overwritten.
    if (!d1.isEmpty() || !d2.isEmpty())
        return;
    // With the draws newest first, the first row supplies the period end (d2) and the last row the
    // start (d1).
    draws.First();
    if (draws.Eof())
        return;
    d2 = FormatDate(draws.FieldByName(QStringLiteral("Datum")).AsDate());
    draws.Last();
    d1 = FormatDate(draws.FieldByName(QStringLiteral("Datum")).AsDate());
    // The cursor goes back to the first row for the caller.
    draws.First();
}

bool FillPlayerNames(QComboBox* list, TTable& players, const QString& selected)
{
    list->clear();
    QStringList names;
    if (players.Active()) {
        // The walk moves the table's cursor, which is put back on the first row afterwards; a
        // closed table gives an empty list.
        for (players.First(); !players.Eof(); players.Next())
            names << players.FieldByName(QStringLiteral("Jmeno")).AsString();
        players.First();
    }
    // Names are sorted after collection, so the list follows the Czech sort and not the table's
    // order.
    SortCzech(names);
    list->addItems(names);
    if (names.isEmpty())
        return false;
    // lastIndexOf picks the last of equal names: with A, B, B and selected B, index 2 is selected.
    const qsizetype saved = names.lastIndexOf(selected);
    list->setCurrentIndex(saved >= 0 ? static_cast<int>(saved) : 0);
    return true;
}

bool SystemsAvailable(TTable* systems)
{
    // A null pointer counts like an empty table.
    if (systems && systems->Active() && !systems->IsEmpty()) {
        systems->First();
        return true;
    }
    Beep();
    MessageDlg(EmptySystemsText, MsgType::Warning, mbOK);
    return false;
}

void RunPeriodDialog(TTable& draws, TDrawDataTab& dataTab)
{
    SetScreenCursor(crHourGlass);
    {
        // The scope keeps the bound controls still until the block ends.
        ControlsDisabledScope frozen(draws);
        // The filter is dropped so that the emptiness test and the dialog see every draw, not only
        // the current period's.
        draws.SetFiltered(false);
        if (draws.IsEmpty()) {
            Beep();
            // The cursor is reset before the message box so that it shows the normal pointer.
            SetScreenCursor(crDefault);
            MessageDlg(NoDrawsForPeriodText, MsgType::Error, mbOK);
        } else {
            // The dialog filters the draws to the period when it closes.
            ShowPeriodDialog();
        }
        // A list with no entry selected is set to its first entry so ComboBox1Change has a value
        // to filter by.
        if (dataTab.ComboBox1->currentIndex() < 0)
            dataTab.ComboBox1->setCurrentIndex(0);
        // This runs in both branches and puts back the Data tab's filter dropped above.
        dataTab.ComboBox1Change();
    }
    SetScreenCursor(crDefault);
}

void RunDrawImportDialog(TTable& draws, TDrawDataTab& dataTab)
{
    SetScreenCursor(crHourGlass);
    {
        ControlsDisabledScope frozen(draws);
        ShowDrawImport();
        dataTab.ComboBox1Change();
    }
    // DataFilter runs once the scope has ended, when the controls follow the table again.
    dataTab.DataFilter();
    SetScreenCursor(crDefault);
}

void TGameMainWindow::FillPlayerList()
{
    // Each forwarder does nothing until the game has built its Sázky tab.
    if (BetsTab)
        BetsTab->FillPlayerList();
}

void TGameMainWindow::ShowBetTotals()
{
    if (BetsTab)
        BetsTab->ShowBetTotals();
}

void TGameMainWindow::ComboBox5Change()
{
    if (BetsTab)
        BetsTab->ComboBox5Change();
}

void TGameMainWindow::ComboBox6Change()
{
    if (BetsTab)
        BetsTab->ComboBox6Change();
}
