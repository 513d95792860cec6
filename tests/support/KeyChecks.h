#pragma once
// Checks shared by the tests of every filtered number edit.
#include <QStringList>

class QLineEdit;

enum class RefusedLetter { Beeps, Silently };
inline constexpr RefusedLetter LetterBeeps = RefusedLetter::Beeps;

/// Sends e the keys a number edit must leave alone (Shift, Ctrl, Home/End, arrows, F-keys,
/// Ctrl+A, a digit typed with Shift) and a letter it must refuse (with a beep or silently);
/// returns what went wrong, empty when nothing did. e keeps the text it had.
QStringList NumberEditKeyFaults(QLineEdit* e, RefusedLetter letter = RefusedLetter::Beeps);
