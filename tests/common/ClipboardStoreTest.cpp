/*
 * Exercises ClipboardVersions, which holds former clipboard contents, and the row helpers that
 * filter, sort and generate rows. Storing while an older version is shown moves that version just
 * behind the new one, and no sixth version remains. Each filter returns one bool per row;
 * KeepFiltered keeps the matches, or drops them when its flag is set. Sorts must keep equal rows
 * in order, and random rows must keep the shape's limits.
 */
#include "common/ClipboardStore.h"
#include "support/ClipboardRows.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
// A version told apart by its single row's first number.
int TagOf(const ClipboardVersions& v, int version)
{
    // Returns -1 when the version holds no rows, so a missing version never equals a tag.
    return v.count(version) ? v.rows(version)[0].Numbers[0] : -1;
}

std::vector<int> FirstTwo(const ClipboardRows& rows)
{
    std::vector<int> out;
    for (const ClipboardRecord& r : rows)
        out.push_back(r.Numbers[0] * 100 + r.Numbers[1]);
    return out;
}
} // namespace

TEST(ClipboardStore, EditingABrowsedVersionOfSportkaAnd5ze40)
{
    // Former versions 0..4 hold the tags 10..14; after showing s and storing 40: editing the oldest
    // drops the former current version.
    struct Case {
        // How many times showOlder is called before the new store.
        int shown;
        // The tags expected in versions 0..4 after the store.
        std::array<int, 5> expected;
    } cases[] = {
        { 0, { 40, 10, 11, 12, 13 } },
        { 1, { 40, 11, 10, 12, 13 } },
        { 2, { 40, 12, 10, 11, 13 } },
        { 3, { 40, 13, 10, 11, 12 } },
        { 4, { 40, 14, 11, 12, 13 } },
    };
    for (const ClipboardShape* shape : { &SportkaClipboardShape, &Ze40ClipboardShape })
        for (const Case& k : cases) {
            ClipboardVersions v(*shape);
            // Storing 14 first and 10 last leaves 10 as version 0 and 14 as version 4.
            for (int t = 14; t >= 10; --t)
                v.store({ Six({ t, 20, 21, 22, 23, 24 }) });
            for (int i = 0; i < k.shown; ++i)
                ASSERT_TRUE(v.showOlder());
            // From shown version 2 the result is 40, then the shown 12, then 10, 11 and 13 in
            // their old order, with 14 gone. When version 4 is shown, 14 moves up and 10, the
            // former version 0, is dropped instead.
            v.store({ Six({ 40, 41, 42, 43, 44, 45 }) });
            // Storing returns the view to the newest version.
            EXPECT_EQ(v.ShownVersion, 0);
            for (int i = 0; i < 5; ++i)
                EXPECT_EQ(TagOf(v, i), k.expected[size_t(i)]) << "shown " << k.shown << " version " << i;
            EXPECT_EQ(v.count(5), 0);
        }
}

TEST(ClipboardStore, SportkaVersionKeepsOneTierCharacterAndTheEmptyMarker)
{
    ClipboardVersions v(SportkaClipboardShape);
    v.store({ Six({ 1, 2, 3, 4, 5, 6 }, QStringLiteral("35")) });
    // The Sportka shape keeps only "3" of "35", and the store fills in the sum 1+2+3+4+5+6 = 21.
    EXPECT_EQ(v.rows(0)[0].WinText, QStringLiteral("3"));
    EXPECT_EQ(v.rows(0)[0].Suma, 21);
    // A default record is stored as the empty marker.
    v.store({ ClipboardRecord {} });
    ASSERT_EQ(v.count(0), 1);
    EXPECT_TRUE(v.rows(0)[0].IsEmptyMarker());
}

TEST(ClipboardStore, SumFilterKeepsRowsOnTheBoundsInBothModes)
{
    // Sums 99, 100, 125, 150, 151.
    const ClipboardRows rows { Six({ 1, 2, 3, 4, 40, 49 }), Six({ 1, 2, 3, 4, 41, 49 }), Six({ 1, 2, 3, 25, 45, 49 }),
        Six({ 1, 2, 26, 25, 47, 49 }), Six({ 1, 2, 26, 25, 48, 49 }) };
    ASSERT_EQ(rows[0].Suma, 99);
    ASSERT_EQ(rows[4].Suma, 151);
    // With bounds 100 and 150, keep mode keeps 100, 125 and 150, so both bounds match.
    EXPECT_EQ(FirstTwo(KeepFiltered(rows, MatchSumFilter(rows, 100, 150, false), false)).size(), 3u);
    // In drop mode 100 and 150 survive beside 99 and 151; only 125, strictly inside the bounds, is
    // dropped.
    const ClipboardRows dropped = KeepFiltered(rows, MatchSumFilter(rows, 100, 150, true), true);
    ASSERT_EQ(dropped.size(), 4u);
    for (const ClipboardRecord& r : dropped)
        EXPECT_NE(r.Suma, 125);
}

TEST(ClipboardStore, ParityAndNumberFilters)
{
    const ClipboardRows rows { Six({ 2, 4, 6, 8, 10, 12 }), Six({ 1, 3, 5, 7, 9, 11 }), Six({ 1, 2, 3, 4, 5, 6 }) };
    EXPECT_EQ(EvenCount(rows[0]), 6);
    EXPECT_EQ(EvenCount(rows[1]), 0);
    // Index k ticks rows with k even numbers, from 0 to 10. Ticking 3 matches only 1..6, which
    // holds 2, 4 and 6.
    std::array<bool, 11> evens {};
    evens[3] = true; // "3:3"
    EXPECT_EQ(MatchParityFilter(rows, evens), (std::vector<bool> { false, false, true }));
    // Nothing ticked: every row dropped without "Vyřadit", every row kept with it.
    EXPECT_TRUE(KeepFiltered(rows, MatchParityFilter(rows, {}), false).empty());
    EXPECT_EQ(KeepFiltered(rows, MatchParityFilter(rows, {}), true).size(), 3u);
    // "Společně" asks for every entered number; a number entered twice counts twice.
    EXPECT_EQ(MatchNumberFilter(rows, { 2, 4 }, true), (std::vector<bool> { true, false, true }));
    EXPECT_EQ(MatchNumberFilter(rows, { 2, 3 }, false), (std::vector<bool> { true, true, true }));
    EXPECT_EQ(MatchNumberFilter(rows, { 2, 2 }, true), (std::vector<bool> { true, false, true }));
}

TEST(ClipboardStore, SortByPositionSumAndWinIsStable)
{
    ClipboardRows rows { Six({ 9, 10, 20, 30, 40, 49 }, QStringLiteral("5")), Six({ 1, 2, 20, 30, 40, 48 }),
        Six({ 3, 4, 20, 30, 40, 49 }, QStringLiteral("1")), Six({ 5, 6, 11, 30, 40, 49 }, QStringLiteral("0")) };
    ClipboardRows byThird = rows;
    // Position 3 compares from the third number on: 11 puts 506 first, then 48 against 49 in the
    // last cell puts 102 ahead of 910 and 304.
    SortClipboardRows(byThird, { ClipboardOrder::Position, 3 }, false);
    // Rows 1 and 3 differ only in the first two numbers and keep their order.
    EXPECT_EQ(FirstTwo(byThird), (std::vector<int> { 506, 102, 910, 304 }));
    ClipboardRows bySum = rows;
    // true sorts descending: 158, then 146, then the two sums of 141 in their original order.
    SortClipboardRows(bySum, { ClipboardOrder::Sum }, true);
    // Sums 158, 141, 146, 141: the two of 141 keep their order.
    EXPECT_EQ(FirstTwo(bySum), (std::vector<int> { 910, 304, 102, 506 }));
    ClipboardRows byWin = rows;
    // Ascending by win: 102's empty win counts as 0 and, coming earlier, sits before 506's "0",
    // followed by "1" and "5".
    SortClipboardRows(byWin, { ClipboardOrder::Win }, false);
    // A row never recounted sorts as 0 and keeps its empty win text.
    EXPECT_EQ(FirstTwo(byWin), (std::vector<int> { 102, 506, 304, 910 }));
    EXPECT_TRUE(byWin[0].WinText.isEmpty());
}

TEST(ClipboardStore, RandomRowsOfEachShape)
{
    // A fixed seed keeps the 300 rows per shape the same on every run.
    std::mt19937 rng(7);
    for (const ClipboardShape* shape : { &SportkaClipboardShape, &Ze40ClipboardShape })
        for (int i = 0; i < 300; ++i) {
            const ClipboardRecord r = RandomClipboardRow(*shape, 0, rng);
            ASSERT_EQ(r.Count, shape->numbers);
            std::set<int> seen;
            for (int k = 0; k < shape->numbers; ++k) {
                ASSERT_GE(r.Numbers[size_t(k)], 1);
                ASSERT_LE(r.Numbers[size_t(k)], shape->topNumber);
                if (k > 0) {
                    // Strictly rising cells show the numbers are sorted and distinct.
                    ASSERT_LT(r.Numbers[size_t(k - 1)], r.Numbers[size_t(k)]);
                }
                seen.insert(r.Numbers[size_t(k)]);
            }
            // The cell after the last number stays 0.
            EXPECT_EQ(r.Numbers[size_t(shape->numbers)], 0);
            EXPECT_EQ(r.Suma, RowSum(r));
        }
}
