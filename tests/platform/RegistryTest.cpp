#include "platform/Registry.h"

#include "platform/AtomicFile.h"
#include "platform/Cp1250.h"
#include "platform/ProgramFolder.h"

#include "support/Links.h"
#include "support/NotAFiles.h"
#include "support/TestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cerrno>
#include <iostream>
#include <limits>

TEST(Registry, ValuesKeepTheirSizesAndCaseInsensitiveNames)
{
    {
        RegistryKey k;
        ASSERT_TRUE(k.CreateKey(QStringLiteral("Software\\Maker\\Program\\5Ze40")));
        k.WriteInteger(QStringLiteral("Dni"), 0x12345, 2);
        k.WriteInteger(QStringLiteral("Co1"), -1, 4);
        k.WriteString(QStringLiteral("Kdo"), QStringLiteral("Příliš dlouhé jméno hráče"), 20);
        k.Flush();
    }
    RegistryKey k;
    ASSERT_FALSE(k.OpenKey(QStringLiteral("Software\\Maker\\Other"), false));
    ASSERT_TRUE(k.OpenKey(QStringLiteral("software\\maker\\program\\5ze40"), false));
    EXPECT_EQ(k.ReadRaw(QStringLiteral("DNI"))->size(), 2);
    EXPECT_EQ(*k.ReadUnsigned(QStringLiteral("dni"), 2), 0x2345u);
    EXPECT_EQ(*k.ReadUnsigned(QStringLiteral("Co1"), 4), 0xFFFFFFFFu);
    EXPECT_FALSE(k.ReadUnsigned(QStringLiteral("Co1"), 2).has_value()) << "a 4-byte value does not fit 2 bytes";
    EXPECT_EQ(*k.ReadString(QStringLiteral("Kdo")), QStringLiteral("Příliš dlouhé jméno "));
    EXPECT_FALSE(k.ValueExists(QStringLiteral("Missing")));
    char buf[1];
    EXPECT_THROW(k.ReadBinaryData(QStringLiteral("Dni"), buf, 1), RegistryError);
    EXPECT_EQ(k.ReadBinaryData(QStringLiteral("Missing"), buf, 1), -1);
}

TEST(Registry, ValueNamesKeepSpellingAndOrderAndKeysList)
{
    RegistryKey k;
    ASSERT_TRUE(k.CreateKey(QStringLiteral("Software\\Maker\\Program\\St10\\Nastaveni")));
    k.WriteInteger(QStringLiteral("Standardní nastavení"), 1, 1);
    k.WriteInteger(QStringLiteral("Můj výběr"), 2, 1);
    k.WriteInteger(QStringLiteral("standardní NASTAVENÍ"), 3, 1);
    EXPECT_EQ(k.GetValueNames(), QStringList({ QStringLiteral("Standardní nastavení"), QStringLiteral("Můj výběr") }));
    EXPECT_TRUE(k.DeleteValue(QStringLiteral("můj výběr")));
    EXPECT_EQ(k.GetValueNames().size(), 1);
    ASSERT_TRUE(k.OpenKey(QStringLiteral("Software\\Maker\\Program\\St10"), false));
    EXPECT_EQ(k.GetKeyNames(), QStringList({ QStringLiteral("Nastaveni") }));
}

// A key of many values, as a game's settings are, finds each in any letter case after values
// were taken out of its middle and added again.
TEST(Registry, AKeyOfManyValuesFindsEachAfterDeletions)
{
    RegistryKey k;
    ASSERT_TRUE(k.CreateKey(QStringLiteral("Software\\Maker\\Program\\Many")));
    const auto name = [](int i) { return QStringLiteral("Hodnota Č%1").arg(i); };
    for (int i = 0; i < 100; ++i)
        k.WriteInteger(name(i), i, 1);
    for (int i = 0; i < 100; i += 7)
        ASSERT_TRUE(k.DeleteValue(name(i).toUpper()));
    k.WriteInteger(name(7), 107, 1);
    for (int i = 0; i < 100; ++i) {
        const std::optional<quint32> v = k.ReadUnsigned(name(i).toLower(), 1);
        if (i == 7)
            EXPECT_EQ(v, 107u);
        else if (i % 7 == 0)
            EXPECT_FALSE(v.has_value()) << i;
        else
            EXPECT_EQ(v, quint32(i)) << i;
    }
    const QStringList names = k.GetValueNames();
    EXPECT_EQ(names.size(), 100 - 15 + 1);
    EXPECT_EQ(names.back(), name(7)) << "a value written again after its deletion comes last";
    ASSERT_TRUE(k.DeleteKey(QStringLiteral("Software\\Maker\\Program\\Many")));
}

namespace
{

const QString GameKey = QStringLiteral("Software\\Torvy, s.r.o.\\Kvelor\\St10");

QString FileText()
{
    QFile f(RegistryFile());
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

void WriteFileText(const QString& text)
{
    QFile f(RegistryFile());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.toUtf8());
}

// Continues on a copy of the registry file, so that everything read afterwards comes from the
// file's text and nothing from memory.
void ReopenFromCopy()
{
    const QString copy = TestHome() + QStringLiteral("/copy-%1.ini").arg(QDateTime::currentMSecsSinceEpoch());
    ASSERT_TRUE(QFile::copy(RegistryFile(), copy));
    qputenv("KVELOR_REGISTRY", copy.toUtf8());
}

} // namespace

TEST(RegistryFile, EveryTypeAndSizeSurvivesTheFile)
{
    struct Number {
        const char* name;
        qint64 value;
        int size;
        const char* line; // as the file shows it
        quint64 bits; // the stored bytes, least significant first
    };
    const Number numbers[] = {
        { "Zmena", 1, 1, "Zmena=b1:1", 0x01 },
        { "Sance", 255, 1, "Sance=b1:255", 0xFF },
        { "Minus1", -1, 1, "Minus1=b1:-1", 0xFF },
        { "Dni", 2500, 2, "Dni=b2:2500", 0x09C4 },
        { "Cut", 0x12345, 2, "Cut=b2:9029", 0x2345 },
        { "Co1", -1, 4, "Co1=b4:-1", 0xFFFFFFFF },
        { "Graf3", 0x00FFFFFF, 4, "Graf3=b4:16777215", 0x00FFFFFF },
        { "Big", 0xFFFFFFFF, 4, "Big=b4:4294967295", 0xFFFFFFFF },
        { "Low", -2147483648LL, 4, "Low=b4:-2147483648", 0x80000000 },
        { "Three", 0x123456, 3, "Three=b3:1193046", 0x123456 },
        { "Eight", -5, 8, "Eight=b8:-5", 0xFFFFFFFFFFFFFFFBULL },
        { "Max8", std::numeric_limits<qint64>::max(), 8, "Max8=b8:9223372036854775807", 0x7FFFFFFFFFFFFFFFULL },
    };
    const QByteArray blob = QByteArray::fromHex("000aff10");
    {
        RegistryKey k;
        ASSERT_TRUE(k.CreateKey(GameKey));
        for (const Number& n : numbers)
            k.WriteInteger(QString::fromLatin1(n.name), n.value, n.size);
        k.WriteBinaryData(QStringLiteral("Blob"), blob.constData(), int(blob.size()));
        k.WriteBinaryData(QStringLiteral("Empty"), "", 0);
        k.WriteString(QStringLiteral("D1"), QStringLiteral("01.03.2015"), 12);
        k.WriteString(QStringLiteral("Kdo"), QString(), 20);
        k.Flush();
    }
    const QStringList lines = FileText().split(QLatin1Char('\n'));
    EXPECT_EQ(lines.front(), QStringLiteral("[Software/Torvy, s.r.o./Kvelor/St10]"));
    for (const Number& n : numbers)
        EXPECT_TRUE(lines.contains(QString::fromLatin1(n.line))) << n.line;
    for (const char* line : { "Blob=hex:000aff10", "Empty=hex:", "D1=01.03.2015", "Kdo=" })
        EXPECT_TRUE(lines.contains(QString::fromLatin1(line))) << line;

    ReopenFromCopy();
    RegistryKey k;
    ASSERT_TRUE(k.OpenKey(GameKey, false));
    for (const Number& n : numbers) {
        QByteArray expected(n.size, '\0');
        for (int i = 0; i < n.size; ++i)
            expected[i] = char((n.bits >> (8 * i)) & 0xFF);
        EXPECT_EQ(k.ReadRaw(QString::fromLatin1(n.name)), expected) << n.name;
    }
    EXPECT_EQ(*k.ReadUnsigned(QStringLiteral("Dni"), 2), 2500u);
    EXPECT_FALSE(k.ReadUnsigned(QStringLiteral("Dni"), 1)) << "2 bytes do not fit 1";
    EXPECT_EQ(k.ReadBinary(QStringLiteral("Blob")), blob);
    EXPECT_EQ(k.ReadBinary(QStringLiteral("Empty")), QByteArray());
    EXPECT_EQ(k.ReadString(QStringLiteral("D1")), QStringLiteral("01.03.2015"));
    EXPECT_EQ(k.ReadString(QStringLiteral("Kdo")), QString());
    EXPECT_THROW(k.ReadBinary(QStringLiteral("D1")), RegistryError) << "a text is no number";
    EXPECT_FALSE(k.ReadUnsigned(QStringLiteral("D1"), 4));
    QStringList names;
    for (const Number& n : numbers)
        names << QString::fromLatin1(n.name);
    names << "Blob"
          << "Empty"
          << "D1"
          << "Kdo";
    EXPECT_EQ(k.GetValueNames(), names) << "the order of writing survives the file";

    // Written again from what was read, the file shows every value as before.
    k.WriteInteger(QStringLiteral("Page"), 3, 1);
    k.Flush();
    const QStringList again = FileText().split(QLatin1Char('\n'));
    for (const QString& line : lines)
        EXPECT_TRUE(again.contains(line)) << line.toStdString();
    EXPECT_TRUE(again.contains(QStringLiteral("Page=b1:3")));
}

TEST(RegistryFile, NamesMatchInAnyCaseAndKeepTheirFirstSpelling)
{
    {
        RegistryKey k;
        ASSERT_TRUE(k.CreateKey(QStringLiteral("Software\\Torvy, s.r.o.\\Kvelor\\5Ze40")));
        k.WriteInteger(QStringLiteral("Dni"), 10, 2);
        k.WriteString(QStringLiteral("Posledni"), QStringLiteral("Můj výběr"), 30);
        k.WriteInteger(QStringLiteral("Standardní nastavení"), 7, 1);
        ASSERT_TRUE(k.OpenKey(QStringLiteral("software\\TORVY, S.R.O.\\kvelor\\5ze40"), true));
        k.WriteInteger(QStringLiteral("DNI"), 20, 2);
        k.WriteInteger(QStringLiteral("STANDARDNÍ NASTAVENÍ"), 8, 1);
        k.Flush();
    }
    const QString text = FileText();
    EXPECT_EQ(text.count(QLatin1Char('[')), 1) << qPrintable(text);
    EXPECT_TRUE(text.contains("[Software/Torvy, s.r.o./Kvelor/5Ze40]\n"));
    EXPECT_TRUE(text.contains("\nDni=b2:20\n"));
    EXPECT_TRUE(text.contains("\nStandardní nastavení=b1:8\n"));

    ReopenFromCopy();
    RegistryKey k;
    ASSERT_TRUE(k.OpenKey(QStringLiteral("SOFTWARE\\torvy, s.r.o.\\KVELOR\\5zE40"), false));
    EXPECT_EQ(*k.ReadUnsigned(QStringLiteral("dNi"), 2), 20u);
    EXPECT_EQ(*k.ReadString(QStringLiteral("POSLEDNI")), QStringLiteral("Můj výběr"));
    EXPECT_EQ(*k.ReadUnsigned(QStringLiteral("standardní nastavení"), 1), 8u);
    EXPECT_EQ(k.GetValueNames(), QStringList({ "Dni", "Posledni", "Standardní nastavení" }));
    ASSERT_TRUE(k.OpenKey(QStringLiteral("Software\\Torvy, s.r.o.\\Kvelor"), false));
    EXPECT_EQ(k.GetKeyNames(), QStringList({ "5Ze40" }));
}

TEST(RegistryFile, TextsWithCharactersIniCannotHoldComeBackWhole)
{
    const QString texts[] = {
        QStringLiteral("a=b; c \"uvozovky\" \\ zpětné lomítko"),
        QStringLiteral("Příliš žluťoučký kůň\núpěl ďábelské ódy"),
        QStringLiteral("řádek\r\nDni=b2:1\n[Software]"),
        QStringLiteral("b2:2500"),
        QStringLiteral("HEX:0a"),
        QStringLiteral("  mezery na okrajích  "),
        QStringLiteral("\ttabulátor\t"),
        QStringLiteral(";jen poznámka?"),
        QStringLiteral("\"celá v uvozovkách\""),
        QStringLiteral("http://www.torvy.cz/rozpisy.htm"),
        QStringLiteral("\x01\x02"
                       "3 řídicí znaky"),
        QStringLiteral("%20 není mezera"),
    };
    // Names with characters that INI cannot hold unescaped.
    const QString names[]
        = { QStringLiteral("Text"), QStringLiteral("a=b"), QStringLiteral("[x]"), QStringLiteral(";c"),
              QStringLiteral(" okraj "), QStringLiteral("50%"), QStringLiteral("zpět\\"), QStringLiteral("#1"),
              QStringLiteral("řádek\nnový"), QStringLiteral("\"q\""), QStringLiteral("a/b"), QStringLiteral("Příliš") };
    const QString oddKey = GameKey + QStringLiteral("\\[Sekce] a=b;c%d/e");
    {
        RegistryKey k;
        ASSERT_TRUE(k.CreateKey(oddKey));
        for (size_t i = 0; i < std::size(texts); ++i)
            k.WriteString(names[i], texts[i], 100);
        k.Flush();
    }
    const QString text = FileText();
    // One line per value plus the section line: no text broke a line or began a section.
    EXPECT_EQ(text.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(), int(std::size(texts)) + 1) << qPrintable(text);
    // Letters stay letters, a line break is Qt's escape, and only what would mislead is quoted.
    EXPECT_TRUE(text.contains("=Příliš žluťoučký kůň\\núpěl ďábelské ódy\n")) << qPrintable(text);
    EXPECT_TRUE(text.contains("=http://www.torvy.cz/rozpisy.htm\n"));
    EXPECT_TRUE(text.contains("=\"b2:2500\"\n"));

    ReopenFromCopy();
    RegistryKey k;
    ASSERT_TRUE(k.OpenKey(oddKey, false));
    for (size_t i = 0; i < std::size(texts); ++i)
        EXPECT_EQ(k.ReadString(names[i]), texts[i]) << names[i].toStdString();
    EXPECT_EQ(k.GetValueNames(), QStringList(std::begin(names), std::end(names)));
    ASSERT_TRUE(k.OpenKey(GameKey, false));
    EXPECT_EQ(k.GetKeyNames(), QStringList({ "[Sekce] a=b;c%d/e" }));
}

// The reader trims every kind of space from the ends of a line, a name and an unquoted text: each
// standing at an end of a text, a value name or a key name comes back all the same.
TEST(RegistryFile, SpacesOfEveryKindAtTheEndsComeBackWhole)
{
    const struct {
        const char* what;
        char16_t c;
    } spaces[] = {
        { "space", 0x0020 },
        { "tab", 0x0009 },
        { "vertical tab", 0x000B },
        { "form feed", 0x000C },
        { "carriage return", 0x000D },
        { "next line", 0x0085 },
        { "no-break space", 0x00A0 },
        { "ogham space", 0x1680 },
        { "en quad", 0x2000 },
        { "figure space", 0x2007 },
        { "hair space", 0x200A },
        { "line separator", 0x2028 },
        { "paragraph separator", 0x2029 },
        { "narrow no-break space", 0x202F },
        { "medium mathematical space", 0x205F },
        { "ideographic space", 0x3000 },
    };
    const QString word = QStringLiteral("Adresář");
    // Where the space stands: before, after, both, alone.
    const auto placed = [&word](QChar c) { return QStringList { c + word, word + c, c + word + c, QString(c) }; };
    const QString key = GameKey + QStringLiteral("\\Okraje");
    {
        RegistryKey k;
        ASSERT_TRUE(k.CreateKey(key));
        for (const auto& space : spaces)
            for (const QString& text : placed(QChar(space.c))) {
                // The name is the text with a mark, so no two cases share a name.
                k.WriteString(QStringLiteral("T") + text, text, 100);
                k.WriteString(text + QStringLiteral("N"), QStringLiteral("x"), 100);
            }
        for (const auto& space : spaces)
            ASSERT_TRUE(k.CreateKey(key + QStringLiteral("\\") + placed(QChar(space.c))[2]));
        k.Flush();
    }
    ReopenFromCopy();
    RegistryKey k;
    ASSERT_TRUE(k.OpenKey(key, false));
    QStringList names, keys;
    for (const auto& space : spaces) {
        int n = 0;
        for (const QString& text : placed(QChar(space.c))) {
            SCOPED_TRACE(std::string(space.what) + " #" + std::to_string(++n));
            EXPECT_EQ(k.ReadString(QStringLiteral("T") + text), text);
            EXPECT_EQ(k.ReadString(text + QStringLiteral("N")), QStringLiteral("x"));
            names << QStringLiteral("T") + text << text + QStringLiteral("N");
        }
        keys << placed(QChar(space.c))[2];
    }
    EXPECT_EQ(k.GetValueNames(), names);
    EXPECT_EQ(k.GetKeyNames(), keys);
}

// A name that starts with the mark of UTF-8 stands first in the file when it is a value outside
// any section (a file mended by hand holds such); read back, the mark must stay the name's.
TEST(RegistryFile, ANameStartingWithTheEncodingMarkKeepsIt)
{
    for (const QString& name : { QStringLiteral("\uFEFF"), QStringLiteral("\uFEFFJméno") }) {
        RegistryNode root;
        RegistryValue v;
        v.name = name;
        v.text = QStringLiteral("x");
        root.values.push_back(v);
        const QByteArray file = FormatRegistryIni(root);
        const RegistryNode back = ParseRegistryIni(DecodeTextFile(file));
        ASSERT_EQ(back.values.size(), 1u) << file.toStdString();
        EXPECT_EQ(back.values[0].name, name) << file.toStdString();
        EXPECT_EQ(FormatRegistryIni(back), file);
    }
}

TEST(RegistryFile, AFileMendedByHandIsReadAndItsDamageKept)
{
    {
        RegistryKey k;
        ASSERT_TRUE(k.CreateKey(GameKey));
        k.WriteInteger(QStringLiteral("Dni"), 5, 2);
    }
    // As a person might leave it: comments, Windows line ends, spaces, another letter case,
    // a section given twice, escaped names and two numbers that do not parse.
    WriteFileText(QStringLiteral("; nastavení Kvelor\r\n"
                                 "[software/torvy, s.r.o./KVELOR/st10]\r\n"
                                 "  Dni = b2:2500   \r\n"
                                 "D1 = 01.03.2015 ; upraveno\r\n"
                                 "Top1=b1:300\r\n"
                                 "Left1=b2:abc\r\n"
                                 "# poznámka\r\n"
                                 "bez rovnítka\r\n"
                                 "[Software/Torvy, s.r.o./Kvelor/St10]\r\n"
                                 "dni=b2:2600\r\n"
                                 "a%3Db=\"x;y\"\r\n"
                                 "Kdo = \"Jan Novák \" \r\n"));
    RegistryKey k;
    ASSERT_TRUE(k.OpenKey(GameKey, false));
    EXPECT_EQ(*k.ReadUnsigned(QStringLiteral("DNI"), 2), 2600u) << "a name given twice keeps its last value";
    EXPECT_EQ(*k.ReadString(QStringLiteral("D1")), QStringLiteral("01.03.2015"));
    EXPECT_EQ(*k.ReadString(QStringLiteral("a=b")), QStringLiteral("x;y"));
    EXPECT_EQ(*k.ReadString(QStringLiteral("Kdo")), QStringLiteral("Jan Novák "));
    for (const char* damaged : { "Top1", "Left1" }) {
        const QString name = QString::fromLatin1(damaged);
        EXPECT_TRUE(k.ValueExists(name));
        EXPECT_THROW(k.ReadBinary(name), RegistryError) << damaged;
        EXPECT_THROW(k.ReadRaw(name), RegistryError) << damaged;
        EXPECT_FALSE(k.ReadUnsigned(name, 4)) << damaged;
    }
    try {
        k.ReadBinary(QStringLiteral("top1"));
        ADD_FAILURE() << "a damaged number reads without error";
    } catch (const RegistryError& e) {
        EXPECT_TRUE(ErrorText(e).contains(QStringLiteral("„Top1“"))) << ErrorText(e).toStdString();
        EXPECT_TRUE(ErrorText(e).contains(QStringLiteral("b1:300")));
    }
    EXPECT_EQ(k.GetValueNames(), QStringList({ "Dni", "D1", "Top1", "Left1", "a=b", "Kdo" }));

    // Writing another value keeps what could not be read, as it was written.
    k.WriteInteger(QStringLiteral("Page"), 2, 1);
    k.Flush();
    const QString text = FileText();
    EXPECT_TRUE(text.contains("\nTop1=b1:300\n")) << qPrintable(text);
    EXPECT_TRUE(text.contains("\nLeft1=b2:abc\n"));
    EXPECT_TRUE(text.contains("\nDni=b2:2600\n"));
    EXPECT_TRUE(text.contains("\nPage=b1:2\n"));
    EXPECT_TRUE(text.startsWith("[software/torvy, s.r.o./KVELOR/st10]\n"));
}

// A value nobody changed keeps the words it stood in, however the program would write it; a
// value written again with what it holds is no change. A value changed takes the program's form.
TEST(RegistryFile, AValueNobodyChangedKeepsItsText)
{
    struct Case {
        const char* line; // as the file holds it
        const char* after; // after a flush; nullptr when the line stays
    };
    const Case cases[] = {
        { "Graf1=b8:0102030405060708", nullptr },
        { "Dni=b2:0025", nullptr },
        { "Co1=b4:+7", nullptr },
        { "Blob=HEX:0A0B", nullptr },
        { "Top1=b1:300", nullptr },
        { "D1=32.13.1990", nullptr },
        { "Kdo = Jan ; upraveno", "Kdo=Jan ; upraveno" },
        { "Znak=b1:007", "Znak=b1:8" },
    };
    QString file = QStringLiteral("[Software/Torvy, s.r.o./Kvelor/St10]\n");
    for (const Case& c : cases)
        file += QString::fromLatin1(c.line) + QLatin1Char('\n');
    WriteFileText(file);
    {
        RegistryKey k;
        ASSERT_TRUE(k.OpenKey(GameKey, false));
        k.WriteInteger(QStringLiteral("Dni"), 25, 2);
        k.WriteBinaryData(QStringLiteral("Blob"), "\x0a\x0b", 2);
        k.WriteString(QStringLiteral("Kdo"), QStringLiteral("Jan"), 20);
        k.WriteInteger(QStringLiteral("Znak"), 8, 1);
        k.WriteInteger(QStringLiteral("Page"), 2, 1);
        k.Flush();
    }
    const QStringList lines = FileText().split(QLatin1Char('\n'));
    for (const Case& c : cases)
        EXPECT_TRUE(lines.contains(QString::fromLatin1(c.after ? c.after : c.line))) << c.line << "\n"
                                                                                     << FileText().toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("Page=b1:2")));
}

// Another program's change of the file is seen from the next opening of a key; a change of ours
// waiting to be written is not lost to it.
TEST(RegistryFile, AnotherProgramsChangeIsSeenAtTheNextOpening)
{
    {
        RegistryKey k;
        ASSERT_TRUE(k.CreateKey(GameKey));
        k.WriteInteger(QStringLiteral("Dni"), 5, 2);
    }
    WriteFileText(QStringLiteral("[Software/Torvy, s.r.o./Kvelor/St10]\nDni=b2:6\n"));
    RegistryKey k;
    ASSERT_TRUE(k.OpenKey(GameKey, false));
    EXPECT_EQ(*k.ReadUnsigned(QStringLiteral("Dni"), 2), 6u);
    k.WriteInteger(QStringLiteral("Page"), 1, 1);
    WriteFileText(QStringLiteral("[Software/Torvy, s.r.o./Kvelor/St10]\nDni=b2:77\n"));
    RegistryKey other;
    ASSERT_TRUE(other.OpenKey(GameKey, false));
    EXPECT_EQ(*other.ReadUnsigned(QStringLiteral("Dni"), 2), 6u) << "our change waits, so ours stands";
    other.CloseKey();
    k.CloseKey();
    EXPECT_TRUE(FileText().contains(QStringLiteral("\nPage=b1:1\n"))) << "written when the last key closed";
    WriteFileText(QStringLiteral("[Software/Torvy, s.r.o./Kvelor/St10]\nDni=b2:888\n"));
    EXPECT_TRUE(k.KeyExists(GameKey));
    ASSERT_TRUE(k.OpenKey(GameKey, false));
    EXPECT_EQ(*k.ReadUnsigned(QStringLiteral("Dni"), 2), 888u);
}

TEST(RegistryFile, AnUnreadableFileIsNotReplaced)
{
    // A folder in place of the file: it exists but cannot be read as a file.
    ASSERT_TRUE(QDir().mkpath(RegistryFile()));
    RegistryKey k;
    ASSERT_TRUE(k.CreateKey(GameKey));
    k.WriteInteger(QStringLiteral("Dni"), 5, 2);
    EXPECT_THROW(k.Flush(), RegistryError);
    EXPECT_TRUE(QFileInfo(RegistryFile()).isDir());
}

// A pipe or a device at the settings file's name, or at the end of its link, is neither opened
// for reading nor replaced, and neither is a file past the size settings can have: the keys read
// empty, the cause is said in Czech, and a save is refused with it.
TEST(RegistryFile, OnlyARegularFileOfASensibleSizeIsRead)
{
    const QByteArray registry = qgetenv("KVELOR_REGISTRY");
    const auto refused = [](const QString& file, const QString& cause) {
        SCOPED_TRACE(file.toStdString());
        qputenv("KVELOR_REGISTRY", QFile::encodeName(file));
        const QString said
            = QStringLiteral("Soubor registru %1 nelze přečíst: %2").arg(QDir::toNativeSeparators(file), cause);
        RegistryKey k;
        EXPECT_FALSE(k.OpenKey(GameKey, false)) << "empty settings";
        EXPECT_EQ(RegistryReadProblem(), said);
        ASSERT_TRUE(k.CreateKey(GameKey));
        k.WriteInteger(QStringLiteral("Dni"), 5, 2);
        try {
            k.Flush();
            ADD_FAILURE() << "saved";
        } catch (const RegistryError& e) {
            EXPECT_EQ(e.text(), said);
        }
    };
    int n = 0;
    for (const NotAFile& c : PipesAndDevicesHere()) {
        SCOPED_TRACE(c.what);
        const QString file = TestHome() + QStringLiteral("/nastaveni%1.ini").arg(++n);
        PutNotAFile(c, file);
        refused(file, QString::fromUtf8(c.words));
        EXPECT_TRUE(NotAFileStays(c, file)) << "still there as it was";
    }

    // A file one byte past the bound, of lines a settings file may hold.
    const QString large = TestHome() + QStringLiteral("/velky.ini");
    const qint64 bound = 4 << 20;
    QByteArray text = QByteArrayLiteral("[Software/Torvy, s.r.o./Kvelor/St10]\nDni=b2:5\n");
    text += QByteArray(bound - text.size() - 1, ';') + '\n';
    WriteFileAtomically(large, text);
    qputenv("KVELOR_REGISTRY", QFile::encodeName(large));
    EXPECT_TRUE(RegistryKey().KeyExists(GameKey)) << "a file of the bound is read";
    EXPECT_TRUE(RegistryReadProblem().isEmpty());
    WriteFileAtomically(large, text + ';');
    refused(large, FileTooLargeText.arg(QStringLiteral("4\u00A0194\u00A0305"), QStringLiteral("4\u00A0194\u00A0304")));
    EXPECT_EQ(QFileInfo(large).size(), bound + 1) << "kept as it was";
    qputenv("KVELOR_REGISTRY", registry);
}

// The settings file behind a link, as dotfile managers lay it out. A link naming a file still to
// be made is empty settings, and the save makes that file and keeps every link; a link that leads
// where no file can be made is named in Czech, and nothing is made.
TEST(RegistryFile, ASettingsFileBehindALinkIsMadeThereOrTheLinkNamed)
{
    struct Case {
        const char* what;
        LinkList links; // the first is the registry file
        const char* made; // the file the settings go into, relative to the root
        QString cause; // of a refused save instead; %1 stands for the root
    };
    const Case cases[] = {
        { "a link to a file not there yet", { { "cfg/registry.ini", "../dot/registry.ini" } }, "dot/registry.ini", {} },
        { "a chain of links to a file not there yet",
            { { "cfg/registry.ini", "../dot/registry.ini" }, { "dot/registry.ini", "../store/nastaveni.ini" } },
            "store/nastaveni.ini", {} },
        { "links in a loop", { { "cfg/registry.ini", "kopie.ini" }, { "cfg/kopie.ini", "registry.ini" } }, nullptr,
            QStringLiteral("na místě souboru je odkaz, který nelze sledovat: symbolické odkazy tvoří smyčku") },
        { "a link into a folder not there",
            { { "cfg/registry.ini", "../dot/registry.ini" }, { "dot/registry.ini", "../chybi/registry.ini" } }, nullptr,
            LinkIntoMissingFolderText.arg(QStringLiteral("%1/chybi")) },
    };
    const QByteArray registry = qgetenv("KVELOR_REGISTRY");
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString root = TestHome() + QStringLiteral("/odkazy%1").arg(++n);
        MakeLinks(root, { "cfg", "dot", "store" }, c.links);
        const QString file = root + QLatin1Char('/') + QLatin1String(c.links.front().first);
        qputenv("KVELOR_REGISTRY", QFile::encodeName(file));
        {
            RegistryKey k;
            EXPECT_FALSE(k.OpenKey(GameKey, false)) << "empty settings";
            ASSERT_TRUE(k.CreateKey(GameKey));
            k.WriteInteger(QStringLiteral("Dni"), 5, 2);
            if (c.made) {
                EXPECT_NO_THROW(k.Flush());
            } else {
                try {
                    k.Flush();
                    ADD_FAILURE() << "saved";
                } catch (const RegistryError& e) {
                    EXPECT_EQ(e.text(),
                        QStringLiteral("Soubor registru %1 nelze uložit: %2")
                            .arg(QDir::toNativeSeparators(file),
                                QString(c.cause).replace(QStringLiteral("%1"), QDir::toNativeSeparators(root))));
                }
            }
        }
        if (c.made) {
            const QString made = root + QLatin1Char('/') + QLatin1String(c.made);
            EXPECT_TRUE(QFileInfo(made).isFile() && !QFileInfo(made).isSymLink());
            EXPECT_TRUE(QString::fromUtf8(ReadWholeFile(made)).contains(QStringLiteral("\nDni=b2:5\n")));
        }
        ExpectLinksKept(root, c.links);
        EXPECT_FALSE(QFileInfo::exists(root + QStringLiteral("/chybi"))) << "no folder made for a link";
    }
    qputenv("KVELOR_REGISTRY", registry);
}
