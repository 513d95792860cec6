#pragma once
// What an imported draw promises the draw table: its numbers as the entry form checks them.
#include "FuzzSupport.h"

#include "common/DrawImport.h"

#include <set>

inline void CheckDrawRows(GameId g, const ParsedDraws& parsed)
{
    const int max = Game(g).maxNumber;
    for (const DrawRow& row : parsed.rows) {
        FUZZ_CHECK(row.date.isValid());
        std::set<std::pair<bool, int>> seen; // (second Sportka draw, number)
        for (const auto& [name, value] : row.fields) {
            if (!name.startsWith(QLatin1Char('C')) || value.isNull())
                continue;
            const int field = name.mid(1).toInt();
            const int n = value.toInt();
            FUZZ_CHECK(field >= 1 && field <= Game(g).drawNumbers);
            FUZZ_CHECK(n >= 1 && n <= max);
            FUZZ_CHECK(seen.insert({ field > 7, n }).second);
        }
    }
}
