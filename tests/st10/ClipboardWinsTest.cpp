/*
 * Checks how the clipboard tab works out wins: the percent and overview-line texts, the hits of a
 * row in a draw, the prize matrix read from the prize table, and the recount, per-row message and
 * daily overview files built on them. The fixture sets a Czech locale so decimals show with a
 * comma, starts the window, and stores three draws on consecutive days, of which only the first
 * two hold 5. It also sets the period D1..D2 to cover all three days. prize stores one prize-table
 * row, and cell reads the grid as in the other clipboard tests.
 */
#include "st10/ClipboardWins.h"
#include "St10Fixture.h"
#include "st10/F_Clipboard.h"

#include "support/TestSupport.h"

#include "platform/ProgramFolder.h"
#include "shell/start/SInit.h"

#include <QAction>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace
{
/// A draw of 20 numbers: with holds 5, otherwise not.
StoredDraw Draw(const QDate& date, bool with5)
{
    StoredDraw d;
    d.date = date;
    for (int i = 0; i < 20; ++i)
        d.numbers[size_t(i)] = with5 ? i + 1 : i + 21; // 1..20 or 21..40
    // The sum is kept equal to the numbers so the stored draw stays consistent.
    for (int n : d.numbers)
        d.sum += n;
    return d;
}

class ClipboardWins : public St10Test
{
protected:
    void SetUp() override
    {
        // The Czech locale is set before Start so every text the window formats uses the decimal
        // comma.
        QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
        ASSERT_TRUE(Start());
        tab = ST10->Clipboard;
        // Newest first: 5 drawn on the 1st and 2nd, not on the 3rd.
        StoreDraws({ Draw(QDate(2020, 3, 1), true), Draw(QDate(2020, 3, 2), true), Draw(QDate(2020, 3, 3), false) });
        Settings->D1 = "01.03.2020";
        Settings->D2 = "03.03.2020";
        Settings->Zmena = 1;
        Prompts().messages.clear();
    }
    void prize(int bet, int hit, int rate) { StorePrize(bet, hit, rate); }
    QString cell(int r, int c) const
    {
        const QTableWidgetItem* it = ST10->StringGrid3->item(r, c);
        return it ? it->text() : QString();
    }
    TClipboardTab* tab = nullptr;
};
} // namespace

TEST(ClipboardWinTexts, PercentDropsDigitsPastTheSecondDecimal)
{
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    struct Case {
        int64_t win, stakes;
        const char* text;
    } cases[] = {
        { 4, 3, "133,33" },
        { 5, 3, "166,66" },
        { 2, 3, "66,66" },
        { 0, 3, "0" },
        { 3, 2, "150" },
        { 1, 8, "12,5" },
        { 7, 0, "0" },
    };
    for (const Case& k : cases)
        EXPECT_EQ(WinPercentText(k.win, k.stakes), QString::fromUtf8(k.text)) << k.win << "/" << k.stakes;
}

TEST(ClipboardWinTexts, OverviewLines)
{
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    // The combination line shows the win and a whole percent (2 gives 200 %); the clipboard line
    // shows win 5 over stakes 3 as 166,7 %, with one decimal.
    EXPECT_EQ(CombinationWinLine(QDate(2020, 3, 1), 2), QStringLiteral("01.03.2020:        2   200 %"));
    EXPECT_EQ(ClipboardWinLine(QDate(2020, 3, 1), 5, 3), QStringLiteral("01.03.2020:        5    166,7 %"));
}

TEST(ClipboardWinTexts, HitsCountOnlyTheRowsNumbers)
{
    DrawRecord d;
    // The draw holds 1 to 20, so {1, 2, 40} has 2 hits.
    for (int i = 0; i < 20; ++i)
        d.c[size_t(i)] = uint8_t(i + 1);
    EXPECT_EQ(RowHits(Row({ 1, 2, 40 }), d), 2);
    PrizeMatrix m {};
    // The matrix is read as [count of numbers][hits], so a 3-number row with 2 hits wins 7.
    m[3][2] = 7;
    EXPECT_EQ(RowWinInDraw(Row({ 1, 2, 40 }), d, m), 7);
    EXPECT_EQ(RowWinInDraw(ClipboardRecord {}, d, m), 0) << "a row without a count wins nothing";
}

TEST_F(ClipboardWins, PrizeMatrixTakesTheLaterRowAndSkipsPairsOutOfRange)
{
    // LoadPrizeMatrix gives no matrix while the table has no rows.
    EXPECT_FALSE(LoadPrizeMatrix(DataM->Tabulka)) << "an empty table";
    prize(10, 10, 100000);
    prize(12, 1, 5);
    // A second row for the same bet and hit replaces the first, so [10][10] ends at 200000; the
    // row for bet 12 is skipped, and cells with no row stay 0.
    prize(10, 10, 200000);
    const std::optional<PrizeMatrix> m = LoadPrizeMatrix(DataM->Tabulka);
    ASSERT_TRUE(m);
    EXPECT_EQ((*m)[10][10], 200000);
    EXPECT_EQ((*m)[1][1], 0);
}

TEST_F(ClipboardWins, RecountInMultiplesAndPercent)
{
    // One number with one hit pays 2: {5} hits on two days, giving 4, and {70} never hits.
    prize(1, 1, 2);
    tab->SetGridRows({ Row({ 5 }), Row({ 70 }) });
    tab->PRSR();
    tab->Button12Click();
    EXPECT_EQ(cell(0, 11), "4");
    EXPECT_EQ(cell(1, 11), "0");
    EXPECT_EQ(tab->Edit1->text(), "4");
    EXPECT_EQ(tab->Edit2->text(), "66,66") << "4 over 2 rows × 3 days";
    EXPECT_EQ(tab->Versions.rows(0)[0].WinText, "4") << "the wins are stored";
    EXPECT_TRUE(tab->PB3->isHidden());
    EXPECT_FALSE(tab->Button12->isHidden());

    tab->RadioButton6->setChecked(true);
    // Checking RadioButton6 changes nothing shown until the next recount, which gives 4 over 3
    // days, 133,33.
    EXPECT_EQ(cell(0, 11), "4") << "the unit applies at the next recount";
    tab->Button12Click();
    EXPECT_EQ(cell(0, 11), "133,33");
    EXPECT_EQ(tab->SortButtons[11]->text(), "výhry v procentech");
}

TEST_F(ClipboardWins, NothingWithoutPrizesOrPeriod)
{
    tab->SetGridRows({ Row({ 5 }) });
    tab->PRSR();
    // Edit1 is preset so it can be seen to stay untouched when no recount happens.
    tab->Edit1->setText("9");
    tab->Button12Click();
    EXPECT_EQ(cell(0, 11), "") << "an empty prize table changes no win";
    EXPECT_EQ(tab->Edit1->text(), "9");
    EXPECT_FALSE(tab->Edit1->isHidden());
    EXPECT_TRUE(tab->PB3->isHidden());
    EXPECT_TRUE(Prompts().texts().isEmpty());
    // The overviews stop as well, and leave no old overview behind to pass for a new one.
    for (const char* name : { "Schrvyhra.txt", "Komvyhra.txt" })
        WriteFileAtomically(ProgramFile(name), "01.03.2020:        9\r\n");
    ST10->StringGrid3->setCurrentCell(0, 0);
    tab->Schrnky1Click();
    tab->Kombinace1Click();
    for (const char* name : { "Schrvyhra.txt", "Komvyhra.txt" })
        EXPECT_TRUE(ReadWholeFile(ProgramFile(name)).isEmpty()) << name;
    EXPECT_EQ(Prompts().modalRuns.size(), 0u) << "no viewer shows an overview";
}

TEST_F(ClipboardWins, WinOfTheSelectedRow)
{
    prize(1, 1, 2);
    tab->SetGridRows({ Row({ 5 }) });
    tab->PRSR();
    ST10->StringGrid3->setCurrentCell(0, 0);
    // The single row {5} wins 4, and the message gives both that multiple and 133,33 %.
    tab->Vhrakombinace1Click();
    EXPECT_EQ(Prompts().texts(), QStringList { QStringLiteral("Výhra je 4 násobek a to je 133,33 % úspěšnost.") });
}

TEST_F(ClipboardWins, DailyOverviews)
{
    prize(1, 1, 2);
    tab->SetGridRows({ Row({ 5 }), Row({ 6 }) });
    tab->PRSR();
    ST10->StringGrid3->setCurrentCell(0, 0);
    // Unchecked: only winning days are written, newest first, each with the row's win of 2.
    ST10->Ukldatinevherndatumy1->setChecked(false);
    tab->Kombinace1Click();
    EXPECT_EQ(QString::fromUtf8(ReadWholeFile(ProgramFile("Komvyhra.txt"))),
        CombinationWinLine(QDate(2020, 3, 2), 2) + "\r\n" + CombinationWinLine(QDate(2020, 3, 1), 2) + "\r\n");
    // Checked: the day without a win is listed with 0; each other day adds 2 for {5} and 2 for
    // {6}, giving 4 over stakes of 2 rows.
    ST10->Ukldatinevherndatumy1->setChecked(true);
    tab->Edit1->setText("8");
    tab->Schrnky1Click();
    EXPECT_EQ(QString::fromUtf8(ReadWholeFile(ProgramFile("Schrvyhra.txt"))),
        ClipboardWinLine(QDate(2020, 3, 3), 0, 2) + "\r\n" + ClipboardWinLine(QDate(2020, 3, 2), 4, 2) + "\r\n"
            + ClipboardWinLine(QDate(2020, 3, 1), 4, 2) + "\r\n");
    // Writing the overview leaves the Edit1 value untouched.
    EXPECT_EQ(tab->Edit1->text(), "8");
    EXPECT_FALSE(tab->Edit1->isHidden());
}
