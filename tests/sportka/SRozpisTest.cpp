/*
 * Tests TSRozpis, the Sportka number-system window. Numbers and a banker count typed into edits
 * enable the run button, and a run builds every six-number combination and shows it a page at a
 * time. The results go to text and dBase files, to the win-table dialog, to the tier clipboard and
 * to the bet dialog. Each test starts the Sportka fixture, creates the window under the global
 * SRozpis and deletes it at teardown. Message boxes, file dialogs and modal dialogs are answered
 * through the scripted Prompts answers, files and modalScripts lists.
 */
#include "SportkaFixture.h"
#include "shell/bets/BetsTab.h"
#include "sportka/F_NSazkaS.h"
#include "sportka/F_SRozpis.h"

#include "shell/game/TierClipboardTab.h"
#include "shell/start/SInit.h"
#include "support/SystemWindowHelpers.h"
#include "support/TestSupport.h"

#include "platform/Dbf.h"
#include "platform/ProgramFolder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace
{

// The window is stored both in the global SRozpis and in w, so code that looks it up through the
// global finds the one under test.
class SRozpisWindow : public SportkaTest
{
protected:
    void SetUp() override
    {
        // If the fixture fails to start, the assertion ends the test before a window is built on a
        // missing game window.
        ASSERT_TRUE(Start());
        SRozpis = new TSRozpis(Sportka);
        w = SRozpis;
        Prompts().messages.clear();
    }
    void TearDown() override
    {
        // The window is deleted while the Sportka game window it was created with still exists,
        // before the base teardown runs.
        delete SRozpis;
        SportkaTest::TearDown();
    }
    void enter(const std::vector<int>& numbers, const QString& t) { EnterSystemNumbers(w, numbers, t); }
    std::vector<int> gridRow(int r) const { return GridRowNumbers(w->StringGrid1, r); }
    // Range(from, count, step) lists count numbers from from. For example, Range(30, 20, -1) gives
    // 30 down to 11, and Range(49, 9, -2) gives 49, 47, …, 33.
    static std::vector<int> Range(int from, int count, int step = 1)
    {
        std::vector<int> v;
        for (int i = 0; i < count; ++i)
            v.push_back(from + i * step);
        return v;
    }
    TSRozpis* w = nullptr;
};

TEST_F(SRozpisWindow, RunNeedsSixNumbersAndAtMostFiveBankers)
{
    struct Case {
        int n;
        QString t;
        bool enabled;
    };
    // The cases show that fewer than six numbers keep the run disabled, and that zero to five
    // bankers are accepted but six are not. A banker text that is no number still leaves the
    // button enabled.
    for (const Case& c : { Case { 5, "", false }, Case { 6, "", true }, Case { 6, "0", true }, Case { 20, "5", true },
             Case { 20, "6", false }, Case { 8, "x", true } }) {
        enter(Range(1, c.n), c.t);
        EXPECT_EQ(w->Button2->isEnabled(), c.enabled) << c.n << " " << c.t.toStdString();
    }
    // Leaving the banker edit with 6: a beep, the edit cleared.
    enter(Range(1, 10), QStringLiteral("6"));
    // Focus moves from the banker edit to a number edit, so the leave check runs as it does for a
    // user.
    w->show();
    w->Edit22->setFocus();
    QApplication::processEvents();
    Prompts().messages.clear();
    w->NumberEdits[0]->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(w->Edit22->text().isEmpty());
    EXPECT_EQ(Prompts().messages.size(), 1u);
}

TEST_F(SRozpisWindow, LargestSystemAndItsPages)
{
    enter(Range(30, 20, -1), QString());
    w->Button2Click();
    // Twenty numbers without bankers give C(20,6) = 38760 columns. At 500 per page that is 77 full
    // pages plus one of 260, so 78 pages.
    EXPECT_EQ(w->CombinationTotal, 38760);
    EXPECT_EQ(w->PageCount, 78);
    EXPECT_EQ(w->Label2->text(), QStringLiteral("Celkem kombinací  38760"));
    EXPECT_EQ(w->StringGrid1->columnCount(), 6);
    // The numbers were entered as 30 down to 11, and the first column is the first six in entry
    // order.
    EXPECT_EQ(gridRow(0), (std::vector<int> { 30, 29, 28, 27, 26, 25 }));
    w->show();
    QTest::mouseClick(w->SpinButton1->UpButton(), Qt::LeftButton);
    EXPECT_EQ(w->Label4->text(), "2") << "the page arrow turns the page";
    QTest::mouseClick(w->SpinButton1->DownButton(), Qt::LeftButton);
    EXPECT_EQ(w->Label4->text(), "1");
    // From page 77 the up arrow lands on the last page, whose 260 rows end with the last six
    // numbers entered.
    w->CurrentPage = 77;
    w->SpinButton1UpClick();
    EXPECT_EQ(w->StringGrid1->rowCount(), 260);
    EXPECT_EQ(gridRow(259), (std::vector<int> { 16, 15, 14, 13, 12, 11 }));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Rozpisy čísel - rozpis 6 z 20"));
}

TEST_F(SRozpisWindow, AMouseClickOnTheRunButtonRunsFromTheEmptyBankerEdit)
{
    // Leaving the empty banker edit fills in 0; the click that left it must still run.
    enter(Range(1, 12), QString());
    w->show();
    QApplication::setActiveWindow(w);
    w->Edit22->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(w->Button2->isEnabled());
    QTest::mouseClick(w->Button2, Qt::LeftButton);
    // Twelve numbers give C(12,6) = 924 columns, which proves the click ran after the edit was
    // filled with 0.
    EXPECT_EQ(w->CombinationTotal, 924);
    EXPECT_EQ(w->Edit22->text(), "0");
}

// Centred on the game window for the height a page gives it, so that it never covers the game's
// menu; the designed width and column widths, unless a heading or number would be cut.
TEST_F(SRozpisWindow, OpensCentredForItsPageAndShowsTheColumnsWhole)
{
    // The game window is moved so the centring is checked against its frame geometry and not
    // against a default position.
    Sportka->move(200, 150);
    const QRect game = Sportka->frameGeometry();
    w->show();
    QApplication::processEvents();
    const int top = w->y();
    EXPECT_GE(top, game.top());
    enter(Range(30, 20), "0");
    w->Button2Click();
    QApplication::processEvents();
    // The window keeps its top when a page fills it, so it opened already centred for that height.
    EXPECT_EQ(w->y(), top);
    EXPECT_EQ(w->y(), game.top() + game.height() / 2 - w->height() / 2);
    EXPECT_EQ(w->x(), game.left() + game.width() / 2 - w->width() / 2);
    // The designed width is 301 unless the layout's minimum size hint is wider.
    EXPECT_EQ(w->width(), std::max(301, w->minimumSizeHint().width()));
    const int number = w->StringGrid1->fontMetrics().horizontalAdvance("49");
    for (int c = 0; c < 6; ++c) {
        const int width = w->StringGrid1->columnWidth(c);
        // Each column is the widest of 22, the header's size hint and the width that fits "49".
        EXPECT_EQ(width,
            std::max({ 22, w->StringGrid1->horizontalHeader()->sectionSizeHint(c),
                FittedColumnWidth(w->StringGrid1, c, 0, { "49" }) }));
        EXPECT_GT(width, number);
    }
    EXPECT_EQ(w->StringGrid1->horizontalScrollBar()->maximum(), 0) << "a page's columns are seen whole";
}

TEST_F(SRozpisWindow, BankersStandFirstInEveryColumn)
{
    struct Case {
        int n, t;
        int columns;
        const char* caption;
    };
    for (const Case& c : { Case { 20, 1, 11628, "Rozpisy čísel - rozpis 6 z 20 (1 tutovka)" },
             Case { 20, 5, 15, "Rozpisy čísel - rozpis 6 z 20 (5 tutovek)" },
             Case { 9, 3, 20, "Rozpisy čísel - rozpis 6 z 9 (3 tutovky)" },
             Case { 6, 0, 1, "Rozpisy čísel - rozpis 6 z 6" } }) {
        // The numbers are odd, from 49 down, and the first t of them are the bankers. The column
        // counts are C(19,5) = 11628, C(15,1) = 15, C(6,3) = 20 and C(6,6) = 1.
        const auto numbers = Range(49, c.n, -2);
        enter(numbers, QString::number(c.t));
        w->Button2Click();
        ASSERT_EQ(w->CombinationTotal, c.columns) << c.n << " " << c.t;
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.caption));
        for (const SystemRow& row : w->SystemRows())
            for (int i = 0; i < c.t; ++i)
                ASSERT_EQ(row[size_t(i)], numbers[size_t(i)]);
    }
}

TEST_F(SRozpisWindow, NumbersAreCheckedAgainBeforeARun)
{
    // A number repeated after the button was enabled: the run refuses with a beep.
    enter(Range(1, 8), QString());
    ASSERT_TRUE(w->Button2->isEnabled());
    // The eighth edit is changed to repeat 3 after the button was already enabled, so only the
    // check inside the run can catch it.
    w->NumberEdits[7]->setText(QStringLiteral("3"));
    w->Button2Click();
    EXPECT_EQ(w->CombinationTotal, 0);
    EXPECT_TRUE(w->CombinationRows.empty());
    EXPECT_FALSE(Prompts().messages.empty());
    // A number above 49 stops the reading: fewer than six numbers, no run.
    enter(Range(1, 6), QString());
    w->NumberEdits[2]->setText(QStringLiteral("50"));
    w->Button2Click();
    EXPECT_TRUE(w->CombinationRows.empty());
}

TEST_F(SRozpisWindow, ExportsOfTheWholeSystem)
{
    // Seven numbers with one banker give C(6,5) = 6 columns, each holding 12 first.
    enter({ 12, 3, 7, 40, 1, 49, 22 }, QStringLiteral("1"));
    w->Button2Click();
    ASSERT_EQ(w->CombinationTotal, 6);
    const QString txt = QDir(UserFolder()).filePath(QStringLiteral("rozpis"));
    Prompts().files = { txt };
    w->souboruTXT1Click();
    QFile f(txt + QStringLiteral(".txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    // The lines end in CR LF, and splitting on '\n' leaves an empty piece after the last line,
    // giving 8 pieces in all.
    ASSERT_EQ(lines.size(), 8); // caption, six columns, the end
    EXPECT_EQ(lines[0], QStringLiteral("Rozpisy čísel - rozpis 6 z 7 (1 tutovka)\r").toUtf8());
    // Each number is right-aligned in three characters. The first column leaves out the last
    // number, 22; the sixth leaves out 3.
    EXPECT_EQ(lines[1], QByteArray(" 12  3  7 40  1 49\r"));
    EXPECT_EQ(lines[6], QByteArray(" 12  7 40  1 49 22\r"));

    const QString dbf = QDir(UserFolder()).filePath(QStringLiteral("rozpis.dbf"));
    Prompts().files = { dbf };
    w->souboruDBF1Click();
    const DbfData data = ReadDbf(dbf);
    ASSERT_EQ(data.rows.size(), 6u);
    QStringList names;
    for (const DbfField& field : data.fields)
        names << field.name;
    EXPECT_EQ(names.join(','), QStringLiteral("C1,C2,C3,C4,C5,C6,Suma,Vyhra"));
    EXPECT_EQ(data.rows[5][0].toInt(), 12);
    EXPECT_EQ(data.rows[5][5].toInt(), 22);
    // The Suma field of a written row is empty or null.
    EXPECT_TRUE(data.rows[5][6].isNull() || data.rows[5][6].toString().trimmed().isEmpty());
}

TEST_F(SRozpisWindow, OnlyTheLargeDbaseExportAsks)
{
    enter(Range(1, 20), QStringLiteral("0"));
    w->Button2Click();
    const QString txt = QDir(UserFolder()).filePath(QStringLiteral("velky.txt"));
    Prompts().files = { txt };
    w->souboruTXT1Click();
    EXPECT_TRUE(QFile::exists(txt));
    EXPECT_TRUE(Prompts().messages.empty());

    const QString dbf = QDir(UserFolder()).filePath(QStringLiteral("velky.dbf"));
    Prompts().files = { dbf };
    Prompts().answers = { mrNo };
    w->souboruDBF1Click();
    ASSERT_EQ(Prompts().messages.size(), 1u);
    // The estimate is the caption length plus 63 bytes per column, shown in Kb. For example,
    // "Rozpisy čísel - rozpis 6 z 20" has 29 characters, so 29 + 38760 × 63 = 2441909 bytes, shown
    // as 2441 Kb.
    const qulonglong estimate = qulonglong(w->windowTitle().size()) + 38760ull * 63;
    EXPECT_EQ(Prompts().messages[0].text,
        QStringLiteral("Velikost souboru bude cca. %1 Kb, přesto pokračovat ?").arg(estimate / 1000));
    // Answering mrNo to the size question writes no file.
    EXPECT_FALSE(QFile::exists(dbf));
}

TEST_F(SRozpisWindow, WinTableOfTheWindowsSystem)
{
    enter(Range(1, 8), QString());
    w->Button2Click();
    // The banker edit is set to 2 after the run, so the win table takes its banker count from the
    // edit rather than from the run.
    w->Edit22->setText(QStringLiteral("2"));
    bool shown = false;
    Prompts().modalScripts.push_back([&shown](QWidget* d) {
        auto* table = qobject_cast<TTierVyhry*>(d);
        EXPECT_NE(table, nullptr);
        if (!table)
            return int(mrCancel);
        shown = true;
        EXPECT_EQ(table->windowTitle(), QStringLiteral("Tabulka výher pro rozpis 6 z 8 (2 tutovky)"));
        EXPECT_EQ(table->BankerCount, 2);
        QStringList header;
        for (int c = 0; c < table->StringGrid1->columnCount(); ++c)
            header << table->StringGrid1->horizontalHeaderItem(c)->text();
        EXPECT_EQ(header.join(','), QStringLiteral("P.u.čís.,5. poř.,4. poř.,3. poř.,2. poř.,1. poř."));
        EXPECT_EQ(table->StringGrid1->rowCount(), 23);
        // 2T 4: with both bankers drawn, 6 columns have two of the four others (4 hits), 8 three
        // and the one of all four the first tier.
        const int r = 18;
        EXPECT_EQ(table->StringGrid1->item(r, 0)->text(), QStringLiteral("2T 4"));
        QStringList cells;
        for (int c = 1; c <= 5; ++c)
            cells << table->StringGrid1->item(r, c)->text();
        EXPECT_EQ(cells.join(','), QStringLiteral("0,6,8,0,1"));
        EXPECT_EQ(table->StringGrid1->item(r + 1, 0)->text(), QStringLiteral("2T 4+1D"));
        return int(mrCancel);
    });
    w->Button3Click();
    EXPECT_TRUE(shown);
    // Once the dialog closes, the global SVyhry no longer points at it.
    EXPECT_EQ(SVyhry, nullptr);
    // An empty banker edit is taken as no banker.
    w->Edit22->clear();
    Prompts().modalScripts.push_back([](QWidget* d) {
        auto* table = qobject_cast<TTierVyhry*>(d);
        // Without bankers, eight numbers give 2 × 8 − 4 = 12 rows.
        EXPECT_EQ(table ? table->StringGrid1->rowCount() : 0, 2 * 8 - 4);
        return int(mrCancel);
    });
    w->Button3Click();
    EXPECT_EQ(w->Edit22->text(), QStringLiteral("0"));
}

TEST_F(SRozpisWindow, ClipboardTakesTheWholeSystemOrThePageShown)
{
    TTierClipboardTab* clip = TierClipboards[int(GameId::Sportka)];
    ASSERT_NE(clip, nullptr);
    // A clipboard capacity of 1000 becomes the window's ClipboardRowLimit, below the 1716 columns
    // of the system.
    Settings->Schranka = 1000;
    // Thirteen numbers: 1,716 columns on four pages, the last of 216.
    enter(Range(1, 13), QString());
    w->Button2Click();
    ASSERT_EQ(w->ClipboardRowLimit, 1000);
    auto numbersOf
        = [](const ClipboardRecord& r) { return std::vector<int>(r.Numbers.begin(), r.Numbers.begin() + 6); };
    auto systemRow
        = [this](size_t r) { return std::vector<int>(w->SystemRows()[r].begin(), w->SystemRows()[r].begin() + 6); };

    // A full page asks; "Yes" gives the whole system up to the capacity, into the empty clipboard
    // without the overwrite question.
    Prompts().messages.clear();
    Prompts().answers = { mrYes };
    w->Vloitdoschrnky1Click();
    ASSERT_EQ(Prompts().texts().size(), 1);
    EXPECT_EQ(Prompts().texts().front(), WholeSystemQuestion);
    ClipboardRows rows = clip->GridRows();
    ASSERT_EQ(rows.size(), 1000u);
    EXPECT_EQ(numbersOf(rows[999]), systemRow(999));
    EXPECT_FALSE(w->StringGrid1->isHidden());
    EXPECT_TRUE(w->Label8->isHidden());

    // "No": the 500 rows of the page, overwriting.
    Prompts().answers = { mrNo, mrYes };
    w->Vloitdoschrnky1Click();
    rows = clip->GridRows();
    ASSERT_EQ(rows.size(), 500u);
    EXPECT_EQ(numbersOf(rows[499]), systemRow(499));

    // "Cancel": nothing at all.
    Prompts().messages.clear();
    Prompts().answers = { mrCancel };
    w->Vloitdoschrnky1Click();
    EXPECT_EQ(Prompts().texts().size(), 1);
    EXPECT_EQ(clip->GridRows(), rows);

    // The last, shorter page: its own rows without the whole-system question.
    for (int i = 0; i < 3; ++i)
        w->SpinButton1UpClick();
    ASSERT_EQ(w->StringGrid1->rowCount(), 216);
    Prompts().messages.clear();
    Prompts().answers = { mrYes };
    w->Vloitdoschrnky1Click();
    for (const QString& text : Prompts().texts())
        EXPECT_NE(text, WholeSystemQuestion);
    rows = clip->GridRows();
    ASSERT_EQ(rows.size(), 216u);
    EXPECT_EQ(numbersOf(rows[0]), systemRow(1500));
    EXPECT_EQ(numbersOf(rows[215]), systemRow(1715));
}

TEST_F(SRozpisWindow, BetRefusedWithoutAPlayerAndSystemBetAsked)
{
    enter(Range(1, 10), QString());
    w->Button2Click();
    // Without a selected player the bet is refused with a beep and a message box.
    w->Button4Click();
    ASSERT_EQ(Prompts().messages.size(), 2u); // the beep and the box
    EXPECT_EQ(Prompts().messages[1].text, NoPlayerBetText);
    // Ten numbers give C(10,6) = 210 columns, which fit one page, so the system bet is taken
    // without a question.
    EXPECT_EQ(w->SystemBet, 1); // ten numbers fit on one page: a system bet without asking

    // Thirteen numbers: 1,716 columns, a full page asks.
    enter(Range(1, 13), QString());
    w->Button2Click();
    Prompts().messages.clear();
    Prompts().answers = { mrNo };
    w->Button4Click();
    ASSERT_GE(Prompts().messages.size(), 1u);
    EXPECT_EQ(Prompts().messages[0].text, QStringLiteral("Má se sázka provést systémem 13 čísel ?"));
    EXPECT_EQ(w->SystemBet, 0);
    // With a banker there is no system bet.
    enter(Range(1, 10), QStringLiteral("1"));
    w->Button2Click();
    w->Button4Click();
    EXPECT_EQ(w->SystemBet, 0);
}

TEST_F(SRozpisWindow, BetHandsTheSystemOrThePageToTheBetDialog)
{
    // A player with funds is added and selected, so the bet reaches the bet dialog instead of the
    // no-player refusal.
    TTable& p = DataS->Hraci;
    p.Append();
    p.FieldByName("Jmeno").SetAsString(QStringLiteral("Jana"));
    for (const char* f : { "FondP", "Stav", "FondF", "StavF" })
        p.FieldByName(f).SetAsInteger(100000);
    p.Post();
    Sportka->SelectedPlayer = QStringLiteral("Jana");
    Sportka->BetsTab->FillPlayerList();

    struct Seen {
        LottoBetMode mode;
        size_t rows;
        size_t first;
        int bankers;
    };
    std::vector<Seen> seen;
    auto script = [&seen](QWidget* d) {
        auto* dialog = qobject_cast<TNSazkaS*>(d);
        EXPECT_NE(dialog, nullptr);
        if (dialog)
            seen.push_back({ dialog->Source.mode, dialog->Source.rows.size(),
                dialog->Source.rows.empty() ? 0 : dialog->Source.rows[0].size(), dialog->Source.bankers });
        return int(mrCancel);
    };
    // Nine numbers: 84 columns on one page, one system bet of the nine numbers in entry order.
    enter(Range(20, 9, -2), QString());
    w->Button2Click();
    Prompts().modalScripts.push_back(script);
    w->Button4Click();
    // Ten numbers with two bankers: one bet per column of the page.
    enter(Range(1, 10), QStringLiteral("2"));
    w->Button2Click();
    Prompts().modalScripts.push_back(script);
    w->Button4Click();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].mode, LottoBetMode::FullSystem);
    EXPECT_EQ(seen[0].rows, 1u);
    EXPECT_EQ(seen[0].first, 9u);
    EXPECT_EQ(seen[1].mode, LottoBetMode::FullColumns);
    EXPECT_EQ(seen[1].rows, 70u);
    EXPECT_EQ(seen[1].first, 6u);
    EXPECT_EQ(seen[1].bankers, 2);
    for (const auto& m : Prompts().messages)
        EXPECT_NE(m.text, NoPlayerBetText);

    // A number changed after the run: the grid's menu bets nothing until the next run, so the
    // system bet never takes numbers the grid does not show.
    enter(Range(20, 9, -2), QString());
    w->Button2Click();
    w->NumberEdits[0]->setText(QStringLiteral("45"));
    // The edits are read again without a run, which disables Button4.
    w->ReadNumberEdits();
    EXPECT_FALSE(w->Button4->isEnabled());
    const int beeps = Prompts().beeps();
    Prompts().modalScripts.push_back(script);
    // The grid's menu action is triggered directly; it beeps and opens no dialog.
    w->Vsaditrozpis1->trigger();
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(Prompts().beeps(), beeps + 1);
    // The unused script is removed so it cannot answer a dialog opened later.
    Prompts().modalScripts.clear();
}

} // namespace
