/*
 * Tests of the 5 ze 40 number-system window TZRozpis: numbers and bankers are typed through
 * EnterSystemNumbers, Button2Click runs the system, and the tests check the grid rows, column
 * totals, pages, captions, the text export, the win table and when an edit is checked.
 * ZRozpisWindow builds a fresh standalone window for each test. ZRozpisInGame first starts the
 * game fixture and opens the window for Ze40, so that F5 fills that game's tier clipboard.
 * Prompts() supplies scripted answers, chosen files and modal scripts, and it records messages and
 * beeps for the assertions. Focus tests show the window and wait until it is active, because edit
 * checks follow real focus changes.
 */
#include "Ze40Fixture.h"
#include "ze40/F_ZRozpis.h"

#include "support/SystemWindowHelpers.h"
#include "support/TestSupport.h"

#include "platform/ProgramFolder.h"
#include "shell/game/TierClipboardTab.h"
#include "shell/start/SInit.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

class ZRozpisWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // ZRozpis and w point at the same window; TearDown deletes it through ZRozpis.
        ZRozpis = new TZRozpis;
        w = ZRozpis;
        // Clearing the recorded messages makes every message or beep assertion count only what
        // this test causes.
        Prompts().messages.clear();
    }
    void TearDown() override { delete ZRozpis; }
    void enter(const std::vector<int>& numbers, const QString& t) { EnterSystemNumbers(w, numbers, t); }
    std::vector<int> gridRow(int r) const { return GridRowNumbers(w->StringGrid1, r); }
    TZRozpis* w = nullptr;
};

TEST_F(ZRozpisWindow, ColumnsOfFiveInEntryOrder)
{
    // Six numbers give C(6,5) = 6 columns in entry order, not sorted: the first row takes the
    // first five numbers, and the last row drops the first number, 9.
    enter({ 9, 2, 7, 1, 5, 3 }, QString());
    w->Button2Click();
    ASSERT_EQ(w->CombinationTotal, 6);
    EXPECT_EQ(gridRow(0), (std::vector<int> { 9, 2, 7, 1, 5 }));
    EXPECT_EQ(gridRow(5), (std::vector<int> { 2, 7, 1, 5, 3 }));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Rozpisy čísel - rozpis 5 z 6"));

    // Exactly five numbers make a single column, still in the order typed.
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
    // The first case has 15504 = 31 × 500 + 4 columns, so 32 pages with 4 rows on the last.
    // Bankers shrink the count: 2 of 12 give C(10,3) = 120, 4 of 20 give C(16,1) = 16, and 4 of 5
    // give 1.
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
    // Label2 shows the count of the last case only, one combination, padded after the caption.
    EXPECT_EQ(w->Label2->text(), QStringLiteral("Celkem kombinací      1"));
}

TEST_F(ZRozpisWindow, RefusesFewNumbersTooManyBankersAndRepeats)
{
    // Four numbers cannot fill a column, and five bankers out of five leave nothing to choose.
    // Calling Button2Click directly still makes no rows, so the run refuses these inputs itself,
    // not only through the disabled button.
    enter({ 1, 2, 3, 4 }, QString());
    EXPECT_FALSE(w->Button2->isEnabled());
    enter({ 1, 2, 3, 4, 5 }, QStringLiteral("5"));
    EXPECT_FALSE(w->Button2->isEnabled());
    w->Button2Click();
    EXPECT_TRUE(w->CombinationRows.empty());
    // A number above 40 ends the numbers read.
    enter({ 1, 2, 41, 4, 5, 6 }, QString());
    // Reading stops at 41, so only 1 and 2 are counted, too few for the button.
    EXPECT_EQ(w->EnteredCount, 2);
    EXPECT_FALSE(w->Button2->isEnabled());
    // A repeat typed after the button was enabled is caught by the run.
    enter({ 1, 2, 3, 4, 5, 6 }, QString());
    // Edit 5 now repeats the 2 of edit 1 after the button was enabled; only the run's own check
    // leaves the rows empty.
    w->NumberEdits[5]->setText(QStringLiteral("2"));
    w->Button2Click();
    EXPECT_TRUE(w->CombinationRows.empty());
}

TEST_F(ZRozpisWindow, TextExportLinesOfFifteenCharacters)
{
    enter({ 1, 12, 20, 33, 7 }, QStringLiteral("0"));
    w->Button2Click();
    // The save dialog takes its answer from Prompts().files.
    const QString txt = QDir(UserFolder()).filePath(QStringLiteral("pet.txt"));
    Prompts().files = { txt };
    w->souboruTXT1Click();
    QFile f(txt);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    // Splitting on '\n' gives the caption, the one column and an empty piece after the final line
    // break. Each number sits right-aligned in three characters, so five make fifteen.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral("Rozpisy čísel - rozpis 5 z 5\r").toUtf8());
    EXPECT_EQ(lines[1], QByteArray("  1 12 20 33  7\r"));
    EXPECT_TRUE(Prompts().messages.empty()); // no size question in 5 ze 40
}

TEST_F(ZRozpisWindow, WinTableReadsTheWindow)
{
    enter({ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 }, QStringLiteral("2"));
    // The win table is built from the window's entered count and banker edit: 12 numbers with 2
    // bankers.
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

// "Vý&hry" opens the table in its designed column widths, which its headings and counts fit.
TEST_F(ZRozpisWindow, WinTableColumnWidths)
{
    enter({ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20 }, QStringLiteral("0"));
    std::vector<int> widths;
    // This script runs when Button3Click opens the table modally. It reads the column widths while
    // the dialog is shown and closes it with mrCancel.
    Prompts().modalScripts.push_back([&widths](QWidget* d) {
        if (auto* table = qobject_cast<TTierVyhry*>(d))
            for (int c = 0; c < table->StringGrid1->columnCount(); ++c)
                widths.push_back(table->StringGrid1->columnWidth(c));
        return int(mrCancel);
    });
    w->Button3Click();
    EXPECT_EQ(widths, (std::vector<int> { 44, 43, 45, 44 }));
}

// The check of an edit runs when the user leaves it (Tab, a click elsewhere), not when another
// program or a context menu takes the focus: that leaves the edit as typed.
TEST_F(ZRozpisWindow, OnlyTheUserLeavingAnEditChecksIt)
{
    QWidget otherProgram;
    // There are three ways to leave an edit: activating another window, a FocusOut with the
    // PopupFocusReason that a context menu brings, and Tab.
    const auto toOtherProgram = [&otherProgram](QLineEdit*) {
        otherProgram.show();
        QApplication::setActiveWindow(&otherProgram);
    };
    const auto toContextMenu = [](QLineEdit* e) {
        QFocusEvent out(QEvent::FocusOut, Qt::PopupFocusReason);
        QApplication::sendEvent(e, &out);
    };
    const auto tabOut = [](QLineEdit* e) { QTest::keyClick(e, Qt::Key_Tab); };
    struct Case {
        const char* name;
        int edit; // a number edit, or -1 for "Tutovek je"
        const char* typed;
        std::function<void(QLineEdit*)> leave;
        bool checked;
    };
    // Seven bankers with six numbers are too many, and a 3 in edit 6 repeats the third number. A
    // checked edit is emptied with one beep; an unchecked one keeps its text and makes no beep.
    const Case cases[] = { { "bankers, another program", -1, "7", toOtherProgram, false },
        { "bankers, a context menu", -1, "7", toContextMenu, false }, { "bankers, Tab", -1, "7", tabOut, true },
        { "a repeated number, another program", 6, "3", toOtherProgram, false },
        { "a repeated number, Tab", 6, "3", tabOut, true } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        enter({ 1, 2, 3, 4, 5, 6 }, QString());
        w->show();
        QApplication::setActiveWindow(w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        QLineEdit* e = c.edit < 0 ? w->Edit22 : w->NumberEdits[size_t(c.edit)];
        e->setFocus();
        QTest::keyClicks(e, QString::fromLatin1(c.typed));
        // Messages are cleared after typing, so the beep count covers only the leaving.
        Prompts().messages.clear();
        c.leave(e);
        QApplication::processEvents();
        EXPECT_EQ(e->text(), c.checked ? QString() : QString::fromLatin1(c.typed));
        EXPECT_EQ(Prompts().beeps(), c.checked ? 1 : 0);
        // Hiding the other window lets the next case make w active again.
        otherProgram.hide();
    }
}

// The window with the game's clipboard.
class ZRozpisInGame : public Ze40Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Start());
        Settings->Schranka = 1000;
        ZRozpis = new TZRozpis(Ze40);
        w = ZRozpis;
        Prompts().messages.clear();
    }
    void TearDown() override
    {
        delete ZRozpis;
        Ze40Test::TearDown();
    }
    TZRozpis* w = nullptr;
};

// A number emptied after the run changes the counts shown, not the system the run made: the
// clipboard and the export take the rows of that run, all 792 of twelve numbers.
TEST_F(ZRozpisInGame, ANumberEmptiedAfterTheRunLeavesTheSystemWhole)
{
    std::vector<int> numbers;
    for (int i = 1; i <= 12; ++i)
        numbers.push_back(3 * i);
    EnterSystemNumbers(w, numbers, QStringLiteral("0"));
    w->show();
    QApplication::setActiveWindow(w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    QTest::mouseClick(w->Button2, Qt::LeftButton);
    const auto system = w->SystemRows();
    ASSERT_EQ(system.size(), 792u);

    QLineEdit* twelfth = w->NumberEdits[11];
    QTest::mouseClick(twelfth, Qt::LeftButton);
    twelfth->selectAll();
    QTest::keyClick(twelfth, Qt::Key_Backspace);
    // Clicking the grid leaves the edit the way a user would, so its check runs and the count
    // drops to 11 numbers, C(11,5) = 462. The click also gives the grid the focus that F5 needs.
    QTest::mouseClick(w->StringGrid1->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(w->EnteredCount, 11);
    EXPECT_EQ(w->Label2->text(), CombinationCountCaption(462));
    ASSERT_EQ(QApplication::focusWidget(), w->StringGrid1);

    // mrYes chooses the whole system of the run, not the 462 now shown.
    Prompts().answers = { mrYes }; // the whole system
    QTest::keyClick(w->StringGrid1, Qt::Key_F5);
    const ClipboardRows rows = TierClipboards[int(GameId::Ze40)]->GridRows();
    ASSERT_EQ(rows.size(), 792u);
    for (size_t r = 0; r < rows.size(); ++r)
        ASSERT_TRUE(std::equal(system[r].begin(), system[r].begin() + 5, rows[r].Numbers.begin())) << r;

    const QString txt = QDir(UserFolder()).filePath(QStringLiteral("dvanact.txt"));
    Prompts().files = { txt };
    w->souboruTXT1Click();
    QFile f(txt);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    // The 792 rows come with a caption line and an empty piece after the last break. The last row
    // is the final five numbers.
    ASSERT_EQ(lines.size(), 1 + 792 + 1);
    EXPECT_EQ(lines[0], QStringLiteral("Rozpisy čísel - rozpis 5 z 12\r").toUtf8());
    EXPECT_EQ(lines[792], QByteArray(" 24 27 30 33 36\r"));
}

// The export submenu reads as this game's own: no blank after "do".
TEST_F(ZRozpisWindow, ExportSubmenuText)
{
    const auto* menu = qobject_cast<QMenu*>(w->souboruTXT1->parent());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), QStringLiteral("&Export rozpisu do"));
}

} // namespace
