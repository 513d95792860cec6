#include "St10Fixture.h"

#include "common/PrizeTable.h"
#include "platform/DbGrid.h"
#include "shell/F_Nastav.h"
#include "st10/F_Tabulka.h"
#include "support/TestSupport.h"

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
};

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
