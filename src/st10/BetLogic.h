#pragma once
// The Šťastných 10 bet without its dialog: the modes and sources of rows, the price and the
// caption text, the bet record as booked, the ticks that reproduce a repeated bet, and the
// overview of one bet's daily wins.
#include "common/Bets.h"
#include "st10/ClipboardWins.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

/// Where the numbers of a bet come from. The first four book one bet; the row modes one per row.
enum class BetDialogMode { Plain, OwnAnalysis, ClipboardRow, Repeat, WholeClipboard, FullCombinations, StoredSystem };

inline bool IsRowMode(BetDialogMode m)
{
    return m == BetDialogMode::WholeClipboard || m == BetDialogMode::FullCombinations
        || m == BetDialogMode::StoredSystem;
}

/// One set of bet numbers as stored (0 = empty).
using BetNumbers = std::array<uint8_t, 10>;

/// The inputs of the price.
struct BetInputs {
    int64_t stake = 5;
    int64_t drawDays = 1;
    int64_t repetitions = 1;
    int64_t sanceCost = 0; // setting Sance × drawDays while "Šance milión" is ticked
    int64_t sanceWin = 0; // setting Vyhra while ticked
    int numbersPerBet = 0;
    int64_t rowCount = 1;
};

/// The stake list: "5     Kč", "10   Kč" .. "100 Kč"; entry i is (i + 1) × 5 Kč.
QStringList StakeListItems();

/// The price of a booking: stake × draw days × repetitions × rows, plus the Šance price in a
/// single mode.
int64_t BetPrice(const BetInputs& in, bool rowMode);

inline const QString PrizeTableFaultText
    = QStringLiteral("Pozor: Nalezena chyba v tabulce výher nebo neobsahuje data !!!");

/// The caption "Nová sázka: cena P Kč, výhra W Kč, M x", the possible win from the prize multiple
/// for all of the numbers hit (prizes[n][n]).
QString PriceCaption(const BetInputs& in, const PrizeMatrix& prizes);

/// The numbers of the edits up to the first empty or unreadable one, and their count.
struct ReadNumbers {
    BetNumbers numbers {};
    int count = 0;
};
ReadNumbers ReadBetNumbers(const std::array<QString, 10>& texts);
/// Whether the numbers are a valid bet row: numbers 1..80 up to the first 0, distinct, 1..10 of them.
bool IsValidBetRow(const BetNumbers& numbers);

/// The bet record's fields (without Jmeno and Cislo) for a bet of the given numbers.
BetFields St10BetRecord(
    const BetNumbers& numbers, const QDate& date, const BetInputs& in, bool fictive, bool sance, bool rowMode);

/// The boxes ticked to reproduce a repeated bet.
struct RepeatTicks {
    std::array<bool, 4> drawDays {}; // "1", "2", "3", "6"
    std::array<bool, 7> repetitions {}; // "2", "3", "5", "10", "15", "20", "50"
    int stakeIndex = 0; // entry of the stake list
    bool sance = false;
    bool fictive = false;
};
inline constexpr std::array<int, 4> DrawDayBoxValues { 1, 2, 3, 6 };
inline constexpr std::array<int, 7> RepetitionBoxValues { 2, 3, 5, 10, 15, 20, 50 };
/// Ticks for draw days L, repetitions V and a bet's Sazka and Sance with the setting Sance.
RepeatTicks RepeatBet(int drawDays, int repetitions, const QString& sazka, const QString& sance, int sanceSetting);
/// The sums the ticks give: draw days (1 when none), repetitions (1 when none).
int TickedDrawDays(const std::array<bool, 4>& t);
int TickedRepetitions(const std::array<bool, 7>& t);

/// The stake of a bet for wins and tickets: the whole number of Sazka from its second character,
/// less the setting Sance when the bet has Šance.
int64_t StakeWithoutSance(const QString& sazka, const QString& sance, int sanceSetting);

/// One line of the daily wins overview of a bet.
QString BetWinLine(const QDate& drawDate, int hits, int64_t win);
/// The overview of the current bet's wins on each of its drawn days ("&Ukázat výhry"); the draws
/// keep their row and filter. The setting Sance is taken from sanceSetting.
QString BetWinsOverview(TTable& bets, TTable& draws, TTable& prizes, int sanceSetting);
