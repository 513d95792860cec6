#pragma once
// The systems editor of every game: the stored systems of the game's systems table are browsed,
// typed in page by page (15 columns of cells), checked, named and saved, corrected, deleted,
// exported and imported. A game's editor adds its header edits (columns, numbers, bankers and
// what else it has) and the ranges of its game.
#include "common/SystemEditor.h"
#include "shell/dialogs/DialogSupport.h"

#include <array>
#include <exception>
#include <functional>
#include <vector>

class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;

inline const QString NewSystemCaption = QStringLiteral("&Nový rozpis");
inline const QString SaveSystemCaption = QStringLiteral("&Uložit rozpis");
inline const QString CorrectSystemCaption = QStringLiteral("O&pravit rozpis");
inline const QString SaveCorrectionCaption = QStringLiteral("Uložit o&pravu");
/// The guarantee text ("Záruka rozpisu") is kept to this many characters.
inline constexpr int GuaranteeLength = 5000;
inline const QString LeaveNewSystemText = QStringLiteral("Opustit zadávání nového rozpisu ?");

/// "Opustit opravu rozpisu " name " ?"
QString LeaveCorrectionText(const QString& name);
/// "Opravdu nenávratně odstranit rozpis "name" z evidence ?"
QString DeleteSystemQuestion(const QString& name);

class TSystemEditorWindow : public GameDialog
{
    Q_OBJECT
public:
    /// The editor of game's systems with caption, help context and rows edits per page column
    /// (numbered stride apart: page column k, row r is the edit stride·(k−1)+r).
    TSystemEditorWindow(
        GameId game, const QString& caption, int helpContext, int rows, int stride, QWidget* parent = nullptr);

    /// The system on screen.
    SystemEditorCells Cells;
    /// The list's systems: item i stands for the record Systems[i].
    std::vector<StoredSystemEntry> Systems;
    /// The record being corrected (0 when none).
    qint64 CorrectedRecord = 0;

    // Controls
    QLabel *Label2, *Label21, *Label20;
    QComboBox* ComboBox1;
    QGroupBox* GroupBox1;
    std::array<QLabel*, 15> ColumnLabels {}; // Label5 .. Label19
    /// The cell edits by number − 1 (Edit1 ...); empty where a number is not used.
    std::vector<QLineEdit*> CellEdits;
    QScrollBar* ScrollBar1;
    QPlainTextEdit* Memo1;
    QPushButton *Button2, *Button4, *Button9, *Button10, *Button3, *Button1;

    /// The page shown (the scroll bar's position).
    int Page() const;
    /// The cell edit of page column k (1..15) and row r.
    QLineEdit* CellEdit(int k, int r) const { return CellEdits[size_t(stride_ * (k - 1) + r - 1)]; }
    /// Rows of cell edits in each page column.
    int CellRows() const { return rows_; }
    bool Entering() const;
    bool Correcting() const;
    /// The game's systems table (nullptr when its data module is gone).
    TTable* SystemsTable() const;

    void FillSystemList();
    void ShowPage();
    void ReadPage();
    void ShowColumnNumbers();
    /// Shows the page with the banker rows in red; the cells themselves are filled only when the
    /// column or banker count changes, so a loaded system shows its own codes there.
    void MarkBankerRows();
    /// Shows the page of column col and focuses the cell of row r there.
    void FocusCell(int r, int col);
    /// The checks of a save; false after reporting the fault.
    bool ValidateSystem();

    /// The header edits left: the column count, the number count and the banker count.
    void ColumnsExit();
    void NumbersExit();
    void BankersExit();
    /// The cell edit n left.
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
    /// Where the list of systems stands in the tab order.
    enum class ListTab { First, AfterGuarantee, Last };
    /// Lays the window out with the game's header edits above the page and sets the tab order:
    /// the header edits, the cells down each column, the guarantee text and the buttons, with the
    /// list where the game has it. Called by the game's constructor once its edits exist, which
    /// then opens the window (FormCreate).
    void BuildLayout(QGridLayout* header, ListTab list);
    /// The header edits of columns, numbers and bankers, and every edit that is read-only
    /// while browsing; set by the game's constructor.
    QLineEdit *ColumnsEdit = nullptr, *NumbersEdit = nullptr, *BankersEdit = nullptr;
    std::vector<QLineEdit*> HeaderEdits;
    /// The highest digit the banker edit takes (the game's most bankers when one digit).
    int BankerKeyMax = 9;
    /// A banker text that is not a number leaves "0" in the edit (else the edit is emptied).
    bool ZeroAfterBadBankers = true;

    /// The least number count of a system.
    virtual int MinNumbers() const = 0;
    /// The most bankers while typing.
    virtual int MaxBankers() const = 0;
    /// Shows the header values of Cells in the game's edits.
    virtual void ShowHeader() = 0;
    /// The column count changed (the price follows it).
    virtual void ColumnsChanged() { }
    /// A header edit of the game's own left.
    virtual void OtherHeaderExit(QLineEdit* edit) { (void)edit; }
    /// A new system starts: the game's own header values are emptied.
    virtual void NewSystemStarted() { }

    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* e) override;
    void pageCountChanged();

public:
    /// Esc: leaves as "&Opustit" does.
    void reject() override;
    /// Runs the window modally until it is closed; hiding it for the exchange dialogs does not end
    /// the run.
    int exec() override;

protected:
private:
    void setPage(int page);
    void setBrowsing(bool browsing);
    void saveNew();
    void saveCorrection();
    bool writeSystem(qint64 record, const QString& name);
    /// The error box of a save that failed; the entry stays as typed.
    void saveFailed(const QString& name, const std::exception& e);
    bool mayLeave();
    /// Hides the window while dialog runs and shows it again afterwards.
    void stepAsideFor(const std::function<void()>& dialog);
    /// Empties the header values, the cells and the guarantee text (a new system, or none left).
    void clearSystem();
    int rows_;
    int stride_;
    int shownPage_ = 1;
    bool leaving_ = false;
    bool running_ = false; // in exec()
    bool steppedAside_ = false; // hidden during exec(): its loop is entered again
};
