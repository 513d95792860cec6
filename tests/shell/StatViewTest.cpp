// The result-file readers the games' Statistika tabs share: the single-number file read whole or
// refused whole, and a combination record as its row.
#include "shell/game/StatView.h"
#include "common/ByteRecords.h"
#include "common/StatFiles.h"
#include "platform/Errors.h"
#include "platform/ProgramFolder.h"

#include <gtest/gtest.h>

namespace
{
/// A single-number file of `numbers` records in number order: Nep n, Rozdíl n + 1, Zas n + 2,
/// Čet n + 3, Body n + 4.
QByteArray NumberFile(int numbers)
{
    QByteArray out;
    ByteWriter w(out);
    for (int n = 1; n <= numbers; ++n) {
        w.u8(static_cast<unsigned>(n));
        w.u8(0);
        w.i16(n);
        w.u8(static_cast<unsigned>(n + 1));
        w.u8(static_cast<unsigned>(n + 2));
        w.i16(n + 3);
        w.i16(n + 4);
    }
    return out;
}
} // namespace

TEST(StatView, NumberStatsFileOfEachGameReadsWholeOrNotAtAll)
{
    const QString file = QStringLiteral("1cnX.dat");
    for (int numbers : { 49, 40 }) {
        EXPECT_TRUE(ReadNumberStatsFile(file, numbers).rows.empty()) << "missing, " << numbers;
        WriteFileAtomically(ProgramFile(file), NumberFile(numbers));
        const StatGrid g = ReadNumberStatsFile(file, numbers);
        EXPECT_TRUE(g.damagedFile.isEmpty()) << numbers;
        ASSERT_EQ(g.rows.size(), static_cast<size_t>(numbers));
        EXPECT_EQ(g.headers, (QStringList { "Čís", "Čet", "Nep", "Zas", "Rozdíl", "Body" }));
        // Number, Čet, Nep, Zas, Rozdíl, Body.
        EXPECT_EQ(g.rows[6], (QStringList { "7", "10", "7", "9", "8", "11" })) << numbers;

        QByteArray swapped = NumberFile(numbers);
        swapped[0] = 2;
        QByteArray cut = NumberFile(numbers);
        cut.chop(10);
        for (const QByteArray& bad : { swapped, cut, NumberFile(numbers + 1) }) {
            WriteFileAtomically(ProgramFile(file), bad);
            const StatGrid refused = ReadNumberStatsFile(file, numbers);
            EXPECT_EQ(refused.damagedFile, file) << numbers << " " << bad.size();
            EXPECT_TRUE(refused.rows.empty()) << numbers << " " << bad.size();
        }
    }
}

TEST(StatView, CombinationRecordAsItsRow)
{
    QByteArray record(CombinationRecordSize(5), '\0');
    EncodeCombinationStat(record.data(), std::array<uint8_t, 5> { 3, 11, 20, 38, 40 }.data(), 5, 12, -1);
    EXPECT_EQ(CombinationRow(record.constData(), 5), (QStringList { "3", "11", "20", "38", "40", "12", "-1" }));
}
