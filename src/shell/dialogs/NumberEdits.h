#pragma once
// The rows of number edits of the bet and manual-entry windows: which event reaches which edit,
// the digit-only key rule, and a random pick of distinct numbers.
#include <QLineEdit>

#include <array>
#include <functional>
#include <span>
#include <vector>

class QEvent;
class QKeyEvent;

/// Routes a key press on one of the edits to key (true: consumed) and the user leaving an edit to
/// exit. Returns whether the event was an edit's; consumed tells whether it is to be dropped.
bool RouteNumberEditEvent(std::span<QLineEdit* const> edits, QObject* watched, QEvent* event,
    const std::function<bool(int, QKeyEvent*)>& key, const std::function<void(int)>& exit, bool& consumed);

/// A bold, centred edit of at most two characters, width pixels wide, named name, whose events
/// go to filter; every way of pasting puts in digits only.
QLineEdit* MakeNumberEdit(QWidget* parent, const QString& name, int width, QObject* filter);
/// Selects an edit's text when the focus arrives in it, as typing then replaces a shown value.
void SelectTextOnFocus(QObject* watched, const QEvent* event);
/// Whether a focus-out event is the user leaving the edit, not a popup or another window taking it.
bool LeftByUser(const QEvent* event);

/// Typed text that is not a digit beeps and is dropped (true); keys that type nothing pass.
bool RejectNonDigit(const QKeyEvent* k);

/// n distinct numbers of 1..max in ascending order, from a generator seeded by the clock.
std::vector<int> DrawDistinctNumbers(int n, int max);
