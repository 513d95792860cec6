#pragma once
// Rules of the games' draw entry forms kept apart from the windows: reading a number edit, the
// check made when a number edit is left, the draw days of the calendar and the proposed week.
#include <QDate>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

/// The entry forms' refusals of storing a draw day, with the day's date to fill in.
inline const QString DrawDayStoredText = QStringLiteral(
    "Tah ze dne %1 je již uložen, znovu jej doplnit nelze !!!\rZměnu provedete v nabídce \"Databáze - Oprava dat\".");
inline const QString DrawDayInFutureText
    = QStringLiteral("Tah ze dne %1 ještě nemohl proběhnout, nelze jej uložit !!!");

/// The value of one number edit: its one- or two-digit text, 0 when empty or unreadable.
uint8_t ReadDrawNumber(const QString& text);

/// The check made when a number edit is left: false when any position holds a number above
/// maxNumber or two positions hold the same non-zero number (empty positions are 0).
bool CheckDrawPositions(std::span<const uint8_t> numbers, int maxNumber);

/// A Sportka draw day of an ordinary week: Wednesday, Friday or Sunday.
bool IsSportkaWeekDrawDay(const QDate& d);
/// A day a Sportka draw may fall on: an ordinary draw day or, as the operator moves the draws of
/// the holidays, any day from 23 to 31 December.
bool IsSportkaDrawDay(const QDate& d);
/// The 5 ze 40 draw day: Sunday.
bool IsZe40DrawDay(const QDate& d);

/// The first day on or after d that is a day (d itself when it is one); d when none follows
/// within a year.
QDate FirstDayFrom(const QDate& d, const std::function<bool(const QDate&)>& day);

/// The week number proposed for a new draw day from the week stored with the draw day seven days
/// earlier: one more, but 1 again when the new day begins another ISO year (so never 53 after a
/// year of 52 weeks, never 54). Nothing when the earlier draw day has no week.
std::optional<int> ProposedWeek(const QDate& earlierDay, std::optional<int> earlierWeek, const QDate& day);
