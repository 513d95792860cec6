/*
 * Reference code that rebuilds, from a draw list alone, the bytes the statistics files should
 * hold: a seeded random history, per-number statistics with ranks and a weighted score, pair,
 * triple and quadruple counts, sums and repeats. Each builder appends fields with Put8, Put16,
 * PutFloat and PutDouble, and text lines with Line. The tuple builders share Classes for their
 * summary file. Draws are taken newest first, so a stored draw index such as seen or nep counts
 * back from the newest draw, and the numbers inside a draw must be ascending for the tuple indexes
 * to hold.
 */
#include "StatOracle.h"

namespace oracle
{
/// Random history: n draws of 20 distinct ascending numbers of 1..maxNumber, a day apart, newest
/// first, Suma the sum of the numbers.
DrawList RandomHistory(int n, unsigned seed, int maxNumber)
{
    // The seed alone fixes the history, so a test can rebuild the same draws from the same seed.
    std::mt19937 rng(seed);
    DrawList draws(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        // The pool is refilled for every draw. Shuffling it and sorting its first 20 entries gives
        // 20 distinct ascending numbers, which needs maxNumber of at least 20.
        std::vector<int> pool(static_cast<size_t>(maxNumber));
        for (int k = 0; k < maxNumber; ++k)
            pool[static_cast<size_t>(k)] = k + 1;
        std::shuffle(pool.begin(), pool.end(), rng);
        std::sort(pool.begin(), pool.begin() + 20);
        DrawRecord& d = draws[static_cast<size_t>(i)];
        // Dates fall by one day per index, which keeps the list newest first as the other builders
        // expect.
        d.datum = 40000 - i;
        int sum = 0;
        for (int k = 0; k < 20; ++k) {
            d.c[static_cast<size_t>(k)] = static_cast<uint8_t>(pool[static_cast<size_t>(k)]);
            sum += pool[static_cast<size_t>(k)];
        }
        d.sum[0] = static_cast<int16_t>(sum);
    }
    return draws;
}

/// The rank table walk exactly as described: stable exchange sort ascending, then from the largest.
void RankValues(const int16_t* values, int criterion, uint8_t ranks[80][4])
{
    // Ranks are read from the top: p = 1 is a[79], the largest value. t counts how many earlier
    // entries share the current value, so every tied entry gets the rank of the first one in its
    // group.
    const auto a = oracle::ExchangeSorted<80>(values);
    int t = 0;
    for (int p = 1; p <= 80; ++p) {
        const oracle::NumberValue& e = a[80 - p];
        if (p == 1 || e.v != a[81 - p].v)
            t = 0;
        else
            ++t;
        // Criterion 3 ranks the largest value 1 and the others rank it 80. With two equal maxima,
        // p = 1 and p = 2 both give 80 (81 - 2 + 1), or both give 1 for criterion 3 (2 - 1).
        ranks[e.num - 1][criterion - 1] = static_cast<uint8_t>(criterion == 3 ? p - t : 81 - p + t);
    }
}

QByteArray Numbers(const DrawList& draws, int wc, int wn, int wz, int wr)
{
    // Arrays are indexed by number 1..80, and index 0 is unused. first and maxGap start at -5 to
    // mean "not seen yet".
    int16_t cet[81] = {}, first[81], last[81], minGap[81], maxGap[81], sumGap[81] = {}, run[81] = {}, prev[81] = {},
            maxRun[81] = {};
    for (int n = 1; n <= 80; ++n) {
        first[n] = -5;
        last[n] = 1;
        minGap[n] = 1000;
        maxGap[n] = -5;
    }
    const int D = static_cast<int>(draws.size());
    // i runs from 1 for the newest draw. first stores i - 1, which is the number of newer draws
    // without the number.
    for (int i = 1; i <= D; ++i)
        for (int k = 0; k < 20; ++k) {
            const int n = draws[static_cast<size_t>(i - 1)].c[static_cast<size_t>(k)];
            cet[n]++;
            if (first[n] == -5)
                first[n] = static_cast<int16_t>(i - 1);
            // last starts at 1, so a first appearance at draw i gives a gap of i - 2. At i = 1
            // this would be -1, so the gap is forced to 0.
            int16_t gap = static_cast<int16_t>(i - last[n] - 1);
            if (i == 1)
                gap = 0;
            if (gap < minGap[n])
                minGap[n] = gap;
            if (gap >= maxGap[n])
                maxGap[n] = gap;
            sumGap[n] = static_cast<int16_t>(sumGap[n] + gap);
            // prev starts at 0, so an appearance in the first draw already counts as a run. A
            // number in draws 1, 2 and 3 ends with maxRun 3; a number in draws 2 and 3 ends with
            // 1.
            if (prev[n] == i - 1) {
                run[n]++;
                if (run[n] > maxRun[n])
                    maxRun[n] = run[n];
            } else {
                run[n] = 0;
            }
            prev[n] = static_cast<int16_t>(i);
            last[n] = static_cast<int16_t>(i);
        }
    int16_t nep[80], roz[80], zas[80], c[80];
    for (int n = 1; n <= 80; ++n) {
        // This is the gap after the last appearance, up to the oldest draw. A number never drawn
        // gets D as its waiting time, its whole gap sum and its largest gap.
        int16_t gap = static_cast<int16_t>(D - last[n]);
        if (first[n] == -5) {
            minGap[n] = 0;
            maxGap[n] = static_cast<int16_t>(D);
            gap = static_cast<int16_t>(D);
            first[n] = static_cast<int16_t>(D);
        } else if (gap < minGap[n]) {
            minGap[n] = gap;
        } else if (gap >= maxGap[n]) {
            maxGap[n] = gap;
        }
        sumGap[n] = static_cast<int16_t>(sumGap[n] + gap);
        nep[n - 1] = first[n];
        zas[n - 1] = maxRun[n];
        // roz is the spread between the largest and smallest gap, raised to nep when nep is
        // larger.
        roz[n - 1] = static_cast<int16_t>(maxGap[n] - minGap[n]);
        if (nep[n - 1] > roz[n - 1])
            roz[n - 1] = nep[n - 1];
        c[n - 1] = cet[n];
    }
    uint8_t ranks[80][4];
    // All four rank columns are filled before any record is written, because the score of each
    // number needs all of its ranks.
    RankValues(c, 1, ranks);
    RankValues(nep, 2, ranks);
    RankValues(roz, 3, ranks);
    RankValues(zas, 4, ranks);
    QByteArray o;
    for (int n = 1; n <= 80; ++n) {
        // The spread and the run are stored in one byte, so both are clamped at 255. The score
        // test below uses the clamped spread.
        const int rb = roz[n - 1] > 255 ? 255 : roz[n - 1];
        Put8(o, n);
        Put8(o, 0);
        Put16(o, nep[n - 1]);
        Put8(o, rb);
        Put8(o, zas[n - 1] > 255 ? 255 : zas[n - 1]);
        Put16(o, 0);
        // The average gap divides by appearances + 1 and is rounded to hundredths in long double
        // before it is narrowed to float.
        long double avg = static_cast<long double>(sumGap[n]) / (cet[n] + 1);
        avg = avg * 100;
        PutFloat(o, static_cast<float>(std::nearbyint(avg) * 0.01L));
        Put16(o, cet[n]);
        const uint8_t* r = ranks[n - 1];
        int16_t body = static_cast<int16_t>(Term(r[0], wc) + Term(r[1], wn) + Term(r[3], wz));
        // The spread term joins the score only when the spread, the count and its weight are all
        // nonzero.
        if (rb != 0 && cet[n] != 0 && wr != 0)
            body = static_cast<int16_t>(body + Term(r[2], wr));
        Put16(o, body);
    }
    return o;
}


void Classes(QByteArray& o, const std::map<int, long long>& classes, long long never, bool nepadly)
{
    // Class 0 holds the tuples that never came. It is written first, and only when they are listed
    // and there is at least one. The other classes follow in ascending order of count, because the
    // map keeps them sorted.
    if (nepadly && never > 0)
        Line(o, "%3lld %15lld", 0, never);
    for (const auto& [k, n] : classes)
        Line(o, "%3lld %15lld", k, n);
}

TupleFiles Pairs(const DrawList& draws, int dni, bool nepadly)
{
    // The index a*81+b gives a < b because draws are ascending. seen keeps the first x met, which
    // is the newest draw holding the pair.
    std::vector<int16_t> count(81 * 81, 0), seen(81 * 81, -5);
    for (size_t x = 0; x < draws.size(); ++x)
        for (int p = 0; p < 19; ++p)
            for (int q = p + 1; q < 20; ++q) {
                const int i = draws[x].c[static_cast<size_t>(p)] * 81 + draws[x].c[static_cast<size_t>(q)];
                count[static_cast<size_t>(i)]++;
                if (seen[static_cast<size_t>(i)] == -5)
                    seen[static_cast<size_t>(i)] = static_cast<int16_t>(x);
            }
    TupleFiles f;
    std::map<int, long long> classes;
    long long never = 0;
    for (int a = 1; a <= 79; ++a)
        for (int b = a + 1; b <= 80; ++b) {
            // Records run in ascending (a, b) order. A pair that never came is written only with
            // nepadly, and then carries dni as its last-seen value.
            const int c = count[static_cast<size_t>(a * 81 + b)];
            if (c == 0 && !nepadly)
                continue;
            Put8(f.records, a);
            Put8(f.records, b);
            Put16(f.records, c);
            Put16(f.records, c == 0 ? dni : seen[static_cast<size_t>(a * 81 + b)]);
            if (c == 0)
                ++never;
            else
                ++classes[c];
        }
    Classes(f.classes, classes, never, nepadly);
    return f;
}

TupleFiles Triples(const DrawList& draws, int dni, bool nepadly)
{
    // 81³ = 531441 counters are kept. uint16 holds counts up to 65535.
    std::vector<uint16_t> count(81 * 81 * 81, 0);
    std::vector<int16_t> seen(81 * 81 * 81, -5);
    for (size_t x = 0; x < draws.size(); ++x) {
        const auto& c = draws[x].c;
        for (int p = 0; p < 18; ++p)
            for (int q = p + 1; q < 19; ++q)
                for (int r = q + 1; r < 20; ++r) {
                    const size_t i = (c[static_cast<size_t>(p)] * 81u + c[static_cast<size_t>(q)]) * 81u
                        + c[static_cast<size_t>(r)];
                    count[i]++;
                    if (seen[i] == -5)
                        seen[i] = static_cast<int16_t>(x);
                }
    }
    TupleFiles f;
    std::map<int, long long> classes;
    long long never = 0;
    for (int a = 1; a <= 78; ++a)
        for (int b = a + 1; b <= 79; ++b)
            for (int c = b + 1; c <= 80; ++c) {
                const size_t i = (a * 81u + b) * 81u + c;
                const int n = count[i];
                if (n == 0 && !nepadly)
                    continue;
                Put8(f.records, a);
                Put8(f.records, b);
                Put8(f.records, c);
                // Triple records carry a zero byte, so each one takes 8 bytes like a quadruple
                // record.
                Put8(f.records, 0);
                Put16(f.records, n);
                Put16(f.records, n == 0 ? dni : seen[i]);
                if (n == 0)
                    ++never;
                else
                    ++classes[n];
            }
    Classes(f.classes, classes, never, nepadly);
    return f;
}

TupleFiles Quadruples(const DrawList& draws, int dni, bool nepadly)
{
    TupleFiles f;
    std::map<int, long long> classes;
    long long never = 0;
    // A full 81⁴ table would need about 43 million entries. Each of the 39 passes instead counts
    // only the quadruples whose smallest number is 2k+1 or 2k+2, so a - 2k - 1 (0 or 1) selects
    // one half of a 2·81³ buffer.
    std::vector<uint16_t> count(2 * 81 * 81 * 81);
    std::vector<int16_t> seen(2 * 81 * 81 * 81);
    for (int k = 0; k <= 38; ++k) {
        std::fill(count.begin(), count.end(), 0);
        // Counters are cleared before each pass, because the halves are reused for every pair of
        // first numbers.
        std::fill(seen.begin(), seen.end(), -5);
        for (size_t x = 0; x < draws.size(); ++x) {
            const auto& c = draws[x].c;
            for (int p = 0; p < 17; ++p)
                for (int q = p + 1; q < 18; ++q)
                    for (int r = q + 1; r < 19; ++r)
                        for (int s = r + 1; s < 20; ++s) {
                            const int a = c[static_cast<size_t>(p)];
                            if (a != 2 * k + 1 && a != 2 * k + 2)
                                continue;
                            const size_t i = (((a - 2 * k - 1) * 81u + c[static_cast<size_t>(q)]) * 81u
                                                 + c[static_cast<size_t>(r)])
                                    * 81u
                                + c[static_cast<size_t>(s)];
                            count[i]++;
                            if (seen[i] == -5)
                                seen[i] = static_cast<int16_t>(x);
                        }
        }
        // The first number stops at 77, since three larger numbers must follow it; in the last
        // pass, k = 38, 78 is skipped. Passes go up in a, so the records come out in the same
        // order as one full walk would give.
        for (int a = 2 * k + 1; a <= 2 * k + 2 && a <= 77; ++a)
            for (int b = a + 1; b <= 78; ++b)
                for (int c = b + 1; c <= 79; ++c)
                    for (int d = c + 1; d <= 80; ++d) {
                        const size_t i = (((a - 2 * k - 1) * 81u + b) * 81u + c) * 81u + d;
                        const int n = count[i];
                        if (n == 0 && !nepadly)
                            continue;
                        Put8(f.records, a);
                        Put8(f.records, b);
                        Put8(f.records, c);
                        Put8(f.records, d);
                        Put16(f.records, n);
                        Put16(f.records, n == 0 ? dni : seen[i]);
                        if (n == 0)
                            ++never;
                        else
                            ++classes[n];
                    }
    }
    Classes(f.classes, classes, never, nepadly);
    return f;
}

TupleFiles Sums(const DrawList& draws)
{
    // Only sums 1..10000 are counted; any other stored sum is ignored. Records are (sum, count)
    // pairs in ascending sum order.
    std::vector<int> counter(10001, 0);
    for (const DrawRecord& d : draws)
        if (d.sum[0] >= 1 && d.sum[0] <= 10000)
            counter[static_cast<size_t>(d.sum[0])]++;
    TupleFiles f;
    std::map<int, long long> classes;
    for (int s = 1; s <= 10000; ++s)
        if (counter[static_cast<size_t>(s)] > 0) {
            Put16(f.records, s);
            Put16(f.records, counter[static_cast<size_t>(s)]);
            ++classes[counter[static_cast<size_t>(s)]];
        }
    for (const auto& [k, n] : classes)
        Line(f.classes, "%3lld %14lld", k, n);
    return f;
}

TupleFiles Repeats(const DrawList& draws)
{
    TupleFiles f;
    int counter[21] = {};
    // Each draw is compared with the next older one, so the oldest draw gets no record and
    // draws.size() - 1 records are written.
    for (size_t i = 1; i < draws.size(); ++i) {
        const DrawRecord& newer = draws[i - 1];
        const DrawRecord& older = draws[i];
        int r = 0;
        std::string text;
        for (int p = 0; p < 20; ++p)
            for (int q = 0; q < 20; ++q)
                if (newer.c[static_cast<size_t>(p)] == older.c[static_cast<size_t>(q)]) {
                    ++r;
                    text += std::to_string(newer.c[static_cast<size_t>(p)]) + ",";
                }
        if (!text.empty())
            text.pop_back();
        // The comma list is cut to 60 characters to fit its fixed field. The length byte holds the
        // cut length.
        if (text.size() > 60)
            text.resize(60);
        PutDouble(f.records, newer.datum);
        Put8(f.records, r);
        Put8(f.records, static_cast<int>(text.size()));
        f.records.append(text.data(), static_cast<qsizetype>(text.size()));
        // The text is padded with zeros to 60 bytes, so every record has the same size whatever
        // its text length.
        f.records.append(static_cast<qsizetype>(60 - text.size()), '\0');
        Put16(f.records, 0);
        counter[r]++;
    }
    for (int r = 0; r <= 20; ++r)
        if (counter[r] > 0)
            Line(f.classes, "opak. %2lld č.  %3lld", r, counter[r]);
    return f;
}

} // namespace oracle
