/*
 * Tests start-up, shutdown and the menu of the game's main window. The fixture's Start and Stop
 * open and close the game, and tests write registry values between them to control what the next
 * start loads. The checks cover restoring the draw table on first run, starts that fail with a
 * message and leave the registry alone, default periods, restored pages, players and panels, menu
 * texts, shortcuts and help contexts, and commands refused for lack of data.
 */
#include "St10Fixture.h"
#include "st10/F_StatTab.h"

#include "support/TestSupport.h"

#include "platform/Dates.h"
#include "platform/ProgramFolder.h"
#include "platform/Registry.h"
#include "shell/dialogs/F_Pocdni.h"
#include "shell/start/GameStart.h"
#include "shell/start/SInit.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QTabWidget>
#include <QTableWidget>

namespace
{
// Compared whole with the single prompt text, so the embedded \r and spaces must match exactly.
const QString MissingTableText = QStringLiteral("Nebyl nalezen potřebný soubor Data.DB a nelze jej vytvořit !!!\r      "
                                                "       Prosím kontaktujte výrobce programu.");

// Writes a string under the game's registry key, passing 12 as the size argument, and flushes it
// so the next Start reads it.
void WriteSt10Value(const QString& name, const QString& text)
{
    RegistryKey key;
    key.OpenKey(GameKeyPath(GameId::St10), true);
    key.WriteString(name, text, 12);
    key.Flush();
}

void WriteSt10Integer(const QString& name, int value, int size)
{
    RegistryKey key;
    key.OpenKey(GameKeyPath(GameId::St10), true);
    key.WriteInteger(name, value, size);
    key.Flush();
}
} // namespace

using MainWindow = St10Test;

// Data.db does not exist before the start; afterwards it is in the program folder, open and empty.
// Only the two fixed filter entries are offered, with no year.
TEST_F(MainWindow, FirstStartRestoresTheDrawTableFromThePack)
{
    ASSERT_FALSE(QFile::exists(TestHome() + "/Data.db"));
    ASSERT_TRUE(Start());
    EXPECT_TRUE(QFile::exists(ProgramFile("Data.db")));
    EXPECT_TRUE(Draws().Active());
    EXPECT_TRUE(Draws().IsEmpty());
    EXPECT_EQ(ST10->DataState, 0);
    // The first-run period stays: it is not empty.
    ASSERT_TRUE(Settings);
    EXPECT_FALSE(Settings->D1.isEmpty());
    EXPECT_FALSE(Settings->D2.isEmpty());
    EXPECT_EQ(ST10->StatusBar->panelText(0), QStringLiteral("Šťastných 10"));
    // Status panel 1 reads as D1-D2,Dni.
    EXPECT_EQ(ST10->StatusBar->panelText(1), Settings->D1 + "-" + Settings->D2 + "," + QString::number(Settings->Dni));
    EXPECT_EQ(ST10->DataTab->Label31->text(), QStringLiteral("-"));
    EXPECT_EQ(ST10->DataTab->ComboBox1->count(), 2) << "Vše and Období";
    EXPECT_TRUE(Prompts().texts().isEmpty()) << Prompts().texts().join('|').toStdString();
}

// Without Kvelor.dbx, InitGame fails with exactly that one message and loads no settings.
// FreeWindow then clears ST10, and no game counts as open.
TEST_F(MainWindow, MissingPackEndsTheStartWithItsMessage)
{
    CopyShippedFiles();
    QFile::remove(ProgramFile("Kvelor.dbx"));
    GameStarter* s = GameStarterFor(GameId::St10);
    s->CreateDataModule();
    s->CreateWindow();
    // Without the pack the restore cannot run; the shipped copy must not come back.
    EXPECT_FALSE(ST10->InitGame());
    EXPECT_EQ(Prompts().texts(), QStringList { MissingTableText });
    EXPECT_EQ(Settings, nullptr) << "the settings are not loaded";
    s->FreeWindow();
    EXPECT_EQ(ST10, nullptr);
    EXPECT_EQ(OpenGame(), GameId::None);
}

// Blank D1 and D2 stay blank when there is no draw to take them from.
TEST_F(MainWindow, EmptyPeriodOnAnEmptyTableStaysEmpty)
{
    ASSERT_TRUE(Start());
    Stop();
    WriteSt10Value("D1", "");
    WriteSt10Value("D2", "");
    ASSERT_TRUE(Start());
    EXPECT_TRUE(Settings->D1.isEmpty());
    EXPECT_TRUE(Settings->D2.isEmpty());
}

// 30 daily draws from 3.1.2000 end 29 days later, so blank bounds become 03.01.2000 and
// 01.02.2000.
TEST_F(MainWindow, EmptyPeriodTakesTheOldestAndNewestDraw)
{
    ASSERT_TRUE(Start());
    StoreDraws(DailyDraws(QDate(2000, 1, 3), 30));
    Stop();
    WriteSt10Value("D1", "");
    WriteSt10Value("D2", "");
    ASSERT_TRUE(Start());
    EXPECT_EQ(Settings->D1, QStringLiteral("03.01.2000"));
    EXPECT_EQ(Settings->D2, QStringLiteral("01.02.2000"));
}

TEST_F(MainWindow, SavedPageThreeOpensTheClipboardTab)
{
    ASSERT_TRUE(Start());
    Stop();
    // Page is stored as a one-byte integer.
    WriteSt10Integer("Page", 3, 1);
    ASSERT_TRUE(Start());
    EXPECT_EQ(ST10->PageControl1->currentIndex(), 3);
    EXPECT_TRUE(ST10->Schrnka1->isChecked());
    EXPECT_FALSE(ST10->Data1->isChecked());
    EXPECT_EQ(ST10->HelpContext, 104);
    ST10->show();
    QApplication::setActiveWindow(ST10);
    // Once the window is shown and active, the page change puts focus in the clipboard grid.
    ST10->PageControl1Change();
    EXPECT_EQ(QApplication::focusWidget(), ST10->StringGrid3);
}

// Each tab item switches the page and help context and leaves exactly one of the four items
// checked. Data1 comes last, so the window ends back on page 0.
TEST_F(MainWindow, TabsCheckTheirMenuItemAndHelpContext)
{
    ASSERT_TRUE(Start());
    const struct {
        QAction* item;
        int page;
        int help;
    } cases[] = { { ST10->Szky1, 1, 102 }, { ST10->Statistika1, 2, 103 }, { ST10->Schrnka1, 3, 104 },
        { ST10->Data1, 0, 101 } };
    for (const auto& c : cases) {
        c.item->trigger();
        EXPECT_EQ(ST10->PageIndex(), c.page);
        EXPECT_EQ(ST10->HelpContext, c.help);
        int checked = 0;
        for (QAction* a : { ST10->Data1, ST10->Szky1, ST10->Statistika1, ST10->Schrnka1 })
            checked += a->isChecked();
        EXPECT_EQ(checked, 1);
        EXPECT_TRUE(c.item->isChecked());
    }
}

TEST_F(MainWindow, CloseSavesAndTheNextStartRestores)
{
    ASSERT_TRUE(Start());
    ST10->Szky1->trigger();
    ST10->CurrentPlayer = QStringLiteral("Novák");
    ST10->CurrentBetFilter = QStringLiteral("1.2.2000");
    ST10->Statistika->ActivePanel = 1;
    ST10->Statistika->Panels[0].sortItem = 5;
    ST10->Statistika->Panels[0].pageSizeItem = 2;
    ST10->Statistika->Panels[0].pagingVisible = true;
    ST10->Ukldatinevherndatumy1->setChecked(false);
    // Stop saves the state and frees the settings, and the next Start restores everything except
    // the player, who is missing from the empty player table.
    Stop();
    EXPECT_EQ(Settings, nullptr);

    ASSERT_TRUE(Start());
    EXPECT_EQ(ST10->PageIndex(), 1);
    EXPECT_EQ(ST10->CurrentBetFilter, QStringLiteral("1.2.2000"));
    // The player no longer exists in the (empty) player table: the list stays empty.
    EXPECT_EQ(ST10->ComboBox5->count(), 0);
    EXPECT_EQ(ST10->ActivePanel, 1);
    EXPECT_EQ(ST10->Statistika->ActivePanel, 1);
    EXPECT_EQ(ST10->Statistika->Panels[0].sortItem, 5);
    EXPECT_EQ(ST10->Statistika->Panels[0].pageSizeItem, 2);
    EXPECT_TRUE(ST10->Statistika->Panels[0].pagingVisible);
    EXPECT_FALSE(ST10->Ukldatinevherndatumy1->isChecked());
}

// A start that a damaged table ends writes nothing: the record of the bet table as the program
// left it filled stays in the registry byte for byte, whichever table is damaged.
TEST_F(MainWindow, AStartEndedByADamagedTableLeavesTheRegistryAsItWas)
{
    // For each of the four tables in turn, one byte is damaged, and the start must fail with one
    // message. The whole registry file must stay byte-identical and the damaged file must not be
    // replaced. The good copy is written back before the next table is tried.
    ASSERT_TRUE(Start());
    Stop();
    {
        RegistryKey key;
        key.OpenKey(GameKeyPath(GameId::St10), true);
        key.WriteString(FilledBetTableValue, BetTableStamp(ProgramFile("Sazka.db")), 100);
        key.Flush();
    }
    const QByteArray registry = ReadWholeFile(RegistryFile());
    for (const char* file : { "Data.db", "Sazka.db", "Hraci.db", "Roz.db" }) {
        SCOPED_TRACE(file);
        const QString path = ProgramFile(QString::fromLatin1(file));
        const QByteArray good = ReadWholeFile(path);
        QByteArray damaged = good;
        damaged[31] = char(damaged[31] + 3); // more pages than the file holds
        WriteFileAtomically(path, damaged);
        Prompts().messages.clear();
        EXPECT_FALSE(Start());
        EXPECT_EQ(Prompts().texts().size(), 1) << Prompts().texts().join('|').toStdString();
        EXPECT_EQ(ReadWholeFile(RegistryFile()).toStdString(), registry.toStdString());
        EXPECT_EQ(ReadWholeFile(path), damaged);
        WriteFileAtomically(path, good);
    }
}

// Without data, the period command gives one message and one beep and opens no dialog.
TEST_F(MainWindow, PeriodCommandOnAnEmptyTable)
{
    ASSERT_TRUE(Start());
    ST10->Poetdn2->trigger();
    EXPECT_EQ(Prompts().texts(), QStringList { "Nelze zadat rozmezí dní. Nejsou data !!!" });
    EXPECT_EQ(Prompts().beeps(), 1);
    EXPECT_TRUE(Prompts().modalRuns.empty());
}

// Each item's text, including the & accelerator, its shortcut and its helpContext property must
// match. Items without a shortcut compare against an empty sequence.
TEST_F(MainWindow, MenuItemsWithShortcutsAndHelp)
{
    ASSERT_TRUE(Start());
    const struct {
        QAction* item;
        const char* text;
        QKeySequence key;
        int help;
    } cases[] = {
        { ST10->Nastaven1, "&Nastavení", {}, 110 },
        { ST10->Opustit1, "&Opustit", QKeySequence(Qt::ALT | Qt::Key_F4), 0 },
        { ST10->Poetdn2, "&Počet dní", QKeySequence(Qt::ALT | Qt::Key_P), 125 },
        { ST10->Globkn1, "&Globální", QKeySequence(Qt::ALT | Qt::Key_G), 130 },
        { ST10->Run1, "&Vlastní", QKeySequence(Qt::ALT | Qt::Key_V), 140 },
        { ST10->Doplovndat1, "&Doplňování dat", QKeySequence(Qt::ALT | Qt::Key_D), 150 },
        { ST10->Opravadat1, "&Oprava dat", {}, 150 },
        { ST10->Prohlendat1, "&Prohlížení dat", {}, 150 },
        { ST10->Tabulkavher1, "&Tabulka výher", {}, 136 },
        { ST10->Data1, "&Data", QKeySequence(Qt::ALT | Qt::Key_1), 101 },
        { ST10->Schrnka1, "Schrá&nka", QKeySequence(Qt::ALT | Qt::Key_4), 104 },
        { ST10->Celkombinace1, "&Celé kombinace + tutovky", QKeySequence(Qt::ALT | Qt::Key_C), 0 },
        { ST10->Databzerozpis1, "&Databáze rozpisů", QKeySequence(Qt::ALT | Qt::Key_B), 0 },
        { ST10->Kolikvsadit2, "&Kolik vsadit", QKeySequence(Qt::ALT | Qt::Key_K), 0 },
        { ST10->Kalkulaka1, "K&alkulačka", QKeySequence(Qt::ALT | Qt::Key_L), 0 },
        { ST10->Szense1, "&Pro Šťastných 10", QKeySequence(Qt::Key_F1), 100 },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.item->text(), QString::fromUtf8(c.text));
        EXPECT_EQ(c.item->shortcut(), c.key) << c.text;
        EXPECT_EQ(c.item->property("helpContext").toInt(), c.help) << c.text;
    }
    // Every item stays visible, also those whose windows are not part of the program yet.
    for (QAction* a : ST10->menuBar()->findChildren<QAction*>())
        EXPECT_TRUE(a->isVisible()) << a->text().toStdString();
}

// Both rozpis commands refuse an empty database with the same message and a beep. Then both
// statistics files are created empty: with Zmena set to 1 the gap chart still refuses, and with
// Zmena at 0 the files count as ready.
TEST_F(MainWindow, CommandsThatNeedDataSayWhatIsMissing)
{
    ASSERT_TRUE(Start());
    ST10->Databzerozpis1Click();
    ST10->ExportRozpis1Click();
    EXPECT_EQ(Prompts().texts(), QStringList(2, "Databáze rozpisů je prázdná, nelze pokračovat !!!"));
    EXPECT_EQ(Prompts().beeps(), 2);

    // The gap chart needs a current draw cache even when both files are there.
    for (const char* f : { "Data.dat", "1cn.dat" }) {
        QFile file(ProgramFile(f));
        // Opening for writing creates an empty file, which the QFile destructor closes at the end
        // of each loop pass.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    Settings->Zmena = 1;
    ST10->Grafvcesel1Click();
    ASSERT_EQ(Prompts().texts().size(), 3);
    EXPECT_TRUE(Prompts().texts().last().contains("Nenalezeny potřebné soubory !!!"));
    Settings->Zmena = 0;
    EXPECT_TRUE(ST10->StatisticsFilesReady());
}

// The queued script cancels the period dialog. The command still reapplies the period filter, so
// 5.1–9.1.2000 shows 5 of the 20 draws, and Label31 reads 5.
TEST_F(MainWindow, PeriodCommandOpensTheDialogAndReappliesTheFilter)
{
    ASSERT_TRUE(Start());
    StoreDraws(DailyDraws(QDate(2000, 1, 3), 20));
    ST10->DataFilter();
    Settings->D1 = QStringLiteral("05.01.2000");
    Settings->D2 = QStringLiteral("09.01.2000");
    Prompts().modalScripts.push_back([](QWidget* w) {
        EXPECT_NE(qobject_cast<TPocdni*>(w), nullptr);
        return int(mrCancel);
    });
    ST10->DataTab->ComboBox1->setCurrentIndex(1); // "Období"
    ST10->Poetdn2->trigger();
    EXPECT_EQ(Prompts().modalRuns.size(), 1u);
    EXPECT_TRUE(Prompts().texts().isEmpty());
    EXPECT_EQ(Draws().RecordCount(), 5) << "the view shows the period again";
    EXPECT_EQ(ST10->DataTab->Label31->text(), QStringLiteral("5"));
}

// The saved name Božena is found among three players. A name that differs only in case is not
// matched, so the first item is selected and CurrentPlayer is reset to it.
TEST_F(MainWindow, SavedPlayerIsSelectedOrTheFirstOne)
{
    ASSERT_TRUE(Start());
    TTable& players = DataM->Hraci;
    for (const char* name : { "Adam", "Božena", "Cyril" }) {
        players.Append();
        players.FieldByName("Jmeno").SetAsString(QString::fromUtf8(name));
        players.Post();
    }
    ST10->CurrentPlayer = QStringLiteral("Božena");
    Stop();
    ASSERT_TRUE(Start());
    EXPECT_EQ(ST10->ComboBox5->count(), 3);
    EXPECT_EQ(ST10->ComboBox5->currentText(), QStringLiteral("Božena"));
    ST10->CurrentPlayer = QStringLiteral("božena"); // a name that matches only without regard to case
    Stop();
    ASSERT_TRUE(Start());
    EXPECT_EQ(ST10->ComboBox5->currentIndex(), 0);
    EXPECT_EQ(ST10->CurrentPlayer, ST10->ComboBox5->itemText(0));
}
