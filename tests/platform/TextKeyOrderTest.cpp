#include "platform/TextKeyOrder.h"
#include "platform/Errors.h"
#include "platform/ProgramFolder.h"
#include "platform/Table.h"
#include "platform/TableConnection.h"
#include "support/FullDisk.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace
{

// The players in Czech order, as the unique index on their names must give them.
const QStringList players
    = { "adam", "Adam", "Cena", "Cyril", "Čeněk", "Dvořák", "Hugo", "Chrudoš", "Ivan", "Řehoř", "Šárka", "Zdeněk" };

// The answer of one statement on a file, through a connection of its own with the program's
// collation, or a reversed order standing for the one another system's collator gave.
QString rawAnswer(const QString& path, const char* sql, bool reversedOrder = false)
{
    sqlite3* db = nullptr;
    QString answer;
    if (sqlite3_open(QFile::encodeName(path).constData(), &db) == SQLITE_OK) {
        if (reversedOrder)
            sqlite3_create_collation(
                db, TextCollation, SQLITE_UTF8, nullptr, [](void*, int na, const void* a, int nb, const void* b) {
                    const int c = std::memcmp(b, a, size_t(std::min(na, nb)));
                    return c != 0 ? c : nb - na;
                });
        else
            InstallTableFunctions(db);
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
        const int rc = s ? sqlite3_step(s) : SQLITE_ERROR;
        answer = rc == SQLITE_ROW ? QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)))
            : rc == SQLITE_DONE   ? QStringLiteral("done")
                                  : QStringLiteral("error: ") + QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return answer;
}

// A table of players built under another order of text keys (a system upgrade changed the collator
// under it), recording that order or none: the open rebuilds its name index, so every player is
// found, a second one of a name is refused, the list follows Czech order and SQLite's check passes.
TEST(TextKeyOrder, AnIndexBuiltInAnotherOrderIsRebuiltAtTheOpen)
{
    const struct {
        const char* what;
        qint32 recorded;
    } cases[] = {
        { "another order recorded", TextKeyOrderFingerprint() ^ 1 },
        { "no order recorded (a table of an earlier version)", 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = QDir(TestHome()).filePath(QStringLiteral("Hraci.db"));
        {
            TTable t;
            t.SetTableName(path);
            t.AddFieldDef("Jmeno", FieldType::Alpha, 30);
            t.AddFieldDef("Stav", FieldType::Long);
            t.AddIndexDef("Jmeno", "Jmeno", ixPrimary);
            t.CreateTable();
            t.Open();
            Transaction tx;
            for (qsizetype i = players.size() - 1; i >= 0; --i) {
                t.Append();
                t.FieldByName("Jmeno").SetAsString(players[i]);
                t.FieldByName("Stav").SetAsInteger(int(i));
                t.Post();
            }
        }
        EXPECT_EQ(rawAnswer(path, "PRAGMA user_version"), QString::number(TextKeyOrderFingerprint()));
        const QString setRecorded = QStringLiteral("PRAGMA user_version=%1").arg(c.recorded);
        ASSERT_EQ(rawAnswer(path, "REINDEX kv_cs", true), QStringLiteral("done"));
        ASSERT_EQ(rawAnswer(path, setRecorded.toUtf8().constData()), QStringLiteral("done"));
        ASSERT_NE(rawAnswer(path, "PRAGMA integrity_check"), QStringLiteral("ok")) << "the old order misleads";

        TTable t;
        t.SetTableName(path);
        t.Open();
        for (qsizetype i = 0; i < players.size(); ++i) {
            EXPECT_TRUE(t.FindKey({ players[i] })) << players[i].toStdString();
            EXPECT_EQ(t.FieldByName("Stav").AsInteger(), i) << players[i].toStdString();
        }
        t.Append();
        t.FieldByName("Jmeno").SetAsString(QStringLiteral("Čeněk"));
        EXPECT_THROW(t.Post(), KvelorError);
        t.Cancel();
        QStringList listed;
        for (t.First(); !t.Eof(); t.Next())
            listed << t.FieldByName("Jmeno").AsString();
        EXPECT_EQ(listed, players);
        t.Close();
        EXPECT_EQ(rawAnswer(path, "PRAGMA integrity_check"), QStringLiteral("ok"));
        EXPECT_EQ(rawAnswer(path, "PRAGMA user_version"), QString::number(TextKeyOrderFingerprint()));
    }
}

// The first open after the order of text keys changed (another order recorded, or none), on a disk
// with room for a journal but not for a copy of the table: a table without an index of text keys
// opens and records this system's order; one with a name index, which the change makes the open
// rebuild, is refused with the room it needs once, and stays as it was.
TEST(TextKeyOrder, AChangedOrderNeedsRoomForACopyOnlyForATableWithAnIndexOfTextKeys)
{
    const struct {
        const char* what;
        bool nameIndex;
        qint32 recorded;
    } cases[] = {
        { "no index of text keys, no order recorded", false, 0 },
        { "no index of text keys, another order", false, TextKeyOrderFingerprint() ^ 1 },
        { "a name index, no order recorded", true, 0 },
        { "a name index, another order", true, TextKeyOrderFingerprint() ^ 1 },
    };
    constexpr int rows = 60;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Built where there is room (about 30 KiB), then brought to the small disk of 64 KiB.
        const QString built = QDir(TestHome()).filePath(QStringLiteral("Sazka.db"));
        QFile::remove(built);
        {
            TTable t;
            t.SetTableName(built);
            t.AddFieldDef("Jmeno", FieldType::Alpha, 30);
            t.AddFieldDef("Poznamka", FieldType::Alpha, 200);
            if (c.nameIndex)
                t.AddIndexDef("Jmeno", "Jmeno", ixPrimary);
            t.CreateTable();
            t.Open();
            Transaction tx;
            for (int i = 0; i < rows; ++i) {
                t.Append();
                t.FieldByName("Jmeno").SetAsString(QStringLiteral("Hráč %1").arg(i));
                t.FieldByName("Poznamka").SetAsString(QString(150, QChar(u'č')));
                t.Post();
            }
        }
        const QString setRecorded = QStringLiteral("PRAGMA user_version=%1").arg(c.recorded);
        ASSERT_EQ(rawAnswer(built, setRecorded.toUtf8().constData()), QStringLiteral("done"));
        SmallFileSystem disk;
        if (!disk.refused().isEmpty())
            GTEST_SKIP() << disk.refused().toStdString();
        const QString path = QDir(disk.folder()).filePath(QStringLiteral("Sazka.db"));
        ASSERT_TRUE(QFile::copy(built, path));
        const QString room = QDir(disk.folder()).filePath(QStringLiteral("misto.bin"));
        // Room for an open's journals and the first page of its anchor, not for a copy of the table.
        constexpr int roomBytes = 24 * 1024;
        WriteFileAtomically(room, QByteArray(roomBytes, 'm'));
        const DiskFiller filler(disk.folder());
        ASSERT_TRUE(QFile::remove(room));
        ASSERT_GT(QFileInfo(path).size(), roomBytes) << "a copy of the table fits into the room left";
        const QByteArray before = ReadWholeFile(path);

        TTable t;
        t.SetTableName(path);
        QString refusal;
        try {
            t.Open();
        } catch (const KvelorError& e) {
            refusal = e.text();
        }
        if (c.nameIndex) {
            EXPECT_EQ(refusal,
                QStringLiteral("Tabulku Sazka.db nelze zkontrolovat: k přestavbě jejího rejstříku jmen po změně "
                               "řazení v systému je jednorázově potřeba místo na její kopii ve složce %1 (%2)")
                    .arg(QDir::toNativeSeparators(QFileInfo(disk.folder()).canonicalFilePath()),
                        SystemErrorText(ENOSPC)));
            EXPECT_TRUE(ReadWholeFile(path) == before) << "the table changed";
        } else {
            ASSERT_EQ(refusal, QString());
            EXPECT_EQ(t.RecordCount(), rows);
            t.Close();
            EXPECT_EQ(rawAnswer(path, "PRAGMA user_version"), QString::number(TextKeyOrderFingerprint()));
        }
    }
}

} // namespace
