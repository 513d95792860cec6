// The statistics engine over a prepared draw cache: every mode against the oracle's bytes, the
// frame's preconditions, and the edge cases of each statistic.
#include "StatFixture.h"
#include "StatOracle.h"

#include "common/StatFiles.h"
#include "common/StatNumbers.h"
#include "platform/ProgramFolder.h"
#include "shell/start/SInit.h"
#include "st10/F_Global.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

namespace
{

class StatEngine : public StatFixture
{
protected:
    /// One random draw repeated on n consecutive days, newest first.
    static DrawList SameDrawRepeated(int n, unsigned seed)
    {
        DrawList same = oracle::RandomHistory(1, seed);
        for (int i = 1; i < n; ++i) {
            // Each copy is one day older than the previous one, so the list stays newest first.
            same.push_back(same[0]);
            same.back().datum = same[0].datum - i;
        }
        return same;
    }
    /// Runs every statistic and compares each file with the oracle.
    void ExpectOracleFiles(bool nepadly)
    {
        // Dni is read before the runs and passed to the oracle, along with the nepadly flag each
        // run uses.
        const int dni = settings.Dni;
        ASSERT_EQ(ComputeGlobalAnalysis(gaNumbers), StatOutcome::Done);
        // The numbers are compared with the oracle at weights 30, 45, 0 and 25.
        EXPECT_EQ(File(NumberStatsFile), oracle::Numbers(draws, 30, 45, 0, 25));
        ASSERT_EQ(ComputeGlobalAnalysis(gaPairs, NoProgress(), nepadly), StatOutcome::Done);
        const auto pairs = oracle::Pairs(draws, dni, nepadly);
        EXPECT_EQ(File(PairStatsFile), pairs.records);
        EXPECT_EQ(File(PairClassesFile), pairs.classes);
        ASSERT_EQ(ComputeGlobalAnalysis(gaTriples, NoProgress(), nepadly), StatOutcome::Done);
        const auto triples = oracle::Triples(draws, dni, nepadly);
        EXPECT_EQ(File(TripleStatsFile), triples.records);
        EXPECT_EQ(File(TripleClassesFile), triples.classes);
        ASSERT_EQ(ComputeQuadruples(NoProgress(), nepadly), StatOutcome::Done);
        const auto quads = oracle::Quadruples(draws, dni, nepadly);
        EXPECT_EQ(File(QuadrupleStatsFile), quads.records);
        EXPECT_EQ(File(QuadrupleClassesFile), quads.classes);
        ASSERT_EQ(ComputeGlobalAnalysis(gaSums), StatOutcome::Done);
        const auto sums = oracle::Sums(draws);
        EXPECT_EQ(File(SumStatsFile), sums.records);
        EXPECT_EQ(File(SumClassesFile), sums.classes);
        ASSERT_EQ(ComputeGlobalAnalysis(gaRepeats), StatOutcome::Done);
        const auto repeats = oracle::Repeats(draws);
        EXPECT_EQ(File(RepeatStatsFile), repeats.records);
        EXPECT_EQ(File(RepeatClassesFile), repeats.classes);
    }
};

TEST_F(StatEngine, RandomHistoriesMatchOracleByteForByte)
{
    const struct {
        int draws;
        unsigned seed;
        bool nepadly;
    } cases[] = { { 1, 1, false }, { 7, 2, true }, { 60, 3, false }, { 150, 4, true }, { 90, 5, false } };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.draws << " draws, seed " << c.seed);
        UseDraws(oracle::RandomHistory(c.draws, c.seed));
        ExpectOracleFiles(c.nepadly);
    }
}

TEST_F(StatEngine, NumbersConfinedToPartOfRangeMatchOracle)
{
    // Numbers 61..80 never drawn: never-drawn tuples, Nep = Dni, three-term points.
    UseDraws(oracle::RandomHistory(40, 11, 60));
    ExpectOracleFiles(true);
}

TEST_F(StatEngine, CountsBeyondOneByteAreKept)
{
    // The same 20 numbers in 300 draws: every triple and quadruple is drawn 300 times.
    UseDraws(SameDrawRepeated(300, 12));
    ExpectOracleFiles(false);
    const QByteArray quads = File(QuadrupleStatsFile);
    // One draw of 20 numbers has C(20,4) = 4845 quadruples, each record 8 bytes; a count of 300
    // does not fit in one byte.
    ASSERT_EQ(quads.size(), 4845 * 8);
    EXPECT_EQ(DecodeTupleStat(quads.constData(), 4).cet, 300);
    EXPECT_EQ(DecodeTupleStat(File(TripleStatsFile).constData(), 3).cet, 300);
}

TEST_F(StatEngine, PairCountsAboveNineHundredNinetyNineKeepTheirClass)
{
    UseDraws(SameDrawRepeated(1001, 13));
    ASSERT_EQ(ComputeGlobalAnalysis(gaPairs), StatOutcome::Done);
    // A single class of count 1001 holds all C(20,2) = 190 pairs.
    EXPECT_EQ(File(PairClassesFile), QByteArray("1001             190\r\n"));
}

TEST_F(StatEngine, OneDrawGivesEveryTupleOnceWithNepZero)
{
    UseDraws(oracle::RandomHistory(1, 21));
    ASSERT_EQ(ComputeGlobalAnalysis(gaPairs), StatOutcome::Done);
    ASSERT_EQ(ComputeGlobalAnalysis(gaTriples), StatOutcome::Done);
    ASSERT_EQ(ComputeQuadruples(), StatOutcome::Done);
    const struct {
        QString records, classes;
        int k, count;
        const char* classLine;
    } files[] = { { PairStatsFile, PairClassesFile, 2, 190, "  1             190\r\n" },
        { TripleStatsFile, TripleClassesFile, 3, 1140, "  1            1140\r\n" },
        { QuadrupleStatsFile, QuadrupleClassesFile, 4, 4845, "  1            4845\r\n" } };
    for (const auto& f : files) {
        const QByteArray data = File(f.records);
        // One draw holds C(20,2) = 190 pairs, C(20,3) = 1140 triples and C(20,4) = 4845
        // quadruples.
        ASSERT_EQ(data.size(), f.count * TupleRecordSize(f.k));
        for (int i = 0; i < f.count; ++i) {
            const TupleStatRecord r = DecodeTupleStat(data.constData() + i * TupleRecordSize(f.k), f.k);
            EXPECT_EQ(r.cet, 1);
            EXPECT_EQ(r.nep, 0);
        }
        EXPECT_EQ(File(f.classes), QByteArray(f.classLine));
    }
}

TEST_F(StatEngine, NeverDrawnOptionWritesEveryCombination)
{
    UseDraws(oracle::RandomHistory(3, 22));
    ASSERT_EQ(ComputeGlobalAnalysis(gaPairs, NoProgress(), true), StatOutcome::Done);
    ASSERT_EQ(ComputeGlobalAnalysis(gaTriples, NoProgress(), true), StatOutcome::Done);
    ASSERT_EQ(ComputeQuadruples(NoProgress(), true), StatOutcome::Done);
    // With the option on, every combination of 1..80 is written: C(80,2) = 3160 pairs of 6 bytes,
    // C(80,3) = 82160 triples and C(80,4) = 1581580 quadruples of 8 bytes.
    EXPECT_EQ(File(PairStatsFile).size(), 3160 * 6);
    EXPECT_EQ(File(TripleStatsFile).size(), 82160 * 8);
    EXPECT_EQ(File(QuadrupleStatsFile).size(), 1581580 * 8);
    // The class file then starts with count 0, for the combinations never drawn.
    EXPECT_TRUE(File(PairClassesFile).startsWith("  0 "));
}

TEST_F(StatEngine, PairNepCountsNewerDrawsWithoutIt)
{
    // Pair (1, 2) in draws 0 and 5, pair (3, 4) only in draw 2; the rest of each draw is 60..79.
    auto draw = [](double datum, std::vector<int> nums) {
        DrawRecord r;
        r.datum = datum;
        for (int n = 60; nums.size() < 20; ++n)
            nums.push_back(n);
        std::sort(nums.begin(), nums.end());
        for (size_t k = 0; k < 20; ++k)
            r.c[k] = static_cast<uint8_t>(nums[k]);
        return r;
    };
    // Datum runs from 6 down to 1, so the list is newest first; the draws without chosen numbers
    // are filled with 60..79.
    UseDraws({ draw(6, { 1, 2 }), draw(5, {}), draw(4, { 3, 4 }), draw(3, {}), draw(2, {}), draw(1, { 1, 2 }) });
    ASSERT_EQ(ComputeGlobalAnalysis(gaPairs), StatOutcome::Done);
    const QByteArray data = File(PairStatsFile);
    const TupleStatRecord first = DecodeTupleStat(data.constData(), 2);
    EXPECT_EQ(first.n[0], 1);
    EXPECT_EQ(first.n[1], 2);
    EXPECT_EQ(first.cet, 2);
    EXPECT_EQ(first.nep, 0);
    // Records are in number order, and 1 is paired only with 2 and with fillers from 60 up, so (1,
    // 60) comes next. 60 is in both draws that hold 1, which makes its count 2.
    const TupleStatRecord second = DecodeTupleStat(data.constData() + 6, 2);
    EXPECT_EQ(second.n[0], 1);
    EXPECT_EQ(second.n[1], 60);
    EXPECT_EQ(second.cet, 2);
    // Records of 3: (3, 4) first, drawn only in the third-newest draw.
    for (qsizetype off = 0; off < data.size(); off += 6) {
        const TupleStatRecord r = DecodeTupleStat(data.constData() + off, 2);
        if (r.n[0] == 3) {
            EXPECT_EQ(r.n[1], 4);
            EXPECT_EQ(r.cet, 1);
            // Nep 2 counts the two newer draws without the pair.
            EXPECT_EQ(r.nep, 2);
            break;
        }
    }
}

TEST_F(StatEngine, NoPeriodOrNoDrawsComputesNothing)
{
    UseDraws(oracle::RandomHistory(5, 31));
    const struct {
        const char* what;
        std::function<void(TSInit&)> change;
    } cases[] = {
        { "Dni 0", [](TSInit& s) { s.Dni = 0; } },
        { "D1 empty", [](TSInit& s) { s.D1.clear(); } },
        { "D2 empty", [](TSInit& s) { s.D2.clear(); } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts again from the same five draws before its one change.
        UseDraws(draws);
        c.change(settings);
        EXPECT_EQ(ComputeGlobalAnalysis(gaNumbers), StatOutcome::NotRun);
        EXPECT_EQ(ComputeQuadruples(), StatOutcome::NotRun);
        EXPECT_EQ(ComputeAreaOccurrence(10), StatOutcome::NotRun);
        EXPECT_FALSE(Exists(NumberStatsFile));
        EXPECT_FALSE(Exists(QuadrupleStatsFile));
        EXPECT_FALSE(Exists(ZoneStatsFile));
    }
}

TEST_F(StatEngine, UnknownModeOrZoneSizeWritesNothing)
{
    UseDraws(oracle::RandomHistory(5, 32));
    EXPECT_EQ(ComputeGlobalAnalysis(7), StatOutcome::NotRun);
    EXPECT_EQ(ComputeAreaOccurrence(8), StatOutcome::NotRun);
    // The only *.dat left is the draw cache; a mode or zone size outside the accepted ones writes
    // nothing.
    EXPECT_TRUE(QDir(TestHome()).entryList({ QStringLiteral("*.dat") }).size() == 1);
}

TEST_F(StatEngine, CorruptCacheRecordIsRefusedAndCacheMarkedStale)
{
    DrawList d = oracle::RandomHistory(4, 33);
    // Index 2 is the third-newest draw, so the message names "tah 3".
    d[2].c[5] = d[2].c[6]; // a number twice
    UseDraws(d);
    EXPECT_EQ(ComputeGlobalAnalysis(gaNumbers), StatOutcome::Failed);
    EXPECT_EQ(settings.Zmena, 1);
    EXPECT_FALSE(Exists(NumberStatsFile));
    ASSERT_EQ(Prompts().texts().size(), 1);
    EXPECT_TRUE(Prompts().texts()[0].contains(QStringLiteral("tah 3")));

    d = oracle::RandomHistory(4, 34);
    // 81 lies outside 1..80; this too is refused and leaves no pair file.
    d[0].c[19] = 81;
    UseDraws(d);
    EXPECT_EQ(ComputeGlobalAnalysis(gaPairs), StatOutcome::Failed);
    EXPECT_FALSE(Exists(PairStatsFile));
}

/// Progress that asks to stop at the given pass and records what was shown.
struct StoppingProgress : Progress {
    int stopAtPass = -1;
    int passes = 0;
    QStringList activities;
    void setActivity(const QString& a) override { activities << a; }
    void processMessages() override { ++passes; }
    // processMessages counts the passes, so a stop is asked on the pass numbered stopAtPass,
    // counted from 0.
    bool stopRequested() override { return passes - 1 == stopAtPass; }
};

TEST_F(StatEngine, QuadrupleInterruptionAskedAndAnswered)
{
    UseDraws(oracle::RandomHistory(20, 41));
    // An earlier complete run leaves files; an interrupted one must remove them.
    ASSERT_EQ(ComputeQuadruples(), StatOutcome::Done);
    const QByteArray complete = File(QuadrupleStatsFile);

    StoppingProgress no;
    no.stopAtPass = 5;
    Prompts().answers = { mrNo };
    // Answering No continues the computation through all 39 passes, and the result matches the
    // complete run.
    EXPECT_EQ(ComputeQuadruples(no), StatOutcome::Done);
    EXPECT_EQ(no.passes, 39);
    EXPECT_EQ(File(QuadrupleStatsFile), complete);
    ASSERT_EQ(Prompts().texts(), QStringList { InterruptQuestion });

    StoppingProgress yes;
    yes.stopAtPass = 10;
    Prompts().answers = { mrYes };
    // Answering Yes ends the computation after pass 10, that is 11 passes in all, and removes both
    // files, including those left by the earlier run.
    EXPECT_EQ(ComputeQuadruples(yes), StatOutcome::Interrupted);
    EXPECT_EQ(yes.passes, 11);
    EXPECT_FALSE(Exists(QuadrupleStatsFile));
    EXPECT_FALSE(Exists(QuadrupleClassesFile));
}

TEST_F(StatEngine, SinglesEdgeCases)
{
    // Number 1 in draws 1, 2, 3; number 2 first in draw 5 and in 5, 6, 7; number 80 never drawn.
    DrawList d(12);
    for (size_t i = 0; i < d.size(); ++i) {
        d[i].datum = 40000 - static_cast<double>(i);
        int k = 0;
        const int draw = static_cast<int>(i) + 1;
        if (draw <= 3)
            d[i].c[static_cast<size_t>(k++)] = 1;
        if (draw >= 5 && draw <= 7)
            d[i].c[static_cast<size_t>(k++)] = 2;
        // Fillers run through 3..79 and skip n where n + draw is divisible by 3, so 80 is never
        // drawn and the sets vary between draws.
        for (int n = 3; k < 20; ++n)
            if ((n + draw) % 3 != 0 && n < 80)
                d[i].c[static_cast<size_t>(k++)] = static_cast<uint8_t>(n);
    }
    UseDraws(d);
    ASSERT_EQ(ComputeGlobalAnalysis(gaNumbers), StatOutcome::Done);
    const auto stats = DecodeNumberStats(File(NumberStatsFile));
    ASSERT_EQ(stats.size(), 80u);
    EXPECT_EQ(stats[0].nep, 0);
    EXPECT_EQ(stats[0].zas, 3);
    EXPECT_EQ(stats[0].cet, 3);
    EXPECT_EQ(stats[1].nep, 4);
    EXPECT_EQ(stats[1].zas, 2);
    // Never drawn: Nep = Rozdíl = Průměr = D, Čet 0, Zas 0.
    const NumberStatRecord& never = stats[79];
    EXPECT_EQ(never.cet, 0);
    EXPECT_EQ(never.nep, 12);
    EXPECT_EQ(never.rozdil, 12);
    EXPECT_EQ(never.zas, 0);
    EXPECT_FLOAT_EQ(never.prumer, 12.0f);
    // Gaps of number 1: 0, 0, 0 and 9 after draw 3; of number 2: 3 before draw 5 (the draws strictly
    // between draw 1 and it), 0, 0 and 5 after draw 7; each over Čet + 1.
    EXPECT_FLOAT_EQ(stats[0].prumer, 2.25f);
    // Number 1: (0 + 0 + 0 + 9) / 4 = 2.25. Number 2: (3 + 0 + 0 + 5) / 4 = 2.0.
    EXPECT_FLOAT_EQ(stats[1].prumer, 2.0f);
    // Never drawn: the difference term is left out although Rozdíl and its weight are not 0.
    const auto& r80 = NumberRankTable[79];
    // Columns 0, 1, 3 and 2 of the rank row carry the weights 30, 45, 0 and 25.
    EXPECT_EQ(never.body, PointsTerm(r80[0], 30) + PointsTerm(r80[1], 45) + PointsTerm(r80[3], 0));
    const auto& r1 = NumberRankTable[0];
    EXPECT_EQ(
        stats[0].body, PointsTerm(r1[0], 30) + PointsTerm(r1[1], 45) + PointsTerm(r1[3], 0) + PointsTerm(r1[2], 25));
    EXPECT_EQ(File(NumberStatsFile), oracle::Numbers(d, 30, 45, 0, 25));
}

TEST(RankValues, WritesOnlyTheCriterionsColumn)
{
    std::array<int16_t, 80> values {};
    values.fill(1);
    values[4] = values[9] = 10;
    values[2] = 8;
    // The global rank table is zeroed first, so columns that are not written read 0.
    NumberRankTable = {};
    RankValues(values, 1);
    RankValues(values, 3);
    RankValues(values, 5);
    RankValues(values, 0);
    // Ties share a rank, and the next value skips past them. In column 0 the two 10s both get 80,
    // the 8 gets 78 and the ones 77. Column 2 counts the other way: 1, 3, 4.
    EXPECT_EQ(NumberRankTable[4], (std::array<uint8_t, 4> { 80, 0, 1, 0 }));
    EXPECT_EQ(NumberRankTable[9], (std::array<uint8_t, 4> { 80, 0, 1, 0 }));
    EXPECT_EQ(NumberRankTable[2], (std::array<uint8_t, 4> { 78, 0, 3, 0 }));
    EXPECT_EQ(NumberRankTable[0], (std::array<uint8_t, 4> { 77, 0, 4, 0 }));
}

TEST_F(StatEngine, NoConsecutiveRepeatsRankTheNewestDrawAtTheTop)
{
    // Draws alternate between two disjoint sets: nothing occurs in two consecutive draws.
    DrawList d(10);
    for (size_t i = 0; i < d.size(); ++i) {
        d[i].datum = 40000 - static_cast<double>(i);
        for (int k = 0; k < 20; ++k)
            d[i].c[static_cast<size_t>(k)] = static_cast<uint8_t>(k + 1 + (i % 2 ? 20 : 0));
    }
    UseDraws(d);
    ASSERT_EQ(ComputeGlobalAnalysis(gaNumbers), StatOutcome::Done);
    const auto stats = DecodeNumberStats(File(NumberStatsFile));
    for (int n = 0; n < 80; ++n) {
        EXPECT_EQ(stats[static_cast<size_t>(n)].zas, n < 20 ? 1 : 0) << n + 1;
        // The 20 numbers of the newest draw rank 80 in column 3, and the 60 others tie below them
        // at 80 − 20 = 60.
        EXPECT_EQ(NumberRankTable[static_cast<size_t>(n)][3], n < 20 ? 80 : 60) << n + 1;
    }
}

TEST_F(StatEngine, SumsAndRepeatsOfOneAndTwoDraws)
{
    UseDraws(oracle::RandomHistory(1, 51));
    ASSERT_EQ(ComputeGlobalAnalysis(gaSums), StatOutcome::Done);
    ASSERT_EQ(ComputeGlobalAnalysis(gaRepeats), StatOutcome::Done);
    EXPECT_EQ(File(SumStatsFile).size(), 4);
    EXPECT_EQ(DecodeSums(File(SumStatsFile))[0].count, 1);
    EXPECT_EQ(File(SumClassesFile), QByteArray("  1              1\r\n"));
    // A single draw has no earlier draw to repeat from, so both repeat files stay empty.
    EXPECT_TRUE(File(RepeatStatsFile).isEmpty());
    EXPECT_TRUE(File(RepeatClassesFile).isEmpty());

    DrawList two(2);
    for (int k = 0; k < 20; ++k) {
        two[0].c[static_cast<size_t>(k)] = static_cast<uint8_t>(k + 1);
        two[1].c[static_cast<size_t>(k)] = static_cast<uint8_t>(k + 41);
    }
    two[0].datum = 40001;
    two[1].datum = 40000;
    UseDraws(two);
    ASSERT_EQ(ComputeGlobalAnalysis(gaRepeats), StatOutcome::Done);
    const auto repeats = DecodeRepeats(File(RepeatStatsFile));
    ASSERT_EQ(repeats.size(), 1u);
    // Two disjoint draws give one record, with 0 numbers repeated, dated at the newer draw.
    EXPECT_EQ(repeats[0].p, 0);
    EXPECT_EQ(repeats[0].cisla, QString());
    EXPECT_EQ(repeats[0].datum, 40001);
    EXPECT_EQ(File(RepeatClassesFile), QByteArray("opak.  0 č.    1\r\n"));
}

TEST_F(StatEngine, ZonesFillSlotsInOrderOfFirstComputation)
{
    UseDraws(oracle::RandomHistory(30, 61));
    ASSERT_EQ(ComputeAreaOccurrence(10), StatOutcome::Done);
    ASSERT_EQ(ComputeAreaOccurrence(2), StatOutcome::Done);
    auto zoneSlots = DecodeZoneSlots(File(ZoneStatsFile));
    ASSERT_TRUE(zoneSlots);
    // Size 10 splits 80 numbers into 8 zones in slots 0..7. Size 2 then takes slots 8..47 as zones
    // 1..40, and slot 48 stays empty.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ((*zoneSlots)[static_cast<size_t>(i)].size, 10);
    for (int i = 8; i < 48; ++i) {
        EXPECT_EQ((*zoneSlots)[static_cast<size_t>(i)].size, 2);
        EXPECT_EQ((*zoneSlots)[static_cast<size_t>(i)].zone, i - 7);
    }
    EXPECT_EQ((*zoneSlots)[48], ZoneRecord {});

    // Size 10 again over other draws updates slots 1..8 in place.
    UseDraws(oracle::RandomHistory(4000, 62));
    // Size 10 rewrites slots 0..7 in place; size 16 fills slots 48..52 with zones 1..5, and size
    // 40 fills slots 53 and 54.
    ASSERT_EQ(ComputeAreaOccurrence(10), StatOutcome::Done);
    ASSERT_EQ(ComputeAreaOccurrence(16), StatOutcome::Done);
    ASSERT_EQ(ComputeAreaOccurrence(40), StatOutcome::Done);
    zoneSlots = DecodeZoneSlots(File(ZoneStatsFile));
    ASSERT_TRUE(zoneSlots);
    int total10 = 0, total16 = 0;
    for (const ZoneRecord& z : *zoneSlots) {
        total10 += z.size == 10 ? z.count : 0;
        total16 += z.size == 16 ? z.count : 0;
    }
    // Every draw adds 20 to the total of one size; a zone of 40 holds about 40,000, beyond 16 bits.
    EXPECT_EQ(total10, 4000 * 20);
    EXPECT_EQ(total16, 4000 * 20);
    EXPECT_EQ((*zoneSlots)[53].size, 40);
    EXPECT_GT((*zoneSlots)[53].count, 32767);
    // Two zones of 40 share all 80,000 numbers, so one holds more than 32767, beyond a signed
    // 16-bit count.
    EXPECT_EQ((*zoneSlots)[53].count + (*zoneSlots)[54].count, 4000 * 20);
    EXPECT_EQ((*zoneSlots)[0].size, 10);
    EXPECT_EQ((*zoneSlots)[48].size, 16);
    EXPECT_EQ((*zoneSlots)[48].zone, 1);
    EXPECT_EQ((*zoneSlots)[52].zone, 5);
}

TEST_F(StatEngine, UnreadableZoneFileIsReplaced)
{
    UseDraws(oracle::RandomHistory(5, 63));
    // A file of 300 bytes of 7s and a file of 10 zero bytes cannot be decoded; each is replaced by
    // a file holding only the size-40 slots.
    for (const QByteArray& old : { QByteArray(300, '\x07'), QByteArray(10, '\0') }) {
        WriteFileAtomically(ProgramFile(ZoneStatsFile), old);
        ASSERT_EQ(ComputeAreaOccurrence(40), StatOutcome::Done);
        const auto zoneSlots = DecodeZoneSlots(File(ZoneStatsFile));
        ASSERT_TRUE(zoneSlots);
        EXPECT_EQ((*zoneSlots)[0].size, 40);
        EXPECT_EQ((*zoneSlots)[1].zone, 2);
        EXPECT_EQ((*zoneSlots)[0].count + (*zoneSlots)[1].count, 5 * 20);
        EXPECT_EQ((*zoneSlots)[2], ZoneRecord {});
    }
}

} // namespace
