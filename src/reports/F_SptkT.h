#pragma once
// The ticket of Sportka and 5 ze 40: the 409 mark positions of the paper ticket (eight panels of
// 49 number fields and the common marks), the rules that turn up to eight bets into marks, the
// report that prints only the marks, and the print run of the marked bets of a Sázky tab.
#include "common/Games.h"
#include "platform/Report.h"
#include "reports/TicketRun.h"

#include <QDate>
#include <QPoint>
#include <QString>

#include <array>
#include <functional>
#include <vector>

class TTable;

inline constexpr int LottoTicketMarkCount = 409;
inline constexpr int LottoTicketPanels = 8;

/// Position of mark id (1..409) from the top-left corner of the ticket band, in report pixels.
QPoint LottoTicketMarkPosition(int id);
/// The mark id of number n (1..49) in panel k (1..8).
int LottoNumberMark(int panel, int n);

/// One ticket: what its bets share (taken from the first) and the numbers of each panel.
struct LottoTicket {
    GameId game = GameId::Sportka;
    QDate date; // Sportka: the weekday mark
    int system = 6; // numbers per bet: a plain column, or a system of up to 14
    int drawDays = 1; // Losovat
    bool sance = true; // Sance "A"; "N" marks the refusal
    std::vector<std::array<int, 14>> panels; // one bet per panel, 0 = empty
};
/// The ids of the marks of a ticket, ascending.
std::vector<int> LottoTicketMarks(const LottoTicket& t);

/// The ticket form: an empty page header band QRBand1 and the band QRBand2 with the mark labels
/// QRLabel1..QRLabel409, hidden.
class TSptkT
{
public:
    /// Applies the mark character of znak (0 "X", 1 "x", 2 "•", 3 "×").
    explicit TSptkT(int znak);
    TQuickRep QuickReport1;

    /// Hides every mark.
    void Erase();
    /// Shows the marks of a ticket.
    void Show(const LottoTicket& t);
    /// The offsets, as indexes 0..60 of the settings' "-30".."30": left margin left − 5 mm, page
    /// header top + 7 pixels high.
    void SetOffsets(int left, int top);
    /// The marks shown, ascending.
    std::vector<int> ShownMarks() const;
};

inline TSptkT* SptkT = nullptr;

struct LottoTicketSettings {
    int znak = 0;
    int left = 5, top = 10; // Left1S/Top1S or Left1Z/Top1Z
};

inline const QString LottoTicketName = QStringLiteral("Tiket");

inline const QString LottoNoMarkedBetText = QStringLiteral("Není označena žádná sázka pro tisk !!");
inline const QString LottoNextTicketQuestion = QStringLiteral("Pokračovat v tisku dalšího tiketu ???");

/// Prints the marked bets (Tisk "A") among the shown ones, in their order: up to eight plain bets
/// of the same date, draw days and Šance share a ticket, a system bet goes alone; each ticket is
/// asked for first. Without a printer (none given, none installed) a PDF file is offered before
/// the first ticket. A bet's mark becomes "N" only when its ticket was printed. Returns the count
/// of tickets printed.
int PrintMarkedLottoBets(
    GameId game, TTable& bets, const LottoTicketSettings& settings, const TicketPrinter& printer = {});
