/*
 * Exercises the window that counts how often up to ten typed numbers fell in a period of draw
 * history. Each test sets a period with St10Period, fills the edits with enter(), then calls the
 * window's handlers directly and reads the grid and the prompt log. A fake clipboard stands behind
 * the global St10ChosenNumbersClipboard only while an InstalledClipboard lives, so the other tests
 * see no clipboard at all.
 */
#include "st10/F_Vlastni.h"

#include "StatFixture.h"
#include "StatOracle.h"
#include "support/FakeGame.h"
#include "support/KeyChecks.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace
{
struct FakeClipboard : ChosenNumbersClipboard {
    int rows = 0;
    int cap = 5000;
    int fullShown = 0;
    // Every store call as (numbers, replace), in call order.
    std::vector<std::pair<std::vector<int>, bool>> stored;
    int rowCount() const override { return rows; }
    int capacity() const override { return cap; }
    void showFull() override { ++fullShown; }
    void store(const std::vector<int>& numbers, bool replace) override
    {
        stored.push_back({ numbers, replace });
        // A replacing store leaves one row and an appending one adds a row, so rowCount follows
        // what the window wrote.
        rows = replace ? 1 : rows + 1;
    }
};

struct InstalledClipboard {
    FakeClipboard clip;
    InstalledClipboard() { St10ChosenNumbersClipboard = &clip; }
    // Cleared so the next test starts with no clipboard and no pointer outlives clip.
    ~InstalledClipboard() { St10ChosenNumbersClipboard = nullptr; }
};

void enter(TVlastni& w, const QStringList& numbers)
{
    // All ten edits are set, those past the list to empty text, so only the given numbers stand in
    // the window.
    for (int i = 0; i < 10; ++i)
        w.Edits[size_t(i)]->setText(i < numbers.size() ? numbers[i] : QString());
}

QString cell(const TVlastni& w, int r, int c)
{
    // The grid must already have an item in that cell.
    return w.StringGrid1->item(r, c)->text();
}
} // namespace

TEST(Vlastni, ComputesTheChosenNumbers)
{
    St10Period period(oracle::RandomHistory(200, 7));
    TVlastni w;
    // With the third edit empty, 40 in the fourth is not counted: only 5 and 17 are chosen.
    enter(w, { "5", "17", "", "40" });
    w.Button2Click();
    ASSERT_EQ(w.ChosenCount(), 2);
    EXPECT_TRUE(w.StringGrid1->isVisibleTo(&w));
    EXPECT_TRUE(w.ComboBox1->isVisibleTo(&w));
    EXPECT_EQ(cell(w, 0, 0), QStringLiteral("Všechny"));
    EXPECT_EQ(cell(w, 1, 0), QStringLiteral("číslo 5"));
    EXPECT_EQ(cell(w, 2, 0), QStringLiteral("číslo 17"));
    EXPECT_EQ(cell(w, 3, 0), QString());
    int held = 0;
    for (const DrawRecord& d : period.draws)
        held += std::count(d.c.begin(), d.c.begin() + 20, uint8_t(5));
    EXPECT_EQ(cell(w, 1, 1), QString::number(held));
    // The combo holds one entry more than the count in the Všechny row.
    EXPECT_EQ(w.ComboBox1->count(), cell(w, 0, 1).toInt() + 1);
    EXPECT_EQ(w.ComboBox1->currentIndex(), 0);
    EXPECT_FALSE(w.PB1->isVisible());
}

TEST(Vlastni, NoNumberLeavesTheWindowCollapsed)
{
    St10Period period(oracle::RandomHistory(20, 7));
    TVlastni w;
    w.Button2Click();
    EXPECT_EQ(w.ChosenCount(), 0);
    EXPECT_FALSE(w.StringGrid1->isVisibleTo(&w));
    EXPECT_FALSE(w.Button3->isEnabled());
}

TEST(Vlastni, TheComputationRefusesBadNumbersItself)
{
    // Alt+V runs the computation while a repeated or too large number is still in its edit.
    St10Period period(oracle::RandomHistory(20, 7));
    for (const QStringList& numbers : { QStringList { "5", "5" }, QStringList { "5", "81" } }) {
        TVlastni w;
        enter(w, numbers);
        // Each bad number costs exactly one beep, and only the offending second edit is emptied.
        const int beeps = Prompts().beeps();
        w.Button2Click();
        EXPECT_EQ(w.ChosenCount(), 0) << numbers.join(',').toStdString();
        EXPECT_EQ(Prompts().beeps(), beeps + 1);
        EXPECT_TRUE(w.Edits[1]->text().isEmpty());
        EXPECT_EQ(w.Edits[0]->text(), QStringLiteral("5"));
    }
}

TEST(Vlastni, LeavingAnEditChecksIt)
{
    St10Period period(oracle::RandomHistory(20, 7));
    TVlastni w;
    auto leave = [](QLineEdit* e) {
        // A synthetic focus loss, since the window checks a number when its edit is left;
        // processEvents lets any queued work run before the checks.
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(e, &out);
        QApplication::processEvents();
    };
    w.Edits[0]->setText("12");
    leave(w.Edits[0]);
    w.Edits[1]->setText("12"); // a repeat
    const int beeps = Prompts().beeps();
    leave(w.Edits[1]);
    EXPECT_TRUE(w.Edits[1]->text().isEmpty());
    EXPECT_EQ(Prompts().beeps(), beeps + 1);
    // Emptying "00" adds no beep: the count rises by two in all, for the repeat and the letter.
    w.Edits[2]->setText("00");
    leave(w.Edits[2]);
    EXPECT_TRUE(w.Edits[2]->text().isEmpty());
    w.Edits[3]->setText("80");
    leave(w.Edits[3]);
    // 80 is accepted and stored in ChosenNumbers at the edit's index.
    EXPECT_EQ(w.Edits[3]->text(), QStringLiteral("80"));
    EXPECT_EQ(w.ChosenNumbers[3], 80);
    // A key other than a digit is dropped with a beep.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(w.Edits[4], &key);
    EXPECT_TRUE(w.Edits[4]->text().isEmpty());
    EXPECT_EQ(Prompts().beeps(), beeps + 2);
}

TEST(Vlastni, NumberEditsPassTabEscAndKeysWithoutText)
{
    St10Period period(oracle::RandomHistory(20, 7));
    TVlastni w;
    for (size_t i = 0; i < w.Edits.size(); ++i)
        EXPECT_EQ(NumberEditKeyFaults(w.Edits[i]), QStringList()) << "edit " << i;
    // Shown and active, so keyClick reaches the focused edit and focus can move.
    w.show();
    QApplication::setActiveWindow(&w);
    w.Edits[0]->setFocus();
    w.Edits[0]->setText("5");
    const int beeps = Prompts().beeps();
    QTest::keyClick(w.Edits[0], Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w.Edits[1]) << "Tab moves to the next number";
    EXPECT_EQ(w.Edits[0]->text(), QStringLiteral("5"));
    QTest::keyClick(w.Edits[1], Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible()) << "Esc closes the window";
    // Neither Tab nor Esc beeps.
    EXPECT_EQ(Prompts().beeps(), beeps);
}

TEST(Vlastni, ClipboardInsertUsesTheComputedNumbers)
{
    St10Period period(oracle::RandomHistory(30, 7));
    TVlastni w;
    // Before any computation the insert only reports that nothing was computed.
    w.Vloitdoschrnky1Click();
    EXPECT_EQ(Prompts().texts().last(), NoComputationText);

    enter(w, { "3", "9" });
    w.Button2Click();
    w.Vloitdoschrnky1Click(); // no clipboard in this build: said so
    EXPECT_EQ(Prompts().texts().last(), ClipboardMissingText);

    InstalledClipboard installed;
    // The insert takes the numbers of the last computation, 3 and 9, not the edits' present text.
    enter(w, { "44", "45", "46" }); // typed after the computation: not what the grid shows
    w.Vloitdoschrnky1Click(); // an empty clipboard is filled without asking
    ASSERT_EQ(installed.clip.stored.size(), 1u);
    EXPECT_EQ(installed.clip.stored[0].first, (std::vector<int> { 3, 9 }));
    EXPECT_TRUE(installed.clip.stored[0].second);

    // Once rows are stored the window asks; the answer mrNo appends, with replace false.
    Prompts().answers = { mrNo };
    w.Vloitdoschrnky1Click();
    ASSERT_EQ(installed.clip.stored.size(), 2u);
    EXPECT_FALSE(installed.clip.stored[1].second);
    EXPECT_EQ(Prompts().texts().last(), OverwriteClipboardQuestion);

    // mrCancel stores nothing.
    Prompts().answers = { mrCancel };
    w.Vloitdoschrnky1Click();
    EXPECT_EQ(installed.clip.stored.size(), 2u);

    // A clipboard at capacity shows its full notice and stores nothing.
    installed.clip.rows = installed.clip.cap;
    w.Vloitdoschrnky1Click();
    EXPECT_EQ(installed.clip.fullShown, 1);
    EXPECT_EQ(installed.clip.stored.size(), 2u);
}
