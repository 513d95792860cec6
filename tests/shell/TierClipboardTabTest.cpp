#include "shell/game/TierClipboardTab.h"

#include "platform/Dates.h"
#include "platform/ProgramFolder.h"
#include "shell/start/SInit.h"
#include "support/TestSupport.h"
#include "support/TierClipboardHost.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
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

std::vector<int> Numbers(const ClipboardRecord& r)
{
    return std::vector<int>(r.Numbers.begin(), r.Numbers.begin() + 6);
}

class TierClipboardTabTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Settings = new TSInit;
        Settings->Schranka = 1000;
        page = std::make_unique<QWidget>();
        auto* h = new QHBoxLayout(page.get());
        MakeTierHostControls(host, page.get(), { "6:0", "5:1", "4:2", "3:3", "2:4", "1:5", "0:6" });
        host.sumGroup = new QGroupBox(page.get());
        new QGridLayout(host.sumGroup);
        host.periodDraws = [this](Progress&) {
            ++drawRequests;
            return draws;
        };
        auto* side = new QVBoxLayout;
        side->addWidget(host.sumGroup);
        side->addWidget(host.ratioGroup);
        h->addWidget(host.grid, 1);
        h->addLayout(side);
        tab = std::make_unique<TTierClipboardTab>(host, side);
    }

    void TearDown() override
    {
        tab.reset();
        page.reset();
        delete Settings;
    }

    void add(std::vector<int> numbers)
    {
        ASSERT_TRUE(tab->AppendToClipboard(std::move(numbers)));
        tab->PRSR();
    }

    QString cell(int r, int c) const
    {
        const QTableWidgetItem* it = tab->StringGrid3->item(r, c);
        return it ? it->text() : QString();
    }

    TierClipboardHost host;
    std::unique_ptr<QWidget> page;
    std::unique_ptr<TTierClipboardTab> tab;
    std::optional<DrawList> draws;
    int drawRequests = 0;
};
} // namespace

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
    EXPECT_EQ(Prompts().beeps(), 1);
    Prompts().inputs = { QStringLiteral("4") };
    tab->Naplnitnodn1Click();
    ASSERT_EQ(tab->GridRowCount(), 5);
    EXPECT_TRUE(tab->Button13->isEnabled());
    EXPECT_EQ(tab->Label54->text(), QStringLiteral("1"));
    for (const ClipboardRecord& r : tab->GridRows()) {
        EXPECT_TRUE(std::is_sorted(r.Numbers.begin(), r.Numbers.begin() + 6));
        EXPECT_EQ(r.Suma, RowSum(r));
    }
    // Ctrl+Shift+Del deletes the current row; Ctrl+Del asks to empty the clipboard.
    tab->StringGrid3->setCurrentCell(0, 0);
    QKeyEvent ctrlShiftDel(QEvent::KeyPress, Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier);
    QApplication::sendEvent(tab->StringGrid3, &ctrlShiftDel);
    EXPECT_EQ(tab->GridRowCount(), 4);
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
    EXPECT_EQ(tab->Versions.rows(0)[1].WinText, QStringLiteral("3")) << "the recount is a new version";

    // "Výhra šestice" of the first row takes the draws through the same rebuild rule.
    tab->StringGrid3->setCurrentCell(0, 0);
    tab->Vhraestice1Click();
    EXPECT_EQ(drawRequests, 2);
    EXPECT_EQ(Prompts().texts().back(),
        QStringLiteral("1. pořadí - 1\r2. pořadí - 1\r3. pořadí - 0\r4. pořadí - 0\r5. pořadí - 1") + QString(11, ' '));

    tab->Kombinace1Click();
    QFile row(ProgramFile("KomvyhraS.txt"));
    ASSERT_TRUE(row.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(row.readAll()), QStringLiteral("05.01.2020   poř: 2\r\n01.01.2020   poř: 1\r\n"));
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
    bad[6] = 99; // the sum
    const QString damaged = TestHome() + "/vadná.ch3";
    WriteFileAtomically(damaged, bad);
    Prompts().files = { damaged };
    tab->Nahrtschrnku1Click();
    EXPECT_TRUE(Prompts().texts().back().startsWith(ClipboardFileDamagedText));
    EXPECT_EQ(tab->GridRowCount(), 5);
    EXPECT_EQ(tab->Versions.count(0), 5);
}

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
    EXPECT_EQ(QFile(again).size(), 30000);
}

TEST_F(TierClipboardTabTest, FiltersSortAndTextExport)
{
    add({ 1, 2, 3, 4, 40, 49 }); // 99
    add({ 1, 2, 3, 4, 41, 49 }); // 100
    add({ 1, 2, 3, 25, 45, 49 }); // 125
    add({ 2, 4, 6, 8, 10, 12 }); // 42
    tab->Edit6->setText("100");
    tab->Edit7->setText("150");
    tab->CheckBox11->setChecked(true);
    Prompts().answers = { mrYes };
    tab->Button14Click();
    EXPECT_EQ(Prompts().texts().back(), QStringLiteral("Upravit schránku ? Bude ponecháno 3 vět a vyřazeno 1 vět."));
    ASSERT_EQ(tab->GridRowCount(), 3);
    EXPECT_EQ(cell(1, 6), QStringLiteral("100"));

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

    const QString name = TestHome() + "/export.txt.bak";
    Prompts().files = { name };
    tab->ExportClipboard(1);
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "a name holding .txt gets no second extension";
    EXPECT_EQ(QString::fromUtf8(f.readAll()),
        QStringLiteral("Pozice schránky 1 až 6; Součet; Výhra kombinace\r\n 2  4  6  8 10 12 ; 42;       \r\n"));
}
