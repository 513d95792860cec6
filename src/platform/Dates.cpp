/*
 * Converts between QDate and day numbers counted from 30.12.1899, and formats and parses the
 * dotted day.month.year texts. Bad input never throws: DaysToDate gives an invalid date and
 * ParseDate gives nothing.
 */
#include "platform/Dates.h"

#include <QRegularExpression>

#include <cmath>

namespace
{
const QDate Epoch(1899, 12, 30);
}

double DateToDays(const QDate& d)
{
    return static_cast<double>(Epoch.daysTo(d));
}

QDate DaysToDate(double days)
{
    // Dates of the years 1 to 9999, as the original's dates went; anything else is no date.
    constexpr double first = -693593, last = 2958465; // 1.1.0001 and 31.12.9999
    // Flooring, not truncation, keeps the time of day out of the day number: -0.5 (noon of
    // 29.12.1899) gives day -1, not day 0.
    const double d = std::floor(days);
    // Written as a negated range test so that NaN, which fails every comparison, also gives an
    // invalid date.
    if (!(d >= first && d <= last))
        return {};
    return Epoch.addDays(static_cast<qint64>(d));
}

QString FormatDate(const QDate& d)
{
    return d.toString(QStringLiteral("dd.MM.yyyy"));
}

QString FormatShortDate(const QDate& d)
{
    return d.toString(QStringLiteral("d.M.yyyy"));
}

std::optional<QDate> ParseDate(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("^\\s*(\\d{1,2})\\.\\s*(\\d{1,2})\\.\\s*(\\d{4})\\s*$"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    // QDate takes year, month, day, so the captures go in reverse. "31.2.2024" matches the pattern
    // but makes an invalid date, which is refused below.
    QDate d(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    if (!d.isValid())
        return std::nullopt;
    return d;
}
