/*
 * Shows a TTable in a Qt table view and keeps the two in step. TTableModel maps each column to a
 * field index and counts the table's rows, plus one extra row while an editable grid has a record
 * being inserted. Each table change becomes a row insert, a row removal, a single-row refresh or
 * one deferred full re-read, and resetPending_ merges the re-reads. TDbGrid moves its current row
 * to the table's cursor in followCursor and the cursor to a chosen row in rowChosen, with syncing_
 * keeping each from echoing the other. A delegate keeps hook colours visible in the selected row,
 * and column widths only grow to fit titles, dates and the widest text.
 */
#include "platform/DbGrid.h"

#include "platform/Dates.h"
#include "platform/Errors.h"

#include <QFont>
#include <QHeaderView>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTimer>

namespace
{
/// Paints a selected cell in the colours the colour hook gives it (a mark stays visible in the
/// selected row); cells without hook colours keep the selection colours.
class HookColoursDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // Unselected cells already get the hook colours through BackgroundRole and ForegroundRole.
        // Only a selected cell needs them written over the highlight palette.
        if (!(option->state & QStyle::State_Selected))
            return;
        const QVariant background = index.data(Qt::BackgroundRole);
        const QVariant font = index.data(Qt::ForegroundRole);
        // Both colour groups are set so the colours hold whether or not the grid has focus.
        for (const QPalette::ColorGroup g : { QPalette::Active, QPalette::Inactive }) {
            if (background.isValid())
                option->palette.setColor(g, QPalette::Highlight, background.value<QColor>());
            if (font.isValid())
                option->palette.setColor(g, QPalette::HighlightedText, font.value<QColor>());
        }
    }
};
} // namespace

void TTableModel::SetTable(TTable* t)
{
    // The old table's signals are cut off so its changes no longer reach this model.
    if (table_)
        disconnect(table_, nullptr, this, nullptr);
    table_ = t;
    if (t)
        connect(t, &TTable::DataChanged, this, &TTableModel::tableChanged);
    // Resolving the same columns against the new table rebuilds the field indexes, the row count
    // and the insert row.
    SetColumns(columns_);
}

void TTableModel::SetColumns(std::vector<TColumn> c)
{
    beginResetModel();
    columns_ = std::move(c);
    fields_.clear();
    for (const TColumn& col : columns_) {
        // A column whose field the table lacks maps to -1. Its cells stay empty and cannot be
        // edited.
        TField* f = table_ && table_->Active() ? table_->FindField(col.FieldName) : nullptr;
        fields_.push_back(f ? f->Index() : -1);
    }
    rows_ = table_ && table_->Active() ? table_->RecordCount() : 0;
    newRow_ = Editable && table_ && table_->State() == DataSetState::Insert;
    // A full re-read makes any queued one needless; the queued lambda sees the cleared flag and
    // does nothing.
    resetPending_ = false;
    endResetModel();
}

void TTableModel::Reset()
{
    SetColumns(columns_);
}

void TTableModel::tableChanged(TTable::Change c)
{
    const bool inserting = Editable && table_ && table_->State() == DataSetState::Insert;
    // An insert has started: the grid gains one row at index rows_ without re-reading the table.
    if (inserting && !newRow_) {
        beginInsertRows({}, rows_, rows_);
        newRow_ = true;
        endInsertRows();
        emit CursorMoved();
        return;
    }
    if (!inserting && newRow_) {
        // Example: 10 rows, Append, then Post gives RecordCount 11 = rows_ + 1, so rows_ becomes
        // 11. Otherwise the record was dropped and its extra row is removed.
        if (c == TTable::Change::View && table_->Active() && table_->RecordCount() == rows_ + 1) {
            // Stored: the new row counts among the table's rows. Stored last, the rows before
            // it stand as they were; elsewhere the re-read below orders the grid.
            newRow_ = false;
            ++rows_;
            // With RecNo 11 the stored record sits last, so only that row is redrawn. When a
            // re-read is already queued, or the record landed elsewhere, control falls through to
            // the deferred re-read.
            if (!resetPending_ && table_->RecNo() == rows_) {
                emit dataChanged(index(rows_ - 1, 0), index(rows_ - 1, columnCount() - 1));
                emit CursorMoved();
                return;
            }
        } else {
            beginRemoveRows({}, rows_, rows_);
            newRow_ = false;
            endRemoveRows();
        }
    }
    // A scroll moves only the cursor; the rows are unchanged.
    if (c == TTable::Change::Scroll) {
        emit CursorMoved();
        return;
    }
    // A change to one record redraws just the cursor's row. RecNo counts from 1, so RecNo 5 is
    // grid row 4.
    if (c == TTable::Change::Record && table_ && table_->Active() && rows_ > 0) {
        const int r = table_->RecNo() - 1;
        if (r >= 0 && r < rows_)
            emit dataChanged(index(r, 0), index(r, columnCount() - 1));
        emit CursorMoved();
        return;
    }
    if (resetPending_)
        return;
    // Changes made before the event loop runs again queue only this one re-read. The lambda is
    // tied to this model, so it is not called once the model is destroyed.
    resetPending_ = true;
    QTimer::singleShot(0, this, [this] {
        if (!resetPending_)
            return;
        Reset();
        emit CursorMoved();
    });
}

int TTableModel::fieldOf(int column) const
{
    // A column index out of range reads as a column without a field.
    return column >= 0 && column < static_cast<int>(fields_.size()) ? fields_[column] : -1;
}

int TTableModel::rowCount(const QModelIndex& parent) const
{
    // The insert row counts one past the table's rows.
    return parent.isValid() ? 0 : rows_ + (newRow_ ? 1 : 0);
}

int TTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant TTableModel::data(const QModelIndex& index, int role) const
{
    const int f = fieldOf(index.column());
    // Between a change of the table and the deferred re-read the columns may name fields the
    // table no longer has.
    if (!index.isValid() || f < 0 || !table_ || !table_->Active() || f >= table_->FieldCount()
        || index.row() >= rowCount())
        return {};
    // The record being inserted is not among the stored rows, so its text comes from the table's
    // current field values. It gets no hook colours.
    if (index.row() == NewRow()) {
        if (role == Qt::TextAlignmentRole)
            return static_cast<int>(columns_[index.column()].Alignment);
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return {};
        return FieldText(table_->Layout()[f].type, table_->Fields(f).Value());
    }
    switch (role) {
    case Qt::EditRole:
    case Qt::DisplayRole: {
        // The edit role returns the displayed text, so an editor opens on what the cell shows.
        const QVariant v = table_->ValueAt(index.row(), f);
        return FieldText(table_->Layout()[f].type, v);
    }
    case Qt::TextAlignmentRole:
        return static_cast<int>(columns_[index.column()].Alignment);
    case Qt::BackgroundRole:
    case Qt::ForegroundRole: {
        if (!ColourHook)
            return {};
        // The hook is called once for each colour role and again for FontRole, so it should give
        // the same answer for the same cell.
        const CellColours c = ColourHook(index.row(), index.column(), table_->ValueAt(index.row(), f));
        const auto& colour = role == Qt::BackgroundRole ? c.background : c.font;
        return colour ? QVariant(*colour) : QVariant();
    }
    case Qt::FontRole: {
        if (!ColourHook || !ColourHook(index.row(), index.column(), table_->ValueAt(index.row(), f)).bold)
            return {};
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    default:
        return {};
    }
}

Qt::ItemFlags TTableModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    // A column without a field stays read-only even in an editable grid.
    if (Editable && fieldOf(index.column()) >= 0)
        f |= Qt::ItemIsEditable;
    return f;
}

bool TTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const int f = fieldOf(index.column());
    if (!Editable || role != Qt::EditRole || f < 0 || !table_ || !table_->Active() || index.row() >= rowCount())
        return false;
    TTable& t = *table_;
    // Trimmed empty text clears the field rather than storing an empty string.
    const QString text = value.toString().trimmed();
    if (index.row() == NewRow()) {
        // The record is already stored or dropped while the grid lets go of its row.
        if (t.State() != DataSetState::Insert)
            return false;
        // Fills the new record only; a refused value leaves it as it was.
        const bool ok = Guarded([&] { text.isEmpty() ? t.Fields(f).Clear() : t.Fields(f).SetAsString(text); });
        if (ok)
            emit dataChanged(index, index);
        return ok;
    }
    return Guarded([&] {
        try {
            // An edit of a stored row moves the cursor there and posts at once. On failure the
            // edit is cancelled, so the table is not left in Edit with a half-changed record, and
            // the exception goes on to Guarded.
            t.SetRecNo(index.row() + 1);
            t.Edit();
            if (text.isEmpty())
                t.Fields(f).Clear();
            else
                t.Fields(f).SetAsString(text);
            t.Post();
        } catch (...) {
            if (t.State() == DataSetState::Edit)
                t.Cancel();
            throw;
        }
    });
}

QVariant TTableModel::headerData(int section, Qt::Orientation o, int role) const
{
    // Only column titles come from the columns; row headers keep the default numbering.
    if (o == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < static_cast<int>(columns_.size()))
        return columns_[section].Title;
    return QAbstractTableModel::headerData(section, o, role);
}

TDbGrid::TDbGrid(QWidget* parent)
    : QTableView(parent)
{
    setModel(&model_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setItemDelegate(new HookColoursDelegate(this));
    verticalHeader()->setDefaultSectionSize(18);
    connect(&model_, &TTableModel::CursorMoved, this, &TDbGrid::followCursor);
    // A reopened table may only now tell which columns hold dates.
    connect(&model_, &QAbstractItemModel::modelReset, this, &TDbGrid::fitColumns);
    // This is the grid-to-table direction; followCursor is the table-to-grid one.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex& current) { rowChosen(current); });
}

void TDbGrid::SetDataSource(TDataSource* source)
{
    SetTable(source ? source->DataSet() : nullptr);
}

void TDbGrid::SetTable(TTable* t)
{
    model_.SetTable(t);
    // Columns are made only when none are set and the table is open, each field's name serving as
    // both field and title with the default width.
    if (model_.Columns().empty() && t && t->Active()) {
        std::vector<TColumn> all;
        for (const FieldDef& f : t->Layout())
            all.push_back({ f.name, f.name });
        SetColumns(all);
    }
    fitColumns();
    followCursor();
}

void TDbGrid::SetColumns(std::vector<TColumn> columns)
{
    model_.SetColumns(std::move(columns));
    // Each column first gets its own width; fitColumns may then widen it.
    for (int i = 0; i < static_cast<int>(model_.Columns().size()); ++i)
        setColumnWidth(i, model_.Columns()[i].Width);
    fitColumns();
    followCursor();
}

int TDbGrid::FittedWidth(int column) const
{
    if (column < 0 || column >= static_cast<int>(model_.Columns().size()))
        return 0;
    const TColumn& c = model_.Columns()[size_t(column)];
    // The header's size hint keeps the title from being clipped.
    int width = std::max(c.Width, horizontalHeader()->sectionSizeHint(column));
    TTable* t = model_.Table();
    const TField* f = t && t->Active() ? t->FindField(c.FieldName) : nullptr;
    // The widest date: two-digit day and month.
    if (f && f->DataType() == FieldType::Date)
        width = std::max(width, CellTextWidth(FormatShortDate(QDate(2088, 12, 28))));
    if (!c.Widest.isEmpty())
        width = std::max(width, CellTextWidth(c.Widest, true));
    return width;
}

int TDbGrid::CellTextWidth(const QString& text, bool bold) const
{
    // Example: a focus-frame margin of 2 gives 2 * (2 + 1) + 1 = 7 pixels on top of the text's
    // advance.
    const int margin = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 1;
    QFont f = font();
    f.setBold(bold);
    return QFontMetrics(f).horizontalAdvance(text) + margin;
}

void TDbGrid::fitColumns()
{
    // Only ever widens: a title or a date must not be clipped, a width the user chose stays.
    for (int i = 0; i < static_cast<int>(model_.Columns().size()); ++i)
        if (columnWidth(i) < FittedWidth(i))
            setColumnWidth(i, FittedWidth(i));
}

void TDbGrid::SetCellColourHook(CellColourHook hook)
{
    model_.ColourHook = std::move(hook);
    // Repaints the visible cells, since setting the hook changes no data and sends no model
    // signal.
    viewport()->update();
}

void TDbGrid::SetReadOnly(bool readOnly)
{
    model_.Editable = !readOnly;
    setEditTriggers(readOnly
            ? QAbstractItemView::NoEditTriggers
            : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
}

void TDbGrid::Refresh()
{
    model_.Reset();
    followCursor();
}

void TDbGrid::followCursor()
{
    TTable* t = model_.Table();
    // While the table has its controls disabled the grid does not follow it. syncing_ stops the
    // re-entry when setCurrentIndex fires currentRowChanged.
    if (syncing_ || !t || !t->Active() || t->ControlsDisabled())
        return;
    // RecNo 1 is row 0; a RecNo of 0 gives -1, and the grid stays where it is.
    const int row = model_.NewRow() >= 0 ? model_.NewRow() : t->RecNo() - 1;
    if (row < 0 || row >= model_.rowCount())
        return;
    syncing_ = true;
    // The current column is kept, or column 0 when there is no current index (its column is -1).
    setCurrentIndex(model_.index(row, std::max(0, currentIndex().column())));
    syncing_ = false;
}

void TDbGrid::rowChosen(const QModelIndex& current)
{
    TTable* t = model_.Table();
    // The new row is the record being inserted: the table's cursor stays as it is.
    if (syncing_ || !t || !t->Active() || !current.isValid() || current.row() == model_.NewRow())
        return;
    // This stops the table's change notices from SetRecNo moving the grid back through
    // followCursor.
    syncing_ = true;
    try {
        t->SetRecNo(current.row() + 1);
    } catch (...) {
        // The flag is cleared before rethrowing; otherwise the grid would ignore every later
        // cursor move.
        syncing_ = false;
        throw;
    }
    syncing_ = false;
}
