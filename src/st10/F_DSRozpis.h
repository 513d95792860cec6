#pragma once
// The stored Šťastných 10 systems window: a system of "Roz.db" is chosen, the player's numbers
// typed (or drawn at random, or loaded from a saved set), and "Zobrazit" applies the system to
// them and replays its columns over the draws of the analysis period. The results can be bet,
// put into the clipboard, printed and shown in the system-wins chart.
#include "common/StoredSystem.h"
#include "platform/Progress.h"
#include "shell/DialogSupport.h"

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

class TMDSRozpis : public GameDialog, public Progress
{
    Q_OBJECT
public:
    explicit TMDSRozpis(QWidget* parent = nullptr);
    ~TMDSRozpis() override;

    static constexpr int InputHelp = 164;
    static constexpr int ResultsHelp = 165;

    // Fields
    std::array<uint8_t, 80> PlayerNumbers {};
    int32_t SystemPc = 0, SystemPcT = 0, SystemSazenek = 0, SystemPcS = 0;
    int32_t LastEditedPosition = 0; // 1..80, 0 before any edit was left with a value
    int32_t EnterPressed = 0;
    /// The list's systems: item i stands for the record Systems[i].
    std::vector<StoredSystemEntry> Systems;
    /// The last replay: the columns of numbers, one result per draw (newest first) and its draws.
    std::vector<SystemRow> ExpandedSystem;
    std::vector<SystemChartPoint> SystemChartPoints;
    DrawList ReplayedDraws;
    int64_t Total = 0;
    QString ResultName;
    /// The draw (index into SystemChartPoints) of each row of the draw list.
    std::vector<int> ListedDraws;

    // Controls of the input panel
    QWidget* InputPanel;
    QLabel *Label2, *Label1, *Label22, *Label8, *Label7, *Label20, *Label5;
    QComboBox* ComboBox1;
    QLineEdit *DBEdit1, *DBEdit2, *DBEdit3, *DBEdit4;
    QPlainTextEdit* DBMemo1;
    std::array<QLineEdit*, 80> Edits {}; // Edit1 .. Edit80
    QPushButton *Button2, *Button3, *Button4, *Button1;
    // Progress
    QGroupBox* GroupBox1;
    QLabel* Label3;
    QProgressBar* PB1;
    // Results panel
    QGroupBox* GroupBox2;
    QTableWidget *StringGrid1, *StringGrid2;
    QLabel *Label4, *Label6, *Label10, *Label12, *Label9, *Label11;
    std::array<QLabel*, 20> DrawLabels {}; // C1..C20 of the selected draw
    QPushButton *Button5, *Button6, *Button7, *Button8;
    QMenu *PMenu, *PopupMenu1;
    QAction *Vloitdoschrnky1, *Vsaditrozpis1, *Zobrazitve1, *Vhern1, *Grafvsledk1;

    void FillSystemList();
    void ShowNumberFields();
    void ReadSystemNumbers();
    /// Mode 0 all draws, any other only the winning ones.
    void Ukazvyhry(int mode);
    void ShowDrawNumbers();
    /// Whether the results panel is shown.
    bool ResultsShown() const;

    // Progress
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
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void FormCreate();
    void buildResults();
    void editExit(int k);
    void showInput();
    bool currentSystem();
    void randomFill(bool overwrite);
    QString systemName() const;
};

inline TMDSRozpis* MDSRozpis = nullptr;

/// Puts rows 1..count of the open stored-systems window's column grid into the clipboard, after
/// the overwrite question; the clipboard keeps at most its capacity.
void AddSystemToClipboard(int count);

/// Opens the window from the main window (the caller checked that systems exist).
void ShowMDSRozpis();
