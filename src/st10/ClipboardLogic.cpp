/*
 * Adapts the shared clipboard sort and random rows to Šťastných 10 and writes a row's export line,
 * in which empty numbers and a 0 count appear as blanks.
 */
#include "st10/ClipboardLogic.h"

namespace
{
QString NumberText(uint8_t n)
{
    return n ? QString::number(n) : QString();
}
} // namespace

void SortClipboard(ClipboardRows& rows, int key, bool descending, bool percent)
{
    ClipboardOrder order;
    if (key == SortByCount)
        order.kind = ClipboardOrder::Count;
    else if (key == SortByWin)
        order.kind = ClipboardOrder::Win;
    else
        order.position = key;
    SortClipboardRows(rows, order, descending);
    for (ClipboardRecord& r : rows)
        r.WinText = FixedText(ClipboardWinValue(r.WinText), percent ? 2 : 0);
}

ClipboardRecord RandomClipboardRow(int count, std::mt19937& rng)
{
    return RandomClipboardRow(St10ClipboardShape, count, rng);
}

QString ClipboardExportLine(const ClipboardRecord& r)
{
    QString line;
    for (int i = 0; i < 10; ++i) {
        line += NumberText(r.Numbers[size_t(i)]).rightJustified(2);
        if (i < 9)
            line += QLatin1Char(' ');
    }
    const QString count = r.Count ? QString::number(r.Count) : QString();
    // A row without a win text gets a 2-wide count and a win of "0". Otherwise, " ;" is followed
    // by a 3-wide count and a 7-wide win.
    if (r.WinText.isEmpty())
        return line + QLatin1Char(';') + count.rightJustified(2) + QLatin1Char(';')
            + QStringLiteral("0").rightJustified(7);
    return line + QStringLiteral(" ;") + count.rightJustified(3) + QLatin1Char(';') + r.WinText.rightJustified(7);
}
