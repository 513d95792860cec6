/*
 * Tests of the tier clipboard tab, placed on a page built by the fixture, whose host hands it a
 * fixed draw list in place of a period. Rows are appended, filled at random, deleted, filtered and
 * sorted, and each change is stored as a version that Button13 steps back through and Button17
 * steps forward through. Wins are recounted against the host's draws. Rows are saved and loaded as
 * .ch3 files of ten bytes per row, and exported as text or dBase. Settings->Schranka sets the
 * grid's capacity, and the version can hold more rows than the grid shows.
 */
#include "shell/game/TierClipboardTab.h"

#include "platform/Dates.h"
#include "platform/Dbf.h"
#include "platform/ProgramFolder.h"
#include "platform/Table.h"
#include "shell/start/SInit.h"
#include "support/TestSupport.h"
#include "support/TierClipboardHost.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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

#include <functional>
#include <memory>

namespace
{
// Builds a day of two drawings. The first drawing's six numbers go in c[0..5] with its extra
// number in c[6], and the second's go in c[7..12] with its extra number in c[13].
DrawRecord Day(QDate date, std::array<int, 6> one, int extraOne, std::array<int, 6> two, int extraTwo)
{
    DrawRecord d;
    d.datum = DateToDays(date);
    for (size_t i = 0; i < 6; ++i) {
        d.c[i] = uint8_t(one[i]);
        d.c[i + 7] = uint8_t(two[i]);
    }
    d.c[6] = uint8_t(extraOne);
    d.c[13] = uint8_t(extraTwo);
    return d;
}

// Only the first six entries of a row are its combination; any later entries are ignored.
std::vector<int> Numbers(const ClipboardRecord& r)
{
    return std::vector<int>(r.Numbers.begin(), r.Numbers.begin() + 6);
}

class TierClipboardTabTest : public ::testing::Test
{
protected:
    // Each test gets a fresh TSInit with capacity 1000. The random fill test relies on this: with
    // one row held, up to 999 rows fit.
    void SetUp() override
    {
        Settings = new TSInit;
        Settings->Schranka = 1000;
        page = std::make_unique<QWidget>();
        auto* h = new QHBoxLayout(page.get());
        MakeTierHostControls(host, page.get(), { "6:0", "5:1", "4:2", "3:3", "2:4", "1:5", "0:6" });
        host.sumGroup = new QGroupBox(page.get());
        new QGridLayout(host.sumGroup);
        // The scratch table is the data set the dBase export writes through. periodDraws counts
        // each request and returns draws; an empty optional stands for no period.
        host.scratch = [this] { return &scratch; };
        host.periodDraws = [this](Progress&) {
            ++drawRequests;
            return draws;
        };
        auto* side = new QVBoxLayout;
        side->addWidget(host.sumGroup);
        side->addWidget(host.ratioGroup);
        h->addWidget(host.grid, 1);
        h->addLayout(side);
        // The tab is built only after the host controls and the side layout exist, because it is
        // handed both.
        tab = std::make_unique<TTierClipboardTab>(host, side);
    }

    void TearDown() override
    {
        // The tab goes before the page that owns the host's widgets, and Settings goes last.
        tab.reset();
        page.reset();
        delete Settings;
    }

    // Asserts that the append was accepted, then calls PRSR. The tests rely on PRSR to record the
    // rows as a version, so that browsing back after three adds shows the first two rows.
    void add(std::vector<int> numbers)
    {
        ASSERT_TRUE(tab->AppendToClipboard(std::move(numbers)));
        tab->PRSR();
    }

    // A cell without an item reads as an empty string, so an unset column compares equal to "".
    QString cell(int r, int c) const
    {
        const QTableWidgetItem* it = tab->StringGrid3->item(r, c);
        return it ? it->text() : QString();
    }

    TierClipboardHost host;
    std::unique_ptr<QWidget> page;
    std::unique_ptr<TTierClipboardTab> tab;
    // Left empty, the host reports no period, and the recount shows nothing.
    std::optional<DrawList> draws;
    int drawRequests = 0;
    TTable scratch; // the dBase export's data set
};
} // namespace

// The row is shown sorted: 1 in column 0, 40 in column 5 and the sum 1+3+9+17+22+40 = 92 in column
// 6. Two even numbers (22, 40) against four odd ones give the ratio 2:4.
TEST_F(TierClipboardTabTest, RowsVersionsAndKeys)
{
    EXPECT_TRUE(tab->IsEmpty());
    EXPECT_FALSE(tab->Button13->isEnabled());
    add({ 9, 3, 40, 22, 1, 17 });
    EXPECT_FALSE(tab->Button13->isEnabled()) << "the first change leaves version 1 never stored";
    EXPECT_EQ(cell(0, 0), QStringLiteral("1"));
    EXPECT_EQ(cell(0, 5), QStringLiteral("40"));
    EXPECT_EQ(cell(0, 6), QStringLiteral("92"));
    EXPECT_EQ(tab->Label52->text(), QStringLiteral("2:4"));
    // The same combination again is refused with a beep.
    EXPECT_FALSE(tab->AppendToClipboard({ 1, 3, 9, 17, 22, 40 }));
    // Rejecting the duplicate, whatever its order, beeps exactly once.
    EXPECT_EQ(Prompts().beeps(), 1);
    // A random fill of four rows gives five rows and a stored earlier version, which enables
    // Button13.
    Prompts().inputs = { QStringLiteral("4") };
    tab->Naplnitnodn1Click();
    ASSERT_EQ(tab->GridRowCount(), 5);
    EXPECT_TRUE(tab->Button13->isEnabled());
    EXPECT_EQ(tab->Label54->text(), QStringLiteral("1"));
    // Every row, random ones included, keeps its six numbers ascending and its Suma equal to
    // RowSum.
    for (const ClipboardRecord& r : tab->GridRows()) {
        EXPECT_TRUE(std::is_sorted(r.Numbers.begin(), r.Numbers.begin() + 6));
        EXPECT_EQ(r.Suma, RowSum(r));
    }
    // Ctrl+Shift+Del deletes the current row; Ctrl+Del asks to empty the clipboard.
    tab->StringGrid3->setCurrentCell(0, 0);
    // Ctrl+Shift+Del deletes row 0 without asking, leaving four rows.
    QKeyEvent ctrlShiftDel(QEvent::KeyPress, Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier);
    QApplication::sendEvent(tab->StringGrid3, &ctrlShiftDel);
    EXPECT_EQ(tab->GridRowCount(), 4);
    // The yes answers the emptying question. The emptied clipboard is then stored as a version
    // holding one empty marker row.
    Prompts().answers = { mrYes };
    QKeyEvent ctrlDel(QEvent::KeyPress, Qt::Key_Delete, Qt::ControlModifier);
    QApplication::sendEvent(tab->StringGrid3, &ctrlDel);
    EXPECT_EQ(Prompts().texts().back(), QStringLiteral("Opravdu vyprázdnit celou schránku ?"));
    EXPECT_TRUE(tab->IsEmpty());
    EXPECT_EQ(tab->Label37->text(), QStringLiteral("0"));
    ASSERT_EQ(tab->Versions.count(0), 1);
    EXPECT_TRUE(tab->Versions.rows(0)[0].IsEmptyMarker());
    // Browsing back shows the four rows before the emptying, then the five before the deletion.
    tab->Button13Click();
    EXPECT_EQ(tab->GridRowCount(), 4);
    EXPECT_EQ(tab->Label51->text(), QStringLiteral("1"));
    tab->Button13Click();
    EXPECT_EQ(tab->GridRowCount(), 5);
    EXPECT_EQ(Numbers(tab->GridRows()[0]), (std::vector<int> { 1, 3, 9, 17, 22, 40 }));
    tab->Button17Click();
    tab->Button17Click();
    EXPECT_TRUE(tab->IsEmpty());
    EXPECT_FALSE(tab->Button17->isEnabled());
}

// Column 7 shows the best tier a row won, 0 for none. Row {1..6} wins tier 1 against the second
// drawing of 1 Jan, so it shows 1. Row {1,2,3,4,5,9} wins tier 3 twice, so it shows 3. The tier
// totals over both rows and all four drawings are tier 1: 1, tier 2: 1 (five numbers plus the
// extra 6), tier 3: 2, tier 4: 0 and tier 5: 2 (three numbers each against 1,2,3,31,32,33).
TEST_F(TierClipboardTabTest, RecountRowWinsAndDailyReports)
{
    add({ 1, 2, 3, 4, 5, 6 });
    add({ 1, 2, 3, 4, 5, 9 });
    add({ 20, 21, 22, 23, 24, 25 });
    draws = DrawList { Day(QDate(2020, 1, 5), { 1, 2, 3, 4, 5, 30 }, 6, { 1, 2, 3, 31, 32, 33 }, 34),
        Day(QDate(2020, 1, 1), { 10, 11, 12, 13, 14, 15 }, 16, { 1, 2, 3, 4, 5, 6 }, 7) };
    tab->Button12Click();
    EXPECT_EQ(drawRequests, 1);
    EXPECT_EQ(cell(0, 7), QStringLiteral("1"));
    EXPECT_EQ(cell(1, 7), QStringLiteral("3"));
    EXPECT_EQ(cell(2, 7), QStringLiteral("0"));
    std::vector<QString> totals;
    for (QLineEdit* e : tab->TierEdits)
        totals.push_back(e->text());
    EXPECT_EQ(totals, (std::vector<QString> { "1", "1", "2", "0", "2" }));
    // The recount is stored as a new version whose rows carry the win text, here "3" for the
    // second row.
    EXPECT_EQ(tab->Versions.rows(0)[1].WinText, QStringLiteral("3")) << "the recount is a new version";

    // "Výhra šestice" of the first row takes the draws through the same rebuild rule.
    tab->StringGrid3->setCurrentCell(0, 0);
    // A second draw request shows the tier counts for the current row {1..6}: tier 1 and tier 2
    // once, tier 5 once.
    tab->Vhraestice1Click();
    EXPECT_EQ(drawRequests, 2);
    EXPECT_EQ(Prompts().texts().back(),
        QStringLiteral("1. pořadí - 1\r2. pořadí - 1\r3. pořadí - 0\r4. pořadí - 0\r5. pořadí - 1") + QString(11, ' '));

    // KomvyhraS.txt lists the current row's best tier for each day, newest first: tier 2 on 5 Jan
    // and tier 1 on 1 Jan.
    tab->Kombinace1Click();
    QFile row(ProgramFile("KomvyhraS.txt"));
    ASSERT_TRUE(row.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(row.readAll()), QStringLiteral("05.01.2020   poř: 2\r\n01.01.2020   poř: 1\r\n"));
    // SchrvyhraS.txt holds each day's tier counts over all rows. For 5 Jan these are tier 2 once,
    // tier 3 once and tier 5 twice.
    tab->Schrnky1Click();
    QFile all(ProgramFile("SchrvyhraS.txt"));
    ASSERT_TRUE(all.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(all.readAll())
                    .startsWith(QStringLiteral("05.01.2020   poř:    1-0    2-1    3-1    4-0    5-2\r\n")));

    // No period: nothing is recounted and no message shown.
    draws.reset();
    const size_t messages = Prompts().texts().size();
    tab->Button12Click();
    EXPECT_EQ(Prompts().texts().size(), messages);
    EXPECT_EQ(cell(0, 7), QStringLiteral("1"));
}

// Three adds make versions of one, two and three rows, so one step back shows the two-row version.
TEST_F(TierClipboardTabTest, SaveBrowsedVersionAndLoadItBack)
{
    add({ 1, 2, 3, 4, 5, 6 });
    add({ 7, 8, 9, 10, 11, 12 });
    add({ 13, 14, 15, 16, 17, 18 });
    // Version 1 holds the first two rows; it is saved while shown.
    tab->Button13Click();
    ASSERT_EQ(tab->GridRowCount(), 2);
    const QString file = TestHome() + "/dvě.ch3";
    Prompts().files = { file };
    tab->Uloitschrnku1Click();
    // Two rows take 20 bytes, ten bytes per row.
    EXPECT_EQ(QFile(file).size(), 20);
    tab->Button17Click();
    // Appending it after the three rows shown ("No").
    Prompts().files = { file };
    Prompts().answers = { mrNo };
    tab->Nahrtschrnku1Click();
    ASSERT_EQ(tab->GridRowCount(), 5);
    EXPECT_EQ(Numbers(tab->GridRows()[3]), (std::vector<int> { 1, 2, 3, 4, 5, 6 }));
    EXPECT_EQ(tab->Versions.count(0), 5);
    EXPECT_EQ(tab->Versions.ShownVersion, 0);

    // A damaged file is refused whole and changes nothing.
    QByteArray bad = EncodeClipboardFile(SportkaClipboardShape, { MakeSumRecord({ 1, 2, 3, 4, 5, 6 }) });
    // The sum byte no longer matches the numbers, so the file is refused whole; grid and version
    // keep five rows.
    bad[6] = 99; // the sum
    const QString damaged = TestHome() + "/vadná.ch3";
    WriteFileAtomically(damaged, bad);
    Prompts().files = { damaged };
    tab->Nahrtschrnku1Click();
    EXPECT_TRUE(Prompts().texts().back().startsWith(ClipboardFileDamagedText));
    EXPECT_EQ(tab->GridRowCount(), 5);
    EXPECT_EQ(tab->Versions.count(0), 5);
}

// The file holds 3000 rows against capacity 1000. The grid shows only the first 1000, while the
// version keeps all 3000 with the wins that were read.
TEST_F(TierClipboardTabTest, LoadBeyondTheCapacityKeepsEveryRowInTheVersion)
{
    std::mt19937 rng(3);
    ClipboardRows rows;
    for (int i = 0; i < 3000; ++i)
        rows.push_back(RandomClipboardRow(SportkaClipboardShape, 0, rng));
    rows[0].WinText = QStringLiteral("4");
    const QString file = TestHome() + "/velká.ch3";
    WriteClipboardFile(file, SportkaClipboardShape, rows);
    Prompts().files = { file };
    tab->Nahrtschrnku1Click();
    EXPECT_EQ(tab->GridRowCount(), 1000);
    EXPECT_EQ(tab->Versions.count(0), 3000);
    EXPECT_EQ(tab->Versions.rows(0)[0].WinText, QStringLiteral("4")) << "the version keeps the wins read";
    EXPECT_TRUE(cell(0, 7).isEmpty()) << "the grid shows loaded rows without wins";
    const QString again = TestHome() + "/znovu.ch3";
    Prompts().files = { again };
    tab->Uloitschrnku1Click();
    // Saving writes the version and not the grid: 3000 rows × 10 bytes = 30000.
    EXPECT_EQ(QFile(again).size(), 30000);
}

TEST_F(TierClipboardTabTest, FiltersSortAndTextExport)
{
    // The trailing numbers are the row sums.
    add({ 1, 2, 3, 4, 40, 49 }); // 99
    add({ 1, 2, 3, 4, 41, 49 }); // 100
    add({ 1, 2, 3, 25, 45, 49 }); // 125
    add({ 2, 4, 6, 8, 10, 12 }); // 42
    tab->Edit6->setText("100");
    tab->Edit7->setText("150");
    tab->CheckBox11->setChecked(true);
    // The yes confirms the filter. Per the question, three rows are kept and one is dropped,
    // leaving 100 in row 1.
    Prompts().answers = { mrYes };
    tab->Button14Click();
    EXPECT_EQ(Prompts().texts().back(), QStringLiteral("Upravit schránku ? Bude ponecháno 3 vět a vyřazeno 1 vět."));
    ASSERT_EQ(tab->GridRowCount(), 3);
    EXPECT_EQ(cell(1, 6), QStringLiteral("100"));

    // Sorting by sums with CheckBox14 puts the largest sum first: 100, 99, 42.
    tab->SortButtons[6]->setChecked(true); // "Sumy"
    tab->CheckBox14->setChecked(true);
    tab->Button18Click();
    EXPECT_EQ(cell(0, 6), QStringLiteral("100"));
    EXPECT_EQ(cell(2, 6), QStringLiteral("42"));

    // Only six even numbers ("6:0") stay.
    tab->RatioBoxes[0]->setChecked(true);
    Prompts().answers = { mrYes };
    tab->Button15Click();
    ASSERT_EQ(tab->GridRowCount(), 1);
    EXPECT_EQ(cell(0, 0), QStringLiteral("2"));

    // The name already holds ".txt", so the text export writes it unchanged. Each line pads the
    // numbers to width two and leaves the win column blank.
    const QString name = TestHome() + "/export.txt.bak";
    Prompts().files = { name };
    tab->ExportClipboard(1);
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "a name holding .txt gets no second extension";
    EXPECT_EQ(QString::fromUtf8(f.readAll()),
        QStringLiteral("Pozice schránky 1 až 6; Součet; Výhra kombinace\r\n 2  4  6  8 10 12 ; 42;       \r\n"));
}

// The capacity rules of the own analysis' row, of a clipboard file's load and of the statistics
// insert, when a lowered capacity leaves the clipboard full or past it.
TEST_F(TierClipboardTabTest, CapacityRulesOfTheInsertions)
{
    // Own-row and load cases run the tab. Statistics cases check only StatisticsInsertWarning,
    // whose beeps flag is expected to mean two beeps.
    enum Op { OwnRow, Load, Statistics };
    struct Case {
        const char* what;
        Op op;
        int held; // rows put in at a capacity large enough
        int capacity; // then lowered to this
        bool browsed; // the version shown again, so the grid is cut to the capacity
        int n; // rows loaded or offered by the statistics
        int answer; // to the overwrite question (0: none asked)
        int beeps;
        bool full; // the full message, nothing stored
        int gridRows; // afterwards (statistics: unused)
        int current; // rows of version 0 afterwards
    };
    const Case cases[] = {
        { "own row past a lowered capacity", OwnRow, 3, 2, false, 1, 0, 0, true, 3, 3 },
        { "own row after the rows of a full clipboard", OwnRow, 2, 2, false, 1, mrNo, 0, true, 2, 2 },
        { "own row in place of a full clipboard", OwnRow, 2, 2, false, 1, mrYes, 0, false, 1, 1 },
        { "own row after the rows", OwnRow, 1, 2, false, 1, mrNo, 0, false, 2, 2 },
        { "load after rows the grid hides", Load, 3, 2, true, 2, mrNo, 0, false, 2, 5 },
        { "load in place of rows the grid hides", Load, 3, 2, true, 2, mrYes, 0, false, 2, 2 },
        { "load past the capacity into an empty clipboard", Load, 0, 2, false, 3, 0, 0, false, 2, 3 },
        { "statistics that fit an empty clipboard", Statistics, 0, 10, false, 10, 0, 0, false, -1, -1 },
        { "statistics past an empty clipboard", Statistics, 0, 10, false, 11, 0, 2, false, -1, -1 },
        { "statistics one past, header counted", Statistics, 5, 10, false, 6, 0, 0, false, -1, -1 },
        { "statistics two past", Statistics, 5, 10, false, 7, 0, 2, false, -1, -1 },
        { "one statistics row into a full clipboard", Statistics, 10, 10, false, 1, 0, 0, true, -1, -1 },
        { "statistics into a full clipboard", Statistics, 10, 10, false, 5, 0, 2, true, -1, -1 },
    };
    std::mt19937 rng(5);
    const auto rowsOf = [&](int n) {
        ClipboardRows rows;
        for (int i = 0; i < n; ++i)
            rows.push_back(RandomClipboardRow(SportkaClipboardShape, 0, rng));
        return rows;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.op == Statistics) {
            const InsertWarning w = StatisticsInsertWarning(std::max(c.held, 1), c.held, c.n, c.capacity);
            EXPECT_EQ(w.beeps ? 2 : 0, c.beeps);
            EXPECT_EQ(w.full, c.full);
            continue;
        }
        // Rows are put in at capacity 5000 so that all of them fit, and then the capacity is
        // lowered. ShowVersion cuts the grid to the new capacity: three held rows at capacity 2
        // show two.
        Settings->Schranka = 5000;
        tab->ResetVersions();
        tab->SetGridRows(rowsOf(c.held));
        tab->PRSR();
        Settings->Schranka = c.capacity;
        if (c.browsed)
            tab->ShowVersion();
        Prompts().messages.clear();
        Prompts().answers.clear();
        if (c.answer)
            Prompts().answers = { c.answer };
        // A change in version 1's row count shows that a new version was pushed, moving the
        // previous newest one back.
        const int before = tab->Versions.count(1);
        if (c.op == OwnRow) {
            tab->InsertChosenRow({ 1, 2, 3, 4, 5, 6 });
        } else {
            const QString file = TestHome() + "/nahrat.ch3";
            const ClipboardRows loaded = rowsOf(c.n);
            WriteClipboardFile(file, SportkaClipboardShape, loaded);
            Prompts().files = { file };
            tab->Nahrtschrnku1Click();
            // Loaded rows appended after the held rows start at index current − n, e.g. 5 − 2 = 3
            // when two rows follow three.
            if (c.current > c.n) {
                EXPECT_EQ(tab->Versions.rows(0)[size_t(c.current - c.n)].Numbers, loaded[0].Numbers);
            }
        }
        EXPECT_EQ(Prompts().beeps(), c.beeps);
        EXPECT_EQ(Prompts().texts().contains(ClipboardFullText), c.full);
        EXPECT_EQ(tab->GridRowCount(), c.gridRows);
        EXPECT_EQ(tab->Versions.count(0), c.current);
        EXPECT_EQ(tab->Versions.count(1) != before, !c.full) << "a version is stored unless refused";
    }
}

// A name without ".txt" in any case gets the extension: "vyber.2024" becomes "vyber.2024.txt",
// while "moje.TXT.old" stays as it is. The dBase mode adds ".dbf" the same way.
TEST_F(TierClipboardTabTest, ExportNamesGetTheirExtensionAndAFailedTableSaysWhy)
{
    add({ 1, 2, 3, 4, 5, 6 });
    struct Case {
        int mode;
        QString chosen, written;
    };
    const QString dir = TestHome() + "/";
    for (const Case& c : { Case { 1, "vyber.2024", "vyber.2024.txt" }, Case { 1, "vyber", "vyber.txt" },
             Case { 1, "moje.TXT.old", "moje.TXT.old" }, Case { 2, "tabulka.2024", "tabulka.2024.dbf" } }) {
        Prompts().files = { dir + c.chosen };
        tab->ExportClipboard(c.mode);
        EXPECT_TRUE(QFile::exists(dir + c.written)) << c.written.toStdString();
    }
    // The table has eight fields, with Suma in field 6; its value 21 is 1+2+3+4+5+6.
    const DbfData d = ReadDbf(dir + "tabulka.2024.dbf");
    ASSERT_EQ(d.fields.size(), 8u);
    EXPECT_EQ(d.fields[6].name, "Suma");
    ASSERT_EQ(d.rows.size(), 1u);
    EXPECT_EQ(d.rows[0][6].toInt(), 21);

    // A table that cannot be put in place (a folder holds the name): the file named, then the
    // cause on its own line; nothing is left beside it.
    const QString taken = dir + "slozka.dbf";
    // A folder holding the table's name makes creating it fail. The message names the file, then
    // gives the cause after \r, and no "~*" temporary entry is left in the folder.
    QDir().mkpath(taken);
    Prompts().files = { taken };
    tab->ExportClipboard(2);
    const QString said = Prompts().texts().back();
    EXPECT_TRUE(said.startsWith(" Chyba při pokusu vytvořit či aktivovat soubor " + taken + " !!!\r"))
        << said.toStdString();
    EXPECT_GT(said.size(), said.indexOf('\r') + 1) << "the cause follows";
    EXPECT_TRUE(QFileInfo(taken).isDir());
    EXPECT_TRUE(QDir(dir).entryList({ "~*" }, QDir::AllEntries).isEmpty());
}

// "Uložit schránku" and the exports take no name they cannot write where the user meant it.
TEST_F(TierClipboardTabTest, SaveAndExportRefuseANameInAMissingFolderOrWithAQuote)
{
    // Each of the three writers gets a name with a quote and a name in a missing folder. Each gets
    // exactly one message, and the folder listing is unchanged afterwards.
    add({ 1, 2, 3, 4, 5, 6 });
    const QString dir = TestHome() + "/";
    // The folder the file dialogs open in must exist before they run.
    QDir().mkpath(UserFolder()); // where the dialogs open
    const QStringList before = QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    const QString chars = QStringLiteral("\\ / : * ? \" < > |");
    struct Case {
        const char* what;
        std::function<void()> run;
    };
    const Case cases[] = {
        { "save", [this] { tab->Uloitschrnku1Click(); } },
        { "text export", [this] { tab->ExportClipboard(1); } },
        { "dBase export", [this] { tab->ExportClipboard(2); } },
    };
    for (const Case& c : cases) {
        for (const QString& name : { dir + "nodir/a\"b.sch", dir + "nodir/b.sch" }) {
            Prompts().messages.clear();
            Prompts().files = { name };
            c.run();
            ASSERT_EQ(Prompts().texts().size(), 1) << c.what << " " << name.toStdString();
            EXPECT_EQ(Prompts().texts()[0],
                name.contains('"') ? FileNameRefusedText.arg(name, chars) : FolderMissingText.arg(dir + "nodir"))
                << c.what;
        }
    }
    EXPECT_EQ(QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
}

// An overflowing count, a non-number and a decimal comma are each refused with one beep. The
// message gives the range that fits, up to 999 for capacity 1000 with one row held, and the grid
// keeps its one row.
TEST_F(TierClipboardTabTest, RandomFillTellsTheCountsThatFitWhenItCannotReadTheCount)
{
    add({ 1, 2, 3, 4, 5, 6 });
    for (const char* answer : { "99999999999", "x", "1,5" }) {
        Prompts().messages.clear();
        Prompts().inputs = { QString::fromLatin1(answer) };
        tab->Naplnitnodn1Click();
        EXPECT_EQ(tab->GridRowCount(), 1) << answer;
        EXPECT_EQ(Prompts().beeps(), 1) << answer;
        EXPECT_EQ(Prompts().texts(), QStringList { RandomRowsRangeText.arg(999) }) << answer;
    }
}

// An empty file, a single byte and a record and a half (the record plus its first five bytes) are
// each refused before the overwrite question. The grid row and the 6:0 ratio stay.
TEST_F(TierClipboardTabTest, LoadRefusesAnEmptyOrCutFileAndShowsTheRatioOfTheRowsItLoads)
{
    add({ 2, 4, 6, 8, 10, 12 });
    ASSERT_EQ(tab->Label52->text(), QStringLiteral("6:0"));
    const QByteArray odd = EncodeClipboardFile(SportkaClipboardShape, { MakeSumRecord({ 1, 3, 5, 7, 9, 11 }) });
    const QString file = TestHome() + "/nahrat.ch3";
    struct Cut {
        const char* what;
        QByteArray bytes;
    };
    for (const Cut& c : { Cut { "0 bytes", QByteArray() }, Cut { "1 byte", odd.left(1) },
             Cut { "a record and a half", odd + odd.left(5) } }) {
        WriteFileAtomically(file, c.bytes);
        Prompts().messages.clear();
        Prompts().files = { file };
        tab->Nahrtschrnku1Click();
        ASSERT_EQ(Prompts().texts().size(), 1) << c.what << ": refused before the overwrite question";
        EXPECT_TRUE(Prompts().texts()[0].startsWith(ClipboardFileDamagedText)) << c.what;
        ASSERT_EQ(tab->GridRowCount(), 1) << c.what;
        EXPECT_EQ(Numbers(tab->GridRows()[0]), (std::vector<int> { 2, 4, 6, 8, 10, 12 })) << c.what;
        EXPECT_EQ(tab->Label52->text(), QStringLiteral("6:0")) << c.what;
    }
    // Loaded in place of the rows, the file's rows show their own ratio; the empty clipboard none.
    struct Load {
        QByteArray bytes;
        const char* ratio;
    };
    // Loaded in place with yes, the all-odd row shows 0:6. A file holding only the empty marker
    // empties the clipboard and clears the ratio label.
    for (const Load& l :
        { Load { odd, "0:6" }, Load { EncodeClipboardFile(SportkaClipboardShape, { EmptyClipboardMarker() }), "" } }) {
        WriteFileAtomically(file, l.bytes);
        Prompts().files = { file };
        Prompts().answers = { mrYes };
        tab->Nahrtschrnku1Click();
        EXPECT_EQ(tab->Label52->text(), QString::fromLatin1(l.ratio));
    }
    EXPECT_TRUE(tab->IsEmpty());
}
