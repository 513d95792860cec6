#pragma once
// The full-combination window of Šťastných 10: the player's 1..20 numbers, K per column and T
// bankers give every column of K numbers that holds all bankers, shown 500 to a page; the system
// goes to the win table, the clipboard, a bet or a text or dBase export.
#include "common/FullSystem.h"
#include "platform/Progress.h"
#include "shell/DialogSupport.h"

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

inline const QString RozpisCaption = QStringLiteral("Rozpisy čísel - hra Šťastných 10");
inline const QString NoPlayerBetText = QStringLiteral("Evidence hráčů je prázdná. Nelze vsázet!!!");

/// The read-only whole-row grids of the systems windows, rows 17 pixels high.
void SetUpSystemGrid(QTableWidget* grid);
/// The window caption after a run: "Rozpisy čísel - rozpis " + K as typed + " z " + N + bankers.
QString RozpisRunCaption(const QString& kText, int n, int t);
/// "Celkem kombinací %6d".
QString CombinationCountCaption(uint64_t count);
/// The size question of an export, or empty when the estimate is at most 1,000,000 bytes.
QString ExportSizeQuestion(uint64_t estimate);

class TRozpis : public GameDialog, public Progress
{
    Q_OBJECT
public:
    explicit TRozpis(QWidget* parent = nullptr);
    ~TRozpis() override;

    static constexpr int CollapsedHeight = 138;
    static constexpr int FullHeight = 393;

    // Fields
    std::array<uint8_t, 20> EnteredNumbers {};
    int32_t CombinationTotal = 0;
    int32_t CurrentPage = 1;
    int32_t PageCount = 1;
    /// Every combination of the last run; the system is its leading rows (all of them without bankers).
    std::vector<SystemRow> CombinationRows;
    /// Rows of the system: CombinationRows without bankers, their leading banker rows with them.
    size_t SystemRowCount = 0;
    uint8_t BankerCount = 0;
    uint8_t EnteredCount = 0;
    uint8_t ColumnSize = 0;
    int32_t ClipboardRowLimit = 0;

    /// The system of the last run.
    std::span<const SystemRow> SystemRows() const { return { CombinationRows.data(), SystemRowCount }; }

    // Controls
    QGroupBox* GroupBox1;
    std::array<QLineEdit*, 20> NumberEdits {}; // Edit2 .. Edit21
    QLabel *Label1, *Label7;
    QLineEdit *Edit1, *Edit22;
    QPushButton *Button5, *Button2, *Button3, *Button4, *Button1;
    QLabel *Label2, *Label5, *Label3, *Label4, *Label6, *Label8;
    TSpinButton* SpinButton1;
    QTableWidget* StringGrid1;
    QProgressBar* Gauge;
    QMenu* PMenu;
    QAction *Vloitdoschrnky1, *Vsaditrozpis1, *doTXT1, *doDBF1;

    void ReadNumberEdits();
    void CheckNumberEdits();
    void UpdateCombinationCount();
    void ExtractBankerRows();
    void ShowPage();
    void ExportSystem(int mode);

    /// The progress display in place of the grid while rows are exported or inserted.
    void setBusyDisplay(const QString& text, int maximum);
    void endBusyDisplay();

    // Progress (the exports and the clipboard insertion)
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
    void doTXT1Click() { ExportSystem(1); }
    void doDBF1Click() { ExportSystem(2); }

protected:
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
    /// The edit (2..21) left last, for the check's clearing.
    int lastLeft_ = 0;
    QWidget* lower_ = nullptr;
};
inline TRozpis* Rozpis = nullptr;

/// Puts rows of the open full-combination window into the clipboard: source 1 the system's rows
/// 1..count, source 0 the rows 1..count of the page shown. Asks whether to overwrite or append.
void AddCombinationsToClipboard(int source, int count);

/// Opens the full-combination window from the main window.
void ShowRozpis();
