#pragma once
// Rules of the Šťastných 10 draw entry form, kept apart from the window so they can be tested
// directly: reading the twenty edits, the check made when an edit is left and the checks made
// before a draw is stored.
#include "common/DrawEntryRules.h"

#include <QDate>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

inline constexpr int DrawSize = 20;
inline constexpr int MaxDrawNumber = 80;

/// Positions 1..20 of a draw as typed (0 = empty or unreadable).
using DrawNumbers = std::array<uint8_t, DrawSize>;

/// The check made when a number edit is left: false when any position holds a number above 80 or
/// two positions hold the same non-zero number.
bool CheckDrawNumbers(const DrawNumbers& numbers);

/// A draw ready to be stored: the numbers ascending and their sum.
struct ValidDraw {
    DrawNumbers sorted {};
    int sum = 0;
};

/// Why a draw cannot be stored, with the message shown to the user.
struct DrawRefusal {
    enum Kind { Incomplete, OutOfRange, Repeated, DateStored, DateInFuture } kind;
    QString message;
};

/// A draw of twenty distinct numbers 1..80, sorted with its sum; or why it is refused.
std::optional<ValidDraw> ValidateDraw(const DrawNumbers& numbers, DrawRefusal* refusal = nullptr);

/// The date rules of storing a draw. Appending refuses a date that already holds a draw; every
/// mode refuses a date after today.
std::optional<DrawRefusal> CheckDrawDate(const QDate& date, bool appending, bool dateStored, const QDate& today);
