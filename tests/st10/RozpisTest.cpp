/*
 * Tests the TRozpis window, which spreads the entered numbers into every column of K numbers that
 * holds the bankers. SetUp starts the game and creates the window on ST10, and TearDown deletes it
 * before the base teardown. Each test first fills the edits through enter and runs the system with
 * Button2Click. It then checks the grid and its 500-row pages, the column widths, copying to the
 * clipboard, TXT and DBF export, random numbers, the win table in TVyhry and betting the shown
 * page.
 */
#include "St10Fixture.h"
#include "shell/bets/BetsTab.h"
#include "shell/bets/F_Hrac.h"
#include "st10/F_Clipboard.h"
#include "st10/F_Rozpis.h"
#include "st10/F_Vyhry.h"
#include "st10/F_nSazka.h"

#include "support/LayoutChecks.h"
#include "support/TestSupport.h"

#include "common/ClipboardStore.h"
#include "platform/Dbf.h"
#include "platform/ProgramFolder.h"
#include "shell/start/SInit.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <set>

namespace
{

class RozpisWindow : public St10Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Start());
        // The window is held both in the global Rozpis and in w. TearDown deletes it through the
        // global, and TVyhry built without arguments reads the system from this open window.
        Rozpis = new TRozpis(ST10);
        w = Rozpis;
        Prompts().messages.clear();
    }
    void TearDown() override
    {
        delete Rozpis;
        St10Test::TearDown();
    }
    void enter(const std::vector<int>& numbers, const QString& k, const QString& t)
    {
        // Edits past the given count are cleared, so numbers from an earlier call in the same test
        // do not stay behind. ReadNumberEdits then takes in the texts that were just set.
        for (int i = 0; i < 20; ++i)
            w->NumberEdits[size_t(i)]->setText(
                i < int(numbers.size()) ? QString::number(numbers[size_t(i)]) : QString());
        // Edit1 takes K, the numbers per column, and Edit22 takes the bankers. An empty string
        // leaves that edit blank.
        w->ReadNumberEdits();
        w->Edit1->setText(k);
        w->Edit22->setText(t);
    }
    // Every cell of grid row r is read back through toInt, so a missing item here would fail by a
    // null dereference.
    std::vector<int> gridRow(int r) const
    {
        std::vector<int> out;
        for (int c = 0; c < w->StringGrid1->columnCount(); ++c)
            out.push_back(w->StringGrid1->item(r, c)->text().toInt());
        return out;
    }
    TRozpis* w = nullptr;
};

TEST_F(RozpisWindow, RunEnabledOnlyForMeaningfulFigures)
{
    struct Case {
        int n;
        QString k, t;
        bool enabled;
    };
    // The run stays disabled when K exceeds the count of entered numbers (4 of 3), when K is above
    // 10 (11 of 12), when K is empty or 0, and when there are at least as many bankers as K (2 of
    // 2, 4 with K 3).
    for (const Case& c : { Case { 3, "2", "", true }, Case { 3, "2", "1", true }, Case { 3, "4", "", false },
             Case { 12, "11", "", false }, Case { 12, "10", "9", true }, Case { 5, "2", "2", false },
             Case { 5, "", "", false }, Case { 5, "0", "", false }, Case { 5, "3", "4", false } }) {
        std::vector<int> numbers;
        for (int i = 0; i < c.n; ++i)
            numbers.push_back(i * 3 + 1);
        enter(numbers, c.k, c.t);
        EXPECT_EQ(w->Button2->isEnabled(), c.enabled) << c.n << " " << c.k.toStdString() << " " << c.t.toStdString();
    }
}

// The first two numbers entered, 44 and 7, are the bankers. The other ten choose four, which gives
// 210 columns in entry order: row 0 takes the first four after the bankers and row 209 the last
// four.
TEST_F(RozpisWindow, TwelveNumbersSixPerColumnTwoBankers)
{
    const std::vector<int> numbers { 44, 7, 80, 12, 3, 65, 21, 30, 9, 58, 1, 17 };
    enter(numbers, QStringLiteral("6"), QStringLiteral("2"));
    ASSERT_TRUE(w->Button2->isEnabled());
    w->Button2Click();
    EXPECT_EQ(w->CombinationTotal, 210); // binom(10, 4)
    EXPECT_EQ(w->Label2->text(), QStringLiteral("Celkem kombinací    210"));
    EXPECT_EQ(w->MSOfficeCaption1->caption(), QStringLiteral("Rozpisy čísel - rozpis 6 z 12 (2 tutovky)"));
    ASSERT_EQ(w->StringGrid1->rowCount(), 210);
    EXPECT_EQ(gridRow(0), (std::vector<int> { 44, 7, 80, 12, 3, 65 }));
    EXPECT_EQ(gridRow(1), (std::vector<int> { 44, 7, 80, 12, 3, 21 }));
    EXPECT_EQ(gridRow(209), (std::vector<int> { 44, 7, 9, 58, 1, 17 }));
    for (int r = 0; r < 210; ++r) {
        EXPECT_EQ(w->StringGrid1->item(r, 0)->text(), QStringLiteral("44"));
        EXPECT_EQ(w->StringGrid1->item(r, 1)->text(), QStringLiteral("7"));
    }
    EXPECT_TRUE(w->Button3->isEnabled());
}

// With one banker, the other 19 numbers choose 9, which gives 92378 columns. At 500 rows a page
// that is 185 pages, and the last page holds 92378 - 184 × 500 = 378 rows.
TEST_F(RozpisWindow, PagesOfTheLargestSystem)
{
    std::vector<int> numbers;
    for (int i = 1; i <= 20; ++i)
        numbers.push_back(i);
    enter(numbers, QStringLiteral("10"), QStringLiteral("1"));
    w->Button2Click();
    EXPECT_EQ(w->CombinationTotal, 92378);
    EXPECT_EQ(w->PageCount, 185);
    EXPECT_EQ(w->StringGrid1->rowCount(), 500);
    w->SpinButton1DownClick(); // nothing before page 1
    EXPECT_EQ(w->CurrentPage, 1);
    w->SpinButton1UpClick();
    EXPECT_EQ(w->CurrentPage, 2);
    EXPECT_EQ(gridRow(0), (std::vector<int> { 1, 2, 3, 4, 5, 6, 8, 16, 18, 20 })); // column 501
    w->CurrentPage = 184;
    w->SpinButton1UpClick();
    EXPECT_EQ(w->CurrentPage, 185);
    EXPECT_EQ(w->Label4->text(), QStringLiteral("185"));
    EXPECT_EQ(w->StringGrid1->rowCount(), 378);
    EXPECT_EQ(gridRow(377), (std::vector<int> { 1, 12, 13, 14, 15, 16, 17, 18, 19, 20 }));
    // Stepping past the last page leaves CurrentPage at 185 and adds exactly one message, the
    // beep.
    const size_t beeps = Prompts().messages.size();
    w->SpinButton1UpClick();
    EXPECT_EQ(w->CurrentPage, 185);
    EXPECT_EQ(Prompts().messages.size(), beeps + 1);
}

// Ten columns: 22 wide and the tenth 26, unless a heading or a number would be cut; the window 304
// wide unless its content needs more, and every column of a page seen whole.
// The prompts stand whole and clear of their edits.
TEST_F(RozpisWindow, PromptsStandClearOfTheirEdits)
{
    LayOut(w);
    // Each prompt must show its whole text and must pass Apart with a gap of 3 from its edit.
    for (const auto& [label, edit] : { std::pair { w->Label1, w->Edit1 }, std::pair { w->Label7, w->Edit22 } }) {
        EXPECT_TRUE(TextFits(label));
        EXPECT_TRUE(Apart(label, edit, 3));
    }
}

TEST_F(RozpisWindow, TenColumnsKeepTheirWidthsAndAreSeenWhole)
{
    std::vector<int> numbers;
    // The numbers 61..80 make every cell two digits wide. The expected width of each column is the
    // largest of the designed 22 (26 for the tenth), the heading's size hint and the width fitted
    // to "80".
    for (int i = 61; i <= 80; ++i)
        numbers.push_back(i);
    enter(numbers, QStringLiteral("10"), QStringLiteral("0"));
    w->show();
    w->Button2Click();
    QApplication::processEvents();
    ASSERT_EQ(w->StringGrid1->columnCount(), 10);
    for (int c = 0; c < 10; ++c)
        EXPECT_EQ(w->StringGrid1->columnWidth(c),
            std::max({ c == 9 ? 26 : 22, w->StringGrid1->horizontalHeader()->sectionSizeHint(c),
                FittedColumnWidth(w->StringGrid1, c, 0, { "80" }) }))
            << "column " << c;
    EXPECT_EQ(w->width(), std::max(304, w->minimumSizeHint().width()));
    EXPECT_EQ(w->StringGrid1->horizontalScrollBar()->maximum(), 0);
}

TEST_F(RozpisWindow, ClipboardGetsThePageInEntryOrder)
{
    // Five numbers taken three at a time give 10 columns. The clipboard keeps the order of entry,
    // so row 0 is 12, 3, 7 and row 9 is 7, 40, 1, and the notebook moves to page 3.
    enter({ 12, 3, 7, 40, 1 }, QStringLiteral("3"), QStringLiteral(""));
    w->Button2Click();
    w->Vloitdoschrnky1Click(); // an empty clipboard: no question
    ClipboardRows rows = ST10->Clipboard->GridRows();
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[0].Numbers, (std::array<uint8_t, 10> { 12, 3, 7 }));
    EXPECT_EQ(rows[9].Numbers, (std::array<uint8_t, 10> { 7, 40, 1 }));
    EXPECT_EQ(rows[0].Count, 3);
    EXPECT_EQ(ST10->PageControl1->currentIndex(), 3);
    EXPECT_EQ(ST10->Clipboard->Versions.rows(0).size(), 10u);

    // Again, appended after the rows there.
    Prompts().answers = { mrNo };
    w->Vloitdoschrnky1Click();
    rows = ST10->Clipboard->GridRows();
    ASSERT_EQ(rows.size(), 20u);
    EXPECT_EQ(rows[10].Numbers, rows[0].Numbers);
    // Cancel leaves the clipboard and its versions alone.
    Prompts().answers = { mrCancel };
    w->Vloitdoschrnky1Click();
    EXPECT_EQ(ST10->Clipboard->GridRows().size(), 20u);
}

TEST_F(RozpisWindow, WholeSystemIntoTheClipboardUpToItsCapacity)
{
    std::vector<int> numbers;
    // Fourteen numbers taken five at a time with no banker give 2002 columns, more than one
    // 500-row page. Answering Yes copies the whole system, capped at the clipboard's capacity, and
    // the copied rows must match SystemRows in order.
    for (int i = 1; i <= 14; ++i)
        numbers.push_back(i * 5);
    enter(numbers, QStringLiteral("5"), QStringLiteral("0"));
    w->Button2Click(); // 2,002 columns
    ASSERT_EQ(w->StringGrid1->rowCount(), 500);
    const int capacity = ST10->Clipboard->Capacity();
    Prompts().answers = { mrYes }; // the whole system
    w->Vloitdoschrnky1Click();
    const ClipboardRows rows = ST10->Clipboard->GridRows();
    EXPECT_EQ(int(rows.size()), std::min(capacity, 2002));
    EXPECT_EQ(rows.back().Numbers[0] != 0, true);
    const auto system = w->SystemRows();
    EXPECT_TRUE(std::equal(rows.begin(), rows.end(), system.begin(),
        [](const ClipboardRecord& r, const SystemRow& s) { return r.Numbers == s && r.Count == 5; }));
}

TEST_F(RozpisWindow, ExportsAndTheirFailures)
{
    enter({ 12, 3, 7, 40, 1 }, QStringLiteral("3"), QStringLiteral(""));
    w->Button2Click();
    const QString txt = UserFolder() + QStringLiteral("/rozpis.txt");
    Prompts().files = { txt };
    w->doTXT1Click();
    QFile f(txt);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The lines end in CRLF, so after splitting on '\n' the title keeps its '\r'.
    const QList<QByteArray> lines = f.readAll().split('\n');
    EXPECT_EQ(QString::fromUtf8(lines[0]), QStringLiteral("Rozpisy čísel - rozpis 3 z 5\r"));
    EXPECT_EQ(lines.size(), 12);
    EXPECT_TRUE(w->StringGrid1->isVisibleTo(w));
    // The gauge is hidden again and the grid shown once the export ends.
    EXPECT_FALSE(w->Gauge->isVisibleTo(w));

    const QString dbf = UserFolder() + QStringLiteral("/rozpis");
    Prompts().files = { dbf };
    w->doDBF1Click();
    // The export adds the .dbf extension to the chosen name, and the file holds one record per
    // column.
    EXPECT_EQ(ReadDbf(dbf + QStringLiteral(".dbf")).rows.size(), 10u);

    // A name where a folder stands: the user is told, nothing is written.
    const QString folder = UserFolder() + QStringLiteral("/slozka.txt");
    ASSERT_TRUE(QDir().mkpath(folder));
    Prompts().messages.clear();
    Prompts().files = { folder };
    w->doTXT1Click();
    ASSERT_FALSE(Prompts().messages.empty());
    EXPECT_TRUE(
        Prompts().messages.back().text.startsWith(QStringLiteral("Export rozpisu do souboru slozka.txt se nezdařil.")));
    // The folder standing at the chosen name is still a folder after the refused export.
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

TEST_F(RozpisWindow, LargeExportAsksFirst)
{
    std::vector<int> numbers;
    for (int i = 1; i <= 20; ++i)
        numbers.push_back(i);
    // Twenty numbers taken ten at a time give 184756 columns. The size estimate asks first, and
    // answering No leaves no file.
    enter(numbers, QStringLiteral("10"), QStringLiteral("0"));
    w->Button2Click();
    const QString txt = UserFolder() + QStringLiteral("/velky.txt");
    Prompts().files = { txt };
    Prompts().answers = { mrNo };
    w->doTXT1Click();
    ASSERT_FALSE(Prompts().messages.empty());
    EXPECT_EQ(
        Prompts().messages.back().text, QStringLiteral("Velikost souboru bude cca. 5912 Kb, přesto pokračovat ?"));
    EXPECT_FALSE(QFile::exists(txt));
    // The same title and 24310 columns raise no question at 32 but ask at 87, with 2114 Kb, so the
    // last argument sets where the question appears.
    EXPECT_EQ(ExportSizeQuestion(SystemExportEstimate(QString(29, QLatin1Char('x')), 24310, 32)), QString());
    EXPECT_EQ(ExportSizeQuestion(SystemExportEstimate(QString(29, QLatin1Char('x')), 24310, 87)),
        QStringLiteral("Velikost souboru bude cca. 2114 Kb, přesto pokračovat ?"));
}

TEST_F(RozpisWindow, RandomNumbers)
{
    // The input dialog is scripted to answer 5. That fills five sorted, distinct numbers from 1 to
    // 80 into the first edits and sets EnteredCount to 5. An answer that is not a number leaves
    // the edits as they were.
    Prompts().inputs = { QStringLiteral("5") };
    w->Button5Click();
    std::vector<int> got;
    for (int i = 0; i < 5; ++i)
        got.push_back(w->NumberEdits[size_t(i)]->text().toInt());
    EXPECT_TRUE(std::is_sorted(got.begin(), got.end()));
    EXPECT_TRUE(std::adjacent_find(got.begin(), got.end()) == got.end());
    EXPECT_TRUE(std::all_of(got.begin(), got.end(), [](int v) { return v >= 1 && v <= 80; }));
    EXPECT_TRUE(w->NumberEdits[5]->text().isEmpty());
    EXPECT_EQ(w->EnteredCount, 5);
    // Not a number: nothing changes.
    Prompts().inputs = { QStringLiteral("pět") };
    w->Button5Click();
    EXPECT_EQ(w->NumberEdits[0]->text().toInt(), got[0]);
}

TEST_F(RozpisWindow, WinTableOfTheSystem)
{
    StorePrize(7, 7, 100000);
    StorePrize(7, 6, 1000);
    StorePrize(7, 5, 20);
    StorePrize(7, 4, 3);
    StorePrize(7, 0, 1);
    std::vector<int> numbers;
    for (int i = 1; i <= 12; ++i)
        numbers.push_back(i * 6);
    // Twelve numbers, K 7 and 3 bankers leave 9 numbers choosing 4, which gives 126 columns. Below
    // the 10 rows for no banker drawn, 27 rows run from "1T 1" to "3T 9".
    enter(numbers, QStringLiteral("7"), QStringLiteral("3"));
    w->Button2Click();
    ASSERT_EQ(w->CombinationTotal, 126); // binom(9, 4)
    TVyhry v;
    EXPECT_EQ(v.MSOfficeCaption1->caption(), QStringLiteral("Tabulka výher pro rozpis 7 z 12 (3 tutovky)"));
    ASSERT_EQ(v.StringGrid1->rowCount(), 37); // 10 + 27 rows below the header
    EXPECT_EQ(v.StringGrid1->item(10, 0)->text(), QStringLiteral("1T 1"));
    EXPECT_EQ(v.StringGrid1->item(36, 0)->text(), QStringLiteral("3T 9"));
    // No number drawn: every column has no hit and pays once.
    EXPECT_EQ(v.StringGrid1->item(0, 1)->text(), QStringLiteral("126"));
    EXPECT_EQ(v.StringGrid1->item(0, 2)->text(), QStringLiteral("630 ,-"));
    // All twelve drawn: every column hits seven.
    EXPECT_EQ(v.StringGrid1->item(36, 1)->text(), QStringLiteral("12600000"));
    EXPECT_EQ(v.StringGrid1->item(36, 3)->text(), QStringLiteral("1260000000 ,-"));
    EXPECT_EQ(v.Label2->text(), QStringLiteral("Min sázka: 630"));
    EXPECT_EQ(v.Label3->text(), QStringLiteral("Max sázka: 12600"));
    EXPECT_EQ(v.Label4->text(), QStringLiteral("Výhra: 0")); // 126 × 100 back for 12,600
    // A row that wins nothing: dashes and the negative costs.
    int none = -1;
    for (int r = 0; r < v.StringGrid1->rowCount(); ++r)
        if (v.StringGrid1->item(r, 1)->text() == QLatin1String("0"))
            none = r;
    ASSERT_GE(none, 0);
    EXPECT_EQ(v.StringGrid1->item(none, 2)->text(), QStringLiteral("      ------"));
    v.StringGrid1->setCurrentCell(none, 0);
    EXPECT_EQ(v.Label5->text(), QStringLiteral("Výhra: -630"));
    EXPECT_EQ(v.Label4->text(), QStringLiteral("Výhra: -12600"));
    v.ComboBox1->setCurrentIndex(4);
    v.ComboBox1Change();
    // Combo index 4 sets a stake of 25: 126 × 25 = 3150 to bet, and the top row pays 12600000 × 25
    // = 315000000.
    EXPECT_EQ(v.StringGrid1->horizontalHeaderItem(3)->text(), QStringLiteral("Vklad 25 Kč"));
    EXPECT_EQ(v.Label3->text(), QStringLiteral("Vlastní sázka: 3150"));
    EXPECT_EQ(v.Label4->text(), QStringLiteral("Výhra: -3150"));
    EXPECT_EQ(v.StringGrid1->item(36, 3)->text(), QStringLiteral("315000000 ,-"));
}

TEST_F(RozpisWindow, WinTableFollowsTheEditsAfterTheRun)
{
    StorePrize(6, 6, 1000);
    enter({ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 }, QStringLiteral("5"), QStringLiteral(""));
    w->Button2Click();
    // Edit1 changes from 5 to 6 after the run, so the table follows the edits: 6 of 10 gives 210
    // columns. Min stake is 210 × 5 = 1050 and max is 210 × 100 = 21000.
    ASSERT_EQ(w->CombinationTotal, 252);
    // K changed without a new run: the table, its costs and its net wins are those of 6 z 10.
    w->Edit1->setText(QStringLiteral("6"));
    ASSERT_TRUE(w->Button3->isEnabled());
    {
        TVyhry v;
        EXPECT_EQ(v.MSOfficeCaption1->caption(), QStringLiteral("Tabulka výher pro rozpis 6 z 10"));
        EXPECT_EQ(v.ColumnCount, 210u);
        EXPECT_EQ(v.Label2->text(), QStringLiteral("Min sázka: 1050"));
        EXPECT_EQ(v.Label3->text(), QStringLiteral("Max sázka: 21000"));
        ASSERT_EQ(v.StringGrid1->rowCount(), 11);
        v.StringGrid1->setCurrentCell(10, 0); // all ten drawn: 210 columns of six hits
        // Every column hits six at rate 1000, which gives 210000. At ×100 that is 21000000 - 21000
        // = 20979000, and at ×5 it is 1050000 - 1050 = 1048950.
        EXPECT_EQ(v.Label4->text(), QStringLiteral("Výhra: 20979000"));
        EXPECT_EQ(v.Label5->text(), QStringLiteral("Výhra: 1048950"));
    }
    // Edits that make no system: an empty table at no cost, opened without an error.
    w->Edit1->setText(QString());
    TVyhry v;
    EXPECT_EQ(v.StringGrid1->rowCount(), 0);
    EXPECT_EQ(v.Label2->text(), QStringLiteral("Min sázka: 0"));
}

TEST(SystemWinTexts, MoneyIn64Bits)
{
    PrizeMatrix rates {};
    rates[10][10] = 2000000;
    // 184756 columns at rate 2000000 give 369512000000, beyond 32 bits, and at ×100 this becomes
    // 36951200000000. Row 0 shows 0 because only ten hits pay.
    TVyhry v(20, 10, 0, 184756, rates);
    ASSERT_EQ(v.StringGrid1->rowCount(), 21);
    EXPECT_EQ(v.StringGrid1->item(20, 1)->text(), QStringLiteral("369512000000"));
    EXPECT_EQ(v.StringGrid1->item(20, 3)->text(), QStringLiteral("36951200000000 ,-"));
    EXPECT_EQ(v.Label3->text(), QStringLiteral("Max sázka: 18475600"));
    EXPECT_EQ(v.StringGrid1->item(0, 1)->text(), QStringLiteral("0"));
    EXPECT_EQ(v.StringGrid1->horizontalHeaderItem(3)->text(), QStringLiteral("Výhra max."));
}

} // namespace

namespace
{

TEST_F(RozpisWindow, BetRefusedWithoutPlayers)
{
    enter({ 12, 3, 7, 40, 1 }, QStringLiteral("3"), QStringLiteral(""));
    w->Button2Click();
    ASSERT_EQ(DataM->Hraci.RecordCount(), 0);
    w->Button4Click();
    // The refusal adds two messages, a beep and then the error box with NoPlayerBetText.
    ASSERT_EQ(Prompts().messages.size(), 2u); // the beep and the box
    EXPECT_EQ(Prompts().messages[1].text, NoPlayerBetText);
    EXPECT_EQ(Prompts().messages[1].type, MsgType::Error);
}

} // namespace

namespace
{

TEST_F(RozpisWindow, BetsThePageShownOneTicketPerRow)
{
    // Jan must exist, be the current player and appear in the bets list before Button4 can bet.
    AddPlayer(DataM->Hraci, QStringLiteral("Jan"), 100000, 0);
    ST10->CurrentPlayer = QStringLiteral("Jan");
    ST10->BetsTab->FillPlayerList();
    std::vector<int> numbers;
    for (int i = 1; i <= 12; ++i)
        numbers.push_back(i * 6);
    // The bankers are the first two entered, 6 and 12. ScriptRowBetDialog prepares the bet dialog
    // for 6 numbers and 210 tickets, one ticket per column of the shown page.
    enter(numbers, QStringLiteral("6"), QStringLiteral("2"));
    w->Button2Click();
    ASSERT_TRUE(w->Button4->isEnabled());
    ScriptRowBetDialog(6, 210);
    w->Button4Click();
    TTable& bets = DataM->Sazky;
    ASSERT_EQ(bets.RecordCount(), 210);
    // Every ticket holds the two bankers.
    for (bets.First(); !bets.Eof(); bets.Next()) {
        std::set<int> held;
        for (int c = 1; c <= 6; ++c)
            held.insert(bets.FieldByName(QStringLiteral("C%1").arg(c)).AsInteger());
        EXPECT_TRUE(held.count(6) && held.count(12));
        // Each ticket holds six distinct numbers, including both bankers.
        EXPECT_EQ(held.size(), 6u);
    }
}

} // namespace
