#pragma once
// What the "Schránka čísel" tabs of every game do alike around their grid: the grid as rows, the
// five versions with "<" and ">", the position labels, the store step, the filters' question and
// the number filter, the file chosen to save or export the version shown, and the loaded rows put
// in. A game's tab gives how its rows sit in the grid's columns and what it shows beside them.
#include "shell/game/ClipboardGrid.h"

#include <QObject>

#include <optional>
#include <span>

// The controls of every game's clipboard tab.
class QAction;
class QKeyEvent;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QMenu;
class QProgressBar;
class QRadioButton;
class QWidget;

// Texts every game's clipboard tab shows alike.
inline const QString RandomFillTitle = QStringLiteral("Náhodné plňení");
inline const QString RandomRowsPrompt = QStringLiteral("Zadejte počet požadovaných řádků: ");
inline const QString RandomRowsRangeText = QStringLiteral("Počet řádků musí být celé číslo od 1 do %1 !!!");
inline const QString SortingClipboardText = QStringLiteral("Probíhá třídění schránky ...");
inline const QString ClipboardWinsCaption = QStringLiteral("  Výhry  ");
inline const QString ClipboardWinsPreparingCaption = QStringLiteral("  Výhry - příprava dat ...  ");
inline const QString ViewingWinsText = QStringLiteral("Prohlížení denních výher ...");

class TClipboardTabBase : public QObject
{
    Q_OBJECT
public:
    ~TClipboardTabBase() override;

    const ClipboardShape& Shape;
    ClipboardVersions Versions;
    QMenu* PMenu = nullptr;

    /// The grid as rows (the empty clipboard is one row without numbers).
    ClipboardRows GridRows() const;
    /// Shows rows in the grid; no rows gives the one empty row.
    void SetGridRows(const ClipboardRows& rows);
    int GridRowCount() const;
    /// The rows that hold numbers: 0 for the empty clipboard's one row.
    int HeldRows() const;
    /// The selected row (0-based), or -1.
    int SelectedRow() const;
    bool IsEmpty() const;
    /// The capacity Schranka (1000 when the setting is out of range).
    int Capacity() const;

    /// The start: every version forgotten, the version labels reset, one empty row.
    void ResetVersions();
    /// The store step after a change of the grid: push, grid into version 0, labels.
    void PRSR();
    void Presun();
    void Kontr();
    void StavSchr();
    /// Shows the version ShownVersion in the grid (no more rows than the capacity).
    void ShowVersion();

public slots:
    void Button13Click();
    void Button17Click();
    /// Every popup item on while the selected row holds numbers, then the tab's own rules.
    void PMenuPopup();

protected:
    TClipboardTabBase(QObject* parent, const ClipboardShape& shape, QTableWidget* grid);

    /// The version row and the position labels, once the tab has made them.
    void setStateControls(const VersionControls& versions, QLabel* position, QLabel* total);

    virtual ClipboardRecord readRow(int r) const = 0;
    virtual void writeRow(int r, const ClipboardRecord& rec) = 0;
    /// What the tab shows of the selected row beside the position.
    virtual void showRowState() = 0;
    /// What the tab counts over all rows after they changed.
    virtual void tallyRows() { }
    /// The popup's items the tab keeps on or decides itself (holds: the selected row holds numbers).
    virtual void adjustMenu(bool holds) = 0;
    /// Ctrl+Del and Del on the grid.
    virtual void emptyClipboardKey() = 0;
    virtual void deleteRowKey() = 0;
    /// Other keys the grid passes to the tab.
    virtual void otherGridKey(int key) { Q_UNUSED(key) }
    /// Whether a key besides Del goes to StringGrid3KeyDown.
    virtual bool ownsGridKey(int key) const
    {
        Q_UNUSED(key)
        return false;
    }
    /// A key press the grid gives the tab before its own handling; true when taken.
    virtual bool takeGridKey(const QKeyEvent& key)
    {
        Q_UNUSED(key)
        return false;
    }

    void StringGrid3KeyDown(int key, Qt::KeyboardModifiers modifiers);
    /// The grid's events every tab handles: focus shows the state, Del (and the keys the tab owns)
    /// go to StringGrid3KeyDown. True when the event was taken.
    bool gridEvent(QEvent* event);

    /// The rows of the version shown for the grid's rows (what the filters and sort work on).
    ClipboardRows shownRows() const;
    /// Asks whether to keep the rows a filter leaves and puts them in with the store step.
    void applyFilter(const std::vector<bool>& match, bool drop);
    /// The number filter over the numbers of 1..topNumber typed into edits.
    void applyNumberFilter(std::span<QLineEdit* const> edits, bool together, bool drop);
    /// The rows held while there is room for one more; -1 when the clipboard is full (beeps times a
    /// beep, then the full message).
    int heldWithRoom(int beeps) const;
    /// How many random rows the user asks for, held rows being in the clipboard; nothing when
    /// cancelled or (with a beep and the range of counts that fit) when the answer is no whole number.
    std::optional<int> askRandomRowCount(int held) const;
    /// Writes rows into the grid after the first p and cuts it to the capacity.
    void putRows(int p, const ClipboardRows& rows);
    /// Ctrl+Del and "Vyprázdnit schránku": a clipboard that holds rows is emptied, with the store
    /// step, once the user agrees. True when it was emptied.
    bool emptyAfterAsking();
    /// Deletes row r: the rows below move up, the selection stays on its place. The rows left.
    int removeRow(int r);
    /// The loaded rows: shown in the grid, current into version 0 with the store step's labels.
    void showLoadedRows(const ClipboardRows& shown, const ClipboardRows& current);
    /// Puts the records of a clipboard file in, after asking whether to overwrite the rows or to
    /// append after every row of the version shown (LoadedClipboardRows). A load that would pass
    /// the rows a version holds is refused with a message. False when nothing changed.
    bool loadRecords(const QString& file, const ClipboardRows& records);

    /// A file to save the version shown into; empty (a beep when the version has no rows) when none.
    QString askSaveFile(
        const QString& filter, const QString& ext, AddExtension rule = AddExtension::WithoutSuffix) const;
    /// The export file of mode 1 (text) or 2 (dBase), the same way.
    QString askExportFile(int mode, AddExtension rule) const;

    QTableWidget* grid_;
    /// Whether the grid takes the focus back after a browse or a filter.
    bool focusGridAfterChange_ = false;

private:
    VersionControls versionControls_ {};
    QLabel* position_ = nullptr;
    QLabel* total_ = nullptr;
};

/// The clipboard after a file's records were loaded behind the first keep rows of the version
/// shown: version 0 holds those rows and every record that holds a number, with its win; the grid
/// shows version 0 up to the capacity, the loaded rows without their wins.
struct LoadedClipboard {
    ClipboardRows shown, current;
};
LoadedClipboard LoadedClipboardRows(
    const ClipboardRows& shownVersion, int keep, const ClipboardRows& records, int capacity);

/// The warning before rows of a statistics panel are put in: two beeps when the grid's rows and
/// the n new ones pass the capacity by more than one (the count takes the grid's header row in);
/// full (the full message, nothing put in) when the clipboard already holds the capacity.
struct InsertWarning {
    bool beeps = false;
    bool full = false;
};
InsertWarning StatisticsInsertWarning(int gridRows, int held, int n, int capacity);

/// A whole number of int range typed into an edit (spaces around allowed), or nothing.
std::optional<int> SmallWholeNumber(const QString& text);
/// Leaving a number filter edit: false (beep, cleared, focus back) when it holds no number 1..top.
bool NumberEditLeft(QLineEdit* edit, int top);
/// Enter in a filter edit: the next edit, or button after the last or an empty one.
void FocusAfterFilterEdit(std::span<QLineEdit* const> edits, QLineEdit* edit, QWidget* button);
/// The text export: the header and a line a row, each ended by CR LF.
template <class Line> QString ClipboardExportText(const QString& header, const ClipboardRows& rows, Line line)
{
    QString text = header + QStringLiteral("\r\n");
    for (const ClipboardRecord& r : rows)
        text += line(r) + QStringLiteral("\r\n");
    return text;
}
