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

/// Pastes clip into the emptied edit e by each paste key (Ctrl+V, Shift+Ins): refused, e must stay
/// empty after one beep; otherwise e must hold clip, with no beep. Returns what went wrong, empty
/// when nothing did; e keeps the last paste's outcome.
QStringList PasteKeyFaults(QLineEdit* e, const QString& clip, bool refused);
