#pragma once
// Moving stored systems between a game's systems table and an exchange file.
#include "common/ExchangeFile.h"

#include <functional>
#include <optional>

class TTable;

/// The current record of a systems table as an exchange record (every field, in table order).
ExchangeSystem SystemFromRecord(const TTable& systems);

/// Writes the systems of the given records (row ids of the table) into a new exchange file.
/// Throws KvelorError when a record is gone or the file cannot be written.
void ExportSystems(GameId g, TTable& systems, const std::vector<qint64>& rowids, const QString& path);

/// Asked for a system whose name exists already: the new name, or nothing to skip the system.
using RenameSystem = std::function<std::optional<QString>(const QString& name)>;

/// Appends the chosen systems (indexes into a file's systems) to the table in one transaction.
/// With equal names allowed a system keeps its name; otherwise a name that exists is replaced
/// by rename's answer. Returns the number of systems appended.
int ImportSystems(TTable& systems, const std::vector<ExchangeSystem>& file, const std::vector<int>& chosen,
    bool allowEqualNames, const RenameSystem& rename);
