/*
 * Prints the bets marked "A" in Tisk, one ticket each, or two on one ticket when their ticket
 * fields match and the user agrees. The marked rows are first read into memory with bookmarks.
 * Each ticket is then filled into a single reused report form and sent through a TicketRun. Only
 * after the printer accepts a ticket are its rows marked through MarkBetsPrinted, and a refusal or
 * a No answer stops the run.
 */
#include "st10/TicketPrint.h"

#include "common/Bets.h"
#include "platform/Errors.h"
#include "platform/Prompter.h"
#include "platform/Table.h"
#include "reports/F_ST10T.h"

#include <memory>
#include <vector>

namespace
{
// where is the row's bookmark, used later to mark exactly that row as printed. sameTicket compares
// only the fields a whole ticket shares, never the numbers or the stakes.
struct MarkedBet {
    TBookmark where;
    TicketBet bet;
    int drawDays = 0, repetitions = 0;
    QString sance;
    QDate date;
    bool sameTicket(const MarkedBet& o) const
    {
        return drawDays == o.drawDays && repetitions == o.repetitions && sance == o.sance && date == o.date;
    }
};

// Reads C1..C10 into the ten numbers. A Sazka text that StakeOfSazka cannot read gives a stake of
// 0.
MarkedBet readBet(TTable& bets)
{
    MarkedBet m;
    m.where = bets.GetBookmark();
    for (int i = 0; i < 10; ++i)
        m.bet.numbers[size_t(i)] = bets.FieldByName(QStringLiteral("C%1").arg(i + 1)).AsInteger();
    m.bet.stake = StakeOfSazka(bets.FieldByName(QStringLiteral("Sazka")).AsString()).value_or(0);
    m.drawDays = bets.FieldByName(QStringLiteral("Losovat")).AsInteger();
    m.repetitions = bets.FieldByName(QStringLiteral("Opakovat")).AsInteger();
    m.sance = bets.FieldByName(QStringLiteral("Sance")).AsString();
    m.date = bets.FieldByName(QStringLiteral("Datum")).AsDate();
    return m;
}

} // namespace

int PrintMarkedBets(TTable& bets, const TicketSettings& settings, const TicketPrinter& printer)
{
    std::vector<MarkedBet> marked;
    {
        // The table's controls stay disabled for the scan, and the cursor is set back to the first
        // row before they return.
        ControlsDisabledScope frozen(bets);
        for (bets.First(); !bets.Eof(); bets.Next())
            if (bets.FieldByName(QStringLiteral("Tisk")).AsString() == QLatin1String("A"))
                marked.push_back(readBet(bets));
        bets.First();
    }
    if (marked.empty()) {
        MessageDlg(QString::fromUtf8(NoMarkedBetText), MsgType::Information, mbOK);
        return 0;
    }
    TicketRun run(St10TicketName, printer);
    // When the run cannot start, nothing is printed or marked.
    if (!run.Ready())
        return 0;
    // The form is created on the first ticket and reused for every later one, and ST10T is pointed
    // at it each time.
    std::unique_ptr<TST10T> form;
    const TicketFormScope shown(ST10T);
    std::vector<bool> done(marked.size(), false);
    int tickets = 0;
    for (size_t i = 0; i < marked.size(); ++i) {
        if (done[i])
            continue;
        // The partner is the first later bet not yet printed with the same ticket fields, so a
        // ticket holds at most two bets.
        size_t partner = marked.size();
        for (size_t j = i + 1; j < marked.size(); ++j)
            if (!done[j] && marked[j].sameTicket(marked[i])) {
                partner = j;
                break;
            }
        // The question comes only when a partner exists. Any answer other than Yes ends the whole
        // run before this ticket prints.
        if (partner < marked.size()
            && MessageDlg(QString::fromUtf8(NextTicketQuestion), MsgType::Information, mbYesNo) != mrYes)
            break;
        Ticket t;
        t.a = marked[i].bet;
        if (partner < marked.size())
            t.b = marked[partner].bet;
        t.drawDays = marked[i].drawDays;
        t.repetitions = marked[i].repetitions;
        t.sance = marked[i].sance == QLatin1String("A");
        t.sanceSetting = settings.sance;
        if (!form)
            form = std::make_unique<TST10T>(settings.znak);
        ST10T = form.get();
        form->Erase();
        form->Show(t);
        form->SetOffsets(settings.left1, settings.top1);
        if (!run.Print(form->QuickReport1))
            break; // not printed: the marks stay
        std::vector<TBookmark> printed { marked[i].where };
        done[i] = true;
        if (partner < marked.size()) {
            printed.push_back(marked[partner].where);
            done[partner] = true;
        }
        // Both bookmarks of the ticket are marked together, so a pair is never left half marked.
        MarkBetsPrinted(bets, printed);
        ++tickets;
    }
    bets.First();
    return tickets;
}
