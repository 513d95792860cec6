/*
 * Tests the 5 ze 40 system-database window: typing the numbers a stored system needs, applying its
 * columns to them, scoring every draw of the period against those columns, and what a result leads
 * to (a bet, a print, the clipboard, a saved set). The fixture starts the game, stores the
 * editor's example system and lets each test open the window, fill its edits and call its click
 * handlers directly. Draws come either from the seeded history generator or from single hand-made
 * draws, and storePeriod stores them and points the period dates at them. Modal dialogs and
 * prompts are answered through the scripts and inputs queued on Prompts(), and the tests read back
 * what they recorded.
 */
#include "Ze40Fixture.h"
#include "ze40/F_DZRozpis.h"
#include "ze40/F_NSazkaZ.h"

#include "support/DataTabKept.h"
#include "support/PatternedSystem.h"
#include "support/Pixels.h"
#include "support/TestSupport.h"
#include "support/Ze40History.h"

#include "common/StoredSystem.h"
#include "platform/Dates.h"
#include "platform/Furniture.h"
#include "platform/Report.h"
#include "shell/bets/BetsTab.h"
#include "shell/bets/F_Hrac.h"
#include "shell/game/TierClipboardTab.h"
#include "shell/start/SInit.h"
#include "shell/systems/F_ExpRoz.h"
#include "shell/systems/F_RGraf.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

// 3 columns over 6 numbers with 1 banker, as the systems editor's example stores them.
const SystemCodes editorExample { 3, 6, 5, 1, { { 1, 2, 3, 4, 5 }, { 1, 2, 3, 4, 6 }, { 1, 2, 3, 5, 6 } } };

// Owns the window it opens in w and deletes it in TearDown before the base fixture shuts down.
class ZDRozpisWindow : public Ze40Test
{
protected:
    void SetUp() override
    {
        // Set before Start so everything created afterwards formats with the Czech locale the
        // expected texts are written in.
        QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
        ASSERT_TRUE(Start());
        Settings->CastkaZ = 5;
        // With this system stored, the window has one to show when it opens. The first test reads
        // its six numbers and one banker back from the labels.
        store("Příklad", editorExample);
        // Drops whatever start-up produced, so a test's message counts cover only its own steps.
        Prompts().messages.clear();
    }
    void TearDown() override
    {
        delete w;
        Ze40Test::TearDown();
    }
    // The record is filled between Append and Post, so StoreSystemRecord writes into the newly
    // appended row.
    static void store(const QString& name, const SystemCodes& s)
    {
        DataZ->RozpisZ.Append();
        StoreSystemRecord(GameId::Ze40, DataZ->RozpisZ, name, QString(), s);
        DataZ->RozpisZ.Post();
    }
    void open()
    {
        // The global ZDRozpis is pointed at the same window. The menu test expects it to be back
        // at null once a modal opening ends.
        w = new TZDRozpis(Ze40);
        ZDRozpis = w;
    }
    // Only the first numbers.size() edits are overwritten, and later edits keep their text.
    // ReadSystemNumbers then validates them all, clearing refused entries and setting the buttons.
    void type(const std::vector<int>& numbers)
    {
        for (size_t k = 0; k < numbers.size(); ++k)
            w->Edits[k]->setText(QString::number(numbers[k]));
        w->ReadSystemNumbers();
    }
    static QString cell(const QTableWidget* g, int r, int c)
    {
        // A missing item gives an empty string, so a wrong grid fails the comparison instead of
        // dereferencing null.
        const QTableWidgetItem* it = g->item(r, c);
        return it ? it->text() : QString();
    }
    /// Stores the draws (newest first) as the period.
    void storePeriod(const std::vector<Ze40Draw>& draws)
    {
        Store(draws);
        Settings->D1Z = FormatDate(draws.back().date);
        Settings->D2Z = FormatDate(draws.front().date);
        Settings->ZmenaZ = 1;
    }
    TZDRozpis* w = nullptr;
};

TEST_F(ZDRozpisWindow, AppliesTheSystemToTheNumbers)
{
    open();
    EXPECT_EQ(w->MSOfficeCaption1->caption(), "Databáze rozpisů - hra 5 ze 40");
    EXPECT_EQ(w->Label5->text(), "Pro použití rozpisu zadejte 6 čísel z toho 1 tutovka.");
    // The example system has 3 columns, and this is the value the window computes for it with the
    // stake of 5 set in SetUp.
    EXPECT_EQ(w->Edit94->text(), "15");
    // Only the banker's edit, the first one, is marked red. Edits beyond the system's six numbers
    // are hidden.
    EXPECT_TRUE(w->Edits[0]->styleSheet().contains("red"));
    EXPECT_FALSE(w->Edits[1]->styleSheet().contains("red"));
    EXPECT_FALSE(w->Edits[5]->isHidden());
    EXPECT_TRUE(w->Edits[6]->isHidden());
    ASSERT_EQ(w->Edits.size(), 40u);
    // 41 and repeats are refused; only six distinct numbers of 1..40 enable the buttons.
    type({ 7, 41 });
    // 41 is outside 1..40, so the second edit is cleared. A repeated 35 leaves "Zobrazit"
    // disabled.
    EXPECT_EQ(w->Edits[1]->text(), "");
    type({ 7, 14, 21, 28, 35, 35 });
    EXPECT_FALSE(w->Button2->isEnabled());
    type({ 7, 14, 21, 28, 35, 40 });
    ASSERT_TRUE(w->Button2->isEnabled());

    // A single draw that equals the first five typed numbers. The 50 comes back in the second
    // column of the draw grid.
    storePeriod({ Ze40DrawOf(QDate(2026, 12, 13), { 7, 14, 21, 28, 35 }, std::nullopt, 50) });
    w->Button2Click();
    ASSERT_TRUE(w->ResultsShown());
    ASSERT_EQ(w->StringGrid1->rowCount(), 3);
    // Each column maps the system's codes to the typed numbers by position. The third column's
    // codes 1,2,3,5,6 pick 7,14,21,35,40.
    const char* want[3][5]
        = { { "7", "14", "21", "28", "35" }, { "7", "14", "21", "28", "40" }, { "7", "14", "21", "35", "40" } };
    // Grid column 0 holds something other than a number, so a column's five numbers start at grid
    // column 1.
    for (int c = 0; c < 3; ++c)
        for (int p = 0; p < 5; ++p)
            EXPECT_EQ(cell(w->StringGrid1, c, p + 1), want[c][p]) << c << "/" << p;
    EXPECT_EQ(w->StringGrid1->horizontalHeaderItem(5)->text(), "č.5");
    std::vector<int> widths;
    for (int c = 0; c < w->StringGrid1->columnCount(); ++c)
        widths.push_back(w->StringGrid1->columnWidth(c));
    EXPECT_EQ(widths, (std::vector<int> { 25, 22, 22, 22, 22, 22 })) << "the designed widths fit column 508 and 40";
    EXPECT_EQ(w->StringGrid2->columnCount(), 5);
    ASSERT_EQ(w->StringGrid2->rowCount(), 1);
    // Draw grid row: date, the 50, then one count per tier. Column 1 matches the draw in 5 numbers
    // (tier 1). Columns 2 and 3 match in 4 each (7,14,21,28 and 7,14,21,35), giving 1, 2 and 0.
    EXPECT_EQ(cell(w->StringGrid2, 0, 0), FormatShortDate(QDate(2026, 12, 13)));
    EXPECT_EQ(cell(w->StringGrid2, 0, 1), "50");
    EXPECT_EQ(cell(w->StringGrid2, 0, 2), "1");
    EXPECT_EQ(cell(w->StringGrid2, 0, 3), "2");
    EXPECT_EQ(cell(w->StringGrid2, 0, 4), "0");
    EXPECT_EQ(w->TotalLabels.size(), 3u);
    // The labels under the list show the selected draw's numbers, here the only draw, whose fifth
    // is 35.
    EXPECT_EQ(w->DrawLabels[4]->text(), "35");
    EXPECT_EQ(w->TierItems.size(), 3u);
    w->Button5Click();
    EXPECT_EQ(w->MSOfficeCaption1->caption(), "Databáze rozpisů - hra 5 ze 40");
}

TEST_F(ZDRozpisWindow, ScoresEveryDrawAgainstThePlainCount)
{
    // 20 columns of five out of nine numbers.
    const SystemCodes s = PatternedSystem(20, 9, 5, 2, 5);
    // The new system is stored after the window's fixture start but before open(), so the combo
    // lists it.
    store("Dvacet", s);
    // Seeded, so every run scores the same 120 weekly draws going back from 13 Dec 2026.
    std::vector<Ze40Draw> draws = GenerateZe40History(120);
    // The newest draw meets the first column in four numbers, so the middle tier occurs.
    const std::vector<int> numbers { 3, 11, 18, 25, 39, 2, 8, 30, 33 };
    // Put in front so it is the newest draw, one week after the generator's newest Sunday.
    draws.insert(draws.begin(), Ze40DrawOf(QDate(2026, 12, 20), { 3, 11, 18, 25, 40 }));
    storePeriod(draws);
    open();
    w->ComboBox1->setCurrentIndex(w->ComboBox1->findText("Dvacet", Qt::MatchExactly));
    // The change handler is called directly, so the window loads "Dvacet" before the numbers are
    // typed.
    w->ComboBox1Change();
    type(numbers);
    w->Button2Click();
    ASSERT_TRUE(w->ResultsShown());
    ASSERT_EQ(w->StringGrid2->rowCount(), int(draws.size()));
    std::array<int64_t, 5> totals {};
    std::vector<std::array<int64_t, 5>> perDraw;
    // The expected counts are recomputed here. Each column's codes are 1-based positions into the
    // typed numbers, and hits are counted against the draw. Five hits count in want[0], four in
    // want[1], three in want[2], and fewer count in no tier.
    for (size_t r = 0; r < draws.size(); ++r) {
        std::array<int64_t, 5> want {};
        for (const SystemRow& codes : s.codes) {
            int hits = 0;
            for (int d = 0; d < 5; ++d)
                for (int p = 0; p < 5; ++p)
                    hits += draws[r].numbers[size_t(d)] == numbers[size_t(codes[size_t(p)] - 1)] ? 1 : 0;
            if (hits >= 3)
                ++want[size_t(5 - hits)];
        }
        perDraw.push_back(want);
        EXPECT_EQ(cell(w->StringGrid2, int(r), 0), FormatShortDate(draws[r].date)) << r;
        for (int t = 0; t < 3; ++t) {
            // Tier t's count sits in grid column t + 2.
            EXPECT_EQ(cell(w->StringGrid2, int(r), t + 2), QString::number(want[size_t(t)])) << r;
            totals[size_t(t)] += want[size_t(t)];
        }
    }
    // Checks that the inserted draw really gives a second-tier win, so the filter below has rows
    // to show.
    EXPECT_GE(perDraw[0][1], 1);
    for (int t = 0; t < 3; ++t)
        EXPECT_EQ(w->TotalLabels[size_t(t)]->text(), QString::number(totals[size_t(t)]));

    // "2. pořadí" lists the draws with a second-tier win and totals that tier alone.
    int second = 0;
    for (const auto& d : perDraw)
        second += d[1] > 0 ? 1 : 0;
    // Shows only draws with a second-tier win. The other tiers' totals show 0 while Label9 marks
    // the filtered view. ShowTierFilter(0) brings back every draw.
    w->ShowTierFilter(2);
    EXPECT_EQ(w->StringGrid2->rowCount(), second);
    EXPECT_EQ(w->TotalLabels[0]->text(), "0");
    EXPECT_EQ(w->TotalLabels[1]->text(), QString::number(totals[1]));
    EXPECT_FALSE(w->Label9->isHidden());
    w->ShowTierFilter(0);
    EXPECT_EQ(w->StringGrid2->rowCount(), int(draws.size()));
    EXPECT_TRUE(w->Label9->isHidden());

    // The chart: three tiers, one point per draw.
    bool charted = false;
    // The next modal dialog runs this script instead of waiting for a user. It checks the chart's
    // values and cancels.
    Prompts().modalScripts.push_back([&](QWidget* d) -> int {
        auto* chart = qobject_cast<TRGraf*>(d);
        EXPECT_NE(chart, nullptr);
        if (chart) {
            charted = true;
            EXPECT_EQ(chart->values().tiers, 3);
            EXPECT_EQ(chart->values().perDraw, perDraw);
        }
        return int(mrCancel);
    });
    w->Grafvsledk1Click();
    EXPECT_TRUE(charted);
}

TEST_F(ZDRozpisWindow, BetPrintAndSavedSets)
{
    storePeriod(GenerateZe40History(10));
    open();
    type({ 7, 14, 21, 28, 35, 40 });
    w->Button2Click();
    ASSERT_TRUE(w->ResultsShown());

    // Without players the bet gives the players message; with one the dialog gets the columns.
    w->Button7Click();
    ASSERT_EQ(Prompts().texts().size(), 1);
    EXPECT_EQ(Prompts().texts()[0], "Evidence hráčů je prázdná. Nelze vsázet!!!");
    AddPlayer(DataZ->Hraci, QStringLiteral("Petr"), 1000, 0);
    Ze40->SelectedPlayer = QStringLiteral("Petr");
    // The bets tab's list is refilled so that the new player, selected on the line above, is known
    // to it.
    Ze40->BetsTab->FillPlayerList();
    bool seen = false;
    Prompts().modalScripts.push_back([&](QWidget* d) {
        auto* dialog = qobject_cast<TNSazkaZ*>(d);
        EXPECT_NE(dialog, nullptr);
        if (dialog) {
            seen = true;
            EXPECT_EQ(dialog->Source.mode, LottoBetMode::StoredSystem);
            EXPECT_EQ(dialog->Source.rows.size(), 3u);
            // Guarded because EXPECT does not stop the test, and rows[2] on a shorter list would
            // read out of range.
            if (dialog->Source.rows.size() == 3) {
                EXPECT_EQ(dialog->Source.rows[2], (std::vector<int> { 7, 14, 21, 35, 40 }));
            }
        }
        return int(mrCancel);
    });
    w->Button7Click();
    EXPECT_TRUE(seen);
    // Still the one message from the first attempt: the bet with a player adds none.
    EXPECT_EQ(Prompts().texts().size(), 1) << Prompts().texts().join("|").toStdString();

    // The print: the columns down the left block, five numbers each.
    auto previous = SetReportPrintSink([](const TQuickRep&, const std::vector<ReportPage>&) {});
    w->Button8Click();
    SetReportPrintSink(previous);
    TTable& tisk = DataZ->Tisk;
    // One print record per column. The last is labelled "3." and its fifth number is 40. C6 and
    // the second block stay empty, since columns have five numbers and only the left block is
    // used.
    ASSERT_EQ(tisk.RecordCount(), 3);
    tisk.Last();
    EXPECT_EQ(tisk.FieldByName("Cislo1").AsString(), "3.");
    EXPECT_EQ(tisk.FieldByName("C5").AsString(), "40");
    EXPECT_EQ(tisk.FieldByName("C6").AsString(), "");
    EXPECT_EQ(tisk.FieldByName("Cislo2").AsString(), "");

    // The clipboard gets the three columns.
    w->Vloitdoschrnky1Click();
    // The clipboards are indexed by game id, and this game's gets one grid row per column.
    ASSERT_NE(TierClipboards[int(GameId::Ze40)], nullptr);
    EXPECT_EQ(TierClipboards[int(GameId::Ze40)]->GridRows().size(), 3u);

    // A saved set is of type 3.
    w->Button5Click();
    // The queued input answers the name prompt that Button4Click raises.
    Prompts().inputs.push_back(QStringLiteral("Sada"));
    w->Button4Click();
    TTable& sets = DataZ->RUloz;
    ASSERT_EQ(sets.RecordCount(), 1);
    sets.First();
    EXPECT_EQ(sets.FieldByName("Typ").AsInteger(), 3);
    // C6 holds the sixth typed number, so the saved set keeps all six.
    EXPECT_EQ(sets.FieldByName("C6").AsInteger(), 40);
    // Empty name: nothing written.
    Prompts().inputs.push_back(QString());
    w->Button4Click();
    EXPECT_EQ(sets.RecordCount(), 1);
}

TEST_F(ZDRozpisWindow, TheMenuOpensTheWindowOnlyWithSystems)
{
    EXPECT_TRUE(Ze40->Databzerozpis1->isEnabled());
    bool opened = false;
    Prompts().modalScripts.push_back([&](QWidget* d) {
        opened = qobject_cast<TZDRozpis*>(d) != nullptr;
        return int(mrCancel);
    });
    // The window opens modally, and the script cancels it. Once it has closed, the global pointer
    // is null again.
    Ze40->Databzerozpis1Click();
    EXPECT_TRUE(opened);
    EXPECT_EQ(ZDRozpis, nullptr);
    // With no systems stored, the menu gives EmptySystemsText instead of opening the window.
    DataZ->RozpisZ.EmptyTable();
    Ze40->Databzerozpis1Click();
    ASSERT_EQ(Prompts().texts().size(), 1);
    EXPECT_EQ(Prompts().texts()[0], EmptySystemsText);
}

} // namespace

TEST_F(ZDRozpisWindow, EnterThroughTheNumbersEndsOnZobrazit)
{
    open();
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    w->Edits[0]->setFocus();
    const int numbers[] = { 7, 14, 21, 28, 35, 40 };
    for (int k = 0; k < 6; ++k) {
        QTest::keyClicks(w->Edits[size_t(k)], QString::number(numbers[k]));
        // Return in each edit moves the focus on to the next one. After the sixth, the focus skips
        // "Nahrát" (Button3) and lands on "Zobrazit".
        QTest::keyClick(w->Edits[size_t(k)], Qt::Key_Return);
    }
    // The last Enter passes "Nahrát" by and leaves "Zobrazit" focused as the default button.
    EXPECT_EQ(QApplication::focusWidget(), w->Button2);
    EXPECT_TRUE(w->Button2->isDefault());
    EXPECT_FALSE(w->Button3->isDefault());
}

// The progress box stands over the view at its place instead of growing the window.
TEST_F(ZDRozpisWindow, TheProgressBoxStandsOverTheView)
{
    open();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    const QSize before = w->size();
    w->ShowProgress();
    QApplication::processEvents();
    EXPECT_EQ(w->size(), before);
    const QRect box = w->GroupBox1->geometry();
    EXPECT_GE(box.height(), w->GroupBox1->sizeHint().height());
    // The box stands at ProgressBoxTop unless that would push it past the body's bottom less a
    // 6-pixel margin. In that case it is raised to body height minus its own height minus 6.
    EXPECT_EQ(box.top(), std::min(TSystemNumbersDialog::ProgressBoxTop, w->Body->height() - box.height() - 6));
    EXPECT_GE(box.top(), 0);
    EXPECT_TRUE(w->Body->rect().contains(box));
    // On top of the input view, not behind it.
    QWidget* atCentre = w->Body->childAt(box.center());
    EXPECT_TRUE(atCentre == w->GroupBox1 || w->GroupBox1->isAncestorOf(atCentre));
    // Its gauge runs navy on yellow.
    w->setMaximum(2);
    w->setPosition(1);
    EXPECT_TRUE(PaintsColour(*w->PB1, QColor(0, 0, 128)));
    EXPECT_TRUE(PaintsColour(*w->PB1, QColor(Qt::yellow)));
    w->HideProgress();
    QApplication::processEvents();
    EXPECT_TRUE(w->GroupBox1->isHidden());
    EXPECT_EQ(w->size(), before);
}

// "Uložit" saves the edits as they stand when it is clicked: a number changed to one entered
// already is refused as the click leaves its edit, and nothing is saved; a name of blanks only is
// refused with a word.
TEST_F(ZDRozpisWindow, UlozitSavesOnlyACompleteSetOfDistinctNumbers)
{
    open();
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    type({ 7, 14, 21, 28, 35, 40 });
    ASSERT_TRUE(w->Button4->isEnabled());
    TTable& sets = DataZ->RUloz;

    QLineEdit* third = w->Edits[2];
    QTest::mouseClick(third, Qt::LeftButton);
    QApplication::processEvents();
    // Selecting all first makes the typed "7" replace 21, duplicating the first edit's 7.
    third->selectAll();
    QTest::keyClicks(third, QStringLiteral("7"));
    Prompts().messages.clear();
    Prompts().inputs = { QStringLiteral("Sada") };
    // The click takes the focus from the edit, whose check refuses the duplicate with a beep and
    // clears it. The save then finds the set incomplete and writes nothing, although a name is
    // queued.
    QTest::mouseClick(w->Button4, Qt::LeftButton);
    EXPECT_EQ(sets.RecordCount(), 0);
    EXPECT_EQ(Prompts().beeps(), 1);
    EXPECT_TRUE(third->text().isEmpty());
    EXPECT_FALSE(w->Button4->isEnabled());
    EXPECT_FALSE(w->Button2->isEnabled());

    QApplication::processEvents();
    QTest::keyClicks(third, QStringLiteral("21"));
    // Leaving the edit with Tab validates the new 21, so both buttons come back.
    QTest::keyClick(third, Qt::Key_Tab);
    ASSERT_TRUE(w->Button4->isEnabled());
    Prompts().messages.clear();
    // A name of blanks only is answered with StoredSystemBlankNameText, and nothing is saved.
    Prompts().inputs = { QStringLiteral("   ") };
    QTest::mouseClick(w->Button4, Qt::LeftButton);
    EXPECT_EQ(sets.RecordCount(), 0);
    EXPECT_EQ(Prompts().texts(), QStringList { StoredSystemBlankNameText });
    Prompts().inputs = { QStringLiteral("Sada") };
    QTest::mouseClick(w->Button4, Qt::LeftButton);
    ASSERT_EQ(sets.RecordCount(), 1);
    sets.First();
    EXPECT_EQ(sets.FieldByName("C3").AsInteger(), 21);
}

// The numbers under the draw list are those of the selected row's date as the Data tab's own
// filter shows the draws: a day that filter hides shows none. The list's cells take typing, and a
// date typed over a row's shows that day's numbers.
TEST_F(ZDRozpisWindow, ShowsTheNumbersTheDataTabShows)
{
    const std::vector<Ze40Draw> draws = GenerateZe40History(80);
    storePeriod(draws);
    Ze40->DataFilter();
    // Index 2 of the Data tab's year combo is 2026, so that tab shows only 2026 draws while the
    // window's period covers all 80.
    Ze40->DataTab->ComboBox1->setCurrentIndex(2);
    ASSERT_EQ(Ze40->DataTab->ComboBox1->currentText(), "2026");
    Ze40->DataTab->ComboBox1Change();
    open();
    type({ 7, 14, 21, 28, 35, 40 });
    w->Button2Click();
    ASSERT_TRUE(w->ResultsShown());
    ASSERT_EQ(w->StringGrid2->rowCount(), 80);
    // Draws are newest first, so the index of the first draw before 2026 is the number of 2026
    // draws. From 13 Dec 2026 back to 4 Jan 2026 that is 50.
    const auto of2025
        = std::find_if(draws.begin(), draws.end(), [](const Ze40Draw& d) { return d.date.year() < 2026; });
    ASSERT_NE(of2025, draws.end());
    const int hidden = int(of2025 - draws.begin());
    const struct {
        const char* name;
        int row;
        bool shown;
    } cases[] = { { "the newest draw", 0, true }, { "a draw of 2026", hidden - 1, true },
        { "a draw of 2025", hidden, false } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Selecting a row fills the labels from the Data tab's filtered table. A 2025 date is not
        // in it, so its labels stay empty.
        w->StringGrid2->setCurrentCell(c.row, 0);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(w->DrawLabels[size_t(i)]->text(),
                c.shown ? QString::number(draws[size_t(c.row)].numbers[size_t(i)]) : QString());
    }
    // The window's scan leaves the Data tab's filter as it was: it still holds only 2026 draws.
    EXPECT_EQ(DataZ->Data.RecordCount(), hidden) << "the Data tab keeps its year";

    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    w->StringGrid2->setFocus();
    w->StringGrid2->setCurrentCell(hidden, 0);
    QTest::keyClick(w->StringGrid2, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    // The hidden 2025 row's date is typed over with the second-newest draw's date, which the 2026
    // filter does show.
    editor->setText(FormatShortDate(draws[1].date));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents(); // the delegate commits once the event loop runs
    EXPECT_EQ(cell(w->StringGrid2, hidden, 0), FormatShortDate(draws[1].date));
    EXPECT_EQ(w->DrawLabels[0]->text(), QString::number(draws[1].numbers[0]));
}

// "Zobrazit" filters and walks the draw table the Data tab shows: the tab gets back its own filter,
// its draw and its display. The menu item keeps the tab on its draw while the window is open.
TEST_F(ZDRozpisWindow, KeepsTheDataTabAsItWas)
{
    const std::vector<Ze40Draw> draws = GenerateZe40History(80);
    storePeriod(draws);
    Ze40->PageControl1->setCurrentIndex(0);
    Ze40->DataFilter();
    ExpectMenuKeepsTheDraw<TZDRozpis>(*Ze40->DataTab, [] { Ze40->Databzerozpis1Click(); });
    open();
    type({ 7, 14, 21, 28, 35, 40 });
    ExpectDataTabKept(
        *Ze40->DataTab,
        [&draws](bool periodHasDraws) {
            // With draws, the period runs from draws[40] to the newest draw, 41 weeks. Without, it
            // starts two years after the newest draw and spans 60 days, a range with no stored
            // draw.
            const QDate first = periodHasDraws ? draws[40].date : draws.front().date.addYears(2);
            Settings->D1Z = FormatDate(first);
            Settings->D2Z = FormatDate(periodHasDraws ? draws.front().date : first.addDays(60));
            Settings->ZmenaZ = 1;
        },
        [this] { w->Button2Click(); });
}
