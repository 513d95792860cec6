// The 5 ze 40 global analysis window: its boxes, the last settings, the run in its order with the
// period stamps, a failed statistic that keeps its stamp, and a whole run against the oracle.
#include "ZStatFixture.h"
#include "ZStatOracle.h"

#include "platform/Errors.h"
#include "support/TestSupport.h"
#include "ze40/F_ZGlobalA.h"
#include "ze40/ZStatistics.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace
{

// Each test gets fresh test settings, with 120 random draws as the current draw cache. TearDown
// destroys the window and then resets the globals the tests set, the results hook and Settings.
class ZGlobalWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UseTestSettings(settings);
        draws = zoracle::RandomHistoryZ(120, 31, 6);
        UseCurrentDrawCacheZ(settings, draws);
        Prompts().messages.clear();
    }
    void TearDown() override
    {
        window.reset();
        ZGlobalResultsReady = nullptr;
        Settings = nullptr;
    }
    TZGlobal& Open()
    {
        window = std::make_unique<TZGlobal>();
        return *window;
    }
    TSInit settings;
    DrawList draws;
    std::unique_ptr<TZGlobal> window;
};

TEST_F(ZGlobalWindow, BodyFollowsSingleNumbersAndLastSettingsComeBack)
{
    {
        TZGlobal& w = Open();
        EXPECT_EQ(w.windowTitle(), ZGlobalCaption);
        EXPECT_TRUE(w.CheckBox5->isChecked());
        EXPECT_FALSE(w.Button3->isEnabled());
        w.CheckBox1->setChecked(true);
        EXPECT_TRUE(w.Button3->isEnabled());
        w.CheckBox8->setChecked(true); // restores the (empty) last settings first
        for (QCheckBox* b : { w.CheckBox1, w.CheckBox12, w.CheckBox10 })
            b->setChecked(true);
        w.SaveLastSettings();
    }
    // The saved states are indexed by box number: boxes 8 and 12 saved ticked, box 5 saved
    // unticked.
    EXPECT_EQ(settings.GlobalChecksZ[8], 1);
    EXPECT_EQ(settings.GlobalChecksZ[12], 1);
    EXPECT_EQ(settings.GlobalChecksZ[5], 0); // "Automaticky ..." was unticked by the restore
    TZGlobal& w = Open();
    for (int k = 1; k <= 13; ++k)
        EXPECT_EQ(w.CheckBoxes[static_cast<size_t>(k)]->isChecked(), k == 1 || k == 8 || k == 10 || k == 12) << k;
    EXPECT_TRUE(w.Button3->isEnabled());
    // Unticking "Poslední nastavení" unticks every box; the saved states stay.
    w.CheckBox8->setChecked(false);
    for (int k = 1; k <= 13; ++k)
        EXPECT_FALSE(w.CheckBoxes[static_cast<size_t>(k)]->isChecked()) << k;
    EXPECT_EQ(settings.GlobalChecksZ[1], 1);
}

TEST_F(ZGlobalWindow, RunComputesTheTickedStatisticsAndStampsTheirSlots)
{
    // Box 10's tooltip reads stamp slot 6, so a date seeded there shows in it with an empty end
    // date.
    settings.Od[6] = QStringLiteral("01.01.2001");
    TZGlobal& w = Open();
    EXPECT_EQ(w.CheckBox10->toolTip(), QStringLiteral("Spočítáno v rozmezí@od 01.01.2001@do "));
    w.CheckBox5->setChecked(false);
    for (QCheckBox* b : { w.CheckBox12, w.CheckBox10 })
        b->setChecked(true);
    int reloads = 0;
    // Box 5 is unticked, so the hook is asked to reload without showing the results page, and it
    // is called once.
    ZGlobalResultsReady = [&](bool showPage) {
        ++reloads;
        EXPECT_FALSE(showPage);
    };
    w.show();
    w.Button2Click();
    EXPECT_EQ(reloads, 1);
    EXPECT_FALSE(w.CheckBox12->isChecked());
    EXPECT_FALSE(w.CheckBox10->isChecked());
    // Box 12 stamps slot 10 and box 10 stamps slot 6, both with the period's start and end. Slot 1
    // stays empty because box 1 did not run.
    EXPECT_EQ(settings.Od[10], settings.D1Z);
    EXPECT_EQ(settings.Do[10], settings.D2Z);
    EXPECT_EQ(settings.Od[6], settings.D1Z);
    EXPECT_EQ(w.CheckBox12->toolTip(),
        QStringLiteral("Spočítáno v rozmezí@od ") + settings.D1Z + QStringLiteral("@do ") + settings.D2Z);
    EXPECT_TRUE(settings.Od[1].isEmpty());
    // Only ticked statistics write files: triples yes, pairs no. The areas file for size 10
    // matches the oracle.
    EXPECT_TRUE(QFile::exists(ProgramFile(TripleStatsFileZ)));
    EXPECT_FALSE(QFile::exists(ProgramFile(PairStatsFileZ)));
    EXPECT_EQ(ReadWholeFile(ProgramFile(AreaStatsFileZ)), zoracle::Areas(10, draws, {}));
    EXPECT_TRUE(w.Label1->text().isEmpty());
    EXPECT_FALSE(w.PB1->isVisible());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(ZGlobalStampIndex(2), 2);
    EXPECT_EQ(ZGlobalStampIndex(3), 7);
    EXPECT_EQ(ZGlobalStampIndex(7), 8);
    EXPECT_EQ(ZGlobalStampIndex(13), 11);
    EXPECT_EQ(ZGlobalStampIndex(5), 0);
}

TEST_F(ZGlobalWindow, FailedOrEmptyStatisticKeepsItsBoxAndStamp)
{
    settings.Od[9] = QStringLiteral("01.01.2001");
    settings.Do[9] = QStringLiteral("31.12.2001");
    // A directory in place of the pair statistics file makes writing it fail. That raises one
    // error message and leaves box 11 ticked and its slot 9 stamp unchanged.
    ASSERT_TRUE(QDir(TestHome()).mkdir(PairStatsFileZ));
    TZGlobal& w = Open();
    w.CheckBox5->setChecked(false);
    w.CheckBox11->setChecked(true);
    w.CheckBox7->setChecked(true);
    w.Button2Click();
    EXPECT_TRUE(w.CheckBox11->isChecked());
    EXPECT_EQ(settings.Od[9], QStringLiteral("01.01.2001"));
    EXPECT_EQ(settings.Do[9], QStringLiteral("31.12.2001"));
    EXPECT_EQ(w.CheckBox11->toolTip(), QStringLiteral("Spočítáno v rozmezí@od 01.01.2001@do 31.12.2001"));
    ASSERT_EQ(Prompts().messages.size(), 1u);
    EXPECT_EQ(Prompts().messages[0].type, MsgType::Error);
    // The run went on with the sums.
    EXPECT_FALSE(w.CheckBox7->isChecked());
    EXPECT_EQ(settings.Od[8], settings.D1Z);

    // A period without draws computes nothing and stamps nothing, says so once and shows no
    // results.
    settings.Od[1] = QStringLiteral("02.02.2002");
    // With DniZ 0 and a start in 2030, the period has no draws.
    settings.DniZ = 0;
    settings.D1Z = QStringLiteral("01.01.2030");
    w.CheckBox1->setChecked(true);
    w.CheckBox7->setChecked(true);
    w.CheckBox5->setChecked(true);
    bool resultsShown = false;
    ZGlobalResultsReady = [&](bool) { resultsShown = true; };
    Prompts().messages.clear();
    w.Button2Click();
    EXPECT_EQ(Prompts().texts(), QStringList { GlobalAnalysisNoDrawsText });
    EXPECT_FALSE(resultsShown);
    EXPECT_TRUE(w.CheckBox1->isChecked());
    EXPECT_EQ(settings.Od[1], QStringLiteral("02.02.2002"));
    EXPECT_FALSE(QFile::exists(ProgramFile(NumberStatsFileZ)));
}

TEST_F(ZGlobalWindow, KeepsItsSizeThroughARunThatFindsNoDraws)
{
    TZGlobal& w = Open();
    w.show();
    QApplication::processEvents();
    const QSize designed = w.size();
    settings.DniZ = 0;
    settings.D1Z = QStringLiteral("01.01.2030");
    w.CheckBox1->setChecked(true);
    // The cache rebuild shows its activity and gauge before the period turns out empty.
    w.setActivity(PreparingDataText);
    w.setMaximum(10);
    QApplication::processEvents();
    EXPECT_EQ(w.size(), designed);
    w.Button2Click();
    QApplication::processEvents();
    EXPECT_EQ(Prompts().texts(), QStringList { GlobalAnalysisNoDrawsText });
    EXPECT_EQ(w.size(), designed);
}

TEST_F(ZGlobalWindow, WholeRunWritesTheOracleFilesAndShowsTheResults)
{
    TZGlobal& w = Open();
    w.show();
    // Box 8 (last settings) is left out. Box 5 stays ticked after the run, so it is skipped in the
    // checks below.
    for (int k = 1; k <= 13; ++k)
        if (k != 8)
            w.CheckBoxes[static_cast<size_t>(k)]->setChecked(true);
    bool shown = false;
    ZGlobalResultsReady = [&](bool showPage) { shown = showPage; };
    w.Button2Click();
    EXPECT_TRUE(Prompts().texts().isEmpty());
    for (int k = 1; k <= 13; ++k)
        if (k != 5 && k != 8) {
            EXPECT_FALSE(w.CheckBoxes[static_cast<size_t>(k)]->isChecked()) << k;
            EXPECT_EQ(settings.Do[static_cast<size_t>(ZGlobalStampIndex(k))], settings.D2Z) << k;
        }
    EXPECT_TRUE(shown);
    EXPECT_FALSE(w.isVisible()); // "Automaticky po výpočtu zobrazit výsledky" closes it
    EXPECT_EQ(ReadWholeFile(ProgramFile(NumberStatsFileZ)), zoracle::Numbers(draws, 30, 45, 0, 25));
    EXPECT_EQ(ReadWholeFile(ProgramFile(QuadrupleStatsFileZ)), zoracle::Quadruples(draws).records);
    QByteArray areas;
    // The oracle appends each area size to the bytes before it, in this order, matching the file's
    // layout.
    for (int size : { 2, 5, 8, 10, 20 })
        areas = zoracle::Areas(size, draws, areas);
    EXPECT_EQ(ReadWholeFile(ProgramFile(AreaStatsFileZ)), areas);
}

} // namespace
