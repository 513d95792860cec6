#pragma once
// Key filters of edits and default buttons. A filter judges the text a key types, never the key
// code: keys that type nothing (Shift, Ctrl, arrows, Home/End, F-keys) and control characters
// (Tab, Esc, Backspace, Delete, Ctrl shortcuts) keep their usual meaning in every filtered edit.
// A paste types the clipboard's text: it passes only when the filter would let every character in.
#include <QObject>

#include <functional>

class QAbstractButton;
class QKeyEvent;
class QLineEdit;
class QWidget;

/// Whether e types a printable character that allowed refuses (a Ctrl shortcut types none; the
/// paste keys type the clipboard's text).
bool TypesRefusedText(const QKeyEvent& e, const std::function<bool(QChar)>& allowed);
/// Whether e types a printable character other than the digits "0" to "9".
bool TypesNonDigit(const QKeyEvent& e);
/// Lets every way of pasting into edit (the paste keys, its context menu, the middle button, a
/// drop) put in only a text whose every character allowed accepts and that fits whole within the
/// edit's length; any other is refused whole, with a beep, and the edit keeps its text. Call it
/// before installing the edit's event filter: the guard's arrival is an event of the edit.
void RefuseOtherPastes(QLineEdit* edit, const std::function<bool(QChar)>& allowed);
/// The same for the edits that take the digits "0" to "9" only.
void PasteDigitsOnly(QLineEdit* edit);

/// Whether e is Enter of the main keyboard or of the keypad.
bool IsEnterKey(const QKeyEvent& e);

/// Makes Enter that no control inside area took press a button: the focused push button inside
/// area, otherwise defaultButton when it is given, visible and enabled. Works on a tab of a main
/// window as well as in a dialog (where Qt's own default works only for QPushButton defaults).
void SetEnterButton(QWidget* area, QAbstractButton* defaultButton = nullptr);
