#pragma once
// The bets of the games whose tickets hold columns of numbers (Sportka: 6 of 49, 5 ze 40: 5 of
// 40), without their dialog: the rules of each game, where the numbers of a bet come from, the
// price, the date rules, the record as booked and the draw-day boxes of a repeated bet.
#include "common/Bets.h"
#include "common/Games.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

/// What differs between the column games' bets.
struct LottoBetRules {
    GameId game;
    int maxNumber; // 49, 40
    int columnSize; // numbers of one column: 6, 5
    QDate firstDate; // earlier dates become today
    bool wednesday; // bets may also start on a Wednesday
    QString dialogCaption;
    QString wrongDateText;
    QString tooFewText;
    QString randomPrompt;
    QStringList systemItems; // the system radio group, in its order
    int helpSingle, helpRows;
    int helpTickets; // every non-winning ticket of the search
    QString rowsLabel; // the mode title of a bet from a system's rows
};

/// The rules of Sportka or 5 ze 40.
const LottoBetRules& LottoRules(GameId game);

/// The most numbers of one bet (a system of 14).
inline constexpr int LottoMaxNumbers = 14;
/// The numbers of a bet as stored (0 = empty), positions 1..14.
using LottoNumbers = std::array<uint8_t, LottoMaxNumbers>;

/// Where the numbers of a bet come from. The first five book one bet from the edits; the others
/// book the whole system (FullSystem) or one bet per row.
enum class LottoBetMode {
    Plain, // "Nová &Sázka"
    OwnAnalysis, // the own analysis' chosen numbers
    OneTicket, // one ticket of the search for non-winning tickets
    ClipboardRow, // the clipboard's current row
    Repeat, // the current bet again
    FullSystem, // full combinations bet as one system bet
    FullColumns, // full combinations, one bet per column of the page shown
    Full100, // the 100 % system's columns
    AllTickets, // every ticket of the search for non-winning tickets
    StoredSystem, // the columns of a stored system
    WholeClipboard, // every clipboard row
};

/// Whether the mode books from its rows (the number edits are hidden).
bool IsLottoRowMode(LottoBetMode m);

/// What a bet dialog of a column game bets, fixed when it is created.
struct LottoBetSource {
    LottoBetMode mode = LottoBetMode::Plain;
    /// Own analysis, one ticket, clipboard row, repeat: the texts of the edits in position order.
    std::array<QString, LottoMaxNumbers> numbers;
    /// Row modes: one bet per row, each a column of the game; FullSystem: its single row holds
    /// the system's numbers in entry order.
    std::vector<std::vector<int>> rows;
    /// FullSystem and FullColumns: the bankers of the full combinations.
    int bankers = 0;
    /// Repeat: the bet repeated.
    int drawDays = 1;
    QString sazka, sance;
};

/// The numbers of the edits, and the count of leading filled ones (the first empty or unreadable
/// edit ends the count; later edits are still read).
struct LottoRead {
    LottoNumbers numbers {};
    int count = 0;
};
LottoRead ReadLottoNumbers(const std::array<QString, LottoMaxNumbers>& texts);

/// False when a number exceeds the game's range or two non-zero numbers repeat.
bool CheckLottoNumbers(const LottoNumbers& numbers, int maxNumber);
/// Whether the numbers are one bet of exactly count distinct numbers of 1..maxNumber.
bool IsValidLottoBet(const std::vector<int>& numbers, int count, int maxNumber);

/// The system size a bet of n numbers shows and stores: n for a system, else a plain column.
int LottoSystemSize(const LottoBetRules& rules, int n);

/// The inputs of a price.
struct LottoPriceInputs {
    int numbers = 0; // n: numbers of the bet (a column's size in the row modes)
    int64_t tickets = 1; // t
    int64_t drawDays = 1; // L
    int64_t columnPrice = 10; // c: one column for one draw day
    int64_t sanceCost = 0; // s: the Šance of one ticket for all its draw days
    int bankers = 0; // T of the full combinations
};
/// The price shown: (c·L + s)·t for a plain column, K(n − T, size − T)·c·L·t + s·t for a system,
/// s before any number is entered.
int64_t LottoBetPrice(const LottoBetRules& rules, const LottoPriceInputs& in);
/// The price of one ticket for one draw day, as the bet's Sazka carries it.
int64_t LottoPricePerDay(const LottoBetRules& rules, const LottoPriceInputs& in);

/// The date a chosen calendar date becomes: dates before the game's first one become today, and
/// the result moves on to the game's next bet day. pastDate: the chosen date lies before today,
/// which forces the fictive fund.
struct LottoBetDate {
    QDate date;
    bool pastDate = false;
};
LottoBetDate AdjustLottoBetDate(const LottoBetRules& rules, QDate chosen, const QDate& today);
/// Whether bets may start on that day.
bool IsLottoBetDay(const LottoBetRules& rules, const QDate& d);

/// The draw-day boxes "1", "2", "3", "6" that give L draw days, taken greedily from 6 down.
std::array<bool, 4> LottoDrawDayTicks(int drawDays);

/// The Sazka text: the fund mark and the price of one draw day; a fictive row booked from a list
/// carries two blanks.
QString LottoSazka(bool fictive, bool rowMode, int64_t perDay);

/// The bet record's fields other than Jmeno and Cislo.
BetFields LottoBetRecord(const std::vector<int>& numbers, const QDate& date, int system, int64_t drawDays, bool fictive,
    bool sance, const QString& sazka);

/// The overview of the current bet's draw days ("&Ukázat výhry"): each existing draw one week
/// apart with the hits of draw I and draw II. The draws keep their row and filter.
QString SportkaWinsOverview(TTable& bets, TTable& draws);
/// One line of that overview for hits a, b and whether each is 5 with the additional number.
QString SportkaWinLine(const QDate& day, int a, bool aPlus, int b, bool bPlus);
/// The same overview of a 5 ze 40 bet: each existing draw with the hits of the bet's numbers.
QString Ze40WinsOverview(TTable& bets, TTable& draws);
/// One line of it: the date padded as the Sportka line pads it, the hits, "  Ok" for 3 and more.
QString Ze40WinLine(const QDate& day, int hits);

/// The source of a repeat of the current bet: its numbers up to the first field that cannot be
/// read, its draw days, Sazka and Sance.
LottoBetSource LottoRepeatSource(TTable& bets);
