/*
 * A modal calendar that finds a draw of the open game by date. Every change of the selected date,
 * by a click or by the month arrows, runs CalendarChange. CalendarChange shows the date, the month
 * name and the year, and moves the data table with LocateDraw, beeping when no draw matches.
 * ShowDrawSearch runs the dialog through ShowModalForm, which frees it afterwards, and the
 * destructor then clears Hledani.
 */
#include "shell/dialogs/F_Hledani.h"

#include "platform/Table.h"

#include <QGridLayout>

THledani::THledani(QWidget* parent)
    : GameDialog(parent)
{
    SetScreenCursor(crHourGlass);
    setWindowTitle(QStringLiteral("Hledaní v datech"));
    // The close button and system menu are removed, so Opustit or Escape closes the dialog.
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint) & ~Qt::WindowCloseButtonHint
        & ~Qt::WindowSystemMenuHint & ~Qt::WindowContextHelpButtonHint);
    HelpContext = 25;
    MSOfficeCaption1->setCaption(
        PerGame("Hledaní v datech Šťastných10", "Hledaní v datech Sportky", "Hledaní v datech 5 ze 40"));
    auto* g = new QGridLayout(Body);
    g->addWidget(new QLabel(QStringLiteral("Čísla tažená"), Body), 0, 0);
    Edit1 = new QLineEdit(Body);
    Edit1->setReadOnly(true);
    Edit1->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    g->addWidget(Edit1, 0, 1, 1, 3);
    Label4 = new QLabel(Body);
    SpinButton1 = new TSpinButton(Body);
    Label5 = new QLabel(Body);
    g->addWidget(Label4, 1, 0);
    g->addWidget(SpinButton1, 1, 1);
    g->addWidget(Label5, 1, 2);
    Calendar = new QCalendarWidget(Body);
    Calendar->setFirstDayOfWeek(Qt::Monday);
    // The calendar's own navigation bar is hidden. Label4, SpinButton1 and Label5 take its place.
    Calendar->setNavigationBarVisible(false);
    Calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    g->addWidget(Calendar, 2, 0, 1, 4);
    Button1 = new QPushButton(QStringLiteral("&Opustit"), Body);
    Button1->setDefault(true);
    g->addWidget(Button1, 3, 3);
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
    connect(Calendar, &QCalendarWidget::selectionChanged, this, &THledani::CalendarChange);
    connect(SpinButton1, &TSpinButton::UpClick, this,
        [this] { Calendar->setSelectedDate(NextMonthClamped(Calendar->selectedDate())); });
    connect(SpinButton1, &TSpinButton::DownClick, this,
        [this] { Calendar->setSelectedDate(PreviousMonthClamped(Calendar->selectedDate())); });

    resize(300, 300);
    CentreOverGame(this);
    // The table starts from its first record before the first lookup.
    if (TTable* data = OpenGameDataSets().Data; data && data->Active())
        data->First();
    // Fills the date, month and year fields for the initial date and tries to locate it.
    CalendarChange();
    SetScreenCursor(crDefault);
}

THledani::~THledani()
{
    if (Hledani == this)
        Hledani = nullptr;
}

bool LocateDraw(TTable& table, const QDate& date)
{
    // The table is searched on "Datum" with the date as the only key value. An inactive table
    // counts as not found.
    return table.Active() && table.Locate(QStringLiteral("Datum"), QVariantList { date });
}

void THledani::CalendarChange()
{
    const QDate d = Calendar->selectedDate();
    Edit1->setText(QStringLiteral("%1.%2.%3").arg(d.day()).arg(d.month()).arg(d.year()));
    Label4->setText(MonthName(d.month()));
    Label5->setText(QString::number(d.year()));
    TTable* data = OpenGameDataSets().Data;
    // With no table, or no draw on that day, the beep is the only signal and the record stays
    // where it was.
    if (!data || !LocateDraw(*data, d))
        Beep();
}

void ShowDrawSearch()
{
    GameWindow* gw = OpenGameWindow();
    ShowModalForm(Hledani, gw ? gw->Window() : nullptr);
}
