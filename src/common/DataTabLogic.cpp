/*
 * Builds the year filter list and keeps the three number marks consistent: cell text is read as a
 * number in 1..maxNumber, assigned to one mark, and later matched back to find which mark a cell
 * shows.
 */
#include "common/DataTabLogic.h"

QStringList FilterItems(int newestYear, int oldestYear)
{
    QStringList items { QStringLiteral("Vše"), QStringLiteral("Období") };
    for (int y = newestYear; y >= oldestYear; --y)
        items << QString::number(y);
    return items;
}

int MarkableNumber(const QString& cellText, int maxNumber)
{
    bool ok = false;
    const int n = cellText.trimmed().toInt(&ok);
    return ok && n >= 1 && n <= maxNumber ? n : 0;
}

bool SetMarkNumber(MarkNumbers& marks, int k, const QString& cellText, int maxNumber)
{
    const int n = MarkableNumber(cellText, maxNumber);
    if (n == 0 || k < 0 || k > 2)
        return false;
    // Clearing the other marks first keeps a number under one mark; for example, marks {5,9,0}
    // with mark 2 set to 5 become {0,9,5}.
    for (int other = 0; other < 3; ++other)
        if (other != k && marks[other] == n)
            marks[other] = 0;
    marks[k] = static_cast<uint8_t>(n);
    return true;
}

int MarkOfCell(const MarkNumbers& marks, const QString& cellText, int maxNumber)
{
    int found = -1;
    // Values outside 1..maxNumber, such as 0 or NoMark, never match; the loop keeps going after a
    // hit, so the last matching index is returned.
    for (int k = 0; k < 3; ++k)
        if (marks[k] >= 1 && marks[k] <= maxNumber && cellText == QString::number(marks[k]))
            found = k;
    return found;
}
