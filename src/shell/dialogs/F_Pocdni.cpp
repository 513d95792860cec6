/*
 * Lets the user pick the date period of draws used for the open game. Two identical panels each
 * hold a read-only date field, month and year labels with spin buttons, and a calendar whose
 * selectionChanged updates FromDate or ToDate. The constructor scans the draw table for the oldest
 * and newest draw and seeds both calendars from the period stored in Settings, filling both ends
 * with the full range when either is empty. OK accepts only a period inside that range and marks
 * the game's draw cache stale when the period changed. Whenever the dialog closes, done re-applies
 * the draw date filter.
 */
#include "shell/dialogs/F_Pocdni.h"

#include "platform/Dates.h"
#include "platform/Table.h"
#include "shell/game/PeriodFilter.h"
#include "shell/start/SInit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace
{
// The oldest and newest draw of the whole table, whatever its filter and order.
std::pair<QDate, QDate> drawRange(TTable& t)
{
    // An empty table, or one with no valid dates, gives two invalid dates. The table is left
    // unfiltered with its cursor on the first record.
    QDate oldest, newest;
    t.SetFiltered(false);
    for (t.First(); !t.Eof(); t.Next()) {
        const QDate d = t.FieldByName(QStringLiteral("Datum")).AsDate();
        if (!d.isValid())
            continue;
        if (!oldest.isValid() || d < oldest)
            oldest = d;
        if (!newest.isValid() || d > newest)
            newest = d;
    }
    t.First();
    return { oldest, newest };
}

// Builds one panel and returns its widgets through the reference parameters, so the two calls fill
// the from and to members.
QGroupBox* panel(const QString& title, QWidget* parent, QCalendarWidget*& cal, QLineEdit*& edit, QLabel*& month,
    TSpinButton*& monthSpin, QLabel*& year, TSpinButton*& yearSpin)
{
    auto* box = new QGroupBox(title, parent);
    auto* g = new QGridLayout(box);
    cal = new QCalendarWidget(box);
    cal->setFirstDayOfWeek(Qt::Monday);
    // The built-in navigation is hidden; the spin buttons step the month and year instead.
    cal->setNavigationBarVisible(false);
    cal->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    edit = new QLineEdit(box);
    // Read-only: the date changes only through the calendar and the spin buttons.
    edit->setReadOnly(true);
    edit->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    month = new QLabel(box);
    year = new QLabel(box);
    monthSpin = new TSpinButton(box);
    yearSpin = new TSpinButton(box);
    g->addWidget(edit, 0, 0, 1, 4);
    g->addWidget(month, 1, 0);
    g->addWidget(monthSpin, 1, 1);
    g->addWidget(year, 1, 2);
    g->addWidget(yearSpin, 1, 3);
    g->addWidget(cal, 2, 0, 1, 4);
    return box;
}
} // namespace

TPocdni::TPocdni(QWidget* parent)
    : GameDialog(parent)
{
    SetScreenCursor(crHourGlass);
    setWindowTitle(QStringLiteral("Nastavení počtu dní"));
    MSOfficeCaption1->setCaption(QStringLiteral("Nastavení počtu dní"));
    HelpContext = 20;
    auto* v = new QVBoxLayout(Body);
    auto* h = new QHBoxLayout;
    h->addWidget(panel(QStringLiteral("Datum od"), Body, Calendar, Edit1, Label4, SpinButton1, Label5, SpinButton3));
    h->addWidget(panel(QStringLiteral("Datum do"), Body, Calendar1, Edit2, Label1, SpinButton2, Label2, SpinButton4));
    v->addLayout(h);
    Label7 = new QLabel(Body);
    v->addWidget(Label7);
    auto* buttons = new QHBoxLayout;
    Button1 = new QPushButton(QStringLiteral("OK"), Body);
    Button2 = new QPushButton(QStringLiteral("&Opustit"), Body);
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    v->addLayout(buttons);

    connect(Calendar, &QCalendarWidget::selectionChanged, this, &TPocdni::CalendarChange);
    connect(Calendar1, &QCalendarWidget::selectionChanged, this, &TPocdni::Calendar1Change);
    // step applies a date function to a calendar's selection. The resulting selectionChanged then
    // updates the labels and FromDate or ToDate.
    auto step = [](QCalendarWidget* c, QDate (*f)(const QDate&)) { c->setSelectedDate(f(c->selectedDate())); };
    connect(SpinButton1, &TSpinButton::UpClick, this, [=, this] { step(Calendar, NextMonthClamped); });
    connect(SpinButton1, &TSpinButton::DownClick, this, [=, this] { step(Calendar, PreviousMonthClamped); });
    connect(SpinButton2, &TSpinButton::UpClick, this, [=, this] { step(Calendar1, NextMonthClamped); });
    connect(SpinButton2, &TSpinButton::DownClick, this, [=, this] { step(Calendar1, PreviousMonthClamped); });
    connect(SpinButton3, &TSpinButton::UpClick, this, [=, this] { step(Calendar, NextYearClamped); });
    connect(SpinButton3, &TSpinButton::DownClick, this, [=, this] { step(Calendar, PreviousYearClamped); });
    connect(SpinButton4, &TSpinButton::UpClick, this, [=, this] { step(Calendar1, NextYearClamped); });
    connect(SpinButton4, &TSpinButton::DownClick, this, [=, this] { step(Calendar1, PreviousYearClamped); });
    connect(Button1, &QPushButton::clicked, this, &TPocdni::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    // Every child of both calendars gets the filter, so Enter pressed anywhere in a calendar
    // confirms the dialog.
    for (QCalendarWidget* c : { Calendar, Calendar1 })
        for (QWidget* w : c->findChildren<QWidget*>())
            w->installEventFilter(this);

    resize(560, 330);
    CentreOverGame(this);
    const GameId g = OpenGame();
    // Without an active table, both range dates stay invalid.
    if (TTable* data = OpenGameDataSets().Data; data && data->Active())
        std::tie(OldestDraw, NewestDraw) = drawRange(*data);
    if (Settings && g != GameId::None) {
        QString& d1 = PeriodStart(*Settings, g);
        QString& d2 = PeriodEnd(*Settings, g);
        // A missing start or end resets both to the full range of draws and writes that to
        // Settings at once.
        if (d1.isEmpty() || d2.isEmpty()) {
            d2 = FormatDate(NewestDraw);
            d1 = FormatDate(OldestDraw);
        }
        // A stored text that does not parse falls back to the matching end of the draw range.
        Calendar->setSelectedDate(ParseDate(d1).value_or(OldestDraw));
        Calendar1->setSelectedDate(ParseDate(d2).value_or(NewestDraw));
    }
    // Called directly because setSelectedDate emits nothing when the date does not change, and
    // nothing is set when no game is open.
    CalendarChange();
    Calendar1Change();
    Label7->setText(
        QStringLiteral("Data od ") + FormatDate(OldestDraw) + QStringLiteral(" do ") + FormatDate(NewestDraw));
    SetScreenCursor(crDefault);
}

TPocdni::~TPocdni()
{
    if (Pocdni == this)
        Pocdni = nullptr;
}

void TPocdni::CalendarChange()
{
    FromDate = Calendar->selectedDate();
    Label4->setText(MonthName(FromDate.month()));
    Label5->setText(QString::number(FromDate.year()));
    Edit1->setText(FormatShortDate(FromDate));
}

void TPocdni::Calendar1Change()
{
    ToDate = Calendar1->selectedDate();
    Label1->setText(MonthName(ToDate.month()));
    Label2->setText(QString::number(ToDate.year()));
    Edit2->setText(FormatShortDate(ToDate));
}

void TPocdni::Button1Click()
{
    // The period must run forward and lie within the draws found when the dialog opened.
    if (FromDate > ToDate || OldestDraw > FromDate || ToDate > NewestDraw) {
        MessageDlg(QStringLiteral("Datumy musí být v uvedeném rozmezí"), MsgType::Information, mbOK);
        return;
    }
    const GameId g = OpenGame();
    if (Settings && g != GameId::None) {
        QString& d1 = PeriodStart(*Settings, g);
        QString& d2 = PeriodEnd(*Settings, g);
        // The stale flag is set only when the period really changed, so confirming the same dates
        // keeps the cache.
        if (FormatDate(FromDate) != d1 || FormatDate(ToDate) != d2)
            DrawCacheStale(*Settings, g) = 1;
        d1 = FormatDate(FromDate);
        d2 = FormatDate(ToDate);
    }
    accept();
}

// Runs on accept and on cancel alike. The filter is therefore re-applied even after cancelling,
// since drawRange switched it off when the dialog opened.
void TPocdni::done(int r)
{
    ApplyDrawDateFilter();
    GameDialog::done(r);
}

// Enter or Return inside either calendar acts as OK; every other key reaches the calendar.
bool TPocdni::eventFilter(QObject* o, QEvent* e)
{
    auto* w = qobject_cast<QWidget*>(o);
    if (w && (Calendar->isAncestorOf(w) || Calendar1->isAncestorOf(w)) && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            Button1Click();
            return true;
        }
    }
    return GameDialog::eventFilter(o, e);
}

// Refuses to open without an active, non-empty draw table, because the range of draws would then
// be empty.
void ShowPeriodDialog()
{
    TTable* data = OpenGameDataSets().Data;
    if (!data || !data->Active() || data->IsEmpty()) {
        MessageDlg(NoDrawsForPeriodText, MsgType::Warning, mbOK);
        return;
    }
    GameWindow* gw = OpenGameWindow();
    ShowModalForm(Pocdni, gw ? gw->Window() : nullptr);
}
