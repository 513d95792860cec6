#pragma once
// The Šťastných 10 systems editor: stored systems of "Roz.db" are browsed, typed in page by page
// (15 columns of up to 10 cells), checked, named and saved, corrected, deleted, exported and
// imported.
#include "common/SystemEditor.h"
#include "shell/DialogSupport.h"

#include <array>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;

inline const QString MDRozpisCaption = QStringLiteral("Práce s databází rozpisů - hra Šťastných 10");
inline const QString NewSystemCaption = QStringLiteral("&Nový rozpis");
inline const QString SaveSystemCaption = QStringLiteral("&Uložit rozpis");
inline const QString CorrectSystemCaption = QStringLiteral("O&pravit rozpis");
inline const QString SaveCorrectionCaption = QStringLiteral("Uložit o&pravu");

class TMDRozpis : public GameDialog
{
    Q_OBJECT
public:
    explicit TMDRozpis(QWidget* parent = nullptr);
    ~TMDRozpis() override;

    /// The system on screen.
    SystemEditorCells Cells { GameId::St10 };
    /// The list's systems: item i stands for the record Systems[i].
    std::vector<StoredSystemEntry> Systems;
    /// The record being corrected (0 when none).
    qint64 CorrectedRecord = 0;

    // Controls
    QLabel *Label2, *Label1, *Label22, *Label3, *Label4, *Label21;
    QComboBox* ComboBox1;
    QLineEdit *Edit151, *Edit152, *Edit153, *Edit154;
    QGroupBox* GroupBox1;
    std::array<QLabel*, 15> ColumnLabels {}; // Label5 .. Label19
    std::array<QLineEdit*, 150> CellEdits {}; // Edit1 .. Edit150: Edit(10·(k−1)+r)
    QScrollBar* ScrollBar1;
    QPlainTextEdit* Memo1;
    QPushButton *Button2, *Button4, *Button9, *Button10, *Button3, *Button1;

    /// The page shown (the scroll bar's position).
    int Page() const;
    /// The cell edit of page column k (1..15) and row r (1..10).
    QLineEdit* CellEdit(int k, int r) const { return CellEdits[size_t(10 * (k - 1) + r - 1)]; }
    bool Entering() const;
    bool Correcting() const;

    void FillSystemList();
    void ShowPage();
    void ReadPage();
    void ShowColumnNumbers();
    void ShowRowsPerColumn();
    void MarkBankerRows();
    /// Shows the page of column col and focuses the cell of row r there.
    void FocusCell(int r, int col);
    /// The checks of a save; false after reporting the fault.
    bool ValidateSystem();

    void Edit151Exit();
    void Edit152Exit();
    void Edit153Exit();
    void Edit154Exit();
    /// The cell edit n (1..150) left.
    void CellExit(int n);
    /// Enter in cell edit n.
    void CellEnter(int n);

public slots:
    void FormCreate();
    void ComboBox1Change();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button9Click();
    void Button10Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void setPage(int page);
    void pageCountChanged();
    void setBrowsing(bool browsing);
    void saveNew();
    void saveCorrection();
    bool writeSystem(qint64 record, const QString& name);
    bool mayLeave();
    int shownPage_ = 1;
    bool leaving_ = false;
};

inline TMDRozpis* MDRozpis = nullptr;

/// Opens the editor from the main window.
void ShowMDRozpis();
