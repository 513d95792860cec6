#include "ze40/F_ZRozpis.h"

#include "support/SystemWindowHelpers.h"
#include "support/TestSupport.h"

#include "platform/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace
{

class ZRozpisWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ZRozpis = new TZRozpis;
        w = ZRozpis;
        Prompts().messages.clear();
    }
    void TearDown() override { delete ZRozpis; }
    void enter(const std::vector<int>& numbers, const QString& t) { EnterSystemNumbers(w, numbers, t); }
    std::vector<int> gridRow(int r) const { return GridRowNumbers(w->StringGrid1, r); }
    TZRozpis* w = nullptr;
};

TEST_F(ZRozpisWindow, ColumnsOfFiveInEntryOrder)
{
    enter({ 9, 2, 7, 1, 5, 3 }, QString());
    w->Button2Click();
    ASSERT_EQ(w->CombinationTotal, 6);
    EXPECT_EQ(gridRow(0), (std::vector<int> { 9, 2, 7, 1, 5 }));
    EXPECT_EQ(gridRow(5), (std::vector<int> { 2, 7, 1, 5, 3 }));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Rozpisy čísel - rozpis 5 z 6"));

    enter({ 12, 3, 7, 40, 1 }, QString());
    w->Button2Click();
    ASSERT_EQ(w->CombinationTotal, 1);
    EXPECT_EQ(gridRow(0), (std::vector<int> { 12, 3, 7, 40, 1 }));
}

TEST_F(ZRozpisWindow, CountsPagesAndBankers)
{
    struct Case {
        int n, t, columns, pages, lastPage;
        const char* caption;
    };
    for (const Case& c : { Case { 20, 0, 15504, 32, 4, "Rozpisy čísel - rozpis 5 z 20" },
             Case { 12, 2, 120, 1, 120, "Rozpisy čísel - rozpis 5 z 12 (2 tutovky)" },
             Case { 20, 4, 16, 1, 16, "Rozpisy čísel - rozpis 5 z 20 (4 tutovky)" },
             Case { 5, 4, 1, 1, 1, "Rozpisy čísel - rozpis 5 z 5 (4 tutovky)" } }) {
        std::vector<int> numbers;
        for (int i = 0; i < c.n; ++i)
            numbers.push_back(40 - 2 * i);
        enter(numbers, QString::number(c.t));
        w->Button2Click();
        ASSERT_EQ(w->CombinationTotal, c.columns) << c.n << " " << c.t;
        EXPECT_EQ(w->PageCount, c.pages);
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.caption));
        w->CurrentPage = c.pages - 1;
        if (c.pages > 1)
            w->SpinButton1UpClick();
        EXPECT_EQ(w->StringGrid1->rowCount(), c.lastPage);
        for (const SystemRow& row : w->SystemRows())
            for (int i = 0; i < c.t; ++i)
                ASSERT_EQ(row[size_t(i)], numbers[size_t(i)]);
    }
    EXPECT_EQ(w->Label2->text(), QStringLiteral("Celkem kombinací      1"));
}

TEST_F(ZRozpisWindow, RefusesFewNumbersTooManyBankersAndRepeats)
{
    enter({ 1, 2, 3, 4 }, QString());
    EXPECT_FALSE(w->Button2->isEnabled());
    enter({ 1, 2, 3, 4, 5 }, QStringLiteral("5"));
    EXPECT_FALSE(w->Button2->isEnabled());
    w->Button2Click();
    EXPECT_TRUE(w->CombinationRows.empty());
    // A number above 40 ends the numbers read.
    enter({ 1, 2, 41, 4, 5, 6 }, QString());
    EXPECT_EQ(w->EnteredCount, 2);
    EXPECT_FALSE(w->Button2->isEnabled());
    // A repeat typed after the button was enabled is caught by the run.
    enter({ 1, 2, 3, 4, 5, 6 }, QString());
    w->NumberEdits[5]->setText(QStringLiteral("2"));
    w->Button2Click();
    EXPECT_TRUE(w->CombinationRows.empty());
}

TEST_F(ZRozpisWindow, TextExportLinesOfFifteenCharacters)
{
    enter({ 1, 12, 20, 33, 7 }, QStringLiteral("0"));
    w->Button2Click();
    const QString txt = QDir(UserFolder()).filePath(QStringLiteral("pet.txt"));
    Prompts().files = { txt };
    w->souboruTXT1Click();
    QFile f(txt);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral("Rozpisy čísel - rozpis 5 z 5\r").toUtf8());
    EXPECT_EQ(lines[1], QByteArray("  1 12 20 33  7\r"));
    EXPECT_TRUE(Prompts().messages.empty()); // no size question in 5 ze 40
}

TEST_F(ZRozpisWindow, WinTableReadsTheWindow)
{
    enter({ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 }, QStringLiteral("2"));
    ZVyhry = new TTierVyhry(Ze40TierRule, w->EnteredCount, w->Edit22->text().toInt(), 337, w);
    EXPECT_EQ(ZVyhry->windowTitle(), QStringLiteral("Tabulka výher pro rozpis 5 z 12 (2 tutovky)"));
    EXPECT_EQ(ZVyhry->StringGrid1->columnCount(), 4);
    EXPECT_EQ(ZVyhry->StringGrid1->horizontalHeaderItem(1)->text(), QStringLiteral("3. poř."));
    EXPECT_EQ(ZVyhry->StringGrid1->rowCount(), 11 + 2 * 10);
    delete ZVyhry;
    // Bankers not below the numbers: the table opens empty.
    enter({ 1, 2, 3 }, QStringLiteral("4"));
    ZVyhry = new TTierVyhry(Ze40TierRule, w->EnteredCount, w->Edit22->text().toInt(), 337, w);
    EXPECT_EQ(ZVyhry->StringGrid1->rowCount(), 0);
    delete ZVyhry;
}

} // namespace
