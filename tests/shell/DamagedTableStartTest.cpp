// Every table a game's start opens, damaged in each way another program or a failing disk leaves
// it: the start ends with the message for a table that cannot be read and its cause, and writes
// nothing over the damaged file or the settings.
#include "common/GameTables.h"
#include "platform/Errors.h"
#include "platform/ProgramFolder.h"
#include "platform/Registry.h"
#include "platform/Table.h"
#include "platform/TableConnection.h"
#include "shell/game/GameMainWindow.h"
#include "shell/start/GameStart.h"
#include "shell/start/SInit.h"
#include "support/FullDisk.h"
#include "support/NotAFiles.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <sqlite3.h>

namespace
{

// The field the value damages go into: a whole-number field outside the indexes (writing an index
// on text would need the program's own collation), else the first field that holds no text.
QString valueField(const TableLayout& layout)
{
    auto indexed = [&](const FieldDef& f) {
        return std::any_of(layout.indexes.begin(), layout.indexes.end(),
            [&](const IndexDef& ix) { return ix.fieldList().contains(f.name, Qt::CaseInsensitive); });
    };
    for (const FieldDef& f : layout.fields)
        if ((f.type == FieldType::Short || f.type == FieldType::Long || f.type == FieldType::Money) && !indexed(f))
            return f.name;
    for (const FieldDef& f : layout.fields)
        if (f.type != FieldType::Alpha && f.type != FieldType::Memo)
            return f.name;
    return {};
}

void rawExec(const QString& path, const QString& sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    char* err = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &err), SQLITE_OK)
        << (err ? err : "") << " in " << sql.toStdString();
    sqlite3_free(err);
    sqlite3_close(db);
}

int rootPage(const QString& path)
{
    sqlite3* db = nullptr;
    int page = 0;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(
            db, "SELECT rootpage FROM sqlite_master WHERE type = 'table' AND name = 't'", -1, &s, nullptr);
        if (s && sqlite3_step(s) == SQLITE_ROW)
            page = sqlite3_column_int(s, 0);
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return page;
}

void setWord(QByteArray& b, int at, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char(v >> (24 - 8 * i));
}

quint32 word(const QByteArray& b, int at)
{
    quint32 v = 0;
    for (int i = 0; i < 4; ++i)
        v = (v << 8) | quint8(b[at + i]);
    return v;
}

struct Damage {
    const char* name;
    bool needsValueField;
    void (*apply)(const QString& path, const QString& field);
};

const Damage damages[] = {
    { "a row page overwritten", false,
        [](const QString& path, const QString&) {
            const int page = rootPage(path);
            ASSERT_GT(page, 1);
            QByteArray b = ReadWholeFile(path);
            b.replace((page - 1) * 4096, 4096, QByteArray(4096, '\x5a'));
            WriteFileAtomically(path, b);
        } },
    { "a broken header", false,
        [](const QString& path, const QString&) {
            QByteArray b = ReadWholeFile(path);
            setWord(b, 28, word(b, 28) + 3); // more pages than the file holds
            WriteFileAtomically(path, b);
        } },
    { "1e300 stored", true,
        [](const QString& path, const QString& field) {
            rawExec(path, QStringLiteral("UPDATE t SET %1 = 1e300").arg(field));
        } },
    { "a fraction stored", true,
        [](const QString& path, const QString& field) {
            rawExec(path, QStringLiteral("UPDATE t SET %1 = 2.5").arg(field));
        } },
};

struct GameCase {
    GameId game;
    std::vector<const TableLayout*> tables; // in the order the start opens them
};

QMap<QString, QByteArray> folderFiles()
{
    QMap<QString, QByteArray> files;
    const QDir home(ProgramFolder());
    for (const QString& n : home.entryList(QDir::Files))
        files.insert(n, ReadWholeFile(home.filePath(n)));
    return files;
}

void restoreFolder(const QMap<QString, QByteArray>& files)
{
    const QDir home(ProgramFolder());
    for (const QString& n : home.entryList(QDir::Files))
        if (!files.contains(n))
            QFile::remove(home.filePath(n));
    for (auto it = files.begin(); it != files.end(); ++it)
        WriteFileAtomically(home.filePath(it.key()), it.value());
}

// One row in every table, with a whole number where the table has a field for one.
void fillOneRow(const TableLayout& layout)
{
    TTable t;
    t.SetTableName(ProgramFile(layout.file));
    t.Open();
    t.Append();
    const QString field = valueField(layout);
    if (field.isEmpty())
        t.Fields(0).SetAsString(QStringLiteral("x"));
    else if (t.FieldByName(field).DataType() == FieldType::Date)
        t.FieldByName(field).SetAsDate(QDate(2026, 12, 13));
    else
        t.FieldByName(field).SetAsInteger(1);
    t.Post();
}

bool startGame(GameId game)
{
    GameStarter* s = GameStarterFor(game);
    s->CreateDataModule();
    s->CreateWindow();
    const bool started = s->InitGame();
    if (!started)
        s->FreeWindow();
    return started;
}

void stopGame(GameId game)
{
    GameStarter* s = GameStarterFor(game);
    if (QWidget* w = s->Window())
        w->close();
    s->FreeWindow();
    s->FreeDataModule();
}

TEST(DamagedTableStart, EndsWithOneHeadlineAndTheCauseAndWritesNothing)
{
    const GameCase games[] = {
        { GameId::St10,
            { &DrawTableLayout(GameId::St10), &St10BetTableLayout(), &St10PlayerTableLayout(), &PrizeTableLayout(),
                &SystemPrintTableLayout(), &PrintTableLayout(), &ScratchTableLayout(), &St10SystemTableLayout(),
                &SavedSystemTableLayout() } },
        { GameId::Sportka,
            { &DrawTableLayout(GameId::Sportka), &SportkaBetTableLayout(), &SportkaPlayerTableLayout(),
                &ScratchTableLayout(), &SystemPrintTableLayout(), &PrintTableLayout(), &SportkaSystemTableLayout(),
                &SavedSystemTableLayout() } },
        { GameId::Ze40,
            { &DrawTableLayout(GameId::Ze40), &Ze40BetTableLayout(), &SystemPrintTableLayout(), &PrintTableLayout(),
                &Ze40PlayerTableLayout(), &ScratchTableLayout(), &Ze40SystemTableLayout(),
                &SavedSystemTableLayout() } },
    };
    for (const GameCase& g : games) {
        restoreFolder({});
        CopyShippedFiles();
        ASSERT_TRUE(startGame(g.game)) << Prompts().texts().join('|').toStdString();
        // A tab the failed start would not show is saved, so that writing the settings back shows.
        auto* window = dynamic_cast<TGameMainWindow*>(GameStarterFor(g.game)->Window());
        ASSERT_TRUE(window);
        window->PageControl1->setCurrentIndex(2);
        stopGame(g.game);
        for (const TableLayout* layout : g.tables)
            fillOneRow(*layout);
        const QMap<QString, QByteArray> good = folderFiles();
        const QByteArray settings = ReadWholeFile(RegistryFile());
        for (const TableLayout* layout : g.tables) {
            for (const Damage& d : damages) {
                const QString field = valueField(*layout);
                if (d.needsValueField && field.isEmpty())
                    continue;
                SCOPED_TRACE(testing::Message()
                    << Game(g.game).drawTable << ": " << layout->file.toStdString() << ", " << d.name);
                restoreFolder(good);
                const QString path = ProgramFile(layout->file);
                d.apply(path, field);
                const QByteArray damaged = ReadWholeFile(path);
                Prompts().messages.clear();

                EXPECT_FALSE(startGame(g.game));
                stopGame(g.game);

                // One headline naming the file as it is on disk, and the cause: in Czech, with
                // SQLite's own text at most as one detail in parentheses, and never the name under
                // which the program attaches the file.
                const QStringList texts = Prompts().texts();
                ASSERT_EQ(texts.size(), 1) << texts.join('|').toStdString();
                const QStringList lines = texts[0].split(QLatin1Char('\r'));
                ASSERT_EQ(lines.size(), 2) << texts[0].toStdString();
                EXPECT_EQ(lines[0] + QLatin1Char('\r'), DamagedTableText(QFileInfo(path).fileName(), {}));
                const QString& cause = lines[1];
                const qsizetype detail = cause.indexOf(QStringLiteral(" ("));
                const QString czech = detail < 0 ? cause : cause.left(detail);
                EXPECT_TRUE(czech == DamagedCause || czech.startsWith(QStringLiteral("hlavička "))
                    || czech.startsWith(QStringLiteral("Pole ")))
                    << cause.toStdString();
                EXPECT_TRUE(detail < 0 || cause.endsWith(QLatin1Char(')'))) << cause.toStdString();
                EXPECT_FALSE(cause.contains(QRegularExpression(QStringLiteral(R"(\bdatabase\b|\bf\d*\b|\*\*\*)"))))
                    << cause.toStdString();
                EXPECT_EQ(ReadWholeFile(path), damaged);
                EXPECT_EQ(ReadWholeFile(RegistryFile()), settings);
            }
        }
    }
}

// Another table under a table's name (another game's draws, bets for players), or a draw table
// without the index it is shown in, made by an earlier version that recorded no order of text keys:
// the start ends with the message for a table that is not ours or for the missing index, and the
// file keeps every byte, its header included.
TEST(DamagedTableStart, ATableOfOtherFieldsUnderTheNameIsRefused)
{
    struct Case {
        GameId game;
        const TableLayout* named; // the table whose file is replaced
        const TableLayout* fields; // by a table of these fields
        QString cause = {}; // "" for NotOurTableText
    };
    const TableLayout noNewestFirst = [] {
        TableLayout l = DrawTableLayout(GameId::Sportka);
        l.indexes.pop_back();
        return l;
    }();
    const Case cases[] = {
        { GameId::Sportka, &DrawTableLayout(GameId::Sportka), &noNewestFirst,
            QStringLiteral("Index DatOk nebyl nalezen") },
        { GameId::Sportka, &DrawTableLayout(GameId::Sportka), &DrawTableLayout(GameId::Ze40) },
        { GameId::Ze40, &DrawTableLayout(GameId::Ze40), &DrawTableLayout(GameId::Sportka) },
        { GameId::St10, &DrawTableLayout(GameId::St10), &DrawTableLayout(GameId::Ze40) },
        { GameId::St10, &St10BetTableLayout(), &SportkaBetTableLayout() },
        { GameId::Sportka, &SportkaBetTableLayout(), &St10BetTableLayout() },
        { GameId::Ze40, &Ze40BetTableLayout(), &Ze40PlayerTableLayout() },
        { GameId::St10, &St10PlayerTableLayout(), &PrizeTableLayout() },
        { GameId::Sportka, &SportkaPlayerTableLayout(), &SportkaBetTableLayout() },
        { GameId::Ze40, &Ze40PlayerTableLayout(), &ScratchTableLayout() },
    };
    for (const Case& c : cases) {
        const QString file = c.named->file;
        SCOPED_TRACE(file.toStdString() + " holding the fields of " + c.fields->file.toStdString()
            + (c.cause.isEmpty() ? "" : ", " + c.cause.toStdString()));
        restoreFolder({});
        CopyShippedFiles();
        ASSERT_TRUE(startGame(c.game)) << Prompts().texts().join('|').toStdString();
        stopGame(c.game);
        const QString path = ProgramFile(file);
        CreateTableFile(path, *c.fields);
        rawExec(path, QStringLiteral("PRAGMA user_version = 0"));
        const QByteArray other = ReadWholeFile(path);
        Prompts().messages.clear();

        EXPECT_FALSE(startGame(c.game));
        stopGame(c.game);

        ASSERT_EQ(Prompts().texts().size(), 1);
        EXPECT_EQ(Prompts().texts()[0],
            TableNotOpenForCauseText.arg(file) + '\r' + (c.cause.isEmpty() ? NotOurTableText.arg(file) : c.cause));
        EXPECT_EQ(ReadWholeFile(path), other);
    }
}

// Anything but a regular file at a table's name (a folder, a pipe, a device node, links to them, a
// loop) is neither damage nor another program: the start's headline says only that the file does
// not open, in the one wording for what stands there, and nothing at the name is touched.
TEST(DamagedTableStart, SomethingOtherThanAFileAtTheNameIsNotCalledDamaged)
{
    const QString file = DrawTableLayout(GameId::St10).file;
    const QString path = ProgramFile(file);
    for (const NotAFile& n : NotAFiles()) {
        SCOPED_TRACE(n.what);
        if (!CanPut(n))
            continue;
        restoreFolder({});
        CopyShippedFiles();
        ASSERT_TRUE(startGame(GameId::St10)) << Prompts().texts().join('|').toStdString();
        stopGame(GameId::St10);
        ASSERT_TRUE(QFile::remove(path));
        PutNotAFile(n, path);
        Prompts().messages.clear();

        EXPECT_FALSE(startGame(GameId::St10));
        stopGame(GameId::St10);

        EXPECT_EQ(Prompts().texts(),
            QStringList { TableNotOpenForCauseText.arg(file)
                + QStringLiteral("\rTabulku %1 nelze otevřít: %2").arg(file, QString::fromUtf8(n.words)) });
        EXPECT_TRUE(NotAFileStays(n, path));
        RemoveNotAFile(path);
    }
}

// A disk with a few blocks free at a game's start: an empty report buffer needs no room, and the
// start goes on past it; one with rows cannot be emptied, and is named with the cause in the words
// of every other table that does not open, with nothing left half made.
TEST(DamagedTableStart, ANearlyFullDiskIsSaidAsForEveryOtherTable)
{
    const QByteArray home = qgetenv("KVELOR_HOME");
    struct Case {
        const char* what;
        bool rows; // the report buffer holds a row
    };
    const Case cases[] = { { "an empty report buffer", false }, { "a report buffer with a row", true } };
    for (const GameId game : { GameId::St10, GameId::Sportka, GameId::Ze40 }) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << Game(game).drawTable << ", " << c.what);
            SmallFileSystem disk("4m");
            if (!disk.refused().isEmpty())
                GTEST_SKIP() << "needs a small file system of its own: " << disk.refused().toStdString();
            qputenv("KVELOR_HOME", QFile::encodeName(disk.folder()));
            CopyShippedFiles();
            ASSERT_TRUE(startGame(game)) << Prompts().texts().join('|').toStdString();
            stopGame(game);
            if (c.rows)
                fillOneRow(PrintTableLayout());
            {
                DiskFiller full(disk.folder(), 16 * 1024);
                const QMap<QString, QByteArray> before = folderFiles();
                Prompts().messages.clear();

                const bool started = startGame(game);
                stopGame(game);

                if (c.rows) {
                    EXPECT_FALSE(started);
                    EXPECT_EQ(Prompts().texts(),
                        QStringList { TableNotOpenForCauseText.arg(PrintTableFile) + '\r'
                            + QStringLiteral("Tabulku %1 nelze otevřít: %2")
                                  .arg(PrintTableFile, SystemErrorText(ENOSPC)) });
                    EXPECT_TRUE(folderFiles() == before);
                } else {
                    EXPECT_TRUE(started);
                    EXPECT_EQ(Prompts().texts(), QStringList());
                    EXPECT_EQ(ReadWholeFile(ProgramFile(PrintTableFile)), before.value(PrintTableFile));
                }
            }
            restoreFolder({});
            qputenv("KVELOR_HOME", home);
        }
    }
}

// The start's headline blames damage or another program only when the cause is one of them; the
// message for a damaged file has its own headline and stands alone.
TEST(DamagedTableStart, TheHeadlineFollowsTheCause)
{
    const QString file = QStringLiteral("Data.db");
    struct Case {
        const char* cause;
        QString error;
        bool damageOrBusy;
        bool alone = false;
    };
    const Case cases[] = {
        { "damage", DamagedTableText(file, DamagedCause), true, true },
        { "damage, the file named in other letter case", DamagedTableText(QStringLiteral("DATA.DB"), DamagedCause),
            true, true },
        { "another program", QStringLiteral("Tabulku Data.db používá jiný program"), true },
        { "a full disk", QStringLiteral("Tabulku Data.db nelze otevřít: ") + SystemErrorText(ENOSPC), false },
        { "damage found at the open", QStringLiteral("Tabulku Data.db nelze otevřít: ") + DamagedCause, true },
        { "a folder at the name", QStringLiteral("Tabulku Data.db nelze otevřít: ") + SystemErrorText(EISDIR), false },
        { "a device at the name", QStringLiteral("Tabulku Data.db nelze otevřít: na místě souboru je zařízení"),
            false },
        { "a full disk at the check",
            QStringLiteral("Tabulku Data.db nelze zkontrolovat: ve složce /tmp není místo na její kopii (%1)")
                .arg(SystemErrorText(ENOSPC)),
            false },
        { "a full quota", SystemErrorText(EDQUOT), false },
        { "no permission", SystemErrorText(EACCES), false },
        { "a read-only disk", SystemErrorText(EROFS), false },
        { "another table under the name", NotOurTableText.arg(file), false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(TableNotOpenMessage(file, c.error),
            c.alone ? c.error
                    : (c.damageOrBusy ? TableNotOpenText : TableNotOpenForCauseText).arg(file) + '\r' + c.error)
            << c.cause;
}

} // namespace
