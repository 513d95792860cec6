// The "Schránka čísel" tab of the 5 ze 40 window: the shared tier clipboard with five of 40, the
// period's sum figures and even:odd legend beside it, and the insertion routines other windows use.
#include "platform/Prompter.h"
#include "reports/F_TiskA.h"
#include "shell/bets/BetsTab.h"
#include "shell/dialogs/ChosenNumbersDialog.h"
#include "shell/dialogs/F_Rucne.h"
#include "shell/game/ClipboardGrid.h"
#include "shell/game/TierClipboardTab.h"
#include "shell/start/SInit.h"
#include "ze40/F_DataZ.h"
#include "ze40/F_ZHist.h"
#include "ze40/F_ZVlastni.h"
#include "ze40/F_Ze40.h"
#include "ze40/ZClipboard.h"
#include "ze40/ZStatistics.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace
{
// The own analysis' way into the clipboard: one row of five, replacing the rows or after them.
class Ze40ChosenRows : public ChosenNumbersClipboard
{
public:
    int rowCount() const override
    {
        const TTierClipboardTab* c = Ze40 ? Ze40->Clipboard : nullptr;
        // An empty clipboard counts as zero rows, whatever the grid holds; with no game window or
        // clipboard the count is also zero.
        return !c || c->IsEmpty() ? 0 : c->GridRowCount();
    }
    // Zero when the game window or its clipboard is not open.
    int capacity() const override { return Ze40 && Ze40->Clipboard ? Ze40->Clipboard->Capacity() : 0; }
    void showFull() override { ShowClipboardFullMessageZ(); }
    // Does nothing without a clipboard; replace passes straight through to PutChosenRow.
    void store(const std::vector<int>& numbers, bool replace) override
    {
        if (Ze40 && Ze40->Clipboard)
            Ze40->Clipboard->PutChosenRow(numbers, replace);
    }
};

// The one instance. buildClipboardTab publishes its address as Ze40ChosenNumbersClipboard, and the
// tab's destruction clears it again.
Ze40ChosenRows Ze40ChosenRowsClipboard;
} // namespace

// The order matters: the widgets and callbacks go into host first, then TTierClipboardTab is built
// from host and the side layout. Only after that may the lines below touch Clipboard (GroupBox8,
// CheckBox9Click, allDaysItem).
void TZe40::buildClipboardTab()
{
    QWidget* page = TS3;
    TierClipboardHost host;
    host.game = GameId::Ze40;
    host.window = this;
    host.statusBar = StatusBar;
    // The grid starts with no rows and seven columns.
    host.grid = new QTableWidget(0, 7, page);
    host.grid->setObjectName(QStringLiteral("StringGrid3"));
    host.grid->verticalHeader()->setDefaultSectionSize(17);

    host.capacity = new QComboBox(page);
    // Index 0..4 stands for 1000..5000 rows; StartBetsAndClipboard picks the index as Schranka /
    // 1000 - 1.
    host.capacity->addItems({ "1000", "2000", "3000", "4000", "5000" });
    host.shown = new QLabel(QStringLiteral("0"), page);
    host.older = new QLabel(page);
    host.newer = new QLabel(page);

    // The period's sum figures, with the sum filter the tab adds.
    host.sumGroup = new QGroupBox(QStringLiteral("  Součty čísel šestice (Suma)  "), page);
    auto* sums = new QGridLayout(host.sumGroup);
    auto* average = new QLabel(host.sumGroup);
    auto* lowest = new QLabel(host.sumGroup);
    auto* highest = new QLabel(host.sumGroup);
    const std::pair<const char*, QLabel*> figures[]
        = { { "Průměrná", average }, { "Minimální", lowest }, { "Maximální", highest } };
    // Captions above their values, side by side.
    int column = 0;
    for (const auto& [caption, label] : figures) {
        sums->addWidget(new QLabel(QString::fromUtf8(caption), host.sumGroup), 0, column);
        sums->addWidget(label, 1, column++);
    }

    host.ratioGroup = new QGroupBox(QStringLiteral("  Poměr sudých a lichých čísel  "), page);
    auto* legend = new QGridLayout(host.ratioGroup);
    int box = 0;
    // Box i goes to row i % 3 and column i / 3, so "5:0", "4:1" and "3:2" fill the first column
    // and the rest the second. The toggle sits in row 3 across both columns.
    for (const char* r : { "5:0", "4:1", "3:2", "2:3", "1:4", "0:5" }) {
        host.ratioBoxes.push_back(new QCheckBox(QString::fromLatin1(r), host.ratioGroup));
        legend->addWidget(host.ratioBoxes.back(), box % 3, box / 3);
        ++box;
    }
    host.ratioToggle = new QCheckBox(QStringLiteral("Zobrazit hodnoty"), host.ratioGroup);
    legend->addWidget(host.ratioToggle, 3, 0, 1, 2);

    host.allDays = new QAction(QStringLiteral("Ukládat i nevýherní datumy"), this);
    host.allDays->setCheckable(true);
    // Only the optional draw list is passed on; the outcome is dropped.
    host.periodDraws = [](Progress& progress) {
        StatOutcome outcome;
        return StatPeriodDrawsZ(progress, outcome);
    };
    // Null while the data window is not open.
    host.scratch = [] { return DataZ ? &DataZ->Pom : nullptr; };
    host.restoreScratch = [] {
        if (DataZ)
            DataZ->RestoreScratchTable();
    };
    host.print = [](const ClipboardRows& rows) {
        PrintTierClipboard(
            rows, QString::fromUtf8(Game(GameId::Ze40).name), DataZ ? &DataZ->Table : nullptr, GameId::Ze40);
    };
    host.manualEntry = [](int tag) { ShowManualEntry(tag); };
    host.bet = [this](int mode) { BetFromClipboard(mode); };

    // The grid, the tab's own groups beside it, and the period's figures and legend in a second column.
    auto* side = new QVBoxLayout;
    auto* figuresColumn = new QVBoxLayout;
    figuresColumn->addWidget(host.sumGroup);
    figuresColumn->addWidget(host.ratioGroup);
    figuresColumn->addStretch(1);
    auto* columns = new QHBoxLayout(page);
    columns->setContentsMargins(4, 4, 4, 4);
    columns->addWidget(host.grid);
    columns->addLayout(side, 1);
    columns->addLayout(figuresColumn, 1);
    // The tab adds its own groups into side. The grid width below is set after this, from the
    // header columns the tab has set up.
    Clipboard = new TTierClipboardTab(host, side);
    // As wide as the columns the tab's header needs, so that "Suma" and "Výhra" show whole.
    host.grid->setFixedWidth(GridWidthForColumns(host.grid));
    side->addStretch(1);
    for (QBoxLayout* l : { side, figuresColumn })
        l->setSpacing(2);
    // This also reaches the group boxes the tab itself created, so the whole page gets the same
    // tight margins.
    for (QGroupBox* g : page->findChildren<QGroupBox*>())
        if (g->layout()) {
            g->layout()->setContentsMargins(4, 2, 4, 2);
            g->layout()->setSpacing(2);
        }
    // The tier labels "1." .. "3." stand clear of their totals.
    if (auto* wins = qobject_cast<QGridLayout*>(Clipboard->GroupBox8->layout()))
        wins->setHorizontalSpacing(6);

    // Runs on each periodFiguresChanged. Without settings nothing changes. Afterwards it calls
    // CheckBox9Click, the same call StartBetsAndClipboard makes after restoring the settings.
    auto showFigures = [this, average, lowest, highest] {
        if (!Settings)
            return;
        average->setText(QString::number(Settings->PrumS));
        lowest->setText(QString::number(Settings->Min));
        highest->setText(QString::number(Settings->Max));
        Clipboard->CheckBox9Click();
    };
    connect(this, &TZe40::periodFiguresChanged, this, showFigures);
    // Stores the "Ukládat i nevýherní datumy" check as 1 or 0 in UkazPrehled.
    connect(this, &TZe40::saving, this, [this] {
        if (Settings)
            Settings->UkazPrehled = Clipboard->allDaysItem()->isChecked() ? 1 : 0;
    });
    // The windows of the own analysis and of the tickets longest without a win put rows in here.
    Ze40ChosenNumbersClipboard = &Ze40ChosenRowsClipboard;
    // Each ticket gives one sum record of its first five numbers. put is -1 when the question was
    // cancelled, and then no full message appears. If put falls below the row count, the rows were
    // cut at the capacity: with 8 tickets and 5 put in, the full message follows.
    Ze40TicketsToClipboard = [](const std::vector<NonWinningTicket>& tickets, Progress* progress) {
        ClipboardRows rows;
        for (const NonWinningTicket& t : tickets)
            rows.push_back(MakeSumRecord(std::vector<int>(t.n.begin(), t.n.begin() + 5)));
        // A clipboard past a lowered capacity is answered with two beeps before the question.
        if (Ze40 && Ze40->Clipboard && Ze40->Clipboard->HeldRows() > Ze40->Clipboard->Capacity()) {
            Beep();
            Beep();
        }
        const int put = InsertRowsIntoClipboardZ(rows, progress);
        // A cancelled question stores the clipboard unchanged all the same.
        StoreClipboardZ();
        if (put >= 0 && put < int(rows.size()))
            ShowClipboardFullMessageZ();
    };
    // Both hooks are cleared with the tab, so other windows cannot call into a destroyed
    // clipboard.
    connect(Clipboard, &QObject::destroyed, [] {
        Ze40ChosenNumbersClipboard = nullptr;
        Ze40TicketsToClipboard = nullptr;
    });
    // Tab 3 and the Schrnka1 menu item are usable only once the clipboard exists.
    PageControl1->setTabEnabled(3, true);
    Schrnka1->setEnabled(true);
}

// The player list is filled even without settings. The capacity index is clamped to 0..4: Schranka
// 3000 gives index 2 ("3000"), 0 gives -1 and so 0, and 7000 gives 6 and so 4.
void TZe40::StartBetsAndClipboard()
{
    if (BetsTab)
        BetsTab->FillPlayerList();
    if (!Settings || !Clipboard)
        return;
    Clipboard->ResetVersions();
    Clipboard->ComboBox9->setCurrentIndex(std::clamp(Settings->Schranka / 1000 - 1, 0, 4));
    Clipboard->allDaysItem()->setChecked(Settings->UkazPrehled != 0);
    Clipboard->CheckBox9Click();
}

// Takes the first count entries of numbers, so count must lie in 0..10. Returns false when there
// is no clipboard.
bool TZe40::InsertClipboardRow(const std::array<uint8_t, 10>& numbers, int count, bool replaceSelected)
{
    return Clipboard
        && Clipboard->AppendToClipboard(std::vector<int>(numbers.begin(), numbers.begin() + count), replaceSelected);
}

// Empty when there is no clipboard, no selected row, or a selected row that HoldsNumber rejects.
// Otherwise the row's first five numbers.
std::vector<int> TZe40::SelectedClipboardRow() const
{
    if (!Clipboard || Clipboard->SelectedRow() < 0)
        return {};
    const ClipboardRecord r = Clipboard->GridRows()[size_t(Clipboard->SelectedRow())];
    if (!HoldsNumber(r))
        return {};
    return std::vector<int>(r.Numbers.begin(), r.Numbers.begin() + 5);
}

// ---------------------------------------------------------------------------------------------
// The insertion routines of other windows

bool AppendToClipboardZ(const std::array<uint8_t, 10>& numbers, int count, bool replaceSelected)
{
    // False while the game window is closed.
    return Ze40 && Ze40->InsertClipboardRow(numbers, count, replaceSelected);
}

// -1 without the game window or clipboard. Schrnka1Click runs only when rows were not cancelled,
// which brings the clipboard tab to the front.
int InsertRowsIntoClipboardZ(const ClipboardRows& rows, Progress* progress)
{
    if (!Ze40 || !Ze40->Clipboard)
        return -1;
    const int put = Ze40->Clipboard->InsertRows(rows, progress);
    if (put >= 0)
        Ze40->Schrnka1Click();
    return put;
}

void DeleteClipboardRowZ()
{
    if (Ze40 && Ze40->Clipboard)
        Ze40->Clipboard->DeleteClipboardRow();
}

void ShowClipboardFullMessageZ()
{
    // The message has only an OK button; nothing is returned to the caller.
    MessageDlg(ClipboardFullText, MsgType::Custom, mbOK);
}

void StoreClipboardZ()
{
    // Does nothing while the game window or its clipboard is closed.
    if (Ze40 && Ze40->Clipboard)
        Ze40->Clipboard->PRSR();
}
