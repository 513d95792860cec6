/*
 * Tests the TR100 window of the Sportka game. The fixture starts the program, builds a fresh
 * window for each test and deletes it afterwards. Each test drives the window the way a user
 * would: it fills the number edits by typing and leaving them or with the in-order and random fill
 * buttons, runs the scoring with Button2, and then checks the column grid, the per-day tier grid,
 * the totals, the tier filter, the chart, saved spreads, the clipboard and the bet hand-off. Modal
 * dialogs and questions are answered by scripts and answers queued in Prompts() before the click
 * that opens them.
 */
#include "SportkaFixture.h"
#include "sportka/F_NSazkaS.h"
#include "sportka/F_Rozpis100.h"

#include "support/TestSupport.h"

#include "common/ClipboardStore.h"
#include "platform/Dates.h"
#include "platform/Furniture.h"
#include "shell/game/ClipboardGrid.h"
#include "shell/game/TierClipboardTab.h"
#include "shell/start/SInit.h"
#include "shell/systems/F_RGraf.h"
#include "shell/systems/F_UlozSRoz.h"
#include "shell/systems/FullSystemWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <numeric>
#include <random>

namespace
{

// Gives each test a started program, seeded draw days on request, and helpers to leave an edit and
// to check the command buttons.
class R100Window : public SportkaTest
{
protected:
    // The new window is held both by the R100 global and by w, and the prompt log is cleared so
    // each test counts only its own messages.
    void SetUp() override
    {
        ASSERT_TRUE(Start());
        R100 = new TR100(Sportka);
        w = R100;
        Prompts().messages.clear();
    }
    void TearDown() override
    {
        // The window is deleted through R100 only, so w must not be deleted as well.
        delete R100;
        SportkaTest::TearDown();
    }
    // Draw days from 1.3.2000, Wednesdays and Sundays, random numbers; every fifth day without
    // a draw II.
    std::vector<SportkaDay> storeDays(int count)
    {
        // The fixed seed 9 stores the same draws on every run, so the sums and totals seen in the
        // tests repeat.
        std::mt19937 rng(9);
        std::vector<SportkaDay> days;
        QDate d(2000, 3, 1);
        for (int i = 0; i < count; ++i) {
            std::vector<int> all(49);
            std::iota(all.begin(), all.end(), 1);
            std::array<int, 7> one {}, two {};
            std::shuffle(all.begin(), all.end(), rng);
            std::sort(all.begin(), all.begin() + 6);
            std::copy(all.begin(), all.begin() + 7, one.begin());
            std::shuffle(all.begin(), all.end(), rng);
            std::sort(all.begin(), all.begin() + 6);
            std::copy(all.begin(), all.begin() + 7, two.begin());
            // i % 5 == 4 leaves draw II empty on days 4, 9, 14 and so on. Week numbers start at
            // 10, so a week never equals a row index.
            days.push_back({ d, one, i % 5 == 4 ? std::nullopt : std::optional<std::array<int, 7>>(two), std::nullopt,
                std::nullopt, 10 + i });
            d = d.addDays(d.dayOfWeek() == Qt::Wednesday ? 4 : 3);
        }
        StoreDays(days);
        // The period runs from the first to the last stored day, so every stored day falls inside
        // it.
        Settings->D1S = FormatDate(days.front().date);
        Settings->D2S = FormatDate(days.back().date);
        Settings->ZmenaS = 1;
        return days;
    }
    // setText alone does not trigger the window's checks. Moving focus into the edit and then out
    // to Button1, with events processed after each move, delivers the focus loss the window reacts
    // to.
    void leave(int edit)
    {
        w->Edits[size_t(edit)]->setFocus();
        QApplication::processEvents();
        w->Button1->setFocus();
        QApplication::processEvents();
    }
    // Returns true only when none of the five command buttons is hidden. Runs hide them while they
    // work and must show them again.
    bool commandsShown() const
    {
        for (QPushButton* b : { w->Button1, w->Button2, w->Button5, w->Button6, w->Button7 })
            if (b->isHidden())
                return false;
        return true;
    }
    TR100* w = nullptr;
};

TEST_F(R100Window, FillInOrderAndTheFreeNumbers)
{
    w->show();
    // With every edit empty, the run button starts disabled and Label2 lists the free numbers from
    // 1 upward.
    EXPECT_FALSE(w->Button2->isEnabled());
    EXPECT_TRUE(w->Label2->text().startsWith(QStringLiteral("Volná čísla: 1.2.3.")));
    w->Edits[0]->setText(QStringLiteral("12"));
    leave(0);
    w->Edits[2]->setText(QStringLiteral("12"));
    Prompts().messages.clear();
    leave(2);
    EXPECT_TRUE(w->Edits[2]->text().isEmpty()); // the repeat cleared, with a beep
    EXPECT_EQ(Prompts().messages.size(), 1u);
    w->Edits[0]->clear();
    leave(0);
    // Button3 places 1, 2, 3 and so on in order. After that no number is free, so Label2 empties,
    // run and save turn on, and Button3 turns itself off.
    w->Button3Click();
    for (int i = 0; i < R100Numbers; ++i)
        EXPECT_EQ(w->Edits[size_t(i)]->text(), QString::number(i + 1));
    EXPECT_TRUE(w->Label2->text().isEmpty());
    EXPECT_TRUE(w->Button2->isEnabled());
    EXPECT_TRUE(w->Button7->isEnabled());
    EXPECT_FALSE(w->Button3->isEnabled());

    // One number out: the line names it alone.
    w->Edits[6]->clear();
    leave(6);
    EXPECT_EQ(w->Label2->text(), QStringLiteral("Volná čísla: 7"));
    // Only 7 is free and only Edits[6] is empty, so the random spread can put nothing else there.
    w->Button4Click();
    EXPECT_EQ(w->Edits[6]->text(), QStringLiteral("7"));
}

TEST_F(R100Window, RunScoresEveryDayFromTheCacheAndGivesTheCommandsBack)
{
    const auto days = storeDays(60);
    // The Data tab's filter, visible count and a row seven past the first are recorded so the test
    // can check that the run restores them.
    const bool filtered = DataS->Data.Filtered();
    const int shownDays = DataS->Data.RecordCount();
    // The Data tab stands on a row of its own, which the run must give back.
    DataS->Data.First();
    DataS->Data.MoveBy(7);
    const QDate dataRow = DataS->Data.FieldByName("Datum").AsDate();
    w->show();
    w->Button4Click(); // a random spread
    ASSERT_TRUE(w->Button2->isEnabled());
    w->Button2Click();
    EXPECT_TRUE(commandsShown());
    EXPECT_TRUE(w->PB1->isHidden());
    EXPECT_EQ(w->Button2->text(), QStringLiteral("&Smazat"));
    EXPECT_TRUE(w->Button5->isEnabled());
    // StringGrid1 lists the spread's 176 columns, numbered 1 to 176 in its first column.
    ASSERT_EQ(w->StringGrid1->rowCount(), 176);
    EXPECT_EQ(w->StringGrid1->item(175, 0)->text(), QStringLiteral("176"));
    // There is one row per stored day. SystemDrawResultS holds the five tier counts of each row,
    // which grid columns 2 to 6 show.
    ASSERT_EQ(w->StringGrid2->rowCount(), 60);
    ASSERT_EQ(w->SystemDrawResultS.size(), 60u);
    std::array<int64_t, 5> totals {};
    for (int r = 0; r < 60; ++r) {
        // Newest first, the dates of the days stored, with their weeks.
        const SportkaDay& day = days[size_t(59 - r)];
        EXPECT_EQ(w->StringGrid2->item(r, 0)->text(), FormatShortDate(day.date));
        EXPECT_EQ(w->StringGrid2->item(r, 1)->text(), QString::number(day.week));
        int64_t sum = 0;
        for (int t = 0; t < 5; ++t) {
            const int64_t v = w->SystemDrawResultS[size_t(r)][size_t(t)];
            EXPECT_EQ(w->StringGrid2->item(r, t + 2)->text(), QString::number(v));
            totals[size_t(t)] += v;
            sum += v;
        }
        EXPECT_GT(sum, 0) << "every draw meets a column in three numbers";
    }
    for (int t = 0; t < 5; ++t)
        EXPECT_EQ(w->TotalLabels[size_t(t)]->text(), QString::number(totals[size_t(t)]));
    // The Data tab's period choice is left as it was.
    EXPECT_EQ(DataS->Data.Filtered(), filtered);
    EXPECT_EQ(DataS->Data.RecordCount(), shownDays);
    EXPECT_FALSE(DataS->Data.ControlsDisabled());
    EXPECT_EQ(DataS->Data.FieldByName("Datum").AsDate(), dataRow);

    // A tier view lists its days only; "Zobrazit vše" gives the run's totals back.
    w->ShowTierFilter(4);
    EXPECT_FALSE(w->Label9->isHidden());
    for (int r = 0; r < w->StringGrid2->rowCount(); ++r)
        EXPECT_NE(w->StringGrid2->item(r, 5)->text(), QStringLiteral("0"));
    EXPECT_EQ(w->TotalLabels[3]->text(), QString::number(totals[3]));
    EXPECT_EQ(w->TotalLabels[0]->text(), QStringLiteral("0"));
    w->ShowTierFilter(0);
    EXPECT_TRUE(w->Label9->isHidden());
    EXPECT_EQ(w->StringGrid2->rowCount(), 60);
    EXPECT_EQ(w->TotalLabels[4]->text(), QString::number(totals[4]));

    // The chart gets one point per draw day, newest first, with the five tiers.
    bool charted = false;
    // The script runs when the chart opens modally. Returning mrCancel closes it, after which the
    // RGraf global is expected to be null again.
    Prompts().modalScripts.push_back([&](QWidget* d) -> int {
        auto* chart = qobject_cast<TRGraf*>(d);
        EXPECT_NE(chart, nullptr);
        if (chart) {
            charted = true;
            EXPECT_EQ(chart->MSOfficeCaption1->caption(), R100ChartCaption);
            EXPECT_EQ(chart->values().tiers, 5);
            EXPECT_EQ(chart->values().perDraw.size(), 60u);
            if (!chart->values().perDraw.empty()) {
                // The first chart point matches the first grid row, which is the newest day.
                EXPECT_EQ(chart->values().perDraw[0], w->SystemDrawResultS[0]);
            }
        }
        return int(mrCancel);
    });
    w->Grafvher1Click();
    EXPECT_TRUE(charted);
    EXPECT_EQ(RGraf, nullptr);

    // "&Smazat" returns to the entry.
    w->Button2Click();
    EXPECT_EQ(w->Button2->text(), QStringLiteral("&Zobrazit"));
    EXPECT_FALSE(w->Button5->isEnabled());
    EXPECT_TRUE(w->Edits[0]->text().isEmpty());
}

TEST_F(R100Window, LayoutKeepsEditsWholeAndTotalsUnderTheirColumns)
{
    storeDays(12);
    w->show();
    QApplication::processEvents();
    // All 49 numbers free: the window is wide enough for the line, the edits keep their height.
    const int entryHeight = w->height();
    EXPECT_GE(w->Label2->contentsRect().width(), w->Label2->fontMetrics().horizontalAdvance(w->Label2->text()));
    EXPECT_LE(w->Label2->mapTo(w, QPoint(w->Label2->width(), 0)).x(), w->width());
    for (QLineEdit* e : { w->Edits[0], w->Edits[5], w->Edits[26], w->Edits[48] })
        EXPECT_GE(e->height(), e->sizeHint().height()) << e->objectName().toStdString();
    w->Button3Click();
    w->Button2Click();
    QApplication::processEvents();
    ASSERT_EQ(w->StringGrid2->rowCount(), 12);
    // The designed 60, 50 and 38 wide columns, wider only where a text would be cut.
    QHeaderView* head = w->StringGrid2->horizontalHeader();
    // A date with a two-digit day and month gives the widest short date the first column must fit.
    const int widestDate = FittedColumnWidth(w->StringGrid2, 0, 0, { FormatShortDate(QDate(2088, 12, 28)) });
    EXPECT_GE(w->StringGrid2->columnWidth(0), std::max({ 60, head->sectionSizeHint(0), widestDate }));
    EXPECT_EQ(w->StringGrid2->columnWidth(1), std::max(50, head->sectionSizeHint(1)));
    for (int c = 2; c < 7; ++c) {
        EXPECT_GE(w->StringGrid2->columnWidth(c), std::max(38, head->sectionSizeHint(c)));
        EXPECT_EQ(w->StringGrid2->columnWidth(c), w->StringGrid2->columnWidth(2)) << "tier columns alike";
    }
    EXPECT_GE(w->Label1->width(), w->Label1->sizeHint().width());
    w->ShowTierFilter(5);
    QApplication::processEvents();
    EXPECT_GE(w->Label9->width(), w->Label9->sizeHint().width()) << "\"Filtr\" beside the totals' caption";
    EXPECT_GE(w->Label1->width(), w->Label1->sizeHint().width());
    w->ShowTierFilter(0);
    QApplication::processEvents();
    for (int t = 0; t < 5; ++t) {
        const QLabel* total = w->TotalLabels[size_t(t)];
        const int column = t + 2;
        // The column's right edge in window coordinates is the viewport origin plus the column's
        // viewport position plus its width. Each total label's right edge must fall within 2
        // pixels of it.
        const int columnRight = w->StringGrid2->viewport()->mapTo(w, QPoint(0, 0)).x()
            + w->StringGrid2->columnViewportPosition(column) + w->StringGrid2->columnWidth(column);
        const int totalRight = total->mapTo(w, QPoint(total->width(), 0)).x();
        EXPECT_NEAR(totalRight, columnRight, 2) << "tier " << t + 1;
    }
    // "&Smazat" gives the entry its own height back.
    w->Button2Click();
    QApplication::processEvents();
    EXPECT_EQ(w->height(), entryHeight);
}

TEST_F(R100Window, RunWithoutAPeriodOrACacheKeepsTheWindowUsable)
{
    w->show();
    // With no days stored, the run still completes: the commands come back, the day grid is empty
    // and the 176 columns are listed.
    w->Button3Click();
    // No draw day at all.
    w->Button2Click();
    EXPECT_TRUE(commandsShown());
    EXPECT_TRUE(w->PB1->isHidden());
    EXPECT_TRUE(w->Label8->isHidden());
    EXPECT_EQ(w->StringGrid2->rowCount(), 0);
    EXPECT_EQ(w->StringGrid1->rowCount(), 176);

    // Draws stored, but the cache cannot be written or read: a folder stands in its place.
    storeDays(10);
    // A folder made at the cache file's path makes writing or reading the cache fail. The run must
    // then show an error and give the Data tab its controls back.
    QDir().mkpath(ProgramFile(QStringLiteral("DataS.dat")));
    // After a run Button2 reads "&Smazat" and returns to entry, so Button3 has to refill the edits
    // before the next run.
    w->Button2Click(); // "&Smazat"
    w->Button3Click();
    Prompts().messages.clear();
    w->Button2Click();
    EXPECT_TRUE(commandsShown());
    EXPECT_TRUE(w->PB1->isHidden());
    EXPECT_EQ(w->StringGrid2->rowCount(), 0);
    EXPECT_TRUE(w->Button1->isEnabled());
    ASSERT_FALSE(Prompts().messages.empty());
    EXPECT_EQ(Prompts().messages.back().type, MsgType::Error);
    EXPECT_FALSE(DataS->Data.ControlsDisabled());
}

TEST_F(R100Window, SavedSpreadComesBackWhole)
{
    w->show();
    w->Button4Click();
    const R100Groups spread = w->GroupNumbers;
    // Answers the name question that the save asks.
    Prompts().inputs = { QStringLiteral("Moje") };
    w->Button7Click();
    TTable& sets = DataS->RUloz;
    ASSERT_EQ(sets.RecordCount(), 1);
    sets.First();
    // Expected record: type 1, 49 numbers, no banker count, 176 columns, and C6 holding the sixth
    // group number.
    EXPECT_EQ(sets.FieldByName("Typ").AsInteger(), 1);
    EXPECT_EQ(sets.FieldByName("Pc").AsInteger(), 49);
    EXPECT_EQ(sets.FieldByName("PcT").AsInteger(), 0);
    EXPECT_EQ(sets.FieldByName("Sazenek").AsInteger(), 176);
    EXPECT_EQ(sets.FieldByName("C6").AsInteger(), spread[5]);

    // The edits are cleared and Button2 is enabled by hand, so only the load can restore the
    // numbers checked below.
    w->Button2->setEnabled(true);
    for (QLineEdit* e : w->Edits)
        e->clear();
    w->ReadNumberEdits();
    // The script picks the stored set with the dialog's Button2 and returns mrOk.
    Prompts().modalScripts.push_back([](QWidget* d) {
        auto* dialog = qobject_cast<TSLRoz*>(d);
        EXPECT_NE(dialog, nullptr);
        if (dialog)
            dialog->Button2Click();
        return int(mrOk);
    });
    w->Button6Click();
    EXPECT_EQ(w->GroupNumbers, spread);
    EXPECT_EQ(w->Edits[48]->text(), QString::number(spread[48]));
    EXPECT_FALSE(sets.Filtered());

    // Without a set of this kind the load only beeps.
    sets.First();
    // Changing the only set's Typ to 2 leaves no set of this window's type, so the load gives a
    // single message.
    sets.Edit();
    sets.FieldByName("Typ").SetAsInteger(2);
    sets.Post();
    Prompts().messages.clear();
    w->Button6Click();
    EXPECT_EQ(Prompts().messages.size(), 1u);
}

TEST_F(R100Window, ClipboardTakesTheColumnsUpToItsCapacity)
{
    TTierClipboardTab* clip = TierClipboards[int(GameId::Sportka)];
    ASSERT_NE(clip, nullptr);
    // A capacity of 1000 with 900 rows held leaves room for exactly 100 columns.
    Settings->Schranka = 1000;
    std::mt19937 rng(4);
    ClipboardRows held;
    for (int i = 0; i < 900; ++i)
        held.push_back(RandomClipboardRow(SportkaClipboardShape, 0, rng));
    clip->SetGridRows(held);
    clip->PRSR(); // stored as the version shown, after which rows are appended
    w->show();
    w->Button4Click();
    w->Button2Click();
    auto numbersOf
        = [](const ClipboardRecord& r) { return std::vector<int>(r.Numbers.begin(), r.Numbers.begin() + 6); };
    auto column = [this](int c) {
        return std::vector<int>(w->R100Columns[size_t(c)].begin(), w->R100Columns[size_t(c)].end());
    };

    // 100 rows free: two beeps; appended, the first 100 columns fill the clipboard.
    Prompts().messages.clear();
    // mrNo to the overwrite question appends after the held rows.
    Prompts().answers = { mrNo };
    w->Vloitdoschrnky1Click();
    EXPECT_EQ(Prompts().beeps(), 2);
    ClipboardRows rows = clip->GridRows();
    ASSERT_EQ(rows.size(), 1000u);
    // Held rows stay ahead of the appended ones: row 900 is column 0 and row 999 is column 99.
    EXPECT_EQ(rows[899], held[899]);
    EXPECT_EQ(numbersOf(rows[900]), column(0));
    EXPECT_EQ(numbersOf(rows[999]), column(99));
    EXPECT_TRUE(commandsShown());
    EXPECT_TRUE(w->Label8->isHidden());

    // Full: the message alone, the clipboard as it was.
    Prompts().messages.clear();
    w->Vloitdoschrnky1Click();
    ASSERT_EQ(Prompts().texts().size(), 1);
    EXPECT_EQ(Prompts().texts().front(), ClipboardFullText);
    EXPECT_EQ(clip->GridRows(), rows);

    // Overwritten: all 176 columns in place order.
    Settings->Schranka = 5000;
    Prompts().answers = { mrYes };
    w->Vloitdoschrnky1Click();
    rows = clip->GridRows();
    ASSERT_EQ(rows.size(), 176u);
    for (int c = 0; c < R100ColumnCount; ++c)
        ASSERT_EQ(numbersOf(rows[size_t(c)]), column(c)) << c;
}

TEST_F(R100Window, BetHandsTheColumnsToTheBetDialog)
{
    TTable& p = DataS->Hraci;
    // One player with 100000 in each fund and balance field is appended before the bet is tried.
    p.Append();
    p.FieldByName("Jmeno").SetAsString(QStringLiteral("Jana"));
    for (const char* f : { "FondP", "Stav", "FondF", "StavF" })
        p.FieldByName(f).SetAsInteger(100000);
    p.Post();
    w->show();
    w->Button3Click();
    w->Button2Click();
    bool seen = false;
    Prompts().modalScripts.push_back([&seen](QWidget* d) {
        auto* dialog = qobject_cast<TNSazkaS*>(d);
        EXPECT_NE(dialog, nullptr);
        if (dialog) {
            seen = true;
            EXPECT_EQ(dialog->Source.mode, LottoBetMode::Full100);
            EXPECT_EQ(dialog->Source.rows.size(), 176u);
            // With 1 to 49 placed in order, column index 22 is expected to be 6 through 11.
            EXPECT_EQ(dialog->Source.rows[22], (std::vector<int> { 6, 7, 8, 9, 10, 11 }));
        }
        return int(mrCancel);
    });
    w->Button5Click();
    EXPECT_TRUE(seen);
}

} // namespace
