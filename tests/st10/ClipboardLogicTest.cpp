/*
 * Checks the clipboard logic: the ClipboardVersions history, which keeps five stored row sets plus
 * a work buffer and lets the user browse older and newer ones, and the free functions that search,
 * filter, sort, randomise, tally and export ClipboardRows. Versions are built from one-row sets
 * tagged by their first number so TagOf can name what each slot holds. Firsts packs each row's
 * first two numbers as first × 100 + second, so the order of a whole list compares as one vector.
 */
#include "st10/ClipboardLogic.h"
#include "support/ClipboardRows.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <set>

namespace
{
// A version told apart by its single row's first number.
ClipboardRows Tagged(int tag)
{
    return { Row({ tag }) };
}

int TagOf(const ClipboardVersions& v, int version)
{
    // An empty slot gives −1, which no tag equals, so a missing version fails its check.
    return v.count(version) ? v.rows(version)[0].Numbers[0] : -1;
}

std::vector<int> Firsts(const ClipboardRows& rows)
{
    std::vector<int> out;
    for (const ClipboardRecord& r : rows)
        out.push_back(r.Numbers[0] * 100 + r.Numbers[1]);
    return out;
}
} // namespace

TEST(ClipboardVersions, StoresKeepFiveVersions)
{
    ClipboardVersions v { St10ClipboardShape };
    v.store(Tagged(1));
    EXPECT_FALSE(v.canShowOlder()) << "one change leaves version 1 without rows";
    v.store(Tagged(2));
    EXPECT_TRUE(v.canShowOlder());
    // Six stores go into five slots: slot 0 holds the newest and slot 4 the second store's tag 2.
    for (int t = 3; t <= 6; ++t)
        v.store(Tagged(t));
    // The sixth store dropped the first.
    EXPECT_EQ(TagOf(v, 0), 6);
    EXPECT_EQ(TagOf(v, 1), 5);
    EXPECT_EQ(TagOf(v, 4), 2);
    EXPECT_EQ(v.count(5), 0) << "the work buffer holds nothing between operations";
}

TEST(ClipboardVersions, ChangeWhileAnEarlierVersionIsShown)
{
    // Former versions 0..4 hold the tags 10..14; after showing c and storing 99:
    struct Case {
        int shown;
        std::array<int, 5> expected;
    } cases[] = {
        { 0, { 99, 10, 11, 12, 13 } },
        { 1, { 99, 11, 10, 12, 13 } },
        { 2, { 99, 12, 10, 11, 13 } },
        { 3, { 99, 13, 10, 11, 12 } },
        { 4, { 99, 14, 10, 11, 12 } },
    };
    for (const Case& k : cases) {
        ClipboardVersions v { St10ClipboardShape };
        // Storing 14 down to 10 leaves 10 in version 0 and 14 in version 4.
        for (int t = 14; t >= 10; --t)
            v.store(Tagged(t));
        for (int i = 0; i < k.shown; ++i)
            ASSERT_TRUE(v.showOlder());
        v.store(Tagged(99));
        // Storing always returns the view to version 0. The shown set moves to version 1, the rest
        // keep their order, and the oldest of the rest is dropped: showing 2 keeps 12 and drops
        // 14.
        EXPECT_EQ(v.ShownVersion, 0);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(TagOf(v, i), k.expected[size_t(i)]) << "shown " << k.shown << " version " << i;
        EXPECT_EQ(v.count(5), 0);
    }
}

TEST(ClipboardVersions, BrowsingStopsAtTheEnds)
{
    ClipboardVersions v { St10ClipboardShape };
    // Nothing stored yet, so there is no newer version to move to.
    EXPECT_FALSE(v.showNewer());
    v.store(Tagged(1));
    v.store(Tagged(2));
    EXPECT_TRUE(v.showOlder());
    EXPECT_FALSE(v.showOlder()) << "the oldest stored version";
    EXPECT_EQ(v.ShownVersion, 1);
    EXPECT_TRUE(v.showNewer());
    EXPECT_FALSE(v.showNewer());
}

TEST(ClipboardVersions, EmptyClipboardIsStoredAsTheMarker)
{
    ClipboardVersions v { St10ClipboardShape };
    v.store({ ClipboardRecord {} });
    ASSERT_EQ(v.count(0), 1);
    EXPECT_TRUE(v.rows(0)[0].IsEmptyMarker());
    // A win text of nine characters is kept to its first eight.
    v.store({ Row({ 1, 2 }, QStringLiteral("123456789")) });
    EXPECT_EQ(v.rows(0)[0].WinText, QStringLiteral("12345678"));
}

TEST(ClipboardLogic, SameCombination)
{
    // FindSameCombination gives the index of the row with the same numbers and count, or −1; a
    // shorter or longer entry never matches.
    const ClipboardRows rows { Row({ 3, 7, 12 }), Row({ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 }) };
    struct Case {
        std::array<uint8_t, 10> numbers;
        int count;
        int found;
    } cases[] = {
        { { 3, 7, 12 }, 3, 0 },
        { { 3, 7 }, 2, -1 }, // a shorter entry differs
        { { 3, 7, 12, 40 }, 4, -1 },
        { { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 }, 10, 1 },
        { { 1, 2, 3, 4, 5, 6, 7, 8, 9 }, 9, -1 },
    };
    for (const Case& k : cases)
        EXPECT_EQ(FindSameCombination(rows, k.numbers, k.count), k.found) << k.count;
}

TEST(ClipboardLogic, Filters)
{
    const ClipboardRows rows { Row({ 5, 17, 30 }), Row({ 5, 6 }), Row({ 17 }), Row({ 1, 2, 3, 4 }) };
    auto kept = [&](const std::vector<bool>& m, bool drop) { return Firsts(KeepFiltered(rows, m, drop)); };
    // true asks for rows holding all the given numbers, false for any of them. A drop argument of
    // true keeps the rows that do not match.
    EXPECT_EQ(kept(MatchNumberFilter(rows, { 5, 17 }, true), false), (std::vector<int> { 517 }));
    EXPECT_EQ(kept(MatchNumberFilter(rows, { 5, 17 }, false), false), (std::vector<int> { 517, 506, 1700 }));
    EXPECT_EQ(kept(MatchNumberFilter(rows, { 5 }, false), true), (std::vector<int> { 1700, 102 }));
    std::array<bool, 10> counts {};
    // Index k marks rows of k + 1 numbers, so these two select three- and four-number rows.
    counts[2] = counts[3] = true; // 3 and 4 numbers
    EXPECT_EQ(kept(MatchCountFilter(rows, counts), false), (std::vector<int> { 517, 102 }));
    EXPECT_EQ(kept(MatchCountFilter(rows, counts), true), (std::vector<int> { 506, 1700 }));
}

TEST(ClipboardLogic, SortByNumberColumnIgnoresEarlierColumns)
{
    ClipboardRows rows { Row({ 1, 5, 9 }), Row({ 2, 3, 8 }), Row({ 1, 3, 4 }) };
    SortClipboard(rows, 2, false, false);
    // Column 2 is the third number: 4, 8, 9 ascending. Rows starting with 1 are not grouped first.
    EXPECT_EQ(Firsts(rows), (std::vector<int> { 103, 203, 105 }));
    SortClipboard(rows, 2, true, false);
    EXPECT_EQ(Firsts(rows), (std::vector<int> { 105, 203, 103 }));
}

TEST(ClipboardLogic, SortByCountIsStableAndByWinRewritesTheWins)
{
    // A Czech locale so "2,5" parses as a number and wins are written with a decimal comma.
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    ClipboardRows rows { Row({ 1, 2 }), Row({ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 }), Row({ 3, 4 }),
        Row({ 11, 12, 13, 14, 15, 16, 17, 18, 19, 20 }) };
    SortClipboard(rows, SortByCount, true, false);
    // Count descending keeps the original order among ties: the two ten-number rows first, then
    // {1, 2} before {3, 4}.
    EXPECT_EQ(Firsts(rows), (std::vector<int> { 102, 1112, 102, 304 }));
    ClipboardRows wins { Row({ 1 }, QStringLiteral("2,5")), Row({ 2 }), Row({ 3 }, QStringLiteral("10")) };
    SortClipboard(wins, SortByWin, true, false);
    // 10 ranks above 2,5, and the row without a win comes last.
    EXPECT_EQ(Firsts(wins), (std::vector<int> { 300, 100, 200 }));
    EXPECT_EQ(wins[0].WinText, QStringLiteral("10"));
    EXPECT_EQ(wins[2].WinText, QStringLiteral("0")) << "a row without a win shows 0";
    SortClipboard(wins, SortByWin, false, true);
    // Ascending with the last argument true puts the zero row first and writes its win with two
    // decimals.
    EXPECT_EQ(wins[0].WinText, QStringLiteral("0,00"));
}

TEST(ClipboardLogic, RandomRows)
{
    // A fixed seed makes every run draw the same rows.
    std::mt19937 rng(5);
    std::set<int> counts;
    for (int i = 0; i < 300; ++i) {
        // The first 100 rows ask for 6 numbers; 0 lets the count be chosen at random.
        const ClipboardRecord r = RandomClipboardRow(i < 100 ? 6 : 0, rng);
        ASSERT_GE(r.Count, 1);
        ASSERT_LE(r.Count, 10);
        if (i < 100) {
            ASSERT_EQ(r.Count, 6);
        } else {
            counts.insert(r.Count);
        }
        for (int k = 0; k < 10; ++k) {
            if (k < r.Count) {
                ASSERT_GE(r.Numbers[size_t(k)], 1);
                ASSERT_LE(r.Numbers[size_t(k)], 80);
                if (k > 0) {
                    ASSERT_LT(r.Numbers[size_t(k - 1)], r.Numbers[size_t(k)]) << "distinct, ascending";
                }
            } else {
                ASSERT_EQ(r.Numbers[size_t(k)], 0);
            }
        }
    }
    EXPECT_EQ(counts.size(), 10u) << "counts of 1 to 10 occur";
}

TEST(ClipboardLogic, TallyAndExportLines)
{
    ClipboardRecord blank;
    const ClipboardRows rows { Row({ 3, 7, 12 }), Row({ 4, 5, 6 }), Row({ 9 }), blank };
    // Entry k counts rows of k + 1 numbers: one single-number row and two three-number rows.
    const std::array<int, 10> t = TallyClipboardCounts(rows);
    EXPECT_EQ(t[0], 1);
    EXPECT_EQ(t[2], 2);
    EXPECT_EQ(t[9], 0);
    const QString plain = ClipboardExportLine(Row({ 3, 7, 12 }));
    // The numbers fill a padded field before the count; without a win the tail ends in a
    // right-aligned 0, giving 40 characters.
    EXPECT_EQ(plain, QStringLiteral(" 3  7 12") + QString(21, ' ') + QStringLiteral("; 3;      0"));
    EXPECT_EQ(plain.size(), 40);
    EXPECT_EQ(ClipboardExportLine(Row({ 3, 7, 12 }, QStringLiteral("166.66"))),
        QStringLiteral(" 3  7 12") + QString(21, ' ') + QStringLiteral(" ;  3; 166.66"));
}
