/*
 * Counts, over a period's draw records, how often each sum occurs, how many numbers each draw
 * shares with the next older one, and how many drawn numbers fall into each zone. Each function
 * makes one pass over the DrawList and returns records in the StatFiles layouts.
 */
#include "common/StatSums.h"

#include <algorithm>

SumStats ComputeSums(const DrawList& draws, int sumIndex)
{
    // Indexed by the sum itself; slot 0 stays unused.
    std::vector<int64_t> counter(MaxCountedSum + 1, 0);
    for (const DrawRecord& d : draws) {
        const int s = d.sum[static_cast<size_t>(sumIndex)];
        if (s >= 1 && s <= MaxCountedSum)
            ++counter[static_cast<size_t>(s)];
    }
    SumStats out;
    for (int s = 1; s <= MaxCountedSum; ++s) {
        const int64_t n = counter[static_cast<size_t>(s)];
        if (n > 0) {
            out.sums.push_back({ s, static_cast<int>(std::min<int64_t>(n, INT32_MAX)) });
            // classes counts the distinct sums that share each frequency.
            ++out.classes[n];
        }
    }
    return out;
}

RepeatStats ComputeRepeats(const DrawList& draws, int perDraw)
{
    RepeatStats out;
    out.perCount.assign(static_cast<size_t>(perDraw + 1), 0);
    // The condition i + 1 < size also guards an empty list; the oldest draw has no older partner,
    // so it gets no record.
    for (size_t i = 0; i + 1 < draws.size(); ++i) {
        const DrawRecord& newer = draws[i];
        const DrawRecord& older = draws[i + 1];
        int r = 0;
        QString text;
        for (int p = 0; p < perDraw; ++p)
            for (int q = 0; q < perDraw; ++q)
                if (newer.c[static_cast<size_t>(p)] == older.c[static_cast<size_t>(q)]) {
                    ++r;
                    text += QString::number(newer.c[static_cast<size_t>(p)]) + QLatin1Char(',');
                }
        if (!text.isEmpty())
            text.chop(1);
        out.draws.push_back({ newer.datum, r, text.left(RepeatTextCapacity) });
        // Every position pair is compared, so r can exceed perDraw only when a draw holds a number
        // twice; such a draw is left out of perCount.
        if (r < static_cast<int>(out.perCount.size()))
            ++out.perCount[static_cast<size_t>(r)];
    }
    return out;
}

std::vector<ZoneRecord> ComputeZones(const DrawList& draws, int maxNumber, int perDraw, int size, int zoneCount)
{
    const int zones = zoneCount > 0 ? zoneCount : maxNumber / size;
    std::vector<int> counter(static_cast<size_t>(zones + 1), 0);
    for (const DrawRecord& d : draws)
        for (int p = 0; p < perDraw; ++p) {
            const int n = d.c[static_cast<size_t>(p)];
            // With size 10, numbers 1..10 give zone 1 and 80 gives zone 8; n = 0 also gives 1,
            // because −1 / 10 truncates to 0, hence the n >= 1 test.
            const int z = (n - 1) / size + 1;
            if (n >= 1 && z <= zones)
                ++counter[static_cast<size_t>(z)];
        }
    std::vector<ZoneRecord> out;
    for (int z = 1; z <= zones; ++z)
        out.push_back({ size, z, counter[static_cast<size_t>(z)] });
    return out;
}
