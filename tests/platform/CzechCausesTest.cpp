#include "platform/Errors.h"
#include "platform/ProgramFolder.h"
#include "platform/Table.h"
#include "platform/TableConnection.h"
#include "support/FullDisk.h"
#include "support/TestSupport.h"

#include <QDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <iostream>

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

} // namespace

// A cause the user can act on is said in Czech alone and as what it is: a folder at a file's name
// in the same words whoever notices it (Qt or the table layer), a full disk not as a table that
// cannot be read.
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
