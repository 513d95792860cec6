/*
 * Scores clipboard rows against draws. Hits among each draw's first 20 numbers give the prize
 * multiple for the row's count, and these multiples are summed per row over the draws. The
 * remaining functions format the percentages and the overview lines.
 */
#include "st10/ClipboardWins.h"

#include "platform/Dates.h"
#include "platform/Table.h"

#include <QLocale>

#include <cmath>

namespace
{
constexpr int DrawnPerDraw = 20;
} // namespace

int RowHits(const ClipboardRecord& row, const DrawRecord& draw)
{
    const int count = std::min<int>(row.Count, 10);
    int hits = 0;
    for (int i = 0; i < count; ++i) {
        const uint8_t n = row.Numbers[size_t(i)];
        if (n != 0 && std::find(draw.c.begin(), draw.c.begin() + DrawnPerDraw, n) != draw.c.begin() + DrawnPerDraw)
            ++hits;
    }
    return hits;
}

int64_t RowWinInDraw(const ClipboardRecord& row, const DrawRecord& draw, const PrizeMatrix& prizes)
{
    if (row.Count < 1 || row.Count > 10)
        return 0;
    // Hits never exceed Count, so the column index stays within 0..10.
    return prizes[row.Count][size_t(RowHits(row, draw))];
}

std::vector<int64_t> ClipboardRowWins(const ClipboardRows& rows, const DrawList& draws, const PrizeMatrix& prizes)
{
    std::vector<int64_t> wins(rows.size(), 0);
    for (const DrawRecord& d : draws)
        for (size_t r = 0; r < rows.size(); ++r)
            wins[r] += RowWinInDraw(rows[r], d, prizes);
    return wins;
}

QString WinPercentText(int64_t win, int64_t stakes)
{
    if (stakes <= 0)
        return QStringLiteral("0");
    // Whole hundredths, truncated toward zero as the percentage is.
    const int64_t t = win * 10000 / stakes;
    const int64_t whole = t / 100;
    int64_t frac = std::abs(t % 100);
    QString text = QString::number(whole);
    if (t < 0 && whole == 0)
        text.prepend(QLatin1Char('-'));
    if (frac == 0)
        return text;
    QString digits = QString::number(frac).rightJustified(2, QLatin1Char('0'));
    if (digits.endsWith(QLatin1Char('0')))
        digits.chop(1);
    return text + QLocale().decimalPoint() + digits;
}

QString CombinationWinLine(const QDate& date, int64_t win)
{
    return FormatDate(date) + QStringLiteral(": ") + QString::number(win).rightJustified(8) + QLatin1Char(' ')
        + QString::number(win * 100).rightJustified(5) + QStringLiteral(" %");
}

QString ClipboardWinLine(const QDate& date, int64_t win, int rows)
{
    // The integer division truncates to two decimals first: a win of 5 over 3 rows gives 166.66
    // before FixedText keeps one decimal.
    const double q = rows > 0 ? double(win * 10000 / rows) * 0.01 : 0.0;
    return FormatDate(date) + QStringLiteral(": ") + QString::number(win).rightJustified(8) + QLatin1Char(' ')
        + FixedText(q, 1).rightJustified(8) + QStringLiteral(" %");
}
