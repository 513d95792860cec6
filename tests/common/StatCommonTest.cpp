// Shared statistics pieces: combination numbering, ranking, points arithmetic, record layouts.
#include "common/DrawCache.h"
#include "common/StatFiles.h"
#include "common/StatNumbers.h"
#include "common/StatSums.h"
#include "common/StatTuples.h"
#include "platform/ProgramFolder.h"
#include "support/TestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <map>
#include <numeric>
#include <random>

namespace
{

TEST(CombinationIndex, NumbersSubsetsInLexicographicOrder)
{
    // For each shape, every k-subset of 1..n is visited in lexicographic order. index() must
    // number them 0, 1, 2 and on, firstWith(x) must give the number of the first subset starting
    // with x, and count() must equal the total.
    for (auto [n, k] : { std::pair { 80, 2 }, { 80, 3 }, { 80, 4 }, { 40, 4 }, { 49, 3 }, { 10, 1 } }) {
        SCOPED_TRACE(testing::Message() << n << " choose " << k);
        const CombinationIndex index(n, k);
        int64_t expected = 0;
        int previousFirst = 0;
        ForEachCombination(n, k, 1, n, [&](const int* xs) {
            if (xs[0] != previousFirst) {
                previousFirst = xs[0];
                EXPECT_EQ(index.firstWith(xs[0]), expected);
            }
            ASSERT_EQ(index.index(xs), expected);
            ++expected;
        });
        EXPECT_EQ(expected, index.count());
    }
    // C(80, 4) = 1581580.
    EXPECT_EQ(CombinationIndex(80, 4).count(), 1581580);
}

TEST(CombinationIndex, EnumerationStopsAfterLastFirstNumber)
{
    int calls = 0;
    int lastFirst = 0;
    // The third and fourth arguments bound the first number, so only subsets starting with 3 or 4
    // are visited: C(77,3) = 73150 of them start with 3 and C(76,3) = 70300 with 4.
    ForEachCombination(80, 4, 3, 4, [&](const int* xs) {
        ++calls;
        lastFirst = xs[0];
    });
    EXPECT_EQ(calls, 77 * 76 * 75 / 6 + 76 * 75 * 74 / 6);
    EXPECT_EQ(lastFirst, 4);
}

/// The walk as written: stable exchange sort ascending, then from the largest with a tie counter.
std::vector<int> LiteralRanks(const std::vector<int>& v, bool reversed, bool zeroBeforeFirst)
{
    // Pairs each value with its position, so the rank can be written back to where the value came
    // from.
    const int n = static_cast<int>(v.size());
    std::vector<std::pair<int, int>> a;
    for (int i = 0; i < n; ++i)
        a.push_back({ v[static_cast<size_t>(i)], i });
    // Only strictly greater neighbours swap, so equal values keep their input order.
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (int i = 0; i + 1 < n; ++i)
            if (a[static_cast<size_t>(i)].first > a[static_cast<size_t>(i + 1)].first) {
                std::swap(a[static_cast<size_t>(i)], a[static_cast<size_t>(i + 1)]);
                swapped = true;
            }
    }
    std::vector<int> ranks(v.size());
    int t = 0;
    int previous = 0;
    for (int p = 1; p <= n; ++p) {
        const auto& e = a[static_cast<size_t>(n - p)];
        // A tie is a value equal to the one before in the walk from the top. With zeroBeforeFirst,
        // the first value counts as tied when it is 0, as if a 0 preceded it.
        const bool tie = p == 1 ? zeroBeforeFirst && e.first == previous : e.first == previous;
        t = tie ? t + 1 : 0;
        previous = e.first;
        // The tie counter lifts each tied value back to the rank of the first of its group: with n
        // = 80, two equal top values both get 80 + 1 − 1 + 0 = 80 and 80 + 1 − 2 + 1 = 80.
        // Reversed ranks count from 1 the same way.
        ranks[static_cast<size_t>(e.second)] = reversed ? p - t : n + 1 - p + t;
    }
    return ranks;
}

TEST(RankOrder, MatchesTheLiteralWalkOnRandomAndTiedValues)
{
    // A fixed seed makes every round reproducible.
    std::mt19937 rng(7);
    for (int round = 0; round < 200; ++round) {
        const int size = round % 3 == 0 ? 49 : 80;
        const int spread = 1 + round % 12;
        std::vector<int> v(static_cast<size_t>(size));
        for (int& x : v)
            x = static_cast<int>(rng() % static_cast<unsigned>(spread)) * (round % 5 == 0 ? 1 : 7);
        for (bool reversed : { false, true })
            for (bool zero : { false, true })
                ASSERT_EQ(RankOrder(v, reversed, zero), LiteralRanks(v, reversed, zero))
                    << "round " << round << " reversed " << reversed << " zero " << zero;
    }
}

TEST(RankOrder, TiesShareTheRankOfTheLarger)
{
    std::vector<int> v(80, 1);
    v[4] = 10;
    v[9] = 10;
    v[2] = 8;
    // The two 10s share rank 80; the 8 comes third in the walk and gets 78, and the run of 1s
    // starts at 77.
    const auto ranks = RankOrder(v, false);
    EXPECT_EQ(ranks[4], 80);
    EXPECT_EQ(ranks[9], 80);
    EXPECT_EQ(ranks[2], 78);
    EXPECT_EQ(ranks[0], 77);
    const auto reversed = RankOrder(v, true);
    EXPECT_EQ(reversed[4], 1);
    EXPECT_EQ(reversed[9], 1);
    EXPECT_EQ(reversed[2], 3);
    EXPECT_EQ(reversed[0], 4);

    const std::vector<int> equal(80, 5);
    for (int r : RankOrder(equal, false))
        EXPECT_EQ(r, 80);
    for (int r : RankOrder(equal, true))
        EXPECT_EQ(r, 1);
    // Sportka's walk starts after a virtual 0: all zeros rank one above the count (reversed: 0).
    const std::vector<int> zeros(49, 0);
    // With the virtual 0, the first zero already counts as a tie: 49 + 1 − 1 + 1 = 50, and
    // reversed 1 − 1 = 0.
    for (int r : RankOrder(zeros, false, true))
        EXPECT_EQ(r, 50);
    for (int r : RankOrder(zeros, true, true))
        EXPECT_EQ(r, 0);
}

TEST(PointsTerm, ExtendedArithmeticRoundsAsPinned)
{
    // The term is rank × weight / 10: 3 × 95 = 285 gives 28.5 and is pinned at 29, 5 × 25 gives
    // 12.5 → 12, 1 × 45 gives 4.5 → 4, 21 × 25 gives 52.5 and is pinned at 53.
    EXPECT_EQ(PointsTerm(3, 95), 29);
    EXPECT_EQ(PointsTerm(5, 1), 0);
    EXPECT_EQ(PointsTerm(5, 25), 12);
    EXPECT_EQ(PointsTerm(1, 45), 4);
    EXPECT_EQ(PointsTerm(21, 25), 53);
    EXPECT_EQ(PointsTerm(13, 5), 7);
    EXPECT_EQ(PointsTerm(80, 30), 240);
    // Over ranks 1..40 and weights 0..100 exactly these halves round up past an even neighbour.
    const std::vector<std::pair<int, int>> up { { 3, 95 }, { 9, 65 }, { 13, 5 }, { 13, 45 }, { 13, 65 }, { 13, 85 },
        { 21, 5 }, { 21, 25 }, { 21, 45 }, { 21, 65 }, { 21, 85 }, { 29, 85 }, { 31, 15 }, { 31, 35 }, { 31, 55 },
        { 31, 75 } };
    for (int r = 1; r <= 40; ++r)
        for (int w = 0; w <= 100; ++w) {
            // Rounds rank × weight / 10 half to even from the exact tenfold product; only the
            // pairs listed in `up` must come out one higher.
            const int exact10 = r * w; // ten times the exact product
            int even = exact10 / 10;
            if (exact10 % 10 > 5 || (exact10 % 10 == 5 && even % 2 == 1))
                ++even;
            const bool isUp = std::find(up.begin(), up.end(), std::pair { r, w }) != up.end();
            ASSERT_EQ(PointsTerm(r, w), isUp ? even + 1 : even) << r << ", " << w;
        }
}

TEST(PointsScore, DefaultWeightsAndTheDifferenceTerm)
{
    const PointsWeights defaults;
    const std::array<uint8_t, 4> top { 80, 80, 80, 17 };
    // 80 at weight 30 gives 240 and 80 at 45 gives 360. The third value, at 25, is the difference
    // term and adds 200, so the sum is 800; without it the sum is 600. The fourth value adds
    // nothing in these cases.
    EXPECT_EQ(PointsScore(top, 5, 3, defaults), 800);
    // No difference term when the stored difference, Čet or its weight is 0.
    EXPECT_EQ(PointsScore(top, 0, 3, defaults), 600);
    EXPECT_EQ(PointsScore(top, 5, 0, defaults), 600);
    EXPECT_EQ(PointsScore(top, 5, 3, PointsWeights { 30, 45, 0, 0 }), 600);
    // 40 × 30 / 10 = 120, 1 × 45 / 10 = 4.5 → 4, 21 × 25 / 10 = 52.5 → 53.
    EXPECT_EQ(PointsScore({ 40, 1, 21, 9 }, 1, 1, defaults), 120 + 4 + 53);
}

TEST(AverageGap, RoundsToHundredthsHalfToEven)
{
    // The first argument is divided by the second plus one: 12 / 1 = 12, 10 / 3 → 3.33, 2 / 3 →
    // 0.67, 1 / 8 = 0.125 → 0.12, 3 / 8 = 0.375 → 0.38.
    EXPECT_FLOAT_EQ(AverageGap(12, 0), 12.0f);
    EXPECT_FLOAT_EQ(AverageGap(10, 2), 3.33f);
    EXPECT_FLOAT_EQ(AverageGap(2, 2), 0.67f);
    EXPECT_EQ(AverageGap(1, 7), static_cast<float>(12.0L * 0.01L)); // 0.125 → 12 (half to even)
    EXPECT_EQ(AverageGap(3, 7), static_cast<float>(38.0L * 0.01L)); // 0.375 → 38
}

TEST(StatFiles, RecordLayoutsFieldByField)
{
    QByteArray n;
    AppendNumberStat(n, { 7, 300, 999, 4, 2.5f, -2, 800 });
    ASSERT_EQ(n.size(), NumberStatRecordSize);
    EXPECT_EQ(n.toHex(), QByteArray("07002c01ff04000000002040feff2003"));
    const auto back = DecodeNumberStats(n);
    ASSERT_EQ(back.size(), 1u);
    // A difference of 999 does not fit the record's field and comes back as 255, while the points
    // value of 800 survives intact.
    EXPECT_EQ(back[0].rozdil, 255);
    EXPECT_EQ(back[0].body, 800);

    const struct {
        int k;
        TupleStatRecord r;
        const char* hex;
    } tuples[] = {
        { 2, { { 1, 80 }, 601, 300 }, "015059022c01" },
        { 3, { { 1, 2, 3 }, 300, 7 }, "010203002c010700" },
        { 4, { { 77, 78, 79, 80 }, 300, 12 }, "4d4e4f502c010c00" },
    };
    for (const auto& t : tuples) {
        QByteArray out;
        // Each tuple record holds its k numbers followed by the two counts, so its length grows
        // with k.
        AppendTupleStat(out, t.k, t.r);
        EXPECT_EQ(out.toHex(), QByteArray(t.hex)) << t.k;
        const TupleStatRecord back = DecodeTupleStat(out.constData(), t.k);
        EXPECT_EQ(back.cet, t.r.cet);
        EXPECT_EQ(back.nep, t.r.nep);
    }

    QByteArray rep;
    AppendRepeat(rep, { 40001, 3, QStringLiteral("1,22,80") });
    ASSERT_EQ(rep.size(), RepeatRecordSize);
    // The repeat record's text part follows its first eight bytes: the count, the text length and
    // the text.
    EXPECT_EQ(rep.mid(8, 9),
        QByteArray("\x03\x07"
                   "1,22,80"));
    EXPECT_EQ(DecodeRepeats(rep)[0].cisla, QStringLiteral("1,22,80"));

    QByteArray sum;
    AppendSum(sum, { 810, 3 });
    EXPECT_EQ(sum.toHex(), QByteArray("2a030300"));
}

TEST(StatFiles, ClassLines)
{
    // With the flag set, a class-0 line carrying the extra value 5 comes first; without it, only
    // the given classes appear.
    EXPECT_EQ(EncodeTupleClasses({ { 1, 190 }, { 1200, 3 } }, 5, true),
        QByteArray("  0               5\r\n  1             190\r\n1200               3\r\n"));
    EXPECT_EQ(EncodeTupleClasses({ { 2, 1 } }, 5, false), QByteArray("  2               1\r\n"));
    EXPECT_EQ(EncodeSumClasses({ { 1, 12 } }), QByteArray("  1             12\r\n"));
    // Classes with a count of 0 are left out, so only the entries at positions 1 and 3 produce
    // lines.
    EXPECT_EQ(
        EncodeRepeatClasses({ 0, 1500, 0, 2 }), QStringLiteral("opak.  1 č.  1500\r\nopak.  3 č.    2\r\n").toUtf8());
    // Splits on CRLF and drops the empty piece after the final line break.
    EXPECT_EQ(ReadClassLines("  1   2\r\n  3   4\r\n"), (QStringList { "  1   2", "  3   4" }));
}

TEST(StatFiles, ZoneSlotsMergeAndRefuseForeignImages)
{
    std::vector<ZoneRecord> zs(ZoneSlotCount);
    // A record whose zone size and zone match an existing slot replaces it; a new pair takes the
    // next free slot. So 40/2 ends as 6 in slot 1 and 20/1 lands in slot 2.
    MergeZoneRecords(zs, { { 40, 1, 70000 }, { 40, 2, 5 } });
    MergeZoneRecords(zs, { { 20, 1, 1 } });
    MergeZoneRecords(zs, { { 40, 2, 6 } });
    EXPECT_EQ(zs[1], (ZoneRecord { 40, 2, 6 }));
    EXPECT_EQ(zs[2], (ZoneRecord { 20, 1, 1 }));
    const QByteArray image = EncodeZoneSlots(zs);
    ASSERT_EQ(image.size(), ZoneSlotCount * ZoneRecordSize);
    EXPECT_EQ(DecodeZoneSlots(image), zs);
    // A shortened image, a zone size that does not exist and a zone number beyond its size's zones
    // are all refused.
    EXPECT_FALSE(DecodeZoneSlots(image.left(300)));
    QByteArray bad = image;
    bad[0] = 3; // no such zone size
    EXPECT_FALSE(DecodeZoneSlots(bad));
    bad = image;
    bad[1] = 3; // size 40 has two zones
    EXPECT_FALSE(DecodeZoneSlots(bad));
}

TEST(DrawCache, LayoutsRoundTripFieldByField)
{
    DrawRecord d;
    d.datum = 36526; // 1.1.2000
    for (int k = 0; k < 20; ++k)
        d.c[static_cast<size_t>(k)] = static_cast<uint8_t>(k * 4 + 1);
    d.sum = { -2, 300 };
    const struct {
        const DrawCacheLayout& layout;
        int firstSum;
    } layouts[] = { { St10CacheLayout, 28 }, { SportkaCacheLayout, 22 }, { Ze40CacheLayout, 14 } };
    for (const auto& l : layouts) {
        const QByteArray bytes = EncodeDrawCache({ d, d }, l.layout);
        ASSERT_EQ(bytes.size(), 2 * l.layout.recordSize);
        EXPECT_EQ(bytes.mid(l.firstSum, 2), QByteArray("\xfe\xff", 2));
        // The numbers start at byte 8 of each record, one byte each, so the last number of each
        // layout sits at 8 + count − 1.
        EXPECT_EQ(static_cast<uint8_t>(bytes[8 + l.layout.numberCount - 1]), (l.layout.numberCount - 1) * 4 + 1);
        const QString path = ProgramFile(QStringLiteral("x.dat"));
        // Three stray bytes after the last full record must not produce a third draw.
        WriteFileAtomically(path, bytes + QByteArray(3, 'z')); // a partial last record is not read
        const DrawList back = ReadDrawCache(path, l.layout);
        ASSERT_EQ(back.size(), 2u);
        EXPECT_EQ(back[1].datum, 36526);
        EXPECT_EQ(back[1].sum[0], -2);
        EXPECT_EQ(back[1].c[static_cast<size_t>(l.layout.numberCount - 1)],
            d.c[static_cast<size_t>(l.layout.numberCount - 1)]);
    }
    EXPECT_EQ(EncodeDrawCache({ d }, St10CacheLayout).toHex().left(16), QByteArray("00000000c0d5e140"));
}

TEST(DrawCache, MismatchedSizeIsDeleted)
{
    const QString path = ProgramFile(QStringLiteral("Data.dat"));
    const struct {
        int bytes;
        int expected;
        bool deleted;
    } cases[] = { { 33, 1, false }, { 64, 1, true }, { 0, 0, false }, { 31, 1, true }, { 96, 3, false } };
    for (const auto& c : cases) {
        WriteFileAtomically(path, QByteArray(c.bytes, '\0'));
        EXPECT_EQ(DeleteMismatchedDrawCache(path, 32, c.expected), c.deleted) << c.bytes;
        EXPECT_EQ(QFile::exists(path), !c.deleted) << c.bytes;
    }
    // A file that does not exist is reported as not deleted.
    EXPECT_FALSE(DeleteMismatchedDrawCache(ProgramFile(QStringLiteral("none.dat")), 32, 1));
}

} // namespace

namespace
{

/// Draws of 5 ascending numbers of 1..40, newest first (the 5 ze 40 shape).
DrawList FiveOfForty(int n, unsigned seed)
{
    std::mt19937 rng(seed);
    DrawList draws(static_cast<size_t>(n));
    std::vector<int> pool(40);
    std::iota(pool.begin(), pool.end(), 1);
    for (DrawRecord& d : draws) {
        // A shuffle followed by sorting the first five gives five different numbers in ascending
        // order, the order the tuple index expects.
        std::shuffle(pool.begin(), pool.end(), rng);
        std::sort(pool.begin(), pool.begin() + 5);
        for (int k = 0; k < 5; ++k)
            d.c[static_cast<size_t>(k)] = static_cast<uint8_t>(pool[static_cast<size_t>(k)]);
    }
    return draws;
}

TEST(CountTuples, OtherGameShapesAgreeWithDirectCounting)
{
    const DrawList draws = FiveOfForty(300, 3);
    const NumberOccurrences occ = IndexOccurrences(draws, 40, 5);
    for (int k = 2; k <= 4; ++k) {
        SCOPED_TRACE(k);
        // Count every k-subset of every draw in a map keyed by the subset; newest = first seen.
        std::map<std::vector<int>, std::pair<uint32_t, uint32_t>> direct;
        for (size_t i = 0; i < draws.size(); ++i)
            for (unsigned mask = 0; mask < 32; ++mask) {
                if (std::popcount(mask) != k)
                    continue;
                std::vector<int> key;
                for (int p = 0; p < 5; ++p)
                    if (mask & (1u << p))
                        key.push_back(draws[i].c[static_cast<size_t>(p)]);
                auto& e = direct[key];
                if (e.first++ == 0)
                    e.second = static_cast<uint32_t>(i);
            }
        const CombinationIndex index(40, k);
        // Counted in two halves by first number, as the passes of the quadruples do.
        std::vector<WideTally> low(static_cast<size_t>(index.firstWith(11)));
        std::vector<WideTally> high(static_cast<size_t>(index.count() - index.firstWith(11)));
        CountTuples(draws, occ, index, 5, 1, 10, low);
        CountTuples(draws, occ, index, 5, 11, 40, high);
        size_t i = 0;
        ForEachCombination(40, k, 1, 40, [&](const int* xs) {
            // The lexicographic walk moves from the first half into the second at the same point
            // where the split was made.
            const WideTally& t = i < low.size() ? low[i] : high[i - low.size()];
            ++i;
            const auto it = direct.find(std::vector<int>(xs, xs + k));
            if (it == direct.end()) {
                EXPECT_EQ(t.count, 0u);
                return;
            }
            EXPECT_EQ(t.count, it->second.first);
            EXPECT_EQ(t.newest, it->second.second);
        });
    }
}

TEST(ComputeNumberStats, FiveOfFortyCountsEveryNumberOnce)
{
    const DrawList draws = FiveOfForty(50, 4);
    const auto stats = ComputeNumberStats(draws, 40, 5);
    int total = 0;
    for (const NumberStat& s : stats) {
        total += s.cet;
        EXPECT_LE(s.nep, 50);
        EXPECT_GE(s.rozdil, s.nep);
    }
    // 50 draws of 5 numbers make 250 occurrences. Each number's nep stays within the 50 draws, and
    // rozdil is never below nep.
    EXPECT_EQ(total, 250);
    // Zones of 8 over 40 numbers make 5 zones, and together they again hold all 250 occurrences.
    const auto zones = ComputeZones(draws, 40, 5, 8);
    ASSERT_EQ(zones.size(), 5u);
    int inZones = 0;
    for (const ZoneRecord& z : zones)
        inZones += z.count;
    EXPECT_EQ(inZones, 250);
}

} // namespace
