/*
 * Builds and runs the Šťastných 10 draw entry dialog and the three main-window commands that open
 * it. The constructor lays out a month calendar with its own month buttons on the left and twenty
 * two-character number edits on the right, then FormCreate picks the starting day from the newest
 * stored draw. Each calendar change looks that day up in the draw table by Datum and fills or
 * clears the edits, and an event filter sends the edits' keys and focus losses to EditEnter and
 * EditExit. Saving checks the numbers and the date before the day is written; every close goes
 * through done, which runs FormClose. RunDrawEntry sets ST10->Tag before the form is built,
 * because Mode reads the Tag and FormCreate already depends on it.
 */
#include "st10/F_EditData.h"

#include "common/GameTables.h"
#include "common/TemplatePack.h"
#include "shell/game/PeriodFilter.h"
#include "st10/F_DataM.h"
#include "st10/F_Main.h"
#include "st10/WinEvaluation.h"

#include "platform/Cursor.h"
#include "platform/Dates.h"
#include "platform/Furniture.h"
#include "platform/Help.h"
#include "platform/KeyFilter.h"
#include "platform/Prompter.h"
#include "platform/Table.h"
#include "shell/dialogs/DialogSupport.h"
#include "shell/game/DrawEntryForm.h"
#include "shell/start/SInit.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{
constexpr int HelpContextDrawEntry = 150;

// Column name of a draw position counted from 0: position 0 gives "C1" and position 19 gives
// "C20". CalendarChange reads these columns and Button2Click writes them.
QString NumberField(int position)
{
    return QStringLiteral("C%1").arg(position + 1);
}

/// The newest stored draw date (the first row in the descending order), invalid when none.
QDate NewestDrawDate(TTable& draws)
{
    // This moves the table's cursor. Callers set the St10 layout index first, so the first row is
    // the newest date; an empty table is at Eof straight away and gives an invalid date.
    draws.First();
    return draws.Eof() ? QDate() : draws.FieldByName(QStringLiteral("Datum")).AsDate();
}
} // namespace

TEditData::TEditData(QWidget* parent)
    : QDialog(parent)
{
    // The global is set before FormCreate runs, so RunEditDataForm finds the form as soon as the
    // constructor returns. The destructor clears it only while it still points here.
    EditData = this;
    setObjectName(QStringLiteral("EditData"));
    setWindowTitle(GameName(GameId::St10));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
        | Qt::MSWindowsFixedSizeDialogHint);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 8);
    Caption = new TMSOfficeCaption(this);
    Caption->setCaption(GameName(GameId::St10));
    Caption->setColour(Game(GameId::St10).captionColour);
    root->addWidget(Caption);

    QFont bold = font();
    bold.setBold(true);

    // Left: the calendar with its month and year.
    auto* left = new QVBoxLayout;
    Label8 = new QLabel(QStringLiteral("Čísla tažená"), this);
    Label8->setFont(bold);
    Label8->setAlignment(Qt::AlignCenter);
    left->addWidget(Label8);
    auto* monthRow = new QHBoxLayout;
    Label4 = new QLabel(this);
    Label5 = new QLabel(this);
    for (QLabel* l : { Label4, Label5 }) {
        l->setFont(bold);
        l->setAlignment(Qt::AlignCenter);
    }
    // Read-only display of the shown date, filled by ShowEntryDate in CalendarChange; it never
    // takes the focus.
    Edit1 = new QLineEdit(this);
    Edit1->setReadOnly(true);
    Edit1->setFocusPolicy(Qt::NoFocus);
    Edit1->setFont(bold);
    Edit1->setAlignment(Qt::AlignCenter);
    Edit1->setStyleSheet(QStringLiteral("color: red"));
    Edit1->setFixedWidth(90);
    monthRow->addWidget(Label4, 1);
    monthRow->addWidget(Edit1);
    monthRow->addWidget(Label5, 1);
    left->addLayout(monthRow);
    Calendar = new QCalendarWidget(this);
    Calendar->setFirstDayOfWeek(Qt::Monday);
    // The calendar's own navigation is hidden, so SpinDown and SpinUp are the only way to step
    // months.
    Calendar->setNavigationBarVisible(false);
    Calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    Calendar->setGridVisible(true);
    Calendar->setFocusPolicy(Qt::ClickFocus);
    Calendar->setFixedSize(250, 160);
    left->addWidget(Calendar);
    SpinButton1 = new QWidget(this);
    auto* spin = new QHBoxLayout(SpinButton1);
    spin->setContentsMargins(0, 0, 0, 0);
    SpinDown = new QToolButton(SpinButton1);
    SpinDown->setArrowType(Qt::DownArrow);
    SpinDown->setToolTip(QStringLiteral("Předchozí měsíc"));
    SpinUp = new QToolButton(SpinButton1);
    SpinUp->setArrowType(Qt::UpArrow);
    SpinUp->setToolTip(QStringLiteral("Další měsíc"));
    for (QToolButton* b : { SpinDown, SpinUp }) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRepeat(true);
        b->setFixedSize(40, 18);
    }
    spin->addStretch(1);
    spin->addWidget(SpinDown);
    spin->addWidget(SpinUp);
    spin->addStretch(1);
    left->addWidget(SpinButton1);
    left->addStretch(1);

    // Right: the twenty numbers, four rows of five.
    auto* right = new QVBoxLayout;
    Label1 = new QLabel(QStringLiteral("Tažená čísla"), this);
    Label1->setFont(bold);
    Label1->setAlignment(Qt::AlignCenter);
    right->addWidget(Label1);
    auto* grid = new QGridLayout;
    grid->setSpacing(6);
    // Each of the DrawSize edits goes to row i / 5 and column i % 5; for example position 7 lands
    // in row 1, column 2. The object names run from Edit2 to Edit21.
    for (int i = 0; i < DrawSize; ++i) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QStringLiteral("Edit%1").arg(i + 2));
        e->setMaxLength(2);
        e->setFont(bold);
        e->setAlignment(Qt::AlignCenter);
        e->setFixedSize(36, 24);
        PasteDigitsOnly(e);
        // Through this filter, eventFilter sees the edit's key presses and focus losses before the
        // edit does.
        e->installEventFilter(this);
        grid->addWidget(e, i / 5, i % 5);
        Edits[i] = e;
    }
    right->addLayout(grid);
    right->addStretch(1);
    auto* buttons = new QHBoxLayout;
    Button2 = new QPushButton(QStringLiteral("&Uložit čísla"), this);
    Button1 = new QPushButton(QStringLiteral("&Opustit"), this);
    for (QPushButton* b : { Button2, Button1 }) {
        b->setAutoDefault(false);
        b->setDefault(false);
        b->setMinimumWidth(100);
    }
    buttons->addStretch(1);
    buttons->addWidget(Button2);
    buttons->addWidget(Button1);
    right->addLayout(buttons);

    auto* body = new QHBoxLayout;
    body->setContentsMargins(10, 6, 10, 0);
    body->setSpacing(16);
    body->addLayout(left);
    body->addLayout(right);
    root->addLayout(body, 1);

    // Tab order runs through the twenty edits in position order, then to the save button and then
    // to the leave button.
    setTabOrder(Edits[0], Edits[1]);
    for (int i = 1; i + 1 < DrawSize; ++i)
        setTabOrder(Edits[i], Edits[i + 1]);
    setTabOrder(Edits[DrawSize - 1], Button2);
    setTabOrder(Button2, Button1);

    connect(Calendar, &QCalendarWidget::selectionChanged, this, &TEditData::CalendarChange);
    connect(SpinDown, &QToolButton::clicked, this, &TEditData::SpinButton1DownClick);
    connect(SpinUp, &QToolButton::clicked, this, &TEditData::SpinButton1UpClick);
    // Enter on a focused button presses it; the form has no default button.
    SetEnterButton(this);
    connect(Button2, &QPushButton::clicked, this, &TEditData::Button2Click);
    SaveOncePerDoubleClick(Button2);
    connect(Button1, &QPushButton::clicked, this, &TEditData::Button1Click);

    // The size is fixed only after every widget is in place. FormCreate comes after it because it
    // centres the form using width() and height().
    setFixedSize(sizeHint());
    FormCreate();
}

TEditData::~TEditData()
{
    if (EditData == this)
        EditData = nullptr;
}

int TEditData::Mode() const
{
    // Without the main window the mode is 0, which Button2Click refuses and FormActivate and
    // FormClose treat as no mode of their own.
    return ST10 ? ST10->Tag : 0;
}

void TEditData::FormCreate()
{
    SetScreenCursor(crHourGlass);
    TTable& draws = Draws();
    // The filter is switched off so that Locate and NewestDrawDate see every stored draw, not only
    // the Data tab's period. FormClose applies the filter again.
    draws.SetFiltered(false);
    if (ST10)
        move(ST10->x() + ST10->width() / 2 - width() / 2, ST10->y() + ST10->height() / 2 - height() / 2);
    UseLayoutIndex(draws, DrawTableLayout(GameId::St10));
    const QDate newest = NewestDrawDate(draws);
    const QDate today = QDate::currentDate();
    // In append mode the calendar opens one day after the newest stored draw; with an empty table
    // it opens on today, and today is also recorded as the newest date. The other modes open on
    // the newest draw itself.
    if (Mode() == 1) {
        LastStoredDate = NewestAtOpening = newest.isValid() ? newest : today;
        SetCalendarDay(Calendar, newest.isValid() ? AddDays(newest, 1) : today);
    } else {
        SetCalendarDay(Calendar, newest.isValid() ? newest : today);
    }
    Caption->setCaption(DrawEntryTitle(GameId::St10, Mode()));
    setWindowTitle(DrawEntryTitle(GameId::St10, Mode()));
    CalendarChange();
    SetScreenCursor(crDefault);
}

void TEditData::FormActivate()
{
    Caption->setCaption(DrawEntryTitle(GameId::St10, Mode()));
    setWindowTitle(DrawEntryTitle(GameId::St10, Mode()));
    // In browse mode the save button is hidden. This runs on every showing, and the first number
    // edit gets the focus.
    if (Mode() == 3)
        Button2->hide();
    Edits[0]->setFocus();
}

void TEditData::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    FormActivate();
}

void TEditData::CalendarChange()
{
    const QDate d = Calendar->selectedDate();
    ShowEntryDate(d, Edit1, Label4, Label5);
    // ShownDate always follows the calendar, so a save stores the day the user sees.
    ShownDate = d;

    TTable& draws = Draws();
    const bool found = draws.Locate(QStringLiteral("Datum"), d);
    for (int i = 0; i < DrawSize; ++i)
        Edits[i]->setText(found ? draws.FieldByName(NumberField(i)).AsString() : QString());
    // In correct mode the save button is enabled only on a stored day, since a correction needs an
    // existing row.
    if (Mode() == 2)
        Button2->setEnabled(found);
}

void TEditData::SpinButton1DownClick()
{
    // Steps one month back from the selected date with PreviousMonthClamped, then fills the edits
    // for the new day.
    SetCalendarDay(Calendar, PreviousMonthClamped(Calendar->selectedDate()));
    CalendarChange();
}

void TEditData::SpinButton1UpClick()
{
    SetCalendarDay(Calendar, NextMonthClamped(Calendar->selectedDate()));
    CalendarChange();
}

DrawNumbers TEditData::ReadDrawNumbers() const
{
    DrawNumbers n {};
    for (int i = 0; i < DrawSize; ++i)
        n[i] = ReadDrawNumber(Edits[i]->text());
    return n;
}

void TEditData::EditExit(int i)
{
    // The numbers are read before anything is cleared, so the check below covers the value just
    // typed.
    QLineEdit* e = Edits[i];
    const DrawNumbers numbers = ReadDrawNumbers();
    const QString t = e->text();
    auto refocus = [this, e] {
        // The focus is given back after the focus change that called us has finished.
        QTimer::singleShot(0, this, [e] { e->setFocus(); });
    };
    // A typed 0 or 00 is cleared without a beep. Any other non-empty text that makes the whole set
    // fail CheckDrawNumbers beeps and is cleared. Both cases give the focus back to the edit; an
    // empty edit is always let go.
    if (t == QLatin1String("0") || t == QLatin1String("00")) {
        e->clear();
        refocus();
        return;
    }
    if (!t.isEmpty() && !CheckDrawNumbers(numbers)) {
        Beep();
        e->clear();
        refocus();
    }
}

void TEditData::EditEnter(int i)
{
    // Enter in an empty edit leaves the focus where it is.
    if (!Edits[i]->text().isEmpty())
        FocusAfterNumberEdit(Edits, Edits[i], Button2);
}

bool TEditData::eventFilter(QObject* watched, QEvent* event)
{
    const auto it = std::find(Edits.begin(), Edits.end(), watched);
    if (it == Edits.end())
        return QDialog::eventFilter(watched, event);
    // The index into Edits is the draw position 0..19 that EditEnter and EditExit expect.
    const int i = static_cast<int>(it - Edits.begin());
    if (event->type() == QEvent::KeyPress) {
        // When NumberEditKey handles the key, it is consumed here and never reaches the edit.
        if (NumberEditKey(*static_cast<QKeyEvent*>(event), [this, i] { EditEnter(i); }))
            return true;
    } else if (event->type() == QEvent::FocusOut && !closing_) {
        // Only a move to another control of this form counts as leaving the edit.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Focus lost by activating another window or by opening a popup is not in this list, so
        // neither one runs the exit checks. While closing_ is set, no focus loss runs them.
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::MouseFocusReason
            || reason == Qt::OtherFocusReason || reason == Qt::ShortcutFocusReason)
            EditExit(i);
    }
    return QDialog::eventFilter(watched, event);
}

void TEditData::Button2Click()
{
    const int mode = Mode();
    if (mode != 1 && mode != 2)
        return;
    // ValidateDraw fills this on refusal, and its message is shown as the warning.
    DrawRefusal refusal { DrawRefusal::Incomplete, {} };
    const auto draw = ValidateDraw(ReadDrawNumbers(), &refusal);
    if (!draw) {
        Beep();
        MessageDlg(refusal.message, MsgType::Warning, mbOK);
        return;
    }
    TTable& draws = Draws();
    const bool stored = draws.Locate(QStringLiteral("Datum"), ShownDate);
    // CheckDrawDate gets the mode (append or not), whether the day is stored, and today. Any fault
    // it returns stops the save before anything is written.
    if (const auto dateFault = CheckDrawDate(ShownDate, mode == 1, stored, QDate::currentDate())) {
        Beep();
        MessageDlg(dateFault->message, MsgType::Warning, mbOK);
        return;
    }
    // A correction of an unstored day ends silently; CalendarChange keeps the button disabled in
    // that case anyway.
    if (mode == 2 && !stored)
        return;
    std::vector<std::pair<QString, QVariant>> fields;
    for (int i = 0; i < DrawSize; ++i)
        fields.emplace_back(NumberField(i), int(draw->sorted[i]));
    fields.emplace_back(QStringLiteral("Suma"), draw->sum);
    // Appending has refused a stored date, so a stored date here is the one being corrected.
    StoreDrawDay(draws, ShownDate, stored, fields);
    // DataState 1 tells RunDrawEntry and FormClose that this append run stored at least one draw.
    if (mode == 1) {
        LastStoredDate = ShownDate;
        if (ST10)
            ST10->DataState = 1;
        // Ready for the next draw day.
        SetCalendarDay(Calendar, AddDays(ShownDate, 1));
        CalendarChange();
        Edits[0]->setFocus();
    } else {
        CalendarChange();
    }
}

void TEditData::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F1) {
        ShowHelpContext(HelpContextDrawEntry);
        return;
    }
    QDialog::keyPressEvent(e);
}

void TEditData::Button1Click()
{
    // reject leads to done, so leaving by this button also runs FormClose.
    reject();
}

void TEditData::FormClose()
{
    // Only an append run that saved something changes the period. If D2 does not parse, the newest
    // draw is used. If the table is empty, D2 stays as it was, but Zmena is still set, so
    // PeriodDraws rebuilds the draw cache.
    if (Mode() == 1 && ST10 && ST10->DataState == 1 && Settings) {
        // The period ends at the newest stored draw, never earlier than it ended before.
        TTable& draws = Draws();
        draws.SetFiltered(false);
        UseLayoutIndex(draws, DrawTableLayout(GameId::St10));
        QDate end = NewestDrawDate(draws);
        if (const auto before = ParseDate(Settings->D2); before && *before > end)
            end = *before;
        if (end.isValid())
            Settings->D2 = FormatDate(end);
        Settings->Zmena = 1;
    }
    // Runs on every close, restoring the date filter that FormCreate switched off.
    ApplyDrawDateFilter();
}

void TEditData::done(int r)
{
    // closing_ is set before FormClose so that focus losses during the close run no exit checks,
    // and so RunEditDataForm can see through Closing() that the close rules have run.
    closing_ = true;
    FormClose();
    QDialog::done(r);
}

// ---------------------------------------------------------------------------------------------
// The main window's commands that open the form

namespace
{
/// Suspends the draw grid's updates and restores the Tag and the cursor, also when an error ends
/// the command.
class EntryRunScope
{
public:
    // Constructed after the Tag has been set in mode 1, and before it is set in modes 2 and 3.
    // Either way, the destructor always leaves the Tag at 0 and re-enables the draw grid.
    explicit EntryRunScope(TST10* w)
        : w_(w)
    {
        Draws().DisableControls();
    }
    ~EntryRunScope()
    {
        w_->Tag = 0;
        Draws().EnableControls();
        SetScreenCursor(crDefault);
    }
    EntryRunScope(const EntryRunScope&) = delete;
    EntryRunScope& operator=(const EntryRunScope&) = delete;

private:
    TST10* w_;
};

void RunEditDataForm(TST10* w)
{
    // The constructor assigns EditData itself, so the result of new is not kept here.
    if (!EditData)
        new TEditData(w);
    RunModal(EditData);
    // A run that ended without closing the form still closes it, so its close rules apply.
    if (EditData && !EditData->Closing())
        EditData->reject();
    // The destructor clears EditData, so the next command builds a fresh form.
    delete EditData;
}
} // namespace

void TST10::RunDrawEntry(int mode)
{
    TTable& draws = Draws();
    switch (mode) {
    case 1: {
        SetScreenCursor(crHourGlass);
        EntryRunScope scope(this);
        Tag = 1;
        // Reset first so that only saves made in this run trigger the year rebuild and the bet
        // evaluation.
        DataState = 0;
        RunEditDataForm(this);
        repaint();
        draws.Refresh();
        if (DataState == 1) {
            // New draws may open a new year: the year list is rebuilt, keeping the filter chosen.
            const QString chosen = DataTab->ComboBox1->currentText();
            DataFilter();
            // When the chosen year is no longer in the list, findText gives -1 and the first entry
            // is selected.
            DataTab->ComboBox1->setCurrentIndex(std::max(0, DataTab->ComboBox1->findText(chosen)));
        }
        ComboBox1Change();
        Tag = 0;
        repaint();
        if (DataState == 1)
            RunSt10BetEvaluation(EvaluationMode::OpenBets); // the open bets against the new draws
        StatusBar->showNow(0, GameName(GameId::St10));
        break;
    }
    case 2: {
        SetScreenCursor(crHourGlass);
        EntryRunScope scope(this);
        draws.SetFiltered(false);
        // The filter is off, so an empty table here means no draw is stored at all; the command
        // then only beeps and never opens the form.
        if (draws.IsEmpty()) {
            Beep();
        } else {
            Tag = 2;
            RunEditDataForm(this);
            Tag = 0;
        }
        ComboBox1Change();
        break;
    }
    case 3: {
        // This is checked before the scope exists, so nothing is disabled yet, and the cursor is
        // reset by hand.
        if (draws.IsEmpty()) {
            Beep();
            SetScreenCursor(crDefault);
            return;
        }
        EntryRunScope scope(this);
        SetScreenCursor(crHourGlass);
        Tag = 3;
        RunEditDataForm(this);
        Tag = 0;
        ComboBox1Change();
        break;
    }
    }
}
