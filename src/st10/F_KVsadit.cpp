/*
 * A dialog that plans how much to stake day by day to come out ahead with K numbers. The number
 * count, multiplier and day count come from three edits, and the starting stake from a combo box.
 * Button2Click reads the K-of-K prize from the data module and builds Plan with ComputeStakePlan,
 * shown in an eight-column grid hidden until a plan exists. The grid's context menu edits the
 * selected row through RecalculatePlan, and saves, loads or prints the plan as .kvs files in the
 * SCHR folder. SelectedRow, the 1-based current grid row with 0 for none, is shared by every menu
 * handler.
 */
#include "st10/F_KVsadit.h"

#include "platform/Dates.h"
#include "platform/Errors.h"
#include "platform/Furniture.h"
#include "platform/KeyFilter.h"
#include "platform/ProgramFolder.h"
#include "platform/WindowPlacement.h"
#include "reports/F_KVsaditPrint.h"
#include "shell/dialogs/WindowRun.h"
#include "shell/game/ClipboardGrid.h"
#include "st10/BetLogic.h"
#include "st10/ClipboardWins.h"
#include "st10/F_DataM.h"
#include "st10/F_Main.h"

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace
{
const QString Title = QStringLiteral("Kolik vsadit, abyste vyhráli ?");
const QString PlanFilter = QStringLiteral("Kolik vsadit Šťastných 10|*.kvs");
const QStringList Headers { "Den", "Datum", "Vsazeno", "Plán. výhra", "Zisk", "Zisk v %", "Celkem ve hře",
    "Skut. výhra" };

QString schrFolder()
{
    // The folder is created on each call, so the file dialogs always open in a folder that exists.
    const QString dir = ProgramFile(QStringLiteral("SCHR"));
    QDir().mkpath(dir);
    return dir;
}

// The multiple's edit takes a decimal separator besides the digits; "." is typed as ",".
bool MultipleChar(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char(',') || c == QLatin1Char('.');
}
} // namespace

TKVsadit::TKVsadit(QWidget* parent)
    : GameDialog(parent)
{
    // KVsadit points to the live dialog, and the destructor clears it only while it still points
    // here.
    KVsadit = this;
    setObjectName(QStringLiteral("KVsadit"));
    setWindowTitle(Title);
    MSOfficeCaption1->setCaption(Title);
    HelpContext = 199;

    Edit1 = new QLineEdit(Body);
    // The lengths fit the ranges: two digits hold 10 and three hold 999.
    Edit1->setMaxLength(2);
    Edit2 = new QLineEdit(Body);
    Edit2->setMaxLength(5);
    Edit3 = new QLineEdit(Body);
    Edit3->setMaxLength(3);
    // Pastes into Edit1 and Edit3 take only digits, and pastes into Edit2 only characters
    // MultipleChar accepts. Typing, Enter and leaving an edit are handled in eventFilter.
    PasteDigitsOnly(Edit1);
    RefuseOtherPastes(Edit2, MultipleChar);
    PasteDigitsOnly(Edit3);
    for (QLineEdit* e : { Edit1, Edit2, Edit3 }) {
        e->setFixedWidth(60);
        e->installEventFilter(this);
    }
    ComboBox = new QComboBox(Body);
    // Index i stands for a starting stake of (i + 1) * 5, as Button2Click computes it, so index 0
    // is 5.
    ComboBox->addItems(StakeListItems());
    ComboBox->setCurrentIndex(0);
    ComboBox->installEventFilter(this);
    Button2 = new QPushButton(QStringLiteral("Vý&počet"), Body);
    Button4 = new QPushButton(QStringLiteral("&Nahrát"), Body);
    Button1 = new QPushButton(QStringLiteral("&Opustit"), Body);

    auto* inputs = new QGridLayout;
    inputs->addWidget(new QLabel(QStringLiteral("Počet sázených čísel (1-10)"), Body), 0, 0);
    inputs->addWidget(Edit1, 1, 0);
    inputs->addWidget(new QLabel(QStringLiteral("Násobek vkladu (1-2,5)"), Body), 0, 1);
    inputs->addWidget(Edit2, 1, 1);
    inputs->addWidget(new QLabel(QStringLiteral("Počet dní (10-999)"), Body), 0, 2);
    inputs->addWidget(Edit3, 1, 2);
    inputs->addWidget(new QLabel(QStringLiteral("Počáteční vklad"), Body), 0, 3);
    inputs->addWidget(ComboBox, 1, 3);
    inputs->addWidget(Button2, 1, 4);
    inputs->addWidget(Button4, 1, 5);
    inputs->addWidget(Button1, 1, 6);

    StringGrid = new QTableWidget(0, 8, Body);
    StringGrid->setHorizontalHeaderLabels(Headers);
    StringGrid->verticalHeader()->hide();
    StringGrid->verticalHeader()->setDefaultSectionSize(18);
    StringGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Equal columns, none narrower than the widest heading ("Celkem ve hře"); the window is
    // widened below when the eight of them need more than its designed width.
    for (int c = 0; c < StringGrid->columnCount(); ++c)
        StringGrid->setColumnWidth(c, 0);
    FitColumnsToHeadings(StringGrid);
    int widestColumn = 0;
    for (int c = 0; c < StringGrid->columnCount(); ++c)
        widestColumn = std::max(widestColumn, StringGrid->columnWidth(c));
    for (int c = 0; c < StringGrid->columnCount(); ++c)
        StringGrid->setColumnWidth(c, widestColumn);
    const int gridWidth = GridWidthForColumns(StringGrid);
    // The minimum section size keeps stretch mode from squeezing any column below the widest
    // heading.
    StringGrid->horizontalHeader()->setMinimumSectionSize(widestColumn);
    StringGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    StringGrid->viewport()->installEventFilter(this);
    SetHint(StringGrid, QStringLiteral("Pravé tlačítko myši = vyvolání skrytého menu"));
    // Stays hidden until a plan is computed or loaded, when setExpanded shows it.
    StringGrid->hide();

    PopupMenu1 = new QMenu(StringGrid);
    Doplnitvhru1 = PopupMenu1->addAction(QStringLiteral("&Doplnit výhru"));
    Doplnitvhru1->setShortcut(QKeySequence(Qt::Key_V));
    Doplnitdatum1 = PopupMenu1->addAction(QStringLiteral("D&oplnit datum"));
    Doplnitdatum1->setShortcut(QKeySequence(Qt::Key_D));
    Zmnitvklad1 = PopupMenu1->addAction(QStringLiteral("Změnit vklad"));
    Zmnitvklad1->setShortcut(QKeySequence(Qt::Key_K));
    PopupMenu1->addSeparator();
    Uloitszku1 = PopupMenu1->addAction(QStringLiteral("&Uložit sázku"));
    Uloitszku1->setShortcut(QKeySequence(Qt::Key_U));
    Nahrtszku1 = PopupMenu1->addAction(QStringLiteral("&Nahrát sázku"));
    Nahrtszku1->setShortcut(QKeySequence(Qt::Key_H));
    Tiskszky1 = PopupMenu1->addAction(QStringLiteral("&Tisk sázky"));
    for (QAction* a : PopupMenu1->actions())
        a->setShortcutVisibleInContextMenu(true);
    // Added to the grid with a widget context, so the single-letter shortcuts fire only while the
    // grid has focus and do not take letters typed in the edits.
    StringGrid->addActions(PopupMenu1->actions());
    for (QAction* a : PopupMenu1->actions())
        a->setShortcutContext(Qt::WidgetShortcut);

    auto* v = new QVBoxLayout(Body);
    v->addLayout(inputs);
    v->addWidget(StringGrid, 1);

    connect(Button2, &QPushButton::clicked, this, [this] { Guarded([this] { Button2Click(); }); });
    connect(Button4, &QPushButton::clicked, this, [this] { Guarded([this] { Button4Click(); }); });
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
    // The new row arrives 0-based, and no current row is -1, which is stored as 0.
    connect(StringGrid, &QTableWidget::currentCellChanged, this, [this](int row) { SelectedRow = row + 1; });
    connect(Doplnitvhru1, &QAction::triggered, this, &TKVsadit::Doplnitvhru1Click);
    connect(Doplnitdatum1, &QAction::triggered, this, &TKVsadit::Doplnitdatum1Click);
    connect(Zmnitvklad1, &QAction::triggered, this, &TKVsadit::Zmnitvklad1Click);
    connect(Uloitszku1, &QAction::triggered, this, [this] { Guarded([this] { Uloitszku1Click(); }); });
    // The menu's load reuses the Nahrát button's handler.
    connect(Nahrtszku1, &QAction::triggered, this, [this] { Guarded([this] { Button4Click(); }); });
    connect(Tiskszky1, &QAction::triggered, this, [this] { Guarded([this] { Tiskszky1Click(); }); });
    const QMargins body = v->contentsMargins();
    // At least 640 wide, wider when the eight columns need it, and starting at the collapsed
    // height.
    resize(std::max(640, gridWidth + body.left() + body.right()), CollapsedHeight);
}

TKVsadit::~TKVsadit()
{
    if (KVsadit == this)
        KVsadit = nullptr;
}

void TKVsadit::showEvent(QShowEvent* e)
{
    GameDialog::showEvent(e);
    if (GameWindow* g = OpenGameWindow())
        CentreOn(this, g->Window()->geometry(), ExpandedHeight - CollapsedHeight);
    Edit1->setFocus();
}

void TKVsadit::setExpanded(bool on)
{
    StringGrid->setVisible(on);
    resize(width(), on ? ExpandedHeight : CollapsedHeight);
}

void TKVsadit::ShowPlan()
{
    // Rebuilds every row from Plan. A date left unfilled shows blank, the date column is centred,
    // and the others are right-aligned.
    StringGrid->setRowCount(int(Plan.rows.size()));
    for (int r = 0; r < int(Plan.rows.size()); ++r) {
        const StakePlanRow& p = Plan.rows[size_t(r)];
        const QString cells[] = { QString::number(p.day), p.date.isValid() ? FormatShortDate(p.date) : QString(),
            PlanValueText(p.stake), PlanValueText(p.planned), PlanValueText(p.profit), PlanValueText(p.profitPercent),
            PlanValueText(p.balance), PlanValueText(p.realWin) };
        for (int c = 0; c < 8; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            item->setTextAlignment(c == 1 ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
            StringGrid->setItem(r, c, item);
        }
    }
}

void TKVsadit::clearPlan()
{
    // Both Plan and the grid are reset, and the last two columns of the blank row show "0".
    Plan = StakePlan {};
    // One empty day: a computation that stops early leaves no earlier plan on screen.
    StringGrid->setRowCount(1);
    for (int c = 0; c < 8; ++c) {
        auto* item = new QTableWidgetItem(c >= 6 ? QStringLiteral("0") : QString());
        item->setTextAlignment(c == 1 ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
        StringGrid->setItem(0, c, item);
    }
    SelectedRow = 0;
}

void TKVsadit::Button2Click()
{
    // The old plan is cleared before validation, so any rejected input leaves only the blank row.
    clearPlan();
    bool ok = false;
    const int k = Edit1->text().trimmed().toInt(&ok);
    // Each check that fails beeps, puts focus back on the offending edit, and stops. The checks
    // run in the order number count, multiplier, days.
    if (!ok || k < 1 || k > 10) {
        Beep();
        Edit1->setFocus();
        return;
    }
    const std::optional<long double> multiplier = ParseMultiplier(Edit2->text());
    if (!multiplier || *multiplier < 1 || *multiplier > 2.5L) {
        Beep();
        Edit2->setFocus();
        return;
    }
    const int days = Edit3->text().trimmed().toInt(&ok);
    if (!ok || days < 10 || days > StakePlanMaxDays) {
        Beep();
        Edit3->setFocus();
        return;
    }
    // The multiple of K numbers all hit.
    std::optional<PrizeMatrix> prizes;
    // Without the data module or an active table the prize stays 0 and the error message is shown.
    // The matrix is indexed by bet count and then hits.
    if (DataM && DataM->Tabulka.Active())
        prizes = LoadPrizeMatrix(DataM->Tabulka);
    const int32_t prize = prizes ? (*prizes)[size_t(k)][size_t(k)] : 0;
    if (prize == 0) {
        MessageDlg(StakePlanPrizeFaultText, MsgType::Error, mbOK);
        return;
    }
    HourGlass busy;
    bool overflow = false;
    // A plan that overflowed is still shown up to where it stopped. The cursor is reset before the
    // message because the hourglass lives until the method ends.
    Plan = ComputeStakePlan(k, prize, *multiplier, days, (ComboBox->currentIndex() + 1) * 5, &overflow);
    ShowPlan();
    if (overflow) {
        SetScreenCursor(crDefault);
        MessageDlg(StakePlanOverflowText, MsgType::Error, mbOK);
    }
    setExpanded(true);
    StringGrid->setFocus();
    StringGrid->setCurrentCell(0, 0);
    // Set by hand so the menu acts on the first row even if setting the current cell sends no
    // change.
    SelectedRow = 1;
}

std::optional<qlonglong> TKVsadit::askForRow(const QString& caption, const QString& prompt)
{
    // No row is chosen when there is no valid selection, the query is cancelled, or the answer is
    // not an integer, which beeps. Negative numbers pass, and callers apply their own limits.
    if (SelectedRow < 1 || size_t(SelectedRow) > Plan.rows.size())
        return std::nullopt;
    const std::optional<QString> answer = InputQuery(caption, prompt);
    if (!answer)
        return std::nullopt;
    bool ok = false;
    const qlonglong x = answer->trimmed().toLongLong(&ok);
    if (!ok) {
        Beep();
        return std::nullopt;
    }
    return x;
}

void TKVsadit::Doplnitvhru1Click()
{
    const std::optional<qlonglong> x
        = askForRow(QStringLiteral("Doplnění výhry"), QStringLiteral("Kolik činní výhra: "));
    if (!x)
        return;
    // The real win goes on the selected row, and the plan is recalculated from that row's index.
    Plan.rows[size_t(SelectedRow - 1)].realWin = *x;
    RecalculatePlan(Plan, SelectedRow - 1);
    ShowPlan();
}

void TKVsadit::Zmnitvklad1Click()
{
    const std::optional<qlonglong> x
        = askForRow(QStringLiteral("Změna vkladu"), QStringLiteral("Zadejte nový vklad (pouze násobky pěti): "));
    // Only a whole multiple of 5 Kč that a day's stake can hold.
    if (!x || *x < 5 || *x % 5 != 0 || *x > std::numeric_limits<int32_t>::max())
        return;
    // The new stake replaces the selected row's, and the plan is recalculated from that row.
    Plan.rows[size_t(SelectedRow - 1)].stake = *x;
    RecalculatePlan(Plan, SelectedRow - 1);
    ShowPlan();
}

void TKVsadit::Doplnitdatum1Click()
{
    if (SelectedRow < 1 || size_t(SelectedRow) > Plan.rows.size())
        return;
    const std::optional<QString> answer
        = InputQuery(QStringLiteral("Doplnění datumu"), QStringLiteral("Napište počáteční datum (DD.MM.YYYY):"));
    if (!answer)
        return;
    const std::optional<QDate> d = ParseDate(answer->trimmed());
    if (!d) {
        Beep();
        return;
    }
    QDate day = *d;
    // Dates run in consecutive days from the selected row to the end: day D on that row, D + 1 on
    // the next. Earlier rows keep their dates.
    for (size_t r = size_t(SelectedRow - 1); r < Plan.rows.size(); ++r, day = day.addDays(1))
        Plan.rows[r].date = day;
    ShowPlan();
}

void TKVsadit::Uloitszku1Click()
{
    // An empty plan is not saved.
    if (Plan.rows.empty())
        return;
    FileDialogRequest r;
    r.filter = PlanFilter;
    r.defaultExt = QStringLiteral("kvs");
    r.directory = schrFolder();
    QString path = CurrentPrompter().saveFileName(r);
    // The current folder is set back to the program folder whether or not the dialog was
    // cancelled.
    QDir::setCurrent(ProgramFolder());
    if (path.isEmpty())
        return;
    // A name without a suffix gets ".kvs".
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".kvs");
    HourGlass busy;
    SaveStakePlan(path, Plan);
}

bool TKVsadit::LoadPlan(const QString& path)
{
    QFile f(path);
    // A file longer than StakePlanMaxDays + 1 records is refused before it is read.
    if (!f.open(QIODevice::ReadOnly) || f.size() > qint64(StakePlanRecordSize) * (StakePlanMaxDays + 1)) {
        MessageDlg(StakePlanBadFileText.arg(QFileInfo(path).fileName()), MsgType::Error, mbOK);
        return false;
    }
    QString why;
    const std::optional<StakePlan> plan = DecodeStakePlan(f.readAll(), &why);
    if (!plan) {
        MessageDlg(
            StakePlanBadFileText.arg(QFileInfo(path).fileName()) + QStringLiteral("\r") + why, MsgType::Error, mbOK);
        return false;
    }
    Plan = *plan;
    // Only Edit1 and Edit3 are refilled from the file. The multiplier edit and the stake combo
    // keep their contents, and printing takes the multiplier from that edit.
    Edit1->setText(QString::number(Plan.k));
    Edit3->setText(QString::number(Plan.rows.size()));
    ShowPlan();
    setExpanded(true);
    StringGrid->setFocus();
    StringGrid->setCurrentCell(0, 0);
    SelectedRow = 1;
    return true;
}

void TKVsadit::Button4Click()
{
    FileDialogRequest r;
    r.filter = PlanFilter;
    r.defaultExt = QStringLiteral("kvs");
    r.directory = schrFolder();
    const QString path = CurrentPrompter().openFileName(r);
    QDir::setCurrent(ProgramFolder());
    if (!path.isEmpty())
        LoadPlan(path);
}

void TKVsadit::Tiskszky1Click()
{
    if (Plan.rows.empty())
        return;
    // The status bar shows the preparing text until the preview returns, then the game name again.
    TStatusBar* status = ST10 ? ST10->StatusBar : nullptr;
    if (status)
        status->setPanelText(0, QStringLiteral("Příprava tisku ..."));
    HourGlass busy;
    StakePlanPrint p;
    p.k = Plan.k;
    p.multiplier = Edit2->text();
    p.days = Edit3->text();
    p.startStake = PlanValueText(Plan.rows.front().stake);
    // Rows are taken from the grid's shown text rather than from Plan, with missing cells as
    // blanks.
    for (int r = 0; r < StringGrid->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < 8; ++c)
            cells << (StringGrid->item(r, c) ? StringGrid->item(r, c)->text() : QString());
        p.rows.push_back(cells);
    }
    PreviewStakePlan(p);
    if (status)
        status->setPanelText(0, GameName(GameId::St10));
}

bool TKVsadit::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        auto* edit = qobject_cast<QLineEdit*>(watched);
        // Enter in the combo moves to the calculate button and is consumed.
        if (watched == ComboBox && enter) {
            Button2->setFocus();
            return true;
        }
        if (edit == Edit1 || edit == Edit2 || edit == Edit3) {
            // Enter moves Edit1 to Edit2, but only when Edit1 is not empty, then Edit2 to Edit3
            // and Edit3 to the combo. It is always consumed.
            if (enter) {
                if (edit == Edit1 && !edit->text().isEmpty())
                    Edit2->setFocus();
                else if (edit == Edit2)
                    Edit3->setFocus();
                else if (edit == Edit3)
                    ComboBox->setFocus();
                return true;
            }
            if (edit == Edit2 && (k->text() == QLatin1String(".") || k->text() == QLatin1String(","))) {
                // "." becomes the decimal comma.
                edit->insert(QStringLiteral(","));
                return true;
            }
            // Keys Edit2 refuses, or non-digits in the other edits, beep and are dropped.
            if (edit == Edit2 ? TypesRefusedText(*k, MultipleChar) : TypesNonDigit(*k)) {
                Beep();
                return true;
            }
        }
    }
    if (event->type() == QEvent::FocusOut && (watched == Edit1 || watched == Edit2 || watched == Edit3)) {
        const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
        // Ranges are checked only when focus leaves by Tab, Backtab or the mouse, so focus taken
        // by a message box or window switch is not checked. The event still goes on to the base
        // filter.
        if (why == Qt::TabFocusReason || why == Qt::BacktabFocusReason || why == Qt::MouseFocusReason)
            inputExit(static_cast<QLineEdit*>(watched));
    }
    if (watched == StringGrid->viewport() && event->type() == QEvent::ContextMenu) {
        // A right click on the grid area opens the menu at the cursor and is consumed.
        PopupMenu1->exec(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    return GameDialog::eventFilter(watched, event);
}

void TKVsadit::inputExit(QLineEdit* edit)
{
    // Edit2 is parsed with ParseMultiplier and the others as integers. Unparseable text, empty
    // text included, beeps without taking focus back.
    const QString text = edit->text().trimmed();
    std::optional<long double> v;
    bool ok = false;
    if (edit == Edit2) {
        v = ParseMultiplier(text);
    } else {
        const int n = text.toInt(&ok);
        if (ok)
            v = n;
    }
    if (!v) {
        Beep();
        return;
    }
    // A value out of range beeps and takes focus back: "5" in the days edit is below 10.
    const bool inRange = edit == Edit1 ? *v >= 1 && *v <= 10
        : edit == Edit2                ? *v >= 1 && *v <= 2.5L
                                       : *v >= 10 && *v <= StakePlanMaxDays;
    if (!inRange) {
        Beep();
        edit->setFocus();
    }
}

void ShowStakePlan()
{
    // Runs the dialog held in KVsadit modally over the game window.
    RunWindowModally(KVsadit, GameWindowWidget());
}
