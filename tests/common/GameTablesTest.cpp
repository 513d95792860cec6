#include "common/GameTables.h"
#include "platform/Errors.h"
#include "platform/ProgramFolder.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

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
