#include "St10Fixture.h"
#include "shell/bets/BetsTab.h"
#include "shell/bets/F_Hrac.h"
#include "st10/F_Clipboard.h"
#include "st10/F_DSRozpis.h"
#include "st10/F_nSazka.h"

#include "support/DataTabKept.h"
#include "support/TestSupport.h"

#include "common/PrizeTable.h"
#include "common/StoredSystem.h"
#include "platform/Dates.h"
#include "platform/Report.h"
#include "shell/start/SInit.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace
{
// Three columns {1, 2}, {1, 3}, {2, 3} over three numbers.
const SystemCodes threeOfTwo { 3, 3, 2, 0, { { 1, 2 }, { 1, 3 }, { 2, 3 } } };

// The Násobek of a draw for threeOfTwo over numbers, the plain way: each column's hits looked up
// in the multiples for two numbers bet by hits 0, 1, 2.
int64_t threeOfTwoMultiple(const StoredDraw& d, const std::vector<int>& numbers, const std::array<int, 3>& byHits)
{
    const std::set<int> drawn(d.numbers.begin(), d.numbers.end());
    int64_t multiple = 0;
    for (const auto& col : { std::pair(0, 1), std::pair(0, 2), std::pair(1, 2) })
        multiple += byHits[drawn.count(numbers[size_t(col.first)]) + drawn.count(numbers[size_t(col.second)])];
    return multiple;
}

class StoredSystemsWindow : public St10Test
{
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
        ASSERT_TRUE(Start());
        draws = DailyDraws(QDate(2020, 3, 1), 30);
        StoreDraws(draws);
        Settings->D1 = "01.03.2020";
        Settings->D2 = "30.03.2020";
        Settings->Zmena = 1;
        StorePrize(2, 1, 1);
        StorePrize(2, 2, 9);
        store("Rozpis 10", threeOfTwo);
        store("Rozpis 1", SystemCodes { 1, 5, 5, 2, { { 1, 2, 3, 4, 5 } } });
        Prompts().messages.clear();
    }
    void TearDown() override
    {
        delete w;
        St10Test::TearDown();
    }
    static void store(const QString& name, const SystemCodes& s)
    {
        DataM->RozpisM.Append();
        StoreSystemRecord(GameId::St10, DataM->RozpisM, name, QStringLiteral("záruka"), s);
        DataM->RozpisM.Post();
    }
    void open()
    {
        w = new TMDSRozpis(ST10);
        MDSRozpis = w;
    }
    void choose(const QString& name)
    {
        w->ComboBox1->setCurrentIndex(w->ComboBox1->findText(name, Qt::MatchExactly));
        w->ComboBox1Change();
    }
    void type(const std::vector<int>& numbers)
    {
        for (size_t k = 0; k < numbers.size(); ++k)
            w->Edits[k]->setText(QString::number(numbers[k]));
        w->ReadSystemNumbers();
    }
    QString cell(QTableWidget* g, int r, int c) const
    {
        const QTableWidgetItem* it = g->item(r, c);
        return it ? it->text() : QString();
    }
    std::vector<StoredDraw> draws;
    TMDSRozpis* w = nullptr;
};
} // namespace

TEST_F(StoredSystemsWindow, ChoosesTheRecordAndChecksTheNumbers)
{
    open();
    ASSERT_EQ(w->ComboBox1->count(), 2);
    EXPECT_EQ(w->ComboBox1->itemText(0), "Rozpis 1");
    choose("Rozpis 1");
    EXPECT_EQ(w->DBEdit1->text(), "1");
    EXPECT_EQ(w->DBEdit2->text(), "5");
    EXPECT_EQ(w->Label5->text(), "Pro použití rozpisu zadejte 5 čísel z toho 2 tutovky.");
    EXPECT_FALSE(w->Edits[4]->isHidden());
    EXPECT_TRUE(w->Edits[5]->isHidden());
    EXPECT_TRUE(w->Edits[1]->styleSheet().contains("red"));
    EXPECT_FALSE(w->Edits[2]->styleSheet().contains("red"));

    // A number above 80 is emptied where it stands, not in the edit left last.
    type({ 4, 81, 7 });
    w->LastEditedPosition = 3;
    w->ReadSystemNumbers();
    EXPECT_EQ(w->Edits[1]->text(), "");
    EXPECT_EQ(w->Edits[2]->text(), "7");
    EXPECT_EQ(Prompts().beeps(), 1);
    // A repeat: the later of the two goes, or the one left last when it is one of them.
    type({ 4, 9, 4 });
    EXPECT_EQ(w->Edits[2]->text(), "");
    EXPECT_EQ(w->Edits[0]->text(), "4");
    type({ 4, 9, 9 });
    w->LastEditedPosition = 2;
    type({ 4, 9, 9 });
    EXPECT_EQ(w->Edits[1]->text(), "");
    EXPECT_EQ(w->Edits[2]->text(), "9");
    EXPECT_FALSE(w->Button2->isEnabled());
    type({ 4, 9, 11, 20, 1 });
    EXPECT_TRUE(w->Button2->isEnabled());
    EXPECT_TRUE(w->Button4->isEnabled());
    // The random fill keeps the typed numbers and gives the rest distinct ones.
    w->Edits[3]->clear();
    w->Edits[4]->clear();
    w->Edit1DblClick();
    std::set<int> seen;
    for (int k = 0; k < 5; ++k)
        seen.insert(w->Edits[size_t(k)]->text().toInt());
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(w->Edits[2]->text(), "11");
    EXPECT_TRUE(w->Button2->isEnabled());
    w->Edit3DblClick();
    EXPECT_EQ(w->Edits[0]->text(), "");
    EXPECT_FALSE(w->Button2->isEnabled());
}

TEST_F(StoredSystemsWindow, ReplaysOverThePeriod)
{
    open();
    choose("Rozpis 10");
    const std::vector<int> numbers { draws[5].numbers[0], draws[5].numbers[1], 80 - 0 };
    // 80 may be drawn; the test computes the expected values from the draws either way.
    type(numbers);
    ASSERT_TRUE(w->Button2->isEnabled());
    w->Button2Click();
    ASSERT_TRUE(w->ResultsShown());
    EXPECT_EQ(w->MSOfficeCaption1->caption(), "Výsledek rozpisu: Rozpis 10");
    ASSERT_EQ(w->StringGrid1->rowCount(), 3);
    EXPECT_EQ(cell(w->StringGrid1, 2, 1), QString::number(numbers[1]));
    EXPECT_EQ(cell(w->StringGrid1, 2, 2), QString::number(numbers[2]));
    ASSERT_EQ(w->StringGrid2->rowCount(), 30);
    int64_t total = 0;
    int wins = 0;
    for (int row = 0; row < 30; ++row) {
        const StoredDraw& d = draws[size_t(29 - row)]; // newest first
        std::set<int> drawn(d.numbers.begin(), d.numbers.end());
        const int64_t multiple = threeOfTwoMultiple(d, numbers, { 0, 1, 9 });
        int puc = 0;
        for (int n : numbers)
            puc += drawn.count(n) ? 1 : 0;
        EXPECT_EQ(cell(w->StringGrid2, row, 0), FormatShortDate(d.date)) << row;
        EXPECT_EQ(cell(w->StringGrid2, row, 1), QString::number(puc)) << row;
        EXPECT_EQ(cell(w->StringGrid2, row, 2), QString::number(multiple)) << row;
        EXPECT_EQ(cell(w->StringGrid2, row, 3), multiple > 3 ? "+" : "-") << row;
        total += multiple;
        wins += multiple > 0 ? 1 : 0;
    }
    EXPECT_EQ(w->Label6->text(), QString::number(total));
    EXPECT_EQ(w->Label12->text(), QLocale().toString(SystemReturnPercent(total, 30, 3), 'g', 15) + " %");
    // The numbers of the selected draw.
    w->StringGrid2->selectRow(29);
    EXPECT_EQ(w->DrawLabels[0]->text(), QString::number(draws[0].numbers[0]));
    EXPECT_EQ(w->DrawLabels[19]->text(), QString::number(draws[0].numbers[19]));
    // The winning draws only, then all again with the same total.
    w->Ukazvyhry(3);
    EXPECT_EQ(w->StringGrid2->rowCount(), std::max(wins, 1));
    EXPECT_FALSE(w->Label9->isHidden());
    w->Ukazvyhry(0);
    EXPECT_EQ(w->StringGrid2->rowCount(), 30);
    EXPECT_EQ(w->Label6->text(), QString::number(total));
    // "Návrat" and "Opustit" of the input panel go back to the input.
    w->Button1Click();
    EXPECT_FALSE(w->ResultsShown());
    EXPECT_EQ(w->MSOfficeCaption1->caption(), MDSRozpisCaption);
}

TEST_F(StoredSystemsWindow, StopsWithAMessageInsteadOfZeros)
{
    open();
    choose("Rozpis 10");
    type({ 1, 2, 3 });
    Settings->D1.clear();
    w->Button2Click();
    EXPECT_FALSE(w->ResultsShown());
    ASSERT_EQ(Prompts().texts().size(), 1);
    EXPECT_TRUE(Prompts().texts()[0].contains("nejsou žádná losování"));

    // A record that does not keep its codes within its numbers is refused by name.
    DataM->RozpisM.Append();
    DataM->RozpisM.FieldByName("Nazev").SetAsString("Vadný");
    DataM->RozpisM.FieldByName("Sazenek").SetAsInteger(2);
    DataM->RozpisM.FieldByName("Pc").SetAsInteger(3);
    DataM->RozpisM.FieldByName("PcS").SetAsInteger(2);
    DataM->RozpisM.FieldByName("PcT").SetAsInteger(0);
    DataM->RozpisM.FieldByName("PoleA1").SetAsString("0102");
    DataM->RozpisM.FieldByName("PoleB1").SetAsString("0209");
    DataM->RozpisM.Post();
    w->FillSystemList();
    choose("Vadný");
    type({ 1, 2, 3 });
    Settings->D1 = "01.03.2020";
    w->Button2Click();
    EXPECT_FALSE(w->ResultsShown());
    EXPECT_EQ(Prompts().texts().last(), BadSystemRecordText("Vadný", "kód mimo čísla rozpisu ve sloupci 2"));
}

// Each draw's Násobek adds the multiple of every column for two numbers bet and its hits, 0 where
// the prize table has no row for the pair; an empty table is as valid as any other.
TEST_F(StoredSystemsWindow, ReplaysWhateverThePrizeTableHolds)
{
    struct Case {
        const char* name;
        std::vector<std::array<int, 3>> rows; // Vsazeno, Uhodnuto, Sazba
        std::array<int, 3> byHits; // the multiple of a column by its hits
    };
    const Case cases[] = {
        { "an empty table", {}, { 0, 0, 0 } },
        { "no row for two numbers bet", { { 3, 2, 5 }, { 1, 1, 2 } }, { 0, 0, 0 } },
        { "a row paying for no hit", { { 2, 0, 1 } }, { 1, 0, 0 } },
        { "rows for one and two hits", { { 2, 1, 1 }, { 2, 2, 9 } }, { 0, 1, 9 } },
    };
    const std::vector<int> numbers { draws[5].numbers[0], draws[5].numbers[1], draws[6].numbers[0] };
    open();
    choose("Rozpis 10");
    type(numbers);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataM->Tabulka.EmptyTable();
        for (const auto& r : c.rows)
            StorePrize(r[0], r[1], r[2]);
        w->Button2Click();
        ASSERT_TRUE(w->ResultsShown());
        ASSERT_EQ(w->StringGrid2->rowCount(), 30);
        int64_t total = 0;
        for (int row = 0; row < 30; ++row) {
            const int64_t multiple = threeOfTwoMultiple(draws[size_t(29 - row)], numbers, c.byHits);
            EXPECT_EQ(cell(w->StringGrid2, row, 2), QString::number(multiple)) << row;
            total += multiple;
        }
        EXPECT_EQ(w->Label6->text(), QString::number(total));
        EXPECT_EQ(w->Label12->text(), QLocale().toString(SystemReturnPercent(total, 30, 3), 'g', 15) + " %");
        if (c.byHits == std::array<int, 3> {}) {
            EXPECT_EQ(w->Label12->text(), "0 %");
        }
    }
    EXPECT_TRUE(Prompts().texts().isEmpty());
}

// "Zobrazit" filters and walks the draw table the Data tab shows; the tab gets back its own filter,
// its draw and its display whatever the period held. The menu item keeps the tab on its draw while
// the window is open.
TEST_F(StoredSystemsWindow, KeepsTheDataTabAsItWas)
{
    ST10->PageControl1->setCurrentIndex(0);
    ST10->DataFilter();
    ExpectMenuKeepsTheDraw<TMDSRozpis>(*ST10->DataTab, [] { ST10->Databzerozpis1Click(); });
    open();
    choose("Rozpis 10");
    type({ 1, 2, 3 });
    ExpectDataTabKept(
        *ST10->DataTab,
        [](bool periodHasDraws) {
            Settings->D1 = periodHasDraws ? "10.03.2020" : "01.03.2021";
            Settings->D2 = periodHasDraws ? "30.03.2020" : "30.03.2021";
            Settings->Zmena = 1;
        },
        [this] { w->Button2Click(); });
}

TEST_F(StoredSystemsWindow, ClipboardPrintSetsAndBet)
{
    // 140 columns of two out of 20 numbers.
    SystemCodes big { 140, 20, 2, 0, {} };
    for (int c = 0; c < 140; ++c)
        big.codes.push_back({ uint8_t(1 + c % 20), uint8_t(1 + (c + 1 + c / 20) % 20) });
    store("Velký", big);
    open();
    choose("Velký");
    std::vector<int> numbers;
    for (int i = 1; i <= 20; ++i)
        numbers.push_back(i * 4);
    type(numbers);
    w->Button2Click();
    ASSERT_TRUE(w->ResultsShown());

    // F5: every column into the clipboard, after the rows there when asked to append.
    Prompts().answers.push_back(mrNo);
    w->Vloitdoschrnky1Click();
    const ClipboardRows rows = ST10->Clipboard->GridRows();
    ASSERT_EQ(rows.size(), 140u);
    EXPECT_EQ(rows[0].Count, 2);
    EXPECT_EQ(rows[0].Numbers[0], 4);
    EXPECT_EQ(rows[139].Numbers[0], w->ExpandedSystem[139][0]);

    // The print: 72 lines, 68 with two columns, then 4 with one.
    std::vector<ReportPage> pages;
    auto previous = SetReportPrintSink([&](const TQuickRep&, const std::vector<ReportPage>& p) { pages = p; });
    w->Button8Click();
    SetReportPrintSink(previous);
    EXPECT_EQ(DataM->Tisk.RecordCount(), 72);
    ASSERT_FALSE(pages.empty());
    const QStringList first = pages[0].texts("QRBand4");
    EXPECT_EQ(first.mid(0, 1), QStringList({ "1." }));
    EXPECT_TRUE(pages[0].texts().contains("Rozpis : Velký"));
    // The first 68 lines fill the first page; the last 4 go to the second.
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_TRUE(first.contains("68."));
    EXPECT_EQ(pages[1].texts("QRBand4").value(0), "137.");
    DataM->Tisk.Last();
    EXPECT_EQ(DataM->Tisk.FieldByName("Cislo1").AsString(), "140.");
    EXPECT_EQ(DataM->Tisk.FieldByName("Cislo2").AsString(), "");

    // The numbers saved as a set of type 4, and a failure is reported.
    w->Button5Click();
    Prompts().inputs.push_back(QStringLiteral("Moje"));
    w->Button4Click();
    TTable& sets = DataM->RUloz;
    ASSERT_EQ(sets.RecordCount(), 1);
    sets.First();
    EXPECT_EQ(sets.FieldByName("Typ").AsInteger(), 4);
    EXPECT_EQ(sets.FieldByName("C20").AsInteger(), 80);
    EXPECT_EQ(sets.FieldByName("Sazenek").AsInteger(), 140);
    sets.Close();
    Prompts().inputs.push_back(QStringLiteral("Druhá"));
    w->Button4Click();
    EXPECT_TRUE(Prompts().texts().last().startsWith(" Chyba při pokusu uložit rozpis do databáze !!!"));
    sets.Open();
    EXPECT_EQ(sets.RecordCount(), 1);

    // The bet: one bet per column through the bet dialog.
    w->Button2Click();
    AddPlayer(DataM->Hraci, QStringLiteral("Jan"), 100000, 0);
    ST10->CurrentPlayer = QStringLiteral("Jan");
    ST10->BetsTab->FillPlayerList();
    ScriptRowBetDialog(2, 140);
    w->Button7Click();
    EXPECT_EQ(DataM->Sazky.RecordCount(), 140);
}
