/*
 * Builds and scores the fixed 176-column Sportka system. The index table is decoded once at
 * startup from its stored digit text. BuildR100Columns fills the columns from the player's group
 * assignment by way of that table. The conflict, completeness and free-number helpers validate the
 * groups as they are entered. EvaluateR100 hands the columns to the shared clipboard tier
 * counting, and R100TierView filters its per-day results.
 */
#include "common/System100.h"

#include "platform/Progress.h"

#include <QStringList>

#include <algorithm>

namespace
{

// The index table as stored: one text per place, entry i at characters 2i - 1 and 2i.
const char* const R100PlaceTexts[6] = {
    "010101010101010101010101010101010101010101020202020202020202020202020202020303030303030303030303030404040404040404"
    "0505050507070707070708080808090911111313",
    "020202020203030303040404040505050506060606030303030404040405050505060606060404040405050505060606060505050506060606"
    "0606060608080909101009091010101012121414",
    "030711151907080910070809100708091007080910070809100708091007080910070809100709151707081112070811120708111207081112"
    "0709151715161112111211121112151615161516",
    "040812162011121314121114131314111214131211121114131112131414131211131411120810161810091413091013140910131410091413"
    "0810161817181413131413141413171818171817",
    "050913172115161718171815161817161516151817181716151615181715161718171815161311211916152019201916151920151615161920"
    "1113192120191715211919211517192020191920",
    "061014182219202122222120192019222121221920212219202019222122212019192021221412222017182122222118172122171818172221"
    "1214202221221816222020221618222122212122",
};

// Each entry is two decimal digits, read as a value 1..22 naming a place within group B or C.
std::array<std::array<uint8_t, 6>, R100IndexEntries> DecodeR100IndexTable()
{
    std::array<std::array<uint8_t, 6>, R100IndexEntries> t {};
    for (int p = 0; p < 6; ++p)
        for (int i = 0; i < R100IndexEntries; ++i) {
            const char* s = R100PlaceTexts[p] + 2 * i;
            t[size_t(i)][size_t(p)] = uint8_t((s[0] - '0') * 10 + (s[1] - '0'));
        }
    return t;
}

} // namespace

const std::array<std::array<uint8_t, 6>, R100IndexEntries> R100IndexTable = DecodeR100IndexTable();

R100ColumnSet BuildR100Columns(const R100Groups& g)
{
    R100ColumnSet columns {};
    for (int i = 0; i < R100GroupSize; ++i)
        columns[size_t(i)] = { g[size_t(5 + i)], g[0], g[1], g[2], g[3], g[4] };
    for (int i = 0; i < R100IndexEntries; ++i)
        for (int p = 0; p < 6; ++p) {
            // The same table entry builds one column over group B (columns 23..99) and one over
            // group C (columns 100..176).
            const int e = R100IndexTable[size_t(i)][size_t(p)] - 1;
            columns[size_t(R100GroupSize + i)][size_t(p)] = g[size_t(5 + e)];
            columns[size_t(R100GroupSize + R100IndexEntries + i)][size_t(p)] = g[size_t(5 + R100GroupSize + e)];
        }
    return columns;
}

int R100FirstConflict(const R100Groups& g)
{
    for (int i = 0; i < R100Numbers - 1; ++i)
        for (int j = i + 1; j < R100Numbers; ++j) {
            const int a = g[size_t(i)], b = g[size_t(j)];
            // A pair conflicts when either value exceeds 49 or both values match, unless both are
            // empty. For example, 7 at positions 3 and 10 returns 10, while 50 at position 0
            // returns 1.
            if ((a > R100Numbers || b > R100Numbers || a == b) && !(a == 0 && b == 0))
                return j;
        }
    return -1;
}

bool R100Complete(const R100Groups& g)
{
    return std::none_of(g.begin(), g.end(), [](uint8_t v) { return v == 0; });
}

QString R100FreeNumbersText(const R100Groups& g)
{
    // Values outside 1..49 are ignored, so they never hide a free number. For example, if 3 and 17
    // are free, the result is "Volná čísla: 3.17".
    std::array<bool, R100Numbers + 1> used {};
    for (uint8_t v : g)
        if (v >= 1 && v <= R100Numbers)
            used[v] = true;
    QStringList free;
    for (int n = 1; n <= R100Numbers; ++n)
        if (!used[size_t(n)])
            free << QString::number(n);
    return free.isEmpty() ? QString() : QStringLiteral("Volná čísla: ") + free.join(QLatin1Char('.'));
}

std::vector<TierCounts> EvaluateR100(const R100ColumnSet& columns, const DrawList& records, Progress& progress)
{
    ClipboardRows rows;
    rows.reserve(columns.size());
    // Each column becomes a clipboard record, so the scoring reuses the Sportka tier rule shared
    // with the clipboard.
    for (const R100Column& c : columns)
        rows.push_back(MakeClipboardRecord(std::vector<int>(c.begin(), c.end())));
    return DailyTierCounts(SportkaTierRule, rows, records, progress);
}

R100View R100TierView(const std::vector<TierCounts>& perDay, int tier)
{
    R100View v;
    for (size_t d = 0; d < perDay.size(); ++d) {
        // Tier 0 keeps every day and sums all tiers. A tier outside 1..MaxTiers matches no day and
        // gives an empty view.
        if (tier == 0) {
            v.days.push_back(int(d));
            for (int t = 0; t < MaxTiers; ++t)
                v.totals[size_t(t)] += perDay[d][size_t(t)];
        } else if (tier >= 1 && tier <= MaxTiers && perDay[d][size_t(tier - 1)] > 0) {
            v.days.push_back(int(d));
            v.totals[size_t(tier - 1)] += perDay[d][size_t(tier - 1)];
        }
    }
    return v;
}
