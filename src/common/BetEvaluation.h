#pragma once
// The evaluation of the players' bets against the draws, for all three games: the open bets after
// new draws, the recalculation of the players' funds from scratch, and the data of a Šťastných 10
// player's win chart.
//
// The draws are read once per run and indexed by day; hits are counted on bit masks. Each player's
// changes (bets and player record) are written in one transaction: a failed write leaves that
// player as before the run, so no draw day is ever counted booked without its win.
//
// Šťastných 10 bets keep which of their draw days are booked (the work field BookedDaysField), so
// a draw entered late for an earlier day books that day once; a bet without the field counts its
// first `Pocet` drawn days as booked. The Šance price of a bet is the one paid when it was booked
// (SancePriceField), or the current setting for a bet booked without it.
#include "common/Games.h"
#include "common/PrizeTable.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

class TTable;

enum class EvaluationMode {
    OpenBets, // evaluate the open bets against new draws
    AllPlayers, // recalculate every player
    CurrentPlayer, // recalculate one player
    WinChart, // the win chart of one Šťastných 10 player
};

/// The game's data sets the evaluation works on.
struct BetTables {
    TTable* draws = nullptr;
    TTable* bets = nullptr;
    TTable* players = nullptr;
    TTable* prizes = nullptr; // Šťastných 10 only
};

/// Where a run reports its progress: the players' gauge, the current player's bets' gauge and the
/// count of draw days walked.
class EvaluationProgress
{
public:
    virtual ~EvaluationProgress() = default;
    virtual void players(int /*position*/, int /*maximum*/) { }
    virtual void bets(int /*position*/, int /*maximum*/) { }
    virtual void drawDays(int /*counter*/) { }
};

// The caps of the win a Šťastných 10 bet records from its draws.
constexpr int64_t WinCap = 20'000'000;
constexpr int64_t WinCapTen = 40'000'000;
/// The most draw days of one chart.
constexpr int WinChartMaxDays = 2000;

/// The running net results of a player's cash and fictive bets, one point per calendar day from
/// the first bet's day on.
struct WinChartData {
    QDate first, last; // the first day and the last day of the chart
    std::vector<int64_t> fictive, cash; // the running totals of day 1..count
    int64_t fictiveLowest = 0, fictiveHighest = 0, cashLowest = 0, cashHighest = 0;
    bool truncated = false; // the bets cover more than WinChartMaxDays days
    int count() const { return int(cash.size()); }
    int64_t lowest() const { return std::min(fictiveLowest, cashLowest); }
    int64_t highest() const { return std::max(fictiveHighest, cashHighest); }
    bool hasFictive() const;
    bool hasCash() const;
};

struct EvaluationResult {
    int drawDays = 0; // the draw days walked
    /// One line per player whose changes could not be written (and were left out whole).
    QStringList failures;
    std::optional<WinChartData> chart; // WinChart mode, when the player has bets
};

struct EvaluationOptions {
    /// The Šance price of one Šťastných 10 draw day (the setting), for bets that do not carry it.
    int sancePrice = 0;
};

/// Runs one evaluation of a game. `player` names the player of the one-player modes exactly (it
/// is a bound value, never part of a filter text); it is ignored by the others. The draw table's
/// filter is switched off during the run and restored; the bet table's filter is off afterwards;
/// the player table returns to its current player. Throws only when the tables are unusable.
EvaluationResult EvaluateBets(GameId game, EvaluationMode mode, const BetTables& tables, const QString& player,
    const EvaluationOptions& options, EvaluationProgress& progress);

/// The most draw days of a Šťastných 10 bet whose booked days the evaluation keeps track of.
constexpr int MaxBetDrawDays = 62;

/// Completes the work fields of a Šťastných 10 bet table, all in one transaction: adds
/// BookedDaysField and SancePriceField when the table lacks them (a table of the older layout),
/// and gives each bet whose booked days are blank the days the fallback counts as booked against
/// the draws now in `draws` and, when blank, the Šance price `sancePrice` (the setting). From then
/// on a draw entered late for an earlier day is booked once and moves no other day's booking.
/// Only the bets without booked days are read (and the draws only when there are such bets); both
/// data sets keep their filter and current record. Returns the number of bets filled, and in
/// `blankLeft` the number whose booked days stay blank (no date, too many draw days, or a set the
/// field cannot hold); throws (having changed nothing) when the writes fail.
int CompleteBetWorkFields(TTable& draws, TTable& bets, int sancePrice, int* blankLeft = nullptr);

/// "Jmeno" of the current player of the table, or "" when there is none.
QString CurrentPlayerName(TTable& players);
