/*
 * Checks the Sportka main window after a start through the fixture: the tables made on first
 * start, starts that fail, the period and year filter, import and the data check, text and dbf
 * export, number marks, menu shortcuts, and the global analysis and ticket search. StoreTwoYearsS
 * seeds draw days from December 1995 to January 1997, sets the period to 1996 and shows 1997 on
 * the Data tab. SportkaWindow adds StartSpoiled and StopSpoiled, which set up one cache-spoil case
 * and undo it, so a test can loop over all cases in one game slot. Each test calls Start() itself.
 */
#include "SportkaFixture.h"

#include "common/DbfExport.h"
#include "common/DrawImport.h"
#include "common/GameTables.h"
#include "common/TemplatePack.h"
#include "platform/Dates.h"
#include "platform/Dbf.h"
#include "platform/Errors.h"
#include "platform/Progress.h"
#include "shell/game/DataCheckRun.h"
#include "shell/game/DrawCacheBuild.h"
#include "shell/game/DrawDataTab.h"
#include "shell/start/SInit.h"
#include "sportka/F_Hist.h"
#include "sportka/F_Rozpis100.h"
#include "sportka/F_SGlobalA.h"
#include "sportka/F_SVlastni.h"
#include "sportka/F_SazkaStat.h"
#include "sportka/SDrawCache.h"
#include "support/CacheSpoilCases.h"
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace
{
/// Two years of draw days, the period over 1996, the Data tab on 1997.
void StoreTwoYearsS()
{
    std::vector<SportkaDay> days;
    // 3 December 1995 is a Sunday, so stepping 3 days from a Sunday and 4 from a Wednesday yields
    // every Sunday and Wednesday up to Wednesday 29 January 1997.
    for (QDate d(1995, 12, 3); d <= QDate(1997, 1, 29); d = d.addDays(d.dayOfWeek() == Qt::Sunday ? 3 : 4))
        days.push_back({ d, { 1, 2, 3, 4, 5, 6, 7 }, std::array<int, 7> { 10, 11, 12, 13, 14, 15, 16 } });
    StoreDays(days);
    // DataFilter follows the append so the window works on the stored days; ComboBox1Change is
    // then called because setting the index alone does not apply the year here.
    Sportka->DataFilter();
    Settings->D1S = "01.01.1996";
    Settings->D2S = "31.12.1996";
    QComboBox* years = Sportka->DataTab->ComboBox1;
    years->setCurrentIndex(years->findText("1997"));
    Sportka->ComboBox1Change();
}

class SportkaWindow : public SportkaTest
{
protected:
    /// A started game whose draw cache cannot be made as the case says, marked stale.
    void StartSpoiled(const CacheSpoilCase& c)
    {
        ASSERT_TRUE(Start());
        // For cases with draws, a folder is made at the draw data file's path, so that file cannot
        // be written when the cache is built.
        if (c.draws) {
            StoreTwoYearsS();
            ASSERT_TRUE(QDir().mkpath(ProgramFile(DrawDataFileS)));
        }
        // ZmenaS = 1 marks the cache stale, so the next run must rebuild it; the fresh prompter
        // keeps only the messages of that run.
        Settings->ZmenaS = 1;
        Prompts() = ScriptedPrompter();
    }
    /// Ends the game of a case and what the case spoiled.
    void StopSpoiled()
    {
        Stop();
        // Removing the folder and the draw table file leaves the next case free to store its own
        // draws.
        QDir(ProgramFile(DrawDataFileS)).removeRecursively();
        QFile::remove(ProgramFile(QString::fromLatin1(Game(GameId::Sportka).drawTable)));
    }
};

// The tables a first start must leave in the program folder.
const QStringList TablesOfTheGame { "DataS.db", "SazkaS.db", "SHraci.db", "Pom.db", "TiskRoz.db", "Tisk.db", "SRoz.db",
    "Rozpis.db" };

TEST_F(SportkaWindow, FirstStartRestoresTheDrawTableAndCreatesTheOthers)
{
    ASSERT_TRUE(Start());
    for (const QString& t : TablesOfTheGame)
        EXPECT_TRUE(TableExists(ProgramFile(t))) << t.toStdString();
    EXPECT_EQ(OpenGame(), GameId::Sportka);
    EXPECT_TRUE(DataS->Data.IsEmpty());
    EXPECT_EQ(Sportka->DataTab->Label31->text(), "-");
    // With no draws, only the two fixed entries are in the year list.
    EXPECT_EQ(Sportka->DataTab->ComboBox1->count(), 2) << "Vše and Období";
    EXPECT_EQ(Sportka->Caption->colour(), Game(GameId::Sportka).captionColour);
    EXPECT_EQ(Sportka->DataState, 0);
    EXPECT_TRUE(Prompts().texts().isEmpty()) << Prompts().texts().join('|').toStdString();
    // The saved tab waits for its window: the start shows the Data tab.
    EXPECT_EQ(Sportka->PageIndex(), 0);
    EXPECT_TRUE(Sportka->PageControl1->isTabEnabled(2)) << "the Statistika tab";
    EXPECT_EQ(Sportka->Statistika->ComboBox2->currentIndex(), -1) << "no statistics computed yet";
}

// The data module and window are made by hand, as the starter does, so InitGame can be called on
// its own; without the pack it fails with exactly one message and Settings stays null.
TEST_F(SportkaWindow, WithoutThePackTheStartEndsWithItsMessage)
{
    CopyShippedFiles();
    QFile::remove(ProgramFile(TemplatePackFile));
    GameStarter* s = GameStarterFor(GameId::Sportka);
    s->CreateDataModule();
    s->CreateWindow();
    EXPECT_FALSE(Sportka->InitGame());
    ASSERT_EQ(Prompts().texts().size(), 1);
    EXPECT_TRUE(Prompts().texts()[0].startsWith("Nebyl nalezen potřebný soubor DataS.DB a nelze jej vytvořit !!!"));
    EXPECT_EQ(Settings, nullptr);
}

// Bytes that are no table stand in the players' file, so opening it fails during the start.
TEST_F(SportkaWindow, ATableThatDoesNotOpenEndsTheStartWithAMessage)
{
    CopyShippedFiles();
    // A players' file that is no table.
    QFile f(ProgramFile("SHraci.db"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a table at all, just bytes");
    f.close();
    EXPECT_FALSE(Start());
    ASSERT_FALSE(Prompts().texts().isEmpty());
    EXPECT_TRUE(Prompts().texts().last().startsWith(DamagedTableText(QStringLiteral("SHraci.db"), {})))
        << Prompts().texts().last().toStdString();
    EXPECT_EQ(Sportka, nullptr);
}

TEST_F(SportkaWindow, PeriodDefaultsToTheStoredDrawsAndTheYearFilterCounts)
{
    CopyShippedFiles();
    ASSERT_TRUE(Start());
    std::vector<SportkaDay> days;
    for (QDate d(1995, 12, 3); d <= QDate(1997, 1, 29); d = d.addDays(d.dayOfWeek() == Qt::Sunday ? 3 : 4))
        days.push_back({ d, { 1, 2, 3, 4, 5, 6, 7 }, std::array<int, 7> { 10, 11, 12, 13, 14, 15, 16 } });
    StoreDays(days);
    // The period is cleared and the game stopped so the next start must fill it from the stored
    // draw days.
    Settings->D1S.clear();
    Settings->D2S.clear();
    Stop();
    // The settings had no period: the next start takes the newest and the oldest draw day.
    ASSERT_TRUE(Start());
    EXPECT_EQ(Settings->D2S, "29.01.1997");
    EXPECT_EQ(Settings->D1S, "03.12.1995");
    const QString count = QString::number(Settings->DniS);
    // The expected panel text has no blank before the count at start but one after a refilter, as
    // the two expectations state.
    EXPECT_EQ(Sportka->StatusBar->panelText(1), "03.12.1995-29.01.1997," + count) << "no blank at start";
    QComboBox* years = Sportka->DataTab->ComboBox1;
    EXPECT_EQ(years->count(), 5); // Vše, Období, 1997, 1996, 1995
    // Index 1 is Období; index 3 is 1996 in the order Vše, Období, 1997, 1996, 1995.
    years->setCurrentIndex(1);
    Sportka->ComboBox1Change();
    EXPECT_EQ(Sportka->StatusBar->panelText(1), "03.12.1995-29.01.1997, " + count) << "a blank after a refilter";
    years->setCurrentIndex(3);
    Sportka->ComboBox1Change();
    // The 1996 count comes from the same generated list, so the expectation follows the generator
    // rather than a fixed number.
    int in1996 = 0;
    for (const SportkaDay& d : days)
        in1996 += d.date.year() == 1996;
    EXPECT_EQ(Sportka->DataTab->DrawRowCount, in1996);
    // PageControl1Change is what refreshes Label31 with the count.
    Sportka->PageControl1Change();
    EXPECT_EQ(Sportka->DataTab->Label31->text(), QString::number(in1996)) << "the newest of the year is the count";
}

TEST_F(SportkaWindow, RealHistoryImportsAndPassesTheDataCheck)
{
    ASSERT_TRUE(Start());
    const QString history = FixturePath("sportka-history.csv");
    const DrawImportReport first = ImportDrawFiles(GameId::Sportka, DataS->Data, { history });
    EXPECT_EQ(first.added, 3700);
    EXPECT_TRUE(first.refused.isEmpty());
    EXPECT_EQ(Settings->ZmenaS, 1) << "an import makes the draw cache stale";
    // The table is read newest first: First gives 11 January 2026 and Last 9 January 1994.
    DataS->Data.First();
    EXPECT_EQ(DataS->Data.FieldByName("Datum").AsDate(), QDate(2026, 1, 11));
    DataS->Data.Last();
    EXPECT_EQ(DataS->Data.FieldByName("Datum").AsDate(), QDate(1994, 1, 9));
    // Importing the same file again adds nothing, so duplicate draw days are refused.
    EXPECT_EQ(ImportDrawFiles(GameId::Sportka, DataS->Data, { history }).added, 0);

    // ZmenaS is reset so that a check writing anything would show as a change; the check date is
    // the day after the newest draw.
    Settings->ZmenaS = 0;
    const QStringList findings = CheckDrawTable(GameId::Sportka, DataS->Data, NoProgress(), false, QDate(2026, 1, 12));
    EXPECT_TRUE(findings.isEmpty()) << findings.join('\n').toStdString();
    EXPECT_EQ(Settings->ZmenaS, 0) << "a check that repairs nothing writes nothing";
}

TEST_F(SportkaWindow, TextExportWritesTheFixedColumnsAndBlanksForAMissingSecondDraw)
{
    ASSERT_TRUE(Start());
    // One day has no second draw and week 52; the other has both draws and no week, so both blank
    // layouts appear.
    StoreDays({ { QDate(1997, 12, 28), { 12, 5, 30, 41, 2, 19, 7 }, std::nullopt, std::nullopt, std::nullopt, 52 },
        { QDate(1997, 12, 31), { 1, 2, 3, 4, 5, 6, 7 }, std::array<int, 7> { 10, 11, 12, 13, 14, 15, 16 } } });
    Sportka->DataFilter();
    const QString file = TestHome() + "/export.txt";
    Prompts().files.push_back(file);
    Sportka->DataTab->ExportDrawData(1);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(f.readAll()).split("\r\n");
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], DrawExportHeader(GameId::Sportka));
    // The newer day comes first; the sums are of the six numbers only, 1+…+6 = 21 and 10+…+15 =
    // 75.
    EXPECT_EQ(lines[1], "31.12.1997  1  2  3  4  5  6  7    21 10 11 12 13 14 15 16    75   ");
    // 12+5+30+41+2+19 = 109; the missing draw II and its sum are blanks of the same width, and the
    // week ends the line.
    EXPECT_EQ(lines[2], "28.12.1997 12  5 30 41  2 19  7   109                            52");
    // The export reads back as the same draw days.
    const auto back = ParseDrawText(GameId::Sportka, lines.join("\r\n"), file);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->rows.size(), 2u);
}

TEST_F(SportkaWindow, DbfExportThatFailsLeavesNoFileAndTheGridWorking)
{
    ASSERT_TRUE(Start());
    StoreDays({ { QDate(1997, 12, 31), { 1, 2, 3, 4, 5, 6, 7 }, std::array<int, 7> { 10, 11, 12, 13, 14, 15, 16 } } });
    Sportka->DataFilter();
    const QString good = TestHome() + "/tahy.dbf";
    // The queued file name answers the save prompt of the export.
    Prompts().files.push_back(good);
    Sportka->DataTab->ExportDrawData(2);
    const DbfData d = ReadDbf(good);
    ASSERT_EQ(d.rows.size(), 1u);
    EXPECT_EQ(d.fields.size(), DrawTableLayout(GameId::Sportka).fields.size());
    // The dbf export borrows the scratch table, which must be on Pom.db again afterwards.
    EXPECT_TRUE(DataS->Pom.Active()) << "the scratch table is back on Pom.db";
    EXPECT_TRUE(DataS->Pom.TableName().endsWith("Pom.db"));

    // A folder holds the name: the export is refused before a table is made beside it.
    const QString bad = TestHome() + "/slozka.dbf";
    QDir().mkpath(bad);
    Prompts().files.push_back(bad);
    Sportka->DataTab->ExportDrawData(2);
    EXPECT_TRUE(QFileInfo(bad).isDir());
    // No temporary "~" entries may remain in the test home after the refused export.
    EXPECT_TRUE(QDir(TestHome()).entryList({ "~*" }, QDir::AllEntries).isEmpty()) << "nothing left beside it";
    EXPECT_EQ(Prompts().texts().last(),
        DrawDbfCreationFailedText(QStringLiteral("Nelze zapsat soubor %1: na místě souboru je složka").arg(bad)));
    EXPECT_TRUE(DataS->Pom.TableName().endsWith("Pom.db"));
    EXPECT_TRUE(DataS->Data.Active());
    EXPECT_EQ(DataS->Data.RecordCount(), 1);
}

TEST_F(SportkaWindow, MarksTakeNumbersAndColourSumsButNeverWeeks)
{
    ASSERT_TRUE(Start());
    // The seventh number, the given Sum1 and the week are all 33, so one value sits in a number
    // column, a sum column and the week column.
    StoreDays({ { QDate(1997, 12, 31), { 1, 2, 3, 4, 5, 6, 33 }, std::array<int, 7> { 10, 11, 12, 13, 14, 15, 16 }, 33,
        std::nullopt, 33 } });
    Sportka->DataFilter();
    QCoreApplication::processEvents(); // the grid re-reads the table
    TDrawDataTab* tab = Sportka->DataTab;
    auto select = [&](int column) { tab->RxDBGrid1->setCurrentIndex(tab->RxDBGrid1->model()->index(0, column)); };
    select(8); // D. I. = 33
    ASSERT_EQ(tab->RxDBGrid1->currentIndex().data().toString(), "33");
    // Oznaitslo1Click sets mark 1 (Marks[0]) and Oznaitslo21Click sets mark 2 (Marks[1]).
    tab->Oznaitslo1Click();
    EXPECT_EQ(tab->Marks[0], 33);
    EXPECT_EQ(tab->Label71->text(), "33");
    EXPECT_TRUE(tab->RxDBGrid1GetCellParams(9, 33).bold) << "the sum S. I. takes the colours";
    EXPECT_FALSE(tab->RxDBGrid1GetCellParams(0, 33).bold) << "the week never";
    select(0);
    Prompts().messages.clear();
    tab->Oznaitslo21Click(); // the week column gives no mark
    EXPECT_EQ(tab->Marks[1], 0);
    select(9);
    tab->Oznaitslo21Click(); // nor the sum column
    EXPECT_EQ(tab->Marks[1], 0);
    select(2); // 1
    tab->Oznaitslo21Click();
    EXPECT_EQ(tab->Marks[1], 1);
    select(8);
    // Marking 33 as mark 2 clears it from mark 1 and blanks Label71, so one number holds one mark
    // at a time.
    tab->Oznaitslo21Click(); // 33 moves from mark 1 to mark 2
    EXPECT_EQ(tab->Marks[0], 0);
    EXPECT_EQ(tab->Label71->text(), "");
    EXPECT_EQ(tab->Marks[1], 33);
}

TEST_F(SportkaWindow, GlobalAnalysisFromTheMenuKeepsTheDataFilterAndStampsItsRun)
{
    ASSERT_TRUE(Start());
    StoreTwoYearsS();
    Settings->ZmenaS = 1;
    QComboBox* years = Sportka->DataTab->ComboBox1;
    const int in1997 = Sportka->DataTab->DrawRowCount;
    ASSERT_GT(in1997, 0);
    // The scripted modal answer ticks the first box, runs the analysis with Button2Click and
    // returns OK.
    Prompts().modalScripts.push_back([](QWidget* w) {
        auto* g = qobject_cast<TSGlobal*>(w);
        EXPECT_NE(g, nullptr);
        if (!g)
            return int(mrCancel);
        g->CheckBox1->setChecked(true);
        g->Button2Click();
        return int(mrOk);
    });
    Sportka->Globkn1Click();
    // After the run, the result file exists, the period start is stamped into Od[1] and the
    // analysis window is gone.
    EXPECT_TRUE(QFile::exists(ProgramFile("1cnS.dat")));
    EXPECT_EQ(Settings->Od[1], "01.01.1996");
    EXPECT_EQ(SGlobal, nullptr);
    // The rebuilt cache filtered the draws to the period; the Data tab's year applies again.
    EXPECT_EQ(years->currentText(), "1997");
    EXPECT_EQ(Sportka->DataTab->DrawRowCount, in1997);
    EXPECT_EQ(DataS->Data.RecordCount(), in1997);
}

TEST_F(SportkaWindow, OwnAnalysisRunsWithTheDataTabHeldStill)
{
    ASSERT_TRUE(Start());
    StoreDays({ { QDate(2000, 3, 1), { 1, 2, 3, 4, 5, 6, 7 } }, { QDate(2000, 3, 5), { 8, 9, 10, 11, 12, 13, 14 } } });
    bool stillDuringRun = false;
    // The script records whether the Data table's controls are disabled while the own-analysis
    // window is modal, then cancels it.
    Prompts().modalScripts.push_back([&](QWidget* w) {
        EXPECT_NE(qobject_cast<TSVlastni*>(w), nullptr);
        stillDuringRun = DataS->Data.ControlsDisabled();
        return int(mrCancel);
    });
    Sportka->Run1Click();
    ASSERT_EQ(Prompts().modalRuns.size(), 1u);
    EXPECT_TRUE(stillDuringRun);
    EXPECT_FALSE(DataS->Data.ControlsDisabled());
}

// Alt+O belongs to "Rozpis se 100 % výhrou" also on the Sázky tab, where "D&oplnit výhru" shows its letter.
TEST_F(SportkaWindow, MenuShortcutsWorkOnEveryTab)
{
    ASSERT_TRUE(Start());
    // Every shortcut of every menu action is collected, and no button on the tabs may carry one of
    // them.
    QList<QKeySequence> menuKeys;
    for (QMenu* m : Sportka->menuBar()->findChildren<QMenu*>())
        for (QAction* a : m->actions())
            if (!a->shortcut().isEmpty())
                menuKeys << a->shortcut();
    ASSERT_TRUE(menuKeys.contains(QKeySequence(Qt::ALT | Qt::Key_O)));
    for (QAbstractButton* b : Sportka->PageControl1->findChildren<QAbstractButton*>())
        EXPECT_FALSE(!b->shortcut().isEmpty() && menuKeys.contains(b->shortcut())) << b->text().toStdString();

    // The window must be active, or the key click would not reach a shortcut.
    Sportka->show();
    QApplication::setActiveWindow(Sportka);
    ASSERT_TRUE(QTest::qWaitForWindowActive(Sportka));
    Sportka->Szky1Click();
    ASSERT_EQ(Sportka->Button11->text(), "D&oplnit výhru");
    // Enabling the button makes its Alt+O mnemonic live, so the menu action has to win the key.
    Sportka->Button11->setEnabled(true);
    bool opened = false;
    Prompts().modalScripts.push_back([&](QWidget* w) {
        opened = qobject_cast<TR100*>(w) != nullptr;
        return int(mrCancel);
    });
    QTest::keyClick(Sportka, Qt::Key_O, Qt::AltModifier);
    EXPECT_TRUE(opened);
}

// However many boxes are ticked, a run whose draw cache cannot be made says so once, hands no
// results over, stamps nothing and stays open; the Data tab keeps its year meanwhile.
TEST_F(SportkaWindow, GlobalAnalysisWithoutItsCacheStopsWithOneMessage)
{
    // Each case from CacheSpoilCases runs in a fresh start and is undone at the end of its pass.
    for (const CacheSpoilCase& c : CacheSpoilCases(NoDrawsForCacheMessage)) {
        SCOPED_TRACE(c.name);
        StartSpoiled(c);
        const int rows = DataS->Data.RecordCount();
        const int page = Sportka->PageIndex();
        // The last lambda gives the record count, which the helper reports back as end.rows for
        // the comparison below.
        const GlobalRunEnd end = RunGlobalOnceFromMenu<TSGlobal>([] { Sportka->Globkn1Click(); },
            [](TSGlobal& g) {
                return std::vector<QCheckBox*> { g.CheckBox1, g.CheckBox17, g.CheckBox16, g.CheckBox6, g.CheckBox15 };
            },
            [] { return DataS->Data.RecordCount(); });
        ExpectOneMessage(c);
        EXPECT_TRUE(end.open);
        EXPECT_EQ(end.rows, rows);
        EXPECT_TRUE(end.firstTicked);
        EXPECT_EQ(Sportka->PageIndex(), page);
        // An empty Od[1] and no result file show that the failed run stamped nothing.
        EXPECT_TRUE(Settings->Od[1].isEmpty());
        EXPECT_FALSE(QFile::exists(ProgramFile("1cnS.dat")));
        StopSpoiled();
    }
}

// A search whose draw cache cannot be made ends with one message and gives the window back: the
// search button, the count list and "&Opustit" work again and the window closes.
TEST_F(SportkaWindow, TicketSearchWithoutItsCacheEndsWithOneMessage)
{
    for (const CacheSpoilCase& c : CacheSpoilCases(NoDrawsForCacheMessage)) {
        SCOPED_TRACE(c.name);
        StartSpoiled(c);
        const SearchEnd end = SearchOnceFromMenu<THist>([] { Sportka->Nevhernszenka1Click(); });
        ExpectOneMessage(c);
        EXPECT_FALSE(end.searching);
        EXPECT_TRUE(end.usable);
        EXPECT_TRUE(end.closed);
        StopSpoiled();
    }
}

} // namespace
