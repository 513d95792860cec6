#pragma once
// Where the tickets of one "Tis&k" run of a Sázky tab go: the printer, or, on a machine without
// one, a PDF file the user agrees to before the first ticket. The ticket prints of every game run
// through it.
#include "platform/Report.h"

#include <QString>

#include <functional>
#include <vector>

/// Prints a laid-out ticket; false when it was not printed.
using TicketPrinter = std::function<bool(const TQuickRep&)>;

class TicketRun
{
public:
    /// With no printer given: the report's printer when one is installed; otherwise the user is
    /// told and offered one PDF file (named after documentName) for all tickets of the run.
    explicit TicketRun(const QString& documentName, TicketPrinter printer = {});
    /// False when there is no printer and the user declined the PDF: nothing is to be printed.
    bool Ready() const { return ready_; }
    /// Prints one ticket, into the run's PDF after the tickets before it; false when it was not
    /// printed (a PDF that cannot be written is told).
    bool Print(const TQuickRep& ticket);

private:
    TicketPrinter printer_;
    QString pdf_;
    std::vector<ReportPage> pages_;
    bool ready_ = true;
};

/// Empties a ticket form's instance variable when the run ends, also when an error ends it.
template <class Form> class TicketFormScope
{
public:
    explicit TicketFormScope(Form*& instance)
        : instance_(instance)
    {
    }
    ~TicketFormScope() { instance_ = nullptr; }
    TicketFormScope(const TicketFormScope&) = delete;
    TicketFormScope& operator=(const TicketFormScope&) = delete;

private:
    Form*& instance_;
};
