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
