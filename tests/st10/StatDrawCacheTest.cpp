// The draw cache "Data.dat": its rebuild from the draw table for the analysis period, the start-up
// size check, and the rebuild rule that every statistic applies first.
#include "StatOracle.h"

#include "common/GameTables.h"
#include "platform/Dates.h"
#include "platform/ProgramFolder.h"
#include "platform/Table.h"
#include "shell/start/SInit.h"
#include "st10/F_Global.h"
#include "support/TestSupport.h"

#include <QFile>

#include <algorithm>

#include <gtest/gtest.h>

namespace
{

class StatDrawCache : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The statistics code reads the global Settings, so SetUp points it at this fixture's
        // settings and TearDown clears it before the fixture is destroyed.
        Settings = &settings;
        CreateTableFile(ProgramFile(QStringLiteral("Data.db")), DrawTableLayout(GameId::St10));
        table.SetTableName(ProgramFile(QStringLiteral("Data.db")));
        table.Open();
        // Under the DatumOk index the newest draw comes first, as the First() checks below expect.
        table.SetIndexName(QStringLiteral("DatumOk"));
    }
    void TearDown() override
    {
        table.Close();
        Settings = nullptr;
    }

    /// Stores one draw a day from 1.3.2001 on (the newest last); returns the draws newest first.
    DrawList StoreDraws(int n, unsigned seed)
    {
        DrawList draws = oracle::RandomHistory(n, seed);
        const QDate first(2001, 3, 1);
        Transaction tx;
        for (int i = 0; i < n; ++i) {
            DrawRecord& d = draws[static_cast<size_t>(i)];
            // draws[i] is dated n − 1 − i days after 1.3.2001, so draws[0] is the newest; with n =
            // 10 it is 10.3.2001. Its datum is rewritten to match the stored date.
            const QDate date = first.addDays(n - 1 - i);
            d.datum = DateToDays(date);
            table.Append();
            table.FieldByName(QStringLiteral("Datum")).SetAsDate(date);
            for (int k = 0; k < 20; ++k)
                table.FieldByName(QStringLiteral("C%1").arg(k + 1)).SetAsInteger(d.c[static_cast<size_t>(k)]);
            // Only the first sum is stored in the Suma column.
            table.FieldByName(QStringLiteral("Suma")).SetAsInteger(d.sum[0]);
            table.Post();
        }
        return draws;
    }
    void Period(const char* d1, const char* d2)
    {
        settings.D1 = QString::fromLatin1(d1);
        settings.D2 = QString::fromLatin1(d2);
    }
    static QByteArray Cache() { return ReadWholeFile(ProgramFile(DrawDataFile)); }

    TSInit settings;
    TTable table;
};

TEST_F(StatDrawCache, PeriodDrawsNewestFirstAndTableFilteredToThePeriod)
{
    const DrawList draws = StoreDraws(10, 1); // 1.3.2001 .. 10.3.2001
    // A one-day filter and Zmena 1 are set first, to show that the preparation replaces both.
    table.SetFilter(QStringLiteral("Datum = 01.03.2001"));
    table.SetFiltered(true);
    settings.Zmena = 1;
    Period("03.03.2001", "07.03.2001");
    PrepareDrawDataFile(table);
    EXPECT_EQ(settings.Dni, 5);
    EXPECT_EQ(settings.Zmena, 0);
    // Indices 3..7 are dated 7.3 down to 3.3, which is the period, newest first.
    const DrawList expected(draws.begin() + 3, draws.begin() + 8);
    EXPECT_EQ(Cache(), EncodeDrawCache(expected, St10CacheLayout));
    EXPECT_TRUE(table.Filtered());
    // The table is left filtered to the period, with 7.3 as its first row.
    EXPECT_EQ(table.RecordCount(), 5);
    table.First();
    EXPECT_EQ(table.FieldByName(QStringLiteral("Datum")).AsDate(), QDate(2001, 3, 7));
}

TEST_F(StatDrawCache, PeriodEdgeCases)
{
    StoreDraws(10, 2);
    const struct {
        const char *d1, *d2;
        int dni;
        int zmena;
    } cases[] = {
        { "05.03.2001", "05.03.2001", 1, 0 }, // one draw: 32 bytes
        { "01.01.1990", "31.12.2030", 10, 0 }, // cut to the stored draws
        { "20.02.2001", "02.03.2001", 2, 0 }, { "01.01.1990", "28.02.2001", 0, 1 }, // wholly before the draws
        { "11.03.2001", "31.12.2030", 0, 1 }, // wholly after
        { "04.03.2001", "03.03.2001", 0, 1 }, // no day at all
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.d1 << "-" << c.d2);
        // Dni is set to 77 before each case, so each expected count comes from this run alone.
        settings.Dni = 77;
        Period(c.d1, c.d2);
        PrepareDrawDataFile(table);
        EXPECT_EQ(settings.Dni, c.dni);
        EXPECT_EQ(settings.Zmena, c.zmena);
        EXPECT_EQ(Cache().size(), c.dni * 32);
        EXPECT_EQ(table.RecordCount(), c.dni);
    }
    // Empty or reversed periods give Dni 0 and Zmena 1 without any message.
    EXPECT_TRUE(Prompts().texts().isEmpty());
}

TEST_F(StatDrawCache, EmptyTableIsRefusedAndCacheLeftAlone)
{
    // A file of 64 'x' bytes stands in for an earlier cache, so any write to it would show.
    WriteFileAtomically(ProgramFile(DrawDataFile), QByteArray(64, 'x'));
    settings.Dni = 2;
    settings.Zmena = 0;
    Period("01.01.2000", "31.12.2000");
    PrepareDrawDataFile(table);
    EXPECT_EQ(Prompts().texts(), QStringList { NoDrawsMessage });
    // Zmena 1 marks the cache as stale; Dni and the cache bytes stay as they were.
    EXPECT_EQ(settings.Zmena, 1);
    EXPECT_EQ(settings.Dni, 2);
    EXPECT_EQ(Cache(), QByteArray(64, 'x'));
    // A statistic then finds the cache not current and computes nothing.
    EXPECT_EQ(ComputeGlobalAnalysis(gaNumbers, NoProgress()), StatOutcome::NotRun);
}

TEST_F(StatDrawCache, StartUpDeletesACacheOfAnotherSize)
{
    const struct {
        int bytes, dni;
        bool kept;
    } cases[] = { { 33, 1, true }, { 64, 1, false }, { 320, 10, true } };
    for (const auto& c : cases) {
        WriteFileAtomically(ProgramFile(DrawDataFile), QByteArray(c.bytes, '\0'));
        settings.Dni = c.dni;
        CheckDrawDataFile();
        EXPECT_EQ(QFile::exists(ProgramFile(DrawDataFile)), c.kept) << c.bytes;
    }
}

TEST_F(StatDrawCache, NumberBeyondAByteInTheTableIsRefusedNotWrapped)
{
    const DrawList draws = StoreDraws(3, 4);
    // 256 + a number the newest draw lacks would wrap into a valid draw.
    int missing = 1;
    // The search finds the smallest number missing from the newest draw; 256 plus it would read as
    // that number in a single byte.
    while (std::find(draws[0].c.begin(), draws[0].c.end(), missing) != draws[0].c.end())
        ++missing;
    table.First();
    // Under DatumOk the first row is the newest draw, 3.3.2001.
    ASSERT_EQ(table.FieldByName(QStringLiteral("Datum")).AsDate(), QDate(2001, 3, 3));
    table.Edit();
    table.FieldByName(QStringLiteral("C20")).SetAsInteger(256 + missing);
    table.Post();
    Period("01.01.2001", "31.12.2001");
    PrepareDrawDataFile(table);
    ASSERT_EQ(settings.Dni, 3);
    // The statistic fails instead of reading a wrapped number, marks the cache stale, and names
    // the newest draw as "tah 1".
    EXPECT_EQ(ComputeGlobalAnalysis(gaNumbers), StatOutcome::Failed);
    EXPECT_EQ(settings.Zmena, 1);
    ASSERT_EQ(Prompts().texts().size(), 1);
    EXPECT_TRUE(Prompts().texts()[0].contains(QStringLiteral("(tah 1)")));
}

TEST_F(StatDrawCache, ReadDrawTableGivesEveryRowNewestFirst)
{
    const DrawList draws = StoreDraws(6, 3);
    // The index runs oldest first, and the filter is switched on and off again; ReadDrawTable must
    // still give every row, newest first.
    table.SetIndexName(QStringLiteral("Dat")); // oldest first
    table.SetFilter(QStringLiteral("Datum = 02.03.2001"));
    table.SetFiltered(true);
    table.SetFiltered(false);
    const DrawList rows = ReadDrawTable(table);
    // The lists are compared through their cache encoding.
    EXPECT_EQ(EncodeDrawCache(rows, St10CacheLayout), EncodeDrawCache(draws, St10CacheLayout));
}

} // namespace
