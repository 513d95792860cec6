#pragma once
// Internal to the table layer: the one SQLite connection per table file that every data set on the
// file shares, statement helpers and the conversions between field values and stored values.
#include "platform/Table.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

#include <memory>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

/// The name of the one table inside each table file.
inline constexpr const char* InnerTableName = "t";
/// The collation that orders text keys in Czech order (registered on every connection).
inline constexpr const char* TextCollation = "kv_cs";

/// Causes said more than once: by SQLite's code, and by its text where the code is a generic one.
inline const QString DamagedCause = QStringLiteral("obsah souboru je porušen");
inline const QString NotATableCause = QStringLiteral("soubor není tabulka");
inline const QString BusyCause = QStringLiteral("soubor používá jiný program");
inline const QString UnknownFormatCause = QStringLiteral("soubor má formát, který tento program nezná");

/// The message of a table that does not open, before its cause (%1 the file name).
inline const QString CannotOpenTableText = QStringLiteral("Tabulku %1 nelze otevřít");

/// Registers the functions and the collation the table statements use on a connection.
void InstallTableFunctions(sqlite3* db);
/// The cause of db's last failure for a message, in Czech (a file-system cause as SystemErrorText
/// gives it). Only where the file is damaged or the failure has no cause of its own does SQLite's
/// own text follow in parentheses.
QString SqliteErrorText(sqlite3* db);
/// True when an SQLite result code (sqlite3_errcode) says what SQLite found in a file (damage, not
/// a table, a layout it does not know); false where the system, the disk or another program failed.
bool SqliteCodeIsDamage(int code);
/// A cause followed by SQLite's own text as one detail in parentheses, on one line and without the
/// names under which the table layer attaches files ("*** in database f ***", "f3.t").
QString WithSqliteDetail(const QString& cause, const QString& sqliteText);

/// The file that holds the table a path names: letter case resolved in its folder and a symbolic
/// link followed to the regular file it names, so that the checks, SQLite, the journal and the
/// file operations all meet one file. A path naming nothing comes back as it is. Throws KvelorError
/// for a broken link or anything that is not a regular file (a folder, a pipe, a device).
QString TableFilePath(const QString& path);

/// The message of a table that cannot be changed now because another program opens or commits
/// tables in its folder (%1 the file name, %2 what was to be done, "smazat", %3 the folder).
inline const QString FolderBusyText
    = QStringLiteral("Tabulku %1 nyní nelze %2: ve složce %3 právě otevírá nebo ukládá tabulky jiný program");

/// Runs change (a removal, rename or replacement of table files) while no other program holds a
/// table file the paths lead to, nor can open one, commit over it or remove its journal, and
/// returns its result. Throws KvelorError when another program holds one (TableBusyText), keeps
/// opening or committing in their folders (FolderBusyText, action says what the change does), or
/// when the folders' locks cannot be taken.
bool ChangeTablesAlone(const QStringList& paths, const QString& action, const std::function<bool()>& change);

class TableHost;

/// A table file as the table layer uses it. The files of one group (SetTableGroup) are attached
/// to one SQLite connection, each under its own schema name, so that a transaction writing several
/// of them is one commit that SQLite makes atomic with its super-journal.
class TableConnection : public std::enable_shared_from_this<TableConnection>
{
public:
    /// The shared connection of a table file, opened exclusively on first use. A file not opened
    /// before is checked first (header, pages, stored values) and refused with the damaged-table
    /// message before anything is written to it or to its journal; a file this program last read
    /// or wrote, unchanged since, is not read again. Only a journal left by a crash is played back:
    /// the file is changed no further until readyForWrites.
    static std::shared_ptr<TableConnection> Open(const QString& path);
    /// A private in-memory connection (dBase tables while open).
    static std::shared_ptr<TableConnection> OpenMemory();
    /// The live connection of a file, or nullptr.
    static std::shared_ptr<TableConnection> Find(const QString& path);
    /// The key under which a file's connection is registered.
    static QString Key(const QString& path);

    ~TableConnection();
    TableConnection(const TableConnection&) = delete;
    TableConnection& operator=(const TableConnection&) = delete;

    sqlite3* db() const { return db_; }
    const QString& path() const { return path_; }
    bool memory() const { return path_.isEmpty(); }
    /// The table inside the file as statements name it: "f3"."t" (or "t" in a memory table).
    const QString& tableRef() const { return tableRef_; }
    /// The quoted schema name of the file on its connection ("main" for a memory table).
    const QString& schema() const { return schema_; }

    /// A cached prepared statement, reset and with its bindings cleared.
    sqlite3_stmt* prepare(const QString& sql);
    void exec(const QString& sql);
    /// Throws KvelorError with the connection's last error, prefixed by what.
    [[noreturn]] void fail(const QString& what) const;

    /// While it lives, a statement that fails on the connection is said as the failed open of the
    /// table of this name: the statements a table runs to open (and one that empties a work table
    /// as it opens) are part of the open.
    class Opening
    {
    public:
        Opening(TableConnection& c, const QString& name)
            : c_(c)
            , was_(c.opening_)
        {
            c_.opening_ = name;
        }
        ~Opening() { c_.opening_ = was_; }
        Opening(const Opening&) = delete;
        Opening& operator=(const Opening&) = delete;

    private:
        TableConnection& c_;
        QString was_;
    };

    /// Called before every write: joins the open Transaction scope, if any. Throws KvelorError
    /// when the scope already writes files that cannot commit together with this one.
    void beginWrite();
    /// Ends the own transaction of a memory table (files commit through their shared connection).
    void endMemoryTransaction(bool commit);

    /// Readies the file for writes once a data set has accepted the table: a rollback journal, and
    /// this system's order of text keys recorded, its indexes of text keys rebuilt where the file
    /// records another order or none (TextKeyOrder.h). Once per connection; a failure throws
    /// KvelorError as the failed open of the table of this name.
    void readyForWrites(const QString& name);

    /// Reads the layout and indexes of the table from the file's schema.
    void readLayout(std::vector<FieldDef>& fields, std::vector<IndexDef>& indexes);

    /// Re-reads every data set on the connections after a rollback.
    static void ReloadUsers(const std::vector<std::shared_ptr<TableConnection>>& conns);

    /// Data sets open on this file.
    std::vector<TTable*> users;
    /// Set by writes (dBase tables are written back when closed).
    bool dirty = false;

private:
    TableConnection() = default;
    void finalizeStatements();
    sqlite3* db_ = nullptr;
    QString path_;
    QString schema_ = QStringLiteral("main");
    QString tableRef_;
    std::shared_ptr<TableHost> host_; // files only
    bool memoryTx_ = false; // a memory table's own transaction
    bool checked_ = false; // the file passed the checks at open
    QString schemaName_; // schema_ unquoted
    bool ready_ = false; // readyForWrites ran
    QString opening_; // the name of a table on the file being opened (Opening)
    [[noreturn]] void statementFailed() const;
    QHash<QString, sqlite3_stmt*> stmts_;
};

/// Resets a statement when it leaves scope.
class StmtReset
{
public:
    explicit StmtReset(sqlite3_stmt* s)
        : s_(s)
    {
    }
    ~StmtReset();
    StmtReset(const StmtReset&) = delete;
    StmtReset& operator=(const StmtReset&) = delete;

private:
    sqlite3_stmt* s_;
};

/// A statement of a private connection, finalized when it leaves scope (s is null when it failed).
class OwnedStmt
{
public:
    OwnedStmt(sqlite3* db, const QString& sql);
    ~OwnedStmt();
    OwnedStmt(const OwnedStmt&) = delete;
    OwnedStmt& operator=(const OwnedStmt&) = delete;
    sqlite3_stmt* s = nullptr;
};

/// The fields of the table in schema as the declared types give them. Throws KvelorError for a
/// type this program does not write.
void ReadFieldDefs(sqlite3* db, const QString& schema, std::vector<FieldDef>& fields);

void BindValue(sqlite3_stmt* s, int i, const QVariant& v);
void BindValues(sqlite3_stmt* s, const QVariantList& v, int first = 1);
/// The value of a result column as the field's type (null for a stored NULL or blank text).
/// Throws KvelorError naming the field when the stored value does not fit the field's type (out of
/// its range, not a number, not a date): such a value was not written by this program.
QVariant ColumnValue(sqlite3_stmt* s, int col, const FieldDef& f);

/// A number in the general format: up to 15 significant digits, the locale's decimal separator,
/// digits never grouped.
QString GeneralNumberText(double v);

/// "name" quoted as an SQL identifier.
QString QuoteIdent(const QString& name);
/// The declared SQL type of a field, and the field type and size read back from it.
QString DeclaredType(const FieldDef& f);
bool ParseDeclaredType(const QString& decl, FieldType& type, int& size);
/// The column as it reads: blank gives 0, '' or false.
QString BlankAwareColumn(const FieldDef& f);
/// Converts a value to the field's canonical value (qint64, double, bool, QDate, QString);
/// text is parsed as the field's type. Throws KvelorError naming the field when it cannot.
QVariant ToFieldValue(const FieldDef& f, const QVariant& v);
/// The canonical value as it is bound for storage and comparison (dates as "yyyy-mm-dd").
QVariant ToStorage(const QVariant& canonical);
/// The index of a field by name (case ignored), or -1.
int FindFieldDef(const std::vector<FieldDef>& fields, const QString& name);
