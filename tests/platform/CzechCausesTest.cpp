#include "platform/Dbf.h"
#include "platform/Errors.h"
#include "platform/ProgramFolder.h"
#include "platform/Table.h"
#include "platform/TableConnection.h"
#include "platform/TableFiles.h"
#include "support/FullDisk.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFileInfo>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

namespace
{

// A raw connection to a file holding the table t(a UNIQUE) with one row, a = 1.
sqlite3* openCauseTable(const QString& path, int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags, nullptr);
    if (flags & SQLITE_OPEN_CREATE)
        sqlite3_exec(db, "CREATE TABLE IF NOT EXISTS t(a UNIQUE); INSERT OR IGNORE INTO t VALUES (1)", nullptr, nullptr,
            nullptr);
    return db;
}

// What SqliteErrorText says after sql fails on db; db is closed.
QString causeAfter(sqlite3* db, const char* sql)
{
    EXPECT_NE(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    const QString cause = SqliteErrorText(db);
    sqlite3_close(db);
    return cause;
}

// A table file of one field made as the program makes it.
void createTable(const QString& path)
{
    TTable t;
    t.SetTableName(path);
    t.AddFieldDef("a", FieldType::Short);
    t.CreateTable();
}

// Another program's connection to a table file, opened by holdAtPause.
sqlite3* pauseHolder = nullptr;
QByteArray pauseHeldFile;

// Takes the table file pauseHeldFile for another connection when the open pauses before it
// removes a dead journal: after the open's check, before its attach.
void holdAtPause(TablePause pause)
{
    if (pause != TablePause::BeforeDeadJournalRemoval || pauseHolder)
        return;
    sqlite3_open_v2(pauseHeldFile.constData(), &pauseHolder, SQLITE_OPEN_READWRITE, nullptr);
    EXPECT_EQ(sqlite3_exec(pauseHolder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
}

// The error of a table's open.
QString tableOpenError(const QString& path)
{
    TTable t;
    t.SetTableName(path);
    try {
        t.Open();
    } catch (const KvelorError& e) {
        return e.text();
    }
    return QStringLiteral("opened");
}

// --- a VFS over the default one that fails the open or the reads of one table file, or the open of
// its journal ---

sqlite3_vfs* faultBase = nullptr;
QByteArray faultyFile; // the path's end
enum class Fault { Open, Reads, JournalOpen, OpenForWriting };
Fault fault = Fault::Open; // the reads: of its pages after the first
int faultError = 0;
const sqlite3_io_methods* realMethods = nullptr;
sqlite3_io_methods faultyMethods;

int faultyRead(sqlite3_file* f, void* buffer, int n, sqlite3_int64 offset)
{
    constexpr sqlite3_int64 firstPage = 512; // the smallest page there is
    if (offset < firstPage)
        return realMethods->xRead(f, buffer, n, offset);
    errno = faultError;
    return SQLITE_IOERR_READ;
}

int faultyFileControl(sqlite3_file* f, int op, void* arg)
{
    if (op != SQLITE_FCNTL_LAST_ERRNO)
        return realMethods->xFileControl(f, op, arg);
    *static_cast<int*>(arg) = faultError;
    return SQLITE_OK;
}

int faultOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* out)
{
    const bool faulty = name && (flags & SQLITE_OPEN_MAIN_DB) && QByteArray(name).endsWith(faultyFile);
    const bool faultyJournal
        = name && (flags & SQLITE_OPEN_MAIN_JOURNAL) && QByteArray(name).endsWith(faultyFile + "-journal");
    if ((faulty && fault == Fault::Open) || (faultyJournal && fault == Fault::JournalOpen)) {
        f->pMethods = nullptr;
        errno = faultError;
        return SQLITE_CANTOPEN;
    }
    // As the system's VFS does when a file cannot be opened for writing: it opens it for reading.
    if (faulty && fault == Fault::OpenForWriting && (flags & SQLITE_OPEN_READWRITE)) {
        const int rc = faultBase->xOpen(
            faultBase, name, f, (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY, out);
        errno = faultError;
        return rc;
    }
    const int rc = faultBase->xOpen(faultBase, name, f, flags, out);
    if (rc == SQLITE_OK && faulty && fault == Fault::Reads) {
        realMethods = f->pMethods;
        faultyMethods = *realMethods;
        faultyMethods.xRead = faultyRead;
        faultyMethods.xFileControl = faultyFileControl;
        f->pMethods = &faultyMethods;
    }
    return rc;
}

// The text of the open of the table file at path while the system fails what, with error, under
// SQLite.
QString openErrorWithFault(const QString& path, Fault what, int error)
{
    static sqlite3_vfs faulty;
    faultBase = sqlite3_vfs_find(nullptr);
    faulty = *faultBase;
    faulty.zName = "kvfault";
    faulty.xOpen = faultOpen;
    faultyFile = QFile::encodeName(QLatin1Char('/') + QFileInfo(path).fileName());
    fault = what;
    faultError = error;
    sqlite3_vfs_register(&faulty, 1);
    const QString text = tableOpenError(path);
    sqlite3_vfs_register(faultBase, 1);
    sqlite3_vfs_unregister(&faulty);
    return text;
}

// A table file in a folder deeper than a path can name (past PATH_MAX), made and removed by names
// relative to each folder; test gets the table's path.
QString atPathBeyondTheLimit(const QString& folder, const std::function<QString(const QString& path)>& test)
{
    createTable(folder + QStringLiteral("/Data.db"));
    const std::string name(250, 'd');
    std::vector<int> fds { ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY) };
    QString path = folder;
    while (path.size() <= PATH_MAX) {
        ::mkdirat(fds.back(), name.c_str(), 0700);
        fds.push_back(::openat(fds.back(), name.c_str(), O_RDONLY | O_DIRECTORY));
        path += QLatin1Char('/') + QString::fromStdString(name);
    }
    path += QStringLiteral("/Data.db");
    EXPECT_EQ(::renameat(fds.front(), "Data.db", fds.back(), "Data.db"), 0);
    const QString text = test(path);
    ::unlinkat(fds.back(), "Data.db", 0);
    for (size_t i = fds.size() - 1; i > 0; --i) {
        ::close(fds[i]);
        ::unlinkat(fds[i - 1], name.c_str(), AT_REMOVEDIR);
    }
    ::close(fds.front());
    return text;
}

} // namespace

// A cause the user can act on is said in Czech alone and as what it is: a folder at a file's name
// in the same words whoever notices it (Qt or the table layer), a full disk not as a table that
// cannot be read, a table another program holds in one wording at whichever step of the open, and
// a folder another program is opening or committing in as that folder, not as a table held; a
// table file the system fails to open or read under SQLite, or whose path is longer than the system
// takes, by the system's cause, not as damaged, not missing.
TEST(CzechCauses, EachCauseIsSaidInCzechAndInOneWording)
{
    SmallFileSystem disk;
    struct Case {
        const char* what;
        std::function<QString(const QString& folder)> text;
        QString expected; // %1 the folder
        bool onSmallDisk = false;
    };
    const Case cases[] = {
        { "another program holds the table",
            [](const QString& folder) {
                sqlite3* holder = openCauseTable(folder + "/a.db");
                sqlite3_exec(holder, "BEGIN EXCLUSIVE; INSERT INTO t VALUES (2)", nullptr, nullptr, nullptr);
                sqlite3* second = openCauseTable(folder + "/a.db", SQLITE_OPEN_READWRITE);
                const QString cause = causeAfter(second, "SELECT * FROM t");
                sqlite3_close(holder);
                return cause;
            },
            QStringLiteral("soubor používá jiný program") },
        { "another program takes the table between the check and the attach of its open",
            [](const QString& folder) {
                const QString path = folder + "/Data.db";
                createTable(path);
                // An empty journal is dead: the open removes it, and pauses first, before its attach.
                QFile journal(path + "-journal");
                EXPECT_TRUE(journal.open(QIODevice::WriteOnly));
                journal.close();
                pauseHeldFile = QFile::encodeName(path);
                TablePauseHook = holdAtPause;
                const QString text = tableOpenError(path);
                TablePauseHook = nullptr;
                EXPECT_TRUE(pauseHolder) << "no pause before the attach";
                sqlite3_close(pauseHolder);
                pauseHolder = nullptr;
                return text;
            },
            QStringLiteral("Tabulku Data.db používá jiný program") },
        { "another program writes the table when its open takes the lock",
            [](const QString& folder) {
                const QString path = folder + "/Data.db";
                createTable(path);
                sqlite3* holder = openCauseTable(path, SQLITE_OPEN_READWRITE);
                sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
                const QString text = tableOpenError(path);
                sqlite3_close(holder);
                return text;
            },
            QStringLiteral("Tabulku Data.db používá jiný program") },
        { "another program opens a table in the folder of a table renamed",
            [](const QString& folder) {
                createTable(folder + "/Treti.db");
                FolderLock lock(folder);
                const FolderLock::Shared opening(lock);
                try {
                    RenameTable(folder + "/Treti.db", folder + "/Ctvrta.db");
                } catch (const KvelorError& e) {
                    return e.text();
                }
                return QStringLiteral("renamed");
            },
            QStringLiteral("Tabulku Treti.db nyní nelze přejmenovat: ve složce %1 právě otevírá nebo ukládá tabulky "
                           "jiný program") },
        { "a write through a read-only connection",
            [](const QString& folder) {
                sqlite3_close(openCauseTable(folder + "/b.db"));
                return causeAfter(openCauseTable(folder + "/b.db", SQLITE_OPEN_READONLY), "INSERT INTO t VALUES (2)");
            },
            QStringLiteral("do souboru nelze zapisovat") },
        { "a value a unique index refuses",
            [](const QString& folder) {
                return causeAfter(openCauseTable(folder + "/c.db"), "INSERT INTO t VALUES (1)");
            },
            QStringLiteral("hodnota odporuje podmínce uložené v souboru") },
        { "a folder where a file is read",
            [](const QString& folder) {
                QDir(folder).mkdir("Slozka.txt");
                try {
                    ReadWholeFile(folder + "/Slozka.txt");
                } catch (const KvelorError& e) {
                    return e.text();
                }
                return QStringLiteral("read");
            },
            QStringLiteral("Nelze otevřít soubor %1/Slozka.txt: na místě souboru je složka") },
        { "a folder where a table is opened",
            [](const QString& folder) {
                QDir(folder).mkdir("Slozka.db");
                return tableOpenError(folder + "/Slozka.db");
            },
            QStringLiteral("Tabulku Slozka.db nelze otevřít: na místě souboru je složka") },
        { "a full disk at a table's open",
            [](const QString& folder) {
                TTable t;
                t.SetTableName(folder + "/Plny.db");
                t.AddFieldDef("a", FieldType::Short);
                t.CreateTable();
                DiskFiller full(folder);
                return tableOpenError(folder + "/Plny.db");
            },
            QStringLiteral("Tabulku Plny.db nelze otevřít: disk je plný"), true },
        { "a full disk when an open table is emptied",
            [](const QString& folder) {
                createTable(folder + "/Prazdna.db");
                TTable t;
                t.SetTableName(folder + "/Prazdna.db");
                t.Open();
                DiskFiller full(folder);
                try {
                    t.EmptyTable();
                } catch (const KvelorError& e) {
                    return e.text();
                }
                return QStringLiteral("emptied");
            },
            QStringLiteral("Chyba tabulky Prazdna.db: disk je plný"), true },
        { "SQLite cannot open a table file that the program's own open read",
            [](const QString& folder) {
                createTable(folder + "/Vadna.db");
                return openErrorWithFault(folder + "/Vadna.db", Fault::Open, EIO);
            },
            QStringLiteral("Tabulku Vadna.db nelze otevřít: soubor %1/Vadna.db nelze přečíst (chyba při čtení nebo "
                           "zápisu na disk)") },
        { "the disk cannot read a page of a table",
            [](const QString& folder) {
                createTable(folder + "/Necitelna.db");
                return openErrorWithFault(folder + "/Necitelna.db", Fault::Reads, EBADMSG);
            },
            QStringLiteral("Tabulku Necitelna.db nelze otevřít: soubor %1/Necitelna.db nelze přečíst (data na disku "
                           "jsou poškozena)") },
        { "the system cannot open a finished journal beside a table to read it",
            [](const QString& folder) {
                createTable(folder + "/Denik.db");
                // A journal whose header is zeroed belongs to a finished commit: SQLite still opens it
                // to read that header, and takes one it cannot open for one to play back.
                QFile journal(folder + "/Denik.db-journal");
                EXPECT_TRUE(journal.open(QIODevice::WriteOnly));
                journal.write(QByteArray(512, '\0'));
                journal.close();
                return openErrorWithFault(folder + "/Denik.db", Fault::JournalOpen, EMFILE);
            },
            QStringLiteral("Tabulku Denik.db nelze otevřít: soubor %1/Denik.db nelze přečíst (%2)")
                .arg(QStringLiteral("%1"), SystemErrorText(EMFILE)) },
        { "the system opens a table file only for reading",
            [](const QString& folder) {
                createTable(folder + "/Jencteni.db");
                return openErrorWithFault(folder + "/Jencteni.db", Fault::OpenForWriting, ENFILE);
            },
            QStringLiteral("Tabulku Jencteni.db nelze otevřít: %1").arg(SystemErrorText(ENFILE)) },
        { "a table at a path longer than the system takes",
            [](const QString& folder) {
                return atPathBeyondTheLimit(folder, [](const QString& path) {
                    EXPECT_TRUE(TableExists(path)) << "a table that is there is said to be missing";
                    return tableOpenError(path);
                });
            },
            QStringLiteral("Tabulku Data.db nelze otevřít: název souboru nebo cesta je příliš dlouhá") },
    };
    for (const Case& c : cases) {
        if (c.onSmallDisk && !disk.refused().isEmpty()) {
            std::cout << "skipped " << c.what << ": " << disk.refused().toStdString() << std::endl;
            continue;
        }
        const QString folder
            = c.onSmallDisk ? disk.folder() : TestHome() + "/" + QString::fromLatin1(c.what).replace(' ', '_');
        ASSERT_TRUE(QDir().mkpath(folder));
        EXPECT_EQ(c.text(folder), c.expected.contains("%1") ? c.expected.arg(folder) : c.expected) << c.what;
    }
}

// Every cause a file, folder or lock operation returns reads in Czech; the system's English words
// appear only in parentheses after a Czech text, and the text form of a cause (as Qt and SQLite pass
// it on) reads as its code does.
TEST(CzechCauses, EverySystemCauseIsSaidInCzech)
{
    for (const int code :
        { ENOENT, ENOTDIR, EACCES, EPERM, ENOSPC, EDQUOT, EROFS, EISDIR, EIO, EFBIG, ELOOP, ENOLCK, ENAMETOOLONG,
            EMFILE, ENFILE, EXDEV, EBUSY, ETXTBSY, EEXIST, ENOTEMPTY, EINVAL, EAGAIN, EINTR, ENOMEM, ENXIO, ENODEV,
            EBADF, ESTALE, EOVERFLOW, EMLINK, EOPNOTSUPP, ENOSYS, ESPIPE, EDEADLK, ETIMEDOUT, EBADMSG }) {
        const QString english = qt_error_string(code);
        SCOPED_TRACE(english.toStdString());
        const QString czech = SystemErrorText(code);
        EXPECT_FALSE(czech.contains(english, Qt::CaseInsensitive)) << czech.toStdString();
        EXPECT_FALSE(czech.startsWith(QLatin1String("chyba systému"))) << czech.toStdString();
        EXPECT_EQ(SystemErrorText(english), czech);
        EXPECT_EQ(SystemErrorText(QStringLiteral("Nelze zapsat: ") + english), czech);
    }
    // "Too many open files in system" holds EMFILE's words but is ENFILE.
    EXPECT_NE(SystemErrorText(EMFILE), SystemErrorText(ENFILE));
    // A cause nobody foresaw: said as an error of the system, its words as the detail.
    EXPECT_EQ(SystemErrorText(EPROTO), QStringLiteral("chyba systému (%1)").arg(qt_error_string(EPROTO)));
    EXPECT_EQ(SystemErrorText(QStringLiteral("Unknown error")), QStringLiteral("chyba systému (Unknown error)"));
    // A cause already said in Czech stays as it is.
    EXPECT_EQ(SystemErrorText(SystemErrorText(ELOOP)), SystemErrorText(ELOOP));
}

// Whatever stands at a name instead of a file is named in the same words by the table layer, the
// reader of files, the removal of the program's own files and the writer, which replaces nothing
// but a regular file.
TEST(CzechCauses, WhatStandsAtANameIsSaidInOneWordingWhereverItIsMet)
{
    const QString folder = TestHome() + QStringLiteral("/veci");
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/slozka")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder + QStringLiteral("/roura")).constData(), 0600), 0);
    // A device node of the test's own, not the system's: only root makes one.
    const bool root = ::geteuid() == 0;
    const QByteArray device = QFile::encodeName(folder + QStringLiteral("/zarizeni"));
    if (root) {
        ASSERT_EQ(::mknod(device.constData(), S_IFCHR | 0600, makedev(1, 3)), 0);
    }
    struct Case {
        const char* name;
        std::function<bool(const QString& path)> put;
        const char* words;
        bool asRoot = false;
        bool writtenThrough = false; // a write at the name goes into the file the link names
    };
    const Case cases[] = {
        { "a folder", [](const QString& p) { return QDir().mkdir(p); }, "na místě souboru je složka" },
        { "a pipe", [](const QString& p) { return ::mkfifo(QFile::encodeName(p).constData(), 0600) == 0; },
            "na místě souboru je zvláštní soubor" },
        { "a link to a folder", [&](const QString& p) { return QFile::link(folder + QStringLiteral("/slozka"), p); },
            "na místě souboru je odkaz na složku" },
        { "a link to a pipe", [&](const QString& p) { return QFile::link(folder + QStringLiteral("/roura"), p); },
            "na místě souboru je odkaz na zvláštní soubor" },
        { "a link to a device", [&](const QString& p) { return QFile::link(folder + QStringLiteral("/zarizeni"), p); },
            "na místě souboru je odkaz na zařízení", true },
        { "a link to nothing", [&](const QString& p) { return QFile::link(folder + QStringLiteral("/nic"), p); },
            "na místě souboru je odkaz na soubor, který neexistuje", false, true },
        { "a link loop",
            [&](const QString& p) {
                return QFile::link(p + QStringLiteral(".2"), p) && QFile::link(p, p + QStringLiteral(".2"));
            },
            "na místě souboru je odkaz, který nelze sledovat: symbolické odkazy tvoří smyčku" },
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.asRoot && !root) {
            std::cout << "skipped " << c.name << ": needs root" << std::endl;
            continue;
        }
        const QString words = QString::fromUtf8(c.words);
        const QString table = folder + QStringLiteral("/T%1.db").arg(++n);
        const QString file = folder + QStringLiteral("/S%1.txt").arg(n);
        const QString dbf = folder + QStringLiteral("/D%1.dbf").arg(n);
        ASSERT_TRUE(c.put(table) && c.put(file) && c.put(dbf));
        EXPECT_EQ(tableOpenError(table), QStringLiteral("Tabulku T%1.db nelze otevřít: %2").arg(n).arg(words));
        try {
            ReadWholeFile(file);
            ADD_FAILURE() << "read";
        } catch (const KvelorError& e) {
            EXPECT_EQ(e.text(), QStringLiteral("Nelze otevřít soubor %1: %2").arg(file, words));
        }
        try {
            ReadDbf(dbf);
            ADD_FAILURE() << "read as dBase";
        } catch (const KvelorError& e) {
            EXPECT_EQ(e.text(), QStringLiteral("Soubor D%1.dbf nelze otevřít: %2").arg(n).arg(words));
        }
        EXPECT_EQ(RemoveOwnFile(file), words);
        EXPECT_EQ(NotAFileCause(file, AtName::AsItStands), words);
        const QString written = folder + QStringLiteral("/W%1.dat").arg(n);
        ASSERT_TRUE(c.put(written));
        try {
            WriteFileAtomically(written, "novy");
            EXPECT_TRUE(c.writtenThrough) << "written";
        } catch (const KvelorError& e) {
            EXPECT_FALSE(c.writtenThrough) << e.what();
            EXPECT_EQ(e.text(), QStringLiteral("Nelze zapsat soubor %1: %2").arg(written, words));
        }
        if (c.writtenThrough) {
            EXPECT_EQ(ReadWholeFile(written), QByteArray("novy"));
        } else {
            EXPECT_EQ(NotAFileCause(written, AtName::AsItStands), words) << "stays";
        }
    }
    // A link to a file is that file wherever it is read; only a removal names it.
    const QString real = folder + QStringLiteral("/soubor.txt");
    WriteFileAtomically(real, "obsah");
    ASSERT_TRUE(QFile::link(real, folder + QStringLiteral("/odkaz.txt")));
    EXPECT_EQ(ReadWholeFile(folder + QStringLiteral("/odkaz.txt")), QByteArray("obsah"));
    EXPECT_EQ(
        RemoveOwnFile(folder + QStringLiteral("/odkaz.txt")), QStringLiteral("na místě souboru je odkaz na soubor"));
    EXPECT_TRUE(QFileInfo::exists(real));
}
