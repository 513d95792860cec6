/*
 * Checks the byte layout and validation of clipboard files for three shapes: St10 uses 20-byte
 * records, and Sportka and 5 ze 40 use 10-byte records. Records are built with
 * EncodeClipboardRecord or WriteClipboardFile and read back through DecodeClipboardRecord,
 * ParseClipboardFile or ReadClipboardFile. ReadClipboardFile also takes a row limit and a
 * ClipboardExcess choice to refuse or cut longer files. A file with any bad record is refused
 * whole: records come back empty and the error starts with the damaged text. A single record whose
 * first number is 0 stands for the empty clipboard, while a file of zero bytes counts as damaged.
 */
#include "common/ClipboardFile.h"

#include "platform/ProgramFolder.h"
#include "support/TestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

namespace
{
// Wraps MakeClipboardRecord so each case reads as a list of numbers plus an optional win text,
// which defaults to empty.
ClipboardRecord Row(std::initializer_list<int> numbers, const QString& win = {})
{
    return MakeClipboardRecord(numbers, win);
}

// Builds expected bytes from ints; each value goes through char, so 200 or 0x96 become the byte
// with that value.
QByteArray Bytes(std::initializer_list<int> b)
{
    QByteArray out;
    for (int v : b)
        out.append(char(v));
    return out;
}
} // namespace

TEST(ClipboardFile, RecordLayoutIsByteExact)
{
    QByteArray out;
    EncodeClipboardRecord(St10ClipboardShape, out, Row({ 3, 7, 12 }, QStringLiteral("166.66")));
    // An St10 record holds ten number bytes with unused cells zero, then the count (3), the win
    // length (6) and eight win bytes padded with zeros, 20 bytes in all.
    EXPECT_EQ(out, Bytes({ 3, 7, 12, 0, 0, 0, 0, 0, 0, 0, 3, 6, '1', '6', '6', '.', '6', '6', 0, 0 }));
    // A longer win text keeps its first 8 characters.
    out.clear();
    EncodeClipboardRecord(St10ClipboardShape, out, Row({ 1, 2, 3, 4, 5, 6, 7, 8, 9, 80 }, QStringLiteral("123456789")));
    // A count of 10 fills every number cell, and "123456789" is stored with length 8, its ninth
    // character dropped.
    EXPECT_EQ(out, Bytes({ 1, 2, 3, 4, 5, 6, 7, 8, 9, 80, 10, 8, '1', '2', '3', '4', '5', '6', '7', '8' }));
    const ClipboardRecord back = DecodeClipboardRecord(St10ClipboardShape, out.constData());
    EXPECT_EQ(back.WinText, QStringLiteral("12345678"));
    EXPECT_EQ(back.Count, 10);
}

TEST(ClipboardFile, WriteAndReadBack)
{
    const std::vector<ClipboardRecord> rows { Row({ 3, 7, 12 }), Row({ 80 }, QStringLiteral("2")),
        Row({ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 }, QStringLiteral("10,5")) };
    const QString path = TestHome() + "/a.ch1";
    WriteClipboardFile(path, St10ClipboardShape, rows);
    // Three St10 records of 20 bytes give 60, so the file carries no header.
    EXPECT_EQ(QFile(path).size(), 60);
    const ClipboardFileContent c = ReadClipboardFile(path, St10ClipboardShape);
    ASSERT_TRUE(c.ok()) << c.error.toStdString();
    EXPECT_EQ(c.records, rows);
}

TEST(ClipboardFile, ReadsAtMostTheLimit)
{
    std::vector<ClipboardRecord> rows(1500, Row({ 5, 6 }));
    const QString path = TestHome() + "/big.ch1";
    WriteClipboardFile(path, St10ClipboardShape, rows);
    // With a limit of 1000 and no excess choice the read still succeeds and returns only the first
    // 1000 of the 1500 rows.
    const ClipboardFileContent c = ReadClipboardFile(path, St10ClipboardShape, 1000);
    ASSERT_TRUE(c.ok());
    EXPECT_EQ(c.records.size(), 1000u);
}

TEST(ClipboardFile, EmptyMarkerIsSoundAnEmptyFileDamaged)
{
    // The empty marker's other bytes have no meaning.
    const QByteArray marker = Bytes({ 0, 99, 200, 0, 0, 0, 0, 0, 0, 0, 77, 30, 0, 0, 0, 0, 0, 0, 0, 0 });
    // A first byte of 0 makes this the empty marker, so the 99, 200, 77 and win length 30 that
    // would otherwise be refused are not checked.
    ClipboardFileContent c = ParseClipboardFile(marker, St10ClipboardShape);
    ASSERT_TRUE(c.ok());
    ASSERT_EQ(c.records.size(), 1u);
    EXPECT_TRUE(c.records[0].IsEmptyMarker());
    // The program writes the empty clipboard as its marker: a file of no bytes was cut.
    const QString empty = TestHome() + "/prazdny.ch1";
    WriteFileAtomically(empty, QByteArray());
    for (const ClipboardFileContent& read :
        { ParseClipboardFile(QByteArray(), St10ClipboardShape), ReadClipboardFile(empty, St10ClipboardShape) }) {
        // The parse of no bytes and the read of a zero-byte file both report damage and yield no
        // records.
        EXPECT_TRUE(read.error.startsWith(ClipboardFileDamagedText)) << read.error.toStdString();
        EXPECT_TRUE(read.records.empty());
    }
}

TEST(ClipboardFile, DamagedFilesAreRefusedWhole)
{
    // One valid St10 record goes before each bad one, so each case shows that a bad second record
    // refuses the whole file.
    const QByteArray good = [] {
        QByteArray b;
        EncodeClipboardRecord(St10ClipboardShape, b, Row({ 3, 7, 12 }));
        return b;
    }();
    struct Case {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        { "partial record", good + good.left(7) },
        { "count 0", Bytes({ 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 }) },
        { "count 11", Bytes({ 3, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0 }) },
        { "number 81", Bytes({ 3, 81, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0 }) },
        { "number 0 inside count", Bytes({ 3, 0, 5, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0 }) },
        { "repeated number", Bytes({ 3, 3, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0 }) },
        { "number past count", Bytes({ 3, 4, 9, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0 }) },
        { "win length 9", Bytes({ 3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 2, 9, 0, 0, 0, 0, 0, 0, 0, 0 }) },
    };
    // Counts 0 and 11 lie outside 1..10. A 0 within the first count numbers is refused, as are a
    // repeat and a nonzero number past the count. 81 is outside the St10 range and a win length
    // above the 8 win bytes fails. good plus 7 bytes is 27, not a multiple of 20.
    for (const Case& k : cases) {
        const ClipboardFileContent c = ParseClipboardFile(good + k.bytes, St10ClipboardShape);
        EXPECT_FALSE(c.ok()) << k.what;
        EXPECT_TRUE(c.records.empty()) << k.what;
        EXPECT_TRUE(c.error.startsWith(ClipboardFileDamagedText)) << k.what;
    }
    // The shape's range decides: 49 is a number of a range of 49, 50 is not.
    ClipboardShape of49 = St10ClipboardShape;
    of49.topNumber = 49;
    // Only topNumber changes between the two parses, so 49 passes and 50 fails on the range alone;
    // count 1 with one number keeps the rest valid.
    EXPECT_TRUE(ParseClipboardFile(Bytes({ 49, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0 }), of49).ok());
    EXPECT_FALSE(ParseClipboardFile(Bytes({ 50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0 }), of49).ok());
}

TEST(ClipboardFile, MissingFileIsRefused)
{
    const ClipboardFileContent c = ReadClipboardFile(TestHome() + "/none.ch1", St10ClipboardShape);
    EXPECT_FALSE(c.ok());
    // A file that cannot be opened gets the unreadable text, kept apart from the damaged text.
    EXPECT_TRUE(c.error.startsWith(ClipboardFileUnreadableText));
}

TEST(ClipboardFile, TenByteRecordsOfSportkaAndZe40)
{
    QByteArray out;
    // A Sportka record holds six numbers, their sum 150 as two bytes with the low byte first, then
    // a one-character win text as a length byte and the character.
    EncodeClipboardRecord(SportkaClipboardShape, out, MakeSumRecord({ 1, 9, 17, 30, 44, 49 }, QStringLiteral("2")));
    // 150 = 0x0096, the tier as a short string of one.
    EXPECT_EQ(out, Bytes({ 1, 9, 17, 30, 44, 49, 0x96, 0x00, 1, '2' }));
    out.clear();
    EncodeClipboardRecord(Ze40ClipboardShape, out, MakeSumRecord({ 3, 4, 5, 39, 40 }));
    // A 5 ze 40 record holds five numbers, a spare zero byte and the sum 3+4+5+39+40 = 91 in two
    // bytes. It ends with win length 0 and a zero character byte.
    EXPECT_EQ(out, Bytes({ 3, 4, 5, 39, 40, 0, 91, 0, 0, 0 }));
    const ClipboardRecord back = DecodeClipboardRecord(Ze40ClipboardShape, out.constData());
    // Decoding gives back the same record MakeSumRecord built, sum included.
    EXPECT_EQ(back, MakeSumRecord({ 3, 4, 5, 39, 40 }));
}

TEST(ClipboardFile, SportkaFileRoundTripAndEmptyClipboard)
{
    const std::vector<ClipboardRecord> rows { MakeSumRecord({ 1, 2, 3, 4, 5, 6 }),
        MakeSumRecord({ 7, 14, 21, 28, 35, 42 }, QStringLiteral("0")),
        MakeSumRecord({ 44, 45, 46, 47, 48, 49 }, QStringLiteral("5")) };
    const QString path = TestHome() + "/a.ch3";
    WriteClipboardFile(path, SportkaClipboardShape, rows);
    // Three 10-byte records give 30 bytes.
    EXPECT_EQ(QFile(path).size(), 30);
    // Three rows are far under the limit of 5000, so Refuse has nothing to refuse.
    ClipboardFileContent c = ReadClipboardFile(path, SportkaClipboardShape, 5000, ClipboardExcess::Refuse);
    ASSERT_TRUE(c.ok()) << c.error.toStdString();
    EXPECT_EQ(c.records, rows);
    // The empty clipboard is written as one record whose first number is 0.
    WriteClipboardFile(path, SportkaClipboardShape, { EmptyClipboardMarker() });
    c = ReadClipboardFile(path, SportkaClipboardShape);
    ASSERT_TRUE(c.ok());
    ASSERT_EQ(c.records.size(), 1u);
    EXPECT_TRUE(c.records[0].IsEmptyMarker());
}

TEST(ClipboardFile, DamagedSportkaFilesAreRefusedWhole)
{
    // A valid Sportka row 1..6 with sum 21 and tier "3", placed first so each bad case is the
    // second record.
    const QByteArray good = Bytes({ 1, 2, 3, 4, 5, 6, 21, 0, 1, '3' });
    struct Case {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        { "partial record", good.left(9) },
        { "number 50", Bytes({ 1, 2, 3, 4, 5, 50, 65, 0, 0, 0 }) },
        { "number 0 after the first", Bytes({ 1, 2, 3, 4, 5, 0, 15, 0, 0, 0 }) },
        { "repeated number", Bytes({ 1, 2, 3, 4, 6, 6, 22, 0, 0, 0 }) },
        { "sum that is not the numbers' sum", Bytes({ 1, 2, 3, 4, 5, 6, 22, 0, 0, 0 }) },
        { "win length 2", Bytes({ 1, 2, 3, 4, 5, 6, 21, 0, 2, '1' }) },
        { "tier 6", Bytes({ 1, 2, 3, 4, 5, 6, 21, 0, 1, '6' }) },
        { "tier letter", Bytes({ 1, 2, 3, 4, 5, 6, 21, 0, 1, 'x' }) },
        { "empty row among rows", Bytes({ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 }) },
    };
    // 19 bytes make no whole record and 50 lies above 49. Only an empty marker may start with 0,
    // and it may not follow other rows. A repeat is refused, and the stored sum must equal the
    // numbers' sum (21, not 22). The win text holds at most one character, a tier digit, so '6'
    // and 'x' fail.
    for (const Case& k : cases) {
        const ClipboardFileContent c = ParseClipboardFile(good + k.bytes, SportkaClipboardShape);
        EXPECT_FALSE(c.ok()) << k.what;
        EXPECT_TRUE(c.records.empty()) << k.what;
        EXPECT_TRUE(c.error.startsWith(ClipboardFileDamagedText)) << k.what;
    }
    // A 5 ze 40 row stops at tier 3 and at number 40; its spare byte is not looked at.
    EXPECT_TRUE(ParseClipboardFile(Bytes({ 1, 2, 3, 4, 40, 77, 50, 0, 1, '3' }), Ze40ClipboardShape).ok());
    EXPECT_FALSE(ParseClipboardFile(Bytes({ 1, 2, 3, 4, 40, 0, 50, 0, 1, '4' }), Ze40ClipboardShape).ok());
    EXPECT_FALSE(ParseClipboardFile(Bytes({ 1, 2, 3, 4, 41, 0, 51, 0, 0, 0 }), Ze40ClipboardShape).ok());
}

TEST(ClipboardFile, MoreRowsThanAVersionHoldsAreRefusedOrCut)
{
    const QString path = TestHome() + "/long.ch3";
    WriteClipboardFile(
        path, SportkaClipboardShape, std::vector<ClipboardRecord>(12, MakeSumRecord({ 1, 2, 3, 4, 5, 6 })));
    // Twelve rows against a limit of 10 with Refuse return no rows and an error starting with the
    // too-long text filled with the limit.
    ClipboardFileContent c = ReadClipboardFile(path, SportkaClipboardShape, 10, ClipboardExcess::Refuse);
    EXPECT_FALSE(c.ok());
    EXPECT_TRUE(c.records.empty());
    EXPECT_TRUE(c.error.startsWith(ClipboardFileTooLongText.arg(10)));
    c = ReadClipboardFile(path, SportkaClipboardShape, 12, ClipboardExcess::Refuse);
    EXPECT_EQ(c.records.size(), 12u);
    // Cut with the same limit returns the first 10 rows instead.
    c = ReadClipboardFile(path, SportkaClipboardShape, 10, ClipboardExcess::Cut);
    EXPECT_EQ(c.records.size(), 10u);
    // A file that starts with the empty row but goes on is damaged, also when only part is read.
    QByteArray bytes(10, '\0');
    bytes += EncodeClipboardFile(SportkaClipboardShape, { MakeSumRecord({ 1, 2, 3, 4, 5, 6 }) });
    WriteFileAtomically(path, bytes);
    // The empty marker followed by a row is refused even with a limit of 1 and Cut, so the marker
    // check looks past the rows that are kept.
    EXPECT_FALSE(ReadClipboardFile(path, SportkaClipboardShape, 1, ClipboardExcess::Cut).ok());
}
