#pragma once
// The fixed 176-column Sportka system: the player spreads the 49 numbers over groups A (5), B (22)
// and C (22); the window builds the columns, lists them, scores them over the draws of the
// analysis period by prize tier, filters the draw days by tier, charts them, puts the columns into
// the clipboard, bets them, and saves or loads the spread as a saved number set.
#include "common/System100.h"
#include "platform/Progress.h"
#include "shell/dialogs/DialogSupport.h"

#include <QDate>

#include <array>
#include <vector>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QTableWidget;

inline const QString R100Caption = QStringLiteral("Rozpis se 100% výhrou na 176 sloupců");
inline const QString R100ChartCaption = QStringLiteral("Graf výher pro 100 % rozpis na 176 sloupců");

/// One evaluated draw day: its date, its week and the column wins of each tier.
struct SystemChartPointS {
    QDate date;
    int week = 0;
    TierCounts counts {};
};

class TR100 : public GameDialog, public Progress
{
    Q_OBJECT
public:
    explicit TR100(QWidget* parent = nullptr);
    ~TR100() override;

    static constexpr int EntryHeight = 198;
    static constexpr int ResultHeight = 418;

    // Fields
    R100Groups GroupNumbers {};
    /// The position (1..49) of the number edit last left holding text; 0 before.
    int LastEditIndex = 0;
    R100ColumnSet R100Columns {};
    /// Per draw day of the period's cache records (newest first), the column wins by tier.
    std::vector<TierCounts> SystemDrawResultS;
    std::vector<SystemChartPointS> SystemChartPoints;

    // Controls
    QGroupBox *GroupBox1, *GroupBox2, *GroupBox3, *GroupBox4;
    std::array<QLineEdit*, R100Numbers> Edits {}; // Edit1 .. Edit49
    QLabel *Label2, *Label10;
    QPushButton *Button3, *Button4, *Button6, *Button7, *Button2, *Button5, *Button1;
    QLabel* Label8;
    QProgressBar* PB1;
    QTableWidget *StringGrid1, *StringGrid2;
    QMenu *PMenu, *PopupMenu1;
    QAction *Vloitdoschrnky1, *Vsaditrozpis1;
    QAction *Zobrazitve1, *N1poad1, *N2poad1, *N3poad1, *N4poad1, *N5poad1, *Grafvher1;
    QLabel* Label1;
    std::array<QLabel*, 5> TotalLabels {}; // Label3 .. Label7
    QLabel* Label9;

    /// Reads and checks the edits; the free-numbers line and the buttons follow.
    void ReadNumberEdits();
    void BuildColumns();
    /// Scores the columns over the period's draws (the cache rebuilt when stale).
    void EvaluateDraws();
    /// The draw list: every evaluated day (0) or those with a win in one tier (1..5).
    void ShowTierFilter(int tier);

    // Progress (the cache rebuild and the clipboard insertion)
    void setActivity(const QString& text) override;
    void setMaximum(int m) override;
    void setPosition(int p) override;

public slots:
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void Vloitdoschrnky1Click();
    void Grafvher1Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    /// The draw list's designed column widths, wider where a heading, a date, a count or a total
    /// under it would be cut; the totals row follows the columns.
    void fitDrawList();
    void editExit(int i, bool byEnter);
    void fill(bool random);
    void setCommandsVisible(bool on);
    void clearResults();
    bool resultsShown() const;
    bool shown_ = false;
    QWidget* totalsLead_ = nullptr; // "Filtr" and "Počet výher :", under the date and the week
};
inline TR100* R100 = nullptr;

/// Opens the window from the Sportka menu.
void ShowR100();
