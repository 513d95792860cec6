/*
 * Tests how a saved number set is copied from a table of saved sets into a caller's number array,
 * and the TSLRoz dialog that lists those sets. The fixture fills a table with four sets of types
 * 2, 3, 3 and 4. filterType narrows the table to one type and moves to its first row.
 * TakeOverSavedSet and the dialog both read the table's current row, so each test positions the
 * cursor before calling them. The tests cover per-caller clearing of trailing positions, refusal
 * of a whole set with a bad value, and the dialog's take-over, cancel and delete paths.
 */
#include "shell/systems/F_UlozSRoz.h"

#include "common/GameTables.h"
#include "platform/DbGrid.h"
#include "platform/Table.h"
#include "support/TestSupport.h"

#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace
{
class SavedSets : public ::testing::Test
{
protected:
    void SetUp() override
    {
        sets = std::make_unique<TTable>();
        OpenGameTable(*sets, SavedSystemTableLayout());
        ASSERT_TRUE(sets->Active());
        // Types are paired with callers in the tests: type 2 with the 49-number callers SDRozpis
        // and R100, type 3 with ZDRozpis (40), and type 4 with MDSRozpis (80).
        add(QStringLiteral("Rozpis 1"), 2, { 5, 9, 12, 17, 22, 30, 31, 40, 44, 49 });
        add(QStringLiteral("Rozpis 10"), 3, { 1, 2, 3, 4, 5, 6, 7 });
        add(QStringLiteral("Pětka"), 3, { 40, 39, 38, 37, 36, 35 });
        add(QStringLiteral("Deset"), 4, { 80, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 });
    }

    // Writes the numbers into fields C1, C2, … in order and stores their count in Pc, e.g. 10 for
    // "Rozpis 1". Fields past the count are left unset.
    void add(const QString& name, int type, std::vector<int> numbers)
    {
        sets->Append();
        sets->FieldByName("Nazev").SetAsString(name);
        sets->FieldByName("Typ").SetAsInteger(type);
        sets->FieldByName("Pc").SetAsInteger(qint64(numbers.size()));
        sets->FieldByName("Sazenek").SetAsInteger(7);
        sets->FieldByName("PcT").SetAsInteger(0);
        for (size_t i = 0; i < numbers.size(); ++i)
            sets->FieldByName(QStringLiteral("C%1").arg(i + 1)).SetAsInteger(numbers[i]);
        sets->Post();
    }

    // First is needed so the current row is the first set of that type; without it the cursor
    // could stay on a row the filter hides.
    void filterType(int type)
    {
        sets->SetFilter(Filter::Field("Typ") == type);
        sets->SetFiltered(true);
        sets->First();
    }

    std::unique_ptr<TTable> sets;
};
} // namespace

TEST_F(SavedSets, TakeOverFollowsTheCaller)
{
    std::array<uint8_t, 49> sportka {};
    sportka.fill(77);
    // The current row is "Rozpis 1": its 10 numbers fill indexes 0–9, so index 9 is 49.
    filterType(2);
    ASSERT_TRUE(TakeOverSavedSet(*sets, SavedSetsCaller::SDRozpis, sportka, 49));
    EXPECT_EQ(sportka[0], 5);
    EXPECT_EQ(sportka[9], 49);
    // The positions after the set's last number no longer hold old numbers.
    EXPECT_EQ(sportka[10], 0);
    EXPECT_EQ(sportka[48], 0);

    // Šťastných 10 keeps the positions after the set's last number.
    std::array<uint8_t, 80> st10 {};
    st10.fill(66);
    // "Deset" has 12 numbers starting with 80, so index 11 gets 11 and index 12 keeps the 66 it
    // was filled with.
    filterType(4);
    ASSERT_TRUE(TakeOverSavedSet(*sets, SavedSetsCaller::MDSRozpis, st10, 80));
    EXPECT_EQ(st10[0], 80);
    EXPECT_EQ(st10[11], 11);
    EXPECT_EQ(st10[12], 66);

    // The 176-column system reads all 49 fields; an empty one reads 0.
    std::array<uint8_t, 49> r100 {};
    r100.fill(3);
    filterType(2);
    // R100 reads C1–C49. C11 and later were never set in "Rozpis 1", so index 10 reads 0.
    ASSERT_TRUE(TakeOverSavedSet(*sets, SavedSetsCaller::R100, r100, 49));
    EXPECT_EQ(r100[9], 49);
    EXPECT_EQ(r100[10], 0);
}

TEST_F(SavedSets, AValueOutOfRangeIsRefusedWhole)
{
    // 300 cannot be a number in a 40-number game, so the whole set is expected to be refused: no
    // position is written and one prompt names the bad value.
    add(QStringLiteral("Poškozený"), 3, { 1, 2, 300 });
    sets->SetFilter(Filter::Field("Nazev") == QStringLiteral("Poškozený"));
    sets->SetFiltered(true);
    sets->First();
    std::array<uint8_t, 40> numbers {};
    numbers.fill(9);
    EXPECT_FALSE(TakeOverSavedSet(*sets, SavedSetsCaller::ZDRozpis, numbers, 40));
    EXPECT_EQ(numbers[0], 9);
    EXPECT_EQ(numbers[2], 9);
    ASSERT_EQ(Prompts().texts().size(), 1u);
    EXPECT_TRUE(Prompts().texts()[0].contains(QStringLiteral("300")));
}

TEST_F(SavedSets, DialogOfThe5ze40SystemsWindow)
{
    // Type 3 holds "Rozpis 10" and "Pětka", in that order, so the grid shows two rows.
    filterType(3);
    std::array<uint8_t, 40> numbers {};
    TSLRoz dialog(SavedSetsCaller::ZDRozpis, sets.get(), numbers);
    EXPECT_EQ(dialog.MSOfficeCaption1->caption(), QStringLiteral(" Nahrání rozpisu z databáze - hra 5 ze 40"));
    EXPECT_EQ(dialog.MSOfficeCaption1->colour(), Game(GameId::Ze40).captionColour);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Sportka I a II tah"));
    EXPECT_EQ(dialog.DBGrid1->model()->rowCount(), 2);
    // The second listed set is taken over by a double click on its row.
    sets->Next();
    dialog.DBGrid1DblClick();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(numbers[0], 40);
    EXPECT_EQ(numbers[5], 35);
    EXPECT_EQ(numbers[6], 0);
}

TEST_F(SavedSets, LeavingChangesNothing)
{
    filterType(2);
    std::array<uint8_t, 49> numbers {};
    numbers.fill(8);
    TSLRoz dialog(SavedSetsCaller::SDRozpis, sets.get(), numbers);
    EXPECT_EQ(dialog.MSOfficeCaption1->caption(), QStringLiteral(" Nahrání rozpisu z databáze - hra Sportka"));
    // Button1 cancels the dialog: the result is Rejected and the array keeps its 8s.
    dialog.Button1Click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(numbers[0], 8);
}

TEST_F(SavedSets, DeletionAsksAndClosesWhenTheListEmpties)
{
    filterType(2);
    std::array<uint8_t, 49> numbers {};
    TSLRoz dialog(SavedSetsCaller::SDRozpis, sets.get(), numbers);
    dialog.show();
    // No keeps the set and the dialog; Ctrl+Del asks the same question.
    Prompts().answers = { mrNo };
    // Sent to the grid, not the dialog, because the grid handles the key.
    QKeyEvent ctrlDel(QEvent::KeyPress, Qt::Key_Delete, Qt::ControlModifier);
    QApplication::sendEvent(dialog.DBGrid1, &ctrlDel);
    ASSERT_EQ(Prompts().texts().size(), 1u);
    EXPECT_EQ(Prompts().texts()[0], QStringLiteral("Opravdu nenávratně odstranit rozpis \"Rozpis 1\" z evidence ?"));
    EXPECT_EQ(sets->RecordCount(), 1);
    EXPECT_TRUE(dialog.isVisible());
    // Yes deletes the only listed set: a beep and the dialog closes; the other types stay.
    Prompts().answers = { mrYes };
    // With the answer Yes queued, Button3 deletes "Rozpis 1", the only type-2 set, which empties
    // the list.
    dialog.Button3Click();
    EXPECT_EQ(sets->RecordCount(), 0);
    EXPECT_EQ(Prompts().beeps(), 1);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(numbers[0], 0);
    // Removing the filter shows the three sets of other types, still present out of the four
    // added.
    sets->SetFiltered(false);
    EXPECT_EQ(sets->RecordCount(), 3);
}
