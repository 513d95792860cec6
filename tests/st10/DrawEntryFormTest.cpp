/*
 * Drives the draw entry form through the append, correction and browse menu commands, and checks
 * what it stores and how it reacts. RunForm queues a script on the test prompter and then triggers
 * the command, so the form that opens modally is handed to the script. The script runs the test
 * body on the form and then calls Button1Click. Type and ShowDate fill the twenty number edits and
 * pick a calendar date. After the command returns, tests read the draw table with its filter off,
 * the settings period, the Zmena flag, the window's DataState and the prompter's recorded messages
 * and beeps.
 */
#include "St10Fixture.h"

#include "support/DoubleClick.h"
#include "support/KeyChecks.h"
#include "support/TestSupport.h"

#include "platform/Dates.h"
#include "platform/Prompter.h"
#include "shell/start/SInit.h"
#include "st10/F_EditData.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace
{
// Writes numbers[i] as decimal text into Edits[i] for all twenty edits, in array order, so an
// unsorted array reaches the form unsorted.
void Type(TEditData* f, const std::array<int, 20>& numbers)
{
    for (int i = 0; i < 20; ++i)
        f->Edits[i]->setText(QString::number(numbers[i]));
}

// CalendarChange is called explicitly after setSelectedDate; the tests depend on it to reload the
// edits, labels, ShownDate and the enabled state of Button2 for the new date.
void ShowDate(TEditData* f, const QDate& d)
{
    f->Calendar->setSelectedDate(d);
    f->CalendarChange();
}

/// Runs the form in the given menu command; body acts on the open form before it is closed.
void RunForm(QAction* command, std::function<void(TEditData*)> body)
{
    // The script must be queued before trigger(), because the command runs the form modally and
    // only returns once the script has finished.
    Prompts().modalScripts.push_back([body](QWidget* w) {
        // If another widget is shown, qobject_cast yields null; the EXPECT records the failure and
        // the body is skipped rather than dereferencing null.
        auto* f = qobject_cast<TEditData*>(w);
        EXPECT_NE(f, nullptr);
        if (f) {
            body(f);
            f->Button1Click();
        }
        // mrCancel is returned whatever the body did, so tests judge the outcome by the table, the
        // settings and the prompts, never by the modal result.
        return int(mrCancel);
    });
    command->trigger();
}

// Counts every stored draw, whatever the current year or period filter, and then puts the filter
// state back so the window keeps the view it had.
int RowCount()
{
    TTable& t = Draws();
    const bool was = t.Filtered();
    t.SetFiltered(false);
    const int n = t.RecordCount();
    t.SetFiltered(was);
    return n;
}

// A fixed valid draw: twenty distinct numbers in 1..80, deliberately unsorted, including both
// extremes 1 and 80, which become C1 and C20 once sorted. Their sum is 775.
std::array<int, 20> Scrambled()
{
    return { 80, 5, 3, 10, 44, 12, 79, 1, 2, 60, 61, 62, 33, 34, 35, 70, 71, 72, 20, 21 };
}
} // namespace

using DrawEntryForm = St10Test;

// Three draws end on 31.12.2000, so the form opens on 1.1.2001, and saving moves the calendar to
// 2.1.2001. Filling the older gap day 20.12.2000 gives 3 + 2 = 5 rows, but D2 stays at the newest
// day, 01.01.2001.
TEST_F(DrawEntryForm, AppendStoresSortedDrawsWithSumsAndMovesThePeriodEnd)
{
    ASSERT_TRUE(Start());
    StoreDraws(DailyDraws(QDate(2000, 12, 29), 3)); // 29.12.2000 .. 31.12.2000
    // D2 and Zmena are preset so that the test can see the save change them.
    Settings->D2 = QStringLiteral("31.12.2000");
    Settings->Zmena = 0;
    RunForm(ST10->Doplovndat1, [](TEditData* f) {
        EXPECT_EQ(f->Mode(), 1);
        EXPECT_EQ(f->Calendar->selectedDate(), QDate(2001, 1, 1)) << "opens the day after the newest draw";
        EXPECT_EQ(f->Edit1->text(), QStringLiteral("1.1.2001"));
        EXPECT_EQ(f->Label4->text(), QStringLiteral("Leden"));
        EXPECT_EQ(f->Label5->text(), QStringLiteral("2001"));
        for (QLineEdit* e : f->Edits)
            EXPECT_TRUE(e->text().isEmpty());
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Doplňování dat - Šťastných 10"));
        Type(f, Scrambled());
        f->Button2Click();
        EXPECT_EQ(f->Calendar->selectedDate(), QDate(2001, 1, 2)) << "ready for the next day";
        // An older gap day may be filled; the period end must not move back to it.
        ShowDate(f, QDate(2000, 12, 20));
        Type(f, Scrambled());
        f->Button2Click();
    });
    EXPECT_TRUE(Prompts().texts().isEmpty()) << Prompts().texts().join('|').toStdString();
    EXPECT_EQ(RowCount(), 5);
    EXPECT_EQ(Settings->D2, QStringLiteral("01.01.2001"));
    EXPECT_EQ(Settings->Zmena, 1);
    EXPECT_EQ(ST10->DataState, 1);
    EXPECT_EQ(ST10->Tag, 0);

    // The stored 1.1.2001 row must hold C1..C20 in strictly rising order, with Suma equal to their
    // total, which is 775 for Scrambled.
    TTable& t = Draws();
    t.SetFiltered(false);
    ASSERT_TRUE(t.Locate("Datum", QDate(2001, 1, 1)));
    // previous starts at 0, so C1 must be at least 1.
    int previous = 0, sum = 0;
    for (int i = 1; i <= 20; ++i) {
        const int n = t.FieldByName(QStringLiteral("C%1").arg(i)).AsInteger();
        EXPECT_GT(n, previous);
        previous = n;
        sum += n;
    }
    EXPECT_EQ(t.FieldByName("Suma").AsInteger(), sum);
}

// 4.1.2000 already holds a draw, so appending to it raises exactly one prompt, which names the
// date in d.M.yyyy form. The row count, the stored C1 and DataState all stay as they were.
TEST_F(DrawEntryForm, AppendingAStoredDateIsRefused)
{
    ASSERT_TRUE(Start());
    StoreDraws(DailyDraws(QDate(2000, 1, 3), 5));
    TTable& t = Draws();
    t.SetFiltered(false);
    ASSERT_TRUE(t.Locate("Datum", QDate(2000, 1, 4)));
    // Kept to prove that the refused save did not overwrite the existing row.
    const int before = t.FieldByName("C1").AsInteger();
    RunForm(ST10->Doplovndat1, [](TEditData* f) {
        ShowDate(f, QDate(2000, 1, 4));
        Type(f, Scrambled());
        f->Button2Click();
    });
    ASSERT_EQ(Prompts().texts().size(), 1);
    EXPECT_TRUE(Prompts().texts()[0].contains(QStringLiteral("4.1.2000")));
    EXPECT_EQ(RowCount(), 5);
    t.SetFiltered(false);
    ASSERT_TRUE(t.Locate("Datum", QDate(2000, 1, 4)));
    EXPECT_EQ(t.FieldByName("C1").AsInteger(), before);
    EXPECT_EQ(ST10->DataState, 0);
}

// The first save lacks the twentieth number; the second repeats 80 at index 19. Each is refused
// with its own prompt, so there are two prompts and no row.
TEST_F(DrawEntryForm, IncompleteOrRepeatedDrawsAreRefused)
{
    ASSERT_TRUE(Start());
    RunForm(ST10->Doplovndat1, [](TEditData* f) {
        ShowDate(f, QDate(2000, 1, 3));
        auto n = Scrambled();
        Type(f, n);
        // Leaves nineteen filled edits.
        f->Edits[19]->clear();
        f->Button2Click();
        n[19] = n[0];
        Type(f, n);
        f->Button2Click();
    });
    EXPECT_EQ(Prompts().texts().size(), 2);
    EXPECT_EQ(RowCount(), 0);
}

// A form closed without any save leaves D2, Zmena and DataState untouched.
TEST_F(DrawEntryForm, ClosingAnAppendWithoutADrawChangesNothing)
{
    ASSERT_TRUE(Start());
    StoreDraws(DailyDraws(QDate(2000, 1, 3), 5));
    Settings->D2 = QStringLiteral("05.01.2000");
    Settings->Zmena = 0;
    RunForm(ST10->Doplovndat1, [](TEditData*) {});
    EXPECT_EQ(Settings->D2, QStringLiteral("05.01.2000"));
    EXPECT_EQ(Settings->Zmena, 0);
    EXPECT_EQ(ST10->DataState, 0);
}

// With no draws stored, the calendar, LastStoredDate and NewestAtOpening all fall back to today.
TEST_F(DrawEntryForm, AppendOnAnEmptyTableOpensToday)
{
    ASSERT_TRUE(Start());
    RunForm(ST10->Doplovndat1, [](TEditData* f) {
        EXPECT_EQ(f->Calendar->selectedDate(), QDate::currentDate());
        EXPECT_EQ(f->LastStoredDate, QDate::currentDate());
        EXPECT_EQ(f->NewestAtOpening, QDate::currentDate());
    });
}

TEST_F(DrawEntryForm, CorrectionRewritesTheDrawOfTheShownDate)
{
    ASSERT_TRUE(Start());
    StoreDraws(DailyDraws(QDate(2000, 1, 3), 5));
    Settings->Zmena = 0;
    RunForm(ST10->Opravadat1, [](TEditData* f) {
        EXPECT_EQ(f->Calendar->selectedDate(), QDate(2000, 1, 7)) << "opens at the newest draw";
        EXPECT_TRUE(f->Button2->isEnabled());
        EXPECT_FALSE(f->Edits[0]->text().isEmpty());
        ShowDate(f, QDate(2000, 1, 9));
        EXPECT_FALSE(f->Button2->isEnabled()) << "no draw on that day";
        EXPECT_TRUE(f->Edits[0]->text().isEmpty());
        ShowDate(f, QDate(2000, 1, 4));
        EXPECT_TRUE(f->Button2->isEnabled());
        Type(f, Scrambled());
        f->Button2Click();
    });
    EXPECT_TRUE(Prompts().texts().isEmpty());
    EXPECT_EQ(RowCount(), 5);
    EXPECT_EQ(Settings->Zmena, 1) << "a correction makes the draw cache stale";
    TTable& t = Draws();
    t.SetFiltered(false);
    ASSERT_TRUE(t.Locate("Datum", QDate(2000, 1, 4)));
    EXPECT_EQ(t.FieldByName("C1").AsInteger(), 1);
    EXPECT_EQ(t.FieldByName("C20").AsInteger(), 80);
    auto n = Scrambled();
    EXPECT_EQ(t.FieldByName("Suma").AsInteger(), std::accumulate(n.begin(), n.end(), 0));
}

// With no draws, correct and browse each beep instead of opening a form. After that, draws exist
// only on 30–31.12.1998 and 3–4.1.2000, so a 1999 year filter shows none, and browsing beeps a
// third time.
TEST_F(DrawEntryForm, CorrectAndBrowseNeedADraw)
{
    ASSERT_TRUE(Start());
    ST10->Opravadat1->trigger();
    ST10->Prohlendat1->trigger();
    EXPECT_EQ(Prompts().beeps(), 2);
    EXPECT_TRUE(Prompts().modalRuns.empty());

    // A year filter that shows no draw: browsing beeps even though the table holds draws.
    StoreDraws(DailyDraws(QDate(1998, 12, 30), 2));
    StoreDraws(DailyDraws(QDate(2000, 1, 3), 2));
    ST10->DataFilter();
    // findText looks up the 1999 entry, and ComboBox1Change applies it the way a user's pick
    // would.
    ST10->DataTab->ComboBox1->setCurrentIndex(ST10->DataTab->ComboBox1->findText("1999"));
    ST10->ComboBox1Change();
    ST10->Prohlendat1->trigger();
    EXPECT_EQ(Prompts().beeps(), 3);
    EXPECT_TRUE(Prompts().modalRuns.empty());
}

// With Edits[0] holding 17, leaving Edits[5] treats "0" and "00" as blanks to be emptied silently,
// beeps at and empties "81", and keeps "18".
TEST_F(DrawEntryForm, LeavingAnEditChecksIt)
{
    ASSERT_TRUE(Start());
    RunForm(ST10->Doplovndat1, [](TEditData* f) {
        const struct {
            const char* text;
            bool beep;
            bool emptied;
        } cases[] = { { "0", false, true }, { "00", false, true }, { "81", true, true }, { "18", false, false } };
        for (const auto& c : cases) {
            // Every case starts from cleared edits, so numbers left by an earlier case cannot
            // count as repeats.
            for (QLineEdit* e : f->Edits)
                e->clear();
            f->Edits[0]->setText("17");
            const int beeps = Prompts().beeps();
            f->Edits[5]->setText(QString::fromUtf8(c.text));
            f->EditExit(5);
            EXPECT_EQ(Prompts().beeps() - beeps, c.beep ? 1 : 0) << c.text;
            EXPECT_EQ(f->Edits[5]->text().isEmpty(), c.emptied) << c.text;
        }
        // A repeat anywhere makes the edit being left beep and empty.
        f->Edits[12]->setText("17");
        const int beeps = Prompts().beeps();
        f->EditExit(12);
        EXPECT_EQ(Prompts().beeps(), beeps + 1);
        EXPECT_TRUE(f->Edits[12]->text().isEmpty());
    });
}

// In browse mode, Return in the last edit wraps focus to Edits[0]. Typing "a7" rejects the letter
// with a beep and keeps the 7. Return in an empty edit leaves focus where it is.
TEST_F(DrawEntryForm, KeysOfTheNumberEdits)
{
    ASSERT_TRUE(Start());
    StoreDraws(DailyDraws(QDate(2000, 1, 3), 2));
    RunForm(ST10->Prohlendat1, [](TEditData* f) {
        // QTest key events and focusWidget only behave as for a user on a shown, active window.
        f->show();
        QApplication::setActiveWindow(f);
        EXPECT_FALSE(f->Button2->isVisible()) << "browse mode hides the save button";
        f->Edits[19]->setFocus();
        QTest::keyClick(f->Edits[19], Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), f->Edits[0]);
        const int beeps = Prompts().beeps();
        f->Edits[1]->clear();
        QTest::keyClicks(f->Edits[1], "a7");
        EXPECT_EQ(f->Edits[1]->text(), QStringLiteral("7"));
        EXPECT_EQ(Prompts().beeps(), beeps + 1);
        f->Edits[2]->clear();
        f->Edits[2]->setFocus();
        QTest::keyClick(f->Edits[2], Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), f->Edits[2]) << "Enter in an empty edit does nothing";
    });
}

// NumberEditKeyFaults must report nothing for the first, a middle and the last edit. With all
// twenty edits filled, Return in the last one moves focus to Button2, and Return there stores one
// row.
TEST_F(DrawEntryForm, NumberEditsPassKeysWithoutTextAndEnterOnSavePresses)
{
    ASSERT_TRUE(Start());
    StoreDraws(DailyDraws(QDate(2000, 1, 3), 2));
    const int before = RowCount();
    RunForm(ST10->Doplovndat1, [](TEditData* f) {
        for (int i : { 0, 7, 19 })
            EXPECT_EQ(NumberEditKeyFaults(f->Edits[i]), QStringList()) << "edit " << i;
        f->show();
        QApplication::setActiveWindow(f);
        Type(f, Scrambled());
        f->Edits[19]->setFocus();
        QTest::keyClick(f->Edits[19], Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget(), f->Button2);
        QTest::keyClick(f->Button2, Qt::Key_Return);
    });
    EXPECT_EQ(RowCount(), before + 1) << "Enter on the focused save button stores the draw";
}

// With draws on 3.1 and 4.1.2000, the form opens on 5.1. The first click stores that day and moves
// to 6.1. The second click finds empty edits and stores nothing, with no prompt and no beep, so
// exactly one row is added.
TEST_F(DrawEntryForm, ADoubleClickOnSaveStoresTheDayOnceAndLeavesTheNextDayAlone)
{
    ASSERT_TRUE(Start());
    StoreDraws(DailyDraws(QDate(2000, 1, 3), 2));
    const int before = RowCount();
    const int beeps = Prompts().beeps();
    RunForm(ST10->Doplovndat1, [](TEditData* f) {
        Type(f, Scrambled());
        DoubleClickAsAUser(f->Button2);
        EXPECT_EQ(f->ShownDate, QDate(2000, 1, 6)) << "the next day waits, empty";
        EXPECT_TRUE(f->Edits[0]->text().isEmpty());
    });
    EXPECT_TRUE(Prompts().texts().isEmpty()) << Prompts().texts().join('|').toStdString();
    EXPECT_EQ(Prompts().beeps(), beeps);
    EXPECT_EQ(RowCount(), before + 1);
}

// Going one month back from 31.3.2000 lands on 28.2, even though 2000 has a 29 February. Going
// forward again gives 28.3, not the original 31st.
TEST_F(DrawEntryForm, MonthArrowsReshowTheDate)
{
    ASSERT_TRUE(Start());
    RunForm(ST10->Doplovndat1, [](TEditData* f) {
        ShowDate(f, QDate(2000, 3, 31));
        f->SpinButton1DownClick();
        EXPECT_EQ(f->ShownDate, QDate(2000, 2, 28));
        EXPECT_EQ(f->Label4->text(), QStringLiteral("Únor"));
        f->SpinButton1UpClick();
        EXPECT_EQ(f->ShownDate, QDate(2000, 3, 28));
    });
}

// 300 consecutive days from 5.1.1998 end on 31.10.1998, all within 1998. Each draw is reversed
// before typing, so the edits receive the numbers in the reverse of their DailyDraws order.
TEST_F(DrawEntryForm, AFewHundredDrawsThroughTheForm)
{
    ASSERT_TRUE(Start());
    const auto draws = DailyDraws(QDate(1998, 1, 5), 300, 11);
    RunForm(ST10->Doplovndat1, [&draws](TEditData* f) {
        for (const StoredDraw& d : draws) {
            ShowDate(f, d.date);
            std::array<int, 20> n = d.numbers;
            std::reverse(n.begin(), n.end());
            Type(f, n);
            f->Button2Click();
        }
    });
    EXPECT_TRUE(Prompts().texts().isEmpty()) << Prompts().texts().join('|').toStdString();
    EXPECT_EQ(RowCount(), 300);
    EXPECT_EQ(Settings->D2, FormatDate(draws.back().date));
    // The years of the new draws are offered by the filter at once.
    EXPECT_EQ(ST10->DataTab->ComboBox1->findText("1998"), ST10->DataTab->ComboBox1->count() - 1);
    EXPECT_EQ(ST10->DataTab->ComboBox1->currentIndex(), 0);
}

// New draws appended through the form are evaluated against the open bets at once.
TEST_F(DrawEntryForm, AppendingDrawsBooksTheOpenBets)
{
    // Eva has 100 in both FondP and Stav, and one bet for 1.1.2001 on 80 and 5. Saving that day
    // with Scrambled, which holds both numbers, raises Stav by 500 and sets the bet's Projeto
    // flag. The status bar then shows the game title again.
    ASSERT_TRUE(Start());
    StoreDraws(DailyDraws(QDate(2000, 12, 29), 3));
    StorePrize(2, 2, 50);
    TTable& p = DataM->Hraci;
    p.Append();
    p.FieldByName("Jmeno").SetAsString("Eva");
    p.FieldByName("FondP").SetAsInteger(100);
    p.FieldByName("Stav").SetAsInteger(100);
    p.Post();
    TTable& b = DataM->Sazky;
    b.Append();
    b.FieldByName("Jmeno").SetAsString("Eva");
    b.FieldByName("Cislo").SetAsInteger(1);
    b.FieldByName("Datum").SetAsDate(QDate(2001, 1, 1));
    b.FieldByName("C1").SetAsInteger(80);
    b.FieldByName("C2").SetAsInteger(5);
    b.FieldByName("Sazka").SetAsString("H 10");
    b.FieldByName("Opakovat").SetAsInteger(1);
    b.FieldByName("Losovat").SetAsInteger(1);
    b.FieldByName("Sance").SetAsString("N");
    b.Post();
    RunForm(ST10->Doplovndat1, [](TEditData* f) {
        Type(f, Scrambled()); // holds 80 and 5
        f->Button2Click();
    });
    p.Locate("Jmeno", QString("Eva"));
    EXPECT_EQ(p.FieldByName("Stav").AsLargeInt(), 100 + 500);
    b.SetFiltered(false);
    b.First();
    EXPECT_TRUE(b.FieldByName("Projeto").AsBoolean());
    EXPECT_EQ(ST10->StatusBar->panelText(0), QStringLiteral("Šťastných 10"));
}
