#pragma once
// The stored-systems window of the column games (Sportka, 5 ze 40): a system of the game's systems
// table is chosen, the player's numbers typed (or drawn at random, or loaded from a saved set), and
// "Zobrazit" applies the system to them and scores its columns over the draw days of the analysis
// period by prize tier. The results can be filtered by tier, charted, bet, put into the clipboard
// and printed. Each game gives its figures and its bet dialog, draws and print in a thin subclass.
#include "common/ClipboardTiers.h"
#include "common/DrawCache.h"
#include "common/FullSystem.h"
#include "common/Games.h"
#include "common/LottoBets.h"
#include "common/StatRun.h"
#include "common/StoredSystem.h"
#include "common/SystemScore.h"
#include "platform/Progress.h"
#include "shell/DialogSupport.h"
#include "shell/F_UlozSRoz.h"

#include <optional>
#include <vector>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;
class TTable;

inline const QString StoredSystemResultCaption = QStringLiteral("Výsledek rozpisu: ");
inline const QString StoredSystemNoDrawsText
    = QStringLiteral("V období analýzy nejsou žádná losování, rozpis nelze vyhodnotit !!!");
inline const QString StoredSystemCacheText = QStringLiteral("Data losování nelze načíst, rozpis nelze vyhodnotit !!!");
inline const QString StoredSystemSaveErrorText = QStringLiteral(" Chyba při pokusu uložit rozpis do databáze !!!\r");
inline const QString StoredSystemInsertText = QStringLiteral("Vkládání rozpisu do schránky ...");

/// What differs between the games' windows.
struct StoredSystemGame {
    GameId game;
    int positions; // numbers of a column: 6, 5
    int tiers; // prize tiers: 5, 3
    int setType; // `Typ` of the game's saved number sets: 2, 3
    SavedSetsCaller caller;
    const char* caption; // "Databáze rozpisů - hra Sportka"
    int inputHelp, resultsHelp;
    int bankerEdits; // the first edits that turn red for the bankers: 5, 4
    int drawRows; // rows of drawn numbers under the results: 2 (draws I and II), 1
    int drawRowNumbers; // numbers of a row, the additional one included: 7, 5
    const char* drawRowCaptions[2]; // "Čísla:  I.", "II."
};

class TStoredSystemWindow : public GameDialog, public Progress
{
    Q_OBJECT
public:
    explicit TStoredSystemWindow(const StoredSystemGame& game, QWidget* parent = nullptr);
    ~TStoredSystemWindow() override;

    const StoredSystemGame& Spec;
    static constexpr int EditsPerRow = 14;

    // Fields
    /// The player's numbers by position (code); 0 = empty. One entry per number of the game.
    std::vector<uint8_t> PlayerNumbers;
    int32_t SystemSazenek = 0, SystemPc = 0, SystemPcT = 0;
    int32_t LastEditedPosition = 0; // 1.., 0 before any edit was left with a value
    int32_t EnterPressed = 0;
    /// The list's systems: item i stands for the record Systems[i].
    std::vector<StoredSystemEntry> Systems;
    /// The last scoring: the columns of numbers, the draw days scored (newest first) and per day
    /// its date, week and tier counts.
    std::vector<SystemRow> ExpandedSystem;
    DrawList ScoredDraws;
    std::vector<SystemScoredDay> SystemChartPoints;
    std::vector<TierCounts> SystemDrawResults;
    /// The day (index into SystemChartPoints) of each row of the draw list.
    std::vector<int> ListedDays;
    QString ResultName;

    // Controls of the input view
    QWidget* InputPanel;
    QLabel *Label2, *Label1, *Label8, *Label7, *Label22, *Label20, *Label5;
    QComboBox* ComboBox1;
    QLineEdit *DBEdit1, *DBEdit3, *DBEdit4, *Edit94;
    QPlainTextEdit* DBMemo1;
    std::vector<QLineEdit*> Edits; // Edit1 ..
    QPushButton *Button2, *Button3, *Button4, *Button1;
    // Progress
    QGroupBox* GroupBox1;
    QLabel* Label3;
    QProgressBar* PB1;
    // Results view
    QGroupBox* GroupBox2;
    QTableWidget *StringGrid1, *StringGrid2;
    QLabel *Label4, *Label9;
    std::vector<QLabel*> TotalLabels; // Label6, Label10 .. Label13 (one per tier)
    std::vector<QLabel*> DrawRowLabels; // "Čísla:  I.", "II."
    std::vector<QLabel*> DrawLabels; // the numbers of the selected draw day, row by row
    QPushButton *Button5, *Button6, *Button7, *Button8;
    QMenu *PMenu, *PopupMenu1;
    QAction *Vloitdoschrnky1, *Vsaditrozpis1, *Zobrazitve1, *Grafvsledk1;
    std::vector<QAction*> TierItems; // "1. pořadí" ..

    void FillSystemList();
    void ShowNumberFields();
    void ReadSystemNumbers();
    /// Tier 0 lists every scored draw day, 1.. only those winning that tier.
    void ShowTierFilter(int tier);
    void ShowDrawNumbers();
    /// Whether the results view is shown.
    bool ResultsShown() const;
    /// The system list's text.
    QString SystemName() const;

    // Progress (the scoring, the cache rebuild and the clipboard insertion)
    void setMaximum(int m) override;
    void setPosition(int p) override;
    void setActivity(const QString& text) override;

public slots:
    void ComboBox1Change();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button3Enter();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void Button8Click();
    void Edit1DblClick();
    void Edit2DblClick();
    void Edit3DblClick();
    void Vloitdoschrnky1Click();
    void Grafvsledk1Click();

protected:
    /// Fills the list and selects the first system; the subclass runs it once it is complete.
    void FormCreate();
    /// The draw days of the analysis period from the game's cache, rebuilt first when stale.
    virtual std::optional<DrawList> PeriodDraws(StatOutcome& outcome) = 0;
    /// The price of one column for one draw day.
    virtual int64_t ColumnPrice() const = 0;
    /// The game's bet dialog over the rows; false when it did not open.
    virtual bool BetColumns(const LottoBetSource& source) = 0;
    /// Prints the expanded system under the system's name.
    virtual void PrintColumns() = 0;
    /// The game's data sets.
    const GameDataSets& DataSets() const;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void buildInput();
    void buildResults();
    void editExit(int k);
    void showInput();
    bool currentSystem();
    void randomFill(bool overwrite);
    void filterSavedSets();
};
