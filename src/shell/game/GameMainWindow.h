#pragma once
// What every game's main window shares: the caption strip in the game's colour over four tabs, the
// status bar, the blocked state of long commands, F1 on a highlighted menu item, the close that
// writes the settings, the tab switch with its help contexts, and the commands that only differ by
// the game's data sets (analysis period, draw import, the systems check).
#include "common/Games.h"
#include "platform/Furniture.h"
#include "shell/dialogs/WindowRun.h"

#include <QKeyCombination>
#include <QMainWindow>
#include <QMenuBar>

#include <array>
#include <map>
#include <utility>
#include <vector>

class QAction;
class QComboBox;
class TBetsTab;
class QTabWidget;
class TDrawDataTab;
class TGameData;
class TTable;

class TGameMainWindow : public QMainWindow, public GameWindow
{
    Q_OBJECT
public:
    /// The window of game with its caption, tabs " Data ", "Sázky", "Statistika", "Schránka čísel"
    /// (the Data tab given, the other three empty pages) and a status bar of the given widths.
    TGameMainWindow(GameId game, QWidget* dataTab, std::vector<int> statusWidths, QWidget* parent = nullptr);

    // GameWindow
    QWidget* Window() override { return this; }
    int PageIndex() const override;
    TStatusBar* GameStatusBar() override { return StatusBar; }

    /// The window's help context (changes with the tab).
    int HelpContext = 0;

    TMSOfficeCaption* Caption;
    QTabWidget* PageControl1;
    QWidget *TS0, *TS1, *TS2, *TS3;
    TStatusBar* StatusBar;

    /// True while a long command lets the message loop run; the close and the menus wait for it.
    bool Busy() const { return busy_.Busy(); }
    /// Blocks the close, the menus and the tabs while a long command lets the message loop run.
    void SetBusy(bool on) { busy_.Set(this, PageControl1, on); }

    /// Makes the items of the "Strana" menu checkable and their help contexts those of the tabs.
    void SetPageItems(std::array<QAction*, 4> items, std::array<int, 4> helpContexts);
    /// F1 on a highlighted item of the menu bar opens the help at the item's context (the
    /// "helpContext" property).
    void InstallMenuHelp();
    /// Takes from the tabs' buttons a mnemonic that repeats a shortcut of the menu bar, so that the
    /// menu item keeps its shortcut on every tab (two owners of one key make Qt run neither). The
    /// button keeps its underlined letter.
    void KeepMenuShortcuts();
    /// Centres the window on the launcher (on the screen without one).
    void CentreOnLauncher();

    /// The help context of the game's own help item ("&Pro Sportku", "&Pro 5 ze 40").
    int GameHelpContext = 0;

    /// The Sázky tab, once the game has built it; the members below pass on to it.
    TBetsTab* BetsTab = nullptr;
    void FillPlayerList();
    void ShowBetTotals();

    /// Opens or creates the tables of the start besides the draws in the game's order; false
    /// (told) at the first of them that is not open afterwards, before the next is touched.
    static bool OpenStartTables(TGameData& data);
    /// False (told) at the first table of the start, draws first, that is there but does not open.
    static bool CheckStartTables(GameId game, TGameData& data);
    /// The start's draw table: restored from the template pack when missing, opened newest first
    /// and shown on the Data tab. False (told) when a table of the start is there but does not open
    /// (CheckStartTables, before anything is written) or the draw table can be neither found nor
    /// restored.
    bool OpenStartDrawTable(GameId game, TGameData& data, TDrawDataTab& dataTab);
    /// Ends a start that failed: the settings it loaded are freed without being written back, so
    /// the registry stays as the start found it; the cursor is reset. Returns false.
    bool EndFailedStart();
    /// The start's last steps: the saved tab (the Data tab while the saved one is disabled), the
    /// game's name in the launcher's and the window's status bar and "D1-D2,Dni" beside it.
    void FinishStart(GameId game, int savedPage);

public slots:
    /// Ticks the page item of the active tab, sets its help context and lets the game refresh it.
    void PageControl1Change();
    void FormResize();
    void ComboBox5Change();
    void ComboBox6Change();

    // Commands every game's menu runs alike.
    void SettingsCommand();
    void CloseCommand();
    void SystemsImportCommand();
    /// The systems export dialog over the open game's stored systems (refused when there is none).
    void SystemsExportCommand();
    void CombinationCountCommand();
    void CalculatorCommand();
    void GameHelpCommand();
    void HelpContentsCommand();
    void WebPageCommand();
    void MailCommand();
    void AboutCommand();

protected:
    /// Shows page i (when it is enabled) and runs PageControl1Change.
    void ShowPage(int i);
    /// The game's refresh of the tab shown.
    virtual void PageShown(int) { }
    /// The game's last state copied into the settings before they are written.
    virtual void SaveState() { }

    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    WindowBusyState busy_;
    std::array<QAction*, 4> pageItems_ {};
    std::array<int, 4> pageHelp_ {};
};

/// What the start writes into the launcher's status bar while it restores the bets and the wins.
inline const QString CheckingBetsText = QStringLiteral("Kontrola sázek ...");
inline const QString CheckingWinsText = QStringLiteral("Kontrola výher ...");

/// The start's message for a table that exists but does not open (%1 the file name).
inline const QString TableNotOpenText
    = QStringLiteral("Soubor %1 nelze otevřít, je poškozen nebo jej používá jiný program !!!");
/// The same when the cause is neither damage nor another program (a full disk, no permission,
/// another table or a folder under the name).
inline const QString TableNotOpenForCauseText = QStringLiteral("Soubor %1 nelze otevřít !!!");
/// The start's message for the file and, on the next line, the table layer's error with its cause:
/// TableNotOpenText when the error blames damage or another program (or names no cause),
/// TableNotOpenForCauseText otherwise. The table layer's message for a damaged file
/// (DamagedTableText) stands alone: it has its headline.
QString TableNotOpenMessage(const QString& file, const QString& error);

/// The name of the property of a menu action that holds its help context.
inline constexpr const char* MenuHelpContextProperty = "helpContext";

/// One item of a game window's main menu: menu title, caption, shortcut, help context (0: none),
/// the handler and the member that keeps the action. An item without a handler is a separator.
template <class W> struct GameMenuItem {
    const char* menu;
    const char* caption;
    QKeyCombination key;
    int help;
    void (W::*slot)();
    QAction* W::*action;
};

/// Builds the menu bar of w from its items, in order; menus appear as their titles first occur.
template <class W, class Items> void BuildGameMenu(W* w, const Items& items)
{
    QMenuBar* bar = w->menuBar();
    std::map<QString, QMenu*> menus;
    for (const GameMenuItem<W>& item : items) {
        const QString title = QString::fromUtf8(item.menu);
        QMenu*& m = menus[title];
        if (!m)
            m = bar->addMenu(title);
        if (!item.slot) {
            m->addSeparator();
            continue;
        }
        QAction* a = m->addAction(QString::fromUtf8(item.caption));
        if (item.key != QKeyCombination())
            a->setShortcut(QKeySequence(item.key));
        if (item.help)
            a->setProperty(MenuHelpContextProperty, item.help);
        w->*item.action = a;
        QObject::connect(a, &QAction::triggered, w, item.slot);
    }
}

/// When both period ends are empty: the newest draw date as d2 and the oldest as d1 ("dd.mm.yyyy").
void DefaultPeriodFromDraws(TTable& draws, QString& d1, QString& d2);
/// Fills a player list with the names of the players table in sorted order and selects the last
/// name equal to selected (else the first); false when there is no player.
bool FillPlayerNames(QComboBox* list, TTable& players, const QString& selected);
/// True when the systems table holds a system (it then stands on the first); otherwise a beep and
/// the warning that the systems database is empty.
bool SystemsAvailable(TTable* systems);
/// "Počet dní": the analysis period dialog over the draws (all of them, the filter off), then the
/// Data tab's filter again; an empty table is refused with a beep and its message.
void RunPeriodDialog(TTable& draws, TDrawDataTab& dataTab);
/// "Import dat": the import chooser with the draw grid still, then the Data tab's filter and its
/// list of years again.
void RunDrawImportDialog(TTable& draws, TDrawDataTab& dataTab);
