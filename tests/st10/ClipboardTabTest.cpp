/*
 * Exercises the St10 window's clipboard tab through its grid, buttons, keys and menu handlers,
 * with answers, file names and typed inputs queued on Prompts() before each action. The fixture
 * starts the window, takes its clipboard tab and clears earlier messages. Its helpers put rows
 * into the grid and store them as one change, read cells and first numbers back, and drive random
 * fill with two queued inputs. The tests cover stepping through stored versions, emptying,
 * deleting rows, capacity limits, filters, sorting, saving, loading, exports, and rows fed in from
 * statistics and from own analysis.
 */
#include "St10Fixture.h"
#include "st10/F_Clipboard.h"
#include "st10/F_StatTab.h"
#include "st10/F_Vlastni.h"

#include "support/KeyChecks.h"
#include "support/TestSupport.h"

#include "common/GameTables.h"
#include "platform/Dbf.h"
#include "platform/ProgramFolder.h"
#include "shell/start/SInit.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <functional>

namespace
{
// Fixture shared by every clipboard test; tab points at the window's own clipboard tab, so each
// test acts on the live window.
class ClipboardTab : public St10Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Start());
        tab = ST10->Clipboard;
        ASSERT_NE(tab, nullptr);
        // Clearing here makes texts() and beeps() in each test count only what that test's own
        // actions produced.
        Prompts().messages.clear();
    }
    /// One change: the rows put into the grid and stored.
    void change(const ClipboardRows& rows)
    {
        // SetGridRows only fills the grid; PRSR then stores it as the newest version, and only
        // after two such stores does Button13 find an earlier version to step back to.
        tab->SetGridRows(rows);
        tab->PRSR();
    }
    QString cell(int r, int c) const
    {
        // A cell that was never filled has no item, so the helper returns an empty string and
        // tests can compare blank cells with "".
        const QTableWidgetItem* it = ST10->StringGrid3->item(r, c);
        return it ? it->text() : QString();
    }
    std::vector<int> firsts() const
    {
        std::vector<int> out;
        // The first number of each row is enough to tell rows apart and check their order in these
        // tests.
        for (const ClipboardRecord& r : tab->GridRows())
            out.push_back(r.Numbers[0]);
        return out;
    }
    void randomFill(const QString& rows, const QString& count)
    {
        // The handler takes the inputs in this order: the number of rows first, then the count of
        // numbers per row (an empty count means counts at random).
        Prompts().inputs = { rows, count };
        tab->Naplnitnhodn1Click();
    }
    TClipboardTab* tab = nullptr;
};
} // namespace

TEST_F(ClipboardTab, StartsEmptyAndVersionsFollowTheChanges)
{
    // The empty grid still shows one row, while IsEmpty reports the clipboard as empty.
    EXPECT_EQ(ST10->StringGrid3->rowCount(), 1);
    EXPECT_TRUE(tab->IsEmpty());
    EXPECT_FALSE(ST10->Button13->isEnabled());
    EXPECT_EQ(ST10->Label56->text(), "0");
    change({ Row({ 1, 2, 3 }) });
    EXPECT_FALSE(ST10->Button13->isEnabled()) << "one change leaves no earlier version";
    // Rows of two and one numbers: CountLabels[i] counts the rows holding i + 1 numbers, giving 1,
    // 1 and 0 for indices 0, 1 and 2.
    change({ Row({ 4, 5 }), Row({ 6 }) });
    EXPECT_TRUE(ST10->Button13->isEnabled());
    EXPECT_EQ(ST10->Label55->text(), "1");
    EXPECT_EQ(tab->Label60->text(), "2");
    EXPECT_EQ(tab->CountLabels[0]->text(), "1");
    EXPECT_EQ(tab->CountLabels[1]->text(), "1");
    EXPECT_EQ(tab->CountLabels[2]->text(), "0");

    // Button13 shows the version before the newest ({1, 2, 3}); there is none earlier, so it
    // disables itself and Button17 leads forward again.
    ST10->Button13->click();
    EXPECT_EQ(firsts(), std::vector<int> { 1 });
    EXPECT_EQ(ST10->Label56->text(), "1");
    EXPECT_EQ(ST10->Label62->text(), "0");
    EXPECT_FALSE(ST10->Button13->isEnabled());
    EXPECT_TRUE(ST10->Button17->isEnabled());
    ST10->Button17->click();
    EXPECT_EQ(firsts(), (std::vector<int> { 4, 6 }));
    EXPECT_FALSE(ST10->Button17->isEnabled());
}

TEST_F(ClipboardTab, EmptyingAsksAndStoresTheMarker)
{
    // 300 rows, so the refused question can be seen to keep every row.
    ClipboardRows rows(300, Row({ 7, 8 }));
    change(rows);
    Prompts().answers = { mrNo };
    // Each call asks the same question once, so the two calls leave two identical texts.
    tab->a1Click();
    EXPECT_EQ(ST10->StringGrid3->rowCount(), 300);
    Prompts().answers = { mrYes };
    tab->a1Click();
    EXPECT_EQ(ST10->StringGrid3->rowCount(), 1);
    EXPECT_TRUE(tab->IsEmpty());
    EXPECT_EQ(tab->Label59->text(), "0");
    EXPECT_EQ(tab->Label60->text(), "0");
    EXPECT_EQ(tab->CountLabels[1]->text(), "0");
    // After the Yes, version 0 holds exactly one record, the empty marker, rather than no records.
    ASSERT_EQ(tab->Versions.count(0), 1);
    EXPECT_TRUE(tab->Versions.rows(0)[0].IsEmptyMarker());
    EXPECT_EQ(Prompts().texts(),
        (QStringList { "Opravdu vyprázdnit celou schránku ?", "Opravdu vyprázdnit celou schránku ?" }));
}

TEST_F(ClipboardTab, DelKeysDeleteTheRowOrEmptyTheClipboard)
{
    change({ Row({ 1 }), Row({ 2 }), Row({ 3 }) });
    // Row 1 holds {2}, the row the key events act on.
    ST10->StringGrid3->setCurrentCell(1, 0);
    // Ctrl+Shift+Del deletes the current row without asking; plain Ctrl+Del asks first, and No
    // keeps every row.
    QKeyEvent ctrlShiftDel(QEvent::KeyPress, Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier);
    QApplication::sendEvent(ST10->StringGrid3, &ctrlShiftDel);
    EXPECT_EQ(firsts(), (std::vector<int> { 1, 3 }));
    EXPECT_TRUE(Prompts().texts().isEmpty());
    Prompts().answers = { mrNo };
    QKeyEvent ctrlDel(QEvent::KeyPress, Qt::Key_Delete, Qt::ControlModifier);
    QApplication::sendEvent(ST10->StringGrid3, &ctrlDel);
    EXPECT_EQ(Prompts().texts().size(), 1);
    EXPECT_EQ(firsts(), (std::vector<int> { 1, 3 }));
}

TEST_F(ClipboardTab, DeletingTheOnlyRowLeavesTheEmptyMarker)
{
    change({ Row({ 9, 10 }) });
    ST10->StringGrid3->setCurrentCell(0, 0);
    // Deleting the last row does not leave a version with no rows; the empty marker is stored
    // instead.
    tab->Vymazndku1Click();
    EXPECT_TRUE(tab->IsEmpty());
    EXPECT_TRUE(tab->Versions.rows(0)[0].IsEmptyMarker());
}

TEST_F(ClipboardTab, ChangeWhileAnEarlierVersionIsShownStartsFromIt)
{
    // After three changes version 0 is {3},{33}, version 1 is {2} and version 2 is {1}; two steps
    // back show version 2.
    change({ Row({ 1 }) });
    change({ Row({ 2 }) });
    change({ Row({ 3 }), Row({ 33 }) });
    ST10->Button13->click();
    ST10->Button13->click();
    ASSERT_EQ(firsts(), std::vector<int> { 1 });
    // A change made while version 2 is shown becomes version 0, the shown rows become version 1
    // and the former newest becomes version 2, so the former version 1 ({2}) is no longer among
    // the first three.
    change({ Row({ 1 }), Row({ 44 }) });
    EXPECT_EQ(tab->Versions.rows(1)[0].Numbers[0], 1) << "the former version 2";
    EXPECT_EQ(tab->Versions.rows(2)[0].Numbers[0], 3) << "the former version 0";
}

TEST_F(ClipboardTab, LoweredCapacityCutsOnlyWhenAVersionIsShown)
{
    // Capacity 5000 first, so both 3000-row changes are stored whole.
    Settings->Schranka = 5000;
    change(ClipboardRows(3000, Row({ 1, 2 })));
    change(ClipboardRows(3000, Row({ 3, 4 })));
    // Index 0 of ComboBox9 sets the capacity to 1000; the rows already shown stay at 3000 until a
    // version is shown again.
    ST10->ComboBox9->setCurrentIndex(0);
    ST10->ComboBox9Change();
    EXPECT_EQ(Settings->Schranka, 1000);
    EXPECT_EQ(ST10->StringGrid3->rowCount(), 3000);
    // Showing version 1 cuts the grid to the new capacity of 1000, while the stored version still
    // holds 3000 rows.
    ST10->Button13->click();
    EXPECT_EQ(ST10->StringGrid3->rowCount(), 1000);
    EXPECT_EQ(tab->Versions.count(1), 3000) << "the version keeps its rows";
}

TEST_F(ClipboardTab, RandomFillStopsAtTheCapacity)
{
    Settings->Schranka = 1000;
    // 995 rows leave room for 5, so of the 10 rows asked for only 5 are added, each with 6
    // numbers; CountLabels[5] counts them.
    change(ClipboardRows(995, Row({ 1, 2 })));
    randomFill("10", "6");
    ASSERT_EQ(ST10->StringGrid3->rowCount(), 1000);
    const ClipboardRows rows = tab->GridRows();
    for (size_t i = 995; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].Count, 6);
    EXPECT_EQ(tab->CountLabels[5]->text(), "5");
    // With the grid at capacity a second fill adds nothing and shows ClipboardFullText once.
    randomFill("10", "6");
    EXPECT_EQ(Prompts().texts(), QStringList { ClipboardFullText });
    EXPECT_EQ(ST10->StringGrid3->rowCount(), 1000);
}

TEST_F(ClipboardTab, RandomFillAnswers)
{
    struct Case {
        const char* rows;
        const char* count;
        int expectedRows;
        int beeps;
        bool rangeTold; // a row count that cannot be read is answered with the counts that fit
    } cases[] = {
        { "3", "", 3, 0, false }, // counts at random
        { "x", "", 0, 1, true },
        { "99999999999", "", 0, 1, true },
        { "3", "11", 0, 1, false },
        { "3", "a", 0, 1, false },
        { "0", "5", 0, 0, false },
    };
    for (const Case& k : cases) {
        // Each case starts from an empty grid and no messages, so one case's rows and beeps do not
        // leak into the next.
        tab->SetGridRows({});
        Prompts().messages.clear();
        randomFill(k.rows, k.count);
        EXPECT_EQ(tab->rowCount(), k.expectedRows) << k.rows << "/" << k.count;
        EXPECT_EQ(Prompts().beeps(), k.beeps) << k.rows << "/" << k.count;
        EXPECT_EQ(
            Prompts().texts(), k.rangeTold ? QStringList { RandomRowsRangeText.arg(tab->Capacity()) } : QStringList())
            << k.rows << "/" << k.count;
    }
}

TEST_F(ClipboardTab, NumberFilterAsksAndKeeps)
{
    // FilterEdits[1] = 5 and FilterEdits[3] = 17 with CheckBox1 checked: only {5, 17, 30} holds
    // both, so the question reads 1 kept and 2 dropped.
    change({ Row({ 5, 17, 30 }), Row({ 5, 6 }), Row({ 17 }) });
    tab->FilterEdits[1]->setText("5");
    tab->FilterEdits[3]->setText("17");
    tab->CheckBox1->setChecked(true);
    Prompts().answers = { mrNo };
    tab->Button16Click();
    EXPECT_EQ(Prompts().texts().last(), QStringLiteral("Upravit schránku ? Bude ponecháno 1 vět a vyřazeno 2 vět."));
    EXPECT_EQ(tab->rowCount(), 3);
    // Answering No stores nothing, so no version 1 exists.
    EXPECT_EQ(tab->Versions.count(1), 0) << "No stores no version";
    Prompts().answers = { mrYes };
    // Yes keeps the single row starting with 5 and stores it as a change, which enables stepping
    // back.
    tab->Button16Click();
    EXPECT_EQ(firsts(), std::vector<int> { 5 });
    EXPECT_TRUE(ST10->Button13->isEnabled());
}

TEST_F(ClipboardTab, CountFilterThatKeepsNothingEmptiesTheClipboard)
{
    change({ Row({ 5, 17, 30 }), Row({ 5, 6 }) });
    // With these boxes set the rows of three and two numbers are both dropped, and a filter that
    // keeps nothing stores the empty marker, as emptying does.
    tab->CountBoxes[2]->setChecked(true);
    tab->CountBoxes[1]->setChecked(true);
    tab->CheckBox12->setChecked(true);
    Prompts().answers = { mrYes };
    tab->Button15Click();
    EXPECT_TRUE(tab->IsEmpty());
    EXPECT_TRUE(tab->Versions.rows(0)[0].IsEmptyMarker());
}

TEST_F(ClipboardTab, FilterEditsRefuseOtherKeysAndNumbersOutOfRange)
{
    QLineEdit* e = tab->FilterEdits[0];
    // 0 and 81 are the values just past each end of the accepted range; leaving the edit clears
    // either one and beeps once.
    for (const char* text : { "0", "81" }) {
        const int beeps = Prompts().beeps();
        e->setText(text);
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(e, &out);
        EXPECT_TRUE(e->text().isEmpty()) << text;
        EXPECT_EQ(Prompts().beeps() - beeps, 1) << text;
    }
    const int beeps = Prompts().beeps();
    // A letter key is refused with one beep and never reaches the text.
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(e, &letter);
    EXPECT_TRUE(e->text().isEmpty());
    EXPECT_EQ(Prompts().beeps() - beeps, 1);
    // NumberEditKeyFaults returns the key checks an edit fails, so an empty list means every
    // filter edit passes them.
    for (size_t i = 0; i < tab->FilterEdits.size(); ++i)
        EXPECT_EQ(NumberEditKeyFaults(tab->FilterEdits[i]), QStringList()) << "filter edit " << i;
    tab->FilterEdits[4]->setText("12");
    // Edit8DblClick clears FilterEdits[4].
    tab->Edit8DblClick();
    EXPECT_TRUE(tab->FilterEdits[4]->text().isEmpty());
}

TEST_F(ClipboardTab, WinColumnShowsWhole)
{
    // The window is shown on page 3 so the grid has a real viewport and header sizes to measure.
    ST10->show();
    ST10->PageControl1->setCurrentIndex(3);
    QTableWidget* g = ST10->StringGrid3;
    for (int rows : { 1, 1000 }) { // four-digit row numbers widen the row header
        ClipboardRows all;
        for (int r = 0; r < rows; ++r)
            all.push_back(Row({ r % 80 + 1 }));
        change(all);
        // processEvents lets the grid lay out the new rows before the header widths are measured.
        QApplication::processEvents();
        const QFontMetrics fm(g->horizontalHeader()->font());
        const QString title = g->horizontalHeaderItem(11)->text();
        // Column 11 must be at least as wide as its title, and all columns together must fit the
        // viewport, for both 1 and 1000 rows.
        EXPECT_GE(g->horizontalHeader()->sectionSize(11), fm.horizontalAdvance(title)) << rows << " rows";
        EXPECT_LE(g->horizontalHeader()->length(), g->viewport()->width()) << rows << " rows: nothing is cut off";
    }
}

TEST_F(ClipboardTab, SortsTheVersionShown)
{
    change({ Row({ 1, 5, 9 }), Row({ 2, 3, 8 }), Row({ 1, 3, 4 }) });
    change({ Row({ 60 }) });
    // The sort is applied to the earlier version now shown, not to the newest {60}.
    ST10->Button13->click();
    // SortButtons[1] sorts by the second number: 3, 3, 5, so {1,3,4} comes before {2,3,8} and
    // {1,5,9} comes last.
    tab->SortButtons[1]->setChecked(true);
    tab->Button14Click();
    EXPECT_EQ(tab->GridRows()[0].Numbers[2], 4);
    EXPECT_EQ(tab->GridRows()[2].Numbers[1], 5);
    EXPECT_EQ(cell(0, 11), "0");
    // The sorted rows become the version shown, version 0, with all 3 rows, and the status bar
    // returns to the window title.
    EXPECT_EQ(tab->Versions.ShownVersion, 0);
    EXPECT_EQ(tab->Versions.rows(0).size(), 3u);
    EXPECT_EQ(ST10->StatusBar->panelText(0), QStringLiteral("Šťastných 10"));
}

TEST_F(ClipboardTab, SaveAndLoad)
{
    const QString path = UserFolder() + "/moje";
    // Saving before anything is stored only beeps.
    tab->Uloitschrnku1Click();
    EXPECT_EQ(Prompts().beeps(), 1) << "nothing stored yet";
    change({ Row({ 3, 7, 12 }, "166.66"), Row({ 1 }), Row({ 2, 80 }) });
    Prompts().files = { path };
    tab->Uloitschrnku1Click();
    const QString file = path + ".ch1";
    // The ".ch1" extension is added to the chosen name; 3 rows give 60 bytes, 20 bytes per record.
    ASSERT_EQ(QFile(file).size(), 60);

    Prompts().answers = { mrYes };
    tab->a1Click();
    Prompts().messages.clear();
    Prompts().files = { file };
    // Loading into an empty clipboard asks nothing; the grid's win column stays blank, but the
    // loaded win text is kept in the version.
    tab->Nahrtschrnku1Click();
    EXPECT_TRUE(Prompts().texts().isEmpty()) << "an empty clipboard asks nothing";
    EXPECT_EQ(firsts(), (std::vector<int> { 3, 1, 2 }));
    EXPECT_EQ(cell(0, 11), "");
    EXPECT_EQ(tab->Versions.rows(0)[0].WinText, "166.66");
    // The load is a change of its own, so one step back shows the empty clipboard from before it.
    ST10->Button13->click();
    EXPECT_TRUE(tab->IsEmpty()) << "the version before the load";
    ST10->Button17->click();

    // No appends, Cancel changes nothing.
    Prompts().files = { file };
    Prompts().answers = { mrNo };
    // Answering No to the question loads the file after the 3 rows already shown, giving 6; Cancel
    // leaves both the grid and version 0 at 6.
    tab->Nahrtschrnku1Click();
    EXPECT_EQ(tab->rowCount(), 6);
    Prompts().files = { file };
    Prompts().answers = { mrCancel };
    tab->Nahrtschrnku1Click();
    EXPECT_EQ(tab->rowCount(), 6);
    EXPECT_EQ(tab->Versions.rows(0).size(), 6u);
}

TEST_F(ClipboardTab, EmptiedClipboardSavesTheMarker)
{
    change({ Row({ 3 }) });
    Prompts().answers = { mrYes };
    tab->a1Click();
    Prompts().files = { UserFolder() + "/prazdna.ch1" };
    tab->Uloitschrnku1Click();
    const QByteArray bytes = ReadWholeFile(UserFolder() + "/prazdna.ch1");
    // Even emptied, the saved file holds one 20-byte record, the marker, whose first byte is 0.
    ASSERT_EQ(bytes.size(), 20);
    EXPECT_EQ(bytes[0], 0);
    change({ Row({ 3 }) });
    Prompts().files = { UserFolder() + "/prazdna.ch1" };
    Prompts().answers = { mrYes };
    // Loading the marker file with Yes leaves an empty clipboard, not one marker row.
    tab->Nahrtschrnku1Click();
    EXPECT_TRUE(tab->IsEmpty());
}

TEST_F(ClipboardTab, DamagedFileIsRefusedWithAMessage)
{
    change({ Row({ 3 }) });
    const QString file = UserFolder() + "/zla.ch1";
    QByteArray bytes;
    // One valid record with its second byte overwritten by 99 makes the file unreadable.
    EncodeClipboardRecord(St10ClipboardShape, bytes, Row({ 4, 5 }));
    bytes[1] = char(99);
    WriteFileAtomically(file, bytes);
    Prompts().files = { file };
    tab->Nahrtschrnku1Click();
    ASSERT_EQ(Prompts().texts().size(), 1);
    EXPECT_TRUE(Prompts().texts()[0].startsWith(ClipboardFileDamagedText));
    // The refused load keeps the rows shown and stores no version.
    EXPECT_EQ(firsts(), std::vector<int> { 3 });
    EXPECT_EQ(tab->Versions.count(1), 0) << "no version pushed";
}

TEST_F(ClipboardTab, LoadCutsToTheCapacity)
{
    Settings->Schranka = 1000;
    const QString file = UserFolder() + "/velka.ch1";
    // A 1500-row file loaded with capacity 1000 keeps only 1000 rows.
    WriteClipboardFile(file, St10ClipboardShape, ClipboardRows(1500, Row({ 8, 9 })));
    Prompts().files = { file };
    tab->Nahrtschrnku1Click();
    EXPECT_EQ(ST10->StringGrid3->rowCount(), 1000);
}

TEST_F(ClipboardTab, Exports)
{
    change({ Row({ 3, 7, 12 }), Row({ 1, 2 }, "166.66") });
    Prompts().files = { UserFolder() + "/export" };
    // Format 1 writes text: ".txt" is added, and a header and one line per row each end with CRLF.
    tab->ExportClipboard(1);
    const QString text = QString::fromUtf8(ReadWholeFile(UserFolder() + "/export.txt"));
    EXPECT_EQ(text,
        ClipboardExportHeader + "\r\n" + ClipboardExportLine(Row({ 3, 7, 12 })) + "\r\n"
            + ClipboardExportLine(Row({ 1, 2 }, "166.66")) + "\r\n");

    Prompts().files = { UserFolder() + "/export.dbf" };
    // Format 2 writes dBase: field 2 holds the third number, field 10 the count of numbers and
    // field 11 the win.
    tab->ExportClipboard(2);
    const DbfData d = ReadDbf(UserFolder() + "/export.dbf");
    ASSERT_EQ(d.rows.size(), 2u);
    EXPECT_EQ(d.rows[0][2].toInt(), 12);
    EXPECT_EQ(d.rows[0][10].toInt(), 3);
    EXPECT_DOUBLE_EQ(d.rows[1][11].toDouble(), 166.66);
}

// Both dBase exports of the window take any name the dialog gives, as the text exports do.
TEST_F(ClipboardTab, TheClipboardAndTheDrawsExportToDbaseUnderTheSameNames)
{
    change({ Row({ 3, 7, 12 }) });
    struct Export {
        const char* what;
        std::function<void()> run;
        size_t fields;
    };
    // Each export runs with each chosen name and must write exactly one file under the expected
    // name.
    const Export exports[] = {
        { "clipboard", [this] { tab->ExportClipboard(2); }, 12 },
        { "draws", [] { ST10->DataTab->ExportDrawData(2); }, DrawTableLayout(GameId::St10).fields.size() },
    };
    struct Name {
        const char* chosen;
        const char* written;
    };
    // A name already holding a dot is kept as it is, a name without one gets ".dbf", and an
    // upper-case ".DBF" is not doubled.
    const Name names[] = { { "schranka 1.5.2024", "schranka 1.5.2024" }, { "schranka", "schranka.dbf" },
        { "schranka.DBF", "schranka.DBF" } };
    for (const Export& e : exports) {
        for (const Name& n : names) {
            // The folder is recreated for each pair so the file list shows only the file this run
            // wrote.
            QDir(UserFolder()).removeRecursively();
            QDir().mkpath(UserFolder());
            Prompts().messages.clear();
            Prompts().files = { UserFolder() + "/" + n.chosen };
            e.run();
            EXPECT_TRUE(Prompts().texts().isEmpty())
                << e.what << ", " << n.chosen << ": " << Prompts().texts().join('|').toStdString();
            EXPECT_EQ(QDir(UserFolder()).entryList(QDir::Files | QDir::Hidden), QStringList { n.written })
                << e.what << ", " << n.chosen;
            // A dBase reader opens only a ".dbf" name: a copy under one is read.
            const QString copy = TestHome() + "/precteni.dbf";
            QFile::remove(copy);
            ASSERT_TRUE(QFile::copy(UserFolder() + "/" + n.written, copy));
            EXPECT_EQ(ReadDbf(copy).fields.size(), e.fields) << e.what << ", " << n.chosen;
            // Pom must point at ScratchTableFile again after each export.
            EXPECT_EQ(DataM->Pom.TableName(), ProgramFile(ScratchTableFile)) << e.what;
        }
    }
}

TEST_F(ClipboardTab, StatisticsRowsGoIntoTheClipboard)
{
    ASSERT_TRUE(St10GridRowsToClipboard);
    // Columns 0 to 3 hold r + c + 1, so row 49, column 3 holds 53.
    QTableWidget grid(50, 6);
    for (int r = 0; r < 50; ++r)
        for (int c = 0; c < 4; ++c)
            grid.setItem(r, c, new QTableWidgetItem(QString::number(r + c + 1)));
    // StatType 3 takes four numbers per grid row: 50 rows with a count of 4 in column 10.
    ST10->Statistika->StatType = 3;
    St10GridRowsToClipboard(&grid);
    ASSERT_EQ(tab->rowCount(), 50) << "an empty clipboard asks nothing";
    EXPECT_EQ(cell(49, 3), "53");
    EXPECT_EQ(cell(49, 10), "4");
    EXPECT_TRUE(Prompts().texts().isEmpty());
    // Pairs appended after the quadruples.
    ST10->Statistika->StatType = 1;
    // No appends the pairs after the 50 rows already there: 100 rows, a count of 2 and a blank
    // third number.
    Prompts().answers = { mrNo };
    St10GridRowsToClipboard(&grid);
    EXPECT_EQ(tab->rowCount(), 100);
    EXPECT_EQ(cell(99, 10), "2");
    EXPECT_EQ(cell(99, 2), "");
    // A full clipboard beeps twice and says so before the kind of statistics is looked at.
    Settings->Schranka = 100;
    ST10->Statistika->StatType = 0;
    St10GridRowsToClipboard(&grid);
    EXPECT_EQ(Prompts().beeps(), 2);
    EXPECT_EQ(Prompts().texts().last(), ClipboardFullText);
    EXPECT_EQ(tab->rowCount(), 100);
}

TEST_F(ClipboardTab, OwnAnalysisNumbersGoIntoTheClipboard)
{
    // The own-analysis window reaches this tab through St10ChosenNumbersClipboard.
    ASSERT_EQ(St10ChosenNumbersClipboard, tab);
    change({ Row({ 1 }), Row({ 2 }) });
    // With false the numbers are appended as a new row, first number 17, as given, with a count of
    // 3.
    tab->store({ 17, 5, 40 }, false);
    EXPECT_EQ(firsts(), (std::vector<int> { 1, 2, 17 }));
    EXPECT_EQ(cell(2, 10), "3");
    // With true the rows are replaced by {9}; the three rows before become version 1.
    tab->store({ 9 }, true);
    EXPECT_EQ(firsts(), std::vector<int> { 9 });
    EXPECT_EQ(tab->Versions.rows(1).size(), 3u);
}

TEST_F(ClipboardTab, AppendToClipboardSortsAndRefusesDuplicates)
{
    // The numbers are stored sorted: 7, 12, 3 become 3, 7, 12.
    EXPECT_TRUE(tab->AppendToClipboard({ 7, 12, 3 }, 3));
    EXPECT_EQ(cell(0, 0), "3");
    EXPECT_EQ(cell(0, 2), "12");
    // The same numbers in another order are a duplicate: refused with one beep.
    EXPECT_FALSE(tab->AppendToClipboard({ 3, 7, 12 }, 3));
    EXPECT_EQ(Prompts().beeps(), 1);
    // {3, 7} differs from {3, 7, 12}, so it is added.
    EXPECT_TRUE(tab->AppendToClipboard({ 3, 7 }, 2));
    EXPECT_EQ(tab->rowCount(), 2);
    Settings->Schranka = 1000;
    tab->SetGridRows(ClipboardRows(1000, Row({ 1, 2, 3 })));
    // At capacity the row is refused and ClipboardFullText is shown.
    EXPECT_FALSE(tab->AppendToClipboard({ 40 }, 1));
    EXPECT_EQ(Prompts().texts(), QStringList { ClipboardFullText });
    EXPECT_EQ(tab->rowCount(), 1000);
}

TEST_F(ClipboardTab, PopupEnablesByTheSelectedRow)
{
    // With nothing stored, saving and Vsaditkombinaci1 are disabled, while filling, loading and
    // Zadnnovchsel1 are enabled.
    tab->PMenuPopup();
    EXPECT_FALSE(tab->Uloitschrnku1->isEnabled());
    EXPECT_FALSE(tab->Vsaditkombinaci1->isEnabled());
    EXPECT_TRUE(tab->Naplnitnhodn1->isEnabled());
    EXPECT_TRUE(tab->Nahrtschrnku1->isEnabled());
    EXPECT_TRUE(tab->Zadnnovchsel1->isEnabled());
    change({ Row({ 1 }) });
    ST10->StringGrid3->setCurrentCell(0, 0);
    // Once a row exists and is selected, saving, a1 and every row action are enabled.
    tab->PMenuPopup();
    EXPECT_TRUE(tab->Uloitschrnku1->isEnabled());
    EXPECT_TRUE(tab->a1->isEnabled());
    for (QAction* a : { tab->Vsaditkombinaci1, tab->Vsaditcelouschrnku1, tab->Zmnavybranhodku1, tab->Zadnnovchsel1 })
        EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
}
