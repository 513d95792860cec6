#pragma once
// What the ticket forms of the games share: a report of an empty page header band "QRBand1"
// (whose height carries the top offset) and the band "QRBand2" of hidden mark labels
// "QRLabel1".."QRLabelN" at the marking fields of the paper ticket.
#include "platform/Report.h"

#include <QPoint>
#include <QString>

#include <functional>
#include <vector>

/// The mark character of the setting Znak (0 "X", 1 "x", 2 "•", 3 "×").
QString TicketMarkText(int znak);

/// Builds the bands of a ticket form with markCount hidden marks, mark id at position(id), in the
/// character and size of znak.
void BuildTicketReport(TQuickRep& report, const QString& documentName, int bandHeight, int markCount,
    const std::function<QPoint(int)>& position, int znak);
/// Hides every mark.
void EraseTicketMarks(TQuickRep& report);
/// Shows the marks of the ids.
void ShowTicketMarks(TQuickRep& report, const std::vector<int>& ids);
/// The offsets as indexes 0..60 of the settings' "-30".."30": left margin left − 5 mm, page header
/// top + 7 pixels high.
void SetTicketOffsets(TQuickRep& report, int left, int top);
/// The ids of the marks shown, ascending.
std::vector<int> ShownTicketMarks(const TQuickRep& report);
