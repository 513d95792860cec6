// The Sportka statistics engine: each mode on a small hand-made period, the fast code against the
// straightforward loops on random histories and on the real history, the files that accumulate
// ("NedStrS.dat", "SVysk.dat") and the failures of the frame.
#include "SStatFixture.h"
#include "SStatOracle.h"

#include "common/ByteRecords.h"
#include "common/StatFiles.h"
#include "platform/Errors.h"
#include "sportka/SStatistics.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace
{

bool Exists(const QString& name)
{
    return QFile::exists(ProgramFile(name));
}

struct Combo {
    std::vector<int> n;
    int cet;
    int nep;
};

/// The records of a combination file of k numbers.
std::vector<Combo> Combos(const QByteArray& data, int k)
{
    std::vector<Combo> out;
    const int size = CombinationRecordSize(k);
    for (qsizetype off = 0; off + size <= data.size(); off += size) {
        const ByteReader r(data.constData() + off);
        Combo c;
        for (int j = 0; j < k; ++j)
            c.n.push_back(static_cast<int>(r.u8(j)));
        c.cet = r.i16(size - 4);
        c.nep = r.i16(size - 2);
        out.push_back(c);
    }
    return out;
}

const Combo* Find(const std::vector<Combo>& combos, std::vector<int> n)
{
    for (const Combo& c : combos)
        if (c.n == n)
            return &c;
    return nullptr;
}

struct NumberRow {
    int nep, rozdil, zas, cet, body;
};
NumberRow NumberOf(const QByteArray& data, int n)
{
    const ByteReader r(data.constData() + (n - 1) * 10);
    return { r.i16(2), static_cast<int>(r.u8(4)), static_cast<int>(r.u8(5)), r.i16(6), r.i16(8) };
}

class SStatEngine : public ::testing::Test
{
protected:
    void SetUp() override { UseTestSettings(settings); }
    void TearDown() override { Settings = nullptr; }
    void UseDraws(const DrawList& d)
    {
        draws = d;
        UseCurrentDrawCacheS(settings, draws);
    }
    static void RunAll()
    {
        for (uint8_t mode : { gsNumbers, gsPairs, gsTriples, gsQuadruples, gsQuintuples, gsSextuples, gsSextuplesExtra,
                 gsSevens, gsExtraNumbers, gsSundayI, gsSundayII, gsWednesdayI, gsWednesdayII, gsSums })
            ASSERT_EQ(ComputeGlobalAnalysisS(mode), StatOutcome::Done) << int(mode);
        for (int size : { 10, 2, 7, 5 })
            ASSERT_EQ(ComputeAreaOccurrenceS(size), StatOutcome::Done) << size;
    }
    void ExpectOracleFiles() { ExpectOracleFilesS(draws, settings, { 10, 2, 7, 5 }); }

    TSInit settings;
    DrawList draws;
};

/// Five draw days, newest first: the sextuple 3 10 15 22 30 41 in draw I on the first and third
/// day, the pair 1-2 in both draws of the second day and nowhere else, the third day without
/// draw II, and 3 10 15 22 30 once more in draw II of the fifth day.
DrawList SmallPeriod()
{
    return {
        DrawDayS(QDate(2026, 1, 11), { 3, 10, 15, 22, 30, 41, 5 }, { 4, 6, 8, 47, 48, 49, 2 }),
        DrawDayS(QDate(2026, 1, 7), { 1, 2, 7, 8, 9, 11, 12 }, { 1, 2, 13, 14, 16, 17, 18 }),
        DrawDayS(QDate(2026, 1, 4), { 3, 10, 15, 22, 30, 41, 44 }),
        DrawDayS(QDate(2025, 12, 31), { 20, 21, 23, 24, 25, 26, 27 }, { 28, 29, 31, 32, 33, 34, 35 }),
        DrawDayS(QDate(2025, 12, 28), { 36, 37, 38, 39, 40, 42, 43 }, { 3, 10, 15, 22, 30, 45, 46 }),
    };
}

TEST_F(SStatEngine, SingleNumbersCountBothDrawsOfADay)
{
    UseDraws(SmallPeriod());
    ASSERT_EQ(ComputeGlobalAnalysisS(gsNumbers), StatOutcome::Done);
    const QByteArray f = File(NumberStatsFileS);
    ASSERT_EQ(f.size(), 49 * 10);
    const struct {
        int number;
        NumberRow row; // Body not compared here
    } cases[] = {
        // Both draws of day 2: counted twice, the second gap 0, the run of the same day counts once.
        { 1, { 1, 3, 1, 2, 0 } },
        // Days 1 and 3 in draw I, day 5 in draw II: gaps 0, 1, 1, tail 0; a run only on the newest day.
        { 3, { 0, 1, 1, 3, 0 } },
        // Never drawn: Nep = Rozdíl = N.
        { 19, { 5, 5, 0, 0, 0 } },
        // Only draw II of day 5: first gap 3.
        { 45, { 4, 4, 0, 1, 0 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        const NumberRow r = NumberOf(f, c.number);
        EXPECT_EQ(f[(c.number - 1) * 10], c.number);
        EXPECT_EQ(r.nep, c.row.nep);
        EXPECT_EQ(r.rozdil, c.row.rozdil);
        EXPECT_EQ(r.zas, c.row.zas);
        EXPECT_EQ(r.cet, c.row.cet);
    }
    // The additional numbers take no part.
    EXPECT_EQ(NumberOf(f, 5).cet, 0);
    EXPECT_EQ(f, soracle::Numbers(draws, 30, 45, 0, 25));
}

TEST_F(SStatEngine, PointsScoreRanksAndRoundsInExtendedPrecision)
{
    // Rank 13 at weight 5 lies just above 6.5; rank 1 at weight 5 is exactly 0.5 and rounds to even.
    EXPECT_EQ(PointsTerm(13, 5), 7);
    EXPECT_EQ(PointsTerm(1, 5), 0);
    std::array<int16_t, 49> values {};
    RankValuesS(values, 1);
    RankValuesS(values, 3);
    EXPECT_EQ(NumberRanksS[0][0], 50); // all 0: the walk starts as if after a 0
    EXPECT_EQ(NumberRanksS[48][2], 0);
    values[4] = 7;
    values[9] = 7;
    values[20] = 3;
    RankValuesS(values, 1);
    RankValuesS(values, 3);
    EXPECT_EQ(NumberRanksS[4][0], 49);
    EXPECT_EQ(NumberRanksS[9][0], 49);
    EXPECT_EQ(NumberRanksS[20][0], 47);
    EXPECT_EQ(NumberRanksS[0][0], 46);
    EXPECT_EQ(NumberRanksS[4][2], 1);
    EXPECT_EQ(NumberRanksS[20][2], 3);
    EXPECT_EQ(NumberRanksS[0][2], 4);
    NumberRanksS[0][1] = 9;
    RankValuesS(values, 5); // no such criterion: nothing written
    EXPECT_EQ(NumberRanksS[0][1], 9);
}

TEST_F(SStatEngine, PairsAndTriplesListEveryCombinationWithTheNeverDrawnClass)
{
    UseDraws(SmallPeriod());
    ASSERT_EQ(ComputeGlobalAnalysisS(gsPairs), StatOutcome::Done);
    const auto pairs = Combos(File(PairStatsFileS), 2);
    ASSERT_EQ(pairs.size(), 1176u);
    EXPECT_EQ(pairs.front().n, (std::vector<int> { 1, 2 }));
    EXPECT_EQ(pairs.back().n, (std::vector<int> { 48, 49 }));
    EXPECT_EQ(pairs.front().cet, 2); // both draws of the second day
    EXPECT_EQ(pairs.front().nep, 1);
    const Combo* never = Find(pairs, { 1, 3 });
    ASSERT_TRUE(never);
    EXPECT_EQ(never->cet, 0);
    EXPECT_EQ(never->nep, 5);
    EXPECT_EQ(Find(pairs, { 3, 10 })->cet, 3);
    EXPECT_EQ(Find(pairs, { 3, 10 })->nep, 0);
    // 9 drawn sets of six, 15 pairs each; 3-10 and its kin three times, 1-2 twice.
    const QStringList lines = ReadClassLines(File(PairClassesFileS));
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("  0 ")));
    EXPECT_EQ(lines[3], QStringLiteral("  3             10"));
    EXPECT_EQ(File(PairClassesFileS).count("\r\n"), 4);

    ASSERT_EQ(ComputeGlobalAnalysisS(gsTriples), StatOutcome::Done);
    const auto triples = Combos(File(TripleStatsFileS), 3);
    ASSERT_EQ(triples.size(), 18424u);
    EXPECT_EQ(File(TripleStatsFileS)[3], 0);
    EXPECT_EQ(Find(triples, { 3, 10, 15 })->cet, 3);
}

TEST_F(SStatEngine, QuadruplesHoldOnlyThoseDrawn)
{
    UseDraws(SmallPeriod());
    ASSERT_EQ(ComputeGlobalAnalysisS(gsQuadruples), StatOutcome::Done);
    const auto quads = Combos(File(QuadrupleStatsFileS), 4);
    // 9 sets of six give 135 quadruples; the 15 of 3 10 15 22 30 41 twice, 5 of them a third time.
    EXPECT_EQ(quads.size(), 135u - 15 - 5);
    for (const Combo& c : quads)
        EXPECT_GT(c.cet, 0);
    EXPECT_TRUE(std::is_sorted(quads.begin(), quads.end(), [](const Combo& a, const Combo& b) { return a.n < b.n; }));
    EXPECT_EQ(Find(quads, { 3, 10, 15, 22 })->cet, 3);
    EXPECT_EQ(ReadClassLines(File(QuadrupleClassesFileS)),
        (QStringList { QStringLiteral("  1             100"), QStringLiteral("  2              10"),
            QStringLiteral("  3               5") }));
}

TEST_F(SStatEngine, MergedCombinationsKeepTheirNewestOccurrenceInReadingOrder)
{
    UseDraws(SmallPeriod());
    ASSERT_EQ(ComputeGlobalAnalysisS(gsQuintuples), StatOutcome::Done);
    const auto fives = Combos(File(QuintupleStatsFileS), 5);
    const Combo* q = Find(fives, { 3, 10, 15, 22, 30 });
    ASSERT_TRUE(q);
    EXPECT_EQ(q->cet, 3);
    EXPECT_EQ(q->nep, 0);
    // Grouped by block of the smallest number: 1-2 first; the last block ends with the last
    // quintuple of the oldest day's draw I.
    EXPECT_EQ(fives.front().n.front(), 1);
    EXPECT_EQ(fives.back().n, (std::vector<int> { 37, 38, 39, 40, 42 }));

    ASSERT_EQ(ComputeGlobalAnalysisS(gsSextuples), StatOutcome::Done);
    const auto sixes = Combos(File(SextupleStatsFileS), 6);
    ASSERT_EQ(sixes.size(), 8u);
    EXPECT_EQ(sixes[0].n, (std::vector<int> { 3, 10, 15, 22, 30, 41 }));
    EXPECT_EQ(sixes[0].cet, 2);
    EXPECT_EQ(sixes[0].nep, 0);
    EXPECT_EQ(sixes[1].n, (std::vector<int> { 4, 6, 8, 47, 48, 49 }));
    EXPECT_EQ(sixes[7].nep, 4);
    EXPECT_EQ(File(SextupleClassesFileS), QByteArray(" 1               7\r\n 2               1\r\n"));

    ASSERT_EQ(ComputeGlobalAnalysisS(gsSextuplesExtra), StatOutcome::Done);
    const auto withExtra = Combos(File(SextupleExtraStatsFileS), 6);
    const std::vector<std::vector<int>> firstDay = { { 3, 10, 15, 22, 30, 41 }, { 4, 6, 8, 47, 48, 49 },
        { 3, 10, 15, 22, 30, 5 }, { 3, 10, 15, 22, 5, 41 }, { 3, 10, 15, 5, 30, 41 }, { 3, 10, 5, 22, 30, 41 },
        { 3, 5, 15, 22, 30, 41 }, { 5, 10, 15, 22, 30, 41 }, { 4, 6, 8, 47, 48, 2 } };
    ASSERT_GE(withExtra.size(), firstDay.size());
    for (size_t i = 0; i < firstDay.size(); ++i)
        EXPECT_EQ(withExtra[i].n, firstDay[i]) << i;
    // The third day's draw I repeats the first day's; its own additional number gives new entries.
    EXPECT_EQ(withExtra[0].cet, 2);
    EXPECT_EQ(Find(withExtra, { 3, 10, 15, 22, 30, 44 })->nep, 2);
    // No entry of the missing draw II.
    for (const Combo& c : withExtra)
        EXPECT_NE(c.n.front(), 0);

    ASSERT_EQ(ComputeGlobalAnalysisS(gsSevens), StatOutcome::Done);
    const QByteArray sevens = File(SevenStatsFileS);
    ASSERT_EQ(sevens.size(), 9 * 12);
    EXPECT_EQ(sevens.left(8), QByteArray("\x03\x0a\x0f\x16\x1e\x29\x05\x00", 8));
    EXPECT_EQ(Combos(sevens, 7)[0].cet, 1); // the third day's additional number differs
}

TEST_F(SStatEngine, AdditionalNumbersCountBothDraws)
{
    UseDraws(SmallPeriod());
    ASSERT_EQ(ComputeGlobalAnalysisS(gsExtraNumbers), StatOutcome::Done);
    const auto extra = Combos(File(ExtraNumberStatsFileS), 1);
    ASSERT_EQ(extra.size(), 49u);
    EXPECT_EQ(extra[4].n.front(), 5);
    EXPECT_EQ(extra[4].cet, 1);
    EXPECT_EQ(extra[4].nep, 0);
    EXPECT_EQ(extra[43].cet, 1); // 44, drawn on the third day
    EXPECT_EQ(extra[43].nep, 2);
    EXPECT_EQ(extra[0].cet, 0); // never an additional number
    EXPECT_EQ(extra[0].nep, 5);
    EXPECT_FALSE(Exists(QStringLiteral("CetD.dat")));
}

TEST_F(SStatEngine, WeekdayColumnsAccumulateInOneFile)
{
    UseDraws(SmallPeriod());
    ASSERT_FALSE(Exists(WeekdayStatsFileS));
    ASSERT_EQ(ComputeGlobalAnalysisS(gsSundayI), StatOutcome::Done);
    auto column = [](int n, int col) {
        return ByteReader(File(WeekdayStatsFileS).constData() + (n - 1) * 10).i16(2 + 2 * col);
    };
    EXPECT_EQ(column(3, 0), 2);
    EXPECT_EQ(column(3, 1), 0); // the other columns start at 0
    ASSERT_EQ(ComputeGlobalAnalysisS(gsSundayII), StatOutcome::Done);
    ASSERT_EQ(ComputeGlobalAnalysisS(gsWednesdayI), StatOutcome::Done);
    ASSERT_EQ(ComputeGlobalAnalysisS(gsWednesdayII), StatOutcome::Done);
    EXPECT_EQ(column(3, 0), 2);
    EXPECT_EQ(column(3, 1), 1);
    EXPECT_EQ(column(1, 2), 1);
    EXPECT_EQ(column(1, 3), 1);

    // A period without any draw II on a Sunday: its column empties, the others stay.
    UseDraws({ DrawDayS(QDate(2026, 1, 4), { 3, 10, 15, 22, 30, 41, 44 }),
        DrawDayS(QDate(2026, 1, 9), { 1, 2, 3, 4, 5, 6, 7 }, { 11, 12, 13, 14, 15, 16, 17 }) });
    std::swap(draws[0], draws[1]);
    UseCurrentDrawCacheS(settings, draws);
    ASSERT_EQ(ComputeGlobalAnalysisS(gsSundayII), StatOutcome::Done);
    EXPECT_EQ(column(3, 1), 0);
    EXPECT_EQ(column(3, 0), 2);
    EXPECT_EQ(column(1, 2), 1);
    // A Friday counts in no column.
    ASSERT_EQ(ComputeGlobalAnalysisS(gsWednesdayI), StatOutcome::Done);
    EXPECT_EQ(column(1, 2), 0);
    EXPECT_EQ(column(13, 3), 1);

    // A file that is not the engine's is replaced whole, not read in part.
    WriteFileAtomically(ProgramFile(WeekdayStatsFileS), QByteArray(100, '\x07'));
    ASSERT_EQ(ComputeGlobalAnalysisS(gsSundayI), StatOutcome::Done);
    EXPECT_EQ(File(WeekdayStatsFileS).size(), 490);
    EXPECT_EQ(column(1, 2), 0);
}

TEST_F(SStatEngine, SumsCountEachDrawApart)
{
    UseDraws(SmallPeriod());
    ASSERT_EQ(ComputeGlobalAnalysisS(gsSums), StatOutcome::Done);
    const QByteArray f = File(SumStatsFileS);
    ASSERT_EQ(f.size() % 6, 0);
    std::map<int, std::pair<int, int>> sums;
    for (qsizetype off = 0; off < f.size(); off += 6) {
        const ByteReader r(f.constData() + off);
        sums[r.i16(0)] = { r.i16(2), r.i16(4) };
    }
    EXPECT_EQ(sums.size(), 8u); // 121 twice in draw I; no sum 0 of the missing draw II
    EXPECT_EQ(sums[121], std::make_pair(2, 0));
    EXPECT_EQ(sums[162], std::make_pair(0, 1)); // 4 6 8 47 48 49 only in draw II
    EXPECT_FALSE(sums.count(0));
    EXPECT_EQ(ReadClassLines(File(SumClassesFileS)),
        (QStringList { QStringLiteral("  1              7"), QStringLiteral("  2              1") }));
}

TEST_F(SStatEngine, AreasCountTheAdditionalNumbersAndKeepTheirSlots)
{
    UseDraws({ DrawDayS(QDate(2026, 1, 11), { 1, 2, 3, 4, 5, 6, 49 }) });
    ASSERT_EQ(ComputeAreaOccurrenceS(10), StatOutcome::Done);
    ASSERT_EQ(ComputeAreaOccurrenceS(2), StatOutcome::Done);
    const QByteArray f = File(AreaStatsFileS);
    ASSERT_EQ(f.size(), 47 * 6);
    auto slot = [&](int i) {
        const ByteReader r(f.constData() + i * 6);
        return std::array<int, 3> { r.i16(0), r.i16(2), r.i16(4) };
    };
    EXPECT_EQ(slot(0), (std::array<int, 3> { 10, 1, 6 }));
    EXPECT_EQ(slot(4), (std::array<int, 3> { 10, 5, 1 })); // 41..49
    EXPECT_EQ(slot(5), (std::array<int, 3> { 2, 1, 2 }));
    EXPECT_EQ(slot(7), (std::array<int, 3> { 2, 3, 2 }));
    EXPECT_EQ(slot(8), (std::array<int, 3> { 2, 4, 0 }));
    EXPECT_EQ(slot(29), (std::array<int, 3> { 2, 25, 1 })); // 49 alone
    EXPECT_EQ(slot(30), (std::array<int, 3> { 0, 0, 0 }));
    // Computing size 10 again updates its slots in place.
    ASSERT_EQ(ComputeAreaOccurrenceS(10), StatOutcome::Done);
    EXPECT_EQ(File(AreaStatsFileS), f);
    EXPECT_EQ(ComputeAreaOccurrenceS(3), StatOutcome::NotRun);

    // A damaged file is replaced by this size's areas at once.
    WriteFileAtomically(ProgramFile(AreaStatsFileS), QByteArray(30, '\x01'));
    ASSERT_EQ(ComputeAreaOccurrenceS(7), StatOutcome::Done);
    const QByteArray fresh = File(AreaStatsFileS);
    ASSERT_EQ(fresh.size(), 47 * 6);
    const ByteReader seventh(fresh.constData() + 6 * 6);
    EXPECT_EQ(seventh.i16(0), 7);
    EXPECT_EQ(seventh.i16(2), 7);
    EXPECT_EQ(seventh.i16(4), 1); // 43..49
    EXPECT_EQ(ByteReader(fresh.constData() + 7 * 6).i16(0), 0);
}

TEST_F(SStatEngine, OneDrawDayPeriod)
{
    UseDraws({ DrawDayS(QDate(2026, 1, 11), { 1, 2, 3, 4, 5, 6, 49 }) });
    RunAll();
    const QByteArray numbers = File(NumberStatsFileS);
    // Drawn on the newest day: a run of 1 and no gaps; the others not drawn in the one day.
    EXPECT_EQ(NumberOf(numbers, 1).cet, 1);
    EXPECT_EQ(NumberOf(numbers, 1).zas, 1);
    EXPECT_EQ(NumberOf(numbers, 1).rozdil, 0);
    EXPECT_EQ(NumberOf(numbers, 7).nep, 1);
    EXPECT_EQ(NumberOf(numbers, 7).rozdil, 1);
    EXPECT_EQ(Combos(File(SextupleStatsFileS), 6).size(), 1u);
    EXPECT_EQ(Combos(File(QuintupleStatsFileS), 5).size(), 6u);
    ExpectOracleFiles();
}

struct RandomCase {
    int days;
    unsigned seed;
    soracle::HistoryShape shape;
};

class SStatOracle : public SStatEngine, public ::testing::WithParamInterface<RandomCase>
{
};

TEST_P(SStatOracle, FastCodeWritesTheOracleFiles)
{
    const RandomCase c = GetParam();
    UseDraws(soracle::RandomHistoryS(c.days, c.seed, c.shape));
    settings.VypC = static_cast<uint8_t>(c.seed * 7 % 100);
    settings.VypR = static_cast<uint8_t>(c.seed * 13 % 100);
    settings.VypZ = static_cast<uint8_t>(c.seed % 3 * 10);
    RunAll();
    ExpectOracleFiles();
}

INSTANTIATE_TEST_SUITE_P(RandomHistories, SStatOracle,
    ::testing::Values(RandomCase { 40, 1, { 3, 4 } }, RandomCase { 300, 2, { 7, 9 } }, RandomCase { 900, 3, {} },
        RandomCase { 1200, 4, { 50, 0 } }));

TEST_F(SStatEngine, FrameRunsNothingWithoutACurrentCache)
{
    UseDraws(SmallPeriod());
    EXPECT_EQ(ComputeGlobalAnalysisS(99), StatOutcome::NotRun);
    EXPECT_EQ(QDir(TestHome()).entryList(QDir::Files), QStringList { QStringLiteral("DataS.dat") });

    // Stale with nothing to rebuild it: no statistic runs.
    settings.ZmenaS = 1;
    EXPECT_EQ(ComputeGlobalAnalysisS(gsNumbers), StatOutcome::NotRun);
    EXPECT_FALSE(Exists(NumberStatsFileS));

    // The installed rebuild runs for a stale cache and its result is used.
    int rebuilds = 0;
    DrawCacheBuilderS = [&](Progress&) {
        ++rebuilds;
        UseCurrentDrawCacheS(settings, SmallPeriod());
    };
    EXPECT_EQ(ComputeGlobalAnalysisS(gsNumbers), StatOutcome::Done);
    DrawCacheBuilderS = nullptr;
    EXPECT_EQ(rebuilds, 1);
    EXPECT_TRUE(Exists(NumberStatsFileS));

    // A cache whose size disagrees with DniS is not read.
    settings.DniS = 4;
    EXPECT_EQ(ComputeGlobalAnalysisS(gsPairs), StatOutcome::NotRun);
    EXPECT_EQ(settings.ZmenaS, 1);
    EXPECT_FALSE(Exists(PairStatsFileS));
}

TEST_F(SStatEngine, BadCacheRecordIsReportedAndMarksTheCacheStale)
{
    DrawList bad = SmallPeriod();
    bad[3].c[2] = 50; // out of range
    UseDraws(bad);
    EXPECT_EQ(ComputeGlobalAnalysisS(gsPairs), StatOutcome::Failed);
    EXPECT_EQ(settings.ZmenaS, 1);
    ASSERT_EQ(Prompts().texts().size(), 1);
    EXPECT_EQ(Prompts().texts()[0], BadDrawCacheMessageS.arg(4));
    EXPECT_FALSE(Exists(PairStatsFileS));

    const struct {
        const char* what;
        int pos;
        int value;
    } cases[] = { { "repeated number", 1, 3 }, { "half a draw II", 9, 0 }, { "additional number", 6, 77 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DrawList d = SmallPeriod();
        d[0].c[static_cast<size_t>(c.pos)] = static_cast<uint8_t>(c.value);
        EXPECT_EQ(NormaliseDrawsS(d), 0);
    }
    DrawList unsorted = SmallPeriod();
    std::swap(unsorted[1].c[0], unsorted[1].c[5]);
    EXPECT_EQ(NormaliseDrawsS(unsorted), -1);
    EXPECT_EQ(unsorted[1].c[0], 1);
}

TEST_F(SStatEngine, ResultFileThatCannotBeWrittenIsAnError)
{
    UseDraws(SmallPeriod());
    ASSERT_TRUE(QDir(TestHome()).mkdir(ExtraNumberStatsFileS));
    EXPECT_THROW(ComputeGlobalAnalysisS(gsExtraNumbers), InOutError);
    EXPECT_TRUE(QFileInfo(ProgramFile(ExtraNumberStatsFileS)).isDir());
}

} // namespace
