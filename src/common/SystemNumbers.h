#pragma once
// The player's numbers typed into a stored-systems window (every game): the request text, the
// check of the typed numbers, the random fill, and the saved number sets ("Rozpis.db").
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

/// The windows that take over a saved set (through the saved-sets dialog).
enum class SavedSetsCaller {
    R100, // the 176-column Sportka system, type 1
    SDRozpis, // the Sportka systems database, type 2
    ZDRozpis, // the 5 ze 40 systems database, type 3
    MDSRozpis, // the Šťastných 10 systems database, type 4
};

/// The type (`Typ`) of the saved sets a caller lists.
int SavedSetType(SavedSetsCaller caller);

/// Writes the numbers of the current row of sets (fields C1.. of the array's length) into numbers,
/// position n = field Cn. The 176-column system reads every field; the systems windows stop at the
/// first empty field, and for Sportka and 5 ze 40 clear the positions from there on (Šťastných 10
/// keeps them). A value outside 0..top refuses the row whole: false, numbers unchanged.
bool TakeOverSavedSet(TTable& sets, SavedSetsCaller caller, std::span<uint8_t> numbers, int top);
