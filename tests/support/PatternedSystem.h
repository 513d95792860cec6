#pragma once
// Stored systems of many columns for tests of the stored-systems windows.
#include "common/StoredSystem.h"

#include <algorithm>
#include <numeric>

/// A system without bankers: column c holds the codes 1 + (c + p·(1 + c mod spread)) mod numbers,
/// sorted; a column that would repeat a code holds consecutive codes from 1 + c mod fallback.
inline SystemCodes PatternedSystem(int columns, int numbers, int positions, int spread, int fallback)
{
    SystemCodes s { columns, numbers, positions, 0, {} };
    for (int c = 0; c < columns; ++c) {
        SystemRow r {};
        const auto end = r.begin() + positions;
        for (int p = 0; p < positions; ++p)
            r[size_t(p)] = uint8_t(1 + (c + p * (1 + c % spread)) % numbers);
        std::sort(r.begin(), end);
        if (std::adjacent_find(r.begin(), end) != end)
            std::iota(r.begin(), end, uint8_t(1 + c % fallback));
        s.codes.push_back(r);
    }
    return s;
}
