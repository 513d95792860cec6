/*
 * Exercises the Sportka clipboard tab. Rows come in through InsertClipboardRow or the TRucne
 * manual entry dialog; the tests then cover the popup commands, the recount against the period's
 * draws, and the even:odd legend on the window. Modal dialogs never block here: each function
 * queued in Prompts().modalScripts runs against the next dialog shown, and its return value ends
 * that dialog. Prompts() also counts beeps. Six and Typed convert between the row records and the
 * fixed ten-slot arrays the insert takes.
 */
#include "SportkaFixture.h"

#include "shell/dialogs/F_Rucne.h"
#include "shell/game/TierClipboardTab.h"
#include "shell/start/SInit.h"
#include "sportka/SDrawCache.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTableWidget>

namespace
{
using SportkaClipboard = SportkaTest;

// Returns the first six entries of a row's numbers, the part a Sportka row fills, for comparison
// with a plain vector.
std::vector<int> Six(const ClipboardRecord& r)
{
    return std::vector<int>(r.Numbers.begin(), r.Numbers.begin() + 6);
}

// Packs the given numbers into a ten-slot array in order; the slots beyond them stay 0.
std::array<uint8_t, 10> Typed(std::initializer_list<int> numbers)
{
    std::array<uint8_t, 10> a {};
    size_t i = 0;
    for (int n : numbers)
        a[i++] = uint8_t(n);
    return a;
}

TEST_F(SportkaClipboard, TheTabStartsEmptyAndTheManualEntryFillsIt)
{
    ASSERT_TRUE(Start());
    EXPECT_TRUE(Sportka->PageControl1->isTabEnabled(3));
    EXPECT_TRUE(Sportka->Schrnka1->isEnabled());
    TTierClipboardTab* tab = Sportka->Clipboard;
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(tab->IsEmpty());
    EXPECT_EQ(Sportka->Label51->text(), "0");
    EXPECT_FALSE(tab->Button13->isEnabled());
    EXPECT_EQ(Sportka->StringGrid3->horizontalHeaderItem(6)->text(), "Suma");

    // Typed numbers are sorted; a repeated combination is refused with a beep.
    EXPECT_TRUE(Sportka->InsertClipboardRow(Typed({ 40, 3, 17, 9, 22, 1 }), 6, false));
    EXPECT_EQ(Six(tab->GridRows()[0]), (std::vector<int> { 1, 3, 9, 17, 22, 40 }));
    EXPECT_EQ(tab->GridRows()[0].Suma, 92);
    EXPECT_FALSE(Sportka->InsertClipboardRow(Typed({ 1, 3, 9, 17, 22, 40 }), 6, false));
    EXPECT_EQ(Prompts().beeps(), 1);
    EXPECT_FALSE(Sportka->InsertClipboardRow(Typed({ 1, 2, 3 }), 3, false)) << "Sportka rows hold six numbers";
    EXPECT_EQ(Sportka->SelectedClipboardRow(), (std::vector<int> { 1, 3, 9, 17, 22, 40 }));

    // The popup's new-numbers command runs the manual entry and stores a version even when the
    // entry adds nothing; the change command starts from the selected row and replaces it.
    Prompts().modalScripts.push_back([](QWidget* w) {
        auto* r = qobject_cast<TRucne*>(w);
        EXPECT_NE(r, nullptr);
        if (!r)
            return int(mrCancel);
        r->show();
        EXPECT_EQ(r->Positions, 6);
        const int typed[] = { 49, 5, 6, 7, 8, 10 };
        for (int i = 0; i < 6; ++i)
            r->Edits[size_t(i)]->setText(QString::number(typed[i]));
        r->ReadNumbers();
        r->Button3Click();
        return int(mrCancel);
    });
    tab->Zadnnovchsel1Click();
    ASSERT_EQ(tab->GridRowCount(), 2);
    EXPECT_EQ(Six(tab->GridRows()[1]), (std::vector<int> { 5, 6, 7, 8, 10, 49 }));
    EXPECT_EQ(tab->Label37->text(), "2");

    Prompts().modalScripts.push_back([](QWidget*) { return int(mrCancel); });
    tab->Zadnnovchsel1Click();
    EXPECT_TRUE(tab->Button13->isEnabled()) << "closing the entry without a row still stores a version";

    // With row 0 selected, the change command fills the dialog with 1 … 40. Changing the last
    // number to 41 replaces that row in place, so the count stays 2 and Suma goes from 92 to 93.
    Sportka->StringGrid3->setCurrentCell(0, 0);
    Prompts().modalScripts.push_back([](QWidget* w) {
        auto* r = qobject_cast<TRucne*>(w);
        if (!r)
            return int(mrCancel);
        r->show();
        EXPECT_EQ(r->Edits[0]->text(), "1");
        EXPECT_EQ(r->Edits[5]->text(), "40");
        r->Edits[5]->setText("41");
        r->ReadNumbers();
        r->Button3Click();
        return int(mrCancel);
    });
    tab->Zmnavybranhodku1Click();
    ASSERT_EQ(tab->GridRowCount(), 2);
    EXPECT_EQ(Six(tab->GridRows()[0]), (std::vector<int> { 1, 3, 9, 17, 22, 41 }));
    EXPECT_EQ(tab->GridRows()[0].Suma, 93);
}

TEST_F(SportkaClipboard, ChangingWithoutARowBeepsAndARowOffersItsCommands)
{
    ASSERT_TRUE(Start());
    TTierClipboardTab* tab = Sportka->Clipboard;
    // With no row selected, the change command only beeps and opens no dialog.
    tab->Zmnavybranhodku1Click();
    EXPECT_EQ(Prompts().beeps(), 1);
    EXPECT_TRUE(Prompts().modalRuns.empty());
    ASSERT_TRUE(Sportka->InsertClipboardRow(Typed({ 1, 2, 3, 4, 5, 6 }), 6, false));
    // Once a row exists, PRSR followed by the popup's preparation leaves all five commands checked
    // below enabled.
    tab->PRSR();
    tab->PMenuPopup();
    EXPECT_TRUE(tab->Zadnnovchsel1->isEnabled());
    EXPECT_TRUE(tab->Zmnavybranhodku1->isEnabled());
    EXPECT_TRUE(tab->Tiskschrnky1->isEnabled());
    EXPECT_TRUE(tab->Vsaditestici1->isEnabled());
    EXPECT_TRUE(tab->Vsaditcelouschrnku1->isEnabled());
}

TEST_F(SportkaClipboard, RecountReadsThePeriodOfTheSportkaDraws)
{
    ASSERT_TRUE(Start());
    // Draw I of the newer day holds five of the row with its sixth as the additional number.
    StoreDays({ { QDate(2024, 1, 3), { 1, 2, 3, 4, 5, 40, 6 }, std::array<int, 7> { 20, 21, 22, 23, 24, 25, 26 } },
        { QDate(2024, 1, 7), { 1, 2, 3, 7, 8, 9, 10 }, std::nullopt } });
    Settings->D1S = "01.01.2024";
    Settings->D2S = "31.01.2024";
    Settings->ZmenaS = 1;
    TTierClipboardTab* tab = Sportka->Clipboard;
    ASSERT_TRUE(Sportka->InsertClipboardRow(Typed({ 1, 2, 3, 4, 5, 6 }), 6, false));
    ASSERT_TRUE(Sportka->InsertClipboardRow(Typed({ 30, 31, 32, 33, 34, 35 }), 6, false));
    tab->PRSR();
    // ZmenaS was set to 1 above, so the recount first rebuilds the cache for 1.1–31.1.2024 and
    // finds both days.
    tab->Button12Click();
    EXPECT_EQ(Settings->ZmenaS, 0) << "the stale cache is rebuilt first";
    EXPECT_EQ(Settings->DniS, 2);
    const ClipboardRows rows = tab->GridRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].WinText, "2");
    EXPECT_EQ(rows[1].WinText, "0");
    EXPECT_EQ(tab->TierEdits[1]->text(), "1");
    EXPECT_EQ(tab->TierEdits[4]->text(), "1") << "three of the row in the older day's draw I";
    // The rebuild showed the period's even:odd legend on the window.
    EXPECT_TRUE(Sportka->CheckBox2->text().startsWith("6:0 ("));
}

TEST_F(SportkaClipboard, LegendShowsCountsOrTruncatedPercentages)
{
    ASSERT_TRUE(Start());
    Settings->Pomer = {};
    Sportka->CheckBox9->setChecked(false);
    Sportka->CheckBox9Click();
    EXPECT_EQ(Sportka->CheckBox5->text(), "3:3 (0%)") << "no draws: no division by zero";
    // With counts 1 and 2 out of a total of 3, the shares 1/3 and 2/3 show as 33,33% and 66,66%.
    // They are truncated to two decimals rather than rounded to 66,67, and use a decimal comma.
    Settings->Pomer[1] = 1;
    Settings->Pomer[4] = 2;
    Sportka->CheckBox9Click();
    EXPECT_EQ(Sportka->CheckBox2->text(), "6:0 (33,33%)");
    EXPECT_EQ(Sportka->CheckBox5->text(), "3:3 (66,66%)");
    EXPECT_EQ(Sportka->CheckBox9->text(), "Zobrazit hodnoty");
    // Checking CheckBox9 switches the legend to raw counts, and its own caption then offers the
    // percentages back.
    Sportka->CheckBox9->setChecked(true);
    Sportka->CheckBox9Click();
    EXPECT_EQ(Sportka->CheckBox5->text(), "3:3 (2)");
    EXPECT_EQ(Sportka->CheckBox9->text(), "Zobrazit procenta");
}
} // namespace
