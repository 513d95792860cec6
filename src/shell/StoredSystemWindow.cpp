/*
 * A window that works with a stored system of a draw game. The user picks a system from the list
 * and enters its numbers by typing, by random fill or from a saved set. Zobrazit then expands the
 * system into columns, scores them against the period's draws and switches to a results panel
 * showing the per-day win counts of each tier. The shared state ties the steps together: the
 * counts SystemPc/SystemPcT/SystemSazenek and PlayerNumbers feed the expansion, and
 * ExpandedSystem, SystemChartPoints, SystemDrawResults, ScoredDraws and ListedDays feed the
 * results. FormCreate has to run first, and betting, clipboard, print and chart use what the last
 * Zobrazit left.
 */
#include "shell/StoredSystemWindow.h"

#include "common/ClipboardFile.h"
#include "common/System100.h"
#include "common/SystemNumbers.h"
#include "platform/Dates.h"
#include "platform/Errors.h"
#include "platform/KeyFilter.h"
#include "platform/Prompter.h"
#include "platform/Table.h"
#include "platform/TableFilter.h"
#include "shell/DrawGameWindow.h"
#include "shell/F_RGraf.h"
#include "shell/FullSystemWindow.h"
#include "shell/NumberEdits.h"
#include "shell/SystemList.h"
#include "shell/WindowRun.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>
#include <random>

namespace
{
const QString storedSystemGridHint = QStringLiteral("Pravé tlačítko myši = vyvolání skrytého menu");

// Empty or non-numeric text gives 0, which the checks treat as an unfilled position. Other values
// are clamped to 0..99, so "120" reads as 99 and "x" as 0.
int storedSystemEditValue(const QLineEdit* e)
{
    bool ok = false;
    const int v = e->text().trimmed().toInt(&ok);
    return ok ? std::clamp(v, 0, 99) : 0;
}

QTableWidgetItem* storedSystemCell(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

// Gives the headers for the draw grid's 2 + tiers columns. For example, 3 tiers give Datum, Týden,
// 1.poř, 2.poř, 3.poř.
QStringList drawGridHeader(int tiers)
{
    QStringList header { QStringLiteral("Datum"), QStringLiteral("Týden") };
    for (int t = 1; t <= tiers; ++t)
        header << QStringLiteral("%1.poř").arg(t);
    return header;
}
} // namespace

// PlayerNumbers gets one slot per number of the game, and buildInput makes one edit per slot. The
// progress box and the results box start hidden, so only the input panel shows at first.
TStoredSystemWindow::TStoredSystemWindow(const StoredSystemGame& game, QWidget* parent)
    : GameDialog(parent)
    , Spec(game)
    , PlayerNumbers(size_t(Game(game.game).maxNumber), 0)
{
    HelpContext = Spec.inputHelp;
    const QString caption = QString::fromUtf8(Spec.caption);
    setWindowTitle(caption);
    MSOfficeCaption1->setCaption(caption);
    MSOfficeCaption1->setColour(Game(Spec.game).captionColour);
    buildInput();

    GroupBox1 = new QGroupBox(Body);
    Label3 = new QLabel(GroupBox1);
    Label3->setAlignment(Qt::AlignCenter);
    PB1 = MakeGauge(GroupBox1);
    auto* progress = new QVBoxLayout(GroupBox1);
    progress->addWidget(Label3);
    progress->addWidget(PB1);
    // Shown only while a computation or a clipboard insert runs; those paths hide it again.
    GroupBox1->hide();

    buildResults();

    auto* body = new QVBoxLayout(Body);
    body->setContentsMargins(6, 4, 6, 6);
    body->addWidget(InputPanel);
    body->addWidget(GroupBox1);
    body->addWidget(GroupBox2, 1);
}

TStoredSystemWindow::~TStoredSystemWindow() = default;

void TStoredSystemWindow::buildInput()
{
    InputPanel = new QWidget(Body);
    Label2 = new QLabel(QStringLiteral("Název rozpisu"), InputPanel);
    ComboBox1 = new QComboBox(InputPanel);
    ComboBox1->setMaxVisibleItems(20);
    ComboBox1->setMinimumWidth(260);
    ComboBox1->installEventFilter(this);
    Label1 = new QLabel(QStringLiteral("Počet sloupců"), InputPanel);
    Label8 = new QLabel(QStringLiteral("Počet čísel"), InputPanel);
    Label7 = new QLabel(QStringLiteral("z toho je tutovek"), InputPanel);
    Label22 = new QLabel(QStringLiteral("Cena"), InputPanel);
    // The four count fields are display only and take no focus. Edit94 shows the price and is
    // wider.
    for (QLineEdit** e : { &DBEdit1, &DBEdit3, &DBEdit4, &Edit94 }) {
        *e = new QLineEdit(InputPanel);
        (*e)->setReadOnly(true);
        (*e)->setFixedWidth(*e == Edit94 ? 64 : 40);
        (*e)->setFocusPolicy(Qt::NoFocus);
    }
    Label20 = new QLabel(QStringLiteral("Záruka rozpisu"), InputPanel);
    DBMemo1 = new QPlainTextEdit(InputPanel);
    DBMemo1->setReadOnly(true);
    DBMemo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    DBMemo1->setFixedHeight(64);
    DBMemo1->setFocusPolicy(Qt::ClickFocus);
    DBMemo1->installEventFilter(this);
    Label5 = new QLabel(QStringLiteral("Zadejte čísla:"), InputPanel);
    auto* editGrid = new QGridLayout;
    editGrid->setSpacing(2);
    // Edits are placed row by row, EditsPerRow to a row. Edit k (0-based) goes to row k /
    // EditsPerRow, column k % EditsPerRow. Their order in Edits matches PlayerNumbers index for
    // index.
    const int count = int(PlayerNumbers.size());
    for (int k = 0; k < count; ++k) {
        QLineEdit* e = MakeNumberEdit(InputPanel, QStringLiteral("Edit%1").arg(k + 1), 27, this);
        editGrid->addWidget(e, k / EditsPerRow, k % EditsPerRow);
        Edits.push_back(e);
    }
    // These hints describe the double-clicks that eventFilter handles on the first three edits.
    Edits[0]->setToolTip(QStringLiteral("Dvojitý klik myší = zbytek prázdných polí se doplní náhodnými čísly."));
    Edits[1]->setToolTip(QStringLiteral("Dvojitý kilk myší = přepsání všech polí náhodnými čísly (i opětovně)."));
    Edits[2]->setToolTip(QStringLiteral("Dvojitý klik myší = vymazání všech polí."));
    Button2 = new QPushButton(QStringLiteral("&Zobrazit"), InputPanel);
    Button3 = new QPushButton(QStringLiteral("&Nahrát"), InputPanel);
    Button4 = new QPushButton(QStringLiteral("&Uložit"), InputPanel);
    Button1 = new QPushButton(QStringLiteral("&Opustit"), InputPanel);
    // Zobrazit and Uložit stay disabled until ReadSystemNumbers finds a complete, accepted set of
    // numbers.
    Button2->setEnabled(false);
    Button4->setEnabled(false);
    // Focus arriving on Nahrát is watched so that an Enter from the last field can move straight
    // on to Zobrazit (see Button3Enter).
    Button3->installEventFilter(this);

    auto* counts = new QGridLayout;
    counts->addWidget(Label1, 0, 0);
    counts->addWidget(DBEdit1, 0, 1);
    counts->addWidget(Label22, 0, 2);
    counts->addWidget(Edit94, 0, 3);
    counts->addWidget(Label8, 1, 0);
    counts->addWidget(DBEdit3, 1, 1);
    counts->addWidget(Label7, 1, 2);
    counts->addWidget(DBEdit4, 1, 3);
    counts->setColumnStretch(4, 1);
    auto* left = new QVBoxLayout;
    left->addWidget(Label2);
    left->addWidget(ComboBox1);
    left->addLayout(counts);
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(Label20);
    right->addWidget(DBMemo1);
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addLayout(right, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : { Button2, Button3, Button4, Button1 })
        buttons->addWidget(b);
    auto* input = new QVBoxLayout(InputPanel);
    input->setContentsMargins(0, 0, 0, 0);
    input->addLayout(top);
    input->addWidget(Label5);
    input->addLayout(editGrid);
    input->addLayout(buttons);

    connect(ComboBox1, &QComboBox::activated, this, &TStoredSystemWindow::ComboBox1Change);
    connect(Button1, &QPushButton::clicked, this, &TStoredSystemWindow::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TStoredSystemWindow::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TStoredSystemWindow::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TStoredSystemWindow::Button4Click);
}

void TStoredSystemWindow::buildResults()
{
    GroupBox2 = new QGroupBox(Body);
    // Column 0 holds the column number and columns 1..positions hold the numbers. The minimum
    // width is the sum of the column widths plus 30 for the frame and scroll bar.
    StringGrid1 = new QTableWidget(0, Spec.positions + 1, GroupBox2);
    SetUpSystemGrid(StringGrid1);
    StringGrid1->setTextElideMode(Qt::ElideNone);
    StringGrid1->setToolTip(storedSystemGridHint);
    StringGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    QStringList header { QStringLiteral("Sl.") };
    for (int p = 1; p <= Spec.positions; ++p)
        header << QStringLiteral("č.%1").arg(p);
    StringGrid1->setHorizontalHeaderLabels(header);
    StringGrid1->setColumnWidth(0, 34);
    for (int p = 1; p <= Spec.positions; ++p)
        StringGrid1->setColumnWidth(p, 28);
    StringGrid1->setMinimumWidth(34 + 28 * Spec.positions + 30);

    StringGrid2 = new QTableWidget(0, 2 + Spec.tiers, GroupBox2);
    SetUpSystemGrid(StringGrid2);
    StringGrid2->verticalHeader()->setDefaultSectionSize(18);
    StringGrid2->setHorizontalHeaderLabels(drawGridHeader(Spec.tiers));
    StringGrid2->setTextElideMode(Qt::ElideNone);
    StringGrid2->setColumnWidth(0, 80);
    StringGrid2->setColumnWidth(1, 44);
    for (int t = 0; t < Spec.tiers; ++t)
        StringGrid2->setColumnWidth(2 + t, 42);
    StringGrid2->setToolTip(storedSystemGridHint);
    StringGrid2->setContextMenuPolicy(Qt::CustomContextMenu);
    StringGrid2->setMinimumWidth(80 + 44 + 42 * Spec.tiers + 30);

    QFont bold = font();
    bold.setBold(true);
    Label4 = new QLabel(QStringLiteral("Počet výher :"), GroupBox2);
    Label4->setFont(bold);
    auto* totals = new QHBoxLayout;
    totals->addWidget(Label4);
    for (int t = 0; t < Spec.tiers; ++t) {
        auto* l = new QLabel(QStringLiteral("0"), GroupBox2);
        l->setMinimumWidth(40);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setToolTip(QStringLiteral("%1. pořadí").arg(t + 1));
        TotalLabels.push_back(l);
        totals->addWidget(l);
    }
    totals->addStretch();
    Label9 = new QLabel(QStringLiteral("Filtr"), GroupBox2);
    Label9->setFont(bold);
    Label9->setStyleSheet(QStringLiteral("color: red"));
    Label9->hide();
    Label9->installEventFilter(this);
    totals->addWidget(Label9);

    auto* numbers = new QGridLayout;
    numbers->setSpacing(2);
    // DrawLabels is filled row by row, so its index i lines up with index i of a draw record's
    // numbers in ShowDrawNumbers.
    for (int row = 0; row < Spec.drawRows; ++row) {
        auto* caption = new QLabel(QString::fromUtf8(Spec.drawRowCaptions[row]), GroupBox2);
        DrawRowLabels.push_back(caption);
        numbers->addWidget(caption, row, 0);
        for (int i = 0; i < Spec.drawRowNumbers; ++i) {
            auto* l = new QLabel(GroupBox2);
            l->setFixedWidth(22);
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            l->setFont(bold);
            // The additional number of a Sportka draw stands apart.
            if (Spec.drawRowNumbers > Spec.positions && i == Spec.positions)
                l->setStyleSheet(QStringLiteral("color: blue"));
            DrawLabels.push_back(l);
            numbers->addWidget(l, row, 1 + i);
        }
    }
    Button5 = new QPushButton(QStringLiteral("&Návrat"), GroupBox2);
    Button6 = new QPushButton(QStringLiteral("&Opustit"), GroupBox2);
    Button7 = new QPushButton(QStringLiteral("&Vsadit"), GroupBox2);
    Button8 = new QPushButton(QStringLiteral("&Tisk"), GroupBox2);

    // PMenu serves the column grid (clipboard, bet) and PopupMenu1 serves the draw grid (all days,
    // one tier, chart). The F5 shortcut is added to the grid so it works while the grid or its
    // children have focus.
    PMenu = new QMenu(this);
    Vloitdoschrnky1 = PMenu->addAction(QStringLiteral("&Vložit do schránky"));
    Vloitdoschrnky1->setShortcut(Qt::Key_F5);
    Vloitdoschrnky1->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    StringGrid1->addAction(Vloitdoschrnky1);
    Vsaditrozpis1 = PMenu->addAction(QStringLiteral("Vsadit &rozpis"));
    PopupMenu1 = new QMenu(this);
    Zobrazitve1 = PopupMenu1->addAction(QStringLiteral("Zobrazit vše"));
    for (int t = 1; t <= Spec.tiers; ++t) {
        QAction* a = PopupMenu1->addAction(QStringLiteral("%1. pořadí").arg(t));
        // Each tier action passes its 1-based tier, and 0 everywhere else means all days.
        connect(a, &QAction::triggered, this, [this, t] { ShowTierFilter(t); });
        TierItems.push_back(a);
    }
    PopupMenu1->addSeparator();
    Grafvsledk1 = PopupMenu1->addAction(QStringLiteral("&Graf výsledků"));

    auto* buttons = new QHBoxLayout;
    buttons->addLayout(numbers);
    buttons->addStretch();
    for (QPushButton* b : { Button7, Button8, Button5, Button6 })
        buttons->addWidget(b);
    auto* grids = new QHBoxLayout;
    grids->addWidget(StringGrid1, 2);
    grids->addWidget(StringGrid2, 3);
    auto* layout = new QVBoxLayout(GroupBox2);
    layout->addLayout(grids, 1);
    layout->addLayout(totals);
    layout->addLayout(buttons);
    GroupBox2->setMinimumHeight(360);
    GroupBox2->hide();

    connect(StringGrid1, &QWidget::customContextMenuRequested, this,
        [this](const QPoint& at) { PMenu->popup(StringGrid1->viewport()->mapToGlobal(at)); });
    connect(StringGrid2, &QWidget::customContextMenuRequested, this,
        [this](const QPoint& at) { PopupMenu1->popup(StringGrid2->viewport()->mapToGlobal(at)); });
    // Moving to another row of the draw grid refreshes the draw numbers shown under it.
    connect(StringGrid2, &QTableWidget::currentCellChanged, this, [this] { ShowDrawNumbers(); });
    connect(StringGrid2, &QTableWidget::cellDoubleClicked, this, [this] { ShowTierFilter(0); });
    connect(Vloitdoschrnky1, &QAction::triggered, this, &TStoredSystemWindow::Vloitdoschrnky1Click);
    connect(Vsaditrozpis1, &QAction::triggered, this, &TStoredSystemWindow::Button7Click);
    connect(Zobrazitve1, &QAction::triggered, this, [this] { ShowTierFilter(0); });
    connect(Grafvsledk1, &QAction::triggered, this, &TStoredSystemWindow::Grafvsledk1Click);
    connect(Button5, &QPushButton::clicked, this, &TStoredSystemWindow::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &TStoredSystemWindow::Button6Click);
    connect(Button7, &QPushButton::clicked, this, &TStoredSystemWindow::Button7Click);
    connect(Button8, &QPushButton::clicked, this, &TStoredSystemWindow::Button8Click);
}

const GameDataSets& TStoredSystemWindow::DataSets() const
{
    // The data sets are looked up by the game's id, so this window's game must have registered its
    // sets.
    return RegisteredDataSets[int(Spec.game)];
}

// The order matters. The list is filled before ComboBox1Change picks the chosen system, and that
// system's counts must be known before the fields and the number check use them.
void TStoredSystemWindow::FormCreate()
{
    HourGlass busy;
    FillSystemList();
    filterSavedSets();
    std::fill(PlayerNumbers.begin(), PlayerNumbers.end(), uint8_t(0));
    ComboBox1Change();
    ShowDrawNumbers();
    ComboBox1->setFocus();
}

// Limits the saved sets to this window's type. The filter is switched off before it is replaced,
// then switched on again. Nothing happens when the table is absent or inactive, and closeEvent
// removes the filter.
void TStoredSystemWindow::filterSavedSets()
{
    TTable* sets = DataSets().RUloz;
    if (!sets || !sets->Active())
        return;
    sets->SetFiltered(false);
    sets->SetFilter(Filter::Field(QStringLiteral("Typ")) == Spec.setType);
    sets->SetFiltered(true);
}

void TStoredSystemWindow::FillSystemList()
{
    Systems = FillSystemCombo(ComboBox1, DataSets().Rozpis);
}

bool TStoredSystemWindow::currentSystem()
{
    return GotoChosenSystem(ComboBox1, Systems, DataSets().Rozpis);
}

QString TStoredSystemWindow::SystemName() const
{
    return ComboBox1->currentText();
}

// Reads the chosen system's counts, clamped so later indexing stays in range: columns to
// 0..MaxStoredSystemColumns, numbers to 0..the number of edits, and bankers to 0..positions. The
// price is the column price times the columns, so a price of 10 with 12 columns shows 120. The
// numbers are re-read even when no system could be found.
void TStoredSystemWindow::ComboBox1Change()
{
    HourGlass busy;
    if (currentSystem()) {
        const TTable& t = *DataSets().Rozpis;
        auto count = [&t](const char* f, int lo, int hi) {
            return std::clamp(int(t.FieldByName(QString::fromLatin1(f)).AsInteger()), lo, hi);
        };
        SystemSazenek = count("Sazenek", 0, MaxStoredSystemColumns);
        SystemPc = count("Pc", 0, int(PlayerNumbers.size()));
        SystemPcT = count("PcT", 0, Spec.positions);
        DBEdit1->setText(QString::number(SystemSazenek));
        DBEdit3->setText(QString::number(SystemPc));
        DBEdit4->setText(QString::number(SystemPcT));
        Edit94->setText(QString::number(ColumnPrice() * SystemSazenek));
        DBMemo1->setPlainText(t.FieldByName(QStringLiteral("Zaruka")).AsString());
        Label5->setText(SystemNumbersRequest(SystemPc, SystemPcT));
        ShowNumberFields();
        // Of the first bankerEdits edits, the first SystemPcT turn red and the rest get their
        // default look back.
        for (int k = 0; k < Spec.bankerEdits; ++k)
            Edits[size_t(k)]->setStyleSheet(k < SystemPcT ? QStringLiteral("color: red") : QString());
    }
    ReadSystemNumbers();
}

void TStoredSystemWindow::ShowNumberFields()
{
    // The first column's worth of edits always shows; the others as the system takes them.
    for (int k = 0; k < int(Edits.size()); ++k)
        Edits[size_t(k)]->setVisible(k < Spec.positions || k < SystemPc);
}

// Copies the first SystemPc edits into PlayerNumbers and passes the last edited position, 0-based
// or -1 when none, to the check. A refused position is emptied, zeroed and focused with a beep,
// and the buttons keep their earlier state. Otherwise both buttons are enabled only for a
// non-empty, complete set.
void TStoredSystemWindow::ReadSystemNumbers()
{
    const int n = std::clamp(SystemPc, 0, int(PlayerNumbers.size()));
    for (int k = 0; k < n; ++k)
        PlayerNumbers[size_t(k)] = uint8_t(storedSystemEditValue(Edits[size_t(k)]));
    const SystemNumbersCheck check = CheckSystemNumbers(
        std::span(PlayerNumbers).first(size_t(n)), int(PlayerNumbers.size()), LastEditedPosition - 1);
    if (check.refused >= 0) {
        Beep();
        QLineEdit* e = Edits[size_t(check.refused)];
        e->clear();
        PlayerNumbers[size_t(check.refused)] = 0;
        e->setFocus();
        return;
    }
    const bool ready = n > 0 && check.complete;
    Button2->setEnabled(ready);
    Button4->setEnabled(ready);
}

// k is 1-based. A typed "0" or "00" is emptied and refocused. Only an edit left non-empty becomes
// the last edited position that ReadSystemNumbers hands to the check.
void TStoredSystemWindow::editExit(int k)
{
    QLineEdit* e = Edits[size_t(k - 1)];
    if (e->text() == QLatin1String("0") || e->text() == QLatin1String("00")) {
        e->clear();
        e->setFocus();
    }
    if (!e->text().isEmpty())
        LastEditedPosition = k;
    ReadSystemNumbers();
}

// Every watched widget gets the select-on-focus handling first. In the number edits, Enter moves
// on and sets EnterPressed, any other key clears it, and non-digits are swallowed. Leaving an edit
// runs editExit, and double-clicks on edits 1..3 run their fills. Enter in the system list also
// moves on. Escape in the guarantee memo acts as Opustit, and a double-click on the red Filtr
// label shows all days again.
bool TStoredSystemWindow::eventFilter(QObject* watched, QEvent* event)
{
    SelectTextOnFocus(watched, event);
    const auto it = std::find(Edits.begin(), Edits.end(), watched);
    const bool enter = event->type() == QEvent::KeyPress && IsEnterKey(*static_cast<QKeyEvent*>(event));
    if (it != Edits.end()) {
        const int k = int(it - Edits.begin()) + 1;
        if (event->type() == QEvent::KeyPress) {
            EnterPressed = 0;
            if (enter) {
                EnterPressed = 1;
                focusNextChild();
                return true;
            }
            if (RejectNonDigit(static_cast<QKeyEvent*>(event)))
                return true;
        } else if (LeftByUser(event)) {
            editExit(k);
        } else if (event->type() == QEvent::MouseButtonDblClick && k <= 3) {
            if (k == 1)
                Edit1DblClick();
            else if (k == 2)
                Edit2DblClick();
            else
                Edit3DblClick();
            return true;
        }
    } else if (watched == ComboBox1 && enter) {
        EnterPressed = 1;
        focusNextChild();
        return true;
    } else if (watched == Button3 && event->type() == QEvent::FocusIn) {
        Button3Enter();
    } else if (watched == DBMemo1 && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        Button1Click();
        return true;
    } else if (watched == Label9 && event->type() == QEvent::MouseButtonDblClick) {
        ShowTierFilter(0);
        return true;
    }
    return GameDialog::eventFilter(watched, event);
}

// Focus that reached Nahrát through Enter is passed on to Zobrazit when it is enabled. Arriving by
// Tab or mouse leaves EnterPressed at 0 and focus stays put.
void TStoredSystemWindow::Button3Enter()
{
    if (EnterPressed == 1) {
        EnterPressed = 0;
        if (Button2->isEnabled())
            Button2->setFocus();
    }
}

// With overwrite, all edits and the first SystemPc numbers are cleared first. The first read takes
// in the entries kept, then the random fill runs. Only edits whose slot was 0 before the fill get
// text, so typed numbers stay. The generator is seeded from the steady clock, so each call draws
// differently. The final read enables the buttons when the set is complete.
void TStoredSystemWindow::randomFill(bool overwrite)
{
    HourGlass busy;
    const int n = std::clamp(SystemPc, 0, int(PlayerNumbers.size()));
    if (overwrite) {
        for (QLineEdit* e : Edits)
            e->clear();
        std::fill(PlayerNumbers.begin(), PlayerNumbers.begin() + n, uint8_t(0));
    }
    Button3->setFocus();
    ReadSystemNumbers();
    std::mt19937 rng(unsigned(std::chrono::steady_clock::now().time_since_epoch().count()));
    const std::vector<uint8_t> before = PlayerNumbers;
    FillSystemNumbersAtRandom(std::span(PlayerNumbers).first(size_t(n)), int(PlayerNumbers.size()), rng);
    for (int k = 0; k < n; ++k)
        if (before[size_t(k)] == 0)
            Edits[size_t(k)]->setText(QString::number(PlayerNumbers[size_t(k)]));
    ReadSystemNumbers();
    if (Button2->isEnabled())
        Button2->setFocus();
}

void TStoredSystemWindow::Edit1DblClick()
{
    randomFill(false);
}

void TStoredSystemWindow::Edit2DblClick()
{
    randomFill(true);
}

// PlayerNumbers is not zeroed here. The read that follows takes 0 from each emptied edit for the
// first SystemPc slots.
void TStoredSystemWindow::Edit3DblClick()
{
    for (QLineEdit* e : Edits)
        e->clear();
    Edits[0]->setFocus();
    ReadSystemNumbers();
}

// At least 1, so a count of 0 does not turn the gauge into the busy indicator Qt shows when
// minimum and maximum are both 0.
void TStoredSystemWindow::setMaximum(int m)
{
    PB1->setMaximum(std::max(m, 1));
}

void TStoredSystemWindow::setPosition(int p)
{
    PB1->setValue(p);
}

// Repainted at once so the text shows during a long computation that does not return to the event
// loop.
void TStoredSystemWindow::setActivity(const QString& text)
{
    Label3->setText(text);
    Label3->repaint();
}

void TStoredSystemWindow::Button2Click()
{
    HourGlass busy;
    // The progress box goes on every way out.
    const auto hide = qScopeGuard([this] { GroupBox1->hide(); });
    PB1->setValue(0);
    GroupBox1->show();
    setActivity(QStringLiteral("výpočet rozpisu ..."));
    if (!currentSystem())
        return;
    // A broken system record ends the run with its message, and the counts and grids stay as they
    // were.
    SystemCodes codes;
    try {
        codes = ReadSystemRecord(Spec.game, *DataSets().Rozpis);
    } catch (const SystemRecordError& e) {
        Beep();
        MessageDlg(e.text(), MsgType::Error, mbOK);
        return;
    }
    SystemPc = codes.numbers;
    SystemPcT = codes.bankers;
    SystemSazenek = codes.columns;
    // The numbers are read and checked again: the system decides how many there are.
    ReadSystemNumbers();
    if (!Button2->isEnabled())
        return;
    const QString name = DataSets().Rozpis->FieldByName(QStringLiteral("Nazev")).AsString();
    // Only the first SystemPc numbers are expanded. The grid shows the first positions values of
    // each row.
    const std::vector<SystemRow> expanded = ExpandSystem(codes, std::span(PlayerNumbers).first(size_t(SystemPc)));

    // Painting is held off while every cell is replaced, then turned back on in one go.
    StringGrid1->setUpdatesEnabled(false);
    StringGrid1->clearContents();
    StringGrid1->setRowCount(int(expanded.size()));
    for (int c = 0; c < int(expanded.size()); ++c) {
        StringGrid1->setItem(c, 0, storedSystemCell(QString::number(c + 1)));
        for (int p = 0; p < Spec.positions; ++p)
            StringGrid1->setItem(c, p + 1, storedSystemCell(QString::number(expanded[size_t(c)][size_t(p)])));
    }
    StringGrid1->setUpdatesEnabled(true);
    // Kept for betting, the clipboard and printing. It stays set even if the scoring below ends
    // early.
    ExpandedSystem = expanded;

    // The period's draw days come from the cache itself, so every listed day carries its own
    // counts. A rebuild of a stale cache filters the draw table to the period: the game window's
    // Data tab gets its own filter, its row and its display back on every way out.
    StatOutcome outcome = StatOutcome::NotRun;
    std::optional<DrawList> draws;
    {
        // data is null when there is no draw table or it is inactive. The guard then does nothing
        // and no bookmark is taken.
        TTable* data = DataSets().Data && DataSets().Data->Active() ? DataSets().Data : nullptr;
        std::optional<TBookmark> row;
        if (data) {
            row = data->GetBookmark();
            data->DisableControls();
        }
        // Runs when the block ends, on the exception return too. It refreshes the game window's
        // Data tab, returns to the saved row if it still exists and re-enables the controls.
        const auto dataBack = qScopeGuard([data, &row] {
            if (!data)
                return;
            if (auto* game = dynamic_cast<TDrawGameWindow*>(OpenGameWindow()))
                game->ComboBox1Change();
            if (row && data->BookmarkValid(*row))
                data->GotoBookmark(*row);
            data->EnableControls();
        });
        try {
            draws = PeriodDraws(outcome);
        } catch (const std::exception& e) {
            MessageDlg(StoredSystemCacheText + QStringLiteral("\r") + ErrorText(e), MsgType::Error, mbOK);
            return;
        }
    }
    // A failed cache rebuild and an empty period get different messages. Either way the results
    // panel does not open.
    if (!draws || draws->empty()) {
        MessageDlg(
            outcome == StatOutcome::Failed ? StoredSystemCacheText : StoredSystemNoDrawsText, MsgType::Error, mbOK);
        return;
    }
    setActivity(QStringLiteral("výpočet výher ..."));
    setMaximum(int(draws->size()));
    // Without a draw table the week map is empty.
    const std::map<int, int> weeks = DataSets().Data ? DrawWeeksByDay(*DataSets().Data) : std::map<int, int> {};
    // One scored day per entry. The same day index in ListedDays is used for both
    // SystemChartPoints and ScoredDraws, and SystemDrawResults holds just the tier counts of
    // SystemChartPoints in the same order.
    SystemChartPoints = ScoreTierSystemDays(Spec.game, expanded, *draws, weeks);
    setPosition(int(draws->size()));
    ScoredDraws = *draws;
    SystemDrawResults.clear();
    SystemDrawResults.reserve(SystemChartPoints.size());
    for (const SystemScoredDay& d : SystemChartPoints)
        SystemDrawResults.push_back(d.counts);
    ResultName = name;
    // Starts with all days listed, then swaps the panels, caption, title and help context over to
    // the results.
    ShowTierFilter(0);
    MSOfficeCaption1->setCaption(StoredSystemResultCaption + name);
    setWindowTitle(StoredSystemResultCaption + name);
    HelpContext = Spec.resultsHelp;
    InputPanel->hide();
    GroupBox2->show();
    ShowDrawNumbers();
    StringGrid1->setFocus();
}

// Tier 0 lists every day and a tier t lists the days R100TierView picks for it. The totals come
// from the same view, and the red Filtr label shows only while a tier is chosen.
void TStoredSystemWindow::ShowTierFilter(int tier)
{
    HourGlass busy;
    const R100View view = R100TierView(SystemDrawResults, tier);
    ListedDays = view.days;
    StringGrid2->setUpdatesEnabled(false);
    StringGrid2->clearContents();
    // A view without a day keeps one empty row under the header.
    StringGrid2->setRowCount(std::max<int>(1, int(ListedDays.size())));
    for (int r = 0; r < int(ListedDays.size()); ++r) {
        const SystemScoredDay& d = SystemChartPoints[size_t(ListedDays[size_t(r)])];
        StringGrid2->setItem(r, 0, new QTableWidgetItem(FormatShortDate(DaysToDate(d.datum))));
        StringGrid2->setItem(r, 1, storedSystemCell(QString::number(d.week)));
        for (int t = 0; t < Spec.tiers; ++t)
            StringGrid2->setItem(r, t + 2, storedSystemCell(QString::number(d.counts[size_t(t)])));
    }
    StringGrid2->setUpdatesEnabled(true);
    for (int t = 0; t < Spec.tiers; ++t)
        TotalLabels[size_t(t)]->setText(QString::number(view.totals[size_t(t)]));
    Label9->setVisible(tier > 0);
    // Selecting the first row also fires currentCellChanged, and the direct call below covers the
    // case of no rows changing.
    if (!ListedDays.empty())
        StringGrid2->selectRow(0);
    ShowDrawNumbers();
}

// Clears the labels, then fills them only when the current row maps to a listed day with a stored
// draw. A 0 in the draw leaves its label blank.
void TStoredSystemWindow::ShowDrawNumbers()
{
    for (QLabel* l : DrawLabels)
        l->clear();
    const int row = StringGrid2->currentRow();
    if (row < 0 || size_t(row) >= ListedDays.size())
        return;
    const size_t d = size_t(ListedDays[size_t(row)]);
    if (d >= ScoredDraws.size())
        return;
    const DrawRecord& r = ScoredDraws[d];
    for (size_t i = 0; i < DrawLabels.size() && i < r.c.size(); ++i)
        if (r.c[i] != 0)
            DrawLabels[i]->setText(QString::number(r.c[i]));
}

// isHidden reflects only the box's own state, so the answer holds even while the window itself is
// not visible.
bool TStoredSystemWindow::ResultsShown() const
{
    return !GroupBox2->isHidden();
}

void TStoredSystemWindow::showInput()
{
    GroupBox2->hide();
    InputPanel->show();
    HelpContext = Spec.inputHelp;
    const QString caption = QString::fromUtf8(Spec.caption);
    MSOfficeCaption1->setCaption(caption);
    setWindowTitle(caption);
}

void TStoredSystemWindow::Button5Click()
{
    showInput();
}

// Returns to the input panel when the results show; otherwise closes the window.
void TStoredSystemWindow::Button1Click()
{
    if (ResultsShown())
        showInput();
    else
        close();
}

void TStoredSystemWindow::Button6Click()
{
    close();
}

// Drops the saved-sets filter so other users of the table see every set.
void TStoredSystemWindow::closeEvent(QCloseEvent* e)
{
    if (TTable* sets = DataSets().RUloz; sets && sets->Active())
        sets->SetFiltered(false);
    GameDialog::closeEvent(e);
}

// Asks for a name, offering the system's name. A cancel or an empty name saves nothing. The first
// SystemPc numbers are stored with the banker, number and column counts, and a failure is only
// reported.
void TStoredSystemWindow::Button4Click()
{
    HourGlass busy;
    TTable* sets = DataSets().RUloz;
    if (!sets)
        return;
    const auto name = InputQuery(QStringLiteral("Uložení čísel rozpisu do databáze"),
        QStringLiteral("Zadejte název ukládaného schématu: "), SystemName());
    if (!name || name->trimmed().isEmpty())
        return;
    try {
        AppendNumberSet(*sets, *name, Spec.setType, SystemPcT, SystemPc, SystemSazenek,
            std::span<const uint8_t>(PlayerNumbers).first(size_t(std::clamp(SystemPc, 0, int(PlayerNumbers.size())))));
    } catch (const std::exception& e) {
        MessageDlg(StoredSystemSaveErrorText + ErrorText(e), MsgType::Error, mbOK);
    }
}

// Filtered first, so the list holds only this type and an empty result opens nothing. The dialog
// writes its choice into PlayerNumbers, and only its non-zero numbers are copied into the edits.
// The filter is reapplied if the table is still active, then the set is checked again.
void TStoredSystemWindow::Button3Click()
{
    HourGlass busy;
    TTable* sets = DataSets().RUloz;
    if (!sets || !sets->Active())
        return;
    filterSavedSets();
    if (sets->IsEmpty())
        return;
    ShowSavedSetsDialog(Spec.caller, *sets, std::span(PlayerNumbers), this);
    for (int k = 0; k < std::clamp(SystemPc, 0, int(PlayerNumbers.size())); ++k)
        if (PlayerNumbers[size_t(k)] != 0)
            Edits[size_t(k)]->setText(QString::number(PlayerNumbers[size_t(k)]));
    if (sets->Active())
        filterSavedSets();
    ReadSystemNumbers();
    if (Button2->isEnabled())
        Button2->setFocus();
}

// Each expanded row is cut to positions numbers and handed over as one bet row. Nothing happens
// before a Zobrazit.
void TStoredSystemWindow::Button7Click()
{
    HourGlass busy;
    if (ExpandedSystem.empty())
        return;
    LottoBetSource s;
    s.mode = LottoBetMode::StoredSystem;
    for (const SystemRow& r : ExpandedSystem)
        s.rows.emplace_back(r.begin(), r.begin() + Spec.positions);
    BetColumns(s);
}

// Each expanded row becomes one sum record. The progress box shows during the insert and is hidden
// on any exit, an exception included.
void TStoredSystemWindow::Vloitdoschrnky1Click()
{
    if (ExpandedSystem.empty())
        return;
    ClipboardRows rows;
    rows.reserve(ExpandedSystem.size());
    for (const SystemRow& r : ExpandedSystem)
        rows.push_back(MakeSumRecord(std::vector<int>(r.begin(), r.begin() + Spec.positions)));
    {
        const auto hide = qScopeGuard([this] { GroupBox1->hide(); });
        GroupBox1->show();
        setActivity(StoredSystemInsertText);
        setMaximum(int(rows.size()));
        setPosition(0);
        InsertSystemRows(Spec.game, rows, this);
    }
    StringGrid1->setFocus();
}

// Printing needs an expansion from Zobrazit.
void TStoredSystemWindow::Button8Click()
{
    HourGlass busy;
    if (ExpandedSystem.empty())
        return;
    PrintColumns();
}

// The chart gets the per-draw tier counts of the last scoring, captioned with the system chosen
// now.
void TStoredSystemWindow::Grafvsledk1Click()
{
    HourGlass busy;
    SystemChartValues v;
    v.game = Spec.game;
    v.tiers = Spec.tiers;
    v.perDraw = SystemDrawResults;
    ShowSystemChart(v, SystemChartCaption(SystemName()));
}
