/*
 * Implements TTable, a record-at-a-time dataset over one SQLite table, and TField, its typed
 * access to one column of the current record. File names ending in .dbf are read whole into an
 * in-memory SQLite table on Open and written back by flushDBase on Close; other files go through
 * TableConnection. A table keeps view_, the rowids passing its filter in its active order, rebuilt
 * lazily by ensureView, and buf_, the current record, filled by loadCurrent. Edit and Append let
 * TField setters change buf_ until Post writes it. Tables sharing one connection learn of each
 * other's writes through othersChanged and Written.
 */
#include "platform/Table.h"

#include "platform/AtomicFile.h"
#include "platform/Dates.h"
#include "platform/Dbf.h"
#include "platform/Errors.h"
#include "platform/ProgramFolder.h"
#include "platform/TableConnection.h"
#include "platform/TableFiles.h"
#include "platform/TextKeyOrder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <functional>

// Keeps the dBase column descriptions read on open, so that the write-back in flushDBase reuses
// the file's own widths and letters instead of ones derived from FieldDefs.
struct TTable::DbfLayout {
    std::vector<DbfField> fields;
};

namespace
{

QString fileNameOf(const QString& path)
{
    return QFileInfo(path).fileName();
}

QString resolvedPath(const QString& path)
{
    const QFileInfo fi(path);
    // The folder part is made absolute and handed to FindFileCI with the file name; every file
    // operation below uses this resolved path.
    return FindFileCI(fi.absolutePath(), fi.fileName());
}

const QString innerTable()
{
    return QuoteIdent(QString::fromLatin1(InnerTableName));
}

// dBase column types as the original engine wrote them for each field type.
DbfField toDbfField(const FieldDef& f)
{
    // Every case but Memo returns, so a memo field reaches the throw after the switch and stops
    // the creation of a dBase table.
    switch (f.type) {
    case FieldType::Alpha:
        return { f.name, 'C', f.size, 0 };
    case FieldType::Short:
        return { f.name, 'N', 6, 0 };
    case FieldType::Long:
        return { f.name, 'N', 11, 0 };
    case FieldType::Money:
        return { f.name, 'N', 20, 0 };
    case FieldType::Number:
        return { f.name, 'N', 20, 4 };
    case FieldType::Date:
        return { f.name, 'D', 8, 0 };
    case FieldType::Logical:
        return { f.name, 'L', 1, 0 };
    case FieldType::Memo:
        break;
    }
    throw KvelorError(QStringLiteral("Pole %1: poznámky nelze uložit do souboru dBase").arg(f.name));
}

FieldDef fromDbfField(const DbfField& d)
{
    switch (d.type) {
    case 'D':
        return { d.name, FieldType::Date, 0 };
    case 'N':
    case 'F':
        // Any decimals make a Number. Otherwise the width decides: N(4,0) is Short, N(9,0) is Long
        // and N(10,0) is Number.
        if (d.decimals > 0)
            return { d.name, FieldType::Number, 0 };
        return { d.name, d.width <= 4 ? FieldType::Short : d.width <= 9 ? FieldType::Long : FieldType::Number, 0 };
    case 'L':
        return { d.name, FieldType::Logical, 0 };
    default:
        // Character and any unknown letter become Alpha, with a width of at least 1.
        return { d.name, FieldType::Alpha, std::max(1, d.width) };
    }
}

void checkDefs(const std::vector<FieldDef>& fields, const std::vector<IndexDef>& indexes)
{
    if (fields.empty())
        throw KvelorError(QStringLiteral("Tabulka nemá žádná pole"));
    for (size_t i = 0; i < fields.size(); ++i) {
        const FieldDef& f = fields[i];
        // A lookup that finds an earlier index means the name is already taken, so the second of
        // two equal names is reported.
        if (f.name.isEmpty() || FindFieldDef(fields, f.name) != static_cast<int>(i))
            throw KvelorError(QStringLiteral("Neplatné nebo zdvojené pole '%1'").arg(f.name));
        // Alpha lengths must lie in 1 to 255; other types ignore size.
        if (f.type == FieldType::Alpha && (f.size < 1 || f.size > 255))
            throw KvelorError(QStringLiteral("Neplatná délka pole %1").arg(f.name));
    }
    for (const IndexDef& ix : indexes) {
        if (ix.name.isEmpty() || ix.fieldList().isEmpty())
            throw KvelorError(QStringLiteral("Neplatný index '%1'").arg(ix.name));
        for (const QString& n : ix.fieldList())
            if (FindFieldDef(fields, n) < 0)
                throw KvelorError(QStringLiteral("Index %1: pole '%2' nebylo nalezeno").arg(ix.name, n));
    }
}

QString createTableSql(const std::vector<FieldDef>& fields)
{
    QStringList cols;
    for (const FieldDef& f : fields)
        cols << QuoteIdent(f.name) + QLatin1Char(' ') + DeclaredType(f);
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(innerTable(), cols.join(QStringLiteral(", ")));
}

QString createIndexSql(const IndexDef& ix, const std::vector<FieldDef>& fields)
{
    QStringList cols;
    for (const QString& n : ix.fieldList()) {
        // checkDefs has already confirmed that each index field exists, so the lookup cannot
        // return -1 here.
        const FieldDef& f = fields[FindFieldDef(fields, n)];
        // Text keys in the order the views sort them, so that the view reads the index in order.
        const bool text = f.type == FieldType::Alpha || f.type == FieldType::Memo;
        cols << QuoteIdent(f.name) + (text ? QStringLiteral(" COLLATE ") + QLatin1String(TextCollation) : QString())
                + ((ix.options & ixDescending) ? QStringLiteral(" DESC") : QString());
    }
    // Primary and unique indexes are both created UNIQUE, so a duplicate key surfaces in Post as a
    // SQLite constraint error.
    const bool unique = ix.options & (ixPrimary | ixUnique);
    return QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
        .arg(unique ? QStringLiteral("UNIQUE ") : QString(), QuoteIdent(ix.name), innerTable(),
            cols.join(QStringLiteral(", ")));
}

[[noreturn]] void notEditing()
{
    throw KvelorError(QStringLiteral("Tabulka není v režimu úprav"));
}

} // namespace

// --- TField ---

const QVariant& TField::raw() const
{
    // Every getter comes through here: a closed table throws, and the current record is read
    // lazily into buf_ before the field's slot is returned.
    table_->checkActive();
    table_->loadCurrent();
    return table_->buf_[index_];
}

// Setters only change the buffer and mark it modified; nothing reaches the file until Post, which
// checkBrowse calls before any move.
void TField::store(QVariant v)
{
    if (table_->state_ != DataSetState::Edit && table_->state_ != DataSetState::Insert)
        notEditing();
    table_->buf_[index_] = std::move(v);
    table_->modified_ = true;
}

bool TField::IsNull() const
{
    return raw().isNull();
}

int TField::AsInteger() const
{
    const QVariant& v = raw();
    if (v.isNull())
        return 0;
    // Null reads as 0 for every type.
    switch (def_.type) {
    case FieldType::Short:
    case FieldType::Long:
        return static_cast<int>(v.toLongLong());
    case FieldType::Money:
    case FieldType::Number: {
        // Number is truncated toward zero by AsLargeInt and must then fit an int: 3.9 gives 3 and
        // -3.9 gives -3.
        const qint64 n = AsLargeInt();
        if (n < INT_MIN || n > INT_MAX)
            throw KvelorError(QStringLiteral("Hodnota pole %1 je mimo rozsah celého čísla").arg(def_.name));
        return static_cast<int>(n);
    }
    case FieldType::Logical:
        return v.toBool() ? 1 : 0;
    case FieldType::Date:
        // Dates read as their day count from DateToDays.
        return static_cast<int>(DateToDays(v.toDate()));
    case FieldType::Alpha:
    case FieldType::Memo:
        break;
    }
    // Text must be a whole integer after trimming: " 42 " gives 42, while "4.2" throws.
    bool ok = false;
    const int n = v.toString().trimmed().toInt(&ok);
    if (!ok)
        throw KvelorError(QStringLiteral("'%1' není platné celé číslo").arg(v.toString()));
    return n;
}

qint64 TField::AsLargeInt() const
{
    const QVariant& v = raw();
    if (v.isNull())
        return 0;
    switch (def_.type) {
    case FieldType::Short:
    case FieldType::Long:
    case FieldType::Money:
        return v.toLongLong();
    default: {
        // Number, Date, Logical and text go through AsFloat and are truncated: 2.7 gives 2.
        const double d = std::trunc(AsFloat());
        // The bounds lie just inside qint64's range, so the cast below cannot overflow.
        if (!(d >= -9.2e18 && d <= 9.2e18)) // NaN too
            throw KvelorError(QStringLiteral("Hodnota pole %1 je mimo rozsah celého čísla").arg(def_.name));
        return static_cast<qint64>(d);
    }
    }
}

double TField::AsFloat() const
{
    const QVariant& v = raw();
    if (v.isNull())
        return 0;
    switch (def_.type) {
    case FieldType::Date:
        return DateToDays(v.toDate());
    case FieldType::Logical:
        return v.toBool() ? 1 : 0;
    case FieldType::Alpha:
    case FieldType::Memo: {
        QString t = v.toString().trimmed();
        t.replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        const double d = t.toDouble(&ok);
        if (!ok)
            throw KvelorError(QStringLiteral("'%1' není platné číslo").arg(v.toString()));
        return d;
    }
    default:
        // Short, Long, Money and Number are numbers already.
        return v.toDouble();
    }
}

bool TField::AsBoolean() const
{
    const QVariant& v = raw();
    if (v.isNull())
        return false;
    if (def_.type == FieldType::Alpha || def_.type == FieldType::Memo) {
        const QString t = v.toString().trimmed().toLower();
        // Text counts as true only for true, t or 1, in any case; every other word is false.
        return t == QLatin1String("true") || t == QLatin1String("t") || t == QLatin1String("1");
    }
    // Any non-zero number is true.
    return v.toDouble() != 0 || (v.typeId() == QMetaType::Bool && v.toBool());
}

QString TField::AsString() const
{
    return FieldText(def_.type, raw());
}

QString FieldText(FieldType type, const QVariant& v)
{
    // Null gives an empty string for every type. Logical gives True or False, and Number is shown
    // through GeneralNumberText.
    if (v.isNull())
        return {};
    switch (type) {
    case FieldType::Date:
        return FormatShortDate(v.toDate());
    case FieldType::Logical:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case FieldType::Number:
        return GeneralNumberText(v.toDouble());
    default:
        return v.toString();
    }
}

QDate TField::AsDate() const
{
    const QVariant& v = raw();
    if (v.isNull())
        return {};
    if (def_.type == FieldType::Date)
        return v.toDate();
    // Other types convert through their text, as if assigned to a Date field; an unparsable text
    // ends in ToFieldValue's handling.
    return ToFieldValue({ def_.name, FieldType::Date, 0 }, v.toString()).toDate();
}

QVariant TField::Value() const
{
    return raw();
}

void TField::SetAsInteger(qint64 v)
{
    // Every setter converts through ToFieldValue with the field's own definition, so a value is
    // stored in the field's type whatever type it arrives in.
    store(ToFieldValue(def_, QVariant::fromValue(v)));
}
void TField::SetAsFloat(double v)
{
    store(ToFieldValue(def_, v));
}
void TField::SetAsBoolean(bool v)
{
    store(ToFieldValue(def_, v));
}
void TField::SetAsString(const QString& v)
{
    store(ToFieldValue(def_, v));
}
void TField::SetAsDate(const QDate& d)
{
    // An invalid date stores null; a Date field needs no conversion.
    if (def_.type == FieldType::Date)
        store(d.isValid() ? QVariant(d) : QVariant());
    else
        store(ToFieldValue(def_, d.isValid() ? QVariant(d) : QVariant()));
}
void TField::SetValue(const QVariant& v)
{
    store(ToFieldValue(def_, v));
}
void TField::Clear()
{
    store({});
}

// --- TTable ---

TTable::TTable(QObject* parent)
    : QObject(parent)
{
}

TTable::~TTable()
{
    try {
        Close();
    } catch (...) {
        // A failed write-back of a dBase table at destruction has no one left to tell.
    }
}

void TTable::SetTableName(const QString& path)
{
    // The name cannot change while open, because the connection and the dBase write-back are tied
    // to the file opened.
    if (Active())
        throw KvelorError(QStringLiteral("Tabulku nelze přejmenovat, je otevřena"));
    tableName_ = path;
}

bool TTable::IsDBase() const
{
    // The extension alone chooses the format, in any case: DATA.DBF is a dBase table.
    return tableName_.endsWith(QLatin1String(".dbf"), Qt::CaseInsensitive);
}

void TTable::CreateTable()
{
    if (Active())
        throw KvelorError(QStringLiteral("Tabulku nelze vytvořit, je otevřena"));
    // The definitions are checked before any file is touched, so a bad definition leaves the disk
    // unchanged.
    checkDefs(fieldDefs_, indexDefs_);
    const QString path = resolvedPath(tableName_);
    // A table that is open cannot be created over.
    if (TableInUse(path))
        throw KvelorError(QStringLiteral("Tabulku %1 nelze vytvořit, je otevřena").arg(fileNameOf(path)));
    if (IsDBase()) {
        DbfData d;
        for (const FieldDef& f : fieldDefs_)
            d.fields.push_back(toDbfField(f));
        // A dBase table is written at once with its fields and no rows; indexes are not stored.
        WriteDbf(path, d);
        return;
    }
    const QString name = fileNameOf(path);
    const QString cannotCreate = QStringLiteral("Tabulku %1 nelze vytvořit: %2");
    // A name that is a link stays one: the new table goes into the file at the end of its links.
    QString file;
    try {
        file = LinkedFile(path);
    } catch (const FileWriteError& e) {
        throw KvelorError(cannotCreate.arg(name, e.cause()));
    }
    if (const QString cause = NotAFileCause(file, AtName::AsItStands); !cause.isEmpty())
        throw KvelorError(cannotCreate.arg(name, cause));
    // Only our own leftovers are removed; anything else at their names stops the creation.
    const auto notRemoved = [](const QString& f, const QString& cause) {
        return cause.isEmpty()
            ? cause
            : QStringLiteral("soubor %1 nelze odstranit (%2)").arg(QDir::toNativeSeparators(f), cause);
    };
    const auto removeOwn = [&](const QString& f) { return notRemoved(f, RemoveOwnFile(f)); };
    // Build the file beside the one it replaces, in the same folder, and rename it into place: a
    // failure leaves nothing half-made.
    const QString tmp = file + QStringLiteral(".new");
    // Leftovers of an earlier attempt, the temporary file and its journal, are cleared first;
    // anything that is not our own file stops the creation.
    for (const QString& leftover : { tmp, tmp + JournalSuffix })
        if (const QString error = removeOwn(leftover); !error.isEmpty())
            throw KvelorError(cannotCreate.arg(name, error));
    sqlite3* db = nullptr;
    QString error;
    if (sqlite3_open_v2(QFile::encodeName(tmp).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
        != SQLITE_OK) {
        error = SqliteErrorText(db);
    } else {
        InstallTableFunctions(db);
        // The file records the order its text keys are built in (TextKeyOrder.h).
        QStringList sql { QStringLiteral("PRAGMA page_size=4096"), QStringLiteral("BEGIN"),
            QStringLiteral("PRAGMA user_version=%1").arg(TextKeyOrderFingerprint()), createTableSql(fieldDefs_) };
        for (const IndexDef& ix : indexDefs_)
            sql << createIndexSql(ix, fieldDefs_);
        sql << QStringLiteral("COMMIT");
        for (const QString& s : sql)
            if (sqlite3_exec(db, s.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK) {
                error = SqliteErrorText(db);
                break;
            }
    }
    // Called also when open failed: sqlite3_open_v2 may still hand back a handle, and closing a
    // null one does nothing.
    sqlite3_close(db);
    // A journal or log of the file being replaced would be played back into the new one. Neither
    // goes unless both can: the old table keeps its journal while it stays.
    const auto replace = [&] {
        const QStringList sides { file + JournalSuffix, file + WalSuffix };
        for (const QString& side : sides)
            if (error = notRemoved(side, NotAFileCause(side, AtName::AsItStands)); !error.isEmpty())
                return false;
        for (const QString& side : sides)
            if (error = removeOwn(side); !error.isEmpty())
                return false;
        // On POSIX, rename replaces an existing file in one step, so readers see either the old
        // table or the new one.
        return std::rename(QFile::encodeName(tmp).constData(), QFile::encodeName(file).constData()) == 0;
    };
    try {
        // A file another program holds keeps its name: its next commit would land in a removed file.
        // The file a link leads to guards its folder also while it does not exist yet.
        if (error.isEmpty() && !ChangeTablesAlone({ path, file }, QStringLiteral("vytvořit"), replace)
            && error.isEmpty())
            error = QStringLiteral("soubor nelze zapsat");
    } catch (const KvelorError&) {
        // Removal of the temporary file is attempted on an exception as well as on an error cause,
        // before either leaves.
        RemoveOwnFile(tmp);
        throw;
    }
    if (!error.isEmpty()) {
        RemoveOwnFile(tmp);
        throw KvelorError(cannotCreate.arg(name, error));
    }
}

void TTable::AddField(const FieldDef& f)
{
    // A pending edit is posted or dropped first, because the new column changes the statements the
    // edit would use.
    checkBrowse();
    if (IsDBase())
        throw KvelorError(QStringLiteral("Do souboru dBase nelze přidat pole"));
    // The new field is checked together with the existing ones, so a name already present is
    // refused.
    std::vector<FieldDef> fields = layout_;
    fields.push_back(f);
    checkDefs(fields, {});
    conn_->beginWrite();
    conn_->exec(
        QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(conn_->tableRef(), QuoteIdent(f.name), DeclaredType(f)));
    // A copy is iterated because adoptLayout emits DataChanged, and a receiver that closes its
    // table would remove it from users mid-loop.
    const auto users = conn_->users;
    for (TTable* t : users) {
        // Marked so that reloadAfterRollback re-reads the layout if the addition is undone.
        t->layoutChanged_ = true;
        t->adoptLayout();
    }
    announceWrite();
}

void TTable::adoptLayout()
{
    conn_->readLayout(layout_, indexes_);
    // Fields are only ever added at the end, so the fields handed out so far stay valid; a rollback
    // of an added field takes its TField away.
    fields_.resize(std::min(fields_.size(), layout_.size()));
    for (size_t i = fields_.size(); i < layout_.size(); ++i)
        fields_.push_back(std::unique_ptr<TField>(new TField(this, layout_[i], static_cast<int>(i))));
    fieldIndex_.clear();
    for (size_t i = 0; i < layout_.size(); ++i)
        fieldIndex_.insert(layout_[i].name.toLower(), static_cast<int>(i));
    // The row, insert and update statements list every column, so they are rebuilt for the new
    // layout.
    buildStatements();
    buf_.resize(fields_.size());
    bufValid_ = false;
    rowCacheId_ = 0;
    notify(Change::View);
}

void TTable::Open()
{
    Open({});
}

void TTable::Open(const std::function<void(const TTable&)>& accept)
{
    // Opening an open table does nothing; its name, order and filter stay as they were.
    if (Active())
        return;
    if (tableName_.isEmpty())
        throw KvelorError(QStringLiteral("Není zadán název tabulky"));
    if (IsDBase()) {
        openDBase();
    } else {
        // A damaged file is refused here, before anything is written to it.
        conn_ = TableConnection::Open(resolvedPath(tableName_));
    }
    // The connection outlives the guard, also when a failed open below lets it go.
    const std::shared_ptr<TableConnection> conn = conn_;
    // Held for the whole open, through the accept callback and readyForWrites.
    const TableConnection::Opening opening(*conn, fileNameOf(tableName_));
    if (!IsDBase())
        conn_->readLayout(layout_, indexes_);
    try {
        fields_.clear();
        fieldIndex_.clear();
        for (size_t i = 0; i < layout_.size(); ++i) {
            fields_.push_back(std::unique_ptr<TField>(new TField(this, layout_[i], static_cast<int>(i))));
            fieldIndex_.insert(layout_[i].name.toLower(), static_cast<int>(i));
        }
        buildStatements();
        // An unknown index or field in the order or filter throws here, and the table stays
        // closed.
        compileOrder();
        compileFilter();
        // The callback refuses the table by throwing; this lands in the catch below.
        if (accept)
            accept(*this);
        // Only a table accepted whole is changed: one refused keeps every byte of its file.
        conn_->readyForWrites(fileNameOf(tableName_));
    } catch (...) {
        conn_.reset();
        fields_.clear();
        throw;
    }
    // Registered only after success, so that Post, Delete and AddField reach only fully opened
    // tables.
    conn_->users.push_back(this);
    state_ = DataSetState::Browse;
    buf_.assign(fields_.size(), QVariant());
    viewValid_ = false;
    rowid_ = 0;
    pos_ = -1;
    // State is already Browse, so checkBrowse in First passes and the first record becomes
    // current.
    First();
    notify(Change::View);
}

void TTable::openDBase()
{
    const QString path = resolvedPath(tableName_);
    // The whole file is read into memory, then copied row by row into a fresh in-memory SQLite
    // table within one transaction.
    DbfData d = ReadDbf(path);
    auto layout = std::make_shared<DbfLayout>();
    layout->fields = d.fields;
    std::vector<FieldDef> fields;
    for (const DbfField& f : d.fields)
        fields.push_back(fromDbfField(f));
    auto c = TableConnection::OpenMemory();
    c->exec(createTableSql(fields));
    c->exec(QStringLiteral("BEGIN"));
    QStringList marks;
    for (size_t i = 0; i < fields.size(); ++i)
        marks << QStringLiteral("?");
    sqlite3_stmt* s = c->prepare(QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(c->tableRef(), marks.join(',')));
    for (const auto& row : d.rows) {
        sqlite3_reset(s);
        for (size_t i = 0; i < fields.size(); ++i)
            BindValue(s, static_cast<int>(i) + 1, ToStorage(i < row.size() ? row[i] : QVariant()));
        if (sqlite3_step(s) != SQLITE_DONE)
            c->fail(QStringLiteral("Soubor %1 nelze načíst").arg(fileNameOf(path)));
    }
    sqlite3_reset(s);
    c->exec(QStringLiteral("COMMIT"));
    // Cleared so that a dBase table opened and closed without changes is not rewritten.
    c->dirty = false;
    conn_ = c;
    dbfPath_ = path;
    dbfLayout_ = layout;
    layout_ = fields;
    indexes_.clear();
}

void TTable::flushDBase()
{
    // Nothing is written unless the in-memory copy changed since the last load or write.
    if (!conn_ || !conn_->dirty || !dbfLayout_)
        return;
    DbfData d;
    d.fields = dbfLayout_->fields;
    sqlite3_stmt* s
        = conn_->prepare(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(columnList(), conn_->tableRef()));
    StmtReset r(s);
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        std::vector<QVariant> row(layout_.size());
        readValues(s, row);
        d.rows.push_back(std::move(row));
    }
    if (rc != SQLITE_DONE)
        readFailed();
    WriteDbf(dbfPath_, d);
    // Cleared only after WriteDbf returns; a failed write leaves the copy dirty.
    conn_->dirty = false;
}

void TTable::Close()
{
    if (!Active())
        return;
    state_ = DataSetState::Browse; // a pending edit is dropped, as the original engine did
    std::exception_ptr err;
    // A failing write-back is kept, so that the rest of the cleanup still runs; it is rethrown at
    // the end, and the table is closed by then.
    try {
        flushDBase();
    } catch (...) {
        err = std::current_exception();
    }
    if (conn_) {
        auto& u = conn_->users;
        // Unregistered so that other tables on the connection no longer call back into this one.
        u.erase(std::remove(u.begin(), u.end(), this), u.end());
    }
    conn_.reset();
    dbfLayout_.reset();
    dbfPath_.clear();
    fields_.clear();
    fieldIndex_.clear();
    view_.clear();
    viewValid_ = false;
    pos_ = -1;
    rowid_ = 0;
    bufValid_ = false;
    bof_ = eof_ = true;
    rowCacheId_ = 0;
    state_ = DataSetState::Inactive;
    layoutChanged_ = false;
    notify(Change::View);
    if (err)
        std::rethrow_exception(err);
}

void TTable::checkActive() const
{
    if (!Active())
        throw KvelorError(QStringLiteral("Tabulka %1 není otevřena").arg(fileNameOf(tableName_)));
}

void TTable::checkBrowse()
{
    // Runs before every move or structural change. A modified edit is posted, which can throw on a
    // duplicate key and so stop the move; an unmodified one is cancelled.
    checkActive();
    if (state_ != DataSetState::Edit && state_ != DataSetState::Insert)
        return;
    if (modified_)
        Post();
    else
        Cancel(); // an untouched new record is not stored
}

// --- order and filter ---

QStringList TTable::ActiveIndexFields() const
{
    return orderFields_;
}

void TTable::compileOrder()
{
    QStringList fields;
    bool desc = false;
    // Priority: explicit field names, then the named index, then the primary index; with none of
    // them the order is rowid alone.
    if (!indexFieldNames_.isEmpty()) {
        fields = indexFieldNames_.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    } else if (!indexName_.isEmpty()) {
        auto it = std::find_if(indexes_.begin(), indexes_.end(),
            [&](const IndexDef& ix) { return ix.name.compare(indexName_, Qt::CaseInsensitive) == 0; });
        if (it == indexes_.end())
            throw KvelorError(QStringLiteral("Index %1 nebyl nalezen").arg(indexName_));
        fields = it->fieldList();
        // Only a named index can sort descending; IndexFieldNames is always ascending.
        desc = it->options & ixDescending;
    } else {
        auto it
            = std::find_if(indexes_.begin(), indexes_.end(), [](const IndexDef& ix) { return ix.options & ixPrimary; });
        if (it != indexes_.end())
            fields = it->fieldList();
    }
    QStringList terms;
    orderFields_.clear();
    for (const QString& n : fields) {
        const int i = FindFieldDef(layout_, n);
        if (i < 0)
            throw KvelorError(QStringLiteral("Pole '%1' nebylo nalezeno").arg(n));
        orderFields_ << layout_[i].name;
        const bool text = layout_[i].type == FieldType::Alpha || layout_[i].type == FieldType::Memo;
        terms << QuoteIdent(layout_[i].name)
                + (text ? QStringLiteral(" COLLATE ") + QLatin1String(TextCollation) : QString())
                + (desc ? QStringLiteral(" DESC") : QString());
    }
    // rowid comes last as a tiebreak, so records with equal keys keep a stable order. For two text
    // fields Name;City this gives ORDER BY "Name" COLLATE …, "City" COLLATE …, rowid.
    terms << QStringLiteral("rowid");
    orderSql_ = QStringLiteral(" ORDER BY ") + terms.join(QStringLiteral(", "));
}

void TTable::compileFilter()
{
    // viewFields_ starts as the order fields and is passed to Compile; Post compares only these
    // fields when it decides whether an edit moved a record in the view.
    viewFields_.clear();
    whereSql_.clear();
    whereBinds_.clear();
    for (const QString& n : orderFields_)
        viewFields_.push_back(FindFieldDef(layout_, n));
    if (!filtered_)
        return;
    if (filterFromText_)
        filter_ = Filter::Parse(filterText_);
    filter_.Compile(layout_, whereSql_, whereBinds_, &viewFields_);
}

void TTable::recompile(const std::function<void()>& undo)
{
    try {
        compileOrder();
        compileFilter();
    } catch (...) {
        undo();
        compileOrder();
        compileFilter();
        throw;
    }
}

void TTable::setOrder(const QString& name, const QString& fields)
{
    const QString oldName = indexName_, oldFields = indexFieldNames_;
    indexName_ = name;
    indexFieldNames_ = fields;
    // While closed, the setting is only stored; Open compiles it.
    if (!Active())
        return;
    checkBrowse();
    recompile([&] {
        indexName_ = oldName;
        indexFieldNames_ = oldFields;
    });
    invalidateView();
    notify(Change::View);
}

void TTable::SetIndexName(const QString& name)
{
    setOrder(name, {});
}

void TTable::SetIndexFieldNames(const QString& fields)
{
    setOrder({}, fields);
}

void TTable::refilter(const std::function<void()>& undo)
{
    checkBrowse();
    recompile(undo);
    invalidateView();
    // A new filter or its removal always returns to the first record.
    First();
    notify(Change::View);
}

void TTable::setFilterState(const QString& text, const Filter& f, bool fromText)
{
    const QString oldText = filterText_;
    const Filter oldFilter = filter_;
    const bool oldFromText = filterFromText_;
    filterText_ = text;
    filter_ = f;
    filterFromText_ = fromText;
    // While unfiltered or closed, the new filter is only stored; it takes effect when filtering is
    // switched on.
    if (Active() && filtered_)
        refilter([&] {
            filterText_ = oldText;
            filter_ = oldFilter;
            filterFromText_ = oldFromText;
        });
}

void TTable::SetFilter(const QString& text)
{
    setFilterState(text, {}, true);
}

void TTable::SetFilter(const Filter& f)
{
    setFilterState({}, f, false);
}

void TTable::SetFiltered(bool on)
{
    const bool old = filtered_;
    filtered_ = on;
    if (Active())
        refilter([&] { filtered_ = old; });
}

QString TTable::selectSql(const QString& columns, const QString& extraWhere) const
{
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(columns, conn_->tableRef());
    // With a filter a=? and extra b=?, this gives SELECT … WHERE a=? AND b=? ORDER BY …; the
    // filter's parameters come first, as searchFirst binds them.
    if (!whereSql_.isEmpty() && !extraWhere.isEmpty())
        sql += QStringLiteral(" WHERE %1 AND %2").arg(whereSql_, extraWhere);
    else if (!whereSql_.isEmpty())
        sql += QStringLiteral(" WHERE ") + whereSql_;
    else if (!extraWhere.isEmpty())
        sql += QStringLiteral(" WHERE ") + extraWhere;
    return sql + orderSql_;
}

// --- the view ---

void TTable::invalidateView()
{
    viewValid_ = false;
    rowCacheId_ = 0;
}

void TTable::ensureView() const
{
    if (viewValid_ || !conn_)
        return;
    // Every rowid that passes the filter is read in order, so each invalidation costs one full
    // query and one entry per record.
    sqlite3_stmt* s = conn_->prepare(selectSql(QStringLiteral("rowid"), {}));
    StmtReset r(s);
    BindValues(s, whereBinds_);
    view_.clear();
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW)
        view_.push_back(sqlite3_column_int64(s, 0));
    if (rc != SQLITE_DONE)
        readFailed();
    viewValid_ = true;
    if (view_.empty()) {
        pos_ = -1;
        rowid_ = 0;
        // An empty view keeps the buffer of a record being inserted; any other record state has no
        // current row.
        bufValid_ = state_ == DataSetState::Insert;
        bof_ = eof_ = true;
        return;
    }
    // If the current record is still in the view, it stays current at its new position.
    const int i = rowid_ ? findRowidInView(rowid_) : -1;
    if (i >= 0) {
        pos_ = i;
        return;
    }
    // The current record left the view: the one now at its place becomes current.
    pos_ = std::clamp(pos_, 0, static_cast<int>(view_.size()) - 1);
    rowid_ = view_[pos_];
    // An edit in progress keeps its buffer; only browsing reloads.
    if (state_ == DataSetState::Browse)
        bufValid_ = false;
}

int TTable::findRowidInView(qint64 rowid) const
{
    // A linear search over the view, so its cost grows with the record count.
    auto it = std::find(view_.begin(), view_.end(), rowid);
    return it == view_.end() ? -1 : static_cast<int>(it - view_.begin());
}

void TTable::setPos(int p) const
{
    pos_ = p;
    const qint64 id = p >= 0 ? view_[p] : 0;
    // The buffer survives only when the same non-zero rowid stays current; position -1 means no
    // record and rowid 0.
    if (id != rowid_ || id == 0)
        bufValid_ = false;
    rowid_ = id;
}

void TTable::buildStatements()
{
    const QString cols = columnList();
    QStringList marks, sets;
    for (const FieldDef& f : layout_) {
        marks << QStringLiteral("?");
        sets << QuoteIdent(f.name) + QStringLiteral("=?");
    }
    rowSql_ = QStringLiteral("SELECT %1 FROM %2 WHERE rowid=?").arg(cols, conn_->tableRef());
    insertSql_
        = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(conn_->tableRef(), cols, marks.join(QLatin1Char(',')));
    // The columns follow layout_ order, which Post's binding and readValues rely on; the rowid is
    // the last UPDATE parameter.
    updateSql_ = QStringLiteral("UPDATE %1 SET %2 WHERE rowid=?").arg(conn_->tableRef(), sets.join(QLatin1Char(',')));
}

QString TTable::columnList() const
{
    QStringList cols;
    for (const FieldDef& f : layout_)
        cols << QuoteIdent(f.name);
    return cols.join(QLatin1Char(','));
}

void TTable::readRow(qint64 rowid, std::vector<QVariant>& out) const
{
    out.assign(fields_.size(), QVariant());
    if (rowid == 0)
        return;
    sqlite3_stmt* s = conn_->prepare(rowSql_);
    StmtReset r(s);
    sqlite3_bind_int64(s, 1, rowid);
    const int rc = sqlite3_step(s);
    if (rc == SQLITE_ROW)
        readValues(s, out);
    else if (rc != SQLITE_DONE) // a row that is gone reads blank; a read that fails is no row
        readFailed();
}

void TTable::readValues(sqlite3_stmt* s, std::vector<QVariant>& out) const
{
    try {
        for (size_t i = 0; i < layout_.size(); ++i)
            out[i] = ColumnValue(s, static_cast<int>(i), layout_[i]);
    } catch (const KvelorError& e) {
        // A value that cannot be converted to its field's type is reported as table damage.
        throw KvelorError(DamagedTableText(fileNameOf(tableName_), ErrorText(e)));
    }
}

void TTable::readFailed() const
{
    // Errors that SqliteCodeIsDamage does not count as damage go to conn_->fail first; the
    // damaged-table error is thrown otherwise.
    if (!SqliteCodeIsDamage(sqlite3_errcode(conn_->db())))
        conn_->fail(QStringLiteral("Tabulku %1 nelze přečíst").arg(fileNameOf(tableName_)));
    throw KvelorError(DamagedTableText(fileNameOf(tableName_), SqliteErrorText(conn_->db())));
}

void TTable::loadCurrent() const
{
    if (bufValid_)
        return;
    if (!viewValid_)
        ensureView();
    // ensureView may mark the buffer valid itself, for an insert into an empty view, and that
    // buffer must not be overwritten.
    if (bufValid_)
        return;
    readRow(rowid_, buf_);
    bufValid_ = true;
}

QVariant TTable::ValueAt(int row, int field) const
{
    checkActive();
    ensureView();
    // A row or field out of range gives null instead of throwing.
    if (row < 0 || row >= static_cast<int>(view_.size()) || field < 0 || field >= FieldCount())
        return {};
    const qint64 id = view_[row];
    // The current record while browsing comes from buf_. Other rows, and the current one during an
    // edit, come from the file through a one-row cache keyed by rowid, so a grid shows stored
    // values.
    if (id == rowid_ && state_ == DataSetState::Browse) {
        loadCurrent();
        return buf_[field];
    }
    if (rowCacheId_ != id) {
        readRow(id, rowCache_);
        rowCacheId_ = id;
    }
    return rowCache_[field];
}

// --- navigation ---

void TTable::First()
{
    checkBrowse();
    ensureView();
    setPos(view_.empty() ? -1 : 0);
    // bof_ is set even in a non-empty view; eof_ only when there is no record.
    bof_ = true;
    eof_ = view_.empty();
    notify(Change::Scroll);
}

void TTable::Last()
{
    checkBrowse();
    ensureView();
    setPos(static_cast<int>(view_.size()) - 1);
    eof_ = true;
    bof_ = view_.empty();
    notify(Change::Scroll);
}

void TTable::Next()
{
    MoveBy(1);
}

void TTable::Prior()
{
    MoveBy(-1);
}

int TTable::MoveBy(int n)
{
    checkBrowse();
    ensureView();
    const int size = static_cast<int>(view_.size());
    if (size == 0) {
        bof_ = eof_ = true;
        return 0;
    }
    // Widened to long long, so pos_ + n cannot overflow for n near INT_MAX.
    const int target = std::clamp(static_cast<long long>(pos_) + n, 0LL, static_cast<long long>(size - 1));
    const int moved = target - pos_;
    if (n > 0) {
        bof_ = false;
        // At position 3 of 5, MoveBy(4) reaches 4, moves 1 and sets eof_ since 1 < 4. MoveBy(0)
        // changes no flag.
        eof_ = moved < n;
    } else if (n < 0) {
        eof_ = false;
        bof_ = moved > n;
    }
    if (moved != 0) {
        setPos(target);
        notify(Change::Scroll);
    }
    return moved;
}

bool TTable::Eof() const
{
    checkActive();
    ensureView();
    return eof_ || view_.empty();
}

bool TTable::Bof() const
{
    checkActive();
    ensureView();
    return bof_ || view_.empty();
}

int TTable::RecNo() const
{
    checkActive();
    ensureView();
    // One-based; an empty view gives 0.
    return pos_ + 1;
}

void TTable::SetRecNo(int n)
{
    checkBrowse();
    ensureView();
    if (view_.empty())
        return;
    // Out-of-range numbers clamp: 0 gives the first record and 99 in a view of five gives the
    // fifth.
    setPos(std::clamp(n, 1, static_cast<int>(view_.size())) - 1);
    bof_ = eof_ = false;
    notify(Change::Scroll);
}

int TTable::RecordCount() const
{
    checkActive();
    ensureView();
    return static_cast<int>(view_.size());
}

void TTable::Refresh()
{
    checkBrowse();
    invalidateView();
    bufValid_ = false;
    notify(Change::View);
}

// --- fields ---

TField* TTable::FindField(const QString& name)
{
    auto it = fieldIndex_.find(name.toLower());
    // Lookup ignores case; a closed table has an empty index and finds nothing.
    return it == fieldIndex_.end() ? nullptr : fields_[*it].get();
}

TField& TTable::FieldByName(const QString& name)
{
    if (TField* f = FindField(name))
        return *f;
    // Checked here, so that a closed table reports itself closed instead of a missing field.
    checkActive();
    throw KvelorError(QStringLiteral("Pole '%1' nebylo nalezeno").arg(name));
}

const TField& TTable::FieldByName(const QString& name) const
{
    return const_cast<TTable*>(this)->FieldByName(name);
}

TField& TTable::Fields(int i)
{
    checkActive();
    if (i < 0 || i >= FieldCount())
        throw KvelorError(QStringLiteral("Pole číslo %1 neexistuje").arg(i));
    return *fields_[i];
}

// --- changes ---

void TTable::Append()
{
    checkBrowse();
    // No row is written yet: the blank buffer becomes a row at Post, and checkBrowse drops it if
    // untouched.
    buf_.assign(fields_.size(), QVariant());
    bufValid_ = true;
    state_ = DataSetState::Insert;
    modified_ = false;
    notify(Change::Record);
}

void TTable::Insert()
{
    // There is no insert position; the record is added as by Append.
    Append();
}

void TTable::Edit()
{
    checkActive();
    if (state_ == DataSetState::Edit || state_ == DataSetState::Insert)
        return;
    ensureView();
    if (rowid_ == 0) { // nothing to edit: a new record, as the original engine did
        Append();
        return;
    }
    loadCurrent();
    // The values before editing are kept, so that Post can tell whether an order or filter field
    // changed.
    orig_ = buf_;
    state_ = DataSetState::Edit;
    modified_ = false;
}

void TTable::Post()
{
    checkActive();
    if (state_ != DataSetState::Edit && state_ != DataSetState::Insert)
        notEditing();
    // Both the insert and the update statement take the field values in layout_ order.
    conn_->beginWrite();
    sqlite3_stmt* s = conn_->prepare(state_ == DataSetState::Insert ? insertSql_ : updateSql_);
    {
        StmtReset r(s);
        for (size_t i = 0; i < buf_.size(); ++i)
            BindValue(s, static_cast<int>(i) + 1, ToStorage(buf_[i]));
        if (state_ == DataSetState::Edit)
            sqlite3_bind_int64(s, static_cast<int>(buf_.size()) + 1, rowid_);
        if (sqlite3_step(s) != SQLITE_DONE) {
            const int code = sqlite3_extended_errcode(conn_->db());
            // A unique or primary-key clash gives a duplicate-key error; other failures go to
            // conn_->fail.
            if (code == SQLITE_CONSTRAINT_UNIQUE || code == SQLITE_CONSTRAINT_PRIMARYKEY)
                throw KvelorError(QStringLiteral("Duplicitní klíč v tabulce %1").arg(fileNameOf(tableName_)));
            conn_->fail(QStringLiteral("Záznam nelze uložit do tabulky %1").arg(fileNameOf(tableName_)));
        }
    }
    bool viewChanged = true;
    if (state_ == DataSetState::Insert) {
        rowid_ = sqlite3_last_insert_rowid(conn_->db());
        // Only a current, unfiltered view in rowid order lets the new row's place be known without
        // a query.
        if (viewValid_ && whereSql_.isEmpty() && orderFields_.isEmpty()) {
            view_.push_back(rowid_); // the order of addition, unfiltered: it goes last
            pos_ = static_cast<int>(view_.size()) - 1;
        } else {
            invalidateView();
        }
    } else {
        // The view is rebuilt only if an order or filter field changed; otherwise the record keeps
        // its place and only Change::Record is sent.
        viewChanged = std::any_of(viewFields_.begin(), viewFields_.end(), [&](int i) { return buf_[i] != orig_[i]; });
        if (viewChanged)
            invalidateView();
    }
    rowCacheId_ = 0;
    bof_ = eof_ = false;
    state_ = DataSetState::Browse;
    // The buffer holds what was just written, so no read follows.
    bufValid_ = true;
    orig_.clear();
    // Other tables on the same connection drop their views and, while browsing, their buffers.
    for (TTable* t : conn_->users)
        if (t != this)
            t->othersChanged();
    notify(viewChanged ? Change::View : Change::Record);
    announceWrite();
}

void TTable::Cancel()
{
    checkActive();
    if (state_ == DataSetState::Browse)
        return;
    state_ = DataSetState::Browse;
    // The buffer is reloaded on next access, so the stored values replace the abandoned ones.
    bufValid_ = false;
    orig_.clear();
    notify(Change::Record);
}

void TTable::Delete()
{
    checkActive();
    if (state_ == DataSetState::Insert) {
        Cancel();
        return;
    }
    // An edit in progress is dropped, not posted, before the current record is deleted.
    state_ = DataSetState::Browse;
    ensureView();
    if (rowid_ == 0)
        throw KvelorError(QStringLiteral("Tabulka %1 je prázdná").arg(fileNameOf(tableName_)));
    conn_->beginWrite();
    sqlite3_stmt* s = conn_->prepare(QStringLiteral("DELETE FROM %1 WHERE rowid=?").arg(conn_->tableRef()));
    {
        StmtReset r(s);
        sqlite3_bind_int64(s, 1, rowid_);
        if (sqlite3_step(s) != SQLITE_DONE)
            conn_->fail(QStringLiteral("Záznam nelze smazat z tabulky %1").arg(fileNameOf(tableName_)));
    }
    view_.erase(view_.begin() + pos_);
    rowCacheId_ = 0;
    // The record that followed takes the deleted one's place. Deleting the last of three moves to
    // the new last, and deleting the only one leaves position -1.
    setPos(std::min(pos_, static_cast<int>(view_.size()) - 1));
    bof_ = eof_ = view_.empty();
    for (TTable* t : conn_->users)
        if (t != this)
            t->othersChanged();
    notify(Change::View);
    announceWrite();
}

void TTable::EmptyOnOpen()
{
    checkBrowse();
    try {
        const TableConnection::Opening opening(*conn_, fileNameOf(tableName_));
        // An empty table is left unwritten, so that a full disk does not stop the open for nothing.
        bool rows;
        {
            sqlite3_stmt* s = conn_->prepare(QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(conn_->tableRef()));
            StmtReset r(s);
            const int rc = sqlite3_step(s);
            if (rc != SQLITE_ROW && rc != SQLITE_DONE)
                readFailed();
            // A failing read raises an error, while an empty table is left without any write.
            rows = rc == SQLITE_ROW;
        }
        if (rows)
            EmptyTable();
    } catch (...) {
        // Any failure closes the table, so the caller never keeps a half-opened table.
        Close();
        throw;
    }
}

void TTable::EmptyTable()
{
    checkBrowse();
    conn_->beginWrite();
    conn_->exec(QStringLiteral("DELETE FROM %1").arg(conn_->tableRef()));
    // A copy is iterated because notify can reach receivers that close tables, which edits users.
    const auto users = conn_->users;
    for (TTable* t : users) {
        t->view_.clear();
        // Each user gets an empty view marked current, so no query follows.
        t->viewValid_ = true;
        t->pos_ = -1;
        t->rowid_ = 0;
        t->bufValid_ = false;
        t->rowCacheId_ = 0;
        t->bof_ = t->eof_ = true;
        t->notify(Change::View);
    }
    announceWrite();
}

void TTable::announceWrite()
{
    // A copy is iterated for the same reason: a Written receiver may close a table.
    const auto users = conn_->users;
    for (TTable* t : users)
        emit t->Written();
}

void TTable::othersChanged()
{
    invalidateView();
    if (state_ == DataSetState::Browse)
        bufValid_ = false;
    notify(Change::View);
}

void TTable::reloadAfterRollback()
{
    // Discards any pending edit and every cached view and record, so the next access reads the
    // file again.
    state_ = DataSetState::Browse;
    orig_.clear();
    // The layout is re-read only when AddField marked it changed.
    if (layoutChanged_)
        adoptLayout();
    invalidateView();
    bufValid_ = false;
    notify(Change::View);
    emit Written();
}

// --- searching ---

bool TTable::searchFirst(const QString& cond, const QVariantList& binds)
{
    checkBrowse();
    ensureView();
    // The filter and the view's order are applied too, so LIMIT 1 yields the first match in view
    // order.
    sqlite3_stmt* s = conn_->prepare(selectSql(QStringLiteral("rowid"), cond) + QStringLiteral(" LIMIT 1"));
    qint64 found = 0;
    {
        StmtReset r(s);
        BindValues(s, whereBinds_);
        // The search parameters are numbered after the filter's ones, as selectSql places them.
        BindValues(s, binds, static_cast<int>(whereBinds_.size()) + 1);
        const int rc = sqlite3_step(s);
        if (rc == SQLITE_ROW)
            found = sqlite3_column_int64(s, 0);
        else if (rc != SQLITE_DONE)
            readFailed();
    }
    const int i = found ? findRowidInView(found) : -1;
    // A missing match, or one that is absent from the current view, leaves the position unchanged.
    if (i < 0)
        return false;
    setPos(i);
    bof_ = eof_ = false;
    notify(Change::Scroll);
    return true;
}

bool TTable::FindKey(const QVariantList& values)
{
    checkActive();
    if (orderFields_.isEmpty())
        throw KvelorError(QStringLiteral("Tabulka %1 nemá aktivní index").arg(fileNameOf(tableName_)));
    // Fewer values than order fields search on a key prefix: one value for an index on Name;City
    // matches by Name alone.
    if (values.isEmpty() || values.size() > orderFields_.size())
        throw KvelorError(QStringLiteral("Chybný počet hodnot klíče"));
    QStringList conds;
    QVariantList binds;
    for (int i = 0; i < values.size(); ++i) {
        const FieldDef& f = layout_[FindFieldDef(layout_, orderFields_[i])];
        QVariant v = ToFieldValue(f, values[i]);
        // Equal in the Czech order means equal byte for byte; said so, the lookup reads the index.
        const bool text = f.type == FieldType::Alpha || f.type == FieldType::Memo;
        const QString column
            = QuoteIdent(f.name) + (text ? QStringLiteral(" COLLATE ") + QLatin1String(TextCollation) : QString());
        // A null key value compares with IS NULL and binds nothing.
        conds << (v.isNull() ? QuoteIdent(f.name) + QStringLiteral(" IS NULL") : column + QStringLiteral("=?"));
        if (!v.isNull())
            binds << ToStorage(v);
    }
    return searchFirst(conds.join(QStringLiteral(" AND ")), binds);
}

bool TTable::Locate(const QString& fields, const QVariantList& values, LocateOptions options)
{
    checkActive();
    const QStringList names = fields.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (names.isEmpty() || names.size() != values.size())
        throw KvelorError(QStringLiteral("Chybný počet hledaných hodnot"));
    QStringList conds;
    QVariantList binds;
    for (int i = 0; i < names.size(); ++i) {
        const int fi = FindFieldDef(layout_, names[i]);
        if (fi < 0)
            throw KvelorError(QStringLiteral("Pole '%1' nebylo nalezeno").arg(names[i]));
        const FieldDef& f = layout_[fi];
        const bool text = f.type == FieldType::Alpha || f.type == FieldType::Memo;
        if (text) {
            QString v = values[i].toString();
            QString col = BlankAwareColumn(f);
            if (options & loCaseInsensitive) {
                // Both the column and the value are case-folded, so Novák finds NOVÁK.
                col = QStringLiteral("kv_fold(%1)").arg(col);
                v = v.toCaseFolded();
            }
            if (options & loPartialKey)
                col = QStringLiteral("substr(%1,1,%2)").arg(col).arg(v.toUcs4().size());
            conds << col + QStringLiteral("=?");
            binds << v;
        } else {
            const QVariant v = ToFieldValue(f, values[i]);
            if (v.isNull()) {
                conds << QuoteIdent(f.name) + QStringLiteral(" IS NULL");
            } else {
                conds << QuoteIdent(f.name) + QStringLiteral("=?");
                binds << ToStorage(v);
            }
        }
    }
    return searchFirst(conds.join(QStringLiteral(" AND ")), binds);
}

// --- bookmarks ---

TBookmark TTable::GetBookmark() const
{
    checkActive();
    ensureView();
    // The bookmark is the current rowid, 0 when there is no record.
    return { rowid_ };
}

bool TTable::BookmarkValid(const TBookmark& b) const
{
    if (!Active() || !b.valid())
        return false;
    ensureView();
    // Valid only while the record is in the current view; a filter that hides it invalidates the
    // bookmark.
    return findRowidInView(b.rowid) >= 0;
}

void TTable::GotoBookmark(const TBookmark& b)
{
    checkBrowse();
    ensureView();
    const int i = b.valid() ? findRowidInView(b.rowid) : -1;
    // A record that is deleted or filtered out throws instead of moving.
    if (i < 0)
        throw KvelorError(QStringLiteral("Záznam nebyl nalezen"));
    setPos(i);
    bof_ = eof_ = false;
    notify(Change::Scroll);
}

// --- bound controls ---

void TTable::EnableControls()
{
    // disabled_ counts nested disables; the last enable sends one View change, so controls catch
    // up on everything they missed.
    if (disabled_ > 0 && --disabled_ == 0)
        notify(Change::View);
}

void TTable::notify(Change c)
{
    // While controls are disabled, every change notice is dropped.
    if (disabled_ == 0)
        emit DataChanged(c);
}
