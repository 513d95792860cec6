/*
 * Tests the draw rows built from entered numbers and the import of draw files into a game's table.
 * MakeDrawRow checks and orders the numbers and fills the field list that the helpers here turn
 * into export lines or table records. ImportDrawFiles then reads the given files, adds new draws,
 * counts those already stored, and reports refused lines, unrecognised files and draws that
 * disagree with stored ones. Each test that makes a table first constructs a FakeGame for its
 * game, and rowOf reads a record back with nulls as -1.
 */
#include "common/DrawImport.h"
#include "GameTablesFixture.h"
#include "platform/Dbf.h"
#include "platform/Errors.h"
#include "platform/ProgramFolder.h"
#include "support/FakeGame.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace
{
// Creates the folder when missing, replaces any file of that name with the given bytes and returns
// the full path, so the result can go straight into the list passed to ImportDrawFiles.
QString write(const QString& dir, const QString& name, const QByteArray& bytes)
{
    QDir().mkpath(dir);
    const QString path = QDir(dir).filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

// Pads a field value to its export column width: a null value becomes that many spaces, e.g.
// num(5, null) is five spaces and num(2, 7) is " 7"; wider values are not cut.
QString num(int width, const QVariant& v)
{
    return v.isNull() ? QString(width, ' ') : v.toString().rightJustified(width);
}

// A line of a game's own text export, as the Data tab writes it.
QString exportLine(GameId g, const DrawRow& r)
{
    // The date comes first, then each field in the row's order after one space, sums at width 4 in
    // Šťastných 10 and 5 elsewhere, other fields at width 2. For 5 ze 40 this gives "27.12.1998  3
    // 11 17 29 40   100 52", with the week last.
    QString s = r.date.toString("dd.MM.yyyy");
    for (const auto& [name, value] : r.fields) {
        const bool sum = name.startsWith("Sum");
        s += ' ' + num(sum ? (g == GameId::St10 ? 4 : 5) : 2, value);
    }
    return s;
}

// Returns the text "missing" for an absent field instead of a null value, so a test expecting null
// or a number fails rather than passing by accident.
QVariant valueOf(const DrawRow& r, const char* name)
{
    for (const auto& [n, v] : r.fields)
        if (n == QLatin1String(name))
            return v;
    return QVariant(QStringLiteral("missing"));
}

// Clears the table's filter before locating the date so every record is searched, and maps each
// field but Datum to its integer, with -1 for null so absent draw II numbers can be compared like
// the rest.
std::map<QString, int> rowOf(TTable& t, const QDate& d)
{
    std::map<QString, int> out;
    t.SetFiltered(false);
    EXPECT_TRUE(t.Locate("Datum", QVariantList { d }));
    for (const FieldDef& f : t.Layout())
        if (f.name != "Datum")
            out[f.name] = t.FieldByName(f.name).IsNull() ? -1 : t.FieldByName(f.name).AsInteger();
    return out;
}
} // namespace

// Refusal texts must match exactly. A Sportka draw II of all zeros counts as no draw II and is
// accepted, but a single zero among its numbers is refused.
TEST(DrawRows, ChecksAsTheEntryFormDoes)
{
    struct Case {
        GameId g;
        std::vector<int> numbers;
        int week;
        const char* refusal; // empty: accepted
    } cases[] = {
        { GameId::Ze40, { 40, 3, 17, 11, 29 }, 52, "" },
        { GameId::Ze40, { 40, 3, 17, 11, 41 }, 0, "číslo 41 je mimo rozsah 1 až 40" },
        { GameId::Ze40, { 40, 3, 17, 3, 29 }, 0, "číslo 3 se opakuje" },
        { GameId::Ze40, { 40, 3, 17, 11 }, 0, "chybný počet čísel" },
        { GameId::Ze40, { 40, 3, 17, 11, 29 }, 54, "chybné číslo týdne 54" },
        { GameId::Sportka, { 29, 16, 39, 40, 18, 4, 48, 18, 31, 42, 34, 36, 22, 24 }, 2, "" },
        { GameId::Sportka, { 29, 16, 39, 40, 18, 4, 48, 0, 0, 0, 0, 0, 0, 0 }, 0, "" },
        { GameId::Sportka, { 29, 16, 39, 40, 18, 4, 29, 0, 0, 0, 0, 0, 0, 0 }, 0, "číslo 29 se opakuje" },
        { GameId::Sportka, { 29, 16, 39, 40, 18, 4, 48, 18, 31, 0, 34, 36, 22, 24 }, 0, "2. tah: chybí číslo" },
        { GameId::Sportka, { 29, 16, 39, 40, 18, 4, 50, 0, 0, 0, 0, 0, 0, 0 }, 0, "číslo 50 je mimo rozsah 1 až 49" },
    };
    for (const auto& c : cases) {
        QString why;
        const auto row = MakeDrawRow(c.g, QDate(2026, 1, 11), c.numbers, c.week, &why);
        EXPECT_EQ(row.has_value(), QString::fromUtf8(c.refusal).isEmpty()) << why.toStdString();
        if (!row) {
            EXPECT_EQ(why, QString::fromUtf8(c.refusal));
        }
    }
    // The Šťastných 10 numbers 80, 76, … 4 are given in falling order; the row stores them rising,
    // C1 4 and C20 80, and Suma is 4 × (1 + … + 20) = 840.
    std::vector<int> st10;
    for (int i = 20; i >= 1; --i)
        st10.push_back(i * 4);
    const auto row = MakeDrawRow(GameId::St10, QDate(2000, 1, 1), st10, 0, nullptr);
    ASSERT_TRUE(row);
    EXPECT_EQ(valueOf(*row, "C1").toInt(), 4);
    EXPECT_EQ(valueOf(*row, "C20").toInt(), 80);
    EXPECT_EQ(valueOf(*row, "Suma").toInt(), 840);
}

// Of the fourteen numbers, the first six and the second six are each sorted within their draw,
// while the seventh and fourteenth, the additional numbers, keep their fields C7 and C14.
TEST(DrawRows, SportkaKeepsTheAdditionalNumbersApart)
{
    const auto r = MakeDrawRow(
        GameId::Sportka, QDate(2026, 1, 11), { 29, 16, 39, 40, 18, 4, 48, 18, 31, 42, 34, 36, 22, 24 }, 2, nullptr);
    ASSERT_TRUE(r);
    const int expected[][2] = { { 1, 4 }, { 2, 16 }, { 3, 18 }, { 4, 29 }, { 5, 39 }, { 6, 40 }, { 7, 48 }, { 8, 18 },
        { 9, 22 }, { 10, 31 }, { 11, 34 }, { 12, 36 }, { 13, 42 }, { 14, 24 } };
    for (const auto& [field, value] : expected)
        EXPECT_EQ(valueOf(*r, QStringLiteral("C%1").arg(field).toLatin1().constData()).toInt(), value) << field;
    // Sums leave out the additional numbers: 4+16+18+29+39+40 = 146 and 18+22+31+34+36+42 = 183.
    EXPECT_EQ(valueOf(*r, "Sum1").toInt(), 146);
    EXPECT_EQ(valueOf(*r, "Sum2").toInt(), 183);
    EXPECT_EQ(valueOf(*r, "Tyden").toInt(), 2);
    // With draw II all zeros and week 0, its numbers, its sum and the week are stored as null.
    const auto single
        = MakeDrawRow(GameId::Sportka, QDate(1995, 1, 1), { 1, 2, 3, 4, 5, 6, 7, 0, 0, 0, 0, 0, 0, 0 }, 0, nullptr);
    ASSERT_TRUE(single);
    EXPECT_TRUE(valueOf(*single, "C8").isNull());
    EXPECT_TRUE(valueOf(*single, "Sum2").isNull());
    EXPECT_TRUE(valueOf(*single, "Tyden").isNull());
}

TEST(DrawImport, EachAcceptedFormatWithADuplicateAndABadLine)
{
    FakeGame game(GameId::Sportka);
    auto table = MakeDrawTable(GameId::Sportka);
    const QString dir = TestHome() + "/zdroj";
    // The operator's history: one good draw, one already in the table, one with a repeat.
    write(dir, "historie.csv",
        "datum;rok;tyden;den;1;2;3;4;5;6;d;1;2;3;4;5;6;d;\r\n"
        "11. 1. 2026;2026;02;7;29;16;39;40;18;4;48;18;31;42;34;36;22;24\r\n"
        "9.1.2026;2026;02;5;48;20;14;41;45;27;10;20;16;27;13;30;18;44;\r\n"
        "7. 1. 2026;2026;02;3;47;10;14;45;31;33;47;48;19;11;20;15;10;38\r\n"
        "32. 1. 2026;2026;02;3;47;10;14;45;31;33;40;48;19;11;20;15;10;38\r\n");
    // Its own text export: one draw with draw II, one without; one line with a wrong sum.
    const auto a = MakeDrawRow(
        GameId::Sportka, QDate(1995, 3, 5), { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14 }, 9, nullptr);
    const auto b = MakeDrawRow(
        GameId::Sportka, QDate(1995, 3, 8), { 10, 20, 30, 40, 41, 42, 43, 0, 0, 0, 0, 0, 0, 0 }, 0, nullptr);
    QString bad = exportLine(GameId::Sportka, *b);
    // The date is moved to a day not otherwise imported so only the sum can refuse the line; "
    // 183" is Sum1 padded to width 5, draw II being blank.
    bad.replace(QDate(1995, 3, 8).toString("dd.MM.yyyy"), "12.03.1995").replace("  183", "  184");
    write(dir, "export.txt",
        (DrawExportHeader(GameId::Sportka) + "\r\n" + exportLine(GameId::Sportka, *a) + "\r\n"
            + exportLine(GameId::Sportka, *b) + "\r\n" + bad + "\r\n")
            .toUtf8());
    // Its own dBase export.
    DbfData dbf;
    // Each field is name, dBase type, length and decimals. The record's sums, 5+…+10 = 45 and
    // 12+…+17 = 87, match its numbers and leave out the additional 11 and 18.
    dbf.fields.push_back({ "Datum", 'D', 8, 0 });
    for (int i = 1; i <= 14; ++i)
        dbf.fields.push_back({ QStringLiteral("C%1").arg(i), 'N', 6, 0 });
    dbf.fields.push_back({ "Sum1", 'N', 11, 0 });
    dbf.fields.push_back({ "Sum2", 'N', 11, 0 });
    dbf.fields.push_back({ "Tyden", 'N', 6, 0 });
    std::vector<QVariant> rec { QDate(1996, 6, 2) };
    for (int v : { 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18 })
        rec.push_back(qint64(v));
    rec.push_back(qint64(45));
    rec.push_back(qint64(87));
    rec.push_back(qint64(22));
    dbf.rows.push_back(rec);
    WriteDbf(QDir(dir).filePath("export.dbf"), dbf);
    write(dir, "poznamky.txt", "nic\r\n");

    // One draw is stored already.
    {
        const auto stored = MakeDrawRow(
            GameId::Sportka, QDate(2026, 1, 9), { 48, 20, 14, 41, 45, 27, 10, 20, 16, 27, 13, 30, 18, 44 }, 2, nullptr);
        table->Append();
        table->FieldByName("Datum").SetAsDate(stored->date);
        for (const auto& [n, v] : stored->fields)
            table->FieldByName(n).SetValue(v);
        table->Post();
    }

    // poznamky.txt is among the files DrawFilesIn returns, as its unrecognised entry shows.
    const auto report = ImportDrawFiles(GameId::Sportka, *table, DrawFilesIn(dir));
    EXPECT_EQ(report.added, 4);
    EXPECT_EQ(report.alreadyStored, 1);
    EXPECT_EQ(report.refused,
        QStringList({ "export.txt, řádek 4: nesouhlasí součet", "historie.csv, řádek 4: číslo 47 se opakuje",
            "historie.csv, řádek 5: chybné datum" }));
    EXPECT_EQ(UnrecognisedLines(report), QStringList({ "poznamky.txt: " + NoDrawsCause }));
    EXPECT_EQ(table->RecordCount(), 5);
    auto r = rowOf(*table, QDate(1996, 6, 2));
    EXPECT_EQ(r["C1"], 5);
    EXPECT_EQ(r["C14"], 18);
    EXPECT_EQ(r["Tyden"], 22);
    r = rowOf(*table, QDate(1995, 3, 8));
    EXPECT_EQ(r["Sum1"], 183);
    // The export line of 8.3.1995 had draw II blank, so C8 and Tyden read back as null, i.e. -1.
    EXPECT_EQ(r["C8"], -1);
    EXPECT_EQ(r["Tyden"], -1);
    r = rowOf(*table, QDate(2026, 1, 11));
    EXPECT_EQ(r["C1"], 4);
    EXPECT_EQ(r["C7"], 48);
    EXPECT_EQ(r["Sum2"], 183);

    // A second run finds everything stored.
    const auto again = ImportDrawFiles(GameId::Sportka, *table, DrawFilesIn(dir));
    EXPECT_EQ(again.added, 0);
    EXPECT_EQ(again.alreadyStored, 5);
}

// Covers the 5 ze 40 text export and CSV history and the Šťastných 10 text export read with
// ParseDrawText; a CSV laid out for Sportka is not taken as 5 ze 40.
TEST(DrawImport, OtherGamesFormats)
{
    FakeGame game(GameId::Ze40);
    auto table = MakeDrawTable(GameId::Ze40);
    const QString dir = TestHome() + "/z";
    const auto row = MakeDrawRow(GameId::Ze40, QDate(1998, 12, 27), { 40, 3, 17, 11, 29 }, 52, nullptr);
    EXPECT_EQ(exportLine(GameId::Ze40, *row), "27.12.1998  3 11 17 29 40   100 52");
    write(dir, "e.txt", (DrawExportHeader(GameId::Ze40) + "\r\n" + exportLine(GameId::Ze40, *row) + "\r\n").toUtf8());
    // The year column is the draw week's year: one off around New Year is right, more is not.
    write(dir, "o.csv",
        "datum;rok;tyden;den;1;2;3;4;5\n3. 1. 1999;1999;1;7;1;2;3;4;5\n2.1.2000;1999;52;7;5;6;7;8;9\n"
        "9.1.2000;1997;1;7;5;6;7;8;9\n");
    // A Sportka history is not a 5 ze 40 file.
    write(dir, "s.csv",
        "datum;rok;tyden;den;1;2;3;4;5;6;d;1;2;3;4;5;6;d\n3. 1. 1999;1999;1;7;1;2;3;4;5;6;7;8;9;10;11;12;13;14\n");
    const auto report = ImportDrawFiles(GameId::Ze40, *table, DrawFilesIn(dir));
    // Added are 27.12.1998 from e.txt and 3.1.1999 and 2.1.2000 from o.csv, the latter with year
    // 1999 one off its date; 9.1.2000 with year 1997 is refused.
    EXPECT_EQ(report.added, 3);
    EXPECT_EQ(report.refused, QStringList({ "o.csv, řádek 4: rok nesouhlasí s datem" }));
    EXPECT_EQ(UnrecognisedLines(report), QStringList({ "s.csv: " + NoDrawsCause }));
    // Suma 100 is 3+11+17+29+40.
    EXPECT_EQ(rowOf(*table, QDate(1998, 12, 27))["Suma"], 100);
    EXPECT_EQ(rowOf(*table, QDate(1999, 1, 3))["Tyden"], 1);

    FakeGame st10(GameId::St10);
    auto st10Table = MakeDrawTable(GameId::St10);
    std::vector<int> n;
    for (int i = 1; i <= 20; ++i)
        n.push_back(i * 3);
    const auto draw = MakeDrawRow(GameId::St10, QDate(2001, 5, 5), n, 0, nullptr);
    const QString line = exportLine(GameId::St10, *draw);
    // 75 characters: 10 for the date, 20 numbers of one space and two digits, and one space with a
    // 4-wide sum.
    EXPECT_EQ(line.size(), 75);
    const auto parsed = ParseDrawText(GameId::St10, DrawExportHeader(GameId::St10) + "\r\n" + line + "\r\n", "x.txt");
    ASSERT_TRUE(parsed);
    ASSERT_EQ(parsed->rows.size(), 1u);
    // The sum of 3, 6, … 60 is 3 × 210 = 630.
    EXPECT_EQ(valueOf(parsed->rows[0], "Suma").toInt(), 630);
}

TEST(DrawImport, FutureDrawsAndUnreadableFilesAreRefusedTheRestImported)
{
    FakeGame game(GameId::Ze40);
    auto table = MakeDrawTable(GameId::Ze40);
    const QDate today(2026, 12, 14);
    // The last argument of MakeDrawRow is the day counted as today: a draw on that day is
    // accepted, one a day later is refused.
    EXPECT_TRUE(MakeDrawRow(GameId::Ze40, today, { 1, 2, 3, 4, 5 }, 0, nullptr, today));
    QString why;
    EXPECT_FALSE(MakeDrawRow(GameId::Ze40, today.addDays(1), { 1, 2, 3, 4, 5 }, 0, &why, today));
    EXPECT_EQ(why, QStringLiteral("tah ze dne 15.12.2026 ještě nemohl proběhnout"));

    const QString dir = TestHome() + "/z";
    write(dir, "o.csv", "datum;rok;tyden;den;1;2;3;4;5\n3. 1. 1999;1999;1;7;1;2;3;4;5\n2.3.2099;2099;9;1;5;6;7;8;9\n");
    // dBase files whose headers claim far more records than they hold: the second would not
    // even fit in memory.
    DbfData d;
    d.fields = { { "Datum", 'D', 8, 0 }, { "C1", 'N', 2, 0 } };
    d.rows = { { QDate(1999, 1, 10), QVariant::fromValue<qint64>(7) } };
    // Bytes 4 to 7 of a dBase header hold the record count, least significant byte first; the file
    // keeps its one record while the header claims more.
    for (const auto& [name, claimed] : { std::pair { "a.dbf", 786462u }, std::pair { "b.dbf", 2000000000u } }) {
        const QString path = dir + "/" + name;
        WriteDbf(path, d);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        QByteArray bytes = f.readAll();
        // E.g. 2000000000 is 0x77359400, written as 00 94 35 77.
        for (int i = 0; i < 4; ++i)
            bytes[4 + i] = char((claimed >> (8 * i)) & 0xff);
        f.seek(0);
        f.write(bytes);
        f.close();
        EXPECT_THROW(ReadDbf(path), InOutError) << name;
    }
    // Of o.csv only 3.1.1999 is added, with Suma 1+…+5 = 15; both damaged dBase files are listed
    // as unrecognised with the reader's cause, and the import goes on.
    const auto report = ImportDrawFiles(GameId::Ze40, *table, DrawFilesIn(dir));
    EXPECT_EQ(report.added, 1);
    EXPECT_EQ(report.refused, QStringList({ "o.csv, řádek 3: tah ze dne 2.3.2099 ještě nemohl proběhnout" }));
    EXPECT_EQ(UnrecognisedNames(report), QStringList({ "a.dbf", "b.dbf" }));
    for (const UnrecognisedFile& u : report.unrecognised)
        EXPECT_TRUE(u.cause.contains(QStringLiteral("je poškozen: hlavička udává"))) << u.cause.toStdString();
    EXPECT_EQ(rowOf(*table, QDate(1999, 1, 3))["Suma"], 15);
}

// For 5 ze 40, the reordered copy of the stored draw and the reversed copy of the 10.1.1999 draw
// added from the file both count as already stored, and the second 10.1.1999 line disagrees with
// the draw added from the same file. For Sportka both lines disagree with the stored draw, one by
// its draw II, one by the additional number.
TEST(DrawImport, DrawsThatDisagreeWithTheStoredOnesAreListedAndTheStoredKept)
{
    struct Case {
        GameId game;
        std::vector<int> stored; // the draw of 3.1.1999
        QByteArray file;
        int added, alreadyStored;
        QStringList disagreeing;
    } cases[] = {
        { GameId::Ze40, { 1, 2, 3, 4, 5 },
            "datum;rok;tyden;den;1;2;3;4;5\n"
            "3. 1. 1999;1999;1;7;5;4;3;2;1\n" // the stored draw in another order
            "3. 1. 1999;1999;1;7;1;2;3;4;6\n"
            "10. 1. 1999;1999;2;7;7;8;9;10;11\n"
            "10. 1. 1999;1999;2;7;11;10;9;8;7\n" // the same draw twice in the file
            "10. 1. 1999;1999;2;7;7;8;9;10;12\n", // the same day again with other numbers
            1, 2,
            { "3.1.1999 (f.csv): uloženo 1 2 3 4 5, v souboru 1 2 3 4 6",
                "10.1.1999 (f.csv): uloženo 7 8 9 10 11, v souboru 7 8 9 10 12" } },
        // Draw II missing in the table but not in the file; the additional number differs.
        { GameId::Sportka, { 1, 2, 3, 4, 5, 6, 7, 0, 0, 0, 0, 0, 0, 0 },
            "datum;rok;tyden;den;1;2;3;4;5;6;d;1;2;3;4;5;6;d\n"
            "3. 1. 1999;1999;1;7;1;2;3;4;5;6;7;8;9;10;11;12;13;14\n"
            "3. 1. 1999;1999;1;7;1;2;3;4;5;6;8;;;;;;;\n",
            0, 0,
            { "3.1.1999 (f.csv): uloženo 1 2 3 4 5 6 + 7 / –, v souboru 1 2 3 4 5 6 + 7 / 8 9 10 11 12 13 + 14",
                "3.1.1999 (f.csv): uloženo 1 2 3 4 5 6 + 7 / –, v souboru 1 2 3 4 5 6 + 8 / –" } },
    };
    for (const Case& c : cases) {
        FakeGame game(c.game);
        auto table = MakeDrawTable(c.game);
        const auto stored = MakeDrawRow(c.game, QDate(1999, 1, 3), c.stored, 1, nullptr);
        ASSERT_TRUE(stored);
        table->Append();
        table->FieldByName("Datum").SetAsDate(stored->date);
        for (const auto& [n, v] : stored->fields)
            table->FieldByName(n).SetValue(v);
        table->Post();
        const QString dir = TestHome() + "/d" + QString::number(int(c.game));
        const auto report = ImportDrawFiles(c.game, *table, { write(dir, "f.csv", c.file) });
        EXPECT_TRUE(report.refused.isEmpty()) << report.refused.join('\n').toStdString();
        EXPECT_EQ(report.added, c.added);
        EXPECT_EQ(report.alreadyStored, c.alreadyStored);
        EXPECT_EQ(DisagreementLines(report), c.disagreeing);
        // The stored draw is kept as it was.
        const auto r = rowOf(*table, QDate(1999, 1, 3));
        // Zeros in the stored list are null in the table, read by rowOf as -1.
        for (size_t i = 0; i < c.stored.size(); ++i)
            EXPECT_EQ(r.at(QStringLiteral("C%1").arg(i + 1)), c.stored[i] ? c.stored[i] : -1) << i;
        EXPECT_EQ(table->RecordCount(), 1 + c.added);
        // The summary has a heading with the count followed by every disagreement line.
        EXPECT_TRUE(DrawImportSummary(report).contains(
            QStringLiteral("Nesouhlasí s uloženými: %1 (ponechány uložené tahy)\n").arg(c.disagreeing.size())
            + c.disagreeing.join('\n')));
    }

    // A long list is cut in the message box (the import dialog's list shows all of it).
    DrawImportReport many;
    // Seventeen disagreements on consecutive days: the summary lists fifteen, ending with
    // 15.1.2000, the fifteenth day, and counts the other two.
    for (int i = 0; i < 17; ++i)
        many.disagreeing.push_back({ QDate(2000, 1, 1).addDays(i), "f.csv", "1 2 3 4 5", "1 2 3 4 6" });
    const QString summary = DrawImportSummary(many);
    EXPECT_EQ(summary.count("uloženo 1 2 3 4 5, v souboru 1 2 3 4 6"), 15);
    EXPECT_TRUE(summary.endsWith("\n15.1.2000 (f.csv): uloženo 1 2 3 4 5, v souboru 1 2 3 4 6\n… a další (2)"));
}

// The same Sportka draw is written to one path three times, as UTF-16 LE, UTF-16 BE and UTF-8,
// each with its byte order mark, and each version must be read as the same draw.
TEST(DrawImport, TextFilesWithAByteOrderMarkAreRead)
{
    FakeGame game(GameId::Sportka);
    // A draw of the operator's history as Windows' editors save "Unicode" text: UTF-16 LE.
    const QByteArray utf16le = ReadWholeFile(FixturePath("sportka-draw-utf16.csv"));
    ASSERT_TRUE(utf16le.startsWith("\xFF\xFE"));
    const QString text
        = QString::fromUtf16(reinterpret_cast<const char16_t*>(utf16le.constData() + 2), (utf16le.size() - 2) / 2);
    QByteArray utf16be("\xFE\xFF");
    for (const QChar c : text)
        utf16be.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xff));
    struct Case {
        const char* encoding;
        QByteArray bytes;
    };
    const Case cases[] = { { "UTF-16 LE", utf16le }, { "UTF-16 BE", utf16be },
        { "UTF-8 with its mark", "\xEF\xBB\xBF" + text.toUtf8() } };
    auto table = MakeDrawTable(GameId::Sportka);
    for (const Case& c : cases) {
        const QString file = write(TestHome() + "/bom", "tahy.csv", c.bytes);
        const auto report = ImportDrawFiles(GameId::Sportka, *table, { file });
        // The first file adds the draw; the others find it stored with the same numbers.
        EXPECT_EQ(report.added + report.alreadyStored, 1) << c.encoding;
        EXPECT_TRUE(report.disagreeing.empty()) << c.encoding;
        EXPECT_TRUE(report.unrecognised.empty())
            << c.encoding << ": " << UnrecognisedLines(report).join('|').toStdString();
    }
    // Only the first run adds a record.
    EXPECT_EQ(table->RecordCount(), 1);
    EXPECT_EQ(rowOf(*table, QDate(2026, 1, 11))["C7"], 48);
}

// Both runs of the history must account for all 3700 draws, the second finding every one stored.
TEST(DrawImport, RealSportkaHistory)
{
    FakeGame game(GameId::Sportka);
    auto table = MakeDrawTable(GameId::Sportka);
    const QString history = FixturePath("sportka-history.csv");
    const auto report = ImportDrawFiles(GameId::Sportka, *table, { history });
    EXPECT_EQ(report.added, 3700);
    EXPECT_EQ(report.alreadyStored, 0);
    EXPECT_TRUE(report.refused.isEmpty()) << report.refused.join('\n').toStdString();
    EXPECT_EQ(table->RecordCount(), 3700);
    auto r = rowOf(*table, QDate(1994, 1, 9));
    EXPECT_EQ(r["C1"], 6);
    EXPECT_EQ(r["C6"], 40);
    EXPECT_EQ(r["C7"], 21);
    // Sum1 adds the six numbers of draw I, 121, without the additional 21.
    EXPECT_EQ(r["Sum1"], 6 + 11 + 12 + 20 + 32 + 40);
    const auto again = ImportDrawFiles(GameId::Sportka, *table, { history });
    EXPECT_EQ(again.added, 0);
    EXPECT_EQ(again.alreadyStored, 3700);
    EXPECT_EQ(table->RecordCount(), 3700);
}
