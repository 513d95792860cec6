#include "platform/Dates.h"

#include <QRegularExpression>

#include <cmath>

namespace {
const QDate Epoch(1899, 12, 30);
}

double DateToDays(const QDate& d) { return static_cast<double>(Epoch.daysTo(d)); }

QDate DaysToDate(double days) { return Epoch.addDays(static_cast<qint64>(std::floor(days))); }

QString FormatDate(const QDate& d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }

QString FormatShortDate(const QDate& d) { return d.toString(QStringLiteral("d.M.yyyy")); }

std::optional<QDate> ParseDate(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("^\\s*(\\d{1,2})\\.\\s*(\\d{1,2})\\.\\s*(\\d{4})\\s*$"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    QDate d(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    if (!d.isValid())
        return std::nullopt;
    return d;
}
