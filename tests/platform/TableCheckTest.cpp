// The check of a table file before its open, while another program writes the file: whatever that
// program commits between the check's copy of the file and its copy of the journal or log beside
// it, a sound file is never called damaged.
#include "platform/TableCheck.h"
#include "platform/Errors.h"
#include "platform/ProgramFolder.h"
#include "platform/Table.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

constexpr int checkRows = 400;

QString checkedFile()
{
    return QDir(TestHome()).filePath(QStringLiteral("Data.db"));
}

// A table of checkRows rows of long texts: a few dozen pages.
void createCheckedTable()
{
    TTable t;
    t.SetTableName(checkedFile());
    t.AddFieldDef("Cislo", FieldType::Long);
    t.AddFieldDef("Text", FieldType::Alpha, 200);
    t.CreateTable();
    t.Open();
    Transaction tx;
    for (int i = 1; i <= checkRows; ++i) {
        t.Append();
        t.FieldByName("Cislo").SetAsInteger(i);
        t.FieldByName("Text").SetAsString(QString(150, QChar(u'a' + i % 26)));
        t.Post();
    }
}

// Runs sql on the file with SQLite alone in a child process (its SQLite state fresh), as another
// program; the child ends without closing the file, as a killed one.
int sqliteChild(const QString& file, const char* sql)
{
    const QByteArray path = QFile::encodeName(file);
    const pid_t pid = fork();
    if (pid == 0) {
        sqlite3* db = nullptr;
        const bool done = sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK
            && sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
        _exit(done ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

// Another program that commits sql when told: started before the check, so that it shares no
// SQLite state with the process the check runs in.
struct LaterCommit {
    explicit LaterCommit(const QString& file, const char* sql)
    {
        int go[2], done[2];
        if (pipe(go) != 0 || pipe(done) != 0)
            return;
        const QByteArray path = QFile::encodeName(file);
        pid = fork();
        if (pid == 0) {
            ::close(go[1]);
            ::close(done[0]);
            char c = 0;
            if (::read(go[0], &c, 1) != 1)
                _exit(2);
            sqlite3* db = nullptr;
            c = sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK
                    && sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK
                ? 'y'
                : 'n';
            (void)!::write(done[1], &c, 1);
            _exit(0); // the log of a file in WAL mode stays, as a program killed afterwards leaves it
        }
        ::close(go[0]);
        ::close(done[1]);
        tell = go[1];
        hear = done[0];
    }
    ~LaterCommit()
    {
        ::close(tell);
        ::close(hear);
        int status = 0;
        if (pid > 0)
            waitpid(pid, &status, 0);
    }
    LaterCommit(const LaterCommit&) = delete;
    LaterCommit& operator=(const LaterCommit&) = delete;

    // Lets it commit and waits for its word: 'y' committed, 'n' refused (the file was locked).
    char commitNow()
    {
        char c = 0;
        if (::write(tell, &c, 1) != 1 || ::read(hear, &c, 1) != 1)
            return 0;
        return c;
    }

    pid_t pid = -1;
    int tell = -1;
    int hear = -1;
};

// A crash in the middle of a commit that had already written pages of the file: a journal SQLite
// plays back, the pages it holds spoiled in the file (as a write torn by the crash leaves them), so
// that the file reads as damaged without its journal.
void leaveHotJournal()
{
    const QString file = checkedFile();
    const int status = sqliteChild(file, "PRAGMA cache_size=10; BEGIN; UPDATE t SET Text = upper(Text);");
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(QFileInfo::exists(file + "-journal"));
    const QByteArray journal = ReadWholeFile(file + "-journal");
    ASSERT_GE(journal.size(), 28);
    ASSERT_NE(journal[0], 0) << "the crash left no journal to play back";
    auto be32 = [&](int at) {
        quint32 v = 0;
        for (int i = 0; i < 4; ++i)
            v = (v << 8) | quint8(journal[at + i]);
        return v;
    };
    const quint32 records = be32(8), sector = be32(20), pageSize = be32(24);
    ASSERT_GT(records, 0u);
    QByteArray bytes = ReadWholeFile(file);
    for (quint32 r = 0; r < records; ++r) {
        const qint64 at = sector + qint64(r) * (pageSize + 8);
        ASSERT_LE(at + 4 + pageSize, journal.size());
        const qint64 page = be32(int(at));
        if ((page - 1) * pageSize < bytes.size())
            bytes.replace((page - 1) * pageSize, pageSize, QByteArray(pageSize, 'K'));
    }
    WriteFileAtomically(file, bytes);
}

// The file in WAL mode with checkRows more rows in its log, not yet merged into the file.
void leaveLog()
{
    const QString file = checkedFile();
    const int status = sqliteChild(
        file, "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; INSERT INTO t SELECT Cislo + 1000, Text FROM t;");
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    QFile::remove(file + "-shm");
    ASSERT_FALSE(ReadWholeFile(file + "-wal").isEmpty());
}

// The table as it was before each case: no journal, log or index of a log beside it.
void freshCheckedTable()
{
    for (const char* suffix : { "", "-journal", "-wal", "-shm" })
        QFile::remove(checkedFile() + QLatin1String(suffix));
    createCheckedTable();
}

// What the open of the table says when it refuses it, or an empty text.
QString openRefusal()
{
    TTable t;
    t.SetTableName(checkedFile());
    try {
        t.Open();
    } catch (const KvelorError& e) {
        return ErrorText(e);
    }
    return {};
}

int checkedRows()
{
    TTable t;
    t.SetTableName(checkedFile());
    t.Open();
    return t.RecordCount();
}

} // namespace

// Another program commits between the check's copy of the file and that of its journal or log: a
// crash's journal it plays back before its own commit, or a log it merges into the file before it
// starts a new one. The check does not call the file damaged; the table opens whole.
TEST(TableCheck, ACommitOfAnotherProgramBetweenTheCopiesNeverMakesASoundTableDamaged)
{
    struct Case {
        const char* what;
        void (*prepare)();
        const char* commit;
        int rows;
    };
    const Case cases[] = {
        { "a journal left by a crash", leaveHotJournal, "UPDATE t SET Cislo = Cislo + 1 WHERE rowid = 1", checkRows },
        { "a log not merged", leaveLog,
            "PRAGMA wal_checkpoint(TRUNCATE); UPDATE t SET Cislo = Cislo + 1 WHERE rowid = (SELECT max(rowid) FROM t)",
            2 * checkRows },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshCheckedTable();
        ASSERT_NO_FATAL_FAILURE(c.prepare());
        LaterCommit other(checkedFile(), c.commit);
        char said = 0;
        BetweenCheckCopies = [&] {
            if (!said)
                said = other.commitNow();
        };
        const QString refused = openRefusal();
        BetweenCheckCopies = nullptr;
        EXPECT_NE(said, 0) << "the check copied no journal or log";
        if (!refused.isEmpty()) {
            EXPECT_TRUE(refused.contains(QStringLiteral("používá jiný program"))) << refused.toStdString();
        }
        EXPECT_EQ(checkedRows(), c.rows);
    }
}

// A log that has changed again at every copy, as a program that keeps writing leaves it: the check
// copies again, then says that another program uses the table; left alone, the table opens whole.
TEST(TableCheck, AFileThatKeepsChangingWhileItIsCopiedIsUsedByAnotherProgram)
{
    freshCheckedTable();
    ASSERT_NO_FATAL_FAILURE(leaveLog());
    const QByteArray log = QFile::encodeName(checkedFile() + QStringLiteral("-wal"));
    int copies = 0;
    BetweenCheckCopies = [&] {
        const timespec times[2] = { { 0, UTIME_OMIT }, { 1000000 + ++copies, 0 } };
        ::utimensat(AT_FDCWD, log.constData(), times, 0);
    };
    const QString refused = openRefusal();
    BetweenCheckCopies = nullptr;
    EXPECT_TRUE(refused.contains(QStringLiteral("používá jiný program"))) << refused.toStdString();
    EXPECT_GT(copies, 1);
    EXPECT_EQ(checkedRows(), 2 * checkRows);
}
