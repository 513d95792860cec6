#include "SportkaFixture.h"
#include "sportka/F_NSazkaS.h"
#include "sportka/F_SDRozpis.h"

#include "support/DataTabKept.h"
#include "support/PatternedSystem.h"
#include "support/TestSupport.h"

#include "common/StoredSystem.h"
#include "platform/Dates.h"
#include "platform/Furniture.h"
#include "platform/Report.h"
#include "shell/bets/F_Hrac.h"
#include "shell/game/DrawCacheBuild.h"
#include "shell/game/TierClipboardTab.h"
#include "shell/start/SInit.h"
#include "shell/systems/F_ExpRoz.h"
#include "shell/systems/F_RGraf.h"
#include "shell/systems/F_UlozSRoz.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <numeric>
#include <random>

namespace
{

// Every column of six of the codes 1..8 that holds the banker code 1: 21 columns.
SystemCodes bankerSystem()
{
    SystemCodes s { 0, 8, 6, 1, {} };
    for (int skip1 = 2; skip1 <= 8; ++skip1)
        for (int skip2 = skip1 + 1; skip2 <= 8; ++skip2) {
            SystemRow r {};
            size_t p = 0;
            for (int code = 1; code <= 8; ++code)
                if (code != skip1 && code != skip2)
                    r[p++] = uint8_t(code);
            s.codes.push_back(r);
        }
    s.columns = int(s.codes.size());
    return s;
}

// The tier counts of one column against one draw day, the plain way: every drawn number against
// every number of the column, and the draw's own additional number.
std::array<int64_t, 5> literalTiers(const std::vector<int>& column, const SportkaDay& day)
{
    std::array<int64_t, 5> t {};
    for (int k = 0; k < 2; ++k) {
        if (k == 1 && !day.second)
            break;
        const std::array<int, 7>& draw = k == 0 ? day.first : *day.second;
        int hits = 0;
        bool plus = false;
        for (int d = 0; d < 6; ++d)
            for (int n : column)
                hits += draw[size_t(d)] == n ? 1 : 0;
        for (int n : column)
            plus = plus || draw[6] == n;
        if (hits == 6)
            ++t[0];
        else if (hits == 5)
            ++t[plus ? 1 : 2];
        else if (hits == 4)
            ++t[3];
        else if (hits == 3)
            ++t[4];
    }
    return t;
}

class SDRozpisWindow : public SportkaTest
{
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
        ASSERT_TRUE(Start());
        Settings->CastkaS = 20;
        store("Rozpis 10", bankerSystem());
        store("Rozpis 1", SystemCodes { 1, 6, 6, 2, { { 1, 2, 3, 4, 5, 6 } } });
        Prompts().messages.clear();
    }
    void TearDown() override
    {
        delete w;
        SportkaTest::TearDown();
    }
    static void store(const QString& name, const SystemCodes& s)
    {
        DataS->Rozpis.Append();
        StoreSystemRecord(GameId::Sportka, DataS->Rozpis, name, QStringLiteral("záruka 3"), s);
        DataS->Rozpis.Post();
    }
    void open()
    {
        w = new TSDRozpis(Sportka);
        SDRozpis = w;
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
    static QString cell(const QTableWidget* g, int r, int c)
    {
        const QTableWidgetItem* it = g->item(r, c);
        return it ? it->text() : QString();
    }
    // Random draw days, Wednesdays and Sundays from 1.3.2000 (every fifth without draw II), then two
    // days made to hit the top tiers of the banker system over the numbers 1..7, 10.
    std::vector<SportkaDay> storeDays(int count)
    {
        std::mt19937 rng(11);
        std::vector<SportkaDay> days;
        QDate d(2000, 3, 1);
        for (int i = 0; i < count; ++i) {
            std::vector<int> all(49);
            std::iota(all.begin(), all.end(), 1);
            std::array<int, 7> one {}, two {};
            std::shuffle(all.begin(), all.end(), rng);
            std::copy(all.begin(), all.begin() + 7, one.begin());
            std::shuffle(all.begin(), all.end(), rng);
            std::copy(all.begin(), all.begin() + 7, two.begin());
            days.push_back({ d, one, i % 5 == 4 ? std::nullopt : std::optional<std::array<int, 7>>(two), std::nullopt,
                std::nullopt, 10 + i });
            d = d.addDays(d.dayOfWeek() == Qt::Wednesday ? 4 : 3);
        }
        // Draw I: all six of 1..6 with 7 as the additional number; draw II: 2..6 and 10, with 1
        // as its additional number.
        days.push_back({ d, { 1, 2, 3, 4, 5, 6, 7 }, std::array<int, 7> { 2, 3, 4, 5, 6, 10, 1 }, std::nullopt,
            std::nullopt, 77 });
        d = d.addDays(d.dayOfWeek() == Qt::Wednesday ? 4 : 3);
        days.push_back({ d, { 10, 5, 4, 3, 2, 40, 1 }, std::nullopt, std::nullopt, std::nullopt, 78 });
        StoreDays(days);
        Settings->D1S = FormatDate(days.front().date);
        Settings->D2S = FormatDate(days.back().date);
        Settings->ZmenaS = 1;
        return days;
    }
    TSDRozpis* w = nullptr;
};

TEST_F(SDRozpisWindow, ChoosesTheRecordAndChecksTheNumbers)
{
    open();
    ASSERT_EQ(w->ComboBox1->count(), 2);
    EXPECT_EQ(w->ComboBox1->itemText(0), "Rozpis 1");
    EXPECT_EQ(w->MSOfficeCaption1->caption(), "Databáze rozpisů - hra Sportka");
    // "Rozpis 1" is its own record, not the first name starting so.
    choose("Rozpis 1");
    EXPECT_EQ(w->DBEdit1->text(), "1");
    EXPECT_EQ(w->DBEdit3->text(), "6");
    EXPECT_EQ(w->DBEdit4->text(), "2");
    EXPECT_EQ(w->Edit94->text(), "20");
    EXPECT_EQ(w->DBMemo1->toPlainText(), "záruka 3");
    EXPECT_EQ(w->Label5->text(), "Pro použití rozpisu zadejte 6 čísel z toho 2 tutovky.");
    EXPECT_FALSE(w->Edits[5]->isHidden());
    EXPECT_TRUE(w->Edits[6]->isHidden());
    EXPECT_TRUE(w->Edits[1]->styleSheet().contains("red"));
    EXPECT_FALSE(w->Edits[2]->styleSheet().contains("red"));

    choose("Rozpis 10");
    EXPECT_EQ(w->DBEdit1->text(), "21");
    EXPECT_EQ(w->Edit94->text(), "420");
    EXPECT_FALSE(w->Edits[7]->isHidden());
    EXPECT_TRUE(w->Edits[8]->isHidden());
    EXPECT_FALSE(w->Edits[1]->styleSheet().contains("red"));

    // 50 is refused where it stands, with a beep.
    type({ 4, 50, 7 });
    EXPECT_EQ(w->Edits[1]->text(), "");
    EXPECT_EQ(Prompts().beeps(), 1);
    EXPECT_FALSE(w->Button2->isEnabled());
    type({ 4, 9, 11, 20, 1, 49, 33, 12 });
    EXPECT_TRUE(w->Button2->isEnabled());
    EXPECT_TRUE(w->Button4->isEnabled());
    // A repeated number: the later one goes.
    type({ 4, 9, 11, 20, 1, 49, 33, 9 });
    EXPECT_EQ(w->Edits[7]->text(), "");
    EXPECT_FALSE(w->Button2->isEnabled()) << "the refused number leaves its position empty";
    EXPECT_FALSE(w->Button4->isEnabled());
    w->ReadSystemNumbers();
    EXPECT_FALSE(w->Button2->isEnabled());

    // The random fill keeps the typed numbers and never places 0 or a repeat.
    w->Edits[2]->clear();
    w->Edit1DblClick();
    std::set<int> seen;
    for (int k = 0; k < 8; ++k) {
        const int v = w->Edits[size_t(k)]->text().toInt();
        EXPECT_TRUE(v >= 1 && v <= 49) << k;
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 8u);
    EXPECT_EQ(w->Edits[0]->text(), "4");
    EXPECT_TRUE(w->Button2->isEnabled());
    w->Edit2DblClick();
    EXPECT_TRUE(w->Button2->isEnabled());
    w->Edit3DblClick();
    EXPECT_EQ(w->Edits[0]->text(), "");
    EXPECT_FALSE(w->Button2->isEnabled());
    EXPECT_FALSE(w->Button4->isEnabled());

    // A system of all 49 numbers shows every edit.
    SystemCodes all { 1, 49, 6, 0, { { 44, 45, 46, 47, 48, 49 } } };
    store("Všech 49", all);
    w->FillSystemList();
    choose("Všech 49");
    EXPECT_FALSE(w->Edits[48]->isHidden());
}

TEST_F(SDRozpisWindow, ScoresEveryDrawDayOfTheCacheByTier)
{
    const std::vector<SportkaDay> days = storeDays(40);
    open();
    choose("Rozpis 10");
    // Out of order: the columns keep the order of the codes.
    const std::vector<int> numbers { 1, 10, 2, 3, 4, 5, 6, 7 };
    type(numbers);
    ASSERT_TRUE(w->Button2->isEnabled());
    w->Button2Click();
    ASSERT_TRUE(w->ResultsShown());
    EXPECT_TRUE(w->GroupBox1->isHidden());
    EXPECT_EQ(w->MSOfficeCaption1->caption(), "Výsledek rozpisu: Rozpis 10");
    EXPECT_EQ(w->HelpContext, 265);

    const SystemCodes codes = bankerSystem();
    std::vector<std::vector<int>> columns;
    ASSERT_EQ(w->StringGrid1->rowCount(), 21);
    for (int c = 0; c < 21; ++c) {
        std::vector<int> col;
        for (int p = 0; p < 6; ++p)
            col.push_back(numbers[size_t(codes.codes[size_t(c)][size_t(p)] - 1)]);
        EXPECT_EQ(cell(w->StringGrid1, c, 0), QString::number(c + 1));
        for (int p = 0; p < 6; ++p)
            EXPECT_EQ(cell(w->StringGrid1, c, p + 1), QString::number(col[size_t(p)])) << c << "/" << p;
        columns.push_back(col);
    }

    const int n = int(days.size());
    ASSERT_EQ(w->StringGrid2->rowCount(), n);
    std::array<int64_t, 5> totals {};
    std::vector<std::array<int64_t, 5>> perDay;
    for (int r = 0; r < n; ++r) {
        const SportkaDay& day = days[size_t(n - 1 - r)]; // newest first
        std::array<int64_t, 5> want {};
        for (const auto& col : columns) {
            const auto t = literalTiers(col, day);
            for (size_t i = 0; i < 5; ++i)
                want[i] += t[i];
        }
        perDay.push_back(want);
        EXPECT_EQ(cell(w->StringGrid2, r, 0), FormatShortDate(day.date)) << r;
        EXPECT_EQ(cell(w->StringGrid2, r, 1), QString::number(day.week)) << r;
        for (int t = 0; t < 5; ++t) {
            EXPECT_EQ(cell(w->StringGrid2, r, t + 2), QString::number(want[size_t(t)])) << r << " tier " << t + 1;
            totals[size_t(t)] += want[size_t(t)];
        }
    }
    // The made days reach the top tiers: draw I's own additional number makes tier 2, and draw
    // II counts its own additional number, not draw I's.
    EXPECT_GE(perDay[1][0], 1);
    EXPECT_GE(perDay[1][1], 2);
    for (int t = 0; t < 5; ++t)
        EXPECT_EQ(w->TotalLabels[size_t(t)]->text(), QString::number(totals[size_t(t)])) << t;

    // The numbers of the selected day as the draw table holds them: draw I and its additional
    // number, then draw II; a day without draw II leaves its labels empty.
    w->StringGrid2->setCurrentCell(1, 0);
    EXPECT_EQ(w->DrawLabels[0]->text(), "1");
    EXPECT_EQ(w->DrawLabels[6]->text(), "7");
    EXPECT_EQ(w->DrawLabels[12]->text(), "10");
    EXPECT_EQ(w->DrawLabels[13]->text(), "1");
    w->StringGrid2->setCurrentCell(0, 0);
    EXPECT_EQ(w->DrawLabels[0]->text(), "10");
    EXPECT_EQ(w->DrawLabels[5]->text(), "40");
    EXPECT_EQ(w->DrawLabels[7]->text(), "");

    // The tier filters list the winning days only and total their tier alone.
    w->ShowTierFilter(2);
    int tier2Days = 0;
    for (const auto& d : perDay)
        tier2Days += d[1] > 0 ? 1 : 0;
    EXPECT_EQ(w->StringGrid2->rowCount(), tier2Days);
    EXPECT_FALSE(w->Label9->isHidden());
    EXPECT_EQ(w->TotalLabels[1]->text(), QString::number(totals[1]));
    EXPECT_EQ(w->TotalLabels[0]->text(), "0");
    for (int r = 0; r < n; ++r)
        if (perDay[size_t(r)][1] > 0) {
            EXPECT_EQ(cell(w->StringGrid2, 0, 0), FormatShortDate(days[size_t(n - 1 - r)].date));
            break;
        }
    // "Zobrazit vše" brings back exactly the first listing.
    w->ShowTierFilter(0);
    EXPECT_TRUE(w->Label9->isHidden());
    EXPECT_EQ(w->StringGrid2->rowCount(), n);
    EXPECT_EQ(w->TotalLabels[4]->text(), QString::number(totals[4]));

    // The chart gets one point per draw day, newest first, with the five tiers.
    bool charted = false;
    Prompts().modalScripts.push_back([&](QWidget* d) -> int {
        auto* chart = qobject_cast<TRGraf*>(d);
        EXPECT_NE(chart, nullptr);
        if (chart) {
            charted = true;
            EXPECT_EQ(chart->MSOfficeCaption1->caption(), "Graf výher pro rozpis Rozpis 10");
            EXPECT_EQ(chart->values().tiers, 5);
            EXPECT_EQ(chart->values().perDraw, perDay);
        }
        return int(mrCancel);
    });
    w->Grafvsledk1Click();
    EXPECT_TRUE(charted);

    // The game window's draw table shows again.
    EXPECT_FALSE(DataS->Data.ControlsDisabled());

    // Esc, as "Opustit" of the input view, goes back from the results; the caption returns.
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_FALSE(w->ResultsShown());
    EXPECT_EQ(w->MSOfficeCaption1->caption(), "Databáze rozpisů - hra Sportka");
    EXPECT_EQ(w->HelpContext, 264);
}

TEST_F(SDRozpisWindow, AFilterWithoutAWinKeepsOneEmptyRow)
{
    storeDays(5);
    open();
    choose("Rozpis 1");
    type({ 41, 42, 43, 44, 45, 46 });
    w->Button2Click();
    ASSERT_TRUE(w->ResultsShown());
    w->ShowTierFilter(1);
    EXPECT_EQ(w->StringGrid2->rowCount(), 1);
    EXPECT_EQ(cell(w->StringGrid2, 0, 0), "");
    EXPECT_EQ(w->StringGrid2->horizontalHeaderItem(6)->text(), "5.poř");
    EXPECT_FALSE(w->Label9->isHidden());
    for (QLabel* l : w->TotalLabels)
        EXPECT_EQ(l->text(), "0");
    for (QLabel* l : w->DrawLabels)
        EXPECT_EQ(l->text(), "");
}

TEST_F(SDRozpisWindow, StopsWithAMessageAndLeavesTheWindowUsable)
{
    open();
    choose("Rozpis 1");
    type({ 1, 2, 3, 4, 5, 6 });
    // No draw day in the period.
    w->Button2Click();
    EXPECT_FALSE(w->ResultsShown());
    EXPECT_TRUE(w->GroupBox1->isHidden());
    // The empty draw table is reported once, by the cache rebuild.
    EXPECT_EQ(Prompts().texts(), QStringList { NoDrawsForCacheMessage });

    // The cache cannot be written or read: a folder stands in its place.
    const std::vector<SportkaDay> days = storeDays(6);
    QDir().mkpath(ProgramFile(QStringLiteral("DataS.dat")));
    Prompts().messages.clear();
    w->Button2Click();
    EXPECT_FALSE(w->ResultsShown());
    EXPECT_TRUE(w->GroupBox1->isHidden());
    ASSERT_FALSE(Prompts().texts().isEmpty());
    EXPECT_TRUE(Prompts().texts().last().startsWith(StoredSystemCacheText));
    EXPECT_FALSE(DataS->Data.ControlsDisabled());
    QDir(ProgramFile(QStringLiteral("DataS.dat"))).removeRecursively();

    // Draws, but none in the period: the scoring says why it stops.
    Settings->D1S = FormatDate(days.back().date.addDays(7));
    Settings->D2S = FormatDate(days.back().date.addDays(30));
    Settings->ZmenaS = 1;
    Prompts().messages.clear();
    w->Button2Click();
    EXPECT_FALSE(w->ResultsShown());
    EXPECT_EQ(Prompts().texts(), QStringList { StoredSystemNoDrawsText });

    // A record whose code lies outside its numbers is refused by name before any use.
    DataS->Rozpis.Append();
    DataS->Rozpis.FieldByName("Nazev").SetAsString("Vadný");
    DataS->Rozpis.FieldByName("Sazenek").SetAsInteger(1);
    DataS->Rozpis.FieldByName("Pc").SetAsInteger(6);
    DataS->Rozpis.FieldByName("PcT").SetAsInteger(0);
    const char* fields[] = { "PoleA1", "PoleB1", "PoleC1", "PoleD1", "PoleE1", "PoleF1" };
    const char* codes[] = { "01", "02", "03", "04", "05", "07" };
    for (int p = 0; p < 6; ++p)
        DataS->Rozpis.FieldByName(fields[p]).SetAsString(codes[p]);
    DataS->Rozpis.Post();
    w->FillSystemList();
    choose("Vadný");
    type({ 1, 2, 3, 4, 5, 6 });
    Prompts().messages.clear();
    w->Button2Click();
    EXPECT_FALSE(w->ResultsShown());
    ASSERT_EQ(Prompts().texts().size(), 1);
    EXPECT_EQ(Prompts().texts()[0], BadSystemRecordText("Vadný", "kód mimo čísla rozpisu ve sloupci 1"));
}

TEST_F(SDRozpisWindow, PrintClipboardSetsAndBet)
{
    // 300 columns of six out of twelve numbers.
    const SystemCodes big = PatternedSystem(300, 12, 6, 5, 7);
    store("Velký", big);
    storeDays(4);
    open();
    choose("Velký");
    const std::vector<int> numbers { 3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 33, 36 };
    type(numbers);
    w->Button2Click();
    ASSERT_TRUE(w->ResultsShown());

    // The print: two blocks of 68 lines; block 1 carries 205-272 and 273-300, no third column.
    std::vector<ReportPage> pages;
    auto previous = SetReportPrintSink([&](const TQuickRep&, const std::vector<ReportPage>& p) { pages = p; });
    w->Button8Click();
    SetReportPrintSink(previous);
    TTable& tisk = DataS->Tisk;
    ASSERT_EQ(tisk.RecordCount(), 136);
    tisk.First();
    EXPECT_EQ(tisk.FieldByName("Cislo1").AsString(), "1.");
    EXPECT_EQ(tisk.FieldByName("Cislo2").AsString(), "69.");
    EXPECT_EQ(tisk.FieldByName("Cislo3").AsString(), "137.");
    EXPECT_EQ(tisk.FieldByName("C26").AsString(), QString::number(w->ExpandedSystem[136][5]));
    tisk.MoveBy(68 + 27);
    EXPECT_EQ(tisk.FieldByName("Cislo1").AsString(), "232.");
    EXPECT_EQ(tisk.FieldByName("Cislo2").AsString(), "300.");
    EXPECT_EQ(tisk.FieldByName("Cislo3").AsString(), "");
    tisk.Next();
    EXPECT_EQ(tisk.FieldByName("Cislo2").AsString(), "");
    // Each block of 68 lines fills one page.
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_TRUE(pages[0].texts().contains("Rozpis : Velký"));
    EXPECT_TRUE(pages[0].texts("QRBand3").contains("68."));
    EXPECT_TRUE(pages[0].texts("QRBand3").contains("204."));
    EXPECT_EQ(pages[1].texts("QRBand3").value(0), "205.");

    // F5: every column into the Sportka clipboard.
    TTierClipboardTab* clip = TierClipboards[int(GameId::Sportka)];
    ASSERT_NE(clip, nullptr);
    w->Vloitdoschrnky1Click();
    const ClipboardRows rows = clip->GridRows();
    ASSERT_EQ(rows.size(), 300u);
    for (int p = 0; p < 6; ++p)
        EXPECT_EQ(rows[299].Numbers[size_t(p)], w->ExpandedSystem[299][size_t(p)]);
    EXPECT_TRUE(w->GroupBox1->isHidden());

    // The bet: without a player it is refused with the players message.
    Prompts().messages.clear();
    w->Button7Click();
    ASSERT_EQ(Prompts().texts().size(), 1);
    EXPECT_EQ(Prompts().texts()[0], "Evidence hráčů je prázdná. Nelze vsázet!!!");
    // With one the dialog gets one bet per column.
    AddPlayer(DataS->Hraci, QStringLiteral("Jana"), 100000, 0);
    bool seen = false;
    Prompts().modalScripts.push_back([&](QWidget* d) {
        auto* dialog = qobject_cast<TNSazkaS*>(d);
        EXPECT_NE(dialog, nullptr);
        if (dialog) {
            seen = true;
            EXPECT_EQ(dialog->Source.mode, LottoBetMode::StoredSystem);
            EXPECT_EQ(dialog->Source.rows.size(), 300u);
            EXPECT_EQ(dialog->Source.rows[7],
                std::vector<int>(w->ExpandedSystem[7].begin(), w->ExpandedSystem[7].begin() + 6));
        }
        return int(mrCancel);
    });
    w->Button7Click();
    EXPECT_TRUE(seen);

    // The numbers saved as a set of type 2, loaded back whole, and a failed save is reported.
    w->Button5Click();
    Prompts().inputs.push_back(QStringLiteral("Moje"));
    w->Button4Click();
    TTable& sets = DataS->RUloz;
    ASSERT_EQ(sets.RecordCount(), 1);
    sets.First();
    EXPECT_EQ(sets.FieldByName("Typ").AsInteger(), 2);
    EXPECT_EQ(sets.FieldByName("Pc").AsInteger(), 12);
    EXPECT_EQ(sets.FieldByName("Sazenek").AsInteger(), 300);
    EXPECT_EQ(sets.FieldByName("C12").AsInteger(), 36);
    EXPECT_TRUE(sets.FieldByName("C13").IsNull());
    w->Edit3DblClick();
    Prompts().modalScripts.push_back([](QWidget* d) {
        auto* dialog = qobject_cast<TSLRoz*>(d);
        EXPECT_NE(dialog, nullptr);
        if (dialog)
            dialog->Button2Click();
        return int(mrOk);
    });
    w->Button3Click();
    EXPECT_EQ(w->Edits[11]->text(), "36");
    EXPECT_TRUE(w->Button2->isEnabled());
    sets.Close();
    Prompts().inputs.push_back(QStringLiteral("Druhá"));
    w->Button4Click();
    EXPECT_TRUE(Prompts().texts().last().startsWith(" Chyba při pokusu uložit rozpis do databáze !!!"));
    sets.Open();
    EXPECT_EQ(sets.RecordCount(), 1);
    EXPECT_TRUE(sets.Filtered());
    w->close();
    EXPECT_FALSE(sets.Filtered());
}

// The window's scoring moves through the draws and filters them: the Data tab stays still meanwhile
// and gets back its own filter, its draw and its display.
TEST_F(SDRozpisWindow, KeepsTheDataTabAsItWas)
{
    const std::vector<SportkaDay> days = storeDays(6);
    Sportka->PageControl1->setCurrentIndex(0);
    Sportka->DataFilter();
    ExpectMenuKeepsTheDraw<TSDRozpis>(*Sportka->DataTab, [] { Sportka->Databzerozpis1Click(); });
    open();
    choose("Rozpis 1");
    type({ 1, 2, 3, 4, 5, 6 });
    ExpectDataTabKept(
        *Sportka->DataTab,
        [&days](bool periodHasDraws) {
            const QDate first = periodHasDraws ? days[3].date : days.back().date.addYears(2);
            Settings->D1S = FormatDate(first);
            Settings->D2S = FormatDate(periodHasDraws ? days.back().date : first.addDays(30));
            Settings->ZmenaS = 1;
        },
        [this] { w->Button2Click(); });
}

TEST_F(SDRozpisWindow, TheMenuRefusesAnEmptySystemsTable)
{
    EXPECT_TRUE(Sportka->Databzerozpis1->isEnabled());
    DataS->Rozpis.EmptyTable();
    Sportka->Databzerozpis1Click();
    ASSERT_EQ(Prompts().texts().size(), 1);
    EXPECT_EQ(Prompts().texts()[0], EmptySystemsText);
    EXPECT_TRUE(Prompts().modalRuns.empty());
}

} // namespace
