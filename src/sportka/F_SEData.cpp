#include "sportka/F_SEData.h"

#include "common/DrawEntryRules.h"
#include "common/DrawImport.h"
#include "common/Games.h"
#include "platform/Dates.h"
#include "platform/KeyFilter.h"
#include "platform/Prompter.h"
#include "platform/Table.h"
#include "shell/PeriodFilter.h"
#include "shell/SInit.h"
#include "sportka/F_DataS.h"
#include "sportka/F_Sazka.h"

#include <QCalendarWidget>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
const QString EntryTitle = QString::fromUtf8(Game(GameId::Sportka).windowTitle);
const QString NotSavedText = QStringLiteral("Tažená čísla ze dne %1 nelze uložit: %2 !!!");
const QString StoredText = QStringLiteral(
    "Tah ze dne %1 je již uložen, znovu jej doplnit nelze !!!\rZměnu provedete v nabídce \"Databáze - Oprava dat\".");
const QString FutureText = QStringLiteral("Tah ze dne %1 ještě nemohl proběhnout, nelze jej uložit !!!");
const QString SavedText = QStringLiteral("Tažená čísla ze dne %1 jsou uložena.");
constexpr int HelpContextEntry = 250;
constexpr int NumbersPerDraw = 7;

QString modeTitle(int mode)
{
    static const char* const verbs[] = { "Doplňování dat", "Oprava dat", "Prohlížení dat" };
    return mode >= 1 && mode <= 3 ? QString::fromUtf8(verbs[mode - 1]) + QStringLiteral(" - ") + EntryTitle
                                  : EntryTitle;
}

TTable& draws()
{
    return DataS->Data;
}
} // namespace

TSEData::TSEData(QWidget* parent)
    : GameDialog(parent)
{
    SEData = this;
    mode_ = Sportka ? Sportka->Tag : 0;
    setObjectName(QStringLiteral("SEData"));
    setWindowTitle(EntryTitle);
    MSOfficeCaption1->setCaption(EntryTitle);
    HelpContext = HelpContextEntry;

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
    SpinButton2 = new TSpinButton(Body);
    for (QLabel* l : { Label4, Label5 })
        l->setFont(bold);
    head->addWidget(Label4);
    head->addWidget(SpinButton1);
    head->addStretch(1);
    head->addWidget(Edit1);
    head->addStretch(1);
    head->addWidget(Label5);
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
    right->addWidget(new QLabel(QStringLiteral("Týden č."), Body), 0, 0, 1, 3);
    Edit16 = new QLineEdit(Body);
    right->addWidget(Edit16, 0, 3);
    const char* const drawTitles[] = { "I tah - tažená čísla", "II tah - tažená čísla" };
    for (int draw = 0; draw < 2; ++draw) {
        auto* title = new QLabel(QString::fromUtf8(drawTitles[draw]), Body);
        title->setFont(bold);
        right->addWidget(title, 1 + draw * 2, 0, 1, NumbersPerDraw);
        for (int i = 0; i < NumbersPerDraw; ++i) {
            auto* e = new QLineEdit(Body);
            e->setObjectName(QStringLiteral("Edit%1").arg(2 + draw * NumbersPerDraw + i));
            Edits[static_cast<size_t>(draw * NumbersPerDraw + i)] = e;
            right->addWidget(e, 2 + draw * 2, i);
        }
        auto* d = new QLabel(QStringLiteral("D"), Body);
        right->addWidget(d, 1 + draw * 2, NumbersPerDraw - 1, Qt::AlignCenter);
    }
    for (QLineEdit* e : Edits) {
        e->setMaxLength(2);
        e->setFixedWidth(30);
        e->setAlignment(Qt::AlignCenter);
        e->installEventFilter(this);
    }
    Edit16->setMaxLength(2);
    Edit16->setFixedWidth(30);
    Edit16->installEventFilter(this);
    Button2 = new QPushButton(QStringLiteral("&Uložit čísla"), Body);
    Button1 = new QPushButton(QStringLiteral("&Opustit"), Body);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Button2);
    buttons->addWidget(Button1);
    right->addLayout(buttons, 5, 0, 1, NumbersPerDraw);
    body->addLayout(right);

    setTabOrder(Button1, Edit16);
    QWidget* previous = Edit16;
    for (QLineEdit* e : Edits) {
        setTabOrder(previous, e);
        previous = e;
    }
    setTabOrder(previous, Button2);

    connect(Calendar, &QCalendarWidget::selectionChanged, this, &TSEData::CalendarChange);
    connect(SpinButton1, &TSpinButton::DownClick, this, &TSEData::SpinButton1DownClick);
    connect(SpinButton1, &TSpinButton::UpClick, this, &TSEData::SpinButton1UpClick);
    connect(SpinButton2, &TSpinButton::DownClick, this, &TSEData::SpinButton2DownClick);
    connect(SpinButton2, &TSpinButton::UpClick, this, &TSEData::SpinButton2UpClick);
    connect(Button1, &QPushButton::clicked, this, &TSEData::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TSEData::Button2Click);
    FormCreate();
}

TSEData::~TSEData()
{
    if (SEData == this)
        SEData = nullptr;
}

void TSEData::FormCreate()
{
    TTable& t = draws();
    t.SetFiltered(false);
    t.First();
    const QDate newest = t.Eof() ? QDate() : t.FieldByName(QStringLiteral("Datum")).AsDate();
    QDate start = QDate::currentDate();
    if (mode_ == 1) {
        NewestDate = newest.isValid() ? newest : QDate::currentDate();
        SavedDate = NewestDate;
        if (newest.isValid())
            start = SportkaDrawDayFrom(newest.addDays(1));
    } else if (newest.isValid()) {
        start = newest;
    }
    ShowDate(start, false);
    MSOfficeCaption1->setCaption(modeTitle(mode_));
    Button2->setVisible(mode_ != 3);
}

void TSEData::showEvent(QShowEvent* e)
{
    GameDialog::showEvent(e);
    CentreOverGame(this);
    Edits[0]->setFocus();
}

void TSEData::CalendarChange()
{
    ShowDate(Calendar->selectedDate(), false);
}

void TSEData::ShowDate(const QDate& d, bool fromSpin)
{
    const QDate day = fromSpin ? d : SportkaDrawDayFrom(d);
    {
        const QSignalBlocker quiet(Calendar);
        Calendar->setCurrentPage(day.year(), day.month());
        Calendar->setSelectedDate(day);
    }
    CurrentDate = day;
    Edit1->setText(QStringLiteral("%1.%2.%3").arg(day.day()).arg(day.month()).arg(day.year()));
    Label4->setText(MonthName(day.month()));
    Label5->setText(QString::number(day.year()));

    TTable& t = draws();
    const QDate weekBefore = day.addDays(-7);
    if (t.Locate(QStringLiteral("Datum"), weekBefore)) {
        const TField& w = t.FieldByName(QStringLiteral("Tyden"));
        const auto week = ProposedWeek(weekBefore, w.IsNull() ? std::nullopt : std::optional<int>(w.AsInteger()), day);
        Edit16->setText(week ? QString::number(*week) : QString());
    }
    const bool stored = t.Locate(QStringLiteral("Datum"), day);
    if (stored) {
        for (size_t i = 0; i < Edits.size(); ++i) {
            const TField& f = t.FieldByName(QStringLiteral("C%1").arg(i + 1));
            Edits[i]->setText(f.IsNull() ? QString() : f.AsString());
        }
        const TField& w = t.FieldByName(QStringLiteral("Tyden"));
        if (!w.IsNull())
            Edit16->setText(w.AsString());
    } else {
        for (QLineEdit* e : Edits)
            e->clear();
    }
    if (mode_ == 2)
        Button2->setEnabled(stored);
}

void TSEData::SpinButton1DownClick()
{
    ShowDate(PreviousMonthClamped(CurrentDate), true);
}
void TSEData::SpinButton1UpClick()
{
    ShowDate(NextMonthClamped(CurrentDate), true);
}
void TSEData::SpinButton2DownClick()
{
    ShowDate(PreviousYearClamped(CurrentDate), true);
}
void TSEData::SpinButton2UpClick()
{
    ShowDate(NextYearClamped(CurrentDate), true);
}

void TSEData::readDraw(int first)
{
    for (int i = 0; i < NumbersPerDraw; ++i)
        DrawNumbers[static_cast<size_t>(i)] = ReadDrawNumber(Edits[static_cast<size_t>(first + i)]->text());
}

void TSEData::ReadDrawINumbers()
{
    readDraw(0);
}
void TSEData::ReadDrawIINumbers()
{
    readDraw(NumbersPerDraw);
}

bool TSEData::checkDraw(int first)
{
    readDraw(first);
    return CheckDrawPositions(DrawNumbers, 49);
}

void TSEData::EditExit(int index)
{
    if (index < 0 || index >= static_cast<int>(Edits.size()))
        return;
    QLineEdit* e = Edits[static_cast<size_t>(index)];
    const QString t = e->text().trimmed();
    if (t == QLatin1String("0") || t == QLatin1String("00")) {
        e->clear();
        e->setFocus();
        return;
    }
    if (!t.isEmpty() && !checkDraw(index < NumbersPerDraw ? 0 : NumbersPerDraw)) {
        Beep();
        e->clear();
        e->setFocus();
    }
}

void TSEData::Edit16Exit()
{
    const QString t = Edit16->text().trimmed();
    if (t == QLatin1String("0") || t == QLatin1String("00") || t.toInt() > 53) {
        Edit16->clear();
        Edit16->setFocus();
    }
}

void TSEData::focusNext(QLineEdit* from)
{
    if (from == Edit16) {
        Edits[0]->setFocus();
        return;
    }
    const auto it = std::find(Edits.begin(), Edits.end(), from);
    if (it + 1 != Edits.end())
        (*(it + 1))->setFocus();
    else if (Button2->isVisible() && Button2->isEnabled())
        Button2->setFocus();
    else
        Edits[0]->setFocus();
}

bool TSEData::eventFilter(QObject* watched, QEvent* event)
{
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (!edit)
        return GameDialog::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (IsEnterKey(*k)) {
            if (!edit->text().isEmpty())
                focusNext(edit);
            return true;
        }
        // Only the characters typed are judged: keys without text (Tab, arrows, Esc) pass.
        if (TypesNonDigit(*k)) {
            Beep();
            return true;
        }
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

void TSEData::Button1Click()
{
    close();
}

void TSEData::Button2Click()
{
    if (mode_ != 1 && mode_ != 2)
        return;
    const QString shown = FormatShortDate(CurrentDate);
    std::vector<int> numbers;
    for (QLineEdit* e : Edits)
        numbers.push_back(ReadDrawNumber(e->text()));
    QString why;
    const auto row = MakeDrawRow(GameId::Sportka, CurrentDate, numbers, Edit16->text().toInt(), &why);
    if (!row) {
        Beep();
        MessageDlg(NotSavedText.arg(shown, why), MsgType::Error, mbOK);
        return;
    }
    if (CurrentDate > QDate::currentDate()) {
        MessageDlg(FutureText.arg(shown), MsgType::Error, mbOK);
        return;
    }
    TTable& t = draws();
    const bool stored = t.Locate(QStringLiteral("Datum"), CurrentDate);
    if (mode_ == 1 && stored) {
        MessageDlg(StoredText.arg(shown), MsgType::Error, mbOK);
        return;
    }
    if (mode_ == 2 && !stored)
        return;
    {
        Transaction tx;
        if (stored)
            t.Edit();
        else
            t.Append();
        t.FieldByName(QStringLiteral("Datum")).SetAsDate(CurrentDate);
        for (const auto& [name, value] : row->fields)
            t.FieldByName(name).SetValue(value);
        t.Post();
        tx.Commit();
    }
    if (mode_ == 1) {
        SavedDate = std::max(SavedDate, CurrentDate);
        if (Sportka)
            Sportka->DataState = 1;
        // The next draw day is offered at once.
        ShowDate(SportkaDrawDayFrom(CurrentDate.addDays(1)), false);
        Edits[0]->setFocus();
    } else {
        ShowMessage(SavedText.arg(shown));
    }
}

void TSEData::closeEvent(QCloseEvent* e)
{
    closed_ = true;
    FormClose();
    GameDialog::closeEvent(e);
}

void TSEData::FormClose()
{
    if (mode_ == 1 && Sportka && Sportka->DataState == 1 && Settings) {
        Settings->D2S = FormatDate(SavedDate);
        Settings->ZmenaS = 1;
    }
    ApplyDrawDateFilter();
}
