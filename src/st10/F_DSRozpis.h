#pragma once
// The stored Šťastných 10 systems window: a system of "Roz.db" is chosen, the player's numbers
// typed (or drawn at random, or loaded from a saved set), and "Zobrazit" applies the system to
// them and replays its columns over the draws of the analysis period. The results can be bet,
// put into the clipboard, printed and shown in the system-wins chart.
#include "common/StoredSystem.h"
#include "shell/SystemNumbersDialog.h"

#include <array>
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

inline const QString MDSRozpisCaption = QStringLiteral("Databáze rozpisů - hra Šťastných 10");

/// One replayed draw as the results list shows it.
struct SystemChartPoint {
    double datum = 0;
    int32_t puc = 0;
    int64_t multiple = 0;
};

class TMDSRozpis : public TSystemNumbersDialog
{
    Q_OBJECT
public:
    explicit TMDSRozpis(QWidget* parent = nullptr);
    ~TMDSRozpis() override;

    static constexpr int InputHelp = 164;
    static constexpr int ResultsHelp = 165;

    // Fields
    int32_t SystemPcS = 0;
    /// The last replay: the columns of numbers, one result per draw (newest first) and its draws.
    std::vector<SystemRow> ExpandedSystem;
    std::vector<SystemChartPoint> SystemChartPoints;
    DrawList ReplayedDraws;
    int64_t Total = 0;
    QString ResultName;
    /// The draw (index into SystemChartPoints) of each row of the draw list.
    std::vector<int> ListedDraws;

    QLineEdit* DBEdit2; // "Čísel ve sloupci"
    // Results panel
    QTableWidget *StringGrid1, *StringGrid2;
    QLabel *Label4, *Label6, *Label10, *Label12, *Label11;
    std::array<QLabel*, 20> DrawLabels {}; // C1..C20 of the selected draw
    QPushButton *Button5, *Button6, *Button7, *Button8;
    QMenu *PMenu, *PopupMenu1;
    QAction *Vloitdoschrnky1, *Vsaditrozpis1, *Zobrazitve1, *Vhern1, *Grafvsledk1;

    /// Mode 0 all draws, any other only the winning ones.
    void Ukazvyhry(int mode);
    void ShowDrawNumbers();

public slots:
    void Button2Click();
    void Button7Click();
    void Button8Click();
    void Vloitdoschrnky1Click();
    void Grafvsledk1Click();

protected:
    void SystemChosen(const TTable& record) override;
    void ShowAllResults() override { Ukazvyhry(0); }

private:
    void FormCreate();
    void buildResults();
};

inline TMDSRozpis* MDSRozpis = nullptr;

/// Puts rows 1..count of the open stored-systems window's column grid into the clipboard, after
/// the overwrite question; the clipboard keeps at most its capacity.
void AddSystemToClipboard(int count);

/// Opens the window from the main window (the caller checked that systems exist).
void ShowMDSRozpis();
