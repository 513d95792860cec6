/*
 * Implements the bet dialog of the column games, whose behaviour is chosen by the mode in Source.
 * The constructor builds the controls, applies the mode, then sets the date and the price.
 * ReadBetNumbers is the one place that derives NumberCount: from the first list row, from the
 * column size, or from the typed edits. It also moves the system radio to match and forces plain
 * columns in the search-window modes. ShowPrice re-reads the numbers and prices them, and every
 * control change ends in it. Button1Click saves one bet (saveSingle) or every row (saveRows); both
 * book through BookAndReport and finish in afterSave, which updates the Sázky tab.
 */
#include "shell/bets/LottoBetDialog.h"

#include "platform/Dates.h"
#include "platform/Errors.h"
#include "platform/Table.h"
#include "shell/bets/BetDialogParts.h"
#include "shell/bets/BetsTab.h"
#include "shell/dialogs/NumberEdits.h"
#include "shell/start/SInit.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace
{
const QString LottoBadNumbersText = QStringLiteral("Čísla sázky musí být různá a v rozsahu 1 až %1. Nelze vsadit !!!");
const QString LottoBadRowText
    = QStringLiteral("Řádek %1 neobsahuje platnou kombinaci %2 různých čísel 1 až %3. Nelze vsadit !!!");
const QString LottoTicketsLabel = QStringLiteral("Sázka navýherních sázenek Vyberte hráče");
const QString LottoClipboardLabel = QStringLiteral("Sázka schránky - Vyberte hráče");

// Shows the hourglass for a scope and restores the default cursor on every exit path, exceptions
// included.
struct LottoBusy {
    LottoBusy() { SetScreenCursor(crHourGlass); }
    ~LottoBusy() { SetScreenCursor(crDefault); }
};

int64_t settingColumnPrice(GameId game)
{
    // Fallback prices while Settings is not loaded: 5 for 5 ze 40, 10 for the other games.
    if (!Settings)
        return game == GameId::Ze40 ? 5 : 10;
    return game == GameId::Ze40 ? Settings->CastkaZ : Settings->CastkaS;
}

int64_t settingSance(GameId game)
{
    if (!Settings)
        return 10;
    return game == GameId::Ze40 ? Settings->SanceZ : Settings->SanceS;
}
} // namespace

// build must run before applyMode, which fills and hides its edits, and the price is shown only
// once mode and date are set.
TLottoBetDialog::TLottoBetDialog(
    GameId game, const LottoBetSource& source, TTable& players, TTable& bets, TBetsTab* tab, QWidget* parent)
    : TBetDialog(parent)
    , Rules(LottoRules(game))
    , Source(source)
    , game_(game)
    , players_(players)
    , bets_(bets)
    , tab_(tab)
{
    LottoBusy busy;
    setWindowTitle(Rules.dialogCaption);
    HelpContext = Rules.helpSingle;
    ColumnPrice = settingColumnPrice(game_);
    build();
    applyMode();
    CalendarChange();
    ShowPrice();
}

TLottoBetDialog::~TLottoBetDialog() = default;

void TLottoBetDialog::build()
{
    // The order list places the edits so that Edits[i] is number position i, matching the edit
    // order in the header.
    buildControls({ 2, 3, 4, 5, 6, 12, 14, 7, 8, 9, 10, 11, 13, 15 }, 7, Rules.rowsLabel);
    std::copy(numberEdits.begin(), numberEdits.end(), Edits.begin());
    GroupBox1->setTitle(QStringLiteral(" Losování 1 "));

    RadioGroup1 = new QGroupBox(QStringLiteral(" Systém "), Body);
    auto* radios = new QGridLayout(RadioGroup1);
    CompactBoxLayout(radios);
    // Radios fill two rows per column: item i goes to row i % 2, column i / 2, so item 3 lands at
    // row 1, column 1. A click re-reads the numbers, which checks the radio matching the computed
    // size again.
    for (int i = 0; i < Rules.systemItems.size(); ++i) {
        auto* r = new QRadioButton(Rules.systemItems[i], RadioGroup1);
        r->setFocusPolicy(Qt::NoFocus);
        radios->addWidget(r, i % 2, i / 2);
        SystemItems.push_back(r);
        connect(r, &QRadioButton::clicked, this, &TLottoBetDialog::ReadBetNumbers);
    }
    SystemItems.front()->setChecked(true);
    CheckBox14 = new QCheckBox(QStringLiteral("Šance"), Body);
    CheckBox14->setObjectName(QStringLiteral("CheckBox14"));

    layOut(RadioGroup1, nullptr, CheckBox14, Qt::Vertical, QSize(466, 159));

    ConnectBetDialog(this);
    connect(CheckBox14, &QCheckBox::clicked, this, &TLottoBetDialog::CheckBox14Click);
}

void TLottoBetDialog::applyMode()
{
    auto showPlayers = [this] {
        CopyBetPlayers(tab_, ComboBox2);
        ComboBox2->show();
    };
    // Fills at most LottoMaxNumbers edits from the handed-over numbers.
    auto fillEdits = [this](int count) {
        for (int i = 0; i < count && i < LottoMaxNumbers; ++i)
            Edits[size_t(i)]->setText(Source.numbers[size_t(i)]);
    };
    // List modes hide the single-bet inputs and price one ticket per source row.
    auto listMode = [this, &showPlayers](const QString* label, int help) {
        for (QLineEdit* e : Edits)
            e->hide();
        CheckBox14->hide();
        Button3->hide();
        Label3->hide();
        if (label)
            Label6->setText(*label);
        Label6->show();
        showPlayers();
        HelpContext = help;
        TicketCount = int64_t(Source.rows.size());
    };
    switch (Source.mode) {
    case LottoBetMode::Plain:
        break;
    case LottoBetMode::OwnAnalysis:
        fillEdits(7);
        Button3->hide();
        Label3->hide(); // under the player list
        showPlayers();
        break;
    case LottoBetMode::OneTicket:
    case LottoBetMode::ClipboardRow:
        fillEdits(Rules.columnSize);
        Button3->hide();
        Label3->hide();
        showPlayers();
        break;
    case LottoBetMode::Repeat: {
        fillEdits(LottoMaxNumbers);
        // A repeated bet restores fund, Šance and draw days from the stored row. CheckBox14Click
        // runs on the old DrawDays; UpdateDrawDays then sets the new count and reprices the Šance.
        CheckBox1->setChecked(!IsCashBet(Source.sazka));
        CheckBox14->setChecked(Source.sance.contains(QLatin1Char('A')));
        const std::array<bool, 4> ticks = LottoDrawDayTicks(Source.drawDays);
        for (size_t i = 0; i < 4; ++i)
            DrawDayBoxes[i]->setChecked(ticks[i]);
        CheckBox14Click();
        UpdateDrawDays();
        break;
    }
    case LottoBetMode::FullSystem:
    case LottoBetMode::FullColumns:
    case LottoBetMode::Full100:
    case LottoBetMode::StoredSystem:
        listMode(nullptr, Rules.helpRows);
        break;
    case LottoBetMode::AllTickets:
        listMode(&LottoTicketsLabel, Rules.helpTickets);
        break;
    case LottoBetMode::WholeClipboard:
        listMode(&LottoClipboardLabel, Rules.helpRows);
        break;
    }
    // A full system is priced as one ticket, whatever row count listMode set.
    if (Source.mode == LottoBetMode::FullSystem)
        TicketCount = 1;
    // The player list follows the user's choice (ComboBox2Change), not the opening.
}

bool TLottoBetDialog::showsPlayers() const
{
    return Source.mode != LottoBetMode::Plain && Source.mode != LottoBetMode::Repeat;
}

void TLottoBetDialog::firstShown()
{
    // Focus failures are passed over.
    switch (Source.mode) {
    case LottoBetMode::OwnAnalysis:
    case LottoBetMode::OneTicket:
    case LottoBetMode::AllTickets:
        CheckBox1->setFocus();
        break;
    case LottoBetMode::FullSystem:
    case LottoBetMode::FullColumns:
    case LottoBetMode::Full100:
        ComboBox2->setFocus();
        break;
    case LottoBetMode::StoredSystem:
        break;
    default:
        Edits[0]->setFocus();
        break;
    }
}

QDate TLottoBetDialog::BetDate() const
{
    return ParseDate(Edit1->text()).value_or(QDate());
}

int TLottoBetDialog::ShownSystem() const
{
    // The number written on the checked radio; when no radio is checked, the column size.
    for (QRadioButton* r : SystemItems)
        if (r->isChecked())
            return r->text().toInt();
    return Rules.columnSize;
}

QString TLottoBetDialog::player() const
{
    // The player comes from the dialog's own list when it shows one, otherwise from the tab's
    // choice, and is empty without a tab.
    if (showsPlayers())
        return ComboBox2->currentText();
    return tab_ ? tab_->ChosenPlayer() : QString();
}

// ---------------------------------------------------------------------------------------------
// Date

TBetDialog::ChosenBetDate TLottoBetDialog::chooseBetDate(const QDate& chosen)
{
    // Moved on to the game's next draw day.
    const LottoBetDate d = AdjustLottoBetDate(Rules, chosen, QDate::currentDate());
    // The calendar follows the adjusted date, and the caller learns whether that date is in the
    // past.
    Calendar->setSelectedDate(d.date);
    return { d.date, d.pastDate };
}

// ---------------------------------------------------------------------------------------------
// Draw days, Šance, player

void TLottoBetDialog::UpdateDrawDays()
{
    // SanceCost changes here only while Šance is ticked: a Šance price of 10 over 2 draw days
    // makes 20.
    DrawDays = TickedBetDrawDays(DrawDayBoxes);
    GroupBox1->setTitle(QStringLiteral("Losování %1").arg(DrawDays));
    if (CheckBox14->isChecked())
        SanceCost = settingSance(game_) * DrawDays;
    ShowPrice();
}

void TLottoBetDialog::CheckBox14Click()
{
    SanceCost = CheckBox14->isChecked() ? settingSance(game_) * DrawDays : 0;
    ShowPrice();
}

void TLottoBetDialog::ComboBox2Change()
{
    ChooseBetPlayer(ComboBox2, players_, tab_, Button1);
    ShowPrice();
}

// ---------------------------------------------------------------------------------------------
// Numbers and price

void TLottoBetDialog::ReadBetNumbers()
{
    // A full system counts the size of its first row (0 without rows), and full columns count the
    // column size. Only the other modes parse the edits and update BetNumbers.
    NumberCount = 0;
    switch (Source.mode) {
    case LottoBetMode::FullSystem:
        NumberCount = Source.rows.empty() ? 0 : int(Source.rows.front().size());
        break;
    case LottoBetMode::FullColumns:
        NumberCount = Rules.columnSize;
        break;
    default: {
        std::array<QString, LottoMaxNumbers> texts;
        for (size_t i = 0; i < texts.size(); ++i)
            texts[i] = Edits[i]->text();
        const LottoRead r = ReadLottoNumbers(texts);
        BetNumbers = r.numbers;
        NumberCount = r.count;
        break;
    }
    }
    // The radio is set from the count before the override below, so it shows the typed system even
    // where plain columns are priced.
    const int shown = LottoSystemSize(Rules, NumberCount);
    for (QRadioButton* r : SystemItems)
        r->setChecked(r->text().toInt() == shown);
    // A search window open, in either of its modes, bets plain columns.
    if (Source.mode == LottoBetMode::Full100 || Source.mode == LottoBetMode::OneTicket
        || Source.mode == LottoBetMode::AllTickets || Source.mode == LottoBetMode::StoredSystem
        || Source.mode == LottoBetMode::WholeClipboard)
        NumberCount = Rules.columnSize;
}

bool TLottoBetDialog::CheckBetNumbers(int leftEdit)
{
    if (CheckLottoNumbers(BetNumbers, Rules.maxNumber))
        return true;
    // The edit just left is marked only when its index is in range; a re-read follows so the price
    // reflects the refused numbers.
    RefuseNumberEdit(leftEdit >= 0 && leftEdit < LottoMaxNumbers ? Edits[size_t(leftEdit)] : nullptr);
    ReadBetNumbers();
    return false;
}

LottoPriceInputs TLottoBetDialog::priceInputs() const
{
    LottoPriceInputs in;
    in.numbers = NumberCount;
    in.tickets = TicketCount;
    in.drawDays = DrawDays;
    in.columnPrice = ColumnPrice;
    in.sanceCost = SanceCost;
    // Bankers enter the price only for FullSystem and FullColumns.
    const bool full = Source.mode == LottoBetMode::FullSystem || Source.mode == LottoBetMode::FullColumns;
    in.bankers = full ? Source.bankers : 0;
    return in;
}

void TLottoBetDialog::ShowPrice()
{
    ReadBetNumbers();
    const LottoPriceInputs in = priceInputs();
    // The name is taken from the players table's current record, and is empty while the table is
    // inactive or empty.
    const QString name = players_.Active() && !players_.IsEmpty()
        ? players_.FieldByName(QStringLiteral("Jmeno")).AsString()
        : QString();
    MSOfficeCaption1->setCaption(QStringLiteral("Nová sázka: cena %1 Kč, %2").arg(LottoBetPrice(Rules, in)).arg(name));
}

bool TLottoBetDialog::editKey(int i, QKeyEvent* k)
{
    const int key = k->key();
    // Enter on the last edit goes to the fund box, and on a filled edit it goes to the next edit.
    // On an empty edit past the column size it goes to the fund box; an empty edit within the
    // column size keeps the focus. With a column size of 6, an empty edit at index 3 stays and one
    // at index 7 moves on. The key is consumed in every case.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        QLineEdit* e = Edits[size_t(i)];
        auto toFund = [this] {
            if (CheckBox1->isEnabled() && CheckBox1->isVisible())
                CheckBox1->setFocus();
            else
                Button1->setFocus();
        };
        if (i == LottoMaxNumbers - 1)
            toFund();
        else if (!e->text().isEmpty())
            Edits[size_t(i + 1)]->setFocus();
        else if (i >= Rules.columnSize)
            toFund();
        return true;
    }
    // Every other key is passed to the digit filter.
    return RejectNonDigit(k);
}

QWidget* TLottoBetDialog::nextOnEnter(QObject* watched) const
{
    return watched == CheckBox1 ? Button1 : nullptr;
}

void TLottoBetDialog::Button3Click()
{
    // Starts as cancelled, so a prompt that never sets it changes nothing. An empty draw still
    // re-reads and reprices.
    bool cancelled = true;
    const std::vector<int> drawn
        = AskRandomNumbers(Rules.randomPrompt, Rules.columnSize, LottoMaxNumbers, Rules.maxNumber, cancelled);
    if (cancelled)
        return;
    if (!drawn.empty()) {
        showDrawnNumbers(drawn);
        if (CheckBox1->isEnabled())
            CheckBox1->setFocus();
    }
    ReadBetNumbers();
    ShowPrice();
}

// ---------------------------------------------------------------------------------------------
// Save

void TLottoBetDialog::resetAfterSave()
{
    // Only the first draw day stays ticked; the column price is read again and UpdateDrawDays
    // recomputes days, Šance and price.
    for (size_t i = 0; i < 4; ++i)
        DrawDayBoxes[i]->setChecked(i == 0);
    for (QLineEdit* e : Edits)
        e->clear();
    Edits[0]->setFocus();
    ColumnPrice = settingColumnPrice(game_);
    UpdateDrawDays();
}

void TLottoBetDialog::afterSave()
{
    // Every save past its first checks ends here, also a refused or failed one.
    ReadBetNumbers();
    ShowPrice();
    if (tab_) {
        if (const QDate d = BetDate(); d.isValid())
            tab_->AddBetDate(d);
        tab_->ShowFunds();
    }
}

void TLottoBetDialog::saveSingle()
{
    const QDate date = BetDate();
    // The date must parse and fall on one of the game's draw days.
    if (!date.isValid() || !IsLottoBetDay(Rules, date)) {
        Beep();
        MessageDlg(Rules.wrongDateText, MsgType::Error, mbOK);
        return;
    }
    const bool fictive = CheckBox1->isChecked();
    ReadBetNumbers();
    LottoPriceInputs in = priceInputs();
    in.tickets = 1;
    // With no numbers the price is 0 and the save stops silently; it also stops silently on any
    // other zero price.
    const int64_t price = NumberCount == 0 ? 0 : LottoBetPrice(Rules, in);
    if (price == 0)
        return;
    if (NumberCount < Rules.columnSize) {
        MessageDlg(Rules.tooFewText, MsgType::Error, mbOK);
        return;
    }
    std::vector<int> numbers;
    for (int i = 0; i < NumberCount; ++i)
        numbers.push_back(BetNumbers[size_t(i)]);
    // The edits were checked as they were left; what is booked is checked again here.
    if (!IsValidLottoBet(numbers, NumberCount, Rules.maxNumber)) {
        Beep();
        MessageDlg(LottoBadNumbersText.arg(Rules.maxNumber), MsgType::Error, mbOK);
        Edits[0]->setFocus();
        return;
    }
    const QString name = player();
    // An empty name or the computer player is refused with only a beep.
    if (name.isEmpty() || name == ComputerPlayerName) {
        Beep();
        return;
    }
    Booking booking;
    booking.player = name;
    booking.fictive = fictive;
    booking.price = price;
    booking.drawDayCount = DrawDays;
    // The stored amount is the price per draw day: 60 over 2 days gives 30; the max keeps a zero
    // day count from dividing by zero.
    const QString sazka = LottoSazka(fictive, false, price / std::max<int64_t>(1, DrawDays));
    booking.rows.push_back(LottoBetRecord(
        numbers, date, LottoSystemSize(Rules, NumberCount), DrawDays, fictive, CheckBox14->isChecked(), sazka));
    const BookingOutcome outcome = BookAndReport(players_, bets_, booking, Edits[0]);
    // A failure of the tables resets the dialog as a booking does; a refusal keeps the inputs.
    if (outcome != BookingOutcome::Refused)
        resetAfterSave();
    afterSave();
    if (outcome != BookingOutcome::Refused && Source.mode == LottoBetMode::OwnAnalysis)
        accept();
}

void TLottoBetDialog::saveRows()
{
    const QDate date = BetDate();
    const bool fictive = CheckBox1->isChecked();
    const bool system = Source.mode == LottoBetMode::FullSystem;
    ReadBetNumbers();
    LottoPriceInputs in = priceInputs();
    // The Šance box is hidden in these modes: no Šance is bought.
    in.sanceCost = 0;

    Booking booking;
    booking.player = player();
    booking.fictive = fictive;
    booking.price = LottoBetPrice(Rules, in);
    // Each ticket counts every ticked day, so 3 tickets over 2 days book 6.
    booking.drawDayCount = DrawDays * TicketCount;
    const QString sazka = LottoSazka(fictive, true, LottoPricePerDay(Rules, in));
    for (size_t r = 0; r < Source.rows.size(); ++r) {
        const std::vector<int>& row = Source.rows[r];
        const int count = system ? int(row.size()) : Rules.columnSize;
        // A system row must be longer than one column and no longer than LottoMaxNumbers; any
        // other row is checked at the column size. The message numbers rows from 1.
        const bool sizeOk = !system || (count > Rules.columnSize && count <= LottoMaxNumbers);
        if (!sizeOk || !IsValidLottoBet(row, count, Rules.maxNumber)) {
            // A row that is no bet refuses the whole booking.
            Beep();
            MessageDlg(LottoBadRowText.arg(r + 1).arg(count).arg(Rules.maxNumber), MsgType::Error, mbOK);
            return;
        }
        booking.rows.push_back(
            LottoBetRecord(row, date, system ? count : Rules.columnSize, DrawDays, fictive, false, sazka));
    }
    if (booking.rows.empty() || booking.player.isEmpty() || booking.player == ComputerPlayerName) {
        Beep();
        return;
    }
    const BookingOutcome outcome = BookAndReport(players_, bets_, booking, ComboBox2);
    // Only a booked list refreshes the bets and closes; after a refusal or failure the dialog
    // stays open with its rows.
    if (outcome == BookingOutcome::Booked && tab_)
        tab_->ShowAllBets();
    afterSave();
    if (outcome == BookingOutcome::Booked)
        accept();
}

void TLottoBetDialog::Button1Click()
{
    LottoBusy busy;
    // The hourglass is set before this check, so a disabled save only flickers the cursor.
    if (!Button1->isEnabled())
        return;
    // The tab's filter moves to the player before the booking.
    filterBetsToPlayer();
    if (IsLottoRowMode(Source.mode))
        saveRows();
    else
        saveSingle();
}

bool MayOpenLottoBetDialog(TTable& players)
{
    // Also a repeated bet: its player may have been removed since.
    if (players.Active() && !players.IsEmpty())
        return true;
    Beep();
    MessageDlg(NoPlayersText, MsgType::Error, mbOK);
    return false;
}
