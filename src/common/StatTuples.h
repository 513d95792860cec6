#pragma once
// Counting of pairs, triples and quadruples of numbers over the draws of a period, shared by the
// games: every k-subset of 1..n has a place in a flat table in lexicographic order.
#include "common/DrawCache.h"

#include <cstdint>
#include <map>
#include <vector>

/// Lexicographic numbering of the k-subsets x1 < ... < xk of 1..n: index = sum of per-position
/// offsets, so a subset's place is found with k table reads.
class CombinationIndex
{
public:
    CombinationIndex(int n, int k);
    int n() const { return n_; }
    int k() const { return k_; }
    /// Number of k-subsets.
    int64_t count() const { return count_; }
    /// Offset of number x (1..n) at position pos (0..k-1).
    int64_t offset(int pos, int x) const { return table_[static_cast<size_t>(pos * (n_ + 2) + x)]; }
    /// Index of the ascending subset xs[0..k-1].
    int64_t index(const int* xs) const;
    /// Index of the first subset whose first number is a.
    int64_t firstWith(int a) const;

private:
    int n_, k_;
    int64_t count_ = 0;
    std::vector<int64_t> table_;
};

/// How often a combination was drawn and the index of the newest draw holding it (0 = the newest
/// draw); newest is meaningful only when count > 0.
template <class T> struct TupleTally {
    T count = 0;
    T newest = 0;
};
using WideTally = TupleTally<uint32_t>;
/// Four bytes, so that the quadruple slices stay in the processor's cache; newest is held at 65535.
using CompactTally = TupleTally<uint16_t>;

/// Where each number occurs: for number x, the (draw, position) pairs, newest draw first.
struct NumberOccurrences {
    struct At {
        uint32_t draw;
        uint8_t pos;
    };
    std::vector<std::vector<At>> of; // index = number
};
NumberOccurrences IndexOccurrences(const DrawList& draws, int maxNumber, const DrawShape& shape);

/// Adds the k-subsets of each draw whose first number lies in firstFrom..firstTo into tallies, which
/// holds the subsets from index.firstWith(firstFrom) on; the draws of one record count apart and
/// share its index as their newest. Draw numbers must be ascending and in 1..n (as a validated
/// cache guarantees).
template <class T>
void CountTuples(const DrawList& draws, const NumberOccurrences& occ, const CombinationIndex& index,
    const DrawShape& shape, int firstFrom, int firstTo, TupleTally<T>* tallies);
template <class T>
void CountTuples(const DrawList& draws, const NumberOccurrences& occ, const CombinationIndex& index,
    const DrawShape& shape, int firstFrom, int firstTo, std::vector<TupleTally<T>>& tallies)
{
    CountTuples(draws, occ, index, shape, firstFrom, firstTo, tallies.data());
}

/// Frequency classes: for each count, how many combinations (or sums) have it; grows with the data.
class FrequencyClasses
{
public:
    void add(int64_t frequency)
    {
        if (frequency >= static_cast<int64_t>(counts_.size()))
            counts_.resize(static_cast<size_t>(frequency) + 1, 0);
        ++counts_[static_cast<size_t>(frequency)];
    }
    void addNeverDrawn() { ++neverDrawn_; }
    int64_t neverDrawn() const { return neverDrawn_; }
    /// Ascending by frequency, only frequencies that occur (never-drawn not included).
    std::map<int64_t, int64_t> classes() const
    {
        std::map<int64_t, int64_t> out;
        for (size_t f = 1; f < counts_.size(); ++f)
            if (counts_[f] > 0)
                out[static_cast<int64_t>(f)] = counts_[f];
        return out;
    }

private:
    std::vector<int64_t> counts_;
    int64_t neverDrawn_ = 0;
};

/// Calls f(xs) for every ascending k-subset xs of 1..n whose first number lies in firstFrom..firstTo,
/// in lexicographic order (the order of CombinationIndex).
template <class F> void ForEachCombination(int n, int k, int firstFrom, int firstTo, F&& f)
{
    int xs[8];
    xs[0] = firstFrom;
    for (int j = 1; j < k; ++j)
        xs[j] = xs[j - 1] + 1;
    if (xs[k - 1] > n)
        return;
    for (;;) {
        f(static_cast<const int*>(xs));
        // Advance the rightmost position that can still grow.
        int j = k - 1;
        while (j >= 0 && xs[j] == n - (k - 1 - j))
            --j;
        if (j < 0)
            return;
        ++xs[j];
        if (j == 0 && xs[0] > firstTo)
            return;
        for (int m = j + 1; m < k; ++m)
            xs[m] = xs[m - 1] + 1;
    }
}
