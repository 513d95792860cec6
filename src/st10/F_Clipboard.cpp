/*
 * Runs the clipboard tab of the Šťastných 10 window: a grid of combinations, each row up to ten
 * numbers, their count and a win text, with the filter, sort, win and file controls built around
 * it. Rows go into and out of the grid only through WriteRow and ReadRow, which the base class
 * reaches through readRow and writeRow. New rows come from the random fill, from the statistics
 * grid, from the program's own analysis or from AppendToClipboard. Filtering, sorting, saving,
 * loading and the TXT and DBF exports all work on whole row lists. Win runs score the rows against
 * the period's draws and prize table, with PB3 standing in for the win fields while they run. The
 * constructor registers the tab in the two global hooks, and the destructor clears them.
 */
#include "st10/F_Clipboard.h"

#include "common/DbfExport.h"
#include "shell/dialogs/F_Chyba.h"
#include "shell/dialogs/GaugeProgress.h"
#include "shell/dialogs/WindowRun.h"
#include "shell/game/ClipboardGrid.h"
#include "st10/DrawExport.h"
#include "st10/F_DataM.h"
#include "st10/F_Global.h"
#include "st10/F_Main.h"
#include "st10/F_StatTab.h"

#include "platform/Dates.h"
#include "platform/Errors.h"
#include "platform/Furniture.h"
#include "platform/KeyFilter.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "platform/Table.h"
#include "shell/start/SInit.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace
{
// Columns 0..9 hold a row's numbers, column 10 its count and column 11 its win text: twelve in
// all.
constexpr int Columns = 12;
constexpr int CountColumn = 10;
constexpr int WinColumn = 11;
constexpr int MaxNumber = 80;

const QString ClipboardFileFilter = QStringLiteral("schránka Šťastných 10|*.ch1");
const QString ClipboardFileExt = QStringLiteral("ch1");
const QString RandomCountPrompt = QStringLiteral("Zadejte počet čísel(1-10) nebo Enter(náhodně): ");
const QString WinMessage = QStringLiteral("Výhra je %1 násobek a to je %2 % úspěšnost.");
const QString CombinationWinsFile = QStringLiteral("Komvyhra.txt");
const QString ClipboardWinsFile = QStringLiteral("Schrvyhra.txt");
const QString MultiplesCaption = QStringLiteral("výhry násobků");
const QString PercentCaption = QStringLiteral("výhry v procentech");

// The filter edits in their order: Edit8, Edit9, Edit10, Edit13, Edit14, Edit15, Edit6, Edit7, Edit16, Edit17.
constexpr int FilterEditNumbers[10] = { 8, 9, 10, 13, 14, 15, 6, 7, 16, 17 };
// The sort radio buttons of the number columns 1..10.
constexpr int SortButtonNumbers[10] = { 3, 4, 7, 8, 9, 10, 12, 11, 13, 14 };
// The count labels under "1".."10".
constexpr int CountLabelNumbers[10] = { 45, 34, 46, 47, 48, 49, 50, 51, 52, 53 };

QString CellText(const QTableWidget* g, int r, int c)
{
    return GridCellText(g, r, c);
}

void SetCell(QTableWidget* g, int r, int c, const QString& text)
{
    SetGridCellText(g, r, c, text);
}

// A record that holds no number is written as twelve blank cells, win text included. Zero numbers
// and a zero count also stay blank rather than showing "0".
void WriteRow(QTableWidget* g, int r, const ClipboardRecord& rec)
{
    const bool holds = HoldsNumber(rec);
    for (int c = 0; c < 10; ++c)
        SetCell(g, r, c, holds && rec.Numbers[size_t(c)] ? QString::number(rec.Numbers[size_t(c)]) : QString());
    SetCell(g, r, CountColumn, holds && rec.Count ? QString::number(rec.Count) : QString());
    SetCell(g, r, WinColumn, holds ? rec.WinText : QString());
}

// Inverse of WriteRow. Empty or unreadable cells become 0, because toInt gives 0 on failure.
// Values above 255 are dropped to fit uint8_t, and a count outside 1..10 becomes 0. Numbers are
// not checked against 80 here.
ClipboardRecord ReadRow(const QTableWidget* g, int r)
{
    ClipboardRecord rec;
    for (int c = 0; c < 10; ++c) {
        const int n = CellText(g, r, c).toInt();
        rec.Numbers[size_t(c)] = uint8_t(n >= 1 && n <= 255 ? n : 0);
    }
    const int count = CellText(g, r, CountColumn).toInt();
    rec.Count = uint8_t(count >= 1 && count <= 10 ? count : 0);
    rec.WinText = CellText(g, r, WinColumn);
    return rec;
}
} // namespace

// The random fill's generator is seeded from the current time in milliseconds, so each run fills
// differently.
TClipboardTab::TClipboardTab(TST10* window, QVBoxLayout* side, QVBoxLayout* tools)
    : TClipboardTabBase(window, St10ClipboardShape, window->StringGrid3)
    , Rng(unsigned(QDateTime::currentMSecsSinceEpoch()))
    , w_(window)
{
    // The controls must exist first: setStateControls receives Label59 and Label60, which
    // buildControls creates.
    buildControls(side, tools);
    setStateControls({ w_->Button13, w_->Button17, w_->Label56, w_->Label55, w_->Label62 }, Label59, Label60);
    focusGridAfterChange_ = true;
    buildMenu();
    QTableWidget* g = w_->StringGrid3;
    // The grid allows one selected cell and shows its own context menu. Its keys and focus changes
    // reach eventFilter, which hands them to gridEvent.
    g->setColumnCount(Columns);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setContextMenuPolicy(Qt::CustomContextMenu);
    g->installEventFilter(this);
    SetGridRows({});
    // Ukldatinevherndatumy1 is added only once, since the contains check runs before every popup.
    // PMenuPopup then sets the items' state before the menu opens at the click point, mapped from
    // viewport to screen coordinates.
    connect(g, &QWidget::customContextMenuRequested, this, [this, g](const QPoint& pos) {
        // The same check as the main menu's (the setting UkazPrehled); that menu is built after the tab.
        if (w_->Ukldatinevherndatumy1 && !winsMenu_->actions().contains(w_->Ukldatinevherndatumy1))
            winsMenu_->addAction(w_->Ukldatinevherndatumy1);
        PMenuPopup();
        PMenu->exec(g->viewport()->mapToGlobal(pos));
    });
    connect(g, &QTableWidget::currentCellChanged, this, [this] { StavSchr(); });
    // A click refreshes the state only when the clipboard holds rows. A change of current cell
    // always does.
    connect(g, &QTableWidget::cellClicked, this, [this] {
        if (!IsEmpty())
            StavSchr();
    });
    connect(w_->Button13, &QPushButton::clicked, this, &TClipboardTab::Button13Click);
    connect(w_->Button17, &QPushButton::clicked, this, &TClipboardTab::Button17Click);

    // The statistics window's hook does nothing until ST10 and its Statistika exist. It passes
    // their StatType at the time of the call, which InsertStatisticsRows accepts only as 1..3.
    St10GridRowsToClipboard = [this](QTableWidget* grid) {
        if (ST10 && ST10->Statistika)
            InsertStatisticsRows(grid, ST10->Statistika->StatType);
    };
    St10ChosenNumbersClipboard = this;
}

TClipboardTab::~TClipboardTab()
{
    // The hooks are cleared only while they still point at this tab, so a registration made by a
    // newer tab survives this one's destruction.
    if (St10ChosenNumbersClipboard == this) {
        St10ChosenNumbersClipboard = nullptr;
        St10GridRowsToClipboard = nullptr;
    }
}

// ---------------------------------------------------------------------------------------------
// Layout

void TClipboardTab::buildControls(QVBoxLayout* side, QVBoxLayout* tools)
{
    // Every new group box is parented to the page that holds GroupBox9.
    QWidget* page = w_->GroupBox9->parentWidget();
    // Fixes a widget at 18 pixels high and returns it, so it can wrap the argument of addWidget.
    auto small = [](QWidget* wd) {
        wd->setFixedHeight(18);
        return wd;
    };

    // "Pozice" and "Celkem" under the version row of "  Stav schránky  ".
    auto* pos = new QHBoxLayout;
    Label59 = new QLabel(QStringLiteral("0"), w_->GroupBox9);
    Label60 = new QLabel(QStringLiteral("0"), w_->GroupBox9);
    pos->addWidget(new QLabel(QStringLiteral("Pozice: "), w_->GroupBox9));
    pos->addWidget(Label59);
    pos->addWidget(new QLabel(QStringLiteral("Celkem: "), w_->GroupBox9));
    pos->addWidget(Label60);
    // The static_cast takes for granted that GroupBox9 already has a vertical box layout; it
    // performs no check.
    static_cast<QVBoxLayout*>(w_->GroupBox9->layout())->addLayout(pos);

    GroupBox4 = new QGroupBox(QStringLiteral("  Stav   "), page);
    auto* st = new QGridLayout(GroupBox4);
    st->setSpacing(1);
    // Each caption "n:" and its count label sit side by side, in columns 2i and 2i+1 of a single
    // row.
    for (int i = 0; i < 10; ++i) {
        auto* cap = new QLabel(QString::number(i + 1), GroupBox4);
        cap->setAlignment(Qt::AlignCenter);
        CountLabels[size_t(i)] = new QLabel(QStringLiteral("0"), GroupBox4);
        CountLabels[size_t(i)]->setObjectName(QStringLiteral("Label%1").arg(CountLabelNumbers[i]));
        CountLabels[size_t(i)]->setAlignment(Qt::AlignCenter);
        cap->setText(cap->text() + QLatin1Char(':'));
        st->addWidget(cap, 0, 2 * i);
        st->addWidget(CountLabels[size_t(i)], 0, 2 * i + 1);
    }

    GroupBox5 = new QGroupBox(QStringLiteral("  Čísla ve schránce "), page);
    auto* nf = new QGridLayout(GroupBox5);
    nf->setSpacing(1);
    // Six edits to a row: edits 0..5 fill row 0, and edits 6..9 take columns 0..3 of row 1, which
    // leaves columns 4..5 of row 1 for Button16.
    for (int i = 0; i < 10; ++i) {
        auto* e = new QLineEdit(GroupBox5);
        e->setObjectName(QStringLiteral("Edit%1").arg(FilterEditNumbers[i]));
        e->setMaxLength(2);
        e->setFixedWidth(26);
        PasteDigitsOnly(e);
        e->installEventFilter(this);
        FilterEdits[size_t(i)] = e;
        nf->addWidget(small(e), i / 6, i % 6);
    }
    SetHint(FilterEdits[0], QStringLiteral("Dvojitý klik myší = vymaže všechna pole."));
    CheckBox1 = new QCheckBox(QStringLiteral("Společně"), GroupBox5);
    CheckBox13 = new QCheckBox(QStringLiteral("Vyřadit"), GroupBox5);
    Button16 = new QPushButton(QStringLiteral("Použít"), GroupBox5);
    nf->addWidget(small(Button16), 1, 4, 1, 2);
    nf->addWidget(CheckBox1, 2, 0, 1, 3);
    nf->addWidget(CheckBox13, 2, 3, 1, 3);
    connect(Button16, &QPushButton::clicked, this, &TClipboardTab::Button16Click);

    GroupBox6 = new QGroupBox(QStringLiteral("  Počet čísel v řádku  "), page);
    auto* cf = new QGridLayout(GroupBox6);
    cf->setSpacing(1);
    for (int i = 0; i < 10; ++i) {
        // The count boxes stand for counts 1..10, five to a row. Button15Click reads box i as
        // count i+1.
        CountBoxes[size_t(i)] = new QCheckBox(i == 0 ? QStringLiteral("1 ") : QString::number(i + 1), GroupBox6);
        CountBoxes[size_t(i)]->setObjectName(QStringLiteral("CheckBox%1").arg(i + 2));
        cf->addWidget(CountBoxes[size_t(i)], i / 5, i % 5);
    }
    CheckBox12 = new QCheckBox(QStringLiteral("Vyřadit"), GroupBox6);
    Button15 = new QPushButton(QStringLiteral("Použít"), GroupBox6);
    cf->addWidget(CheckBox12, 2, 0, 1, 3);
    cf->addWidget(small(Button15), 2, 3, 1, 2);
    connect(Button15, &QPushButton::clicked, this, &TClipboardTab::Button15Click);

    GroupBox7 = new QGroupBox(QStringLiteral("  Třídit schránku dle "), page);
    auto* so = new QGridLayout(GroupBox7);
    so->setSpacing(1);
    so->addWidget(new QLabel(QStringLiteral("čís."), GroupBox7), 0, 0);
    // The group makes the twelve sort buttons exclusive. Button14Click turns button index i into
    // sort key i+1: keys 1..10 are the number columns, 11 is the count and 12 the wins.
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < 10; ++i) {
        auto* b = new QRadioButton(QString::number(i + 1), GroupBox7);
        b->setObjectName(QStringLiteral("RadioButton%1").arg(SortButtonNumbers[i]));
        SortButtons[size_t(i)] = b;
        so->addWidget(b, i / 5, 1 + i % 5);
    }
    SortButtons[10] = new QRadioButton(QStringLiteral("poč. čísel"), GroupBox7);
    SortButtons[10]->setObjectName(QStringLiteral("RadioButton15"));
    SortButtons[11] = new QRadioButton(QStringLiteral("výhry násobků"), GroupBox7);
    SortButtons[11]->setObjectName(QStringLiteral("RadioButton16"));
    for (QRadioButton* b : SortButtons)
        group->addButton(b);
    so->addWidget(SortButtons[10], 2, 0, 1, 3);
    so->addWidget(SortButtons[11], 2, 3, 1, 3);
    CheckBox14 = new QCheckBox(QStringLiteral("Sestupně"), GroupBox7);
    Button14 = new QPushButton(QStringLiteral("Třídit"), GroupBox7);
    so->addWidget(CheckBox14, 3, 0, 1, 3);
    so->addWidget(small(Button14), 3, 3, 1, 3);
    connect(Button14, &QPushButton::clicked, this, &TClipboardTab::Button14Click);

    // The tab's many small controls: the dialog font of the original's size.
    QFont small8 = page->font();
    small8.setPointSize(8);
    for (QGroupBox* b : { GroupBox4, GroupBox5, GroupBox6, GroupBox7, w_->GroupBox9 }) {
        b->layout()->setContentsMargins(4, 0, 4, 2);
        b->layout()->setSpacing(1);
        b->setFont(small8);
    }

    // Edit1 takes the total multiple and Edit2 the success rate, both set by Button12Click. PB3
    // spans the same two rows and two columns, and setWinFieldsVisible shows either it or the
    // fields.
    GroupBox8 = new QGroupBox(ClipboardWinsCaption, page);
    auto* wg = new QGridLayout(GroupBox8);
    wg->setContentsMargins(4, 0, 4, 2);
    wg->setSpacing(1);
    Edit1 = new QLineEdit(GroupBox8);
    Edit2 = new QLineEdit(GroupBox8);
    for (QLineEdit* e : { Edit1, Edit2 }) {
        e->setReadOnly(true);
        e->setFixedWidth(70);
    }
    // One row per edit with its label, the unit choice on a row of its own: nothing overlaps
    // in the narrow side column.
    auto beside = [this](const QString& text) {
        auto* l = new QLabel(text, GroupBox8);
        l->setIndent(4);
        return l;
    };
    wg->addWidget(small(Edit1), 0, 0);
    wg->addWidget(beside(QStringLiteral("násobek")), 0, 1);
    wg->addWidget(small(Edit2), 1, 0);
    wg->addWidget(beside(QStringLiteral("% úspěšnost")), 1, 1);
    wg->setColumnStretch(1, 1);
    PB3 = new QProgressBar(GroupBox8);
    PB3->setTextVisible(false);
    PB3->setVisible(false);
    wg->addWidget(PB3, 0, 0, 2, 2);
    auto* units = new QHBoxLayout;
    units->setSpacing(6);
    units->addWidget(new QLabel(QStringLiteral("Výhry:"), GroupBox8));
    RadioButton5 = new QRadioButton(QStringLiteral("v násobku"), GroupBox8);
    RadioButton6 = new QRadioButton(QStringLiteral("v %"), GroupBox8);
    // Wins are shown as multiples unless RadioButton6 is chosen; Button12Click and Button14Click
    // both read it.
    RadioButton5->setChecked(true);
    auto* unit = new QButtonGroup(this);
    unit->addButton(RadioButton5);
    unit->addButton(RadioButton6);
    units->addWidget(RadioButton5);
    units->addWidget(RadioButton6);
    units->addStretch(1);
    wg->addLayout(units, 2, 0, 1, 2);
    Button12 = new QPushButton(QStringLiteral("Přepočítat"), GroupBox8);
    wg->addWidget(small(Button12), 3, 0, 1, 2);
    connect(Button12, &QPushButton::clicked, this, &TClipboardTab::Button12Click);
    GroupBox8->setFont(small8);
    side->addWidget(GroupBox8);
    // The fixed window leaves the side column little height: compact rows keep every text whole.
    side->setSpacing(2);
    for (QWidget* wd : std::initializer_list<QWidget*> { w_->ComboBox9, w_->Button13, w_->Button17 })
        small(wd);
    // Every check and radio button in these four boxes is set to 16 pixels high.
    for (QGroupBox* b : { GroupBox5, GroupBox6, GroupBox7, GroupBox8 })
        for (QAbstractButton* c : b->findChildren<QAbstractButton*>())
            if (qobject_cast<QCheckBox*>(c) || qobject_cast<QRadioButton*>(c))
                c->setFixedHeight(16);
    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    // GroupBox5..7 stand side by side under the count row GroupBox4 in the tools column.
    for (QGroupBox* b : { GroupBox5, GroupBox6, GroupBox7 })
        row->addWidget(b);
    tools->addWidget(GroupBox4);
    tools->addLayout(row);
}

void TClipboardTab::buildMenu()
{
    QTableWidget* g = w_->StringGrid3;
    PMenu = new QMenu(g);
    // An action given a key gets a widget-context shortcut and is added to the grid, so N, V, U, H
    // and S work only while the grid has focus. The Ins, Enter and Del keys appear only in the
    // item texts; no shortcut is set for them here.
    auto item = [g](QMenu* m, const QString& text, const QKeySequence& key = {}) {
        QAction* a = m->addAction(text);
        if (!key.isEmpty()) {
            a->setShortcut(key);
            a->setShortcutContext(Qt::WidgetShortcut);
            g->addAction(a);
        }
        return a;
    };
    Zadnnovchsel1 = item(PMenu, QStringLiteral("&Zadání nových čísel           Ins"));
    Zmnavybranhodku1 = item(PMenu, QStringLiteral("Z&měna vybraného řádku    Enter"));
    Vymazndku1 = item(PMenu, QStringLiteral("&Vymazání řádku                  Del"));
    PMenu->addSeparator();
    Naplnitnhodn1 = item(PMenu, QStringLiteral("Naplnit náhodně"), QKeySequence(Qt::Key_N));
    Vhrakombinace1 = item(PMenu, QStringLiteral("Výhra kombinace"), QKeySequence(Qt::Key_V));
    // The submenu is kept in winsMenu_, so the context-menu handler can append
    // Ukldatinevherndatumy1 once the main menu exists.
    QMenu* wins = PMenu->addMenu(QStringLiteral("Ukaž denní přehled výher"));
    Pehledvher1 = wins->menuAction();
    Kombinace1 = wins->addAction(QStringLiteral("Kombinace"));
    Schrnky1 = wins->addAction(QStringLiteral("Schránky"));
    wins->addSeparator();
    winsMenu_ = wins;
    PMenu->addSeparator();
    a1 = item(PMenu, QStringLiteral("Vyprázdnit schránku       Ctrl + Del"));
    PMenu->addSeparator();
    Uloitschrnku1 = item(PMenu, QStringLiteral("Uložit schránku"), QKeySequence(Qt::Key_U));
    Nahrtschrnku1 = item(PMenu, QStringLiteral("Nahrát schránku"), QKeySequence(Qt::Key_H));
    QMenu* exp = PMenu->addMenu(QStringLiteral("&Export schránky do"));
    ExportschrnkydoTXTneboDBF1 = exp->menuAction();
    souboruTXT1 = exp->addAction(QStringLiteral("souboru *.TXT"));
    souboruDBF1 = exp->addAction(QStringLiteral("souboru *.DBF"));
    PMenu->addSeparator();
    Vsaditkombinaci1 = item(PMenu, QStringLiteral("Vsadit kombinaci"), QKeySequence(Qt::Key_S));
    Vsaditcelouschrnku1 = item(PMenu, QStringLiteral("Vsadit celou schránku"));
    PMenu->addSeparator();
    Tiskschrnky1 = item(PMenu, QStringLiteral("Tisk schránky"));

    connect(Vymazndku1, &QAction::triggered, this, &TClipboardTab::Vymazndku1Click);
    connect(Naplnitnhodn1, &QAction::triggered, this, &TClipboardTab::Naplnitnhodn1Click);
    connect(a1, &QAction::triggered, this, &TClipboardTab::a1Click);
    connect(Uloitschrnku1, &QAction::triggered, this, &TClipboardTab::Uloitschrnku1Click);
    connect(Nahrtschrnku1, &QAction::triggered, this, &TClipboardTab::Nahrtschrnku1Click);
    // ExportClipboard takes mode 1 for TXT and mode 2 for DBF.
    connect(souboruTXT1, &QAction::triggered, this, [this] { ExportClipboard(1); });
    connect(souboruDBF1, &QAction::triggered, this, [this] { ExportClipboard(2); });
    connect(Tiskschrnky1, &QAction::triggered, w_, &TST10::Tiskschrnky1Click);
    connect(Vhrakombinace1, &QAction::triggered, this, &TClipboardTab::Vhrakombinace1Click);
    connect(Kombinace1, &QAction::triggered, this, &TClipboardTab::Kombinace1Click);
    connect(Schrnky1, &QAction::triggered, this, &TClipboardTab::Schrnky1Click);
    // Sets the items' initial state, which is then refreshed before each popup.
    PMenuPopup();
}

// ---------------------------------------------------------------------------------------------
// The grid

ClipboardRecord TClipboardTab::readRow(int r) const
{
    // The base class reads and writes rows through the same cell format as the free ReadRow and
    // WriteRow.
    return ReadRow(grid_, r);
}

void TClipboardTab::writeRow(int r, const ClipboardRecord& rec)
{
    WriteRow(grid_, r, rec);
}

int TClipboardTab::rowCount() const
{
    // HeldRows is used rather than the grid's row count, because an empty clipboard still shows
    // one blank row.
    return HeldRows();
}

void TClipboardTab::showFull()
{
    ShowClipboardFullMessage();
}

// ---------------------------------------------------------------------------------------------
// Versions and state

void TClipboardTab::TallyClipboardRows()
{
    // The ten tallies go, in order, to the labels captioned 1..10.
    const std::array<int, 10> t = TallyClipboardCounts(GridRows());
    for (size_t i = 0; i < 10; ++i)
        CountLabels[i]->setText(QString::number(t[i]));
}

void TClipboardTab::a1Click()
{
    // The win totals are cleared and the cursor is reset after the question, whatever the answer.
    emptyAfterAsking();
    clearWinFields();
    SetScreenCursor(crDefault);
}

void TClipboardTab::adjustMenu(bool)
{
    // The argument is ignored: these three items are enabled in every state.
    Naplnitnhodn1->setEnabled(true);
    Nahrtschrnku1->setEnabled(true);
    Zadnnovchsel1->setEnabled(true);
}

bool TClipboardTab::eventFilter(QObject* watched, QEvent* event)
{
    // The grid's events all go to gridEvent, and its result decides whether they are consumed.
    if (watched == w_->StringGrid3)
        return gridEvent(event);
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (edit && std::find(FilterEdits.begin(), FilterEdits.end(), edit) != FilterEdits.end()) {
        if (event->type() == QEvent::KeyPress)
            return filterEditKey(edit, *static_cast<QKeyEvent*>(event));
        // Leaving a filter edit runs the number check with 80 as the highest allowed value. The
        // event is not consumed and still passes on.
        if (UserLeftEdit(event))
            NumberEditLeft(edit, MaxNumber);
        // A double click on the first filter edit clears all ten and is consumed.
        if (event->type() == QEvent::MouseButtonDblClick && edit == FilterEdits[0]) {
            Edit8DblClick();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// Insertion

int TClipboardTab::OverwriteQuestion()
{
    // Its result is used as the first row for putRows; a negative result cancels the insertion.
    return AskOverwriteOrAppend(IsEmpty(), GridRowCount());
}

bool TClipboardTab::AppendToClipboard(std::array<uint8_t, 10> numbers, int count, bool replaceSelected)
{
    // Only the first count numbers are sorted, and the rest are zeroed. For example, {5,3,9,7,...}
    // with count 3 becomes {3,5,9,0,...}, which is the form FindSameCombination compares.
    count = std::clamp(count, 1, 10);
    std::sort(numbers.begin(), numbers.begin() + count);
    std::fill(numbers.begin() + count, numbers.end(), uint8_t(0));
    const ClipboardRows rows = GridRows();
    // A combination already held beeps, refreshes the tallies and writes nothing.
    if (FindSameCombination(rows, numbers, count) >= 0) {
        Beep();
        TallyClipboardRows();
        return false;
    }
    ClipboardRecord rec;
    rec.Numbers = numbers;
    rec.Count = uint8_t(count);
    QTableWidget* g = w_->StringGrid3;
    if (replaceSelected) {
        // Replacing needs a selected row. Without one, nothing is written and the tallies are left
        // as they were.
        const int r = SelectedRow();
        if (r < 0)
            return false;
        WriteRow(g, r, rec);
    } else {
        const int held = heldWithRoom(2);
        if (held < 0)
            return false;
        // Appending writes at row held. With an empty clipboard held is 0, so the blank row 0 is
        // overwritten rather than a second row being added.
        g->setRowCount(held + 1);
        WriteRow(g, held, rec);
    }
    TallyClipboardRows();
    return true;
}

void TClipboardTab::store(const std::vector<int>& numbers, bool replace)
{
    // The own analysis gives 1..10 distinct numbers of 1..80.
    if (numbers.empty() || numbers.size() > 10
        || std::any_of(numbers.begin(), numbers.end(), [](int n) { return n < 1 || n > MaxNumber; }))
        return;
    // Replacing starts the rows at 0; otherwise they start after the held rows.
    const ClipboardRecord rec = MakeClipboardRecord(numbers);
    putRows(replace ? 0 : HeldRows(), { rec });
    PRSR();
}

void TClipboardTab::InsertStatisticsRows(const QTableWidget* grid, int type)
{
    if (!grid)
        return;
    const int n = grid->rowCount();
    // The warning is worked out before the row count and type are checked, so an empty or
    // unsupported statistics grid can still beep or report a full clipboard.
    const InsertWarning warning = StatisticsInsertWarning(GridRowCount(), HeldRows(), n, Capacity());
    if (warning.beeps) {
        Beep();
        Beep();
    }
    if (warning.full) {
        ShowClipboardFullMessage();
        return;
    }
    if (n == 0)
        return;
    // Pairs, triples and quadruples only.
    if (type < 1 || type > 3)
        return;
    // StatType 1 gives pairs, 2 triples and 3 quadruples, so len = type + 1 columns are read.
    const int len = type + 1;
    const int p = OverwriteQuestion();
    if (p < 0)
        return;
    HourGlass busy;
    ClipboardRows rows;
    rows.reserve(size_t(n));
    for (int r = 0; r < n; ++r) {
        ClipboardRecord rec;
        for (int c = 0; c < len; ++c) {
            const int v = CellText(grid, r, c).toInt();
            // A value outside 1..80 becomes 0. For example, with type 2 the row "5, 12, 81"
            // becomes {5, 12, 0} and is skipped below.
            rec.Numbers[size_t(c)] = uint8_t(v >= 1 && v <= MaxNumber ? v : 0);
        }
        rec.Count = uint8_t(len);
        // A row the statistics did not fill completely is no combination.
        if (std::count(rec.Numbers.begin(), rec.Numbers.begin() + len, 0) == 0)
            rows.push_back(rec);
    }
    putRows(p, rows);
    PRSR();
}

void TClipboardTab::Vymazndku1Click()
{
    const int r = SelectedRow();
    // No selection, or a lone blank row 0, has nothing to delete.
    if (r < 0 || (r == 0 && CellText(w_->StringGrid3, 0, 0).isEmpty()))
        return;
    HourGlass busy;
    removeRow(r);
    PRSR();
    // When no row is selected after the removal, row 0 is checked instead. A blank first cell
    // there means the clipboard is now empty, so the win totals are cleared.
    if (CellText(w_->StringGrid3, std::max(SelectedRow(), 0), 0).isEmpty())
        clearWinFields();
}

// ---------------------------------------------------------------------------------------------
// Filters, random fill and sort

bool TClipboardTab::filterEditKey(QLineEdit* edit, const QKeyEvent& key)
{
    // Enter moves focus on from the edit through FilterEdits toward Button16. A non-digit key
    // beeps and is swallowed. Any other key passes on to the edit.
    if (IsEnterKey(key)) {
        FocusAfterFilterEdit(FilterEdits, edit, Button16);
        return true;
    }
    if (!TypesNonDigit(key))
        return false;
    Beep();
    return true;
}

void TClipboardTab::Edit8DblClick()
{
    for (QLineEdit* e : FilterEdits)
        e->clear();
}

void TClipboardTab::Button16Click()
{
    // The first flag comes from "Společně" and the second from "Vyřadit".
    applyNumberFilter(FilterEdits, CheckBox1->isChecked(), CheckBox13->isChecked());
}

void TClipboardTab::Button15Click()
{
    std::array<bool, 10> counts {};
    bool any = false;
    // counts[i] stands for count i+1, and any records whether at least one box is ticked.
    for (size_t i = 0; i < 10; ++i)
        any |= counts[i] = CountBoxes[i]->isChecked();
    if (IsEmpty() || !any)
        return;
    applyFilter(MatchCountFilter(shownRows(), counts), CheckBox12->isChecked());
}

void TClipboardTab::Naplnitnhodn1Click()
{
    // Runs on every exit, restoring the state, the tallies and the cursor. The two dismissed exits
    // skip it: a clipboard with no room, and a count typed outside 0..10.
    auto finish = qScopeGuard([this] {
        StavSchr();
        TallyClipboardRows();
        SetScreenCursor(crDefault);
    });
    const int held = heldWithRoom(1);
    if (held < 0) {
        finish.dismiss();
        return;
    }
    const std::optional<int> r = askRandomRowCount(held);
    if (!r)
        return;
    const std::optional<QString> countAnswer = InputQuery(RandomFillTitle, RandomCountPrompt);
    if (!countAnswer)
        return;
    int c = 0;
    // An empty answer leaves c at 0, which the prompt offers as a random count per row. Typing 0
    // has the same result. An unreadable answer beeps and stops, with the guard still running.
    if (!countAnswer->trimmed().isEmpty()) {
        const std::optional<int> v = SmallWholeNumber(*countAnswer);
        if (!v) {
            Beep();
            return;
        }
        if (*v < 0 || *v > 10) {
            Beep();
            finish.dismiss();
            return;
        }
        c = *v;
    }
    SetScreenCursor(crHourGlass);
    // Asking for fewer than one row stops here; the guard then resets the hourglass cursor.
    if (*r < 1)
        return;
    // The rows added stop at the free room. For example, with 95 rows held, a capacity of 100 and
    // 10 rows asked for, five rows are added.
    const int added = std::min(*r, Capacity() - held);
    ClipboardRows rows;
    rows.reserve(size_t(added));
    for (int i = 0; i < added; ++i)
        rows.push_back(RandomClipboardRow(c, Rng));
    putRows(held, rows);
    PRSR();
}

void TClipboardTab::Button14Click()
{
    if (IsEmpty())
        return;
    int key = 0;
    // The buttons are exclusive, so at most one is checked. key stays 0 when none is, and nothing
    // is sorted.
    for (size_t i = 0; i < SortButtons.size(); ++i)
        if (SortButtons[i]->isChecked())
            key = int(i) + 1;
    if (key == 0)
        return;
    HourGlass busy;
    w_->StatusBar->showNow(0, SortingClipboardText);
    ClipboardRows rows = shownRows();
    // The flag from RadioButton6 is passed so that sorting by wins can read the win texts as
    // percentages rather than multiples.
    SortClipboard(rows, key, CheckBox14->isChecked(), RadioButton6->isChecked());
    SetGridRows(rows);
    PRSR();
    w_->StringGrid3->setFocus();
    w_->StatusBar->setPanelText(0, GameName(GameId::St10));
}

// ---------------------------------------------------------------------------------------------
// Files and export

void TClipboardTab::Uloitschrnku1Click()
{
    const QString path = askSaveFile(ClipboardFileFilter, ClipboardFileExt);
    if (path.isEmpty())
        return;
    HourGlass busy;
    // Only the shown version's rows are saved.
    WriteClipboardFile(path, St10ClipboardShape, Versions.rows(Versions.ShownVersion));
}

void TClipboardTab::Nahrtschrnku1Click()
{
    const QString chosen = AskClipboardFile(false, ClipboardFileFilter, ClipboardFileExt);
    if (chosen.isEmpty())
        return;
    ClipboardFileContent content;
    {
        HourGlass busy;
        w_->repaint();
        content = ReadClipboardFile(chosen, St10ClipboardShape);
    }
    if (!content.ok()) {
        // A damaged file is refused whole.
        MessageDlg(content.error, MsgType::Error, mbOK);
        return;
    }
    // loadRecords is reached only with a file that was read whole.
    loadRecords(chosen, content.records);
}

void TClipboardTab::ExportClipboard(int mode)
{
    const QString path = askExportFile(mode, AddExtension::WithoutSuffix);
    if (path.isEmpty())
        return;
    w_->repaint();
    HourGlass busy;
    const ClipboardRows rows = GridRows();
    if (mode == 1) {
        // The text export is written atomically as UTF-8 and needs no data module.
        WriteFileAtomically(path, ClipboardExportText(ClipboardExportHeader, rows, ClipboardExportLine).toUtf8());
        return;
    }
    if (!DataM)
        return;
    // Puts the scratch table back on every exit from the DBF export. Exceptions are swallowed, so
    // none can escape the guard's destructor.
    auto back = qScopeGuard([] {
        try {
            DataM->RestoreScratchTable();
        } catch (...) {
        }
    });
    // The same failure text serves both failure callbacks of WriteDbfExport.
    const auto failed = [&](const QString& cause) { return DbfExportFailedText(path, cause); };
    WriteDbfExport(
        DataM->Pom, path, ClipboardDbfFields(),
        [&](TTable& out) {
            for (const ClipboardRecord& r : rows) {
                // The empty clipboard's row has no numbers and no count: nothing to export.
                if (!HoldsNumber(r))
                    continue;
                out.Append();
                // Zero numbers leave their C field unset. Vyhra is set only for a row with a win
                // text.
                for (int i = 0; i < 10; ++i)
                    if (r.Numbers[size_t(i)])
                        out.FieldByName(QStringLiteral("C%1").arg(i + 1)).SetAsInteger(r.Numbers[size_t(i)]);
                out.FieldByName(QStringLiteral("Pc")).SetAsInteger(r.Count);
                if (!r.WinText.isEmpty())
                    out.FieldByName(QStringLiteral("Vyhra")).SetAsFloat(ClipboardWinValue(r.WinText));
                out.Post();
            }
        },
        failed, failed);
}

// ---------------------------------------------------------------------------------------------
// Wins over the draw history

void TClipboardTab::setWinFieldsVisible(bool on)
{
    // PB3 and the win fields share cells, so only one of them is ever visible.
    PB3->setVisible(!on);
    for (QWidget* wd : std::initializer_list<QWidget*> { Edit1, Edit2, Button12 })
        wd->setVisible(on);
}

void TClipboardTab::clearWinFields()
{
    Edit1->clear();
    Edit2->clear();
}

void TClipboardTab::startWinGauge(int maximum)
{
    setWinFieldsVisible(false);
    // The maximum is at least 1, because an empty draw list would give a 0..0 range, which
    // QProgressBar shows as a busy indicator.
    PB3->setMaximum(std::max(maximum, 1));
    PB3->setValue(0);
}

std::optional<std::pair<DrawList, PrizeMatrix>> TClipboardTab::winInputs(bool gauge)
{
    StatOutcome outcome = StatOutcome::NotRun;
    std::optional<DrawList> draws;
    if (gauge) {
        // While the draws are gathered, GroupBox8 shows the preparing caption and PB3 shows the
        // progress. Afterwards the normal caption and the fields come back.
        GroupBox8->setTitle(ClipboardWinsPreparingCaption);
        // A cache rebuild's progress in the tab's gauge.
        GaugeProgress progress(PB3, true);
        draws = PeriodDraws(progress, outcome);
        GroupBox8->setTitle(ClipboardWinsCaption);
        setWinFieldsVisible(true);
    } else {
        draws = PeriodDraws(NoProgress(), outcome);
    }
    // No result when the draws cannot be gathered, when DataM is missing, when the prize table
    // throws KvelorError or when it yields no matrix.
    if (!draws || !DataM)
        return std::nullopt;
    std::optional<PrizeMatrix> prizes;
    try {
        prizes = LoadPrizeMatrix(DataM->Tabulka);
    } catch (const KvelorError&) {
        return std::nullopt;
    }
    if (!prizes)
        return std::nullopt;
    return std::make_pair(std::move(*draws), *prizes);
}

std::optional<std::pair<DrawList, PrizeMatrix>> TClipboardTab::startWinRun()
{
    // An empty clipboard only clears the totals, without touching the draws or the gauge.
    if (IsEmpty()) {
        clearWinFields();
        return std::nullopt;
    }
    auto inputs = winInputs(true);
    if (inputs) {
        SetScreenCursor(crHourGlass);
        // The gauge is sized to the draw count, and the win loops advance it once per draw.
        startWinGauge(int(inputs->first.size()));
    }
    return inputs;
}

void TClipboardTab::Button12Click()
{
    // The fields and the cursor are restored on every exit, including when no inputs are returned.
    auto restore = qScopeGuard([this] {
        setWinFieldsVisible(true);
        SetScreenCursor(crDefault);
    });
    const auto inputs = startWinRun();
    if (!inputs)
        return;
    const auto& [draws, prizes] = *inputs;
    ClipboardRows rows = GridRows();
    std::vector<int64_t> wins(rows.size(), 0);
    int64_t total = 0;
    // The draws form the outer loop, so the gauge moves once per draw. The per-row sums and the
    // grand total are int64_t, so long periods of many rows do not overflow int.
    for (size_t k = 0; k < draws.size(); ++k) {
        PB3->setValue(int(k + 1));
        for (size_t r = 0; r < rows.size(); ++r) {
            const int64_t m = RowWinInDraw(rows[r], draws[k], prizes);
            wins[r] += m;
            total += m;
        }
    }
    const int64_t days = int64_t(draws.size());
    const bool percent = RadioButton6->isChecked();
    // Each row's text is either its sum over the draw count as a percentage or its plain multiple,
    // as chosen by RadioButton6.
    for (size_t r = 0; r < rows.size(); ++r)
        rows[r].WinText = percent ? WinPercentText(wins[r], days) : QString::number(wins[r]);
    // The wins sort button is relabelled in the unit now shown in the win column.
    SortButtons[11]->setText(percent ? PercentCaption : MultiplesCaption);
    Edit1->setText(QString::number(total));
    // The total's rate is taken over rows times draws. For example, 3 rows over 50 draws give
    // WinPercentText(total, 150).
    Edit2->setText(WinPercentText(total, int64_t(rows.size()) * days));
    SetGridRows(rows);
    PRSR();
    w_->StringGrid3->setFocus();
}

void TClipboardTab::Vhrakombinace1Click()
{
    const int r = SelectedRow();
    if (IsEmpty() || r < 0)
        return;
    // Only the selected row is scored, without the gauge. The message gives its multiple and its
    // rate over the draw count.
    const ClipboardRecord row = ReadRow(w_->StringGrid3, r);
    const auto inputs = winInputs(false);
    if (!inputs)
        return;
    int64_t sum = 0;
    {
        HourGlass busy;
        sum = ClipboardRowWins({ row }, inputs->first, inputs->second)[0];
    }
    MessageDlg(WinMessage.arg(sum).arg(WinPercentText(sum, int64_t(inputs->first.size()))), MsgType::Information, mbOK);
}

void TClipboardTab::Kombinace1Click()
{
    const int r = SelectedRow();
    if (IsEmpty() || r < 0)
        return;
    const ClipboardRecord row = ReadRow(w_->StringGrid3, r);
    const QString file = ProgramFile(CombinationWinsFile);
    // The report file is emptied before the inputs load, so a failed load leaves an empty file
    // rather than the previous report.
    WriteFileAtomically(file, {});
    const auto inputs = winInputs(false);
    if (!inputs)
        return;
    const bool all = w_->Ukldatinevherndatumy1->isChecked();
    QString text;
    {
        HourGlass busy;
        for (const DrawRecord& d : inputs->first) {
            const int64_t m = RowWinInDraw(row, d, inputs->second);
            // A draw is listed only when the row won at least once, unless Ukldatinevherndatumy1
            // is checked, in which case every draw is listed. Each line ends in CRLF.
            if (all || m >= 1)
                text += CombinationWinLine(DaysToDate(d.datum), m) + QStringLiteral("\r\n");
        }
        w_->StatusBar->showNow(0, ViewingWinsText);
        WriteFileAtomically(file, text.toUtf8());
    }
    ShowTextReport(file, CombinationWinsTitle);
    w_->StatusBar->setPanelText(0, GameName(GameId::St10));
}

void TClipboardTab::Schrnky1Click()
{
    auto restore = qScopeGuard([this] {
        setWinFieldsVisible(true);
        SetScreenCursor(crDefault);
    });
    // An overview that stops early leaves no old overview behind to pass for a new one.
    const QString file = ProgramFile(ClipboardWinsFile);
    // The file is emptied only for a non-empty clipboard, because startWinRun returns at once for
    // an empty one.
    if (!IsEmpty())
        WriteFileAtomically(file, {});
    const auto inputs = startWinRun();
    if (!inputs)
        return;
    const auto& [draws, prizes] = *inputs;
    const ClipboardRows rows = GridRows();
    const bool all = w_->Ukldatinevherndatumy1->isChecked();
    QString text;
    for (size_t k = 0; k < draws.size(); ++k) {
        PB3->setValue(int(k + 1));
        int64_t w = 0;
        // Each draw's line carries the sum over every row, and the row count is passed along with
        // it.
        for (const ClipboardRecord& row : rows)
            w += RowWinInDraw(row, draws[k], prizes);
        if (all || w > 0)
            text += ClipboardWinLine(DaysToDate(draws[k].datum), w, int(rows.size())) + QStringLiteral("\r\n");
    }
    w_->StatusBar->showNow(0, ViewingWinsText);
    WriteFileAtomically(file, text.toUtf8());
    // The fields and the cursor are restored here, before the report is shown, so the gauge is
    // hidden while the report is open. The guard repeats this on exit.
    setWinFieldsVisible(true);
    SetScreenCursor(crDefault);
    ShowTextReport(file, ClipboardWinsTitle);
    w_->StatusBar->setPanelText(0, GameName(GameId::St10));
}
