/*
 * Shared helpers for the system windows (grid setup, column menu, fitted widths, caption texts)
 * come first, then the full-combination window and its win table. In TFullSystemWindow the user
 * enters up to 20 numbers, a banker count and, in games without a fixed column size, K.
 * UpdateCombinationCount keeps the count captions and the run button in step with those edits.
 * Button2Click builds every K-combination, narrows the rows for the bankers, sets the page count
 * and the clipboard limit, and shows page 1. From the shown page, rows go to the game's tier
 * clipboard, to a bet, or to a TXT or DBF export behind a busy display. TTierVyhry lists the tier
 * wins for n numbers and t bankers.
 */
#include "shell/systems/FullSystemWindow.h"

#include "common/Combinations.h"
#include "platform/Errors.h"
#include "platform/KeyFilter.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "platform/Table.h"
#include "shell/dialogs/NumberEdits.h"
#include "shell/dialogs/WindowRun.h"
#include "shell/game/TierClipboardTab.h"
#include "shell/start/SInit.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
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
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <random>

namespace
{

// The text is trimmed and must be a whole number. For example, " 7 " gives 7, while an empty or
// non-numeric text gives nullopt.
std::optional<int> TierRozpisWhole(const QString& text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

QString TierRozpisExtension(const QString& path, const QString& ext)
{
    // The extension is added only when the path has no suffix. For example, with ext "txt": "a"
    // gives "a.txt", "a." gives "a.txt", and "a.csv" or an empty path stays as it is.
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path.endsWith(QLatin1Char('.')) ? path + ext : path + QLatin1Char('.') + ext;
}

// The export table of the game's clipboard: the numbers, the count or the sum, and Vyhra.
std::vector<DbfField> TierRozpisDbfFields(int numbers, const char* countField)
{
    // The fields are C1..Cn (numeric, width 6), then the count or sum field of the same width,
    // then Vyhra with width 20 and 4 decimals. Six numbers give eight fields.
    std::vector<DbfField> f;
    for (int i = 1; i <= numbers; ++i)
        f.push_back({ QStringLiteral("C%1").arg(i), 'N', 6, 0 });
    f.push_back({ QString::fromUtf8(countField), 'N', 6, 0 });
    f.push_back({ QStringLiteral("Vyhra"), 'N', 20, 4 });
    return f;
}

} // namespace

void SetUpSystemGrid(QTableWidget* grid)
{
    grid->verticalHeader()->setVisible(false);
    grid->verticalHeader()->setDefaultSectionSize(17);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // The vertical scroll bar is always shown, so the width sums elsewhere can add its width
    // unconditionally.
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

QMenu* BuildColumnsMenu(QWidget* owner, QTableWidget* grid, QAction*& insert, QAction*& bet)
{
    auto* menu = new QMenu(owner);
    insert = menu->addAction(QStringLiteral("&Vložit do schránky"));
    insert->setShortcut(Qt::Key_F5);
    // The action is added to the grid with this context, so F5 works only while the grid or a
    // child of it has the focus.
    insert->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    grid->addAction(insert);
    bet = menu->addAction(QStringLiteral("Vsadit &rozpis"));
    PopUpOnRightClick(grid, menu);
    return menu;
}

void PopUpOnRightClick(QTableWidget* grid, QMenu* menu)
{
    // The popup is placed in viewport coordinates. The signal is sent only by grids whose context
    // menu policy is Qt::CustomContextMenu.
    QObject::connect(grid, &QWidget::customContextMenuRequested, menu,
        [grid, menu](const QPoint& at) { menu->popup(grid->viewport()->mapToGlobal(at)); });
}

int FittedColumnWidth(const QTableWidget* grid, int column, int designed, const QStringList& cellTexts)
{
    int width = designed;
    if (grid->horizontalHeaderItem(column))
        width = std::max(width, grid->horizontalHeader()->sectionSizeHint(column));
    // The margin is twice the style's focus-frame margin plus one, plus one. With a 2-pixel frame
    // margin it is 7.
    const int margin = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1) + 1;
    // The width is the largest of the designed width, the header's hint and every cell text plus
    // the margin.
    for (const QString& text : cellTexts)
        width = std::max(width, grid->fontMetrics().horizontalAdvance(text) + margin);
    return width;
}

QString RozpisRunCaption(const QString& kText, int n, int t)
{
    return QStringLiteral("Rozpisy čísel - rozpis ") + kText + QStringLiteral(" z ") + QString::number(n)
        + BankerSuffix(t);
}

QString CombinationCountCaption(uint64_t count)
{
    // The count is right-aligned in a field six characters wide.
    return QStringLiteral("Celkem kombinací %1").arg(qulonglong(count), 6);
}

QString PageCountCaption(int pages)
{
    return QStringLiteral("Celkem stran :            %1").arg(pages, 2);
}

QString ExportSizeQuestion(uint64_t estimate)
{
    // Up to 1,000,000 bytes no question is asked. Larger sizes are shown in thousands, so
    // 2,500,000 reads "2500 Kb".
    if (estimate <= 1000000)
        return {};
    return QStringLiteral("Velikost souboru bude cca. %1 Kb, přesto pokračovat ?").arg(qulonglong(estimate / 1000));
}

QString SystemBetQuestion(int n)
{
    return QStringLiteral("Má se sázka provést systémem %1 čísel ?").arg(n);
}

QString TierWinCaption(int k, int n, int t)
{
    return QStringLiteral("Tabulka výher pro rozpis %1 z %2").arg(k).arg(n) + BankerSuffix(t);
}

// ---------------------------------------------------------------------------------------------
// The full-combination window

TFullSystemWindow::TFullSystemWindow(const FullSystemGame& game, QWidget* parent)
    : GameDialog(parent)
    , Game(game)
{
    HourGlass busy;
    HelpContext = game.helpContext;
    const QString caption = QString::fromUtf8(game.caption);
    setWindowTitle(caption);
    MSOfficeCaption1->setCaption(caption);
    MSOfficeCaption1->setColour(::Game(game.game).captionColour);

    GroupBox1 = new QGroupBox(QString::fromUtf8(game.groupCaption), Body);
    auto* grid = new QGridLayout(GroupBox1);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setSpacing(2);
    for (int i = 0; i < 20; ++i) {
        // The edits are named Edit2..Edit21 and fill two rows of ten. lastLeft_ uses the same
        // numbering.
        QLineEdit* e = MakeNumberEdit(GroupBox1, QStringLiteral("Edit%1").arg(i + 2), 26, this);
        grid->addWidget(e, i / 10, i % 10);
        NumberEdits[size_t(i)] = e;
    }
    // Edit1 and Label1 exist only when the game lets K be chosen. With a fixed column size both
    // stay null, and every later use checks Edit1.
    if (game.columnSize == 0) {
        Label1 = new QLabel(QStringLiteral("Z toho jich padne"), Body);
        Edit1 = new QLineEdit(Body);
        Edit1->setObjectName(QStringLiteral("Edit1"));
    }
    Label7 = new QLabel(QStringLiteral("Tutovek je"), Body);
    Edit22 = new QLineEdit(Body);
    Edit22->setObjectName(QStringLiteral("Edit22"));
    // A null Edit1 is skipped, so only the banker edit is set up in games with a fixed K.
    for (QLineEdit* e : { Edit1, Edit22 }) {
        if (!e)
            continue;
        e->setMaxLength(2);
        e->setFixedWidth(30);
        e->setAlignment(Qt::AlignCenter);
        PasteDigitsOnly(e);
        e->installEventFilter(this);
    }

    Button5 = new QPushButton(QStringLiteral("&Náhodně"), Body);
    Button2 = new QPushButton(QStringLiteral("&Výpočet"), Body);
    Button3 = new QPushButton(QStringLiteral("Vý&hry"), Body);
    Button4 = new QPushButton(QStringLiteral("V&sadit"), Body);
    Button1 = new QPushButton(QStringLiteral("&Opustit"), Body);
    // Run, wins and bet stay disabled until UpdateCombinationCount allows a run and a run has
    // produced rows.
    for (QPushButton* b : { Button2, Button3, Button4 })
        b->setEnabled(false);

    Label2 = new QLabel(QStringLiteral("Celkem kombinací"), Body);
    Label5 = new QLabel(QStringLiteral("Celkem stran"), Body);
    QFont mono(QStringLiteral("Liberation Mono"));
    mono.setStyleHint(QFont::Monospace);
    Label2->setFont(mono);
    Label5->setFont(mono);

    lower_ = new QWidget(Body);
    // Until a run sets ColumnSize, the grid has the fixed size or the largest possible K, so the
    // width computed below covers the widest page.
    StringGrid1 = new QTableWidget(0, game.columnSize > 0 ? game.columnSize : MaxSystemColumnSize, lower_);
    SetUpSystemGrid(StringGrid1);
    StringGrid1->horizontalHeader()->setMinimumSectionSize(18);
    StringGrid1->setToolTip(QStringLiteral("Pravé tlačítko myši = vyvolání skrytého menu"));
    StringGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    Label3 = new QLabel(QStringLiteral("Strana"), lower_);
    Label4 = new QLabel(QStringLiteral("1"), lower_);
    QFont big = font();
    big.setBold(true);
    big.setPointSize(18);
    Label4->setFont(big);
    SpinButton1 = new TSpinButton(lower_);
    // The page arrows stand alone under the big page number: large enough to hit at a glance.
    SpinButton1->SetArrowSize(QSize(30, 20));
    Label6 = new QLabel(lower_);
    Label8 = new QLabel(SystemClipboardProgressText, lower_);
    Label8->setWordWrap(true);
    Gauge = MakeGauge(lower_);
    Label8->hide();
    // The progress label and gauge stay hidden until setBusyDisplay shows them in place of the
    // grid.
    Gauge->hide();

    PMenu = BuildColumnsMenu(this, StringGrid1, Vloitdoschrnky1, Vsaditrozpis1);
    PMenu->addSeparator();
    QMenu* exportMenu = PMenu->addMenu(QString::fromUtf8(game.exportMenuCaption));
    souboruTXT1 = exportMenu->addAction(QStringLiteral("souboru *.TXT"));
    souboruDBF1 = exportMenu->addAction(QStringLiteral("souboru *.DBF"));

    auto* bankers = new QGridLayout;
    // Its own gap: the column it stands in packs its rows without one.
    bankers->setHorizontalSpacing(6);
    if (Edit1) {
        bankers->addWidget(Label1, 0, 0);
        bankers->addWidget(Edit1, 0, 1);
    }
    bankers->addWidget(Label7, 1, 0);
    bankers->addWidget(Edit22, 1, 1);
    bankers->setColumnStretch(2, 1);
    auto* buttons = new QGridLayout;
    buttons->addWidget(Button5, 0, 0);
    buttons->addWidget(Button2, 0, 1);
    buttons->addWidget(Button3, 1, 0);
    buttons->addWidget(Button4, 1, 1);
    buttons->addWidget(Button1, 2, 1);
    auto* counts = new QVBoxLayout;
    counts->setSpacing(0);
    counts->addLayout(bankers);
    counts->addStretch();
    auto* controls = new QHBoxLayout;
    controls->addLayout(counts);
    controls->addStretch();
    controls->addLayout(buttons);

    auto* side = new QVBoxLayout;
    side->addWidget(Label3, 0, Qt::AlignHCenter);
    side->addWidget(Label4, 0, Qt::AlignHCenter);
    side->addWidget(SpinButton1, 0, Qt::AlignHCenter);
    side->addSpacing(12);
    side->addWidget(Label6, 0, Qt::AlignHCenter);
    side->addStretch();
    auto* pageArea = new QVBoxLayout;
    pageArea->addWidget(StringGrid1, 1);
    pageArea->addWidget(Label8);
    pageArea->addWidget(Gauge);
    auto* lowerLayout = new QHBoxLayout(lower_);
    lowerLayout->setContentsMargins(0, 0, 0, 0);
    lowerLayout->addLayout(pageArea, 1);
    lowerLayout->addLayout(side);
    // The page area stays hidden until ShowPage shows it the first time and grows the window to
    // fullHeight_.
    lower_->hide();

    auto* body = new QVBoxLayout(Body);
    body->setContentsMargins(6, 4, 6, 6);
    body->addWidget(GroupBox1);
    body->addLayout(controls);
    body->addWidget(Label2);
    body->addWidget(Label5);
    body->addWidget(lower_, 1);

    connect(Button1, &QPushButton::clicked, this, &TFullSystemWindow::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFullSystemWindow::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TFullSystemWindow::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TFullSystemWindow::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TFullSystemWindow::Button5Click);
    if (Edit1)
        connect(Edit1, &QLineEdit::textChanged, this, &TFullSystemWindow::Edit1Change);
    connect(Edit22, &QLineEdit::textChanged, this, &TFullSystemWindow::Edit22Change);
    connect(SpinButton1, &TSpinButton::UpClick, this, &TFullSystemWindow::SpinButton1UpClick);
    connect(SpinButton1, &TSpinButton::DownClick, this, &TFullSystemWindow::SpinButton1DownClick);
    connect(StringGrid1, &QTableWidget::currentCellChanged, this,
        [this](int row, int, int, int) { Label6->setText(row >= 0 ? QString::number(row + 1) : QString()); });
    connect(Vloitdoschrnky1, &QAction::triggered, this, &TFullSystemWindow::Vloitdoschrnky1Click);
    connect(Vsaditrozpis1, &QAction::triggered, this, &TFullSystemWindow::Button4Click);
    connect(souboruTXT1, &QAction::triggered, this, &TFullSystemWindow::souboruTXT1Click);
    connect(souboruDBF1, &QAction::triggered, this, &TFullSystemWindow::souboruDBF1Click);
    SetEnterButton(this);

    // The grid shows its widest page whole; the window keeps its designed width unless that or a
    // text needs more. It is centred for the full height it takes with a page shown.
    fitColumns();
    int columns = StringGrid1->verticalScrollBar()->sizeHint().width() + 2 * StringGrid1->frameWidth();
    for (int c = 0; c < StringGrid1->columnCount(); ++c)
        columns += StringGrid1->columnWidth(c);
    // The grid's minimum width is its scroll bar, its frames and every column at the initial
    // column count.
    StringGrid1->setMinimumWidth(columns);
    const QSize entry = minimumSizeHint();
    const QSize page = lower_->minimumSizeHint();
    const QMargins bodyMargins = body->contentsMargins();
    // pageWidth is the page area's width plus the body margins plus whatever the window adds
    // around Body.
    const int pageWidth
        = page.width() + bodyMargins.left() + bodyMargins.right() + entry.width() - Body->minimumSizeHint().width();
    // fullHeight_ is at least FullHeight, and at least the entry part plus the page area.
    fullHeight_ = std::max(FullHeight, entry.height() + body->spacing() + page.height());
    setFixedWidth(std::max({ game.windowWidth, entry.width(), pageWidth }));
    // The window is centred for its full height, although at first it is shorter.
    CentreOverGameGrown(this, fullHeight_);
}

void TFullSystemWindow::fitColumns()
{
    // The tenth column starts at 26 pixels and the others at 22. Each is then widened to its
    // header "č.N" and to the game's highest number.
    constexpr int DesignedWidth = 22, TenthColumnWidth = 26;
    QStringList header;
    for (int c = 0; c < StringGrid1->columnCount(); ++c)
        header << QStringLiteral("č.%1").arg(c + 1);
    StringGrid1->setHorizontalHeaderLabels(header);
    const QStringList widest { QString::number(::Game(Game.game).maxNumber) };
    for (int c = 0; c < StringGrid1->columnCount(); ++c)
        StringGrid1->setColumnWidth(
            c, FittedColumnWidth(StringGrid1, c, c == 9 ? TenthColumnWidth : DesignedWidth, widest));
}

std::span<const SystemRow> TFullSystemWindow::PageRows() const
{
    const auto rows = SystemRows();
    // CurrentPage is 1-based, so page p starts at row (p-1)*SystemPageRows. Values below 1 are
    // taken as page 1, and a start past the rows gives an empty span.
    const size_t first = size_t(std::max(CurrentPage - 1, 0)) * SystemPageRows;
    if (first >= rows.size())
        return {};
    // The count is also capped by the grid's row count, so the span never exceeds what is
    // displayed.
    const size_t shown
        = std::min<size_t>({ size_t(SystemPageRows), rows.size() - first, size_t(StringGrid1->rowCount()) });
    return rows.subspan(first, shown);
}

std::optional<int> TFullSystemWindow::ColumnSizeShown() const
{
    if (Game.columnSize > 0)
        return Game.columnSize;
    // A game without a fixed column size always has Edit1, so the pointer is valid here.
    return TierRozpisWhole(Edit1->text());
}

void TFullSystemWindow::showEvent(QShowEvent* e)
{
    GameDialog::showEvent(e);
    // The window where K is chosen starts in its first number edit.
    if (Edit1)
        NumberEdits[0]->setFocus();
}

std::vector<int> TFullSystemWindow::RunNumbers() const
{
    // These are the first EnteredCount edits, which ReadNumberEdits found filled without a gap.
    return { EnteredNumbers.begin(), EnteredNumbers.begin() + EnteredCount };
}

LottoBetSource TFullSystemWindow::LottoSource() const
{
    LottoBetSource source;
    // A system bet sends one row of all entered numbers. A column bet sends each shown page row,
    // cut to ColumnSize.
    source.mode = SystemBet ? LottoBetMode::FullSystem : LottoBetMode::FullColumns;
    source.bankers = BankerCount;
    if (SystemBet) {
        source.rows.push_back(RunNumbers());
    } else {
        for (const SystemRow& row : PageRows())
            source.rows.emplace_back(row.begin(), row.begin() + ColumnSize);
    }
    return source;
}

int TFullSystemWindow::numberEditIndex(QObject* o) const
{
    for (int i = 0; i < 20; ++i)
        if (NumberEdits[size_t(i)] == o)
            return i;
    return -1;
}

bool TFullSystemWindow::eventFilter(QObject* watched, QEvent* event)
{
    const int i = numberEditIndex(watched);
    const bool kEdit = Edit1 && watched == Edit1;
    // Widgets other than the number, K and banker edits go straight to the base filter.
    if (i < 0 && !kEdit && watched != Edit22)
        return GameDialog::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (IsEnterKey(*key)) {
            if (i >= 0)
                numberEditEnter(i);
            else if (kEdit)
                edit1Enter();
            else
                edit22Enter();
            return true;
        }
        // Keys that would type a non-digit beep and are swallowed.
        if (TypesNonDigit(*key)) {
            Beep();
            return true;
        }
    } else if (LeftByUser(event)) {
        // Another program or a context menu taking the focus is no exit: the edit stays as typed.
        if (i >= 0)
            numberEditExit(i);
        else if (kEdit)
            edit1Exit();
        else
            edit22Exit();
    }
    return GameDialog::eventFilter(watched, event);
}

void TFullSystemWindow::ReadNumberEdits()
{
    EnteredCount = 0;
    // Reading stops at the first empty, invalid or out-of-range edit. For example, 3, 7, empty, 12
    // gives EnteredCount 2, and 12 is not entered.
    for (int i = 0; i < 20; ++i) {
        const auto v = TierRozpisWhole(NumberEdits[size_t(i)]->text());
        if (!v || *v < 1 || *v > ::Game(Game.game).maxNumber)
            break;
        EnteredNumbers[size_t(i)] = uint8_t(*v);
        ++EnteredCount;
    }
    // Edits from the count on are zeroed, so EnteredNumbers never keeps numbers from an earlier
    // reading.
    for (int i = EnteredCount; i < 20; ++i)
        EnteredNumbers[size_t(i)] = 0;
    UpdateCombinationCount();
    // With a fixed column a change of the numbers leaves the system shown without a bet until
    // the next run; where K is chosen the result stays usable until the next run.
    if (Game.columnSize > 0)
        Button4->setEnabled(false);
}

bool TFullSystemWindow::CheckNumberEdits()
{
    // Every filled edit counts, also those behind a gap: they enter the columns once it is filled.
    std::array<int, 20> v {};
    // Empty or invalid edits count as 0.
    for (int i = 0; i < 20; ++i)
        v[size_t(i)] = TierRozpisWhole(NumberEdits[size_t(i)]->text()).value_or(0);
    const int top = ::Game(Game.game).maxNumber;
    for (int i = 0; i < 19; ++i)
        for (int j = i + 1; j < 20; ++j) {
            const int a = v[size_t(i)], b = v[size_t(j)];
            // Any value above the game's maximum, or any repeated non-zero value, fails. For
            // example, 5, 9, 5 fails, while repeated zeros do not.
            if (a > top || b > top || a < 0 || b < 0 || (a == b && a != 0)) {
                Beep();
                // lastLeft_ holds the 2..21 name number of the edit last left. That edit is
                // cleared and refocused before the numbers are read again.
                if (lastLeft_ >= 2 && lastLeft_ <= 21) {
                    QLineEdit* e = NumberEdits[size_t(lastLeft_ - 2)];
                    e->clear();
                    e->setFocus();
                }
                lastLeft_ = 0;
                ReadNumberEdits();
                return false;
            }
        }
    return true;
}

void TFullSystemWindow::UpdateCombinationCount()
{
    const int n = EnteredCount;
    const auto k = ColumnSizeShown();
    const int t = TierRozpisWhole(Edit22->text()).value_or(0);
    // With no K, a negative banker count or K below it, the captions lose their figures and the
    // run is disabled.
    if (!k || t < 0 || *k < t) {
        Label2->setText(QStringLiteral("Celkem kombinací"));
        Label5->setText(QStringLiteral("Celkem stran"));
        Button2->setEnabled(false);
        return;
    }
    // The count is C(n-t, k-t) when there are enough numbers, else 0. For example, n=10, k=6, t=2
    // gives C(8,4)=70.
    const uint64_t count = n - t >= *k - t && n >= t ? CombinationCount(n - t, *k - t) : 0;
    // The captions follow the edits; the pages and the clipboard rows stay those of the last run.
    Label5->setText(PageCountCaption(SystemPageCount(count)));
    Label2->setText(CombinationCountCaption(count));
    // Only runs that make a system can start.
    Button2->setEnabled(FullSystemRunnable(n, *k, t) && n >= Game.minNumbers && t <= Game.maxBankers);
}

void TFullSystemWindow::numberEditEnter(int i)
{
    QLineEdit* e = NumberEdits[size_t(i)];
    // After the numbers, the focus goes to K where it exists, else to the banker edit.
    QLineEdit* afterNumbers = Edit1 ? Edit1 : Edit22;
    if (i == 0) {
        // An empty first edit keeps the focus.
        if (!e->text().isEmpty())
            NumberEdits[1]->setFocus();
    } else if (i < 19) {
        (e->text().isEmpty() ? afterNumbers : NumberEdits[size_t(i + 1)])->setFocus();
    } else {
        afterNumbers->setFocus();
    }
}

void TFullSystemWindow::numberEditExit(int i)
{
    QLineEdit* e = NumberEdits[size_t(i)];
    // i+2 converts the index to the edit's name number, which CheckNumberEdits reads back.
    lastLeft_ = i + 2;
    // A 0 or 00 is not a number: it is cleared and the edit keeps the focus.
    if (e->text() == QLatin1String("0") || e->text() == QLatin1String("00")) {
        e->clear();
        e->setFocus();
    }
    ReadNumberEdits();
    // The duplicate and range check runs only when the edit left holds a value.
    if (!e->text().isEmpty())
        CheckNumberEdits();
}

void TFullSystemWindow::Edit1Change()
{
    UpdateCombinationCount();
}

void TFullSystemWindow::edit1Enter()
{
    const auto k = ColumnSizeShown();
    // K must lie from 1 up to both the numbers entered and MaxSystemColumnSize. Otherwise it is
    // cleared and the focus stays.
    if (k && *k >= 1 && *k <= EnteredCount && *k <= MaxSystemColumnSize) {
        UpdateCombinationCount();
        Edit22->setFocus();
    } else {
        Edit1->clear();
    }
}

void TFullSystemWindow::edit1Exit()
{
    // An empty K is allowed on leaving. The run stays disabled until one is given.
    if (Edit1->text().isEmpty())
        return;
    const auto k = ColumnSizeShown();
    if (!k || *k < 1 || *k > MaxSystemColumnSize || *k > EnteredCount) {
        Edit1->clear();
        Edit1->setFocus();
        return;
    }
    UpdateCombinationCount();
}

void TFullSystemWindow::Edit22Change()
{
    QPalette black = NumberEdits[0]->palette();
    black.setColor(QPalette::Text, Qt::black);
    // The first nine edits are reset to black, then the first BankerCount of them are shown red:
    // the bankers are the leading numbers.
    for (int i = 0; i < 9; ++i)
        NumberEdits[size_t(i)]->setPalette(black);
    const auto t = TierRozpisWhole(Edit22->text());
    // Empty, invalid, 0 or over-limit texts give no bankers.
    BankerCount = t && *t >= 1 && *t <= Game.maxBankers ? uint8_t(*t) : 0;
    QPalette red = black;
    red.setColor(QPalette::Text, Qt::red);
    for (int i = 0; i < BankerCount; ++i)
        NumberEdits[size_t(i)]->setPalette(red);
    UpdateCombinationCount();
}

void TFullSystemWindow::edit22Enter()
{
    if (Edit22->text().isEmpty()) {
        // An empty banker edit on Enter becomes "0", which triggers Edit22Change.
        Edit22->setText(QStringLiteral("0"));
    } else {
        const auto t = TierRozpisWhole(Edit22->text());
        // On Enter the banker count may be at most one less than the numbers entered. For example,
        // with 8 numbers, 8 is cleared.
        if (!t || *t < 0 || *t > EnteredCount - 1) {
            Edit22->clear();
            return;
        }
    }
    UpdateCombinationCount();
    if (Button2->isEnabled())
        Button2->setFocus();
}

void TFullSystemWindow::edit22Exit()
{
    if (Edit22->text().isEmpty())
        Edit22->setText(QStringLiteral("0"));
    const auto k = ColumnSizeShown();
    if (!k)
        return;
    const auto t = TierRozpisWhole(Edit22->text());
    // On leaving, the banker count must stay below K and within the game's limit. For example, K=6
    // with t=6 beeps and clears the edit.
    if (!t || *t < 0 || *t > Game.maxBankers || *t >= *k) {
        Beep();
        Edit22->clear();
        Edit22->setFocus();
        return;
    }
    UpdateCombinationCount();
}

void TFullSystemWindow::Button2Click()
{
    // The numbers and the bankers are read and checked again: the edits may have changed since
    // the button was enabled.
    ReadNumberEdits();
    const int t = TierRozpisWhole(Edit22->text()).value_or(0);
    const auto shownK = ColumnSizeShown();
    if (!shownK)
        return;
    const int k = *shownK;
    if (!CheckNumberEdits() || EnteredCount < Game.minNumbers || t < 0 || t > Game.maxBankers
        || !FullSystemRunnable(EnteredCount, k, t)) {
        Beep();
        return;
    }
    HourGlass busy;
    // The button is off during the run and turned back on at its end.
    Button2->setEnabled(false);
    ColumnSize = uint8_t(k);
    BankerCount = uint8_t(t);
    // Every ColumnSize-combination of the entered numbers is built. ExtractBankerRows then sets
    // how many count as the system.
    CombinationRows = GenerateCombinationRows({ EnteredNumbers.data(), EnteredCount }, ColumnSize);
    ExtractBankerRows();
    CombinationTotal = int32_t(SystemRowCount);
    PageCount = SystemPageCount(SystemRowCount);
    // The clipboard limit is the row count capped by the Schranka setting, with negatives or
    // missing Settings giving 0. For example, 5000 rows with Schranka 1000 give 1000.
    ClipboardRowLimit
        = int32_t(std::min<uint64_t>(SystemRowCount, uint64_t(std::max(Settings ? Settings->Schranka : 0, 0))));

    // The grid switches to K columns and refits them before the first page is filled.
    StringGrid1->setColumnCount(ColumnSize);
    fitColumns();
    CurrentPage = 1;
    ShowPage();
    Button3->setEnabled(true);
    Button4->setEnabled(true);
    const QString caption = RozpisRunCaption(Edit1 ? Edit1->text() : QString::number(k), EnteredCount, BankerCount);
    setWindowTitle(caption);
    MSOfficeCaption1->setCaption(caption);
    Button2->setEnabled(true);
}

void TFullSystemWindow::ExtractBankerRows()
{
    // Without bankers every generated row counts. Otherwise LeadingBankerRows gives the count.
    SystemRowCount = BankerCount == 0
        ? CombinationRows.size()
        : LeadingBankerRows(CombinationRows, { EnteredNumbers.data(), EnteredCount }, BankerCount);
}

void TFullSystemWindow::ShowPage()
{
    HourGlass busy;
    const auto rows = SystemRows();
    const size_t first = size_t(CurrentPage - 1) * SystemPageRows;
    // The rows shown on the page: up to SystemPageRows, fewer on the last page, 0 past the end.
    const int shown = first < rows.size() ? int(std::min<size_t>(SystemPageRows, rows.size() - first)) : 0;
    // Updates are off while the items are replaced, so the grid repaints once.
    StringGrid1->setUpdatesEnabled(false);
    StringGrid1->clearContents();
    StringGrid1->setRowCount(shown);
    for (int i = 0; i < shown; ++i) {
        const SystemRow& row = rows[first + size_t(i)];
        for (int j = 0; j < ColumnSize; ++j) {
            auto* item = new QTableWidgetItem(QString::number(row[size_t(j)]));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            StringGrid1->setItem(i, j, item);
        }
    }
    StringGrid1->setUpdatesEnabled(true);
    Label4->setText(QString::number(CurrentPage));
    // The first page shown reveals the page area and grows the window to its full height.
    if (!lower_->isVisible()) {
        lower_->show();
        resize(width(), fullHeight_);
    }
    StringGrid1->setFocus();
    if (shown > 0)
        StringGrid1->setCurrentCell(0, 0);
}

void TFullSystemWindow::SpinButton1UpClick()
{
    // Paging up is limited both by PageCount and by the rows that actually remain.
    if (CurrentPage < PageCount && size_t(CurrentPage) * SystemPageRows < SystemRowCount) {
        ++CurrentPage;
        ShowPage();
    } else {
        Beep();
    }
}

void TFullSystemWindow::SpinButton1DownClick()
{
    if (CurrentPage >= 2) {
        --CurrentPage;
        ShowPage();
    } else {
        Beep();
    }
}

void TFullSystemWindow::Button1Click()
{
    close();
}

void TFullSystemWindow::Button5Click()
{
    const auto answer = InputQuery(
        QStringLiteral("Výběr náhodných čísel pro rozpis"), QStringLiteral("Kolik vybrat čísel (1-20) ?"), QString());
    if (!answer)
        return;
    const auto n = TierRozpisWhole(*answer);
    if (!n)
        return;
    if (*n >= 1 && *n <= 20) {
        // The generator is seeded from the millisecond clock. Repeats are redrawn until n distinct
        // numbers are found, then sorted ascending.
        std::mt19937 rng { static_cast<uint32_t>(QDateTime::currentMSecsSinceEpoch()) };
        std::uniform_int_distribution<int> pick(1, ::Game(Game.game).maxNumber);
        std::vector<int> drawn;
        while (int(drawn.size()) < *n) {
            const int v = pick(rng);
            if (std::find(drawn.begin(), drawn.end(), v) == drawn.end())
                drawn.push_back(v);
        }
        std::sort(drawn.begin(), drawn.end());
        // All twenty edits are cleared before the first n are filled, so no earlier numbers remain
        // behind them.
        for (QLineEdit* e : NumberEdits)
            e->clear();
        for (int i = 0; i < *n; ++i)
            NumberEdits[size_t(i)]->setText(QString::number(drawn[size_t(i)]));
        if (Edit1)
            Edit1->clear();
        Edit22->clear();
        (Edit1 ? Edit1 : Edit22)->setFocus();
    }
    // The edits are read for any whole-number answer. An answer outside 1..20 leaves the edits
    // unchanged.
    ReadNumberEdits();
}

void TFullSystemWindow::ShowWinTable()
{
    // 5 ze 40 uses its own tier rule, and every other game uses Sportka's.
    const TierRule& rule = Game.game == GameId::Ze40 ? Ze40TierRule : SportkaTierRule;
    RunWindowModally(TierWinTable, rule, int(EnteredCount), TierRozpisWhole(Edit22->text()).value_or(0),
        Game.winTableHelp, this, Game.winTableWidths);
    // The global is cleared once the modal table has been closed.
    TierWinTable = nullptr;
}

void TFullSystemWindow::Button3Click()
{
    // An empty banker edit is set to 0 first, which also updates the banker colouring.
    if (Edit22->text().isEmpty())
        Edit22->setText(QStringLiteral("0"));
    ShowWinTable();
}

void TFullSystemWindow::Button4Click()
{
    // The grid's menu reaches this too: numbers changed since the run no longer make the system
    // shown, so a bet waits for the next run.
    if (!Button4->isEnabled()) {
        Beep();
        return;
    }
    SystemBet = 0;
    const int onPage = StringGrid1->rowCount();
    // A system bet is offered only for games that define one, with no bankers, a number count
    // within the game's range, and rows that all count and exist.
    if (Game.systemBetMin > 0 && BankerCount == 0 && EnteredCount >= Game.systemBetMin
        && EnteredCount <= Game.systemBetMax && SystemRowCount == CombinationRows.size() && SystemRowCount > 0) {
        SystemBet = 1;
        // The question is asked only for a full page. A shorter page means the whole system fits
        // on it, and the system bet stands without asking.
        if (onPage == SystemPageRows
            && MessageDlg(SystemBetQuestion(EnteredCount), MsgType::Confirmation, mbYesNo) != mrYes)
            SystemBet = 0;
    }
    // The error box appears when the page is empty, no player is ready, or the bet dialog returns
    // false.
    if (onPage == 0 || !PlayerReady() || !ShowBetDialog()) {
        Beep();
        MessageDlg(NoPlayerBetText, MsgType::Error, mbOK);
    }
}

bool TFullSystemWindow::PlayerReady() const
{
    GameWindow* game = OpenGameWindow();
    const TTable* players = OpenGameDataSets().Hraci;
    // A bet needs an open game window, a current player and at least one row in the players table.
    return game && !game->CurrentPlayer.isEmpty() && players && players->RecordCount() > 0;
}

void TFullSystemWindow::Vloitdoschrnky1Click()
{
    const int onPage = StringGrid1->rowCount();
    if (onPage == 0)
        return;
    // On a full page: Yes sends the whole system from its first row, up to the clipboard limit; No
    // sends this page; Cancel sends nothing.
    if (onPage == SystemPageRows) {
        const int answer = MessageDlg(WholeSystemQuestion, MsgType::Confirmation, mbYesNoCancel);
        if (answer == mrYes)
            AddCombinationsToClipboard(1, ClipboardRowLimit);
        else if (answer == mrNo)
            AddCombinationsToClipboard(0, SystemPageRows);
        else
            return;
    } else {
        // The last page of a longer system, too, gives its own rows only.
        AddCombinationsToClipboard(0, onPage);
    }
    StringGrid1->setFocus();
}

bool InsertSystemRows(GameId game, const ClipboardRows& rows, Progress* progress)
{
    // Each game's clipboard tab is indexed by its GameId value. Without one, nothing is inserted.
    TTierClipboardTab* clip = TierClipboards[int(game)];
    if (!clip)
        return false;
    // A negative result counts as not inserted, and the function returns false.
    if (clip->InsertRows(rows, progress) < 0) {
        // A cancelled question stores the clipboard unchanged all the same.
        clip->PRSR();
        return false;
    }
    // The clipboard page comes to the front: the page of the game window's tabs holding its grid.
    for (QWidget* w = clip->StringGrid3; w && w->parentWidget(); w = w->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(w->parentWidget()->parentWidget()); tabs && tabs->indexOf(w) >= 0) {
            tabs->setCurrentWidget(w);
            break;
        }
    clip->PRSR();
    return true;
}

void TFullSystemWindow::AddCombinationsToClipboard(int source, int count)
{
    if (!TierClipboards[int(Game.game)] || count <= 0)
        return;
    // Source 1 takes rows from the start of the whole system. Any other value takes the shown
    // page.
    const auto from = source == 1 ? SystemRows() : PageRows();
    ClipboardRows rows;
    for (size_t i = 0; i < std::min<size_t>(size_t(count), from.size()); ++i)
        rows.push_back(MakeSumRecord(std::vector<int>(from[i].begin(), from[i].begin() + ColumnSize)));
    setBusyDisplay(SystemClipboardProgressText, int(rows.size()));
    // The window itself is the progress object, so setMaximum and setPosition drive its gauge.
    InsertSystemRows(Game.game, rows, this);
    endBusyDisplay();
}

void TFullSystemWindow::setMaximum(int m)
{
    // The maximum is at least 1, so an empty run does not turn the bar into Qt's busy indicator.
    Gauge->setMaximum(std::max(m, 1));
}

void TFullSystemWindow::setPosition(int p)
{
    Gauge->setValue(p);
}

void TFullSystemWindow::setBusyDisplay(const QString& text, int maximum)
{
    // The grid is hidden so the label and gauge take its place while the work runs.
    StringGrid1->hide();
    Gauge->setRange(0, std::max(maximum, 1));
    Gauge->setValue(0);
    Label8->setText(text);
    Label8->show();
    Gauge->show();
    // repaint shows the busy display at once, before the blocking work starts.
    repaint();
}

void TFullSystemWindow::endBusyDisplay()
{
    Gauge->hide();
    Label8->hide();
    // The label goes back to the clipboard text, which AddCombinationsToClipboard shows next time.
    Label8->setText(SystemClipboardProgressText);
    StringGrid1->show();
    Gauge->setValue(0);
}

void TFullSystemWindow::ExportSystem(int mode)
{
    const auto rows = SystemRows();
    if (rows.empty()) {
        Beep();
        return;
    }
    const QString folder = UserFolder();
    QDir().mkpath(folder);
    FileDialogRequest request;
    request.directory = folder;
    request.filter
        = mode == 1 ? QStringLiteral("Export rozpisu (*.txt)|*.txt") : QStringLiteral("Export schránky (*.dbf)|*.dbf");
    request.defaultExt = mode == 1 ? QStringLiteral("txt") : QStringLiteral("dbf");
    const QString chosen = CurrentPrompter().saveFileName(request);
    if (chosen.isEmpty())
        return;
    // The default extension is added when the chosen name has none.
    const QString path = TierRozpisExtension(chosen, request.defaultExt);
    const QString caption = MSOfficeCaption1->caption();
    // The size question is asked only when the game sets a positive byte count per row for the
    // format.
    if (const int bytes = mode == 1 ? Game.textRowBytes : Game.dbfRecordBytes; bytes > 0) {
        const QString question = ExportSizeQuestion(SystemExportEstimate(caption, rows.size(), bytes));
        if (!question.isEmpty() && MessageDlg(question, MsgType::Information, mbYesNo) != mrYes)
            return;
    }
    const QString name = QFileInfo(path).fileName();
    setBusyDisplay(
        QStringLiteral("Probíhá export rozpisu do souboru ") + name + QStringLiteral(" ..."), int(rows.size()));
    HourGlass busy;
    try {
        if (mode == 1)
            WriteSystemText(path, caption, rows, Game.exportFields, *this);
        else
            WriteSystemDbf(
                path, TierRozpisDbfFields(Game.exportFields, Game.dbfCountField), rows, Game.exportFields, *this);
    } catch (const std::exception& e) {
        // The busy display ends before the error box, so the grid is visible again behind it.
        endBusyDisplay();
        MessageDlg(QStringLiteral("Export rozpisu do souboru %1 se nezdařil.\r").arg(name) + ErrorText(e),
            MsgType::Error, mbOK);
        return;
    }
    endBusyDisplay();
}

// ---------------------------------------------------------------------------------------------
// The win table

TTierVyhry::TTierVyhry(
    const TierRule& rule, int n, int t, int helpContext, QWidget* parent, const TierWinWidths& widths)
    : GameDialog(parent)
{
    HourGlass busy;
    HelpContext = helpContext;
    // A negative banker count is stored as 0.
    BankerCount = uint8_t(std::max(t, 0));
    const QString caption = TierWinCaption(rule.drawn, n, t);
    setWindowTitle(caption);
    MSOfficeCaption1->setCaption(caption);
    // A rule with an additional number takes the Sportka colour, and any other rule the 5 ze 40
    // colour.
    const GameId game = rule.additional ? GameId::Sportka : GameId::Ze40;
    MSOfficeCaption1->setColour(::Game(game).captionColour);

    const int tiers = TierCount(rule);
    StringGrid1 = new QTableWidget(0, tiers + 1, Body);
    QStringList header { QStringLiteral("P.u.čís.") };
    // The tier headers run from the highest tier down. With 5 tiers they read "5. poř." .. "1.
    // poř."
    for (int tier = tiers; tier >= 1; --tier)
        header << QStringLiteral("%1. poř.").arg(tier);
    StringGrid1->setHorizontalHeaderLabels(header);
    SetUpSystemGrid(StringGrid1);
    Button1 = new QPushButton(QStringLiteral("&Opustit"), Body);
    Button1->setDefault(true);

    Rows = FullSystemTierRows(rule, n, t);
    StringGrid1->setRowCount(int(Rows.size()));
    std::vector<QStringList> texts(size_t(tiers + 1));
    for (int r = 0; r < int(Rows.size()); ++r) {
        StringGrid1->setItem(r, 0, new QTableWidgetItem(Rows[size_t(r)].label));
        texts[0] << Rows[size_t(r)].label;
        for (int c = 1; c <= tiers; ++c) {
            // Column c shows tiers[tiers - c], so column 1 holds the rule's last tier, matching
            // the reversed headers.
            const QString text = QString::number(Rows[size_t(r)].tiers[size_t(tiers - c)]);
            auto* item = new QTableWidgetItem(text);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            StringGrid1->setItem(r, c, item);
            texts[size_t(c)] << text;
        }
    }
    // Widths for a game that designs none.
    constexpr int LabelWidth = 64, TierWidth = 56;
    int gridWidth = StringGrid1->verticalScrollBar()->sizeHint().width() + 2 * StringGrid1->frameWidth();
    for (int c = 0; c <= tiers; ++c) {
        // The game's designed width is used where it is positive, else 64 for the label column and
        // 56 for a tier. Each is then widened to fit its texts.
        const int designed = widths[size_t(c)] > 0 ? widths[size_t(c)] : (c == 0 ? LabelWidth : TierWidth);
        StringGrid1->setColumnWidth(c, FittedColumnWidth(StringGrid1, c, designed, texts[size_t(c)]));
        gridWidth += StringGrid1->columnWidth(c);
    }
    // The grid is fixed to its columns, frames and scroll bar, so the window centres it without
    // stretching.
    StringGrid1->setFixedWidth(gridWidth);
    if (!Rows.empty())
        StringGrid1->setCurrentCell(0, 0);

    auto* body = new QVBoxLayout(Body);
    body->setContentsMargins(6, 4, 6, 6);
    body->addWidget(StringGrid1, 1, Qt::AlignHCenter);
    body->addWidget(Button1, 0, Qt::AlignHCenter);
    connect(Button1, &QPushButton::clicked, this, &TTierVyhry::Button1Click);
    // Wide enough for the whole caption, which names the bankers.
    QFont captionFont = MSOfficeCaption1->font();
    captionFont.setBold(true);
    const int captionWidth = QFontMetrics(captionFont).horizontalAdvance(caption) + 24;
    // The window is at least 30 pixels wider than the grid and wide enough for the bold caption,
    // with a height of 330.
    resize(std::max(StringGrid1->width() + 30, captionWidth), 330);
    CentreOverGame(this);
}

TTierVyhry::~TTierVyhry()
{
    // The global is cleared only if it still points at this table.
    if (TierWinTable == this)
        TierWinTable = nullptr;
}
