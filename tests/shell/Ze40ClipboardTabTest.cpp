// The clipboard tab with the 5 ze 40 rows: five of 40, a sum, the best of three tiers.
#include "shell/game/TierClipboardTab.h"

#include "common/DrawCache.h"
#include "platform/Dates.h"
#include "platform/ProgramFolder.h"
#include "shell/dialogs/F_Rucne.h"
#include "shell/game/ClipboardGrid.h"
#include "shell/start/SInit.h"
#include "support/FakeGame.h"
#include "support/TestSupport.h"
#include "support/TierClipboardHost.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace
{
// Builds one draw from the date, stored as a day count, and the five numbers, narrowed to bytes.
DrawRecord Ze40Draw(QDate date, std::array<int, 5> numbers)
{
    DrawRecord d;
    d.datum = DateToDays(date);
    for (size_t i = 0; i < 5; ++i)
        d.c[i] = uint8_t(numbers[i]);
    return d;
}

// Returns a record's first five numbers, the part a 5 ze 40 row uses.
std::vector<int> FiveOf(const ClipboardRecord& r)
{
    return std::vector<int>(r.Numbers.begin(), r.Numbers.begin() + 5);
}

// Makes count valid rows of five consecutive numbers starting at a = 1 + (first+i) % 36. So a runs
// from 1 to 36, a+4 never exceeds 40, and the pattern repeats every 36 rows. For first 0 the first
// row is 1..5, with sum 15.
ClipboardRows RowsFrom(int first, int count)
{
    ClipboardRows rows;
    for (int i = 0; i < count; ++i) {
        const int a = 1 + (first + i) % 36;
        rows.push_back(MakeSumRecord({ a, a + 1, a + 2, a + 3, a + 4 }));
    }
    return rows;
}

// The game window as the 5 ze 40 window serves the manual entry: the tab's insertion routine.
class Ze40Window : public FakeGame
{
public:
    Ze40Window()
        : FakeGame(GameId::Ze40)
    {
    }
    // Forwards the first count numbers to the tab, and answers false while no tab is attached.
    bool InsertClipboardRow(const std::array<uint8_t, 10>& numbers, int count, bool replaceSelected) override
    {
        return tab
            && tab->AppendToClipboard(std::vector<int>(numbers.begin(), numbers.begin() + count), replaceSelected);
    }
    // Empty when no tab is attached or no row is selected. Otherwise it returns the selected row's
    // five numbers, which the manual entry starts from.
    std::vector<int> SelectedClipboardRow() const override
    {
        if (!tab || tab->SelectedRow() < 0)
            return {};
        return FiveOf(tab->GridRows()[size_t(tab->SelectedRow())]);
    }
    // Set by the fixture after the tab is built and cleared before the tab is destroyed.
    TTierClipboardTab* tab = nullptr;
};

class Ze40ClipboardTabTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        game = std::make_unique<Ze40Window>();
        // Schranka is the clipboard's row capacity: 1000 here, and tests change it where they need
        // another.
        Settings->Schranka = 1000;
        page = std::make_unique<QWidget>();
        auto* h = new QHBoxLayout(page.get());
        host.game = GameId::Ze40;
        // The six labels are the even:odd splits of five numbers, from 5:0 to 0:5, and RatioBoxes
        // follow this order.
        MakeTierHostControls(host, page.get(), { "5:0", "4:1", "3:2", "2:3", "1:4", "0:5" });
        host.ratioToggle = new QCheckBox(QStringLiteral("Zobrazit hodnoty"), page.get());
        // Records the wins group's caption each time the draws are read, then hands out draws. An
        // empty draws means no period.
        host.periodDraws = [this](Progress&) {
            captions << tab->GroupBox8->title();
            return draws;
        };
        // print and bet only record what they receive, so tests can check the rows printed and the
        // bet modes asked for.
        host.print = [this](const ClipboardRows& rows) { printed = rows; };
        host.manualEntry = [](int tag) { ShowManualEntry(tag); };
        host.bet = [this](int mode) { betModes.push_back(mode); };
        auto* side = new QVBoxLayout;
        side->addWidget(host.ratioGroup);
        h->addWidget(host.grid, 1);
        h->addLayout(side);
        // The tab is built after the host controls exist, and only then handed to the window for
        // the manual entry.
        tab = std::make_unique<TTierClipboardTab>(host, side);
        game->tab = tab.get();
    }

    void TearDown() override
    {
        // The window drops its pointer before the tab goes, so nothing reaches a destroyed tab.
        // The page, parent of the host controls, goes after the tab.
        game->tab = nullptr;
        tab.reset();
        page.reset();
        game.reset();
    }

    // Asserts that the row is taken, then calls PRSR, as the helpers do after each change of the
    // rows.
    void add(std::vector<int> numbers)
    {
        ASSERT_TRUE(tab->AppendToClipboard(std::move(numbers)));
        tab->PRSR();
    }

    // Replaces all rows at once, then calls PRSR.
    void fill(const ClipboardRows& rows)
    {
        tab->SetGridRows(rows);
        tab->PRSR();
    }

    // Returns the text of one grid cell, or an empty string when the cell has no item.
    QString cell(int r, int c) const
    {
        const QTableWidgetItem* it = tab->StringGrid3->item(r, c);
        return it ? it->text() : QString();
    }

    void press(int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        // The event is sent straight to the grid, so its key handling runs without the window
        // having focus.
        QKeyEvent k(QEvent::KeyPress, key, mods);
        QApplication::sendEvent(tab->StringGrid3, &k);
    }

    std::unique_ptr<Ze40Window> game;
    TierClipboardHost host;
    std::unique_ptr<QWidget> page;
    std::unique_ptr<TTierClipboardTab> tab;
    std::optional<DrawList> draws;
    QStringList captions; // the wins group's caption while the draws are read
    ClipboardRows printed;
    std::vector<int> betModes;
};
} // namespace

TEST_F(Ze40ClipboardTabTest, SingleRowIsSortedCheckedAndKeptWithinTheCapacity)
{
    // Seven columns: the five numbers, their sum and the win.
    ASSERT_EQ(tab->StringGrid3->columnCount(), 7);
    EXPECT_EQ(tab->StringGrid3->horizontalHeaderItem(4)->text(), QStringLiteral("č.5"));
    // The row is stored sorted, and its sum is 3+7+19+25+40 = 94. Label52 shows the even:odd split
    // 1:4: one even number (40) and four odd.
    add({ 40, 7, 19, 3, 25 });
    EXPECT_EQ(FiveOf(tab->GridRows()[0]), (std::vector<int> { 3, 7, 19, 25, 40 }));
    EXPECT_EQ(cell(0, 5), QStringLiteral("94"));
    EXPECT_EQ(tab->Label52->text(), QStringLiteral("1:4"));

    struct Refused {
        const char* what;
        std::vector<int> numbers;
    };
    const Refused refused[] = {
        { "the same row again", { 3, 7, 19, 25, 40 } },
        { "a number above 40", { 1, 2, 3, 4, 41 } },
        { "a number below 1", { 0, 2, 3, 4, 5 } },
        { "a number twice", { 1, 2, 2, 4, 5 } },
        { "four numbers", { 1, 2, 3, 4 } },
        { "six numbers", { 1, 2, 3, 4, 5, 6 } },
    };
    // Each refused row costs exactly one beep and leaves the single row alone.
    for (const Refused& r : refused) {
        const int beeps = Prompts().beeps();
        EXPECT_FALSE(tab->AppendToClipboard(r.numbers)) << r.what;
        EXPECT_EQ(Prompts().beeps(), beeps + 1) << r.what;
        EXPECT_EQ(tab->GridRowCount(), 1) << r.what;
    }
    // Changing a row into the numbers it holds finds the row itself.
    EXPECT_FALSE(tab->AppendToClipboard({ 3, 7, 19, 25, 40 }, true));

    // 12, 22 and 40 are even and 15 and 31 are odd, so Label52 now shows 3:2.
    add({ 12, 15, 22, 31, 40 });
    EXPECT_EQ(tab->Label52->text(), QStringLiteral("3:2"));
    // Changing the selected row empties its win and keeps the others.
    tab->StringGrid3->setCurrentCell(0, 0);
    // A win written into the selected row must not survive a change of its numbers.
    SetGridCellText(tab->StringGrid3, 0, 6, QStringLiteral("2"));
    ASSERT_TRUE(tab->AppendToClipboard({ 3, 7, 19, 25, 39 }, true));
    EXPECT_EQ(FiveOf(tab->GridRows()[0]), (std::vector<int> { 3, 7, 19, 25, 39 }));
    EXPECT_TRUE(cell(0, 6).isEmpty());
    EXPECT_EQ(tab->GridRowCount(), 2);

    // A full clipboard refuses the row with two beeps and the message; no empty row stays.
    fill(RowsFrom(0, 1000));
    // With 1000 rows at capacity 1000 the append is refused with two beeps and the message, and
    // the count stays at 1000.
    const int beeps = Prompts().beeps();
    EXPECT_FALSE(tab->AppendToClipboard({ 1, 12, 23, 34, 40 }));
    EXPECT_EQ(Prompts().beeps(), beeps + 2);
    EXPECT_EQ(Prompts().texts().back(), QStringLiteral("Schránka je již plná. Nelze vložit další čísla !!!"));
    EXPECT_EQ(tab->GridRowCount(), 1000);
}

TEST_F(Ze40ClipboardTabTest, RowsOfOtherWindowsOverwriteOrFollowTheRowsShown)
{
    // Into an empty clipboard: no question, from row 1.
    EXPECT_EQ(tab->InsertRows(RowsFrom(0, 3)), 3);
    // InsertRows asks nothing on an empty clipboard. The first row is 1..5, so its sum is 15.
    EXPECT_TRUE(Prompts().texts().isEmpty());
    EXPECT_EQ(cell(0, 5), QStringLiteral("15"));
    tab->PRSR();

    // Cancel changes nothing.
    Prompts().answers = { mrCancel };
    // -1 tells a cancel apart from zero rows inserted.
    EXPECT_EQ(tab->InsertRows(RowsFrom(10, 2)), -1);
    EXPECT_EQ(tab->GridRowCount(), 3);

    // 700 rows and 600 more appended keep rows 1..1000: the first 300 of the new ones.
    fill(RowsFrom(0, 700));
    Prompts().answers = { mrNo };
    // mrNo appends. Only 1000 - 700 = 300 of the 600 rows fit, and the first new row sits at index
    // 700 with an empty win.
    EXPECT_EQ(tab->InsertRows(RowsFrom(5, 600)), 300);
    ASSERT_EQ(tab->GridRowCount(), 1000);
    EXPECT_EQ(FiveOf(tab->GridRows()[700]), FiveOf(RowsFrom(5, 1)[0]));
    EXPECT_TRUE(cell(700, 6).isEmpty());

    // Overwrite; rows that are not five distinct numbers of 1..40 are left out.
    ClipboardRows mixed = RowsFrom(0, 2);
    mixed.insert(mixed.begin() + 1, MakeSumRecord({ 1, 2, 3, 4, 41 }));
    mixed.insert(mixed.begin() + 1, MakeSumRecord({ 5, 5, 6, 7, 8 }));
    // mrYes overwrites. The two bad rows, one with 41 and one with a repeated 5, are dropped,
    // leaving the two good ones.
    Prompts().answers = { mrYes };
    EXPECT_EQ(tab->InsertRows(mixed), 2);
    EXPECT_EQ(tab->GridRowCount(), 2);
    tab->PRSR();

    // With the capacity lowered below the version shown, new rows follow the rows shown, where
    // they can be seen, instead of being cut away behind the version's hidden rows.
    Settings->Schranka = 2000;
    // 1500 rows go in under capacity 2000. With capacity back at 1000, after Button13Click and
    // Button17Click the grid shows 1000 rows while version 0 still counts 1500.
    fill(RowsFrom(0, 1500));
    Settings->Schranka = 1000;
    tab->Button13Click();
    tab->Button17Click();
    ASSERT_EQ(tab->GridRowCount(), 1000);
    ASSERT_EQ(tab->Versions.count(0), 1500);
    // With capacity 1001 the appended row lands at index 1000, right after the 1000 rows shown.
    Settings->Schranka = 1001;
    Prompts().answers = { mrNo };
    EXPECT_EQ(tab->InsertRows(RowsFrom(20, 1)), 1);
    EXPECT_EQ(FiveOf(tab->GridRows()[1000]), FiveOf(RowsFrom(20, 1)[0]));
}

TEST_F(Ze40ClipboardTabTest, Ch2FilesRoundTripAndDamagedFilesAreRefusedWhole)
{
    add({ 3, 7, 19, 25, 40 });
    add({ 1, 2, 3, 4, 5 });
    // One draw equal to the first row, so Button12Click gives that row win 1.
    draws = DrawList { Ze40Draw(QDate(1996, 1, 7), { 3, 7, 19, 25, 40 }) };
    tab->Button12Click();
    ASSERT_EQ(cell(0, 6), QStringLiteral("1"));
    const QString file = TestHome() + "/pětice.ch2";
    // Prompts().files answers the file dialog.
    Prompts().files = { file };
    tab->Uloitschrnku1Click();
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // Two rows give 20 bytes, 10 per record.
    ASSERT_EQ(bytes.size(), 20);
    EXPECT_EQ(bytes.left(10), QByteArray("\x03\x07\x13\x19\x28\x00\x5e\x00\x01\x31", 10));
    EXPECT_EQ(bytes.mid(10, 10), QByteArray("\x01\x02\x03\x04\x05\x00\x0f\x00\x01\x30", 10));

    // Loaded back over the clipboard: the grid shows no wins, the version keeps them.
    Prompts().files = { file };
    // mrYes loads the file over the clipboard.
    Prompts().answers = { mrYes };
    tab->Nahrtschrnku1Click();
    ASSERT_EQ(tab->GridRowCount(), 2);
    EXPECT_TRUE(cell(0, 6).isEmpty());
    EXPECT_EQ(tab->Versions.rows(0)[0].WinText, QStringLiteral("1"));
    EXPECT_EQ(tab->Versions.rows(0)[1].WinText, QStringLiteral("0"));

    // Appended after the rows shown.
    Prompts().files = { file };
    // mrNo appends the two file rows after the two shown, so index 2 holds the first of them.
    Prompts().answers = { mrNo };
    tab->Nahrtschrnku1Click();
    ASSERT_EQ(tab->GridRowCount(), 4);
    EXPECT_EQ(FiveOf(tab->GridRows()[2]), (std::vector<int> { 3, 7, 19, 25, 40 }));

    struct Damage {
        const char* what;
        int offset;
        char value;
    };
    const Damage damages[] = {
        { "a number above 40", 4, 41 },
        { "a number twice", 1, 3 },
        { "a wrong sum", 6, 95 },
        { "a tier above 3", 9, '4' },
        { "a win text of two characters", 8, 2 },
    };
    // Each case changes one byte of the good file. The whole file is refused with
    // ClipboardFileDamagedText, and neither the grid nor version 0 gains or loses a row.
    for (const Damage& d : damages) {
        QByteArray bad = bytes;
        bad[d.offset] = d.value;
        const QString damaged = TestHome() + "/vadná.ch2";
        WriteFileAtomically(damaged, bad);
        Prompts().files = { damaged };
        tab->Nahrtschrnku1Click();
        EXPECT_TRUE(Prompts().texts().back().startsWith(ClipboardFileDamagedText)) << d.what;
        EXPECT_EQ(tab->GridRowCount(), 4) << d.what;
        EXPECT_EQ(tab->Versions.count(0), 4) << d.what;
    }
    // A size that is not whole records.
    const QString cut = TestHome() + "/useknutá.ch2";
    // 15 bytes is one and a half records.
    WriteFileAtomically(cut, bytes.left(15));
    Prompts().files = { cut };
    tab->Nahrtschrnku1Click();
    EXPECT_EQ(tab->GridRowCount(), 4);
    EXPECT_EQ(Prompts().messages.back().type, MsgType::Error);

    // A file that would overflow what a version holds is refused before anything changes.
    const QString big = TestHome() + "/velká.ch2";
    // 4998 rows are offered while version 0 already holds 4. The refusal message contains 4996,
    // and version 0 stays at 4.
    WriteClipboardFile(big, Ze40ClipboardShape, RowsFrom(0, 4998));
    Prompts().files = { big };
    Prompts().answers = { mrNo };
    tab->Nahrtschrnku1Click();
    EXPECT_TRUE(Prompts().texts().back().contains(QStringLiteral("nejvýše 4996")))
        << Prompts().texts().back().toStdString();
    EXPECT_EQ(tab->Versions.count(0), 4);
}

TEST_F(Ze40ClipboardTabTest, RecountWinSummaryAndDailyReports)
{
    add({ 3, 7, 19, 25, 40 });
    add({ 1, 2, 3, 7, 19 });
    add({ 30, 31, 32, 33, 34 });
    draws = DrawList { Ze40Draw(QDate(1996, 1, 14), { 1, 2, 3, 4, 5 }),
        Ze40Draw(QDate(1996, 1, 7), { 3, 7, 19, 25, 40 }) };
    // Row 0 hits the second draw fully, which is tier 1, and row 2 hits neither draw, shown as 0.
    tab->Button12Click();
    EXPECT_EQ(cell(0, 6), QStringLiteral("1"));
    EXPECT_EQ(cell(1, 6), QStringLiteral("3")) << "three hits in each draw";
    EXPECT_EQ(cell(2, 6), QStringLiteral("0"));
    // TierEdits count hits per tier over all rows and draws. That gives one tier-1 hit (row 0,
    // second draw) and two tier-3 hits (row 1, both draws); row 0 against the first draw shares
    // only the number 3.
    ASSERT_EQ(tab->TierEdits.size(), 3u);
    EXPECT_EQ(tab->TierEdits[0]->text(), QStringLiteral("1"));
    EXPECT_EQ(tab->TierEdits[1]->text(), QStringLiteral("0"));
    EXPECT_EQ(tab->TierEdits[2]->text(), QStringLiteral("2"));

    // Vhraestice1Click reports the selected row's counts per tier, and row 1 has the two tier-3
    // hits.
    tab->StringGrid3->setCurrentCell(1, 0);
    tab->Vhraestice1Click();
    EXPECT_EQ(Prompts().texts().back(), QStringLiteral("1. pořadí - 0\r2. pořadí - 0\r3. pořadí - 2      "));

    // Schrnky1Click writes one CRLF line per draw, in the order the draws come, with the tier
    // counts over all rows.
    tab->Schrnky1Click();
    QFile all(ProgramFile(QStringLiteral("SchrvyhraZ.txt")));
    ASSERT_TRUE(all.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(all.readAll()),
        QStringLiteral("14.01.1996   poř:    1-0    2-0    3-1\r\n07.01.1996   poř:    1-1    2-0    3-1\r\n"));
    tab->StringGrid3->setCurrentCell(0, 0);
    // Kombinace1Click reports, for the selected row only, its best tier per draw: 0, then 1.
    tab->Kombinace1Click();
    QFile one(ProgramFile(QStringLiteral("KomvyhraZ.txt")));
    ASSERT_TRUE(one.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(one.readAll()), QStringLiteral("14.01.1996   poř: 0\r\n07.01.1996   poř: 1\r\n"));

    // A report that cannot be written is told, and the viewer does not show the older one.
    ASSERT_TRUE(QFile::remove(ProgramFile(QStringLiteral("SchrvyhraZ.txt"))));
    // A directory in place of the file makes the write fail. An error naming the file is shown,
    // and no viewer runs, since modalRuns does not grow.
    ASSERT_TRUE(QDir().mkpath(ProgramFile(QStringLiteral("SchrvyhraZ.txt"))));
    const size_t shown = Prompts().modalRuns.size();
    tab->Schrnky1Click();
    EXPECT_EQ(Prompts().messages.back().type, MsgType::Error);
    EXPECT_TRUE(Prompts().texts().back().contains(QStringLiteral("SchrvyhraZ.txt")));
    EXPECT_EQ(Prompts().modalRuns.size(), shown);

    // Without a period nothing is counted and nothing is said.
    draws.reset();
    // With draws empty, periodDraws gives no period, so Button12Click counts nothing and shows no
    // message.
    const qsizetype said = Prompts().texts().size();
    tab->Button12Click();
    EXPECT_EQ(Prompts().texts().size(), said);
}

TEST_F(Ze40ClipboardTabTest, WinsCaptionTellsOfPreparationOnlyWhileTheCacheIsRebuilt)
{
    draws = DrawList { Ze40Draw(QDate(1996, 1, 7), { 3, 7, 19, 25, 40 }) };
    add({ 3, 7, 19, 25, 40 });
    tab->StringGrid3->setCurrentCell(0, 0);
    const QString wins = QStringLiteral("  Výhry  ");
    const QString preparing = QStringLiteral("  Výhry - příprava dat ...  ");

    // A cache of the period's one draw, not marked stale: read as it is.
    WriteDrawCache(ProgramFile(QStringLiteral("DataZ.dat")), *draws, CacheLayout(GameId::Ze40));
    Settings->ZmenaZ = 0;
    Settings->DniZ = 1;
    tab->Vhraestice1Click();
    tab->Button12Click();
    EXPECT_EQ(captions, (QStringList { wins, wins }));

    // Marked stale, or of another size than the period's count: rebuilt under the caption.
    captions.clear();
    // For the first read, ZmenaZ 1 marks the cache stale. For the second, DniZ 2 no longer matches
    // the cache's one draw. Both reads run under the preparing caption, and the plain caption is
    // put back afterwards.
    Settings->ZmenaZ = 1;
    tab->Vhraestice1Click();
    Settings->ZmenaZ = 0;
    Settings->DniZ = 2;
    tab->Button12Click();
    EXPECT_EQ(captions, (QStringList { preparing, preparing }));
    EXPECT_EQ(tab->GroupBox8->title(), wins);
}

TEST_F(Ze40ClipboardTabTest, ManualEntryAndBetsFromTheGrid)
{
    // Ins opens the entry; five typed numbers go in sorted; closing pushes a version either way.
    Prompts().modalScripts.push_back([](QWidget* w) {
        auto* r = static_cast<TRucne*>(w);
        EXPECT_EQ(r->Positions, 5);
        EXPECT_EQ(r->MaxNumber, 40);
        const char* typed[] = { "40", "7", "19", "3", "25" };
        for (int i = 0; i < 5; ++i)
            r->Edits[size_t(i)]->setText(QString::fromLatin1(typed[i]));
        r->ReadNumbers();
        // Button3Click inserts the row through the window's InsertClipboardRow, so the row is in
        // even though the script returns mrCancel.
        r->Button3Click();
        return int(mrCancel);
    });
    press(Qt::Key_Insert);
    ASSERT_EQ(tab->GridRowCount(), 1);
    EXPECT_EQ(FiveOf(tab->GridRows()[0]), (std::vector<int> { 3, 7, 19, 25, 40 }));
    EXPECT_EQ(tab->Versions.count(0), 1);
    // Four numbers are refused by the entry with a beep.
    Prompts().modalScripts.push_back([](QWidget* w) {
        // With four of the five edits filled, the dialog refuses the entry with one beep.
        auto* r = static_cast<TRucne*>(w);
        for (int i = 0; i < 4; ++i)
            r->Edits[size_t(i)]->setText(QString::number(i + 1));
        r->ReadNumbers();
        const int beeps = Prompts().beeps();
        r->Button3Click();
        EXPECT_EQ(Prompts().beeps(), beeps + 1);
        return int(mrCancel);
    });
    // Zadnnovchsel1Click opens the same entry as Ins.
    tab->Zadnnovchsel1Click();
    EXPECT_EQ(tab->GridRowCount(), 1);
    EXPECT_TRUE(tab->Button13->isEnabled()) << "the second entry pushed the first version";

    // Enter changes the selected row, starting from its numbers.
    Prompts().modalScripts.push_back([](QWidget* w) {
        // The edits start from SelectedClipboardRow, so edit 4 shows 40. With Return the entry
        // replaces the selected row instead of adding one.
        auto* r = static_cast<TRucne*>(w);
        r->show();
        EXPECT_EQ(r->Edits[4]->text(), QStringLiteral("40"));
        r->Edits[4]->setText(QStringLiteral("39"));
        r->ReadNumbers();
        r->Button3Click();
        r->hide();
        return int(mrCancel);
    });
    press(Qt::Key_Return);
    EXPECT_EQ(FiveOf(tab->GridRows()[0]), (std::vector<int> { 3, 7, 19, 25, 39 }));

    // PMenuPopup updates the menu items before the checks.
    tab->PMenuPopup();
    EXPECT_TRUE(tab->Vsaditestici1->isEnabled());
    tab->Vsaditestici1Click();
    tab->Vsaditcelouschrnku1Click();
    // host.bet receives each bet command's mode: 99 for the selected row, then 88 for the whole
    // clipboard.
    EXPECT_EQ(betModes, (std::vector<int> { 99, 88 }));

    // On an empty clipboard the row commands beep and open nothing.
    Prompts().answers = { mrYes };
    // With mrYes queued the clipboard is emptied. Each of the three row commands then beeps once,
    // and no bet is made.
    tab->Vyprzdnitschrnku1Click();
    const int beeps = Prompts().beeps();
    tab->Vsaditestici1Click();
    tab->Vsaditcelouschrnku1Click();
    tab->Zmnavybranhodku1Click();
    EXPECT_EQ(Prompts().beeps(), beeps + 3);
    EXPECT_EQ(betModes.size(), 2u);
    // On the empty clipboard the bet item is disabled, while new-number entry stays enabled.
    tab->PMenuPopup();
    EXPECT_FALSE(tab->Vsaditestici1->isEnabled());
    EXPECT_TRUE(tab->Zadnnovchsel1->isEnabled());
}

TEST_F(Ze40ClipboardTabTest, FiltersSortAndPrint)
{
    add({ 2, 4, 6, 7, 9 }); // 3:2, sum 28
    add({ 1, 3, 5, 7, 8 }); // 1:4, sum 24
    add({ 7, 13, 20, 30, 40 }); // 3:2, sum 110
    // Only the 3:2 rows stay: 2,4,6,7,9 and 7,13,20,30,40. The row 1,3,5,7,8 is 1:4 and is
    // dropped.
    tab->RatioBoxes[2]->setChecked(true); // "3:2"
    Prompts().answers = { mrYes };
    tab->Button15Click();
    EXPECT_EQ(Prompts().texts().back(), QStringLiteral("Upravit schránku ? Bude ponecháno 2 vět a vyřazeno 1 vět."));
    ASSERT_EQ(tab->GridRowCount(), 2);

    // Numbers 7 and 13 together keep only the row holding both.
    ASSERT_EQ(tab->NumberEdits.size(), 5u);
    // The edits' positions need not match where the numbers sit in the row. 13 in edit 1 and 7 in
    // edit 3 keep 7,13,20,30,40, the only row holding both.
    tab->NumberEdits[1]->setText(QStringLiteral("13"));
    tab->NumberEdits[3]->setText(QStringLiteral("7"));
    tab->CheckBox1->setChecked(true);
    Prompts().answers = { mrYes };
    tab->Button16Click();
    ASSERT_EQ(tab->GridRowCount(), 1);
    EXPECT_EQ(cell(0, 5), QStringLiteral("110"));

    add({ 5, 9, 20, 30, 40 });
    add({ 1, 10, 11, 12, 13 });
    // The second-column values 13, 9 and 10 sort ascending to 9, 10, 13.
    tab->SortButtons[1]->setChecked(true); // column 2
    tab->Button18Click();
    EXPECT_EQ(cell(0, 1), QStringLiteral("9"));
    EXPECT_EQ(cell(1, 1), QStringLiteral("10"));
    EXPECT_EQ(cell(2, 1), QStringLiteral("13"));

    // host.print gets every row shown.
    tab->Tiskschrnky1Click();
    EXPECT_EQ(printed.size(), 3u);
}

TEST_F(Ze40ClipboardTabTest, EvenOddLegendShowsCountsOrCutPercentages)
{
    // RatioBoxes[i] shows Pomer[i+1]: box 0 (5:0) shows 10, box 2 (3:2) shows 30, and box 5 shows
    // the 0 of Pomer[6].
    Settings->Pomer = { 0, 10, 20, 30, 0, 0, 0, 0 };
    // While checked, the toggle shows counts and offers percentages; CheckBox9Click is called to
    // refresh the labels.
    host.ratioToggle->setChecked(true);
    tab->CheckBox9Click();
    EXPECT_EQ(host.ratioToggle->text(), QStringLiteral("Zobrazit procenta"));
    EXPECT_EQ(tab->RatioBoxes[0]->text(), QStringLiteral("5:0 (10)"));
    EXPECT_EQ(tab->RatioBoxes[2]->text(), QStringLiteral("3:2 (30)"));
    EXPECT_EQ(tab->RatioBoxes[5]->text(), QStringLiteral("0:5 (0)"));
    // A click of the toggle itself shows the percentages, cut (not rounded) to two decimals.
    host.ratioToggle->click();
    EXPECT_EQ(host.ratioToggle->text(), QStringLiteral("Zobrazit hodnoty"));
    EXPECT_EQ(tab->RatioBoxes[0]->text(), QStringLiteral("5:0 (16,66%)"));
    EXPECT_EQ(tab->RatioBoxes[1]->text(), QStringLiteral("4:1 (33,33%)"));
    EXPECT_EQ(tab->RatioBoxes[2]->text(), QStringLiteral("3:2 (50%)"));
    // With a total of 8, 1/8 = 12.5 shows one decimal: 12,5%.
    Settings->Pomer = { 0, 1, 7, 0, 0, 0, 0, 0 };
    tab->CheckBox9Click();
    EXPECT_EQ(tab->RatioBoxes[0]->text(), QStringLiteral("5:0 (12,5%)"));
    // With every count at zero the labels show 0%.
    Settings->Pomer = {};
    tab->CheckBox9Click();
    EXPECT_EQ(tab->RatioBoxes[3]->text(), QStringLiteral("2:3 (0%)"));
}
