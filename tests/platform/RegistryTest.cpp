#include "platform/Registry.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(k.GetValueNames(), QStringList({QStringLiteral("Standardní nastavení"), QStringLiteral("Můj výběr")}));
    EXPECT_TRUE(k.DeleteValue(QStringLiteral("můj výběr")));
    EXPECT_EQ(k.GetValueNames().size(), 1);
    ASSERT_TRUE(k.OpenKey(QStringLiteral("Software\\Maker\\Program\\St10"), false));
    EXPECT_EQ(k.GetKeyNames(), QStringList({QStringLiteral("Nastaveni")}));
}
