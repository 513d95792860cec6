/*
 * Scores clipboard rows against the draws of the cache by prize tier. DrawValue scores one row in
 * one draw directly. ForEachWin scores every row at once: it indexes each row's triples of
 * numbers, so only rows sharing at least three numbers with a draw are visited, and it falls back
 * to DrawValue for rows the index cannot hold. The recount, the per-record tallies and the
 * clipboard's daily report all run through ForEachWin and turn each value into a tier with
 * TierOfValue, while the single-row functions call DrawValue draw by draw. TierExportLine formats
 * a row for the text export on its own.
 */
#include "common/ClipboardTiers.h"

#include "platform/Dates.h"
#include "platform/Progress.h"

#include <algorithm>
#include <bit>

namespace
{
// Numbers 1..63 fit one 64-bit mask; the index keys a triple of them by 6 bits each.
constexpr int MaskLimit = 63;
// Three 6-bit fields make a key of at most (63 << 12) | (63 << 6) | 63 = 2^18 - 1, so 2^18 keys
// cover every triple.
constexpr int TripleKeys = 1 << 18;

// The value of all numbers hit: 7 for Sportka (six numbers and the additional one), 5 for 5 ze 40.
int TopValue(const TierRule& rule)
{
    return rule.drawn + (rule.additional ? 1 : 0);
}

// Each draw of a record takes its numbers plus the additional number when there is one, so
// Sportka's second draw (draw 1) starts at cell 7 and its additional number sits at base + 6.
int DrawBase(const TierRule& rule, int draw)
{
    return draw * (rule.drawn + (rule.additional ? 1 : 0));
}

// Numbers outside 1..63, the empty 0 among them, give no bit, so they never count as hits.
uint64_t Bit(unsigned n)
{
    return n >= 1 && n <= MaskLimit ? uint64_t(1) << n : 0;
}

// m & (~m + 1) isolates the lowest set bit; three rounds collect the three smallest numbers of the
// mask, or fewer when it holds fewer. For {4, 9, 17, 30} the result holds 4, 9 and 17.
uint64_t LowestThree(uint64_t m)
{
    uint64_t out = 0;
    for (int i = 0; i < 3 && m; ++i) {
        const uint64_t low = m & (~m + 1);
        out |= low;
        m ^= low;
    }
    return out;
}

// The rows as bit masks, and for each triple of numbers the rows holding it. A row of repeated,
// empty or out-of-range numbers is scored by the plain rule instead. The index keeps its memory
// from one build to the next: its two tables of triple keys take a megabyte each, and fresh pages
// for them cost more than the recount they serve.
struct RowIndex {
    // Per row, the bit of each of its numbers; it is 0 for rows kept in plain, which is how the
    // second pass of build skips them.
    std::vector<uint64_t> mask;
    // Bucket offsets: the rows holding triple key k are rows[start[k]] .. rows[start[k + 1] - 1].
    std::vector<uint32_t> start;
    // All buckets one after another; within a bucket the row indices ascend, since build fills
    // them in row order.
    std::vector<uint32_t> rows;
    // Indices of the rows scored by DrawValue instead of the index.
    std::vector<uint32_t> plain;
    // Write cursors of the second pass, one per key, each starting at start[k].
    std::vector<uint32_t> fill;
    // Each row's first rule.drawn numbers sorted ascending, so every triple key lists its numbers
    // in ascending order.
    std::vector<std::array<uint8_t, 10>> sorted;

    // A counting sort in two passes: the first counts the triples of each key into start[key + 1],
    // the prefix sum turns the counts into offsets, and the second writes each row into its
    // buckets. Only the first rule.drawn cells of a row are read.
    void build(const TierRule& rule, const ClipboardRows& clipboard)
    {
        const int n = rule.drawn;
        mask.assign(clipboard.size(), 0);
        sorted.clear();
        plain.clear();
        sorted.reserve(clipboard.size());
        start.assign(TripleKeys + 1, 0);
        for (size_t r = 0; r < clipboard.size(); ++r) {
            std::array<uint8_t, 10> s = clipboard[r].Numbers;
            std::sort(s.begin(), s.begin() + n);
            bool fast = true;
            uint64_t m = 0;
            for (int i = 0; i < n && fast; ++i) {
                // An empty cell (0) or a number above 63 fails the range check, and a repeat shows
                // as a bit already set; either sends the row to plain.
                fast = s[size_t(i)] >= 1 && s[size_t(i)] <= MaskLimit && !(m & Bit(s[size_t(i)]));
                m |= Bit(s[size_t(i)]);
            }
            sorted.push_back(s);
            if (!fast) {
                plain.push_back(uint32_t(r));
                continue;
            }
            mask[r] = m;
            forTriples(s.data(), n, [&](uint32_t key) { ++start[key + 1]; });
        }
        // After the prefix sum, start[k] is the number of triples with keys below k, and
        // start[TripleKeys] is the total.
        for (int k = 0; k < TripleKeys; ++k)
            start[size_t(k + 1)] += start[size_t(k)];
        rows.resize(start[TripleKeys]);
        // Copies the first TripleKeys offsets; the last entry, the total, needs no cursor.
        fill.assign(start.begin(), start.end() - 1);
        for (size_t r = 0; r < clipboard.size(); ++r)
            if (mask[r])
                forTriples(sorted[r].data(), n, [&](uint32_t key) { rows[fill[key]++] = uint32_t(r); });
    }

    // Calls f once for every choice of cells a < b < c among the first n: C(n, 3) calls, which is
    // 20 for six numbers, 10 for five and none below three.
    template <class F> static void forTriples(const uint8_t* s, int n, F&& f)
    {
        for (int a = 0; a < n; ++a)
            for (int b = a + 1; b < n; ++b)
                for (int c = b + 1; c < n; ++c)
                    f((uint32_t(s[a]) << 12) | (uint32_t(s[b]) << 6) | uint32_t(s[c]));
    }
};

// Calls win(record, row, value) for every row and draw whose value is 3 or more, record by record.
template <class Win>
void ForEachWin(
    const TierRule& rule, const ClipboardRows& clipboard, const DrawList& records, Progress& progress, Win&& win)
{
    // One index per thread, built afresh for each call; the callers' win functions never recount.
    static thread_local RowIndex index;
    index.build(rule, clipboard);
    const int top = TopValue(rule);
    // The progress counts records, not draws, so both Sportka draws of a record fall in one step.
    progress.setMaximum(int(records.size()));
    for (size_t k = 0; k < records.size(); ++k) {
        progress.setPosition(int(k + 1));
        const DrawRecord& rec = records[k];
        for (int d = 0; d < rule.drawsPerRecord; ++d) {
            const int base = DrawBase(rule, d);
            // drawn gets the bits of the draw's numbers and numbers the distinct ones in 1..63; a
            // repeated or out-of-range cell adds nothing.
            uint64_t drawn = 0;
            std::array<uint8_t, 10> numbers {};
            int count = 0;
            for (int i = 0; i < rule.drawn; ++i) {
                const uint8_t v = rec.c[size_t(base + i)];
                if (Bit(v) && !(drawn & Bit(v)))
                    numbers[size_t(count++)] = v;
                drawn |= Bit(v);
            }
            // Sorted so the triple keys come out in the same ascending form as the index's.
            std::sort(numbers.begin(), numbers.begin() + count);
            // This is 0 without an additional number, or when that number lies outside 1..63,
            // which turns off the raise below.
            const uint64_t extra = rule.additional ? Bit(rec.c[size_t(base + rule.drawn)]) : 0;
            RowIndex::forTriples(numbers.data(), count, [&](uint32_t key) {
                // The draw's triple as a mask, compared with the row's three lowest shared
                // numbers.
                const uint64_t triple = Bit(key >> 12) | Bit((key >> 6) & 63) | Bit(key & 63);
                for (uint32_t i = index.start[key]; i < index.start[key + 1]; ++i) {
                    const uint32_t r = index.rows[i];
                    const uint64_t hit = index.mask[r] & drawn;
                    // A row is met once for each triple it shares with the draw: count it at the
                    // lowest one only.
                    if (LowestThree(hit) != triple)
                        continue;
                    // hit holds at least the three bits of the key. A row sharing 4 numbers is met
                    // in C(4, 3) = 4 buckets and reported only from the bucket of its smallest
                    // three.
                    const int hits = std::popcount(hit);
                    // Scored as DrawValue scores it: all drawn numbers hit give the top value, one
                    // short plus the additional number gives rule.drawn (6 for Sportka), and
                    // otherwise the hits. Rows sharing fewer than three numbers lie in no visited
                    // bucket, so only values of 3 and more reach win.
                    int value = hits;
                    if (hits == rule.drawn)
                        value = top;
                    else if (extra && hits == rule.drawn - 1 && (index.mask[r] & extra))
                        value = rule.drawn;
                    win(k, r, value);
                }
            });
            // Rows the index could not hold are scored directly, after the indexed rows of the
            // same draw.
            for (uint32_t r : index.plain) {
                const int value = DrawValue(rule, clipboard[r], rec, d);
                if (value >= 3)
                    win(k, r, value);
            }
        }
    }
}

// One tier part of the clipboard report: tier 2 with 15 wins gives "    2-15".
QString TierCountsPart(int tier, int64_t count)
{
    return QStringLiteral("    %1-%2").arg(tier).arg(count);
}
} // namespace

int DrawValue(const TierRule& rule, const ClipboardRecord& row, const DrawRecord& record, int draw)
{
    const int base = DrawBase(rule, draw);
    const auto first = record.c.begin() + base;
    const auto last = first + rule.drawn;
    int hits = 0;
    bool extra = false;
    for (int i = 0; i < rule.drawn; ++i) {
        const uint8_t n = row.Numbers[size_t(i)];
        if (n == 0)
            continue;
        if (std::find(first, last, n) != last)
            ++hits;
        if (rule.additional && n == record.c[size_t(base + rule.drawn)])
            extra = true;
    }
    // For Sportka, 6 hits give 7, 5 hits with the additional number give 6, and otherwise the
    // value is the hits; 5 ze 40 has no raise, so 5 hits give 5.
    if (hits == rule.drawn)
        return TopValue(rule);
    if (extra && hits == rule.drawn - 1)
        return rule.drawn;
    return hits;
}

int TierOfValue(const TierRule& rule, int value)
{
    // Higher values give better tiers: Sportka's 7 is tier 1 and its 3 is tier 5, while for 5 ze
    // 40, 5 is tier 1 and 3 is tier 3. Values below 3 give 0.
    return value >= 3 ? TopValue(rule) + 1 - value : 0;
}

TierRecount RecountClipboardTiers(
    const TierRule& rule, const ClipboardRows& rows, const DrawList& records, Progress& progress)
{
    TierRecount out;
    // The highest value of each row over all draws. Rows that never reach 3 keep 0, which
    // TierOfValue turns into tier 0.
    std::vector<uint8_t> best(rows.size(), 0);
    ForEachWin(rule, rows, records, progress, [&](size_t, uint32_t r, int value) {
        // win only reports values of 3 and more, so the tier is at least 1 and the index stays in
        // range.
        ++out.totals[size_t(TierOfValue(rule, value) - 1)];
        best[r] = std::max(best[r], uint8_t(value));
    });
    out.bestTier.resize(rows.size());
    for (size_t r = 0; r < rows.size(); ++r)
        out.bestTier[r] = uint8_t(TierOfValue(rule, best[r]));
    return out;
}

QString TierWinText(int bestTier)
{
    return QString::number(bestTier);
}

std::vector<TierCounts> DailyTierCounts(
    const TierRule& rule, const ClipboardRows& rows, const DrawList& records, Progress& progress)
{
    // One entry per record, even for records without wins.
    std::vector<TierCounts> days(records.size());
    ForEachWin(rule, rows, records, progress,
        [&](size_t k, uint32_t, int value) { ++days[k][size_t(TierOfValue(rule, value) - 1)]; });
    return days;
}

TierCounts RowTierCounts(const TierRule& rule, const ClipboardRecord& row, const DrawList& records)
{
    TierCounts counts {};
    for (const DrawRecord& rec : records)
        for (int d = 0; d < rule.drawsPerRecord; ++d)
            if (const int tier = TierOfValue(rule, DrawValue(rule, row, rec, d)))
                ++counts[size_t(tier - 1)];
    return counts;
}

int RowDayTier(const TierRule& rule, const ClipboardRecord& row, const DrawRecord& record)
{
    int best = 0;
    // The better draw is the higher value, which is the lower tier number.
    for (int d = 0; d < rule.drawsPerRecord; ++d)
        best = std::max(best, DrawValue(rule, row, record, d));
    return TierOfValue(rule, best);
}

QString RowTierMessage(const TierRule& rule, const TierCounts& counts)
{
    QStringList lines;
    for (int t = 1; t <= TierCount(rule); ++t)
        lines << QStringLiteral("%1. pořadí - %2").arg(t).arg(counts[size_t(t - 1)]);
    // Lines are separated by CR only, followed by messagePad blanks (11 for Sportka, 6 for 5 ze
    // 40).
    return lines.join(QLatin1Char('\r')) + QString(rule.messagePad, QLatin1Char(' '));
}

QString RowDailyReport(const TierRule& rule, const ClipboardRecord& row, const DrawList& records, bool allDays)
{
    QString text;
    for (const DrawRecord& rec : records) {
        const int tier = RowDayTier(rule, row, rec);
        if (allDays || tier > 0)
            text += FormatDate(DaysToDate(rec.datum)) + QStringLiteral("   poř: ") + QString::number(tier)
                + QStringLiteral("\r\n");
    }
    return text;
}

QString ClipboardDailyReport(
    const TierRule& rule, const ClipboardRows& rows, const DrawList& records, bool allDays, Progress& progress)
{
    const std::vector<TierCounts> days = DailyTierCounts(rule, rows, records, progress);
    QString text;
    // Reserves about 48 characters per record.
    text.reserve(qsizetype(records.size()) * 48);
    for (size_t k = 0; k < records.size(); ++k) {
        QString parts;
        for (int t = 1; t <= TierCount(rule); ++t)
            if (allDays || days[k][size_t(t - 1)] > 0)
                parts += TierCountsPart(t, days[k][size_t(t - 1)]);
        if (allDays || !parts.isEmpty())
            text += FormatDate(DaysToDate(records[k].datum)) + QStringLiteral("   poř:") + parts
                + QStringLiteral("\r\n");
    }
    return text;
}

QString TierExportLine(const ClipboardShape& shape, const ClipboardRecord& row)
{
    // Only the first cell decides: a row whose first cell is empty is written with blank places
    // throughout, even if later cells hold numbers.
    const bool holds = HoldsNumber(row);
    QString line;
    for (int i = 0; i < shape.numbers; ++i) {
        const uint8_t n = row.Numbers[size_t(i)];
        // rightJustified pads to two places and does not cut longer text; a 0 becomes two blanks.
        line += (holds && n ? QString::number(n) : QString()).rightJustified(2);
        if (i + 1 < shape.numbers)
            line += QLatin1Char(' ');
    }
    if (!holds)
        return line + QLatin1Char(';') + QString().rightJustified(3);
    // The sum and WinText widen the line when they are longer than their places.
    return line + QStringLiteral(" ;") + QString::number(row.Suma).rightJustified(3) + QLatin1Char(';')
        + row.WinText.rightJustified(7);
}
