/*
 * TR100 lets the user place the 49 numbers into group A (5), B (22) and C (22). The edits feed
 * GroupNumbers through ReadNumberEdits, which also turns the commands on and off. Once the groups
 * are complete and free of conflicts, Button2Click builds R100Columns into StringGrid1.
 * EvaluateDraws then scores the columns against the analysis period's draws, filling
 * SystemDrawResultS and SystemChartPoints, which ShowTierFilter lists in StringGrid2 by tier. The
 * columns can be bet, sent to the Sportka tier clipboard or charted, and the group layout can be
 * saved to RUloz and loaded from it. Button2's caption ("&Zobrazit"/"&Smazat") is the state that
 * resultsShown reads.
 */
#include "sportka/F_Rozpis100.h"

#include "common/Bets.h"
#include "common/ClipboardFile.h"
#include "common/LottoBets.h"
#include "common/StatRun.h"
#include "common/SystemNumbers.h"
#include "common/SystemScore.h"
#include "platform/Dates.h"
#include "platform/Errors.h"
#include "platform/KeyFilter.h"
#include "platform/Prompter.h"
#include "platform/Table.h"
#include "platform/TableFilter.h"
#include "shell/dialogs/WindowRun.h"
#include "shell/game/ClipboardGrid.h"
#include "shell/game/TierClipboardTab.h"
#include "shell/systems/F_RGraf.h"
#include "shell/systems/F_UlozSRoz.h"
#include "shell/systems/FullSystemWindow.h"
#include "sportka/F_DataS.h"
#include "sportka/F_NSazkaS.h"
#include "sportka/F_Sazka.h"
#include "sportka/SStatistics.h"

#include <QAction>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <map>
#include <random>

namespace
{

constexpr int R100Help = 263;
// Typ value that marks this dialog's sets in RUloz: Button7Click writes it and Button6Click
// filters on it.
constexpr int R100SetType = 1;
// Designed columns of the draw list: the date, the week and each tier (wider where our texts need it).
constexpr int R100DateWidth = 60;
constexpr int R100WeekWidth = 50;
constexpr int R100TierWidth = 38;
const QString R100ListHint = QStringLiteral("Pravé tlačítko myši = vyvolání skrytého menu");
const QString R100SaveErrorText = QStringLiteral(" Chyba při pokusu uložit rozpis do databáze !!!\r");

// Trims the edit's text and reads it as an integer; empty or non-numeric text gives 0, which fill
// and the completeness checks treat as an unfilled position.
int R100EditValue(const QLineEdit* e)
{
    bool ok = false;
    const int v = e->text().trimmed().toInt(&ok);
    return ok ? v : 0;
}

} // namespace

// Builds the 49 number edits in three groups, the fill and command buttons, the column list, and
// the draw list with its popup menu and tier totals, then wires the commands. The window opens at
// EntryHeight with both lists and the totals hidden.
TR100::TR100(QWidget* parent)
    : GameDialog(parent)
{
    HourGlass busy;
    HelpContext = R100Help;
    setWindowTitle(R100Caption);
    MSOfficeCaption1->setCaption(R100Caption);
    MSOfficeCaption1->setColour(Game(GameId::Sportka).captionColour);

    QFont bold = font();
    bold.setBold(true);
    // Creates count edits at Edits[first..first+count-1], perRow to a row, named Edit<first+i+1>.
    // For example, group B takes Edits[5..26] as Edit6..Edit27 in two rows of 11. The dialog
    // filters each edit so eventFilter sees its keys and its focus loss.
    auto makeGroup = [&](const QString& caption, int first, int count, int perRow) {
        auto* box = new QGroupBox(caption, Body);
        auto* grid = new QGridLayout(box);
        grid->setContentsMargins(6, 2, 6, 4);
        grid->setSpacing(2);
        for (int i = 0; i < count; ++i) {
            auto* e = new QLineEdit(box);
            e->setObjectName(QStringLiteral("Edit%1").arg(first + i + 1));
            e->setMaxLength(2);
            e->setFixedWidth(26);
            // The groups keep their edits whole when the free-numbers line takes two lines.
            e->setFixedHeight(e->sizeHint().height());
            e->setAlignment(Qt::AlignCenter);
            e->setFont(bold);
            PasteDigitsOnly(e);
            e->installEventFilter(this);
            grid->addWidget(e, i / perRow, i % perRow);
            Edits[size_t(first + i)] = e;
        }
        // The empty stretch column after the last edit keeps the edits packed to the left.
        grid->setColumnStretch(perRow, 1);
        return box;
    };
    GroupBox1 = makeGroup(QStringLiteral("  Skupina A - 5 čísel  "), 0, 5, 5);
    GroupBox2 = makeGroup(QStringLiteral("  Skupina B - 22 čísel  "), 5, 22, 11);
    GroupBox3 = makeGroup(QStringLiteral("  Skupina C - 22 čísel  "), 27, 22, 11);

    Label2 = new QLabel(Body);
    // The window is wide enough for the line with all 49 numbers free, and the line keeps its
    // room when it empties, so the groups below never move.
    Label2->setMinimumWidth(Label2->fontMetrics().horizontalAdvance(R100FreeNumbersText(R100Groups {})));
    Label2->setMinimumHeight(Label2->fontMetrics().lineSpacing());
    GroupBox4 = new QGroupBox(Body);
    Button3 = new QPushButton(QStringLiteral("Dle &pořadí"), GroupBox4);
    Label10 = new QLabel(QStringLiteral("doplnit"), GroupBox4);
    Button4 = new QPushButton(QStringLiteral("Ná&hodně"), GroupBox4);
    auto* fillRow = new QHBoxLayout(GroupBox4);
    fillRow->setContentsMargins(6, 2, 6, 2);
    fillRow->addWidget(Button3);
    fillRow->addWidget(Label10);
    fillRow->addWidget(Button4);

    Button6 = new QPushButton(QStringLiteral("&Nahrát rozpis"), Body);
    Button7 = new QPushButton(QStringLiteral("&Uložit rozpis"), Body);
    Button2 = new QPushButton(QStringLiteral("&Zobrazit"), Body);
    Button5 = new QPushButton(QStringLiteral("&Vsadit"), Body);
    Button1 = new QPushButton(QStringLiteral("&Opustit"), Body);
    for (QPushButton* b : { Button2, Button5 })
        b->setFont(bold);
    // Save and Show wait until ReadNumberEdits finds the groups complete; Vsadit waits for a
    // finished run of Button2Click.
    for (QPushButton* b : { Button7, Button2, Button5 })
        b->setEnabled(false);

    Label8 = new QLabel(Body);
    Label8->hide();
    PB1 = MakeGauge(Body);
    PB1->hide();

    // StringGrid1 holds a column number and six numbers per column; StringGrid2 holds date, week
    // and five tier counts per draw day.
    StringGrid1 = new QTableWidget(R100ColumnCount, 7, Body);
    StringGrid2 = new QTableWidget(0, 7, Body);
    for (QTableWidget* g : { StringGrid1, StringGrid2 }) {
        SetUpSystemGrid(g);
        g->setToolTip(R100ListHint);
        g->setContextMenuPolicy(Qt::CustomContextMenu);
        g->horizontalHeader()->setMinimumSectionSize(18);
    }
    for (int c = 0; c < 7; ++c) {
        StringGrid1->setColumnWidth(c, 25);
        StringGrid2->setColumnWidth(c, 38);
    }
    StringGrid1->setHorizontalHeaderLabels({ QStringLiteral("Sl."), "č.1", "č.2", "č.3", "č.4", "č.5", "č.6" });
    StringGrid2->setHorizontalHeaderLabels(
        { QStringLiteral("Datum"), QStringLiteral("Týden"), "1.poř", "2.poř", "3.poř", "4.poř", "5.poř" });

    PMenu = BuildColumnsMenu(this, StringGrid1, Vloitdoschrnky1, Vsaditrozpis1);
    PopupMenu1 = new QMenu(this);
    Zobrazitve1 = PopupMenu1->addAction(QStringLiteral("Zobrazit vše"));
    N1poad1 = PopupMenu1->addAction(QStringLiteral("1. pořadí"));
    N2poad1 = PopupMenu1->addAction(QStringLiteral("2. pořadí"));
    N3poad1 = PopupMenu1->addAction(QStringLiteral("3. pořadí"));
    N4poad1 = PopupMenu1->addAction(QStringLiteral("4. pořadí"));
    N5poad1 = PopupMenu1->addAction(QStringLiteral("5. pořadí"));
    PopupMenu1->addSeparator();
    Grafvher1 = PopupMenu1->addAction(QStringLiteral("&Graf výsledků"));
    PopUpOnRightClick(StringGrid2, PopupMenu1);

    Label1 = new QLabel(QStringLiteral("Počet výher :"), Body);
    for (int t = 0; t < 5; ++t) {
        TotalLabels[size_t(t)] = new QLabel(QStringLiteral("0"), Body);
        TotalLabels[size_t(t)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        TotalLabels[size_t(t)]->setContentsMargins(0, 0, 4, 0);
    }
    Label9 = new QLabel(QStringLiteral("Filtr"), Body);
    QPalette red = Label9->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    Label9->setPalette(red);
    Label9->setFont(bold);
    Label9->hide();
    Label9->installEventFilter(this);

    // Layout: the groups and the commands above, the two lists below once a run has filled them.
    auto* commands = new QHBoxLayout;
    commands->addWidget(GroupBox4);
    commands->addStretch();
    for (QPushButton* b : { Button6, Button7, Button2, Button5, Button1 })
        commands->addWidget(b);
    auto* groupsBC = new QHBoxLayout;
    groupsBC->addWidget(GroupBox2);
    groupsBC->addWidget(GroupBox3);
    // The totals stand under their tier columns: "Filtr" and "Počet výher :" under the date and
    // the week.
    auto* totals = new QHBoxLayout;
    totals->setSpacing(0);
    // Shifting the totals by the grid's frame width lines them up with the columns inside the
    // frame.
    totals->addSpacing(StringGrid2->frameWidth());
    totalsLead_ = new QWidget(Body);
    auto* lead = new QHBoxLayout(totalsLead_);
    lead->setContentsMargins(0, 0, 4, 0);
    lead->addWidget(Label9);
    lead->addStretch();
    lead->addWidget(Label1);
    totals->addWidget(totalsLead_);
    for (QLabel* l : TotalLabels)
        totals->addWidget(l);
    totals->addStretch();
    auto* drawSide = new QVBoxLayout;
    drawSide->addWidget(StringGrid2, 1);
    drawSide->addLayout(totals);
    auto* lists = new QHBoxLayout;
    lists->addWidget(StringGrid1);
    lists->addLayout(drawSide, 1);
    // The width is 30 for the number column plus six 25-pixel number columns plus 22, which makes
    // 202 pixels.
    StringGrid1->setFixedWidth(30 + 6 * 25 + 22);
    StringGrid1->hide();
    StringGrid2->hide();
    auto* body = new QVBoxLayout(Body);
    body->setContentsMargins(6, 2, 6, 6);
    body->setSpacing(3);
    body->addWidget(Label2);
    auto* top = new QHBoxLayout;
    top->addWidget(GroupBox1);
    top->addWidget(Label8, 1);
    top->addWidget(PB1, 1);
    body->addLayout(top);
    body->addLayout(groupsBC);
    body->addLayout(commands);
    body->addLayout(lists, 1);
    // The totals row appears only after a run, together with the draw list.
    for (QWidget* w : { totalsLead_, static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label9) })
        w->hide();
    for (QLabel* l : TotalLabels)
        l->hide();
    fitDrawList();

    Label2->setText(R100FreeNumbersText(GroupNumbers));
    connect(Button1, &QPushButton::clicked, this, &TR100::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TR100::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TR100::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TR100::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TR100::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &TR100::Button6Click);
    connect(Button7, &QPushButton::clicked, this, &TR100::Button7Click);
    connect(Vloitdoschrnky1, &QAction::triggered, this, &TR100::Vloitdoschrnky1Click);
    connect(Vsaditrozpis1, &QAction::triggered, this, &TR100::Button5Click);
    connect(Zobrazitve1, &QAction::triggered, this, [this] { ShowTierFilter(0); });
    // tier++ is evaluated once for each lambda capture, so N1poad1..N5poad1 filter tiers 1..5 in
    // order.
    int tier = 1;
    for (QAction* a : { N1poad1, N2poad1, N3poad1, N4poad1, N5poad1 })
        connect(a, &QAction::triggered, this, [this, t = tier++] { ShowTierFilter(t); });
    connect(Grafvher1, &QAction::triggered, this, &TR100::Grafvher1Click);
    // A double-click anywhere in the draw list drops the tier filter, just like "Zobrazit vše".
    connect(StringGrid2, &QTableWidget::cellDoubleClicked, this, [this] { ShowTierFilter(0); });
    SetEnterButton(this);
    resize(640, EntryHeight);
    // The extra argument is the growth from EntryHeight to ResultHeight that a run applies later.
    CentreOverGame(this, ResultHeight - EntryHeight);
}

TR100::~TR100()
{
    // The global is cleared only while it still points at this dialog.
    if (R100 == this)
        R100 = nullptr;
}

void TR100::showEvent(QShowEvent* e)
{
    GameDialog::showEvent(e);
    // Focus goes to the first edit only on the first show.
    if (!shown_) {
        shown_ = true;
        Edits[0]->setFocus();
    }
}

void TR100::closeEvent(QCloseEvent* e)
{
    // Any filter left on RUloz is dropped when the window closes, provided the table is open.
    if (DataS && DataS->RUloz.Active())
        DataS->RUloz.SetFiltered(false);
    GameDialog::closeEvent(e);
}

// A double-click on the red "Filtr" label clears the tier filter. In the 49 edits, Enter moves on
// to the next edit once the current one has text; on the last edit it finishes entry through
// editExit instead. Keys that would type a non-digit beep and are swallowed, and focus loss runs
// editExit. Every other event goes to GameDialog.
bool TR100::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Label9 && event->type() == QEvent::MouseButtonDblClick) {
        ShowTierFilter(0);
        return true;
    }
    const auto it = std::find(Edits.begin(), Edits.end(), watched);
    if (it == Edits.end())
        return GameDialog::eventFilter(watched, event);
    const int i = int(it - Edits.begin());
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (IsEnterKey(*key)) {
            // Enter on an empty edit is swallowed and does nothing.
            if (!Edits[size_t(i)]->text().isEmpty()) {
                if (i + 1 < R100Numbers)
                    Edits[size_t(i + 1)]->setFocus();
                else
                    editExit(i, true);
            }
            return true;
        }
        if (TypesNonDigit(*key)) {
            Beep();
            return true;
        }
    } else if (event->type() == QEvent::FocusOut) {
        // Moving on with Enter also ends up here, because giving focus to the next edit takes it
        // from this one.
        editExit(i, false);
    }
    return GameDialog::eventFilter(watched, event);
}

// A 0 or 00 is not a number, so the edit is emptied and keeps focus. Before the last edit, a
// filled edit sets LastEditIndex to i+1: leaving Edits[6] holding "12" gives 7, so a conflict
// found by ReadNumberEdits clears Edits[6]. The last edit, once filled, sets LastEditIndex to
// R100Numbers. After an Enter it also passes focus to Show when Show is enabled.
void TR100::editExit(int i, bool byEnter)
{
    QLineEdit* e = Edits[size_t(i)];
    if (e->text() == QLatin1String("0") || e->text() == QLatin1String("00")) {
        e->clear();
        e->setFocus();
    }
    if (i + 1 < R100Numbers) {
        if (!e->text().isEmpty())
            LastEditIndex = i + 1;
        ReadNumberEdits();
        return;
    }
    // An empty last edit returns here without reading the numbers.
    if (e->text().isEmpty())
        return;
    LastEditIndex = R100Numbers;
    ReadNumberEdits();
    if (byEnter && Button2->isEnabled())
        Button2->setFocus();
}

bool TR100::resultsShown() const
{
    // After a run Button2 reads "&Smazat" until Button2Click clears it again.
    return Button2->text() == QLatin1String("&Smazat");
}

// Reads all edits, with empty ones as 0. On a conflict it beeps and clears the edit just left:
// Edits[LastEditIndex-1], or the last edit when LastEditIndex is 0. It then keeps the re-read
// numbers only if they are sound, and leaves the free-numbers line and buttons untouched.
// Otherwise it stores GroupNumbers, refreshes the line, and enables Show and Save when the groups
// are complete and the fill buttons when they are not.
void TR100::ReadNumberEdits()
{
    R100Groups read {};
    for (int i = 0; i < R100Numbers; ++i)
        read[size_t(i)] = uint8_t(std::clamp(R100EditValue(Edits[size_t(i)]), 0, 255));
    // A value above 255 reads as 255 and so stays out of range.
    if (R100FirstConflict(read) >= 0) {
        Beep();
        QLineEdit* e = Edits[size_t(LastEditIndex >= 1 ? LastEditIndex - 1 : R100Numbers - 1)];
        e->clear();
        e->setFocus();
        // The numbers without the cleared one.
        for (int i = 0; i < R100Numbers; ++i)
            read[size_t(i)] = uint8_t(std::clamp(R100EditValue(Edits[size_t(i)]), 0, 255));
        // When the numbers still conflict after the clear, GroupNumbers keeps its earlier value.
        if (R100FirstConflict(read) < 0)
            GroupNumbers = read;
        return;
    }
    GroupNumbers = read;
    Label2->setText(R100FreeNumbersText(GroupNumbers));
    // While results are shown an empty line gives its room to the lists.
    Label2->setVisible(!Label2->text().isEmpty() || !resultsShown());
    const bool complete = R100Complete(GroupNumbers);
    // Show stays enabled while results are shown, because there it acts as Smazat even when the
    // groups are incomplete.
    Button2->setEnabled(complete || resultsShown());
    Button7->setEnabled(complete);
    Button3->setEnabled(!complete);
    Button4->setEnabled(!complete);
}

// Each position still 0 gets a number from 1..R100Numbers that no position holds yet. "Dle pořadí"
// takes the lowest free number; "Náhodně" draws one uniformly from a generator seeded with the
// clock. The free list is rebuilt for each position, since every pick uses a number up. For
// example, with two empty positions and 17 and 30 unused, ordered filling puts 17 into the first
// and 30 into the second.
void TR100::fill(bool random)
{
    HourGlass busy;
    (random ? Button4 : Button3)->setFocus();
    ReadNumberEdits();
    std::mt19937 rng { static_cast<uint32_t>(QDateTime::currentMSecsSinceEpoch()) };
    for (int pos = 0; pos < R100Numbers; ++pos) {
        if (GroupNumbers[size_t(pos)] != 0)
            continue;
        std::vector<int> free;
        for (int n = 1; n <= R100Numbers; ++n)
            if (std::find(GroupNumbers.begin(), GroupNumbers.end(), n) == GroupNumbers.end())
                free.push_back(n);
        // Once every number is used, any positions still empty stay empty.
        if (free.empty())
            break;
        const int n = random ? free[std::uniform_int_distribution<size_t>(0, free.size() - 1)(rng)] : free.front();
        Edits[size_t(pos)]->setText(QString::number(n));
        GroupNumbers[size_t(pos)] = uint8_t(n);
    }
    // The re-read refreshes the free-numbers line and the button states.
    ReadNumberEdits();
    if (Button2->isEnabled())
        Button2->setFocus();
}

void TR100::Button3Click()
{
    fill(false);
}

void TR100::Button4Click()
{
    fill(true);
}

void TR100::BuildColumns()
{
    // Button2Click calls this just before it lists the columns, so the columns always follow the
    // current GroupNumbers.
    R100Columns = BuildR100Columns(GroupNumbers);
}

void TR100::setCommandsVisible(bool on)
{
    // Runs hide these five buttons and their scope guards show them again; the fill buttons in
    // GroupBox4 stay as they are.
    for (QPushButton* b : { Button2, Button5, Button6, Button7, Button1 })
        b->setVisible(on);
}

void TR100::setActivity(const QString& text)
{
    Label8->setText(text);
    // repaint rather than update, so the text appears at once while the calculation holds the
    // event loop.
    Label8->repaint();
}

void TR100::setMaximum(int m)
{
    // At least 1, since a QProgressBar with the range 0..0 shows a busy indicator instead of
    // progress.
    PB1->setMaximum(std::max(m, 1));
}

void TR100::setPosition(int p)
{
    // Positions past the maximum are clamped so the bar never overruns.
    PB1->setValue(std::min(p, PB1->maximum()));
}

// Empties the per-day results, the chart points and the draw list, and zeroes the totals. It is
// also used when evaluation throws, so no partial results remain.
void TR100::clearResults()
{
    SystemDrawResultS.clear();
    SystemChartPoints.clear();
    StringGrid2->setRowCount(0);
    for (QLabel* l : TotalLabels)
        l->setText(QStringLiteral("0"));
}

// In "Smazat" mode it clears every edit, hides the lists and totals, and shrinks to EntryHeight.
// In "Zobrazit" mode it needs complete, conflict-free groups. It then lists the columns, evaluates
// them over the period, shows the draw list and totals, enables betting, switches the caption to
// "Smazat" and grows to ResultHeight.
void TR100::Button2Click()
{
    if (Button2->text() == QLatin1String("&Smazat")) {
        for (QLineEdit* e : Edits)
            e->clear();
        for (QWidget* w : { static_cast<QWidget*>(StringGrid1), static_cast<QWidget*>(StringGrid2),
                 static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label9), totalsLead_ })
            w->hide();
        for (QLabel* l : TotalLabels)
            l->hide();
        LastEditIndex = 0;
        Button2->setText(QStringLiteral("&Zobrazit"));
        // The caption changes first, so ReadNumberEdits no longer sees results shown and keeps
        // Show disabled until the groups are complete again.
        ReadNumberEdits();
        Button5->setEnabled(false);
        // The lists are gone: the window's least height follows before it shrinks.
        Body->layout()->activate();
        if (QLayout* outer = layout())
            outer->activate();
        resize(width(), EntryHeight);
        Edits[0]->setFocus();
        return;
    }
    ReadNumberEdits();
    if (!R100Complete(GroupNumbers) || R100FirstConflict(GroupNumbers) >= 0) {
        Beep();
        return;
    }
    HourGlass busy;
    setCommandsVisible(false);
    // Every way out of the run gives the commands back and takes the progress away.
    const auto restore = qScopeGuard([this] {
        PB1->hide();
        Label8->clear();
        Label8->hide();
        setCommandsVisible(true);
    });
    Label8->setText(QStringLiteral("výpočet rozpisu ..."));
    Label8->show();
    Label8->repaint();
    PB1->setValue(0);
    PB1->show();

    BuildColumns();
    // Painting is off while the R100ColumnCount rows fill: each row holds its number counted from
    // 1, then its six numbers.
    StringGrid1->setUpdatesEnabled(false);
    StringGrid1->setRowCount(R100ColumnCount);
    for (int i = 0; i < R100ColumnCount; ++i) {
        StringGrid1->setItem(i, 0, NumberCell(QString::number(i + 1)));
        for (int p = 0; p < 6; ++p)
            StringGrid1->setItem(i, p + 1, NumberCell(QString::number(R100Columns[size_t(i)][size_t(p)])));
    }
    StringGrid1->setColumnWidth(0, 30);
    StringGrid1->setUpdatesEnabled(true);
    StringGrid1->show();

    // The cache rebuild filters the draw table to the analysis period: the Data tab gets its own
    // period choice, its row and its display back on every way out.
    TTable* data = DataS && DataS->Data.Active() ? &DataS->Data : nullptr;
    std::optional<TBookmark> row;
    if (data) {
        row = data->GetBookmark();
        data->DisableControls();
    }
    const auto dataBack = qScopeGuard([data, &row] {
        if (!data)
            return;
        if (Sportka)
            Sportka->ComboBox1Change();
        // The saved row is restored only if the rebuilt table still has it.
        if (row && data->BookmarkValid(*row))
            data->GotoBookmark(*row);
        data->EnableControls();
    });
    // An error during evaluation leaves an empty draw list and is reported; the lists and "Smazat"
    // are still shown below.
    try {
        EvaluateDraws();
    } catch (const std::exception& e) {
        clearResults();
        MessageDlg(ErrorText(e), MsgType::Error, mbOK);
    }

    StringGrid2->show();
    totalsLead_->show();
    Label1->show();
    for (QLabel* l : TotalLabels)
        l->show();
    Button5->setEnabled(true);
    Button2->setText(QStringLiteral("&Smazat"));
    Button2->setEnabled(true);
    Label2->setVisible(!Label2->text().isEmpty());
    resize(width(), ResultHeight);
    StringGrid1->setFocus();
}

// Clears the earlier results and takes the period's draw records from PeriodDrawsS; with none, the
// draw list stays empty. Otherwise EvaluateR100 gives one TierCounts per record, and each record
// becomes a chart point with its own date, its week and those counts, in the same order as the
// results.
void TR100::EvaluateDraws()
{
    clearResults();
    StatOutcome outcome = StatOutcome::Done;
    // The period's cache records, the cache rebuilt first when stale; the dates shown are the
    // records' own, so every listed day is the day its counts belong to.
    const std::optional<DrawList> records = PeriodDrawsS(*this, outcome);
    if (!records || records->empty()) {
        ShowTierFilter(0);
        return;
    }
    setActivity(QStringLiteral("výpočet výher ..."));
    setMaximum(int(records->size()));
    SystemDrawResultS = EvaluateR100(R100Columns, *records, *this);
    const std::map<int, int> weeks = DataS ? DrawWeeksByDay(DataS->Data) : std::map<int, int> {};
    SystemChartPoints.reserve(records->size());
    for (size_t d = 0; d < records->size(); ++d) {
        const QDate date = DaysToDate((*records)[d].datum);
        // Weeks are looked up by day number, so a date with no row in Data gets week 0.
        const auto w = weeks.find(int(DateToDays(date)));
        SystemChartPoints.push_back({ date, w == weeks.end() ? 0 : w->second, SystemDrawResultS[d] });
    }
    ShowTierFilter(0);
}

// Lists the days that R100TierView picks for the tier (0 from "Zobrazit vše", 1..5 from the tier
// actions) and shows that view's totals. The red "Filtr" label marks a tier filter. The widths are
// refitted because new totals may be wider.
void TR100::ShowTierFilter(int tier)
{
    HourGlass busy;
    const R100View view = R100TierView(SystemDrawResultS, tier);
    StringGrid2->setUpdatesEnabled(false);
    StringGrid2->clearContents();
    StringGrid2->setRowCount(int(view.days.size()));
    for (int r = 0; r < int(view.days.size()); ++r) {
        // view.days index into SystemChartPoints, which holds one entry per entry of
        // SystemDrawResultS, in the same order.
        const SystemChartPointS& p = SystemChartPoints[size_t(view.days[size_t(r)])];
        StringGrid2->setItem(r, 0, new QTableWidgetItem(FormatShortDate(p.date)));
        StringGrid2->setItem(r, 1, NumberCell(QString::number(p.week)));
        for (int t = 0; t < 5; ++t)
            StringGrid2->setItem(r, t + 2, NumberCell(QString::number(p.counts[size_t(t)])));
    }
    StringGrid2->setUpdatesEnabled(true);
    for (int t = 0; t < 5; ++t)
        TotalLabels[size_t(t)]->setText(QString::number(view.totals[size_t(t)]));
    Label9->setVisible(tier >= 1 && tier <= 5);
    fitDrawList();
}

// The date and week widths come from FittedColumnWidth, using the designed widths and sample
// texts: a date with two-digit day and month, and week 53. The date column then widens until the
// two columns cover "Filtr" and "Počet výher :". For example, a lead of 120 with a week width of
// 50 makes the date at least 70. All tier columns share one width, which the totals labels copy.
void TR100::fitDrawList()
{
    int date = FittedColumnWidth(StringGrid2, 0, R100DateWidth, { FormatShortDate(QDate(2088, 12, 28)) });
    const int week = FittedColumnWidth(StringGrid2, 1, R100WeekWidth, { QStringLiteral("53") });
    // "Filtr" and "Počet výher :" stand under the date and the week.
    const int lead = Label9->sizeHint().width() + Label1->sizeHint().width() + 2 * totalsLead_->layout()->spacing()
        + totalsLead_->layout()->contentsMargins().right();
    date = std::max(date, lead - week);
    // One width for the tier columns, which also fits the totals under them; a day's count is at
    // most every column in both draws.
    QStringList counts { QString::number(2 * R100ColumnCount) };
    for (const QLabel* l : TotalLabels)
        counts << l->text();
    int tierWidth = R100TierWidth;
    for (int c = 2; c < 7; ++c)
        tierWidth = std::max(tierWidth, FittedColumnWidth(StringGrid2, c, R100TierWidth, counts));
    StringGrid2->setColumnWidth(0, date);
    StringGrid2->setColumnWidth(1, week);
    for (int c = 2; c < 7; ++c)
        StringGrid2->setColumnWidth(c, tierWidth);
    for (QLabel* l : TotalLabels)
        l->setFixedWidth(tierWidth);
    // The lead widget spans exactly the date and week columns, so the first total sits under the
    // first tier column.
    totalsLead_->setFixedWidth(date + week);
}

// The chart always covers every evaluated day with all five tiers, whatever tier filter the list
// shows; without results it only beeps.
void TR100::Grafvher1Click()
{
    if (SystemDrawResultS.empty()) {
        Beep();
        return;
    }
    HourGlass busy;
    repaint();
    SystemChartValues values;
    values.game = GameId::Sportka;
    values.tiers = 5;
    for (const TierCounts& day : SystemDrawResultS)
        values.perDraw.push_back(day);
    ShowSystemChart(values, R100ChartCaption);
}

// Sends every column to the Sportka tier clipboard as a sum record. Free room is the capacity less
// the rows held, where an empty clipboard counts as 0. Less room than a whole system only beeps
// twice and still passes all rows to InsertSystemRows. No room at all shows the full-clipboard
// message and stops.
void TR100::Vloitdoschrnky1Click()
{
    TTierClipboardTab* clip = TierClipboards[int(GameId::Sportka)];
    if (!clip || StringGrid1->isHidden())
        return;
    const int held = clip->IsEmpty() ? 0 : clip->GridRowCount();
    const int free = clip->Capacity() - held;
    if (free < R100ColumnCount) {
        Beep();
        Beep();
    }
    if (free <= 0) {
        MessageDlg(ClipboardFullText, MsgType::Custom, mbOK);
        return;
    }
    ClipboardRows rows;
    for (const R100Column& c : R100Columns)
        rows.push_back(MakeSumRecord(std::vector<int>(c.begin(), c.end())));
    setCommandsVisible(false);
    const auto restore = qScopeGuard([this] {
        Label8->clear();
        Label8->hide();
        PB1->hide();
        setCommandsVisible(true);
    });
    Label8->setText(QStringLiteral("Vkládání rozpisu do schránky ..."));
    Label8->show();
    PB1->setValue(0);
    PB1->show();
    InsertSystemRows(GameId::Sportka, rows, this);
    StringGrid1->setFocus();
}

void TR100::Button5Click()
{
    HourGlass busy;
    // The columns can only be bet once a run has listed them in StringGrid1.
    if (StringGrid1->isHidden())
        return;
    LottoBetSource source;
    source.mode = LottoBetMode::Full100;
    for (const R100Column& c : R100Columns)
        source.rows.emplace_back(c.begin(), c.end());
    ShowBetDialogS(source);
}

// Saves the group layout under a name the user enters, as a set of R100SetType with R100Numbers
// numbers and R100ColumnCount columns. A cancelled or empty name does nothing, and a failure is
// reported with the error's text.
void TR100::Button7Click()
{
    HourGlass busy;
    if (!DataS || !R100Complete(GroupNumbers))
        return;
    const auto name = InputQuery(
        QStringLiteral("Uložení čísel rozpisu do databáze"), QStringLiteral("Zadejte název ukládaného schématu: "));
    if (!name || name->isEmpty())
        return;
    try {
        AppendNumberSet(DataS->RUloz, *name, R100SetType, 0, R100Numbers, R100ColumnCount, GroupNumbers);
    } catch (const std::exception& e) {
        MessageDlg(R100SaveErrorText + ErrorText(e), MsgType::Error, mbOK);
    }
}

// Filters RUloz to this dialog's sets and beeps when there are none. ShowSavedSetsDialog writes
// the choice into a copy of GroupNumbers, and the guard drops the filter on every way out.
void TR100::Button6Click()
{
    HourGlass busy;
    if (!DataS)
        return;
    TTable& sets = DataS->RUloz;
    const auto off = qScopeGuard([&sets] {
        if (sets.Active())
            sets.SetFiltered(false);
    });
    sets.SetFiltered(false);
    sets.SetFilter(Filter::Field(QStringLiteral("Typ")) == R100SetType);
    sets.SetFiltered(true);
    if (sets.IsEmpty()) {
        Beep();
        return;
    }
    R100Groups chosen = GroupNumbers;
    // chosen starts as the current numbers, so if the dialog leaves it unchanged the edits are
    // rewritten with the same values, or left alone when those are incomplete.
    ShowSavedSetsDialog(SavedSetsCaller::R100, sets, std::span(chosen), this);
    // A set is taken only whole and sound: all 49 positions, no number twice.
    if (!R100Complete(chosen) || R100FirstConflict(chosen) >= 0)
        return;
    for (int i = 0; i < R100Numbers; ++i)
        Edits[size_t(i)]->setText(QString::number(chosen[size_t(i)]));
    // No edit was just left, so the conflict pointer starts from 0 again.
    LastEditIndex = 0;
    ReadNumberEdits();
    if (Button2->isEnabled())
        Button2->setFocus();
}

void TR100::Button1Click()
{
    close();
}

void ShowR100()
{
    // Opens the dialog modally over the game window, through the global R100.
    RunWindowModally(R100, GameWindowWidget());
}

void TSportka::Rozpisse100vhrou1Click()
{
    // Menu command of the Sportka window that opens this dialog.
    ShowR100();
}
