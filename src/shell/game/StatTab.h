#pragma once
// The Statistika tab every game shows: two result grids side by side, each with its own state, and
// one set of controls serving the active one (type, frequency class, sort order, the number whose
// combinations are listed, page size and paging). A game gives its statistics types and its
// readers, sorts and popup menu.
#include "shell/game/StatView.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableWidget;
class TSInit;

/// What one panel remembers while the other is active.
struct StatPanelState {
    int16_t type = -1, typeItem = -1, classItem = -1, numberItem = -1, sortItem = -1, pageSizeItem = -1;
    bool numberVisible = false, prevEnabled = false, nextEnabled = false, pagingVisible = false;
    StatPaging paging;
    long long found = 0, possible = 0;
};

/// The game's side of the tab that is fixed when the tab is made.
struct StatTabGame {
    std::vector<StatTypeInfo> types;
    int numbers = 80; // the number list offers 1..numbers
    QString status; // the status bar's text when no sort runs
    QString globalWindowClass; // the global analysis window: while open, missing files are not told
    QString numberStatsFile; // the charts need it
    /// Opens the game's chart window on a chart mode (a number, -5 frequencies, -4 not drawn).
    std::function<void(int mode)> showChart;
    /// In use (not while the window starts or the global analysis is open), a missing result file
    /// keeps the type chosen, as a missing class file always does; otherwise it clears the type.
    bool keepTypeOnMissingResult = false;
    /// The class list of a type; nothing for a type counted without one (the default of classesOf).
    std::function<std::optional<StatClasses>(int type)> classes;
    /// Sorts shown rows of a type by an entry of its sort list (the default of sortGrid).
    std::function<void(int type, std::vector<QStringList>& rows, int order)> sortRows;
    /// Whether showing a type, or paging it, sorts its rows even by the first entry (the defaults
    /// of sortsAfterShow and sortsAfterPage; none when not given).
    std::function<bool(int type)> sortsAfterShow, sortsAfterPage;
};

class TStatTab : public QWidget
{
    Q_OBJECT
public:
    TStatTab(StatTabGame game, QWidget* parent = nullptr);

    // Controls, named as on the page.
    QTableWidget *StringGrid1, *StringGrid2;
    QFrame *Panel1, *Panel2, *Panel3, *Panel4, *Panel5, *Panel6, *Panel8, *Panel9, *Panel10;
    QLabel *Label25, *Label9, *Label6, *Label28, *Label7, *Label3, *Label26, *Label10, *Label4, *Label5, *Label27;
    QLabel *Label1, *Label2, *Label8, *Label11, *Label30, *Label29;
    QRadioButton *RadioButton1, *RadioButton2;
    QComboBox *ComboBox2, *ComboBox4, *ComboBox7, *ComboBox8, *ComboBox3;
    QPushButton *Button1, *Button7, *Button8;
    QProgressBar *Pb1, *Pb2;
    QMenu* PopMenu1;

    // Paging state shared by the handlers and the readers.
    int16_t StatType = -1;
    int16_t CountedStatType = -1;
    uint8_t ActivePanel = 0;
    long long FoundCount = 0, PossibleCount = 0;
    /// Page count, page number and page starts of the active panel.
    StatPaging Paging;
    StatPanelState Panels[2];
    /// Set while the game window starts: missing files are not reported then.
    bool StartingUp = false;

    QTableWidget* activeGrid() const;
    QLabel* activeCaption() const;
    const StatTypeInfo& typeInfo(int type) const;
    int typeCount() const { return static_cast<int>(game_.types.size()); }

    /// Panel states from and to the settings (Panel, Co1.., Co2..).
    void LoadSettings(const TSInit& s);
    void SaveSettings(TSInit& s);
    /// At window start: the saved panel made active with its type, silently.
    void StartUp();
    /// After a global analysis: reloads the active panel's statistic; a type that missing files
    /// had cleared from the type list comes back from the panel's saved state.
    void ReloadActivePanel();

public slots:
    void ComboBox2Change();
    void Kolik();
    void Button1Click();
    void Zobrazit();
    void ComboBox3Change();
    void ComboBox4Change();
    void Button7Click();
    void Button8Click();
    void ComboBox7Change();
    void ComboBox8Change();
    void RadioButton1Click();
    void RadioButton2Click();
    void SavePanelState(int panel);
    void RestorePanelState(int panel);
    void UpdatePanelCaption();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The game's readers and sorts.
    /// The class list of a type; nothing for a type counted without one.
    virtual std::optional<StatClasses> classesOf(int type);
    /// Pages of a class of count n at page size s.
    virtual int pageCountOf(int type, std::optional<long long> n, long long s) const;
    /// Whether the paging panel shows for a type with so many pages.
    virtual bool pagingShown(int type, int pages) const;
    /// The grid's hint for a type: the period it was computed for.
    virtual QString periodHint(int type) const = 0;
    /// Fills the grid with a type's page (the class item, the page size).
    virtual PageControls showType(
        QTableWidget* grid, int type, const QString& classItem, int pageSize, Progress& progress)
        = 0;
    /// Fills the grid with the combinations of a type holding one number.
    virtual PageControls showCombinationsOf(QTableWidget* grid, int type, int number, Progress& progress) = 0;
    /// Sorts the grid's rows by an entry of the type's sort list.
    virtual void sortGrid(QTableWidget* grid, int type, int order);
    /// Whether showing a type, or paging it, sorts its rows even by the first entry.
    virtual bool sortsAfterShow(int type) const;
    virtual bool sortsAfterPage(int type) const;
    /// Prepares PopMenu1 for the grid's selected row and gives the grid its items.
    virtual void BuildChartPopup(QTableWidget* grid) = 0;
    /// A row of a panel's grid was selected.
    virtual void rowSelected(int panel, int row);
    /// F5 in a grid.
    virtual void gridF5() { }

    /// The gauge "Nalezeno" (Pb1) a paged read advances from 0 to the page's rows as it finds them.
    Progress& rowGauge() { return *rowGauge_; }
    /// The missing "1cn" message when the single-number file is missing (true then).
    bool numberStatsMissing();
    void setStatus(const QString& text);
    /// The number at the end of a chart item's caption ("Graf čísla 37").
    static int chartNumberOf(const QAction* item);
    /// The chart of a mode, or of the number of an item's caption; refused with its message while
    /// the single-number file is missing.
    void openChart(int mode);
    void openChartOf(const QAction* item);
    /// The text of column c of the grid's current row; empty without one.
    static QString currentCell(const QTableWidget* grid, int c);
    /// A popup item "Graf čísla" that opens the chart of the number its caption ends with.
    QAction* addNumberChartItem();
    /// Takes the popup's items off the grid and hides them all.
    void clearChartPopup(QTableWidget* grid);
    /// Finishes the popup of the grid: the chart items of its current row's first `shown` numbers
    /// (with hideEmpty not those of an empty cell; the first not at all when column 1 reads "0"),
    /// the frequency and last-drawn charts, and every item made visible before, given to the grid.
    void finishChartPopup(QTableWidget* grid, std::span<QAction* const> numbers, int shown, bool hideEmpty,
        QAction* frequency, QAction* lastDrawn);
    static void setIndex(QComboBox* box, int index);
    const StatTabGame& game() const { return game_; }

private:
    void markActivePanel(int panel);
    void switchPanel(int panel);
    void gridEnter(int panel);
    void selectCell(int panel, int row);
    void pageStep();
    void countStatRecords(const StatClasses& classes);
    void applyControls(const PageControls& c);
    void widenColumns(QTableWidget* grid);
    void refillSortList();
    bool globalAnalysisOpen() const;
    QString countText() const;
    long long pageSize() const;

    StatTabGame game_;
    std::unique_ptr<Progress> rowGauge_;
};
