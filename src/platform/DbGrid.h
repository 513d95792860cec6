#pragma once
// TDbGrid: the grid of the Data and Sázky tabs, a QTableView over a model of a TTable. Columns
// name a field, a title, a width and an alignment; the grid's current row follows the table's
// cursor and the other way round; a hook colours single cells (the mark colours).
//
// The model re-reads the table's view after the event loop has run once following a change, so a
// loop of thousands of Posts costs one re-read; a caller that needs the grid current at once calls
// Refresh().
#include "platform/Table.h"
#include "platform/TableDataSource.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QPointer>
#include <QTableView>

#include <functional>
#include <optional>
#include <vector>

struct TColumn {
    QString FieldName;
    QString Title;
    int Width = 64;
    Qt::Alignment Alignment = Qt::AlignLeft | Qt::AlignVCenter;
    /// The widest text a cell of the column is to show whole (as a marked cell draws it, bold).
    QString Widest = {};
};

/// The colours of one cell; an empty one keeps the grid's own.
struct CellColours {
    std::optional<QColor> background, font;
    bool bold = false;
};
/// Called for each cell painted: the view row, the column index, the field's value.
using CellColourHook = std::function<CellColours(int row, int column, const QVariant& value)>;

class TTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit TTableModel(QObject* parent = nullptr)
        : QAbstractTableModel(parent)
    {
    }
    void SetTable(TTable* t);
    TTable* Table() const { return table_; }
    void SetColumns(std::vector<TColumn> c);
    const std::vector<TColumn>& Columns() const { return columns_; }
    CellColourHook ColourHook;
    /// Whether cells take typed values: each edit of a cell is stored at once (Edit, Post); a
    /// value the table refuses ends with the error box and the row keeps its stored values.
    /// A record being inserted (Append) shows as a last row whose cells fill the new record
    /// without storing it; the table stores it, or drops it when untouched, once the grid moves
    /// to another row.
    bool Editable = false;
    /// The grid row of the record being inserted, -1 when there is none.
    int NewRow() const { return newRow_ ? rows_ : -1; }

    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;

    /// Re-reads the table now.
    void Reset();

signals:
    /// The table's cursor moved (or the rows were re-read).
    void CursorMoved();

private:
    void tableChanged(TTable::Change c);
    int fieldOf(int column) const;
    QPointer<TTable> table_;
    std::vector<TColumn> columns_;
    std::vector<int> fields_; // field index per column, -1 when the table lacks it
    int rows_ = 0;
    bool newRow_ = false; // rows_ is the row of the record being inserted
    bool resetPending_ = false;
};

class TDbGrid : public QTableView
{
    Q_OBJECT
public:
    explicit TDbGrid(QWidget* parent = nullptr);
    /// Binds the grid to the data set of a data source (or nullptr).
    void SetDataSource(TDataSource* source);
    void SetTable(TTable* t);
    TTable* Table() const { return model_.Table(); }
    /// Columns of the grid; without any, every field of the table is shown under its name. A
    /// column is widened to FittedWidth when its width is less.
    void SetColumns(std::vector<TColumn> columns);
    /// The column's width, grown so its title, its widest text and, in a date column, a whole
    /// date are not clipped.
    int FittedWidth(int column) const;
    /// The width of a column that shows text whole in a cell (drawn bold when bold is set).
    int CellTextWidth(const QString& text, bool bold = false) const;
    void SetCellColourHook(CellColourHook hook);
    /// A read-only grid (the default) lets no cell be edited; otherwise typing or a double click
    /// edits the cell.
    void SetReadOnly(bool readOnly);
    bool ReadOnly() const { return !model_.Editable; }
    /// Re-reads the table and shows its current row now.
    void Refresh();
    TTableModel& Model() { return model_; }

private:
    void followCursor();
    void fitColumns();
    void rowChosen(const QModelIndex& current);
    TTableModel model_;
    bool syncing_ = false;
};
