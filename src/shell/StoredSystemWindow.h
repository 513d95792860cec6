#pragma once
// The stored-systems window of the column games (Sportka, 5 ze 40): on the shared input view a
// system is chosen and the player's numbers typed; "Zobrazit" applies the system to them and
// scores its columns over the draw days of the analysis period by prize tier. The results can be
// filtered by tier, charted, bet, put into the clipboard and printed. Each game gives its figures
// and its bet dialog, draws and print in a thin subclass.
#include "common/ClipboardTiers.h"
#include "common/DrawCache.h"
#include "common/FullSystem.h"
#include "common/LottoBets.h"
#include "common/StatRun.h"
#include "common/SystemScore.h"
#include "shell/SystemNumbersDialog.h"

#include <optional>
#include <vector>

class QAction;
class QMenu;
class QTableWidget;

/// What differs between the column games' windows beyond their input view.
struct StoredSystemGame {
    SystemInputLayout input;
    int positions; // numbers of a column: 6, 5
    int tiers; // prize tiers: 5, 3
    int resultsHelp;
    int drawRows; // rows of drawn numbers under the results: 2 (draws I and II), 1
    int drawRowNumbers; // numbers of a row, the additional one included: 7, 5
    const char* drawRowCaptions[2]; // "Čísla:  I.", "II."
};

class TStoredSystemWindow : public TSystemNumbersDialog
{
    Q_OBJECT
public:
    explicit TStoredSystemWindow(const StoredSystemGame& game, QWidget* parent = nullptr);
    ~TStoredSystemWindow() override;

    const StoredSystemGame& Figures;

    // Fields
    /// The last scoring: the columns of numbers, the draw days scored (newest first) and per day
    /// its date, week and tier counts.
    std::vector<SystemRow> ExpandedSystem;
    DrawList ScoredDraws;
    std::vector<SystemScoredDay> SystemChartPoints;
    std::vector<TierCounts> SystemDrawResults;
    /// The day (index into SystemChartPoints) of each row of the draw list.
    std::vector<int> ListedDays;
    QString ResultName;

    QLineEdit* Edit94; // "Cena"
    // Results view
    QTableWidget *StringGrid1, *StringGrid2;
    QLabel* Label4;
    std::vector<QLabel*> TotalLabels; // Label6, Label10 .. Label13 (one per tier)
    std::vector<QLabel*> DrawRowLabels; // "Čísla:  I.", "II."
    std::vector<QLabel*> DrawLabels; // the numbers of the selected draw day, row by row
    QPushButton *Button5, *Button6, *Button7, *Button8;
    QMenu *PMenu, *PopupMenu1;
    QAction *Vloitdoschrnky1, *Vsaditrozpis1, *Zobrazitve1, *Grafvsledk1;
    std::vector<QAction*> TierItems; // "1. pořadí" ..

    /// Tier 0 lists every scored draw day, 1.. only those winning that tier.
    void ShowTierFilter(int tier);
    void ShowDrawNumbers();

public slots:
    void Button2Click();
    void Button7Click();
    void Button8Click();
    void Vloitdoschrnky1Click();
    void Grafvsledk1Click();

protected:
    /// Fills the list and chooses the first system; the subclass runs it once it is complete.
    void FormCreate();
    /// The draw days of the analysis period from the game's cache, rebuilt first when stale.
    virtual std::optional<DrawList> PeriodDraws(StatOutcome& outcome) = 0;
    /// The price of one column for one draw day.
    virtual int64_t ColumnPrice() const = 0;
    /// The game's bet dialog over the rows; false when it did not open.
    virtual bool BetColumns(const LottoBetSource& source) = 0;
    /// Prints the expanded system under the system's name.
    virtual void PrintColumns() = 0;

    void SystemChosen(const TTable& record) override;
    void ShowAllResults() override { ShowTierFilter(0); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildResults();
    std::optional<DrawList> periodDraws(StatOutcome& outcome);
};
