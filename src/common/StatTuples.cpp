/*
 * Counts how often each k-number combination of 1..n occurs in the draws and which draw last held
 * it. CombinationIndex gives a strictly increasing tuple its lexicographic rank as a sum of one
 * precomputed offset per position, so counting needs only additions. IndexOccurrences lists, per
 * number, the draws and positions that hold it. CountTuples walks those lists for a range of first
 * numbers and tallies each combination at its rank relative to the range's first rank.
 */
#include "common/StatTuples.h"

#include <algorithm>
#include <array>

namespace
{
int64_t Binomial(int n, int k)
{
    if (k < 0 || n < k)
        return 0;
    int64_t r = 1;
    for (int i = 1; i <= k; ++i)
        r = r * (n - k + i) / i;
    return r;
}
} // namespace

CombinationIndex::CombinationIndex(int n, int k)
    : n_(n)
    , k_(k)
    , count_(Binomial(n, k))
{
    // The index sums, per position j, the subsets that share the first j numbers and have a smaller
    // (j+1)-th number. With S_j(x) = sum over y >= x of C(n − y, k − j − 1) that is
    // S_j(x_{j-1} + 1) − S_j(x_j), which splits into one term per number.
    std::vector<std::vector<int64_t>> suffix(static_cast<size_t>(k), std::vector<int64_t>(static_cast<size_t>(n + 2)));
    for (int j = 0; j < k; ++j)
        for (int x = n; x >= 1; --x)
            suffix[static_cast<size_t>(j)][static_cast<size_t>(x)]
                = suffix[static_cast<size_t>(j)][static_cast<size_t>(x + 1)] + Binomial(n - x, k - j - 1);
    table_.assign(static_cast<size_t>(k * (n + 2)), 0);
    for (int j = 0; j < k; ++j)
        for (int x = 1; x <= n; ++x) {
            // The term −S_j(x) is position j's own term. The next position's start term S_{j+1}(x
            // + 1) is folded into it, and position 0 also carries the constant S_0(1).
            int64_t v = -suffix[static_cast<size_t>(j)][static_cast<size_t>(x)];
            if (j + 1 < k)
                v += suffix[static_cast<size_t>(j + 1)][static_cast<size_t>(x + 1)];
            if (j == 0)
                v += suffix[0][1];
            table_[static_cast<size_t>(j * (n + 2) + x)] = v;
        }
}

int64_t CombinationIndex::index(const int* xs) const
{
    int64_t r = 0;
    // xs must hold k strictly increasing numbers in 1..n; the ranks then run from 0 to count − 1.
    for (int j = 0; j < k_; ++j)
        r += offset(j, xs[j]);
    return r;
}

int64_t CombinationIndex::firstWith(int a) const
{
    int64_t r = 0;
    // This counts the combinations whose first number is below a: n = 5, k = 2, a = 3 gives C(4,1)
    // + C(3,1) = 7.
    for (int x = 1; x < a; ++x)
        r += Binomial(n_ - x, k_ - 1);
    return r;
}

NumberOccurrences IndexOccurrences(const DrawList& draws, int maxNumber, const DrawShape& shape)
{
    NumberOccurrences occ;
    occ.of.resize(static_cast<size_t>(maxNumber + 1));
    for (size_t i = 0; i < draws.size(); ++i)
        for (int g = 0; g < shape.draws; ++g)
            for (int j = 0; j < shape.perDraw; ++j) {
                const int p = shape.at(g, j);
                const int x = draws[i].c[static_cast<size_t>(p)];
                if (x >= 1 && x <= maxNumber)
                    occ.of[static_cast<size_t>(x)].push_back({ static_cast<uint32_t>(i), static_cast<uint8_t>(p) });
            }
    return occ;
}

template <class T>
void CountTuples(const DrawList& draws, const NumberOccurrences& occ, const CombinationIndex& index,
    const DrawShape& shape, int firstFrom, int firstTo, TupleTally<T>* t)
{
    const int k = index.k();
    const int64_t start = index.firstWith(firstFrom);
    // The largest value of T; a draw index above it is stored as that value.
    constexpr uint32_t newestLimit = static_cast<uint32_t>(static_cast<T>(~T(0)));
    // Per draw, the offsets of its numbers at positions 1..3 of a combination.
    std::array<std::array<int64_t, 20>, 4> off {};
    // Oldest draw first, so that the last draw to touch a combination is its newest.
    for (int a = firstFrom; a <= firstTo && a <= index.n(); ++a) {
        const auto& list = occ.of[static_cast<size_t>(a)];
        // Subtracting start makes t cover only the ranks whose first number lies in
        // firstFrom..firstTo.
        const int64_t o0 = index.offset(0, a) - start;
        // Occurrence lists run newest first, so the reverse walk visits the oldest draw first and
        // the newest draw writes newest last.
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            const uint8_t* x = draws[it->draw].c.data();
            const T newest = static_cast<T>(std::min<uint32_t>(it->draw, newestLimit));
            const int p = it->pos;
            // Later numbers of a combination come only from positions after p within the same draw
            // of the record.
            const int drawEnd = shape.endOf(p);
            for (int j = 1; j < k; ++j)
                for (int q = p + 1; q < drawEnd; ++q)
                    off[static_cast<size_t>(j)][static_cast<size_t>(q)] = index.offset(j, x[q]);
            auto tally = [&](int64_t i) {
                TupleTally<T>& e = t[i];
                ++e.count;
                e.newest = newest;
            };
            const int64_t* o1v = off[1].data();
            const int64_t* o2v = off[2].data();
            const int64_t* o3v = off[3].data();
            switch (k) {
            case 1:
                tally(o0);
                break;
            case 2:
                for (int q = p + 1; q < drawEnd; ++q)
                    tally(o0 + o1v[q]);
                break;
            case 3:
                for (int q = p + 1; q < drawEnd; ++q)
                    for (int r = q + 1; r < drawEnd; ++r)
                        tally(o0 + o1v[q] + o2v[r]);
                break;
            default:
                for (int q = p + 1; q < drawEnd; ++q)
                    for (int r = q + 1; r < drawEnd; ++r) {
                        const int64_t base = o0 + o1v[q] + o2v[r];
                        for (int s = r + 1; s < drawEnd; ++s) {
                            // For k = 4 the tally is written out inline, with the sum of the first
                            // three offsets kept per (q, r).
                            TupleTally<T>& e = t[base + o3v[s]];
                            ++e.count;
                            e.newest = newest;
                        }
                    }
                break;
            }
        }
    }
}

// Instantiated for the wide and compact tally types only.
template void CountTuples<uint32_t>(
    const DrawList&, const NumberOccurrences&, const CombinationIndex&, const DrawShape&, int, int, WideTally*);
template void CountTuples<uint16_t>(
    const DrawList&, const NumberOccurrences&, const CombinationIndex&, const DrawShape&, int, int, CompactTally*);
