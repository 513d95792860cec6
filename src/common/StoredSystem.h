#pragma once
// Stored systems ("rozpis") of every game: the codes of a system record ("Roz.db", "SRoz.db",
// "ZRoz.db") and the replay of a system applied to the player's numbers over the draw cache.
//
// Record layout: Nazev, Sazenek (columns 1..508), Pc (the player's numbers the system takes),
// PcS (Šťastných 10 only: positions per column; Sportka always 6, 5 ze 40 always 5), PcT
// (bankers), Zaruka (guarantee text) and the code fields "Pole" + letter + part: letter A.. is a
// position of the column, part 1..4 holds the codes of columns (part-1)*127+1 .. part*127 as
// two decimal digits each ("07" for code 7). A code k stands for the k-th of the player's numbers.
#include "common/DrawCache.h"
#include "common/FullSystem.h"
#include "common/Games.h"
#include "common/PrizeTable.h"
#include "platform/Errors.h"

#include <QString>
#include <QVariant>

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

class TTable;

inline constexpr int MaxStoredSystemColumns = 508;
inline constexpr int StoredSystemCodesPerPart = 127;
inline constexpr int StoredSystemParts = 4;

/// Positions per column a game's systems may have: 10, 6, 5.
int MaxSystemPositions(GameId g);
/// The field holding part (1..4) of position (1..10): "PoleA1".
QString SystemCodeField(int position, int part);

/// The codes of one stored system.
struct SystemCodes {
    int columns = 0; // Sazenek
    int numbers = 0; // Pc
    int positions = 0; // PcS, 6 or 5
    int bankers = 0; // PcT
    /// codes[c][p]: the code of position p (0-based) of column c (0-based); 0 beyond positions.
    std::vector<SystemRow> codes;
};

/// A record that cannot be used as a system: its text says why.
class SystemRecordError : public KvelorError
{
public:
    using KvelorError::KvelorError;
};

/// Reads a field of a record by name (null for a missing field).
using SystemFieldReader = std::function<QVariant(const QString& field)>;

/// Reads the fields of a table's current record (names in any letter case; blank fields null).
SystemFieldReader RecordFieldReader(const TTable& table);

/// Why codes cannot stand as a system of game g (empty when they can): every count in range, every
/// code of the columns within 1..numbers, no code twice in a column.
QString CheckSystemCodes(GameId g, const SystemCodes& s);

/// Decodes and checks a system record of game g. Returns the reason of a refusal in *why (empty
/// when the record is sound); the codes are then not to be used. A field too short for the
/// columns, a pair that is not two digits or a field longer than a part is refused.
SystemCodes DecodeSystem(GameId g, const SystemFieldReader& field, QString* why);
/// The current record of a systems table; throws SystemRecordError with a Czech message.
SystemCodes ReadSystemRecord(GameId g, const TTable& systems);
/// The message of a refused record.
QString BadSystemRecordText(const QString& name, const QString& why);

/// The row string of position p (0-based): the codes of every column, two digits each.
QString SystemRowString(const SystemCodes& s, int position);
/// The field values of a system: every code field of the game, empty parts as "" for the
/// positions in use and null for the others.
std::vector<std::pair<QString, QVariant>> EncodeSystem(GameId g, const SystemCodes& s);
/// Sets Nazev, Sazenek, Pc, PcS (Šťastných 10), PcT, Zaruka and the code fields of the record
/// being appended or edited. The codes are checked first; throws SystemRecordError.
void StoreSystemRecord(GameId g, TTable& systems, const QString& name, const QString& guarantee, const SystemCodes& s);

/// The columns of numbers: code k of a column becomes numbers[k - 1]; a code past the list gives 0.
std::vector<SystemRow> ExpandSystem(const SystemCodes& s, std::span<const uint8_t> numbers);

/// A stored system as its list shows it: the name and the record it stands for.
struct StoredSystemEntry {
    QString name;
    qint64 rowid = 0;
};
/// Every record of the table, sorted by name as the lists show them (case ignored, then by record).
std::vector<StoredSystemEntry> ListStoredSystems(TTable& systems);
/// Moves to the record; false when it is gone.
bool GotoStoredSystem(TTable& systems, qint64 rowid);
/// The record whose name is exactly name, or 0.
qint64 FindStoredSystem(TTable& systems, const QString& name);

// --- the replay ---

/// A set of the numbers 1..127.
struct NumberMask {
    uint64_t lo = 0, hi = 0;
    void add(int n)
    {
        if (n > 0 && n < 64)
            lo |= uint64_t(1) << n;
        else if (n >= 64 && n < 128)
            hi |= uint64_t(1) << (n - 64);
    }
    bool has(int n) const
    {
        return n > 0 && n < 64 ? (lo >> n) & 1 : n >= 64 && n < 128 ? (hi >> (n - 64)) & 1 : false;
    }
    int count() const;
    NumberMask operator&(const NumberMask& o) const { return { lo & o.lo, hi & o.hi }; }
    NumberMask& operator|=(const NumberMask& o)
    {
        lo |= o.lo;
        hi |= o.hi;
        return *this;
    }
    bool empty() const { return (lo | hi) == 0; }
};

/// One draw a column is matched against: the numbers drawn and the additional number (Sportka).
struct DrawLine {
    NumberMask drawn;
    NumberMask extra;
};
/// Columns of one draw line by hits (0..10) and by whether they hold the additional number.
using HitHistogram = std::array<std::array<int32_t, 2>, 11>;

/// The draw lines of a cache record: Šťastných 10 one of 20, 5 ze 40 one of 5, Sportka two of six
/// with their additional numbers (a draw day without draw II gives an empty second line).
int DrawLinesPerRecord(GameId g);
std::vector<DrawLine> DrawLinesOf(GameId g, const DrawList& draws);
/// The histogram of every draw line for the columns (positions 0..perColumn-1 of each).
std::vector<HitHistogram> ReplayHistograms(
    std::span<const SystemRow> columns, int perColumn, std::span<const DrawLine> lines);

/// One replayed Šťastných 10 draw: PUČ (distinct drawn numbers standing in the system) and
/// Násobek (the prize multiples of all columns).
struct St10DrawResult {
    int32_t puc = 0;
    int64_t multiple = 0;
};
/// Replays Šťastných 10 columns of perColumn numbers over the draws with the prize multiples.
std::vector<St10DrawResult> ReplaySt10System(
    std::span<const SystemRow> columns, int perColumn, const DrawList& draws, const PrizeMatrix& prizes);

/// Winning columns per prize tier (1..5 at [0..4]) of one draw day: Sportka 6, 5 + additional, 5,
/// 4, 3 hits with both draws added; 5 ze 40 5, 4, 3 hits.
using SystemTierCounts = std::array<int32_t, 5>;
/// Replays Sportka or 5 ze 40 columns (6 or 5 numbers) over the draw days.
std::vector<SystemTierCounts> ReplayTierSystem(GameId g, std::span<const SystemRow> columns, const DrawList& draws);

/// The return of a replay in per cent, cut (not rounded) to two decimals: total / (draws × columns).
double SystemReturnPercent(int64_t total, int draws, int columns);
