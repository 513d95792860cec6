#include "St10Fixture.h"
#include "st10/F_DRozpis.h"

#include "support/TestSupport.h"

#include "common/StoredSystem.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace
{
class SystemsEditor : public St10Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Start());
        Prompts().messages.clear();
    }
    void TearDown() override
    {
        delete w;
        St10Test::TearDown();
    }
    void open()
    {
        w = new TMDRozpis(ST10);
        MDRozpis = w;
    }
    // A new system: header values typed and left in order.
    void header(int columns, int positions, int numbers, int bankers)
    {
        w->Button2Click();
        w->Edit151->setText(QString::number(columns));
        w->Edit151Exit();
        w->Edit152->setText(QString::number(positions));
        w->Edit152Exit();
        w->Edit153->setText(QString::number(numbers));
        w->Edit153Exit();
        w->Edit154->setText(QString::number(bankers));
        w->Edit154Exit();
    }
    // Types every non-banker cell of the shown page: code bankers + 1 + (column + row) mod free.
    void typePage(int bankers, int numbers)
    {
        for (int k = 1; k <= 15; ++k) {
            const int c = SystemEditorCells::ColumnAt(w->Page(), k);
            if (c > w->Cells.Columns)
                break;
            for (int r = bankers + 1; r <= w->Cells.Positions; ++r)
                w->CellEdit(k, r)->setText(QString::number(bankers + 1 + (c + r) % (numbers - bankers)));
        }
    }
    TMDRozpis* w = nullptr;
};
} // namespace

TEST_F(SystemsEditor, NewSystemPagedWithBankersSavedAndReadBack)
{
    open();
    EXPECT_EQ(w->ComboBox1->count(), 0);
    header(20, 6, 12, 2);
    EXPECT_EQ(w->Button2->text(), SaveSystemCaption);
    EXPECT_TRUE(w->ScrollBar1->isEnabled());
    EXPECT_EQ(w->ScrollBar1->maximum(), 2);
    EXPECT_TRUE(w->CellEdit(1, 7)->isHidden());
    EXPECT_EQ(w->CellEdit(15, 2)->text(), "2"); // banker rows written and marked
    EXPECT_TRUE(w->CellEdit(15, 2)->styleSheet().contains("red"));
    typePage(2, 12);
    // Enter in the last row in use of page column 15 moves to page 2 and keeps page 1's cells.
    w->CellEnter(10 * 14 + 6);
    EXPECT_EQ(w->Page(), 2);
    EXPECT_EQ(w->Label21->text(), "Strana 2");
    EXPECT_EQ(w->ColumnLabels[4]->text(), "20");
    EXPECT_EQ(w->ColumnLabels[5]->text(), "");
    EXPECT_EQ(w->Cells.Cell(3, 15), 3 + (15 + 3) % 10);
    typePage(2, 12);
    Prompts().inputs.push_back(std::nullopt); // cancelled: nothing written, still entering
    w->Button2Click();
    EXPECT_EQ(DataM->RozpisM.RecordCount(), 0);
    EXPECT_TRUE(w->Entering());
    ASSERT_FALSE(Prompts().messages.empty());
    EXPECT_EQ(Prompts().messages.back().kind, ScriptedPrompter::Message::Input);
    EXPECT_EQ(Prompts().messages.back().text, "Název rozpisu|Zadejte název rozpisu: ");

    Prompts().inputs.push_back(QStringLiteral("Můj"));
    w->Button2Click();
    ASSERT_EQ(DataM->RozpisM.RecordCount(), 1);
    EXPECT_FALSE(w->Entering());
    EXPECT_EQ(w->ComboBox1->currentText(), "Můj");
    EXPECT_TRUE(w->Edit151->isReadOnly());
    DataM->RozpisM.First();
    const SystemCodes s = ReadSystemRecord(GameId::St10, DataM->RozpisM);
    EXPECT_EQ(s.columns, 20);
    EXPECT_EQ(s.bankers, 2);
    EXPECT_EQ(s.codes[0][0], 1);
    EXPECT_EQ(s.codes[19][5], 3 + (20 + 6) % 10);
}

TEST_F(SystemsEditor, RefusalsAndTheOverwriteQuestion)
{
    open();
    header(3, 2, 5, 0);
    // A cell past the numbers is refused when left.
    w->CellEdit(1, 1)->setText("7");
    w->CellExit(1);
    EXPECT_EQ(w->CellEdit(1, 1)->text(), "");
    EXPECT_EQ(Prompts().beeps(), 1);
    for (int k = 1; k <= 3; ++k) {
        w->CellEdit(k, 1)->setText(QString::number(k));
        w->CellEdit(k, 2)->setText(QString::number(k + 2));
    }
    // The numbers lowered after the cells were typed: the save names the column.
    w->Edit153->setText("4");
    w->Edit153Exit();
    w->Button2Click();
    EXPECT_EQ(DataM->RozpisM.RecordCount(), 0);
    EXPECT_EQ(Prompts().texts().last(), SystemEditorFaultText({ SystemEditorCells::Fault::CodeOutOfRange, 2, 3 }, 4));
    w->Edit153->setText("5");
    w->Edit153Exit();
    Prompts().inputs.push_back(QStringLiteral("Rozpis"));
    w->Button2Click();
    ASSERT_EQ(DataM->RozpisM.RecordCount(), 1);

    // The same name again: asked first; No keeps the entry, Yes replaces the record.
    header(2, 2, 5, 0);
    for (int k = 1; k <= 2; ++k) {
        w->CellEdit(k, 1)->setText("5");
        w->CellEdit(k, 2)->setText(QString::number(k));
    }
    Prompts().inputs.push_back(QStringLiteral("Rozpis"));
    Prompts().answers.push_back(mrNo);
    w->Button2Click();
    EXPECT_EQ(Prompts().texts().last(), OverwriteSystemQuestion("Rozpis"));
    EXPECT_TRUE(w->Entering());
    Prompts().inputs.push_back(QStringLiteral("Rozpis"));
    Prompts().answers.push_back(mrYes);
    w->Button2Click();
    ASSERT_EQ(DataM->RozpisM.RecordCount(), 1);
    DataM->RozpisM.First();
    EXPECT_EQ(ReadSystemRecord(GameId::St10, DataM->RozpisM).columns, 2);

    // Checks with a box: no columns.
    header(0, 2, 5, 0);
    w->Button2Click();
    EXPECT_EQ(Prompts().texts().last(), "Chybně zadaný počet sloupců !!!");

    // Bankers in every row while typing: the tenth row is never drawn as a banker row.
    header(1, 10, 10, 10);
    EXPECT_EQ(w->CellEdit(1, 10)->text(), "10");
    EXPECT_TRUE(w->CellEdit(1, 9)->styleSheet().contains("red"));
    EXPECT_FALSE(w->CellEdit(1, 10)->styleSheet().contains("red"));
}

TEST_F(SystemsEditor, CorrectDeleteAndLeave)
{
    DataM->RozpisM.Append();
    StoreSystemRecord(
        GameId::St10, DataM->RozpisM, "Abc", "záruka", SystemCodes { 2, 3, 2, 0, { { 1, 2 }, { 2, 3 } } });
    DataM->RozpisM.Post();
    DataM->RozpisM.Append();
    StoreSystemRecord(GameId::St10, DataM->RozpisM, "ABCD", "", SystemCodes { 1, 3, 3, 1, { { 1, 2, 3 } } });
    DataM->RozpisM.Post();
    open();
    ASSERT_EQ(w->ComboBox1->count(), 2);
    w->ComboBox1->setCurrentIndex(w->ComboBox1->findText("Abc"));
    w->ComboBox1Change();
    EXPECT_EQ(w->Edit151->text(), "2"); // the record itself, not a prefix match
    EXPECT_EQ(w->Memo1->toPlainText(), "záruka");
    EXPECT_EQ(w->CellEdit(2, 2)->text(), "3");

    // A correction writes back into the same record.
    w->Button4Click();
    EXPECT_TRUE(w->Correcting());
    EXPECT_FALSE(w->Edit151->isReadOnly());
    w->CellEdit(2, 1)->setText("1");
    w->Button4Click();
    EXPECT_FALSE(w->Correcting());
    ASSERT_EQ(DataM->RozpisM.RecordCount(), 2);
    ASSERT_TRUE(GotoStoredSystem(DataM->RozpisM, FindStoredSystem(DataM->RozpisM, "Abc")));
    EXPECT_EQ(ReadSystemRecord(GameId::St10, DataM->RozpisM).codes[1], (SystemRow { 1, 3 }));

    // Leaving during an entry asks; No keeps the window.
    w->show();
    w->Button2Click();
    Prompts().answers.push_back(mrNo);
    w->Button1Click();
    EXPECT_EQ(Prompts().texts().last(), "Opustit zadávání nového rozpisu ?");
    EXPECT_TRUE(w->isVisible());
    Prompts().answers.push_back(mrNo);
    w->close(); // the window's own close asks too
    EXPECT_TRUE(w->isVisible());
    Prompts().answers.push_back(mrYes);
    w->Button1Click();
    EXPECT_FALSE(w->isVisible());
    delete w;
    w = nullptr;

    // Deleting asks and removes the chosen record.
    open();
    w->ComboBox1->setCurrentIndex(w->ComboBox1->findText("ABCD"));
    w->ComboBox1Change();
    Prompts().answers.push_back(mrYes);
    w->Button3Click();
    EXPECT_EQ(DataM->RozpisM.RecordCount(), 1);
    EXPECT_EQ(w->ComboBox1->count(), 1);
    EXPECT_EQ(w->ComboBox1->itemText(0), "Abc");
}

// A new system started while a stored one shows its second page keeps none of that page's codes:
// the save stops at the first cell of page 2 that was never typed.
TEST_F(SystemsEditor, ANewSystemKeepsNoCellsOfThePageShownBefore)
{
    SystemCodes stored { 20, 12, 6, 0, {} };
    for (int c = 0; c < 20; ++c) {
        SystemRow row {};
        for (int r = 0; r < 6; ++r)
            row[size_t(r)] = uint8_t((c + r) % 12 + 1);
        stored.codes.push_back(row);
    }
    DataM->RozpisM.Append();
    StoreSystemRecord(GameId::St10, DataM->RozpisM, "Starý", "", stored);
    DataM->RozpisM.Post();
    open();
    w->ScrollBar1->setValue(2);
    ASSERT_EQ(w->CellEdit(1, 1)->text(), "4");
    header(20, 6, 12, 0);
    typePage(0, 12);
    Prompts().inputs.push_back(QStringLiteral("Nový"));
    w->Button2Click();
    EXPECT_TRUE(w->Entering());
    EXPECT_EQ(DataM->RozpisM.RecordCount(), 1);
    EXPECT_EQ(w->Page(), 2);
    for (int c = 16; c <= 20; ++c)
        EXPECT_EQ(w->Cells.Cell(1, c), 0) << "column " << c;
}

// The editor keeps its size: fewer rows in use or no banker edit leave the cells where they stand.
TEST_F(SystemsEditor, KeepsItsSizeAndItsCellsInPlace)
{
    open();
    EXPECT_TRUE(w->windowFlags() & Qt::MSWindowsFixedSizeDialogHint);
    EXPECT_FALSE(w->windowFlags() & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
    w->show();
    const QSize size = w->size();
    const QRect cell = w->CellEdit(15, 1)->geometry();
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    header(20, 1, 12, 0);
    EXPECT_TRUE(w->Edit154->isHidden());
    EXPECT_TRUE(w->CellEdit(15, 2)->isHidden());
    w->adjustSize();
    QApplication::processEvents();
    EXPECT_EQ(w->size(), size);
    EXPECT_EQ(w->CellEdit(15, 1)->geometry(), cell);
    Prompts().answers.push_back(mrYes);
    w->Button1Click();
}
