// The number edits' key rule and the random pick.
#include "shell/dialogs/NumberEdits.h"

#include "support/TestSupport.h"

#include <QKeyEvent>

#include <gtest/gtest.h>

#include <set>

namespace
{
TEST(NumberEdits, OnlyTypedTextThatIsNoDigitIsDropped)
{
    // Each case gives the key, the text its event carries, and whether RejectNonDigit should drop
    // it.
    const struct {
        int key;
        QString text;
        bool dropped;
    } cases[] = {
        { Qt::Key_5, "5", false },
        { Qt::Key_A, "a", true },
        { Qt::Key_Comma, ",", true },
        { Qt::Key_Tab, "\t", false },
        { Qt::Key_Escape, QString(QChar(27)), false },
        { Qt::Key_Backspace, "\b", false },
        { Qt::Key_Left, "", false },
        { Qt::Key_Shift, "", false },
    };
    // Tab, escape, backspace and keys with empty text pass. Only printable non-digit text is
    // dropped, with exactly one beep per drop.
    for (const auto& c : cases) {
        const int beeps = Prompts().beeps();
        QKeyEvent e(QEvent::KeyPress, c.key, Qt::NoModifier, c.text);
        EXPECT_EQ(RejectNonDigit(&e), c.dropped) << c.key;
        EXPECT_EQ(Prompts().beeps(), beeps + (c.dropped ? 1 : 0)) << c.key;
    }
}

TEST(NumberEdits, RandomPickIsDistinctAscendingAndInRange)
{
    for (int round = 0; round < 50; ++round) {
        // Fifty rounds of drawing 10 of 1..80 check order, uniqueness and bounds.
        const std::vector<int> v = DrawDistinctNumbers(10, 80);
        ASSERT_EQ(v.size(), 10u);
        EXPECT_TRUE(std::is_sorted(v.begin(), v.end()));
        EXPECT_EQ(std::set<int>(v.begin(), v.end()).size(), 10u);
        EXPECT_GE(v.front(), 1);
        EXPECT_LE(v.back(), 80);
    }
    // When the count equals the range, every number must be drawn, so the result is fixed.
    EXPECT_EQ(DrawDistinctNumbers(5, 5), std::vector<int>({ 1, 2, 3, 4, 5 }));
}
} // namespace
