#pragma once
// The list of stored systems in the systems windows of every game: one item per record, sorted
// by name, each item standing for its own record.
#include "common/StoredSystem.h"

#include <vector>

class QComboBox;
class TTable;

/// Fills the list from the table (nothing when it is not open) and selects the first item; the
/// table goes back to its first record. Item i stands for the record of entry i.
std::vector<StoredSystemEntry> FillSystemCombo(QComboBox* list, TTable* systems);
/// Moves the table to the record of the list's chosen item; false when none is chosen or it is gone.
bool GotoChosenSystem(const QComboBox* list, const std::vector<StoredSystemEntry>& systems, TTable* table);
