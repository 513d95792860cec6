/*
 * Runs the St10 data check, from the Kontrola1 menu action or through RunDataCheck, on stored
 * draws. The tests then inspect the log file it writes, the repaired table rows, the viewer shown,
 * and the window state during and after the run. LastFindings cuts the latest run out of the log
 * between its start and end lines. Fixture builds daily draws ending yesterday with one number
 * swap, one wrong sum and one missing day other than a Sunday. Answers queued on Prompts() decide
 * whether a new check runs or the existing log is shown.
 */
#include "St10Fixture.h"

#include "support/TestSupport.h"

#include "platform/Dates.h"
#include "platform/ProgramFolder.h"
#include "platform/Progress.h"
#include "shell/dialogs/F_Chyba.h"
#include "shell/start/SInit.h"

#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QMenuBar>
#include <QRegularExpression>

namespace
{
QString LogText()
{
    QFile f(ProgramFile("Kontrola.dat"));
    // A missing log reads as empty text.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

/// The findings of the last run in the log.
QStringList LastFindings()
{
    const QStringList lines = LogText().split("\r\n");
    // lastIndexOf finds the markers of the newest run when the log holds several.
    const int start = static_cast<int>(lines.lastIndexOf(QRegularExpression("^Spuštěno: .*")));
    const int end = static_cast<int>(lines.lastIndexOf(QRegularExpression("^Ukončeno: .*")));
    if (start < 0 || end < start)
        return {};
    return lines.mid(start + 2, end - start - 3);
}

/// A fixture ending yesterday: draws every day, one with unsorted numbers, one with a wrong sum,
/// and one day (not a Sunday) missing.
struct CheckFixture {
    std::vector<StoredDraw> draws;
    QDate missing;
};

CheckFixture Fixture()
{
    // 21 draws, from 20 days before yesterday up to yesterday.
    const QDate last = QDate::currentDate().addDays(-1);
    CheckFixture f { DailyDraws(last.addDays(-20), 21), {} };
    // Swapping positions 0 and 7 leaves draw 5 unsorted; draw 9's sum is 3 too high.
    std::swap(f.draws[5].numbers[0], f.draws[5].numbers[7]);
    f.draws[9].sum += 3;
    size_t k = 14;
    // The day to remove starts at index 14 and moves past a Sunday, since a missing Sunday is not
    // reported.
    while (f.draws[k].date.dayOfWeek() == Qt::Sunday)
        ++k;
    f.missing = f.draws[k].date;
    f.draws.erase(f.draws.begin() + static_cast<long>(k));
    return f;
}
} // namespace

using DataCheckRun = St10Test;

TEST_F(DataCheckRun, FindsAndRepairsAFixture)
{
    ASSERT_TRUE(Start());
    const CheckFixture fixture = Fixture();
    const auto& draws = fixture.draws;
    StoreDraws(draws);
    // Zmena is reset so the test can see the repairs set it to 1.
    Settings->Zmena = 0;
    Prompts().answers.push_back(mrYes);
    ST10->Kontrola1->trigger();

    const QDate first = draws.front().date;
    const QDate missing = fixture.missing;
    const QStringList expected {
        "Oprava dat-součet " + FormatShortDate(draws[9].date),
        "Oprava dat " + FormatShortDate(draws[5].date),
        "Chyba dat 21.3.1994-" + FormatShortDate(first) + " Chybí mimo nedělí",
        "Chyba dat " + FormatShortDate(missing) + " Chybí",
    };
    // The draws' findings come newest first, then the calendar's, oldest first.
    EXPECT_EQ(LastFindings(), expected);
    EXPECT_EQ(Settings->Zmena, 1);

    TTable& t = Draws();
    // The filter is switched off so Locate can reach any date.
    t.SetFiltered(false);
    ASSERT_TRUE(t.Locate("Datum", draws[5].date));
    // After the repair C1 to C20 rise strictly.
    for (int i = 1; i < 20; ++i)
        EXPECT_LT(t.FieldByName(QStringLiteral("C%1").arg(i)).AsInteger(),
            t.FieldByName(QStringLiteral("C%1").arg(i + 1)).AsInteger());
    ASSERT_TRUE(t.Locate("Datum", draws[9].date));
    // The sum is put back to the value before the 3 was added.
    EXPECT_EQ(t.FieldByName("Suma").AsInteger(), draws[9].sum - 3);

    // The log was shown in the viewer.
    ASSERT_EQ(Prompts().modalRuns.size(), 1u);
    EXPECT_EQ(ST10->StatusBar->panelText(0), QStringLiteral("Šťastných 10"));

    // A second run repairs nothing more.
    Prompts().answers.push_back(mrYes);
    ST10->Kontrola1->trigger();
    // The second run finds only the two calendar findings, since the draw errors are already
    // repaired.
    EXPECT_EQ(LastFindings(), expected.mid(2));
}

TEST_F(DataCheckRun, RepeatIsReportedNotReordered)
{
    ASSERT_TRUE(Start());
    auto draws = DailyDraws(QDate::currentDate().addDays(-2), 3);
    // Position 0 now repeats the number at position 5, and the swap unsorts it as well.
    draws[1].numbers[0] = draws[1].numbers[5];
    std::swap(draws[1].numbers[2], draws[1].numbers[9]);
    const auto stored = draws[1].numbers;
    int sum = 0;
    for (int n : stored)
        sum += n;
    // The sum matches the stored numbers, so no sum finding is expected.
    draws[1].sum = sum;
    StoreDraws(draws);
    Prompts().answers.push_back(mrYes);
    ST10->Kontrola1->trigger();
    EXPECT_TRUE(LastFindings().contains("Chyba dat " + FormatShortDate(draws[1].date)));
    TTable& t = Draws();
    t.SetFiltered(false);
    ASSERT_TRUE(t.Locate("Datum", draws[1].date));
    // A draw with a repeated number is only reported: its numbers stay exactly as stored.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(t.FieldByName(QStringLiteral("C%1").arg(i + 1)).AsInteger(), stored[i]);
}

TEST_F(DataCheckRun, AnsweringNoShowsTheExistingLog)
{
    ASSERT_TRUE(Start());
    StoreDraws(Fixture().draws);
    Prompts().answers.push_back(mrNo);
    ST10->Kontrola1->trigger();
    // No with no log on disk writes no file and opens no viewer.
    EXPECT_FALSE(QFile::exists(ProgramFile("Kontrola.dat")));
    EXPECT_TRUE(Prompts().modalRuns.empty()) << "no log, no viewer";

    QFile f(ProgramFile("Kontrola.dat"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(".\r\nOld run\r\n");
    f.close();
    Prompts().answers.push_back(mrNo);
    // The script checks that the viewer opened on the existing log lists its line, then closes it
    // with OK.
    Prompts().modalScripts.push_back([](QWidget* w) {
        auto* viewer = qobject_cast<TChyba*>(w);
        EXPECT_NE(viewer, nullptr);
        if (viewer) {
            EXPECT_EQ(viewer->Memo->findItems("Old run", Qt::MatchExactly).size(), 1);
        }
        return int(mrOk);
    });
    ST10->Kontrola1->trigger();
    EXPECT_EQ(Prompts().modalRuns.size(), 1u);
    // Showing the log leaves the file unchanged.
    EXPECT_EQ(LogText(), QStringLiteral(".\r\nOld run\r\n"));
}

TEST_F(DataCheckRun, ImportModeRunsSilentlyAndBlocksTheWindow)
{
    ASSERT_TRUE(Start());
    StoreDraws(Fixture().draws);

    // Progress stub: every step tries to close the window and records whether it was still busy
    // and whether the menus were off.
    struct Gauge : Progress {
        int max = 0, last = 0;
        bool closedWhileBusy = false, menusEnabled = true;
        void setMaximum(int m) override { max = m; }
        void setPosition(int p) override
        {
            last = p;
            // The user tries to close the window while the check runs.
            ST10->close();
            closedWhileBusy = closedWhileBusy || !ST10->Busy();
            menusEnabled = menusEnabled && ST10->menuBar()->isEnabled() && ST10->Opustit1->isEnabled();
        }
    } gauge;
    ST10->RunDataCheck(&gauge);
    EXPECT_TRUE(Prompts().texts().isEmpty()) << "no question in import mode";
    EXPECT_TRUE(Prompts().modalRuns.empty()) << "no viewer in import mode";
    // 20 steps, one per stored draw: 21 built, one removed.
    EXPECT_EQ(gauge.max, 20);
    EXPECT_EQ(gauge.last, 20);
    // The close never got through while busy, and the menus and Opustit1 stayed disabled at every
    // step.
    EXPECT_FALSE(gauge.closedWhileBusy);
    EXPECT_FALSE(gauge.menusEnabled);
    // The window and settings still exist after the run, Opustit1 is enabled again and the busy
    // state is over.
    EXPECT_TRUE(ST10 != nullptr && Settings != nullptr) << "the close waited";
    EXPECT_TRUE(ST10->Opustit1->isEnabled());
    EXPECT_FALSE(ST10->Busy());
    EXPECT_EQ(LastFindings().size(), 4);
}

TEST_F(DataCheckRun, RestoresTheViewAndRow)
{
    ASSERT_TRUE(Start());
    // 40 daily draws, filtered to one year through ComboBox1 index 2.
    StoreDraws(DailyDraws(QDate(2000, 1, 3), 40));
    ST10->DataFilter();
    ST10->DataTab->ComboBox1->setCurrentIndex(2); // 2000
    ST10->ComboBox1Change();
    Draws().MoveBy(5);
    const int row = Draws().RecNo();
    const QDate date = Draws().FieldByName("Datum").AsDate();
    Prompts().answers.push_back(mrYes);
    ST10->Kontrola1->trigger();
    // The check restores the filter, the record number and the current date it started from.
    EXPECT_TRUE(Draws().Filtered());
    EXPECT_EQ(Draws().RecNo(), row);
    EXPECT_EQ(Draws().FieldByName("Datum").AsDate(), date);
}
