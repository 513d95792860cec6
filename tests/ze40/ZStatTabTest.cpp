// The Statistika tab of 5 ze 40: the single numbers with their sorts and popup, the pages of a
// frequency class, the tuples of a number, the areas and sums, and the missing files.
#include "ZStatFixture.h"
#include "ZStatOracle.h"

#include "common/ByteRecords.h"
#include "common/StatFiles.h"
#include "common/StatSums.h"
#include "platform/Errors.h"
#include "platform/Prompter.h"
#include "platform/Report.h"
#include "reports/F_TiskA.h"
#include "support/TestSupport.h"
#include "ze40/F_ZStatTab.h"
#include "ze40/ZStatViews.h"
#include "ze40/ZStatistics.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPrintPreviewDialog>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <numeric>

namespace
{

// Each test starts from test settings, a current cache of 150 random draws (seed 41, about one in
// five a repeat) and an empty prompt log.
class ZStatTab : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UseTestSettings(settings);
        draws = zoracle::RandomHistoryZ(150, 41, 5);
        UseCurrentDrawCacheZ(settings, draws);
        Prompts().messages.clear();
    }
    // Clears the global Settings pointer so nothing after the test reaches this fixture's settings
    // object.
    void TearDown() override { Settings = nullptr; }
    static void Choose(TZStatistika& t, int type)
    {
        // Picks the statistics kind and runs its change handler at once, as every selection in
        // these tests does.
        t.ComboBox2->setCurrentIndex(type);
        t.ComboBox2Change();
    }
    static QString Cell(const QTableWidget* g, int row, int column)
    {
        // A cell without an item reads as an empty string, so absent cells compare as empty text.
        return g->item(row, column) ? g->item(row, column)->text() : QString();
    }
    TSInit settings;
    DrawList draws;
};

TEST_F(ZStatTab, SingleNumbersSortAndOfferTheirChartsAndPrint)
{
    // The numbers file is computed from the cache before the window opens, so the grid shows its
    // contents.
    ASSERT_EQ(ComputeGlobalAnalysisZ(gzNumbers), StatOutcome::Done);
    TZStatistika t;
    Choose(t, szNumbers);
    EXPECT_EQ(t.Label3->text(), QStringLiteral("Kombinací:      40"));
    t.Button1Click();
    const QTableWidget* g = t.StringGrid1;
    ASSERT_EQ(g->rowCount(), 40);
    ASSERT_EQ(g->columnCount(), 6);
    // Row of number 7: Čís, Čet, Nep, Zas, Rozdíl, Body as the file holds them.
    const QByteArray f = ReadWholeFile(ProgramFile(NumberStatsFileZ));
    // Records are 10 bytes in number order, so number 7 starts at byte 60 and sits in grid row 6
    // before any sort; offsets 2, 4, 5, 6 and 8 hold Nep, Rozdíl, Zas, Četnost and points.
    const ByteReader r(f.constData() + 6 * 10);
    EXPECT_EQ(Cell(g, 6, 0), QStringLiteral("7"));
    EXPECT_EQ(Cell(g, 6, 1), QString::number(r.i16(6)));
    EXPECT_EQ(Cell(g, 6, 2), QString::number(r.i16(2)));
    EXPECT_EQ(Cell(g, 6, 3), QString::number(r.u8(5)));
    EXPECT_EQ(Cell(g, 6, 4), QString::number(r.u8(4)));
    EXPECT_EQ(Cell(g, 6, 5), QString::number(r.i16(8)));

    // Sorting by points descending means each row's points may not exceed those of the row above.
    t.ComboBox7->setCurrentIndex(11); // Body sestupně
    t.ComboBox7Change();
    for (int row = 1; row < 40; ++row)
        EXPECT_GE(Cell(g, row - 1, 5).toInt(), Cell(g, row, 5).toInt()) << row;
    EXPECT_EQ(t.Label25->text(), QStringLiteral("Statistika jednoho čísla dle Body sestupně"));

    // For a single number the popup offers its chart, the frequency chart and the print of the
    // selection, but not the second chart item.
    t.StringGrid1->selectRow(0);
    t.BuildChartPopup(t.StringGrid1);
    EXPECT_TRUE(t.Grafsla1->isVisible());
    EXPECT_EQ(t.Grafsla1->text(), QStringLiteral("Graf čísla ") + Cell(g, 0, 0));
    EXPECT_FALSE(t.Grafsla2->isVisible());
    EXPECT_TRUE(t.Tiskstatistikysel1->isVisible());
    EXPECT_TRUE(t.Grafetnosti1->isVisible());

    // The print shows its preview of the rows in the sorted order; nothing goes to the printer.
    int printed = 0;
    // Pages sent to the printer are counted through a replaced sink that is restored afterwards;
    // the modal script records the preview's title and closes it with OK.
    const ReportPrintSink previous
        = SetReportPrintSink([&](const TQuickRep&, const std::vector<ReportPage>&) { ++printed; });
    QString previewTitle;
    Prompts().modalScripts.push_back([&](QWidget* w) {
        if (qobject_cast<QPrintPreviewDialog*>(w))
            previewTitle = w->windowTitle();
        return mrOk;
    });
    t.Tiskstatistikysel1Click();
    SetReportPrintSink(previous);
    EXPECT_EQ(printed, 0);
    EXPECT_EQ(previewTitle, QStringLiteral("Náhled tisku"));
    // The 40 numbers print in two columns of 20 rows: row 0 holds places 1 and 21, taken from grid
    // rows 0 and 20.
    ASSERT_EQ(PrintBuffer().rowCount(), 20);
    EXPECT_EQ(PrintBuffer().value(0, QStringLiteral("Por1")), QStringLiteral("1."));
    EXPECT_EQ(PrintBuffer().value(0, QStringLiteral("Cis1")), Cell(g, 0, 0));
    EXPECT_EQ(PrintBuffer().value(0, QStringLiteral("Por2")), QStringLiteral("21."));
    EXPECT_EQ(PrintBuffer().value(0, QStringLiteral("Cis2")), Cell(g, 20, 0));
}

/// A pair file whose class 5 holds 30 pairs with Nep 0..29 in file order, among pairs of class 2.
void WritePairFilesZ()
{
    // Walks all 780 pairs in file order; the first 30 whose a+b is not divisible by 3 form class 5
    // with Nep 0..29, and the other 750 form class 2 with Nep from 500.
    QByteArray data;
    int nep = 0, other = 0;
    for (int a = 1; a <= 39; ++a)
        for (int b = a + 1; b <= 40; ++b) {
            const bool inClass = nep < 30 && (a + b) % 3 != 0;
            const uint8_t n[2] = { static_cast<uint8_t>(a), static_cast<uint8_t>(b) };
            AppendCombinationStat(data, n, 2, inClass ? 5 : 2, inClass ? nep++ : 500 + other++);
        }
    WriteFileAtomically(ProgramFile(PairStatsFileZ), data);
    // The class file lists class 2 with 750 pairs and class 5 with 30, using the column widths 4
    // and 14 of the pair classes.
    WriteFileAtomically(
        ProgramFile(PairClassesFileZ), EncodeTupleClasses({ { 2, other }, { 5, 30 } }, 0, false, 4, 14));
}

TEST_F(ZStatTab, AClassIsPagedWithAnEmptyPageAfterAFullLastOne)
{
    WritePairFilesZ();
    TZStatistika t;
    Choose(t, szPairs);
    EXPECT_EQ(t.Label3->text(), QStringLiteral("Kombinací:     780 z     780"));
    ASSERT_EQ(t.ComboBox4->count(), 3); // two classes and "Vše"
    EXPECT_EQ(t.ComboBox4->itemText(1), QStringLiteral("   5             30 x"));
    t.ComboBox4->setCurrentIndex(1);
    t.ComboBox4Change();
    // 30 rows in pages of 15 make 3 pages, the third one empty because the second is full.
    EXPECT_EQ(t.Label5->text(), QStringLiteral("3"));
    t.Button1Click();
    auto neps = [&] {
        std::vector<int> out;
        for (int row = 0; row < t.StringGrid1->rowCount(); ++row)
            out.push_back(Cell(t.StringGrid1, row, 3).toInt());
        return out;
    };
    std::vector<int> first(15), second(15);
    std::iota(first.begin(), first.end(), 0);
    std::iota(second.begin(), second.end(), 15);
    EXPECT_EQ(neps(), first);
    EXPECT_TRUE(t.Button8->isEnabled());
    t.Button8Click();
    EXPECT_EQ(neps(), second);
    t.Button8Click();
    EXPECT_EQ(t.StringGrid1->rowCount(), 0); // the page after a full last one is empty
    EXPECT_FALSE(t.Button8->isEnabled());
    // Button7 steps back to the last page that has rows.
    t.Button7Click();
    EXPECT_EQ(neps(), second);

    // "Vše": every pair in file order.
    t.ComboBox4->setCurrentIndex(2);
    t.ComboBox4Change();
    t.Button1Click();
    EXPECT_EQ(t.StringGrid1->rowCount(), 780);
    EXPECT_FALSE(t.Button8->isEnabled());
}

TEST_F(ZStatTab, ARememberedClassBeyondTheListShowsTheFirstClassRowByRow)
{
    WritePairFilesZ();
    TZStatistika t;
    // Index 7 lies beyond the three entries of this list, so nothing is selected until Button1
    // falls back to the first class.
    t.Panels[0].classItem = 7; // remembered from a longer list
    Choose(t, szPairs);
    ASSERT_EQ(t.ComboBox4->currentIndex(), -1);
    std::vector<int> found;
    // Records each value the progress bar takes while the page is searched.
    QObject::connect(t.Pb1, &QProgressBar::valueChanged, [&](int v) { found.push_back(v); });
    t.Button1Click();
    EXPECT_EQ(t.ComboBox4->currentIndex(), 0);
    ASSERT_EQ(t.StringGrid1->rowCount(), 15);
    EXPECT_EQ(Cell(t.StringGrid1, 0, 2), QStringLiteral("2"));
    // The 750 pairs of class 2 make 51 pages of 15.
    EXPECT_EQ(t.Label5->text(), QStringLiteral("51"));
    EXPECT_TRUE(t.Panel3->isVisibleTo(&t));
    EXPECT_TRUE(t.Button8->isEnabled());
    // "Nalezeno" goes from 0 to the page's rows as they are found.
    std::vector<int> rows(16);
    std::iota(rows.begin(), rows.end(), 0);
    EXPECT_EQ(found, rows);
    EXPECT_EQ(t.Pb1->maximum(), 15);
}

TEST_F(ZStatTab, TuplesOfANumberAndTheDrawOrderedFilesSortedOnShow)
{
    // Only the pair and quintuple files are computed; index 39 of ComboBox8 then lists the 39
    // pairs that hold number 40.
    for (uint8_t mode : { gzPairs, gzQuintuples })
        ASSERT_EQ(ComputeGlobalAnalysisZ(mode), StatOutcome::Done);
    TZStatistika t;
    Choose(t, szPairs);
    t.ComboBox8->setCurrentIndex(39);
    t.ComboBox8Change();
    ASSERT_EQ(t.StringGrid1->rowCount(), 39);
    for (int row = 0; row < 39; ++row) {
        EXPECT_EQ(Cell(t.StringGrid1, row, 0), QString::number(row + 1));
        EXPECT_EQ(Cell(t.StringGrid1, row, 1), QStringLiteral("40"));
    }

    // The quintuples come in draw order; shown, they are sorted by their numbers.
    t.show();
    Choose(t, szQuintuples);
    t.ComboBox4->setCurrentIndex(0);
    t.ComboBox4Change();
    t.Button1Click();
    const QTableWidget* g = t.StringGrid1;
    ASSERT_GT(g->rowCount(), 1);
    ASSERT_EQ(g->columnCount(), 7);
    // Zero-padded numbers joined by spaces compare as text in the same order as the numbers
    // themselves, row against row.
    for (int row = 1; row < g->rowCount(); ++row) {
        QStringList a, b;
        for (int c = 0; c < 5; ++c) {
            a << Cell(g, row - 1, c).rightJustified(2, QLatin1Char('0'));
            b << Cell(g, row, c).rightJustified(2, QLatin1Char('0'));
        }
        EXPECT_LE(a.join(QLatin1Char(' ')), b.join(QLatin1Char(' '))) << row;
    }
    // Quintuples offer their own chart item but not the print of the selection.
    t.StringGrid1->selectRow(0);
    t.BuildChartPopup(t.StringGrid1);
    EXPECT_TRUE(t.Grafsla5->isVisible());
    EXPECT_FALSE(t.Tiskstatistikysel1->isVisible());
}

TEST_F(ZStatTab, AreasSumsAndMissingFiles)
{
    // No analysis has run yet, so choosing triples finds their files missing, says so once and
    // disables Button1.
    TZStatistika t;
    Choose(t, szTriples);
    ASSERT_EQ(Prompts().texts().size(), 1);
    EXPECT_EQ(Prompts().texts()[0], MissingFilesMessage(Ze40StatTypes()[szTriples]));
    EXPECT_FALSE(t.Button1->isEnabled());
    EXPECT_EQ(t.ComboBox2->currentIndex(), szTriples); // told, and the kind stays chosen
    {
        // While the window starts, the kind is cleared without a word.
        TZStatistika s;
        s.Panels[0].type = s.Panels[0].typeItem = szTriples;
        s.StartUp();
        EXPECT_EQ(s.ComboBox2->currentIndex(), -1);
        EXPECT_EQ(Prompts().texts().size(), 1);
    }

    // Areas of 8 make 5 rows; every drawn number falls in exactly one area, so the counts add up
    // to 5 numbers × 150 draws.
    ASSERT_EQ(ComputeAreaOccurrenceZ(8), StatOutcome::Done);
    ASSERT_EQ(ComputeGlobalAnalysisZ(gzSums), StatOutcome::Done);
    Choose(t, 7); // areas of 8
    t.Button1Click();
    ASSERT_EQ(t.StringGrid1->rowCount(), 5);
    EXPECT_EQ(Cell(t.StringGrid1, 1, 0), QStringLiteral("9-16"));
    int total = 0;
    for (int row = 0; row < 5; ++row)
        total += Cell(t.StringGrid1, row, 1).toInt();
    EXPECT_EQ(total, 5 * 150);
    t.ComboBox7->setCurrentIndex(2); // Četnost sestupně
    t.ComboBox7Change();
    for (int row = 1; row < 5; ++row)
        EXPECT_GE(Cell(t.StringGrid1, row - 1, 1).toInt(), Cell(t.StringGrid1, row, 1).toInt());

    // With 150 draws the sum classes end with the Vše item, which lists one row per distinct sum.
    Choose(t, szSums);
    t.ComboBox4->setCurrentIndex(t.ComboBox4->count() - 1); // "Vše" below 1,500 draws
    EXPECT_EQ(t.ComboBox4->currentText(), AllClassesItem);
    t.Button1Click();
    EXPECT_EQ(static_cast<size_t>(t.StringGrid1->rowCount()), ComputeSums(draws).sums.size());
}

TEST(ZStatViews, ClassListsOfferAllBelowTheirLimits)
{
    // A triple class file with one class of 9000; the second argument decides whether Vše is
    // offered, with the limit between 199 and 200, while total sums the class line.
    WriteFileAtomically(ProgramFile(TripleClassesFileZ), QByteArray("   1           9000\r\n"));
    EXPECT_TRUE(ReadClassesZ(szTriples, 199).items.contains(AllClassesItem));
    EXPECT_FALSE(ReadClassesZ(szTriples, 200).items.contains(AllClassesItem));
    EXPECT_EQ(ReadClassesZ(szTriples, 10).total, 9000);
    // A full last page still gets an empty one after it, and an unknown count gives a single page.
    EXPECT_EQ(PageCountZ(30, 15), 3);
    EXPECT_EQ(PageCountZ(31, 15), 3);
    EXPECT_EQ(PageCountZ(7, 15), 2);
    EXPECT_EQ(PageCountZ(std::nullopt, 15), 1);
}

} // namespace
