/*
 * Chooses where a run's tickets go once, in the constructor: a given printer callback, the
 * installed printer, or a PDF path the user picks. Print then sends each ticket there and collects
 * the PDF pages of the whole run.
 */
#include "reports/TicketRun.h"

#include "platform/Errors.h"
#include "platform/Prompter.h"

TicketRun::TicketRun(const QString& documentName, TicketPrinter printer)
    : printer_(std::move(printer))
{
    // The user is asked for a PDF only when there is neither a callback nor an installed printer.
    if (printer_ || ReportPrinterInstalled())
        return;
    pdf_ = AskPdfInsteadOfPrinter(documentName);
    // An empty path means the user declined, and every Print call then returns false.
    ready_ = !pdf_.isEmpty();
}

bool TicketRun::Print(const TQuickRep& ticket)
{
    if (!ready_)
        return false;
    if (printer_)
        return printer_(ticket);
    if (pdf_.isEmpty())
        return ticket.Print();
    // The file is written anew with every ticket, so it holds exactly the tickets marked printed.
    const size_t before = pages_.size();
    for (ReportPage page : ticket.Layout()) {
        // Pages are numbered straight on across tickets, so the second ticket's first page follows
        // the last page of the first.
        page.number = static_cast<int>(pages_.size()) + 1;
        pages_.push_back(std::move(page));
    }
    try {
        ExportReportPagesToPdf(ticket, pages_, pdf_);
    } catch (const KvelorError& e) {
        // Removes only this ticket's pages, so the next write again holds just the tickets printed
        // so far.
        pages_.resize(before);
        MessageDlg(e.text(), MsgType::Error, mbOK);
        return false;
    }
    return true;
}
