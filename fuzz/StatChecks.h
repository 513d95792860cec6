#pragma once
// What a grid of the Statistika tab promises whatever the result file held.
#include "FuzzSupport.h"

#include "shell/game/StatView.h"

inline void CheckGrid(const StatGrid& g)
{
    FUZZ_CHECK(g.widths.size() == static_cast<size_t>(g.headers.size()));
    // A damaged file is reported, never shown in part: at most the blank row of an empty list.
    const bool blank = g.rows.size() == 1 && g.rows.front().join(QString()).isEmpty();
    FUZZ_CHECK(g.damagedFile.isEmpty() || g.rows.empty() || blank);
    for (const QStringList& row : g.rows)
        FUZZ_CHECK(row.size() == g.headers.size());
}
