#pragma once

/// The program's entry: single-instance check, cursor module, launcher, message loop.
int ProgramMain(int argc, char** argv);

class QApplication;
class TSplashForm;

/// The program ends when the launcher closes, not when the last visible window does: the
/// launcher is hidden while a game runs, and the game's close must not end the program.
void EndProgramWithLauncher(QApplication& app, TSplashForm* launcher);

/// The line a second start prints when it hands over to the copy running on folder.
class QString;
QString SecondStartNote(const QString& folder);
