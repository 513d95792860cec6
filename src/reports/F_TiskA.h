#pragma once
// The statistics and clipboard print layout: one band report fed from the report buffer. The
// single-number statistics print places the 80 numbers in two halves of 40 lines; the clipboard
// print places its rows in two halves side by side.
#include "common/ClipboardStore.h"
#include "common/Games.h"
#include "platform/Report.h"

#include <QString>
#include <QStringList>

#include <vector>

/// The report form: a band report in its designed state, never shown.
class TTiskA
{
public:
    explicit TTiskA(const ReportRows* buffer);
    ~TTiskA();
    TTiskA(const TTiskA&) = delete;
    TTiskA& operator=(const TTiskA&) = delete;

    TQuickRep QuickReport1;
};

/// The report form while a print runs.
inline TTiskA* TiskA = nullptr;

/// The print buffer of the statistics and clipboard prints (the rows of the last print).
ReportRowBuffer& PrintBuffer();

class TTable;
/// Stores the rows in the report buffer table "Tisk.db" (one operation), emptied first, and
/// gives them back as the table holds them; the rows as they are when the table is not open.
ReportRowBuffer ThroughBufferTable(const ReportRowBuffer& rows, TTable* table);

/// The heading of both columns of the statistics print, as designed.
inline const QString StatsColumnHeading = QStringLiteral("pořadí  číslo  četnost  nepadlo   za sebou  rozdíl  body");
/// Clipboard prints with more rows than this show the progress window.
inline constexpr int ClipboardProgressRows = 500;

struct NumberStatsPrint {
    std::vector<QStringList> rows; // the single-number grid's data rows in shown order (columns 0..5)
    QString panelCaption; // the statistics type " dle " the sort order
    QString from, to; // the period stamps of the single-number statistic
    int vypC = 0, vypN = 0, vypZ = 0, vypR = 0;
    int numbers = 80; // the game's numbers: 80 print in 40 lines, 49 in 25
};

/// Fills the buffer with the lines of the statistics print of a game of n numbers: places 1..h left
/// and h+1..n right, h = (n + 1) div 2 (40 lines of 80 numbers; 25 of 49, the last left only).
void FillNumberStatsBuffer(ReportRowBuffer& buffer, const std::vector<QStringList>& rows, int numbers = 80);
/// Fills the buffer with the clipboard lines: rows 1..h left, h+1..n right (h = n div 2 + n mod 2).
void FillClipboardBuffer(ReportRowBuffer& buffer, const std::vector<QStringList>& rows);

/// Sets the layout up for the statistics print.
void SetUpNumberStatsLayout(TTiskA& form, const NumberStatsPrint& p);
/// Sets the layout up for the clipboard print of n rows of the named game.
void SetUpClipboardLayout(TTiskA& form, int n, const QString& gameName);

/// Prints the single-number statistics to the default printer.
void PrintNumberStats(const NumberStatsPrint& p);
/// Shows the single-number statistics in the print preview (5 ze 40's print).
void PreviewNumberStats(const NumberStatsPrint& p);
/// The print of a grid's rows under its caption, with the period stamp of the single numbers and
/// the points weights of the settings.
NumberStatsPrint NumberStatsPrintOf(std::vector<QStringList> rows, const QString& caption, int numbers);
/// Prints clipboard rows (columns 0..9 the numbers, 11 the win); an empty clipboard prints nothing.
/// Returns false when nothing was printed.
bool PrintClipboard(const std::vector<QStringList>& rows, const QString& gameName);

/// Fills the buffer with the rows of a Sportka or 5 ze 40 clipboard: rows 1..h left, h+1..n right,
/// each with its place, numbers, sum and win in the game's fields.
void FillTierClipboardBuffer(ReportRowBuffer& buffer, const ClipboardRows& rows, GameId game = GameId::Sportka);
/// Sets the layout up for the Sportka or 5 ze 40 clipboard print of n rows.
void SetUpTierClipboardLayout(TTiskA& form, int n, const QString& gameName, GameId game = GameId::Sportka);
/// Prints the rows of a Sportka or 5 ze 40 clipboard through the game's report buffer table; an
/// empty clipboard prints nothing (false).
bool PrintTierClipboard(
    const ClipboardRows& rows, const QString& gameName, TTable* bufferTable, GameId game = GameId::Sportka);
