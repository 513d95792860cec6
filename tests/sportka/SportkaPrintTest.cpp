/*
 * Checks the printing of a single-number statistic from a six-column grid. A PrintedRows object
 * swaps the report print sink for one that keeps the printed pages, and puts the previous sink
 * back when it goes out of scope, so each test sees only its own print. Detail items are grouped
 * by row and item name, so a test can read both halves of a printed line. One test prints 49 rows
 * twice and expects 25 lines each time; the other shows that a grid under a different statistic
 * title prints nothing.
 */
#include "SportkaFixture.h"

#include "platform/Report.h"
#include "shell/start/SInit.h"
#include "sportka/SStatPrint.h"
#include "support/TestSupport.h"

#include <QTableWidget>

#include <map>
#include <memory>

namespace
{
using SportkaPrint = SportkaTest;

// The printed pages and, per detail row, the text of each named item.
struct PrintedRows {
    std::vector<ReportPage> pages;
    ReportPrintSink before;
    PrintedRows()
    {
        // The sink captures this, so a PrintedRows must outlive any print it records; the
        // destructor restores the sink saved in before.
        before = SetReportPrintSink([this](const TQuickRep&, const std::vector<ReportPage>& p) { pages = p; });
    }
    ~PrintedRows() { SetReportPrintSink(before); }
    std::map<int, std::map<QString, QString>> rows() const
    {
        std::map<int, std::map<QString, QString>> out;
        for (const ReportPage& p : pages)
            for (const ReportItem& i : p.items)
                if (i.row >= 0)
                    out[i.row][i.name] = i.text;
        return out;
    }
    bool hasText(const QString& text) const
    {
        for (const ReportPage& p : pages)
            for (const ReportItem& i : p.items)
                if (i.text == text)
                    return true;
        return false;
    }
};

// Column 0 counts down from 49, so row 0 holds 49 and row 25 holds 24; the other cells hold r * 10
// + c.
std::unique_ptr<QTableWidget> gridOf(int rows)
{
    auto g = std::make_unique<QTableWidget>(rows, 6);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < 6; ++c)
            g->setItem(r, c, new QTableWidgetItem(c == 0 ? QString::number(49 - r) : QString::number(r * 10 + c)));
    return g;
}

TEST_F(SportkaPrint, FortyNineNumbersInTwoHalvesOfTwentyFiveLines)
{
    ASSERT_TRUE(Start());
    Settings->Od[1] = "01.01.1997";
    Settings->Do[1] = "31.12.1997";
    Settings->VypC = 30;
    Settings->VypN = 45;
    Settings->VypZ = 0;
    Settings->VypR = 25;
    const auto grid = gridOf(49);
    // Printing twice checks that the second print replaces the buffer rather than adding to it,
    // giving 25 records each run.
    for (int run = 0; run < 2; ++run) {
        PrintedRows printed;
        ASSERT_TRUE(Tiskstatistikysel1Click(*grid, "Statistika jednoho čísla dle Body"));
        const auto rows = printed.rows();
        ASSERT_EQ(rows.size(), 25u) << "run " << run;
        EXPECT_EQ(rows.at(0).at("StatPor1"), "1.");
        EXPECT_EQ(rows.at(0).at("StatCis1"), "49");
        EXPECT_EQ(rows.at(0).at("StatPor2"), "26.");
        EXPECT_EQ(rows.at(0).at("StatCis2"), "24");
        EXPECT_EQ(rows.at(24).at("StatPor1"), "25.");
        EXPECT_EQ(rows.at(24).at("StatPor2"), "") << "the 25th line has no right half";
        EXPECT_TRUE(printed.hasText("Statistika jednoho čísla dle Body - rozmezí od 01.01.1997 do 31.12.1997"));
        EXPECT_TRUE(printed.hasText("Četnost 30 % - Nepadlo 45 % - Za sebou 0 % - Rozdíl 25 %"));
        EXPECT_EQ(DataS->Table.RecordCount(), 25) << "the buffer holds one print";
    }
}

TEST_F(SportkaPrint, AnotherStatisticIsNotPrinted)
{
    ASSERT_TRUE(Start());
    PrintedRows printed;
    EXPECT_FALSE(Tiskstatistikysel1Click(*gridOf(7), "Statistika dnů v týdnu"));
    EXPECT_TRUE(printed.pages.empty());
}
} // namespace
