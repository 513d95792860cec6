#pragma once
// Players and their bets, the same for the three games: the bet list narrowed to a player and a
// bet date, the date list, the totals of the shown bets, the player's deposits, deleting a player
// or the old bets, the print mark and the booking of new bets. Every write is one transaction.
#include "common/Games.h"
#include "platform/Table.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

/// The first entry of the bet-date list: every bet of the player.
inline const QString AllBetsChoice = QStringLiteral("Vše");
/// The player who holds funds and bets but cannot bet by hand.
inline const QString ComputerPlayerName = QStringLiteral("Počítač");
/// A deposit, win or price that would carry a fund past the largest amount it can hold.
inline const QString FundOverflowText = QStringLiteral("Částka je příliš velká, stav fondu by ji nepojal !!!");
inline const QString NoPlayersText = QStringLiteral("Evidence hráčů je prázdná. Nelze vsázet!!!");

/// The bets of one player.
Filter PlayerBetsFilter(const QString& player);
/// The bets of one player, and of one bet date unless the choice is "Vše" (or no date).
Filter PlayerBetsFilter(const QString& player, const QString& dateChoice);
/// The player's fully evaluated bets without a win (Sportka: not flagged as won), of the chosen date.
Filter OldBetsFilter(GameId game, const QString& player, const QString& dateChoice);

/// Narrows the bets to the player and goes to the first; returns the record number of that bet
/// minus 1 (the base of the position label), 0 when there is none or the filter fails.
int FilterBetsByPlayer(TTable& bets, const QString& player);
/// The same for the player and the bet-date choice.
int FilterBetsByPlayerAndDate(TTable& bets, const QString& player, const QString& dateChoice);
/// "Vše" followed by the distinct dates of the shown bets, ascending, as short date texts; the
/// bets go back to the first.
QStringList FillBetDates(TTable& bets);

/// Net results of the shown bets (wins minus prices), by fund.
struct BetTotals {
    double cash = 0;
    double fictive = 0;
};
/// Šťastných 10 adds SazkaH or SazkaF (the negative price) and Vyhra; Sportka and 5 ze 40 add
/// Vyhra minus the price of one draw day times Losovat. A row that cannot be read ends the walk.
BetTotals ShowBetTotals(GameId game, TTable& bets);
/// A total in the shortest decimal form.
QString BetTotalText(double v);

/// A bet belongs to the cash fund when its Sazka holds "H".
bool IsCashBet(const QString& sazka);
/// The whole number of a Sazka text after its fund mark ("H 20" gives 20); nothing when none.
std::optional<int64_t> StakeOfSazka(const QString& sazka);

/// Moves the players to the one named exactly; false (and no move) when there is none.
bool LocatePlayer(TTable& players, const QString& name);

/// Deletes the player and exactly that player's bets in one transaction.
void DeletePlayer(TTable& players, TTable& bets, const QString& name);
/// Deletes the shown old bets of the player (OldBetsFilter) in one transaction; returns how many.
/// The bets are left filtered to the old bets; the caller filters them again.
int DeleteOldBets(GameId game, TTable& bets, const QString& player, const QString& dateChoice);
/// How many old bets OldBetsFilter finds (the bets are left filtered to them).
int CountOldBets(GameId game, TTable& bets, const QString& player, const QString& dateChoice);

/// Raises the cash (Stav, FondP) or fictive (StavF, FondF) deposit of the current player by x.
void RaiseDeposit(TTable& players, bool fictive, int64_t x);
/// An input box answer as a whole number; nothing for anything else.
std::optional<int64_t> WholeNumber(const QString& text);

/// A win entered by hand for the current bet: Vyhra (and with sanceWin VyhraSance) of the bet and
/// the balance of its fund on the player named by the bet, in one transaction.
void AddManualWin(TTable& bets, TTable& players, int64_t x, bool sanceWin);

/// Sets the print mark "N" of the bets at the bookmarks, in one transaction.
void MarkBetsPrinted(TTable& bets, const std::vector<TBookmark>& printed);

/// The print mark after a toggle: "N" becomes "A", any other non-empty mark "N", empty stays.
QString ToggledPrintMark(const QString& mark);

/// One bet record to book: its fields other than Jmeno and Cislo.
using BetFields = std::vector<std::pair<QString, QVariant>>;

struct Booking {
    QString player;
    bool fictive = false;
    int64_t price = 0; // debited from the fund's balance
    int64_t drawDayCount = 0; // added to the fund's bet counter
    std::vector<BetFields> rows;
};

enum class BookingResult { Booked, NoPlayer, OverBalance };

/// The balance of the fund of the player named exactly (Stav or StavF); nothing without the player.
std::optional<int64_t> FundBalance(TTable& players, const QString& player, bool fictive);

/// Books the rows as the player's next bets (Cislo running on from the player's highest) and
/// debits the player, all in one transaction: a failure (it throws) leaves funds and bets as they
/// were. Refuses without writing when the player is missing or the price exceeds the balance. The
/// bets are left filtered to the player.
BookingResult BookBets(TTable& players, TTable& bets, const Booking& booking);
