#pragma once
// "Tis&k" of the Sázky tab: every shown bet marked for its ticket is printed, two bets of the
// same date, draw days, repetitions and Šance sharing one ticket after a question. A bet's mark
// becomes "N" only when its ticket was accepted by the printer.
#include "reports/TicketRun.h"

class TTable;

struct TicketSettings {
    int znak = 0; // mark character
    int left1 = 5, top1 = 10; // offsets
    int sance = 0; // Šance price of a draw day
};

inline const char* const NoMarkedBetText = "Není označena žádná sázka pro tisk !!";
inline const char* const NextTicketQuestion = "Pokračovat v tisku dalšího tiketu ???";

/// Prints the marked bets among the shown ones (to the printer given, else the printer or, when
/// there is none and the user agrees, a PDF file); returns how many tickets were printed.
int PrintMarkedBets(TTable& bets, const TicketSettings& settings, const TicketPrinter& printer = {});
