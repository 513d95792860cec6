// The check of a table file before the program opens it.
//
// What it reads: the table file, the journal or write-ahead log beside it, and the super-journal a
// journal names. What it may write: only its work folder ".Kvelor.check" beside the table, which it
// empties before and after each use (a later check or start empties what a killed run left there),
// and the record ".Kvelor.checked" of the files that passed. It opens the file as the table
// connections do, attached to a connection with their settings (text encoding, functions, locking),
// through a VFS that opens every file outside the work folder for reading only and deletes none:
// in place when nothing beside the file would be played back and no index of text keys is to be
// rebuilt in a changed order, otherwise on a copy of the file and of its journal or log, on which
// SQLite's recovery and the rebuild run as they would on the file. It holds the
// file's shared lock as SQLite takes it while it reads, so that no SQLite of another program writes
// the file or ends a commit between the copy of the file and that of its journal; a file whose
// stamps still change while it is copied is copied again. Its verdicts: the
// file may be opened; it is refused as damaged (the damaged-table message with its cause); as used
// by another program; or as not checkable, with the cause and the folder that caused it. A file
// that passed and that only this program has changed since (its size, inode and change time and
// those of the files beside it, which only the file system sets, are as they were when the program
// closed it) is not read again, in this run or a later one.
#include "platform/TableCheck.h"

#include "platform/Errors.h"
#include "platform/TableConnection.h"
#include "platform/TableFiles.h"
#include "platform/TextKeyOrder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

#include <sqlite3.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <functional>
#include <map>
#include <set>
#include <thread>
#include <vector>

namespace
{

const QString WorkFolderName = QStringLiteral(".Kvelor.check");
const QString RecordFileName = QStringLiteral(".Kvelor.checked");
const QString CopyName = QStringLiteral("t.db");

// The check's message when the copy that the rebuild of indexes of text keys needs does not fit: %1
// the table, %2 its folder, %3 the cause.
const QString NoRoomToRebuildText = QStringLiteral("Tabulku %1 nelze zkontrolovat: k přestavbě jejího rejstříku "
                                                   "jmen po změně řazení v systému je jednorázově potřeba místo na "
                                                   "její kopii ve složce %2 (%3)");

// No room for the check's copy: the copy's purpose may say more.
class NoRoomForCopy : public KvelorError
{
public:
    NoRoomForCopy(const QString& text, int code)
        : KvelorError(text)
        , code(code)
    {
    }
    int code;
};

[[noreturn]] void damaged(const QString& name, const QString& cause)
{
    throw KvelorError(DamagedTableText(name, cause));
}

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// A failure of the work folder or of a file beside the table, not of the table itself.
[[noreturn]] void cannotCheck(const QString& name, const QString& folder, int code)
{
    const QString cause = SystemErrorText(code);
    switch (code) {
    case ENOSPC:
    case EDQUOT:
        throw NoRoomForCopy(QStringLiteral("Tabulku %1 nelze zkontrolovat: ve složce %2 není místo na její kopii (%3)")
                                .arg(name, native(folder), cause),
            code);
    case EACCES:
    case EPERM:
    case EROFS:
        throw KvelorError(QStringLiteral("Tabulku %1 nelze zkontrolovat: do složky %2 nelze zapisovat (%3)")
                              .arg(name, native(folder), cause));
    default:
        throw KvelorError(
            QStringLiteral("Tabulku %1 nelze zkontrolovat ve složce %2: %3").arg(name, native(folder), cause));
    }
}

// --- the work folder ---

// Removes the regular files of the folder open as fd by their names in it, so that whatever stands
// at the folder's name meanwhile (a link to another folder) is never followed.
void emptyFolder(int fd)
{
    const int listing = ::dup(fd); // the listing takes it over; it shares fd's place in the folder
    DIR* dir = listing >= 0 ? ::fdopendir(listing) : nullptr;
    if (!dir) {
        if (listing >= 0)
            ::close(listing);
        return;
    }
    ::rewinddir(dir);
    while (const dirent* e = ::readdir(dir)) {
        struct stat st;
        if (::fstatat(fd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
            ::unlinkat(fd, e->d_name, 0);
    }
    ::closedir(dir);
}

// The work folder, locked and empty while the object lives; emptied and removed when it ends.
class WorkFolder
{
public:
    WorkFolder(const QString& tableFolder, const QString& name)
        : path(QDir(tableFolder).filePath(WorkFolderName))
    {
        const QByteArray p = QFile::encodeName(path);
        struct stat st;
        // The name is ours: anything else standing there (a file, a link) is taken away, never followed.
        if (::lstat(p.constData(), &st) == 0 && !S_ISDIR(st.st_mode))
            ::unlink(p.constData());
        if (::mkdir(p.constData(), 0700) != 0 && errno != EEXIST)
            cannotCheck(name, tableFolder, errno);
        fd = ::open(p.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            cannotCheck(name, path, errno);
        ::flock(fd, LOCK_EX);
        empty();
    }
    ~WorkFolder()
    {
        empty();
        ::rmdir(QFile::encodeName(path).constData());
        ::close(fd);
    }
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    void empty() const { emptyFolder(fd); }

    QString path;
    int fd = -1;
};

// Writes all of data to fd; 0, or the error that stopped it.
int writeAll(int fd, const char* data, size_t size)
{
    for (size_t done = 0; done < size;) {
        const ssize_t w = ::write(fd, data + done, size - done);
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0)
            return w < 0 ? errno : ENOSPC;
        done += size_t(w);
    }
    return 0;
}

// A table file that cannot be read, with the cause.
[[noreturn]] void cannotRead(const QString& name, const QString& file, const QString& cause)
{
    throw KvelorError(
        QStringLiteral("Tabulku %1 nelze otevřít: soubor %2 nelze přečíst (%3)").arg(name, native(file), cause));
}

[[noreturn]] void cannotRead(const QString& name, const QString& file, int code)
{
    cannotRead(name, file, SystemErrorText(code));
}

// Reads up to n bytes at offset into buffer: the count read, 0 at the end, or -1 with errno set.
using Reader = std::function<ssize_t(char* buffer, size_t n, qint64 offset)>;

// Copies what read gives (the file from) into the work folder; each failure is said in Czech with
// the file or folder at fault.
void copyFrom(const Reader& read, const QString& from, const QString& to, const QString& name, const QString& folder)
{
    const int out = ::open(QFile::encodeName(to).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (out < 0)
        cannotCheck(name, folder, errno);
    std::vector<char> buffer(1 << 20);
    for (qint64 offset = 0;;) {
        const ssize_t n = read(buffer.data(), buffer.size(), offset);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int e = errno;
            ::close(out);
            cannotRead(name, from, e);
        }
        if (n == 0)
            break;
        if (const int e = writeAll(out, buffer.data(), size_t(n))) {
            ::close(out);
            cannotCheck(name, folder, e);
        }
        offset += n;
    }
    if (::close(out) != 0)
        cannotCheck(name, folder, errno);
}

// Copies a file beside the table into the work folder.
void copyInto(const QString& from, const QString& to, const QString& name, const QString& folder)
{
    const int in = ::open(QFile::encodeName(from).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        cannotRead(name, from, errno);
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer { in };
    copyFrom(
        [in](char* buffer, size_t n, qint64 offset) { return ::pread(in, buffer, n, offset); }, from, to, name, folder);
}

// The table file read through SQLite's VFS under the shared lock SQLite takes to read it: while it
// is held no SQLite of another program writes the file, plays its journal back or ends a commit
// (which empties or removes the journal). A writer that holds the file refuses the lock. Every read
// of the file goes through it while it lives: closing another descriptor of the file would drop
// the lock. Where the file system has no locks, the file is read without one.
class HeldTable
{
public:
    HeldTable(const QString& file, const QString& name)
        : file_(file)
        , name_(name)
    {
        // The VFS does not say why a file cannot be opened: a plain open, closed before the lock is
        // taken, tells the cause.
        if (QFile probe(file); !probe.open(QIODevice::ReadOnly))
            throw KvelorError(QStringLiteral("Tabulku %1 nelze otevřít: %2").arg(name, FileErrorText(probe)));
        const QByteArray path = QFile::encodeName(file);
        vfs_ = sqlite3_vfs_find(nullptr);
        filename_ = sqlite3_create_filename(path.constData(), (path + JournalSuffix.toUtf8()).constData(),
            (path + WalSuffix.toUtf8()).constData(), 0, nullptr);
        f_ = static_cast<sqlite3_file*>(sqlite3_malloc(vfs_->szOsFile));
        if (!filename_ || !f_) {
            release();
            cannotRead(name, file, ENOMEM);
        }
        std::memset(f_, 0, size_t(vfs_->szOsFile));
        int out = 0;
        if (vfs_->xOpen(vfs_, filename_, f_, SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_READONLY, &out) != SQLITE_OK) {
            const int code = vfs_->xGetLastError ? vfs_->xGetLastError(vfs_, 0, nullptr) : 0;
            release();
            cannotRead(name, file, code ? SystemErrorText(code) : SystemErrorText(QString()));
        }
        const int rc = f_->pMethods->xLock(f_, SQLITE_LOCK_SHARED);
        if ((rc & 0xff) == SQLITE_BUSY) {
            release();
            throw KvelorError(TableBusyText.arg(name));
        }
        locked_ = rc == SQLITE_OK;
    }
    ~HeldTable() { release(); }
    HeldTable(const HeldTable&) = delete;
    HeldTable& operator=(const HeldTable&) = delete;

    Reader reader() const
    {
        return [this](char* buffer, size_t n, qint64 offset) -> ssize_t {
            const qint64 left = size() - offset;
            const int want = int(std::min<qint64>(qint64(n), std::max<qint64>(left, 0)));
            if (want == 0)
                return 0;
            if (f_->pMethods->xRead(f_, buffer, want, offset) != SQLITE_OK) {
                int e = 0;
                f_->pMethods->xFileControl(f_, SQLITE_FCNTL_LAST_ERRNO, &e);
                errno = e ? e : EIO;
                return -1;
            }
            return want;
        };
    }

    qint64 size() const
    {
        sqlite3_int64 n = 0;
        if (f_->pMethods->xFileSize(f_, &n) != SQLITE_OK)
            cannotRead(name_, file_, EIO);
        return n;
    }

    // The first bytes of the file, fewer when it is shorter.
    QByteArray head(int n) const
    {
        QByteArray bytes(n, '\0');
        const ssize_t got = reader()(bytes.data(), size_t(n), 0);
        if (got < 0)
            cannotRead(name_, file_, errno);
        bytes.truncate(got);
        return bytes;
    }

private:
    void release()
    {
        if (f_ && f_->pMethods) {
            if (locked_)
                f_->pMethods->xUnlock(f_, SQLITE_LOCK_NONE);
            f_->pMethods->xClose(f_);
        }
        sqlite3_free(f_);
        f_ = nullptr;
        sqlite3_free_filename(filename_);
        filename_ = nullptr;
    }

    QString file_;
    QString name_;
    sqlite3_vfs* vfs_ = nullptr;
    sqlite3_filename filename_ = nullptr;
    sqlite3_file* f_ = nullptr;
    bool locked_ = false;
};

// --- the checks ---

quint32 bigEndian(const QByteArray& b, int at, int size)
{
    quint32 v = 0;
    for (int i = 0; i < size; ++i)
        v = (v << 8) | static_cast<quint8>(b[at + i]);
    return v;
}

// A header of a file in WAL mode.
bool walHeader(const QByteArray& h)
{
    return h.size() >= 20 && (h[18] == 2 || h[19] == 2);
}

constexpr int HeaderSize = 100;

// The header of a file the check reads with no lock (its copy), and its size.
QByteArray headOfCopy(const QString& file, const QString& name, qint64& size)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        throw KvelorError(QStringLiteral("Tabulku %1 nelze otevřít: %2").arg(name, FileErrorText(f)));
    size = f.size();
    return f.read(HeaderSize);
}

QString pages(qint64 n)
{
    const char* word = n == 1 ? "stránka" : (n >= 2 && n <= 4) ? "stránky" : "stránek";
    return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(word));
}

// SQLite takes a header that disagrees with the file's size for its own to mend and rewrites it
// at the first lock for writing: such a file is refused before SQLite opens it.
void checkHeader(const QByteArray& h, qint64 size, const QString& name)
{
    if (!h.startsWith(QByteArray("SQLite format 3", 16)))
        damaged(name, QStringLiteral("soubor nezačíná hlavičkou tabulky"));
    if (h.size() < HeaderSize)
        damaged(name, QStringLiteral("hlavička souboru je neúplná"));
    const quint32 raw = bigEndian(h, 16, 2);
    const qint64 pageSize = raw == 1 ? 65536 : raw;
    if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0)
        damaged(name, QStringLiteral("hlavička udává neplatnou velikost stránky %1").arg(raw));
    const int writeVersion = static_cast<quint8>(h[18]), readVersion = static_cast<quint8>(h[19]);
    if (writeVersion < 1 || writeVersion > 2 || readVersion < 1 || readVersion > 2)
        damaged(name, QStringLiteral("hlavička udává neznámou verzi formátu %1/%2").arg(writeVersion).arg(readVersion));
    const qint64 count = bigEndian(h, 28, 4);
    if (size % pageSize != 0 || bigEndian(h, 24, 4) != bigEndian(h, 92, 4) || count * pageSize != size)
        damaged(name,
            QStringLiteral("hlavička neodpovídá velikosti souboru (%1 v hlavičce, soubor má %2 B)")
                .arg(pages(count))
                .arg(size));
}

// A connection like a table connection (a main database in UTF-8, the same functions, exclusive
// locking) with one file attached as "f", through the check's VFS: the table file, or its copy in
// the work folder.
class CheckDb
{
public:
    CheckDb(const QString& file, const QString& workFolder, const QString& tablesFolder, const QString& name,
        const QString& table)
        : name_(name)
        , work_(workFolder)
        , table_(table)
    {
        sqlite3_vfs* vfs = SandboxVfs(workFolder, tablesFolder);
        // The destructor does not run for a constructor that throws: the connection is closed here.
        try {
            if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, vfs->zName) != SQLITE_OK)
                failed();
            InstallTableFunctions(db);
            if (!exec("PRAGMA temp_store=MEMORY") || !exec("PRAGMA locking_mode=EXCLUSIVE"))
                failed();
            OwnedStmt s(db, QStringLiteral("ATTACH DATABASE ? AS f"));
            const QByteArray path = file.toUtf8();
            if (s.s)
                sqlite3_bind_text(s.s, 1, path.constData(), int(path.size()), SQLITE_TRANSIENT);
            if (!s.s || sqlite3_step(s.s) != SQLITE_DONE)
                failed();
        } catch (...) {
            sqlite3_close(db);
            throw;
        }
    }
    ~CheckDb() { sqlite3_close(db); }
    CheckDb(const CheckDb&) = delete;
    CheckDb& operator=(const CheckDb&) = delete;

    bool exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

    // The verdict on the connection's last failure: only what SQLite finds in the file calls it
    // damaged; a file the system could not read is said with the system's cause.
    [[noreturn]] void failed() const
    {
        const int code = sqlite3_errcode(db) & 0xff;
        if (code == SQLITE_BUSY || code == SQLITE_LOCKED)
            throw KvelorError(TableBusyText.arg(name_));
        const int system = sqlite3_system_errno(db);
        if (code == SQLITE_FULL)
            cannotCheck(name_, work_, ENOSPC);
        if ((code == SQLITE_IOERR || code == SQLITE_CANTOPEN || code == SQLITE_READONLY || code == SQLITE_PERM)
            && (system == ENOSPC || system == EDQUOT || system == EACCES || system == EPERM || system == EROFS))
            cannotCheck(name_, work_, system);
        if (SqliteCodeIsDamage(sqlite3_errcode(db)))
            damaged(name_, SqliteErrorText(db));
        cannotRead(name_, table_, SqliteErrorText(db));
    }

    sqlite3* db = nullptr;

private:
    QString name_;
    QString work_;
    QString table_;
};

// Reads a file whole as it is attached: SQLite's own check of every page and index, then every
// stored value as its field reads it.
void checkContent(const QString& file, const QString& workFolder, const QString& tablesFolder, const QString& name,
    const QString& table)
{
    CheckDb d(file, workFolder, tablesFolder, name, table);
    {
        OwnedStmt s(d.db, QStringLiteral("PRAGMA f.integrity_check(1)"));
        if (!s.s || sqlite3_step(s.s) != SQLITE_ROW)
            d.failed();
        const QString verdict = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s.s, 0)));
        // A page the system failed to read is named with the code of the failure: no damage SQLite
        // found, said with the system's cause.
        static const QRegularExpression failedPage(QStringLiteral(R"(unable to get the page\. error code=(\d+))"));
        const QRegularExpressionMatch m = failedPage.match(verdict);
        if (const int failure = m.captured(1).toInt(); m.hasMatch() && !SqliteCodeIsDamage(failure)) {
            int system = 0;
            sqlite3_file_control(d.db, "f", SQLITE_FCNTL_LAST_ERRNO, &system);
            cannotRead(name, table, system != 0 ? system : (failure & 0xff) == SQLITE_NOMEM ? ENOMEM : EIO);
        }
        if (verdict != QLatin1String("ok"))
            damaged(name, WithSqliteDetail(DamagedCause, verdict));
    }
    {
        OwnedStmt s(d.db, QStringLiteral("SELECT count(*) FROM f.sqlite_master WHERE type='table' AND name=?"));
        if (!s.s)
            d.failed();
        sqlite3_bind_text(s.s, 1, InnerTableName, -1, SQLITE_STATIC);
        if (sqlite3_step(s.s) != SQLITE_ROW)
            d.failed();
        if (sqlite3_column_int(s.s, 0) != 1)
            throw KvelorError(QStringLiteral("Soubor %1 není tabulka tohoto programu").arg(name));
    }
    std::vector<FieldDef> fields;
    try {
        ReadFieldDefs(d.db, QStringLiteral("f"), fields);
        if (fields.empty())
            throw KvelorError(QStringLiteral("Tabulka nemá žádná pole"));
    } catch (const KvelorError& e) {
        damaged(name, ErrorText(e));
    }
    QStringList cols;
    for (const FieldDef& f : fields)
        cols << QuoteIdent(f.name);
    OwnedStmt s(d.db,
        QStringLiteral("SELECT %1 FROM f.%2")
            .arg(cols.join(QLatin1Char(',')), QuoteIdent(QString::fromLatin1(InnerTableName))));
    if (!s.s)
        d.failed();
    int rc;
    while ((rc = sqlite3_step(s.s)) == SQLITE_ROW) {
        try {
            for (size_t i = 0; i < fields.size(); ++i)
                (void)ColumnValue(s.s, static_cast<int>(i), fields[i]);
        } catch (const KvelorError& e) {
            damaged(name, ErrorText(e));
        }
    }
    if (rc != SQLITE_DONE)
        d.failed();
}

// A journal or log beside the file must be a file SQLite can take.
void checkSideFile(const QString& side, const QString& name)
{
    if (const QString cause = NotAFileCause(side); !cause.isEmpty())
        throw KvelorError(
            QStringLiteral("Tabulku %1 nelze otevřít: %2 – %3").arg(name, QFileInfo(side).fileName(), cause));
}

// --- the stamps of a file and the files beside it, which only the file system sets ---

struct FileStamp {
    bool present = false;
    qint64 dev = 0, ino = 0, size = 0;
    qint64 mtimeSec = 0, mtimeNsec = 0, ctimeSec = 0, ctimeNsec = 0;
    bool operator==(const FileStamp&) const = default;
};
struct TableStamp {
    FileStamp file, journal, wal;
    bool operator==(const TableStamp&) const = default;
};

FileStamp stampOf(const QString& path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return { true, qint64(st.st_dev), qint64(st.st_ino), qint64(st.st_size), st.st_mtim.tv_sec, st.st_mtim.tv_nsec,
        st.st_ctim.tv_sec, st.st_ctim.tv_nsec };
}

TableStamp tableStamp(const QString& file)
{
    return { stampOf(file), stampOf(file + JournalSuffix), stampOf(file + WalSuffix) };
}

// A file with a live journal or a write-ahead log beside it is checked as SQLite leaves it once it
// has played them back: on a copy of the files in the work folder, so that a file refused stays as
// it was, journal and all. The copy's journal names the same super-journal, which is only read.
// The file's lock keeps SQLite's writers out while the files are copied; one that changed them all
// the same (another program merging a write-ahead log into the file) shows in their stamps, and
// the files are copied again.
void checkThroughCopy(const HeldTable& table, const QString& file, const QString& tablesFolder, const QString& name)
{
    const QString tableFolder = QFileInfo(file).absolutePath();
    WorkFolder work(tableFolder, name);
    const QString copy = QDir(work.path).filePath(CopyName);
    constexpr int attempts = 3;
    for (int attempt = 1;; ++attempt) {
        const TableStamp before = tableStamp(file);
        copyFrom(table.reader(), file, copy, name, work.path);
        if (BetweenCheckCopies)
            BetweenCheckCopies();
        for (const QString& side : { JournalSuffix, WalSuffix })
            if (EntryExists(file + side))
                copyInto(file + side, copy + side, name, work.path);
        if (tableStamp(file) == before)
            break;
        work.empty();
        if (attempt == attempts)
            throw KvelorError(TableBusyText.arg(name));
        std::this_thread::sleep_for(std::chrono::milliseconds(50 * attempt));
    }
    qint64 size = 0;
    {
        // The first read plays a journal back (one SQLite finds finished is dropped) or reads the log;
        // the change to a rollback journal, as the open makes it, merges the log into the copy.
        CheckDb d(copy, work.path, tablesFolder, name, file);
        if (!d.exec("PRAGMA f.schema_version"))
            d.failed();
        if (walHeader(headOfCopy(copy, name, size)) || EntryExists(copy + WalSuffix)) {
            OwnedStmt s(d.db, QStringLiteral("PRAGMA f.journal_mode=DELETE"));
            if (!s.s || sqlite3_step(s.s) != SQLITE_ROW)
                d.failed();
        }
        // Indexes of text keys built under another order are rebuilt first, as the open rebuilds them.
        if (!d.exec("BEGIN") || !KeepTextKeyOrder(d.db, QStringLiteral("f")) || !d.exec("COMMIT"))
            d.failed();
    }
    for (const QString& side : { JournalSuffix, WalSuffix, QStringLiteral("-shm") })
        QFile::remove(copy + side);
    const QByteArray head = headOfCopy(copy, name, size);
    checkHeader(head, size, name);
    checkContent(copy, work.path, tablesFolder, name, file);
}

// True when the file has an index of text keys, read as the file is; also when that cannot be read,
// so that the copy gives the verdict.
bool hasTextKeyIndex(const QString& file, const QString& workFolder, const QString& tablesFolder, const QString& name)
{
    CheckDb d(file, workFolder, tablesFolder, name, file);
    QStringList indexes;
    return !TextKeyIndexes(d.db, QStringLiteral("f"), indexes) || !indexes.isEmpty();
}

// --- what passed ---

QString stampText(const TableStamp& t)
{
    QStringList parts;
    for (const FileStamp* f : { &t.file, &t.journal, &t.wal })
        for (const qint64 v :
            { qint64(f->present), f->dev, f->ino, f->size, f->mtimeSec, f->mtimeNsec, f->ctimeSec, f->ctimeNsec })
            parts << QString::number(v);
    return parts.join(QLatin1Char(' '));
}

bool parseStamp(const QString& text, TableStamp& t)
{
    const QStringList parts = text.split(QLatin1Char(' '));
    if (parts.size() != 24)
        return false;
    int i = 0;
    for (FileStamp* f : { &t.file, &t.journal, &t.wal })
        for (qint64* v : { static_cast<qint64*>(nullptr), &f->dev, &f->ino, &f->size, &f->mtimeSec, &f->mtimeNsec,
                 &f->ctimeSec, &f->ctimeNsec }) {
            bool ok = false;
            const qint64 n = parts[i++].toLongLong(&ok);
            if (!ok)
                return false;
            if (v)
                *v = n;
            else
                f->present = n != 0;
        }
    return true;
}

struct Memory {
    std::map<QString, TableStamp> stamps; // by the file's canonical path
    std::set<QString> loadedFolders;
};
Memory& memory()
{
    static Memory m;
    return m;
}

// The folder's record, read once a run: one line a file, its name, a tab and its stamp.
void loadFolder(const QString& folder)
{
    Memory& m = memory();
    if (!m.loadedFolders.insert(folder).second)
        return;
    QFile f(QDir(folder).filePath(RecordFileName));
    if (!f.open(QIODevice::ReadOnly))
        return;
    constexpr qint64 maxRecord = 1 << 20;
    const QStringList lines = QString::fromUtf8(f.read(maxRecord)).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        TableStamp t;
        if (tab <= 0 || line.left(tab).contains(QLatin1Char('/')) || !parseStamp(line.mid(tab + 1), t))
            continue;
        m.stamps.emplace(QDir(folder).filePath(line.left(tab)), t);
    }
}

void saveFolder(const QString& folder)
{
    QString text;
    const QString prefix = folder + QLatin1Char('/');
    for (const auto& [path, stamp] : memory().stamps)
        if (path.startsWith(prefix) && !path.mid(prefix.size()).contains(QLatin1Char('/')))
            text += path.mid(prefix.size()) + QLatin1Char('\t') + stampText(stamp) + QLatin1Char('\n');
    // Only a shortcut: a record that cannot be written means a whole check next time. Whatever
    // stands under the temporary name (a link planted there) is taken away, never followed.
    const QByteArray record = QFile::encodeName(QDir(folder).filePath(RecordFileName));
    const QByteArray tmp = record + ".tmp";
    ::unlink(tmp.constData());
    const int fd = ::open(tmp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return;
    const QByteArray bytes = text.toUtf8();
    bool written = writeAll(fd, bytes.constData(), size_t(bytes.size())) == 0 && ::fsync(fd) == 0;
    written = ::close(fd) == 0 && written;
    if (!written || ::rename(tmp.constData(), record.constData()) != 0)
        ::unlink(tmp.constData());
}

} // namespace

void CheckTableFile(const QString& file, const QString& name, const QString& tablesFolder)
{
    const QString folder = QFileInfo(file).absolutePath();
    loadFolder(folder);
    const auto known = memory().stamps.find(file);
    if (known != memory().stamps.end() && known->second == tableStamp(file))
        return;
    for (const QString& side : { JournalSuffix, WalSuffix })
        checkSideFile(file + side, name);
    const HeldTable table(file, name);
    const QByteArray head = table.head(HeaderSize);
    if (LiveJournal(file + JournalSuffix) || EntryExists(file + WalSuffix) || walHeader(head)) {
        checkThroughCopy(table, file, tablesFolder, name);
        return;
    }
    const QString work = QDir(folder).filePath(WorkFolderName);
    // A file whose text keys were ordered otherwise is checked as the open leaves it: one with an
    // index of text keys on a copy whose indexes are rebuilt in this system's order, any other as it
    // is, since the open only records the order in it.
    if (!TextKeyOrderRecorded(head) && hasTextKeyIndex(file, work, tablesFolder, name)) {
        try {
            checkThroughCopy(table, file, tablesFolder, name);
        } catch (const NoRoomForCopy& e) {
            throw KvelorError(NoRoomToRebuildText.arg(name, native(folder), SystemErrorText(e.code)));
        }
        return;
    }
    checkHeader(head, table.size(), name);
    checkContent(file, work, tablesFolder, name, file);
}

// File times tick coarsely (a few milliseconds, seconds on some file systems): a file changed
// within that tick of the stamp could keep its times. Only a stamp whose files last changed well
// before it was taken is kept.
void RememberCheckedTable(const QString& file)
{
    const TableStamp stamp = tableStamp(file);
    timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    constexpr qint64 settledSeconds = 2;
    bool settled = stamp.file.present;
    for (const FileStamp* f : { &stamp.file, &stamp.journal, &stamp.wal })
        settled = settled && (!f->present || f->ctimeSec + settledSeconds < now.tv_sec);
    const QString folder = QFileInfo(file).absolutePath();
    loadFolder(folder);
    auto& stamps = memory().stamps;
    const auto it = stamps.find(file);
    if (!settled) {
        if (it != stamps.end())
            stamps.erase(it);
        return;
    }
    if (it != stamps.end() && it->second == stamp)
        return;
    stamps[file] = stamp;
    saveFolder(folder);
}

void ForgetCheckedTablesOfThisRun()
{
    memory() = Memory();
}

void RemoveCheckLeftovers(const QString& folder)
{
    const QString path = QDir(folder).filePath(WorkFolderName);
    const QByteArray p = QFile::encodeName(path);
    const int fd = ::open(p.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) { // a check under way elsewhere keeps its files
        emptyFolder(fd);
        ::rmdir(p.constData());
    }
    ::close(fd);
}
