#include "St10Fixture.h"

#include "common/PrizeTable.h"
#include "platform/DbGrid.h"
#include "shell/dialogs/F_Nastav.h"
#include "st10/F_Tabulka.h"
#include "support/LayoutChecks.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace
{

class PrizeEditor : public St10Test
{
protected:
    void SetUp() override { ASSERT_TRUE(Start()); }
    void row(int bet, int hit, int rate) { StorePrize(bet, hit, rate); }
    // Runs the editor from the menu with a script acting on the open window.
    void runEditor(const std::function<void(TTabulka&)>& script)
    {
        Prompts().modalScripts.push_back([script](QWidget* w) {
            auto* editor = qobject_cast<TTabulka*>(w);
            EXPECT_TRUE(editor);
            if (editor)
                script(*editor);
            return int(mrCancel);
        });
        ST10->Tabulkavher1Click();
        EXPECT_EQ(FTabulka, nullptr) << "the editor is freed when it closes";
    }
    // The editor shown and active, typing switched on, the keyboard in the grid.
    static void startTyping(TTabulka& e)
    {
        e.show();
        e.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&e));
        e.Button2Click();
        e.DBGrid1->setFocus();
    }
    static void press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
    // Types into whatever has the keyboard: the first key typed on the grid opens the cell.
    static void type(const QString& text)
    {
        for (const QChar ch : text)
            QTest::keyClicks(QApplication::focusWidget(), QString(ch));
    }
    // Types a row's three fields, Tab between them, then the key that leaves the row.
    static void typeRow(const QStringList& fields, Qt::Key leave)
    {
        for (int i = 0; i < fields.size(); ++i) {
            type(fields[i]);
            press(i + 1 < fields.size() ? Qt::Key_Tab : leave);
        }
    }
    static bool cellBeingEdited() { return qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr; }
    static std::vector<std::array<int, 3>> storedRows()
    {
        std::vector<std::array<int, 3>> rows;
        TTable& t = DataM->Tabulka;
        for (t.First(); !t.Eof(); t.Next())
            rows.push_back({ t.FieldByName("Vsazeno").AsInteger(), t.FieldByName("Uhodnuto").AsInteger(),
                t.FieldByName("Sazba").AsInteger() });
        return rows;
    }
};

// Rows typed one after another: Down (or Tab from the last column) out of the last row starts a
// new row instead of typing over the one just stored, and the new row is stored only once it
// is left with something in it.
TEST_F(PrizeEditor, RowsTypedOneAfterAnotherEachGetTheirOwnRow)
{
    runEditor([this](TTabulka& e) {
        startTyping(e);
        press(Qt::Key_Insert);
        ASSERT_TRUE(cellBeingEdited());
        typeRow({ "6", "6", "1000" }, Qt::Key_Down);
        typeRow({ "6", "5", "50" }, Qt::Key_Tab);
        typeRow({ "6", "4", "5" }, Qt::Key_Down);
        typeRow({ "6", "3", "1" }, Qt::Key_Down);
        EXPECT_EQ(DataM->Tabulka.RecordCount(), 4);
        EXPECT_EQ(e.DBGrid1->Model().rowCount(), 5) << "an empty new row waits, not stored";
        EXPECT_EQ(e.DBGrid1->currentIndex().row(), 4);
        press(Qt::Key_Escape); // drops the typing of the empty cell
        press(Qt::Key_Down);
        EXPECT_EQ(e.DBGrid1->Model().rowCount(), 5) << "an empty new row is not doubled";
        EXPECT_EQ(DataM->Tabulka.RecordCount(), 4);
        EXPECT_EQ(Prompts().texts(), QStringList());
        e.Button1Click();
    });
    EXPECT_EQ(
        storedRows(), (std::vector<std::array<int, 3>> { { 6, 6, 1000 }, { 6, 5, 50 }, { 6, 4, 5 }, { 6, 3, 1 } }));
    EXPECT_EQ(PrizeMatrixOf(DataM->Tabulka)[6][5], 50);
}

// A new row left empty is dropped when the grid leaves it, by moving up or by Esc, and the
// window stays open.
TEST_F(PrizeEditor, NewRowLeftEmptyIsDropped)
{
    row(10, 10, 100000);
    runEditor([this](TTabulka& e) {
        startTyping(e);
        TTableModel& m = e.DBGrid1->Model();
        press(Qt::Key_Insert);
        press(Qt::Key_Escape);
        ASSERT_EQ(m.rowCount(), 2);
        EXPECT_EQ(DataM->Tabulka.RecordCount(), 1);
        press(Qt::Key_Up);
        EXPECT_EQ(m.rowCount(), 1);
        EXPECT_EQ(DataM->Tabulka.RecordCount(), 1);
        press(Qt::Key_Down); // from the last stored row: a new row
        ASSERT_EQ(m.NewRow(), 1);
        press(Qt::Key_Escape);
        press(Qt::Key_Escape);
        EXPECT_EQ(m.NewRow(), -1);
        EXPECT_TRUE(e.isVisible()) << "Esc dropped the new row, not the window";
    });
    EXPECT_EQ(storedRows(), (std::vector<std::array<int, 3>> { { 10, 10, 100000 } }));
}

// A value that cannot stand is refused in its cell with a message; Esc then cancels the cell's
// typing only, and the stored row keeps its values.
TEST_F(PrizeEditor, ImpossibleValuesAreRefusedInTheCell)
{
    struct Case {
        int column;
        QString typed;
        QString message;
    };
    const Case cases[] = {
        { 0, "0", "Vsazeno (počet vsazených čísel) musí být celé číslo od 5 do 10." },
        { 0, "11", "Vsazeno (počet vsazených čísel) musí být celé číslo od 5 do 10." },
        { 0, "4", "Vsazeno (počet vsazených čísel) musí být celé číslo od 5 do 10." },
        { 1, "7", "Uhodnuto (počet uhodnutých čísel) musí být celé číslo od 0 do 6." },
        { 1, "-1", "Uhodnuto (počet uhodnutých čísel) musí být celé číslo od 0 do 6." },
        { 2, "-5", "Sazba (násobek vkladu) musí být celé číslo od 0 výše." },
        { 2, "1,5", "Sazba (násobek vkladu) musí být celé číslo od 0 výše." },
    };
    row(6, 5, 50);
    runEditor([&](TTabulka& e) {
        startTyping(e);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed.toStdString());
            Prompts().messages.clear();
            e.DBGrid1->setCurrentIndex(e.DBGrid1->Model().index(0, c.column));
            type(c.typed);
            ASSERT_TRUE(cellBeingEdited());
            press(Qt::Key_Return);
            QCoreApplication::processEvents();
            EXPECT_EQ(Prompts().texts(), QStringList { c.message });
            EXPECT_TRUE(cellBeingEdited()) << "the cell stays in editing";
            press(Qt::Key_Escape);
            EXPECT_FALSE(cellBeingEdited());
            EXPECT_TRUE(e.isVisible()) << "Esc cancelled the cell, not the window";
        }
        // An accepted value is stored.
        e.DBGrid1->setCurrentIndex(e.DBGrid1->Model().index(0, 1));
        Prompts().messages.clear();
        type("6");
        press(Qt::Key_Return);
        QCoreApplication::processEvents(); // the grid stores a cell left by Enter once the key is handled
        EXPECT_EQ(Prompts().texts(), QStringList());
        EXPECT_EQ(DataM->Tabulka.FieldByName("Uhodnuto").AsInteger(), 6);
    });
    EXPECT_EQ(storedRows(), (std::vector<std::array<int, 3>> { { 6, 6, 50 } }));
}

// On an empty table Down starts the first row, as it starts a new one below the last row.
TEST_F(PrizeEditor, DownStartsTheFirstRowOfAnEmptyTable)
{
    runEditor([](TTabulka& e) {
        startTyping(e);
        press(Qt::Key_Down);
        ASSERT_TRUE(cellBeingEdited());
        typeRow({ "10", "10", "100000" }, Qt::Key_Down);
        e.Button1Click();
    });
    EXPECT_EQ(storedRows(), (std::vector<std::array<int, 3>> { { 10, 10, 100000 } }));
}

// A table longer than the window: its scroll bar and row numbers leave every column whole in the
// designed width or more, and a new last row comes into view.
TEST_F(PrizeEditor, ALongTableKeepsItsColumnsAndNewRowInView)
{
    for (int bet = 1; bet <= 10; ++bet)
        for (int hit = 0; hit <= 2; ++hit)
            row(bet, hit, bet == 10 ? INT32_MAX : 200000);
    runEditor([](TTabulka& e) {
        startTyping(e);
        QApplication::processEvents();
        EXPECT_GE(e.Body->width(), 238);
        const TDbGrid* grid = e.DBGrid1;
        ExpectHeadingsFit(grid);
        for (int r : { 0, 29 })
            EXPECT_TRUE(CellFits(grid, grid->model()->index(r, 2)));
        e.DBGrid1->setCurrentIndex(e.DBGrid1->Model().index(29, 0));
        press(Qt::Key_Down);
        QApplication::processEvents();
        ASSERT_EQ(e.DBGrid1->Model().NewRow(), 30);
        const QRect newRow = grid->visualRect(grid->model()->index(30, 0));
        EXPECT_TRUE(grid->viewport()->rect().contains(newRow))
            << newRow.top() << ".." << newRow.bottom() << " in a view " << grid->viewport()->height() << " high";
    });
}

TEST_F(PrizeEditor, OpensReadOnlyAndTheEditButtonSwitchesTyping)
{
    row(5, 3, 2);
    runEditor([](TTabulka& e) {
        EXPECT_EQ(e.MSOfficeCaption1->caption(), "Tabulka výher");
        EXPECT_TRUE(e.DBGrid1->ReadOnly());
        EXPECT_EQ(e.DBGrid1->Model().rowCount(), 1);
        e.Button2Click();
        EXPECT_EQ(e.Button2->text(), "&Uložit");
        EXPECT_FALSE(e.DBGrid1->ReadOnly());
        EXPECT_TRUE(e.Editing());
        e.Button2Click();
        EXPECT_EQ(e.Button2->text(), "O&pravit");
        EXPECT_TRUE(e.DBGrid1->ReadOnly());
        EXPECT_FALSE(e.DBGrid1->Model().setData(e.DBGrid1->Model().index(0, 2), 9, Qt::EditRole))
            << "a read-only grid takes no value";
    });
    EXPECT_EQ(PrizeRate(5, 3), 2);
}

// A row typed in the grid is stored; one left with an empty field is gone after the close,
// while a rate of 0 is kept.
TEST_F(PrizeEditor, TypedRowsAreStoredAndIncompleteOnesGoOnClose)
{
    row(10, 10, 100000);
    runEditor([](TTabulka& e) {
        e.Button2Click();
        TTableModel& m = e.DBGrid1->Model();
        e.InsertRow();
        ASSERT_EQ(m.rowCount(), 2);
        EXPECT_TRUE(m.setData(m.index(1, 0), "6", Qt::EditRole));
        EXPECT_TRUE(m.setData(m.index(1, 1), "4", Qt::EditRole));
        EXPECT_TRUE(m.setData(m.index(1, 2), "0", Qt::EditRole));
        e.InsertRow();
        EXPECT_TRUE(m.setData(m.index(2, 0), "7", Qt::EditRole));
        EXPECT_TRUE(m.setData(m.index(2, 1), "7", Qt::EditRole));
        EXPECT_FALSE(m.setData(m.index(2, 2), "x", Qt::EditRole)) << "not a number";
        EXPECT_EQ(Prompts().messages.size(), 1u) << "the refused value is reported";
        e.Button1Click();
    });
    TTable& t = DataM->Tabulka;
    ASSERT_EQ(t.RecordCount(), 2);
    t.Last();
    EXPECT_EQ(t.FieldByName("Vsazeno").AsInteger(), 6);
    EXPECT_FALSE(t.FieldByName("Sazba").IsNull());
    EXPECT_EQ(PrizeRate(10, 10), 100000);
}

TEST_F(PrizeEditor, DeletingARowAsksFirstAndTheSettingsButtonOpensTheEditor)
{
    row(1, 1, 2);
    row(2, 2, 12);
    Prompts().answers = { mrCancel, mrOk };
    runEditor([](TTabulka& e) {
        e.DeleteRow();
        EXPECT_EQ(DataM->Tabulka.RecordCount(), 0 + 2) << "not while the grid is read-only";
        e.Button2Click();
        e.DeleteRow();
        EXPECT_EQ(DataM->Tabulka.RecordCount(), 2) << "answered No";
        e.DeleteRow();
        EXPECT_EQ(DataM->Tabulka.RecordCount(), 1);
    });
    ASSERT_TRUE(ShowPrizeTableEditor);
    Prompts().modalScripts.push_back([](QWidget* w) {
        EXPECT_TRUE(qobject_cast<TTabulka*>(w));
        return int(mrCancel);
    });
    ShowPrizeTableEditor();
    EXPECT_TRUE(Prompts().modalScripts.empty());
}

} // namespace
