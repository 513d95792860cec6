#include "platform/TableConnection.h"

#include "platform/Dates.h"
#include "platform/Errors.h"
#include "platform/ProgramFolder.h"
#include "platform/TableCheck.h"
#include "platform/TableFiles.h"
#include "platform/TextKeyOrder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <exception>
#include <map>

namespace
{

std::map<QString, std::weak_ptr<TableConnection>>& registry()
{
    static std::map<QString, std::weak_ptr<TableConnection>> r;
    return r;
}

// Case folding for Locate without regard to letter case (SQLite's own lower() knows ASCII only).
void foldFunction(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    const unsigned char* t = sqlite3_value_text(argv[0]);
    if (!t) {
        sqlite3_result_null(ctx);
        return;
    }
    const QByteArray folded = QString::fromUtf8(reinterpret_cast<const char*>(t)).toCaseFolded().toUtf8();
    sqlite3_result_text(ctx, folded.constData(), static_cast<int>(folded.size()), SQLITE_TRANSIENT);
}

} // namespace

// One SQLite connection whose main database is an empty anchor file on disk and to which the table
// files of one group are attached. SQLite writes the super-journal of a commit over several
// attached files beside the main database, so the anchor lives in the folder of the tables.
class TableHost
{
public:
    ~TableHost();
    sqlite3* db = nullptr;
    QString group;
    QString anchor;
    int anchorClaim = -1; // the locked descriptor that keeps the anchor this program's
    std::unique_ptr<FolderLock> folderLock;
    int attached = 0;
    bool inTx = false;
    std::vector<std::weak_ptr<TableConnection>> files;
};

namespace
{

struct TxState {
    int depth = 0;
    // Written files and memory tables, in the order of their first write.
    std::vector<std::shared_ptr<TableConnection>> joined;
    // The connection that carries the scope's writes to files.
    std::shared_ptr<TableHost> host;
    // Every file on that connection stays attached until the scope ends: a detach waits for it.
    std::vector<std::shared_ptr<TableConnection>> keep;
};
TxState& tx()
{
    static TxState s;
    return s;
}

std::vector<std::weak_ptr<TableHost>>& hosts()
{
    static std::vector<std::weak_ptr<TableHost>> h;
    return h;
}

std::map<QString, QString>& groups()
{
    static std::map<QString, QString> g;
    return g;
}

QString groupOf(const QString& path)
{
    const auto it = groups().find(QFileInfo(path).fileName().toCaseFolded());
    return it == groups().end() ? QString() : it->second;
}

int attachLimit(sqlite3* db)
{
    return sqlite3_limit(db, SQLITE_LIMIT_ATTACHED, -1);
}

bool execOk(sqlite3* db, const char* sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool utf8(sqlite3* db)
{
    OwnedStmt s(db, QStringLiteral("PRAGMA main.encoding"));
    return s.s && sqlite3_step(s.s) == SQLITE_ROW
        && qstrcmp(reinterpret_cast<const char*>(sqlite3_column_text(s.s, 0)), "UTF-8") == 0;
}

// Claims an anchor name for this program: the file, made when missing, stays locked while the
// connection lives, so that no other program uses it or removes it. -1 when the name cannot be
// claimed; taken when another program holds it or the file is not this user's to write.
int claimAnchor(const QString& anchor, bool& taken)
{
    const QByteArray native = QFile::encodeName(anchor);
    taken = false;
    for (int attempt = 0; attempt < 3; ++attempt) {
        struct stat named;
        if (::lstat(native.constData(), &named) == 0 && !S_ISREG(named.st_mode))
            return -1;
        const int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0) {
            taken = errno == EACCES && EntryExists(anchor);
            return -1;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            taken = true;
            return -1;
        }
        // A program that ended between the open and the lock removed the name: the lock is on nothing.
        struct stat held;
        if (::fstat(fd, &held) == 0 && ::stat(native.constData(), &named) == 0 && held.st_dev == named.st_dev
            && held.st_ino == named.st_ino)
            return fd;
        ::close(fd);
    }
    return -1;
}

// An anchor of ours that SQLite can use as the main database of a connection: a name held by no
// connection of this program, a regular file (or none yet) that reads as an empty database. One
// left damaged by an earlier run is made anew (emptied, when claimed); a name taken by something
// else is passed over.
sqlite3* openAnchor(const QString& anchor, int claim, QString& error, bool& folderReadOnly)
{
    const QByteArray native = QFile::encodeName(anchor);
    if (const QString cause = NotAFileCause(anchor, AtName::AsItStands); !cause.isEmpty()) {
        error = QStringLiteral("%1 – %2").arg(QFileInfo(anchor).fileName(), cause);
        return nullptr;
    }
    for (int attempt = 0; attempt < 2; ++attempt) {
        sqlite3* db = nullptr;
        const int rc
            = sqlite3_open_v2(native.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, TableVfs()->zName);
        // UTF-8, as the check's connection: an attached file must have the main database's encoding.
        if (rc == SQLITE_OK && sqlite3_db_readonly(db, "main") == 0
            && execOk(db, "SELECT count(*) FROM main.sqlite_master") && utf8(db))
            return db;
        error = SqliteErrorText(db);
        const bool cannotWrite = rc != SQLITE_OK || sqlite3_db_readonly(db, "main") != 0;
        sqlite3_close(db);
        if (cannotWrite && ::access(QFile::encodeName(QFileInfo(anchor).absolutePath()).constData(), W_OK) != 0) {
            error = QStringLiteral("do složky nelze zapisovat");
            folderReadOnly = true;
            return nullptr;
        }
        // Ours, never written, only read: one that does not read is made again.
        if (attempt == 0 && (claim >= 0 ? ::ftruncate(claim, 0) != 0 : !QFile::remove(anchor)))
            return nullptr;
    }
    return nullptr;
}

// A connection of the group with room for one more file and no transaction under way (SQLite
// attaches nothing inside a transaction), or a new one with its anchor in folder.
std::shared_ptr<TableHost> hostFor(const QString& group, const QString& folder)
{
    auto& list = hosts();
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& w) { return w.expired(); }), list.end());
    for (const auto& w : list) {
        auto h = w.lock();
        if (h->group == group && !h->inTx && h->attached < attachLimit(h->db))
            return h;
    }
    // What killed runs left in the folder goes before a group settles in it.
    RemoveOrphanSuperJournals(folder);
    RemoveCheckLeftovers(folder);
    auto h = std::make_shared<TableHost>();
    h->group = group;
    // The lowest anchor name no connection of this program holds: a name left by an earlier run is
    // taken again instead of piling up.
    QStringList taken;
    for (const auto& w : list)
        taken << w.lock()->anchor;
    QString error;
    bool folderReadOnly = false;
    constexpr int anchorNames = 32;
    for (int n = 1; n <= anchorNames && !h->db && !folderReadOnly; ++n) {
        const QString anchor = QDir(folder).absoluteFilePath(AnchorFileName(n));
        if (taken.contains(anchor))
            continue;
        bool takenElsewhere = false;
        const int claim = claimAnchor(anchor, takenElsewhere);
        if (takenElsewhere)
            continue;
        h->db = openAnchor(anchor, claim, error, folderReadOnly);
        if (h->db) {
            h->anchor = anchor;
            h->anchorClaim = claim;
        } else if (claim >= 0) {
            ::close(claim);
        }
    }
    if (!h->db)
        throw KvelorError(QStringLiteral("Nelze otevřít tabulky ve složce %1: %2").arg(folder, error));
    InstallTableFunctions(h->db);
    // Every attached file is locked for this program alone; the anchor is never read or written.
    if (!execOk(h->db, "PRAGMA locking_mode=EXCLUSIVE") || !execOk(h->db, "PRAGMA main.locking_mode=NORMAL"))
        throw KvelorError(QStringLiteral("Nelze otevřít tabulky: ") + SqliteErrorText(h->db));
    h->folderLock = std::make_unique<FolderLock>(folder);
    list.push_back(h);
    return h;
}

} // namespace

// A statement of a private connection, finalized when it leaves scope.
OwnedStmt::OwnedStmt(sqlite3* db, const QString& sql)
{
    const QByteArray u = sql.toUtf8();
    sqlite3_prepare_v2(db, u.constData(), static_cast<int>(u.size()), &s, nullptr);
}

OwnedStmt::~OwnedStmt()
{
    sqlite3_finalize(s);
}

void ReadFieldDefs(sqlite3* db, const QString& schema, std::vector<FieldDef>& fields)
{
    OwnedStmt s(
        db, QStringLiteral("PRAGMA %1.table_info(%2)").arg(schema, QuoteIdent(QString::fromLatin1(InnerTableName))));
    while (s.s && sqlite3_step(s.s) == SQLITE_ROW) {
        FieldDef f;
        f.name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s.s, 1)));
        const QString decl = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s.s, 2)));
        if (!ParseDeclaredType(decl, f.type, f.size))
            throw KvelorError(QStringLiteral("Neznámý typ pole %1: %2").arg(f.name, decl));
        fields.push_back(f);
    }
}

TableHost::~TableHost()
{
    if (inTx)
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    // Only a claimed anchor is known to be this program's; it goes while still locked.
    if (anchorClaim >= 0) {
        ::unlink(QFile::encodeName(anchor).constData());
        ::close(anchorClaim);
    }
    if (!anchor.isEmpty())
        RemoveOrphanSuperJournals(QFileInfo(anchor).absolutePath());
}

void SetTableGroup(const QString& fileName, const QString& group)
{
    groups()[fileName.toCaseFolded()] = group;
}

int MaxTransactionFiles()
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE, nullptr);
    const int n = db ? attachLimit(db) : 0;
    sqlite3_close(db);
    return n;
}

void InstallTableFunctions(sqlite3* db)
{
    sqlite3_create_function(
        db, "kv_fold", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, foldFunction, nullptr, nullptr);
    InstallTextKeyCollation(db);
}

void TableConnection::ReloadUsers(const std::vector<std::shared_ptr<TableConnection>>& conns)
{
    for (const auto& c : conns) {
        const auto users = c->users;
        for (TTable* t : users)
            t->reloadAfterRollback();
    }
}

QString TableConnection::Key(const QString& path)
{
    const QFileInfo fi(path);
    const QString canon = fi.canonicalFilePath();
    return canon.isEmpty() ? fi.absoluteFilePath() : canon;
}

std::shared_ptr<TableConnection> TableConnection::Find(const QString& path)
{
    auto it = registry().find(Key(path));
    if (it == registry().end())
        return nullptr;
    return it->second.lock();
}

namespace
{
// The open's message for the last failure on db: another program holding the file is said in one
// wording at whichever step of the open meets it.
// Why a file cannot be written, given SQLite's system error e: SQLite keeps none for a file the
// system let it open only for reading, nor for a journal it could not open to read, which it takes
// for one to play back and a file open for reading cannot. Their cause is that failed open's.
QString readOnlyCause(int e)
{
    if (e == 0 || e == ENOENT)
        e = LastFailedOpenError();
    return e != 0 && e != ENOENT ? SystemErrorText(e) : QStringLiteral("do souboru nelze zapisovat");
}

QString openFailureText(sqlite3* db, const QString& name)
{
    const int code = sqlite3_errcode(db) & 0xff;
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED)
        return TableBusyText.arg(name);
    return CannotOpenTableText.arg(name) + QStringLiteral(": ") + SqliteErrorText(db);
}
} // namespace

QString TableFilePath(const QString& path)
{
    const QFileInfo fi(path);
    const QString p = FindFileCI(fi.absolutePath(), fi.fileName());
    const QByteArray native = QFile::encodeName(p);
    const QString name = QFileInfo(p).fileName();
    struct stat st;
    if (::lstat(native.constData(), &st) != 0) {
        // A name that cannot be looked at (a path longer than the system takes) is not missing.
        if (const int e = errno; e != ENOENT && e != ENOTDIR)
            throw KvelorError(CannotOpenTableText.arg(name) + QStringLiteral(": ") + SystemErrorText(e));
        return p;
    }
    QString file = p;
    if (const QString cause = NotAFileCause(p); !cause.isEmpty())
        throw KvelorError(CannotOpenTableText.arg(name) + QStringLiteral(": ") + cause);
    if (S_ISLNK(st.st_mode))
        file = QFileInfo(p).canonicalFilePath();
    return file;
}

namespace
{
// A commit writes a journal beside the file and a super-journal beside the anchor: a table whose
// folder or file cannot be written is refused before anything is played back into it.
void refuseUnwritable(const QString& file, const QString& name)
{
    const QString folder = QFileInfo(file).absolutePath();
    if (::access(QFile::encodeName(folder).constData(), W_OK) != 0)
        throw KvelorError(QStringLiteral("Nelze otevřít tabulky ve složce %1: do složky nelze zapisovat (%2)")
                              .arg(QDir::toNativeSeparators(folder), SystemErrorText(errno)));
    if (::access(QFile::encodeName(file).constData(), W_OK) != 0)
        throw KvelorError(QStringLiteral("Tabulku %1 nelze otevřít: do souboru nelze zapisovat (%2)")
                              .arg(name, SystemErrorText(errno)));
}

// True when another program holds a lock on the file: SQLite's locks are POSIX locks on it, and a
// table connection holds one from its open to its close. This program has none on it here, so the
// descriptor's close releases nothing.
bool lockedElsewhere(const QString& file)
{
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct flock probe {
    };
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    const bool locked = ::fcntl(fd, F_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
    ::close(fd);
    return locked;
}

// The name of an open table that is the file under another name (a hard link), or an empty string.
QString openTableOfTheSameFile(const QString& file)
{
    struct stat st;
    if (::stat(QFile::encodeName(file).constData(), &st) != 0)
        return {};
    for (const auto& [key, conn] : registry()) {
        struct stat other;
        if (!conn.expired() && ::stat(QFile::encodeName(key).constData(), &other) == 0 && other.st_dev == st.st_dev
            && other.st_ino == st.st_ino)
            return QFileInfo(key).fileName();
    }
    return {};
}

// The folder of a path, one name however it is reached.
QString tableFolderOf(const QString& path)
{
    return TableConnection::Key(QFileInfo(path).absolutePath());
}

// The folders whose locks guard a table's name: the folder of the name and that of the file it
// names (a link's target), where the file's journal stands.
QStringList guardFolders(const QString& path)
{
    QStringList folders { tableFolderOf(path) };
    try {
        folders << tableFolderOf(TableFilePath(path));
    } catch (const KvelorError&) {
        // a broken link, or not a regular file: only its own name is at stake
    }
    return folders;
}

QString unlockableFolderText(const QString& folder, int error)
{
    return QStringLiteral("Nelze otevřít tabulky ve složce %1: složku nelze zamknout (%2)")
        .arg(QDir::toNativeSeparators(folder), SystemErrorText(error));
}

// A commit's super-journal stands in the folder unnamed by any journal for a while, so its commit
// runs only under the folder's lock: a folder that cannot be locked (its user may write but not
// list it) is refused before anything is played back or written in it.
void refuseUnlockable(const QStringList& folders)
{
    for (const QString& folder : folders)
        if (const FolderLock lock(folder); lock.error() != 0)
            throw KvelorError(unlockableFolderText(folder, lock.error()));
}

// The identity of the file at a path, or {0, 0} when there is none.
std::pair<dev_t, ino_t> fileIdentity(const QString& path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return { 0, 0 };
    return { st.st_dev, st.st_ino };
}

// The locks of folders, held exclusive while it lives: no other program attaches a table file of
// them, commits over them or cleans them up meanwhile.
class ExclusiveFolders
{
public:
    // Takes every lock, waiting up to patience for the opens and commits of other programs to end.
    // False when another program keeps one (folder() says which), or it cannot be taken at all
    // (error() says why).
    bool take(QStringList folders, std::chrono::milliseconds patience)
    {
        folders.sort();
        folders.removeDuplicates(); // two descriptors of one folder would exclude each other
        const auto until = std::chrono::steady_clock::now() + patience;
        for (const QString& folder : folders) {
            auto lock = std::make_unique<FolderLock>(folder);
            if (lock->error() != 0) {
                folder_ = folder;
                error_ = lock->error();
                return false;
            }
            while (!lock->tryLockExclusive()) {
                if (std::chrono::steady_clock::now() >= until) {
                    folder_ = folder;
                    return false;
                }
                ::usleep(5000);
            }
            held_.push_back(std::move(lock));
        }
        return true;
    }
    int error() const { return error_; }
    const QString& folder() const { return folder_; }

private:
    std::vector<std::unique_ptr<FolderLock>> held_; // closed, and so released, with it
    QString folder_;
    int error_ = 0;
};

// True when another program holds the table file a name leads to. A file this program has open
// under another name (a hard link) is not probed: closing the probe would drop this program's locks.
bool heldElsewhere(const QString& path)
{
    try {
        const QString file = TableFilePath(path);
        return EntryExists(file) && openTableOfTheSameFile(file).isEmpty() && lockedElsewhere(file);
    } catch (const KvelorError&) {
        return false;
    }
}

// Another program's open or commit in the folder ends within moments; a table it holds stays held.
constexpr std::chrono::milliseconds ChangePatience { 3000 };

QString heldElsewhereText(const QString& path)
{
    return TableBusyText.arg(QFileInfo(path).fileName());
}
} // namespace

bool ChangeTablesAlone(const QStringList& paths, const QString& action, const std::function<bool()>& change)
{
    QStringList folders;
    for (const QString& path : paths)
        folders << guardFolders(path);
    ExclusiveFolders alone;
    if (!alone.take(folders, ChangePatience)) {
        const QString name = QFileInfo(paths.value(0)).fileName();
        const QString folder = QDir::toNativeSeparators(alone.folder());
        if (alone.error() != 0)
            throw KvelorError(QStringLiteral("Tabulku %1 nelze změnit: složku %2 nelze zamknout (%3)")
                                  .arg(name, folder, SystemErrorText(alone.error())));
        // Another program opens or commits tables of the folder: no table of it need be held.
        throw KvelorError(FolderBusyText.arg(name, action, folder));
    }
    for (const QString& path : paths)
        if (heldElsewhere(path))
            throw KvelorError(heldElsewhereText(path));
    if (TablePauseHook)
        TablePauseHook(TablePause::BeforeTableFileChange);
    return change();
}

std::shared_ptr<TableConnection> TableConnection::Open(const QString& path)
{
    // The name the program knows the table by, which names it in messages and puts it in its group.
    const QString name = QFileInfo(path).fileName();
    const QString file = TableFilePath(path);
    if (auto c = Find(file))
        return c;
    if (!EntryExists(file))
        throw KvelorError(QStringLiteral("Tabulka %1 nebyla nalezena").arg(name));
    const QString key = Key(file);
    // The folder the program names the table in holds the anchor and so the super-journals of its
    // commits, also for a table that is a link into another folder: a folder moved after a crash
    // takes them along, and the linked file's journal finds its partners' there.
    const QString tables = QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath();
    refuseUnwritable(key, name);
    const QStringList guards = guardFolders(path);
    refuseUnlockable(guards);
    if (const QString other = openTableOfTheSameFile(key); !other.isEmpty())
        throw KvelorError(QStringLiteral("Tabulku %1 nelze otevřít: je to tentýž soubor jako otevřená tabulka %2 "
                                         "(pevný odkaz)")
                              .arg(name, other));
    const auto checked = fileIdentity(key);
    CheckTableFile(key, name, tables);
    // A journal SQLite would not play back (empty, or zeroed by a commit in exclusive mode, which
    // SQLite leaves on disk) is dead; gone, it no longer sends the next start's check to a copy of
    // the file. Only before the file is attached and while no other program has it open or can open
    // it: from the lock on, SQLite may hold it open (a journal played back stays open for every
    // later commit), and every open attaches its file under the folder's lock taken shared. Where
    // another program has that lock, the journal stays.
    if (const QString journal = key + JournalSuffix; EntryExists(journal) && !LiveJournal(journal)) {
        ExclusiveFolders alone;
        if (alone.take({ tableFolderOf(key) }, std::chrono::milliseconds(0)) && !lockedElsewhere(key)
            && !LiveJournal(journal)) {
            if (TablePauseHook)
                TablePauseHook(TablePause::BeforeDeadJournalRemoval);
            ::unlink(QFile::encodeName(journal).constData());
        }
    }
    static quint64 serial = 0;
    std::shared_ptr<TableConnection> c(new TableConnection);
    c->path_ = key;
    c->host_ = hostFor(groupOf(path), tables);
    const QString schema = QStringLiteral("f%1").arg(++serial);
    bool locked = false;
    {
        // From the attach, which opens the file, to SQLite's lock on it: a program that removes,
        // renames or replaces the file, or removes its dead journal, tests first that no other
        // program holds it and does so under these folders' locks taken exclusive.
        // The lock of the anchor's folder covers a commit over the anchor and every attached file,
        // for which SQLite writes a super-journal.
        const FolderLock::Shared anchorFolder(*c->host_->folderLock);
        std::vector<std::unique_ptr<FolderLock>> guardLocks;
        std::vector<std::unique_ptr<FolderLock::Shared>> guarded;
        for (const QString& folder : guards) {
            guardLocks.push_back(std::make_unique<FolderLock>(folder));
            guarded.push_back(std::make_unique<FolderLock::Shared>(*guardLocks.back()));
            if (!guarded.back()->held())
                throw KvelorError(unlockableFolderText(folder, guardLocks.back()->error()));
        }
        if (!anchorFolder.held())
            throw KvelorError(
                unlockableFolderText(QFileInfo(c->host_->anchor).absolutePath(), c->host_->folderLock->error()));
        // The name may have been taken from the file checked above, by another program meanwhile.
        if (fileIdentity(key) != checked || TableFilePath(path) != file) {
            if (!EntryExists(file))
                throw KvelorError(QStringLiteral("Tabulka %1 nebyla nalezena").arg(name));
            throw KvelorError(heldElsewhereText(path));
        }
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(c->host_->db, "ATTACH DATABASE ? AS ?", -1, &s, nullptr);
        const QByteArray utf8 = key.toUtf8();
        const QByteArray as = schema.toUtf8();
        sqlite3_bind_text(s, 1, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(s, 2, as.constData(), static_cast<int>(as.size()), SQLITE_TRANSIENT);
        const int rc = sqlite3_step(s);
        sqlite3_finalize(s);
        if (rc != SQLITE_DONE)
            throw KvelorError(openFailureText(c->host_->db, name));
        // From here the destructor detaches the file again when the open fails.
        c->db_ = c->host_->db;
        c->schema_ = QuoteIdent(schema);
        c->tableRef_ = c->schema_ + QLatin1Char('.') + QuoteIdent(QString::fromLatin1(InnerTableName));
        ++c->host_->attached;
        c->host_->files.push_back(c);
        // The system may have let SQLite open the file only for reading (with too many files open,
        // for one): such a table could not be written, and the cause is that of the failed open.
        if (sqlite3_db_readonly(c->db_, as.constData()) != 0)
            throw KvelorError(CannotOpenTableText.arg(name) + QStringLiteral(": ") + readOnlyCause(0));
        // Take the lock now, so a second program is refused at open and not at its first write. A
        // journal left by a crash is played back here (or dropped when its multi-file commit had
        // completed), as the check above played it back on its copy. Nothing else is written
        // before a data set accepts the table (readyForWrites).
        locked = execOk(c->db_, "BEGIN EXCLUSIVE") && execOk(c->db_, "COMMIT");
    }
    if (!locked) {
        // The cause is the failed step's, not the clean-up's.
        const QString text = openFailureText(c->db_, name);
        execOk(c->db_, "ROLLBACK");
        throw KvelorError(text);
    }
    sqlite3_stmt* s = c->prepare(
        QStringLiteral("SELECT count(*) FROM %1.sqlite_master WHERE type='table' AND name=?").arg(c->schema_));
    {
        StmtReset r(s);
        BindValue(s, 1, QString::fromLatin1(InnerTableName));
        if (sqlite3_step(s) != SQLITE_ROW)
            throw KvelorError(openFailureText(c->db_, name));
        if (sqlite3_column_int(s, 0) != 1)
            throw KvelorError(QStringLiteral("Soubor %1 není tabulka tohoto programu").arg(name));
    }
    c->checked_ = true;
    c->schemaName_ = schema;
    registry()[key] = c;
    return c;
}

void TableConnection::readyForWrites(const QString& name)
{
    if (ready_ || !host_)
        return;
    // A multi-file commit is atomic only with a rollback journal.
    {
        sqlite3_stmt* s = prepare(QStringLiteral("PRAGMA %1.journal_mode=DELETE").arg(schema_));
        StmtReset r(s);
        if (sqlite3_step(s) != SQLITE_ROW)
            throw KvelorError(openFailureText(db_, name));
    }
    // An index of text keys built under another order is rebuilt in the same write that records
    // this system's order, so the order recorded never goes without the index built in it.
    if (!execOk(db_, "BEGIN EXCLUSIVE") || !KeepTextKeyOrder(db_, schemaName_) || !execOk(db_, "COMMIT")) {
        // The cause is the failed step's, not the clean-up's.
        const QString text = openFailureText(db_, name);
        execOk(db_, "ROLLBACK");
        throw KvelorError(text);
    }
    ready_ = true;
}

std::shared_ptr<TableConnection> TableConnection::OpenMemory()
{
    std::shared_ptr<TableConnection> c(new TableConnection);
    if (sqlite3_open_v2(":memory:", &c->db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        c->fail(QStringLiteral("Nelze vytvořit pracovní tabulku"));
    InstallTableFunctions(c->db_);
    c->tableRef_ = QuoteIdent(QString::fromLatin1(InnerTableName));
    return c;
}

void TableConnection::endMemoryTransaction(bool commit)
{
    if (!memoryTx_)
        return;
    memoryTx_ = false;
    sqlite3_exec(db_, commit ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr);
}

void TableConnection::finalizeStatements()
{
    for (sqlite3_stmt* s : stmts_)
        sqlite3_finalize(s);
    stmts_.clear();
}

TableConnection::~TableConnection()
{
    finalizeStatements();
    if (host_) {
        if (db_) {
            // The scope that wrote through the connection keeps its files alive, so none is detached
            // inside a transaction.
            if (sqlite3_exec(db_, ("DETACH DATABASE " + schema_.toUtf8()).constData(), nullptr, nullptr, nullptr)
                == SQLITE_OK) {
                --host_->attached;
                if (checked_)
                    RememberCheckedTable(path_);
            }
        }
        auto& f = host_->files;
        f.erase(std::remove_if(f.begin(), f.end(), [](const auto& w) { return w.expired(); }), f.end());
    } else {
        if (memoryTx_)
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
    }
    if (!path_.isEmpty()) {
        auto it = registry().find(path_);
        if (it != registry().end() && it->second.expired())
            registry().erase(it);
    }
}

sqlite3_stmt* TableConnection::prepare(const QString& sql)
{
    auto it = stmts_.find(sql);
    if (it != stmts_.end()) {
        sqlite3_reset(*it);
        sqlite3_clear_bindings(*it);
        return *it;
    }
    sqlite3_stmt* s = nullptr;
    const QByteArray u = sql.toUtf8();
    if (sqlite3_prepare_v2(db_, u.constData(), static_cast<int>(u.size()), &s, nullptr) != SQLITE_OK)
        statementFailed();
    stmts_.insert(sql, s);
    return s;
}

QString SqliteErrorText(sqlite3* db)
{
    if (!db)
        return SystemErrorText(ENOMEM);
    // SQLite refuses to write a file that no longer has its name (renamed or removed under it).
    if (sqlite3_extended_errcode(db) == SQLITE_READONLY_DBMOVED)
        return QStringLiteral("soubor tabulky byl přesunut nebo smazán jiným programem");
    const int code = sqlite3_errcode(db) & 0xff;
    const QString own = QString::fromUtf8(sqlite3_errmsg(db));
    // SQLite's own English text is for whoever mends a damaged file or reports an unknown fault; a
    // cause the user can act on (the disk, the rights, another program, a value) stands alone.
    QString cause;
    switch (code) {
    case SQLITE_FULL:
        return SystemErrorText(ENOSPC);
    case SQLITE_NOMEM:
        return SystemErrorText(ENOMEM);
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
    case SQLITE_READONLY:
    case SQLITE_PERM: {
        int e = sqlite3_system_errno(db);
        if (code == SQLITE_READONLY)
            return readOnlyCause(e);
        // A commit keeps no system error for a file it could not open (its super-journal).
        if (code == SQLITE_CANTOPEN && (e == 0 || e == ENOENT))
            e = LastFailedOpenError();
        if (e != 0 && e != ENOENT)
            return SystemErrorText(e);
        return code == SQLITE_CANTOPEN ? QStringLiteral("soubor nelze otevřít")
                                       : QStringLiteral("soubor nelze přečíst ani zapsat");
    }
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return BusyCause;
    case SQLITE_CONSTRAINT:
        return QStringLiteral("hodnota odporuje podmínce uložené v souboru");
    case SQLITE_TOOBIG:
        return QStringLiteral("hodnota je příliš velká");
    case SQLITE_MISMATCH:
        return QStringLiteral("hodnota nemá typ, který soubor žádá");
    case SQLITE_CORRUPT:
        cause = DamagedCause;
        break;
    case SQLITE_NOTADB:
        cause = NotATableCause;
        break;
    case SQLITE_FORMAT:
        cause = UnknownFormatCause;
        break;
    default:
        if (own.contains(QLatin1String("unsupported file format")) || own.contains(QLatin1String("text encoding")))
            cause = UnknownFormatCause;
        else if (own.startsWith(QLatin1String("no such")))
            cause = QStringLiteral("soubor nemá tvar tabulek tohoto programu");
        else if (own.contains(QLatin1String("malformed")))
            cause = DamagedCause;
        else
            cause = QStringLiteral("chyba tabulky");
        break;
    }
    return WithSqliteDetail(cause, own);
}

bool SqliteCodeIsDamage(int code)
{
    switch (code & 0xff) {
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_NOMEM:
    case SQLITE_FULL:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_INTERRUPT:
        return false;
    default:
        return true;
    }
}

QString WithSqliteDetail(const QString& cause, const QString& sqliteText)
{
    // The check names the file it attaches "f", an open "f1", "f2", ...: names the user never gave.
    static const QRegularExpression banner(QStringLiteral(R"(\*\*\* in database \S+ \*\*\*)"));
    static const QRegularExpression schema(QStringLiteral(R"re((?<![\w."])"?(?:main|f\d*)"?\.(?=["\w]))re"));
    QString detail = sqliteText;
    detail.remove(banner);
    detail.remove(schema);
    detail = detail.simplified();
    return detail.isEmpty() ? cause : QStringLiteral("%1 (%2)").arg(cause, detail);
}

void TableConnection::exec(const QString& sql)
{
    if (sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        statementFailed();
}

void TableConnection::statementFailed() const
{
    // The table is named: a statement runs on a connection that may carry several files.
    if (!opening_.isEmpty())
        fail(CannotOpenTableText.arg(opening_));
    if (memory())
        fail(QStringLiteral("Chyba tabulky"));
    fail(QStringLiteral("Chyba tabulky %1").arg(QFileInfo(path_).fileName()));
}

void TableConnection::fail(const QString& what) const
{
    QString text = what;
    if (db_)
        text += QStringLiteral(": ") + SqliteErrorText(db_);
    throw KvelorError(text);
}

void TableConnection::beginWrite()
{
    dirty = true;
    TxState& t = tx();
    if (t.depth == 0)
        return;
    if (!host_) {
        if (!memoryTx_) {
            exec(QStringLiteral("BEGIN"));
            memoryTx_ = true;
            t.joined.push_back(shared_from_this());
        }
        return;
    }
    if (!t.host) {
        if (sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK)
            statementFailed();
        t.host = host_;
        host_->inTx = true;
        for (const auto& w : host_->files)
            if (auto f = w.lock())
                t.keep.push_back(std::move(f));
    } else if (t.host != host_) {
        // SQLite commits files atomically only on one connection; the operation is refused whole.
        throw KvelorError(QStringLiteral("Tabulku %1 nelze uložit v jedné operaci s ostatními tabulkami (nejvýše %2 "
                                         "souborů jedné hry). Nic nebylo uloženo.")
                              .arg(QFileInfo(path_).fileName())
                              .arg(attachLimit(db_)));
    }
    if (std::find(t.joined.begin(), t.joined.end(), shared_from_this()) == t.joined.end())
        t.joined.push_back(shared_from_this());
}

void TableConnection::readLayout(std::vector<FieldDef>& fields, std::vector<IndexDef>& indexes)
{
    fields.clear();
    indexes.clear();
    const QString t = QuoteIdent(QString::fromLatin1(InnerTableName));
    ReadFieldDefs(db_, schema_, fields);
    sqlite3_stmt* s = nullptr;
    std::vector<std::pair<QString, bool>> list;
    s = prepare(QStringLiteral("PRAGMA %1.index_list(%2)").arg(schema_, t));
    {
        StmtReset r(s);
        while (sqlite3_step(s) == SQLITE_ROW) {
            const QString origin = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 3)));
            if (origin != QLatin1String("c"))
                continue; // only indexes made by CREATE INDEX
            list.emplace_back(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 1))),
                sqlite3_column_int(s, 2) != 0);
        }
    }
    for (const auto& [name, unique] : list) {
        IndexDef d;
        d.name = name;
        QStringList cols;
        bool desc = false;
        s = prepare(QStringLiteral("PRAGMA %1.index_xinfo(%2)").arg(schema_, QuoteIdent(name)));
        StmtReset r(s);
        while (sqlite3_step(s) == SQLITE_ROW) {
            if (sqlite3_column_int(s, 5) == 0)
                continue; // the rowid part of the entry
            cols << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 2)));
            desc = desc || sqlite3_column_int(s, 3) != 0;
        }
        d.fields = cols.join(QLatin1Char(';'));
        d.options = (unique ? ixPrimary : 0u) | (desc ? ixDescending : 0u);
        indexes.push_back(d);
    }
    // SQLite lists indexes newest first; keep the order of creation.
    std::reverse(indexes.begin(), indexes.end());
}

StmtReset::~StmtReset()
{
    sqlite3_reset(s_);
}

void BindValue(sqlite3_stmt* s, int i, const QVariant& v)
{
    if (v.isNull()) {
        sqlite3_bind_null(s, i);
        return;
    }
    switch (v.typeId()) {
    case QMetaType::Bool:
        sqlite3_bind_int(s, i, v.toBool() ? 1 : 0);
        break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::UChar:
    case QMetaType::SChar:
        sqlite3_bind_int64(s, i, v.toLongLong());
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        sqlite3_bind_double(s, i, v.toDouble());
        break;
    case QMetaType::QDate: {
        const QByteArray u = v.toDate().toString(Qt::ISODate).toUtf8();
        sqlite3_bind_text(s, i, u.constData(), static_cast<int>(u.size()), SQLITE_TRANSIENT);
        break;
    }
    default: {
        const QByteArray u = v.toString().toUtf8();
        sqlite3_bind_text(s, i, u.constData(), static_cast<int>(u.size()), SQLITE_TRANSIENT);
    }
    }
}

void BindValues(sqlite3_stmt* s, const QVariantList& v, int first)
{
    for (int i = 0; i < v.size(); ++i)
        BindValue(s, first + i, v[i]);
}

namespace
{
struct IntegerRange {
    qint64 lo, hi;
};

// Money keeps to the whole numbers a double holds exactly, so text and floats convert without loss.
IntegerRange integerRange(FieldType type)
{
    constexpr qint64 moneyLimit = qint64(1) << 53;
    switch (type) {
    case FieldType::Short:
        return { -32768, 32767 };
    case FieldType::Long:
        return { INT32_MIN, INT32_MAX };
    default:
        return { -moneyLimit, moneyLimit };
    }
}

bool parseNumber(const QString& text, double& out)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    out = t.toDouble(&ok);
    return ok && std::isfinite(out);
}

// A stored value that its field cannot hold: the file was written by something else or damaged.
[[noreturn]] void badStored(const FieldDef& f, const QString& value)
{
    throw KvelorError(QStringLiteral("Pole %1 obsahuje hodnotu '%2', která do něj nepatří").arg(f.name, value));
}

QString storedText(sqlite3_stmt* s, int col)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, col)), sqlite3_column_bytes(s, col));
}
} // namespace

QString DamagedTableText(const QString& fileName, const QString& cause)
{
    return QStringLiteral("Soubor %1 nelze přečíst, je poškozen !!!\r").arg(fileName) + cause;
}

bool TableErrorBlamesFileOrOtherProgram(const QString& fileName, const QString& error)
{
    // The check's and the reader's message, the busy table's, or SQLite's causes in any other message.
    return error.contains(DamagedTableText(fileName, {})) || error.contains(TableBusyText.arg(fileName))
        || error.contains(DamagedCause) || error.contains(NotATableCause) || error.contains(BusyCause);
}

QVariant ColumnValue(sqlite3_stmt* s, int col, const FieldDef& f)
{
    const int st = sqlite3_column_type(s, col);
    if (st == SQLITE_NULL)
        return {};
    if (st == SQLITE_BLOB && f.type != FieldType::Alpha && f.type != FieldType::Memo)
        badStored(f, QStringLiteral("BLOB"));
    switch (f.type) {
    case FieldType::Short:
    case FieldType::Long:
    case FieldType::Money: {
        const IntegerRange r = integerRange(f.type);
        qint64 n = 0;
        if (st == SQLITE_INTEGER) {
            n = sqlite3_column_int64(s, col);
        } else {
            const QString t = storedText(s, col);
            double d = 0;
            if (st == SQLITE_FLOAT)
                d = sqlite3_column_double(s, col);
            else if (t.trimmed().isEmpty())
                return {};
            else if (!parseNumber(t, d))
                badStored(f, t);
            if (d != std::trunc(d)) // a fraction, infinity or NaN: this program stores whole numbers here
                badStored(f, t);
            // Compared as a double first: a value beyond every integer has no integer to become.
            if (!(d >= double(r.lo) && d <= double(r.hi)))
                badStored(f, t);
            n = static_cast<qint64>(d);
        }
        if (n < r.lo || n > r.hi)
            badStored(f, QString::number(n));
        return QVariant::fromValue<qint64>(n);
    }
    case FieldType::Number: {
        double d = 0;
        if (st == SQLITE_TEXT) {
            const QString t = storedText(s, col);
            if (t.trimmed().isEmpty())
                return {};
            if (!parseNumber(t, d))
                badStored(f, t);
        } else {
            d = sqlite3_column_double(s, col);
        }
        if (!std::isfinite(d))
            badStored(f, QString::number(d));
        return d;
    }
    case FieldType::Logical:
        if (st == SQLITE_TEXT) {
            const QString t = storedText(s, col).trimmed().toLower();
            if (t.isEmpty())
                return {};
            if (t == QLatin1String("true") || t == QLatin1String("t") || t == QLatin1String("1"))
                return true;
            if (t == QLatin1String("false") || t == QLatin1String("f") || t == QLatin1String("0"))
                return false;
            badStored(f, t);
        }
        return sqlite3_column_double(s, col) != 0;
    case FieldType::Date: {
        if (st != SQLITE_TEXT)
            badStored(f, storedText(s, col));
        const QString t = storedText(s, col);
        if (t.trimmed().isEmpty())
            return {};
        const QDate d = QDate::fromString(t, Qt::ISODate);
        if (!d.isValid())
            badStored(f, t);
        return d;
    }
    case FieldType::Alpha:
    case FieldType::Memo:
        break;
    }
    return storedText(s, col);
}

QString QuoteIdent(const QString& name)
{
    QString q = name;
    q.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

QString DeclaredType(const FieldDef& f)
{
    switch (f.type) {
    case FieldType::Alpha:
        // "TEXT" gives the column text affinity: without it SQLite would turn "007" into 7.
        return QStringLiteral("ALPHA TEXT(%1)").arg(f.size);
    case FieldType::Short:
        return QStringLiteral("SHORT");
    case FieldType::Long:
        return QStringLiteral("LONG");
    case FieldType::Money:
        return QStringLiteral("MONEY");
    case FieldType::Number:
        return QStringLiteral("NUMBER");
    case FieldType::Date:
        return QStringLiteral("DATE");
    case FieldType::Logical:
        return QStringLiteral("LOGICAL");
    case FieldType::Memo:
        return QStringLiteral("MEMO TEXT");
    }
    return {};
}

bool ParseDeclaredType(const QString& decl, FieldType& type, int& size)
{
    static const QRegularExpression alpha(
        QStringLiteral("^ALPHA TEXT\\((\\d+)\\)$"), QRegularExpression::CaseInsensitiveOption);
    const QString d = decl.trimmed().toUpper();
    size = 0;
    if (const auto m = alpha.match(d); m.hasMatch()) {
        type = FieldType::Alpha;
        size = m.captured(1).toInt();
        return true;
    }
    static const std::pair<const char*, FieldType> plain[] = {
        { "SHORT", FieldType::Short },
        { "LONG", FieldType::Long },
        { "MONEY", FieldType::Money },
        { "NUMBER", FieldType::Number },
        { "DATE", FieldType::Date },
        { "LOGICAL", FieldType::Logical },
        { "MEMO TEXT", FieldType::Memo },
    };
    for (const auto& [n, t] : plain)
        if (d == QLatin1String(n)) {
            type = t;
            return true;
        }
    return false;
}

QString BlankAwareColumn(const FieldDef& f)
{
    const QString c = QuoteIdent(f.name);
    switch (f.type) {
    case FieldType::Alpha:
    case FieldType::Memo:
    case FieldType::Date:
        return QStringLiteral("ifnull(%1,'')").arg(c);
    default:
        return QStringLiteral("ifnull(%1,0)").arg(c);
    }
}

namespace
{
[[noreturn]] void badValue(const FieldDef& f, const QVariant& v)
{
    throw KvelorError(QStringLiteral("'%1' není platná hodnota pole %2").arg(v.toString(), f.name));
}
} // namespace

QString GeneralNumberText(double v)
{
    QLocale general;
    general.setNumberOptions(general.numberOptions() | QLocale::OmitGroupSeparator);
    return general.toString(v, 'g', 15);
}

QVariant ToFieldValue(const FieldDef& f, const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return {};
    const bool isText = v.typeId() == QMetaType::QString;
    switch (f.type) {
    case FieldType::Short:
    case FieldType::Long:
    case FieldType::Money: {
        const auto [lo, hi] = integerRange(f.type);
        auto outOfRange = [&](const QString& value) {
            throw KvelorError(QStringLiteral("Hodnota %1 je mimo rozsah pole %2").arg(value, f.name));
        };
        qint64 n = 0;
        if (isText || v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) {
            double d = 0;
            if (isText) {
                if (v.toString().trimmed().isEmpty())
                    return {};
                if (!parseNumber(v.toString(), d) || d != std::trunc(d))
                    badValue(f, v);
            } else {
                d = std::trunc(v.toDouble());
                if (!std::isfinite(d))
                    badValue(f, v);
            }
            // Compared as a double first: a value beyond every integer has no integer to become.
            if (d < double(lo) || d > double(hi))
                outOfRange(GeneralNumberText(d));
            n = static_cast<qint64>(d);
        } else if (v.canConvert<qint64>()) {
            n = v.toLongLong();
        } else {
            badValue(f, v);
        }
        if (n < lo || n > hi)
            outOfRange(QString::number(n));
        return QVariant::fromValue<qint64>(n);
    }
    case FieldType::Number: {
        double d = 0;
        if (isText) {
            if (v.toString().trimmed().isEmpty())
                return {};
            if (!parseNumber(v.toString(), d))
                badValue(f, v);
        } else {
            bool ok = false;
            d = v.toDouble(&ok);
            if (!ok || !std::isfinite(d))
                badValue(f, v);
        }
        return d;
    }
    case FieldType::Logical:
        if (isText) {
            const QString t = v.toString().trimmed().toLower();
            if (t == QLatin1String("true") || t == QLatin1String("t") || t == QLatin1String("1"))
                return true;
            if (t == QLatin1String("false") || t == QLatin1String("f") || t == QLatin1String("0"))
                return false;
            if (t.isEmpty())
                return {};
            badValue(f, v);
        }
        return v.toBool();
    case FieldType::Date: {
        if (v.typeId() == QMetaType::QDate)
            return v.toDate().isValid() ? v : QVariant();
        const QString t = v.toString().trimmed();
        if (t.isEmpty())
            return {};
        if (auto d = ParseDate(t))
            return *d;
        const QDate iso = QDate::fromString(t, Qt::ISODate);
        if (iso.isValid())
            return iso;
        badValue(f, v);
    }
    case FieldType::Alpha:
    case FieldType::Memo: {
        QString s;
        if (v.typeId() == QMetaType::QDate)
            s = FormatShortDate(v.toDate());
        else if (v.typeId() == QMetaType::Double)
            s = GeneralNumberText(v.toDouble());
        else
            s = v.toString();
        if (f.type == FieldType::Alpha && f.size > 0 && s.size() > f.size)
            s.truncate(f.size);
        return s;
    }
    }
    return {};
}

QVariant ToStorage(const QVariant& canonical)
{
    if (canonical.typeId() == QMetaType::QDate)
        return canonical.toDate().toString(Qt::ISODate);
    if (canonical.typeId() == QMetaType::Bool)
        return QVariant::fromValue<qint64>(canonical.toBool() ? 1 : 0);
    return canonical;
}

int FindFieldDef(const std::vector<FieldDef>& fields, const QString& name)
{
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

// --- Transaction ---

namespace
{
// Ends the scope's transaction: commits (or rolls back) the files' connection in one step, then the
// memory tables. Returns the error of a failed commit, after everything was rolled back.
std::exception_ptr finish(bool commit)
{
    TxState& t = tx();
    auto joined = std::move(t.joined);
    auto host = std::move(t.host);
    auto keep = std::move(t.keep);
    t.joined.clear();
    t.host.reset();
    t.keep.clear();
    std::exception_ptr err;
    if (host) {
        host->inTx = false;
        if (commit) {
            // Held while a super-journal of this commit may stand with no journal naming it yet: another
            // program's clean-up passes the folder by meanwhile.
            bool committed = false;
            QString cause;
            {
                const FolderLock::Shared folder(*host->folderLock);
                if (!folder.held())
                    cause = QStringLiteral("složku %1 nelze zamknout (%2)")
                                .arg(QDir::toNativeSeparators(QFileInfo(host->anchor).absolutePath()),
                                    SystemErrorText(host->folderLock->error()));
                else if (sqlite3_exec(host->db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK)
                    committed = true;
                else
                    cause = SqliteErrorText(host->db);
            }
            if (!committed) {
                err = std::make_exception_ptr(InOutError(QStringLiteral("Změny nelze uložit: ") + cause));
                commit = false;
            }
        }
        if (!commit && sqlite3_get_autocommit(host->db) == 0)
            sqlite3_exec(host->db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    for (auto& c : joined)
        c->endMemoryTransaction(commit);
    if (!commit)
        TableConnection::ReloadUsers(joined);
    // Files closed during the scope are detached now, outside the transaction.
    keep.clear();
    return err;
}
} // namespace

Transaction::Transaction()
    : uncaught_(std::uncaught_exceptions())
{
    ++tx().depth;
}

Transaction::~Transaction() noexcept(false)
{
    if (done_)
        return;
    done_ = true;
    const bool unwinding = std::uncaught_exceptions() > uncaught_;
    if (unwinding) {
        Rollback();
        --tx().depth;
        return;
    }
    --tx().depth;
    if (tx().depth == 0)
        if (auto err = finish(true))
            std::rethrow_exception(err);
}

void Transaction::Commit()
{
    if (done_)
        return;
    if (tx().depth != 1)
        return; // an inner scope: the outermost commits
    done_ = true;
    --tx().depth;
    if (auto err = finish(true))
        std::rethrow_exception(err);
}

void Transaction::Rollback()
{
    finish(false);
}

bool Transaction::Active()
{
    return tx().depth > 0;
}

// --- table files ---

namespace
{
QString resolved(const QString& path)
{
    const QFileInfo fi(path);
    return FindFileCI(fi.absolutePath(), fi.fileName());
}

bool isLink(const QString& path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

// The files that travel with a table file: a link's journal belongs to the file it names, not to it.
QStringList sideFiles(const QString& path)
{
    if (isLink(path))
        return {};
    return { path + JournalSuffix, path + WalSuffix };
}
} // namespace

bool TableExists(const QString& path)
{
    // A broken link too, and a name that cannot be looked at: opening it says what it is.
    const int e = EntryLookupError(resolved(path));
    return e != ENOENT && e != ENOTDIR;
}

bool TableInUse(const QString& path)
{
    try {
        return TableConnection::Find(TableFilePath(path)) != nullptr;
    } catch (const KvelorError&) {
        return false;
    }
}

void SettleTable(const QString& path)
{
    try {
        const QString file = TableFilePath(path);
        if (TableConnection::Find(file) || (!LiveJournal(file + JournalSuffix) && !EntryExists(file + WalSuffix)))
            return;
        TableConnection::Open(path); // opening plays the journal back; the connection closes at once
    } catch (const std::exception&) {
    }
}

bool DeleteTable(const QString& path, QString* cause)
{
    const QString p = resolved(path);
    if (TableInUse(p)) {
        if (cause)
            *cause = BusyCause;
        return false;
    }
    return ChangeTablesAlone({ p }, QStringLiteral("smazat"), [&] {
        // A journal or log left beside the file would be played back into a new file of this name.
        for (const QString& side : sideFiles(p))
            ::unlink(QFile::encodeName(side).constData());
        // A link itself, never the file it names.
        if (::unlink(QFile::encodeName(p).constData()) != 0 && errno != ENOENT && cause)
            *cause = errno == EISDIR ? NotAFileCause(p, AtName::AsItStands) : SystemErrorText(errno);
        return !EntryExists(p);
    });
}

namespace
{
bool moveFile(const QString& a, const QString& b)
{
    return ::rename(QFile::encodeName(a).constData(), QFile::encodeName(b).constData()) == 0;
}

// Moves a table file to a new name; with replace, a file under that name is replaced in one step.
bool moveTable(const QString& from, const QString& to, bool replace)
{
    const QString f = resolved(from);
    const QString t = resolved(to);
    if (f == t || !EntryExists(f) || TableInUse(f) || TableInUse(t) || (!replace && EntryExists(t)))
        return false;
    SettleTable(f); // a journal a crash left goes back into its own file before the file moves
    const QString action = replace ? QStringLiteral("dát na místo tabulky %1").arg(QFileInfo(to).fileName())
                                   : QStringLiteral("přejmenovat");
    return ChangeTablesAlone({ f, t }, action, [&] {
        const QStringList sides = sideFiles(f);
        // Over a file that stays in place until the last step, a journal that could not be played
        // back would be played into that file: it is not moved there.
        if (replace && std::any_of(sides.begin(), sides.end(), [](const QString& side) {
                return side.endsWith(WalSuffix) ? EntryExists(side) : LiveJournal(side);
            }))
            return false;
        // A journal or log under the new name without its file belongs to nothing, and one of a file
        // being replaced belongs to that file: SQLite would play either into the file arriving there.
        for (const QString& suffix : { JournalSuffix, WalSuffix }) {
            const QByteArray side = QFile::encodeName(t + suffix);
            if (::unlink(side.constData()) != 0 && errno != ENOENT)
                return false;
        }
        // A journal left by a crash belongs to its table file and must travel with it.
        QStringList moved;
        bool ok = true;
        for (const QString& side : sides) {
            if (!EntryExists(side))
                continue;
            ok = moveFile(side, t + side.mid(f.size()));
            if (!ok)
                break;
            moved << side;
        }
        if (ok && moveFile(f, t))
            return true;
        for (const QString& side : moved)
            moveFile(t + side.mid(f.size()), side);
        return false;
    });
}
} // namespace

bool RenameTable(const QString& from, const QString& to)
{
    return moveTable(from, to, false);
}

bool ReplaceTable(const QString& from, const QString& to)
{
    return moveTable(from, to, true);
}
