// One transaction over several table files: a process killed at any moment of the commit leaves all
// files before it or all after it, whichever file is opened first afterwards; a transaction that
// would need more files than one connection can carry is refused whole.
#include "platform/Errors.h"
#include "platform/ProgramFolder.h"
#include "platform/Table.h"
#include "platform/TableFiles.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>

namespace
{

// The folder of the two files: the test's program folder unless a test names another.
QString commitFolder;

// Puts the files into folder while it lives.
struct InFolder {
    explicit InFolder(const QString& folder)
    {
        commitFolder = folder;
        QDir().mkpath(folder);
    }
    ~InFolder() { commitFolder.clear(); }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;
};

QString commitTestFile(const QString& name)
{
    return QDir(commitFolder.isEmpty() ? TestHome() : commitFolder).filePath(name);
}

// --- a VFS that kills the process before its k-th sync ---

struct ShimFile {
    sqlite3_file base;
    sqlite3_file* real;
    bool super;
    bool table;
};
sqlite3_vfs* realVfs = nullptr;
int syncsBeforeKill = 0;
// Kills the process before the first sync of a table file instead (its pages written).
bool killAtTableSync = false;

// A pause at the sync of a super-journal: the process says so on one pipe, waits for a word on
// the other, and is then killed before its k-th sync from there on.
struct Pause {
    int say = -1;
    int wait = -1;
    int killAt = 0;
};
Pause pauseAtSuper;

sqlite3_file* real(sqlite3_file* f)
{
    return reinterpret_cast<ShimFile*>(f)->real;
}
int shimClose(sqlite3_file* f)
{
    return real(f)->pMethods->xClose(real(f));
}
int shimRead(sqlite3_file* f, void* b, int n, sqlite3_int64 o)
{
    return real(f)->pMethods->xRead(real(f), b, n, o);
}
int shimWrite(sqlite3_file* f, const void* b, int n, sqlite3_int64 o)
{
    return real(f)->pMethods->xWrite(real(f), b, n, o);
}
int shimTruncate(sqlite3_file* f, sqlite3_int64 n)
{
    return real(f)->pMethods->xTruncate(real(f), n);
}
int shimSync(sqlite3_file* f, int flags)
{
    if (reinterpret_cast<ShimFile*>(f)->super && pauseAtSuper.say >= 0) {
        char c = 0;
        (void)!::write(pauseAtSuper.say, &c, 1);
        (void)!::read(pauseAtSuper.wait, &c, 1);
        pauseAtSuper.say = -1;
        syncsBeforeKill = pauseAtSuper.killAt;
    }
    if (--syncsBeforeKill == 0 || (killAtTableSync && reinterpret_cast<ShimFile*>(f)->table))
        raise(SIGKILL);
    return real(f)->pMethods->xSync(real(f), flags);
}
int shimFileSize(sqlite3_file* f, sqlite3_int64* n)
{
    return real(f)->pMethods->xFileSize(real(f), n);
}
int shimLock(sqlite3_file* f, int l)
{
    return real(f)->pMethods->xLock(real(f), l);
}
int shimUnlock(sqlite3_file* f, int l)
{
    return real(f)->pMethods->xUnlock(real(f), l);
}
int shimCheckReserved(sqlite3_file* f, int* r)
{
    return real(f)->pMethods->xCheckReservedLock(real(f), r);
}
int shimFileControl(sqlite3_file* f, int op, void* a)
{
    return real(f)->pMethods->xFileControl(real(f), op, a);
}
int shimSectorSize(sqlite3_file* f)
{
    return real(f)->pMethods->xSectorSize(real(f));
}
int shimDevice(sqlite3_file* f)
{
    return real(f)->pMethods->xDeviceCharacteristics(real(f));
}
const sqlite3_io_methods shimMethods = { 1, shimClose, shimRead, shimWrite, shimTruncate, shimSync, shimFileSize,
    shimLock, shimUnlock, shimCheckReserved, shimFileControl, shimSectorSize, shimDevice, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr };

int shimOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* out)
{
    auto* s = reinterpret_cast<ShimFile*>(f);
    s->real = reinterpret_cast<sqlite3_file*>(s + 1);
    s->super = (flags & SQLITE_OPEN_SUPER_JOURNAL) != 0;
    s->table = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    std::memset(s->real, 0, static_cast<size_t>(realVfs->szOsFile));
    const int rc = realVfs->xOpen(realVfs, name, s->real, flags, out);
    s->base.pMethods = s->real->pMethods ? &shimMethods : nullptr;
    return rc;
}

// Kills the process before the k-th sync of any file it writes.
void installKillAtSync(int k)
{
    static sqlite3_vfs shim;
    realVfs = sqlite3_vfs_find(nullptr);
    shim = *realVfs;
    shim.zName = "kvkill";
    shim.szOsFile = static_cast<int>(sizeof(ShimFile)) + realVfs->szOsFile;
    shim.xOpen = shimOpen;
    syncsBeforeKill = k;
    sqlite3_vfs_register(&shim, 1);
}

// --- two files of one group: bets and their player's fund ---

const QString betsFile = QStringLiteral("KillSazky.db");
const QString fundFile = QStringLiteral("KillHraci.db");
constexpr int initialFund = 1000;
constexpr int newBets = 50;

// The tables the program names, or symbolic links of those names to files of other names elsewhere.
void createFiles(bool throughLinks)
{
    SetTableGroup(betsFile, QStringLiteral("kill"));
    SetTableGroup(fundFile, QStringLiteral("kill"));
    QString betsTarget = commitTestFile(betsFile), fundTarget = commitTestFile(fundFile);
    if (throughLinks) {
        QDir(commitTestFile({})).mkpath(QStringLiteral("cil"));
        betsTarget = commitTestFile(QStringLiteral("cil/s.db"));
        fundTarget = commitTestFile(QStringLiteral("cil/h.db"));
        // The names the files go by elsewhere: the links' names put them in one group.
        SetTableGroup(QStringLiteral("s.db"), QStringLiteral("jinde1"));
        SetTableGroup(QStringLiteral("h.db"), QStringLiteral("jinde2"));
    }
    TTable bets;
    bets.SetTableName(betsTarget);
    bets.AddFieldDef("Cislo", FieldType::Long);
    bets.AddFieldDef("Cena", FieldType::Money);
    bets.CreateTable();
    TTable fund;
    fund.SetTableName(fundTarget);
    fund.AddFieldDef("Jmeno", FieldType::Alpha, 30);
    fund.AddFieldDef("Stav", FieldType::Money);
    fund.CreateTable();
    fund.Open();
    fund.Append();
    fund.FieldByName("Jmeno").SetAsString("Eva");
    fund.FieldByName("Stav").SetAsInteger(initialFund);
    fund.Post();
    if (throughLinks) {
        ASSERT_TRUE(QFile::link(betsTarget, commitTestFile(betsFile)));
        ASSERT_TRUE(QFile::link(fundTarget, commitTestFile(fundFile)));
    }
}

// A booking: newBets more rows of 10 Kč and the fund debited by their price, in one scope.
void book()
{
    TTable bets;
    bets.SetTableName(commitTestFile(betsFile));
    bets.Open();
    TTable fund;
    fund.SetTableName(commitTestFile(fundFile));
    fund.Open();
    Transaction tx;
    for (int i = 1; i <= newBets; ++i) {
        bets.Append();
        bets.FieldByName("Cislo").SetAsInteger(i);
        bets.FieldByName("Cena").SetAsInteger(10);
        bets.Post();
    }
    fund.First();
    fund.Edit();
    fund.FieldByName("Stav").SetAsInteger(fund.FieldByName("Stav").AsInteger() - 10 * newBets);
    fund.Post();
    tx.Commit();
}

// The booking in a child process killed before its k-th sync; the child's wait status.
int bookKilledAt(int k)
{
    const pid_t pid = fork();
    if (pid == 0) {
        installKillAtSync(k);
        try {
            book();
        } catch (...) {
            _exit(3);
        }
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

int betCount()
{
    TTable bets;
    bets.SetTableName(commitTestFile(betsFile));
    bets.Open();
    return bets.RecordCount();
}

qint64 fundState()
{
    TTable fund;
    fund.SetTableName(commitTestFile(fundFile));
    fund.Open();
    return fund.FieldByName("Stav").AsInteger();
}

} // namespace

// Tables named by symbolic links are journalled beside the files the links name and stay in the
// group of the links' names. A folder named with letters outside ASCII puts bytes above 0x7f into
// the super-journal's name that the journals carry.
TEST(TableCommit, AKillAtAnySyncOfATwoFileCommitLeavesBothFilesAgreeing)
{
    for (const auto& [throughLinks, folder] :
        { std::pair { false, "" }, std::pair { true, "" }, std::pair { false, "Šťastných 10" } }) {
        SCOPED_TRACE(testing::Message() << (throughLinks ? "through links" : "files") << " in '" << folder << "'");
        const InFolder in(QDir(TestHome()).filePath(QString::fromUtf8(folder)));
        int before = 0;
        int after = 0;
        for (int k = 1;; ++k) {
            SCOPED_TRACE(k);
            for (const char* f : { "KillSazky.db", "KillHraci.db", "cil/s.db", "cil/h.db" })
                QFile::remove(commitTestFile(QString::fromLatin1(f)));
            createFiles(throughLinks);
            const int status = bookKilledAt(k);
            const bool killed = WIFSIGNALED(status);
            ASSERT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0));
            // A copy of one file alone, taken after the file was settled, holds a whole state too.
            SettleTable(commitTestFile(betsFile));
            const QString copy = commitTestFile(QStringLiteral("kopie/") + betsFile);
            QDir(commitTestFile({})).mkpath(QStringLiteral("kopie"));
            QFile::remove(copy);
            ASSERT_TRUE(QFile::copy(commitTestFile(betsFile), copy));
            int copiedRows = 0;
            {
                TTable t;
                t.SetTableName(copy);
                t.Open();
                copiedRows = t.RecordCount();
            }
            // Each file opened alone, in turn first, tells the same state.
            int rows = 0;
            qint64 state = 0;
            if (k % 2) {
                rows = betCount();
                state = fundState();
            } else {
                state = fundState();
                rows = betCount();
            }
            EXPECT_EQ(copiedRows, rows);
            if (rows == 0) {
                EXPECT_EQ(state, initialFund);
                ++before;
            } else {
                EXPECT_EQ(rows, newBets);
                EXPECT_EQ(state, initialFund - 10 * newBets);
                ++after;
            }
            if (!killed) {
                // The commit syncs the super-journal, both journals and both files.
                EXPECT_GE(k, 6);
                break;
            }
            ASSERT_LT(k, 100);
        }
        EXPECT_GT(before, 0);
        EXPECT_GT(after, 0);
    }
}

TEST(TableCommit, ATransactionOverMoreFilesThanOneConnectionCarriesIsRefusedWhole)
{
    const int limit = MaxTransactionFiles();
    ASSERT_GE(limit, 2);
    std::vector<std::unique_ptr<TTable>> tables;
    for (int i = 0; i <= limit; ++i) {
        const QString name = QStringLiteral("Mnoho%1.db").arg(i);
        SetTableGroup(name, QStringLiteral("many"));
        auto t = std::make_unique<TTable>();
        t->SetTableName(commitTestFile(name));
        t->AddFieldDef("X", FieldType::Long);
        t->CreateTable();
        t->Open();
        tables.push_back(std::move(t));
    }
    TTable other;
    other.SetTableName(commitTestFile("Jina.db"));
    other.AddFieldDef("X", FieldType::Long);
    other.CreateTable();
    other.Open();

    auto write = [](TTable& t) {
        t.Append();
        t.FieldByName("X").SetAsInteger(1);
        t.Post();
    };
    // limit + 1 files of one group; then two files of different groups.
    for (const bool acrossGroups : { false, true }) {
        SCOPED_TRACE(acrossGroups);
        try {
            Transaction tx;
            if (acrossGroups) {
                write(*tables[0]);
                write(other);
            } else {
                for (auto& t : tables)
                    write(*t);
            }
            ADD_FAILURE() << "not refused";
        } catch (const KvelorError& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("Nic nebylo uloženo"))) << e.what();
        }
        for (auto& t : tables)
            EXPECT_EQ(t->RecordCount(), 0);
        EXPECT_EQ(other.RecordCount(), 0);
    }
    // limit files of one group commit together.
    {
        Transaction tx;
        for (int i = 0; i < limit; ++i)
            write(*tables[static_cast<size_t>(i)]);
    }
    for (int i = 0; i < limit; ++i)
        EXPECT_EQ(tables[static_cast<size_t>(i)]->RecordCount(), 1);
}

namespace
{

// Every file of the folder (tables, journals, anchors, super-journals) but the record of checked
// files, which only saves time.
std::map<QString, QByteArray> folderFiles()
{
    std::map<QString, QByteArray> files;
    const QDir dir(commitTestFile({}));
    for (const QString& e : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (e != QLatin1String(".Kvelor.checked"))
            files[e] = ReadWholeFile(dir.filePath(e));
    return files;
}

void restoreFolder(const std::map<QString, QByteArray>& files)
{
    const QDir dir(commitTestFile({}));
    for (const QString& e : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        QFile::remove(dir.filePath(e));
    for (const auto& [name, bytes] : files)
        WriteFileAtomically(dir.filePath(name), bytes);
}

QStringList superJournals()
{
    QStringList found;
    for (const QString& e : QDir(commitTestFile({})).entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (e.startsWith(QLatin1String(".Kvelor")) && e.contains(QLatin1String("-mj")))
            found << commitTestFile(e);
    return found;
}

// Moves a table of the folder into another folder under another name, a link of its name in its
// place.
void linkInto(const QString& table, const QString& folder)
{
    QDir().mkpath(folder);
    const QString target = QDir(folder).filePath(QStringLiteral("c-") + table);
    ASSERT_TRUE(QFile::rename(commitTestFile(table), target));
    QFile::remove(commitTestFile(table + QStringLiteral("-journal")));
    ASSERT_TRUE(QFile::link(target, commitTestFile(table)));
}

// Fresh files, then a booking killed before its k-th sync; false when the booking ended first.
// Given a table and a folder, that table is a link into the folder.
bool crashAt(int k, const QString& linked = {}, const QString& elsewhere = {})
{
    restoreFolder({});
    createFiles(false);
    if (!linked.isEmpty())
        linkInto(linked, elsewhere);
    return WIFSIGNALED(bookKilledAt(k));
}

} // namespace

// A crash at any point of a two-file commit, with its super-journal then left as it was, emptied or
// overwritten: each file opened first in turn, both come back as before or both as after, or both
// are refused with every file as it was; once both are open no super-journal is left.
TEST(TableCommit, ACrashWithItsSuperJournalLeftEmptiedOrOverwrittenComesBackWhole)
{
    QByteArray noise(200, '\0');
    quint32 seed = 12345;
    for (char& c : noise) {
        seed = seed * 1103515245u + 12345u;
        c = char(seed >> 16);
    }
    struct Tamper {
        const char* what;
        bool overwrite;
        QByteArray bytes;
    };
    const Tamper tampers[] = { { "left", false, {} }, { "emptied", true, {} },
        { "73 times A", true, QByteArray(73, 'A') }, { "noise", true, noise } };
    int tamperedSupers = 0;
    for (int k = 1;; ++k) {
        SCOPED_TRACE(k);
        const bool killed = crashAt(k);
        const auto crashed = folderFiles();
        for (const Tamper& t : tampers) {
            SCOPED_TRACE(t.what);
            restoreFolder(crashed);
            for (const QString& super : superJournals()) {
                if (t.overwrite) {
                    WriteFileAtomically(super, t.bytes);
                    ++tamperedSupers;
                }
            }
            const auto before = folderFiles();
            int rows = -1;
            qint64 state = -1;
            bool betsRefused = false, fundRefused = false;
            auto openBets = [&] {
                try {
                    rows = betCount();
                } catch (const KvelorError&) {
                    betsRefused = true;
                }
            };
            auto openFund = [&] {
                try {
                    state = fundState();
                } catch (const KvelorError&) {
                    fundRefused = true;
                }
            };
            if (k % 2) {
                openBets();
                openFund();
            } else {
                openFund();
                openBets();
            }
            if (betsRefused || fundRefused) {
                EXPECT_TRUE(betsRefused && fundRefused) << "one file refused, the other opened";
                EXPECT_EQ(folderFiles(), before);
            } else {
                const bool old = rows == 0;
                EXPECT_EQ(rows, old ? 0 : newBets);
                EXPECT_EQ(state, old ? initialFund : initialFund - 10 * newBets);
                EXPECT_EQ(superJournals(), QStringList());
                EXPECT_FALSE(QFileInfo::exists(commitTestFile(QStringLiteral(".Kvelor.check"))));
            }
        }
        if (!killed)
            break;
        ASSERT_LT(k, 100);
    }
    EXPECT_GT(tamperedSupers, 0) << "no crash left a super-journal";
}

// After a crash in the middle of a commit, or after a booking that ended: a folder that cannot be
// written (with a writable anchor in it) or a table file that cannot be written is refused with
// that cause, and nothing in the folder changes. Run as another user where the test runs as root.
TEST(TableCommit, AFolderOrFileThatCannotBeWrittenIsRefusedWithItsCauseAndLeftAsItWas)
{
    char folder[] = "/tmp/kvelor-ro-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    ASSERT_EQ(chmod(folder, 0755), 0);
    if (geteuid() == 0) {
        ASSERT_EQ(chown(folder, 65534, 65534), 0); // the other user's folder, which it then cannot write
    }
    commitFolder = QString::fromLocal8Bit(folder);
    const bool root = geteuid() == 0;
    constexpr uid_t nobody = 65534;
    struct Case {
        const char* what;
        bool folderReadOnly;
        const char* says;
    };
    for (const Case& c : { Case { "folder", true, "do složky nelze zapisovat" },
             Case { "file", false, "do souboru nelze zapisovat" } }) {
        for (const bool crashed : { false, true }) {
            SCOPED_TRACE(testing::Message() << c.what << (crashed ? " after a crash" : ""));
            if (crashed) {
                ASSERT_TRUE(crashAt(3));
            } else {
                crashAt(1000);
            }
            WriteFileAtomically(commitTestFile(QStringLiteral(".Kvelor1.tx")), {});
            const QDir dir(commitFolder);
            for (const QString& e : dir.entryList(QDir::Files | QDir::Hidden)) {
                const QByteArray p = QFile::encodeName(dir.filePath(e));
                ASSERT_EQ(chmod(p.constData(), 0666), 0);
                if (root) {
                    ASSERT_EQ(chown(p.constData(), nobody, nobody), 0);
                }
            }
            if (c.folderReadOnly) {
                ASSERT_EQ(chmod(folder, 0555), 0);
            } else {
                ASSERT_EQ(chmod(QFile::encodeName(commitTestFile(betsFile)).constData(), 0444), 0);
            }
            const auto before = folderFiles();
            int fds[2];
            ASSERT_EQ(pipe(fds), 0);
            const pid_t pid = fork();
            if (pid == 0) {
                ::close(fds[0]);
                if (root && (setgid(nobody) != 0 || setuid(nobody) != 0))
                    _exit(4);
                QByteArray said = "opened";
                try {
                    betCount();
                } catch (const KvelorError& e) {
                    said = e.text().toUtf8();
                }
                (void)!write(fds[1], said.constData(), size_t(said.size()));
                _exit(0);
            }
            ::close(fds[1]);
            QByteArray said;
            char buffer[512];
            for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
                said.append(buffer, n);
            ::close(fds[0]);
            int status = 0;
            waitpid(pid, &status, 0);
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            const QString text = QString::fromUtf8(said);
            EXPECT_TRUE(text.contains(QString::fromUtf8(c.says))) << said.toStdString();
            EXPECT_FALSE(text.contains(QStringLiteral("poškozen"))) << said.toStdString();
            ASSERT_EQ(chmod(folder, 0755), 0);
            EXPECT_EQ(folderFiles(), before);
        }
    }
    commitFolder.clear();
    QDir(QString::fromLocal8Bit(folder)).removeRecursively();
}

namespace
{

// The files of the folder this process holds open under a name they no longer have.
QStringList unnamedOpenFiles()
{
    const QString folder = QFileInfo(commitTestFile({})).canonicalFilePath() + QLatin1Char('/');
    QStringList found;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString& fd : fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        char target[4096];
        const ssize_t n = ::readlink(QFile::encodeName(fds.filePath(fd)).constData(), target, sizeof target);
        const QString path = n > 0 ? QFile::decodeName(QByteArray(target, int(n))) : QString();
        if (path.startsWith(folder) && path.endsWith(QLatin1String(" (deleted)")))
            found << path;
    }
    return found;
}

// Both files open, the bets or the fund first, as this process finds them.
struct Seen {
    QString refused;
    int rows = -1;
    qint64 state = -1;
    QStringList unnamed;
};

Seen openBoth(bool betsFirst)
{
    Seen seen;
    try {
        TTable bets;
        bets.SetTableName(commitTestFile(betsFile));
        TTable fund;
        fund.SetTableName(commitTestFile(fundFile));
        TTable* order[] = { &bets, &fund };
        if (!betsFirst)
            std::swap(order[0], order[1]);
        for (TTable* t : order)
            t->Open();
        seen.rows = bets.RecordCount();
        fund.First();
        seen.state = fund.FieldByName("Stav").AsInteger();
        seen.unnamed = unnamedOpenFiles();
    } catch (const KvelorError& e) {
        seen.refused = e.text();
    }
    return seen;
}

// Whole bookings, up to bookings of them, each with its debit; no file held open without a name.
void expectAgreeing(const Seen& seen, int bookings)
{
    ASSERT_TRUE(seen.refused.isEmpty()) << seen.refused.toStdString();
    EXPECT_EQ(seen.rows % newBets, 0) << seen.rows;
    EXPECT_LE(seen.rows, bookings * newBets);
    EXPECT_EQ(seen.state, initialFund - 10 * seen.rows) << seen.rows << " rows";
    EXPECT_TRUE(seen.unnamed.isEmpty()) << "held open without a name: "
                                        << seen.unnamed.join(QLatin1String(", ")).toStdString();
}

} // namespace

namespace
{

// A child that opens both files (playing back what a crash left), says on exit 5 that it holds a
// file of the folder open without a name, and books again, killed before its k-th sync from then
// on or, given a pause, from the pause on.
pid_t startBooking(int k, bool betsFirst, Pause pause = {})
{
    const pid_t pid = fork();
    if (pid == 0) {
        installKillAtSync(-1);
        try {
            TTable bets;
            bets.SetTableName(commitTestFile(betsFile));
            TTable fund;
            fund.SetTableName(commitTestFile(fundFile));
            (betsFirst ? bets : fund).Open();
            (betsFirst ? fund : bets).Open();
            if (!unnamedOpenFiles().isEmpty())
                _exit(5);
            if (pause.say >= 0)
                pauseAtSuper = { pause.say, pause.wait, k };
            else
                syncsBeforeKill = k;
            book();
        } catch (...) {
            _exit(3);
        }
        _exit(0);
    }
    return pid;
}

int waitFor(pid_t pid)
{
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

} // namespace

// True when a journal of the folder would be played back.
bool liveJournalLeft()
{
    for (const QString& e : QDir(commitTestFile({})).entryList({ QStringLiteral("*-journal") }, QDir::Files)) {
        const QByteArray bytes = ReadWholeFile(commitTestFile(e));
        if (!bytes.isEmpty() && bytes[0] != 0)
            return true;
    }
    return false;
}

// In the run that recovered from a crash in the middle of a booking (its journals played back) or
// after a booking that ended (SQLite's emptied journals left beside the files), a second booking
// killed at any sync: both files agree, whichever file each run opened first.
TEST(TableCommit, ASecondCrashInTheRunThatRecoveredLeavesBothFilesAgreeing)
{
    int played = 1;
    while (!crashAt(played) || !liveJournalLeft())
        ASSERT_LT(++played, 100) << "no crash left a journal to play back";
    for (const int first : { played, 1000 }) {
        SCOPED_TRACE(first == played ? "after a playback" : "after a booking that ended");
        crashAt(first);
        const auto crashed = folderFiles();
        for (const bool betsFirst : { true, false }) {
            for (int second = 1;; ++second) {
                SCOPED_TRACE(testing::Message()
                    << "second crash before sync " << second << (betsFirst ? ", bets" : ", fund") << " opened first");
                restoreFolder(crashed);
                const int status = waitFor(startBooking(second, betsFirst));
                ASSERT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0))
                    << "exit " << WEXITSTATUS(status);
                expectAgreeing(openBoth(second % 2), 2);
                if (!WIFSIGNALED(status))
                    break;
                ASSERT_LT(second, 100);
            }
        }
    }
}

namespace
{

// The journals of the folder, whatever they hold.
QStringList journalsLeft()
{
    return QDir(commitTestFile({})).entryList({ QStringLiteral("*-journal") }, QDir::Files | QDir::Hidden);
}

// The fund debited once more in a commit of that file alone.
void debitAlone()
{
    TTable fund;
    fund.SetTableName(commitTestFile(fundFile));
    fund.Open();
    Transaction tx;
    fund.First();
    fund.Edit();
    fund.FieldByName("Stav").SetAsInteger(fund.FieldByName("Stav").AsInteger() - 1);
    fund.Post();
    tx.Commit();
}

} // namespace

// A run that plays back what a crash at any sync of a booking left (the playback of one journal
// reads the other, which names the same super-journal), then books, commits one file
// alone and closes its tables as a normal quit does: no journal is left beside either file.
TEST(TableCommit, ARunThatRecoveredLeavesNoJournalWhenItsTablesClose)
{
    int played = 0;
    for (int k = 1;; ++k) {
        SCOPED_TRACE(testing::Message() << "crash before sync " << k);
        const bool killed = crashAt(k);
        played += liveJournalLeft() ? 1 : 0;
        {
            TTable bets;
            bets.SetTableName(commitTestFile(betsFile));
            TTable fund;
            fund.SetTableName(commitTestFile(fundFile));
            (k % 2 ? bets : fund).Open();
            (k % 2 ? fund : bets).Open();
            book();
            debitAlone();
        }
        EXPECT_EQ(journalsLeft(), QStringList());
        if (!killed)
            break;
        ASSERT_LT(k, 100);
    }
    EXPECT_GT(played, 0) << "no crash left a journal to play back";
}

namespace
{

// A sanitizer reads memory through a pipe of its own: in a child left with too few descriptors for
// it, its check of an object's type fails and stops the child, which says nothing of the program.
const QByteArray SanitizerWithoutDescriptors = "<memory cannot be printed>";

// What a booking says in a child allowed spare free file descriptors: "booked", the text of its
// refusal, "no verdict" where a sanitizer had no descriptor to check with, or how the child ended.
QString bookWithSpareDescriptors(int spare, const QString& errors)
{
    int said[2];
    if (::pipe(said) != 0)
        return QStringLiteral("no pipe");
    const pid_t pid = fork();
    if (pid == 0) {
        ::close(said[0]);
        if (const int e = ::open(QFile::encodeName(errors).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
            e >= 0) {
            ::dup2(e, STDERR_FILENO);
            ::close(e);
        }
        // The limit bounds descriptor numbers, and an open takes the lowest free one: the limit is
        // set just past the spare-th free number, whatever gaps the inherited descriptors leave.
        rlim_t below = 0;
        for (int free = 0; free < spare; ++below)
            if (::fcntl(int(below), F_GETFD) == -1 && errno == EBADF)
                ++free;
        const rlimit limit { below, below };
        QString text = QStringLiteral("booked");
        if (::setrlimit(RLIMIT_NOFILE, &limit) != 0)
            text = QStringLiteral("no limit");
        else
            try {
                book();
            } catch (const KvelorError& e) {
                text = e.text();
            }
        const QByteArray bytes = text.toUtf8();
        (void)!::write(said[1], bytes.constData(), size_t(bytes.size()));
        _exit(0);
    }
    ::close(said[1]);
    QByteArray text;
    char buffer[512];
    for (ssize_t n; (n = ::read(said[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, n);
    ::close(said[0]);
    const int status = waitFor(pid);
    QFile childErrors(errors);
    const QByteArray printed = childErrors.open(QIODevice::ReadOnly) ? childErrors.readAll() : QByteArray();
    if (WIFEXITED(status) && WEXITSTATUS(status) != 0 && printed.contains(SanitizerWithoutDescriptors))
        return QStringLiteral("no verdict");
    std::fputs(printed.constData(), stderr);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return QStringLiteral("the child ended with status %1").arg(status);
    return QString::fromUtf8(text);
}

} // namespace

// After a crash at any sync of a booking, a run with no free file descriptor, then one more each
// time, up to one that books: every refusal says that the program has too many files open, and
// none calls a table damaged, at whichever open (a journal read to see whether it is live, a
// super-journal, the check's copy) the system refused it.
TEST(TableCommit, TooManyOpenFilesAtAnyStepOfARecoveryIsTheCauseSaid)
{
    const QString cause = SystemErrorText(EMFILE);
    const QString errors = QFileInfo(TestHome()).absolutePath() + QStringLiteral("/child-errors.txt");
    for (int k = 1;; ++k) {
        SCOPED_TRACE(testing::Message() << "crash before sync " << k);
        const bool killed = crashAt(k);
        const auto crashed = folderFiles();
        int refused = 0;
        for (int spare = 0;; ++spare) {
            SCOPED_TRACE(testing::Message() << spare << " descriptors to spare");
            restoreFolder(crashed);
            const QString said = bookWithSpareDescriptors(spare, errors);
            if (said == QLatin1String("booked"))
                break;
            ASSERT_LT(spare, 100);
            if (said == QLatin1String("no verdict"))
                continue;
            ++refused;
            EXPECT_TRUE(said.contains(cause)) << said.toStdString();
            EXPECT_FALSE(said.startsWith(DamagedTableText(betsFile, {}))) << said.toStdString();
            EXPECT_FALSE(said.startsWith(DamagedTableText(fundFile, {}))) << said.toStdString();
        }
        EXPECT_GT(refused, 0) << "no budget short of a booking gave a verdict";
        if (!killed)
            break;
        ASSERT_LT(k, 100);
    }
}

// A second program opens and closes a table of the folder while the first waits between writing
// its super-journal and naming it in its journals; the first is then killed before any later sync:
// both files agree, and the second program neither took nor removed the first one's anchor.
TEST(TableCommit, ASecondProgramDuringAMultiFileCommitLeavesItsSuperJournalAndAnchorAlone)
{
    for (int k = 1;; ++k) {
        SCOPED_TRACE(testing::Message() << "killed before sync " << k << " after the pause");
        restoreFolder({});
        createFiles(false);
        {
            TTable other;
            other.SetTableName(commitTestFile(QStringLiteral("Jina.db")));
            other.AddFieldDef("X", FieldType::Long);
            other.CreateTable();
        }
        int say[2], wait[2];
        ASSERT_EQ(pipe(say), 0);
        ASSERT_EQ(pipe(wait), 0);
        const pid_t pid = startBooking(k, k % 2, { say[1], wait[0], k });
        ::close(say[1]);
        ::close(wait[0]);
        char c = 0;
        ASSERT_EQ(::read(say[0], &c, 1), 1) << "no pause at the super-journal";
        const QStringList supers = superJournals();
        ASSERT_EQ(supers.size(), 1);
        const QString anchor = supers[0].left(supers[0].lastIndexOf(QLatin1String("-mj")));
        {
            TTable other;
            other.SetTableName(commitTestFile(QStringLiteral("Jina.db")));
            other.Open();
        }
        EXPECT_TRUE(QFileInfo::exists(anchor));
        EXPECT_EQ(superJournals(), supers);
        ASSERT_EQ(::write(wait[1], &c, 1), 1);
        const int status = waitFor(pid);
        ::close(say[0]);
        ::close(wait[1]);
        ASSERT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0));
        expectAgreeing(openBoth(k % 2), 1);
        if (!WIFSIGNALED(status))
            break;
        ASSERT_LT(k, 100);
    }
}

// A folder moved elsewhere after a crash at any sync of a booking: both files agree, whichever is
// opened first, also where one of them is a link into a folder that stays (its journal beside the
// file the link names, the super-journal in the folder moved).
TEST(TableCommit, AFolderMovedAfterACrashComesBackWhole)
{
    const QString from = QDir(TestHome()).filePath(QStringLiteral("puvodni"));
    const QString to = QDir(TestHome()).filePath(QStringLiteral("jinde/presunuta"));
    const QString elsewhere = QDir(TestHome()).filePath(QStringLiteral("jiná složka"));
    for (const QString& linked : { QString(), betsFile, fundFile }) {
        SCOPED_TRACE(
            linked.isEmpty() ? std::string("files") : (linked + QStringLiteral(" a link elsewhere")).toStdString());
        for (int k = 1;; ++k) {
            SCOPED_TRACE(testing::Message() << "crash before sync " << k);
            QDir(from).removeRecursively();
            QDir(to).removeRecursively();
            QDir(elsewhere).removeRecursively();
            bool killed = false;
            {
                const InFolder in(from);
                killed = crashAt(k, linked, elsewhere);
            }
            QDir().mkpath(QFileInfo(to).absolutePath());
            ASSERT_TRUE(QDir().rename(from, to));
            const InFolder in(to);
            expectAgreeing(openBoth(k % 2), 1);
            if (!killed)
                break;
            ASSERT_LT(k, 100);
        }
    }
}

namespace
{

// A journal that names super as its super-journal: the record SQLite puts at a journal's end.
QByteArray journalNaming(const QString& super)
{
    const QByteArray name = QFile::encodeName(super);
    quint32 sum = 0;
    for (const char c : name)
        sum += quint8(c);
    QByteArray tail;
    for (const quint32 v : { quint32(name.size()), sum })
        for (int shift = 24; shift >= 0; shift -= 8)
            tail += char(v >> shift);
    return QByteArray(512, '\0') + name + tail + QByteArray("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);
}

} // namespace

// The clean-up of a folder's orphaned super-journals, among other things at names of their pattern
// (another user's links to files elsewhere, a named pipe), super-journals that journals name,
// one of them by a path through a link to the folder, and a named pipe of a journal's name, which is
// not read: only the regular files no journal names go, and every file a link names stays as it was.
TEST(TableCommit, TheCleanUpOfSuperJournalsRemovesOnlyOrphanedFilesByTheirOwnNames)
{
    const QDir tables(commitTestFile({}));
    const QDir elsewhere(commitTestFile(QStringLiteral("jinde")));
    ASSERT_TRUE(tables.mkpath(elsewhere.path()));
    ASSERT_TRUE(QFile::link(tables.path(), commitTestFile(QStringLiteral("odkaz"))));
    enum Kind { OrphanFile, OrphanBesideAPipedJournal, NamedFile, NamedThroughFolderLink, LinkElsewhere, NamedPipe };
    const struct {
        const char* name;
        Kind kind;
        bool removed;
        const char* target = nullptr; // of a link, in the other folder
    } cases[] = {
        { ".Kvelor1.tx-mjABCDEF9AB", LinkElsewhere, false, "soubor.txt" },
        { ".Kvelor2.tx-mj4444449AB", LinkElsewhere, false, ".Kvelor1.tx-mj5555559AB" },
        { ".Kvelor3.tx-mj0A0B0C9D1", OrphanFile, true },
        { ".Kvelor4.tx-mj1111119AB", NamedFile, false },
        { ".Kvelor5.tx-mj2222229AB", NamedThroughFolderLink, false },
        { ".Kvelor6.tx-mj3333339AB", NamedPipe, false },
        { ".Kvelor7.tx-mj6666669AB", OrphanBesideAPipedJournal, true },
    };
    const QByteArray userData = "cizí data";
    const QByteArray listing = QFile::encodeName(tables.filePath(QStringLiteral("Nic.db-journal")));
    for (const auto& c : cases) {
        const QString path = tables.filePath(QString::fromLatin1(c.name));
        const QString journal = tables.filePath(QString::fromLatin1(c.name) + QStringLiteral(".db-journal"));
        switch (c.kind) {
        case OrphanBesideAPipedJournal:
            ASSERT_EQ(::mkfifo(QFile::encodeName(journal).constData(), 0600), 0);
            [[fallthrough]];
        case OrphanFile:
            WriteFileAtomically(path, listing);
            break;
        case NamedFile:
            WriteFileAtomically(path, listing);
            WriteFileAtomically(journal, journalNaming(path));
            break;
        case NamedThroughFolderLink:
            WriteFileAtomically(path, listing);
            WriteFileAtomically(journal, journalNaming(commitTestFile(QStringLiteral("odkaz/")) + c.name));
            break;
        case LinkElsewhere:
            WriteFileAtomically(elsewhere.filePath(QString::fromLatin1(c.target)), userData);
            ASSERT_TRUE(QFile::link(elsewhere.filePath(QString::fromLatin1(c.target)), path));
            break;
        case NamedPipe:
            ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
            break;
        }
    }
    RemoveOrphanSuperJournals(tables.path());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EntryExists(tables.filePath(QString::fromLatin1(c.name))), !c.removed);
        if (c.target) {
            const QString target = elsewhere.filePath(QString::fromLatin1(c.target));
            ASSERT_TRUE(QFileInfo::exists(target)) << "the file the link names was removed";
            EXPECT_EQ(ReadWholeFile(target), userData);
        }
    }
}

// --- tables shared with another program ---

namespace
{

// A child process and two pipes: it says words to the parent on one and waits for the parent's on
// the other.
class Peer
{
public:
    // Runs body in a child, which ends with body's result (3 for an exception).
    explicit Peer(const std::function<int(Peer&)>& body)
    {
        int up[2], down[2];
        if (::pipe(up) != 0 || ::pipe(down) != 0)
            return;
        pid_ = fork();
        if (pid_ == 0) {
            ::close(up[0]);
            ::close(down[1]);
            say_ = up[1];
            wait_ = down[0];
            int code = 3;
            try {
                code = body(*this);
            } catch (...) {
            }
            _exit(code);
        }
        ::close(up[1]);
        ::close(down[0]);
        heard_ = up[0];
        tell_ = down[1];
    }
    ~Peer()
    {
        if (pid_ > 0)
            finish();
    }
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    // In the child.
    void say() const
    {
        const char c = 0;
        (void)!::write(say_, &c, 1);
    }
    void await() const
    {
        char c = 0;
        (void)!::read(wait_, &c, 1);
    }
    int sayEnd() const { return say_; }

    // In the parent: true when the child said a word, false when it ended first.
    bool heard() const
    {
        char c = 0;
        return ::read(heard_, &c, 1) == 1;
    }
    // Everything the child says until it ends.
    QByteArray heardToTheEnd() const
    {
        QByteArray said;
        char buffer[512];
        for (ssize_t n; (n = ::read(heard_, buffer, sizeof buffer)) > 0;)
            said.append(buffer, n);
        return said;
    }
    void tell() const
    {
        const char c = 0;
        (void)!::write(tell_, &c, 1);
    }
    // Waits until the child says a word or ends (true) or waits for a lock on a file (false).
    bool speaksOrWaitsForALock() const
    {
        for (int i = 0; i < 3000; ++i) {
            pollfd p { heard_, POLLIN, 0 };
            if (::poll(&p, 1, 10) > 0)
                return true;
            if (waitsForALock())
                return false;
        }
        ADD_FAILURE() << "the child neither spoke nor waited for a lock";
        return true;
    }
    // The child's wait status once it ended.
    int finish()
    {
        ::close(heard_);
        ::close(tell_);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        return status;
    }

private:
    // The kernel lists a process that waits for a lock as "n: -> FLOCK ADVISORY READ pid ...".
    bool waitsForALock() const
    {
        QFile locks(QStringLiteral("/proc/locks"));
        if (!locks.open(QIODevice::ReadOnly))
            return false;
        for (const QByteArray& line : locks.readAll().split('\n')) {
            const QList<QByteArray> parts = line.simplified().split(' ');
            if (parts.size() > 5 && parts[1] == "->" && parts[5].toInt() == pid_)
                return true;
        }
        return false;
    }

    pid_t pid_ = -1;
    int say_ = -1, wait_ = -1, heard_ = -1, tell_ = -1;
};

// A child's pause at a point of the table layer: it says so and waits for a word.
const Peer* pausingPeer = nullptr;
TablePause pausePoint = TablePause::BeforeDeadJournalRemoval;

void pauseInTheTableLayer(TablePause point)
{
    if (pausingPeer && point == pausePoint) {
        pausingPeer->say();
        pausingPeer->await();
        pausingPeer = nullptr;
    }
}

void pauseAt(const Peer& self, TablePause point)
{
    pausingPeer = &self;
    pausePoint = point;
    TablePauseHook = pauseInTheTableLayer;
}

bool exitedWith(int status, int code)
{
    return WIFEXITED(status) && WEXITSTATUS(status) == code;
}

// Both files opened, bets first, and held; one booking, a word to the parent, a wait for its word
// and a second booking, killed if asked once the first file's pages are written. A refused open is
// tried again a while: the program that removed a dead journal opens the table itself next.
int bookTwiceHolding(Peer& self, bool killed)
{
    installKillAtSync(-1);
    TTable bets;
    bets.SetTableName(commitTestFile(betsFile));
    TTable fund;
    fund.SetTableName(commitTestFile(fundFile));
    for (int attempt = 0;; ++attempt) {
        try {
            bets.Open();
            fund.Open();
            break;
        } catch (const KvelorError&) {
            bets.Close();
            if (attempt == 500)
                return 4;
            ::usleep(10000);
        }
    }
    book();
    self.say();
    self.await();
    killAtTableSync = killed;
    book();
    return 0;
}

} // namespace

// A program finds a dead journal beside a table and waits between finding that no other program
// holds the file and removing the journal; a second program opens the table meanwhile, books, and
// is killed in its next booking once the first file's pages are written: both files agree.
TEST(TableCommit, ADeadJournalIsRemovedOnlyWhileNoOtherProgramCanOpenItsTable)
{
    restoreFolder({});
    createFiles(false);
    WriteFileAtomically(commitTestFile(betsFile + JournalSuffix), QByteArray(512, '\0'));
    Peer remover([](Peer& self) {
        pauseAt(self, TablePause::BeforeDeadJournalRemoval);
        try {
            TTable bets;
            bets.SetTableName(commitTestFile(betsFile));
            bets.Open();
        } catch (const KvelorError&) {
            // the second program holds the table
        }
        return 0;
    });
    ASSERT_TRUE(remover.heard()) << "no pause before the removal";
    Peer booker([](Peer& self) { return bookTwiceHolding(self, true); });
    const bool bookedFirst = booker.speaksOrWaitsForALock();
    remover.tell();
    EXPECT_TRUE(exitedWith(remover.finish(), 0));
    if (!bookedFirst) {
        ASSERT_TRUE(booker.heard()) << "no first booking";
    }
    booker.tell();
    const int status = booker.finish();
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit " << WEXITSTATUS(status);
    expectAgreeing(openBoth(true), 2);
}

// A program renames a table and waits between finding that no other program holds it and the
// rename; a second program opens the table meanwhile and books twice: what it says it committed
// stands under the name it opened, or its open is refused.
TEST(TableCommit, ATableIsRenamedOnlyWhileNoOtherProgramCanOpenIt)
{
    restoreFolder({});
    createFiles(false);
    const QString renamed = commitTestFile(QStringLiteral("Stare.db"));
    Peer renamer([&](Peer& self) {
        pauseAt(self, TablePause::BeforeTableFileChange);
        return RenameTable(commitTestFile(betsFile), renamed) ? 0 : 1;
    });
    ASSERT_TRUE(renamer.heard()) << "no pause before the rename";
    Peer booker([](Peer& self) {
        try {
            TTable bets;
            bets.SetTableName(commitTestFile(betsFile));
            bets.Open();
            book();
            self.say();
            self.await();
            book();
        } catch (const KvelorError&) {
            return 2;
        }
        return 0;
    });
    const bool bookedFirst = booker.speaksOrWaitsForALock();
    renamer.tell();
    const int renameStatus = renamer.finish();
    if (bookedFirst) {
        booker.tell();
    }
    const int bookStatus = booker.finish();
    if (exitedWith(bookStatus, 0)) {
        EXPECT_EQ(betCount(), 2 * newBets) << "the bookings went elsewhere";
        EXPECT_EQ(fundState(), initialFund - 20 * newBets);
    } else {
        EXPECT_TRUE(exitedWith(bookStatus, 2)) << "exit " << WEXITSTATUS(bookStatus);
        EXPECT_TRUE(exitedWith(renameStatus, 0));
        EXPECT_FALSE(TableExists(commitTestFile(betsFile)));
        EXPECT_EQ(fundState(), initialFund);
    }
}

// While a second program holds a table, the table is neither renamed, put in another's place,
// replaced, deleted nor created anew: each is refused in Czech with every file left as it was, and
// the second program's next booking lands in the table of its name.
TEST(TableCommit, ATableAnotherProgramHoldsIsNeitherMovedNorDeletedNorCreatedAnew)
{
    restoreFolder({});
    createFiles(false);
    const QString bets = commitTestFile(betsFile);
    const QString other = commitTestFile(QStringLiteral("Jina.db"));
    {
        TTable t;
        t.SetTableName(other);
        t.AddFieldDef("X", FieldType::Long);
        t.CreateTable();
    }
    Peer holder([](Peer& self) { return bookTwiceHolding(self, false); });
    ASSERT_TRUE(holder.heard()) << "no first booking";
    const auto before = folderFiles();
    const std::pair<const char*, std::function<void()>> cases[] = {
        { "renamed", [&] { RenameTable(bets, commitTestFile(QStringLiteral("Stare.db"))); } },
        { "put in another's place", [&] { ReplaceTable(bets, other); } },
        { "replaced by another", [&] { ReplaceTable(other, bets); } },
        { "deleted", [&] { DeleteTable(bets); } },
        { "created anew",
            [&] {
                TTable t;
                t.SetTableName(bets);
                t.AddFieldDef("X", FieldType::Long);
                t.CreateTable();
            } },
    };
    for (const auto& [what, change] : cases) {
        SCOPED_TRACE(what);
        try {
            change();
            ADD_FAILURE() << "not refused";
        } catch (const KvelorError& e) {
            EXPECT_TRUE(e.text().contains(QStringLiteral("používá jiný program"))) << e.what();
        }
        EXPECT_TRUE(folderFiles() == before) << "files changed";
    }
    holder.tell();
    EXPECT_TRUE(exitedWith(holder.finish(), 0));
    EXPECT_EQ(betCount(), 2 * newBets);
    EXPECT_EQ(fundState(), initialFund - 20 * newBets);
}

// A table file moved away or deleted under an open table by a program that does not ask first: the
// next write is refused and says why in Czech.
TEST(TableCommit, AWriteToATableFileMovedAwayUnderItSaysSo)
{
    for (const bool deleted : { false, true }) {
        SCOPED_TRACE(deleted ? "deleted" : "moved");
        restoreFolder({});
        createFiles(false);
        TTable bets;
        bets.SetTableName(commitTestFile(betsFile));
        bets.Open();
        const QByteArray path = QFile::encodeName(commitTestFile(betsFile));
        if (deleted) {
            ASSERT_EQ(::unlink(path.constData()), 0);
        } else {
            ASSERT_EQ(::rename(path.constData(), QFile::encodeName(commitTestFile(QStringLiteral("Stare.db")))), 0);
        }
        try {
            bets.Append();
            bets.FieldByName("Cislo").SetAsInteger(1);
            bets.Post();
            ADD_FAILURE() << "written";
        } catch (const KvelorError& e) {
            EXPECT_TRUE(e.text().contains(QStringLiteral("přesunut nebo smazán jiným programem"))) << e.what();
            EXPECT_FALSE(e.text().contains(QStringLiteral("readonly"))) << e.what();
        }
        bets.Cancel();
    }
}

// A folder its user may write but not list (mode 0733 of another user's, or 0333 of its own): no
// lock can be taken on it, so its tables are refused with that cause and nothing in it changes,
// after a crash in the middle of a booking too. Run as another user where the test runs as root.
TEST(TableCommit, TablesInAFolderThatCannotBeLockedAreRefusedWithTheCause)
{
    char folder[] = "/tmp/kvelor-nolock-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const bool root = geteuid() == 0;
    constexpr uid_t nobody = 65534;
    const mode_t writeOnly = root ? 0733 : 0333;
    commitFolder = QString::fromLocal8Bit(folder);
    for (const bool crashed : { false, true }) {
        SCOPED_TRACE(crashed ? "after a crash" : "after a booking");
        ASSERT_EQ(chmod(folder, 0755), 0);
        if (crashed) {
            ASSERT_TRUE(crashAt(3));
        } else {
            crashAt(1000);
        }
        const QDir dir(commitFolder);
        for (const QString& e : dir.entryList(QDir::Files | QDir::Hidden)) {
            ASSERT_EQ(chmod(QFile::encodeName(dir.filePath(e)).constData(), 0666), 0);
        }
        const auto before = folderFiles();
        ASSERT_EQ(chmod(folder, writeOnly), 0);
        Peer opener([&](Peer& self) {
            if (root && (setgid(nobody) != 0 || setuid(nobody) != 0))
                return 4;
            QByteArray said = "opened";
            try {
                betCount();
            } catch (const KvelorError& e) {
                said = e.text().toUtf8();
            }
            (void)!::write(self.sayEnd(), said.constData(), size_t(said.size()));
            return 0;
        });
        const QString said = QString::fromUtf8(opener.heardToTheEnd());
        ASSERT_EQ(chmod(folder, 0755), 0);
        EXPECT_TRUE(exitedWith(opener.finish(), 0));
        EXPECT_TRUE(said.contains(QStringLiteral("složku nelze zamknout"))) << said.toStdString();
        EXPECT_TRUE(said.contains(QDir::toNativeSeparators(commitFolder))) << said.toStdString();
        EXPECT_TRUE(folderFiles() == before) << "files changed";
    }
    commitFolder.clear();
    QDir(QString::fromLocal8Bit(folder)).removeRecursively();
}
