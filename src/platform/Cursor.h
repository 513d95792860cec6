#pragma once
#include <QCursor>

/// Screen cursor numbers: the default, the hourglass, and registered frames 1..n.
enum ScreenCursor : int { crDefault = 0, crHourGlass = -11 };

/// Registers cursor number k (k >= 1).
void RegisterScreenCursor(int k, const QCursor& cursor);
/// Sets (does not stack) the application's cursor.
void SetScreenCursor(int k);
/// The cursor number set last.
int CurrentScreenCursor();
