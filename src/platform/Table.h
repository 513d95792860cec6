#pragma once
// Tables: one SQLite file per table ("Data.db", "Sazka.db", ...), opened exclusively, and TTable,
// the data set over it: a cursor in the order of the active index, narrowed by a filter.
//
// Typical use:
//   TTable t;                                   // or a data module's member
//   t.SetTableName(ProgramFile("Hraci.db"));
//   t.Open();                                   // throws KvelorError when it cannot
//   for (t.First(); !t.Eof(); t.Next())
//       total += t.FieldByName("Stav").AsInteger();
//   t.SetFilter(Filter::Field("Jmeno") == name); t.SetFiltered(true);
//   {
//       Transaction tx;                         // one user operation, one transaction
//       t.Edit(); t.FieldByName("Stav").SetAsInteger(5); t.Post();
//   }                                           // commits here; an exception rolls back
//
// Files ending in ".dbf" are dBase tables (shapelib): the same TTable reads and fills them; their
// contents are held in memory while open and written back (atomically) when the table closes.
//
// Errors (missing file, key violation, unknown field, write while browsing) throw KvelorError.
#include "platform/TableFilter.h"

#include <QDate>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

class TableConnection;
class TTable;
struct sqlite3_stmt;

/// The field types of the tables, declared in the SQLite schema under these names:
/// ALPHA TEXT(n), SHORT, LONG, NUMBER, DATE (stored as "yyyy-mm-dd"), LOGICAL, MEMO TEXT, and
/// MONEY: whole Kč in 64 bits, for the funds and wins that a 32-bit field would overflow.
enum class FieldType { Alpha, Short, Long, Number, Date, Logical, Memo, Money };

struct FieldDef {
    QString name;
    FieldType type = FieldType::Long;
    int size = 0; // characters of an Alpha field
};

enum IndexOption : unsigned {
    ixPrimary = 1u << 0, // unique, the table's primary order
    ixUnique = 1u << 1, // unique secondary index
    ixDescending = 1u << 2, // every field in descending order
};
using IndexOptions = unsigned;

struct IndexDef {
    QString name; // "Dat", "DatumOk", "Cislo"
    QString fields; // "Datum" or "Jmeno;Cislo"
    IndexOptions options = 0;
    QStringList fieldList() const { return fields.split(QLatin1Char(';'), Qt::SkipEmptyParts); }
};

enum class DataSetState { Inactive, Browse, Edit, Insert };

enum LocateOption : unsigned {
    loCaseInsensitive = 1u << 0,
    loPartialKey = 1u << 1, // a text value matches the start of the field
};
using LocateOptions = unsigned;

/// A stored value as text, as TField::AsString gives it (blank gives "").
QString FieldText(FieldType type, const QVariant& value);

/// One field of the current record of an open TTable. Reads of a blank field give 0, "", false or
/// an invalid date. Setters need the table in Edit or Insert state.
class TField
{
public:
    const QString& FieldName() const { return def_.name; }
    FieldType DataType() const { return def_.type; }
    int Size() const { return def_.size; }
    int Index() const { return index_; }

    bool IsNull() const;
    int AsInteger() const; // numbers truncate toward zero; text is parsed (throws when not a number)
    /// A whole number in 64 bits (money); numbers truncate toward zero, text is parsed.
    qint64 AsLargeInt() const;
    double AsFloat() const;
    bool AsBoolean() const;
    QString AsString() const; // dates as "d.M.yyyy", logicals "True"/"False", floats with the locale's separator
    QDate AsDate() const; // invalid when blank
    QDate AsDateTime() const { return AsDate(); }
    QVariant Value() const; // the stored value (QDate for dates), null when blank

    void SetAsInteger(qint64 v);
    void SetAsFloat(double v);
    void SetAsBoolean(bool v);
    void SetAsString(const QString& v); // converts to the field's type; Alpha is cut to its size
    void SetAsDate(const QDate& d); // an invalid date clears the field
    void SetAsDateTime(const QDate& d) { SetAsDate(d); }
    void SetValue(const QVariant& v); // null clears the field
    void Clear();

private:
    friend class TTable;
    TField(TTable* t, FieldDef d, int i)
        : table_(t)
        , def_(std::move(d))
        , index_(i)
    {
    }
    const QVariant& raw() const;
    void store(QVariant v);
    TTable* table_;
    FieldDef def_;
    int index_;
};

/// A remembered record of a data set.
struct TBookmark {
    qint64 rowid = 0;
    bool valid() const { return rowid != 0; }
};

class TTable : public QObject
{
    Q_OBJECT
public:
    explicit TTable(QObject* parent = nullptr);
    ~TTable() override;
    TTable(const TTable&) = delete;
    TTable& operator=(const TTable&) = delete;

    // --- the file and its layout ---
    /// Full path of the table file; only while closed.
    void SetTableName(const QString& path);
    const QString& TableName() const { return tableName_; }
    bool IsDBase() const;

    /// Definitions used by CreateTable.
    std::vector<FieldDef>& FieldDefs() { return fieldDefs_; }
    std::vector<IndexDef>& IndexDefs() { return indexDefs_; }
    void AddFieldDef(const QString& name, FieldType type, int size = 0) { fieldDefs_.push_back({ name, type, size }); }
    void AddIndexDef(const QString& name, const QString& fields, IndexOptions o)
    {
        indexDefs_.push_back({ name, fields, o });
    }
    /// Creates (or replaces) the table file from the field and index definitions; the table must be
    /// closed and no other data set may have the file open. A failure leaves no file behind and
    /// leaves an existing file as it was.
    void CreateTable();

    /// Adds a field after the last one of the open table's file (its value blank in every row),
    /// for every data set on the file. A write like any other: it joins the open Transaction scope,
    /// and a rollback takes the field away again.
    void AddField(const FieldDef& f);

    // --- open and close ---
    /// Opens the table exclusively; throws when the file is missing, damaged or used by another
    /// program. The cursor stands on the first record.
    void Open();
    /// Opens the table as Open does when accept, given the table with the layout and indexes read
    /// from its file, does not throw; what it throws refuses the table, which stays closed. The file
    /// of a refused table keeps every byte: only an accepted open changes it (the order of text
    /// keys recorded, TextKeyOrder.h).
    void Open(const std::function<void(const TTable&)>& accept);
    void Close();
    bool Active() const { return state_ != DataSetState::Inactive; }
    void SetActive(bool a) { a ? Open() : Close(); }
    DataSetState State() const { return state_; }

    // --- order and filter ---
    /// Orders by the named index ("" = the primary index, or the order rows were added when the
    /// table has none). Keeps the current record. Throws for an unknown index.
    void SetIndexName(const QString& name);
    const QString& IndexName() const { return indexName_; }
    /// Orders by the fields "A;B" ascending, in place of an index name.
    void SetIndexFieldNames(const QString& fields);
    const QString& IndexFieldNames() const { return indexFieldNames_; }
    /// The fields of the active order (for FindKey); empty in the order of addition.
    QStringList ActiveIndexFields() const;

    /// Sets the filter from a text (parsed when the filter is applied; a bad text throws then).
    void SetFilter(const QString& text);
    /// Sets a filter built from values.
    void SetFilter(const Filter& f);
    const QString& FilterText() const { return filterText_; }
    /// Switches the filter on or off; moves to the first record of the new view.
    void SetFiltered(bool on);
    bool Filtered() const { return filtered_; }

    // --- navigation (in the filtered, ordered view) ---
    void First();
    void Last();
    void Next();
    void Prior();
    /// Moves by n records; returns how far it moved.
    int MoveBy(int n);
    bool Eof() const;
    bool Bof() const;
    bool IsEmpty() const { return RecordCount() == 0; }
    /// 1-based position of the current record in the view; 0 when the view is empty.
    int RecNo() const;
    void SetRecNo(int n);
    int RecordCount() const;
    /// Re-reads the view, keeping the current record when it is still in it.
    void Refresh();

    // --- fields ---
    TField& FieldByName(const QString& name); // throws KvelorError for an unknown field
    const TField& FieldByName(const QString& name) const;
    TField* FindField(const QString& name); // nullptr for an unknown field
    TField& Fields(int i);
    int FieldCount() const { return static_cast<int>(fields_.size()); }
    /// The layout of the open table as read from its file.
    const std::vector<FieldDef>& Layout() const { return layout_; }
    const std::vector<IndexDef>& Indexes() const { return indexes_; }

    // --- changes ---
    void Append(); // a new blank record, stored by Post
    void Insert(); // as Append: the position follows from the active order
    void Edit();
    /// Stores the record being edited or inserted; throws KvelorError on a key violation or a
    /// write failure (the record stays in Edit/Insert state then).
    void Post();
    void Cancel();
    /// Deletes the current record; the next record becomes current.
    void Delete();
    /// Deletes every row of the table (not only the filtered ones).
    void EmptyTable();
    /// EmptyTable as the last step of the open of a table that starts empty: a failure is said as
    /// the open's ("Tabulku X nelze otevřít: ...") and leaves the table closed. A table that holds
    /// no row is not written.
    void EmptyOnOpen();

    // --- searching ---
    /// Moves to the first record of the view whose active-order fields equal the values.
    bool FindKey(const QVariantList& values);
    /// Moves to the first record of the view whose fields ("A;B") match the values.
    bool Locate(const QString& fields, const QVariantList& values, LocateOptions options = 0);
    bool Locate(const QString& field, const QVariant& value, LocateOptions options = 0)
    {
        return Locate(field, QVariantList { value }, options);
    }

    // --- bookmarks ---
    TBookmark GetBookmark() const;
    /// Moves to the bookmarked record; throws KvelorError when it is not in the view.
    void GotoBookmark(const TBookmark& b);
    bool BookmarkValid(const TBookmark& b) const;

    // --- bound controls ---
    enum class Change { Scroll, Record, View };
    Q_ENUM(Change)
    void DisableControls() { ++disabled_; }
    /// Resumes notifications; the last one sends a View change.
    void EnableControls();
    bool ControlsDisabled() const { return disabled_ > 0; }

    /// Number of rows of the view (the grid's row count) and the value of a field at a position
    /// of the view, without moving the cursor.
    QVariant ValueAt(int row, int field) const;

signals:
    /// Scroll: the current record moved; Record: its values changed; View: rows were added,
    /// removed, reordered or refiltered (or the table opened or closed).
    void DataChanged(TTable::Change change);
    /// Rows of the table file were added, changed or deleted (by any data set on the file), or a
    /// rollback put them back. Not held back by DisableControls.
    void Written();

private:
    friend class TField;
    friend class TableConnection;
    friend class Transaction;

    void checkActive() const;
    void checkBrowse(); // posts a changed pending record (cancels an unchanged one) before moving
    void ensureView() const;
    void loadCurrent() const;
    QString columnList() const;
    void buildStatements(); // the statements of one row, made once per open
    void readRow(qint64 rowid, std::vector<QVariant>& out) const;
    /// Reads the current row of s into out: a stored value that does not fit its field throws.
    void readValues(sqlite3_stmt* s, std::vector<QVariant>& out) const;
    /// Throws the damaged-table error for a failed step of a read (corrupt file, I/O error).
    [[noreturn]] void readFailed() const;
    void setPos(int p) const;
    void invalidateView();
    void notify(Change c);
    void compileOrder();
    void compileFilter();
    void recompile(const std::function<void()>& undo); // restores by undo when compiling fails
    void setOrder(const QString& name, const QString& fields);
    void refilter(const std::function<void()>& undo);
    void setFilterState(const QString& text, const Filter& f, bool fromText);
    QString selectSql(const QString& columns, const QString& extraWhere) const;
    void reloadAfterRollback();
    void adoptLayout(); // follows the file's layout after a field was added or rolled back
    void othersChanged(); // another data set on the same file wrote
    void announceWrite(); // sends Written to every data set on the file
    void openDBase();
    void flushDBase();
    int findRowidInView(qint64 rowid) const;
    bool searchFirst(const QString& cond, const QVariantList& binds);

    QString tableName_;
    std::vector<FieldDef> fieldDefs_;
    std::vector<IndexDef> indexDefs_;
    QString indexName_, indexFieldNames_;
    QString filterText_;
    Filter filter_;
    bool filterFromText_ = false;
    bool filtered_ = false;

    std::shared_ptr<TableConnection> conn_;
    std::vector<FieldDef> layout_;
    std::vector<IndexDef> indexes_;
    std::vector<std::unique_ptr<TField>> fields_;
    QHash<QString, int> fieldIndex_; // lower-case name -> index
    QString rowSql_, insertSql_, updateSql_;
    QString orderSql_;
    QStringList orderFields_;
    QString whereSql_;
    QVariantList whereBinds_;
    std::vector<int> viewFields_; // fields the order and the filter depend on
    QString dbfPath_;
    struct DbfLayout;
    std::shared_ptr<DbfLayout> dbfLayout_;

    DataSetState state_ = DataSetState::Inactive;
    mutable std::vector<qint64> view_;
    mutable bool viewValid_ = false;
    mutable int pos_ = -1;
    mutable bool bof_ = true, eof_ = true;
    mutable qint64 rowid_ = 0; // current record, 0 for none
    mutable bool bufValid_ = false;
    mutable std::vector<QVariant> buf_;
    std::vector<QVariant> orig_; // values when Edit began
    bool modified_ = false; // a field was set since Append/Insert/Edit
    int disabled_ = 0;
    bool layoutChanged_ = false; // AddField ran since the table opened
    mutable std::vector<QVariant> rowCache_; // ValueAt: one row
    mutable qint64 rowCacheId_ = 0;
};

/// Keeps a table's bound controls from following it for the life of the scope, also when an
/// exception leaves it.
class ControlsDisabledScope
{
public:
    explicit ControlsDisabledScope(TTable& table)
        : table_(table)
    {
        table_.DisableControls();
    }
    ~ControlsDisabledScope() { table_.EnableControls(); }
    ControlsDisabledScope(const ControlsDisabledScope&) = delete;
    ControlsDisabledScope& operator=(const ControlsDisabledScope&) = delete;

private:
    TTable& table_;
};

/// Groups the table writes of one user operation. Writes made while a scope exists (on any table,
/// in any function) join one transaction; leaving the outermost scope normally commits them all in
/// one atomic commit (a crash leaves every file before it or every file after it), an exception
/// leaving any scope rolls them all back and re-reads every data set on the files involved. Nested
/// scopes join the outermost. Outside a scope each Post commits alone. The files written must be of
/// one group (SetTableGroup) and at most MaxTransactionFiles(); a write past that is refused with
/// KvelorError, which rolls the whole scope back.
class Transaction
{
public:
    Transaction();
    ~Transaction() noexcept(false);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    /// Commits now (outermost scope only); on failure rolls back and throws InOutError.
    void Commit();
    /// Rolls back every write of the group now.
    void Rollback();
    static bool Active();

private:
    int uncaught_;
    bool done_ = false;
};

/// The message of a table file that cannot be read ("Soubor Data.db nelze přečíst, je poškozen !!!"),
/// a line break and the cause: SQLite reports the file damaged or unreadable, or a stored value
/// does not fit its field.
QString DamagedTableText(const QString& fileName, const QString& cause);
/// The message of a table file another program holds (%1 the file name).
inline const QString TableBusyText = QStringLiteral("Tabulku %1 používá jiný program");
/// True when an error of the table layer about fileName blames the file itself (damaged, not a
/// table) or another program holding it; false for every other cause (the disk, the rights,
/// something other than a file at the table's name).
bool TableErrorBlamesFileOrOtherProgram(const QString& fileName, const QString& error);

// --- file operations on tables (the table file with its journal) ---
// A table named by a symbolic link is the regular file the link names: it is checked, locked and
// journalled there. Deleting or renaming such a table deletes or renames the link itself.
/// True when something is there under the table's name (letter case ignored), a broken link too.
bool TableExists(const QString& path);
/// Deletes the table file; true when it is gone afterwards. Otherwise sets cause, when given, to why
/// it stays, in Czech.
bool DeleteTable(const QString& path, QString* cause = nullptr);
/// Renames the table file; false when the target exists or the rename fails. A journal or log
/// left under the new name by a file that is gone is removed first.
bool RenameTable(const QString& from, const QString& to);
/// Puts the table file from in the place of to in one step (to need not exist); false when either
/// is in use, a journal beside from cannot be played back, or the rename fails.
bool ReplaceTable(const QString& from, const QString& to);
/// True while some data set of this program has the file open.
bool TableInUse(const QString& path);
/// Plays back the journal a crash left beside a table file that no data set has open, so that
/// the file alone holds a whole state (before copying it elsewhere). Damaged files are left alone.
void SettleTable(const QString& path);

/// Puts the table file of this name (letter case ignored, any folder) into a group. The open files
/// of one group share one SQLite connection, so one transaction can write several of them
/// atomically; files without a group form the default group. Set before the file is opened.
void SetTableGroup(const QString& fileName, const QString& group);
/// The most table files one transaction can write: SQLite's limit of files attached to a
/// connection.
int MaxTransactionFiles();
