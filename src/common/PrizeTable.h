#pragma once
// The fixed odds of Šťastných 10, read from the prize table "Tabulka.db" (rows Vsazeno, Uhodnuto,
// Sazba, no index, read in stored order) in its two forms: the whole matrix, where a later row
// for the same pair replaces an earlier one, and the single lookup of the first matching row.
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

class TTable;

inline const QString PrizeBetField = QStringLiteral("Vsazeno");
inline const QString PrizeHitField = QStringLiteral("Uhodnuto");
inline const QString PrizeRateField = QStringLiteral("Sazba");

/// The prize multiples by numbers bet (1..10) and numbers hit (0..10); 0 where no row pays.
using PrizeMatrix = std::array<std::array<int32_t, 11>, 11>;

/// Loads the prize table in its stored order, a later row replacing an earlier one for the same
/// pair and pairs out of range passed over. Nothing when the table has no row.
std::optional<PrizeMatrix> LoadPrizeMatrix(TTable& prizeTable);

/// The matrix of the table, all 0 for an empty table (every win is then 0).
PrizeMatrix PrizeMatrixOf(TTable& prizeTable);

/// The Sazba of the first row, in stored order, for the pair; 0 when no row matches. The table
/// is left on the matching row, or past the last one.
int32_t PrizeRate(TTable& prizeTable, int32_t numbersBet, int32_t numbersHit);

/// Deletes every row with an empty Vsazeno, Uhodnuto or Sazba (a pending edit is posted first);
/// returns how many went.
int DeleteIncompletePrizeRows(TTable& prizeTable);
