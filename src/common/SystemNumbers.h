#pragma once
// The player's numbers typed into a stored-systems window (every game): the request text, the
// check of the typed numbers and the random fill.
#include <QString>

class TTable;

#include <cstdint>
#include <random>
#include <span>

/// "Pro použití rozpisu zadejte " + pc + " čísel z toho " + pcT + the banker word (" tutovek.",
/// " tutovka.", " tutovky."; none past 9).
QString SystemNumbersRequest(int pc, int pcT);

/// What the check of the typed numbers found.
struct SystemNumbersCheck {
    /// The position (0-based) of the edit to empty: a number above top, or the later of two equal
    /// numbers (the one left last when it is one of the two); -1 when nothing is refused.
    int refused = -1;
    /// Every number is given and none is refused.
    bool complete = false;
};
/// Checks numbers (0 = empty); lastLeft is the position left last with a value (-1 for none).
SystemNumbersCheck CheckSystemNumbers(std::span<const uint8_t> numbers, int top, int lastLeft);

/// Gives every empty position a number of 1..top that no position holds; filled positions stay.
void FillSystemNumbersAtRandom(std::span<uint8_t> numbers, int top, std::mt19937& rng);

/// Appends a saved number set to sets (the game's saved sets) in one transaction: the name, Typ,
/// PcT, Pc, Sazenek and C1.. of numbers. Throws on a failure, and then nothing is kept.
void AppendNumberSet(
    TTable& sets, const QString& name, int typ, int pcT, int pc, int sazenek, std::span<const uint8_t> numbers);
