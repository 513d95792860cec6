// The Sportka global analysis window: its boxes and their rules, the last settings, the run in its
// order with the period stamps, and a whole run on the real history against the oracle.
#include "SStatFixture.h"
#include "SStatOracle.h"

#include "platform/Furniture.h"
#include "shell/dialogs/F_NBody.h"
#include "sportka/F_SGlobalA.h"
#include "sportka/SStatistics.h"
#include "support/FakeGame.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace
{

// Each test gets its own test settings and a generated draw history put into the current draw
// cache, so the window reads the same draws the test holds; Open creates the window on demand,
// after the test has changed the settings it needs.
class SGlobalWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UseTestSettings(settings);
        draws = soracle::RandomHistoryS(60, 11, { 5, 0 });
        UseCurrentDrawCacheS(settings, draws);
        // Messages recorded during setup are dropped, so each test's prompt checks see only its
        // own.
        Prompts().messages.clear();
    }
    void TearDown() override
    {
        // The window goes before the global Settings pointer is cleared, so its destruction still
        // finds the test settings.
        window.reset();
        Settings = nullptr;
    }
    TSGlobal& Open()
    {
        // A second Open destroys the earlier window; the new one is constructed from the settings
        // as they stand at that moment, which the period loop relies on.
        window = std::make_unique<TSGlobal>();
        return *window;
    }
    TSInit settings;
    DrawList draws;
    std::unique_ptr<TSGlobal> window;
};

// Ticking box 1 enables Button3, and ticking box 2 enables box 7. Unticking the parent box
// disables the dependent box but keeps its tick, which the last check shows.
TEST_F(SGlobalWindow, BoxesEnableTheirDependents)
{
    TSGlobal& w = Open();
    EXPECT_EQ(w.windowTitle(), SGlobalCaption);
    EXPECT_TRUE(w.CheckBox5->isChecked());
    EXPECT_FALSE(w.Button3->isEnabled());
    EXPECT_FALSE(w.CheckBox7->isEnabled());
    w.CheckBox1->setChecked(true);
    EXPECT_TRUE(w.Button3->isEnabled());
    w.CheckBox1->setChecked(false);
    EXPECT_FALSE(w.Button3->isEnabled());
    w.CheckBox2->setChecked(true);
    EXPECT_TRUE(w.CheckBox7->isEnabled());
    w.CheckBox7->setChecked(true);
    w.CheckBox2->setChecked(false);
    EXPECT_FALSE(w.CheckBox7->isEnabled());
    EXPECT_TRUE(w.CheckBox7->isChecked());
}

TEST_F(SGlobalWindow, BodyOpensThePointsWeightsWhileThisWindowStepsAside)
{
    TSGlobal& w = Open();
    w.show();
    bool shownDuringRun = true;
    // The script runs while the modal dialog is open and records whether this window was still
    // visible and enabled at that moment; returning mrCancel closes the dialog.
    Prompts().modalScripts.push_back([&](QWidget* dialog) {
        shownDuringRun = w.isVisible() && w.isEnabled();
        EXPECT_TRUE(qobject_cast<TNBody*>(dialog));
        return mrCancel;
    });
    w.Button3Click();
    EXPECT_EQ(Prompts().modalRuns.size(), 1u);
    EXPECT_FALSE(shownDuringRun);
    EXPECT_TRUE(w.isVisible());
}

// The boundary is strict: a period starting on 1 January 1977 is refused like one from 1976, and
// only 2 January is accepted.
TEST_F(SGlobalWindow, AdditionalNumberStatisticsNeedAPeriodFrom1977)
{
    const struct {
        const char* start;
        bool refused;
    } periods[] = { { "01.01.1977", true }, { "02.01.1977", false }, { "31.12.1976", true } };
    for (const auto& p : periods) {
        settings.D1S = QString::fromLatin1(p.start);
        TSGlobal& w = Open();
        // Box 7 stays disabled until box 2 is ticked, so box 2 goes first to let the box 7 case
        // reach the date rule.
        w.CheckBox2->setChecked(true);
        const struct {
            QCheckBox* tick; // the box clicked
            QCheckBox* box; // the box the rule applies to
            const QString& message;
        } cases[] = { { w.CheckBox3, w.CheckBox3, SevensRefusal }, { w.CheckBox8, w.CheckBox8, ExtraNumberRefusal },
            { w.CheckBox7, w.CheckBox7, ExtraNumberRefusal } };
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(p.start) + " " + c.box->text().toStdString());
            Prompts().messages.clear();
            c.tick->setChecked(true);
            // A refusal unticks the box again and shows exactly one message; an accepted period
            // keeps the tick and says nothing.
            EXPECT_EQ(c.box->isChecked(), !p.refused);
            EXPECT_EQ(Prompts().texts(), p.refused ? QStringList { c.message } : QStringList {});
            // The box is unticked so the next case starts from a clear window.
            c.box->setChecked(false);
        }
        // "Čtveřic" applies the sevens rule to a ticked "Sedmic".
        if (!p.refused) {
            w.CheckBox3->setChecked(true);
            // The start date changes after the window opened, so the rule is checked against the
            // period current when box 20 is ticked.
            settings.D1S = QStringLiteral("01.01.1970");
            Prompts().messages.clear();
            w.CheckBox20->setChecked(true);
            EXPECT_FALSE(w.CheckBox3->isChecked());
            EXPECT_EQ(Prompts().texts(), QStringList { SevensRefusal });
        }
    }
}

TEST_F(SGlobalWindow, LastSettingsAreSavedAndRestored)
{
    {
        TSGlobal& w = Open();
        w.CheckBox18->setChecked(true); // restores the (empty) last settings first
        for (QCheckBox* b : { w.CheckBox1, w.CheckBox2, w.CheckBox7, w.CheckBox3, w.CheckBox15 })
            b->setChecked(true);
        w.SaveLastSettings();
    }
    // GlobalChecksS is indexed by box number and holds 1 for each box saved as ticked.
    EXPECT_EQ(settings.GlobalChecksS[18], 1);
    EXPECT_EQ(settings.GlobalChecksS[7], 1);
    // With a 1977 start the restored ticks of boxes 3 and 7 run into the date rule while the
    // window opens.
    settings.D1S = QStringLiteral("01.01.1977");
    Prompts().messages.clear();
    TSGlobal& w = Open();
    // The saved boxes come back; the date rule unticks "Sedmic" and "Včetně dod. čísla" once each.
    EXPECT_TRUE(w.CheckBox1->isChecked());
    EXPECT_TRUE(w.CheckBox2->isChecked());
    EXPECT_TRUE(w.CheckBox15->isChecked());
    EXPECT_TRUE(w.CheckBox18->isChecked());
    EXPECT_TRUE(w.Button3->isEnabled());
    EXPECT_FALSE(w.CheckBox3->isChecked());
    EXPECT_FALSE(w.CheckBox7->isChecked());
    EXPECT_EQ(Prompts().texts(), (QStringList { SevensRefusal, ExtraNumberRefusal }));
    // Unticking "Poslední nastavení" unticks every box, "Automaticky ..." too; the saved ones stay.
    w.CheckBox18->setChecked(false);
    // CheckBoxes is indexed by box number, 1 to 20.
    for (int k = 1; k <= 20; ++k)
        EXPECT_FALSE(w.CheckBoxes[static_cast<size_t>(k)]->isChecked()) << k;
    EXPECT_EQ(settings.GlobalChecksS[1], 1);
}

TEST_F(SGlobalWindow, HintsShowTheStampOfTheirSlot)
{
    settings.Od[3] = QStringLiteral("07.01.1990");
    settings.Do[3] = QStringLiteral("27.12.1992");
    TSGlobal& w = Open();
    // Box 7's hint is built from stamp slot 3, with its dates joined by "@" as the text stands.
    EXPECT_EQ(w.CheckBox7->toolTip(), QStringLiteral("Spočítáno v rozmezí@od 07.01.1990@do 27.12.1992"));
    EXPECT_EQ(SGlobalStampIndex(3), 4);
    EXPECT_EQ(SGlobalStampIndex(8), 5);
    EXPECT_EQ(SGlobalStampIndex(10), 9);
    // SGlobalStampIndex maps a box number to its stamp slot: box 3 to slot 4, box 8 to 5, box 10
    // to 9, and box 18 to 0.
    EXPECT_EQ(SGlobalStampIndex(18), 0);
}

TEST_F(SGlobalWindow, RunComputesTheTickedStatisticsAndStampsThem)
{
    TSGlobal& w = Open();
    // Box 5 is unticked so the window stays open after the run and its state can be checked
    // afterwards.
    w.CheckBox5->setChecked(false);
    for (QCheckBox* b : { w.CheckBox1, w.CheckBox16, w.CheckBox7, w.CheckBox6 })
        b->setChecked(true);
    w.show();
    w.Button2Click();
    // "Včetně dod. čísla" without "Šestic" computes nothing and stays ticked.
    EXPECT_FALSE(QFile::exists(ProgramFile(SextupleExtraStatsFileS)));
    EXPECT_TRUE(w.CheckBox7->isChecked());
    // Od[3] is the slot box 7 is stamped in; staying empty shows box 7 was not computed.
    EXPECT_TRUE(settings.Od[3].isEmpty());
    // Each ticked statistic that ran is listed with its box, its stamp slot and its output file;
    // running unticks the box and stamps the run's period D1S to D2S.
    for (const auto& [box, slot, file] :
        { std::tuple { 1, 1, NumberStatsFileS }, { 16, 16, TripleStatsFileS }, { 6, 6, AreaStatsFileS } }) {
        SCOPED_TRACE(box);
        EXPECT_TRUE(QFile::exists(ProgramFile(file)));
        EXPECT_FALSE(w.CheckBoxes[static_cast<size_t>(box)]->isChecked());
        EXPECT_EQ(settings.Od[static_cast<size_t>(slot)], settings.D1S);
        EXPECT_EQ(settings.Do[static_cast<size_t>(slot)], settings.D2S);
    }
    // The pair statistic was not ticked, so its file is never written.
    EXPECT_FALSE(QFile::exists(ProgramFile(PairStatsFileS)));
    EXPECT_EQ(settings.GlobalChecksS[1], 1); // saved as they were when the run started
    // After the run the progress label is cleared and the progress bar hidden.
    EXPECT_TRUE(w.Label1->text().isEmpty());
    EXPECT_FALSE(w.PB1->isVisible());
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(Prompts().texts().isEmpty()) << "a statistic left out says nothing";
}

// A period without draws: one message for the run says so and where the period is set; nothing
// is written or stamped, and the window stays open instead of showing results.
TEST_F(SGlobalWindow, APeriodWithoutDrawsIsToldOnce)
{
    // With DniS 0 and a one-day period where no draw falls, the draw selection for the run is
    // empty.
    settings.DniS = 0;
    settings.D1S = settings.D2S = QStringLiteral("01.01.2030");
    TSGlobal& w = Open();
    // Box 5 is ticked, so a normal run would close the window; it staying visible shows that the
    // results step was skipped.
    w.CheckBox5->setChecked(true);
    w.CheckBox1->setChecked(true);
    w.CheckBox15->setChecked(true);
    w.show();
    w.Button2Click();
    EXPECT_EQ(Prompts().texts(), QStringList { GlobalAnalysisNoDrawsText });
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.CheckBox1->isChecked());
    EXPECT_TRUE(settings.Od[1].isEmpty());
    EXPECT_TRUE(settings.Od[15].isEmpty());
    EXPECT_FALSE(QFile::exists(ProgramFile(NumberStatsFileS)));
    EXPECT_FALSE(QFile::exists(ProgramFile(SumStatsFileS)));
}

// The window opens in its final, fixed size centred on the game window and keeps that size through
// a run.
TEST_F(SGlobalWindow, KeepsItsCentredSizeThroughARun)
{
    // The window centres on the game window's rectangle. For example, a window 400 wide lands at x
    // = 100 + 345 − 200 = 245.
    FakeGameWindow game(GameId::Sportka);
    game.widget.setGeometry(100, 80, 690, 430);
    TSGlobal& w = Open();
    w.show();
    // Pending events are processed so the shown window has its final geometry before it is read.
    QApplication::processEvents();
    const QRect before = w.geometry();
    // A fixed dialog: the user cannot resize or maximise it.
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(w.x(), 100 + 690 / 2 - w.width() / 2);
    EXPECT_EQ(w.y(), 80 + 430 / 2 - w.height() / 2);
    w.CheckBox1->setChecked(true);
    w.Button2Click();
    QApplication::processEvents();
    EXPECT_EQ(w.geometry(), before);
}

TEST_F(SGlobalWindow, FailedStatisticKeepsItsBoxAndStampAndTheRunGoesOn)
{
    // Slot 17 gets a stamp beforehand, so the test can see that a failed statistic leaves it
    // unchanged.
    settings.Od[17] = QStringLiteral("01.01.2001");
    // A directory named like the pair statistics file makes writing that file fail, so box 17's
    // statistic fails.
    ASSERT_TRUE(QDir(TestHome()).mkdir(PairStatsFileS));
    TSGlobal& w = Open();
    w.CheckBox5->setChecked(false);
    w.CheckBox17->setChecked(true);
    w.CheckBox15->setChecked(true);
    w.Button2Click();
    EXPECT_TRUE(w.CheckBox17->isChecked());
    EXPECT_EQ(settings.Od[17], QStringLiteral("01.01.2001"));
    // The failure gives exactly one error message. The sum statistic ticked after it still runs,
    // is unticked, writes its file and is stamped.
    ASSERT_EQ(Prompts().messages.size(), 1u);
    EXPECT_EQ(Prompts().messages[0].type, MsgType::Error);
    EXPECT_FALSE(w.CheckBox15->isChecked());
    EXPECT_TRUE(QFile::exists(ProgramFile(SumStatsFileS)));
    EXPECT_EQ(settings.Od[15], settings.D1S);
}

TEST_F(SGlobalWindow, WholeRunOnTheRealHistoryWritesTheOracleFiles)
{
    draws = RealHistoryS();
    // The check guards against a missing or truncated real history file before the long run.
    ASSERT_GT(draws.size(), 3000u);
    UseCurrentDrawCacheS(settings, draws);
    TSGlobal& w = Open();
    w.show();
    // Every box is ticked except 18, which restores the last settings rather than choosing a
    // statistic.
    for (int k = 1; k <= 20; ++k)
        if (k != 18)
            w.CheckBoxes[static_cast<size_t>(k)]->setChecked(true);
    w.Button2Click();
    EXPECT_TRUE(Prompts().texts().isEmpty());
    // Box 5 is an option and keeps its tick. Each other box is unticked and stamped in the slot
    // SGlobalStampIndex gives it.
    for (int k = 1; k <= 20; ++k)
        if (k != 5 && k != 18) {
            EXPECT_FALSE(w.CheckBoxes[static_cast<size_t>(k)]->isChecked()) << k;
            EXPECT_EQ(settings.Do[static_cast<size_t>(SGlobalStampIndex(k))], settings.D2S) << k;
        }
    EXPECT_FALSE(w.isVisible()); // "Automaticky po výpočtu zobrazit výsledky" closes it
    ExpectOracleFilesS(draws, settings, { 2, 5, 7, 10 });
}

} // namespace
