/*
 * Tests AnalyseChosenNumbers against a six-draw fixture, with the numbers in each row and column
 * worked out by hand. Each test builds the fixture afresh and weights the points by frequency
 * alone. The tests check the per-number rows, the row for the chosen numbers drawn together and
 * the dated lines of those joint draws. They also check the helpers that read the chosen numbers
 * from edit texts, find the first bad one and pad a date for a together line.
 */
#include "st10/OwnAnalysis.h"

#include "platform/Dates.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
// Six draws, newest first: 61..78 in every draw, the chosen 1 and 2 in some, fillers elsewhere.
DrawList fixtureDraws()
{
    // Index 0 is the newest draw. Number 1 falls in draws 0, 1 and 3, and number 2 in draws 0, 3
    // and 4. Number 3 is never drawn, 41 falls only in draw 1 and 42 only in draw 2.
    const std::vector<std::set<int>> extra = { { 1, 2 }, { 1, 41 }, { 42, 43 }, { 1, 2 }, { 2, 44 }, { 45, 46 } };
    DrawList draws;
    // Each older draw lies three days before the one after it, so the draws run from 10 March back
    // to 25 February.
    const double newest = DateToDays(QDate(2020, 3, 10));
    for (size_t d = 0; d < extra.size(); ++d) {
        DrawRecord r;
        r.datum = newest - 3 * double(d);
        std::set<int> numbers = extra[d];
        for (int n = 61; n <= 78; ++n)
            numbers.insert(n);
        int i = 0;
        // A std::set iterates in ascending order, so c gets all 20 numbers sorted: the two extras
        // plus 61..78.
        for (int n : numbers)
            r.c[size_t(i++)] = uint8_t(n);
        draws.push_back(r);
    }
    return draws;
}

// With only cet at 100 and the other weights at zero, the last column of each row rests on
// frequency alone.
PointsWeights frequencyOnly()
{
    PointsWeights w;
    w.cet = 100;
    w.nep = 0;
    w.zas = 0;
    w.rozdil = 0;
    return w;
}

QString date(int y, int m, int d)
{
    return FormatShortDate(QDate(y, m, d));
}
} // namespace

TEST(OwnAnalysis, TwoNumbersWorkedByHand)
{
    // Number 1 is drawn 3 times in six draws and number 2 is too, so the two rows match except in
    // their sixth column.
    const ChosenAnalysis a = AnalyseChosenNumbers(fixtureDraws(), { 1, 2 }, frequencyOnly());
    ASSERT_EQ(a.rows.size(), 2u);
    // Number 1: gaps 0, 0, 1, 2.
    EXPECT_EQ(ChosenRowTexts(a.rows[0]),
        QStringList({ "3", "0", QLocale().toString(0.75), "2", QLocale().toString(0.829), "2", "620" }));
    // Number 2: gaps 0, 2, 0, 1.
    EXPECT_EQ(ChosenRowTexts(a.rows[1]),
        QStringList({ "3", "0", QLocale().toString(0.75), "2", QLocale().toString(0.829), "1", "620" }));
    // Together in draws 0 and 3: values 0, 2, 2.
    EXPECT_EQ(ChosenRowTexts(a.together),
        QStringList({ "2", "0", QLocale().toString(1.333), "2", QLocale().toString(0.943), "1", "0" }));
    const QString eleven(11, QLatin1Char(' '));
    EXPECT_EQ(a.togetherLines,
        QStringList({ date(2020, 3, 11) + QString(9, ' ') + "0     xxx", date(2020, 3, 10) + QString(9, ' ') + "2",
            date(2020, 3, 1) + eleven + "2" }));
}

// The row shows -1 for the never-drawn number, but the together row shows 6, the count of draws,
// in the same column.
TEST(OwnAnalysis, ANumberNeverDrawn)
{
    const ChosenAnalysis a = AnalyseChosenNumbers(fixtureDraws(), { 3 }, frequencyOnly());
    ASSERT_EQ(a.rows.size(), 1u);
    EXPECT_EQ(ChosenRowTexts(a.rows[0]), QStringList({ "0", "-1", "6", "0", "0", "0", "540" }));
    // Never together: Četnost 0, Nepadlo N, the rest 0; one line ending in N.
    EXPECT_EQ(ChosenRowTexts(a.together), QStringList({ "0", "6", "0", "0", "0", "0", "0" }));
    ASSERT_EQ(a.togetherLines.size(), 1);
    EXPECT_TRUE(a.togetherLines[0].endsWith(QStringLiteral(" 6")));
}

TEST(OwnAnalysis, OneNumberMatchesItsTogetherRow)
{
    const ChosenAnalysis a = AnalyseChosenNumbers(fixtureDraws(), { 1 }, frequencyOnly());
    const QStringList own = ChosenRowTexts(a.rows[0]);
    const QStringList all = ChosenRowTexts(a.together);
    // Only these columns are compared: with a single chosen number they must be equal, while
    // columns 3 and 6 are left out.
    for (int c : { 0, 1, 2, 4, 5 })
        EXPECT_EQ(own[c], all[c]) << c;
}

TEST(OwnAnalysis, NumbersNeverTogether)
{
    // 41 and 42 are never in one draw.
    const ChosenAnalysis a = AnalyseChosenNumbers(fixtureDraws(), { 41, 42 }, frequencyOnly());
    EXPECT_EQ(ChosenRowTexts(a.together), QStringList({ "0", "6", "0", "0", "0", "0", "0" }));
    // 41 alone is drawn once, in draw 1, which gives count 1 and 1 in the second column.
    EXPECT_EQ(ChosenRowTexts(a.rows[0]).mid(0, 2), QStringList({ "1", "1" }));
}

TEST(OwnAnalysis, ChosenNumbersStopAtTheFirstEmptyEdit)
{
    // Reading stops at the first empty or "0" text, so 40 after the gap is dropped and a leading
    // empty text gives no numbers.
    EXPECT_EQ(ChosenNumbersOf({ "5", "17", "", "40", "", "", "", "", "", "" }), (std::vector<int> { 5, 17 }));
    EXPECT_EQ(ChosenNumbersOf({ "", "17" }), std::vector<int> {});
    EXPECT_EQ(ChosenNumbersOf({ "5", "0", "7" }), std::vector<int> { 5 });
}

TEST(OwnAnalysis, BadChosenNumbers)
{
    // Zeros count as unfilled slots and pass. 81 is out of range at index 1, and the repeated 5 is
    // reported at its second place, index 3.
    EXPECT_EQ(FirstBadChosenNumber({ 5, 17, 0, 0 }), std::nullopt);
    EXPECT_EQ(FirstBadChosenNumber({ 5, 81 }), 1);
    EXPECT_EQ(FirstBadChosenNumber({ 5, 0, 0, 5 }), 3);
    EXPECT_EQ(FirstBadChosenNumber({ 0, 0, 0 }), std::nullopt);
}

TEST(OwnAnalysis, TogetherLineFill)
{
    QString fill;
    // The padding shrinks as the date grows: 8 characters take 11 spaces, 9 take 9, 10 take 7, and
    // a single character also gets 7.
    EXPECT_EQ(TogetherLine("1.1.2020", fill), "1.1.2020" + QString(11, ' '));
    EXPECT_EQ(TogetherLine("10.1.2020", fill), "10.1.2020" + QString(9, ' '));
    EXPECT_EQ(TogetherLine("10.10.2020", fill), "10.10.2020" + QString(7, ' '));
    EXPECT_EQ(TogetherLine("x", fill), "x" + QString(7, ' '));
}
