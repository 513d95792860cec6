#pragma once
// The full-combination window of every game: the player's numbers, the numbers per column (chosen
// for Šťastných 10, the draw's for Sportka and 5 ze 40) and the bankers give every column holding
// all bankers, 500 to a page; the system goes to the win table, the clipboard, a bet or an export.
// Also the tier win table of the games paying by prize tiers.
#include "common/Bets.h"
#include "common/ClipboardTiers.h"
#include "common/FullSystem.h"
#include "common/Games.h"
#include "common/LottoBets.h"
#include "platform/Progress.h"
#include "shell/dialogs/DialogSupport.h"

#include <array>
#include <optional>
#include <vector>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QWidget;

inline const QString& NoPlayerBetText = NoPlayersText;
inline const QString SystemClipboardProgressText = QStringLiteral("Probíhá vkládání rozpisu do schránky ...");
inline const QString WholeSystemQuestion
    = QStringLiteral("Vložit do schránky celý rozpis ???\r\"Ano\"      = Vložit celý rozpis do schránky\r"
                     "\"Ne\"       = Vložit pouze tuto stránku rozpisu\r\"Storno\" = Nic");

/// The read-only whole-row grids of the systems windows, rows 17 pixels high.
void SetUpSystemGrid(QTableWidget* grid);
/// The context menu of a systems window's column grid, opened there by the right mouse button:
/// "&Vložit do schránky" (also F5 in the grid) and "Vsadit &rozpis".
QMenu* BuildColumnsMenu(QWidget* owner, QTableWidget* grid, QAction*& insert, QAction*& bet);
/// The right mouse button in grid opens menu where it was pressed.
void PopUpOnRightClick(QTableWidget* grid, QMenu* menu);
/// The designed width of a grid column, or, when its heading or one of the cell texts would be
/// cut in our font, the narrowest width that shows them whole.
int FittedColumnWidth(const QTableWidget* grid, int column, int designed, const QStringList& cellTexts);
/// The window caption after a run: "Rozpisy čísel - rozpis " + K as typed + " z " + N + bankers.
QString RozpisRunCaption(const QString& kText, int n, int t);
/// "Celkem kombinací %6d".
QString CombinationCountCaption(uint64_t count);
/// "Celkem stran :            %2d".
QString PageCountCaption(int pages);
/// The size question of an export, or empty when the estimate is at most 1,000,000 bytes.
QString ExportSizeQuestion(uint64_t estimate);
/// The question of a system bet: "Má se sázka provést systémem N čísel ?".
QString SystemBetQuestion(int n);

class TTierClipboardTab;
/// The set insertion of a systems window into its game's tier clipboard: asks whether to
/// overwrite or append, puts the rows in up to the capacity, brings the clipboard page to the
/// front and stores the clipboard as a new version. False when the game has no clipboard tab or
/// the user cancelled.
bool InsertSystemRows(GameId game, const ClipboardRows& rows, Progress* progress);

/// Designed column widths of a tier win table, the label column first.
using TierWinWidths = std::array<int, 6>;

/// What differs between the games' windows.
struct FullSystemGame {
    GameId game;
    int columnSize; // numbers per column: 6, 5; 0 = chosen in the K edit (Šťastných 10)
    int minNumbers; // the fewest numbers of a run: 1, 6, 5
    int maxBankers; // 9, 5, 4
    int systemBetMin, systemBetMax; // the numbers of a system bet: 7..14, 6..14; 0 none
    const char* caption; // "Rozpisy čísel - hra Sportka"
    const char* groupCaption; // "  Zadejte 6 - 20 čísel  "
    int helpContext;
    int winTableHelp; // help context of the tier win table (games paying by tiers)
    int exportFields; // numbers per line or record of the exports: 10 or the column size
    const char* dbfCountField; // the field after the numbers in the dBase export: "Pc", "Suma"
    int textRowBytes; // the text export's size question counts these per row; 0 asks nothing
    int dbfRecordBytes; // the same for the dBase export
    int windowWidth = 304; // the designed width (wider only where our texts need it)
    const char* exportMenuCaption = "&Export rozpisu do ";
    /// The tier win table's designed column widths ("P.u.čís." first); 0 = 64 and 56 pixels.
    TierWinWidths winTableWidths {};
};

class TFullSystemWindow : public GameDialog, public Progress
{
    Q_OBJECT
public:
    explicit TFullSystemWindow(const FullSystemGame& game, QWidget* parent = nullptr);

    static constexpr int CollapsedHeight = 138;
    static constexpr int FullHeight = 393;

    const FullSystemGame& Game;

    // Fields
    std::array<uint8_t, 20> EnteredNumbers {};
    int32_t CombinationTotal = 0;
    int32_t CurrentPage = 1;
    /// Pages of the last run (the count caption follows the edits, this does not).
    int32_t PageCount = 1;
    /// Every combination of the last run; the system is its leading rows (all of them without bankers).
    std::vector<SystemRow> CombinationRows;
    /// Rows of the system of the last run.
    size_t SystemRowCount = 0;
    uint8_t BankerCount = 0;
    uint8_t EnteredCount = 0;
    uint8_t ColumnSize = 0;
    /// 1: the bet dialog books the entered numbers as one system bet; 0: one bet per row shown.
    uint8_t SystemBet = 0;
    /// Rows of the last run that the clipboard takes whole: at most its capacity.
    int32_t ClipboardRowLimit = 0;

    /// The system of the last run.
    std::span<const SystemRow> SystemRows() const { return { CombinationRows.data(), SystemRowCount }; }
    /// The rows of the page shown.
    std::span<const SystemRow> PageRows() const;
    /// The numbers of the last run (a system bet's numbers).
    std::vector<int> RunNumbers() const;
    /// What the bet dialog books: one system bet of the numbers (SystemBet) or one bet per column
    /// of the page shown.
    LottoBetSource LottoSource() const;

    // Controls
    QGroupBox* GroupBox1;
    std::array<QLineEdit*, 20> NumberEdits {}; // Edit2 .. Edit21
    QLabel* Label1 = nullptr; // "Z toho jich padne", with the K edit
    QLineEdit* Edit1 = nullptr; // K, where the game lets the player choose it
    QLabel* Label7;
    QLineEdit* Edit22;
    QPushButton *Button5, *Button2, *Button3, *Button4, *Button1;
    QLabel *Label2, *Label5, *Label3, *Label4, *Label6, *Label8;
    TSpinButton* SpinButton1;
    QTableWidget* StringGrid1;
    QProgressBar* Gauge;
    QMenu* PMenu;
    QAction *Vloitdoschrnky1, *Vsaditrozpis1, *souboruTXT1, *souboruDBF1;

    void ReadNumberEdits();
    /// Beeps and clears the edit left last at the first number out of range or repeated; false then.
    bool CheckNumberEdits();
    void UpdateCombinationCount();
    void ExtractBankerRows();
    void ShowPage();
    void ExportSystem(int mode);
    /// Puts rows into the game's clipboard: source 1 the system's rows 1..count, source 0 the
    /// rows 1..count of the page shown; then stores the clipboard as a new version.
    virtual void AddCombinationsToClipboard(int source, int count);
    /// K: the game's column size, or the number in the K edit (nothing when it holds none).
    std::optional<int> ColumnSizeShown() const;

    void setBusyDisplay(const QString& text, int maximum);
    void endBusyDisplay();
    void setMaximum(int m) override;
    void setPosition(int p) override;

public slots:
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Edit1Change();
    void Edit22Change();
    void SpinButton1UpClick();
    void SpinButton1DownClick();
    void Vloitdoschrnky1Click();
    void souboruTXT1Click() { ExportSystem(1); }
    void souboruDBF1Click() { ExportSystem(2); }

protected:
    /// The game's win table, shown modally: the tier table of the window's numbers and bankers.
    virtual void ShowWinTable();
    /// The game's bet dialog over this window (SystemBet and the page set); false when the game
    /// has none to offer.
    virtual bool ShowBetDialog() { return false; }
    /// Whether a player is chosen and the players table holds one.
    virtual bool PlayerReady() const;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* e) override;

private:
    int numberEditIndex(QObject* o) const;
    void numberEditExit(int i);
    void numberEditEnter(int i);
    void edit1Enter();
    void edit1Exit();
    void edit22Enter();
    void edit22Exit();
    /// Labels the grid's columns "č.1" .. and gives them their designed widths, wider only where
    /// the heading or the game's largest number would be cut.
    void fitColumns();
    int lastLeft_ = 0;
    QWidget* lower_ = nullptr;
    int fullHeight_ = FullHeight; // with a page shown
};

/// The tier win table of the full system of the open full-combination window: for every count of
/// the player's numbers drawn, the columns reaching each prize tier.
class TTierVyhry : public GameDialog
{
    Q_OBJECT
public:
    /// The table of n numbers with t bankers (bad figures give an empty table); a column is as
    /// wide as designed in widths unless its heading or a cell needs more.
    TTierVyhry(const TierRule& rule, int n, int t, int helpContext, QWidget* parent = nullptr,
        const TierWinWidths& widths = {});
    ~TTierVyhry() override;

    uint8_t BankerCount = 0;
    std::vector<TierWinRow> Rows;
    QTableWidget* StringGrid1;
    QPushButton* Button1;

public slots:
    void Button1Click() { close(); }
};
/// The open tier win table.
inline TTierVyhry* TierWinTable = nullptr;
/// "Tabulka výher pro rozpis " + k + " z " + n + the banker suffix.
QString TierWinCaption(int k, int n, int t);
