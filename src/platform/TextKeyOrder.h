#pragma once
// Internal to the table layer: the order of text keys in the tables' indexes (the collation
// TextCollation, Czech order as the system's collator gives it) and the fingerprint of that order
// that each table file keeps in its header (SQLite's user version). A system upgrade may change the
// collator's order; an index built under another order misleads lookups and fails SQLite's
// integrity check, so a file that records another order, or none, has those indexes rebuilt.
#include <QByteArray>
#include <QString>
#include <QStringList>

struct sqlite3;

/// Registers the collation of text keys on db.
void InstallTextKeyCollation(sqlite3* db);

/// The fingerprint of this system's order of text keys (worked out once a run); never 0, which a
/// file that records no order holds.
qint32 TextKeyOrderFingerprint();

/// False when a table file's header (its first bytes) records another order than this system's,
/// or none; true also for a header too short to tell (the file's check refuses it for that).
bool TextKeyOrderRecorded(const QByteArray& header);

/// Adds to indexes the names of the indexes of the file attached to db as schema that order text
/// keys (their order changes with the system's collator). False, with db's error, when they cannot
/// be read.
bool TextKeyIndexes(sqlite3* db, const QString& schema, QStringList& indexes);

/// When the file attached to db as schema records another order or none: rebuilds its indexes of
/// text keys and records this system's order. Called inside a write transaction, so that the two
/// commit together. False, with db's error, when a step failed.
bool KeepTextKeyOrder(sqlite3* db, const QString& schema);
