/*
 * Produces the expected contents of the 5 ze 40 statistics files from a DrawList held newest
 * first, so the tests can compare them with what the engine writes. SingleNumbers is fed each draw
 * with a 1-based index through add, then finish turns its working values into gaps, Rozdíl and the
 * four rank columns via RankValues; both Numbers and ChosenNumbers build on it. The tuple and sum
 * builders return a Files pair: fixed-size binary records plus text lines of frequency classes in
 * ascending count order. Areas merges its slots into the previous file's contents. RandomHistoryZ
 * supplies reproducible histories for all of them.
 */
#pragma once
// Straightforward versions of the 5 ze 40 statistics loops, kept beside the tests as an oracle:
// count tables indexed by the numbers for pairs and triples, the quadruples and quintuples
// collected as lists of occurrences and merged by comparing each surviving entry with every later
// one, the area slots filled one by one, the own analysis in one pass with its hit counter, and
// the file records encoded byte by byte here. The engine's fast code must write the same bytes.
// Where the engine mends a fault the oracle follows it: lists and classes are not capped, Rozdíl
// and Zas are held to 255 and the points score tests the stored byte, a damaged "ZVysk.dat" is
// replaced whole, and Odchylka is the square root of the mean squared difference.
#include "common/DrawCache.h"
#include "platform/Dates.h"
#include "support/OracleFrame.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <random>
#include <vector>

namespace zoracle
{

using oracle::Line;
using oracle::Put16;
using oracle::Put8;
using oracle::Term;

/// Random 5 ze 40 history of n draws, newest first, on Sundays going back from 11 January 2026:
/// five distinct ascending numbers of 1..40 and their sum. One draw in repeatEvery (0: none)
/// repeats the numbers of an earlier drawn one, so that quintuples and quadruples recur.
inline DrawList RandomHistoryZ(int n, unsigned seed, int repeatEvery = 0)
{
    // A fixed seed gives the same history on every run, so expectations computed from it stay
    // stable.
    std::mt19937 rng(seed);
    DrawList draws(static_cast<size_t>(n));
    QDate day(2026, 1, 11);
    std::vector<int> pool(40);
    // Draws are built from the oldest (index n-1) towards the newest, so a repeat can copy a draw
    // that is already filled in while the list keeps its newest-first order.
    for (int i = n - 1; i >= 0; --i) {
        DrawRecord& d = draws[static_cast<size_t>(i)];
        // The oldest draw never repeats because nothing older exists to copy; rng() is consumed
        // for the decision only when a repeat is possible.
        if (repeatEvery > 0 && i + 1 < n && static_cast<int>(rng() % static_cast<unsigned>(repeatEvery)) == 0) {
            // The copy source lies 1 to 20 draws further back, limited by how many older draws
            // exist: for i = n-2 the range is min(1, 20) = 1, so only the oldest draw can be
            // copied.
            const size_t from = static_cast<size_t>(i + 1) + rng() % static_cast<unsigned>(std::min(n - i - 1, 20));
            d.c = draws[from].c;
        } else {
            for (int k = 0; k < 40; ++k)
                pool[static_cast<size_t>(k)] = k + 1;
            // Shuffling all 40 and sorting the first five gives five distinct numbers in ascending
            // order, which the tuple tables rely on when they index only a < b < c.
            std::shuffle(pool.begin(), pool.end(), rng);
            std::sort(pool.begin(), pool.begin() + 5);
            for (int k = 0; k < 5; ++k)
                d.c[static_cast<size_t>(k)] = static_cast<uint8_t>(pool[static_cast<size_t>(k)]);
        }
        // The sum is recomputed for copied draws too, so it always matches the five numbers.
        int sum = 0;
        for (int k = 0; k < 5; ++k)
            sum += d.c[static_cast<size_t>(k)];
        d.sum[0] = static_cast<int16_t>(sum);
    }
    // Dates are set after the loop: index 0 gets the start day and each older draw is seven days
    // earlier.
    for (int i = 0; i < n; ++i)
        draws[static_cast<size_t>(i)].datum = DateToDays(day.addDays(-7 * i));
    return draws;
}

// ---- single numbers and the points score ----

/// The bubble sort and the walk from the largest value down.
inline void RankValues(const int16_t* values, int criterion, uint8_t ranks[40][4])
{
    // The walk starts at a[39], the largest value after the sort, so place p reads a[40-p].
    const auto a = oracle::ExchangeSorted<40>(values);
    int groupPlace = 1;
    for (int p = 1; p <= 40; ++p) {
        const oracle::NumberValue& e = a[40 - p];
        // Equal values share the place of the first of their group: if the two largest values are
        // tied, both get place 1.
        if (p == 1 || e.v != a[41 - p].v)
            groupPlace = p;
        // Only criterion 3 (Rozdíl) keeps the place itself; the others store 41 minus it, so the
        // largest Četnost, Nepadlo or Za sebou scores 40 and the largest Rozdíl scores 1.
        ranks[e.num - 1][criterion - 1] = static_cast<uint8_t>(criterion == 3 ? groupPlace : 41 - groupPlace);
    }
}

/// The working values of the 40 numbers, updated draw by draw.
struct SingleNumbers {
    // Every array is indexed by the number 1..40 and index 0 is unused, which is why finish passes
    // each array to RankValues as pointer + 1.
    int16_t cet[41] = {}, nep[41], minGap[41], maxGap[41], last[41], previous[41] = {}, run[41] = {}, zas[41] = {},
            rozdil[41] = {};
    SingleNumbers()
    {
        for (int n = 1; n <= 40; ++n) {
            // -1 marks a number not drawn yet; 1000 and -5 are sentinels that the first real gap
            // replaces.
            nep[n] = -1;
            minGap[n] = 1000;
            maxGap[n] = -5;
            last[n] = 1;
        }
    }
    void add(int i, const DrawRecord& d)
    {
        for (int p = 0; p < 5; ++p) {
            const int n = d.c[static_cast<size_t>(p)];
            cet[n]++;
            // Nep counts the newer draws before the first hit: a hit in the newest draw (i = 1)
            // gives 0.
            if (nep[n] == -1)
                nep[n] = static_cast<int16_t>(i - 1);
            // Before the first hit last holds 1, so a first hit at i = 5 yields a gap of 3 while
            // Nep is 4; the newest draw always counts a gap of 0.
            int16_t gap = static_cast<int16_t>(i - last[n] - 1);
            if (i == 1)
                gap = 0;
            if (gap < minGap[n])
                minGap[n] = gap;
            if (gap >= maxGap[n])
                maxGap[n] = gap;
            last[n] = static_cast<int16_t>(i);
            // previous starts at 0, so a hit in the newest draw already counts as a run of 1; each
            // further consecutive draw adds one, and Zas keeps the longest run.
            if (previous[n] == i - 1) {
                run[n]++;
                if (run[n] > zas[n])
                    zas[n] = run[n];
            } else {
                run[n] = 0;
            }
            previous[n] = static_cast<int16_t>(i);
        }
    }
    void finish(int N, uint8_t ranks[40][4])
    {
        for (int n = 1; n <= 40; ++n) {
            // tail is the number of draws older than the number's oldest hit, treated as a closing
            // gap at the end of the period.
            const int16_t tail = static_cast<int16_t>(N - last[n]);
            // A number never drawn gets Nep N, minimum gap 0 and maximum gap N, so its Rozdíl is
            // N.
            if (nep[n] == -1) {
                minGap[n] = 0;
                maxGap[n] = static_cast<int16_t>(N);
                nep[n] = static_cast<int16_t>(N);
            } else if (tail < minGap[n]) {
                minGap[n] = tail;
            } else if (tail >= maxGap[n]) {
                maxGap[n] = tail;
            }
            rozdil[n] = static_cast<int16_t>(maxGap[n] - minGap[n]);
            // Rozdíl is raised to Nep whenever Nep is larger, so it is never below it.
            if (nep[n] > rozdil[n])
                rozdil[n] = nep[n];
        }
        // Ranks are taken only once all four value arrays are final; each call fills one rank
        // column.
        RankValues(cet + 1, 1, ranks);
        RankValues(nep + 1, 2, ranks);
        RankValues(rozdil + 1, 3, ranks);
        RankValues(zas + 1, 4, ranks);
    }
};

// Each number yields a 10-byte record: number, a zero byte, Nep (16-bit), Rozdíl and Zas as bytes
// held to 255, Četnost (16-bit) and points (16-bit).
inline QByteArray Numbers(const DrawList& draws, int wc, int wn, int wz, int wr)
{
    SingleNumbers s;
    const int N = static_cast<int>(draws.size());
    for (int i = 1; i <= N; ++i)
        s.add(i, draws[static_cast<size_t>(i - 1)]);
    uint8_t ranks[40][4];
    s.finish(N, ranks);
    QByteArray o;
    for (int n = 1; n <= 40; ++n) {
        const int rb = s.rozdil[n] > 255 ? 255 : s.rozdil[n];
        Put8(o, n);
        Put8(o, 0);
        Put16(o, s.nep[n]);
        Put8(o, rb);
        Put8(o, s.zas[n] > 255 ? 255 : s.zas[n]);
        Put16(o, s.cet[n]);
        const uint8_t* r = ranks[n - 1];
        int16_t body;
        // The Rozdíl term is added only when the stored byte, the Četnost and its weight wr are
        // all nonzero; the weights pair with the rank columns as wc for Četnost, wn for Nepadlo,
        // wr for Rozdíl and wz for Za sebou.
        if (rb != 0 && s.cet[n] != 0 && wr != 0)
            body = static_cast<int16_t>(Term(r[0], wc) + Term(r[1], wn) + Term(r[2], wr) + Term(r[3], wz));
        else
            body = static_cast<int16_t>(Term(r[0], wc) + Term(r[1], wn) + Term(r[3], wz));
        Put16(o, body);
    }
    return o;
}

// ---- tuples and sums ----

struct Files {
    QByteArray records;
    QByteArray classes;
};

// Yields 780 records of 6 bytes in a < b order, each holding the count and the index of the newest
// draw with the pair, or the draw count when never drawn.
inline Files Pairs(const DrawList& draws)
{
    const int dni = static_cast<int>(draws.size());
    // The static tables are reset on every call; newest starts at the draw count, which doubles as
    // the not-yet-seen mark.
    static int count[41][41], newest[41][41];
    for (int a = 0; a <= 40; ++a)
        for (int b = 0; b <= 40; ++b) {
            count[a][b] = 0;
            newest[a][b] = dni;
        }
    for (int j = 0; j < dni; ++j) {
        const auto& c = draws[static_cast<size_t>(j)].c;
        for (int p = 0; p < 5; ++p)
            for (int q = p + 1; q < 5; ++q) {
                const int a = c[static_cast<size_t>(p)], b = c[static_cast<size_t>(q)];
                count[a][b]++;
                // Draws run newest first, so the first index stored is that of the newest draw
                // holding the pair.
                if (newest[a][b] == dni)
                    newest[a][b] = j;
            }
    }
    Files f;
    std::map<long long, long long> classes;
    long long never = 0;
    for (int a = 1; a <= 39; ++a)
        for (int b = a + 1; b <= 40; ++b) {
            Put8(f.records, a);
            Put8(f.records, b);
            Put16(f.records, count[a][b]);
            Put16(f.records, count[a][b] == 0 ? dni : newest[a][b]);
            if (count[a][b] == 0)
                never++;
            else
                classes[count[a][b]]++;
        }
    // The class 0 line of never-drawn pairs comes first and only when there are any; std::map
    // keeps the other classes in ascending count order.
    if (never > 0)
        Line(f.classes, "%4lld %14lld", 0, never);
    for (const auto& [k, n] : classes)
        Line(f.classes, "%4lld %14lld", k, n);
    return f;
}

inline Files Triples(const DrawList& draws)
{
    // Each three characters name one of the ten position triples of a five-number draw.
    static const char* groups = "123124125134135145234235245345";
    const int dni = static_cast<int>(draws.size());
    static int count[41][41][41], newest[41][41][41];
    for (int a = 0; a <= 40; ++a)
        for (int b = 0; b <= 40; ++b)
            for (int c = 0; c <= 40; ++c) {
                count[a][b][c] = 0;
                newest[a][b][c] = dni;
            }
    for (int j = 0; j < dni; ++j) {
        const auto& c = draws[static_cast<size_t>(j)].c;
        for (int g = 0; g < 10; ++g) {
            const int x = c[static_cast<size_t>(groups[3 * g] - '1')],
                      y = c[static_cast<size_t>(groups[3 * g + 1] - '1')],
                      z = c[static_cast<size_t>(groups[3 * g + 2] - '1')];
            count[x][y][z]++;
            if (newest[x][y][z] == dni)
                newest[x][y][z] = j;
        }
    }
    Files f;
    std::map<long long, long long> classes;
    long long never = 0;
    // 9880 records of 8 bytes: the three numbers, a zero pad byte, count and newest index; the
    // class lines are one column wider than for pairs.
    for (int a = 1; a <= 38; ++a)
        for (int b = a + 1; b <= 39; ++b)
            for (int c = b + 1; c <= 40; ++c) {
                Put8(f.records, a);
                Put8(f.records, b);
                Put8(f.records, c);
                Put8(f.records, 0);
                Put16(f.records, count[a][b][c]);
                Put16(f.records, count[a][b][c] == 0 ? dni : newest[a][b][c]);
                if (count[a][b][c] == 0)
                    never++;
                else
                    classes[count[a][b][c]]++;
            }
    if (never > 0)
        Line(f.classes, "%4lld %15lld", 0, never);
    for (const auto& [k, n] : classes)
        Line(f.classes, "%4lld %15lld", k, n);
    return f;
}

// count starts at 1 for the entry's own occurrence; index is the draw index where it was seen.
struct Entry {
    uint8_t n[5] = {};
    int count = 1;
    int index = 0;
};

/// The quadratic merge: each entry whose count is not 0 takes one from every later equal entry,
/// which then counts 0; then it is written.
inline Files MergeList(std::vector<Entry>& list, int k)
{
    Files f;
    std::map<long long, long long> classes;
    for (size_t i = 0; i < list.size(); ++i) {
        Entry& e = list[i];
        // Entries already absorbed by an earlier equal one, and entries whose first number is 0,
        // write nothing.
        if (e.count == 0 || e.n[0] == 0)
            continue;
        // The first of equal entries in list order survives, so its index is the newest draw:
        // equal quintuples at indices 2, 7 and 30 give one record with count 3 and index 2.
        for (size_t j = i + 1; j < list.size(); ++j)
            if (std::equal(e.n, e.n + k, list[j].n)) {
                e.count++;
                list[j].count = 0;
            }
        for (int m = 0; m < k; ++m)
            Put8(f.records, e.n[m]);
        // Quintuple records get a zero pad byte and take 10 bytes; quadruple records take 8.
        if (k == 5)
            Put8(f.records, 0);
        Put16(f.records, e.count);
        Put16(f.records, e.index);
        classes[e.count]++;
    }
    // Unlike pairs and triples there is no class 0 line, since only tuples that occurred are
    // listed.
    for (const auto& [c, n] : classes)
        Line(f.classes, "%4lld %15lld", c, n);
    return f;
}

inline Files Quadruples(const DrawList& draws)
{
    // Five groups of four positions, each leaving out one of the five.
    static const char* groups = "12341235124513452345";
    std::vector<Entry> list;
    for (size_t j = 0; j < draws.size(); ++j)
        for (int g = 0; g < 5; ++g) {
            Entry e;
            for (int m = 0; m < 4; ++m)
                e.n[m] = draws[j].c[static_cast<size_t>(groups[4 * g + m] - '1')];
            e.index = static_cast<int>(j);
            list.push_back(e);
        }
    return MergeList(list, 4);
}

inline Files Quintuples(const DrawList& draws)
{
    std::vector<Entry> list;
    for (size_t j = 0; j < draws.size(); ++j) {
        Entry e;
        std::copy(draws[j].c.begin(), draws[j].c.begin() + 5, e.n);
        e.index = static_cast<int>(j);
        list.push_back(e);
    }
    return MergeList(list, 5);
}

inline Files Sums(const DrawList& draws)
{
    // Only sums of 1..10000 are counted; a 4-byte record (sum, count) is written for each sum that
    // occurs, in ascending sum order.
    std::vector<int> count(10001, 0);
    for (const DrawRecord& d : draws)
        if (d.sum[0] >= 1 && d.sum[0] <= 10000)
            count[static_cast<size_t>(d.sum[0])]++;
    Files f;
    std::map<long long, long long> classes;
    for (int s = 1; s <= 10000; ++s)
        if (count[static_cast<size_t>(s)] > 0) {
            Put16(f.records, s);
            Put16(f.records, count[static_cast<size_t>(s)]);
            classes[count[static_cast<size_t>(s)]]++;
        }
    for (const auto& [k, n] : classes)
        Line(f.classes, "%4lld %14lld", k, n);
    return f;
}

// ---- areas ----

inline QByteArray Areas(int size, const DrawList& draws, const QByteArray& previous)
{
    // A number's area is (num-1)/size + 1: with size 8, number 9 falls in area 2; index 0 stays
    // unused.
    int counter[21] = {};
    for (const DrawRecord& d : draws)
        for (int p = 0; p < 5; ++p)
            counter[(d.c[static_cast<size_t>(p)] - 1) / size + 1]++;
    // 39 slots hold every area of every size exactly: 40/2 + 40/5 + 40/8 + 40/10 + 40/20 = 20 + 8
    // + 5 + 4 + 2 = 39.
    int slot[39][3] = {};
    // The previous contents are used only when they hold exactly 39 slots of three 16-bit values;
    // otherwise all slots start empty.
    if (previous.size() == 39 * 6) {
        bool ok = true;
        for (int i = 0; i < 39; ++i)
            for (int k = 0; k < 3; ++k)
                slot[i][k] = static_cast<int16_t>(static_cast<uint8_t>(previous[i * 6 + 2 * k])
                    | static_cast<uint8_t>(previous[i * 6 + 2 * k + 1]) << 8);
        for (int i = 0; i < 39; ++i) {
            const int s = slot[i][0];
            const bool empty = s == 0 && slot[i][1] == 0 && slot[i][2] == 0;
            const bool known = s == 2 || s == 5 || s == 8 || s == 10 || s == 20;
            // A slot is valid when all three values are 0, or when it names a known size, an area
            // of 1..40/size and a count of at least 0; one bad slot clears the whole table.
            if (!empty && (!known || slot[i][1] < 1 || slot[i][1] > 40 / s || slot[i][2] < 0))
                ok = false;
        }
        if (!ok)
            std::fill(&slot[0][0], &slot[0][0] + 39 * 3, 0);
    }
    for (int k = 1; k <= 40 / size; ++k)
        for (int i = 0; i < 39; ++i)
            if ((slot[i][0] == size && slot[i][1] == k) || slot[i][0] == 0) {
                slot[i][0] = size;
                slot[i][1] = k;
                slot[i][2] = counter[k];
                break;
            }
    QByteArray o;
    for (int i = 0; i < 39; ++i)
        for (int k = 0; k < 3; ++k)
            Put16(o, slot[i][k]);
    return o;
}

// ---- statistics of chosen numbers ----

struct ChosenRow {
    double v[7] = {}; // Četnost, Nepadlo, Průměr, Rozdíl, Odchylka, Za sebou, Body
};
struct Chosen {
    ChosenRow set;
    std::vector<ChosenRow> rows;
    QStringList lines;
};

inline QString DateLine(double datum)
{
    // datum counts days from the QDate base built here; dates of 8, 9 or 10 characters are padded
    // with 16, 14 or 12 spaces.
    const QString t = QDate(1899, 12, 30).addDays(static_cast<qint64>(datum)).toString(QStringLiteral("d.M.yyyy"));
    return t + QString(t.size() == 8 ? 16 : t.size() == 9 ? 14 : 12, QLatin1Char(' '));
}

// Walks the draws newest first, counting for each chosen number its hits and the gaps between
// them, and for the whole set the draws between draws that hold all chosen numbers; out.lines gets
// one line per such draw with its date and the gap that led to it.
inline Chosen ChosenNumbers(const DrawList& draws, const std::vector<int>& num, int wc, int wn, int wz, int wr)
{
    const int count = static_cast<int>(num.size());
    const int N = static_cast<int>(draws.size());
    Chosen out;
    SingleNumbers s;
    std::vector<std::vector<int>> gaps(5);
    int lastIndex[5] = {}, cet[5] = {}, nep[5] = { -1, -1, -1, -1, -1 };
    int runningMax = -1, setMinimum = 1000, setCounter = 0, d = 0, sum = 0;
    std::vector<int> lineGaps;
    for (int k = 0; k < N; ++k) {
        const DrawRecord& r = draws[static_cast<size_t>(k)];
        s.add(k + 1, r);
        // The first line is dated one day after the newest draw and receives the gap before the
        // newest set hit.
        if (k == 0)
            out.lines << DateLine(r.datum + 1);
        int hits = 0;
        for (int c = 0; c < count; ++c)
            for (int p = 0; p < 5; ++p) {
                if (r.c[static_cast<size_t>(p)] == num[static_cast<size_t>(c)]) {
                    cet[c]++;
                    // A gap counts the draws since the previous hit: hits at k = 0 and k = 3 push
                    // 0 and 2.
                    gaps[static_cast<size_t>(c)].push_back(k == 0 ? 0 : k - lastIndex[c]);
                    lastIndex[c] = k + 1;
                    if (nep[c] == -1)
                        nep[c] = k;
                    hits++;
                }
                // hits reaches count only when every chosen number appears in this draw; the
                // pending line is then closed with d, and a new line opens with this draw's date.
                if (hits == count) {
                    setCounter++;
                    if (d > runningMax)
                        runningMax = d;
                    hits = 0;
                    // A set hit in the newest draw counts as d + 1, that is 1, for the minimum.
                    setMinimum = std::min(setMinimum, k == 0 ? d + 1 : d);
                    out.lines.last() += QString::number(d);
                    // Only the very first closed line is marked with xxx.
                    if (out.lines.size() == 1)
                        out.lines.last() += QStringLiteral("    xxx");
                    lineGaps.push_back(d);
                    out.lines << DateLine(r.datum);
                    sum += d;
                    // Setting d to -1, with the d++ below, restarts the count at 0 after this
                    // draw.
                    d = -1;
                }
            }
        d++;
    }
    uint8_t ranks[40][4];
    s.finish(N, ranks);
    // A final gap per number counts the draws after its oldest hit; a number never drawn gets N,
    // so no gap list is empty.
    for (int c = 0; c < count; ++c)
        gaps[static_cast<size_t>(c)].push_back(N - lastIndex[c]);
    // The last line gets the draws after the oldest set hit, so lineGaps holds S + 1 values.
    out.lines.last() += QString::number(d);
    if (out.lines.size() == 1)
        out.lines.last() += QStringLiteral("    xxx");
    lineGaps.push_back(d);
    sum += d;

    const int S = setCounter;
    double* v = out.set.v;
    v[0] = S;
    // The set's Nepadlo is the gap before its newest hit, or the whole period when it was never
    // hit.
    v[1] = lineGaps[0];
    if (S > 0) {
        // Mean and deviation divide by S + 1, the number of gaps; Rozdíl uses only the gaps that
        // ended in a hit, not the final one.
        v[2] = double(sum) / (S + 1);
        v[3] = runningMax - setMinimum;
        double sq = 0;
        for (int g : lineGaps)
            sq += (g - v[2]) * (g - v[2]);
        v[4] = std::sqrt(sq / (S + 1));
    }
    // Za sebou is the longest run of zero gaps, that is of consecutive draws that all hold the
    // set.
    int run = 0;
    for (int g : lineGaps) {
        run = g == 0 ? run + 1 : 0;
        v[5] = std::max(v[5], double(run));
    }
    for (int c = 0; c < count; ++c) {
        const std::vector<int>& e = gaps[static_cast<size_t>(c)];
        ChosenRow row;
        double* w = row.v;
        w[0] = cet[c];
        // A number never drawn keeps Nep -1 here.
        w[1] = nep[c];
        double total = 0;
        for (int g : e)
            total += g;
        w[2] = total / double(e.size());
        w[3] = *std::max_element(e.begin(), e.end()) - *std::min_element(e.begin(), e.end());
        double sq = 0;
        for (int g : e)
            sq += (g - w[2]) * (g - w[2]);
        w[4] = std::sqrt(sq / double(e.size()));
        int zeros = 0;
        for (int g : e) {
            zeros = g == 0 ? zeros + 1 : 0;
            w[5] = std::max(w[5], double(zeros));
        }
        const uint8_t* rk = ranks[num[static_cast<size_t>(c)] - 1];
        int body = Term(rk[0], wc) + Term(rk[1], wn) + Term(rk[3], wz);
        // Here the Rozdíl term depends on this number's own gap range rather than on a stored
        // byte.
        if (w[3] > 0 && w[0] != 0 && wr != 0)
            body += Term(rk[2], wr);
        w[6] = body;
        out.rows.push_back(row);
    }
    return out;
}

} // namespace zoracle
