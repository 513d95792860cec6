#pragma once
// Dates as the program keeps them: day numbers counted from 30 December 1899 in binary files,
// "dd.mm.yyyy" in settings and exports, "d.M.yyyy" as the short date format of texts.
#include <QDate>
#include <QString>

#include <optional>

/// Day number of a date (30.12.1899 = 0).
double DateToDays(const QDate& d);
/// The date of a day number; the fractional part (time of day) is dropped. A number outside the
/// years 1 to 9999 (or not a number) gives an invalid date.
QDate DaysToDate(double days);

/// "dd.mm.yyyy"
QString FormatDate(const QDate& d);
/// The short date format "d.M.yyyy".
QString FormatShortDate(const QDate& d);

/// Parses "dd.mm.yyyy", "d.M.yyyy" and "d. m. yyyy"; nothing for anything else.
std::optional<QDate> ParseDate(const QString& text);
