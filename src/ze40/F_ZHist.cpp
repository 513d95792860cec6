/*
 * Runs the 5 ze 40 search for the tickets longest without a win in the shared ticket-search
 * window, and the window is itself the search's Progress, so the search drives its gauge and stop
 * button. A search reads the draws of the analysis period, shows the tickets found, keeps them in
 * the program folder and focuses the grid. Opening the window reloads that kept result when the
 * file exists. The tickets shown in tickets_ feed the clipboard insertion, whose gauge takes the
 * prompt's place while it runs, and the two bet commands, which set Tag to 1 or 2 so the installed
 * bet handler can tell one ticket from all.
 */
#include "ze40/F_ZHist.h"

#include "platform/Errors.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "shell/dialogs/WindowRun.h"
#include "ze40/ZStatistics.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace
{
const NonWinningGame HistGameZ { Ze40Numbers, Ze40PerDraw, DrawShape(Ze40PerDraw) };
const TicketSearchFigures HistFiguresZ { TZHist::HelpContextZ, Ze40PerDraw, 30, 18, QStringLiteral("navy"), false,
    false };
// The window's height without a result and with the grid shown; showTickets switches it to
// FullHeight.
constexpr int ShortHeight = 120;
constexpr int FullHeight = 400;
} // namespace

TZHist::TZHist(QWidget* parent)
    : TTicketSearchWindow(HistFiguresZ, parent)
{
    HourGlass busy;
    // Set before anything else runs, so the bet handler can read ZHist->Tag while this window is
    // open.
    ZHist = this;
    Button1->setDefault(true);
    PB1->setTextVisible(false);
    StringGrid1->hide();

    auto* labels = new QVBoxLayout;
    labels->addWidget(Label1);
    labels->addWidget(Label2);
    auto* top = new QHBoxLayout;
    top->addLayout(labels);
    top->addWidget(ComboBox1);
    top->addWidget(Button1);
    top->addWidget(Button2);
    auto* v = new QVBoxLayout(Body);
    v->addLayout(top);
    v->addWidget(PB1);
    v->addWidget(StringGrid1, 1);

    // The prompt beside the count list and the buttons wants more than the designed width in our font.
    setFixedWidth(std::max(420, sizeHint().width()));
    // The window starts short because the grid is hidden; it grows only once tickets are shown.
    setFixedHeight(ShortHeight);
    // Centred for the height a result gives it, so that a result opens downwards; a window that
    // opens with the kept result already stands centred.
    CentreOverGameGrown(this, FullHeight);
    // The load is tried only when the file exists, so a first opening neither beeps nor reports a
    // damaged file.
    if (QFile::exists(ProgramFile(NonWinningFileZ)))
        LoadResults();
    ComboBox1->setFocus();
}

TZHist::~TZHist()
{
    if (ZHist == this)
        ZHist = nullptr;
}

void TZHist::setMaximum(int m)
{
    // The maximum is kept at 1 or more, so a count of 0 still gives the bar a valid range.
    PB1->setMaximum(std::max(m, 1));
    PB1->setValue(0);
}

void TZHist::setPosition(int p)
{
    // A position past the maximum fills the bar instead of leaving it out of range.
    PB1->setValue(std::min(p, PB1->maximum()));
}

void TZHist::processMessages()
{
    QApplication::processEvents();
}

bool TZHist::stopRequested()
{
    return stopConfirmed();
}

void TZHist::interruptClicked()
{
    cursorAnimation(true);
}

void TZHist::search()
{
    cursorAnimation(false);
    // Cleared before the run, so a stop requested during an earlier search does not end this one.
    InterruptRequested = false;
    // A count text that is not a number gives 0 here.
    const int count = ComboBox1->currentText().toInt();
    std::optional<std::vector<NonWinningTicket>> found;
    {
        // The braces end the run's scope before the result is shown or saved.
        const SearchRun run(*this);
        Guarded([&] {
            StatOutcome outcome;
            const std::optional<DrawList> draws = StatPeriodDrawsZ(*this, outcome);
            // found stays empty unless the period's draws were read and the search returned a
            // result.
            if (draws)
                found = SearchNonWinningTickets(*draws, HistGameZ, count, *this);
        });
    }
    if (!found) {
        // No period, no draws, an unreadable cache or a stopped search: nothing shown or kept.
        Beep();
        return;
    }
    showTickets(*found);
    // The kept file is rewritten only after a successful search; a failed one leaves the last kept
    // result.
    SaveResults();
    StringGrid1->setFocus();
}

void TZHist::showTickets(const std::vector<NonWinningTicket>& tickets)
{
    // Stored before the grid is filled, so the clipboard and bet commands act on exactly what is
    // shown.
    tickets_ = tickets;
    StringGrid1->setRowCount(static_cast<int>(tickets.size()));
    for (size_t r = 0; r < tickets.size(); ++r)
        setGridRow(static_cast<int>(r), std::vector<int>(tickets[r].n.begin(), tickets[r].n.end()), tickets[r].nepadlo);
    StringGrid1->show();
    setFixedHeight(FullHeight);
}

void TZHist::LoadResults()
{
    QByteArray data;
    try {
        data = ReadWholeFile(ProgramFile(NonWinningFileZ));
    } catch (const InOutError&) {
        Beep();
        return;
    }
    // Decoding stops at MaxNonWinningTickets; an empty result means the file is damaged, and the
    // window then stays as it was.
    const auto tickets = DecodeNonWinningTickets(data, Ze40PerDraw, Ze40Numbers, MaxNonWinningTickets);
    if (!tickets) {
        MessageDlg(DamagedNonWinningFileZ, MsgType::Error, mbOK);
        return;
    }
    showTickets(*tickets);
    // The count list takes the entry of the result's size.
    for (int i = 0; i < ComboBox1->count(); ++i)
        if (ComboBox1->itemText(i).toInt() >= static_cast<int>(tickets->size())) {
            ComboBox1->setCurrentIndex(i);
            break;
        }
}

void TZHist::SaveResults()
{
    try {
        WriteFileAtomically(ProgramFile(NonWinningFileZ), EncodeNonWinningTickets(tickets_, Ze40PerDraw));
    } catch (const InOutError&) {
        // The result stays shown; only the next opening misses it.
    }
}

namespace
{
// The insertion's gauge in place of the prompt, the buttons off while it runs; shown once the
// clipboard's question is answered and the rows go in.
class InsertionProgress : public Progress
{
public:
    // Nothing changes in the window until the first setMaximum, so an insertion cancelled at the
    // clipboard's question leaves the prompt and buttons untouched.
    explicit InsertionProgress(TZHist& w)
        : w_(w)
    {
    }
    ~InsertionProgress() override
    {
        // The labels, buttons and gauge are restored only if setMaximum ever took them over.
        if (!shown_)
            return;
        w_.PB1->setValue(0);
        w_.PB1->hide();
        show(true);
    }
    void setMaximum(int m) override
    {
        if (!shown_) {
            // Only the first call hides the prompt and disables the buttons; later calls just
            // restart the gauge.
            shown_ = true;
            show(false);
            w_.PB1->show();
        }
        w_.PB1->setValue(0);
        w_.PB1->setMaximum(std::max(m, 1));
        w_.repaint();
    }
    void setPosition(int p) override { w_.PB1->setValue(std::min(p, w_.PB1->maximum())); }

private:
    void show(bool on)
    {
        w_.Label1->setVisible(on);
        w_.Label2->setVisible(on);
        w_.Button1->setEnabled(on);
        w_.Button2->setEnabled(on);
        w_.repaint();
    }
    TZHist& w_;
    bool shown_ = false;
};
} // namespace

void TZHist::Vloitdoschrnky1Click()
{
    // Beeps when nothing is shown or when the clipboard tab has not installed its handler.
    if (tickets_.empty() || !Ze40TicketsToClipboard) {
        Beep();
        return;
    }
    {
        // The progress lives only inside this block, so its destructor restores the prompt and
        // buttons before the grid takes the focus.
        InsertionProgress progress(*this);
        Ze40TicketsToClipboard(tickets_, &progress);
    }
    StringGrid1->setFocus();
}

void TZHist::Vsaditszenku1Click()
{
    const int row = StringGrid1->currentRow();
    // currentRow is -1 when no row is selected, and any row outside tickets_ is refused too.
    if (row < 0 || row >= static_cast<int>(tickets_.size()) || !Ze40BetTickets) {
        Beep();
        return;
    }
    // Tag stays 1 only for the handler's call, which then bets this single ticket.
    Tag = 1;
    Ze40BetTickets({ tickets_[static_cast<size_t>(row)] });
    Tag = 0;
}

void TZHist::Vsaditvechnyszenky1Click()
{
    if (tickets_.empty() || !Ze40BetTickets) {
        Beep();
        return;
    }
    // Tag 2 makes the bet handler take every ticket as a row of the dialog.
    Tag = 2;
    Ze40BetTickets(tickets_);
    Tag = 0;
}
