#pragma once
// Key filters of edits and default buttons. A filter judges the text a key types, never the key
// code: keys that type nothing (Shift, Ctrl, arrows, Home/End, F-keys) and control characters
// (Tab, Esc, Backspace, Delete, Ctrl shortcuts) keep their usual meaning in every filtered edit.
#include <QObject>

#include <functional>

class QAbstractButton;
class QKeyEvent;
class QWidget;

/// Whether e types a printable character that allowed refuses (a Ctrl shortcut types none).
bool TypesRefusedText(const QKeyEvent& e, const std::function<bool(QChar)>& allowed);
/// Whether e types a printable character other than the digits "0" to "9".
bool TypesNonDigit(const QKeyEvent& e);
/// Whether e is Enter of the main keyboard or of the keypad.
bool IsEnterKey(const QKeyEvent& e);

/// Makes Enter that no control inside area took press a button: the focused push button inside
/// area, otherwise defaultButton when it is given, visible and enabled. Works on a tab of a main
/// window as well as in a dialog (where Qt's own default works only for QPushButton defaults).
void SetEnterButton(QWidget* area, QAbstractButton* defaultButton = nullptr);
