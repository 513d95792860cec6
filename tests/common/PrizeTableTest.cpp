/*
 * Checks the prize table over rows of bet size, hit count and rate. PrizeRate scans the rows in
 * order and returns the first match's rate, leaving the cursor on that row, or past the end with 0
 * when nothing matches. PrizeMatrixOf fills a matrix row by row, so a later duplicate overwrites
 * its cell and pairs outside the matrix are dropped. DeleteIncompletePrizeRows removes rows with
 * any empty field and returns how many it removed.
 */
#include "common/PrizeTable.h"
#include "common/Combinations.h"
#include "common/GameTables.h"
#include "platform/ProgramFolder.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{

class PrizeTable : public ::testing::Test
{
protected:
    void SetUp() override { OpenGameTable(t, PrizeTableLayout()); }
    // A row; std::nullopt leaves that field empty.
    void row(std::optional<int> bet, std::optional<int> hit, std::optional<int> rate)
    {
        t.Append();
        if (bet)
            t.FieldByName("Vsazeno").SetAsInteger(*bet);
        if (hit)
            t.FieldByName("Uhodnuto").SetAsInteger(*hit);
        if (rate)
            t.FieldByName("Sazba").SetAsInteger(*rate);
        t.Post();
    }
    TTable t;
};

TEST_F(PrizeTable, DuplicateRowsTheMatrixTakesTheLaterAndTheLookupTheFirst)
{
    row(10, 10, 100000);
    row(5, 3, 2);
    row(10, 10, 200000);
    EXPECT_EQ(PrizeRate(t, 10, 10), 100000);
    EXPECT_EQ(t.RecNo(), 1) << "left on the row found";
    EXPECT_EQ(PrizeMatrixOf(t)[10][10], 200000);
    EXPECT_EQ(PrizeMatrixOf(t)[5][3], 2);
    EXPECT_EQ(PrizeRate(t, 5, 4), 0);
    EXPECT_TRUE(t.Eof()) << "past the last row when nothing matches";
}

TEST_F(PrizeTable, PairsOutOfRangeAreFoundByTheLookupButNotStoredInTheMatrix)
{
    row(12, 3, 77);
    row(3, 11, 5);
    row(0, 0, 9);
    // A bet of 12, a hit of 11 above its bet of 3 and the pair 0/0 leave every cell 0, yet
    // PrizeRate still finds the first two.
    const PrizeMatrix m = PrizeMatrixOf(t);
    for (const auto& line : m)
        for (int32_t v : line)
            EXPECT_EQ(v, 0);
    EXPECT_EQ(PrizeRate(t, 12, 3), 77);
    EXPECT_EQ(PrizeRate(t, 3, 11), 5);
}

TEST_F(PrizeTable, AnEmptyTablePaysNothing)
{
    // An empty table gives no loaded matrix, an all-zero one from PrizeMatrixOf and a rate of 0.
    EXPECT_FALSE(LoadPrizeMatrix(t).has_value());
    EXPECT_EQ(PrizeMatrixOf(t), PrizeMatrix {});
    EXPECT_EQ(PrizeRate(t, 1, 1), 0);
}

TEST_F(PrizeTable, RowsWithAnEmptyFieldAreDeletedAndCompleteRowsStayInTheirOrder)
{
    row(1, 1, 2);
    row(2, 2, std::nullopt);
    row(std::nullopt, 1, 5);
    row(3, 3, 0);
    row(4, std::nullopt, 8);
    row(std::nullopt, std::nullopt, std::nullopt);
    row(5, 5, 300);
    // Four of the seven rows lack a field, the row with no fields among them; a rate of 0 still
    // counts as filled.
    EXPECT_EQ(DeleteIncompletePrizeRows(t), 4);
    ASSERT_EQ(t.RecordCount(), 3);
    const int expected[][3] = { { 1, 1, 2 }, { 3, 3, 0 }, { 5, 5, 300 } };
    int i = 0;
    for (t.First(); !t.Eof(); t.Next(), ++i) {
        EXPECT_EQ(t.FieldByName("Vsazeno").AsInteger(), expected[i][0]);
        EXPECT_EQ(t.FieldByName("Uhodnuto").AsInteger(), expected[i][1]);
        EXPECT_EQ(t.FieldByName("Sazba").AsInteger(), expected[i][2]) << "a rate of 0 is a complete row";
    }
    EXPECT_EQ(DeleteIncompletePrizeRows(t), 0) << "a complete table is left as it is";
    EXPECT_EQ(t.RecordCount(), 3);
}

TEST(PrizeTableCounts, CombinationCountsOfTheBetSizes)
{
    // CombinationCount(n, k) is n choose k: 0 when k exceeds n and n for k = 1; the long-double
    // form gives C(80, 10) exactly.
    EXPECT_EQ(CombinationCount(5, 7), 0u);
    EXPECT_EQ(CombinationCount(20, 10), 184756u);
    for (int n : { 1, 10, 49, 80 })
        EXPECT_EQ(CombinationCount(n, 1), uint64_t(n));
    EXPECT_EQ(CombinationCountReal(80, 10), 1646492110120.0L);
}

} // namespace
