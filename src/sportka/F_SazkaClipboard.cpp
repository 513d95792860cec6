// The "Schránka čísel" tab of the Sportka window: the window's own controls (the grid, the version
// labels, the capacity, the period's sum figures and the even:odd legend) handed to the shared tab
// of the games that score rows by prize tiers, and the entry points other windows call.
#include "sportka/F_Sazka.h"

#include "reports/F_TiskA.h"
#include "shell/dialogs/F_Rucne.h"
#include "shell/game/ClipboardGrid.h"
#include "shell/game/TierClipboardTab.h"
#include "shell/start/SInit.h"
#include "sportka/F_DataS.h"
#include "sportka/SStatistics.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace
{
const QString SportkaPrintName = QStringLiteral("Sportka");
constexpr int BetSelectedRowMode = 99;
} // namespace

void TSportka::buildClipboardTab()
{
    // The tab's many groups share the window's fixed size in a smaller type.
    QFont small = TS3->font();
    small.setPointSize(8);
    TS3->setFont(small);
    StringGrid3 = new QTableWidget(1, 8, TS3);
    StringGrid3->setObjectName(QStringLiteral("StringGrid3"));
    StringGrid3->verticalHeader()->setDefaultSectionSize(17);

    GroupBox5 = new QGroupBox(QStringLiteral("  Součty čísel šestice (Suma)  "), TS3);
    auto* sums = new QGridLayout(GroupBox5);
    Label46 = new QLabel(GroupBox5);
    Label47 = new QLabel(GroupBox5);
    Label48 = new QLabel(GroupBox5);
    const std::pair<const char*, QLabel*> figures[]
        = { { "Průměrná", Label46 }, { "Minimální", Label48 }, { "Maximální", Label47 } };
    int row = 0;
    for (const auto& [caption, label] : figures) {
        sums->addWidget(new QLabel(QString::fromUtf8(caption), GroupBox5), row, 0);
        sums->addWidget(label, row++, 1);
    }

    ComboBox9 = new QComboBox(TS3);
    ComboBox9->addItems({ "1000", "2000", "3000", "4000", "5000" });
    Label51 = new QLabel(QStringLiteral("0"), TS3);
    Label54 = new QLabel(TS3);
    Label56 = new QLabel(TS3);

    auto* legend = new QGroupBox(QStringLiteral("  Poměr sudých a lichých čísel  "), TS3);
    auto* l = new QGridLayout(legend);
    QCheckBox** boxes[] = { &CheckBox2, &CheckBox3, &CheckBox4, &CheckBox5, &CheckBox6, &CheckBox7, &CheckBox8 };
    int i = 0;
    for (QCheckBox** b : boxes) {
        *b = new QCheckBox(QStringLiteral("%1:%2").arg(6 - i).arg(i), legend);
        l->addWidget(*b, i / 2, i % 2);
        ++i;
    }
    CheckBox9 = new QCheckBox(QStringLiteral("Zobrazit procenta"), legend);
    l->addWidget(CheckBox9, 4, 0, 1, 2);
    connect(CheckBox9, &QCheckBox::clicked, this, &TSportka::CheckBox9Click);

    Ukldatinevherndatumy1 = new QAction(QStringLiteral("Ukládat i nevýherní datumy"), this);
    Ukldatinevherndatumy1->setCheckable(true);

    // The grid, then two columns of groups: what the tab adds goes to the first, the window's
    // sum figures and legend with the tab's filters to the second.
    auto* side = new QVBoxLayout;
    auto* h = new QHBoxLayout(TS3);
    h->setContentsMargins(4, 4, 4, 4);
    h->addWidget(StringGrid3);
    h->addLayout(side);

    TierClipboardHost host;
    host.game = GameId::Sportka;
    host.window = this;
    host.statusBar = StatusBar;
    host.grid = StringGrid3;
    host.capacity = ComboBox9;
    host.shown = Label51;
    host.older = Label54;
    host.newer = Label56;
    host.allDays = Ukldatinevherndatumy1;
    host.sumGroup = GroupBox5;
    host.ratioGroup = legend;
    host.ratioBoxes = { CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6, CheckBox7, CheckBox8 };
    host.periodDraws = [](Progress& progress) {
        StatOutcome outcome;
        return PeriodDrawsS(progress, outcome);
    };
    host.scratch = [] { return DataS ? &DataS->Pom : nullptr; };
    host.restoreScratch = [] {
        if (DataS)
            DataS->RestoreScratchTable();
    };
    host.print = [](const ClipboardRows& rows) {
        PrintTierClipboard(rows, SportkaPrintName, DataS ? &DataS->Table : nullptr);
    };
    host.manualEntry = [](int tag) { ShowManualEntry(tag); };
    host.bet = [this](int mode) {
        if (mode == BetSelectedRowMode)
            Vsaditestici1Click();
        else
            Vsaditcelouschrnku1Click();
    };
    Clipboard = new TTierClipboardTab(host, side);
    // Wide enough for the eight columns and the scroll bar, which then covers none of them.
    StringGrid3->setFixedWidth(GridWidthForColumns(StringGrid3));
    splitClipboardColumns(h, side);
}

void TSportka::splitClipboardColumns(QHBoxLayout* row, QVBoxLayout* side)
{
    // The groups stand in two columns beside the grid, the tab's row tools in the first, the
    // period's figures and the even:odd legend with their filters in the second; tight margins
    // let them fit the window's fixed height.
    QWidget* first[] = { Clipboard->Button13->parentWidget(), Clipboard->GroupBox8,
        Clipboard->NumberEdits.front()->parentWidget(), Clipboard->SortButtons.front()->parentWidget() };
    QWidget* second[] = { GroupBox5, CheckBox2->parentWidget() };
    for (int i = side->count() - 1; i >= 0; --i)
        if (QWidget* w = side->itemAt(i)->widget())
            side->removeWidget(w);
    auto* column2 = new QVBoxLayout;
    for (QWidget* w : first)
        side->addWidget(w);
    for (QWidget* w : second)
        column2->addWidget(w);
    for (QVBoxLayout* column : { side, column2 }) {
        column->setSpacing(2);
        column->addStretch(1);
        for (int i = 0; i < column->count(); ++i)
            if (QWidget* w = column->itemAt(i)->widget(); w && w->layout()) {
                w->layout()->setContentsMargins(4, 2, 4, 4);
                w->layout()->setSpacing(2);
            }
    }
    // "výhry násobků" spans four of the six position columns, so that they stay narrow.
    QWidget* sort = Clipboard->SortButtons.front()->parentWidget();
    if (auto* grid = qobject_cast<QGridLayout*>(sort->layout())) {
        QRadioButton* wins = Clipboard->SortButtons.back();
        grid->removeWidget(wins);
        grid->addWidget(wins, 1, 2, 1, 4);
    }
    for (QLineEdit* e : Clipboard->TierEdits)
        e->setFixedWidth(42);
    for (QLineEdit* e : Clipboard->NumberEdits)
        e->setFixedWidth(24);
    row->addLayout(column2);
}

void TSportka::SetClipboardHeader()
{
    SetClipboardGridHeader(
        StringGrid3, 6, { QStringLiteral("Suma"), QStringLiteral("Výhra") }, { 26, 26, 26, 26, 26, 26, 36, 40 });
}

void TSportka::ShowSumFigures()
{
    if (!Settings)
        return;
    Label46->setText(QString::number(Settings->PrumS));
    Label47->setText(QString::number(Settings->Max));
    Label48->setText(QString::number(Settings->Min));
    CheckBox9Click();
}

void TSportka::CheckBox9Click()
{
    if (!Settings)
        return;
    QCheckBox* boxes[] = { CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6, CheckBox7, CheckBox8 };
    const bool values = CheckBox9->isChecked();
    CheckBox9->setText(values ? QStringLiteral("Zobrazit procenta") : QStringLiteral("Zobrazit hodnoty"));
    int total = 0;
    for (int i = 1; i <= 7; ++i)
        total += Settings->Pomer[static_cast<size_t>(i)];
    if (total == 0)
        total = 1;
    for (int i = 1; i <= 7; ++i) {
        const int n = Settings->Pomer[static_cast<size_t>(i)];
        const QString split = QStringLiteral("%1:%2").arg(7 - i).arg(i - 1);
        // Percentages truncated to two decimals.
        const QString figure = values
            ? QString::number(n) + QLatin1Char(')')
            : QLocale().toString((int64_t(n) * 10000 / total) * 0.01, 'g', 15) + QStringLiteral("%)");
        boxes[i - 1]->setText(split + QStringLiteral(" (") + figure);
    }
}

void TSportka::ComboBox9Change()
{
    Clipboard->ComboBox9Change();
}

void TSportka::PRSR()
{
    Clipboard->PRSR();
}

bool TSportka::AppendToClipboardS(const std::array<uint8_t, 10>& numbers, int count, bool replaceSelected)
{
    if (count != 6)
        return false;
    std::vector<int> six(numbers.begin(), numbers.begin() + 6);
    if (!Clipboard->AppendToClipboard(std::move(six), replaceSelected))
        return false;
    Clipboard->StavSchr();
    return true;
}

bool TSportka::InsertClipboardRow(const std::array<uint8_t, 10>& numbers, int count, bool replaceSelected)
{
    return AppendToClipboardS(numbers, count, replaceSelected);
}

std::vector<int> TSportka::SelectedClipboardRow() const
{
    return ClipboardCurrentRow();
}
