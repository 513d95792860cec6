/*
 * Runs the new-bet dialog on top of TBetDialog. A BetSource fixed at construction picks the mode,
 * and applyMode uses it to fill the numbers, show the player list, or hide the number edits when
 * there is one bet per row. The slots keep Stake, DrawDays, Repetitions and the Šance fields in
 * step with the controls, and each ends in ShowPrice, which rereads the numbers and prices the bet
 * in the caption. Button1Click checks the player, the numbers or every row, and the fund, then
 * books through BookAndReport; endSave updates the bets tab, and the dialog then closes or resets
 * for another bet.
 */
#include "st10/F_nSazka.h"

#include "shell/dialogs/NumberEdits.h"

#include "platform/Dates.h"
#include "platform/Errors.h"
#include "shell/bets/BetDialogParts.h"
#include "shell/bets/BetsTab.h"
#include "shell/dialogs/WindowRun.h"
#include "shell/start/SInit.h"
#include "st10/F_DataM.h"
#include "st10/F_Main.h"
#include "st10/F_Vlastni.h"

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
#include <QRandomGenerator>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>
#include <random>

namespace
{
// chooseBetDate replaces any earlier date with today.
const QDate FirstBetDate(1994, 3, 21);
// %1 is the 1-based row number.
const QString BadRowsText = QStringLiteral("Řádek %1 neobsahuje platnou kombinaci 1 až 10 různých čísel 1 až 80. "
                                           "Nelze vsadit !!!");

// Shows the hourglass for its lifetime and restores the default cursor on every exit, early
// returns included.
struct Busy {
    Busy() { SetScreenCursor(crHourGlass); }
    ~Busy() { SetScreenCursor(crDefault); }
};
} // namespace

TnSazka::TnSazka(const BetSource& source, QWidget* parent)
    : TBetDialog(parent)
    , Source(source)
{
    Busy busy;
    // The destructor clears this global only while it still points here.
    nSazka = this;
    setObjectName(QStringLiteral("nSazka"));
    setWindowTitle(QStringLiteral("Nová sázka"));
    // Row modes switch to help context 162 in applyMode.
    HelpContext = 161;
    build();
    applyMode();
    // Runs after applyMode so the first price already counts RowCount and the mode's numbers;
    // ComboBox1Change reads the stake and prices the bet.
    CalendarChange();
    ComboBox1Change();
}

TnSazka::~TnSazka()
{
    if (nSazka == this)
        nSazka = nullptr;
}

TBetsTab* TnSazka::tab() const
{
    return ST10 ? ST10->BetsTab : nullptr;
}

void TnSazka::build()
{
    buildControls({ 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 }, 5, QStringLiteral("Sázka z rozpisu Vyberte hráče"));
    // Edits takes the first ten shared number edits; these are the ones the modes fill, hide and
    // read.
    std::copy(numberEdits.begin(), numberEdits.end(), Edits.begin());

    // Stake, Šance under it
    auto* stake = new QVBoxLayout;
    auto* stakeRow = new QHBoxLayout;
    stake->addLayout(stakeRow);
    stakeRow->addWidget(new QLabel(QStringLiteral("Vsadit"), Body));
    ComboBox1 = new QComboBox(Body);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // ComboBox1Change takes the stake from the first three characters of the chosen item.
    ComboBox1->addItems(StakeListItems());
    ComboBox1->setMaximumWidth(90);
    ComboBox1->installEventFilter(this);
    stakeRow->addWidget(ComboBox1);
    stakeRow->addStretch(1);
    CheckBox14 = new QCheckBox(QStringLiteral("Šance milión"), Body);
    stake->addWidget(CheckBox14);

    // Repetitions
    GroupBox2 = new QGroupBox(QStringLiteral("Opakování 1"), Body);
    auto* g2 = new QGridLayout(GroupBox2);
    CompactBoxLayout(g2);
    for (int i = 0; i < 7; ++i) {
        RepetitionBoxes[size_t(i)] = new QCheckBox(QString::number(RepetitionBoxValues[size_t(i)]), GroupBox2);
        // Four boxes per row: indices 0..3 fill row 0 and 4..6 fill row 1, which leaves cell (1,
        // 3) for Vše.
        g2->addWidget(RepetitionBoxes[size_t(i)], i / 4, i % 4);
        connect(RepetitionBoxes[size_t(i)], &QCheckBox::clicked, this, &TnSazka::UpdateRepetitions);
    }
    CheckBox13 = new QCheckBox(QStringLiteral("Vše"), GroupBox2);
    g2->addWidget(CheckBox13, 1, 3);
    // Sized for the widest title the repetition count can produce.
    FitBoxToTitle(GroupBox2, QStringLiteral("Opakování 105"));

    layOut(nullptr, stake, GroupBox2, Qt::Horizontal, QSize(442, 162));

    ConnectBetDialog(this);
    connect(CheckBox13, &QCheckBox::clicked, this, &TnSazka::CheckBox13Click);
    connect(CheckBox14, &QCheckBox::clicked, this, &TnSazka::CheckBox14Click);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TnSazka::ComboBox1Change);
}

void TnSazka::applyMode()
{
    auto showPlayers = [this](bool top) {
        // Fills ComboBox2 from the bets tab's players and shows it.
        CopyBetPlayers(tab(), ComboBox2);
        ComboBox2->show();
        (void)top;
    };
    auto hideNumbers = [this] {
        for (QLineEdit* e : Edits)
            e->hide();
    };
    switch (Source.mode) {
    case BetDialogMode::Plain:
        break;
    case BetDialogMode::OwnAnalysis:
    case BetDialogMode::ClipboardRow:
        // A single bet of handed-over numbers: the random button and its label are hidden.
        for (int i = 0; i < 10; ++i)
            Edits[size_t(i)]->setText(Source.numbers[size_t(i)]);
        showPlayers(true);
        ComboBox2Change();
        Label3->hide();
        Button3->hide();
        break;
    case BetDialogMode::Repeat: {
        for (int i = 0; i < 10; ++i)
            Edits[size_t(i)]->setText(Source.numbers[size_t(i)]);
        // Turns the repeated bet's stored data into ticks; the Šance rate comes from Settings, or
        // 0 without them.
        const RepeatTicks t = RepeatBet(
            Source.drawDays, Source.repetitions, Source.sazka, Source.sance, Settings ? Settings->Sance : 0);
        CheckBox1->setChecked(t.fictive);
        CheckBox14->setChecked(t.sance);
        ComboBox1->setCurrentIndex(t.stakeIndex);
        for (size_t i = 0; i < 4; ++i)
            DrawDayBoxes[i]->setChecked(t.drawDays[i]);
        for (size_t i = 0; i < 7; ++i)
            RepetitionBoxes[i]->setChecked(t.repetitions[i]);
        // UpdateDrawDays runs before CheckBox14Click so the Šance cost is priced with the new
        // draw-day count.
        UpdateDrawDays();
        UpdateRepetitions();
        CheckBox14Click();
        break;
    }
    case BetDialogMode::WholeClipboard:
    case BetDialogMode::FullCombinations:
    case BetDialogMode::StoredSystem:
        // One bet per row: the numbers come from Source.rows, so the edits and Šance are hidden.
        hideNumbers();
        Button3->hide();
        Label3->hide();
        CheckBox14->hide();
        RowCount = int64_t(Source.rows.size());
        // The whole clipboard has no fixed count per row and prices with 0.
        NumbersPerBet = Source.mode == BetDialogMode::WholeClipboard ? 0 : Source.numbersPerBet;
        Label6->setText(Source.mode == BetDialogMode::WholeClipboard ? QStringLiteral("Sázka schránky - Vyberte hráče")
                                                                     : QStringLiteral("Sázka z rozpisu Vyberte hráče"));
        Label6->show();
        showPlayers(false);
        ComboBox2Change();
        HelpContext = 162;
        break;
    }
}

void TnSazka::firstShown()
{
    // Only the first activation places the focus and resets the stake.
    if (Source.mode == BetDialogMode::OwnAnalysis)
        CheckBox1->setFocus();
    else if (IsRowMode(Source.mode))
        ComboBox2->setFocus();
    else
        Edits[0]->setFocus();
    // Repeat keeps the stake index that applyMode restored.
    if (Source.mode != BetDialogMode::Repeat)
        ComboBox1->setCurrentIndex(0);
}

QDate TnSazka::BetDate() const
{
    // Unparsable text falls back to today.
    return ParseDate(Edit1->text()).value_or(QDate::currentDate());
}

QString TnSazka::player() const
{
    // Uses the combo's text when it is shown or the mode shows it; otherwise the tab's chosen
    // player, which is empty without a tab.
    if (ComboBox2->isVisible() || IsRowMode(Source.mode) || Source.mode == BetDialogMode::OwnAnalysis
        || Source.mode == BetDialogMode::ClipboardRow)
        return ComboBox2->currentText();
    return tab() ? tab()->ChosenPlayer() : QString();
}

// ---------------------------------------------------------------------------------------------
// Date

TBetDialog::ChosenBetDate TnSazka::chooseBetDate(const QDate& chosen)
{
    QDate d = chosen;
    // A date before FirstBetDate beeps and becomes today, in the calendar too; the returned flag
    // tells whether the date lies in the past.
    if (d < FirstBetDate) {
        Beep();
        d = QDate::currentDate();
        Calendar->setSelectedDate(d);
    }
    return { d, d < QDate::currentDate() };
}

// ---------------------------------------------------------------------------------------------
// Draw days, repetitions, stake, Šance

void TnSazka::UpdateDrawDays()
{
    std::array<bool, 4> t {};
    for (size_t i = 0; i < 4; ++i)
        t[i] = DrawDayBoxes[i]->isChecked();
    DrawDays = TickedDrawDays(t);
    GroupBox1->setTitle(QStringLiteral("Losování %1").arg(DrawDays));
    // Only a ticked Šance follows the draw days; when unticked, CheckBox14Click has already set
    // the cost to 0.
    if (CheckBox14->isChecked())
        SanceCost = int64_t(Settings ? Settings->Sance : 0) * DrawDays;
    ShowPrice();
}

void TnSazka::UpdateRepetitions()
{
    std::array<bool, 7> t {};
    for (size_t i = 0; i < 7; ++i)
        t[i] = RepetitionBoxes[i]->isChecked();
    Repetitions = TickedRepetitions(t);
    GroupBox2->setTitle(QStringLiteral("Opakování %1").arg(Repetitions));
    ShowPrice();
}

void TnSazka::CheckBox13Click()
{
    for (QCheckBox* b : RepetitionBoxes)
        b->setChecked(CheckBox13->isChecked());
    UpdateRepetitions();
}

void TnSazka::CheckBox14Click()
{
    if (CheckBox14->isChecked()) {
        // The Šance cost is per draw day: a rate of 20 over 3 draw days costs 60.
        SanceCost = int64_t(Settings ? Settings->Sance : 0) * DrawDays;
        SanceWin = Settings ? Settings->Vyhra : 0;
    } else {
        SanceCost = 0;
        SanceWin = 0;
    }
    ShowPrice();
}

void TnSazka::ComboBox1Change()
{
    // A missing selection is turned into the first item.
    if (ComboBox1->currentIndex() < 0)
        ComboBox1->setCurrentIndex(0);
    // An item beginning "100" gives 100; text that does not start with a number gives 0.
    Stake = ComboBox1->currentText().left(3).trimmed().toLongLong();
    ShowPrice();
}

void TnSazka::ComboBox2Change()
{
    // Without DataM the player choice is left as it is.
    if (DataM)
        ChooseBetPlayer(ComboBox2, DataM->Hraci, tab(), Button1);
}

// ---------------------------------------------------------------------------------------------
// Numbers and price

void TnSazka::ReadNumbers()
{
    std::array<QString, 10> texts;
    for (size_t i = 0; i < 10; ++i)
        texts[i] = Edits[i]->text();
    // The global type is named with :: because this member function hides it.
    const ::ReadNumbers r = ReadBetNumbers(texts);
    BetNumbersRead = r.numbers;
    // Row modes take the count per row from the source, whatever the edits hold.
    if (Source.mode == BetDialogMode::WholeClipboard)
        NumbersPerBet = 0;
    else if (IsRowMode(Source.mode))
        NumbersPerBet = Source.numbersPerBet;
    else
        NumbersPerBet = r.count;
}

bool TnSazka::CheckBetNumbers(int leftEdit)
{
    // Each pair is compared once. Zeros are empty edits and may repeat; a number over 80 or a
    // repeated nonzero number refuses the edit and rereads the numbers so they match it.
    for (size_t i = 0; i < 10; ++i)
        for (size_t j = i + 1; j < 10; ++j) {
            const uint8_t a = BetNumbersRead[i], b = BetNumbersRead[j];
            if (a > 80 || b > 80 || (a == b && a != 0)) {
                // A negative index refuses without naming an edit.
                RefuseNumberEdit(leftEdit >= 0 ? Edits[size_t(leftEdit)] : nullptr);
                ReadNumbers();
                return false;
            }
        }
    return true;
}

void TnSazka::ShowPrice()
{
    ReadNumbers();
    // Row modes price without Šance.
    BetInputs in { Stake, DrawDays, Repetitions, IsRowMode(Source.mode) ? 0 : SanceCost,
        IsRowMode(Source.mode) ? 0 : SanceWin, NumbersPerBet, RowCount };
    std::optional<PrizeMatrix> prizes;
    // Prizes are loaded only from an active prize table.
    if (DataM && DataM->Tabulka.Active())
        prizes = LoadPrizeMatrix(DataM->Tabulka);
    // Without prizes, a bet with numbers cannot be priced and the caption keeps its old text. The
    // error shows only once the dialog is visible, so the constructor's calls stay silent; the
    // whole clipboard prices with an empty matrix.
    if (!prizes && NumbersPerBet > 0) {
        if (isVisible())
            MessageDlg(PrizeTableFaultText, MsgType::Error, mbOK);
        return;
    }
    MSOfficeCaption1->setCaption(PriceCaption(in, prizes.value_or(PrizeMatrix {})));
    setWindowTitle(MSOfficeCaption1->caption());
}

bool TnSazka::editKey(int i, QKeyEvent* k)
{
    const int key = k->key();
    // Enter moves from a filled edit to the next one. From an empty edit after the first, or from
    // the last edit, it jumps to CheckBox1, or to the stake when CheckBox1 is disabled. An empty
    // first edit keeps the focus, and Enter is always consumed.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        QLineEdit* e = Edits[size_t(i)];
        if (!e->text().isEmpty() && i < 9)
            Edits[size_t(i + 1)]->setFocus();
        else if (i > 0 && (e->text().isEmpty() || i == 9)) {
            if (CheckBox1->isEnabled())
                CheckBox1->setFocus();
            else
                ComboBox1->setFocus();
        }
        return true;
    }
    // Other keys go to RejectNonDigit.
    return RejectNonDigit(k);
}

QWidget* TnSazka::nextOnEnter(QObject* watched) const
{
    // Enter walks from CheckBox1 to the stake, then to the bet button.
    if (watched == CheckBox1)
        return ComboBox1;
    if (watched == ComboBox1)
        return Button1;
    return nullptr;
}

void TnSazka::Button3Click()
{
    bool cancelled = true;
    const std::vector<int> drawn
        = AskRandomNumbers(QStringLiteral("Kolik vybrat čísel (1-10) ?"), 1, 10, 80, cancelled);
    // When nothing is drawn, the edits stay as they are.
    if (drawn.empty())
        return;
    showDrawnNumbers(drawn);
    CheckBox1->setFocus();
    ShowPrice();
}

// ---------------------------------------------------------------------------------------------
// Save

void TnSazka::resetAfterSave()
{
    // Back to a fresh single bet: first stake, no repetitions, only the first draw day ticked and
    // the edits cleared; the three calls below then recompute the counts and the price.
    ComboBox1->setCurrentIndex(0);
    CheckBox13->setChecked(false);
    for (QCheckBox* b : RepetitionBoxes)
        b->setChecked(false);
    for (size_t i = 0; i < 4; ++i)
        DrawDayBoxes[i]->setChecked(i == 0);
    for (QLineEdit* e : Edits)
        e->clear();
    Edits[0]->setFocus();
    UpdateDrawDays();
    UpdateRepetitions();
    ComboBox1Change();
}

void TnSazka::Button1Click()
{
    Busy busy;
    if (!DataM)
        return;
    // Filters before the player is read.
    filterBetsToPlayer();
    const QString name = player();
    // An empty name or the computer player cannot bet.
    if (name.isEmpty() || name == ComputerPlayerName) {
        Beep();
        return;
    }
    const bool fictive = CheckBox1->isChecked();
    const bool rowMode = IsRowMode(Source.mode);
    ReadNumbers();
    // The booking passes no Šance win, unlike ShowPrice.
    const BetInputs in { Stake, DrawDays, Repetitions, rowMode ? 0 : SanceCost, 0, NumbersPerBet, RowCount };
    const QDate date = BetDate();

    Booking booking;
    booking.player = name;
    booking.fictive = fictive;
    booking.price = BetPrice(in, rowMode);
    if (rowMode) {
        // Draw days are counted across all rows: 3 rows over 2 draw days make 6.
        booking.drawDayCount = DrawDays * RowCount;
        for (size_t r = 0; r < Source.rows.size(); ++r) {
            if (!IsValidBetRow(Source.rows[r])) {
                // A row that is no bet refuses the whole booking.
                Beep();
                MessageDlg(BadRowsText.arg(r + 1), MsgType::Error, mbOK);
                return;
            }
            booking.rows.push_back(St10BetRecord(Source.rows[r], date, in, fictive, false, true));
        }
    } else {
        booking.drawDayCount = DrawDays;
        // Without a known balance, no over-balance check is made.
        const std::optional<int64_t> balance = FundBalance(DataM->Hraci, name, fictive);
        const bool over = balance && booking.price > *balance;
        // Both an overdrawn bet and an empty first edit skip booking but still go through endSave,
        // which adds the date to the tab; only overdrawing shows a message.
        if (over || Edits[0]->text().isEmpty()) {
            if (over) {
                MessageDlg(fictive ? FictiveOverBalanceText : CashOverBalanceText, MsgType::Error, mbOK);
                Edits[0]->setFocus();
            }
            endSave(date, false);
            return;
        }
        BetNumbers numbers {};
        // Keeps only the first NumbersPerBet read numbers, at most 10; the rest stay 0.
        for (int i = 0; i < in.numbersPerBet && i < 10; ++i)
            numbers[size_t(i)] = BetNumbersRead[size_t(i)];
        if (!IsValidBetRow(numbers)) {
            Beep();
            Edits[0]->setFocus();
            return;
        }
        booking.rows.push_back(St10BetRecord(numbers, date, in, fictive, CheckBox14->isChecked(), false));
    }

    // Work fields an older bet table lacks are left out.
    for (BetFields& row : booking.rows)
        row.erase(
            std::remove_if(row.begin(), row.end(), [](const auto& f) { return !DataM->Sazky.FindField(f.first); }),
            row.end());

    const BookingOutcome outcome
        = BookAndReport(DataM->Hraci, DataM->Sazky, booking, rowMode ? static_cast<QWidget*>(ComboBox2) : Edits[0]);
    // The tab's bet list is reloaded only after rows were booked.
    endSave(date, rowMode && outcome == BookingOutcome::Booked);
    // A refused booking leaves the dialog open with its input.
    if (outcome == BookingOutcome::Refused)
        return;
    // A failure of the tables ends the dialog's turn as a booking does.
    if (rowMode || Source.mode == BetDialogMode::OwnAnalysis) {
        // Row modes and own analysis bet once and close; a single typed bet resets for the next
        // one.
        accept();
        return;
    }
    resetAfterSave();
}

void TnSazka::endSave(const QDate& date, bool rowsBooked)
{
    // Every save past the player check ends here: the date joins the tab's bet dates even when
    // the bet was refused.
    if (TBetsTab* t = tab()) {
        if (rowsBooked)
            t->ShowAllBets();
        t->AddBetDate(date);
        t->ShowFunds();
    }
}

void ShowBetDialog(const BetSource& source)
{
    // A repeat opens even without players; every other mode needs an active, non-empty player
    // table.
    if (source.mode != BetDialogMode::Repeat && (!DataM || !DataM->Hraci.Active() || DataM->Hraci.IsEmpty())) {
        Beep();
        MessageDlg(NoPlayersText, MsgType::Error, mbOK);
        return;
    }
    // nSazka is the global that the dialog registers in its constructor.
    ShowModalForm(nSazka, source, GameWindowWidget());
}
