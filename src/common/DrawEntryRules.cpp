/*
 * Rules the draw entry forms apply: reading a number edit, checking a draw's positions, telling
 * each game's draw days, finding the next such day, and proposing a week number.
 */
#include "common/DrawEntryRules.h"

uint8_t ReadDrawNumber(const QString& text)
{
    const QString t = text.trimmed();
    // Text longer than two characters reads 0. A two-character negative such as "-5" parses but
    // also reads 0.
    if (t.isEmpty() || t.size() > 2)
        return 0;
    bool ok = false;
    const int v = t.toInt(&ok);
    return ok && v >= 0 ? static_cast<uint8_t>(v) : 0;
}

bool CheckDrawPositions(std::span<const uint8_t> n, int maxNumber)
{
    // Every pair is compared; repeated zeros are allowed because 0 marks an empty position.
    for (size_t i = 0; i + 1 < n.size(); ++i)
        for (size_t j = i + 1; j < n.size(); ++j)
            if (n[i] > maxNumber || n[j] > maxNumber || (n[i] == n[j] && n[i] != 0))
                return false;
    return true;
}

bool IsSportkaWeekDrawDay(const QDate& d)
{
    const int w = d.dayOfWeek();
    return w == Qt::Wednesday || w == Qt::Friday || w == Qt::Sunday;
}

bool IsSportkaDrawDay(const QDate& d)
{
    return IsSportkaWeekDrawDay(d) || (d.month() == 12 && d.day() >= 23);
}

bool IsZe40DrawDay(const QDate& d)
{
    return d.dayOfWeek() == Qt::Sunday;
}

QDate FirstDayFrom(const QDate& d, const std::function<bool(const QDate&)>& day)
{
    if (!d.isValid())
        return d;
    // The search stops after 366 days or at the end of QDate's range. If no day matches, d itself
    // is returned.
    for (QDate q = d; q.isValid() && d.daysTo(q) <= 366; q = q.addDays(1))
        if (day(q))
            return q;
    return d;
}

std::optional<int> ProposedWeek(const QDate& earlierDay, std::optional<int> earlierWeek, const QDate& day)
{
    if (!earlierWeek)
        return std::nullopt;
    int earlierYear = 0, year = 0;
    // Only the ISO year decides the result: an earlier week of 52 gives 53 within the same ISO
    // year, or 1 when the new day falls in the next one.
    earlierDay.weekNumber(&earlierYear);
    day.weekNumber(&year);
    return year != earlierYear ? 1 : *earlierWeek + 1;
}
