#pragma once
// The number clipboard of every game without its window: the five stored versions with their push,
// and the row operations of the tab (duplicate check, filters, sort, random rows, tallies). A shape
// (common/ClipboardFile.h) says how the game's rows look.
#include "common/ClipboardFile.h"

#include <QString>

#include <array>
#include <random>
#include <vector>

using ClipboardRows = std::vector<ClipboardRecord>;

/// True when a row holds a number (its first number cell is not empty).
inline bool HoldsNumber(const ClipboardRecord& r)
{
    return r.Numbers[0] != 0;
}
/// The clipboard is empty when it has no row or its first row holds no number.
inline bool IsClipboardEmpty(const ClipboardRows& rows)
{
    return rows.empty() || !HoldsNumber(rows.front());
}

/// The current version (0), four earlier ones (1 newest .. 4 oldest) and the push's work buffer (5).
/// A version with no rows has never been stored; the empty clipboard is stored as one empty marker.
class ClipboardVersions
{
public:
    static constexpr int Kept = 5;

    explicit ClipboardVersions(const ClipboardShape& shape)
        : shape_(&shape)
    {
    }

    int ShownVersion = 0;

    int count(int v) const { return v >= 0 && v <= Kept ? int(rows_[size_t(v)].size()) : 0; }
    const ClipboardRows& rows(int v) const { return rows_[size_t(v)]; }

    /// Forgets every version.
    void clear();
    /// The push: moves the history one step back from the version shown (Presun); version 0 keeps
    /// its rows until the caller overwrites them; afterwards ShownVersion is 0.
    void push();
    /// Sets version 0 to rows (the empty marker when they hold no number), at most 5000 of them,
    /// win texts cut to the shape's length.
    void setCurrent(const ClipboardRows& rows);
    /// The store step of a change: push, then rows become version 0.
    void store(const ClipboardRows& rows)
    {
        push();
        setCurrent(rows);
    }

    bool canShowOlder() const { return count(ShownVersion + 1) > 0; }
    bool canShowNewer() const { return ShownVersion > 0; }
    /// Moves ShownVersion one step; false (and no move) when that version has no rows.
    bool showOlder();
    bool showNewer();

private:
    const ClipboardShape* shape_;
    std::array<ClipboardRows, Kept + 1> rows_;
};

/// The row holding exactly the combination numbers[0..count-1] (ascending): index, or -1.
int FindSameCombination(const ClipboardRows& rows, const std::array<uint8_t, 10>& numbers, int count);

/// Marks of the number filter: a row matches when it holds one of the values, or with together
/// when it holds all of them (a value given twice counts twice).
std::vector<bool> MatchNumberFilter(const ClipboardRows& rows, const std::vector<int>& values, bool together);
/// Marks of the count filter: a row matches when its count is ticked (counts[k - 1] for k numbers).
std::vector<bool> MatchCountFilter(const ClipboardRows& rows, const std::array<bool, 10>& counts);
/// Marks of the sum filter: to keep, the rows with from <= Suma <= to; with drop, the rows to drop,
/// those with from < Suma < to (a row on a bound stays either way).
std::vector<bool> MatchSumFilter(const ClipboardRows& rows, int from, int to, bool drop);
/// How many of the row's numbers are even.
int EvenCount(const ClipboardRecord& r);
/// Marks of the even:odd filter: a row matches when evens[its even count] is ticked.
std::vector<bool> MatchParityFilter(const ClipboardRows& rows, const std::array<bool, 11>& evens);
/// The rows kept by a filter: the matching ones, or with drop the others.
ClipboardRows KeepFiltered(const ClipboardRows& rows, const std::vector<bool>& match, bool drop);

/// A number with the given decimals and the locale's decimal separator, without group separators.
QString FixedText(double v, int decimals);

/// The win of a row as a number ("" or unreadable text: 0); accepts "," and "." as separator.
double ClipboardWinValue(const QString& text);

/// What the clipboard is sorted by: the numbers from a position (1-based) on, the count, the sum
/// or the win value.
struct ClipboardOrder {
    enum Kind { Position, Count, Sum, Win } kind = Position;
    int position = 1;
};
/// Stable sort of the rows, ascending or descending. A position p compares the numbers p..last in
/// turn (an empty cell is 0); rows equal on the key keep their order.
void SortClipboardRows(ClipboardRows& rows, ClipboardOrder order, bool descending);

/// A row of distinct random numbers of the shape's range, ascending: the shape's count, or for
/// Šťastných 10 count numbers (0 draws the count from 1..10). A fixed-count row carries its sum.
ClipboardRecord RandomClipboardRow(const ClipboardShape& shape, int count, std::mt19937& rng);

/// How many rows hold 1, 2, ... 10 numbers.
std::array<int, 10> TallyClipboardCounts(const ClipboardRows& rows);
