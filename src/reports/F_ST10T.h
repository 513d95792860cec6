#pragma once
// The Šťastných 10 ticket: the 202 mark positions of a paper ticket, the rules that turn one or
// two bets into marks, and the report that prints the marks (and nothing else) onto the ticket.
#include "platform/Report.h"
#include "reports/TicketForm.h"

#include <QPoint>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

/// One bet of a ticket: its numbers as stored (0 = empty) and its stake per draw day with the
/// Šance price included (the whole number of its Sazka).
struct TicketBet {
    std::array<int, 10> numbers {};
    int64_t stake = 0;
};

/// A ticket: panel A, optionally panel B, and what the two bets share.
struct Ticket {
    TicketBet a;
    std::optional<TicketBet> b;
    int drawDays = 1; // Losovat
    int repetitions = 1; // Opakovat
    bool sance = false; // Sance "A"
    int sanceSetting = 0; // the setting Sance
};

inline constexpr int TicketMarkCount = 202;
inline const QString St10TicketName = QStringLiteral("Tiket Šťastných 10");

/// Position of mark id (1..202) from the top-left corner of the ticket band, in report units.
QPoint TicketMarkPosition(int id);
/// The ids of the marks of a ticket, ascending.
std::vector<int> TicketMarks(const Ticket& t);
/// The count of numbers of a bet: its numbers up to the first empty one.
int TicketNumberCount(const std::array<int, 10>& numbers);

/// The ticket form: an empty page header band QRBand1 and the band QRBand2 with the mark labels
/// QRLabel1..QRLabel202, hidden.
class TST10T
{
public:
    /// Applies the mark character of znak.
    explicit TST10T(int znak);
    TQuickRep QuickReport1;

    /// Hides every mark.
    void Erase();
    /// Shows the marks of a ticket.
    void Show(const Ticket& t);
    /// The offsets: left margin Left1 − 5 mm, page header Top1 + 7 high.
    void SetOffsets(int left1, int top1);
};

inline TST10T* ST10T = nullptr;
