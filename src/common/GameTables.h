#pragma once
// The table layouts of the games and the opener they share: a missing table is created from its
// layout, an existing one is opened exclusively. The layouts are written once here and used by
// the data modules, the template-pack generator and the tests.
#include "common/Games.h"
#include "platform/Table.h"

#include <QString>

#include <vector>

struct TableLayout {
    QString file; // "Data.db"
    QString messageName; // the name in the creation error message: "Data.DB"
    std::vector<FieldDef> fields;
    std::vector<IndexDef> indexes;
    QString activeIndex; // made active by the opener of an existing table ("DatumOk")
    bool emptyAtOpen = false; // the report buffer starts empty at every game start
    int olderFieldCount = 0; // an older layout of the first n fields, which the opener converts
};

// File names of the tables.
inline const QString BetTableFile = QStringLiteral("Sazka.db");
inline const QString SportkaBetTableFile = QStringLiteral("SazkaS.db");
inline const QString SportkaPlayerTableFile = QStringLiteral("SHraci.db");
inline const QString SportkaSystemTableFile = QStringLiteral("SRoz.db");
inline const QString Ze40BetTableFile = QStringLiteral("ZSazka.db");
inline const QString Ze40PlayerTableFile = QStringLiteral("ZHraci.db");
inline const QString Ze40SystemTableFile = QStringLiteral("ZRoz.db");
inline const QString OldBetTableFile = QStringLiteral("OldSazka.db");
/// The Šťastných 10 bet table a conversion builds; named BetTableFile only once whole.
inline const QString NewBetTableFile = QStringLiteral("NewSazka.db");
inline const QString PlayerTableFile = QStringLiteral("Hraci.db");
inline const QString PrizeTableFile = QStringLiteral("Tabulka.db");
inline const QString SystemTableFile = QStringLiteral("Roz.db");
inline const QString SavedSystemTableFile = QStringLiteral("Rozpis.db");
inline const QString PrintTableFile = QStringLiteral("Tisk.db");
inline const QString SystemPrintTableFile = QStringLiteral("TiskRoz.db");
inline const QString ScratchTableFile = QStringLiteral("Pom.db");

/// The characters of a player's name ("Jmeno" of the player and bet tables).
constexpr int PlayerNameLength = 30;

/// The draw table of a game: "Data.db", "DataS.db", "Data40.db", with the primary index "Dat"
/// and the descending index on Datum, "DatumOk" in Šťastných 10 and "DatOk" in the other games.
const TableLayout& DrawTableLayout(GameId game);

// Šťastných 10.
const TableLayout& St10BetTableLayout();
/// The fields of the older bet table: the first 21 of the current layout.
constexpr int OldBetFieldCount = 21;
const TableLayout& St10PlayerTableLayout();
const TableLayout& PrizeTableLayout();
const TableLayout& St10SystemTableLayout();

// Work fields of the Šťastných 10 bet table, added after the stored fields.
/// The draw days of the bet already booked into the player's fund: bit k - 1 for draw day k (at
/// most 12 days). Blank on a bet that no evaluation has touched; such a bet counts its first
/// `Pocet` drawn days as booked.
inline const QString BookedDaysField = QStringLiteral("Zauctovano");
/// The Šance price of one draw day paid when the bet was booked; blank on a bet booked without it,
/// which then takes the current setting.
inline const QString SancePriceField = QStringLiteral("CenaSance");

// Sportka: the bets "SazkaS.db" (primary index "Cislo" on Jmeno;Cislo) and the players
// "SHraci.db" (primary index "Jmeno").
const TableLayout& SportkaBetTableLayout();
const TableLayout& SportkaPlayerTableLayout();
/// The stored Sportka systems "SRoz.db": as Šťastných 10's without PcS, code rows A..F.
const TableLayout& SportkaSystemTableLayout();

// 5 ze 40: the bets "ZSazka.db" and the players "ZHraci.db", laid out as Sportka's.
const TableLayout& Ze40BetTableLayout();
const TableLayout& Ze40PlayerTableLayout();
/// The stored 5 ze 40 systems "ZRoz.db": as Sportka's, code rows A..E.
const TableLayout& Ze40SystemTableLayout();

// Shared by all games.
const TableLayout& SavedSystemTableLayout();
const TableLayout& PrintTableLayout();
const TableLayout& SystemPrintTableLayout();
const TableLayout& ScratchTableLayout();

/// Creates the table file of a layout at path (replacing a file there); throws KvelorError.
void CreateTableFile(const QString& path, const TableLayout& layout);

/// " Chyba při pokusu vytvořit soubor " + name + " !!!\r" + the error's text.
QString CreationErrorText(const QString& name, const QString& error);

/// The name under which the open table t has the layout's index `name`: that name when t has it,
/// otherwise the name of t's index on the same fields in the same direction (tables made by other
/// programs or earlier versions name their indexes otherwise); "" when t has no such index.
QString MatchingIndexName(const TTable& t, const TableLayout& layout, const QString& name);
/// Orders the open table t by the layout's active index (found by MatchingIndexName), or by its
/// primary index when the layout names none. Throws KvelorError when t has no matching index.
void UseLayoutIndex(TTable& t, const TableLayout& layout);

/// The message of a table file whose fields are not those of the table it stands for (%1 the
/// file name).
inline const QString NotOurTableText = QStringLiteral("Soubor %1 není tabulka tohoto programu");

/// Whether the open table t has the layout's fields, by name and in order. A table of an earlier
/// layout of ours passes: one that lacks only work fields added at the end since (`Zauctovano`,
/// `CenaSance`), which its opener adds, and one of the layout's older field count. Field types are
/// not compared: money fields have widened since the first tables.
bool HasLayoutFields(const TTable& t, const TableLayout& layout);

/// Refuses the table t with KvelorError when it is not the layout's: NotOurTableText for fields of
/// another table (HasLayoutFields), the missing index's message when t has no index for the
/// layout's active order (MatchingIndexName). The acceptance an opener gives TTable::Open, so that a
/// refused file is not changed.
void CheckLayout(const TTable& t, const TableLayout& layout);

/// The common opener: closes t; when the file exists in the program folder, opens it; otherwise
/// creates it from the layout and opens it, reporting a creation failure with CreationErrorText.
/// A newly created table opens in its primary order. Returns the table layer's error when an
/// existing table does not open, CheckLayout's when it is not the layout's table (t stays closed,
/// nothing is shown, the file keeps every byte), "" otherwise.
QString OpenGameTable(TTable& t, const TableLayout& layout);

/// Creates "Tisk.db" without opening it; a failure shows the creation error. True on success.
bool CreatePrintTable();
