/*
 * Computes, with plain loops, the exact bytes each Sportka statistics file should hold, from a
 * list of draw days ordered newest first, and builds random lists of that kind for the tests. Each
 * day carries fourteen number slots: 0–5 and 6 are draw I's six numbers and its additional number,
 * 7–12 and 13 are those of draw II, and a 0 there is read as a day without draw II. Single-number
 * tables are indexed by the number, pairs and triples by packing the numbers base 50, and the
 * larger sets are merged lists. Weekday and area results fold into a previous file, so each call's
 * output must be passed to the next.
 */
#include "SStatOracle.h"

namespace soracle
{

using oracle::Line;
using oracle::Put16;
using oracle::Put8;

/// Random history of n draw days, newest first, on Sundays and Wednesdays going back from
/// 11 January 2026; six distinct ascending numbers and a seventh, the additional number, per draw;
/// the sums are the sums of the six.
DrawList RandomHistoryS(int n, unsigned seed, HistoryShape shape)
{
    // A fixed seed gives the same history on every run. rng is consulted for the weekday and draw
    // II choices only when the matching shape field is above 0, so a shape of zeros draws nothing
    // but numbers from it.
    std::mt19937 rng(seed);
    DrawList draws(static_cast<size_t>(n));
    QDate day(2026, 1, 11);
    std::vector<int> pool(49);
    for (int i = 0; i < n; ++i) {
        DrawRecord& d = draws[static_cast<size_t>(i)];
        // One day in otherWeekday is moved two days earlier, since rng() % otherWeekday is 0 about
        // once in that many calls.
        const bool friday
            = shape.otherWeekday > 0 && static_cast<int>(rng() % static_cast<unsigned>(shape.otherWeekday)) == 0;
        d.datum = DateToDays(friday ? day.addDays(-2) : day);
        // The schedule steps back from the unshifted day, Sunday to the previous Wednesday (−4)
        // and Wednesday to the previous Sunday (−3), so a moved day does not move the days after
        // it.
        day = day.addDays(day.dayOfWeek() == Qt::Sunday ? -4 : -3);
        // drawII is false about once in withoutDrawII days. Then only slots 0–6 and sum[0] are
        // written, and slots 7–13 and sum[1] keep what DrawList gave them.
        const bool drawII
            = !(shape.withoutDrawII > 0 && static_cast<int>(rng() % static_cast<unsigned>(shape.withoutDrawII)) == 0);
        for (int g = 0; g < (drawII ? 2 : 1); ++g) {
            // The pool is refilled with 1..49 before every shuffle, so each draw's seven numbers
            // are the first seven of a fresh permutation and are all distinct.
            for (int k = 0; k < 49; ++k)
                pool[static_cast<size_t>(k)] = k + 1;
            std::shuffle(pool.begin(), pool.end(), rng);
            // Only the first six are sorted. The seventh, at slot g*7+6, stays where the shuffle
            // put it as the additional number and can never equal one of the six.
            std::sort(pool.begin(), pool.begin() + 6);
            int sum = 0;
            for (int k = 0; k < 7; ++k) {
                // Draw g fills slots g*7 to g*7+6; for example, draw II puts its six at 7–12 and
                // its additional number at 13.
                d.c[static_cast<size_t>(g * 7 + k)] = static_cast<uint8_t>(pool[static_cast<size_t>(k)]);
                if (k < 6)
                    sum += pool[static_cast<size_t>(k)];
            }
            d.sum[static_cast<size_t>(g)] = static_cast<int16_t>(sum);
        }
    }
    return draws;
}

// ---- single numbers and the points score ----

void RankValues(const int16_t* values, int criterion, uint8_t ranks[49][4])
{
    // a is ExchangeSorted's arrangement of the 49 values with their numbers. The loop reads it
    // from the last element back to the first, with step s taking a[49 - s].
    const auto a = oracle::ExchangeSorted<49>(values);
    int tie = 0;
    int before = 0; // the value before the first step counts as 0
    for (int s = 1; s <= 49; ++s) {
        const oracle::NumberValue& e = a[49 - s];
        // tie counts how many steps in a row repeat the previous value, so every member of a run
        // of equal values gets the rank of the run's first member. For criterion 1, values 10, 10,
        // 8 at steps 1–3 give 49, 49, 47. Criterion 3 counts upward instead and gives 1, 1, 3.
        if (e.v == before)
            ++tie;
        else
            tie = 0;
        before = e.v;
        // Because before starts at 0, a 0 at step 1 counts as a tie: it ranks 50 under criteria 1,
        // 2 and 4 and 0 under criterion 3. Each rank goes into column criterion − 1 of its
        // number's row.
        ranks[e.num - 1][criterion - 1] = static_cast<uint8_t>(criterion == 3 ? s - tie : 50 - s + tie);
    }
}

QByteArray Numbers(const DrawList& draws, int wc, int wn, int wz, int wr)
{
    // The arrays are indexed by the number itself, 1..49, so index 0 is unused. nep −5 marks a
    // number not seen yet. minGap starts high and maxGap starts low so that the first gap sets
    // both.
    int16_t cet[50] = {}, nep[50], minGap[50], maxGap[50], prevDay[50], run[50] = {}, maxRun[50] = {},
            prevRunDay[50] = {};
    bool raised[50];
    for (int n = 1; n <= 49; ++n) {
        nep[n] = -5;
        minGap[n] = 1000;
        maxGap[n] = -5;
        prevDay[n] = 1;
    }
    const int N = static_cast<int>(draws.size());
    for (int i = 1; i <= N; ++i) {
        const DrawRecord& d = draws[static_cast<size_t>(i - 1)];
        for (bool& r : raised)
            r = false;
        for (int k = 0; k < 6; ++k) {
            const int n = d.c[static_cast<size_t>(k)];
            cet[n]++;
            // Nep is the index of the newest day holding the number, i − 1, because days run
            // newest first; a number first seen on day 4 gets 3.
            if (nep[n] == -5)
                nep[n] = static_cast<int16_t>(i - 1);
            // The gap counts the days between two appearances. Before the first appearance prevDay
            // is 1, so a first appearance on day 5 gives 5 − 1 − 1 = 3. On day 1 the formula's −1
            // is replaced by 0.
            int16_t gap = static_cast<int16_t>(i - prevDay[n] - 1);
            if (i == 1)
                gap = 0;
            if (gap < minGap[n])
                minGap[n] = gap;
            if (gap >= maxGap[n])
                maxGap[n] = gap;
            // A run grows when the number was also drawn on the previous day. prevRunDay starts at
            // 0, so every number of day 1 starts with a run of 1 and a maximum of 1.
            if (prevRunDay[n] == i - 1) {
                run[n]++;
                if (run[n] > maxRun[n]) {
                    maxRun[n] = run[n];
                    raised[n] = true;
                }
            } else {
                run[n] = 0;
            }
            prevDay[n] = static_cast<int16_t>(i);
            prevRunDay[n] = static_cast<int16_t>(i);
        }
        for (int k = 7; k < 13; ++k) {
            const int n = d.c[static_cast<size_t>(k)];
            // A 0 in a draw II slot means the day has no draw II, and that slot is passed over.
            if (n == 0)
                continue;
            cet[n]++;
            if (nep[n] == -5)
                nep[n] = static_cast<int16_t>(i - 1);
            int16_t gap = static_cast<int16_t>(i - prevDay[n] - 1);
            if (i == 1)
                gap = 0;
            if (gap < 0)
                gap = 0;
            if (gap < minGap[n])
                minGap[n] = gap;
            if (gap >= maxGap[n])
                maxGap[n] = gap;
            if (prevRunDay[n] == i || prevRunDay[n] == i - 1) {
                run[n]++;
                if (run[n] > maxRun[n] && !raised[n])
                    maxRun[n] = run[n];
            } else {
                run[n] = 0;
            }
            prevDay[n] = static_cast<int16_t>(i);
            prevRunDay[n] = static_cast<int16_t>(i);
        }
    }
    int16_t nepv[49], roz[49], zas[49], c[49];
    for (int n = 1; n <= 49; ++n) {
        if (nep[n] != -5) {
            // After the last day, the gap from a number's oldest appearance to the end of the
            // history is measured as well. Because of the else if, it can move only one of the two
            // bounds.
            const int16_t gap = static_cast<int16_t>(N - prevDay[n]);
            if (gap < minGap[n])
                minGap[n] = gap;
            else if (gap >= maxGap[n])
                maxGap[n] = gap;
        } else {
            // A number never drawn gets Nep and maximum gap both equal to the day count N (for
            // example 300 for 300 days) and a minimum gap of 0, so its Rozdíl is N too.
            nep[n] = static_cast<int16_t>(N);
            minGap[n] = 0;
            maxGap[n] = static_cast<int16_t>(N);
        }
        // Rozdíl is the spread between the longest and shortest gap, raised to Nep when Nep is
        // larger.
        int16_t r = static_cast<int16_t>(maxGap[n] - minGap[n]);
        if (nep[n] > r)
            r = nep[n];
        nepv[n - 1] = nep[n];
        roz[n - 1] = r;
        zas[n - 1] = maxRun[n];
        c[n - 1] = cet[n];
    }
    // Each RankValues call fills one rank column: 1 from the counts, 2 from Nep, 3 from Rozdíl
    // (ranked in the opposite direction), and 4 from Zas.
    uint8_t ranks[49][4];
    RankValues(c, 1, ranks);
    RankValues(nepv, 2, ranks);
    RankValues(roz, 3, ranks);
    RankValues(zas, 4, ranks);
    QByteArray o;
    for (int n = 1; n <= 49; ++n) {
        // Rozdíl and Zas each occupy one byte of the record and are held to 255. The rb test below
        // uses the held value.
        const int rb = roz[n - 1] > 255 ? 255 : roz[n - 1];
        Put8(o, n);
        Put8(o, 0);
        Put16(o, nepv[n - 1]);
        Put8(o, rb);
        Put8(o, zas[n - 1] > 255 ? 255 : zas[n - 1]);
        Put16(o, c[n - 1]);
        const uint8_t* r = ranks[n - 1];
        // The points are the sum of the rank terms for count, Nep and Zas. The Rozdíl term is
        // added only when the held Rozdíl, the count and its weight are all nonzero.
        int16_t body = static_cast<int16_t>(oracle::Term(r[0], wc) + oracle::Term(r[1], wn) + oracle::Term(r[3], wz));
        if (rb != 0 && c[n - 1] != 0 && wr != 0)
            body = static_cast<int16_t>(body + oracle::Term(r[2], wr));
        Put16(o, body);
    }
    return o;
}

// ---- combinations ----


void ClassLines(QByteArray& o, const std::map<int, long long>& classes, const char* fmt)
{
    // std::map iterates its keys in ascending order, so the class lines come out by rising count,
    // one line per class giving how many combinations it holds.
    for (const auto& [k, n] : classes)
        Line(o, fmt, k, n);
}

/// The position combinations of k of the six numbers of a draw, in the order of the tables.
std::vector<std::vector<int>> Positions(int k)
{
    std::vector<std::vector<int>> out;
    // Each of the 64 six-bit masks picks a subset of positions. Keeping the masks with k bits and
    // sorting them lexicographically gives, for k 2, the 15 pairs {0,1}, {0,2}, …, {4,5}.
    for (unsigned mask = 0; mask < 64; ++mask) {
        std::vector<int> p;
        for (int j = 0; j < 6; ++j)
            if (mask & (1u << j))
                p.push_back(j);
        if (static_cast<int>(p.size()) == k)
            out.push_back(p);
    }
    std::sort(out.begin(), out.end());
    return out;
}

Files Pairs(const DrawList& draws)
{
    const int dni = static_cast<int>(draws.size());
    // cnt and nep are 50×50 tables indexed a*50+b. nep starts at the day count, meaning never
    // seen, and takes the first (newest) day index r that holds the pair.
    std::vector<int> cnt(50 * 50, 0), nep(50 * 50, dni);
    for (int r = 0; r < dni; ++r) {
        const auto& c = draws[static_cast<size_t>(r)].c;
        for (const auto& p : Positions(2))
            for (int start : { 0, 7 }) {
                // Slots within a draw are ascending and p[0] < p[1], so the index always has a <
                // b. A day whose draw II slots hold 0 feeds index 0, which the write loop never
                // reads because it starts at 1.
                const int i = c[static_cast<size_t>(start + p[0])] * 50 + c[static_cast<size_t>(start + p[1])];
                cnt[static_cast<size_t>(i)]++;
                if (nep[static_cast<size_t>(i)] == dni)
                    nep[static_cast<size_t>(i)] = r;
            }
    }
    Files f;
    std::map<int, long long> classes;
    long long never = 0;
    // All 1176 pairs are written in ascending order, including those never drawn, as 6-byte
    // records: two numbers, the count, and Nep.
    for (int a = 1; a <= 48; ++a)
        for (int b = a + 1; b <= 49; ++b) {
            const int i = a * 50 + b;
            Put8(f.records, a);
            Put8(f.records, b);
            Put16(f.records, cnt[static_cast<size_t>(i)]);
            Put16(f.records, nep[static_cast<size_t>(i)]);
            if (cnt[static_cast<size_t>(i)] > 0)
                classes[cnt[static_cast<size_t>(i)]]++;
            else
                never++;
        }
    // Pairs never drawn form class 0. Its line comes first and is written only when at least one
    // such pair exists.
    if (never > 0)
        Line(f.classes, "%3lld %14lld", 0, never);
    ClassLines(f.classes, classes, "%3lld %14lld");
    return f;
}

Files Triples(const DrawList& draws)
{
    const int dni = static_cast<int>(draws.size());
    // Triples use the same scheme in a 50×50×50 cube. Each record is 8 bytes, three numbers and a
    // zero byte before the count and Nep, and all 18424 triples are written.
    std::vector<int> cnt(50 * 50 * 50, 0), nep(50 * 50 * 50, dni);
    for (int r = 0; r < dni; ++r) {
        const auto& c = draws[static_cast<size_t>(r)].c;
        for (const auto& p : Positions(3))
            for (int start : { 0, 7 }) {
                const int i = (c[static_cast<size_t>(start + p[0])] * 50 + c[static_cast<size_t>(start + p[1])]) * 50
                    + c[static_cast<size_t>(start + p[2])];
                cnt[static_cast<size_t>(i)]++;
                if (nep[static_cast<size_t>(i)] == dni)
                    nep[static_cast<size_t>(i)] = r;
            }
    }
    Files f;
    std::map<int, long long> classes;
    long long never = 0;
    for (int a = 1; a <= 47; ++a)
        for (int b = a + 1; b <= 48; ++b)
            for (int c = b + 1; c <= 49; ++c) {
                const int i = (a * 50 + b) * 50 + c;
                Put8(f.records, a);
                Put8(f.records, b);
                Put8(f.records, c);
                Put8(f.records, 0);
                Put16(f.records, cnt[static_cast<size_t>(i)]);
                Put16(f.records, nep[static_cast<size_t>(i)]);
                if (cnt[static_cast<size_t>(i)] > 0)
                    classes[cnt[static_cast<size_t>(i)]]++;
                else
                    never++;
            }
    if (never > 0)
        Line(f.classes, "%3lld %14lld", 0, never);
    ClassLines(f.classes, classes, "%3lld %14lld");
    return f;
}

Files Quadruples(const DrawList& draws)
{
    Files f;
    std::map<int, long long> classes;
    // Seven passes, one per block of seven smallest numbers (lo = 1, 8, …, 43), keep each table at
    // 7×50³ entries. Every pass rereads all the draws.
    for (int p = 0; p <= 6; ++p) {
        const int lo = 7 * p + 1;
        std::vector<int> cnt(7 * 50 * 50 * 50, 0), nep(7 * 50 * 50 * 50, -5);
        int r = 0;
        for (const DrawRecord& d : draws) {
            for (const auto& q : Positions(4))
                for (int start : { 0, 7 }) {
                    if (start == 7 && d.c[7] == 0)
                        continue;
                    const int a = d.c[static_cast<size_t>(start + q[0])];
                    // Only quadruples whose smallest number lies in this pass's block are counted,
                    // so a − lo is 0..6 and the index stays inside the table.
                    if (a < lo || a > lo + 6)
                        continue;
                    const int i = (((a - lo) * 50 + d.c[static_cast<size_t>(start + q[1])]) * 50
                                      + d.c[static_cast<size_t>(start + q[2])])
                            * 50
                        + d.c[static_cast<size_t>(start + q[3])];
                    cnt[static_cast<size_t>(i)]++;
                    // nep starts at −5 here. r is the day index, shared by both draws of a day.
                    if (nep[static_cast<size_t>(i)] == -5)
                        nep[static_cast<size_t>(i)] = r;
                }
            ++r;
        }
        // Only quadruples drawn at least once are written. They come out ascending within a block
        // and block after block, so the file is ascending overall and has no class 0.
        for (int a = lo; a <= lo + 6; ++a)
            for (int b = a + 1; b <= 49; ++b)
                for (int c = b + 1; c <= 49; ++c)
                    for (int e = c + 1; e <= 49; ++e) {
                        const int i = (((a - lo) * 50 + b) * 50 + c) * 50 + e;
                        if (cnt[static_cast<size_t>(i)] == 0)
                            continue;
                        Put8(f.records, a);
                        Put8(f.records, b);
                        Put8(f.records, c);
                        Put8(f.records, e);
                        Put16(f.records, cnt[static_cast<size_t>(i)]);
                        Put16(f.records, nep[static_cast<size_t>(i)]);
                        classes[cnt[static_cast<size_t>(i)]]++;
                    }
    }
    ClassLines(f.classes, classes, "%3lld %15lld");
    return f;
}

/// One entry of an occurrence list: up to seven numbers, count, Nep.
struct Entry {
    // n holds the numbers and stays zero past the first k. cet starts at 1 for the single
    // occurrence the entry stands for.
    uint8_t n[7] = {};
    int cet = 1;
    int nep = 0;
};

/// The merge of the occurrence lists: each entry whose count is not 0 takes the count of every
/// later equal entry, which then counts 0; then it is written. Entries holding a 0 are passed over.
void MergeAndWrite(std::vector<Entry>& list, int k, Files& f, std::map<int, long long>& classes)
{
    // The numbers of each entry packed once, so that the comparisons stay cheap on long histories.
    std::vector<uint64_t> packed(list.size());
    // k is at most 7, so k bytes fit the 64-bit key, and two keys are equal exactly when their
    // first k numbers are.
    for (size_t i = 0; i < list.size(); ++i)
        for (int m = 0; m < k; ++m)
            packed[i] = packed[i] << 8 | list[i].n[m];
    for (size_t i = 0; i < list.size(); ++i) {
        Entry& e = list[i];
        // Entries already merged into an earlier one (cet 0) are skipped, and so are entries with
        // a 0 among their k numbers, which come from a day without draw II.
        if (e.cet == 0 || std::find(e.n, e.n + k, 0) != e.n + k)
            continue;
        // Comparing with every later entry makes the merge quadratic in the list length. The
        // surviving entry keeps its own nep, that of its first occurrence in the list.
        for (size_t j = i + 1; j < list.size(); ++j)
            if (list[j].cet != 0 && packed[j] == packed[i]) {
                e.cet++;
                list[j].cet = 0;
            }
        for (int m = 0; m < k; ++m)
            Put8(f.records, e.n[m]);
        // An odd k gets a pad byte, so records are 10 bytes for k 5 and 6 and 12 bytes for k 7.
        if (k % 2 != 0)
            Put8(f.records, 0);
        Put16(f.records, e.cet);
        Put16(f.records, e.nep);
        classes[e.cet]++;
    }
}

Files Quintuples(const DrawList& draws)
{
    // Seven blocks by smallest number split the list: [1,3), [3,5), [5,7), [7,10), [10,14),
    // [14,20) and [20,50). Equal quintuples share a smallest number, so they always meet in the
    // same block. A smallest slot holding 0 never passes the test a ≥ 1.
    const int blocks[8] = { 1, 3, 5, 7, 10, 14, 20, 50 };
    Files f;
    std::map<int, long long> classes;
    for (int b = 0; b < 7; ++b) {
        std::vector<Entry> list;
        int r = 0;
        for (const DrawRecord& d : draws) {
            for (const auto& q : Positions(5))
                for (int start : { 0, 7 }) {
                    const int a = d.c[static_cast<size_t>(start + q[0])];
                    if (a < blocks[b] || a >= blocks[b + 1])
                        continue;
                    Entry e;
                    for (int m = 0; m < 5; ++m)
                        e.n[m] = d.c[static_cast<size_t>(start + q[static_cast<size_t>(m)])];
                    e.nep = r;
                    list.push_back(e);
                }
            ++r;
        }
        MergeAndWrite(list, 5, f, classes);
    }
    ClassLines(f.classes, classes, "%2lld %15lld");
    return f;
}

/// The six numbers of each draw (k 6), or the six and the additional number (k 7).
Files DrawnSets(const DrawList& draws, int k)
{
    std::vector<Entry> list;
    int r = 0;
    for (const DrawRecord& d : draws) {
        // Both draws of each day are added, draw II even when it holds zeros; MergeAndWrite drops
        // those entries. With k 7 the copy includes the additional number at slot 6 or 13.
        for (int start : { 0, 7 }) {
            Entry e;
            std::copy(d.c.begin() + start, d.c.begin() + start + k, e.n);
            e.nep = r;
            list.push_back(e);
        }
        ++r;
    }
    Files f;
    std::map<int, long long> classes;
    MergeAndWrite(list, k, f, classes);
    ClassLines(f.classes, classes, "%2lld %15lld");
    return f;
}

Files Sextuples(const DrawList& draws)
{
    return DrawnSets(draws, 6);
}

Files SextuplesWithExtra(const DrawList& draws)
{
    std::vector<Entry> list;
    int r = 0;
    for (const DrawRecord& d : draws) {
        for (int start : { 0, 7 }) {
            Entry e;
            std::copy(d.c.begin() + start, d.c.begin() + start + 6, e.n);
            e.nep = r;
            list.push_back(e);
        }
        // Besides the two drawn sets of six, each draw adds six variants. In each variant one
        // position, from the last to the first, is overwritten by the additional number without
        // re-sorting. For example, 1 2 3 4 5 6 with 40 gives 1 2 3 4 5 40 first and 40 2 3 4 5 6
        // last, so the same set in a different order becomes a different entry.
        for (int start : { 0, 7 })
            for (int place = 5; place >= 0; --place) {
                Entry e;
                std::copy(d.c.begin() + start, d.c.begin() + start + 6, e.n);
                e.n[place] = d.c[static_cast<size_t>(start + 6)];
                e.nep = r;
                list.push_back(e);
            }
        ++r;
    }
    Files f;
    std::map<int, long long> classes;
    MergeAndWrite(list, 6, f, classes);
    ClassLines(f.classes, classes, "%2lld %15lld");
    return f;
}

Files Sevens(const DrawList& draws)
{
    return DrawnSets(draws, 7);
}

QByteArray ExtraNumbers(const DrawList& draws)
{
    int cnt[50] = {}, nep[50];
    for (int& x : nep)
        x = -5;
    int r = 0;
    for (const DrawRecord& d : draws) {
        // The additional numbers sit at slots 6 and 13. A 0 there is counted at index 0, which is
        // never written.
        for (int p : { 6, 13 }) {
            const int n = d.c[static_cast<size_t>(p)];
            if (nep[n] == -5)
                nep[n] = r;
            cnt[n]++;
        }
        ++r;
    }
    QByteArray o;
    for (int n = 1; n <= 49; ++n) {
        Put8(o, n);
        Put8(o, 0);
        Put16(o, cnt[n]);
        // An additional number never drawn gets the day count as its Nep. Each record is 6 bytes.
        Put16(o, nep[n] == -5 ? static_cast<int>(draws.size()) : nep[n]);
    }
    return o;
}

// ---- weekday, sums, areas ----

/// mode 71, 72, 31 or 32 over previous (the old file, possibly empty).
QByteArray Weekday(int mode, const DrawList& draws, const QByteArray& previous)
{
    int t[4][50] = {};
    const int col = mode == 71 ? 0 : mode == 72 ? 1 : mode == 31 ? 2 : 3;
    // The previous file is kept only if it is 490 bytes of 49 records in number order with no
    // negative count; otherwise every column starts at 0.
    bool ok = previous.size() == 490;
    for (int n = 1; ok && n <= 49; ++n) {
        const auto* rec = reinterpret_cast<const uint8_t*>(previous.constData()) + (n - 1) * 10;
        ok = rec[0] == n;
        for (int k = 0; ok && k < 4; ++k) {
            t[k][n] = static_cast<int16_t>(rec[2 + 2 * k] | rec[3 + 2 * k] << 8);
            ok = t[k][n] >= 0;
        }
    }
    if (!ok)
        std::fill(&t[0][0], &t[0][0] + 4 * 50, 0);
    // Only the mode's own column is rebuilt; the other three come from previous. Running the four
    // modes in turn from an empty file therefore fills all columns.
    for (int n = 0; n < 50; ++n)
        t[col][n] = 0;
    for (const DrawRecord& d : draws) {
        const int wd = DaysToDate(d.datum).dayOfWeek();
        const int start = mode == 71 || mode == 31 ? 0 : 7;
        // Days falling on any other weekday count in no column.
        if ((wd == Qt::Sunday && (mode == 71 || mode == 72)) || (wd == Qt::Wednesday && (mode == 31 || mode == 32)))
            for (int k = 0; k < 6; ++k)
                t[col][d.c[static_cast<size_t>(start + k)]]++;
    }
    QByteArray o;
    for (int n = 1; n <= 49; ++n) {
        Put8(o, n);
        Put8(o, 0);
        for (int k = 0; k < 4; ++k)
            Put16(o, t[k][n]);
    }
    return o;
}

Files Sums(const DrawList& draws)
{
    // There are two histograms of the six-number sums, one per draw, indexed by the sum. Index 0
    // is never written because the loop below starts at 1.
    std::vector<int> s1(10001, 0), s2(10001, 0);
    for (const DrawRecord& d : draws) {
        s1[static_cast<size_t>(d.sum[0])]++;
        s2[static_cast<size_t>(d.sum[1])]++;
    }
    Files f;
    std::map<int, long long> classes;
    for (int s = 1; s <= 10000; ++s) {
        if (s1[static_cast<size_t>(s)] == 0 && s2[static_cast<size_t>(s)] == 0)
            continue;
        Put16(f.records, s);
        Put16(f.records, s1[static_cast<size_t>(s)]);
        Put16(f.records, s2[static_cast<size_t>(s)]);
        classes[s1[static_cast<size_t>(s)] + s2[static_cast<size_t>(s)]]++;
    }
    ClassLines(f.classes, classes, "%3lld %14lld");
    return f;
}

QByteArray Areas(int size, const DrawList& draws, const QByteArray& previous)
{
    // The number of areas is 49.1/size rounded: size 2 gives 25, 5 gives 10, 7 gives 7 and 10
    // gives 5, matching the table used by the check below.
    const int areas = static_cast<int>(std::nearbyint(49.1 / size));
    int cnt[26] = {};
    // All 14 slots are counted, additional numbers included and zeros excepted. Number x falls in
    // area (x − 1)/size + 1, so 49 with size 2 lands in area 25.
    for (const DrawRecord& d : draws)
        for (int p = 0; p < 14; ++p)
            if (d.c[static_cast<size_t>(p)] != 0)
                cnt[(d.c[static_cast<size_t>(p)] - 1) / size + 1]++;
    // The file holds 47 slots of (size, area, count), each stored as three 16-bit values. 25 + 10
    // + 7 + 5 = 47, which is room for every area of all four sizes.
    int slot[47][3] = {};
    if (previous.size() == 47 * 6) {
        bool ok = true;
        for (int i = 0; i < 47; ++i)
            for (int k = 0; k < 3; ++k)
                slot[i][k] = static_cast<int16_t>(static_cast<uint8_t>(previous[i * 6 + 2 * k])
                    | static_cast<uint8_t>(previous[i * 6 + 2 * k + 1]) << 8);
        // A slot that is all zero is free. Any other slot must name a known size, an area within
        // that size and a count not below 0, or the whole table is discarded.
        for (int i = 0; i < 47; ++i) {
            const int s = slot[i][0];
            const bool empty = s == 0 && slot[i][1] == 0 && slot[i][2] == 0;
            const int n = s == 2 ? 25 : s == 5 ? 10 : s == 7 ? 7 : s == 10 ? 5 : 0;
            if (!empty && (n == 0 || slot[i][1] < 1 || slot[i][1] > n || slot[i][2] < 0))
                ok = false;
        }
        if (!ok)
            std::fill(&slot[0][0], &slot[0][0] + 47 * 3, 0);
    }
    // Each area takes the first slot that either already holds it or is free. The order in which
    // the sizes are first computed therefore fixes where each size's areas sit in the file.
    for (int k = 1; k <= areas; ++k)
        for (int i = 0; i < 47; ++i)
            if ((slot[i][0] == size && slot[i][1] == k) || slot[i][0] == 0) {
                slot[i][0] = size;
                slot[i][1] = k;
                slot[i][2] = cnt[k];
                break;
            }
    QByteArray o;
    for (int i = 0; i < 47; ++i)
        for (int k = 0; k < 3; ++k)
            Put16(o, slot[i][k]);
    return o;
}

} // namespace soracle
