/*
 * Builds a dialog that tabulates, for a full system of K numbers out of N with T bankers, each
 * row's total multiple from FullSystemWinRows and the money it yields at the low stake of 5 and at
 * the stake chosen in the combo box, which is 100 until one is chosen. The parameterless
 * constructor reads N, K, T and the column count from the open Rozpis window and the rates from
 * DataM; the other constructor takes them directly. Both set ColumnCount before build, because
 * build's cost labels use it. fillMoney and RefreshWinMoney share Rows, ColumnCount and
 * SelectedRow, and the combo and the grid's current-cell signal rerun them.
 */
#include "st10/F_Vyhry.h"

#include "platform/Cursor.h"
#include "shell/dialogs/WindowRun.h"
#include "st10/F_DataM.h"
#include "st10/F_Rozpis.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace
{

constexpr int HelpVyhry = 137;
// LowStake prices column 2, the minimum cost and the lower net win; HighStake is the stake until
// one is chosen and prices the maximum cost.
constexpr int64_t LowStake = 5, HighStake = 100;
const QString NoWinCell = QStringLiteral("      ------");

} // namespace

QString SystemWinCaption(int n, int k, int t)
{
    // K comes first: n = 20, k = 8 gives "…rozpis 8 z 20" followed by the banker suffix.
    return QStringLiteral("Tabulka výher pro rozpis %1 z %2").arg(k).arg(n) + BankerSuffix(t);
}

uint64_t ColumnsOfCountCaption(const QString& caption)
{
    bool ok = false;
    // Takes up to 8 characters from index 16 and trims them, so padding from the %6d field is
    // dropped; text that is not a number there gives 0.
    const uint64_t columns = caption.mid(16, 8).trimmed().toULongLong(&ok);
    return ok ? columns : 0;
}

QString SystemMoneyCell(int64_t amount)
{
    // Only exactly zero shows the dash cell; any other amount, negative ones too, is printed with
    // " ,-".
    return amount == 0 ? NoWinCell : QString::number(amount) + QStringLiteral(" ,-");
}

QString NetWinText(int64_t win, int64_t cost)
{
    // A win of 300 at a cost of 200 shows 100; a win of 0 or less is ignored and a cost of 200
    // shows -200.
    return QStringLiteral("Výhra: ") + QString::number(win > 0 ? win - cost : -cost);
}

TVyhry::TVyhry(QWidget* parent)
    : GameDialog(parent)
{
    HourGlass busy;
    int n = 0, k = 0, t = 0;
    uint64_t columns = 0;
    // Without the generator window, N, K, T and the column count stay 0.
    if (TRozpis* r = Rozpis) {
        n = r->EnteredCount;
        // Text that is not a number reads as 0.
        k = r->Edit1->text().trimmed().toInt();
        t = r->Edit22->text().trimmed().toInt();
        // The generator's count caption follows its edits; the last run's rows need not.
        columns = ColumnsOfCountCaption(r->Label2->text());
    }
    // Without DataM every rate stays zero.
    PrizeMatrix rates {};
    if (DataM)
        rates = PrizeMatrixOf(DataM->Tabulka);
    ColumnCount = columns;
    build(n, k, t, rates);
}

TVyhry::TVyhry(int n, int k, int t, uint64_t columns, const PrizeMatrix& rates, QWidget* parent)
    : GameDialog(parent)
{
    ColumnCount = columns;
    build(n, k, t, rates);
}

TVyhry::~TVyhry()
{
    // The global is cleared only while it still points at this dialog, so a newer instance keeps
    // its registration.
    if (Vyhry == this)
        Vyhry = nullptr;
}

void TVyhry::build(int n, int k, int t, const PrizeMatrix& rates)
{
    HelpContext = HelpVyhry;
    // A negative banker count is stored as 0.
    BankerCount = uint8_t(std::max(t, 0));
    const QString caption = SystemWinCaption(n, k, t);
    setWindowTitle(caption);
    MSOfficeCaption1->setCaption(caption);
    MSOfficeCaption1->setColour(clMaroon);

    StringGrid1 = new QTableWidget(0, 4, Body);
    StringGrid1->setHorizontalHeaderLabels({ QStringLiteral("P.u.čís."), QStringLiteral("Nás. vkladu"),
        QStringLiteral("Výhra min."), QStringLiteral("Výhra max.") });
    SetUpSystemGrid(StringGrid1);
    const int widths[] = { 54, 88, 102, 97 };
    for (int c = 0; c < 4; ++c)
        StringGrid1->setColumnWidth(c, widths[c]);
    // The sum of the four column widths plus 22 pixels to spare.
    StringGrid1->setFixedWidth(54 + 88 + 102 + 97 + 22);

    Label1 = new QLabel(QStringLiteral("Vlastní"), Body);
    Label6 = new QLabel(QStringLiteral("sázka"), Body);
    ComboBox1 = new QComboBox(Body);
    // Twenty items 5, 10 … 100; Stake relies on item i meaning (i + 1) × 5.
    for (int s = 5; s <= 100; s += 5)
        ComboBox1->addItem(QString::number(s));
    ComboBox1->setMaxVisibleItems(16);
    // No item is selected at first, so Stake returns HighStake.
    ComboBox1->setCurrentIndex(-1);
    Label2 = new QLabel(Body);
    Label3 = new QLabel(Body);
    Label5 = new QLabel(Body);
    Label4 = new QLabel(Body);
    Button1 = new QPushButton(QStringLiteral("&Opustit"), Body);

    auto* side = new QVBoxLayout;
    side->addWidget(Label1);
    side->addWidget(Label6);
    side->addWidget(ComboBox1);
    side->addStretch();
    side->addWidget(Button1);
    auto* top = new QHBoxLayout;
    top->addWidget(StringGrid1);
    top->addLayout(side);
    auto* money = new QGridLayout;
    money->addWidget(Label2, 0, 0);
    money->addWidget(Label3, 0, 1);
    money->addWidget(Label5, 1, 0);
    money->addWidget(Label4, 1, 1);
    auto* body = new QVBoxLayout(Body);
    body->setContentsMargins(6, 4, 6, 6);
    body->addLayout(top, 1);
    body->addLayout(money);

    // Rates of a column of K numbers.
    const int bet = std::clamp(k, 0, 10);
    // Each hit count is priced with the rate row of K, clamped to 0..10; hit counts outside 0..10
    // price at 0.
    Rows = FullSystemWinRows(
        n, k, t, [&](int hits) { return hits >= 0 && hits <= 10 ? int64_t(rates[size_t(bet)][size_t(hits)]) : 0; });
    StringGrid1->setRowCount(int(Rows.size()));
    for (int r = 0; r < int(Rows.size()); ++r) {
        StringGrid1->setItem(r, 0, new QTableWidgetItem(Rows[size_t(r)].label));
        StringGrid1->setItem(r, 1, new QTableWidgetItem(QString::number(Rows[size_t(r)].multiple)));
    }
    fillMoney();
    // With 210 columns the minimum cost is 1050 and the maximum 21000.
    Label2->setText(QStringLiteral("Min sázka: ") + QString::number(int64_t(ColumnCount) * LowStake));
    Label3->setText(QStringLiteral("Max sázka: ") + QString::number(int64_t(ColumnCount) * HighStake));
    // 1-based. It is set by hand because the grid's signal is connected only below, so the
    // setCurrentCell call does not reach the lambda.
    SelectedRow = 1;
    if (!Rows.empty())
        StringGrid1->setCurrentCell(0, 0);
    RefreshWinMoney();

    connect(ComboBox1, &QComboBox::activated, this, &TVyhry::ComboBox1Change);
    connect(Button1, &QPushButton::clicked, this, &TVyhry::Button1Click);
    connect(StringGrid1, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
        // Row -1 (no current cell) keeps the previous selection.
        if (row >= 0) {
            SelectedRow = row + 1;
            RefreshWinMoney();
        }
    });
    resize(420, 300);
    CentreOverGame(this);
}

int64_t TVyhry::Stake() const
{
    // Index 3 gives (3 + 1) × 5 = 20.
    return ComboBox1->currentIndex() >= 0 ? int64_t(ComboBox1->currentIndex() + 1) * 5 : HighStake;
}

void TVyhry::fillMoney()
{
    const int64_t stake = Stake();
    for (int r = 0; r < int(Rows.size()); ++r) {
        const int64_t m = Rows[size_t(r)].multiple;
        for (int c = 2; c < 4; ++c) {
            // A row multiple of 12 at stake 20 shows 60 in column 2 and 240 in column 3.
            auto* item = new QTableWidgetItem(SystemMoneyCell(m * (c == 2 ? LowStake : stake)));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            StringGrid1->setItem(r, c, item);
        }
        // Column 1's items are created by build, so this needs build's rows to exist.
        StringGrid1->item(r, 1)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
}

void TVyhry::ComboBox1Change()
{
    const int64_t s = Stake();
    // The header of column 3 names the chosen stake.
    StringGrid1->setHorizontalHeaderItem(3, new QTableWidgetItem(QStringLiteral("Vklad %1 Kč").arg(s)));
    fillMoney();
    // The maximum-cost label becomes the cost at the chosen stake.
    Label3->setText(QStringLiteral("Vlastní sázka: ") + QString::number(int64_t(ColumnCount) * s));
    RefreshWinMoney();
}

void TVyhry::RefreshWinMoney()
{
    const int r = SelectedRow - 1;
    // A selection outside the rows counts as no win, so both labels show the negative cost.
    const int64_t m = r >= 0 && r < int(Rows.size()) ? Rows[size_t(r)].multiple : 0;
    const int64_t s = Stake();
    // Multiple 12, 210 columns and stake 20 give a win of 240 against a cost of 4200.
    Label4->setText(NetWinText(m * s, int64_t(ColumnCount) * s));
    Label5->setText(NetWinText(m * LowStake, int64_t(ColumnCount) * LowStake));
}
