#pragma once
// Internal to the table layer: the check of a table file before the program opens it.
#include <QString>

#include <functional>

/// Refuses a table file that the program's open would not take whole, before anything writes to it
/// or to the files beside it, or one another program writes while it is read. Throws KvelorError
/// with the message; name names the table in it. tablesFolder is the folder the program names the
/// table in, where the super-journals of its commits stand (LocateSuperJournal).
void CheckTableFile(const QString& file, const QString& name, const QString& tablesFolder);

/// When set, runs between the check's copy of a table file and its copies of the journal or log
/// beside it (a test lets another program commit there).
inline std::function<void()> BetweenCheckCopies;

/// Remembers a file that passed its check and that this program has just closed, so that it is not
/// read whole again while only this program changes it, in this run or a later one.
void RememberCheckedTable(const QString& file);

/// Forgets what this run remembered in memory, as a new run starts (the folders' records stay).
void ForgetCheckedTablesOfThisRun();

/// Removes what a check killed in the middle left in folder.
void RemoveCheckLeftovers(const QString& folder);
