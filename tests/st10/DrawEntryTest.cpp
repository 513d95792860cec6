/*
 * Tests the draw entry rules without the form: reading an edit's text as a number, the check run
 * when an edit is left, full validation before storing, and the date rules. Draw builds a
 * DrawNumbers from a short list, leaving the other slots zero, which the rules treat as blanks;
 * Ascending fills consecutive numbers.
 */
#include "st10/DrawEntry.h"

#include <gtest/gtest.h>

#include <numeric>

namespace
{
DrawNumbers Draw(std::initializer_list<int> values)
{
    DrawNumbers d {};
    int i = 0;
    for (int v : values)
        d[i++] = static_cast<uint8_t>(v);
    return d;
}

// Ascending(1) gives 1..20 with a sum of 210; Ascending(61) gives 61..80 with a sum of 1410. These
// are the lowest and highest possible draws.
DrawNumbers Ascending(int from)
{
    DrawNumbers d {};
    for (int i = 0; i < DrawSize; ++i)
        d[i] = static_cast<uint8_t>(from + i);
    return d;
}
} // namespace

// Empty text, letters, a sign or three digits read as 0. Any one or two digits read as their value
// even above 80, such as "99", leaving the range check to the other rules.
TEST(DrawEntry, ReadsEditTexts)
{
    const struct {
        const char* text;
        int value;
    } cases[] = { { "", 0 }, { "7", 7 }, { "07", 7 }, { "80", 80 }, { "99", 99 }, { "x", 0 }, { "1a", 0 }, { "-1", 0 },
        { "123", 0 } };
    for (const auto& c : cases)
        EXPECT_EQ(ReadDrawNumber(QString::fromUtf8(c.text)), c.value) << c.text;
}

// Zero slots count as blanks, so several zeros are not a repeat. 81 or 99 in any slot fails, and a
// repeat is found even between the first and last slots.
TEST(DrawEntry, LeavingAnEditChecksRangeAndRepeatsEverywhere)
{
    const struct {
        const char* name;
        DrawNumbers numbers;
        bool ok;
    } cases[] = {
        { "empty", Draw({}), true },
        { "partial distinct", Draw({ 5, 80, 1 }), true },
        { "81 anywhere", Draw({ 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 81 }), false },
        { "99 in first", Draw({ 99 }), false },
        { "repeat far apart", Draw({ 7, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 7 }), false },
        { "several blanks are no repeat", Draw({ 0, 0, 3, 0 }), true },
        { "full valid", Ascending(61), true },
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckDrawNumbers(c.numbers), c.ok) << c.name;
}

TEST(DrawEntry, StoringNeedsTwentyDistinctNumbersInRange)
{
    const struct {
        const char* name;
        DrawNumbers numbers;
        std::optional<DrawRefusal::Kind> refused;
    } cases[] = {
        { "nineteen numbers", Draw({ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19 }),
            DrawRefusal::Incomplete },
        { "81", Draw({ 81, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20 }),
            DrawRefusal::OutOfRange },
        { "repeat", Draw({ 3, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20 }),
            DrawRefusal::Repeated },
        { "lowest", Ascending(1), std::nullopt },
        { "highest", Ascending(61), std::nullopt },
    };
    for (const auto& c : cases) {
        // r starts as Incomplete with an empty message, so a refusal must set a non-empty message
        // for the test to pass.
        DrawRefusal r { DrawRefusal::Incomplete, {} };
        const auto v = ValidateDraw(c.numbers, &r);
        EXPECT_EQ(!v, c.refused.has_value()) << c.name;
        if (c.refused) {
            EXPECT_EQ(r.kind, *c.refused) << c.name;
            EXPECT_FALSE(r.message.isEmpty()) << c.name;
        }
    }
}

// Sorting must keep the total: the unsorted draw and its sorted form both sum to 775.
TEST(DrawEntry, StoredDrawIsAscendingWithItsSum)
{
    DrawNumbers d = Draw({ 80, 5, 3, 10, 44, 12, 79, 1, 2, 60, 61, 62, 33, 34, 35, 70, 71, 72, 20, 21 });
    const auto v = ValidateDraw(d);
    ASSERT_TRUE(v);
    EXPECT_TRUE(std::is_sorted(v->sorted.begin(), v->sorted.end()));
    EXPECT_EQ(v->sum, std::accumulate(d.begin(), d.end(), 0));
    EXPECT_EQ(ValidateDraw(Ascending(1))->sum, 210);
    EXPECT_EQ(ValidateDraw(Ascending(61))->sum, 1410);
}

// Today and a past date are accepted. When correcting, the date passes even though a draw is
// stored on it. Appending onto a stored date gives DateStored, with the date shown as 3.1.2000,
// and the day after today gives DateInFuture.
TEST(DrawEntry, DateRules)
{
    const QDate today(2001, 5, 10);
    EXPECT_FALSE(CheckDrawDate(today, true, false, today));
    EXPECT_FALSE(CheckDrawDate(QDate(1999, 1, 1), true, false, today)) << "filling a gap in the past is allowed";
    EXPECT_FALSE(CheckDrawDate(QDate(1999, 1, 1), false, true, today)) << "a correction keeps its date";
    const auto stored = CheckDrawDate(QDate(2000, 1, 3), true, true, today);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->kind, DrawRefusal::DateStored);
    EXPECT_TRUE(stored->message.contains(QStringLiteral("3.1.2000")));
    const auto future = CheckDrawDate(today.addDays(1), true, false, today);
    ASSERT_TRUE(future);
    EXPECT_EQ(future->kind, DrawRefusal::DateInFuture);
}
