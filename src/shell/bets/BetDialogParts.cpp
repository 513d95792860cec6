/*
 * Builds and drives the controls that the games' bet dialogs share. BuildBetDialogControls creates
 * the date panel, the hidden player row, the grid of number edits, the fund box, the draw-day
 * group and the two buttons, each group in a layout of its own. TBetDialog copies them into its
 * BetDialogControls base, and layOut places those layouts in three columns, so buildControls must
 * run before layOut. The free helpers carry the steps the dialogs repeat: showing a date, stepping
 * the month, choosing a player, leaving a number edit, the random pick, and booking with the
 * refusals told to the user. TBetDialog's eventFilter routes each number edit's keys and leaving
 * to the game's hooks, showEvent sizes the dialog once, and done runs the closing step.
 */
#include "shell/bets/BetDialogParts.h"

#include "platform/Cursor.h"
#include "platform/Errors.h"
#include "platform/KeyFilter.h"
#include "platform/Prompter.h"
#include "shell/bets/BetsTab.h"
#include "shell/dialogs/DialogSupport.h"
#include "shell/dialogs/NumberEdits.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

namespace
{
// BookAndReport appends the table error's own text after this prefix.
const QString BookingFailedText = QStringLiteral("Sázku nelze uložit !!!\r");
} // namespace

namespace
{
// The width of an edit that shows text whole in its own font, frame and margins included.
int TextBoxWidth(const QLineEdit* e, const QString& text)
{
    // The option carries the edit's state and the style's frame width, so sizeFromContents adds
    // the same frame the style paints around the text.
    QStyleOptionFrame opt;
    opt.initFrom(e);
    opt.lineWidth = e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e);
    const QMargins m = e->textMargins() + e->contentsMargins();
    // Qt keeps two pixels of its own on each side of an edit's text.
    const int inner = e->fontMetrics().horizontalAdvance(text) + 4 + m.left() + m.right();
    // The height passed is the font's line height; only the resulting width is used by the
    // callers.
    return e->style()->sizeFromContents(QStyle::CT_LineEdit, &opt, QSize(inner, e->fontMetrics().height()), e).width();
}

// Fills only the date members of p. The panel's layout has no parent yet; TBetDialog::layOut adds
// it to the body's layout later.
void buildDatePanel(QWidget* body, BetDialogControls& p)
{
    auto* panel = new QVBoxLayout;
    panel->setSpacing(2);
    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(new QLabel(QStringLiteral("Datum sázky"), body));
    p.Edit1 = new QLineEdit(body);
    p.Edit1->setObjectName(QStringLiteral("Edit1"));
    p.Edit1->setReadOnly(true);
    p.Edit1->setFocusPolicy(Qt::NoFocus);
    QFont bold = p.Edit1->font();
    bold.setBold(true);
    p.Edit1->setFont(bold);
    // ShowBetDate writes the day and the month unpadded, so a sample with two-digit day and month
    // and a four-digit year fits any date it shows.
    p.Edit1->setFixedWidth(TextBoxWidth(p.Edit1, QStringLiteral("28.12.2088")));
    p.Edit1->setStyleSheet(QStringLiteral("color: red"));
    dateRow->addWidget(p.Edit1);
    panel->addLayout(dateRow);
    auto* monthRow = new QHBoxLayout;
    p.Label4 = new QLabel(QStringLiteral("Měsíc"), body);
    p.Label5 = new QLabel(QStringLiteral("Rok"), body);
    p.SpinButton1 = new TSpinButton(body);
    // As high as the month's label row.
    p.SpinButton1->SetArrowSize(QSize(18, 9));
    monthRow->addWidget(p.Label4);
    monthRow->addWidget(p.Label5);
    monthRow->addStretch(1);
    monthRow->addWidget(p.SpinButton1);
    panel->addLayout(monthRow);
    p.Calendar = new QCalendarWidget(body);
    p.Calendar->setObjectName(QStringLiteral("Calendar"));
    p.Calendar->setFirstDayOfWeek(Qt::Monday);
    // The calendar's own month navigation is hidden; Label4, Label5 and SpinButton1 show the month
    // and step it instead.
    p.Calendar->setNavigationBarVisible(false);
    p.Calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    p.Calendar->setSelectedDate(QDate::currentDate());
    panel->addWidget(p.Calendar);
    p.datePanel = panel;
}
} // namespace

BetDialogControls BuildBetDialogControls(
    QWidget* body, QObject* filter, const std::vector<int>& editNames, int perRow, const QString& label6)
{
    BetDialogControls c;
    buildDatePanel(body, c);
    // Edit1 was made bold in buildDatePanel, so copying its font gives the number edits, Label6
    // and Button1 the same bold face.
    QFont bold = c.Edit1->font();

    // The mode title over the player list, where the hidden numbers stand.
    auto* playerRow = new QHBoxLayout;
    // Label6 and ComboBox2 start hidden, and ComboBox2 goes into the numbers head, not into
    // playerRow.
    c.Label6 = new TLabelEffect(label6, body);
    c.Label6->setFont(bold);
    // Room for the shadow, which falls two pixels right and down.
    c.Label6->setContentsMargins(0, 0, 2, 2);
    c.Label6->hide();
    c.ComboBox2 = new QComboBox(body);
    c.ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    c.ComboBox2->hide();
    playerRow->addWidget(c.Label6);
    c.playerRow = playerRow;

    auto* head = new QHBoxLayout;
    c.Label3 = new QLabel(QStringLiteral("Vsadit čísla"), body);
    c.Button3 = new QPushButton(QStringLiteral("&Náhodně"), body);
    c.Button3->setFocusPolicy(Qt::NoFocus);
    // The player list stands over "Vsadit čísla" where it is shown.
    head->addWidget(c.Label3);
    head->addWidget(c.ComboBox2);
    head->addStretch(1);
    head->addWidget(c.Button3);
    c.numbersHead = head;

    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    // Edits fill the grid row by row: with editNames {5, 6, 7} and perRow 2, Edit5 lands at (0,0),
    // Edit6 at (0,1) and Edit7 at (1,0).
    for (size_t i = 0; i < editNames.size(); ++i) {
        auto* e = new QLineEdit(body);
        e->setObjectName(QStringLiteral("Edit%1").arg(editNames[i]));
        // Two characters and a width for "88": each edit holds one number of at most two digits.
        e->setMaxLength(2);
        e->setAlignment(Qt::AlignCenter);
        e->setFont(bold);
        e->setFixedWidth(TextBoxWidth(e, QStringLiteral("88")));
        PasteDigitsOnly(e);
        // The filter receives each edit's key and focus events; in TBetDialog this is the dialog
        // itself, whose eventFilter passes them to RouteNumberEditEvent.
        e->installEventFilter(filter);
        grid->addWidget(e, int(i) / perRow, int(i) % perRow);
        c.numberEdits.push_back(e);
    }
    c.numbersGrid = grid;

    c.CheckBox1 = new QCheckBox(QStringLiteral("Použít fiktivní fond"), body);
    c.CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    c.CheckBox1->installEventFilter(filter);

    c.GroupBox1 = new QGroupBox(QStringLiteral("Losování 1"), body);
    auto* days = new QGridLayout(c.GroupBox1);
    CompactBoxLayout(days);
    // The captions must stay in the same order as the values in TickedBetDrawDays, which sums them
    // by index.
    const char* captions[] = { "1", "2", "3", "6" };
    for (size_t i = 0; i < 4; ++i) {
        c.DrawDayBoxes[i] = new QCheckBox(QString::fromLatin1(captions[i]), c.GroupBox1);
        days->addWidget(c.DrawDayBoxes[i], int(i) / 2, int(i) % 2);
    }
    // Box "1" starts ticked, so a fresh dialog prices one draw day.
    c.DrawDayBoxes[0]->setChecked(true);
    // The group keeps room for a longer title than the one it starts with.
    FitBoxToTitle(c.GroupBox1, QStringLiteral(" Losování 12 "));

    c.Button1 = new QPushButton(QStringLiteral("&Uložit"), body);
    c.Button1->setFont(bold);
    c.Button2 = new QPushButton(QStringLiteral("&Opustit"), body);
    return c;
}

void CompactBoxLayout(QGridLayout* g)
{
    g->setContentsMargins(6, 1, 6, 2);
    g->setHorizontalSpacing(4);
    g->setVerticalSpacing(0);
}

void FitBoxToTitle(QGroupBox* box, const QString& longestTitle)
{
    // The title's indent and the frame on both sides.
    box->setMinimumWidth(
        std::max(box->minimumSizeHint().width(), box->fontMetrics().horizontalAdvance(longestTitle) + 24));
}

// Sums the values of the ticked boxes: ticking "2" and "6" gives 8. When nothing is ticked the
// result is 1, so a price is never multiplied by zero.
int64_t TickedBetDrawDays(const std::array<QCheckBox*, 4>& boxes)
{
    static constexpr std::array<int, 4> values { 1, 2, 3, 6 };
    int64_t sum = 0;
    for (size_t i = 0; i < boxes.size(); ++i)
        if (boxes[i]->isChecked())
            sum += values[i];
    return sum == 0 ? 1 : sum;
}

void StepBetMonth(QCalendarWidget* calendar, bool forward)
{
    // Signals are blocked, so the step does not fire selectionChanged; the spin handlers call
    // CalendarChange themselves, once, after the step.
    const QSignalBlocker quiet(calendar);
    const QDate d = calendar->selectedDate();
    calendar->setSelectedDate(forward ? NextMonthClamped(d) : PreviousMonthClamped(d));
}

void RefuseNumberEdit(QLineEdit* e)
{
    Beep();
    if (e) {
        e->clear();
        e->setFocus();
    }
}

// Clears the game window's Tag, the same field EvaluateClick sets to its mode while an evaluation
// runs.
void BetDialogClosed(bool ownAnalysis, TBetsTab* tab)
{
    if (ownAnalysis && tab)
        tab->ComboBox5Change();
    if (GameWindow* w = OpenGameWindow())
        w->Tag = 0;
}

void ShowBetDate(const BetDialogControls& p, const QDate& d)
{
    p.Edit1->setText(QStringLiteral("%1.%2.%3").arg(d.day()).arg(d.month()).arg(d.year()));
    p.Label4->setText(MonthName(d.month()));
    p.Label5->setText(QString::number(d.year()));
    // Turns the calendar's page to the shown date, which chooseBetDate may have moved away from
    // the page the user picked.
    p.Calendar->setCurrentPage(d.year(), d.month());
}

void CopyBetPlayers(const TBetsTab* tab, QComboBox* combo)
{
    // Without a tab, combo is left as it is.
    if (!tab)
        return;
    for (int i = 0; i < tab->ComboBox5->count(); ++i)
        combo->addItem(tab->ComboBox5->itemText(i));
    combo->setCurrentIndex(tab->ComboBox5->currentIndex());
}

bool ChooseBetPlayer(QComboBox* combo, TTable& players, TBetsTab* tab, QPushButton* save)
{
    SetScreenCursor(crHourGlass);
    const QString name = combo->currentText();
    // An empty name is never looked up and counts as not found.
    const bool found = !name.isEmpty() && LocatePlayer(players, name);
    if (found) {
        if (tab) {
            // When the name is missing from the tab's own list, the tab keeps its current choice
            // but is still refreshed.
            const int i = tab->ComboBox5->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (i >= 0)
                tab->ComboBox5->setCurrentIndex(i);
            tab->ComboBox5Change();
        }
    } else {
        Beep();
        MessageDlg(BetPlayerMissingText.arg(name), MsgType::Error, mbOK);
    }
    // Even when the player exists, the save button stays disabled for the computer player.
    save->setEnabled(found && name != ComputerPlayerName);
    SetScreenCursor(crDefault);
    return found;
}

bool NumberEditLeft(QLineEdit* e)
{
    // "0" or "00" is cleared and keeps the focus, and false is returned. Empty text also returns
    // false, so editExit skips CheckBetNumbers but still updates the price.
    if (e->text() == QLatin1String("0") || e->text() == QLatin1String("00")) {
        e->clear();
        e->setFocus();
        return false;
    }
    return !e->text().isEmpty();
}

// cancelled starts true and becomes false only once the answer parses as a number. With least 1
// and most 6, the answer "9" returns an empty list with cancelled false, while "x" returns an
// empty list with cancelled true.
std::vector<int> AskRandomNumbers(const QString& prompt, int least, int most, int maxNumber, bool& cancelled)
{
    cancelled = true;
    const std::optional<QString> answer = InputQuery(QStringLiteral("Výběr náhodných čísel"), prompt);
    if (!answer)
        return {};
    bool ok = false;
    const int n = answer->trimmed().toInt(&ok);
    if (!ok)
        return {};
    cancelled = false;
    if (n < least || n > most)
        return {};
    return DrawDistinctNumbers(n, maxNumber);
}

BookingOutcome BookAndReport(TTable& players, TTable& bets, const Booking& booking, QWidget* focusOnRefusal)
{
    // The initial value is never reported: BookBets either assigns a result or throws, and a throw
    // returns Failed.
    BookingResult result = BookingResult::NoPlayer;
    try {
        result = BookBets(players, bets, booking);
    } catch (const KvelorError& e) {
        MessageDlg(BookingFailedText + e.text(), MsgType::Error, mbOK);
        return BookingOutcome::Failed;
    }
    if (result == BookingResult::NoPlayer) {
        Beep();
        MessageDlg(BetPlayerMissingText.arg(booking.player), MsgType::Error, mbOK);
        return BookingOutcome::Refused;
    }
    if (result == BookingResult::OverBalance) {
        // The message names the fund the booking draws on, fictive or cash.
        MessageDlg(booking.fictive ? FictiveOverBalanceText : CashOverBalanceText, MsgType::Error, mbOK);
        focusOnRefusal->setFocus();
        return BookingOutcome::Refused;
    }
    return BookingOutcome::Booked;
}

// ---------------------------------------------------------------------------------------------
// The shared frame of the bet dialogs

TBetDialog::TBetDialog(QWidget* parent)
    : GameDialog(parent)
{
}

void TBetDialog::buildControls(const std::vector<int>& editNames, int perRow, const QString& label6)
{
    // Overwrites the dialog's BetDialogControls base with the built struct. Only the pointers are
    // copied; the widgets remain children of Body.
    static_cast<BetDialogControls&>(*this) = BuildBetDialogControls(Body, this, editNames, perRow, label6);
}

void TBetDialog::layOut(
    QWidget* aboveFund, QLayout* belowFund, QWidget* besideDays, Qt::Orientation buttons, const QSize& designedBody)
{
    // showEvent uses this size when the dialog first appears.
    designedBody_ = designedBody;
    auto* mid = new QVBoxLayout;
    mid->setSpacing(3);
    mid->addLayout(playerRow);
    mid->addLayout(numbersHead);
    mid->addLayout(numbersGrid);
    if (aboveFund)
        mid->addWidget(aboveFund);
    mid->addWidget(CheckBox1);
    if (belowFund)
        mid->addLayout(belowFund);
    mid->addStretch(1);
    auto* right = new QVBoxLayout;
    right->setSpacing(3);
    right->addWidget(GroupBox1);
    right->addWidget(besideDays);
    right->addStretch(1);
    // Qt::Vertical stacks "&Uložit" over "&Opustit"; any other orientation puts them side by side.
    auto* save = new QBoxLayout(buttons == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    save->setSpacing(3);
    save->addWidget(Button1);
    save->addWidget(Button2);
    right->addLayout(save);
    // Setting this layout on Body parents all the group layouts to it.
    auto* h = new QHBoxLayout(Body);
    h->setContentsMargins(4, 3, 4, 4);
    h->setSpacing(6);
    h->addLayout(datePanel);
    h->addLayout(mid);
    h->addLayout(right);
}

QString TBetDialog::CaptionText() const
{
    return MSOfficeCaption1->caption();
}

void TBetDialog::CalendarChange()
{
    // chooseBetDate may move the calendar, which emits selectionChanged again. The flag turns that
    // nested call away, and the rollback clears it even when the lookup throws.
    if (busy_)
        return;
    // An error in the date's lookup must not leave the calendar deaf for the rest of the dialog.
    const QScopedValueRollback<bool> busy(busy_, true);
    const ChosenBetDate d = chooseBetDate(Calendar->selectedDate());
    // A past date can book only on the fictive fund, so the box is ticked and locked; a later date
    // unlocks it but leaves it ticked or not as before.
    if (d.past) {
        CheckBox1->setChecked(true);
        CheckBox1->setEnabled(false);
    } else {
        CheckBox1->setEnabled(true);
    }
    ShowBetDate(*this, d.date);
}

void TBetDialog::SpinButton1UpClick()
{
    // StepBetMonth blocks the calendar's signals, so CalendarChange is called here exactly once.
    StepBetMonth(Calendar, true);
    CalendarChange();
}

void TBetDialog::SpinButton1DownClick()
{
    StepBetMonth(Calendar, false);
    CalendarChange();
}

void TBetDialog::showDrawnNumbers(const std::vector<int>& drawn)
{
    // Every edit is cleared first, so edits beyond the drawn count end empty; drawn numbers beyond
    // the edits are ignored.
    for (QLineEdit* e : numberEdits)
        e->clear();
    for (size_t i = 0; i < drawn.size() && i < numberEdits.size(); ++i)
        numberEdits[i]->setText(QString::number(drawn[i]));
}

void TBetDialog::filterBetsToPlayer()
{
    if (TBetsTab* t = betsTab())
        t->FilterBetsByPlayer();
}

void TBetDialog::editExit(int i)
{
    // The game's fields are read before the check, so the check and the price see the text just
    // typed. The price is refreshed even when the edit was refused.
    readNumbers();
    if (NumberEditLeft(numberEdits[size_t(i)]))
        CheckBetNumbers(i);
    ShowPrice();
}

bool TBetDialog::eventFilter(QObject* watched, QEvent* event)
{
    bool consumed = false;
    // RouteNumberEditEvent returns true when the event belonged to a number edit, and consumed
    // then gives the result. Other controls fall through to the Enter handling below.
    if (RouteNumberEditEvent(
            numberEdits, watched, event, [this](int i, QKeyEvent* k) { return editKey(i, k); },
            [this](int i) { editExit(i); }, consumed))
        return consumed;
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // When nextOnEnter returns null, Enter passes on to GameDialog's filter.
            if (QWidget* next = nextOnEnter(watched)) {
                next->setFocus();
                return true;
            }
        }
    }
    return GameDialog::eventFilter(watched, event);
}

void TBetDialog::showEvent(QShowEvent* e)
{
    GameDialog::showEvent(e);
    // Only the first showing resizes, centres and places the focus; a later showing keeps the size
    // the user left.
    if (shown_)
        return;
    shown_ = true;
    // The designed size, larger only where the controls with their texts need more room.
    const QSize designed(designedBody_.width(), designedBody_.height() + MSOfficeCaption1->sizeHint().height());
    resize(designed.expandedTo(minimumSizeHint()));
    CentreOverGame(this);
    firstShown();
}

void TBetDialog::done(int result)
{
    // Every way out (a save that closes, "&Opustit", Escape, the window's close) ends here.
    BetDialogClosed(ownAnalysis(), betsTab());
    GameDialog::done(result);
}
