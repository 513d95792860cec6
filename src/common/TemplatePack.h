#pragma once
// The template pack "Kvelor.dbx": the empty draw table of each game, byte for byte as our table
// engine writes it, in four slots of 4096 bytes per game (slots 0-3 Šťastných 10, 4-7 Sportka,
// 8-11 5 ze 40). A game restores its draw table from the pack when the table is missing.
#include "common/Games.h"

#include <QByteArray>
#include <QString>

inline const QString TemplatePackFile = QStringLiteral("Kvelor.dbx");
constexpr int PackSlotSize = 4096;
constexpr int PackSlotsPerGame = 4;
constexpr int PackGameSize = PackSlotSize * PackSlotsPerGame; // 16384
constexpr int PackSize = PackGameSize * 3; // 49152

/// Builds the pack from the empty draw tables of the three games; throws KvelorError when a table
/// does not come out at exactly four slots.
QByteArray BuildTemplatePack();

/// Restores the game's empty draw table from the pack in the program folder when the table is
/// missing. The table file appears whole or not at all: a missing, short or damaged pack leaves
/// no file. Silent; true when the table exists afterwards.
bool ExtractEmptyDrawTableFor(GameId game);

/// The restores of the three games.
inline bool ExtractEmptyDrawTable()
{
    return ExtractEmptyDrawTableFor(GameId::St10);
}
inline bool ExtractEmptyDrawTableS()
{
    return ExtractEmptyDrawTableFor(GameId::Sportka);
}
inline bool ExtractEmptyDrawTableZ()
{
    return ExtractEmptyDrawTableFor(GameId::Ze40);
}
