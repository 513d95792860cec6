/*
 * Tests TSInit, the settings object that LoadSettings fills from an emulated registry and whose
 * destructor writes back. Each game opened through FakeGameWindow has its own key under
 * GameKeyPath, while shared values and the First<n> and Start markers sit in ProgramKey. The
 * helpers read, write and list raw values through RegistryKey, so tests can see stored byte sizes.
 * A first run applies defaults and writes nothing. Destroying a loaded object saves, taking
 * player, filter and page from the open game window, and values that cannot be read are named in
 * one warning and kept as written.
 */
#include "shell/start/SInit.h"

#include "platform/AtomicFile.h"
#include "platform/ProgramFolder.h"
#include "platform/Registry.h"
#include "shell/game/PeriodFilter.h"
#include "support/FakeGame.h"
#include "support/Links.h"
#include "support/NotAFiles.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <iostream>
#include <memory>

#include <sys/stat.h>

namespace
{

// Loads fresh settings with the window of game g open, as a game start does.
std::unique_ptr<TSInit> Load()
{
    auto s = std::make_unique<TSInit>();
    // LoadSettings reads the key of whichever FakeGameWindow is open; with none open only the
    // program key is read.
    LoadSettings(s.get());
    return s;
}

// Gives nullopt when the key is missing. Otherwise it gives ReadRaw's result, which is also
// nullopt for a name the key lacks.
std::optional<QByteArray> Raw(const QString& key, const QString& name)
{
    RegistryKey k;
    if (!k.OpenKey(key, false))
        return std::nullopt;
    return k.ReadRaw(name);
}

// Lists names in the order the key holds them; ExpectedGameValues comparisons rely on that order
// being the order of saving.
QStringList ValueNames(const QString& key)
{
    RegistryKey k;
    if (!k.OpenKey(key, false))
        return {};
    return k.GetValueNames();
}

// Stores the value as an integer of exactly size bytes, so a test can put a number at a width
// other than its field's.
void Write(const QString& key, const QString& name, qint64 value, int size)
{
    RegistryKey k;
    k.CreateKey(key);
    k.WriteInteger(name, value, size);
}

// Stores a text value, creating the key first if needed.
void WriteText(const QString& key, const QString& name, const QString& text)
{
    RegistryKey k;
    k.CreateKey(key);
    k.WriteString(name, text, 100);
}

// Names in the order a game's key is saved. St10 stores the win as Vyhra, other games as Castka.
// Then come 20 Od/Do pairs, one numbered value per global check from 1 to GlobalCheckCount, and
// the panel values. Games other than St10 add PrumS, Max, Min and Pomer1 up to PomerCount.
QStringList ExpectedGameValues(GameId g)
{
    QStringList n = { "Adresar", "StrD", "StrN", "StrR", "StrC", "StrE", "Vyber", "Kdo", "Fil", "Posledni", "Page",
        "D1", "D2", "Zmena", "Dni", "Top1", "Left1", "Sance", g == GameId::St10 ? "Vyhra" : "Castka", "Graf1", "Graf2",
        "Graf3", "Schranka", "VypC", "VypN", "VypZ", "VypR", "Gr1", "Gr2", "Gr3", "Gr4", "Znak", "UkazPrehled" };
    for (int i = 1; i <= 20; ++i)
        n << QStringLiteral("Od%1").arg(i) << QStringLiteral("Do%1").arg(i);
    for (int i = 1; i <= GlobalCheckCount(g); ++i)
        n << QString::number(i);
    n << "Panel"
      << "Co1"
      << "C12"
      << "C14"
      << "C18"
      << "C17"
      << "C13"
      << "C81V"
      << "P31V"
      << "Co2"
      << "C22"
      << "C24"
      << "C28"
      << "C27"
      << "C23"
      << "C82V"
      << "P32V";
    if (g != GameId::St10) {
        n << "PrumS"
          << "Max"
          << "Min";
        for (int i = 1; i <= PomerCount(g); ++i)
            n << QStringLiteral("Pomer%1").arg(i);
    }
    return n;
}

TEST(SInit, FirstRunSetsDefaultsAndWritesNothingUntilClose)
{
    FakeGameWindow w(GameId::St10);
    auto s = Load();
    // St10 has no First marker yet, so every value below comes from the defaults and none from the
    // registry.
    EXPECT_EQ(s->D1, "02.01.1995");
    EXPECT_EQ(s->D2, "31.12.1996");
    EXPECT_EQ(s->Zmena, 1);
    EXPECT_EQ(s->Top1, 10);
    EXPECT_EQ(s->Left1, 5);
    EXPECT_EQ(s->Sance, 10);
    EXPECT_EQ(s->Vyhra, 1000000);
    EXPECT_EQ(s->Graf1, clBlue);
    EXPECT_EQ(s->Graf2, clRed);
    EXPECT_EQ(s->Graf3, clWhite);
    EXPECT_EQ(s->Schranka, 1000);
    EXPECT_EQ(s->VypC, 30);
    EXPECT_EQ(s->VypN, 45);
    EXPECT_EQ(s->VypR, 25);
    EXPECT_EQ(s->Posledni, "Standardní nastavení");
    EXPECT_EQ(s->Gr4, 4);
    EXPECT_EQ(s->UkazPrehled, 1);
    EXPECT_EQ(s->Co1, -1);
    EXPECT_EQ(s->C23, -1);
    EXPECT_TRUE(s->StrR.endsWith("rozpisy.htm"));
    EXPECT_TRUE(s->StrC.endsWith("cisla.htm"));
    EXPECT_FALSE(s->StrE.isEmpty());
    // Values common to every start.
    EXPECT_EQ(s->A1, clYellow);
    EXPECT_EQ(s->A2, clRed);
    EXPECT_EQ(s->B2, clWhite);
    EXPECT_EQ(s->C1, clLime);
    EXPECT_EQ(s->C2, clBlue);
    EXPECT_EQ(s->V2, clYellow);
    EXPECT_EQ(s->Kurzor, 1);
    EXPECT_EQ(s->Vyber, 1);
    // Other games keep the zeros of construction.
    EXPECT_EQ(s->D1S, "");
    EXPECT_EQ(s->CastkaS, 0);

    // Loading alone writes neither St10 values nor its First marker. The Ze40 key exists all the
    // same.
    EXPECT_TRUE(ValueNames(GameKeyPath(GameId::St10)).isEmpty());
    EXPECT_FALSE(Raw(ProgramKey, FirstRunMarker(GameId::St10)));
    EXPECT_TRUE(RegistryKey().KeyExists(GameKeyPath(GameId::Ze40)));

    // On the close, player, bet filter and page are taken from the game window, so they are set on
    // the window before the reset.
    w.CurrentPlayer = QStringLiteral("Karel");
    w.CurrentBetFilter = QStringLiteral("05.03.2024");
    w.page = 2;
    // Destroying the loaded object is the close, and it saves.
    s.reset();

    EXPECT_EQ(ValueNames(GameKeyPath(GameId::St10)), ExpectedGameValues(GameId::St10));
    // The close writes First1 for St10 and sets Start to 1, one byte each. The Sportka key stays
    // empty because only the open game's key is saved.
    EXPECT_EQ(Raw(ProgramKey, "First1"), QByteArray(1, '\1'));
    EXPECT_EQ(Raw(ProgramKey, "Start"), QByteArray(1, '\1'));
    EXPECT_TRUE(ValueNames(GameKeyPath(GameId::Sportka)).isEmpty());
    EXPECT_TRUE(Prompts().texts().isEmpty());

    // The second load finds First1 and reads the stored values instead of applying defaults. D1
    // and Co1 come back as the defaults the close wrote.
    auto again = Load();
    EXPECT_EQ(again->Kdo, "Karel");
    EXPECT_EQ(again->Fil, "05.03.2024");
    EXPECT_EQ(again->Page, 2);
    EXPECT_EQ(again->D1, "02.01.1995");
    EXPECT_EQ(again->Co1, -1);
}

// Every field of a game survives a save and a load with the sizes of the registry.
class SInitRoundTrip : public ::testing::TestWithParam<GameId>
{
};

TEST_P(SInitRoundTrip, EveryFieldSurvives)
{
    const GameId g = GetParam();
    const bool st10 = g == GameId::St10, sportka = g == GameId::Sportka;
    FakeGameWindow w(g);
    auto s = Load();
    // Returns a reference to the parameter game's copy of a field: the plain name for St10, the S
    // suffix for Sportka, the Z suffix for Ze40. One test body can then set and check the right
    // copy.
    auto pick = [&](auto& a, auto& b, auto& c) -> auto&
    {
        return st10 ? a : sportka ? b : c;
    };
    s->A1 = 0x00123456;
    s->V2 = 0x00ABCDEF;
    s->Kurzor = 0;
    s->Adresar = QStringLiteral("/home/hráč/data");
    s->StrD = QStringLiteral("https://example.cz/");
    s->StrE = QStringLiteral("hrac@example.cz");
    s->Vyber = 3;
    s->Posledni = QStringLiteral("Moje váhy");
    pick(s->D1, s->D1S, s->D1Z) = QStringLiteral("01.01.2001");
    pick(s->D2, s->D2S, s->D2Z) = QStringLiteral("31.12.2024");
    pick(s->Zmena, s->ZmenaS, s->ZmenaZ) = 0;
    pick(s->Dni, s->DniS, s->DniZ) = 60000;
    pick(s->Top1, s->Top1S, s->Top1Z) = 42;
    pick(s->Left1, s->Left1S, s->Left1Z) = 17;
    pick(s->Sance, s->SanceS, s->SanceZ) = 20;
    pick(s->Graf3, s->Graf3S, s->Graf3Z) = 0x00C0FFEE;
    if (st10)
        s->Vyhra = 2000000;
    else
        (sportka ? s->CastkaS : s->CastkaZ) = 200;
    s->Schranka = 5000;
    s->VypC = 10;
    s->VypN = 20;
    s->VypZ = 30;
    s->VypR = 40;
    s->Gr1 = 80;
    s->Gr4 = 77;
    s->Znak = 3;
    s->UkazPrehled = 0;
    s->Od[1] = QStringLiteral("01.01.2001");
    s->Do[20] = QStringLiteral("31.12.2024");
    // Checks are stored under names 1 to GlobalCheckCount(g), so index 0 is never saved. Setting
    // index 1 and the last index tests both ends.
    uint8_t* checks = st10 ? s->GlobalChecks.data() : sportka ? s->GlobalChecksS.data() : s->GlobalChecksZ.data();
    checks[1] = 1;
    checks[GlobalCheckCount(g)] = 1;
    s->Panel = 1;
    s->Co1 = 5;
    s->C13 = -1;
    s->C81V = 1;
    s->P32V = 1;
    s->C27 = 300;
    if (!st10) {
        s->PrumS = 150;
        s->Max = 70000; // wider than 16 bits
        s->Min = 21;
        s->Pomer[1] = 1234;
        s->Pomer[size_t(PomerCount(g))] = 99;
    }
    w.CurrentPlayer = QStringLiteral("Počítač");
    w.CurrentBetFilter = QStringLiteral("Vše");
    w.page = 3;
    s.reset();
    EXPECT_TRUE(Prompts().texts().isEmpty()) << Prompts().texts().join("|").toStdString();
    EXPECT_EQ(ValueNames(GameKeyPath(g)), ExpectedGameValues(g));
    // Start holds the id of the game last closed, as a single byte.
    EXPECT_EQ(Raw(ProgramKey, "Start"), QByteArray(1, char(int(g))));

    auto r = Load();
    EXPECT_EQ(r->A1, 0x00123456u);
    EXPECT_EQ(r->V2, 0x00ABCDEFu);
    EXPECT_EQ(r->Kurzor, 0);
    EXPECT_EQ(r->Adresar, "/home/hráč/data");
    EXPECT_EQ(r->StrD, "https://example.cz/");
    EXPECT_EQ(r->StrE, "hrac@example.cz");
    EXPECT_EQ(r->Vyber, 3);
    EXPECT_EQ(r->Posledni, "Moje váhy");
    EXPECT_EQ(pick(r->Kdo, r->KdoS, r->KdoZ), "Počítač");
    EXPECT_EQ(pick(r->Fil, r->FilS, r->FilZ), "Vše");
    EXPECT_EQ(pick(r->Page, r->PageS, r->PageZ), 3);
    EXPECT_EQ(pick(r->D1, r->D1S, r->D1Z), "01.01.2001");
    EXPECT_EQ(pick(r->D2, r->D2S, r->D2Z), "31.12.2024");
    EXPECT_EQ(pick(r->Zmena, r->ZmenaS, r->ZmenaZ), 0);
    EXPECT_EQ(pick(r->Dni, r->DniS, r->DniZ), 60000);
    EXPECT_EQ(pick(r->Top1, r->Top1S, r->Top1Z), 42);
    EXPECT_EQ(pick(r->Left1, r->Left1S, r->Left1Z), 17);
    EXPECT_EQ(pick(r->Sance, r->SanceS, r->SanceZ), 20);
    EXPECT_EQ(pick(r->Graf3, r->Graf3S, r->Graf3Z), 0x00C0FFEEu);
    if (st10)
        EXPECT_EQ(r->Vyhra, 2000000);
    else
        EXPECT_EQ(sportka ? r->CastkaS : r->CastkaZ, 200);
    EXPECT_EQ(r->Schranka, 5000);
    EXPECT_EQ(r->VypC, 10);
    EXPECT_EQ(r->VypN, 20);
    EXPECT_EQ(r->VypZ, 30);
    EXPECT_EQ(r->VypR, 40);
    EXPECT_EQ(r->Gr1, 80);
    EXPECT_EQ(r->Gr4, 77);
    EXPECT_EQ(r->Znak, 3);
    EXPECT_EQ(r->UkazPrehled, 0);
    EXPECT_EQ(r->Od[1], "01.01.2001");
    EXPECT_EQ(r->Do[20], "31.12.2024");
    const uint8_t* rc = st10 ? r->GlobalChecks.data() : sportka ? r->GlobalChecksS.data() : r->GlobalChecksZ.data();
    EXPECT_EQ(rc[1], 1);
    EXPECT_EQ(rc[GlobalCheckCount(g)], 1);
    // An unset check between the two set ones reads back as 0, so a set check does not spill into
    // its neighbour.
    EXPECT_EQ(rc[2], 0);
    EXPECT_EQ(r->Panel, 1);
    EXPECT_EQ(r->Co1, 5);
    EXPECT_EQ(r->C13, -1);
    EXPECT_EQ(r->C81V, 1);
    EXPECT_EQ(r->P32V, 1);
    EXPECT_EQ(r->C27, 300);
    if (!st10) {
        EXPECT_EQ(r->PrumS, 150);
        EXPECT_EQ(r->Max, 70000);
        EXPECT_EQ(r->Min, 21);
        EXPECT_EQ(r->Pomer[1], 1234);
        EXPECT_EQ(r->Pomer[size_t(PomerCount(g))], 99);
    }
}

// Each instance is named after its game's registry key.
INSTANTIATE_TEST_SUITE_P(AllGames, SInitRoundTrip, ::testing::Values(GameId::St10, GameId::Sportka, GameId::Ze40),
    [](const auto& info) { return std::string(Game(info.param).registryKey); });

TEST(SInit, StoredSizesAndTextLimits)
{
    FakeGameWindow w(GameId::Sportka);
    auto s = Load();
    // 0x12345 kept in 2 bytes reads back as its low 16 bits, 0x2345.
    s->DniS = 0x12345; // 2 bytes keep the low part
    s->Panel = 1; // 1-byte field in 4 bytes
    s->Co1 = -1; // 16-bit field in 4 bytes
    s->Adresar = QString(120, QLatin1Char('a'));
    s->Posledni = QString(40, QLatin1Char('p'));
    s->Od[3] = QStringLiteral("01.01.2001  xyz");
    w.CurrentPlayer = QStringLiteral("Jan Nepomuk Křtitel Novák Ústí"); // 30 characters, a whole name
    s.reset();

    const QString key = GameKeyPath(GameId::Sportka);
    // Each case pairs a value name with the number of bytes it is stored in. Panel and Co1 take 4
    // bytes although their fields are narrower.
    struct Case {
        const char* name;
        int size;
    } cases[] = { { "Vyber", 1 }, { "Page", 1 }, { "Zmena", 1 }, { "Dni", 2 }, { "Top1", 1 }, { "Left1", 1 },
        { "Sance", 1 }, { "Castka", 4 }, { "Graf1", 4 }, { "Schranka", 2 }, { "VypC", 1 }, { "Gr1", 1 }, { "Znak", 1 },
        { "UkazPrehled", 1 }, { "1", 1 }, { "20", 1 }, { "Panel", 4 }, { "Co1", 4 }, { "C81V", 1 }, { "P32V", 1 },
        { "PrumS", 4 }, { "Max", 4 }, { "Min", 4 }, { "Pomer7", 2 } };
    for (const Case& c : cases)
        EXPECT_EQ(Raw(key, c.name).value_or("missing").size(), c.size) << c.name;
    // A1 and Kurzor live in the program key, not in the game key.
    EXPECT_EQ(Raw(ProgramKey, "A1")->size(), 4);
    EXPECT_EQ(Raw(ProgramKey, "Kurzor")->size(), 1);
    // Integers are stored little-endian, so 1 in 4 bytes is 01 00 00 00.
    EXPECT_EQ(Raw(key, "Panel"), QByteArray::fromHex("01000000"));
    // Pomer7 present with Pomer8 absent, and 20 present with 21 absent, bound Sportka's Pomer
    // values at 7 and its checks at 20.
    EXPECT_FALSE(Raw(key, "Pomer8"));
    EXPECT_FALSE(Raw(key, "21"));

    auto r = Load();
    EXPECT_EQ(r->DniS, 0x2345);
    EXPECT_EQ(r->Co1, -1);
    // On the save Adresar is cut to 95 characters and Posledni to 30.
    EXPECT_EQ(r->Adresar, QString(95, QLatin1Char('a')));
    EXPECT_EQ(r->Posledni, QString(30, QLatin1Char('p')));
    // Od3 is stored cut to 12 characters, "01.01.2001" and two spaces. The trailing spaces are
    // dropped when it is read.
    EXPECT_EQ(Raw(key, "Od3"), "01.01.2001  ");
    EXPECT_EQ(r->Od[3], "01.01.2001");
    EXPECT_EQ(r->KdoS, "Jan Nepomuk Křtitel Novák Ústí");
}

TEST(SInit, MarkerWithMissingValuesLeavesZeros)
{
    // With First1 present the load reads instead of applying defaults. Values missing from the key
    // keep the zeros of construction, Vyber and Kurzor are set to 1 on every start, and Vyhra
    // comes from the program key.
    Write(ProgramKey, "First1", 1, 1);
    Write(ProgramKey, "Vyhra", 5000, 4);
    WriteText(GameKeyPath(GameId::St10), "D1", "01.01.2020");
    FakeGameWindow w(GameId::St10);
    auto s = Load();
    EXPECT_EQ(s->D1, "01.01.2020");
    EXPECT_EQ(s->D2, "");
    EXPECT_EQ(s->Schranka, 0);
    EXPECT_EQ(s->Co1, 0);
    EXPECT_EQ(s->Posledni, "");
    EXPECT_EQ(s->Vyber, 1);
    EXPECT_EQ(s->Vyhra, 5000);
    EXPECT_EQ(s->Kurzor, 1);
    EXPECT_TRUE(Prompts().texts().isEmpty());
}

TEST(SInit, VyhraOfTheGameKeyWinsOnlyForSt10)
{
    // St10 reads Vyhra from its own game key, 7000, over the program key's 5000, while Sportka
    // takes the program key's value.
    Write(ProgramKey, "Vyhra", 5000, 4);
    for (GameId g : { GameId::St10, GameId::Sportka }) {
        Write(ProgramKey, FirstRunMarker(g), 1, 1);
        Write(GameKeyPath(g), "Vyhra", 7000, 4);
    }
    {
        FakeGameWindow w(GameId::St10);
        EXPECT_EQ(Load()->Vyhra, 7000);
    }
    {
        FakeGameWindow w(GameId::Sportka);
        auto s = Load();
        EXPECT_EQ(s->Vyhra, 5000);
    }
    // "Vyhra" of the program key is never written.
    EXPECT_EQ(Raw(ProgramKey, "Vyhra"), QByteArray::fromHex("88130000"));
}

TEST(SInit, NamesMatchWithoutRegardToCase)
{
    // Key, value and subkey names are written in a different letter case, and the load still finds
    // each of them.
    const QString lowerKey = QStringLiteral("software\\torvy, s.r.o.\\kvelor");
    Write(lowerKey, "first3", 1, 1);
    Write(lowerKey, "kurzor", 0, 1);
    Write(lowerKey + "\\5ZE40", "castka", 7, 4);
    WriteText(lowerKey + "\\5ZE40", "KDO", "Eva");
    FakeGameWindow w(GameId::Ze40);
    auto s = Load();
    EXPECT_EQ(s->Kurzor, 0);
    EXPECT_EQ(s->CastkaZ, 7);
    EXPECT_EQ(s->KdoZ, "Eva");
}

TEST(SInit, ClosingSportkaLeavesTheOtherKeysAlone)
{
    // Start=1 is already stored, yet opening Sportka applies Sportka's own first-run defaults, and
    // Vyhra stays at 0.
    Write(ProgramKey, "Start", 1, 1);
    {
        FakeGameWindow w(GameId::Sportka);
        auto s = Load();
        EXPECT_EQ(s->D1S, "07.01.1990");
        EXPECT_EQ(s->D2S, "27.12.1992");
        EXPECT_EQ(s->CastkaS, 10);
        EXPECT_EQ(s->SanceS, 10);
        EXPECT_EQ(s->Vyhra, 0);
    }
    // The close rewrites Start to 2 and adds only First2. The St10 and Ze40 keys get no values.
    EXPECT_EQ(Raw(ProgramKey, "Start"), QByteArray(1, '\2'));
    EXPECT_EQ(Raw(ProgramKey, "First2"), QByteArray(1, '\1'));
    EXPECT_FALSE(Raw(ProgramKey, "First1"));
    EXPECT_FALSE(Raw(ProgramKey, "First3"));
    EXPECT_TRUE(ValueNames(GameKeyPath(GameId::St10)).isEmpty());
    EXPECT_TRUE(ValueNames(GameKeyPath(GameId::Ze40)).isEmpty());

    // Ze40 then still starts with its own first-run defaults.
    FakeGameWindow w(GameId::Ze40);
    auto s = Load();
    EXPECT_EQ(s->D1Z, "06.01.1985");
    EXPECT_EQ(s->D2Z, "23.12.1990");
    EXPECT_EQ(s->CastkaZ, 5);
}

TEST(SInit, BadValuesArePassedOverAndEachIsNamed)
{
    Write(ProgramKey, "First1", 1, 1);
    const QString key = GameKeyPath(GameId::St10);
    WriteText(key, "D1", "01.01.2020");
    Write(key, "Dni", 70000, 4); // stored wider than its 2 bytes
    Write(key, "Top1", 12, 1);
    // Sance is stored in 2 bytes though it takes 1, a second bad size. Top1 and VypR at 1 byte
    // read normally.
    Write(key, "Sance", 20, 2);
    Write(key, "VypR", 40, 1);
    FakeGameWindow w(GameId::St10);
    auto s = Load();
    // Both bad values go into one warning, each quoted by name. Top1, stored at its own size, is
    // not named.
    ASSERT_EQ(Prompts().messages.size(), 1u);
    const QString text = Prompts().messages[0].text;
    EXPECT_TRUE(text.startsWith("Nastala chyba při čtení inicializačních údajů\r"));
    EXPECT_TRUE(text.contains("„Dni“")) << text.toStdString();
    EXPECT_TRUE(text.contains("„Sance“")) << text.toStdString();
    EXPECT_FALSE(text.contains("Top1")) << text.toStdString();
    EXPECT_EQ(Prompts().messages[0].type, MsgType::Warning);
    EXPECT_EQ(s->D1, "01.01.2020");
    EXPECT_EQ(s->Top1, 12);
    EXPECT_EQ(s->VypR, 40);
    // A value passed over keeps its first-run default.
    EXPECT_EQ(s->Dni, 0);
    EXPECT_EQ(s->Sance, 10);
    // The object still counts as loaded, so its close will save.
    EXPECT_TRUE(s->IsLoaded());
}

// A settings file mended by hand: a number stored wider than its field, or a text where a
// number belongs, is named in the warning and passed over; the values after it are read.
TEST(SInit, HandMendedFileWithWrongSizeOrTypeWarns)
{
    // In the file an integer is written as b<size>:<value>, and a value without that prefix is a
    // text. Each case uses a size other than its field's, or a text where a number belongs.
    struct Case {
        const char* line;
        const char* named;
    } cases[] = {
        { "Dni=b4:2500", "Dni" },
        { "Top1=b2:12", "Top1" },
        { "Vyhra=5000", "Vyhra" },
        { "Co1=b8:-1", "Co1" },
        { "Sance=b1:999", "Sance" },
    };
    for (const Case& c : cases) {
        Prompts().messages.clear();
        QFile f(RegistryFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The bad line sits between D1 and P32V, so those two checks show that reading went on
        // past it.
        f.write(QStringLiteral("[Software/Torvy, s.r.o./Kvelor]\nFirst1=b1:1\n\n"
                               "[Software/Torvy, s.r.o./Kvelor/St10]\nD1=01.01.2020\n%1\nP32V=b1:1\n")
                    .arg(QString::fromLatin1(c.line))
                    .toUtf8());
        f.close();
        FakeGameWindow w(GameId::St10);
        auto s = Load();
        ASSERT_EQ(Prompts().messages.size(), 1u) << c.line;
        EXPECT_TRUE(Prompts().messages[0].text.startsWith("Nastala chyba při čtení inicializačních údajů\r")) << c.line;
        EXPECT_TRUE(Prompts().messages[0].text.contains(QString::fromLatin1(c.named))) << c.line;
        EXPECT_EQ(s->D1, "01.01.2020") << c.line;
        EXPECT_EQ(s->P32V, 1) << c.line << ": reading goes on past the bad value";
    }
    // The same values at their own sizes read without a word.
    Prompts().messages.clear();
    QFile f(RegistryFile());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The section and the DNI value are written in another letter case and still read.
    f.write("[Software/Torvy, s.r.o./Kvelor]\nFirst1=b1:1\n\n"
            "[software/torvy, s.r.o./kvelor/st10]\nDNI=b2:2500\nTop1=b1:12\nVyhra=b4:5000\nCo1=b4:-1\n"
            "Sance=b1:99\nPanel=b4:1\n");
    f.close();
    FakeGameWindow w(GameId::St10);
    auto s = Load();
    EXPECT_TRUE(Prompts().messages.empty());
    EXPECT_EQ(s->Dni, 2500);
    EXPECT_EQ(s->Top1, 12);
    EXPECT_EQ(s->Vyhra, 5000);
    EXPECT_EQ(s->Co1, -1);
    EXPECT_EQ(s->Sance, 99);
    EXPECT_EQ(s->Panel, 1);
}

// Values mended by hand that the settings cannot take: dates that are no dates and numbers of
// another size. The start names each in its one warning and uses the default; a close that did
// not change them leaves each line as the user wrote it, the other values written as usual.
TEST(SInit, UnreadableValuesAreNamedAndKeptAsWritten)
{
    struct Case {
        const char* line;
        const char* name;
        std::function<bool(const TSInit&)> defaultUsed;
    };
    // Each case gives a bad line, the name the warning must quote, and a check that the field got
    // its default. Dates take their first-run values, Od and Do stamps stay empty, and numbers
    // take their defaults.
    const Case cases[] = {
        { "D1=32.13.1990", "D1", [](const TSInit& s) { return s.D1 == "02.01.1995"; } },
        { "D2=31.02.2020", "D2", [](const TSInit& s) { return s.D2 == "31.12.1996"; } },
        { "Od3=zítra", "Od3", [](const TSInit& s) { return s.Od[3].isEmpty(); } },
        { "Do3=1.1.90", "Do3", [](const TSInit& s) { return s.Do[3].isEmpty(); } },
        { "Graf1=b8:0102030405060708", "Graf1", [](const TSInit& s) { return s.Graf1 == clBlue; } },
        { "Sance=b2:07", "Sance", [](const TSInit& s) { return s.Sance == 10; } },
    };
    QString file = QStringLiteral("[Software/Torvy, s.r.o./Kvelor]\nFirst1=b1:1\n\n"
                                  "[Software/Torvy, s.r.o./Kvelor/St10]\nKdo=Jan\n");
    for (const Case& c : cases)
        file += QString::fromUtf8(c.line) + QLatin1Char('\n');
    QFile f(RegistryFile());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(file.toUtf8());
    f.close();
    {
        FakeGameWindow w(GameId::St10);
        // The window's player differs from the file's Kdo, so the close has a change to write.
        w.CurrentPlayer = QStringLiteral("Eva");
        auto s = Load();
        ASSERT_EQ(Prompts().messages.size(), 1u);
        const QString text = Prompts().messages[0].text;
        for (const Case& c : cases) {
            EXPECT_TRUE(text.contains("„" + QString::fromLatin1(c.name) + "“")) << c.line << "\n" << text.toStdString();
            EXPECT_TRUE(c.defaultUsed(*s)) << c.line;
        }
        EXPECT_EQ(s->Kdo, "Jan");
        // The period status text is built from the default D1 and D2, not from the unreadable
        // values.
        EXPECT_TRUE(PeriodStatusText(*s, GameId::St10).startsWith("02.01.1995-31.12.1996"))
            << PeriodStatusText(*s, GameId::St10).toStdString();
    }
    // After the close each unreadable line is still in the file word for word, while Kdo took the
    // window's new player.
    const QStringList lines = QString::fromUtf8(ReadWholeFile(RegistryFile())).split(QLatin1Char('\n'));
    for (const Case& c : cases)
        EXPECT_TRUE(lines.contains(QString::fromUtf8(c.line))) << c.line;
    EXPECT_TRUE(lines.contains("Kdo=Eva"));
}

// A date written by hand in the short form reads as the date, in the form the program writes.
TEST(SInit, HandWrittenShortDatesRead)
{
    Write(ProgramKey, "First1", 1, 1);
    // Day and month may have one digit and spaces after the dots; reading pads them to two digits.
    WriteText(GameKeyPath(GameId::St10), "D1", "1.3.2015");
    WriteText(GameKeyPath(GameId::St10), "Od2", " 5. 1. 2016");
    FakeGameWindow w(GameId::St10);
    auto s = Load();
    EXPECT_TRUE(Prompts().texts().isEmpty()) << Prompts().texts().join("|").toStdString();
    EXPECT_EQ(s->D1, "01.03.2015");
    EXPECT_EQ(s->Od[2], "05.01.2016");
}

// A start and a close that change nothing leave the settings file alone.
TEST(SInit, ACloseThatChangesNothingDoesNotWriteTheFile)
{
    FakeGameWindow w(GameId::Sportka);
    w.CurrentPlayer = QStringLiteral("Eva");
    // The unique_ptr returned by Load dies at the end of the statement, so each call is a full
    // start and close. The first creates the file; the second changes nothing.
    Load();
    struct stat before {
    }, after {};
    ASSERT_EQ(stat(QFile::encodeName(RegistryFile()).constData(), &before), 0);
    Load();
    ASSERT_EQ(stat(QFile::encodeName(RegistryFile()).constData(), &after), 0);
    // The same inode shows the file was not replaced, and the same modification time shows it was
    // not rewritten.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    EXPECT_TRUE(Prompts().texts().isEmpty());
}

// The values of a key as stored: a number's bytes, or a text.
struct StoredValue {
    QString name;
    bool text = false;
    QByteArray bytes;
};

// A value counts as a number when ReadUnsigned with an 8-byte limit succeeds, and as a text
// otherwise. Its bytes come from ReadRaw either way.
std::vector<StoredValue> StoredValues(const QString& key)
{
    RegistryKey k;
    k.OpenKey(key, false);
    std::vector<StoredValue> out;
    for (const QString& name : k.GetValueNames()) {
        const bool number = k.ReadUnsigned(name, 8).has_value();
        out.push_back({ name, !number, *k.ReadRaw(name) });
    }
    return out;
}

// Rebuilds an integer from little-endian bytes; for example the bytes 0x01, 0x02 give 0x0201,
// which is 513.
qint64 ValueOf(const QByteArray& bytes)
{
    qint64 n = 0;
    for (int i = 0; i < bytes.size(); ++i)
        n |= qint64(quint8(bytes[i])) << (8 * i);
    return n;
}

// Writes each value back at its recorded size, numbers through ValueOf, then flushes the key.
void Restore(const QString& key, const std::vector<StoredValue>& values)
{
    RegistryKey k;
    k.CreateKey(key);
    for (const StoredValue& v : values) {
        if (v.text)
            k.WriteString(v.name, QString::fromUtf8(v.bytes), 100);
        else
            k.WriteInteger(v.name, ValueOf(v.bytes), int(v.bytes.size()));
    }
    k.Flush();
}

// The texts that hold a date: the period and the statistics' stamps.
bool IsDate(const QString& name)
{
    static const QRegularExpression date(QStringLiteral("^(D[12]|Od\\d+|Do\\d+)$"));
    return date.match(name).hasMatch();
}

// Gives every value of a key but the markers a number or text unlike its default and neighbours.
std::vector<StoredValue> Vary(const QString& key)
{
    std::vector<StoredValue> values = StoredValues(key);
    int i = 0;
    for (StoredValue& v : values) {
        ++i;
        if (v.name.startsWith(QLatin1String("First")) || v.name == StartValueName)
            continue;
        // Dates get day i % 28 + 1 in two digits, so the 30th value gives "03.01.2001". Other
        // texts get the name's first three letters and the index. Numbers get only their first
        // byte set to i % 250 + 1, which is never 0.
        if (IsDate(v.name))
            v.bytes = QStringLiteral("%1.01.2001").arg(i % 28 + 1, 2, 10, QLatin1Char('0')).toUtf8();
        else if (v.text)
            v.bytes = QStringLiteral("%1 %2").arg(v.name.left(3)).arg(i).toUtf8();
        else
            v.bytes[0] = char(i % 250 + 1);
    }
    Restore(key, values);
    return values;
}

// One value of the wrong size, in any key: the start names it and reads every other value; the
// close writes every other value back as it was and keeps the bad one as the user left it.
class SInitBadValue : public ::testing::TestWithParam<GameId>
{
};

TEST_P(SInitBadValue, EveryOtherValueSurvivesAStartAndAClose)
{
    const GameId g = GetParam();
    {
        // A first start and close fill both keys with every value.
        FakeGameWindow w(g);
        Load();
    }
    // Settings after some sessions.
    const std::vector<StoredValue> game = Vary(GameKeyPath(g));
    const std::vector<StoredValue> program = Vary(ProgramKey);
    const auto stored = [](const std::vector<StoredValue>& values, const char* name) {
        for (const StoredValue& v : values)
            if (v.name == QLatin1String(name))
                return v.bytes;
        return QByteArray();
    };
    // Each number in either key in turn is rewritten one byte wider than stored, and then a start
    // and a close run. The key is restored before the next number.
    for (const auto& [key, values] : { std::pair { GameKeyPath(g), &game }, { ProgramKey, &program } }) {
        for (const StoredValue& bad : *values) {
            if (bad.text || bad.name.startsWith(QLatin1String("First")) || bad.name == StartValueName)
                continue;
            const QString what = key + ": " + bad.name;
            Prompts().messages.clear();
            const int badSize = int(bad.bytes.size()) + 1;
            Write(key, bad.name, ValueOf(bad.bytes), badSize);
            {
                FakeGameWindow w(g);
                // The window gives back the stored player and filter, so the close has nothing new
                // of its own to write.
                w.CurrentPlayer = QString::fromUtf8(stored(game, "Kdo"));
                w.CurrentBetFilter = QString::fromUtf8(stored(game, "Fil"));
                // The tab opened at start is the default when its value was passed over.
                w.page = bad.name == "Page" ? 0 : int(ValueOf(stored(game, "Page")));
                Load();
            }
            ASSERT_EQ(Prompts().messages.size(), 1u) << what.toStdString();
            EXPECT_TRUE(Prompts().messages[0].text.contains("„" + bad.name + "“")) << what.toStdString();
            for (const auto& [k, all] : { std::pair { GameKeyPath(g), &game }, { ProgramKey, &program } })
                for (const StoredValue& v : *all) {
                    const bool isBad = k == key && v.name == bad.name;
                    // After the close the bad value keeps its wider size, and every other value
                    // keeps its stored size and bytes.
                    EXPECT_EQ(Raw(k, v.name).value_or("missing").size(), isBad ? badSize : v.bytes.size())
                        << what.toStdString() << ", " << v.name.toStdString();
                    if (!isBad) {
                        EXPECT_EQ(Raw(k, v.name), v.bytes) << what.toStdString() << ", " << v.name.toStdString();
                    }
                }
            Restore(key, *values);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllGames, SInitBadValue, ::testing::Values(GameId::St10, GameId::Sportka, GameId::Ze40),
    [](const auto& info) { return std::string(Game(info.param).registryKey); });

TEST(SInit, FailedSaveWarnsAndFreesTheObject)
{
    FakeGameWindow w(GameId::St10);
    // Settings is a global pointer, and deleting it runs the close, which fails here.
    Settings = new TSInit;
    LoadSettings(Settings);
    // The registry file cannot be written: its folder is a plain file.
    const QString blocker = TestHome() + "/blocker";
    QFile f(blocker);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // KVELOR_REGISTRY points the registry file at a path below a plain file, so the save has no
    // folder to write into.
    qputenv("KVELOR_REGISTRY", (blocker + "/registry.ini").toUtf8());
    delete Settings;
    // Destruction clears the global Settings pointer even though the save failed.
    EXPECT_EQ(Settings, nullptr);
    ASSERT_EQ(Prompts().messages.size(), 1u);
    EXPECT_TRUE(Prompts().messages[0].text.startsWith("Nastala chyba při zapisování inicializačních údajů\r"));
    EXPECT_EQ(Prompts().messages[0].type, MsgType::Warning);
}

// Settings kept behind a link: one naming a file still to be made starts empty and the close
// writes that file, the links kept; one leading where no file can be made is named on the close.
TEST(SInit, SettingsBehindALinkAreSavedThereOrTheLinkNamed)
{
    struct Case {
        const char* what;
        LinkList links; // the first is the registry file
        const char* made; // relative to the root
        QString cause; // of a refused save instead; %1 stands for the root
    };
    const Case cases[] = {
        { "a link to a file not there yet", { { "cfg/registry.ini", "../dot/registry.ini" } }, "dot/registry.ini", {} },
        { "links in a loop", { { "cfg/registry.ini", "registry2.ini" }, { "cfg/registry2.ini", "registry.ini" } },
            nullptr,
            QStringLiteral("na místě souboru je odkaz, který nelze sledovat: symbolické odkazy tvoří smyčku") },
        { "a link into a folder not there", { { "cfg/registry.ini", "../chybi/registry.ini" } }, nullptr,
            LinkIntoMissingFolderText.arg("%1/chybi") },
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prompts().messages.clear();
        // Each case gets its own root, so links from one case cannot reach another.
        const QString root = TestHome() + QStringLiteral("/odkazy%1").arg(++n);
        MakeLinks(root, { "cfg", "dot" }, c.links);
        const QString file = root + "/" + c.links.front().first;
        qputenv("KVELOR_REGISTRY", QFile::encodeName(file));
        FakeGameWindow w(GameId::St10);
        auto s = Load();
        EXPECT_TRUE(Prompts().texts().isEmpty()) << "empty settings, nothing unreadable";
        w.CurrentPlayer = QStringLiteral("Karel");
        s.reset();
        // After the close the links are still links; the save goes through them instead of
        // replacing them.
        ExpectLinksKept(root, c.links);
        if (c.made) {
            EXPECT_TRUE(Prompts().texts().isEmpty());
            EXPECT_TRUE(QFileInfo(root + "/" + c.made).isFile());
            EXPECT_FALSE(QFileInfo(root + "/" + c.made).isSymLink());
            EXPECT_EQ(Load()->Kdo, "Karel");
        } else {
            // The save warning names the link's own path with native separators, followed by the
            // cause with %1 replaced by the root.
            EXPECT_EQ(Prompts().texts(),
                QStringList { "Nastala chyba při zapisování inicializačních údajů\r"
                    + QStringLiteral("Soubor registru %1 nelze uložit: %2")
                          .arg(QDir::toNativeSeparators(file),
                              QString(c.cause).replace("%1", QDir::toNativeSeparators(root))) });
            // A refused save creates no missing folder.
            EXPECT_FALSE(QFileInfo::exists(root + "/chybi"));
        }
    }
}

// A pipe or a device at the settings file's name, or at the end of its link: the start says why
// the settings cannot be read and goes on with the defaults; the close names it again and leaves
// it standing as it was.
TEST(SInit, SettingsThatAreNoFileAreNamedAndLeftStanding)
{
    int n = 0;
    for (const NotAFile& c : PipesAndDevicesHere()) {
        SCOPED_TRACE(c.what);
        Prompts().messages.clear();
        const QString file = TestHome() + QStringLiteral("/nastaveni%1.ini").arg(++n);
        // PutNotAFile puts the pipe or device at the file's path, directly or at the end of a
        // link.
        PutNotAFile(c, file);
        qputenv("KVELOR_REGISTRY", QFile::encodeName(file));
        const QString said = QStringLiteral("Soubor registru %1 nelze přečíst: %2")
                                 .arg(QDir::toNativeSeparators(file), QString::fromUtf8(c.words));
        FakeGameWindow w(GameId::St10);
        auto s = Load();
        // The start warning adds that the defaults apply. The close warning gives the same reason
        // without that sentence.
        EXPECT_EQ(Prompts().texts(),
            QStringList { "Nastala chyba při čtení inicializačních údajů\r" + said
                + "\rMísto těchto hodnot platí výchozí nastavení." });
        EXPECT_EQ(s->D1, "02.01.1995") << "the first run's defaults";
        Prompts().messages.clear();
        w.CurrentPlayer = QStringLiteral("Karel");
        s.reset();
        EXPECT_EQ(Prompts().texts(), QStringList { "Nastala chyba při zapisování inicializačních údajů\r" + said });
        EXPECT_TRUE(NotAFileStays(c, file)) << "still there as it was";
    }
}

TEST(SInit, AnObjectNeverLoadedWritesNothing)
{
    FakeGameWindow w(GameId::St10);
    {
        // Built without LoadSettings, the object is not loaded, so its destruction writes nothing
        // to either key.
        TSInit s;
    }
    EXPECT_TRUE(ValueNames(ProgramKey).isEmpty());
    EXPECT_TRUE(ValueNames(GameKeyPath(GameId::St10)).isEmpty());
}

TEST(SInit, ProgramKeyValuesWithoutAGame)
{
    Write(ProgramKey, "Kurzor", 0, 1);
    Write(ProgramKey, "B1", 0x00010203, 4);
    // No FakeGameWindow is open, so only the program key is read. Game fields keep the zeros of
    // construction, while A1 still gets its default.
    auto s = Load();
    EXPECT_EQ(s->Kurzor, 0);
    EXPECT_EQ(s->B1, 0x00010203u);
    EXPECT_EQ(s->A1, clYellow);
    EXPECT_EQ(s->D1, "");
    EXPECT_EQ(s->Schranka, 0);
    s.reset();
    // With no game open only the program key is written.
    EXPECT_FALSE(Raw(ProgramKey, "Start"));
    // A1 kept its default, and the close wrote it as 4 bytes in the program key.
    EXPECT_EQ(Raw(ProgramKey, "A1"), QByteArray::fromHex("ffff0000"));
}

} // namespace
