#include "common/GameTables.h"
#include "platform/Errors.h"
#include "platform/ProgramFolder.h"
#include "support/TestSupport.h"

#include <QFile>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>

namespace
{

struct Expected {
    const char* name;
    FieldType type;
    int size;
};

std::vector<Expected> lotteryBetFields()
{
    std::vector<Expected> f
        = { { "Jmeno", FieldType::Alpha, 30 }, { "Cislo", FieldType::Long, 0 }, { "Datum", FieldType::Date, 0 } };
    static const char* numbers[]
        = { "C1", "C2", "C3", "C4", "C5", "C6", "C7", "C8", "C9", "C10", "C11", "C12", "C13", "C14" };
    for (const char* n : numbers)
        f.push_back({ n, FieldType::Short, 0 });
    const std::vector<Expected> rest
        = { { "Sazka", FieldType::Alpha, 10 }, { "Vyhra", FieldType::Number, 0 }, { "VyhraOk", FieldType::Alpha, 1 },
              { "System", FieldType::Short, 0 }, { "Losovat", FieldType::Short, 0 }, { "Sance", FieldType::Alpha, 1 },
              { "Tisk", FieldType::Alpha, 1 }, { "Pocet", FieldType::Short, 0 }, { "Projeto", FieldType::Logical, 0 } };
    f.insert(f.end(), rest.begin(), rest.end());
    return f;
}

std::vector<Expected> playerFields()
{
    return { { "Jmeno", FieldType::Alpha, 30 }, { "FondP", FieldType::Money, 0 }, { "Stav", FieldType::Money, 0 },
        { "PocetS", FieldType::Long, 0 }, { "PocetV", FieldType::Long, 0 }, { "FondF", FieldType::Money, 0 },
        { "StavF", FieldType::Money, 0 }, { "PocetFS", FieldType::Long, 0 }, { "PocetFV", FieldType::Long, 0 } };
}

// The bet and player tables of Sportka and 5 ze 40 are created with their fields in the stored
// order and their primary keys, and the key refuses a second bet of one number for one player.
TEST(GameTables, SportkaAndZe40BetAndPlayerTablesHaveTheirLayouts)
{
    struct Case {
        const TableLayout& layout;
        const char* file;
        const char* message;
        std::vector<Expected> fields;
        const char* index;
        const char* indexFields;
    };
    const Case cases[] = {
        { SportkaBetTableLayout(), "SazkaS.db", "SazkaS.DB", lotteryBetFields(), "Cislo", "Jmeno;Cislo" },
        { SportkaPlayerTableLayout(), "SHraci.db", "SHraci.DB", playerFields(), "Jmeno", "Jmeno" },
        { Ze40BetTableLayout(), "ZSazka.db", "ZSazka.DB", lotteryBetFields(), "Cislo", "Jmeno;Cislo" },
        { Ze40PlayerTableLayout(), "ZHraci.db", "ZHraci.DB", playerFields(), "Jmeno", "Jmeno" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(c.layout.file, QString::fromUtf8(c.file));
        EXPECT_EQ(c.layout.messageName, QString::fromUtf8(c.message));
        TTable t;
        OpenGameTable(t, c.layout);
        ASSERT_TRUE(t.Active());
        ASSERT_EQ(t.Layout().size(), c.fields.size());
        for (size_t i = 0; i < c.fields.size(); ++i) {
            EXPECT_EQ(t.Layout()[i].name, QString::fromUtf8(c.fields[i].name));
            EXPECT_EQ(t.Layout()[i].type, c.fields[i].type) << c.fields[i].name;
            EXPECT_EQ(t.Layout()[i].size, c.fields[i].size) << c.fields[i].name;
        }
        ASSERT_EQ(t.Indexes().size(), 1u);
        EXPECT_EQ(t.Indexes()[0].name, QString::fromUtf8(c.index));
        EXPECT_EQ(t.Indexes()[0].fields, QString::fromUtf8(c.indexFields));
        EXPECT_EQ(t.Indexes()[0].options, unsigned(ixPrimary));

        const bool bets = c.layout.fields.size() > 9;
        for (int i = 0; i < 2; ++i) {
            t.Append();
            t.FieldByName("Jmeno").SetAsString("Ája");
            if (bets)
                t.FieldByName("Cislo").SetAsInteger(1);
            if (i == 0)
                t.Post();
        }
        EXPECT_THROW(t.Post(), KvelorError) << "a duplicate key";
        t.Cancel();
        EXPECT_EQ(t.RecordCount(), 1);
    }
}

} // namespace

namespace
{

// The newest-first index of the draw tables: its name as each game names it, and tables whose
// index is named otherwise (earlier versions of this program, other programs) open in that order
// too; a table without such an index stays closed.
TEST(GameTables, DrawTablesOpenNewestFirstWhateverTheirIndexIsCalled)
{
    EXPECT_EQ(DrawTableLayout(GameId::St10).activeIndex, "DatumOk");
    EXPECT_EQ(DrawTableLayout(GameId::Sportka).activeIndex, "DatOk");
    EXPECT_EQ(DrawTableLayout(GameId::Ze40).activeIndex, "DatOk");
    struct Case {
        GameId game;
        const char* index; // the name the file gives its descending index; "" for none
        bool opens;
    };
    const Case cases[] = {
        { GameId::Sportka, "DatOk", true },
        { GameId::Ze40, "DatOk", true },
        { GameId::Sportka, "DatumOk", true },
        { GameId::Ze40, "DatumOk", true },
        { GameId::St10, "DatumOk", true },
        { GameId::St10, "DatOk", true },
        { GameId::Sportka, "Nejnovejsi", true },
        { GameId::Sportka, "", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << Game(c.game).drawTable << " " << c.index);
        TableLayout file = DrawTableLayout(c.game);
        file.indexes.pop_back();
        if (*c.index)
            file.indexes.push_back({ QString::fromLatin1(c.index), QStringLiteral("Datum"), ixDescending });
        CreateTableFile(ProgramFile(file.file), file);
        {
            TTable fill;
            fill.SetTableName(ProgramFile(file.file));
            fill.Open();
            for (const QDate d : { QDate(2026, 12, 2), QDate(2026, 12, 9), QDate(2026, 12, 5) }) {
                fill.Append();
                fill.FieldByName("Datum").SetAsDate(d);
                fill.Post();
            }
        }
        TTable t;
        OpenGameTable(t, DrawTableLayout(c.game));
        EXPECT_EQ(t.Active(), c.opens);
        if (!t.Active())
            continue;
        EXPECT_EQ(t.IndexName(), QString::fromLatin1(c.index));
        t.First();
        EXPECT_EQ(t.FieldByName("Datum").AsDate(), QDate(2026, 12, 9));
        t.Last();
        EXPECT_EQ(t.FieldByName("Datum").AsDate(), QDate(2026, 12, 2));
    }
}

// A draw table whose row pages were overwritten, its header intact, is refused by the opener (the
// game's start then reports it) and left as it was, instead of opening with blank rows.
TEST(GameTables, DrawTableWithOverwrittenRowPagesIsRefusedAndLeftAlone)
{
    const TableLayout& layout = DrawTableLayout(GameId::Sportka);
    {
        TTable t;
        OpenGameTable(t, layout);
        ASSERT_TRUE(t.Active());
        for (int i = 0; i < 4; ++i) {
            t.Append();
            t.FieldByName("Datum").SetAsDate(QDate(2026, 11, 1).addDays(7 * i));
            t.FieldByName("C1").SetAsInteger(i + 1);
            t.Post();
        }
    }
    const QString path = ProgramFile(layout.file);
    QByteArray bytes = ReadWholeFile(path);
    ASSERT_EQ(bytes.size(), 16384);
    bytes.replace(4096, 4096, QByteArray(4096, '\x5a')); // the table's rows; the indexes stay
    WriteFileAtomically(path, bytes);
    TTable t;
    OpenGameTable(t, layout);
    EXPECT_FALSE(t.Active());
    EXPECT_EQ(ReadWholeFile(path), bytes);
}

} // namespace

namespace
{

// Statements on a table file through a connection of its own, as another program runs them.
void rawExec(const QString& path, const char* sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    char* err = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "") << " in " << sql;
    sqlite3_free(err);
    sqlite3_close(db);
}

// How many bytes of b differ from a (a length that differs counts its excess).
qsizetype changedBytes(const QByteArray& a, const QByteArray& b)
{
    qsizetype n = std::abs(a.size() - b.size());
    for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i)
        n += a[i] != b[i];
    return n;
}

// A file of the program's layout that records no order of text keys (an earlier version's), but
// with a field renamed, its newest-first index missing or its table named otherwise: the opener
// refuses it, and the file keeps every byte, the header's order stamp and change counter
// included. The same file with nothing changed opens and has this system's order recorded.
TEST(GameTables, ATableTheOpenerRefusesKeepsEveryByte)
{
    struct Case {
        const char* what;
        const TableLayout& layout;
        void (*change)(TableLayout& file); // the layout the file is made with
        const char* sql; // run on the file after it is made, before its order stamp is cleared
        QString refusal; // "" where the table opens
    };
    const Case cases[] = {
        { "a draw table with a field renamed", DrawTableLayout(GameId::St10),
            [](TableLayout& l) { l.fields[5].name = QStringLiteral("X5"); }, nullptr, NotOurTableText.arg("Data.db") },
        { "a player table (an index of text keys) with a field renamed", St10PlayerTableLayout(),
            [](TableLayout& l) { l.fields[2].name = QStringLiteral("Zustatek"); }, nullptr,
            NotOurTableText.arg("Hraci.db") },
        { "a bet table (an index of text keys) with a work field of another name", St10BetTableLayout(),
            [](TableLayout& l) { l.fields.back().name = QStringLiteral("Cena"); }, nullptr,
            NotOurTableText.arg("Sazka.db") },
        { "a draw table without its newest-first index", DrawTableLayout(GameId::Sportka),
            [](TableLayout& l) { l.indexes.pop_back(); }, nullptr, QStringLiteral("Index DatOk nebyl nalezen") },
        { "a draw table in WAL mode with a field renamed", DrawTableLayout(GameId::Ze40),
            [](TableLayout& l) { l.fields[1].name = QStringLiteral("X1"); }, "PRAGMA journal_mode=WAL",
            NotOurTableText.arg("Data40.db") },
        { "a draw table whose table is named otherwise", DrawTableLayout(GameId::Sportka), [](TableLayout&) {},
            "ALTER TABLE t RENAME TO x", NotOurTableText.arg("DataS.db") },
        { "a draw table of the program's layout", DrawTableLayout(GameId::St10), [](TableLayout&) {}, nullptr, {} },
        { "a player table of the program's layout", St10PlayerTableLayout(), [](TableLayout&) {}, nullptr, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TableLayout file = c.layout;
        c.change(file);
        const QString path = ProgramFile(c.layout.file);
        CreateTableFile(path, file);
        if (c.sql)
            rawExec(path, c.sql);
        rawExec(path, "PRAGMA user_version = 0");
        const QByteArray before = ReadWholeFile(path);
        ASSERT_EQ(before.mid(60, 4), QByteArray(4, '\0'));

        TTable t;
        EXPECT_EQ(OpenGameTable(t, c.layout), c.refusal);
        EXPECT_EQ(t.Active(), c.refusal.isEmpty());
        t.Close();
        if (c.refusal.isEmpty())
            EXPECT_NE(ReadWholeFile(path).mid(60, 4), QByteArray(4, '\0')) << "the order is recorded";
        else
            EXPECT_EQ(changedBytes(before, ReadWholeFile(path)), 0) << "bytes of the refused file changed";
        QFile::remove(path);
    }
}

} // namespace
