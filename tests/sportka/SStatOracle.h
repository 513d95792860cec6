#pragma once
// Straightforward versions of the Sportka statistics loops, kept beside the tests as an oracle:
// count matrices and cubes indexed by the numbers, the quadruples in seven passes by block of the
// smallest number, the quintuples, sextuples and sevens collected as lists of occurrences and
// merged by comparing each surviving entry with every later one, and the file records encoded byte
// by byte here. The engine's fast code must write the same bytes. Where the engine mends a fault
// the oracle follows it: counts are not cut to 8 bits, lists and classes are not capped, the
// average is not involved, Rozdíl and Zas are held to 255, an entry holding a 0 (no draw, no
// additional number) is never counted, and a damaged "SVysk.dat" or "NedStrS.dat" is replaced whole.
// The loops are compiled apart with the optimizer, as the sanitized build runs them many times slower.
#include "common/DrawCache.h"
#include "platform/Dates.h"
#include "platform/ProgramFolder.h"
#include "shell/start/SInit.h"
#include "sportka/SStatistics.h"
#include "support/OracleFrame.h"

#include <QByteArray>
#include <QDate>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace soracle
{

/// What a random history holds besides two full draws a day.
struct HistoryShape {
    int withoutDrawII = 0; // one day in this many has no draw II (0: none)
    int otherWeekday = 0; // one day in this many falls on a Friday (0: none)
};

struct Files {
    QByteArray records;
    QByteArray classes;
};

/// Random history of n draw days, newest first, on Sundays and Wednesdays going back from
/// 11 January 2026; six distinct ascending numbers and a seventh, the additional number, per draw;
/// the sums are the sums of the six.
DrawList RandomHistoryS(int n, unsigned seed, HistoryShape shape = {});

QByteArray Numbers(const DrawList& draws, int wc, int wn, int wz, int wr);

Files Pairs(const DrawList& draws);

Files Triples(const DrawList& draws);

Files Quadruples(const DrawList& draws);

Files Quintuples(const DrawList& draws);

Files Sextuples(const DrawList& draws);

Files SextuplesWithExtra(const DrawList& draws);

Files Sevens(const DrawList& draws);

QByteArray ExtraNumbers(const DrawList& draws);

/// mode 71, 72, 31 or 32 over previous (the old file, possibly empty).
QByteArray Weekday(int mode, const DrawList& draws, const QByteArray& previous);

Files Sums(const DrawList& draws);

QByteArray Areas(int size, const DrawList& draws, const QByteArray& previous);

} // namespace soracle

/// A result file of the program folder.
inline QByteArray File(const QString& name)
{
    return ReadWholeFile(ProgramFile(name));
}

/// Every result file of a whole global analysis over draws against the oracle's; the areas were
/// computed in the order given.
inline void ExpectOracleFilesS(const DrawList& draws, const TSInit& s, std::initializer_list<int> areaOrder)
{
    EXPECT_EQ(File(NumberStatsFileS), soracle::Numbers(draws, s.VypC, s.VypN, s.VypZ, s.VypR));
    const struct {
        soracle::Files (*compute)(const DrawList&);
        QString records, classes;
    } tuples[] = {
        { soracle::Pairs, PairStatsFileS, PairClassesFileS },
        { soracle::Triples, TripleStatsFileS, TripleClassesFileS },
        { soracle::Quadruples, QuadrupleStatsFileS, QuadrupleClassesFileS },
        { soracle::Quintuples, QuintupleStatsFileS, QuintupleClassesFileS },
        { soracle::Sextuples, SextupleStatsFileS, SextupleClassesFileS },
        { soracle::SextuplesWithExtra, SextupleExtraStatsFileS, SextupleExtraClassesFileS },
        { soracle::Sevens, SevenStatsFileS, SevenClassesFileS },
        { soracle::Sums, SumStatsFileS, SumClassesFileS },
    };
    for (const auto& t : tuples) {
        SCOPED_TRACE(t.records.toStdString());
        const soracle::Files expected = t.compute(draws);
        // Not EXPECT_EQ: a failure would print megabytes.
        EXPECT_TRUE(File(t.records) == expected.records);
        EXPECT_EQ(File(t.classes), expected.classes);
    }
    EXPECT_EQ(File(ExtraNumberStatsFileS), soracle::ExtraNumbers(draws));
    QByteArray weekdays;
    for (int mode : { 71, 72, 31, 32 })
        weekdays = soracle::Weekday(mode, draws, weekdays);
    EXPECT_EQ(File(WeekdayStatsFileS), weekdays);
    QByteArray areas;
    for (int size : areaOrder)
        areas = soracle::Areas(size, draws, areas);
    EXPECT_EQ(File(AreaStatsFileS), areas);
}
