/*
 * Fills a combo box with one item per stored system and keeps the entries returned, so the chosen
 * item's index can later move the table to that entry's record by its rowid.
 */
#include "shell/systems/SystemList.h"

#include "platform/Table.h"

#include <QComboBox>

std::vector<StoredSystemEntry> FillSystemCombo(QComboBox* list, TTable* systems)
{
    list->clear();
    if (!systems || !systems->Active())
        return {};
    std::vector<StoredSystemEntry> entries = ListStoredSystems(*systems);
    for (const StoredSystemEntry& e : entries)
        list->addItem(e.name);
    // The list is built by walking the table, so the table is put back on its first record
    // afterwards.
    systems->First();
    if (!entries.empty())
        list->setCurrentIndex(0);
    return entries;
}

bool GotoChosenSystem(const QComboBox* list, const std::vector<StoredSystemEntry>& systems, TTable* table)
{
    const int i = list->currentIndex();
    // Checked in order: a missing table, no chosen item (index -1) or an index beyond the entries
    // each give false before any move is tried.
    return table && i >= 0 && size_t(i) < systems.size() && GotoStoredSystem(*table, systems[size_t(i)].rowid);
}
