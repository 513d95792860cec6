/*
 * Checks that restarting over stored settings with one value of the wrong size reports only that
 * value and keeps every other setting. The fixture adds rows to the player table and reads raw
 * bytes under the game's registry key. The test sets values and stops so they are written, then
 * snapshots the stored bytes. It overwrites "Vyber" with a 2-byte integer, starts again, checks
 * the single message and the loaded values, and after the second stop compares every byte.
 */
#include "St10Fixture.h"

#include "platform/Registry.h"
#include "shell/start/SInit.h"
#include "support/TestSupport.h"

#include <QComboBox>

namespace
{

class SettingsRestart : public St10Test
{
protected:
    void AddPlayer(const QString& name)
    {
        // Each player gets 1000 in both FondP and Stav; Post commits the appended row.
        TTable& p = DataM->Hraci;
        p.Append();
        p.FieldByName("Jmeno").SetAsString(name);
        p.FieldByName("FondP").SetAsInteger(1000);
        p.FieldByName("Stav").SetAsInteger(1000);
        p.Post();
    }
    static std::optional<QByteArray> Stored(const QString& name)
    {
        // Opens the game's key with false as the second argument and returns the raw stored bytes;
        // an empty optional means the value is absent.
        RegistryKey k;
        k.OpenKey(GameKeyPath(GameId::St10), false);
        return k.ReadRaw(name);
    }
    // A player's name of the full 30 characters.
    const QString longName = QStringLiteral("Jan Nepomuk Křtitel Novák Ústí");
};

// The settings file mended by hand leaves one value of the wrong size ("Vyber" in 2 bytes): the
// start names it and uses every other setting, and the close keeps them all.
TEST_F(SettingsRestart, AValueOfTheWrongSizeLosesNoOtherSetting)
{
    ASSERT_TRUE(Start());
    AddPlayer(QStringLiteral("Adam"));
    AddPlayer(longName);
    ST10->CurrentPlayer = longName;
    Settings->D1 = QStringLiteral("01.01.2020");
    Settings->D2 = QStringLiteral("31.12.2024");
    Settings->Sance = 20;
    Settings->Vyhra = 2000000;
    Settings->Schranka = 3000;
    Settings->VypC = 10;
    Settings->VypN = 20;
    Settings->VypR = 70;
    Settings->Top1 = 33;
    Settings->Left1 = 27;
    // Stop is what writes the settings, so the snapshot below is taken only after it.
    Stop();
    const char* const kept[]
        = { "D1", "D2", "Kdo", "Sance", "Vyhra", "Schranka", "VypC", "VypN", "VypR", "Top1", "Left1" };
    std::map<std::string, QByteArray> before;
    for (const char* name : kept)
        before[name] = Stored(QString::fromLatin1(name)).value_or("missing");
    {
        RegistryKey k;
        k.OpenKey(GameKeyPath(GameId::St10), false);
        // Writes 3 in two bytes; the last check expects exactly the bytes 03 00 to remain.
        k.WriteInteger(QStringLiteral("Vyber"), 3, 2);
        k.Flush();
    }
    // Clearing earlier prompts makes the count below include only messages from this start.
    Prompts().messages.clear();

    ASSERT_TRUE(Start());
    ASSERT_EQ(Prompts().messages.size(), 1u) << Prompts().texts().join('|').toStdString();
    EXPECT_TRUE(Prompts().messages[0].text.contains("„Vyber“")) << Prompts().messages[0].text.toStdString();
    // The wrong-sized value is not read, so Vyber takes 1.
    EXPECT_EQ(Settings->Vyber, 1);
    EXPECT_EQ(Settings->Sance, 20) << "a Šance bet is priced with its cost";
    EXPECT_EQ(Settings->D1, "01.01.2020");
    EXPECT_EQ(ST10->ComboBox5->currentText(), longName) << "the player of the last session, by the whole name";
    Stop();
    for (const char* name : kept)
        EXPECT_EQ(Stored(QString::fromLatin1(name)).value_or("missing"), before[name]) << name;
    EXPECT_EQ(Stored(QStringLiteral("Vyber")), QByteArray::fromHex("0300")) << "kept as the user left it";
}

} // namespace
