#pragma once
// The stored-systems windows: on the shared input view a system is chosen and the player's
// numbers typed; "Zobrazit" applies the system to them and scores its columns over the draws of
// the analysis period. The results view's frame (columns, buttons, menus) is shared by every game;
// the column games (Sportka, 5 ze 40) also share the scoring by prize tier, each giving its figures
// and its bet dialog, draws and print in a thin subclass.
#include "common/ClipboardTiers.h"
#include "common/DrawCache.h"
#include "common/FullSystem.h"
#include "common/LottoBets.h"
#include "common/StatRun.h"
#include "common/SystemChart.h"
#include "common/SystemScore.h"
#include "platform/Table.h"
#include "shell/systems/SystemNumbersDialog.h"

#include <functional>
#include <optional>
#include <vector>

class QAction;
class QLabel;
class QHBoxLayout;
class QLayout;
class QMenu;
class QTableWidget;

/// The results view of every game's stored-systems window: the expanded system's columns beside
/// the list of the draws scored, the drawn numbers and the buttons under them, and the two context
/// menus. The game gives the draw list, its totals and the handlers.
class TStoredSystemResults : public TSystemNumbersDialog
{
    Q_OBJECT
public:
    explicit TStoredSystemResults(const SystemInputLayout& input, QWidget* parent = nullptr);
    ~TStoredSystemResults() override;

    // Fields
    /// The columns of numbers of the last computation and its system's name.
    std::vector<SystemRow> ExpandedSystem;
    QString ResultName;

    // Results view
    QTableWidget *StringGrid1, *StringGrid2;
    QPushButton *Button5, *Button6, *Button7, *Button8;
    QMenu *PMenu, *PopupMenu1;
    QAction *Vloitdoschrnky1, *Vsaditrozpis1, *Zobrazitve1, *Grafvsledk1;

    /// The labels of the numbers of the draw chosen in the list, C1.. in order.
    std::vector<QLabel*> DrawLabels;

    /// Shows the numbers of the draw chosen in the list: its date looked up in the draw table as
    /// the Data tab filters it, so a draw that filter hides shows none.
    void ShowDrawNumbers();

public slots:
    /// "Zobrazit": the chosen system applied to the player's numbers and scored, with the
    /// progress box shown meanwhile.
    void Button2Click();
    virtual void Button7Click() = 0;
    virtual void Button8Click() = 0;
    virtual void Vloitdoschrnky1Click() = 0;
    /// The system-wins chart of the last computation.
    void Grafvsledk1Click();

protected:
    /// The red "Filtr" mark of a filtered draw list (Label9).
    void buildFilterMark(const QFont& bold);
    /// Creates the buttons and the menus and connects them; addFilters puts the draw list's
    /// filters into its menu after "Zobrazit vše". Returns the row of drawNumbers and the buttons.
    QHBoxLayout* buildResultButtons(QLayout* drawNumbers, const std::function<void(QMenu*)>& addFilters);
    /// The computation of "Zobrazit" once the chosen system is read into codes, SystemPc,
    /// SystemPcT and SystemSazenek.
    virtual void computeResults(const SystemCodes& codes) = 0;
    /// The draws of the analysis period from the game's cache, rebuilt first when stale.
    virtual std::optional<DrawList> PeriodDraws(StatOutcome& outcome) = 0;
    /// The period's draws to score, read with the game's Data tab kept (DrawTableKept); nothing
    /// when there is none or they cannot be read, which is said to the user.
    std::optional<DrawList> scoredDraws();
    /// What the system-wins chart shows of the last computation.
    virtual SystemChartValues chartValues() const = 0;
    /// Shows expanded in the column grid, filled numbers of each column; the rest stays empty.
    void showColumns(const std::vector<SystemRow>& expanded, int filled);
    /// Turns to the results view of the system name.
    void showResults(const QString& name, int help);

private:
    /// The chosen system's codes; nothing when no system is chosen or its record is damaged
    /// (said to the user).
    std::optional<SystemCodes> readChosenSystem();
};

/// Keeps the open game's Data tab across work that filters and walks its draw table: the table's
/// bound controls stay still meanwhile, and on every way out the table returns to its row and its
/// display, after the tab's own filter again when refilter is set.
class DrawTableKept
{
public:
    DrawTableKept(TTable* draws, bool refilter);
    ~DrawTableKept();
    DrawTableKept(const DrawTableKept&) = delete;
    DrawTableKept& operator=(const DrawTableKept&) = delete;

private:
    TTable* draws_;
    bool refilter_;
    TBookmark row_;
};

/// "Databáze rozpisů" of a game's menu: refused with a beep and its message while the systems
/// table is empty; otherwise show runs the window with the Data tab kept still on its draw.
void RunStoredSystemsWindow(TTable* systems, TTable* draws, const std::function<void()>& show);

/// What differs between the column games' windows beyond their input view.
struct StoredSystemGame {
    SystemInputLayout input;
    int positions; // numbers of a column: 6, 5
    int tiers; // prize tiers: 5, 3
    int resultsHelp;
    int drawRows; // rows of drawn numbers under the results: 2 (draws I and II), 1
    int drawRowNumbers; // numbers of a row, the additional one included: 7, 5
    const char* drawRowCaptions[2]; // "Čísla:  I.", "II."
    bool editableDrawList = false; // the cells of the draw list take typing (5 ze 40)
};

/// The column games' window, scoring by prize tier.
class TStoredSystemWindow : public TStoredSystemResults
{
    Q_OBJECT
public:
    explicit TStoredSystemWindow(const StoredSystemGame& game, QWidget* parent = nullptr);
    ~TStoredSystemWindow() override;

    const StoredSystemGame& Figures;

    // Fields
    /// The last scoring: the draw days scored (newest first) and per day its date, week and tier
    /// counts.
    DrawList ScoredDraws;
    std::vector<SystemScoredDay> SystemChartPoints;
    std::vector<TierCounts> SystemDrawResults;
    /// The day (index into SystemChartPoints) of each row of the draw list.
    std::vector<int> ListedDays;

    QLineEdit* Edit94; // "Cena"
    // Results view
    QLabel* Label4;
    std::vector<QLabel*> TotalLabels; // Label6, Label10 .. Label13 (one per tier)
    std::vector<QLabel*> DrawRowLabels; // "Čísla:  I.", "II."
    std::vector<QAction*> TierItems; // "1. pořadí" ..

    /// Tier 0 lists every scored draw day, 1.. only those winning that tier.
    void ShowTierFilter(int tier);

public slots:
    void Button7Click() override;
    void Button8Click() override;
    void Vloitdoschrnky1Click() override;

protected:
    /// Fills the list and chooses the first system; the subclass runs it once it is complete.
    void FormCreate();
    /// The price of one column for one draw day.
    virtual int64_t ColumnPrice() const = 0;
    /// The game's bet dialog over the rows; false when it did not open.
    virtual bool BetColumns(const LottoBetSource& source) = 0;
    /// Prints the expanded system under the system's name.
    virtual void PrintColumns() = 0;

    void computeResults(const SystemCodes& codes) override;
    SystemChartValues chartValues() const override;
    void SystemChosen(const TTable& record) override;
    void ShowAllResults() override { ShowTierFilter(0); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildResults();
};
