// The 5 ze 40 statistics engine: each mode on a small hand-made period, the fast code against the
// straightforward loops on random histories, the area file that accumulates, the own analysis of
// chosen numbers and the failures of the frame.
#include "ZStatFixture.h"
#include "ZStatOracle.h"

#include "common/ByteRecords.h"
#include "common/StatFiles.h"
#include "platform/Errors.h"
#include "platform/ProgramFolder.h"
#include "shell/start/SInit.h"
#include "support/TestSupport.h"
#include "ze40/ZStatistics.h"

#include <QFile>

#include <gtest/gtest.h>

namespace
{

QByteArray ResultZ(const QString& name)
{
    return ReadWholeFile(ProgramFile(name));
}

bool ExistsZ(const QString& name)
{
    return QFile::exists(ProgramFile(name));
}

/// A draw of five numbers on a day; the sum is theirs.
DrawRecord DrawZ(const QDate& day, std::array<int, 5> numbers)
{
    DrawRecord d;
    d.datum = DateToDays(day);
    for (int k = 0; k < 5; ++k) {
        d.c[static_cast<size_t>(k)] = static_cast<uint8_t>(numbers[static_cast<size_t>(k)]);
        d.sum[0] = static_cast<int16_t>(d.sum[0] + numbers[static_cast<size_t>(k)]);
    }
    return d;
}

struct NumberRowZ {
    int nep, rozdil, zas, cet, body;
};
NumberRowZ NumberOfZ(const QByteArray& data, int n)
{
    const ByteReader r(data.constData() + (n - 1) * 10);
    return { r.i16(2), static_cast<int>(r.u8(4)), static_cast<int>(r.u8(5)), r.i16(6), r.i16(8) };
}

class ZStatEngine : public ::testing::Test
{
protected:
    void SetUp() override { UseTestSettings(settings); }
    void TearDown() override
    {
        Settings = nullptr;
        DrawCacheBuilderZ = nullptr;
    }
    void UseDraws(const DrawList& d)
    {
        draws = d;
        UseCurrentDrawCacheZ(settings, draws);
    }
    static void RunAll()
    {
        for (uint8_t mode : { gzNumbers, gzPairs, gzTriples, gzQuadruples, gzQuintuples, gzSums })
            ASSERT_EQ(ComputeGlobalAnalysisZ(mode), StatOutcome::Done) << int(mode);
        for (int size : { 8, 2, 20, 5, 10 })
            ASSERT_EQ(ComputeAreaOccurrenceZ(size), StatOutcome::Done) << size;
    }
    void ExpectOracleFiles()
    {
        EXPECT_EQ(ResultZ(NumberStatsFileZ), zoracle::Numbers(draws, 30, 45, 0, 25));
        const struct {
            zoracle::Files (*compute)(const DrawList&);
            QString records, classes;
        } kinds[] = {
            { zoracle::Pairs, PairStatsFileZ, PairClassesFileZ },
            { zoracle::Triples, TripleStatsFileZ, TripleClassesFileZ },
            { zoracle::Quadruples, QuadrupleStatsFileZ, QuadrupleClassesFileZ },
            { zoracle::Quintuples, QuintupleStatsFileZ, QuintupleClassesFileZ },
            { zoracle::Sums, SumStatsFileZ, SumClassesFileZ },
        };
        for (const auto& k : kinds) {
            SCOPED_TRACE(k.records.toStdString());
            const zoracle::Files expected = k.compute(draws);
            EXPECT_TRUE(ResultZ(k.records) == expected.records);
            EXPECT_EQ(ResultZ(k.classes), expected.classes);
        }
        QByteArray areas;
        for (int size : { 8, 2, 20, 5, 10 })
            areas = zoracle::Areas(size, draws, areas);
        EXPECT_EQ(ResultZ(AreaStatsFileZ), areas);
    }

    TSInit settings;
    DrawList draws;
};

TEST_F(ZStatEngine, EveryFileMatchesTheLiteralLoopsOnRandomHistories)
{
    const struct {
        int draws;
        unsigned seed;
        int repeatEvery;
    } histories[] = { { 1, 1, 0 }, { 2, 2, 0 }, { 37, 3, 4 }, { 260, 4, 0 }, { 700, 5, 25 } };
    for (const auto& h : histories) {
        SCOPED_TRACE(h.draws);
        QFile::remove(ProgramFile(AreaStatsFileZ));
        UseDraws(zoracle::RandomHistoryZ(h.draws, h.seed, h.repeatEvery));
        RunAll();
        ExpectOracleFiles();
    }
}

/// Seven draws, newest first: 1 2 3 in the three newest only, 9 in draws 5 to 7 only, 40 never.
DrawList RunsPeriod()
{
    return {
        DrawZ(QDate(2026, 1, 11), { 1, 2, 3, 10, 20 }),
        DrawZ(QDate(2026, 1, 4), { 1, 2, 3, 11, 21 }),
        DrawZ(QDate(2025, 12, 28), { 1, 2, 3, 12, 22 }),
        DrawZ(QDate(2025, 12, 21), { 4, 5, 6, 13, 23 }),
        DrawZ(QDate(2025, 12, 14), { 9, 14, 24, 30, 31 }),
        DrawZ(QDate(2025, 12, 7), { 9, 15, 25, 32, 33 }),
        DrawZ(QDate(2025, 11, 30), { 9, 16, 26, 34, 35 }),
    };
}

TEST_F(ZStatEngine, SingleNumbersFollowTheDrawOrder)
{
    UseDraws(RunsPeriod());
    ASSERT_EQ(ComputeGlobalAnalysisZ(gzNumbers), StatOutcome::Done);
    const QByteArray f = ResultZ(NumberStatsFileZ);
    ASSERT_EQ(f.size(), 40 * 10);
    const struct {
        int number;
        NumberRowZ row; // Body not compared here
    } cases[] = {
        // The three newest draws: a run including the newest counts 3; gaps 0, 0, 0 and tail 4.
        { 1, { 0, 4, 3, 3, 0 } },
        // Draws 5 to 7: Nep 4, run 2; head gap 3, tail 0.
        { 9, { 4, 4, 2, 3, 0 } },
        // Only the fourth draw: Nep 3, gaps 2 and 3, Rozdíl the larger Nep.
        { 4, { 3, 3, 0, 1, 0 } },
        // Never drawn: Nep = Rozdíl = N.
        { 40, { 7, 7, 0, 0, 0 } },
        // Only the second newest draw: Nep 1, its head gap 0, tail 5.
        { 11, { 1, 5, 0, 1, 0 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        const NumberRowZ r = NumberOfZ(f, c.number);
        EXPECT_EQ(f[(c.number - 1) * 10], c.number);
        EXPECT_EQ(f[(c.number - 1) * 10 + 1], 0);
        EXPECT_EQ(r.nep, c.row.nep);
        EXPECT_EQ(r.rozdil, c.row.rozdil);
        EXPECT_EQ(r.zas, c.row.zas);
        EXPECT_EQ(r.cet, c.row.cet);
    }
    // Number 40 never drawn: no Rozdíl term (Zas weighs 0).
    const int neverBody = NumberOfZ(f, 40).body;
    EXPECT_EQ(neverBody, PointsTerm(NumberRanksZ[39][0], 30) + PointsTerm(NumberRanksZ[39][1], 45));
    EXPECT_EQ(f, zoracle::Numbers(draws, 30, 45, 0, 25));
}

TEST_F(ZStatEngine, RanksShareTheHigherRankAndTheSpreadRanksReversed)
{
    std::array<int16_t, 40> values {};
    values[4] = 10;
    values[9] = 10;
    values[20] = 8;
    values[0] = 7;
    RankValuesZ(values, 1);
    RankValuesZ(values, 3);
    EXPECT_EQ(NumberRanksZ[4][0], 40);
    EXPECT_EQ(NumberRanksZ[9][0], 40);
    EXPECT_EQ(NumberRanksZ[20][0], 38);
    EXPECT_EQ(NumberRanksZ[0][0], 37);
    EXPECT_EQ(NumberRanksZ[4][2], 1);
    EXPECT_EQ(NumberRanksZ[9][2], 1);
    EXPECT_EQ(NumberRanksZ[20][2], 3);
    // All the remaining zeros share one rank; no walk from an imagined 0 before the largest value.
    EXPECT_EQ(NumberRanksZ[1][0], 36);
    EXPECT_EQ(NumberRanksZ[1][2], 5);
    values.fill(0);
    RankValuesZ(values, 4);
    EXPECT_EQ(NumberRanksZ[7][3], 40);
    NumberRanksZ[0][1] = 9;
    RankValuesZ(values, 5); // no such criterion: nothing written
    EXPECT_EQ(NumberRanksZ[0][1], 9);

    // Default weights: ranked 40 by Čet, 1 by Nep, 21 by Rozdíl scores 120 + 4 + 53 + 0.
    EXPECT_EQ(PointsScore({ 40, 1, 21, 33 }, 9, 5, PointsWeights { 30, 45, 0, 25 }), 177);
}

TEST_F(ZStatEngine, SpreadsAboveAByteAreHeldAt255AndKeepTheirPoints)
{
    // 257 draws, number 40 only in the newest: Rozdíl 256, whose low byte 0 would drop its term.
    DrawList d = zoracle::RandomHistoryZ(257, 11);
    for (DrawRecord& r : d) {
        uint8_t* c = r.c.data();
        if (c[4] != 40)
            continue;
        int x = 1;
        while (std::find(c, c + 5, x) != c + 5)
            ++x;
        c[4] = static_cast<uint8_t>(x);
        std::sort(c, c + 5);
    }
    d[0].c[4] = 40;
    UseDraws(d);
    ASSERT_EQ(ComputeGlobalAnalysisZ(gzNumbers), StatOutcome::Done);
    const QByteArray f = ResultZ(NumberStatsFileZ);
    const NumberRowZ forty = NumberOfZ(f, 40);
    EXPECT_EQ(forty.nep, 0);
    EXPECT_EQ(forty.cet, 1);
    EXPECT_EQ(forty.rozdil, 255);
    const NumberRanks& r = NumberRanksZ[39];
    EXPECT_EQ(forty.body, PointsTerm(r[0], 30) + PointsTerm(r[1], 45) + PointsTerm(r[2], 25));
    EXPECT_EQ(f, zoracle::Numbers(draws, 30, 45, 0, 25));
}

TEST_F(ZStatEngine, TuplesKeepTheirOrderAndNeverDrawnClass)
{
    // The same five numbers in the newest and the third draw.
    UseDraws({
        DrawZ(QDate(2026, 1, 11), { 3, 10, 15, 22, 30 }),
        DrawZ(QDate(2026, 1, 4), { 1, 2, 7, 8, 9 }),
        DrawZ(QDate(2025, 12, 28), { 3, 10, 15, 22, 30 }),
    });
    for (uint8_t mode : { gzPairs, gzQuadruples, gzQuintuples })
        ASSERT_EQ(ComputeGlobalAnalysisZ(mode), StatOutcome::Done);
    const QByteArray pairs = ResultZ(PairStatsFileZ);
    ASSERT_EQ(pairs.size(), 780 * 6);
    // Pair 1-2: the first record, drawn in draw 1 only; pair 1-3 never: Nep = the draw count.
    EXPECT_EQ(ByteReader(pairs.constData()).i16(2), 1);
    EXPECT_EQ(ByteReader(pairs.constData()).i16(4), 1);
    EXPECT_EQ(ByteReader(pairs.constData() + 6).i16(2), 0);
    EXPECT_EQ(ByteReader(pairs.constData() + 6).i16(4), 3);
    const QStringList pairClasses = ReadClassLines(ResultZ(PairClassesFileZ));
    ASSERT_EQ(pairClasses.size(), 3);
    EXPECT_EQ(pairClasses[0], QStringLiteral("   0            760"));
    EXPECT_EQ(pairClasses[1], QStringLiteral("   1             10"));
    EXPECT_EQ(pairClasses[2], QStringLiteral("   2             10"));

    const QByteArray quintuples = ResultZ(QuintupleStatsFileZ);
    ASSERT_EQ(quintuples.size(), 2 * 10);
    EXPECT_EQ(quintuples.left(6), QByteArray("\x03\x0a\x0f\x16\x1e\x00", 6));
    EXPECT_EQ(ByteReader(quintuples.constData()).i16(6), 2);
    EXPECT_EQ(ByteReader(quintuples.constData()).i16(8), 0);
    EXPECT_EQ(ByteReader(quintuples.constData() + 10).i16(8), 1);
    EXPECT_EQ(ResultZ(QuintupleClassesFileZ), QByteArray("   1               1\r\n   2               1\r\n"));

    // Quadruples: newest draw first, in the order of the position groups, drawn ones only.
    const QByteArray quadruples = ResultZ(QuadrupleStatsFileZ);
    ASSERT_EQ(quadruples.size(), 10 * 8);
    EXPECT_EQ(quadruples.mid(8, 4), QByteArray("\x03\x0a\x0f\x1e", 4)); // group 1-2-3-5
    EXPECT_EQ(ByteReader(quadruples.constData() + 8).i16(4), 2);
    EXPECT_EQ(quadruples.mid(5 * 8, 4), QByteArray("\x01\x02\x07\x08", 4));
    EXPECT_EQ(ByteReader(quadruples.constData() + 5 * 8).i16(6), 1);
}

TEST_F(ZStatEngine, SumsAscendAndCountTheirClasses)
{
    DrawList d = { DrawZ(QDate(2026, 1, 11), { 1, 2, 3, 4, 5 }), DrawZ(QDate(2026, 1, 4), { 1, 2, 3, 4, 6 }),
        DrawZ(QDate(2025, 12, 28), { 1, 2, 3, 4, 5 }) };
    d[1].sum[0] = 0; // a draw without its sum is passed over
    UseDraws(d);
    ASSERT_EQ(ComputeGlobalAnalysisZ(gzSums), StatOutcome::Done);
    EXPECT_EQ(ResultZ(SumStatsFileZ), QByteArray("\x0f\x00\x02\x00", 4));
    EXPECT_EQ(ResultZ(SumClassesFileZ), QByteArray("   2              1\r\n"));
}

TEST_F(ZStatEngine, AreaSlotsFillInOrderAndReplaceInPlace)
{
    UseDraws(zoracle::RandomHistoryZ(30, 7));
    ASSERT_EQ(ComputeAreaOccurrenceZ(8), StatOutcome::Done);
    auto readSlots = [] {
        const QByteArray f = ResultZ(AreaStatsFileZ);
        std::vector<std::array<int, 3>> out;
        for (int i = 0; i * 6 < f.size(); ++i) {
            const ByteReader r(f.constData() + i * 6);
            out.push_back({ r.i16(0), r.i16(2), r.i16(4) });
        }
        return out;
    };
    auto first = readSlots();
    ASSERT_EQ(first.size(), 39u);
    int total = 0;
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(first[static_cast<size_t>(i)][0], 8);
        EXPECT_EQ(first[static_cast<size_t>(i)][1], i + 1);
        total += first[static_cast<size_t>(i)][2];
    }
    EXPECT_EQ(total, 5 * 30);
    EXPECT_EQ(first[5], (std::array<int, 3> { 0, 0, 0 }));

    ASSERT_EQ(ComputeAreaOccurrenceZ(2), StatOutcome::Done);
    auto second = readSlots();
    EXPECT_EQ(second[0], first[0]);
    EXPECT_EQ(second[5], (std::array<int, 3> { 2, 1, second[5][2] }));
    EXPECT_EQ(second[24][1], 20);
    EXPECT_EQ(second[25][0], 0);

    // Another period replaces the counts of size 8 in slots 1 to 5.
    UseDraws(zoracle::RandomHistoryZ(10, 8));
    ASSERT_EQ(ComputeAreaOccurrenceZ(8), StatOutcome::Done);
    auto third = readSlots();
    total = 0;
    for (int i = 0; i < 5; ++i)
        total += third[static_cast<size_t>(i)][2];
    EXPECT_EQ(total, 5 * 10);
    EXPECT_EQ(third[5], second[5]);

    // A damaged file (one record short) is replaced whole by the new size's counts.
    WriteFileAtomically(ProgramFile(AreaStatsFileZ), ResultZ(AreaStatsFileZ).left(38 * 6));
    ASSERT_EQ(ComputeAreaOccurrenceZ(20), StatOutcome::Done);
    EXPECT_EQ(ResultZ(AreaStatsFileZ), zoracle::Areas(20, draws, {}));
    EXPECT_EQ(ComputeAreaOccurrenceZ(7), StatOutcome::NotRun);
}

TEST_F(ZStatEngine, FrameRunsOnlyOnAGoodPeriod)
{
    // No period: nothing is written.
    settings.DniZ = 0;
    settings.D1Z.clear();
    EXPECT_EQ(ComputeGlobalAnalysisZ(gzNumbers), StatOutcome::NotRun);
    EXPECT_FALSE(ExistsZ(NumberStatsFileZ));

    // An unknown mode touches nothing.
    UseDraws(RunsPeriod());
    EXPECT_EQ(ComputeGlobalAnalysisZ(6), StatOutcome::NotRun);
    EXPECT_FALSE(ExistsZ(NumberStatsFileZ));

    // A stale cache is rebuilt by the installed builder before it is read.
    int built = 0;
    DrawCacheBuilderZ = [&](Progress&) {
        ++built;
        settings.ZmenaZ = 0;
    };
    settings.ZmenaZ = 1;
    EXPECT_EQ(ComputeGlobalAnalysisZ(gzNumbers), StatOutcome::Done);
    EXPECT_EQ(built, 1);

    // A cache whose size disagrees with the count is rebuilt; a failed rebuild runs nothing.
    DrawCacheBuilderZ = [&](Progress&) { ++built; };
    settings.DniZ = 9;
    QFile::remove(ProgramFile(NumberStatsFileZ));
    EXPECT_EQ(ComputeGlobalAnalysisZ(gzNumbers), StatOutcome::NotRun);
    EXPECT_EQ(built, 2);
    EXPECT_EQ(settings.ZmenaZ, 1);
    EXPECT_FALSE(ExistsZ(NumberStatsFileZ));
}

TEST_F(ZStatEngine, ABadCacheRecordIsRefusedAndTheCacheMarkedStale)
{
    DrawList d = RunsPeriod();
    d[3].c[2] = 41;
    WriteDrawCache(ProgramFile(QStringLiteral("DataZ.dat")), d, Ze40CacheLayout);
    settings.DniZ = static_cast<int32_t>(d.size());
    settings.ZmenaZ = 0;
    settings.D1Z = QStringLiteral("30.11.2025");
    settings.D2Z = QStringLiteral("11.01.2026");
    EXPECT_EQ(ComputeGlobalAnalysisZ(gzPairs), StatOutcome::Failed);
    EXPECT_EQ(settings.ZmenaZ, 1);
    ASSERT_EQ(Prompts().texts().size(), 1);
    EXPECT_EQ(Prompts().texts()[0], BadCacheRecordMessageZ.arg(4));
    EXPECT_FALSE(ExistsZ(PairStatsFileZ));

    // Two equal numbers in a record are as bad.
    DrawList twice = RunsPeriod();
    twice[0].c[1] = twice[0].c[0];
    EXPECT_EQ(NormaliseDrawsZ(twice), 0);
    // Unsorted numbers are sorted.
    DrawList unsorted = { DrawZ(QDate(2026, 1, 11), { 30, 2, 17, 5, 9 }) };
    EXPECT_EQ(NormaliseDrawsZ(unsorted), -1);
    EXPECT_EQ(unsorted[0].c[0], 2);
    EXPECT_EQ(unsorted[0].c[4], 30);
}

// ---- statistics of chosen numbers ----

void ExpectSameChosen(const ChosenNumbersResultZ& got, const zoracle::Chosen& want)
{
    auto values = [](const ChosenRowZ& r) {
        return std::array<double, 7> { r.cet, r.nep, r.prumer, r.rozdil, r.odchylka, r.zas, r.body };
    };
    const auto set = values(got.set);
    for (int k = 0; k < 7; ++k)
        EXPECT_DOUBLE_EQ(set[static_cast<size_t>(k)], want.set.v[k]) << "set column " << k;
    ASSERT_EQ(got.rows.size(), want.rows.size());
    for (size_t j = 0; j < got.rows.size(); ++j) {
        const auto row = values(got.rows[j]);
        for (int k = 0; k < 7; ++k)
            EXPECT_DOUBLE_EQ(row[static_cast<size_t>(k)], want.rows[j].v[k]) << "row " << j << " column " << k;
    }
    EXPECT_EQ(got.lines, want.lines);
}

TEST_F(ZStatEngine, ChosenNumbersMatchTheLiteralLoopOnRandomHistories)
{
    const PointsWeights w { 30, 45, 0, 25 };
    const std::vector<std::vector<int>> sets = { { 7 }, { 7, 19 }, { 40, 1, 22 }, { 3, 4, 5, 6 }, { 1, 2, 3, 4, 5 } };
    for (unsigned seed : { 21u, 22u }) {
        const DrawList d = zoracle::RandomHistoryZ(seed == 21 ? 150 : 40, seed, 3);
        for (const auto& numbers : sets) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << " numbers " << numbers.size());
            ExpectSameChosen(
                ComputeChosenNumbersStatsZ(d, numbers, w), zoracle::ChosenNumbers(d, numbers, 30, 45, 0, 25));
        }
    }
}

TEST_F(ZStatEngine, ChosenNumbersOfAHandWorkedPeriod)
{
    // 5 and 6 together in draws 1, 2 and 5 of six (newest first); 5 also in draw 4.
    const DrawList d = {
        DrawZ(QDate(2026, 1, 11), { 5, 6, 20, 30, 40 }),
        DrawZ(QDate(2026, 1, 4), { 1, 5, 6, 21, 31 }),
        DrawZ(QDate(2025, 12, 28), { 2, 7, 22, 32, 39 }),
        DrawZ(QDate(2025, 12, 21), { 3, 5, 23, 33, 38 }),
        DrawZ(QDate(2025, 12, 14), { 5, 6, 24, 34, 37 }),
        DrawZ(QDate(2025, 12, 7), { 4, 8, 25, 35, 36 }),
    };
    const ChosenNumbersResultZ r = ComputeChosenNumbersStatsZ(d, { 5, 6 }, PointsWeights { 30, 45, 0, 25 });
    // Lines: the day after the newest draw with gap 0, then draws 1, 2, 5 with gaps 0, 2, 1.
    ASSERT_EQ(r.lines.size(), 4);
    EXPECT_EQ(r.lines[0], QStringLiteral("12.1.2026") + QString(14, QLatin1Char(' ')) + QStringLiteral("0    xxx"));
    EXPECT_EQ(r.lines[1], QStringLiteral("11.1.2026") + QString(14, QLatin1Char(' ')) + QStringLiteral("0"));
    EXPECT_EQ(r.lines[2], QStringLiteral("4.1.2026") + QString(16, QLatin1Char(' ')) + QStringLiteral("2"));
    EXPECT_EQ(r.lines[3], QStringLiteral("14.12.2025") + QString(12, QLatin1Char(' ')) + QStringLiteral("1"));
    EXPECT_EQ(r.set.cet, 3);
    EXPECT_EQ(r.set.nep, 0);
    EXPECT_DOUBLE_EQ(r.set.prumer, 0.75);
    // Gaps 0, 0, 2 as the running maximum and minimum see them, the newest's 0 counting 1: 2 − 0.
    EXPECT_DOUBLE_EQ(r.set.rozdil, 2);
    // Gaps 0, 0, 2, 1 about 0.75: squares 0.5625, 0.5625, 1.5625, 0.0625 sum 2.75; sqrt(2.75 / 4).
    EXPECT_DOUBLE_EQ(r.set.odchylka, std::sqrt(2.75 / 4));
    EXPECT_EQ(r.set.zas, 2);
    EXPECT_EQ(r.set.body, 0);

    // Number 5: gaps 0, 0, 1, 0 and the tail 1.
    const ChosenRowZ& five = r.rows[0];
    EXPECT_EQ(five.cet, 4);
    EXPECT_EQ(five.nep, 0);
    EXPECT_DOUBLE_EQ(five.prumer, 0.4);
    EXPECT_EQ(five.rozdil, 1);
    EXPECT_DOUBLE_EQ(five.odchylka, std::sqrt(1.2 / 5));
    EXPECT_EQ(five.zas, 2);
}

TEST_F(ZStatEngine, ChosenNumbersNeverDrawn)
{
    const DrawList d = RunsPeriod();
    // 40 is never drawn: one gap N.
    const ChosenNumbersResultZ never = ComputeChosenNumbersStatsZ(d, { 40 }, PointsWeights { 30, 45, 0, 25 });
    ASSERT_EQ(never.rows.size(), 1u);
    EXPECT_EQ(never.rows[0].cet, 0);
    EXPECT_EQ(never.rows[0].nep, -1);
    EXPECT_EQ(never.rows[0].prumer, 7);
    EXPECT_EQ(never.rows[0].rozdil, 0);
    EXPECT_EQ(never.rows[0].odchylka, 0);
    EXPECT_EQ(never.rows[0].body, PointsTerm(NumberRanksZ[39][0], 30) + PointsTerm(NumberRanksZ[39][1], 45));
    // 1 and 9 are never drawn together: one line, N and the mark.
    const ChosenNumbersResultZ apart = ComputeChosenNumbersStatsZ(d, { 1, 9 }, PointsWeights {});
    ASSERT_EQ(apart.lines.size(), 1);
    EXPECT_TRUE(apart.lines[0].endsWith(QStringLiteral("7    xxx")));
    EXPECT_EQ(apart.set.cet, 0);
    EXPECT_EQ(apart.set.nep, 7);
    EXPECT_EQ(apart.set.prumer, 0);
    EXPECT_EQ(apart.set.rozdil, 0);
    EXPECT_EQ(apart.set.odchylka, 0);
}

} // namespace
