#include "platform/Table.h"
#include "platform/Dbf.h"
#include "platform/Errors.h"
#include "platform/ProgramFolder.h"
#include "platform/TableCheck.h"
#include "platform/TableConnection.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace
{

QString homeFile(const QString& name)
{
    return QDir(TestHome()).filePath(name);
}

// A draw table as the games keep it: Datum, three numbers, a sum; primary and descending indexes.
void createDraws(const QString& path)
{
    TTable t;
    t.SetTableName(path);
    t.AddFieldDef("Datum", FieldType::Date);
    for (int i = 1; i <= 3; ++i)
        t.AddFieldDef(QStringLiteral("C%1").arg(i), FieldType::Short);
    t.AddFieldDef("Suma", FieldType::Long);
    t.AddIndexDef("Dat", "Datum", ixPrimary);
    t.AddIndexDef("DatumOk", "Datum", ixDescending);
    t.CreateTable();
}

void appendDraw(TTable& t, const QDate& d, int a, int b, int c)
{
    t.Append();
    t.FieldByName("Datum").SetAsDate(d);
    t.FieldByName("C1").SetAsInteger(a);
    t.FieldByName("C2").SetAsInteger(b);
    t.FieldByName("C3").SetAsInteger(c);
    t.FieldByName("Suma").SetAsInteger(a + b + c);
    t.Post();
}

// Bets: name, running number, date, a logical and a float, keyed on "Jmeno;Cislo".
void createBets(const QString& path)
{
    TTable t;
    t.SetTableName(path);
    t.AddFieldDef("Jmeno", FieldType::Alpha, 30);
    t.AddFieldDef("Cislo", FieldType::Long);
    t.AddFieldDef("Datum", FieldType::Date);
    t.AddFieldDef("Vyhra", FieldType::Number);
    t.AddFieldDef("Projeto", FieldType::Logical);
    t.AddFieldDef("Typ", FieldType::Short);
    t.AddIndexDef("Cislo", "Jmeno;Cislo", ixPrimary);
    t.CreateTable();
}

void appendBet(TTable& t, const QString& name, int no, const QDate& d, double win, bool done, int typ)
{
    t.Append();
    t.FieldByName("Jmeno").SetAsString(name);
    t.FieldByName("Cislo").SetAsInteger(no);
    t.FieldByName("Datum").SetAsDate(d);
    t.FieldByName("Vyhra").SetAsFloat(win);
    t.FieldByName("Projeto").SetAsBoolean(done);
    t.FieldByName("Typ").SetAsInteger(typ);
    t.Post();
}

QStringList column(TTable& t, const QString& field)
{
    QStringList out;
    for (t.First(); !t.Eof(); t.Next())
        out << t.FieldByName(field).AsString();
    return out;
}

class TableTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        createDraws(homeFile("Data.db"));
        draws.SetTableName(homeFile("Data.db"));
        draws.Open();
        // Added out of date order on purpose.
        appendDraw(draws, { 1996, 3, 1 }, 1, 2, 3);
        appendDraw(draws, { 1995, 1, 2 }, 4, 5, 6);
        appendDraw(draws, { 1997, 1, 1 }, 7, 8, 9);
        appendDraw(draws, { 1996, 12, 31 }, 10, 11, 12);
        appendDraw(draws, { 1995, 1, 1 }, 13, 14, 15);
    }
    TTable draws;
};

TEST_F(TableTest, LayoutAndIndexesReadBackFromTheFile)
{
    draws.Close();
    TTable t;
    t.SetTableName(homeFile("DATA.DB")); // names match without regard to case
    t.Open();
    ASSERT_EQ(t.Layout().size(), 5u);
    EXPECT_EQ(t.Layout()[0].name, "Datum");
    EXPECT_EQ(t.Layout()[0].type, FieldType::Date);
    EXPECT_EQ(t.Layout()[1].type, FieldType::Short);
    EXPECT_EQ(t.Layout()[4].type, FieldType::Long);
    ASSERT_EQ(t.Indexes().size(), 2u);
    EXPECT_EQ(t.Indexes()[0].name, "Dat");
    EXPECT_EQ(t.Indexes()[0].options, unsigned(ixPrimary));
    EXPECT_EQ(t.Indexes()[1].name, "DatumOk");
    EXPECT_EQ(t.Indexes()[1].options, unsigned(ixDescending));
    EXPECT_EQ(t.Indexes()[1].fields, "Datum");
    EXPECT_EQ(t.RecordCount(), 5);
}

TEST_F(TableTest, EmptyTableWithTwoIndexesIsFourPages)
{
    createDraws(homeFile("Empty.db"));
    EXPECT_EQ(QFileInfo(homeFile("Empty.db")).size(), 16384);
}

TEST_F(TableTest, OrderFollowsTheActiveIndex)
{
    EXPECT_EQ(column(draws, "Datum"), QStringList({ "1.1.1995", "2.1.1995", "1.3.1996", "31.12.1996", "1.1.1997" }));
    draws.SetIndexName("DatumOk");
    EXPECT_EQ(column(draws, "Datum"), QStringList({ "1.1.1997", "31.12.1996", "1.3.1996", "2.1.1995", "1.1.1995" }));
    draws.SetIndexFieldNames("C1");
    EXPECT_EQ(column(draws, "C1"), QStringList({ "1", "4", "7", "10", "13" }));
    EXPECT_THROW(draws.SetIndexName("Nic"), KvelorError);
}

TEST_F(TableTest, TextKeysSortInCzechOrder)
{
    createBets(homeFile("Sazka.db"));
    TTable bets;
    bets.SetTableName(homeFile("Sazka.db"));
    bets.Open();
    for (const char* name : { "Zdeněk", "Čeněk", "Chrudoš", "Hugo", "adam", "Adam", "Ivan", "Cyril" })
        for (int no : { 2, 1 })
            appendBet(bets, QString::fromUtf8(name), no, { 2003, 5, 1 }, 0, false, 1);
    // "ch" follows "h", "č" follows "c"; names that differ only in case still stay apart.
    const QStringList czech = { "adam", "adam", "Adam", "Adam", "Cyril", "Cyril", "Čeněk", "Čeněk", "Hugo", "Hugo",
        "Chrudoš", "Chrudoš", "Ivan", "Ivan", "Zdeněk", "Zdeněk" };
    EXPECT_EQ(column(bets, "Jmeno"), czech);
    EXPECT_EQ(column(bets, "Cislo").mid(0, 4), QStringList({ "1", "2", "1", "2" }));
    bets.SetIndexFieldNames("Jmeno;Cislo");
    EXPECT_EQ(column(bets, "Jmeno"), czech);
    // Searches land on the rows at their places in that order.
    ASSERT_TRUE(bets.FindKey({ QString::fromUtf8("Čeněk"), 1 }));
    EXPECT_EQ(bets.RecNo(), 7);
    EXPECT_TRUE(bets.Locate("Jmeno", QString::fromUtf8("chrudoš"), loCaseInsensitive));
    EXPECT_EQ(bets.RecNo(), 11);
}

TEST_F(TableTest, ChangingTheIndexKeepsTheCurrentRecord)
{
    draws.First();
    draws.Next(); // 2.1.1995
    draws.SetIndexName("DatumOk");
    EXPECT_EQ(draws.FieldByName("Datum").AsDate(), QDate(1995, 1, 2));
    EXPECT_EQ(draws.RecNo(), 4);
}

TEST_F(TableTest, TableWithoutIndexKeepsTheOrderOfAddition)
{
    TTable t;
    t.SetTableName(homeFile("Tab.db"));
    t.AddFieldDef("Vsazeno", FieldType::Long);
    t.CreateTable();
    t.Open();
    for (int v : { 5, 1, 3 }) {
        t.Append();
        t.FieldByName("Vsazeno").SetAsInteger(v);
        t.Post();
    }
    EXPECT_EQ(column(t, "Vsazeno"), QStringList({ "5", "1", "3" }));
}

TEST_F(TableTest, NavigationFlagsAndPositions)
{
    draws.First();
    EXPECT_TRUE(draws.Bof());
    EXPECT_FALSE(draws.Eof());
    EXPECT_EQ(draws.RecNo(), 1);
    draws.Prior();
    EXPECT_TRUE(draws.Bof());
    EXPECT_EQ(draws.MoveBy(3), 3);
    EXPECT_EQ(draws.RecNo(), 4);
    EXPECT_EQ(draws.MoveBy(10), 1);
    EXPECT_TRUE(draws.Eof());
    draws.Last();
    EXPECT_TRUE(draws.Eof());
    EXPECT_EQ(draws.RecNo(), 5);
    draws.SetRecNo(2);
    EXPECT_EQ(draws.FieldByName("C1").AsInteger(), 4);
    EXPECT_EQ(draws.RecordCount(), 5);
}

TEST_F(TableTest, EmptyViewReadsBlankAndIsEofAndBof)
{
    draws.EmptyTable();
    EXPECT_TRUE(draws.Eof());
    EXPECT_TRUE(draws.Bof());
    EXPECT_EQ(draws.RecNo(), 0);
    EXPECT_EQ(draws.RecordCount(), 0);
    EXPECT_EQ(draws.FieldByName("C1").AsInteger(), 0);
    EXPECT_EQ(draws.FieldByName("C1").AsString(), "");
    EXPECT_TRUE(draws.FieldByName("Datum").IsNull());
    EXPECT_THROW(draws.Delete(), KvelorError);
}

TEST_F(TableTest, FieldAccessors)
{
    createBets(homeFile("Sazka.db"));
    TTable t;
    t.SetTableName(homeFile("Sazka.db"));
    t.Open();
    EXPECT_THROW(t.FieldByName("Jmeno").SetAsString("x"), KvelorError); // not editing
    t.Append();
    t.FieldByName("Jmeno").SetAsString("007 a velmi dlouhé jméno hráče, které se nevejde");
    t.FieldByName("Cislo").SetAsString(" 12 ");
    t.FieldByName("Datum").SetAsString("2.1.1995");
    t.FieldByName("Vyhra").SetAsString("12,5");
    t.FieldByName("Projeto").SetAsBoolean(true);
    EXPECT_THROW(t.FieldByName("Typ").SetAsInteger(40000), KvelorError); // SHORT range
    EXPECT_THROW(t.FieldByName("Cislo").SetAsString("abc"), KvelorError);
    EXPECT_THROW(t.FieldByName("Neni"), KvelorError);
    EXPECT_EQ(t.FindField("neni"), nullptr);
    t.Post();
    t.Close();
    t.Open();
    EXPECT_EQ(t.FieldByName("jmeno").AsString(), "007 a velmi dlouhé jméno hráče"); // cut to 30, text kept
    EXPECT_EQ(t.FieldByName("Cislo").AsInteger(), 12);
    EXPECT_EQ(t.FieldByName("Datum").AsDate(), QDate(1995, 1, 2));
    EXPECT_EQ(t.FieldByName("Datum").AsString(), "2.1.1995");
    EXPECT_DOUBLE_EQ(t.FieldByName("Vyhra").AsFloat(), 12.5);
    EXPECT_EQ(t.FieldByName("Vyhra").AsString(), "12,5");
    EXPECT_EQ(t.FieldByName("Vyhra").AsInteger(), 12);
    EXPECT_TRUE(t.FieldByName("Projeto").AsBoolean());
    EXPECT_EQ(t.FieldByName("Projeto").AsString(), "True");
    EXPECT_TRUE(t.FieldByName("Typ").IsNull());
    EXPECT_EQ(t.FieldByName("Typ").AsInteger(), 0);
    EXPECT_EQ(t.Fields(1).FieldName(), "Cislo");
    EXPECT_EQ(t.FieldCount(), 6);
}

TEST(FieldTextTest, NumbersAreInTheGeneralFormatWithoutGroupedDigits)
{
    // Grids show these texts: a thousands separator would widen a win past its column.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        { 2'000'000, "2000000" },
        { 1234, "1234" },
        { 40'000'000, "40000000" },
        { -10, "-10" },
        { -1'235'562, "-1235562" },
        { 0, "0" },
        { 12.5, "12,5" },
        { 1234.25, "1234,25" },
        { 5'000'000'000.0, "5000000000" },
    };
    // A number stored into a text field is written the same way.
    const FieldDef text { QStringLiteral("Sazka"), FieldType::Alpha, 20 };
    for (const auto& c : cases) {
        EXPECT_EQ(FieldText(FieldType::Number, c.value), QString::fromLatin1(c.text)) << c.value;
        EXPECT_EQ(ToFieldValue(text, c.value).toString(), QString::fromLatin1(c.text)) << c.value;
    }
    EXPECT_EQ(FieldText(FieldType::Number, QVariant()), "");
}

TEST_F(TableTest, NumbersBeyondAFieldsRangeAreRefused)
{
    createBets(homeFile("Sazka.db"));
    TTable t;
    t.SetTableName(homeFile("Sazka.db"));
    t.Open();
    t.Append();
    // Text and floats far beyond any integer are refused like any other number out of range.
    for (const char* text : { "1e30", "-1e30", "99999999999999999999", "40000" })
        EXPECT_THROW(t.FieldByName("Typ").SetAsString(text), KvelorError) << text;
    for (double v : { 1e30, -1e19, 3e9 })
        EXPECT_THROW(t.FieldByName("Cislo").SetAsFloat(v), KvelorError) << v;
    t.FieldByName("Jmeno").SetAsString("Adam");
    t.FieldByName("Cislo").SetAsString("2147483647");
    t.FieldByName("Vyhra").SetAsFloat(3e10);
    t.Post();
    EXPECT_EQ(t.FieldByName("Cislo").AsInteger(), 2147483647);
    // A float too large for an integer reads as an error, not as some number.
    EXPECT_DOUBLE_EQ(t.FieldByName("Vyhra").AsFloat(), 3e10);
    EXPECT_THROW(t.FieldByName("Vyhra").AsInteger(), KvelorError);
}

TEST_F(TableTest, EditMovesARowWhoseKeyChangesAndDeleteMovesToTheNext)
{
    draws.SetIndexName("DatumOk");
    draws.First(); // 1.1.1997
    draws.Edit();
    draws.FieldByName("Datum").SetAsDate({ 1994, 6, 1 });
    draws.Post();
    EXPECT_EQ(draws.FieldByName("Datum").AsDate(), QDate(1994, 6, 1));
    EXPECT_EQ(draws.RecNo(), 5);
    draws.First();
    EXPECT_EQ(draws.FieldByName("Datum").AsDate(), QDate(1996, 12, 31));
    draws.Delete();
    EXPECT_EQ(draws.FieldByName("Datum").AsDate(), QDate(1996, 3, 1));
    EXPECT_EQ(draws.RecordCount(), 4);
    draws.Last();
    draws.Delete(); // the last one: the new last becomes current
    EXPECT_EQ(draws.FieldByName("Datum").AsDate(), QDate(1995, 1, 1));
    draws.Edit();
    draws.FieldByName("C1").SetAsInteger(99);
    draws.Cancel();
    EXPECT_EQ(draws.FieldByName("C1").AsInteger(), 13);
}

TEST_F(TableTest, KeyViolationIsRefusedAndLeavesTheRecordInInsert)
{
    draws.Append();
    draws.FieldByName("Datum").SetAsDate({ 1995, 1, 2 });
    EXPECT_THROW(draws.Post(), KvelorError);
    EXPECT_EQ(draws.State(), DataSetState::Insert);
    draws.Cancel();
    EXPECT_EQ(draws.RecordCount(), 5);
}

TEST_F(TableTest, NavigationPostsAPendingEdit)
{
    draws.First();
    draws.Edit();
    draws.FieldByName("C2").SetAsInteger(77);
    draws.Next();
    draws.First();
    EXPECT_EQ(draws.FieldByName("C2").AsInteger(), 77);
    draws.Append();
    draws.Last(); // an untouched new record is dropped, not stored blank
    EXPECT_EQ(draws.RecordCount(), 5);
    EXPECT_EQ(draws.State(), DataSetState::Browse);
}

TEST_F(TableTest, FiltersOfTheGamesAgainstHandPickedRows)
{
    struct Case {
        const char* filter;
        QStringList dates;
    } cases[] = {
        { "Datum >=02.01.1995 and Datum <=31.12.1996", { "2.1.1995", "1.3.1996", "31.12.1996" } },
        { "(Datum >= 1.1.1996) and(Datum <= 31.12.1996)", { "1.3.1996", "31.12.1996" } },
        { "Datum = 1.1.1997 or C1=13", { "1.1.1995", "1.1.1997" } },
        { "not (C1 < 10)", { "1.1.1995", "31.12.1996" } },
        { "Suma<>6 and Suma != 15", { "1.1.1995", "31.12.1996", "1.1.1997" } },
        { "Datum > '1996-12-31'", { "1.1.1997" } },
        { "", { "1.1.1995", "2.1.1995", "1.3.1996", "31.12.1996", "1.1.1997" } },
    };
    for (const Case& c : cases) {
        draws.SetFilter(QString::fromUtf8(c.filter));
        draws.SetFiltered(true);
        EXPECT_EQ(column(draws, "Datum"), c.dates) << c.filter;
        EXPECT_EQ(draws.RecordCount(), c.dates.size()) << c.filter;
    }
}

TEST_F(TableTest, BadFiltersAreRefusedAndTheOldViewStays)
{
    for (const char* bad : { "Datum >= ", "Neni = 1", "(C1 = 1", "C1 = 'x'", "Datum >= 32.13.1995", "C1 =< 2",
             "C1 = 1 and", "Jmeno = 'bez konce" }) {
        draws.SetFilter(QString::fromUtf8(bad));
        EXPECT_THROW(draws.SetFiltered(true), KvelorError) << bad;
        EXPECT_FALSE(draws.Filtered()) << bad;
        EXPECT_EQ(draws.RecordCount(), 5) << bad;
    }
}

TEST_F(TableTest, LongFiltersWorkAndOverlongOrDeepOnesAreRefusedInCzech)
{
    // A hundred conditions in one chain, as and and as or.
    QStringList none, any;
    for (int i = 0; i < 99; ++i) {
        none << QStringLiteral("C1 <> %1").arg(100 + i);
        any << QStringLiteral("C1 = %1").arg(100 + i);
    }
    for (const auto& [filter, dates] : { std::pair { none.join(" and ") + " and C1 <> 4",
                                             QStringList { "1.1.1995", "1.3.1996", "31.12.1996", "1.1.1997" } },
             { any.join(" or ") + " or C1 = 13", QStringList { "1.1.1995" } },
             { "not (" + none.join(" and ") + ") or (C1 = 7)", QStringList { "1.1.1997" } } }) {
        draws.SetFilter(filter);
        draws.SetFiltered(true);
        EXPECT_EQ(column(draws, "Datum"), dates) << filter.left(40).toStdString();
        draws.SetFiltered(false);
    }

    const QString tooMany = none.join(" and ") + " and C1 <> 4 and C1 <> 5";
    const QString deepParentheses = QString(100000, '(') + "C1 = 1" + QString(100000, ')');
    const QString deepNot = QStringLiteral("not ").repeated(100000) + "C1 = 1";
    const QString nested33 = QString(33, '(') + "C1 = 1" + QString(33, ')');
    const QString nested32 = QString(32, '(') + "C1 = 13" + QString(32, ')');
    for (const QString& bad : { tooMany, deepParentheses, deepNot, nested33 }) {
        draws.SetFilter(bad);
        try {
            draws.SetFiltered(true);
            ADD_FAILURE() << bad.left(40).toStdString();
        } catch (const KvelorError& e) {
            EXPECT_TRUE(e.text().startsWith("Chybný filtr")) << e.text().left(200).toStdString();
        }
        EXPECT_FALSE(draws.Filtered());
        EXPECT_EQ(draws.RecordCount(), 5);
    }
    draws.SetFilter(nested32);
    draws.SetFiltered(true);
    EXPECT_EQ(column(draws, "Datum"), QStringList { "1.1.1995" });
}

TEST_F(TableTest, ApostropheInANameFiltersLocatesAndDeletesExactlyThatPlayer)
{
    createBets(homeFile("Sazka.db"));
    TTable bets;
    bets.SetTableName(homeFile("Sazka.db"));
    bets.Open();
    const QString tricky = QStringLiteral("O'Brien') or (Jmeno <> '");
    for (const QString& n : { QStringLiteral("O"), tricky, QStringLiteral("Brien"), QStringLiteral("O'Brien") })
        for (int i = 1; i <= 2; ++i)
            appendBet(bets, n, i, { 2000, 1, i }, 0, false, 1);

    bets.SetFilter(Filter::Field("Jmeno") == tricky);
    bets.SetFiltered(true);
    EXPECT_EQ(bets.RecordCount(), 2);
    // The same name in a filter text, quotes doubled as the parser reads them.
    bets.SetFilter(QStringLiteral("(not Projeto) and (Jmeno = '%1')").arg(QString(tricky).replace("'", "''")));
    EXPECT_EQ(bets.RecordCount(), 2);
    EXPECT_EQ(column(bets, "Jmeno"), QStringList({ tricky, tricky }));
    for (bets.First(); !bets.Eof();)
        bets.Delete();
    bets.SetFiltered(false);
    EXPECT_EQ(bets.RecordCount(), 6);
    EXPECT_FALSE(bets.Locate("Jmeno", tricky));
    EXPECT_TRUE(bets.Locate("Jmeno", QStringLiteral("O'Brien")));
    EXPECT_EQ(bets.FieldByName("Jmeno").AsString(), "O'Brien");
}

TEST_F(TableTest, FiltersOnLogicalNumberAndTextFields)
{
    createBets(homeFile("Sazka.db"));
    TTable bets;
    bets.SetTableName(homeFile("Sazka.db"));
    bets.Open();
    appendBet(bets, "Adam", 1, { 2000, 1, 1 }, 0, true, 2);
    appendBet(bets, "Adam", 2, { 2000, 1, 2 }, 50, true, 1);
    appendBet(bets, "Adam", 3, { 2000, 1, 3 }, 0, false, 2);
    appendBet(bets, "Božena", 1, { 2000, 1, 1 }, 0, true, 4);
    bets.Append(); // a row with blank fields reads as 0 / false in filters
    bets.FieldByName("Jmeno").SetAsString("Prázdný");
    bets.FieldByName("Cislo").SetAsInteger(1);
    bets.Post();
    struct Case {
        const char* filter;
        int count;
    } cases[] = {
        { "Typ=2", 2 },
        { "(Vyhra = 0) and (Projeto) and (Jmeno = 'Adam')", 1 },
        { "(not Projeto) and (Jmeno = 'Adam')", 1 },
        { "not Projeto", 2 },
        { "Vyhra = 0", 4 },
        { "Jmeno = 'Božena'", 1 },
        { "Jmeno = 'božena'", 0 }, // filters compare text exactly
        { "(Jmeno = 'Adam') and (Datum = 2.1.2000)", 1 },
        { "Projeto = True", 3 },
    };
    for (const Case& c : cases) {
        bets.SetFilter(QString::fromUtf8(c.filter));
        bets.SetFiltered(true);
        EXPECT_EQ(bets.RecordCount(), c.count) << c.filter;
    }
    EXPECT_THROW(bets.SetFilter(QStringLiteral("Jmeno")), KvelorError); // not a logical field
}

TEST_F(TableTest, LocateAndFindKey)
{
    createBets(homeFile("Sazka.db"));
    TTable bets;
    bets.SetTableName(homeFile("Sazka.db"));
    bets.Open();
    appendBet(bets, "Čeněk", 2, { 2000, 1, 1 }, 0, false, 1);
    appendBet(bets, "Čeněk", 1, { 2000, 1, 1 }, 0, false, 1);
    appendBet(bets, "Adam", 1, { 2000, 1, 2 }, 0, false, 1);
    EXPECT_TRUE(bets.FindKey({ "Čeněk", 1 }));
    EXPECT_EQ(bets.RecNo(), 2);
    EXPECT_FALSE(bets.FindKey({ "Čeněk", 3 }));
    EXPECT_TRUE(bets.FindKey({ "Adam" }));
    EXPECT_EQ(bets.RecNo(), 1);
    EXPECT_FALSE(bets.Locate("Jmeno", "čeněk"));
    EXPECT_TRUE(bets.Locate("Jmeno", "čeněk", loCaseInsensitive));
    EXPECT_EQ(bets.FieldByName("Cislo").AsInteger(), 1);
    EXPECT_TRUE(bets.Locate("Jmeno", "ČEN", loCaseInsensitive | loPartialKey));
    EXPECT_FALSE(bets.Locate("Jmeno", "ČEN", loCaseInsensitive));
    EXPECT_TRUE(bets.Locate("Jmeno;Cislo", { "Čeněk", 2 }));
    EXPECT_EQ(bets.RecNo(), 3);
    // Locate searches the filtered view only.
    bets.SetFilter(Filter::Field("Jmeno") == "Adam");
    bets.SetFiltered(true);
    EXPECT_FALSE(bets.Locate("Jmeno", "Čeněk"));
    draws.SetIndexFieldNames("");
    EXPECT_TRUE(draws.FindKey({ QDate(1996, 12, 31) }));
    EXPECT_EQ(draws.FieldByName("C1").AsInteger(), 10);
}

TEST_F(TableTest, Bookmarks)
{
    draws.SetRecNo(3);
    const TBookmark b = draws.GetBookmark();
    draws.SetIndexName("DatumOk");
    draws.First();
    EXPECT_TRUE(draws.BookmarkValid(b));
    draws.GotoBookmark(b);
    EXPECT_EQ(draws.FieldByName("Datum").AsDate(), QDate(1996, 3, 1));
    draws.SetFilter(QStringLiteral("Datum < 1.1.1996"));
    draws.SetFiltered(true);
    EXPECT_FALSE(draws.BookmarkValid(b));
    EXPECT_THROW(draws.GotoBookmark(b), KvelorError);
}

TEST_F(TableTest, TwoDataSetsOnOneFileShareItAndSeeEachOthersWrites)
{
    TTable other;
    other.SetTableName(homeFile("data.db"));
    other.Open(); // no lock conflict with the first data set
    EXPECT_EQ(other.RecordCount(), 5);
    QSignalSpy spy(&other, &TTable::DataChanged);
    appendDraw(draws, { 1998, 1, 1 }, 1, 1, 1);
    EXPECT_EQ(other.RecordCount(), 6);
    EXPECT_GE(spy.count(), 1);
    other.Last();
    other.Delete();
    EXPECT_EQ(draws.RecordCount(), 5);
    EXPECT_TRUE(TableInUse(homeFile("Data.db")));
    EXPECT_FALSE(RenameTable(homeFile("Data.db"), homeFile("X.db"))); // open tables are not renamed
}

TEST_F(TableTest, NotificationsAreHeldWhileControlsAreDisabled)
{
    QSignalSpy spy(&draws, &TTable::DataChanged);
    draws.DisableControls();
    for (int i = 0; i < 20; ++i)
        appendDraw(draws, QDate(2001, 1, 1).addDays(i), 1, 2, 3);
    draws.First();
    EXPECT_EQ(spy.count(), 0);
    draws.EnableControls();
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy[0][0].value<TTable::Change>(), TTable::Change::View);
    draws.Next();
    EXPECT_EQ(spy.count(), 2);
}

TEST_F(TableTest, TransactionCommitsAtTheEndAndRollsBackOnException)
{
    {
        Transaction tx;
        appendDraw(draws, { 2001, 1, 1 }, 1, 2, 3);
        {
            Transaction inner; // joins the outer one
            appendDraw(draws, { 2001, 1, 2 }, 1, 2, 3);
        }
    }
    EXPECT_EQ(draws.RecordCount(), 7);
    try {
        Transaction tx;
        appendDraw(draws, { 2002, 1, 1 }, 1, 2, 3);
        draws.First();
        draws.Delete();
        throw KvelorError("přerušeno");
    } catch (const KvelorError&) {
    }
    EXPECT_EQ(draws.State(), DataSetState::Browse);
    EXPECT_EQ(draws.RecordCount(), 7);
    EXPECT_FALSE(draws.Locate("Datum", QDate(2002, 1, 1)));
    EXPECT_TRUE(draws.Locate("Datum", QDate(1995, 1, 1)));
    draws.Close();
    draws.Open();
    EXPECT_EQ(draws.RecordCount(), 7);
}

TEST_F(TableTest, KilledProcessInTheMiddleOfAGroupedWriteLeavesTheTableAsBefore)
{
    draws.Close();
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        TTable t;
        t.SetTableName(homeFile("Data.db"));
        t.Open();
        Transaction tx;
        t.First();
        t.Delete();
        for (int i = 0; i < 2000; ++i)
            appendDraw(t, QDate(2001, 1, 1).addDays(i), 1, 2, 3);
        raise(SIGKILL);
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    draws.Open();
    EXPECT_EQ(draws.RecordCount(), 5);
    draws.First();
    EXPECT_EQ(draws.FieldByName("Datum").AsDate(), QDate(1995, 1, 1));
}

TEST_F(TableTest, AnOpenTableIsLockedAgainstOtherPrograms)
{
    const QByteArray path = QFile::encodeName(homeFile("Data.db"));
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        sqlite3* db = nullptr;
        int code = 2;
        if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
            code = sqlite3_exec(db, "SELECT count(*) FROM t", nullptr, nullptr, nullptr) == SQLITE_BUSY ? 0 : 1;
        _exit(code);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(TableTest, OpenRefusesMissingAndForeignFiles)
{
    TTable t;
    t.SetTableName(homeFile("Neni.db"));
    EXPECT_THROW(t.Open(), KvelorError);
    QFile f(homeFile("Cizi.db"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));
    f.close();
    t.SetTableName(homeFile("Cizi.db"));
    EXPECT_THROW(t.Open(), KvelorError);
    EXPECT_FALSE(t.Active());
    // A refused file is left exactly as it was, an empty one too.
    for (const QByteArray& bytes : { QByteArray(), QByteArray("SQLite format 3") }) {
        QFile e(homeFile("Prazdna.db"));
        ASSERT_TRUE(e.open(QIODevice::WriteOnly | QIODevice::Truncate));
        e.write(bytes);
        e.close();
        t.SetTableName(homeFile("Prazdna.db"));
        EXPECT_THROW(t.Open(), KvelorError) << bytes.size();
        ASSERT_TRUE(e.open(QIODevice::ReadOnly));
        EXPECT_EQ(e.readAll(), bytes);
        e.close();
    }
}

TEST_F(TableTest, CreateTableReplacesAFileAndRefusesBadDefinitions)
{
    TTable t;
    t.SetTableName(homeFile("Data.db"));
    t.AddFieldDef("X", FieldType::Long);
    EXPECT_THROW(t.CreateTable(), KvelorError); // the file is open
    draws.Close();
    t.AddIndexDef("Bad", "Y", ixPrimary);
    EXPECT_THROW(t.CreateTable(), KvelorError);
    draws.Open();
    EXPECT_EQ(draws.RecordCount(), 5); // untouched
    draws.Close();
    t.IndexDefs().clear();
    t.CreateTable();
    t.Open();
    EXPECT_EQ(t.RecordCount(), 0);
    EXPECT_EQ(t.FieldCount(), 1);
    EXPECT_FALSE(QFileInfo::exists(homeFile("Data.db.new")));
}

// A table name that is a link stays one: the new table goes into the file the link names, and that
// file's own journal goes with the table it belonged to.
TEST_F(TableTest, CreateTableAtALinkFillsTheFileTheLinkNames)
{
    draws.Close();
    QDir(TestHome()).mkpath("jinde");
    const QString target = homeFile("jinde/Cil.db");
    ASSERT_TRUE(QFile::copy(homeFile("Data.db"), target));
    WriteFileAtomically(target + "-journal", "stary denik");
    ASSERT_TRUE(QFile::link(target, homeFile("Odkaz.db")));
    TTable t;
    t.SetTableName(homeFile("Odkaz.db"));
    t.AddFieldDef("X", FieldType::Long);
    t.CreateTable();
    EXPECT_TRUE(QFileInfo(homeFile("Odkaz.db")).isSymLink());
    EXPECT_EQ(QFileInfo(homeFile("Odkaz.db")).symLinkTarget(), target);
    EXPECT_FALSE(QFileInfo::exists(target + "-journal"));
    for (const char* left : { "Odkaz.db.new", "jinde/Cil.db.new" })
        EXPECT_FALSE(QFileInfo::exists(homeFile(QString::fromLatin1(left)))) << left;
    TTable at;
    at.SetTableName(target);
    at.Open();
    EXPECT_EQ(at.RecordCount(), 0);
    ASSERT_EQ(at.FieldCount(), 1);
    EXPECT_EQ(at.Layout()[0].name, "X");
}

// Whatever stands at one of the names a creation removes or replaces and is not a file it made
// stops it with the cause: the thing stays, and so does the old table.
TEST_F(TableTest, CreateTableRefusesWhatIsNotItsOwnFileAtItsNames)
{
    draws.Close();
    const QByteArray old = ReadWholeFile(homeFile("Data.db"));
    ASSERT_TRUE(QFile::link(homeFile("Kruh2.db"), homeFile("Kruh1.db")));
    ASSERT_TRUE(QFile::link(homeFile("Kruh1.db"), homeFile("Kruh2.db")));
    // A journal of the old table stays with it, also where only its log is in the way.
    const QString journal = homeFile("Data.db-journal");
    const QByteArray journalBytes("stary denik");
    enum Kind { Folder = S_IFDIR, Pipe = S_IFIFO, Loop = S_IFLNK };
    struct Case {
        const char* table;
        const char* obstacle;
        Kind kind;
        const char* says;
        bool oldJournal;
    };
    for (const Case& c : {
             Case {
                 "Data.db", "Data.db.new", Folder, "Data.db.new nelze odstranit (na místě souboru je složka)", false },
             Case { "Data.db", "Data.db.new", Pipe, "Data.db.new nelze odstranit (na místě souboru je zvláštní soubor)",
                 false },
             Case { "Data.db", "Data.db.new-journal", Pipe, "Data.db.new-journal nelze odstranit", false },
             Case { "Data.db", "Data.db-journal", Folder,
                 "Data.db-journal nelze odstranit (na místě souboru je složka)", false },
             Case { "Data.db", "Data.db-wal", Pipe, "Data.db-wal nelze odstranit", true },
             Case {
                 "Roura.db", "Roura.db", Pipe, "Roura.db nelze vytvořit: na místě souboru je zvláštní soubor", false },
             Case { "Kruh1.db", "Kruh1.db", Loop,
                 "Kruh1.db nelze vytvořit: na místě souboru je odkaz, který nelze sledovat: symbolické odkazy tvoří "
                 "smyčku",
                 false },
         }) {
        SCOPED_TRACE(c.obstacle);
        const QString obstacle = homeFile(QString::fromLatin1(c.obstacle));
        const QByteArray native = QFile::encodeName(obstacle);
        if (c.kind == Folder) {
            ASSERT_EQ(::mkdir(native.constData(), 0700), 0);
        } else if (c.kind == Pipe) {
            ASSERT_EQ(::mkfifo(native.constData(), 0600), 0);
        }
        if (c.oldJournal)
            WriteFileAtomically(journal, journalBytes);
        TTable t;
        t.SetTableName(homeFile(QString::fromLatin1(c.table)));
        t.AddFieldDef("X", FieldType::Long);
        try {
            t.CreateTable();
            ADD_FAILURE() << "created";
        } catch (const KvelorError& e) {
            EXPECT_TRUE(e.text().contains(QString::fromUtf8(c.says))) << e.what();
        }
        struct stat st;
        EXPECT_EQ(::lstat(native.constData(), &st), 0) << "removed";
        EXPECT_EQ(st.st_mode & S_IFMT, static_cast<mode_t>(c.kind));
        EXPECT_EQ(ReadWholeFile(homeFile("Data.db")), old);
        if (c.oldJournal) {
            EXPECT_EQ(ReadWholeFile(journal), journalBytes);
            ASSERT_TRUE(QFile::remove(journal));
        }
        if (c.kind != Loop) {
            ASSERT_TRUE(QDir(TestHome()).remove(c.obstacle) || QDir(TestHome()).rmdir(c.obstacle));
        }
    }
    EXPECT_FALSE(QFileInfo::exists(homeFile("Data.db.new")));
    draws.Open();
    EXPECT_EQ(draws.RecordCount(), 5);
    EXPECT_EQ(draws.FieldCount(), 5);
}

TEST_F(TableTest, DBaseTablesAreFilledThroughTheSameDataSet)
{
    const QString path = homeFile("export.dbf");
    TTable t;
    t.SetTableName(path);
    t.AddFieldDef("Datum", FieldType::Date);
    t.AddFieldDef("C1", FieldType::Short);
    t.AddFieldDef("Suma", FieldType::Long);
    t.AddFieldDef("Vyhra", FieldType::Number);
    t.AddFieldDef("Jmeno", FieldType::Alpha, 20);
    t.CreateTable();
    t.Open();
    t.Append();
    t.FieldByName("Datum").SetAsDate({ 1995, 1, 2 });
    t.FieldByName("C1").SetAsInteger(80);
    t.FieldByName("Suma").SetAsInteger(810);
    t.FieldByName("Vyhra").SetAsFloat(12.5);
    t.FieldByName("Jmeno").SetAsString("Šťastný Žluťoučký");
    t.Post();
    t.Append();
    t.FieldByName("C1").SetAsInteger(1);
    t.Post();
    t.Close();

    const DbfData d = ReadDbf(path);
    ASSERT_EQ(d.fields.size(), 5u);
    EXPECT_EQ(d.fields[0].type, 'D');
    EXPECT_EQ(d.fields[1].type, 'N');
    EXPECT_EQ(d.fields[1].width, 6);
    EXPECT_EQ(d.fields[2].width, 11);
    EXPECT_EQ(d.fields[3].decimals, 4);
    EXPECT_EQ(d.fields[4].type, 'C');
    ASSERT_EQ(d.rows.size(), 2u);
    EXPECT_EQ(d.rows[0][0].toDate(), QDate(1995, 1, 2));
    EXPECT_EQ(d.rows[0][1].toLongLong(), 80);
    EXPECT_EQ(d.rows[0][2].toLongLong(), 810);
    EXPECT_DOUBLE_EQ(d.rows[0][3].toDouble(), 12.5);
    EXPECT_EQ(d.rows[0][4].toString(), "Šťastný Žluťoučký");
    EXPECT_TRUE(d.rows[1][0].isNull());
    // The code page byte: language driver 200 (Windows-1250).
    const QByteArray head = ReadWholeFile(path);
    EXPECT_EQ(static_cast<unsigned char>(head[29]), 200);

    t.Open(); // read back through the data set
    EXPECT_EQ(t.RecordCount(), 2);
    EXPECT_EQ(t.FieldByName("Jmeno").AsString(), "Šťastný Žluťoučký");
    EXPECT_EQ(t.FieldByName("Datum").AsDate(), QDate(1995, 1, 2));
}

} // namespace

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Runs one statement on a closed table file with SQLite itself, as another program would.
void rawExec(const QString& path, const QString& sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    char* err = nullptr;
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &err);
    EXPECT_EQ(rc, SQLITE_OK) << (err ? err : "") << " in " << sql.toStdString();
    sqlite3_free(err);
    sqlite3_close(db);
}

// Opening must fail with the damaged-table message, twice alike, and leave the file and the journal
// or log beside it byte for byte as they were (none where there was none).
void expectRefusedUntouched(const QString& path, const char* mustMention)
{
    const QStringList files { path, path + "-journal", path + "-wal" };
    std::vector<QByteArray> before;
    for (const QString& f : files)
        before.push_back(QFileInfo::exists(f) ? fileBytes(f) : QByteArray("(none)"));
    QString first;
    for (int attempt = 0; attempt < 2; ++attempt) {
        TTable t;
        t.SetTableName(path);
        try {
            t.Open();
            ADD_FAILURE() << "opened a damaged table";
        } catch (const KvelorError& e) {
            const QString text = ErrorText(e);
            EXPECT_TRUE(text.contains(QStringLiteral("nelze přečíst, je poškozen"))) << text.toStdString();
            EXPECT_TRUE(text.contains(QString::fromUtf8(mustMention))) << text.toStdString();
            if (attempt == 0)
                first = text;
            else
                EXPECT_EQ(text, first) << "one file, one verdict";
        }
        EXPECT_FALSE(t.Active());
    }
    for (qsizetype i = 0; i < files.size(); ++i)
        EXPECT_EQ(QFileInfo::exists(files[i]) ? fileBytes(files[i]) : QByteArray("(none)"), before[size_t(i)])
            << files[i].toStdString();
}

// Every page but the first overwritten in turn, its header page intact: each damaged file is
// refused at open, before any view could show its rows blank.
TEST_F(TableTest, TablesWithDamagedPagesAreRefusedWhole)
{
    {
        Transaction tx;
        for (int i = 0; i < 400; ++i)
            appendDraw(draws, QDate(2000, 1, 1).addDays(i), i % 80 + 1, 2, 3);
    }
    draws.Close();
    const QByteArray good = fileBytes(homeFile("Data.db"));
    const int pages = int(good.size() / 4096);
    ASSERT_GT(pages, 6); // table and index pages below their roots
    const QString damaged = homeFile("Poskozena.db");
    for (int page = 2; page <= pages; ++page) {
        for (const char fill : { '\0', 'A' }) {
            SCOPED_TRACE(testing::Message() << "page " << page << " filled with " << int(fill));
            QByteArray bytes = good;
            bytes.replace((page - 1) * 4096, 4096, QByteArray(4096, fill));
            writeBytes(damaged, bytes);
            expectRefusedUntouched(damaged, "");
        }
    }
    // Headers that disagree with the file's size, which SQLite would rewrite at the open's lock.
    auto setWord = [](QByteArray& b, int at, quint32 v) {
        for (int i = 0; i < 4; ++i)
            b[at + i] = char(v >> (24 - 8 * i));
    };
    QByteArray shortened = good.left(good.size() - 1000);
    QByteArray fewerPages = good;
    setWord(fewerPages, 28, quint32(pages - 1));
    QByteArray staleCount = good.left(good.size() - 100);
    setWord(staleCount, 92, 0x12345678); // the page count is not valid: SQLite counts the file
    QByteArray walVersion = good;
    walVersion[18] = 3;
    for (const QByteArray& bytes : { shortened, fewerPages, staleCount, walVersion }) {
        writeBytes(damaged, bytes);
        expectRefusedUntouched(damaged, "hlavička");
    }
}

// A journal left by a crash (SQLite's zeroed one, which it leaves on disk) or a write-ahead log of
// another program beside a damaged file: the file is refused before anything plays them back or
// merges them, and both stay as they were. The same journal beside a sound file does not stop it.
TEST_F(TableTest, ADamagedFileWithAJournalOrLogBesideItIsRefusedUntouched)
{
    appendDraw(draws, { 1998, 1, 1 }, 1, 2, 3); // a commit leaves SQLite's zeroed journal while open
    const QByteArray staleJournal = fileBytes(homeFile("Data.db-journal"));
    ASSERT_FALSE(staleJournal.isEmpty());
    ASSERT_TRUE(staleJournal.left(28).count('\0') == 28);
    draws.Close();
    const QByteArray good = fileBytes(homeFile("Data.db"));
    const QString damaged = homeFile("Poskozena.db");
    QByteArray fewerPages = good;
    fewerPages[31] = char(fewerPages[31] - 1);
    writeBytes(damaged, fewerPages);
    writeBytes(damaged + "-journal", staleJournal);
    expectRefusedUntouched(damaged, "hlavička");

    writeBytes(damaged, good);
    {
        TTable t;
        t.SetTableName(damaged);
        t.Open();
        EXPECT_EQ(t.RecordCount(), 6);
    }
    QFile::remove(damaged + "-journal");

    // A file in WAL mode with a later write in its log, one page of the file damaged.
    const QString wal = homeFile("Wal.db");
    writeBytes(wal, good);
    rawExec(wal, "PRAGMA journal_mode=WAL");
    QByteArray walFile, walLog;
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(wal).constData(), &db), SQLITE_OK);
        sqlite3_exec(db, "PRAGMA wal_autocheckpoint=0", nullptr, nullptr, nullptr);
        ASSERT_EQ(sqlite3_exec(db, "UPDATE t SET Suma = 99 WHERE C1 = 1", nullptr, nullptr, nullptr), SQLITE_OK);
        walFile = fileBytes(wal);
        walLog = fileBytes(wal + "-wal");
        sqlite3_close(db);
    }
    ASSERT_EQ(walFile[18], 2);
    ASSERT_FALSE(walLog.isEmpty());
    writeBytes(damaged, walFile);
    writeBytes(damaged + "-wal", walLog);
    {
        TTable t; // sound: the log is merged and the file keeps a rollback journal from now on
        t.SetTableName(damaged);
        t.Open();
        ASSERT_TRUE(t.Locate("C1", QVariantList { 1 }));
        EXPECT_EQ(t.FieldByName("Suma").AsInteger(), 99);
    }
    EXPECT_FALSE(QFileInfo::exists(damaged + "-wal"));
    EXPECT_EQ(fileBytes(damaged)[18], 1);
    QByteArray bytes = walFile;
    bytes.replace(bytes.size() - 4096, 4096, QByteArray(4096, 'A'));
    writeBytes(damaged, bytes);
    writeBytes(damaged + "-wal", walLog);
    expectRefusedUntouched(damaged, "");
}

// A table named by a symbolic link is the file the link names; a broken link, a folder or a pipe
// of a table's name is refused with a message, never replaced or waited on.
TEST_F(TableTest, LinksAreFollowedOnceAndWhatIsNotARegularFileIsRefused)
{
    draws.Close();
    QDir(TestHome()).mkpath("jinde");
    const QString target = homeFile("jinde/Cil.db");
    ASSERT_TRUE(QFile::copy(homeFile("Data.db"), target));
    ASSERT_TRUE(QFile::link(target, homeFile("Odkaz.db")));
    {
        TTable t;
        t.SetTableName(homeFile("Odkaz.db"));
        t.Open();
        appendDraw(t, { 1999, 1, 1 }, 1, 2, 3);
        EXPECT_TRUE(TableInUse(target));
        EXPECT_FALSE(DeleteTable(homeFile("Odkaz.db"))) << "in use through the link";
    }
    EXPECT_TRUE(RenameTable(homeFile("Odkaz.db"), homeFile("Odkaz2.db")));
    EXPECT_TRUE(QFileInfo(homeFile("Odkaz2.db")).isSymLink());
    EXPECT_TRUE(DeleteTable(homeFile("Odkaz2.db")));
    ASSERT_TRUE(QFileInfo::exists(target)) << "the link goes, the file it named stays";
    {
        TTable t;
        t.SetTableName(target);
        t.Open();
        EXPECT_EQ(t.RecordCount(), 6);
    }

    ASSERT_TRUE(QFile::link(homeFile("jinde/Neni.db"), homeFile("Zlomeny.db")));
    ASSERT_TRUE(QDir(TestHome()).mkdir("Slozka.db"));
    ASSERT_EQ(mkfifo(QFile::encodeName(homeFile("Roura.db")).constData(), 0600), 0);
    struct Case {
        const char* file;
        const char* says;
    };
    for (const Case& c : { Case { "Zlomeny.db", "odkaz na soubor, který neexistuje" },
             Case { "Slozka.db", "nelze otevřít: na místě souboru je složka" },
             Case { "Roura.db", "nelze otevřít: na místě souboru je zvláštní soubor" } }) {
        SCOPED_TRACE(c.file);
        const QString path = homeFile(QString::fromLatin1(c.file));
        EXPECT_TRUE(TableExists(path));
        TTable t;
        t.SetTableName(path);
        try {
            t.Open();
            ADD_FAILURE() << "opened";
        } catch (const KvelorError& e) {
            EXPECT_TRUE(ErrorText(e).contains(QString::fromUtf8(c.says))) << ErrorText(e).toStdString();
        }
        SettleTable(path);
    }
    EXPECT_FALSE(QFileInfo::exists(homeFile("jinde/Neni.db")));
}

// The connection's own anchor file, damaged or taken by a folder of its name, never stops a table.
TEST_F(TableTest, ADamagedOrBlockedAnchorDoesNotMakeTablesUnreadable)
{
    draws.Close(); // each folder below gets a connection of its own
    for (const bool asFolder : { false, true }) {
        SCOPED_TRACE(asFolder ? "folder" : "damaged file");
        const QString dir = homeFile(asFolder ? "kotva2" : "kotva1");
        QDir().mkpath(dir);
        const QString anchor = QDir(dir).filePath(".Kvelor1.tx");
        if (asFolder)
            ASSERT_TRUE(QDir().mkpath(anchor));
        else
            writeBytes(anchor, QByteArray(5000, 'x'));
        const QString path = QDir(dir).filePath("Data.db");
        createDraws(path);
        TTable t;
        t.SetTableName(path);
        t.Open();
        appendDraw(t, { 2000, 1, 1 }, 1, 2, 3);
        EXPECT_EQ(t.RecordCount(), 1);
    }
}

// Files another program wrote that SQLite refuses: the cause is said in Czech.
TEST_F(TableTest, CausesFromSQLiteAreSaidInCzech)
{
    draws.Close();
    const QByteArray good = fileBytes(homeFile("Data.db"));
    struct Case {
        int at;
        char byte;
        const char* says;
    };
    const Case cases[] = {
        { 47, 9, "formát, který tento program nezná" }, // schema format
        { 21, 0, "soubor není tabulka" }, // payload fraction
        { 19, 3, "neznámou verzi formátu" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        QByteArray bytes = good;
        bytes[c.at] = c.byte;
        writeBytes(homeFile("Cizi.db"), bytes);
        expectRefusedUntouched(homeFile("Cizi.db"), c.says);
    }
    // A table with a condition of its own refuses a write with the cause in Czech.
    const QString checked = homeFile("Podminka.db");
    rawExec(checked, "CREATE TABLE t (C1 SHORT CHECK (C1 < 5))");
    TTable t;
    t.SetTableName(checked);
    t.Open();
    t.Append();
    t.FieldByName("C1").SetAsInteger(7);
    try {
        t.Post();
        ADD_FAILURE() << "posted";
    } catch (const KvelorError& e) {
        EXPECT_TRUE(ErrorText(e).contains(QStringLiteral("podmínce"))) << ErrorText(e).toStdString();
    }
}

// Values another program stored that their fields cannot hold are refused, not wrapped or blanked.
TEST_F(TableTest, StoredValuesThatDoNotFitTheirFieldsAreRefused)
{
    draws.Close();
    const QString bets = homeFile("Sazky.db");
    createBets(bets);
    {
        TTable b;
        b.SetTableName(bets);
        b.Open();
        appendBet(b, "Ája", 1, { 2001, 1, 1 }, 1.5, false, 1);
        appendBet(b, "Bob", 2, { 2001, 1, 2 }, 0, true, 2);
    }
    struct Case {
        const char* file;
        const char* set; // the assignment of an UPDATE of the second row
        const char* field;
    };
    const Case cases[] = {
        { "Data.db", "C1 = 1e300", "C1" },
        { "Data.db", "C1 = -1e300", "C1" },
        { "Data.db", "C1 = 70000", "C1" },
        { "Data.db", "C1 = '33333333333333333333'", "C1" },
        { "Data.db", "C1 = 'x'", "C1" },
        { "Data.db", "C2 = 2.5", "C2" },
        { "Data.db", "Suma = 3000000000", "Suma" },
        { "Data.db", "Suma = x'00ff'", "Suma" },
        { "Data.db", "Datum = '2026-13-45'", "Datum" },
        { "Data.db", "Datum = 20261214", "Datum" },
        { "Sazky.db", "Vyhra = 1e999", "Vyhra" },
        { "Sazky.db", "Vyhra = 'mnoho'", "Vyhra" },
        { "Sazky.db", "Projeto = 'snad'", "Projeto" },
        { "Sazky.db", "Typ = 9223372036854775807", "Typ" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        const QString original = homeFile(QString::fromLatin1(c.file));
        const QString copy = homeFile("Kopie.db");
        QFile::remove(copy);
        ASSERT_TRUE(QFile::copy(original, copy));
        rawExec(copy, QStringLiteral("UPDATE t SET %1 WHERE rowid = 2").arg(QString::fromLatin1(c.set)));
        expectRefusedUntouched(copy, c.field);
    }
    // What the program itself stores reads back: whole numbers, blanks and blank text as blank.
    rawExec(bets, "UPDATE t SET Typ = ' ', Vyhra = '', Datum = NULL WHERE rowid = 2");
    TTable b;
    b.SetTableName(bets);
    b.Open();
    b.Last();
    EXPECT_TRUE(b.FieldByName("Typ").IsNull());
    EXPECT_TRUE(b.FieldByName("Vyhra").IsNull());
    EXPECT_TRUE(b.FieldByName("Datum").IsNull());
    b.First();
    EXPECT_EQ(b.FieldByName("Vyhra").AsFloat(), 1.5);
}

// A field added to an open file reaches every data set on it; a rollback takes it away again.
TEST_F(TableTest, AddFieldReachesEveryDataSetAndRollsBackWithItsOperation)
{
    TTable other;
    other.SetTableName(homeFile("Data.db"));
    other.Open();
    TField& c1 = draws.FieldByName("C1");
    try {
        Transaction tx;
        draws.AddField({ "Navic", FieldType::Long, 0 });
        ASSERT_NE(other.FindField("Navic"), nullptr);
        other.Edit();
        other.FieldByName("Navic").SetAsInteger(7);
        other.Post();
        throw KvelorError("zrušeno");
    } catch (const KvelorError&) {
    }
    EXPECT_EQ(draws.FindField("Navic"), nullptr);
    EXPECT_EQ(other.FindField("Navic"), nullptr);
    EXPECT_EQ(draws.RecordCount(), 5);
    draws.First();
    EXPECT_EQ(&draws.FieldByName("C1"), &c1); // fields handed out before stay valid
    EXPECT_EQ(c1.AsInteger(), 13);

    EXPECT_THROW(draws.AddField({ "c1", FieldType::Long, 0 }), KvelorError); // a field of that name exists
    draws.AddField({ "Navic", FieldType::Money, 0 });
    EXPECT_TRUE(other.FieldByName("Navic").IsNull());
    other.Edit();
    other.FieldByName("Navic").SetAsInteger(qint64(1) << 40);
    other.Post();
    other.Close();
    draws.Close();
    draws.Open();
    ASSERT_EQ(draws.Layout().size(), 6u);
    EXPECT_EQ(draws.Layout()[5].type, FieldType::Money);
    draws.First();
    EXPECT_EQ(draws.FieldByName("Navic").AsLargeInt(), qint64(1) << 40);
}

TEST(TableMoney, MoneyFieldsHoldWinsBeyond32BitsAndRefuseWhatADoubleCannotHold)
{
    TTable t;
    t.SetTableName(homeFile("Penize.db"));
    t.AddFieldDef("Stav", FieldType::Money);
    t.CreateTable();
    t.Open();
    t.Append();
    t.FieldByName("Stav").SetAsInteger(5'000'000'000LL);
    t.Post();
    EXPECT_EQ(t.Layout()[0].type, FieldType::Money) << "the type survives the file";
    EXPECT_EQ(t.FieldByName("Stav").AsLargeInt(), 5'000'000'000LL);
    EXPECT_EQ(t.FieldByName("Stav").AsString(), "5000000000");
    EXPECT_THROW(t.FieldByName("Stav").AsInteger(), KvelorError) << "no silent wrap to 32 bits";
    t.Edit();
    EXPECT_THROW(t.FieldByName("Stav").SetAsString("1e30"), KvelorError);
    t.FieldByName("Stav").SetAsString("-2500000000");
    t.Post();
    EXPECT_EQ(t.FieldByName("Stav").AsLargeInt(), -2'500'000'000LL);
    t.SetFilter(Filter::Field("Stav") < -2'000'000'000LL);
    t.SetFiltered(true);
    EXPECT_EQ(t.RecordCount(), 1);
}

// What a killed run leaves beside the tables (a journal SQLite would not play back, an orphaned
// super-journal, the check's copy) is gone once the table has been opened again.
TEST_F(TableTest, WhatAKilledRunLeftBesideTheTablesIsGoneAfterTheNextOpen)
{
    appendDraw(draws, { 1998, 1, 1 }, 1, 2, 3); // a commit leaves SQLite's zeroed journal while open
    const QString journal = homeFile("Data.db-journal");
    const QByteArray zeroed = fileBytes(journal);
    ASSERT_FALSE(zeroed.isEmpty());
    draws.Close();
    const QString super = homeFile(".Kvelor7.tx-mj0123459AB");
    const QString copy = homeFile(".Kvelor.check/t.db");
    for (const QByteArray& left : { zeroed, QByteArray() }) {
        SCOPED_TRACE(left.size());
        writeBytes(journal, left);
        writeBytes(super, QByteArray(40, 'x'));
        QDir().mkpath(homeFile(".Kvelor.check"));
        writeBytes(copy, QByteArray(100, 'y'));
        draws.Open();
        EXPECT_EQ(draws.RecordCount(), 6);
        EXPECT_FALSE(QFileInfo::exists(journal));
        EXPECT_FALSE(QFileInfo::exists(super));
        EXPECT_FALSE(QFileInfo::exists(homeFile(".Kvelor.check")));
        draws.Close();
    }
}

// A file in another text encoding than the tables' (header bytes 56-59), which SQLite takes when it
// opens the file alone but the program's open refuses, is refused by the check, untouched.
TEST_F(TableTest, ATableInAnotherTextEncodingIsRefusedUntouched)
{
    draws.Close();
    const QByteArray good = fileBytes(homeFile("Data.db"));
    for (const char encoding : { 2, 3, 4, 6 }) {
        SCOPED_TRACE(int(encoding));
        QByteArray bytes = good;
        bytes[59] = encoding;
        writeBytes(homeFile("Kodovani.db"), bytes);
        expectRefusedUntouched(homeFile("Kodovani.db"), "formát, který tento program nezná");
    }
}

// Opening t must fail with a message that says what is given.
void expectOpenSays(TTable& t, const char* says)
{
    try {
        t.Open();
        ADD_FAILURE() << "opened";
    } catch (const KvelorError& e) {
        EXPECT_TRUE(ErrorText(e).contains(QString::fromUtf8(says))) << ErrorText(e).toStdString();
    }
}

// The messages name the file as it is and count its pages in Czech; a journal that is no file and
// a second name of an open table's file are said to be that.
TEST_F(TableTest, MessagesCountPagesInCzechAndNameASecondNameOfAnOpenFile)
{
    const QByteArray good = fileBytes(homeFile("Data.db"));
    ASSERT_GE(good.size(), 3 * 4096);
    struct Case {
        quint8 pages;
        const char* says;
    };
    for (const Case& c : { Case { 1, "1 stránka v hlavičce" }, Case { 2, "2 stránky v hlavičce" },
             Case { 5, "5 stránek v hlavičce" } }) {
        QByteArray bytes = good.left(3 * 4096);
        bytes[28] = bytes[29] = bytes[30] = 0;
        bytes[31] = char(c.pages);
        writeBytes(homeFile("Stranky.db"), bytes);
        expectRefusedUntouched(homeFile("Stranky.db"), c.says);
    }
    // A journal that is a folder: SQLite could not play it back, and the check says so in Czech.
    draws.Close();
    QFile::remove(homeFile("Data.db-journal")); // the zeroed one a commit leaves
    ASSERT_TRUE(QDir().mkpath(homeFile("Data.db-journal")));
    expectOpenSays(draws, "Data.db-journal – na místě souboru je složka");
    ASSERT_TRUE(QDir().rmdir(homeFile("Data.db-journal")));
    draws.Open();
    ASSERT_EQ(
        ::link(QFile::encodeName(homeFile("Data.db")).constData(), QFile::encodeName(homeFile("Druha.db")).constData()),
        0);
    TTable second;
    second.SetTableName(homeFile("Druha.db"));
    expectOpenSays(second, "tentýž soubor jako otevřená tabulka Data.db");
}

// A file that passed and was closed a while after its last change is remembered in its folder, so a
// later run does not read it whole again; once another program changes it, it is checked again.
TEST_F(TableTest, ACheckedFileIsRememberedAcrossRunsUntilAnotherProgramChangesIt)
{
    draws.Close();
    QThread::sleep(3); // a file changed within a moment of its closing is not remembered
    draws.Open();
    draws.Close();
    const QString record = QString::fromUtf8(fileBytes(homeFile(".Kvelor.checked")));
    EXPECT_TRUE(record.startsWith(QStringLiteral("Data.db\t"))) << record.toStdString();

    ForgetCheckedTablesOfThisRun();
    draws.Open();
    EXPECT_EQ(draws.RecordCount(), 5);
    draws.Close();

    ForgetCheckedTablesOfThisRun();
    QByteArray bytes = fileBytes(homeFile("Data.db"));
    bytes.replace(bytes.size() - 4096, 4096, QByteArray(4096, 'A'));
    writeBytes(homeFile("Data.db"), bytes);
    expectRefusedUntouched(homeFile("Data.db"), "");
}

// A journal or log left by a file that is gone belongs to nothing: a table renamed to that file's
// name opens with its own rows, and the foreign file beside it is gone.
TEST_F(TableTest, ARenamedTableTakesNoJournalOrLogLeftUnderItsNewName)
{
    draws.Close();
    const QString foreign = homeFile("Cizi.db");
    createBets(foreign);
    {
        TTable t;
        t.SetTableName(foreign);
        t.Open();
        Transaction tx;
        for (int i = 1; i <= 2000; ++i)
            appendBet(t, "Adam", i, { 2001, 1, 1 }, 0, false, 1);
    }
    QByteArray hotJournal; // of a write that had changed the file when its process died
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(foreign).constData(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, "PRAGMA cache_size=1; BEGIN; UPDATE t SET Vyhra = 7", nullptr, nullptr, nullptr),
            SQLITE_OK);
        hotJournal = fileBytes(foreign + "-journal");
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    ASSERT_NE(hotJournal.left(1), QByteArray(1, '\0'));

    QByteArray walLog; // a later write of the foreign file, still in its log
    rawExec(foreign, "PRAGMA journal_mode=WAL");
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(foreign).constData(), &db), SQLITE_OK);
        sqlite3_exec(db, "PRAGMA wal_autocheckpoint=0", nullptr, nullptr, nullptr);
        ASSERT_EQ(sqlite3_exec(db, "DELETE FROM t", nullptr, nullptr, nullptr), SQLITE_OK);
        walLog = fileBytes(foreign + "-wal");
        sqlite3_close(db);
    }
    ASSERT_FALSE(walLog.isEmpty());

    const QString old = homeFile("OldData.db");
    struct Case {
        const char* left;
        QByteArray bytes;
    };
    for (const Case& c : { Case { "-journal", hotJournal }, Case { "-wal", walLog } }) {
        SCOPED_TRACE(c.left);
        const QString side = old + QString::fromLatin1(c.left);
        writeBytes(side, c.bytes); // its file removed by hand
        ASSERT_TRUE(RenameTable(homeFile("Data.db"), old));
        EXPECT_FALSE(QFileInfo::exists(side));
        TTable t;
        t.SetTableName(old);
        try {
            t.Open();
            QStringList sums = column(t, "Suma");
            sums.sort();
            EXPECT_EQ(sums, QStringList({ "15", "24", "33", "42", "6" }));
        } catch (const KvelorError& e) {
            ADD_FAILURE() << ErrorText(e).toStdString();
        }
        t.Close();
        QFile::remove(side);
        ASSERT_TRUE(RenameTable(old, homeFile("Data.db")));
    }
}

// The record of checked files is written under a name of its own: a link planted there is taken
// away, and the file it named, outside the folder, stays as it was.
TEST_F(TableTest, ALinkPlantedUnderTheCheckRecordsTemporaryNameIsNotFollowed)
{
    const QString outside = QDir(TestHome()).filePath("../Kvelor-mimo-" + QString::number(getpid()));
    writeBytes(outside, "cizí soubor");
    ASSERT_TRUE(QFile::link(outside, homeFile(".Kvelor.checked.tmp")));
    draws.Close();
    QThread::sleep(3); // a file changed within a moment of its closing is not remembered
    draws.Open();
    draws.Close();
    EXPECT_EQ(fileBytes(outside), QByteArray("cizí soubor"));
    QFile::remove(outside);
    EXPECT_TRUE(QString::fromUtf8(fileBytes(homeFile(".Kvelor.checked"))).startsWith(QStringLiteral("Data.db\t")));
    EXPECT_FALSE(QFileInfo(homeFile(".Kvelor.checked.tmp")).isSymLink());
}

namespace
{

// An open its caller refuses, and a work table emptied at its open while it holds no row, leave
// every byte of the file; an accepted open records the order of text keys where the file records
// none, and a work table with rows is emptied.
TEST_F(TableTest, OnlyAnAcceptedOpenOrARowToEmptyChangesTheFile)
{
    struct Case {
        const char* what;
        bool orderRecorded; // the file records this system's order of text keys
        bool row; // the table holds a row
        bool refused; // the caller's acceptance refuses the table
        bool emptied; // emptied as it opens
        bool changed;
    };
    const Case cases[] = {
        { "refused, no order recorded", false, true, true, false, false },
        { "accepted, no order recorded", false, true, false, false, true },
        { "emptied at its open, without a row", true, false, false, true, false },
        { "emptied at its open, with a row", true, true, false, true, true },
    };
    const QString path = homeFile("Hraci.db");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            TTable t;
            t.SetTableName(path);
            t.AddFieldDef("Jmeno", FieldType::Alpha, 30);
            t.AddIndexDef("Jmeno", "Jmeno", ixPrimary);
            t.CreateTable();
            if (c.row) {
                t.Open();
                t.Append();
                t.FieldByName("Jmeno").SetAsString("Čeněk");
                t.Post();
            }
        }
        if (!c.orderRecorded)
            rawExec(path, QStringLiteral("PRAGMA user_version = 0"));
        const QByteArray before = ReadWholeFile(path);

        TTable t;
        t.SetTableName(path);
        const auto accept = [&](const TTable& opened) {
            EXPECT_EQ(opened.Layout().size(), 1u) << "the acceptance sees the file's layout";
            if (c.refused)
                throw KvelorError(QStringLiteral("Soubor Hraci.db není tabulka tohoto programu"));
        };
        if (c.refused) {
            EXPECT_THROW(t.Open(accept), KvelorError);
            EXPECT_FALSE(t.Active());
        } else {
            t.Open(accept);
            if (c.emptied)
                t.EmptyOnOpen();
            EXPECT_EQ(t.RecordCount(), c.row && !c.emptied ? 1 : 0);
        }
        t.Close();
        EXPECT_EQ(ReadWholeFile(path) != before, c.changed);
    }
}

} // namespace
