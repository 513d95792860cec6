/*
 * Checks the exchange file of systems: reading its name block, writing it and reading it back,
 * catching damage, checking one system's fields, and exporting and importing through the Texproz
 * and TImpRoz dialogs. The helpers build raw files from an 8-byte little-endian header followed by
 * chosen bytes. They also build a Sportka system whose column codes can be computed, so a round
 * trip can be compared field by field. Dialog tests queue scripts in Prompts().modalScripts that
 * drive the modal dialog and return its result. They register a system table in RegisteredDataSets
 * and clear that entry again before the table goes out of scope.
 */
#include "common/ExchangeFile.h"
#include "GameTablesFixture.h"
#include "common/SystemsExchange.h"
#include "shell/systems/F_ExpRoz.h"
#include "shell/systems/F_ImpRoz.h"
#include "support/FakeGame.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <gtest/gtest.h>

namespace
{
// Writes the bytes to a file called name in TestHome(), replacing any earlier file of that name,
// and returns its path, so each test can hand the readers a hand-made file.
QString writeBytes(const QString& name, const QByteArray& bytes)
{
    const QString path = QDir(TestHome()).filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

// Builds the 8-byte header: a at offset 0 and b at offset 4, each a little-endian 32-bit integer.
// The readers take a as the size of the name block that follows, so header(4, 1) + "Abc\r\n" makes
// a 13-byte file.
QByteArray header(qint32 a, qint32 b)
{
    QByteArray h(8, 0);
    qToLittleEndian(a, h.data());
    qToLittleEndian(b, h.data() + 4);
    return h;
}

// A Sportka system of columns columns over numbers numbers: column j holds 1..6 shifted by j.
ExchangeSystem sportkaSystem(const QString& name, int columns, int numbers, int bankers = 0)
{
    // Six header fields come first, so s.fields[6] is PoleA1. Rows A to F follow, each split over
    // four fields of up to 127 two-digit codes. For column j of row r the code is (r + j) %
    // numbers + 1, zero-padded: with numbers 8, row A and j = 9 give 10 % 8 + 1 = 2, written "02".
    // A block past the last column, such as block 2 of a 10-column system, holds a null QVariant,
    // not an empty string. Zaruka carries a CR LF and a non-ASCII letter, so the round trip has to
    // keep both.
    ExchangeSystem s;
    s.fields = { { "Nazev", name }, { "Sazenek", columns }, { "Typ", QVariant() }, { "Pc", numbers },
        { "PcT", bankers }, { "Zaruka", QStringLiteral("3 ze 4\r\nřádek") } };
    for (int r = 0; r < 6; ++r)
        for (int b = 0; b < 4; ++b) {
            QString codes;
            for (int j = b * 127; j < std::min(columns, (b + 1) * 127); ++j)
                codes += QStringLiteral("%1").arg((r + j) % numbers + 1, 2, 10, QLatin1Char('0'));
            s.fields.emplace_back(QStringLiteral("Pole%1%2").arg(QChar('A' + r)).arg(b + 1),
                codes.isEmpty() ? QVariant() : QVariant(codes));
        }
    return s;
}

// Appends one record and sets each of the 30 fields that sportkaSystem makes by name, so the table
// needs a column for every one of them.
void store(TTable& t, const ExchangeSystem& s)
{
    t.Append();
    for (const auto& [n, v] : s.fields)
        t.FieldByName(n).SetValue(v);
    t.Post();
}
} // namespace

TEST(ExchangeFile, NameBlockEdgeCases)
{
    // A = 4: the bytes 8..12 are "Abc" CR LF.
    auto names = ReadExchangeNames(writeBytes("a.ers", header(4, 1) + "Abc\r\n"));
    EXPECT_EQ(names.names, QStringList({ "Abc" }));
    EXPECT_EQ(names.b, 1);
    // Bytes after the last CR LF give no name; names are code page 1250.
    names = ReadExchangeNames(writeBytes("b.ers", header(13, 0) + "A\r\n\x8a\x9d\x61stn\xfd\r\nzbyt"));
    EXPECT_EQ(names.names, QStringList({ "A", "Šťastný" }));
    // A file that ends before 8 + A, one shorter than its header, or a negative A: error 1.
    for (const QByteArray& damaged : { header(10, 1) + "Abc\r\n", QByteArray("\x04\0\0", 3), header(-5, 0) + "x" }) {
        try {
            ReadExchangeNames(writeBytes("c.ers", damaged));
            ADD_FAILURE() << "accepted a damaged file";
        } catch (const ExchangeFileError& e) {
            EXPECT_EQ(e.text(), "Chyba souboru (1): soubor je poškozen nebo není ve správném formátu !!!");
        }
    }
    // The extension check ignores letter case: ROZPISY.ERS passes for Sportka, but .ert does not.
    EXPECT_TRUE(HasExchangeExtension(GameId::Sportka, "/x/ROZPISY.ERS"));
    EXPECT_FALSE(HasExchangeExtension(GameId::Sportka, "/x/rozpisy.ert"));
}

TEST(ExchangeFile, RoundTripAndDamage)
{
    // Two systems share the name Malý, so names need not be unique in a file. Velký has 300
    // columns, which fill three of the four code blocks in each row (127 + 127 + 46).
    const std::vector<ExchangeSystem> systems
        = { sportkaSystem("Malý", 10, 8, 1), sportkaSystem("Velký", 300, 20), sportkaSystem("Malý", 4, 7) };
    const QString path = QDir(TestHome()).filePath("r.ers");
    WriteExchangeFile(path, GameId::Sportka, systems);
    const auto names = ReadExchangeNames(path);
    EXPECT_EQ(names.names, QStringList({ "Malý", "Velký", "Malý" }));
    // b comes back as the number of systems written.
    EXPECT_EQ(names.b, 3);
    const auto back = ReadExchangeFile(path, GameId::Sportka);
    ASSERT_EQ(back.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(back[i].fields, systems[i].fields) << i;
    // Another game's reader refuses it.
    EXPECT_THROW(ReadExchangeFile(path, GameId::Ze40), ExchangeFileError);
    // Any changed or missing byte is found.
    const QByteArray good = ReadWholeFile(path);
    // Flips bits with XOR 0x55 near the start, in the middle and near the end. Each spot must make
    // the reader throw rather than return altered systems.
    for (qsizetype at : { qsizetype(20), good.size() / 2, good.size() - 20 }) {
        QByteArray bad = good;
        bad[at] = static_cast<char>(bad[at] ^ 0x55);
        EXPECT_THROW(ReadExchangeFile(writeBytes("bad.ers", bad), GameId::Sportka), ExchangeFileError) << at;
    }
    // A file cut one byte short is refused as well.
    EXPECT_THROW(
        ReadExchangeFile(writeBytes("short.ers", good.left(good.size() - 1)), GameId::Sportka), ExchangeFileError);
}

TEST(ExchangeFile, SystemChecks)
{
    // Each case names the field to set, its new value and the reason CheckExchangeSystem must
    // return. Sazenek 509 is one past the 4 × 127 = 508 columns that four code blocks can hold. In
    // the PoleB1 codes, the tenth code, "10", exceeds the system's 9 numbers.
    struct Case {
        const char* field;
        QVariant value;
        const char* reason;
    } cases[] = {
        { "Sazenek", 0, "chybný počet sázenek" },
        { "Sazenek", 509, "chybný počet sázenek" },
        { "Pc", 50, "chybný počet čísel" },
        { "Pc", 5, "chybný počet čísel" },
        { "PcT", 6, "chybný počet tutovek" },
        { "PoleB1", QStringLiteral("0102030405060708091009"), "kód mimo čísla rozpisu ve sloupci 10" },
        { "PoleA1", QStringLiteral("01020304050607080910"), "kód mimo čísla rozpisu ve sloupci 1" },
        { "PoleG1", QStringLiteral("01"), "chybné pole PoleG1" },
        { "Nazev", QString(), "chybný název rozpisu" },
    };
    // The unaltered system of 10 columns over 9 numbers is the baseline and passes with an empty
    // reason. Each case then changes or adds exactly one field.
    EXPECT_EQ(CheckExchangeSystem(GameId::Sportka, sportkaSystem("Dobrý", 10, 9)), "");
    for (const auto& c : cases) {
        // Replaces the named field in place, or appends it when it is absent, as with PoleG1,
        // whose row letter lies past F.
        ExchangeSystem s = sportkaSystem("Dobrý", 10, 9);
        bool replaced = false;
        for (auto& [n, v] : s.fields)
            if (n == c.field) {
                v = c.value;
                replaced = true;
            }
        if (!replaced)
            s.fields.emplace_back(c.field, c.value);
        // For PoleA1 the first code is then overwritten with "00". Column 1 holds a code below 1,
        // and that error is reported before the out-of-range "10" in column 10.
        if (QString(c.field) == "PoleA1")
            s.fields[6].second = QStringLiteral("00") + s.fields[6].second.toString().mid(2);
        EXPECT_EQ(CheckExchangeSystem(GameId::Sportka, s), QString::fromUtf8(c.reason)) << c.field;
    }
}

TEST(SystemsExchange, ExportAndImportThroughTheDialogs)
{
    FakeGame game(GameId::Sportka);
    // Six systems of 12 columns over 10 numbers, each with one banker, are stored. The export
    // script ticks two of them and saves them, and the import script reads them back into the same
    // table.
    auto table = MakeSystemTable(GameId::Sportka, "SRoz.db");
    // The dialogs find the table through RegisteredDataSets, which holds a plain pointer, so the
    // entry is reset at the end while table still lives.
    RegisteredDataSets[int(GameId::Sportka)].Rozpis = table.get();
    for (const char* n : { "Rozpis 10", "Rozpis 1", "Alfa", "Beta", "Gama", "čtvrtý" })
        store(*table, sportkaSystem(QString::fromUtf8(n), 12, 10, 1));

    // Export the two ticked of six.
    const QString file = QDir(TestHome()).filePath("moje.ers");
    // Runs when ShowSystemsExport opens its modal dialog. It returns mrCancel, so the file written
    // during the script is the export's only lasting effect.
    Prompts().modalScripts.push_back([&](QWidget* w) {
        auto* d = static_cast<Texproz*>(w);
        EXPECT_EQ(d->MSOfficeCaption1->caption(), "Export rozpisů hra Sportka");
        // The names alone, in alphabetical order.
        QStringList names;
        for (int i = 0; i < d->RxCheckListBox1->count(); ++i)
            names << d->RxCheckListBox1->item(i)->text();
        // The expected order puts čtvrtý after Beta and before Gama, and Rozpis 1 before Rozpis
        // 10, so rows 4 and 5 are the two Rozpis systems.
        EXPECT_EQ(names, QStringList({ "Alfa", "Beta", QStringLiteral("čtvrtý"), "Gama", "Rozpis 1", "Rozpis 10" }));
        for (int i : { 4, 5 })
            d->RxCheckListBox1->item(i)->setCheckState(Qt::Checked);
        EXPECT_EQ(d->Label2->text(), "Celkem vybráno: 2");
        EXPECT_TRUE(d->Button2->isEnabled());
        EXPECT_EQ(d->SaveDialog1.filter, "Rozpisy hry Sportka (*.ERS)|*.ers");
        // The queued path answers the save dialog that Button2Click opens.
        Prompts().files = { file };
        d->Button2Click();
        // Clearing CheckBox1 after the save must leave Button2 disabled.
        d->CheckBox1->setChecked(false);
        d->CheckBox1Click();
        EXPECT_FALSE(d->Button2->isEnabled());
        return int(mrCancel);
    });
    ShowSystemsExport();
    EXPECT_EQ(ReadExchangeNames(file).names, QStringList({ "Rozpis 1", "Rozpis 10" }));

    // Import both into the same table; equal names refused, one renamed, one skipped.
    Prompts().modalScripts.push_back([&](QWidget* w) {
        auto* d = static_cast<TImpRoz*>(w);
        EXPECT_EQ(d->MSOfficeCaption1->caption(), "Import rozpisů hra Sportka");
        // Pointing the directory list at TestHome() refills FileListBox1. moje.ers is the only
        // exchange file there, and selecting it lists its two systems.
        d->DirectoryListBox1->SetDirectory(TestHome());
        EXPECT_EQ(d->FileListBox1->count(), 1);
        d->FileListBox1->setCurrentRow(0);
        EXPECT_EQ(d->RxCheckListBox1->count(), 2);
        d->CheckBox1->setChecked(true);
        d->CheckBox1Click();
        EXPECT_EQ(d->Label2->text(), "Celkem vybráno: 2");
        // CheckBox2 is cleared before importing. The two queued inputs answer for the two names
        // already in the table: the first becomes Rozpis 1 nový and the second, nullopt, is
        // skipped, so ImportTicked counts 1.
        d->CheckBox2->setChecked(false);
        Prompts().inputs = { QStringLiteral("Rozpis 1 nový"), std::nullopt };
        EXPECT_EQ(d->ImportTicked(), 1);
        return int(mrCancel);
    });
    EXPECT_EQ(ShowSystemsImport(), 1);
    // The six stored systems plus the one renamed import.
    EXPECT_EQ(table->RecordCount(), 7);
    ASSERT_TRUE(table->Locate("Nazev", QVariantList { "Rozpis 1 nový" }));
    auto copy = SystemFromRecord(*table);
    ASSERT_TRUE(table->Locate("Nazev", QVariantList { "Rozpis 1" }));
    auto original = SystemFromRecord(*table);
    // Only the name differs, so the copy's Nazev (field 0) is set to the original's before the
    // rest is compared.
    copy.fields[0].second = original.fields[0].second;
    EXPECT_EQ(copy.fields, original.fields);
    RegisteredDataSets[int(GameId::Sportka)] = {};
}

TEST(SystemsExchange, DamagedFileListsAndImportsNothing)
{
    FakeGame game(GameId::Ze40);
    auto table = MakeSystemTable(GameId::Ze40, "ZRoz.db");
    RegisteredDataSets[int(GameId::Ze40)].Rozpis = table.get();
    // kratky.ERZ claims a 10-byte name block but holds only 5 bytes. jen-hlavicka.erz has a
    // complete name block and nothing after it.
    writeBytes("kratky.ERZ", header(10, 1) + "Abc\r\n");
    writeBytes("jen-hlavicka.erz", header(4, 1) + "Abc\r\n");
    TImpRoz d;
    d.DirectoryListBox1->SetDirectory(TestHome());
    ASSERT_EQ(d.FileListBox1->count(), 2); // the extension in any letter case
    d.FileListBox1->setCurrentRow(1); // kratky.ERZ
    EXPECT_EQ(d.RxCheckListBox1->count(), 0);
    // A damaged file lists nothing and shows error text 1 in an error box.
    EXPECT_EQ(Prompts().texts().back(), ExchangeFileErrorText(1));
    EXPECT_EQ(Prompts().messages.back().type, MsgType::Error);
    d.FileListBox1->setCurrentRow(0); // a name block without systems lists its name ...
    ASSERT_EQ(d.RxCheckListBox1->count(), 1);
    d.RxCheckListBox1->item(0)->setCheckState(Qt::Checked);
    // Messages are cleared so the checks below see only what ImportTicked shows.
    Prompts().messages.clear();
    EXPECT_EQ(d.ImportTicked(), 0); // ... but imports nothing, with the same error box
    ASSERT_EQ(Prompts().texts().size(), 1);
    EXPECT_TRUE(Prompts().texts().back().startsWith("Chyba souboru"));
    EXPECT_EQ(Prompts().messages.back().type, MsgType::Error);
    EXPECT_EQ(table->RecordCount(), 0);
    // mrYes answers the delete confirmation. The file goes from the disk and from FileListBox1.
    Prompts().answers = { mrYes };
    d.DeleteChosenFile();
    EXPECT_FALSE(QFile::exists(QDir(TestHome()).filePath("jen-hlavicka.erz")));
    EXPECT_EQ(d.FileListBox1->count(), 1);
    RegisteredDataSets[int(GameId::Ze40)] = {};
}

TEST(SystemsExchange, EmptySystemsTableOpensNoExport)
{
    FakeGame game(GameId::St10);
    // The table has the Ze40 layout but is registered for St10, the open game. Being empty, it
    // stops the export before any dialog opens, with EmptySystemsText and one beep.
    auto table = MakeSystemTable(GameId::Ze40, "ZRoz.db");
    RegisteredDataSets[int(GameId::St10)].Rozpis = table.get();
    ShowSystemsExport();
    EXPECT_TRUE(Prompts().modalRuns.empty());
    EXPECT_EQ(Prompts().texts(), QStringList({ EmptySystemsText }));
    EXPECT_EQ(Prompts().beeps(), 1);
    RegisteredDataSets[int(GameId::St10)] = {};
}
