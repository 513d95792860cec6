/*
 * Implements the stored-systems results view and its column-game form. Button2Click drives a
 * computation: readChosenSystem decodes the chosen record into SystemPc, SystemPcT and
 * SystemSazenek, then the subclass's computeResults rereads the player's numbers, expands the
 * system, shows its columns, scores them over the period's draws and turns to the results view.
 * ShowTierFilter rebuilds the draw list and its totals from the stored scoring, and
 * ShowDrawNumbers follows the list's current row. DrawTableKept freezes the draw table's bound
 * controls for a scope and on its end returns the table to its row, optionally after the Data
 * tab's filter is applied again.
 */
#include "shell/systems/StoredSystemWindow.h"

#include "common/ClipboardFile.h"
#include "common/System100.h"
#include "platform/Dates.h"
#include "platform/Errors.h"
#include "platform/KeyFilter.h"
#include "platform/Prompter.h"
#include "platform/Table.h"
#include "shell/dialogs/WindowRun.h"
#include "shell/game/DrawDataTab.h"
#include "shell/game/GameMainWindow.h"
#include "shell/systems/F_RGraf.h"
#include "shell/systems/FullSystemWindow.h"

#include <QAbstractItemDelegate>
#include <QAction>
#include <QComboBox>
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

namespace
{
const QString storedSystemGridHint = QStringLiteral("Pravé tlačítko myši = vyvolání skrytého menu");
// Designed pixel widths of the column-number cell, each number cell, the date, the week and each
// tier count; FittedColumnWidth may widen the first two.
constexpr int storedSystemNumberWidth = 25;
constexpr int storedSystemCellWidth = 22;
constexpr int storedSystemDateWidth = 80;
constexpr int storedSystemWeekWidth = 44;
constexpr int storedSystemTierWidth = 42;

// Headings of the draw list: date, week, then one per tier; 3 tiers give Datum, Týden, 1.poř,
// 2.poř, 3.poř.
QStringList drawGridHeader(int tiers)
{
    QStringList header { QStringLiteral("Datum"), QStringLiteral("Týden") };
    for (int t = 1; t <= tiers; ++t)
        header << QStringLiteral("%1.poř").arg(t);
    return header;
}
} // namespace

// ---------------------------------------------------------------------------------------------
// The results view of every game

TStoredSystemResults::TStoredSystemResults(const SystemInputLayout& input, QWidget* parent)
    : TSystemNumbersDialog(input, parent)
{
    connect(Button2, &QPushButton::clicked, this, &TStoredSystemResults::Button2Click);
}

TStoredSystemResults::~TStoredSystemResults() = default;

void TStoredSystemResults::buildFilterMark(const QFont& bold)
{
    // The mark stays hidden until ShowTierFilter shows it for a tier above 0; the event filter
    // lets this window see its events.
    Label9 = new QLabel(QStringLiteral("Filtr"), GroupBox2);
    Label9->setFont(bold);
    Label9->setStyleSheet(QStringLiteral("color: red"));
    Label9->hide();
    Label9->installEventFilter(this);
}

QHBoxLayout* TStoredSystemResults::buildResultButtons(
    QLayout* drawNumbers, const std::function<void(QMenu*)>& addFilters)
{
    Button5 = new QPushButton(QStringLiteral("&Návrat"), GroupBox2);
    Button6 = new QPushButton(QStringLiteral("&Opustit"), GroupBox2);
    Button7 = new QPushButton(QStringLiteral("&Vsadit"), GroupBox2);
    Button8 = new QPushButton(QStringLiteral("&Tisk"), GroupBox2);

    // PMenu belongs to the column grid with the two shared actions; PopupMenu1 belongs to the draw
    // list: show all, the game's filters, a separator, then the chart.
    PMenu = BuildColumnsMenu(this, StringGrid1, Vloitdoschrnky1, Vsaditrozpis1);
    PopupMenu1 = new QMenu(this);
    Zobrazitve1 = PopupMenu1->addAction(QStringLiteral("Zobrazit vše"));
    addFilters(PopupMenu1);
    PopupMenu1->addSeparator();
    Grafvsledk1 = PopupMenu1->addAction(QStringLiteral("&Graf výsledků"));

    auto* buttons = new QHBoxLayout;
    buttons->addLayout(drawNumbers);
    buttons->addStretch();
    for (QPushButton* b : { Button7, Button8, Button5, Button6 })
        buttons->addWidget(b);

    // A double click in the draw list and "Zobrazit vše" both reset to the full list through
    // ShowAllResults; Vsaditrozpis1 and Button7 share one handler.
    PopUpOnRightClick(StringGrid2, PopupMenu1);
    connect(StringGrid2, &QTableWidget::cellDoubleClicked, this, [this] { ShowAllResults(); });
    connect(Vloitdoschrnky1, &QAction::triggered, this, &TStoredSystemResults::Vloitdoschrnky1Click);
    connect(Vsaditrozpis1, &QAction::triggered, this, &TStoredSystemResults::Button7Click);
    connect(Zobrazitve1, &QAction::triggered, this, [this] { ShowAllResults(); });
    connect(Grafvsledk1, &QAction::triggered, this, &TStoredSystemResults::Grafvsledk1Click);
    connect(Button5, &QPushButton::clicked, this, &TStoredSystemResults::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &TStoredSystemResults::Button6Click);
    connect(Button7, &QPushButton::clicked, this, &TStoredSystemResults::Button7Click);
    connect(Button8, &QPushButton::clicked, this, &TStoredSystemResults::Button8Click);
    return buttons;
}

void TStoredSystemResults::Button2Click()
{
    HourGlass busy;
    // The progress box goes on every way out.
    const auto hide = qScopeGuard([this] { HideProgress(); });
    // computeResults runs only when a system was read; otherwise the read has already ended the
    // click.
    if (const std::optional<SystemCodes> codes = readChosenSystem())
        computeResults(*codes);
}

std::optional<SystemCodes> TStoredSystemResults::readChosenSystem()
{
    // The progress box opens before the system is checked, so even a refused read shows it;
    // Button2Click's guard hides it again.
    PB1->setValue(0);
    ShowProgress();
    setActivity(QStringLiteral("výpočet rozpisu ..."));
    // No current system gives nothing, with no message from here.
    if (!CurrentSystem())
        return std::nullopt;
    SystemCodes codes;
    // A damaged record beeps, shows its text as an error and yields nothing, leaving the three
    // counts unchanged.
    try {
        codes = ReadSystemRecord(Input.game, *DataSets().Rozpis);
    } catch (const SystemRecordError& e) {
        Beep();
        MessageDlg(e.text(), MsgType::Error, mbOK);
        return std::nullopt;
    }
    // The decoded counts stay in the dialog's fields, from which computeResults and SystemChosen
    // read them.
    SystemPc = codes.numbers;
    SystemPcT = codes.bankers;
    SystemSazenek = codes.columns;
    return codes;
}

void TStoredSystemResults::showColumns(const std::vector<SystemRow>& expanded, int filled)
{
    // Repaints stay off while the grid is refilled.
    StringGrid1->setUpdatesEnabled(false);
    StringGrid1->clearContents();
    StringGrid1->setRowCount(int(expanded.size()));
    // Column 0 holds the 1-based column number; grid cell p+1 shows the number only for p below
    // filled, so filled 5 in a 7-column grid leaves the last cell blank.
    for (int c = 0; c < int(expanded.size()); ++c) {
        StringGrid1->setItem(c, 0, NumberCell(QString::number(c + 1)));
        for (int p = 0; p + 1 < StringGrid1->columnCount(); ++p)
            StringGrid1->setItem(
                c, p + 1, NumberCell(p < filled ? QString::number(expanded[size_t(c)][size_t(p)]) : QString()));
    }
    StringGrid1->setUpdatesEnabled(true);
    // Kept for betting, the clipboard and printing.
    ExpandedSystem = expanded;
}

void TStoredSystemResults::Grafvsledk1Click()
{
    HourGlass busy;
    ShowSystemChart(chartValues(), SystemChartCaption(SystemName()));
}

void TStoredSystemResults::showResults(const QString& name, int help)
{
    MSOfficeCaption1->setCaption(StoredSystemResultCaption + name);
    setWindowTitle(StoredSystemResultCaption + name);
    HelpContext = help;
    // Swaps the input panel for the results box, fits over the game window, refreshes the drawn
    // numbers and focuses the column grid.
    InputPanel->hide();
    GroupBox2->show();
    FitOverGame();
    ShowDrawNumbers();
    StringGrid1->setFocus();
}

std::optional<DrawList> TStoredSystemResults::scoredDraws()
{
    // PeriodDraws sets the outcome; NotRun remains when it throws before doing so.
    StatOutcome outcome = StatOutcome::NotRun;
    std::optional<DrawList> draws;
    // Taken before the cache work touches the table and passed with the outcome to
    // ReportNothingScored.
    const bool hadDraws = DrawTableHoldsDraws();
    try {
        // A rebuild of a stale cache filters the draw table to the period.
        const DrawTableKept kept(DataSets().Data, true);
        draws = PeriodDraws(outcome);
    } catch (const std::exception& e) {
        MessageDlg(StoredSystemCacheText + QStringLiteral("\r") + ErrorText(e), MsgType::Error, mbOK);
        return std::nullopt;
    }
    // An empty list is reported just like a missing one, so a returned list always holds at least
    // one draw.
    if (!draws || draws->empty()) {
        ReportNothingScored(outcome, hadDraws);
        return std::nullopt;
    }
    return draws;
}

void TStoredSystemResults::ShowDrawNumbers()
{
    // Labels are cleared first so every early return leaves them blank.
    for (QLabel* l : DrawLabels)
        l->clear();
    // The date comes from column 0 of the current row; no row, no item, unparsable text or no draw
    // table shows nothing.
    const QTableWidgetItem* item
        = StringGrid2->currentRow() < 0 ? nullptr : StringGrid2->item(StringGrid2->currentRow(), 0);
    const std::optional<QDate> day = item ? ParseDate(item->text()) : std::nullopt;
    TTable* draws = DataSets().Data;
    if (!day || !draws)
        return;
    std::optional<std::vector<int>> numbers;
    try {
        // One number is asked for per label, across every draw row.
        numbers = ShownDrawNumbers(*draws, *day, int(DrawLabels.size()));
    } catch (const std::exception&) {
        return; // a table that cannot be read shows no numbers
    }
    // Zeros stay blank, and no numbers leave every label empty.
    for (size_t i = 0; numbers && i < DrawLabels.size(); ++i)
        if ((*numbers)[i] != 0)
            DrawLabels[i]->setText(QString::number((*numbers)[i]));
}

DrawTableKept::DrawTableKept(TTable* draws, bool refilter)
    : draws_(draws && draws->Active() ? draws : nullptr)
    , refilter_(refilter)
{
    if (!draws_)
        return;
    row_ = draws_->GetBookmark();
    draws_->DisableControls();
}

DrawTableKept::~DrawTableKept()
{
    if (!draws_)
        return;
    try {
        // With refilter set, the game window's Data tab reapplies its filter through
        // ComboBox1Change; a missing window or tab skips this.
        if (refilter_)
            if (QWidget* game = GameWindowWidget())
                if (auto* tab = game->findChild<TDrawDataTab*>())
                    tab->ComboBox1Change();
        // The row is restored only while the table is open and the bookmark still valid, since the
        // filter may have dropped that row.
        if (draws_->Active() && row_.valid() && draws_->BookmarkValid(row_))
            draws_->GotoBookmark(row_);
    } catch (const std::exception&) {
        // The table stays where the filter left it; its display comes back all the same.
    }
    // Outside the try, so every DisableControls is matched even when refiltering or moving throws.
    draws_->EnableControls();
}

void RunStoredSystemsWindow(TTable* systems, TTable* draws, const std::function<void()>& show)
{
    // The hourglass covers only the availability check, not the window's run.
    SetScreenCursor(crHourGlass);
    const bool available = SystemsAvailable(systems);
    SetScreenCursor(crDefault);
    if (!available)
        return;
    // The window moves through the draws and filters them: the Data tab waits for it on its draw.
    const DrawTableKept kept(draws, false);
    show();
}

// ---------------------------------------------------------------------------------------------
// The column games' window

TStoredSystemWindow::TStoredSystemWindow(const StoredSystemGame& game, QWidget* parent)
    : TStoredSystemResults(game.input, parent)
    , Figures(game)
{
    // The price edit is the base dialog's extra edit under this class's name.
    Edit94 = ExtraEdit;
    // Lets eventFilter catch Enter in the system list.
    ComboBox1->installEventFilter(this);
    buildResults();
}

TStoredSystemWindow::~TStoredSystemWindow()
{
    // The grid's editor closes as the grid goes, when this window is gone already.
    StringGrid2->itemDelegate()->disconnect(this);
}

void TStoredSystemWindow::buildResults()
{
    // One column for the column number plus one per position.
    StringGrid1 = new QTableWidget(0, Figures.positions + 1, GroupBox2);
    SetUpSystemGrid(StringGrid1);
    StringGrid1->setTextElideMode(Qt::ElideNone);
    StringGrid1->setToolTip(storedSystemGridHint);
    StringGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    QStringList header { QStringLiteral("Sl.") };
    for (int p = 1; p <= Figures.positions; ++p)
        header << QStringLiteral("č.%1").arg(p);
    StringGrid1->setHorizontalHeaderLabels(header);
    // The designed widths, wider only where a heading, the highest column number or the game's
    // largest number would be cut.
    int columnsWidth = 0;
    // Column 0 is fitted to MaxStoredSystemColumns, number columns to the game's largest number;
    // their sum plus 30 becomes the grid's minimum width.
    for (int p = 0; p <= Figures.positions; ++p) {
        const QString widest = QString::number(p == 0 ? MaxStoredSystemColumns : Game(Input.game).maxNumber);
        StringGrid1->setColumnWidth(
            p, FittedColumnWidth(StringGrid1, p, p == 0 ? storedSystemNumberWidth : storedSystemCellWidth, { widest }));
        columnsWidth += StringGrid1->columnWidth(p);
    }
    StringGrid1->setMinimumWidth(columnsWidth + 30);

    // Date, week, then one count column per tier.
    StringGrid2 = new QTableWidget(0, 2 + Figures.tiers, GroupBox2);
    SetUpSystemGrid(StringGrid2);
    StringGrid2->verticalHeader()->setDefaultSectionSize(18);
    StringGrid2->setHorizontalHeaderLabels(drawGridHeader(Figures.tiers));
    StringGrid2->setTextElideMode(Qt::ElideNone);
    // A double click shows every draw day again, so only keys start an edit.
    if (Figures.editableDrawList)
        StringGrid2->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    StringGrid2->setColumnWidth(0, storedSystemDateWidth);
    StringGrid2->setColumnWidth(1, storedSystemWeekWidth);
    for (int t = 0; t < Figures.tiers; ++t)
        StringGrid2->setColumnWidth(2 + t, storedSystemTierWidth);
    StringGrid2->setToolTip(storedSystemGridHint);
    StringGrid2->setContextMenuPolicy(Qt::CustomContextMenu);
    // For 5 tiers: 80 + 44 + 42 × 5 + 30 gives 364 pixels.
    StringGrid2->setMinimumWidth(
        storedSystemDateWidth + storedSystemWeekWidth + storedSystemTierWidth * Figures.tiers + 30);

    QFont bold = font();
    bold.setBold(true);
    // The totals stand under their tier columns of the draw list.
    Label4 = new QLabel(QStringLiteral("Počet výher :"), GroupBox2);
    Label4->setFont(bold);
    // 1 + 80 + 44 = 125 pixels, the date and week columns, so each total lines up under its tier
    // column.
    Label4->setFixedWidth(1 + storedSystemDateWidth + storedSystemWeekWidth);
    auto* totals = new QHBoxLayout;
    totals->setSpacing(0);
    totals->addWidget(Label4);
    for (int t = 0; t < Figures.tiers; ++t) {
        auto* l = new QLabel(QStringLiteral("0"), GroupBox2);
        l->setFixedWidth(storedSystemTierWidth);
        l->setContentsMargins(0, 0, 4, 0);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setToolTip(QStringLiteral("%1. pořadí").arg(t + 1));
        TotalLabels.push_back(l);
        totals->addWidget(l);
    }
    totals->addStretch();
    buildFilterMark(bold);
    totals->addWidget(Label9);

    auto* numbers = new QGridLayout;
    numbers->setSpacing(2);
    // DrawLabels is filled row by row, so two rows of 7 give 14 labels, the first draw's before
    // the second's.
    for (int row = 0; row < Figures.drawRows; ++row) {
        auto* caption = new QLabel(QString::fromUtf8(Figures.drawRowCaptions[row]), GroupBox2);
        DrawRowLabels.push_back(caption);
        numbers->addWidget(caption, row, 0);
        for (int i = 0; i < Figures.drawRowNumbers; ++i) {
            auto* l = new QLabel(GroupBox2);
            l->setFixedWidth(22);
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            l->setFont(bold);
            // The additional number of a Sportka draw stands apart.
            if (Figures.drawRowNumbers > Figures.positions && i == Figures.positions)
                l->setStyleSheet(QStringLiteral("color: blue"));
            DrawLabels.push_back(l);
            numbers->addWidget(l, row, 1 + i);
        }
    }
    // One filter action per tier, each calling ShowTierFilter with its tier and kept in TierItems.
    QHBoxLayout* buttons = buildResultButtons(numbers, [this](QMenu* menu) {
        for (int t = 1; t <= Figures.tiers; ++t) {
            QAction* a = menu->addAction(QStringLiteral("%1. pořadí").arg(t));
            connect(a, &QAction::triggered, this, [this, t] { ShowTierFilter(t); });
            TierItems.push_back(a);
        }
    });
    // Moving in the draw list shows that row's drawn numbers.
    connect(StringGrid2, &QTableWidget::currentCellChanged, this, [this] { ShowDrawNumbers(); });
    // A date typed over the list's shows that day's numbers.
    connect(StringGrid2->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this] { ShowDrawNumbers(); });
    auto* draws = new QVBoxLayout;
    draws->addWidget(StringGrid2, 1);
    draws->addLayout(totals);
    auto* grids = new QHBoxLayout;
    // The column grid and the draw list share the width 2 : 3.
    grids->addWidget(StringGrid1, 2);
    grids->addLayout(draws, 3);
    auto* layout = new QVBoxLayout(GroupBox2);
    layout->addLayout(grids, 1);
    layout->addLayout(buttons);
    GroupBox2->setMinimumHeight(360);
}

void TStoredSystemWindow::FormCreate()
{
    // With the draw list still empty, this only clears the drawn-number labels.
    TSystemNumbersDialog::FormCreate();
    ShowDrawNumbers();
}

void TStoredSystemWindow::SystemChosen(const TTable& record)
{
    (void)record;
    // record is unused; the price is ColumnPrice times SystemSazenek as last read, for example 20
    // × 28 = 560.
    Edit94->setText(QString::number(ColumnPrice() * SystemSazenek));
}

bool TStoredSystemWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in the system list moves on as in the number edits.
    if (watched == ComboBox1 && event->type() == QEvent::KeyPress && IsEnterKey(*static_cast<QKeyEvent*>(event))) {
        EnterPressed = 1;
        focusNextChild();
        return true;
    }
    return TSystemNumbersDialog::eventFilter(watched, event);
}

void TStoredSystemWindow::computeResults(const SystemCodes& codes)
{
    // The numbers are read and checked again: the system decides how many there are.
    ReadSystemNumbers();
    if (!Button2->isEnabled())
        return;
    const QString name = DataSets().Rozpis->FieldByName(QStringLiteral("Nazev")).AsString();
    // Only the first SystemPc of the player's numbers feed the expansion.
    const std::vector<SystemRow> expanded = ExpandSystem(codes, std::span(PlayerNumbers).first(size_t(SystemPc)));
    // Every position of each column is shown.
    showColumns(expanded, Figures.positions);

    // The period's draw days come from the cache itself, so every listed day carries its own
    // counts.
    const std::optional<DrawList> draws = scoredDraws();
    if (!draws)
        return;
    setActivity(QStringLiteral("výpočet výher ..."));
    setMaximum(int(draws->size()));
    // Week numbers by day come from the draw table, or stay empty without one.
    const std::map<int, int> weeks = DataSets().Data ? DrawWeeksByDay(*DataSets().Data) : std::map<int, int> {};
    SystemChartPoints = ScoreTierSystemDays(Input.game, expanded, *draws, weeks);
    // The bar jumps to its maximum once scoring returns.
    setPosition(int(draws->size()));
    ScoredDraws = *draws;
    // SystemDrawResults holds each day's counts at the same index as SystemChartPoints, the index
    // ListedDays uses.
    SystemDrawResults.clear();
    SystemDrawResults.reserve(SystemChartPoints.size());
    for (const SystemScoredDay& d : SystemChartPoints)
        SystemDrawResults.push_back(d.counts);
    ResultName = name;
    // The unfiltered list is built before the results view appears.
    ShowTierFilter(0);
    showResults(name, Figures.resultsHelp);
}

void TStoredSystemWindow::ShowTierFilter(int tier)
{
    HourGlass busy;
    // The view chooses the listed days and the per-tier totals.
    const R100View view = R100TierView(SystemDrawResults, tier);
    ListedDays = view.days;
    StringGrid2->setUpdatesEnabled(false);
    StringGrid2->clearContents();
    // A view without a day keeps one empty row under the header.
    StringGrid2->setRowCount(std::max<int>(1, int(ListedDays.size())));
    for (int r = 0; r < int(ListedDays.size()); ++r) {
        // Each ListedDays entry indexes SystemChartPoints.
        const SystemScoredDay& d = SystemChartPoints[size_t(ListedDays[size_t(r)])];
        StringGrid2->setItem(r, 0, new QTableWidgetItem(FormatShortDate(DaysToDate(d.datum))));
        StringGrid2->setItem(r, 1, NumberCell(QString::number(d.week)));
        // Tier counts start at grid column 2.
        for (int t = 0; t < Figures.tiers; ++t)
            StringGrid2->setItem(r, t + 2, NumberCell(QString::number(d.counts[size_t(t)])));
    }
    StringGrid2->setUpdatesEnabled(true);
    // Totals come from the view, for the days the filter leaves.
    for (int t = 0; t < Figures.tiers; ++t)
        TotalLabels[size_t(t)]->setText(QString::number(view.totals[size_t(t)]));
    // The red mark shows only while a tier filter is on.
    Label9->setVisible(tier > 0);
    // The first row is selected only when there is one, before the drawn numbers follow it.
    if (!ListedDays.empty())
        StringGrid2->selectRow(0);
    ShowDrawNumbers();
}

void TStoredSystemWindow::Button7Click()
{
    HourGlass busy;
    // Nothing is bet before a computation.
    if (ExpandedSystem.empty())
        return;
    LottoBetSource s;
    s.mode = LottoBetMode::StoredSystem;
    for (const SystemRow& r : ExpandedSystem)
        s.rows.emplace_back(r.begin(), r.begin() + Figures.positions);
    BetColumns(s);
}

void TStoredSystemWindow::Vloitdoschrnky1Click()
{
    if (ExpandedSystem.empty())
        return;
    ClipboardRows rows;
    rows.reserve(ExpandedSystem.size());
    for (const SystemRow& r : ExpandedSystem)
        rows.push_back(MakeSumRecord(std::vector<int>(r.begin(), r.begin() + Figures.positions)));
    {
        const auto hide = qScopeGuard([this] { HideProgress(); });
        ShowProgress();
        setActivity(StoredSystemInsertText);
        setMaximum(int(rows.size()));
        setPosition(0);
        InsertSystemRows(Input.game, rows, this);
    }
    StringGrid1->setFocus();
}

void TStoredSystemWindow::Button8Click()
{
    HourGlass busy;
    // Nothing is printed before a computation.
    if (ExpandedSystem.empty())
        return;
    PrintColumns();
}

SystemChartValues TStoredSystemWindow::chartValues() const
{
    SystemChartValues v;
    v.game = Input.game;
    v.tiers = Figures.tiers;
    // The chart takes the per-day tier counts of the last scoring.
    v.perDraw = SystemDrawResults;
    return v;
}
