/*
 * Tests how the 5 ze 40 window starts and closes, mostly through the fixture's Start and Stop. A
 * first start creates every table and opens an empty game. A missing template pack or a table file
 * of junk bytes ends the start with one message and frees the window, data module and settings. At
 * start the draw cache is kept, deleted by its size, or marked stale when a folder stands in its
 * place. Further cases cover the period taken from the stored draws, the year filter, the menus'
 * help contexts and shortcuts, and the registry write on close.
 */
#include "Ze40Fixture.h"

#include "common/GameTables.h"
#include "common/TemplatePack.h"
#include "platform/Registry.h"
#include "shell/game/DrawDataTab.h"
#include "shell/start/SInit.h"
#include "support/TestSupport.h"
#include "ze40/ZDrawCache.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTabWidget>
#include <map>

namespace
{
using Ze40Window = Ze40Test;

TEST_F(Ze40Window, FirstStartRestoresTheDrawTableAndCreatesTheOthers)
{
    ASSERT_TRUE(Start());
    for (const char* t :
        { "Data40.db", "ZSazka.db", "ZHraci.db", "TiskRoz.db", "Tisk.db", "Pom.db", "ZRoz.db", "Rozpis.db" })
        EXPECT_TRUE(TableExists(ProgramFile(t))) << t;
    EXPECT_EQ(OpenGame(), GameId::Ze40);
    EXPECT_TRUE(DataZ->Data.IsEmpty());
    EXPECT_EQ(Ze40->windowTitle(), "5 ze 40");
    EXPECT_EQ(Ze40->Caption->colour(), clNavy);
    EXPECT_EQ(Ze40->DataTab->Label31->text(), "-");
    // With no draws stored the combo holds only its two fixed items, no years.
    EXPECT_EQ(Ze40->DataTab->ComboBox1->count(), 2) << "Vše and Období";
    EXPECT_EQ(Ze40->DataState, 0);
    EXPECT_TRUE(Prompts().texts().isEmpty()) << Prompts().texts().join('|').toStdString();
    EXPECT_EQ(Ze40->PageIndex(), 0);
    // The Sázky and clipboard tabs are there, with their menu items.
    EXPECT_TRUE(Ze40->PageControl1->isTabEnabled(1));
    EXPECT_TRUE(Ze40->PageControl1->isTabEnabled(3));
    EXPECT_TRUE(Ze40->Szky1->isEnabled());
    EXPECT_TRUE(Ze40->Schrnka1->isEnabled());
    EXPECT_TRUE(Ze40->Doplovndat1->isEnabled());
    EXPECT_EQ(Ze40->HelpContext, 301);
    // The systems table has the five code rows of a 5 ze 40 system.
    DataZ->RozpisZ.FieldByName("PoleE4");
    EXPECT_THROW(DataZ->RozpisZ.FieldByName("PoleF1"), std::exception);
}

TEST_F(Ze40Window, WithoutThePackTheStartEndsWithItsMessageAndFreesTheWindow)
{
    CopyShippedFiles();
    QFile::remove(ProgramFile(TemplatePackFile));
    GameStarter* s = GameStarterFor(GameId::Ze40);
    // The starter's steps run one by one, as the launcher does, so the failed InitGame can be
    // observed before anything is freed.
    s->CreateDataModule();
    s->CreateWindow();
    EXPECT_FALSE(s->InitGame());
    // The launcher frees what a failed start leaves.
    s->FreeWindow();
    s->FreeDataModule();
    ASSERT_EQ(Prompts().texts().size(), 1);
    // The message is compared exactly, including the carriage return and the run of spaces inside
    // it.
    EXPECT_EQ(Prompts().texts()[0],
        "Nebyl nalezen potřebný soubor Data40.DB a nelze jej vytvořit !!!\r             Prosím kontaktujte výrobce "
        "programu.");
    EXPECT_EQ(Ze40, nullptr);
    EXPECT_EQ(DataZ, nullptr);
    EXPECT_EQ(Settings, nullptr);
    EXPECT_EQ(OpenGame(), GameId::None);
}

TEST_F(Ze40Window, ATableThatDoesNotOpenEndsTheStartWithAMessage)
{
    // The message names each file as it is on disk.
    for (const char* file : { "Data40.db", "ZHraci.db" }) {
        // Shipped files are copied again on each pass, so only the one file overwritten with bytes
        // is damaged.
        CopyShippedFiles();
        QFile f(ProgramFile(file));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a table at all, just bytes");
        f.close();
        EXPECT_FALSE(Start()) << file;
        ASSERT_FALSE(Prompts().texts().isEmpty()) << file;
        // Only the start of the message is compared, against the text built from the file name as
        // written on disk.
        EXPECT_TRUE(Prompts().texts().last().startsWith(DamagedTableText(QString::fromLatin1(file), {})))
            << Prompts().texts().last().toStdString();
        EXPECT_EQ(Ze40, nullptr);
        // Removing the damaged file and clearing the messages keeps one pass from affecting the
        // next.
        QFile::remove(ProgramFile(file));
        Prompts().messages.clear();
    }
}

// A folder where the cache file belongs cannot be read as one: the cache is marked stale, and the
// folder, the user's, stays and is named.
TEST_F(Ze40Window, AnUnreadableDrawCacheIsMarkedStaleAndAFolderThereKept)
{
    CopyShippedFiles();
    // The folder holds an inner folder, so the check afterwards shows the start left the user's
    // folder in place.
    ASSERT_TRUE(QDir().mkpath(ProgramFile(DrawDataFileZ) + "/inner"));
    ASSERT_TRUE(Start());
    EXPECT_TRUE(QFileInfo(ProgramFile(DrawDataFileZ) + "/inner").isDir());
    EXPECT_EQ(Settings->ZmenaZ, 1);
    ASSERT_EQ(Prompts().texts().size(), 1);
    EXPECT_TRUE(Prompts().texts()[0].contains(QStringLiteral("na místě souboru je složka")));
}

TEST_F(Ze40Window, TheStartKeepsOrDeletesACacheBySize)
{
    struct Case {
        int bytes;
        int dni;
        bool kept;
    };
    // 170 bytes are ten whole records.
    const Case cases[] = { { 160, 10, true }, { 160, 11, false }, { 170, 10, true } };
    for (const Case& c : cases) {
        ASSERT_TRUE(Start());
        // DniZ is set while the game runs so the Stop stores it; the cache file is written
        // afterwards, for the next Start to judge.
        Settings->DniZ = c.dni;
        Stop();
        QFile f(ProgramFile(DrawDataFileZ));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(c.bytes, '\0'));
        f.close();
        ASSERT_TRUE(Start());
        EXPECT_EQ(QFileInfo::exists(ProgramFile(DrawDataFileZ)), c.kept) << c.bytes << " " << c.dni;
        Stop();
        QFile::remove(ProgramFile(DrawDataFileZ));
    }
}

TEST_F(Ze40Window, PeriodDefaultsToTheStoredDrawsAndTheYearFilterCounts)
{
    CopyShippedFiles();
    ASSERT_TRUE(Start());
    // Every Sunday from 5.9.1993 to 27.12.1998.
    std::vector<Ze40Draw> draws = GenerateZe40History(278, QDate(1998, 12, 27));
    ASSERT_EQ(draws.back().date, QDate(1993, 9, 5));
    Store(draws);
    // Clearing the period and stopping makes the next Start fill it from the oldest and newest
    // stored draws.
    Settings->D1Z.clear();
    Settings->D2Z.clear();
    Stop();

    ASSERT_TRUE(Start());
    EXPECT_EQ(Settings->D1Z, "05.09.1993");
    EXPECT_EQ(Settings->D2Z, "27.12.1998");
    EXPECT_EQ(Ze40->StatusBar->panelText(1), "05.09.1993-27.12.1998,0") << "no blank at start";
    QComboBox* years = Ze40->DataTab->ComboBox1;
    QStringList items;
    for (int i = 0; i < years->count(); ++i)
        items << years->itemText(i);
    // The years follow the two fixed items, newest first, one per year that has draws.
    EXPECT_EQ(items, QStringList({ "Vše", "Období", "1998", "1997", "1996", "1995", "1994", "1993" }));
    years->setCurrentIndex(items.indexOf("1996"));
    Ze40->ComboBox1Change();
    const int in1996 = static_cast<int>(
        std::count_if(draws.begin(), draws.end(), [](const Ze40Draw& d) { return d.date.year() == 1996; }));
    EXPECT_EQ(DataZ->Data.RecordCount(), in1996);
    // After the 1996 filter the first record is the year's last Sunday.
    EXPECT_EQ(DataZ->Data.FieldByName("Datum").AsDate(), QDate(1996, 12, 29)) << "newest first";
    EXPECT_EQ(Ze40->DataTab->Label31->text(), QString::number(in1996));
}

TEST_F(Ze40Window, MenusCarryTheGamesHelpContextsAndShortcuts)
{
    ASSERT_TRUE(Start());
    // Actions are keyed by their text; if two actions share a text, the last one found wins.
    std::map<QString, QAction*> items;
    for (QAction* a : Ze40->findChildren<QAction*>())
        items[a->text()] = a;
    struct Case {
        const char* caption;
        int help;
        const char* key;
    };
    // An empty key means the action has no shortcut.
    const Case cases[] = { { "&Nastavení", 310, "" }, { "Počet dní", 125, "Alt+P" }, { "&Vlastní", 340, "Alt+V" },
        { "&Doplňování dat", 350, "Alt+D" }, { "&Prohlížení dat", 350, "" }, { "&Data", 301, "Alt+1" },
        { "S&tatistika", 303, "Alt+3" }, { "&Pro 5 ze 40", 300, "F1" }, { "&Graf více čísel", 0, "" } };
    for (const Case& c : cases) {
        ASSERT_TRUE(items.count(c.caption)) << c.caption;
        QAction* a = items[c.caption];
        EXPECT_EQ(a->property(MenuHelpContextProperty).toInt(), c.help) << c.caption;
        EXPECT_EQ(a->shortcut().toString(), c.key) << c.caption;
    }
    // The Sportka-only item is neither in the menus nor created as a member.
    EXPECT_FALSE(items.count("Rozpis se 100 % výhrou")) << "a system of Sportka alone";
    EXPECT_EQ(Ze40->Rozpisse100vhrou1, nullptr);
    // The Data tab's page item is ticked and its help context is the window's.
    EXPECT_TRUE(Ze40->Data1->isChecked());
    // "Graf více čísel" needs the statistics first.
    Ze40->Grafvcesel1Click();
    ASSERT_EQ(Prompts().texts().size(), 1);
    EXPECT_TRUE(Prompts().texts()[0].contains("Nenalezeny potřebné soubory !!!"));
}

TEST_F(Ze40Window, TheLauncherButtonStartsTheGame)
{
    CopyShippedFiles();
    ASSERT_NE(GameStarterFor(GameId::Ze40), nullptr);
    // No window exists until Start, which then registers the game window with the starter.
    EXPECT_EQ(GameStarterFor(GameId::Ze40)->Window(), nullptr);
    ASSERT_TRUE(Start());
    EXPECT_EQ(GameStarterFor(GameId::Ze40)->Window(), Ze40);
    // The close writes the tab and the period of 5 ze 40 under its own key.
    Settings->D1Z = "06.01.1985";
    Ze40->close();
    RegistryKey k;
    ASSERT_TRUE(k.OpenKey(GameKeyPath(GameId::Ze40), false));
    // A missing value reads as an empty string, so the comparison fails rather than the optional.
    EXPECT_EQ(k.ReadString("D1").value_or(""), "06.01.1985");
}
} // namespace
