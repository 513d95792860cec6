#pragma once
// The data check of a game's draw table as the game window runs it from its menu (asking first,
// showing the log afterwards) or as the draw import runs it (on the import's gauge, silently):
// the rows are checked and repaired in one transaction, the calendar is checked, and the run is
// appended to the game's log ("Kontrola.dat", "KontrolaS.dat", ...).
#include "common/Games.h"

#include <QDate>
#include <QStringList>

#include <functional>

class Progress;
class TStatusBar;
class TTable;

/// The log lines of one check of draws (every row, whatever the filter), with the repairs written
/// in one transaction; a failure, or a draw with an empty number field (except in Sportka, which
/// reports it as a faulty draw), ends the check, rolls every repair back and says so in the lines.
/// With yield the message loop runs once per row.
QStringList CheckDrawTable(GameId game, TTable& draws, Progress& progress, bool yield, const QDate& today);

/// The whole run of the game window. With importProgress it asks nothing and shows no log; else it
/// asks "Opravdu provést kontrolu dat?" and shows a non-empty log afterwards (after "Ne" too, except
/// in 5 ze 40). The draws end up unfiltered, except that Šťastných 10 gets its filter back. setBusy
/// blocks the window (its close, menus and tabs) while the check lets the message loop run.
void RunDrawDataCheck(
    GameId game, TTable& draws, TStatusBar* bar, Progress* importProgress, const std::function<void(bool)>& setBusy);

/// The run of the menu "Kontrola dat": on the import chooser's gauge while it is open, else asking.
void RunMenuDataCheck(GameId game, TTable& draws, TStatusBar* bar, const std::function<void(bool)>& setBusy);
