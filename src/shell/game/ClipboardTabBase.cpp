/*
 * The shared behaviour of the clipboard tabs. The grid is read and written row by row through the
 * tab's readRow and writeRow. A change that should be remembered goes through PRSR, which pushes
 * the versions, stores the grid as version 0 and refreshes the labels and tallies. "<" and ">"
 * move the version Versions shows, and ShowVersion redraws the grid from it. Loads and filters
 * work on the shown version's rows: they ask first, then write the grid and take the store step.
 * setStateControls must run before any label is touched, because the controls start as null
 * pointers.
 */
#include "shell/game/ClipboardTabBase.h"

#include "platform/Prompter.h"
#include "shell/dialogs/WindowRun.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>

namespace
{
const QString EmptyQuestion = QStringLiteral("Opravdu vyprázdnit celou schránku ?");
const QString ClipboardFilterQuestion = QStringLiteral("Upravit schránku ? Bude ponecháno %1 vět a vyřazeno %2 vět.");
const QString ClipboardTextFilter = QStringLiteral("Export schránky (*.txt)|*.txt");
const QString ClipboardDbfFilter = QStringLiteral("Export schránky (*.dbf)|*.dbf");
const QString LoadTooLongText
    = QStringLiteral("Soubor %1 má %2 řádků, za obsah schránky se jich vejde nejvýše %3. Schránka nebyla změněna !!!");
} // namespace

// Shape is kept as a reference, so the shape passed in must outlive the tab; Versions is built
// from the same shape.
TClipboardTabBase::TClipboardTabBase(QObject* parent, const ClipboardShape& shape, QTableWidget* grid)
    : QObject(parent)
    , Shape(shape)
    , Versions(shape)
    , grid_(grid)
{
}

TClipboardTabBase::~TClipboardTabBase() = default;

void TClipboardTabBase::setStateControls(const VersionControls& versions, QLabel* position, QLabel* total)
{
    versionControls_ = versions;
    position_ = position;
    total_ = total;
}

// ---------------------------------------------------------------------------------------------
// The grid

ClipboardRows TClipboardTabBase::GridRows() const
{
    ClipboardRows rows;
    rows.reserve(size_t(grid_->rowCount()));
    for (int r = 0; r < grid_->rowCount(); ++r)
        rows.push_back(readRow(r));
    return rows;
}

void TClipboardTabBase::SetGridRows(const ClipboardRows& rows)
{
    QTableWidget* g = grid_;
    // Signals are blocked and painting is off while the rows are written, so the grid's change
    // handlers do not fire for each cell.
    const QSignalBlocker block(g);
    g->setUpdatesEnabled(false);
    // An empty list still gives one row, which is written with EmptyClipboardMarker.
    const int count = std::max<int>(1, int(rows.size()));
    g->setRowCount(count);
    for (int r = 0; r < count; ++r)
        writeRow(r, r < int(rows.size()) ? rows[size_t(r)] : EmptyClipboardMarker());
    g->setUpdatesEnabled(true);
    // A selection left outside the new row count is moved to the first cell.
    if (g->currentRow() < 0 || g->currentRow() >= count)
        g->setCurrentCell(0, 0);
}

int TClipboardTabBase::GridRowCount() const
{
    return grid_->rowCount();
}

int TClipboardTabBase::SelectedRow() const
{
    const int r = grid_->currentRow();
    // currentRow is -1 when nothing is selected.
    return r >= 0 && r < GridRowCount() ? r : -1;
}

bool TClipboardTabBase::IsEmpty() const
{
    // Only cell (0,0) decides emptiness, because the empty clipboard is the one marker row with a
    // blank first cell.
    return GridRowCount() == 0 || GridCellText(grid_, 0, 0).isEmpty();
}

int TClipboardTabBase::HeldRows() const
{
    return IsEmpty() ? 0 : GridRowCount();
}

int TClipboardTabBase::Capacity() const
{
    return ClipboardCapacity();
}

// There is room while held < capacity. With capacity 1000, 999 held rows return 999, but 1000 held
// rows beep and return -1.
int TClipboardTabBase::heldWithRoom(int beeps) const
{
    const int held = HeldRows();
    if (held < Capacity())
        return held;
    for (int i = 0; i < beeps; ++i)
        Beep();
    ShowClipboardFullMessage();
    return -1;
}

std::optional<int> TClipboardTabBase::askRandomRowCount(int held) const
{
    const std::optional<QString> answer = InputQuery(RandomFillTitle, RandomRowsPrompt);
    if (!answer)
        return std::nullopt;
    // Only an answer that is not a number gives the error. The count is not checked against the
    // range 1..Capacity()-held here.
    const std::optional<int> asked = SmallWholeNumber(*answer);
    if (!asked) {
        Beep();
        MessageDlg(RandomRowsRangeText.arg(Capacity() - held), MsgType::Error, mbOK);
    }
    return asked;
}

void TClipboardTabBase::putRows(int p, const ClipboardRows& rows)
{
    ClipboardRows all = GridRows();
    // A negative p keeps nothing. The grid rows after p are dropped, including the marker row of
    // an empty clipboard when p is 0. For example, with 5 rows, p=3 and 4 new rows, the grid holds
    // 7 rows, or 6 when the capacity is 6.
    all.resize(size_t(std::max(p, 0)));
    all.insert(all.end(), rows.begin(), rows.end());
    if (int(all.size()) > Capacity())
        all.resize(size_t(Capacity()));
    SetGridRows(all);
}

bool TClipboardTabBase::emptyAfterAsking()
{
    // Nothing happens on an empty clipboard or on any answer but Yes; otherwise PRSR stores the
    // emptied grid as the new version.
    if (IsEmpty() || MessageDlg(EmptyQuestion, MsgType::Confirmation, mbYesNo) != mrYes)
        return false;
    HourGlass busy;
    SetGridRows({});
    PRSR();
    return true;
}

int TClipboardTabBase::removeRow(int r)
{
    ClipboardRows rows = GridRows();
    // r must be a valid row index. Deleting the only row leaves the one empty row, yet the method
    // returns 0.
    rows.erase(rows.begin() + r);
    SetGridRows(rows);
    // The selection stays at r, or moves to the new last row when r was the last row.
    grid_->setCurrentCell(std::min(r, GridRowCount() - 1), 0);
    return int(rows.size());
}

// ---------------------------------------------------------------------------------------------
// Versions and state

void TClipboardTabBase::ResetVersions()
{
    Versions.clear();
    versionControls_.shown->setText(QStringLiteral("0"));
    versionControls_.olderTarget->clear();
    versionControls_.newerTarget->clear();
    versionControls_.older->setEnabled(false);
    versionControls_.newer->setEnabled(false);
    // The store step is not taken here, so the empty grid is not pushed as a version.
    SetGridRows({});
    StavSchr();
    tallyRows();
}

void TClipboardTabBase::Presun()
{
    Versions.push();
}

void TClipboardTabBase::PRSR()
{
    Presun();
    Versions.setCurrent(GridRows());
    Kontr();
    StavSchr();
    tallyRows();
}

void TClipboardTabBase::Kontr()
{
    ShowPushedVersion(Versions, versionControls_);
}

void TClipboardTabBase::StavSchr()
{
    ShowGridPosition(grid_, position_, total_);
    showRowState();
}

void TClipboardTabBase::ShowVersion()
{
    HourGlass busy;
    const ClipboardRows& rows = Versions.rows(Versions.ShownVersion);
    // The version keeps rows beyond a lowered capacity; the grid shows no more than it.
    SetGridRows(ClipboardRows(rows.begin(), rows.begin() + std::min<size_t>(rows.size(), size_t(Capacity()))));
    StavSchr();
    tallyRows();
    ShowBrowsedVersion(Versions, versionControls_);
    if (focusGridAfterChange_)
        grid_->setFocus();
}

void TClipboardTabBase::Button13Click()
{
    // The grid is redrawn only when Versions reports that it moved.
    if (Versions.showOlder())
        ShowVersion();
}

void TClipboardTabBase::Button17Click()
{
    if (Versions.showNewer())
        ShowVersion();
}

void TClipboardTabBase::showLoadedRows(const ClipboardRows& shown, const ClipboardRows& current)
{
    // Unlike PRSR, version 0 gets current rather than the grid, so it can keep rows beyond the
    // capacity and the wins the grid hides.
    SetGridRows(shown);
    Presun();
    Versions.setCurrent(current);
    Kontr();
    StavSchr();
    tallyRows();
}

bool TClipboardTabBase::loadRecords(const QString& file, const ClipboardRows& records)
{
    // Appending goes after every row of the version shown, also those a lowered capacity hides.
    const int keep = AskOverwriteOrAppend(IsEmpty(), Versions.count(Versions.ShownVersion));
    // -1 is Cancel; nothing has changed.
    if (keep < 0)
        return false;
    // The message states the room left as ClipboardMaxRows - keep.
    if (keep + int(records.size()) > ClipboardMaxRows) {
        MessageDlg(LoadTooLongText.arg(file).arg(records.size()).arg(ClipboardMaxRows - keep), MsgType::Error, mbOK);
        return false;
    }
    HourGlass busy;
    const LoadedClipboard loaded = LoadedClipboardRows(Versions.rows(Versions.ShownVersion), keep, records, Capacity());
    showLoadedRows(loaded.shown, loaded.current);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Menu and keys

void TClipboardTabBase::PMenuPopup()
{
    const int r = SelectedRow();
    // A row holds numbers when its first cell has text.
    const bool holds = r >= 0 && !GridCellText(grid_, r, 0).isEmpty();
    for (QAction* a : PMenu->actions())
        a->setEnabled(holds);
    adjustMenu(holds);
}

void TClipboardTabBase::StringGrid3KeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    // Only Shift, Ctrl and Alt count, so other modifier flags do not stop Ctrl+Del from matching.
    // Ctrl+Shift+Del is not Ctrl alone and goes to deleteRowKey.
    const Qt::KeyboardModifiers mods = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (key == Qt::Key_Delete && mods == Qt::ControlModifier)
        emptyClipboardKey();
    else if (key == Qt::Key_Delete)
        deleteRowKey();
    else
        otherGridKey(key);
    // The labels are refreshed after the key unless the clipboard is now empty.
    if (!IsEmpty())
        StavSchr();
}

bool TClipboardTabBase::gridEvent(QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        StavSchr();
        // Focus is not consumed, so the grid still handles its own focus-in.
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* k = static_cast<const QKeyEvent*>(event);
    if (k->key() == Qt::Key_Delete || ownsGridKey(k->key())) {
        StringGrid3KeyDown(k->key(), k->modifiers());
        return true;
    }
    // Keys that are not Del and not owned by the tab are offered to takeGridKey; its answer
    // decides whether the grid sees them.
    return takeGridKey(*k);
}

// ---------------------------------------------------------------------------------------------
// Filters

ClipboardRows TClipboardTabBase::shownRows() const
{
    return ShownVersionRows(Versions, GridRows());
}

void TClipboardTabBase::applyFilter(const std::vector<bool>& match, bool drop)
{
    const ClipboardRows rows = shownRows();
    // match is indexed like the shown version's rows, and the question reports how many are kept
    // and how many are dropped.
    const ClipboardRows kept = KeepFiltered(rows, match, drop);
    if (MessageDlg(
            ClipboardFilterQuestion.arg(kept.size()).arg(rows.size() - kept.size()), MsgType::Information, mbYesNo)
        != mrYes)
        return;
    HourGlass busy;
    SetGridRows(kept);
    PRSR();
    if (focusGridAfterChange_)
        grid_->setFocus();
}

void TClipboardTabBase::applyNumberFilter(std::span<QLineEdit* const> edits, bool together, bool drop)
{
    std::vector<int> values;
    for (QLineEdit* e : edits)
        if (const std::optional<int> v = SmallWholeNumber(e->text()); v && *v >= 1 && *v <= Shape.topNumber)
            values.push_back(*v);
    // With no usable number or an empty clipboard, nothing is asked or changed.
    if (IsEmpty() || values.empty())
        return;
    applyFilter(MatchNumberFilter(shownRows(), values, together), drop);
}

// ---------------------------------------------------------------------------------------------
// Files

QString TClipboardTabBase::askSaveFile(const QString& filter, const QString& ext, AddExtension rule) const
{
    // The check uses the shown version's rows, not the grid.
    if (Versions.rows(Versions.ShownVersion).empty()) {
        Beep();
        return {};
    }
    return AskClipboardFile(true, filter, ext, rule);
}

QString TClipboardTabBase::askExportFile(int mode, AddExtension rule) const
{
    // Any mode other than 1 gives the dBase filter and extension.
    return askSaveFile(mode == 1 ? ClipboardTextFilter : ClipboardDbfFilter,
        mode == 1 ? QStringLiteral("txt") : QStringLiteral("dbf"), rule);
}

// ---------------------------------------------------------------------------------------------

LoadedClipboard LoadedClipboardRows(
    const ClipboardRows& shownVersion, int keep, const ClipboardRows& records, int capacity)
{
    LoadedClipboard out;
    // A keep that is negative or larger than the version is clamped into 0..size.
    keep = std::clamp(keep, 0, int(shownVersion.size()));
    out.current.assign(shownVersion.begin(), shownVersion.begin() + keep);
    // The empty clipboard's marker is no row to keep.
    if (IsClipboardEmpty(out.current))
        out.current.clear();
    // keep is reread after the marker check, so clearing wins starts at the first loaded record.
    keep = int(out.current.size());
    for (const ClipboardRecord& r : records)
        if (HoldsNumber(r))
            out.current.push_back(r);
    // Example: 3 kept rows, 5 records with numbers and capacity 6 give a current of 8 rows and a
    // shown list of 6, with WinText cleared in shown rows 3 to 5.
    const size_t shown = std::min(out.current.size(), size_t(std::max(capacity, 0)));
    out.shown.assign(out.current.begin(), out.current.begin() + qsizetype(shown));
    for (size_t i = size_t(keep); i < out.shown.size(); ++i)
        out.shown[i].WinText.clear();
    return out;
}

InsertWarning StatisticsInsertWarning(int gridRows, int held, int n, int capacity)
{
    InsertWarning w;
    // Example: 998 grid rows, n=4 and capacity 1000 give 1002 > 1001, so it beeps. full is decided
    // independently of the beeps.
    w.beeps = gridRows + n > capacity + 1;
    w.full = held >= capacity;
    return w;
}

// ---------------------------------------------------------------------------------------------

std::optional<int> SmallWholeNumber(const QString& text)
{
    bool ok = false;
    // toInt fails on text that is not a number or that overflows int. Trimming lets " 7 " give 7.
    const int v = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

bool NumberEditLeft(QLineEdit* edit, int top)
{
    // An empty edit is accepted without a beep.
    if (edit->text().isEmpty())
        return true;
    const std::optional<int> v = SmallWholeNumber(edit->text());
    if (v && *v >= 1 && *v <= top)
        return true;
    Beep();
    edit->clear();
    edit->setFocus();
    return false;
}

void FocusAfterFilterEdit(std::span<QLineEdit* const> edits, QLineEdit* edit, QWidget* button)
{
    const auto it = std::find(edits.begin(), edits.end(), edit);
    // The button gets the focus when the edit is empty, is not one of edits, or is the last of
    // them.
    if (edit->text().isEmpty() || it == edits.end() || it + 1 == edits.end())
        button->setFocus(Qt::TabFocusReason);
    else
        (*(it + 1))->setFocus(Qt::TabFocusReason);
}
