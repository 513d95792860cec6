/*
 * Runs the statistics page of a game window: two grids, left (panel 0) and right (panel 1), around
 * a middle column of controls. The user picks a statistic in ComboBox2, a class in ComboBox4, a
 * page size in ComboBox3 and a sort order in ComboBox7, and "Zobrazit" reads it into the active
 * grid through showType. The per-game StatTabGame supplies the statistic types and the callbacks
 * for classes, sorting and charts. Each panel's control state lives in Panels[] and comes back
 * when the user switches panels by radio button, click or keyboard focus. The controls are shared,
 * so every switch first saves the outgoing panel (SavePanelState) before restoring the other one.
 */
#include "shell/game/StatTab.h"

#include "common/Games.h"
#include "platform/Cursor.h"
#include "platform/Furniture.h"
#include "platform/KeyFilter.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "shell/dialogs/WindowRun.h"
#include "shell/game/ClipboardGrid.h"
#include "shell/start/SInit.h"
#include "shell/systems/FullSystemWindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace
{
// Shown in status panel 0 only while ComboBox7Change sorts; the game's own status text replaces it
// afterwards.
const QString SortingStatus = QStringLiteral("Probíhá třídění ...");

QFrame* statTabPanel(QWidget* parent)
{
    auto* f = new QFrame(parent);
    f->setFrameShape(QFrame::StyledPanel);
    return f;
}

// Checks a result or class file by the path ProgramFile gives for name; a missing file keeps
// "Zobrazit" disabled in ComboBox2Change.
bool statFileExists(const QString& name)
{
    return QFileInfo::exists(ProgramFile(name));
}

// The reading gauge of the busy panel.
class StatTabGauge : public Progress
{
public:
    explicit StatTabGauge(QProgressBar* bar)
        : bar_(bar)
    {
    }
    // A maximum below 1 is raised to 1, since a QProgressBar with maximum 0 shows its busy
    // indicator instead of a gauge; positions past the maximum are cut to it.
    void setMaximum(int m) override { bar_->setMaximum(std::max(m, 1)); }
    void setPosition(int p) override { bar_->setValue(std::min(p, bar_->maximum())); }

private:
    // Not owned: the bar belongs to the busy panel Panel4.
    QProgressBar* bar_;
};
} // namespace

TStatTab::TStatTab(StatTabGame game, QWidget* parent)
    : QWidget(parent)
    , game_(std::move(game))
{
    // The page's small font, as designed: two grids and the controls share the window's width.
    QFont small = font();
    small.setPointSize(8);
    setFont(small);
    // Both grids are made alike; the event filters on the grid and its viewport feed eventFilter,
    // which handles F5, clicks and focus changes that switch panels.
    auto makeGrid = [this] {
        auto* g = new QTableWidget(this);
        g->verticalHeader()->setVisible(false);
        g->verticalHeader()->setDefaultSectionSize(16);
        g->horizontalHeader()->setMinimumSectionSize(10);
        g->horizontalHeader()->setFixedHeight(18);
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        g->setSelectionMode(QAbstractItemView::SingleSelection);
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        g->setContextMenuPolicy(Qt::CustomContextMenu);
        // A hidden grid keeps its place, so that its caption line stays above it.
        QSizePolicy policy = g->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        g->setSizePolicy(policy);
        // A grid stays hidden until Zobrazit or ComboBox8Change has filled it with at least one
        // column.
        g->setVisible(false);
        g->installEventFilter(this);
        g->viewport()->installEventFilter(this);
        return g;
    };
    StringGrid1 = makeGrid();
    StringGrid2 = makeGrid();

    Panel2 = statTabPanel(this);
    Label25 = new QLabel(Panel2);
    (new QHBoxLayout(Panel2))->addWidget(Label25);
    Panel5 = statTabPanel(this);
    Label9 = new QLabel(Panel5);
    (new QHBoxLayout(Panel5))->addWidget(Label9);

    Panel1 = statTabPanel(this);
    Label6 = new QLabel(QStringLiteral("Levý panel"), Panel1);
    RadioButton1 = new QRadioButton(QStringLiteral("<< "), Panel1);
    RadioButton2 = new QRadioButton(QStringLiteral(" >>"), Panel1);
    // Panel 0 starts active; markActivePanel keeps the bold font and the check on the active
    // panel's button.
    RadioButton1->setChecked(true);
    QFont bold = RadioButton1->font();
    bold.setBold(true);
    RadioButton1->setFont(bold);
    {
        auto* l = new QHBoxLayout(Panel1);
        l->addWidget(RadioButton1);
        l->addWidget(Label6, 1, Qt::AlignCenter);
        l->addWidget(RadioButton2);
    }

    Panel8 = statTabPanel(this);
    Label28 = new QLabel(QStringLiteral("Výběr pro zobrazení"), Panel8);
    ComboBox2 = new QComboBox(Panel8);
    for (const StatTypeInfo& t : game_.types)
        ComboBox2->addItem(t.item);
    // No statistic is chosen at first, so ComboBox2Change returns early until the user or StartUp
    // restores a type.
    ComboBox2->setCurrentIndex(-1);
    Label7 = new QLabel(QStringLiteral("Četnost"), Panel8);
    ComboBox4 = new QComboBox(Panel8);
    // Enabled only by countStatRecords, when the chosen type's class file exists.
    ComboBox4->setEnabled(false);
    Button1 = new QPushButton(QStringLiteral("Zobrazit"), Panel8);
    Button1->setDefault(true);
    SetEnterButton(this, Button1);
    {
        auto* l = new QGridLayout(Panel8);
        l->addWidget(Label28, 0, 0, 1, 2);
        l->addWidget(ComboBox2, 1, 0, 1, 2);
        // The class items are wide (class, count, " x"): the list takes the panel's width.
        l->addWidget(Label7, 2, 0, 1, 2);
        l->addWidget(ComboBox4, 3, 0, 1, 2);
        l->addWidget(Button1, 4, 0, 1, 2);
    }

    Panel9 = statTabPanel(this);
    Label3 = new QLabel(Panel9);
    QFont mono(QStringLiteral("Liberation Mono"));
    mono.setStyleHint(QFont::Monospace);
    Label3->setFont(mono);
    // The class items line up the class and its count in columns of spaces.
    QFont classes = mono;
    classes.setPointSize(8);
    ComboBox4->setFont(classes);
    (new QHBoxLayout(Panel9))->addWidget(Label3);

    Panel10 = statTabPanel(this);
    Label26 = new QLabel(QStringLiteral("Třídit dle"), Panel10);
    ComboBox7 = new QComboBox(Panel10);
    Label10 = new QLabel(QStringLiteral("Zobrazit kombinace čísla"), Panel10);
    ComboBox8 = new QComboBox(Panel10);
    // Item i stands for number i+1; ComboBox8Change passes currentIndex()+1.
    for (int n = 1; n <= game_.numbers; ++n)
        ComboBox8->addItem(QString::number(n));
    ComboBox8->setCurrentIndex(-1);
    Label10->setVisible(false);
    ComboBox8->setVisible(false);
    {
        auto* l = new QVBoxLayout(Panel10);
        auto* sort = new QHBoxLayout;
        sort->addWidget(Label26);
        sort->addWidget(ComboBox7, 1);
        auto* number = new QHBoxLayout;
        number->addWidget(Label10, 1);
        number->addWidget(ComboBox8);
        ComboBox8->setFixedWidth(52);
        l->addLayout(sort);
        l->addLayout(number);
    }

    Panel3 = statTabPanel(this);
    Label4 = new QLabel(QStringLiteral("Celkem stran"), Panel3);
    Label5 = new QLabel(Panel3);
    Label27 = new QLabel(QStringLiteral("Stránkování po"), Panel3);
    ComboBox3 = new QComboBox(Panel3);
    // pageSize parses the chosen text, and a text that is not a number gives 0, which pageCountOf
    // treats as one page.
    ComboBox3->addItems(PageSizeItems);
    ComboBox3->setCurrentIndex(0);
    Button7 = new QPushButton(QStringLiteral("<<"), Panel3);
    Button8 = new QPushButton(QStringLiteral(">>"), Panel3);
    // applyControls enables these, and RestorePanelState and switchPanel re-enable them, from a
    // shown page.
    Button7->setEnabled(false);
    Button8->setEnabled(false);
    {
        auto* l = new QGridLayout(Panel3);
        l->addWidget(Label4, 0, 0);
        l->addWidget(Label5, 0, 1);
        l->addWidget(Label27, 1, 0);
        l->addWidget(ComboBox3, 1, 1);
        l->addWidget(Button7, 2, 0);
        l->addWidget(Button8, 2, 1);
    }
    // Shown by Kolik only when pagingShown finds two or more pages.
    Panel3->setVisible(false);

    // Busy panel: a child of the page outside every layout, so Button1Click and ComboBox8Change
    // move it over the active grid's top-left corner and raise it before a read.
    Panel4 = statTabPanel(this);
    Panel4->setAutoFillBackground(true);
    Label1 = new QLabel(QStringLiteral("Nalezeno"), Panel4);
    Pb1 = new QProgressBar(Panel4);
    Label2 = new QLabel(QStringLiteral("Soubor"), Panel4);
    Pb2 = new QProgressBar(Panel4);
    Label8 = new QLabel(QStringLiteral("Pracuji čekejte !!!"), Panel4);
    {
        auto* l = new QGridLayout(Panel4);
        l->addWidget(Label1, 0, 0);
        l->addWidget(Pb1, 0, 1);
        l->addWidget(Label2, 1, 0);
        l->addWidget(Pb2, 1, 1);
        l->addWidget(Label8, 2, 0, 1, 2, Qt::AlignCenter);
    }
    Panel4->resize(260, 90);
    Panel4->setVisible(false);
    // rowGauge_ reports to Pb1; Pb2 gets its own gauge for each read in Zobrazit and
    // ComboBox8Change.
    rowGauge_ = std::make_unique<StatTabGauge>(Pb1);

    Panel6 = statTabPanel(this);
    Label11 = new QLabel(Panel6);
    Label30 = new QLabel(QStringLiteral("<< Pozice >>"), Panel6);
    Label29 = new QLabel(Panel6);
    {
        auto* l = new QHBoxLayout(Panel6);
        l->addWidget(Label11);
        l->addWidget(Label30, 1, Qt::AlignCenter);
        l->addWidget(Label29);
    }

    // One menu serves both grids; BuildChartPopup refills it on each right click.
    PopMenu1 = new QMenu(this);
    // Page layout: left grid, the controls, right grid. The controls and the grids keep their
    // places whatever is shown: each half of the page has its share whatever its grid's columns
    // want, and a grid wider than its half scrolls.
    auto* leftColumn = new QWidget(this);
    auto* rightColumn = new QWidget(this);
    for (QWidget* c : { leftColumn, rightColumn })
        c->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* left = new QVBoxLayout(leftColumn);
    left->setContentsMargins(0, 0, 0, 0);
    left->addWidget(Panel2);
    left->addWidget(StringGrid1, 1);
    auto* right = new QVBoxLayout(rightColumn);
    right->setContentsMargins(0, 0, 0, 0);
    right->addWidget(Panel5);
    right->addWidget(StringGrid2, 1);
    // The paging panel and the number list keep their room while hidden.
    for (QWidget* w : std::initializer_list<QWidget*> { Panel3, Label10, ComboBox8 }) {
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        w->setSizePolicy(policy);
    }
    auto* middle = new QVBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*> { Panel1, Panel8, Panel9, Panel10, Panel3, Panel6 })
        middle->addWidget(w);
    middle->addStretch();
    auto* page = new QHBoxLayout(this);
    page->addWidget(leftColumn, 1);
    page->addLayout(middle);
    page->addWidget(rightColumn, 1);
    for (QFrame* p : { Panel1, Panel8, Panel9, Panel10, Panel3, Panel6 }) {
        // The middle column has a fixed width, so the two grids split the rest of the page.
        p->setFixedWidth(206);
        if (QLayout* l = p->layout()) {
            l->setContentsMargins(4, 2, 4, 2);
            l->setSpacing(2);
        }
    }
    for (QFrame* p : { Panel2, Panel5 })
        p->layout()->setContentsMargins(4, 1, 4, 1);
    // Compact rows, so that the controls fit the page's height.
    for (QComboBox* c : findChildren<QComboBox*>())
        c->setFixedHeight(20);
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setFixedHeight(20);
    for (QFrame* p : { Panel1, Panel6, Panel9 })
        p->setFixedHeight(24);
    // The caption lines name the type and the order: two lines where one is too short.
    for (QLabel* l : { Label25, Label9 })
        l->setWordWrap(true);
    for (QFrame* p : { Panel2, Panel5 })
        p->setFixedHeight(36);
    page->setContentsMargins(4, 4, 4, 4);
    page->setSpacing(4);
    middle->setSpacing(3);

    connect(ComboBox2, &QComboBox::activated, this, &TStatTab::ComboBox2Change);
    connect(Button1, &QPushButton::clicked, this, &TStatTab::Button1Click);
    connect(ComboBox3, &QComboBox::activated, this, &TStatTab::ComboBox3Change);
    connect(ComboBox4, &QComboBox::activated, this, &TStatTab::ComboBox4Change);
    connect(Button7, &QPushButton::clicked, this, &TStatTab::Button7Click);
    connect(Button8, &QPushButton::clicked, this, &TStatTab::Button8Click);
    connect(ComboBox7, &QComboBox::activated, this, &TStatTab::ComboBox7Change);
    connect(ComboBox8, &QComboBox::activated, this, &TStatTab::ComboBox8Change);
    connect(RadioButton1, &QRadioButton::clicked, this, &TStatTab::RadioButton1Click);
    connect(RadioButton2, &QRadioButton::clicked, this, &TStatTab::RadioButton2Click);
    for (QTableWidget* g : { StringGrid1, StringGrid2 }) {
        // The right-clicked row becomes current first, because BuildChartPopup reads the current
        // row's cells through currentCell. The menu opens only when the popup left actions on the
        // grid.
        connect(g, &QTableWidget::customContextMenuRequested, this, [this, g](const QPoint& at) {
            const int row = g->rowAt(at.y());
            if (row >= 0)
                g->selectRow(row);
            BuildChartPopup(g);
            if (!g->actions().isEmpty())
                PopMenu1->popup(g->viewport()->mapToGlobal(at));
        });
        connect(g, &QTableWidget::currentCellChanged, this,
            [this, g](int row) { selectCell(g == StringGrid1 ? 0 : 1, row); });
    }
}

const StatTypeInfo& TStatTab::typeInfo(int type) const
{
    // Out-of-range types, -1 for "none" among them, get a default-constructed entry, so callers
    // may read kind or classFile without checking first.
    static const StatTypeInfo none;
    return type >= 0 && type < typeCount() ? game_.types[static_cast<size_t>(type)] : none;
}

// Matches top-level windows by class name with inherits; an empty class name never matches. While
// such a window is visible, file messages are suppressed, because its computations reload the tab.
bool TStatTab::globalAnalysisOpen() const
{
    // The global analysis window is open: its computations reload the tab silently.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!game_.globalWindowClass.isEmpty() && w->inherits(game_.globalWindowClass.toLatin1().constData())
            && w->isVisible())
            return true;
    return false;
}

QString TStatTab::countText() const
{
    // %7lld pads to seven places: FoundCount 1234 with PossibleCount 0 gives "Kombinací:    1234";
    // a known possible count adds " z" and that count.
    return PossibleCount != 0 ? QString::asprintf("Kombinací: %7lld z %7lld", FoundCount, PossibleCount)
                              : QString::asprintf("Kombinací: %7lld", FoundCount);
}

int TStatTab::pageCountOf(int type, std::optional<long long> n, long long s) const
{
    // One page when the type is not paged, when the class has no count, or when the page size is
    // not positive.
    if (typeInfo(type).kind != StatKind::Paged || !n || s <= 0)
        return 1;
    // Ceiling division: 95 rows at 20 per page give (95+19)/20 = 5 pages. The result is capped at
    // INT32_MAX before the narrowing cast.
    return static_cast<int>(std::min<long long>((*n + s - 1) / s, INT32_MAX));
}

bool TStatTab::pagingShown(int, int pages) const
{
    return pages >= 2;
}

std::optional<StatClasses> TStatTab::classesOf(int type)
{
    // nullopt when the game has no classes callback; Kolik then uses the type's fixed count
    // instead.
    return game_.classes ? game_.classes(type) : std::nullopt;
}

void TStatTab::sortGrid(QTableWidget* grid, int type, int order)
{
    if (!game_.sortRows)
        return;
    // The rows are copied out, sorted by the game's callback with the sort item's index, and
    // written back whole.
    std::vector<QStringList> rows = StatGridRows(grid);
    game_.sortRows(type, rows, order);
    SetStatGridRows(grid, rows);
}

bool TStatTab::sortsAfterShow(int type) const
{
    return game_.sortsAfterShow && game_.sortsAfterShow(type);
}

bool TStatTab::sortsAfterPage(int type) const
{
    return game_.sortsAfterPage && game_.sortsAfterPage(type);
}

// Empty hook that selectCell calls after updating the row label.
void TStatTab::rowSelected(int, int) { }

QTableWidget* TStatTab::activeGrid() const
{
    return ActivePanel == 0 ? StringGrid1 : StringGrid2;
}
QLabel* TStatTab::activeCaption() const
{
    return ActivePanel == 0 ? Label25 : Label9;
}

void TStatTab::setIndex(QComboBox* box, int index)
{
    const QSignalBlocker block(box);
    // Signals are blocked, so setting an index here runs no change handler; an index at or past
    // the count becomes -1, no selection.
    box->setCurrentIndex(index < box->count() ? index : -1);
}

void TStatTab::setStatus(const QString& text)
{
    // Writes panel 0 of the open game window's status bar; nothing happens when there is no window
    // or bar.
    if (GameWindow* w = OpenGameWindow())
        if (TStatusBar* bar = w->GameStatusBar())
            bar->showNow(0, text);
}

long long TStatTab::pageSize() const
{
    bool ok = false;
    const long long s = ComboBox3->currentText().toLongLong(&ok);
    return ok ? s : 0;
}

void TStatTab::widenColumns(QTableWidget* grid)
{
    // The designed widths, unless a column's heading or texts need more in the font shown.
    FitColumnsToHeadings(grid);
    // Column widths are fitted to at most the first 200 rows, which bounds the cost on long pages.
    for (int c = 0; c < grid->columnCount(); ++c) {
        QStringList texts;
        for (int r = 0; r < std::min(grid->rowCount(), 200); ++r)
            if (const QTableWidgetItem* item = grid->item(r, c))
                texts << item->text();
        grid->setColumnWidth(c, FittedColumnWidth(grid, c, grid->columnWidth(c), texts));
    }
    // As wide as its columns beside its scroll bar, at most its half of the page (it scrolls then).
    grid->setMinimumWidth(0);
    // The grid is never wider than its columns need; its column's Ignored policy limits it to half
    // the page, and beyond that it scrolls.
    grid->setMaximumWidth(GridWidthForColumns(grid));
}

void TStatTab::applyControls(const PageControls& c)
{
    Button7->setText(c.prevCaption);
    Button7->setEnabled(c.prevEnabled);
    Button8->setText(c.nextCaption);
    Button8->setEnabled(c.nextEnabled);
    // A page count is set only when the page supplies one; otherwise Label5 keeps what Kolik
    // wrote.
    if (c.pageCountText)
        Label5->setText(*c.pageCountText);
    // An empty grid under a damaged file would pass for a statistic without rows.
    if (!c.damagedFile.isEmpty() && !globalAnalysisOpen())
        MessageDlg(DamagedFileMessage(typeInfo(StatType), c.damagedFile), MsgType::Error, mbOK);
}

void TStatTab::refillSortList()
{
    // Refilled with the chosen type's sort items, then the active panel's remembered item is
    // restored; a remembered index past the new list becomes none.
    const QSignalBlocker block(ComboBox7);
    ComboBox7->clear();
    if (StatType >= 0)
        ComboBox7->addItems(typeInfo(StatType).sortItems);
    setIndex(ComboBox7, Panels[ActivePanel].sortItem);
}

void TStatTab::countStatRecords(const StatClasses& classes)
{
    const QSignalBlocker block(ComboBox4);
    ComboBox4->clear();
    // The total becomes FoundCount even when no class file exists. Only an existing file enables
    // the lists and restarts paging at the first page, going forward.
    FoundCount = classes.total;
    if (classes.exists) {
        ComboBox4->setEnabled(true);
        ComboBox3->setEnabled(true);
        Label4->setVisible(true);
        Label5->setVisible(true);
        Paging.currentPageStart = 0;
        Paging.forward = true;
        ComboBox4->addItems(classes.items);
    }
    ComboBox4->setCurrentIndex(-1);
    // Page starts from the earlier class list would point into other rows, so they are always
    // dropped; no class is chosen here, and Kolik picks one.
    Paging.pageStarts.clear();
}

void TStatTab::ComboBox2Change()
{
    setStatus(game_.status);
    // Resetting the counted type forces Kolik to recount, even when the same type is chosen again.
    CountedStatType = -1;
    StatType = int16_t(ComboBox2->currentIndex());
    setIndex(ComboBox3, 0);
    Kolik();
    if (StatType < 0)
        return;
    const StatTypeInfo& info = typeInfo(StatType);
    ComboBox8->setVisible(info.numberList);
    Label10->setVisible(info.numberList);
    const bool resultMissing = !statFileExists(info.resultFile);
    // A missing result file, or a missing class file for a type that has one, disables "Zobrazit".
    // During a global analysis or at startup the type is cleared silently. Otherwise the type is
    // cleared only for a missing result file, unless the game keeps it, and the user is told.
    if (resultMissing || (!info.classFile.isEmpty() && !statFileExists(info.classFile))) {
        Button1->setEnabled(false);
        ComboBox4->clear();
        if (globalAnalysisOpen() || StartingUp)
            setIndex(ComboBox2, -1);
        else {
            if (resultMissing && !game_.keepTypeOnMissingResult)
                setIndex(ComboBox2, -1);
            MessageDlg(MissingFilesMessage(info), MsgType::Error, mbOK);
        }
        return;
    }
    Button1->setEnabled(true);
    Kolik();
    refillSortList();
    setIndex(ComboBox3, 0);
}

void TStatTab::Kolik()
{
    HourGlass busy;
    // Classes are counted only when the type differs from the last counted one, so repeated calls
    // for one type just recompute the pages.
    if (StatType != CountedStatType) {
        CountedStatType = StatType;
        if (StatType >= 0) {
            const StatTypeInfo& info = typeInfo(StatType);
            if (const std::optional<StatClasses> classes = classesOf(StatType)) {
                countStatRecords(*classes);
                PossibleCount = info.possible;
            } else {
                ComboBox4->clear();
                ComboBox4->setEnabled(false);
                FoundCount = info.fixedCount;
                PossibleCount = 0;
            }
        }
        Paging.currentPageStart = 0;
        Paging.nextPageStart = 0;
        const int remembered = Panels[ActivePanel].classItem;
        // The active panel's remembered class is selected, or the first class when none is
        // remembered.
        setIndex(ComboBox4, remembered >= 0 ? remembered : 0);
    }
    const ClassItem c = ParseClassItem(ComboBox4->currentText());
    // The page count comes from the chosen class's own count: a class of 95 rows at 20 per page
    // gives 5. Label5 shows at most MaxStatPages, and the paging panel appears from 2 pages on.
    Paging.pageCount = pageCountOf(StatType, c.count, pageSize());
    Label5->setText(QString::number(std::min(Paging.pageCount, MaxStatPages)));
    Panel3->setVisible(pagingShown(StatType, Paging.pageCount));
    Label3->setText(countText());
}

void TStatTab::Button1Click()
{
    if (StatType < 0 || ComboBox2->currentIndex() < 0) {
        Beep();
        return;
    }
    // The outgoing controls are saved before the read, so the panel state matches what was asked
    // for.
    SavePanelState(ActivePanel);
    Kolik();
    Paging.pageNo = 1;
    QTableWidget* grid = activeGrid();
    Panel4->move(grid->mapTo(this, QPoint(0, 0)));
    Panel4->raise();
    // The caption is cleared during the read; UpdatePanelCaption rebuilds it after any sort.
    activeCaption()->clear();
    SetHint(grid, periodHint(StatType));
    Zobrazit();
    // When classes exist but none is chosen, the first is selected, so the list matches the class
    // Zobrazit read.
    if (ComboBox4->currentIndex() < 0 && ComboBox4->count() > 0)
        setIndex(ComboBox4, 0);
    // The page is sorted again when a sort item past the first is chosen, or when the game wants
    // this type sorted after every show.
    if (ComboBox7->currentIndex() > 0 || sortsAfterShow(StatType))
        ComboBox7Change();
    UpdatePanelCaption();
    // The grid now shows the whole statistic, not one number's combinations, so the number list is
    // deselected.
    setIndex(ComboBox8, -1);
}

void TStatTab::Zobrazit()
{
    HourGlass busy;
    QTableWidget* grid = activeGrid();
    // The grid is hidden while it is filled, and stays hidden when the statistic yields no
    // columns.
    grid->setVisible(false);
    const StatKind kind = typeInfo(StatType).kind;
    if (kind == StatKind::Numbers) {
        Label4->setVisible(false);
        Label5->setVisible(false);
    }
    if (kind == StatKind::Areas) {
        Button8->setText(QStringLiteral(">>"));
        Button8->setEnabled(false);
        Label4->setVisible(false);
        Label5->setVisible(false);
    }
    // With no type chosen the grid stays hidden and the page shows nothing.
    if (StatType < 0)
        return;
    // A page is read from a class: the first one when none is chosen (a remembered class that the
    // list no longer holds), counted as the shown counts are.
    if (kind == StatKind::Paged && ComboBox4->currentIndex() < 0 && ComboBox4->count() > 0) {
        setIndex(ComboBox4, 0);
        Kolik();
    }
    const QString item = ComboBox4->currentIndex() >= 0 ? ComboBox4->currentText() : QString();
    const int size = int(pageSize());
    StatTabGauge progress(Pb2);
    if (kind == StatKind::Paged) {
        Label2->setText(QStringLiteral("Soubor"));
        Pb1->setValue(0);
        // No message loop runs during the read, so the busy panel is repainted at once to appear
        // before the blocking call.
        Panel4->setVisible(true);
        Panel4->repaint();
        applyControls(showType(grid, StatType, item, size, progress));
        Panel4->setVisible(false);
    } else
        applyControls(showType(grid, StatType, item, size, progress));
    if (grid->columnCount() > 0) {
        widenColumns(grid);
        grid->setVisible(true);
    }
}

void TStatTab::ComboBox3Change()
{
    // A new page size starts at page 1 going forward. The page count stays 0 until Kolik recounts,
    // and Kolik runs only when the type needs no class file or the file exists.
    Paging.currentPageStart = 0;
    Paging.pageNo = 1;
    Paging.pageCount = 0;
    Paging.forward = true;
    const QString& classFile = typeInfo(StatType).classFile;
    if (classFile.isEmpty() || statFileExists(classFile))
        Kolik();
}

void TStatTab::ComboBox4Change()
{
    Paging.pageNo = 1;
    Paging.pageCount = 0;
    Paging.forward = true;
    const QString& classFile = typeInfo(StatType).classFile;
    if (classFile.isEmpty() || statFileExists(classFile)) {
        const ClassItem c = ParseClassItem(ComboBox4->currentText());
        // Paging by size is offered only for classes of 15 rows or more: a class item counting 12
        // rows, or one without a count, disables the size list.
        ComboBox3->setEnabled(c.count && *c.count >= 15);
        Kolik();
    }
}

void TStatTab::pageStep()
{
    // Called after Paging has moved to the new page; the panel is saved, the page read, and the
    // sort applied again as after a show.
    SavePanelState(ActivePanel);
    Zobrazit();
    UpdatePanelCaption();
    if (ComboBox7->currentIndex() > 0 || sortsAfterPage(StatType))
        ComboBox7Change();
}

void TStatTab::Button8Click()
{
    Paging.pageForward();
    pageStep();
}

void TStatTab::Button7Click()
{
    Paging.pageBack();
    pageStep();
}

void TStatTab::ComboBox7Change()
{
    // Saved before the checks, so the chosen sort item is remembered even when there is nothing to
    // sort.
    SavePanelState(ActivePanel);
    QTableWidget* grid = activeGrid();
    // Nothing is sorted in a hidden or empty grid, or when the first row's second cell is empty.
    if (!grid->isVisibleTo(this) || grid->rowCount() < 1 || !grid->item(0, 1) || grid->item(0, 1)->text().isEmpty())
        return;
    HourGlass busy;
    setStatus(SortingStatus);
    // The grid and its caption are hidden while the rows are replaced, then shown with the new
    // caption.
    grid->setVisible(false);
    activeCaption()->setVisible(false);
    sortGrid(grid, StatType, ComboBox7->currentIndex());
    UpdatePanelCaption();
    grid->setVisible(true);
    activeCaption()->setVisible(true);
    setStatus(game_.status);
}

void TStatTab::ComboBox8Change()
{
    // Acts only on a chosen number and only for a type that offers the number list.
    if (ComboBox8->currentIndex() < 0 || !typeInfo(StatType).numberList)
        return;
    SavePanelState(ActivePanel);
    Panel4->move(activeGrid()->mapTo(this, QPoint(0, 0)));
    Panel4->raise();
    activeCaption()->clear();
    {
        HourGlass busy;
        QTableWidget* grid = activeGrid();
        Panel4->setVisible(true);
        Panel4->repaint();
        StatTabGauge progress(Pb2);
        applyControls(showCombinationsOf(grid, StatType, ComboBox8->currentIndex() + 1, progress));
        // A number's combinations form one listing, so they count as a single page; Pb1 shows the
        // row count, capped at its maximum.
        Paging.pageCount = 1;
        Label2->setText(QStringLiteral("Soubor"));
        Pb1->setValue(std::min(grid->rowCount(), Pb1->maximum()));
        Panel4->setVisible(false);
        widenColumns(grid);
        grid->setVisible(true);
    }
    if (ComboBox7->currentIndex() > 0 || sortsAfterPage(StatType))
        ComboBox7Change();
    UpdatePanelCaption();
}
void TStatTab::UpdatePanelCaption()
{
    // Built as "<type> dle <sort item>": a type "A" sorted by "B" reads "A dle B". With no sort
    // item chosen the text ends in " dle ".
    QString text = ComboBox2->currentIndex() >= 0 ? ComboBox2->currentText() : QString();
    if (StatType >= 0)
        text += QStringLiteral(" dle ") + (ComboBox7->currentIndex() >= 0 ? ComboBox7->currentText() : QString());
    activeCaption()->setText(text);
}

void TStatTab::SavePanelState(int p)
{
    StatPanelState& s = Panels[p];
    s.type = StatType;
    s.typeItem = int16_t(ComboBox2->currentIndex());
    s.classItem = int16_t(ComboBox4->currentIndex());
    s.numberItem = int16_t(ComboBox8->currentIndex());
    s.sortItem = int16_t(ComboBox7->currentIndex());
    s.pageSizeItem = int16_t(ComboBox3->currentIndex());
    // Visibility is read with isVisibleTo(this), so it is right even while the page itself is
    // hidden.
    s.numberVisible = ComboBox8->isVisibleTo(this);
    s.prevEnabled = Button7->isEnabled();
    s.nextEnabled = Button8->isEnabled();
    s.pagingVisible = Panel3->isVisibleTo(this);
    s.paging = Paging;
    s.found = FoundCount;
    s.possible = PossibleCount;
}

void TStatTab::RestorePanelState(int p)
{
    const StatPanelState& s = Panels[p];
    // StatType is set directly, without ComboBox2Change, so no file check or recount happens here.
    StatType = s.type;
    setIndex(ComboBox2, s.typeItem);
    setIndex(ComboBox8, s.numberItem);
    ComboBox8->setVisible(s.numberVisible);
    Label10->setVisible(s.numberVisible);
    Button7->setEnabled(s.prevEnabled);
    Button8->setEnabled(s.nextEnabled);
    Button7->setText(s.prevEnabled ? PageCaption(s.paging.pageNo - 1) : QStringLiteral("<<"));
    Button8->setText(s.nextEnabled ? PageCaption(s.paging.pageNo + 1) : QStringLiteral(">>"));
    FoundCount = s.found;
    PossibleCount = s.possible;
    Panel3->setVisible(s.pagingVisible);
    // For a paged type the class list is reloaded, which resets FoundCount and the page starts;
    // the panel's own count is put back right after.
    if (typeInfo(StatType).kind == StatKind::Paged) {
        countStatRecords(classesOf(StatType).value_or(StatClasses {}));
        FoundCount = s.found;
    }
    // The class list reload starts the pages afresh; the panel's own pages come back, so that
    // "<<" and ">>" still go to the pages they name.
    Paging = s.paging;
    Label3->setText(countText());
    refillSortList();
    setIndex(ComboBox4, s.classItem);
    setIndex(ComboBox3, std::max<int>(s.pageSizeItem, 0));
}

void TStatTab::markActivePanel(int p)
{
    QFont normal = RadioButton1->font();
    normal.setBold(false);
    QFont bold = normal;
    bold.setBold(true);
    RadioButton1->setFont(p == 0 ? bold : normal);
    RadioButton2->setFont(p == 1 ? bold : normal);
    {
        // The blocker keeps the radio buttons' toggle signals quiet; setChecked does not emit
        // clicked, so the click handlers do not run again.
        const QSignalBlocker b1(RadioButton1), b2(RadioButton2);
        (p == 0 ? RadioButton1 : RadioButton2)->setChecked(true);
    }
    ActivePanel = uint8_t(p);
    Label6->setText(p == 0 ? QStringLiteral("Levý panel") : QStringLiteral("Pravý panel"));
}

void TStatTab::switchPanel(int p)
{
    markActivePanel(p);
    RestorePanelState(p);
    // The reload re-checks the type's files and recounts. This is why the class, page size and
    // paging are applied again afterwards, and Paging only after Kolik, which would otherwise
    // overwrite it. The grids keep their rows; only the controls change.
    ComboBox2Change();
    // The reload above starts the class and the pages afresh; the panel's own page, page size and
    // page starts come back, so that "<<" and ">>" go to the pages they name.
    const StatPanelState& s = Panels[p];
    setIndex(ComboBox4, s.classItem);
    setIndex(ComboBox3, std::max<int>(s.pageSizeItem, 0));
    Kolik();
    Paging = s.paging;
    Button7->setEnabled(s.prevEnabled);
    Button8->setEnabled(s.nextEnabled);
    Button7->setText(s.prevEnabled ? PageCaption(s.paging.pageNo - 1) : QStringLiteral("<<"));
    Button8->setText(s.nextEnabled ? PageCaption(s.paging.pageNo + 1) : QStringLiteral(">>"));
}

void TStatTab::RadioButton1Click()
{
    // The outgoing panel's controls are saved before the shared controls show the other panel.
    SavePanelState(ActivePanel);
    switchPanel(0);
}

void TStatTab::RadioButton2Click()
{
    SavePanelState(ActivePanel);
    switchPanel(1);
}

void TStatTab::gridEnter(int p)
{
    // Re-entering the active grid saves and restores the same panel, which resyncs the controls
    // without losing changes not yet saved.
    if (p == ActivePanel) {
        // The live state is the newest: keep it, so that the restore does not step back.
        SavePanelState(p);
        RestorePanelState(p);
        return;
    }
    SavePanelState(ActivePanel);
    switchPanel(p);
}

bool TStatTab::eventFilter(QObject* watched, QEvent* event)
{
    // F5 in a grid puts its rows into the clipboard.
    if (event->type() == QEvent::KeyPress && (watched == StringGrid1 || watched == StringGrid2)
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F5) {
        gridF5();
        // F5 is consumed, so the grid never sees it.
        return true;
    }
    // A click into the other grid switches panels even when it arrives as the click that brings
    // the window back after a modal window: that focus comes as the window's, not the mouse's.
    if (event->type() == QEvent::MouseButtonPress
        && (watched == StringGrid1->viewport() || watched == StringGrid2->viewport())) {
        const int p = watched == StringGrid1->viewport() ? 0 : 1;
        if (p != ActivePanel)
            gridEnter(p);
        // The press is not consumed, so the grid still selects the clicked cell. The focus-in that
        // follows then finds the panel already active.
        return false;
    }
    // Only the user's entering a grid switches panels, not the focus a shown page hands out.
    if (event->type() == QEvent::FocusIn && (watched == StringGrid1 || watched == StringGrid2)) {
        const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
        // Focus for any other reason, such as activating the window or handing focus to a shown
        // page, leaves the panels as they are.
        if (why == Qt::MouseFocusReason || why == Qt::TabFocusReason || why == Qt::BacktabFocusReason)
            gridEnter(watched == StringGrid1 ? 0 : 1);
    }
    return QWidget::eventFilter(watched, event);
}

void TStatTab::selectCell(int p, int row)
{
    (p == 0 ? Label11 : Label29)->setText(row >= 0 ? QString::number(row + 1) : QString());
    rowSelected(p, row);
}

bool TStatTab::numberStatsMissing()
{
    // True, after telling the user, when the number statistics file is absent; the chart actions
    // then do nothing.
    if (statFileExists(game_.numberStatsFile))
        return false;
    MessageDlg(MissingNumberStatsMessage, MsgType::Error, mbOK);
    return true;
}

int TStatTab::chartNumberOf(const QAction* item)
{
    // The number is the last two characters of the item's text, trimmed. "Graf čísla 7" gives 7,
    // and "Graf čísla 12" gives 12. Text that is not a number gives 0, which openChartOf rejects.
    return item->text().right(2).trimmed().toInt();
}

void TStatTab::openChart(int mode)
{
    if (!numberStatsMissing() && game_.showChart)
        game_.showChart(mode);
}

void TStatTab::openChartOf(const QAction* item)
{
    const int n = chartNumberOf(item);
    // Only numbers 1..game_.numbers open a chart.
    if (numberStatsMissing() || n < 1 || n > game_.numbers)
        return;
    if (game_.showChart)
        game_.showChart(n);
}

QString TStatTab::currentCell(const QTableWidget* grid, int c)
{
    const int row = grid->currentRow();
    // Empty when no row is current or the cell has no item.
    return row >= 0 && grid->item(row, c) ? grid->item(row, c)->text() : QString();
}

QAction* TStatTab::addNumberChartItem()
{
    QAction* item = PopMenu1->addAction(QStringLiteral("Graf čísla"));
    // The action reads its own text when triggered, so whatever finishChartPopup last wrote
    // decides the number.
    connect(item, &QAction::triggered, this, [this, item] { openChartOf(item); });
    return item;
}

void TStatTab::clearChartPopup(QTableWidget* grid)
{
    // The grid's actions are removed, so the context-menu handler finds none unless
    // finishChartPopup runs again. The menu's actions are hidden rather than deleted and are
    // reused.
    for (QAction* a : grid->actions())
        grid->removeAction(a);
    for (QAction* a : PopMenu1->actions())
        a->setVisible(false);
}

void TStatTab::finishChartPopup(QTableWidget* grid, std::span<QAction* const> numbers, int shown, bool hideEmpty,
    QAction* frequency, QAction* lastDrawn)
{
    // The first `shown` number items take their numbers from columns 0..shown-1 of the current
    // row. hideEmpty hides an item whose cell is empty.
    for (int i = 0; i < shown && i < static_cast<int>(numbers.size()); ++i) {
        const QString n = currentCell(grid, i);
        numbers[static_cast<size_t>(i)]->setText(QStringLiteral("Graf čísla ") + n);
        numbers[static_cast<size_t>(i)]->setVisible(!hideEmpty || !n.isEmpty());
    }
    frequency->setText(QStringLiteral("Graf čet&nosti"));
    lastDrawn->setText(QStringLiteral("Graf nepa&dlo"));
    frequency->setVisible(true);
    lastDrawn->setVisible(true);
    // A current row whose second column reads "0" hides the first number item.
    if (!numbers.empty() && currentCell(grid, 1) == QStringLiteral("0"))
        numbers.front()->setVisible(false);
    // Every menu action, hidden ones included, goes onto the grid, so the menu opens whenever this
    // has run.
    grid->addActions(PopMenu1->actions());
}

void TStatTab::LoadSettings(const TSInit& s)
{
    // A stored panel above 1 falls back to the left panel.
    ActivePanel = s.Panel <= 1 ? s.Panel : 0;
    const int types = typeCount();
    const int numbers = game_.numbers;
    auto load = [types, numbers](StatPanelState& p, int16_t type, int16_t typeItem, int16_t cls, int16_t number,
                    int16_t sort, int16_t size, uint8_t numberVisible, uint8_t paging) {
        // Values from the registry are indexes into the lists: out of range means none.
        auto item = [](int16_t v, int count) { return int16_t(v >= 0 && v < count ? v : -1); };
        p.type = item(type, types);
        p.typeItem = item(typeItem, types);
        // A class index is checked only for being negative, because the class list length is
        // unknown until Kolik counts; setIndex later turns an index past the list into none.
        p.classItem = cls >= 0 ? cls : -1;
        p.numberItem = item(number, numbers);
        // Sort items are bounded by 12 here, whatever the type's own list holds.
        p.sortItem = item(sort, 12);
        p.pageSizeItem = item(size, int(PageSizeItems.size()));
        p.numberVisible = numberVisible != 0;
        p.pagingVisible = paging != 0;
    };
    load(Panels[0], s.Co1, s.C12, s.C14, s.C18, s.C17, s.C13, s.C81V, s.P31V);
    load(Panels[1], s.Co2, s.C22, s.C24, s.C28, s.C27, s.C23, s.C82V, s.P32V);
}

void TStatTab::SaveSettings(TSInit& s)
{
    // The live controls are saved into the active panel first, so the settings hold what is on
    // screen. Paging, counts and button states are not stored.
    SavePanelState(ActivePanel);
    s.Panel = ActivePanel;
    auto save = [](const StatPanelState& p, int16_t& type, int16_t& typeItem, int16_t& cls, int16_t& number,
                    int16_t& sort, int16_t& size, uint8_t& numberVisible, uint8_t& paging) {
        type = p.type;
        typeItem = p.typeItem;
        cls = p.classItem;
        number = p.numberItem;
        sort = p.sortItem;
        size = p.pageSizeItem;
        numberVisible = p.numberVisible;
        paging = p.pagingVisible;
    };
    save(Panels[0], s.Co1, s.C12, s.C14, s.C18, s.C17, s.C13, s.C81V, s.P31V);
    save(Panels[1], s.Co2, s.C22, s.C24, s.C28, s.C27, s.C23, s.C82V, s.P32V);
}

void TStatTab::ReloadActivePanel()
{
    // When no type is chosen but the active panel remembers one, it is restored first.
    // ComboBox2Change then re-checks the files and recounts.
    if (ComboBox2->currentIndex() < 0 && Panels[ActivePanel].typeItem >= 0)
        RestorePanelState(ActivePanel);
    ComboBox2Change();
}

void TStatTab::StartUp()
{
    // StartingUp makes ComboBox2Change clear a type whose files are missing without a message.
    StartingUp = true;
    const int p = ActivePanel;
    markActivePanel(p);
    StatType = Panels[p].type;
    // Forces a recount of the restored type, as no type has been counted yet.
    CountedStatType = -1;
    RestorePanelState(p);
    ComboBox2Change();
    StartingUp = false;
}
