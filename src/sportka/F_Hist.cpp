/*
 * Runs the Sportka ticket search window. A search reads the period's draws as two groups of six
 * numbers per draw and passes them, as a triple table, to SearchLongestNonWinning for the chosen
 * count of six-number tickets, reporting progress on a gauge. The results fill the grid with their
 * value, are written to a file in the program folder and loaded again when the window is created.
 * The listed tickets can then be bet, one or all, or inserted into the Sportka clipboard. The
 * window is short until a list is shown and tall with it.
 */
#include "sportka/F_Hist.h"

#include "common/ClipboardFile.h"
#include "common/LottoBets.h"
#include "common/StatRun.h"
#include "platform/Cursor.h"
#include "platform/Errors.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "shell/bets/BetsTab.h"
#include "shell/dialogs/WindowRun.h"
#include "shell/game/ClipboardGrid.h"
#include "shell/game/TierClipboardTab.h"
#include "sportka/F_NSazkaS.h"
#include "sportka/F_Sazka.h"
#include "sportka/SStatistics.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>

namespace
{
constexpr int TicketSizeS = 6;
constexpr int HistClientWidth = 257;
// The client area below the caption strip: the top part only, or with the list.
constexpr int ShortHeight = 59;
constexpr int FullHeight = 337;
constexpr int HeightOffset = FullHeight - ShortHeight;
const TicketSearchFigures HistFigures { 220, TicketSizeS, 28, 19, QStringLiteral("navy"), true, true };

/// The gauge of the search: one step per choice of the four smallest numbers.
int prefixesBeforePair(int a, int b)
{
    // Choices (c, d) of b < c < d <= 47 for every earlier pair.
    int count = 0;
    for (int x = 1; x <= 44; ++x)
        for (int y = x + 1; y <= 45; ++y) {
            if (x == a && y == b)
                return count;
            const int rest = 47 - y;
            count += rest * (rest - 1) / 2;
        }
    return count;
}
} // namespace

std::optional<std::vector<std::vector<std::vector<int>>>> SearchDaysS()
{
    StatOutcome outcome = StatOutcome::Done;
    // The outcome is only passed through; a missing list alone makes this return nothing.
    const std::optional<DrawList> draws = PeriodDrawsS(NoProgress(), outcome);
    if (!draws)
        return std::nullopt;
    std::vector<std::vector<std::vector<int>>> days;
    days.reserve(draws->size());
    for (const DrawRecord& d : *draws) {
        // Each draw record yields two groups of six: elements 0..5 and elements 7..12, with
        // element 6 left out.
        std::vector<int> one(d.c.begin(), d.c.begin() + 6);
        std::vector<int> two(d.c.begin() + 7, d.c.begin() + 13);
        days.push_back({ one, two });
    }
    return days;
}

THist::THist(QWidget* parent)
    : TTicketSearchWindow(HistFigures, parent)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    // The list's commands are offered over the whole window, not the grid only.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(
        this, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) { showPopupMenu(mapToGlobal(at)); });

    Label1->move(3, 4);
    QFont bold = Label2->font();
    bold.setBold(true);
    Label2->setFont(bold);
    Label2->move(3, 17);
    ComboBox1->setGeometry(5, 34, 58, 22);
    Button1->setFont(bold);
    Button1->setGeometry(84, 33, 80, 23);
    Button2->setGeometry(190, 32, 61, 25);
    PB1->setGeometry(4, 6, 247, 21);
    StringGrid1->setGeometry(4, 67, 249, 263);
    // Widened where the headings need it ("Nepadlo"), the window with it.
    StringGrid1->resize(std::max(StringGrid1->width(), GridWidthForColumns(StringGrid1)), StringGrid1->height());
    // Runs last, after the widgets have their places and fonts, so it can size the window and load
    // any kept list.
    FormCreate();
}

THist::~THist()
{
    if (Hist == this)
        Hist = nullptr;
}

void THist::setListHeight(bool withList)
{
    // The short window shows no part of the list.
    StringGrid1->setVisible(withList);
    // The width is at least 257 and grows with a widened grid: at x 4 and width 249 it gives 8 +
    // 249 = 257.
    Body->setFixedSize(
        std::max(HistClientWidth, StringGrid1->x() * 2 + StringGrid1->width()), withList ? FullHeight : ShortHeight);
    adjustSize();
    // Fixing the size to the hint keeps the window from being resized by hand in either height.
    setFixedSize(sizeHint());
}

void THist::showEvent(QShowEvent* e)
{
    GameDialog::showEvent(e);
    // Placed on the first show only; later shows keep wherever the window was moved.
    if (!placed_) {
        placed_ = true;
        // Centred as for its full height, so that a shown list opens downwards.
        CentreOverGame(this, Body->height() == FullHeight ? 0 : HeightOffset);
    }
}

void THist::FormCreate()
{
    SetScreenCursor(crHourGlass);
    setListHeight(false);
    ComboBox1->setCurrentIndex(0);
    if (QFile::exists(ProgramFile(TicketListFileS)) && LoadResults()) {
        // The item whose count matches the loaded rows is chosen, and item 0 when no item matches.
        const int shown = CountItems.indexOf(QString::number(StringGrid1->rowCount()));
        ComboBox1->setCurrentIndex(std::max(shown, 0));
    }
    SetScreenCursor(crDefault);
}

void THist::showSlots(const std::vector<TicketSlot>& best)
{
    StringGrid1->clearContents();
    StringGrid1->setRowCount(static_cast<int>(best.size()));
    for (size_t r = 0; r < best.size(); ++r)
        setGridRow(
            int(r), std::vector<int>(best[r].numbers.begin(), best[r].numbers.begin() + TicketSizeS), best[r].value);
}

bool THist::LoadResults()
{
    QFile f(ProgramFile(TicketListFileS));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // The list is decoded for six numbers out of SportkaNumbers; an empty optional means it was
    // refused.
    const std::optional<std::vector<TicketSlot>> best = DecodeTicketList(f.readAll(), TicketSizeS, SportkaNumbers);
    if (!best) {
        // A damaged or foreign list is refused whole: none of its rows can reach a bet.
        MessageDlg(DamagedTicketListMessage, MsgType::Error, mbOK);
        return false;
    }
    showSlots(*best);
    setListHeight(true);
    return true;
}

bool THist::SaveResults()
{
    std::vector<TicketSlot> best;
    for (int r = 0; r < StringGrid1->rowCount(); ++r) {
        TicketSlot s;
        const std::vector<int> t = gridTicket(r);
        for (int c = 0; c < TicketSizeS; ++c)
            s.numbers[static_cast<size_t>(c)] = static_cast<uint8_t>(t[static_cast<size_t>(c)]);
        const QTableWidgetItem* value = StringGrid1->item(r, TicketSizeS);
        // A missing value cell is saved as 0; so is text that is not a number, since toInt gives 0
        // then.
        s.value = value ? value->text().toInt() : 0;
        best.push_back(s);
    }
    try {
        WriteFileAtomically(ProgramFile(TicketListFileS), EncodeTicketList(best, TicketSizeS));
        return true;
    } catch (const InOutError&) {
        // Only an InOutError is turned into false; any other exception leaves this function.
        return false;
    }
}

std::optional<std::vector<TicketSlot>> THist::findTickets(int n)
{
    std::optional<std::vector<std::vector<std::vector<int>>>> days;
    {
        // The hourglass lasts only while the draws are read, not during the search.
        HourGlass busy;
        days = SearchDaysS();
    }
    if (!days)
        return std::nullopt;
    const TicketTripleTable table(*days, SportkaNumbers);
    // The gauge's maximum is fixed, and each step below sets it from prefixesBeforePair.
    PB1->setMaximum(178365);
    PB1->setValue(0);
    int a = 1, b = 2;
    return SearchLongestNonWinning(table, TicketSizeS, n, [&](int before) {
        // The pair (a, b) of this call, from the count of the pairs before it.
        int rest = before;
        // Converts the count of earlier pairs back into (a, b), where a has 45 - a choices of b: 0
        // gives (1, 2), 43 gives (1, 45) and 44 gives (2, 3).
        for (a = 1;; ++a) {
            const int pairs = 45 - a;
            if (rest < pairs) {
                b = a + 1 + rest;
                break;
            }
            rest -= pairs;
        }
        PB1->setValue(prefixesBeforePair(a, b));
        QApplication::processEvents();
        // The callback answers false once a stop has been confirmed; processEvents lets the stop
        // request and the gauge through meanwhile.
        return !stopConfirmed();
    });
}

void THist::search()
{
    cursorAnimation(false);
    setListHeight(false);
    repaint();
    InterruptRequested = false;
    bool ok = false;
    const int n = ComboBox1->currentText().toInt(&ok);
    // A count that is not a number, or below 1, ends the search at once with the list left hidden.
    if (!ok || n < 1) {
        cursorAnimation(true);
        Beep();
        return;
    }
    std::optional<std::vector<TicketSlot>> found;
    {
        const SearchRun run(*this);
        // A draw cache that cannot be written ends the search with its message.
        Guarded([&] { found = findTickets(n); });
    }
    // No result, from missing draws or from the guarded call, leaves the short window with a beep.
    if (!found) {
        Beep();
        return;
    }
    SetScreenCursor(crHourGlass);
    StringGrid1->setRowCount(0);
    showSlots(*found);
    // A failed save does not hide the results; they are shown all the same, only not kept in the
    // file.
    if (!SaveResults())
        SetScreenCursor(crDefault);
    setListHeight(true);
    StringGrid1->repaint();
    SetScreenCursor(crDefault);
}

std::vector<std::vector<int>> THist::ListedTickets() const
{
    std::vector<std::vector<int>> rows;
    for (int r = 0; r < StringGrid1->rowCount(); ++r) {
        std::vector<int> t = gridTicket(r);
        // Rows that do not form a valid Sportka bet are left out, so the bets and the clipboard
        // get only whole tickets.
        if (IsValidLottoBet(t, TicketSizeS, SportkaNumbers))
            rows.push_back(std::move(t));
    }
    return rows;
}

std::vector<int> THist::SelectedTicket() const
{
    const int r = StringGrid1->currentRow();
    // No current row, or a row whose first cell is missing or empty, gives an empty ticket, and
    // betTickets then beeps.
    if (r < 0 || !StringGrid1->item(r, 0) || StringGrid1->item(r, 0)->text().isEmpty())
        return {};
    return gridTicket(r);
}

void THist::betTickets(bool all)
{
    if (Searching())
        return;
    const std::vector<int> selected = SelectedTicket();
    if (selected.empty()) {
        Beep();
        return;
    }
    LottoBetSource s;
    if (all) {
        s.mode = LottoBetMode::AllTickets;
        s.rows = ListedTickets();
    } else {
        s.mode = LottoBetMode::OneTicket;
        // The copy stops at the shorter of the ticket and the bet's number fields.
        for (size_t i = 0; i < selected.size() && i < s.numbers.size(); ++i)
            s.numbers[i] = QString::number(selected[i]);
    }
    // Tag is 2 for all tickets and 1 for one while the bet dialog runs, and 0 again afterwards.
    Tag = all ? 2 : 1;
    const bool shown = ShowBetDialogS(s);
    Tag = 0;
    // The bets list is refreshed only when the dialog was shown and the Sportka window has its
    // bets tab.
    if (shown && Sportka && Sportka->BetsTab)
        Sportka->BetsTab->ShowAllBets();
}

void THist::Vsaditszenku1Click()
{
    betTickets(false);
}

void THist::Vsaditvechnyszenky1Click()
{
    betTickets(true);
}

void THist::Vloitdoschrnky1Click()
{
    if (Searching())
        return;
    // The clipboard is looked up by the game's id and may be missing; then, as with no valid
    // tickets, the command only beeps.
    TTierClipboardTab* clip = TierClipboards[static_cast<int>(GameId::Sportka)];
    const std::vector<std::vector<int>> tickets = ListedTickets();
    if (!clip || tickets.empty()) {
        Beep();
        return;
    }
    ClipboardRows rows;
    for (const std::vector<int>& t : tickets)
        rows.push_back(MakeSumRecord(t));
    // A cancelled question stores the clipboard unchanged all the same.
    if (clip->InsertRows(rows) >= 0)
        StringGrid1->repaint();
    // Runs whether or not the rows were inserted.
    clip->PRSR();
}
