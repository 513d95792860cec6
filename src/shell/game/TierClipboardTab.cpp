/*
 * Runs the clipboard tab of a draw game whose combination rows are all distinct numbers of one
 * range: a grid of rows with their sum and win text, a side column of version, win-tier, sum,
 * number, parity and sort panels, and a popup menu for entry, random fill, win reports, files,
 * exports, bets and printing. The game (5 ze 40, otherwise Sportka) fixes the shape, the tier rule
 * and the texts. Every change reads the rows with GridRows or shownRows, builds a new row list,
 * writes it back with SetGridRows or putRows and then runs PRSR. The constructor builds the side
 * panels, then the menu, resets the versions and registers the tab in TierClipboards under its
 * game. Win figures come from the draws of host_.periodDraws, counted while the PB3 gauge stands
 * in place of the tier edits.
 */
#include "shell/game/TierClipboardTab.h"

#include "common/DbfExport.h"
#include "common/GameStatistics.h"
#include "platform/Cursor.h"
#include "platform/Dates.h"
#include "platform/Errors.h"
#include "platform/Furniture.h"
#include "platform/KeyFilter.h"
#include "platform/ProgramFolder.h"
#include "platform/Progress.h"
#include "platform/Prompter.h"
#include "platform/Table.h"
#include "shell/dialogs/F_Chyba.h"
#include "shell/dialogs/GaugeProgress.h"
#include "shell/dialogs/WindowRun.h"
#include "shell/game/ClipboardGrid.h"
#include "shell/game/PeriodFilter.h"
#include "shell/start/SInit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTableWidget>

#include <algorithm>

namespace
{
// %1 is the file that could not be written, %2 the reason from ErrorText; WriteReport and
// Uloitschrnku1Click both use it.
const QString SaveFailedText = QStringLiteral("Soubor %1 nelze zapsat, nic nebylo uloženo !!!\r%2");
// The grid's tooltip.
const QString GridHint = QStringLiteral("Pravé tlačítko myši = vyvolání skrytého menu");

// The texts that differ between the two games, kept as UTF-8 literals and turned into QString with
// fromUtf8 where they are used.
struct GameTexts {
    const char* fileFilter; // "schránka Sportka|*.ch3"
    // Given with fileFilter to the save and load dialogs.
    const char* fileExt;
    // The header line of the TXT export.
    const char* exportHeader;
    // The report file of one row's daily wins, in the program folder; clipboardReport names the
    // one for the whole clipboard.
    const char* rowReport;
    const char* clipboardReport;
    const char* sortDone; // status text after a sort
    const char* reportDone; // status text after a report
    const char* rowWins; // popup "Výhra šestice"
    // The item of the daily-report submenu for the selected row.
    const char* rowReportItem;
    // The popup item that bets the selected row.
    const char* betRow;
    // The row commands with the keys that serve them, spaced as the game's popup has them.
    const char* newRows;
    const char* changeRow;
    const char* deleteRow;
    // "Vyprázdnit schránku" after the daily reports, between separators, not after the row commands.
    bool emptyAfterReports;
};

// Any game other than Ze40 gets the Sportka texts; the static tables are built on the first call,
// and the reference returned stays valid for the rest of the run.
const GameTexts& TextsOf(GameId game)
{
    // The fields in declaration order; Sportka keeps "Vyprázdnit schránku" among the row commands
    // (false).
    static const GameTexts sportka { "schránka Sportka|*.ch3", "ch3", "Pozice schránky 1 až 6; Součet; Výhra kombinace",
        "KomvyhraS.txt", "SchrvyhraS.txt", "Sportka I a II tah", "Sportka", "Výhra šestice", "Šestice",
        "Vsadit šestici", "&Zadání nových čísel          Ins", "Z&měna vybraného řádku   Enter",
        "&Vymazání řádku                 Del", false };
    // 5 ze 40 places "Vyprázdnit schránku" after the daily reports (true), and its row commands
    // are padded with other spacing.
    static const GameTexts ze40 { "schránka 5 ze 40|*.ch2", "ch2", "Pozice schránky 1 až 5; Součet; Výhra kombinace",
        "KomvyhraZ.txt", "SchrvyhraZ.txt", "5 ze 40", "5 ze 40", "Výhra pětice", "Pětice", "Vsadit pětici",
        "&Zadání nových čísel           Ins", "Z&měna vybraného řádku    Enter", "&Vymazání řádku                  Del",
        true };
    return game == GameId::Ze40 ? ze40 : sportka;
}

// Falls back to the Sportka rule the same way TextsOf does.
const TierRule& RuleOf(GameId game)
{
    return game == GameId::Ze40 ? Ze40TierRule : SportkaTierRule;
}

/// count of total in hundredths cut down, in the shortest form: "33,33", "12,5", "25".
QString CutPercentText(int64_t count, int64_t total)
{
    // Hundredths with truncating division, so total must not be 0: 1 of 3 gives q = 3333, "33" and
    // ",33"; 1 of 8 gives 1250, "12" and "50" cut to "5", so "12,5"; 1 of 4 gives 2500 with no
    // fraction, so "25". The separator is the default locale's decimal point.
    const int64_t q = count * 10000 / total;
    QString text = QString::number(q / 100);
    if (q % 100 != 0) {
        // Padded to two digits so 5 hundredths reads "05", not "5"; because q % 100 is not 0 here,
        // at most one trailing zero can be chopped.
        QString frac = QStringLiteral("%1").arg(q % 100, 2, 10, QLatin1Char('0'));
        if (frac.endsWith(QLatin1Char('0')))
            frac.chop(1);
        text += QLocale().decimalPoint() + frac;
    }
    return text;
}

/// Whether the numbers are the shape's full count of distinct numbers of its range.
bool IsFullTierRow(const ClipboardShape& shape, const std::vector<int>& numbers)
{
    // A wrong count fails before any value is looked at; seen covers the values 0..255, so the
    // shape's topNumber is taken to stay below 256, and a repeated number fails like one out of
    // range.
    if (int(numbers.size()) != shape.numbers)
        return false;
    std::array<bool, 256> seen {};
    for (int v : numbers) {
        if (v < 1 || v > shape.topNumber || seen[size_t(v)])
            return false;
        seen[size_t(v)] = true;
    }
    return true;
}

/// Writes a report file whole; false (and the reason told) when it cannot be written.
bool WriteReport(const QString& file, const QString& text)
{
    try {
        // The text is written as UTF-8; any std::exception from the write is shown with
        // SaveFailedText and turned into false.
        WriteFileAtomically(file, text.toUtf8());
        return true;
    } catch (const std::exception& e) {
        MessageDlg(SaveFailedText.arg(file, ErrorText(e)), MsgType::Error, mbOK);
        return false;
    }
}

// Puts up to three widgets (null ones skipped) in a horizontal row ending in a stretch, below
// whatever the group already holds: a grid layout gets a new row spanning all its columns (at
// least one), a box layout gets it appended, and a group with no layout gets a new vertical
// layout.
void AddRow(QGroupBox* group, QWidget* a, QWidget* b = nullptr, QWidget* c = nullptr)
{
    auto* row = new QHBoxLayout;
    for (QWidget* w : { a, b, c })
        if (w)
            row->addWidget(w);
    row->addStretch(1);
    if (auto* grid = qobject_cast<QGridLayout*>(group->layout()))
        grid->addLayout(row, grid->rowCount(), 0, 1, std::max(grid->columnCount(), 1));
    else if (auto* box = qobject_cast<QBoxLayout*>(group->layout()))
        box->addLayout(row);
    else
        (new QVBoxLayout(group))->addLayout(row);
}
} // namespace

// Rng is seeded with the current time in milliseconds, cut to unsigned, so random fills differ
// from run to run.
TTierClipboardTab::TTierClipboardTab(const TierClipboardHost& host, QBoxLayout* side)
    : TClipboardTabBase(host.window, ClipboardShapeOf(host.game), host.grid)
    , Rule(RuleOf(host.game))
    , StringGrid3(host.grid)
    , ComboBox9(host.capacity)
    , Label51(host.shown)
    , Label54(host.older)
    , Label56(host.newer)
    , Rng(unsigned(QDateTime::currentMSecsSinceEpoch()))
    , host_(host)
{
    // The panels come first: buildMenu hangs PMenu on the grid that build has set up, and
    // ResetVersions runs once the version labels are in place.
    build(side);
    buildMenu();
    ResetVersions();
    // One tab per game: a later tab of the same game takes over the entry.
    TierClipboards[int(host.game)] = this;
}

TTierClipboardTab::~TTierClipboardTab()
{
    // Clears the entry only while it still points here, so an older tab that was replaced cannot
    // unregister its successor.
    if (TierClipboards[int(host_.game)] == this)
        TierClipboards[int(host_.game)] = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Layout

void TTierClipboardTab::build(QBoxLayout* side)
{
    // The grid's parent page owns the new groups until they are added to side.
    QWidget* page = StringGrid3->parentWidget();
    const int n = Shape.numbers;
    QTableWidget* g = StringGrid3;
    // The n number columns, then "Suma" at column n and "Výhra" at n + 1, which readRow and
    // writeRow rely on.
    g->setColumnCount(n + 2);
    g->horizontalHeader()->setDefaultSectionSize(26);
    // 26 for each number column, 36 for Suma, 40 for Výhra.
    std::vector<int> widths(size_t(n), 26);
    widths.push_back(36);
    widths.push_back(40);
    SetClipboardGridHeader(g, n, { QStringLiteral("Suma"), QStringLiteral("Výhra") }, widths);
    g->verticalHeader()->hide();
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setContextMenuPolicy(Qt::CustomContextMenu);
    g->setToolTip(GridHint);
    // The filter sends every grid event to gridEvent (see eventFilter).
    g->installEventFilter(this);
    connect(g, &QTableWidget::currentCellChanged, this, [this] { StavSchr(); });
    // PMenuPopup runs each time before the menu opens, as it does before takeGridKey checks its
    // shortcuts.
    connect(g, &QWidget::customContextMenuRequested, this, [this, g](const QPoint& pos) {
        PMenuPopup();
        PMenu->exec(g->viewport()->mapToGlobal(pos));
    });
    // activated fires only on the user's choice, not when the code sets the index.
    connect(ComboBox9, &QComboBox::activated, this, &TTierClipboardTab::ComboBox9Change);

    // "  Stav schránky  ": the version row, position and count.
    auto* state = new QGroupBox(QStringLiteral("  Stav schránky  "), page);
    auto* sv = new QVBoxLayout(state);
    Button13 = new QPushButton(QStringLiteral("<"), state);
    Button17 = new QPushButton(QStringLiteral(">"), state);
    for (QPushButton* b : { Button13, Button17 })
        b->setFixedWidth(24);
    auto* versions = new QHBoxLayout;
    versions->addWidget(Label54);
    versions->addWidget(Button13);
    versions->addWidget(Label51);
    versions->addWidget(Button17);
    versions->addWidget(Label56);
    versions->addStretch(1);
    sv->addLayout(versions);
    // Label34 shows the position and Label37 the row count.
    Label34 = new QLabel(QStringLiteral("0"), state);
    Label37 = new QLabel(QStringLiteral("0"), state);
    // Room for a five-digit row count, so "Celkem" never runs into the position.
    for (QLabel* l : { Label34, Label37 })
        l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 4);
    auto* pos = new QHBoxLayout;
    pos->addWidget(new QLabel(QStringLiteral("Pozice: "), state));
    pos->addWidget(Label34);
    pos->addWidget(new QLabel(QStringLiteral("Celkem: "), state));
    pos->addWidget(Label37);
    pos->addStretch(1);
    sv->addLayout(pos);
    auto* capacity = new QHBoxLayout;
    capacity->addWidget(new QLabel(QStringLiteral("Počet řádků"), state));
    capacity->addWidget(ComboBox9);
    capacity->addStretch(1);
    sv->addLayout(capacity);
    // Hands the version arrows and labels and the position and count labels to the base, which
    // keeps them up to date.
    setStateControls({ Button13, Button17, Label51, Label54, Label56 }, Label34, Label37);
    connect(Button13, &QPushButton::clicked, this, &TTierClipboardTab::Button13Click);
    connect(Button17, &QPushButton::clicked, this, &TTierClipboardTab::Button17Click);

    // "  Výhry  ": the tier totals with the recount, the gauge over them while it runs.
    GroupBox8 = new QGroupBox(ClipboardWinsCaption, page);
    auto* wins = new QGridLayout(GroupBox8);
    // Three tiers per layout row, each a label and an edit: tier t goes to row (t - 1) / 3 and
    // columns 2·((t - 1) % 3) and the one after, so tier 4 sits at row 1, columns 0 and 1; rows 2
    // and 3 hold the recount button and the gauge.
    for (int t = 1; t <= TierCount(Rule); ++t) {
        auto* e = new QLineEdit(GroupBox8);
        e->setReadOnly(true);
        e->setFixedWidth(52);
        TierEdits.push_back(e);
        wins->addWidget(new QLabel(QStringLiteral("%1.").arg(t), GroupBox8), (t - 1) / 3, 2 * ((t - 1) % 3));
        wins->addWidget(e, (t - 1) / 3, 2 * ((t - 1) % 3) + 1);
    }
    Button12 = new QPushButton(QStringLiteral("Přepočítat"), GroupBox8);
    // Hidden until setTierEditsVisible(false) shows it in place of the tier edits.
    PB3 = MakeGauge(GroupBox8, QStringLiteral("navy"));
    PB3->setTextVisible(false);
    PB3->hide();
    wins->addWidget(Button12, 2, 0, 1, 6);
    wins->addWidget(PB3, 3, 0, 1, 6);
    connect(Button12, &QPushButton::clicked, this, &TTierClipboardTab::Button12Click);

    // The sum filter, in the window's group of the period's sum figures.
    QGroupBox* sums = host_.sumGroup;
    if (!sums)
        sums = new QGroupBox(QStringLiteral("  Součty čísel šestice (Suma)  "), page);
    Edit6 = new QLineEdit(sums);
    Edit7 = new QLineEdit(sums);
    for (QLineEdit* e : { Edit6, Edit7 }) {
        // At most three digits; the filter hands keys to filterKey and leaving the edit to
        // filterExit.
        e->setMaxLength(3);
        e->setFixedWidth(40);
        PasteDigitsOnly(e);
        e->installEventFilter(this);
    }
    CheckBox11 = new QCheckBox(QStringLiteral("Vyřadit"), sums);
    Button14 = new QPushButton(QStringLiteral("Použít"), sums);
    auto* from = new QLabel(QStringLiteral("od"), sums);
    AddRow(sums, from, Edit6);
    AddRow(sums, new QLabel(QStringLiteral("do"), sums), Edit7);
    AddRow(sums, CheckBox11, Button14);
    connect(Button14, &QPushButton::clicked, this, &TTierClipboardTab::Button14Click);

    // "  Čísla ve schránce ".
    auto* numbers = new QGroupBox(QStringLiteral("  Čísla ve schránce "), page);
    auto* nl = new QGridLayout(numbers);
    // One two-digit edit per number of the row, all in layout row 0.
    for (int i = 0; i < n; ++i) {
        auto* e = new QLineEdit(numbers);
        e->setMaxLength(2);
        e->setFixedWidth(28);
        PasteDigitsOnly(e);
        e->installEventFilter(this);
        NumberEdits.push_back(e);
        nl->addWidget(e, 0, i);
    }
    CheckBox1 = new QCheckBox(QStringLiteral("Společně"), numbers);
    CheckBox10 = new QCheckBox(QStringLiteral("Vyřadit"), numbers);
    Button16 = new QPushButton(QStringLiteral("Použít"), numbers);
    nl->addWidget(CheckBox1, 1, 0, 1, 3);
    nl->addWidget(CheckBox10, 1, 3, 1, 3);
    nl->addWidget(Button16, 2, 0, 1, n);
    connect(Button16, &QPushButton::clicked, this, &TTierClipboardTab::Button16Click);

    // The even:odd filter, in the window's legend group.
    QGroupBox* ratio = host_.ratioGroup;
    if (!ratio)
        ratio = new QGroupBox(QStringLiteral("  Poměr sudých a lichých čísel  "), page);
    // The parity boxes belong to the host; box k counts rows with k odd numbers (see
    // CheckBox9Click and Button15Click).
    RatioBoxes = host_.ratioBoxes;
    for (QCheckBox* b : RatioBoxes)
        b->setEnabled(true);
    CheckBox12 = new QCheckBox(QStringLiteral("Vyřadit"), ratio);
    Button15 = new QPushButton(QStringLiteral("Použít"), ratio);
    Label52 = new QLabel(ratio);
    // The host's toggle switches the box captions between counts and percentages.
    if (host_.ratioToggle)
        connect(host_.ratioToggle, &QCheckBox::clicked, this, &TTierClipboardTab::CheckBox9Click);
    AddRow(ratio, CheckBox12, Button15);
    AddRow(ratio, new QLabel(QStringLiteral("Poměr na akt. větě"), ratio), Label52);
    connect(Button15, &QPushButton::clicked, this, &TTierClipboardTab::Button15Click);

    // "  Třídit schránku dle ".
    auto* sort = new QGroupBox(QStringLiteral("  Třídit schránku dle "), page);
    auto* so = new QGridLayout(sort);
    // Buttons 0..n-1 sort by a number position, n by the sum and n + 1 by the wins; Button18Click
    // reads the index this way.
    for (int i = 1; i <= n; ++i) {
        auto* r = new QRadioButton(QString::number(i), sort);
        SortButtons.push_back(r);
        so->addWidget(r, 0, i - 1);
    }
    SortButtons.push_back(new QRadioButton(QStringLiteral("Sumy"), sort));
    SortButtons.push_back(new QRadioButton(QStringLiteral("výhry násobků"), sort));
    // The second half spans the rest of the number columns: five of them leave "výhry násobků" too little in three.
    so->addWidget(SortButtons[size_t(n)], 1, 0, 1, 2);
    // For n = 5 it spans columns 2 to 4.
    so->addWidget(SortButtons[size_t(n + 1)], 1, 2, 1, n - 2);
    CheckBox14 = new QCheckBox(QStringLiteral("Sestupně"), sort);
    Button18 = new QPushButton(QStringLiteral("Třídit"), sort);
    so->addWidget(CheckBox14, 2, 0, 1, 2);
    so->addWidget(Button18, 2, 2, 1, n - 2);
    connect(Button18, &QPushButton::clicked, this, &TTierClipboardTab::Button18Click);

    // The state group goes to the top of the side column; the others are appended below what is
    // already there.
    side->insertWidget(0, state);
    side->addWidget(GroupBox8);
    if (!host_.sumGroup)
        side->addWidget(sums);
    side->addWidget(numbers);
    if (!host_.ratioGroup)
        side->addWidget(ratio);
    side->addWidget(sort);
}

void TTierClipboardTab::buildMenu()
{
    // The item order depends on the game: emptyAfterReports moves "Vyprázdnit schránku" between
    // the reports and the file commands.
    const GameTexts& t = TextsOf(host_.game);
    PMenu = new QMenu(StringGrid3);
    Zadnnovchsel1 = PMenu->addAction(QString::fromUtf8(t.newRows));
    Zmnavybranhodku1 = PMenu->addAction(QString::fromUtf8(t.changeRow));
    Vymazndku1 = PMenu->addAction(QString::fromUtf8(t.deleteRow));
    Vyprzdnitschrnku1 = new QAction(QStringLiteral("Vyprázdnit schránku       Ctrl + Del"), PMenu);
    // Sportka: right after the row commands.
    if (!t.emptyAfterReports)
        PMenu->addAction(Vyprzdnitschrnku1);
    PMenu->addSeparator();
    Naplnitnodn1 = PMenu->addAction(QStringLiteral("Naplnit náhodně"));
    Vhraestice1 = PMenu->addAction(QString::fromUtf8(t.rowWins));
    QMenu* overview = PMenu->addMenu(QStringLiteral("Ukaž denní přehled výher"));
    Pehledvher1 = overview->menuAction();
    Kombinace1 = overview->addAction(QString::fromUtf8(t.rowReportItem));
    Schrnky1 = overview->addAction(QStringLiteral("Schránky"));
    overview->addSeparator();
    // Without a host checkbox the tab makes its own, checked and owned by the tab, and keeps it in
    // host_, so the daily reports can always read host_.allDays.
    if (!host_.allDays) {
        host_.allDays = new QAction(QStringLiteral("Ukládat i nevýherní datumy"), this);
        host_.allDays->setCheckable(true);
        host_.allDays->setChecked(true);
    }
    overview->addAction(host_.allDays);
    PMenu->addSeparator();
    if (t.emptyAfterReports) {
        PMenu->addAction(Vyprzdnitschrnku1);
        PMenu->addSeparator();
    }
    Uloitschrnku1 = PMenu->addAction(QStringLiteral("Uložit schránku"));
    Nahrtschrnku1 = PMenu->addAction(QStringLiteral("Nahrát schránku"));
    QMenu* exports = PMenu->addMenu(QStringLiteral("&Export schránky do"));
    souboruTXT1 = exports->addAction(QStringLiteral("souboru *.TXT"));
    souboruDBF1 = exports->addAction(QStringLiteral("souboru *.DBF"));
    PMenu->addSeparator();
    Vsaditestici1 = PMenu->addAction(QString::fromUtf8(t.betRow));
    Vsaditcelouschrnku1 = PMenu->addAction(QStringLiteral("Vsadit celou schránku"));
    PMenu->addSeparator();
    Tiskschrnky1 = PMenu->addAction(QStringLiteral("Tisk schránky"));

    connect(Zadnnovchsel1, &QAction::triggered, this, &TTierClipboardTab::Zadnnovchsel1Click);
    connect(Zmnavybranhodku1, &QAction::triggered, this, &TTierClipboardTab::Zmnavybranhodku1Click);
    connect(Vsaditestici1, &QAction::triggered, this, &TTierClipboardTab::Vsaditestici1Click);
    connect(Vsaditcelouschrnku1, &QAction::triggered, this, &TTierClipboardTab::Vsaditcelouschrnku1Click);
    connect(Vymazndku1, &QAction::triggered, this, &TTierClipboardTab::Vymazndku1Click);
    connect(Vyprzdnitschrnku1, &QAction::triggered, this, &TTierClipboardTab::Vyprzdnitschrnku1Click);
    connect(Naplnitnodn1, &QAction::triggered, this, &TTierClipboardTab::Naplnitnodn1Click);
    connect(Vhraestice1, &QAction::triggered, this, &TTierClipboardTab::Vhraestice1Click);
    connect(Kombinace1, &QAction::triggered, this, &TTierClipboardTab::Kombinace1Click);
    connect(Schrnky1, &QAction::triggered, this, &TTierClipboardTab::Schrnky1Click);
    connect(Uloitschrnku1, &QAction::triggered, this, &TTierClipboardTab::Uloitschrnku1Click);
    connect(Nahrtschrnku1, &QAction::triggered, this, &TTierClipboardTab::Nahrtschrnku1Click);
    // Mode 1 writes TXT and mode 2 DBF (see ExportClipboard).
    connect(souboruTXT1, &QAction::triggered, this, [this] { ExportClipboard(1); });
    connect(souboruDBF1, &QAction::triggered, this, [this] { ExportClipboard(2); });
    connect(Tiskschrnky1, &QAction::triggered, this, &TTierClipboardTab::Tiskschrnky1Click);
}

// ---------------------------------------------------------------------------------------------
// The grid

ClipboardRecord TTierClipboardTab::readRow(int r) const
{
    // A cell outside 1..topNumber, or one that is not a number (toInt gives 0), becomes 0; Count
    // is n only when the first number is non-zero.
    const int n = Shape.numbers;
    ClipboardRecord rec;
    for (int c = 0; c < n; ++c) {
        const int v = GridCellText(StringGrid3, r, c).toInt();
        rec.Numbers[size_t(c)] = uint8_t(v >= 1 && v <= Shape.topNumber ? v : 0);
    }
    if (rec.Numbers[0])
        rec.Count = uint8_t(n);
    rec.Suma = int16_t(GridCellText(StringGrid3, r, n).toInt());
    rec.WinText = GridCellText(StringGrid3, r, n + 1);
    return rec;
}

void TTierClipboardTab::writeRow(int r, const ClipboardRecord& rec)
{
    // A row that holds no number is shown with all of its cells empty, and a number 0 as an empty
    // cell.
    QTableWidget* g = StringGrid3;
    const int n = Shape.numbers;
    const bool holds = HoldsNumber(rec);
    for (int c = 0; c < n; ++c)
        SetGridCellText(g, r, c, holds && rec.Numbers[size_t(c)] ? QString::number(rec.Numbers[size_t(c)]) : QString());
    SetGridCellText(g, r, n, holds ? QString::number(rec.Suma) : QString());
    SetGridCellText(g, r, n + 1, holds ? rec.WinText : QString());
}

void TTierClipboardTab::setStatus(const QString& text)
{
    GameWindow* game = OpenGameWindow();
    // The host's status bar comes first, then that of the open game window; without either the
    // text is not shown.
    TStatusBar* bar = host_.statusBar ? host_.statusBar : game ? game->GameStatusBar() : nullptr;
    if (bar)
        bar->showNow(0, text);
}

// ---------------------------------------------------------------------------------------------
// Versions and state

void TTierClipboardTab::UkazPomer()
{
    // The empty clipboard has no row to show a ratio of.
    if (IsEmpty()) {
        // The label is cleared for an empty clipboard.
        Label52->clear();
        return;
    }
    // With no selection the first row's ratio is shown.
    const int r = std::max(SelectedRow(), 0);
    int even = 0;
    for (int c = 0; c < Shape.numbers; ++c) {
        // Any cell that is not a small whole number clears the label; otherwise it reads even:odd,
        // e.g. "4:2" for a Sportka row with four even numbers.
        const std::optional<int> v = SmallWholeNumber(GridCellText(StringGrid3, r, c));
        if (!v) {
            Label52->clear();
            return;
        }
        even += *v % 2 == 0;
    }
    Label52->setText(QStringLiteral("%1:%2").arg(even).arg(Shape.numbers - even));
}

void TTierClipboardTab::ComboBox9Change()
{
    // Combo index i stands for (i + 1) · 1000 rows: index 2 stores 3000; the choice is stored only
    // when there are settings.
    if (Settings)
        Settings->Schranka = (ComboBox9->currentIndex() + 1) * 1000;
    StringGrid3->setFocus();
}

// ---------------------------------------------------------------------------------------------
// Rows

bool TTierClipboardTab::AppendToClipboard(std::vector<int> numbers, bool replaceSelected)
{
    // Refuses with a beep a row that is not n distinct numbers of the range, or one whose
    // combination is already held.
    const int n = Shape.numbers;
    if (!IsFullTierRow(Shape, numbers)) {
        Beep();
        return false;
    }
    std::sort(numbers.begin(), numbers.end());
    // The sorted numbers fill a 10-byte key, padded with zeros beyond n, for FindSameCombination.
    std::array<uint8_t, 10> key {};
    for (int i = 0; i < n; ++i)
        key[size_t(i)] = uint8_t(numbers[size_t(i)]);
    ClipboardRows rows = GridRows();
    if (FindSameCombination(rows, key, n) >= 0) {
        Beep();
        return false;
    }
    const ClipboardRecord rec = MakeSumRecord(numbers);
    if (replaceSelected) {
        // Replacing needs a selected row; without one nothing changes and there is no beep.
        const int r = SelectedRow();
        if (r < 0)
            return false;
        rows[size_t(r)] = rec;
    } else {
        // A negative result means there is no room; the rows are cut to the held count so the new
        // row follows the last held one.
        const int held = heldWithRoom(2);
        if (held < 0)
            return false;
        rows.resize(size_t(held));
        rows.push_back(rec);
    }
    // Taken before SetGridRows so a replaced row stays selected; an appended row becomes the
    // current one.
    const int current = SelectedRow();
    SetGridRows(rows);
    StringGrid3->setCurrentCell(replaceSelected ? current : int(rows.size()) - 1, 0);
    return true;
}

void TTierClipboardTab::Vymazndku1Click()
{
    const int r = SelectedRow();
    // Refuses with a beep when there is no selection or when the only row is that of an empty
    // clipboard.
    if (r < 0 || (r == 0 && IsEmpty())) {
        Beep();
        StavSchr();
        return;
    }
    SetScreenCursor(crHourGlass);
    DeleteClipboardRow();
    PRSR();
    // After the delete, the tier totals are cleared once the row now selected (row 0 when none) is
    // empty.
    if (GridCellText(StringGrid3, std::max(SelectedRow(), 0), 0).isEmpty())
        clearTierEdits();
    StavSchr();
    SetScreenCursor(crDefault);
}

void TTierClipboardTab::DeleteClipboardRow()
{
    const int r = SelectedRow();
    if (r < 0)
        return;
    // A result of 0 from removeRow clears the tier totals and the ratio label as well.
    if (removeRow(r) == 0) {
        clearTierEdits();
        Label52->clear();
    }
}

bool TTierClipboardTab::InsertChosenRow(const std::vector<int>& numbers)
{
    // Refuses only when the held rows are already more than the capacity.
    if (HeldRows() > Capacity()) {
        ShowClipboardFullMessage();
        return false;
    }
    // A negative answer cancels; 0 means the chosen row replaces the held ones.
    const int after = AskOverwriteOrAppend(IsEmpty(), HeldRows());
    if (after < 0)
        return false;
    return PutChosenRow(numbers, after == 0);
}

bool TTierClipboardTab::PutChosenRow(const std::vector<int>& numbers, bool replace)
{
    if (!IsFullTierRow(Shape, numbers)) {
        Beep();
        return false;
    }
    // Overwriting, or an empty clipboard, starts from no rows; otherwise the row is appended after
    // the held ones, and a list that already fills the capacity is refused.
    ClipboardRows rows = replace || IsEmpty() ? ClipboardRows {} : GridRows();
    if (int(rows.size()) >= Capacity()) {
        ShowClipboardFullMessage();
        return false;
    }
    rows.push_back(MakeSumRecord(numbers));
    SetGridRows(rows);
    PRSR();
    return true;
}

int TTierClipboardTab::InsertRows(const ClipboardRows& source, Progress* progress)
{
    // After the rows shown: a version longer than a lowered capacity would put the new rows where
    // the grid never shows them and the next change would drop them.
    const int o = AskOverwriteOrAppend(IsEmpty(), std::min(Versions.count(Versions.ShownVersion), GridRowCount()));
    if (o < 0)
        return -1;
    HourGlass busy;
    ClipboardRows rows;
    // o rows stay in front, so room is what the capacity leaves after them: capacity 1000 and o =
    // 990 allow 10 rows, and an o beyond the capacity allows none.
    const int room = std::max(0, Capacity() - o);
    const int n = int(source.size());
    if (progress)
        progress->setMaximum(n);
    int put = 0;
    // Source rows that are not a full row of distinct numbers are skipped and do not use up room;
    // progress follows the source index, so it can stop short of its maximum when room runs out.
    for (int i = 0; i < n && put < room; ++i) {
        const ClipboardRecord& in = source[size_t(i)];
        const std::vector<int> numbers(in.Numbers.begin(), in.Numbers.begin() + Shape.numbers);
        if (IsFullTierRow(Shape, numbers)) {
            rows.push_back(MakeSumRecord(numbers));
            ++put;
        }
        if (progress)
            progress->setPosition(i + 1);
    }
    // Returns the count put, or -1 when the question was cancelled.
    putRows(o, rows);
    return put;
}

void TTierClipboardTab::Zadnnovchsel1Click()
{
    // Does nothing when the host offers no entry; 0 asks for a new row and 1
    // (Zmnavybranhodku1Click) for a change to the selected one.
    if (!host_.manualEntry)
        return;
    host_.manualEntry(0);
    // The entry may have added nothing; the store step runs all the same.
    PRSR();
    UkazPomer();
}

bool TTierClipboardTab::selectedRowHolds(bool offered) const
{
    const int r = SelectedRow();
    // Beeps and refuses when the host does not offer the command, nothing is selected, or the
    // selected row's first cell is empty.
    if (!offered || r < 0 || GridCellText(StringGrid3, r, 0).isEmpty()) {
        Beep();
        return false;
    }
    return true;
}

void TTierClipboardTab::Zmnavybranhodku1Click()
{
    if (!selectedRowHolds(bool(host_.manualEntry)))
        return;
    host_.manualEntry(1);
    PRSR();
}

void TTierClipboardTab::Vsaditestici1Click()
{
    // 99 bets the selected row; 88 (Vsaditcelouschrnku1Click) bets the whole clipboard, and both
    // need a held, selected row.
    if (selectedRowHolds(bool(host_.bet)))
        host_.bet(99);
}

void TTierClipboardTab::Vsaditcelouschrnku1Click()
{
    if (selectedRowHolds(bool(host_.bet)))
        host_.bet(88);
}

void TTierClipboardTab::Vyprzdnitschrnku1Click()
{
    // The tier totals and the ratio label are cleared only when the clipboard was emptied; the
    // state and the cursor are reset in either case.
    if (emptyAfterAsking()) {
        clearTierEdits();
        Label52->clear();
    }
    StavSchr();
    SetScreenCursor(crDefault);
}

void TTierClipboardTab::adjustMenu(bool holds)
{
    // Random fill and load are always on; the rest need the host's callback and, except for new
    // rows, a held row.
    Naplnitnodn1->setEnabled(true);
    Nahrtschrnku1->setEnabled(true);
    // Entry and bets only where the game window offers them.
    Zadnnovchsel1->setEnabled(bool(host_.manualEntry));
    Zmnavybranhodku1->setEnabled(holds && host_.manualEntry);
    Vsaditestici1->setEnabled(holds && host_.bet);
    Vsaditcelouschrnku1->setEnabled(holds && host_.bet);
    Tiskschrnky1->setEnabled(holds && host_.print);
}

void TTierClipboardTab::otherGridKey(int key)
{
    // Enter changes the selected row and Insert adds new ones; ownsGridKey claims these keys only
    // while the host offers entry.
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        Zmnavybranhodku1Click();
    else if (key == Qt::Key_Insert)
        Zadnnovchsel1Click();
}

bool TTierClipboardTab::eventFilter(QObject* watched, QEvent* event)
{
    // Every grid event goes to gridEvent; the sum and number edits get key presses through
    // filterKey and leaving through filterExit; all other events go on to QObject.
    if (watched == StringGrid3)
        return gridEvent(event);
    auto* edit = qobject_cast<QLineEdit*>(watched);
    const bool filterEdit = edit
        && (edit == Edit6 || edit == Edit7
            || std::find(NumberEdits.begin(), NumberEdits.end(), edit) != NumberEdits.end());
    if (filterEdit) {
        if (event->type() == QEvent::KeyPress) {
            // The result of filterKey decides whether the key is consumed.
            return filterKey(edit, *static_cast<QKeyEvent*>(event));
        }
        if (UserLeftEdit(event))
            filterExit(edit);
    }
    return QObject::eventFilter(watched, event);
}

bool TTierClipboardTab::ownsGridKey(int key) const
{
    return host_.manualEntry && (key == Qt::Key_Insert || key == Qt::Key_Return || key == Qt::Key_Enter);
}

bool TTierClipboardTab::takeGridKey(const QKeyEvent& k)
{
    // The popup's single-key shortcuts act by the same rules as its items.
    if (k.modifiers() != Qt::NoModifier)
        return false;
    // Run first so the enabled check below sees the same state the popup would show; N fills
    // randomly, V shows the row's wins, U saves, H loads and S bets the row.
    PMenuPopup();
    const std::pair<int, QAction*> keys[] = { { Qt::Key_N, Naplnitnodn1 }, { Qt::Key_V, Vhraestice1 },
        { Qt::Key_U, Uloitschrnku1 }, { Qt::Key_H, Nahrtschrnku1 }, { Qt::Key_S, Vsaditestici1 } };
    for (const auto& [key, action] : keys)
        if (k.key() == key) {
            if (action->isEnabled())
                action->trigger();
            // A matching key is consumed even when its item is disabled.
            return true;
        }
    return false;
}

bool TTierClipboardTab::filterKey(QLineEdit* edit, const QKeyEvent& key)
{
    // Enter is always consumed: from Edit6 it moves to Edit7 and from Edit7 to Button14, in both
    // cases only when the edit holds text; a number edit moves on through FocusAfterFilterEdit,
    // with Button16 after the last.
    if (IsEnterKey(key)) {
        if (edit == Edit6) {
            if (!edit->text().isEmpty())
                Edit7->setFocus(Qt::TabFocusReason);
        } else if (edit == Edit7) {
            if (!edit->text().isEmpty())
                Button14->setFocus(Qt::TabFocusReason);
        } else {
            FocusAfterFilterEdit(NumberEdits, edit, Button16);
        }
        return true;
    }
    // A typed non-digit beeps and is consumed; any other key goes on to the edit.
    if (!TypesNonDigit(key))
        return false;
    Beep();
    return true;
}

void TTierClipboardTab::filterExit(QLineEdit* edit)
{
    const QString t = edit->text();
    if (edit == Edit6 || edit == Edit7) {
        // A sum bound of "0" or "00" is cleared and the focus goes back to the edit.
        if (t == QStringLiteral("0") || t == QStringLiteral("00")) {
            edit->clear();
            edit->setFocus();
        }
        return;
    }
    // Leaving a number edit is checked against the game's top number by NumberEditLeft.
    NumberEditLeft(edit, Shape.topNumber);
}

// ---------------------------------------------------------------------------------------------
// Random fill, filters and sort

void TTierClipboardTab::CheckBox9Click()
{
    // Needs both the host toggle and settings; when checked, the boxes show counts and the toggle
    // offers percentages.
    QCheckBox* toggle = host_.ratioToggle;
    if (!toggle || !Settings)
        return;
    const bool values = toggle->isChecked();
    toggle->setText(values ? QStringLiteral("Zobrazit procenta") : QStringLiteral("Zobrazit hodnoty"));
    const int n = Shape.numbers;
    // Pomer[1 + k]: the period's draws with k odd numbers.
    const auto count = [](int k) { return int64_t(Settings->Pomer[size_t(std::clamp(1 + k, 0, 7))]); };
    int64_t total = 0;
    for (int k = 0; k <= n; ++k)
        total += count(k);
    // With no draws counted the divisor becomes 1, so every percentage reads 0 instead of dividing
    // by zero.
    if (total == 0)
        total = 1;
    for (int k = 0; k < int(RatioBoxes.size()) && k <= n; ++k) {
        // Box k reads "(n - k):k (figure)": a Sportka box with k = 2 and 120 of 1000 draws shows
        // "4:2 (120)" or "4:2 (12%)".
        const QString figure = values ? QString::number(count(k)) : CutPercentText(count(k), total) + QLatin1Char('%');
        RatioBoxes[size_t(k)]->setText(QStringLiteral("%1:%2 (").arg(n - k).arg(k) + figure + QLatin1Char(')'));
    }
}

void TTierClipboardTab::Naplnitnodn1Click()
{
    // A negative result of heldWithRoom means there is no room for a random row.
    const int held = heldWithRoom(1);
    if (held < 0)
        return;
    const std::optional<int> asked = askRandomRowCount(held);
    // A count below 1 adds nothing.
    if (!asked || *asked < 1)
        return;
    SetScreenCursor(crHourGlass);
    // The count asked is cut to the room left: capacity 1000, 990 held and 50 asked give 10 new
    // rows.
    const int added = std::min(*asked, Capacity() - held);
    ClipboardRows rows;
    for (int i = 0; i < added; ++i)
        rows.push_back(RandomClipboardRow(Shape, 0, Rng));
    putRows(held, rows);
    PRSR();
    StavSchr();
    SetScreenCursor(crDefault);
}

void TTierClipboardTab::Button14Click()
{
    // Both bounds must be small whole numbers and the clipboard must hold rows, otherwise nothing
    // happens; the drop flag goes both to the match and to applyFilter.
    const std::optional<int> from = SmallWholeNumber(Edit6->text());
    const std::optional<int> to = SmallWholeNumber(Edit7->text());
    if (!from || !to || IsEmpty())
        return;
    const bool drop = CheckBox11->isChecked();
    applyFilter(MatchSumFilter(shownRows(), *from, *to, drop), drop);
}

void TTierClipboardTab::Button16Click()
{
    // The "Společně" and "Vyřadit" boxes go to the shared number filter.
    applyNumberFilter(NumberEdits, CheckBox1->isChecked(), CheckBox10->isChecked());
}

void TTierClipboardTab::Button15Click()
{
    if (IsEmpty())
        return;
    // Box i stands for n - i even numbers ("6:0" first).
    std::array<bool, 11> evens {};
    // evens is indexed by the count of even numbers: for Sportka box 0 ("6:0") sets evens[6] and
    // box 6 sets evens[0]; 11 entries cover up to ten numbers.
    for (size_t i = 0; i < RatioBoxes.size() && i <= size_t(Shape.numbers); ++i)
        evens[size_t(Shape.numbers) - i] = RatioBoxes[i]->isChecked();
    applyFilter(MatchParityFilter(shownRows(), evens), CheckBox12->isChecked());
}

void TTierClipboardTab::Button18Click()
{
    // The last checked button wins; with none checked, or an empty clipboard, nothing is sorted.
    int key = -1;
    for (size_t i = 0; i < SortButtons.size(); ++i)
        if (SortButtons[i]->isChecked())
            key = int(i);
    if (key < 0 || IsEmpty())
        return;
    SetScreenCursor(crHourGlass);
    setStatus(SortingClipboardText);
    ClipboardOrder order;
    // Position buttons map to positions 1..n; button n sorts by the sum and button n + 1 by the
    // wins.
    if (key < Shape.numbers)
        order.position = key + 1;
    else
        order.kind = key == Shape.numbers ? ClipboardOrder::Sum : ClipboardOrder::Win;
    // The shown rows are sorted, written back and stored; the status bar shows
    // SortingClipboardText during the sort and the game's text afterwards.
    ClipboardRows rows = shownRows();
    SortClipboardRows(rows, order, CheckBox14->isChecked());
    SetGridRows(rows);
    PRSR();
    StringGrid3->setFocus();
    setStatus(QString::fromUtf8(TextsOf(host_.game).sortDone));
    SetScreenCursor(crDefault);
}

// ---------------------------------------------------------------------------------------------
// Wins over the draw history

void TTierClipboardTab::clearTierEdits()
{
    for (QLineEdit* e : TierEdits)
        e->clear();
}

void TTierClipboardTab::setTierEditsVisible(bool on)
{
    // Off shows the gauge in place of the tier edits and the recount button; on puts them back.
    PB3->setVisible(!on);
    for (QLineEdit* e : TierEdits)
        e->setVisible(on);
    Button12->setVisible(on);
}

std::optional<DrawList> TTierClipboardTab::drawsWithGauge()
{
    // No draws without the host's source, and an empty draw list counts as none too, so callers
    // stop.
    if (!host_.periodDraws)
        return std::nullopt;
    // The caption tells of a rebuild only: a fresh cache is read without one.
    if (Settings
        && PeriodCacheDue(host_.game, DrawCacheStale(*Settings, host_.game), PeriodDrawCount(*Settings, host_.game))) {
        GroupBox8->setTitle(ClipboardWinsPreparingCaption);
        GroupBox8->repaint();
    }
    GaugeProgress progress(PB3, true, true);
    std::optional<DrawList> draws;
    {
        // The guard restores the caption and hides the gauge however periodDraws ends, even by an
        // exception.
        auto restore = qScopeGuard([this] {
            GroupBox8->setTitle(ClipboardWinsCaption);
            PB3->hide();
        });
        draws = host_.periodDraws(progress);
    }
    if (draws && draws->empty())
        return std::nullopt;
    return draws;
}

void TTierClipboardTab::Button12Click()
{
    if (IsEmpty())
        return;
    // The rows are taken before the draws are fetched, and the recount fills in each one's win
    // text.
    ClipboardRows rows = GridRows();
    const std::optional<DrawList> draws = drawsWithGauge();
    if (!draws)
        return;
    withGauge([&](Progress& progress) {
        // Each row's win text comes from its best tier, and tier edit t gets the total for its
        // tier.
        const TierRecount r = RecountClipboardTiers(Rule, rows, *draws, progress);
        for (size_t i = 0; i < rows.size(); ++i)
            rows[i].WinText = TierWinText(r.bestTier[i]);
        for (size_t t = 0; t < TierEdits.size(); ++t)
            TierEdits[t]->setText(QString::number(r.totals[t]));
        SetGridRows(rows);
        PRSR();
    });
}

void TTierClipboardTab::withGauge(const std::function<void(Progress&)>& work)
{
    // The guard puts the tier edits back and resets the cursor on any exit from work, an exception
    // included.
    SetScreenCursor(crHourGlass);
    auto restore = qScopeGuard([this] {
        setTierEditsVisible(true);
        SetScreenCursor(crDefault);
    });
    setTierEditsVisible(false);
    GaugeProgress progress(PB3, true, true);
    work(progress);
}

std::optional<std::pair<ClipboardRecord, DrawList>> TTierClipboardTab::selectedRowAndDraws()
{
    const int r = SelectedRow();
    // Needs a held clipboard and a selected row, then the period's draws.
    if (IsEmpty() || r < 0)
        return std::nullopt;
    const ClipboardRecord row = GridRows()[size_t(r)];
    std::optional<DrawList> draws = drawsWithGauge();
    if (!draws)
        return std::nullopt;
    return std::make_pair(row, std::move(*draws));
}

void TTierClipboardTab::Vhraestice1Click()
{
    const auto input = selectedRowAndDraws();
    if (!input)
        return;
    SetScreenCursor(crHourGlass);
    // The selected row's count of wins per tier over the draws, told in a message box.
    const TierCounts counts = RowTierCounts(Rule, input->first, input->second);
    SetScreenCursor(crDefault);
    MessageDlg(RowTierMessage(Rule, counts), MsgType::Information, mbOK);
}

void TTierClipboardTab::Kombinace1Click()
{
    const auto input = selectedRowAndDraws();
    if (!input)
        return;
    const GameTexts& t = TextsOf(host_.game);
    // The report is written to the game's file in the program folder and shown only when the write
    // succeeded; the status is set to the done text either way.
    const QString file = ProgramFile(QString::fromUtf8(t.rowReport));
    SetScreenCursor(crHourGlass);
    const QString text = RowDailyReport(Rule, input->first, input->second, host_.allDays->isChecked());
    setStatus(ViewingWinsText);
    const bool written = WriteReport(file, text);
    SetScreenCursor(crDefault);
    if (written)
        ShowTextReport(file, CombinationWinsTitle);
    setStatus(QString::fromUtf8(t.reportDone));
}

void TTierClipboardTab::Schrnky1Click()
{
    if (IsEmpty())
        return;
    // The whole clipboard's daily report is built behind the gauge, then written and shown like
    // the single-row report.
    const ClipboardRows rows = GridRows();
    const std::optional<DrawList> draws = drawsWithGauge();
    if (!draws)
        return;
    const GameTexts& t = TextsOf(host_.game);
    const QString file = ProgramFile(QString::fromUtf8(t.clipboardReport));
    QString text;
    withGauge([&](Progress& progress) {
        text = ClipboardDailyReport(Rule, rows, *draws, host_.allDays->isChecked(), progress);
    });
    setStatus(ViewingWinsText);
    if (WriteReport(file, text))
        ShowTextReport(file, ClipboardWinsTitle);
    setStatus(QString::fromUtf8(t.reportDone));
}

// ---------------------------------------------------------------------------------------------
// Files, exports and print

void TTierClipboardTab::Uloitschrnku1Click()
{
    const GameTexts& t = TextsOf(host_.game);
    // An empty path means the dialog was cancelled.
    const QString path = askSaveFile(QString::fromUtf8(t.fileFilter), QString::fromUtf8(t.fileExt));
    if (path.isEmpty())
        return;
    SetScreenCursor(crHourGlass);
    try {
        // Saves the rows of the version shown, as Versions holds them.
        WriteClipboardFile(path, Shape, Versions.rows(Versions.ShownVersion));
    } catch (const std::exception& e) {
        // The cursor is reset before the error box so it does not stay busy while the box is open.
        SetScreenCursor(crDefault);
        MessageDlg(SaveFailedText.arg(path, ErrorText(e)), MsgType::Error, mbOK);
        return;
    }
    SetScreenCursor(crDefault);
}

void TTierClipboardTab::Nahrtschrnku1Click()
{
    const GameTexts& t = TextsOf(host_.game);
    const QString chosen = AskClipboardFile(false, QString::fromUtf8(t.fileFilter), QString::fromUtf8(t.fileExt));
    if (chosen.isEmpty())
        return;
    // The file is checked whole before anything changes; a damaged one is refused with its reason.
    SetScreenCursor(crHourGlass);
    // A file with more than ClipboardMaxRows rows is refused rather than cut.
    const ClipboardFileContent content = ReadClipboardFile(chosen, Shape, ClipboardMaxRows, ClipboardExcess::Refuse);
    SetScreenCursor(crDefault);
    if (!content.ok()) {
        MessageDlg(content.error, MsgType::Error, mbOK);
        return;
    }
    loadRecords(chosen, content.records);
}

void TTierClipboardTab::ExportClipboard(int mode)
{
    // A name gets the extension unless it holds it somewhere: "vyber.2024" becomes "vyber.2024.txt".
    const QString path = askExportFile(mode, AddExtension::WhenNotContained);
    if (path.isEmpty())
        return;
    SetScreenCursor(crHourGlass);
    // Guards run in reverse order, so the scratch table below is restored before the cursor is
    // reset.
    auto cursor = qScopeGuard([] { SetScreenCursor(crDefault); });
    const ClipboardRows rows = GridRows();
    // TXT: the game's header and one line per row, written with WriteReport, which reports its own
    // failure.
    if (mode == 1) {
        WriteReport(path,
            ClipboardExportText(QString::fromUtf8(TextsOf(host_.game).exportHeader), rows,
                [this](const ClipboardRecord& r) { return TierExportLine(Shape, r); }));
        return;
    }
    // DBF needs the host's scratch table; without one the export stops there.
    TTable* out = host_.scratch ? host_.scratch() : nullptr;
    if (!out)
        return;
    // Exceptions from the restore are swallowed so none escapes from the guard's destructor.
    auto back = qScopeGuard([this] {
        if (host_.restoreScratch) {
            try {
                host_.restoreScratch();
            } catch (...) {
            }
        }
    });
    // The same message serves both failure callbacks of WriteDbfExport.
    const auto failed = [&](const QString& cause) { return DbfExportFailedText(path, cause); };
    WriteDbfExport(
        *out, path, TierClipboardDbfFields(Shape.numbers),
        [&](TTable& table) {
            for (const ClipboardRecord& r : rows) {
                // Rows without numbers are skipped; each row gets C1..Cn and Suma, and Vyhra only
                // when it has a win text.
                if (!HoldsNumber(r))
                    continue;
                table.Append();
                for (int i = 0; i < Shape.numbers; ++i)
                    table.FieldByName(QStringLiteral("C%1").arg(i + 1)).SetAsInteger(r.Numbers[size_t(i)]);
                table.FieldByName(QStringLiteral("Suma")).SetAsInteger(r.Suma);
                if (!r.WinText.isEmpty())
                    table.FieldByName(QStringLiteral("Vyhra")).SetAsFloat(ClipboardWinValue(r.WinText));
                table.Post();
            }
        },
        failed, failed);
}

void TTierClipboardTab::Tiskschrnky1Click()
{
    // Prints the grid's rows only when the clipboard holds rows and the host offers printing.
    if (IsEmpty() || !host_.print)
        return;
    host_.print(GridRows());
}
