/*
 * Builds the dialog for entering, correcting or viewing the draws of one day; the open game
 * window's Tag picks the mode: 1 adds draws, 2 corrects stored ones and 3 only shows them. A day
 * chosen in the calendar or with the month and year spinners goes to ShowDate. ShowDate moves to a
 * draw day or a stored draw, proposes a week number and fills the number edits from the stored
 * row. Each edit is checked when it loses focus. Save builds the row with MakeDrawRow, refuses
 * future or clashing days, and writes it in a transaction. Closing runs FormClose once; after
 * stored additions it extends the period and marks the cache stale.
 */
#include "shell/game/DrawEntryForm.h"

#include "common/DrawEntryRules.h"
#include "common/DrawImport.h"
#include "platform/Dates.h"
#include "platform/Errors.h"
#include "platform/KeyFilter.h"
#include "platform/Prompter.h"
#include "platform/Table.h"
#include "shell/game/DrawGameWindow.h"
#include "shell/game/PeriodFilter.h"
#include "shell/start/SInit.h"

#include <QCalendarWidget>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace
{
const QString NotSavedText = QStringLiteral("Tažená čísla ze dne %1 nelze uložit: %2 !!!");
const QString SavedText = QStringLiteral("Tažená čísla ze dne %1 jsou uložena.");

class DoubleClickAsOne : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Every other event passes through. Only a double click is swallowed, so a double click on
        // Save stores the row once instead of twice.
        if (event->type() != QEvent::MouseButtonDblClick)
            return false;
        // Qt sends a double click's second press as this event alone, and the button takes it for
        // a press; a press sent before it has armed the button, which lets go here too.
        if (auto* b = qobject_cast<QAbstractButton*>(watched))
            b->setDown(false);
        return true;
    }
};
} // namespace

QString DrawEntryTitle(GameId game, int mode)
{
    // Modes 1, 2 and 3 put their verb before the game's title, for example "Oprava dat - " and the
    // title for mode 2. Any other mode gives the bare title.
    static const char* const verbs[] = { "Doplňování dat", "Oprava dat", "Prohlížení dat" };
    const QString title = QString::fromUtf8(Game(game).windowTitle);
    return mode >= 1 && mode <= 3 ? QString::fromUtf8(verbs[mode - 1]) + QStringLiteral(" - ") + title : title;
}

void SetCalendarDay(QCalendarWidget* calendar, const QDate& d)
{
    // With signals blocked, moving the calendar does not fire selectionChanged, so CalendarChange
    // does not call ShowDate again. The page is set first so the selected day's month is the one
    // shown.
    const QSignalBlocker quiet(calendar);
    calendar->setCurrentPage(d.year(), d.month());
    calendar->setSelectedDate(d);
}

void ShowEntryDate(const QDate& d, QLineEdit* date, QLabel* month, QLabel* year)
{
    // The date is written without leading zeros, day first, as day.month.year.
    date->setText(QStringLiteral("%1.%2.%3").arg(d.day()).arg(d.month()).arg(d.year()));
    month->setText(MonthName(d.month()));
    year->setText(QString::number(d.year()));
}

void StoreDrawDay(TTable& draws, const QDate& day, bool stored, const std::vector<std::pair<QString, QVariant>>& fields)
{
    // Commit is reached only after Post has returned.
    Transaction tx;
    // When the day is stored, the table's cursor must already be on its row: the row being edited
    // is the current one.
    if (stored)
        draws.Edit();
    else
        draws.Append();
    draws.FieldByName(QStringLiteral("Datum")).SetAsDate(day);
    for (const auto& [name, value] : fields)
        draws.FieldByName(name).SetValue(value);
    draws.Post();
    tx.Commit();
}

void SaveOncePerDoubleClick(QAbstractButton* save)
{
    save->installEventFilter(new DoubleClickAsOne(save));
}

// Enter runs enter and is consumed. A key that would type a non-digit beeps and is consumed. Any
// other key returns false, so the edit handles it.
bool NumberEditKey(const QKeyEvent& key, const std::function<void()>& enter)
{
    if (IsEnterKey(key)) {
        enter();
        return true;
    }
    if (TypesNonDigit(key)) {
        Beep();
        return true;
    }
    return false;
}

void FocusAfterNumberEdit(std::span<QLineEdit* const> edits, QLineEdit* from, QPushButton* save)
{
    // Focus moves to the next edit. After the last one, or from a widget not in edits, it goes to
    // Save when Save is shown and enabled, and otherwise back to the first edit.
    const auto it = std::find(edits.begin(), edits.end(), from);
    if (it != edits.end() && it + 1 != edits.end())
        (*(it + 1))->setFocus();
    else if (save->isVisible() && save->isEnabled())
        save->setFocus();
    else
        edits.front()->setFocus();
}

TDrawEntryForm::TDrawEntryForm(DrawEntryShape shape, QWidget* parent)
    : GameDialog(parent)
    , shape_(std::move(shape))
{
    const QString title = QString::fromUtf8(Game(shape_.game).windowTitle);
    // The mode comes from the Tag of the game's open window. Without a window mode_ keeps its
    // initial value.
    if (GameWindow* w = OpenGameWindows[static_cast<int>(shape_.game)])
        mode_ = w->Tag;
    setWindowTitle(title);
    MSOfficeCaption1->setCaption(title);
    HelpContext = shape_.helpContext;

    QFont bold = font();
    bold.setBold(true);
    auto* body = new QHBoxLayout(Body);

    auto* left = new QVBoxLayout;
    Label8 = new QLabel(QStringLiteral("Čísla tažená"), Body);
    Label8->setFont(bold);
    left->addWidget(Label8, 0, Qt::AlignHCenter);
    auto* head = new QHBoxLayout;
    Label4 = new QLabel(Body);
    SpinButton1 = new TSpinButton(Body);
    Edit1 = new QLineEdit(Body);
    Edit1->setReadOnly(true);
    Edit1->setFocusPolicy(Qt::NoFocus);
    Edit1->setStyleSheet(QStringLiteral("color: red"));
    Edit1->setFixedWidth(80);
    Label5 = new QLabel(Body);
    // The year spinner exists only for games whose shape asks for it, and every later use checks
    // for null.
    SpinButton2 = shape_.yearSpin ? new TSpinButton(Body) : nullptr;
    for (QLabel* l : { Label4, Label5 })
        l->setFont(bold);
    head->addWidget(Label4);
    head->addWidget(SpinButton1);
    head->addStretch(1);
    head->addWidget(Edit1);
    head->addStretch(1);
    head->addWidget(Label5);
    if (SpinButton2)
        head->addWidget(SpinButton2);
    left->addLayout(head);
    Calendar = new QCalendarWidget(Body);
    Calendar->setFirstDayOfWeek(Qt::Monday);
    Calendar->setNavigationBarVisible(false);
    Calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    Calendar->setFocusPolicy(Qt::NoFocus);
    Calendar->setFixedSize(230, 150);
    left->addWidget(Calendar);
    body->addLayout(left);

    auto* right = new QGridLayout;
    // Captions and the button row span the widest row's column count, which is at least 1.
    int widest = 1;
    for (const auto& row : shape_.rows)
        widest = std::max(widest, row.second);
    right->addWidget(new QLabel(QStringLiteral("Týden č."), Body), 0, 0, 1, 3);
    Edit16 = new QLineEdit(Body);
    right->addWidget(Edit16, 0, 3);
    int gridRow = 1;
    for (const auto& [rowTitle, count] : shape_.rows) {
        auto* caption = new QLabel(rowTitle, Body);
        caption->setFont(bold);
        right->addWidget(caption, gridRow, 0, 1, widest);
        if (!shape_.lastColumnTitle.isEmpty())
            right->addWidget(new QLabel(shape_.lastColumnTitle, Body), gridRow, count - 1, Qt::AlignCenter);
        for (int i = 0; i < count; ++i) {
            auto* e = new QLineEdit(Body);
            // The edits are named Edit2, Edit3 and so on in creation order, row after row. Their
            // order in Edits is also the order of the C1, C2 and later fields in ShowDate.
            e->setObjectName(QStringLiteral("Edit%1").arg(2 + static_cast<int>(Edits.size())));
            Edits.push_back(e);
            right->addWidget(e, gridRow + 1, i);
        }
        gridRow += 2;
    }
    for (QLineEdit* e : Edits) {
        e->setMaxLength(2);
        e->setFixedWidth(30);
        e->setAlignment(Qt::AlignCenter);
        // The dialog filters its own edits, for Enter, digit-only keys and the checks on focus
        // out.
        e->installEventFilter(this);
        PasteDigitsOnly(e);
    }
    Edit16->setMaxLength(2);
    Edit16->setFixedWidth(30);
    Edit16->installEventFilter(this);
    PasteDigitsOnly(Edit16);
    Button2 = new QPushButton(QStringLiteral("&Uložit čísla"), Body);
    Button1 = new QPushButton(QStringLiteral("&Opustit"), Body);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Button2);
    buttons->addWidget(Button1);
    right->addLayout(buttons, gridRow, 0, 1, widest);
    right->setRowStretch(gridRow + 1, 1);
    body->addLayout(right);

    // Tab goes from Opustit to the week, through the number edits in order, then to Save.
    setTabOrder(Button1, Edit16);
    QWidget* previous = Edit16;
    for (QLineEdit* e : Edits) {
        setTabOrder(previous, e);
        previous = e;
    }
    setTabOrder(previous, Button2);

    connect(Calendar, &QCalendarWidget::selectionChanged, this, &TDrawEntryForm::CalendarChange);
    connect(SpinButton1, &TSpinButton::DownClick, this, &TDrawEntryForm::SpinButton1DownClick);
    connect(SpinButton1, &TSpinButton::UpClick, this, &TDrawEntryForm::SpinButton1UpClick);
    if (SpinButton2) {
        connect(SpinButton2, &TSpinButton::DownClick, this, &TDrawEntryForm::SpinButton2DownClick);
        connect(SpinButton2, &TSpinButton::UpClick, this, &TDrawEntryForm::SpinButton2UpClick);
    }
    connect(Button1, &QPushButton::clicked, this, &TDrawEntryForm::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TDrawEntryForm::Button2Click);
    SaveOncePerDoubleClick(Button2);
    FormCreate();
}

TTable& TDrawEntryForm::draws() const
{
    // Every method reaches the table through this function, so a game whose draw table is not open
    // raises an error instead of using a null table.
    TTable* t = GameDrawTables[static_cast<int>(shape_.game)];
    if (!t)
        throw KvelorError(QStringLiteral("Tabulka tahů není otevřena"));
    return *t;
}

void TDrawEntryForm::FormCreate()
{
    TTable& t = draws();
    // The table is unfiltered so that its first row is the newest draw and every stored day can be
    // located. FormClose puts the period filter back.
    t.SetFiltered(false);
    t.First();
    const QDate newest = t.Eof() ? QDate() : t.FieldByName(QStringLiteral("Datum")).AsDate();
    QDate start = QDate::currentDate();
    // Adding starts on the first draw day after the newest draw, and on an empty table on today.
    // Correcting and viewing start on the newest draw.
    if (mode_ == 1) {
        NewestDate = newest.isValid() ? newest : QDate::currentDate();
        SavedDate = NewestDate;
        if (newest.isValid())
            start = nextDrawDay(newest);
    } else if (newest.isValid()) {
        start = newest;
    }
    ShowDate(start, false);
    MSOfficeCaption1->setCaption(DrawEntryTitle(shape_.game, mode_));
    // View mode hides Save, and Button2Click also ignores that mode.
    Button2->setVisible(mode_ != 3);
}

QDate TDrawEntryForm::nextDrawDay(const QDate& day) const
{
    // The search starts the day after, so a draw day is never offered again as its own next day.
    return FirstDayFrom(day.addDays(1), shape_.weekDrawDay);
}

void TDrawEntryForm::showEvent(QShowEvent* e)
{
    GameDialog::showEvent(e);
    CentreOverGame(this);
    Edits[0]->setFocus();
}

void TDrawEntryForm::CalendarChange()
{
    ShowDate(Calendar->selectedDate(), false);
}

void TDrawEntryForm::ShowDate(const QDate& d, bool fromSpin)
{
    TTable& t = draws();
    // A stored draw stays reachable on whatever day it fell.
    const auto drawDayOrStored
        = [&](const QDate& q) { return shape_.drawDay(q) || t.Locate(QStringLiteral("Datum"), q); };
    // A spinner move keeps the exact day unless the shape asks to snap. Otherwise the first day
    // from d on that is a draw day or holds a stored draw is chosen.
    const QDate day = fromSpin && !shape_.snapAfterSpin ? d : FirstDayFrom(d, drawDayOrStored);
    SetCalendarDay(Calendar, day);
    CurrentDate = day;
    ShowEntryDate(day, Edit1, Label4, Label5);

    const QDate weekBefore = day.addDays(-7);
    // A stored draw a week earlier lets ProposedWeek suggest this day's week from that draw's
    // week, or nothing when that week is null.
    if (t.Locate(QStringLiteral("Datum"), weekBefore)) {
        const TField& w = t.FieldByName(QStringLiteral("Tyden"));
        const auto week = ProposedWeek(weekBefore, w.IsNull() ? std::nullopt : std::optional<int>(w.AsInteger()), day);
        Edit16->setText(week ? QString::number(*week) : QString());
    }
    // This Locate runs last, so the cursor stays on the day's row when the day is stored.
    const bool stored = t.Locate(QStringLiteral("Datum"), day);
    if (stored) {
        for (size_t i = 0; i < Edits.size(); ++i) {
            const TField& f = t.FieldByName(QStringLiteral("C%1").arg(i + 1));
            Edits[i]->setText(f.IsNull() ? QString() : f.AsString());
        }
        const TField& w = t.FieldByName(QStringLiteral("Tyden"));
        // A stored week number overrides the proposed one.
        if (!w.IsNull())
            Edit16->setText(w.AsString());
    } else {
        for (QLineEdit* e : Edits)
            e->clear();
    }
    // Correcting is possible only on a stored day.
    if (mode_ == 2)
        Button2->setEnabled(stored);
}

void TDrawEntryForm::SpinButton1DownClick()
{
    ShowDate(PreviousMonthClamped(CurrentDate), true);
}
void TDrawEntryForm::SpinButton1UpClick()
{
    ShowDate(NextMonthClamped(CurrentDate), true);
}
void TDrawEntryForm::SpinButton2DownClick()
{
    ShowDate(PreviousYearClamped(CurrentDate), true);
}
void TDrawEntryForm::SpinButton2UpClick()
{
    ShowDate(NextYearClamped(CurrentDate), true);
}

int TDrawEntryForm::rowOf(int index) const
{
    // For rows of 6 and 1 numbers, index 5 gives row 0, index 6 gives row 1 and index 7 gives -1.
    int first = 0;
    for (size_t r = 0; r < shape_.rows.size(); ++r) {
        first += shape_.rows[r].second;
        if (index < first)
            return static_cast<int>(r);
    }
    return -1;
}

void TDrawEntryForm::ReadRow(int r)
{
    // first is the index of the row's first edit. For rows of 6 and 1, row 1 starts at index 6 and
    // holds one number.
    int first = 0;
    for (int k = 0; k < r; ++k)
        first += shape_.rows[static_cast<size_t>(k)].second;
    const int count = shape_.rows[static_cast<size_t>(r)].second;
    DrawNumbers.assign(static_cast<size_t>(count), 0);
    for (int i = 0; i < count; ++i)
        DrawNumbers[static_cast<size_t>(i)] = ReadDrawNumber(Edits[static_cast<size_t>(first + i)]->text());
}

void TDrawEntryForm::EditExit(int index)
{
    const int row = rowOf(index);
    if (index < 0 || row < 0)
        return;
    QLineEdit* e = Edits[static_cast<size_t>(index)];
    const QString t = e->text().trimmed();
    // A zero is cleared and the edit keeps focus. An empty edit passes here and is judged at save.
    if (t == QLatin1String("0") || t == QLatin1String("00")) {
        e->clear();
        e->setFocus();
        return;
    }
    if (t.isEmpty())
        return;
    ReadRow(row);
    // The whole row is rechecked, so a number that clashes with another in its row, or lies
    // outside the game's range, is cleared.
    if (!CheckDrawPositions(DrawNumbers, Game(shape_.game).maxNumber)) {
        Beep();
        e->clear();
        e->setFocus();
    }
}

void TDrawEntryForm::Edit16Exit()
{
    const QString t = Edit16->text().trimmed();
    // 0 and anything above 53 are cleared. An empty week passes.
    if (t == QLatin1String("0") || t == QLatin1String("00") || t.toInt() > 53) {
        Edit16->clear();
        Edit16->setFocus();
    }
}

void TDrawEntryForm::focusNext(QLineEdit* from)
{
    if (from == Edit16)
        Edits[0]->setFocus();
    else
        FocusAfterNumberEdit(Edits, from, Button2);
}

bool TDrawEntryForm::eventFilter(QObject* watched, QEvent* event)
{
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (!edit)
        return GameDialog::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        const auto enter = [this, edit] {
            // Enter on an empty edit keeps focus there.
            if (!edit->text().isEmpty())
                focusNext(edit);
        };
        if (NumberEditKey(*static_cast<QKeyEvent*>(event), enter))
            return true;
    } else if (event->type() == QEvent::FocusOut && !closed_) {
        if (edit == Edit16) {
            Edit16Exit();
        } else {
            const auto it = std::find(Edits.begin(), Edits.end(), edit);
            EditExit(static_cast<int>(it - Edits.begin()));
        }
    }
    return GameDialog::eventFilter(watched, event);
}

void TDrawEntryForm::Button1Click()
{
    close();
}

void TDrawEntryForm::Button2Click()
{
    // View mode stores nothing.
    if (mode_ != 1 && mode_ != 2)
        return;
    const QString shown = FormatShortDate(CurrentDate);
    std::vector<int> numbers;
    for (QLineEdit* e : Edits)
        numbers.push_back(ReadDrawNumber(e->text()));
    QString why;
    // Every edit is read, empty ones included. MakeDrawRow decides whether the numbers and the
    // week make a row, and sets why when they do not.
    const auto row = MakeDrawRow(shape_.game, CurrentDate, numbers, Edit16->text().toInt(), &why);
    if (!row) {
        Beep();
        MessageDlg(NotSavedText.arg(shown, why), MsgType::Error, mbOK);
        return;
    }
    if (CurrentDate > QDate::currentDate()) {
        MessageDlg(DrawDayInFutureText.arg(shown), MsgType::Error, mbOK);
        return;
    }
    TTable& t = draws();
    // Locate also puts the cursor on the stored row, which StoreDrawDay edits when stored is true.
    const bool stored = t.Locate(QStringLiteral("Datum"), CurrentDate);
    if (mode_ == 1 && stored) {
        MessageDlg(DrawDayStoredText.arg(shown), MsgType::Error, mbOK);
        return;
    }
    // Correcting needs a stored day. The button is disabled otherwise, so nothing is reported.
    if (mode_ == 2 && !stored)
        return;
    StoreDrawDay(t, CurrentDate, stored, row->fields);
    if (mode_ == 1) {
        // SavedDate is the newest day stored in this session, even when an older gap was filled
        // after it.
        SavedDate = std::max(SavedDate, CurrentDate);
        stored_ = true;
        // The game window learns that a draw day was stored.
        if (auto* w = dynamic_cast<TDrawGameWindow*>(OpenGameWindows[static_cast<int>(shape_.game)]))
            w->DataState = 1;
        // The next draw day is offered at once.
        ShowDate(nextDrawDay(CurrentDate), false);
        Edits[0]->setFocus();
    } else {
        ShowMessage(SavedText.arg(shown));
    }
}

void TDrawEntryForm::closeEvent(QCloseEvent* e)
{
    // Both a close and done can end the dialog, and closed_ lets FormClose run once either way.
    if (!closed_) {
        closed_ = true;
        FormClose();
    }
    GameDialog::closeEvent(e);
}

void TDrawEntryForm::done(int result)
{
    if (!closed_) {
        closed_ = true;
        FormClose();
    }
    GameDialog::done(result);
}

void TDrawEntryForm::FormClose()
{
    // New draws extend the analysis period to the newest of them.
    if (mode_ == 1 && stored_ && Settings) {
        PeriodEnd(*Settings, shape_.game) = FormatDate(SavedDate);
        DrawCacheStale(*Settings, shape_.game) = 1;
    }
    // This undoes the unfiltering done in FormCreate, with the period that may just have been
    // extended.
    ApplyDrawDateFilter();
}
