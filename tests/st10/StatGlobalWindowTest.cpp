// The global analysis window on a started game: its boxes, the run with its period stamps, the
// interruption of the quadruples, the quadruple data deletion and what its close leaves behind.
#include "St10Fixture.h"

#include "platform/Furniture.h"
#include "platform/ProgramFolder.h"
#include "shell/dialogs/F_NBody.h"
#include "shell/start/SInit.h"
#include "st10/F_Global.h"
#include "st10/F_GlobalA.h"
#include "st10/F_StatTab.h"
#include "support/CacheSpoilCases.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{

class StatGlobalWindow : public St10Test
{
protected:
    // The 40 daily draws from 1 January 2000 all fall in the 2000 period, which is why a full run
    // reports 40 days. Zmena = 1 marks the cache for a rebuild. Clearing GlobalChecks makes the
    // window start with no remembered boxes.
    void SetUp() override
    {
        ASSERT_TRUE(Start());
        StoreDraws(DailyDraws(QDate(2000, 1, 1), 40));
        Settings->D1 = QStringLiteral("01.01.2000");
        Settings->D2 = QStringLiteral("31.12.2000");
        Settings->Zmena = 1;
        Settings->GlobalChecks = {};
        Prompts().messages.clear();
    }
    void TearDown() override
    {
        // The window is destroyed before the base tear-down, so its close runs while the started
        // game still exists.
        window.reset();
        St10Test::TearDown();
    }
    /// A window on screen with no box checked.
    TGlobal& Open()
    {
        // CheckBox5 starts unchecked, so a run keeps the window open. Tests that want results
        // shown tick it themselves.
        window = std::make_unique<TGlobal>(ST10);
        window->CheckBox5->setChecked(false);
        window->show();
        return *window;
    }
    /// Runs f once the message loop runs inside the computation.
    static void DuringRun(std::function<void()> f) { QTimer::singleShot(0, f); }
    static bool Exists(const QString& name) { return QFile::exists(ProgramFile(name)); }

    // Tests reset this pointer to make the window close at a chosen point.
    std::unique_ptr<TGlobal> window;
};

TEST_F(StatGlobalWindow, BoxesEnableTheirOptions)
{
    TGlobal& w = Open();
    EXPECT_EQ(w.windowTitle(), GlobalCaption);
    // Each box is paired with the widget it enables.
    const struct {
        QCheckBox* box;
        QWidget* dependent;
    } cases[] = { { w.CheckBox1, w.Button3 }, { w.CheckBox2, w.CheckBox16 }, { w.CheckBox3, w.CheckBox17 },
        { w.CheckBox4, w.CheckBox15 } };
    for (const auto& c : cases) {
        EXPECT_FALSE(c.dependent->isEnabled());
        c.box->setChecked(true);
        EXPECT_TRUE(c.dependent->isEnabled());
        c.box->setChecked(false);
        EXPECT_FALSE(c.dependent->isEnabled());
    }
}

TEST_F(StatGlobalWindow, RunComputesStampsAndUnchecksTheChosenStatistics)
{
    TGlobal& w = Open();
    for (QCheckBox* b : { w.CheckBox1, w.CheckBox2, w.CheckBox16, w.CheckBox7, w.CheckBox11, w.CheckBox14 })
        b->setChecked(true);
    w.Button2Click();
    // Zmena drops to 0 once the run has rebuilt the cache for the period.
    EXPECT_EQ(Settings->Dni, 40);
    EXPECT_EQ(Settings->Zmena, 0);
    for (const QString& f :
        { NumberStatsFile, PairStatsFile, PairClassesFile, SumStatsFile, ZoneStatsFile, RepeatStatsFile })
        EXPECT_TRUE(Exists(f)) << f.toStdString();
    // No triples file appears, because CheckBox3 was not ticked.
    EXPECT_FALSE(Exists(TripleStatsFile));
    for (int box : { 1, 2, 16, 7, 11, 14 })
        EXPECT_FALSE(w.CheckBoxes[static_cast<size_t>(box)]->isChecked()) << box;
    // Stamps 1 (singles), 2 (pairs), 8 (zones of 16), 11 (sums), 12 (repeats).
    for (int k : { 1, 2, 8, 11, 12 }) {
        EXPECT_EQ(Settings->Od[static_cast<size_t>(k)], QStringLiteral("01.01.2000")) << k;
        EXPECT_EQ(Settings->Do[static_cast<size_t>(k)], QStringLiteral("31.12.2000")) << k;
    }
    // Slot 3 (triples) was not computed, so it stays unstamped.
    EXPECT_TRUE(Settings->Od[3].isEmpty());
    EXPECT_EQ(w.CheckBox2->toolTip(), QStringLiteral("Spočítáno v rozmezí@od 01.01.2000@do 31.12.2000"));
    EXPECT_TRUE(w.isVisible()); // results not shown automatically
    EXPECT_TRUE(w.Label1->text().isEmpty());
    // The choice of the run is remembered.
    EXPECT_EQ(Settings->GlobalChecks[2], 1);
    EXPECT_EQ(Settings->GlobalChecks[16], 1);
    EXPECT_EQ(Settings->GlobalChecks[3], 0);
}

TEST_F(StatGlobalWindow, RunReloadsTheStatistikaPanel)
{
    TStatistika* tab = ST10->Statistika;
    ASSERT_TRUE(tab);
    // The pair type is saved as the panel's state, so the run later has a type to restore.
    tab->ComboBox2->setCurrentIndex(stPairs);
    tab->SavePanelState(tab->ActivePanel);
    TGlobal& w = Open();
    tab->ComboBox2Change(); // the files are missing: silent while this window is open, the type cleared
    EXPECT_FALSE(tab->Button1->isEnabled());
    EXPECT_EQ(tab->ComboBox2->currentIndex(), -1);
    EXPECT_TRUE(Prompts().texts().isEmpty());
    w.CheckBox2->setChecked(true);
    w.Button2Click();
    // The panel's saved type comes back with the files the run wrote.
    EXPECT_EQ(tab->ComboBox2->currentIndex(), stPairs);
    EXPECT_TRUE(tab->Button1->isEnabled());
    EXPECT_EQ(tab->ComboBox4->count(), CountStatRecords(stPairs).items.size());
}

TEST_F(StatGlobalWindow, StatisticThatComputedNothingIsNotStamped)
{
    // A one-day period with no draws makes every chosen statistic compute nothing.
    Settings->D1 = Settings->D2 = QStringLiteral("15.06.1999"); // no draw in the period
    TGlobal& w = Open();
    w.CheckBox1->setChecked(true);
    w.CheckBox13->setChecked(true);
    w.Button2Click();
    EXPECT_EQ(Settings->Dni, 0);
    // The boxes stay checked, because only a statistic that computed something is unticked.
    EXPECT_TRUE(w.CheckBox1->isChecked());
    EXPECT_TRUE(w.CheckBox13->isChecked());
    EXPECT_TRUE(Settings->Od[1].isEmpty());
    EXPECT_TRUE(Settings->Od[10].isEmpty());
    EXPECT_FALSE(Exists(NumberStatsFile));
}

// A period without draws is told once, with where it is set; the Statistika tab is not shown. An
// empty draw table is told by the cache rebuild alone.
TEST_F(StatGlobalWindow, APeriodWithoutDrawsIsToldOnceAndNoResultsAreShown)
{
    Settings->D1 = Settings->D2 = QStringLiteral("15.06.1999");
    TGlobal& w = Open();
    w.CheckBox5->setChecked(true);
    w.CheckBox1->setChecked(true);
    w.CheckBox13->setChecked(true);
    // Page 2 is the Statistika page, as the automatic-results test shows. The run must not switch
    // to it.
    ASSERT_NE(ST10->PageControl1->currentIndex(), 2);
    const int page = ST10->PageControl1->currentIndex();
    w.Button2Click();
    EXPECT_EQ(Prompts().texts(), QStringList { GlobalAnalysisNoDrawsText });
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(ST10->PageControl1->currentIndex(), page);
    EXPECT_TRUE(Settings->Od[1].isEmpty());
    EXPECT_FALSE(Exists(NumberStatsFile));

    // With the table empty, the cache rebuild reports the problem, and the period message must not
    // be added on top.
    DataM->Data.EmptyTable();
    Prompts().messages.clear();
    w.Button2Click();
    ASSERT_FALSE(Prompts().texts().isEmpty());
    EXPECT_FALSE(Prompts().texts().contains(GlobalAnalysisNoDrawsText)) << Prompts().texts().join('|').toStdString();
}

// However many boxes are ticked, a run whose draw cache cannot be made says so once, shows no
// results, stamps nothing and leaves the window open and ready for the next run.
TEST_F(StatGlobalWindow, ACacheThatCannotBeMadeEndsTheRunWithOneMessage)
{
    for (const CacheSpoilCase& c : CacheSpoilCases(NoDrawsMessage)) {
        SCOPED_TRACE(c.name);
        // For cases with draws, a directory is made where the draw data file goes. The other cases
        // empty the draw table instead.
        if (c.draws)
            ASSERT_TRUE(QDir().mkpath(ProgramFile(DrawDataFile)));
        else
            DataM->Data.EmptyTable();
        // Zmena is set again on every pass, because each case must force a new cache build.
        Settings->Zmena = 1;
        Prompts().messages.clear();
        TGlobal& w = Open();
        w.CheckBox5->setChecked(true);
        for (QCheckBox* b : { w.CheckBox1, w.CheckBox2, w.CheckBox3, w.CheckBox6, w.CheckBox7 })
            b->setChecked(true);
        const int page = ST10->PageControl1->currentIndex();
        w.Button2Click();
        ExpectOneMessage(c);
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.Button2->text(), ComputeCaption);
        EXPECT_EQ(ST10->PageControl1->currentIndex(), page);
        EXPECT_TRUE(w.CheckBox1->isChecked());
        EXPECT_TRUE(Settings->Od[1].isEmpty());
        EXPECT_FALSE(Exists(NumberStatsFile));
        // The directory is removed so the next case starts without it.
        QDir(ProgramFile(DrawDataFile)).removeRecursively();
    }
}

TEST_F(StatGlobalWindow, NothingCheckedWithAutomaticResultsShowsStatistikaAndCloses)
{
    TGlobal& w = Open();
    // With automatic results on and nothing to compute, the run goes straight to the Statistika
    // page and hides the window.
    w.CheckBox5->setChecked(true);
    w.Button2Click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(ST10->PageControl1->currentIndex(), 2);
}

TEST_F(StatGlobalWindow, QuadruplesInterruptedOnYesAndCompletedOnNo)
{
    TGlobal& w = Open();
    w.CheckBox4->setChecked(true);
    // The timer fires only when the running computation processes events. The second click is
    // therefore the interrupt, and the prompt answer decides what happens.
    DuringRun([&] {
        EXPECT_EQ(w.Button2->text(), InterruptCaption);
        w.Button2Click();
    });
    Prompts().answers = { mrNo };
    w.Button2Click();
    EXPECT_EQ(Prompts().texts(), QStringList { InterruptQuestion });
    EXPECT_TRUE(Exists(QuadrupleStatsFile));
    EXPECT_FALSE(w.CheckBox4->isChecked());
    EXPECT_EQ(Settings->Od[4], QStringLiteral("01.01.2000"));
    EXPECT_EQ(w.Button2->text(), ComputeCaption);

    Settings->Od[4].clear();
    w.CheckBox4->setChecked(true);
    DuringRun([&] { w.Button2Click(); });
    // Yes stops the run and removes both quadruple files. The box stays checked and slot 4 stays
    // unstamped.
    Prompts().answers = { mrYes };
    w.Button2Click();
    EXPECT_FALSE(Exists(QuadrupleStatsFile));
    EXPECT_FALSE(Exists(QuadrupleClassesFile));
    EXPECT_TRUE(w.CheckBox4->isChecked());
    EXPECT_TRUE(Settings->Od[4].isEmpty());
    EXPECT_EQ(w.Button2->text(), ComputeCaption);
}

TEST_F(StatGlobalWindow, CloseAndDeletionWaitForTheRunningQuadruples)
{
    TGlobal& w = Open();
    w.CheckBox4->setChecked(true);
    w.Button2Click(); // a first complete run leaves the files
    ASSERT_TRUE(Exists(QuadrupleStatsFile));
    w.CheckBox4->setChecked(true);
    DuringRun([&] {
        // Right-clicking during the run asks nothing and deletes nothing. The close is held back
        // until the run ends, and then the window hides.
        w.CheckBox4MouseDown(); // would delete the files being written
        w.close();
        EXPECT_TRUE(w.isVisible());
    });
    w.Button2Click();
    EXPECT_TRUE(Prompts().texts().isEmpty());
    EXPECT_TRUE(Exists(QuadrupleStatsFile));
    EXPECT_TRUE(Exists(QuadrupleClassesFile));
    EXPECT_FALSE(w.isVisible());
}

TEST_F(StatGlobalWindow, RightClickOnQuadruplesOffersToDeleteTheirData)
{
    // The question shows 12652 Kb for 12652640 bytes of data plus the 9-byte classes file, so the
    // size is given in thousands of bytes, rounded down.
    WriteFileAtomically(ProgramFile(QuadrupleStatsFile), QByteArray(12652640, '\0'));
    WriteFileAtomically(ProgramFile(QuadrupleClassesFile), "  1   2\r\n");
    TGlobal& w = Open();
    Prompts().answers = { mrNo };
    // No keeps the files. Ok, on the next click, deletes both.
    w.CheckBox4MouseDown();
    EXPECT_EQ(Prompts().texts(), QStringList { QStringLiteral("Data čtveřic zabírají 12652 Kb. Opravdu je smazat?") });
    EXPECT_TRUE(Exists(QuadrupleStatsFile));
    Prompts().answers = { mrOk };
    w.CheckBox4MouseDown();
    EXPECT_FALSE(Exists(QuadrupleStatsFile));
    EXPECT_FALSE(Exists(QuadrupleClassesFile));
    Prompts().messages.clear();
    w.CheckBox4MouseDown(); // nothing left to delete: no question
    EXPECT_TRUE(Prompts().texts().isEmpty());
}

TEST_F(StatGlobalWindow, BodyShowsTheWeightsDialogInPlaceOfThisWindow)
{
    TGlobal& w = Open();
    w.CheckBox1->setChecked(true);
    bool hidden = false;
    // The script records whether NBody was shown while this window was hidden. It then cancels the
    // dialog.
    Prompts().modalScripts.push_back([&](QWidget* shown) {
        hidden = shown == NBody && !w.isVisible();
        return int(mrCancel);
    });
    w.Button3->click();
    EXPECT_TRUE(hidden);
    EXPECT_TRUE(w.isVisible());
}

TEST_F(StatGlobalWindow, BodyKeepsTheWindowsModalRun)
{
    window = std::make_unique<TGlobal>(ST10);
    TGlobal& w = *window;
    w.CheckBox1->setChecked(true);
    bool hidden = false, shownAgain = false;
    Prompts().modalScripts.push_back([&](QWidget*) {
        hidden = !w.isVisible();
        return int(mrCancel);
    });
    // The weights dialog is opened inside the window's own exec. The window is then ended with 77
    // to check that the dialog did not end exec first.
    QTimer::singleShot(0, &w, [&] {
        w.Button3->click();
        shownAgain = w.isVisible();
        QTimer::singleShot(0, &w, [&] { w.done(77); });
    });
    EXPECT_EQ(w.exec(), 77) << "the weights dialog must not end the window's run";
    EXPECT_TRUE(hidden);
    EXPECT_TRUE(shownAgain);
}

TEST_F(StatGlobalWindow, OpensCentredOnTheMainWindow)
{
    ST10->setGeometry(50, 40, 1000, 760);
    TGlobal& w = Open();
    const QRect main = ST10->frameGeometry();
    // Centres are compared within one pixel, since halving odd sizes rounds down.
    EXPECT_NEAR(w.x() + w.width() / 2, main.left() + main.width() / 2, 1);
    EXPECT_NEAR(w.y() + w.height() / 2, main.top() + main.height() / 2, 1);
}

TEST_F(StatGlobalWindow, LastSettingsRestoreAllBoxes)
{
    // All 17 remembered checks are set, so the constructor must tick every box and enable Button3.
    for (int i = 1; i <= 17; ++i)
        Settings->GlobalChecks[static_cast<size_t>(i)] = 1;
    window = std::make_unique<TGlobal>(ST10);
    TGlobal& w = *window;
    for (int i = 1; i <= 17; ++i)
        EXPECT_TRUE(w.CheckBoxes[static_cast<size_t>(i)]->isChecked()) << i;
    EXPECT_TRUE(w.Button3->isEnabled());
    // CheckBox8 acts on the whole set: unchecking it clears all 17 boxes, and checking it again
    // ticks CheckBox15.
    w.CheckBox8->setChecked(false);
    for (int i = 1; i <= 17; ++i)
        EXPECT_FALSE(w.CheckBoxes[static_cast<size_t>(i)]->isChecked()) << i;
    w.CheckBox8->setChecked(true);
    EXPECT_TRUE(w.CheckBox15->isChecked());
}

TEST_F(StatGlobalWindow, CloseLeavesTheDrawTableAsTheDataTabChose)
{
    // The Data tab shows every draw; a run rebuilds the cache and filters the table to the period.
    StoreDraws(DailyDraws(QDate(2001, 1, 1), 10, 9));
    // Ten draws in 2001 bring the table to 50. Index 0 of the Data tab's combo shows every draw.
    ST10->DataFilter();
    ST10->DataTab->ComboBox1->setCurrentIndex(0);
    ST10->ComboBox1Change();
    TGlobal& w = Open();
    w.CheckBox7->setChecked(true);
    w.Button2Click();
    // During the run the table is filtered to the 40 draws of the period. The close puts back the
    // 50 the Data tab chose.
    EXPECT_EQ(DataM->Data.RecordCount(), 40);
    window.reset();
    EXPECT_EQ(DataM->Data.RecordCount(), 50);

    // "Období" keeps the period.
    ST10->DataTab->ComboBox1->setCurrentIndex(1);
    ST10->ComboBox1Change();
    Open().CheckBox7->setChecked(true);
    // Zmena is set again so the second run rebuilds the cache.
    Settings->Zmena = 1;
    window->Button2Click();
    window.reset();
    EXPECT_EQ(DataM->Data.RecordCount(), 40);
}

TEST_F(StatGlobalWindow, MenuCommandOpensTheWindowModally)
{
    bool seen = false;
    Prompts().modalScripts.push_back([&](QWidget* shown) {
        // The menu command must show the window modally with its caption. Once it closes, Global
        // is cleared to nullptr.
        seen = shown == Global && Global->windowTitle() == GlobalCaption;
        return int(mrCancel);
    });
    ASSERT_TRUE(ST10->Globkn1->isEnabled());
    ST10->Globkn1->trigger();
    EXPECT_TRUE(seen);
    EXPECT_EQ(Global, nullptr);
}

} // namespace
