#include "common/ClipboardFile.h"

#include "support/TestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

namespace
{
ClipboardRecord Row(std::initializer_list<int> numbers, const QString& win = {})
{
    return MakeClipboardRecord(numbers, win);
}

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
    EncodeClipboardRecord(out, Row({ 3, 7, 12 }, QStringLiteral("166.66")));
    EXPECT_EQ(out, Bytes({ 3, 7, 12, 0, 0, 0, 0, 0, 0, 0, 3, 6, '1', '6', '6', '.', '6', '6', 0, 0 }));
    // A longer win text keeps its first 8 characters.
    out.clear();
    EncodeClipboardRecord(out, Row({ 1, 2, 3, 4, 5, 6, 7, 8, 9, 80 }, QStringLiteral("123456789")));
    EXPECT_EQ(out, Bytes({ 1, 2, 3, 4, 5, 6, 7, 8, 9, 80, 10, 8, '1', '2', '3', '4', '5', '6', '7', '8' }));
    const ClipboardRecord back = DecodeClipboardRecord(out.constData());
    EXPECT_EQ(back.WinText, QStringLiteral("12345678"));
    EXPECT_EQ(back.Count, 10);
}

TEST(ClipboardFile, WriteAndReadBack)
{
    const std::vector<ClipboardRecord> rows { Row({ 3, 7, 12 }), Row({ 80 }, QStringLiteral("2")),
        Row({ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 }, QStringLiteral("10,5")) };
    const QString path = TestHome() + "/a.ch1";
    WriteClipboardFile(path, rows);
    EXPECT_EQ(QFile(path).size(), 60);
    const ClipboardFileContent c = ReadClipboardFile(path, 80);
    ASSERT_TRUE(c.ok()) << c.error.toStdString();
    EXPECT_EQ(c.records, rows);
}

TEST(ClipboardFile, ReadsAtMostTheLimit)
{
    std::vector<ClipboardRecord> rows(1500, Row({ 5, 6 }));
    const QString path = TestHome() + "/big.ch1";
    WriteClipboardFile(path, rows);
    const ClipboardFileContent c = ReadClipboardFile(path, 80, 1000);
    ASSERT_TRUE(c.ok());
    EXPECT_EQ(c.records.size(), 1000u);
}

TEST(ClipboardFile, EmptyMarkerAndEmptyFileAreSound)
{
    // The empty marker's other bytes have no meaning.
    const QByteArray marker = Bytes({ 0, 99, 200, 0, 0, 0, 0, 0, 0, 0, 77, 30, 0, 0, 0, 0, 0, 0, 0, 0 });
    ClipboardFileContent c = ParseClipboardFile(marker, 80);
    ASSERT_TRUE(c.ok());
    ASSERT_EQ(c.records.size(), 1u);
    EXPECT_TRUE(c.records[0].IsEmptyMarker());
    c = ParseClipboardFile(QByteArray(), 80);
    EXPECT_TRUE(c.ok());
    EXPECT_TRUE(c.records.empty());
}

TEST(ClipboardFile, DamagedFilesAreRefusedWhole)
{
    const QByteArray good = [] {
        QByteArray b;
        EncodeClipboardRecord(b, Row({ 3, 7, 12 }));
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
    for (const Case& k : cases) {
        const ClipboardFileContent c = ParseClipboardFile(good + k.bytes, 80);
        EXPECT_FALSE(c.ok()) << k.what;
        EXPECT_TRUE(c.records.empty()) << k.what;
        EXPECT_TRUE(c.error.startsWith(ClipboardFileDamagedText)) << k.what;
    }
    // The game's range decides: 49 is a Sportka number, 50 is not.
    EXPECT_TRUE(ParseClipboardFile(Bytes({ 49, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0 }), 49).ok());
    EXPECT_FALSE(ParseClipboardFile(Bytes({ 50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0 }), 49).ok());
}

TEST(ClipboardFile, MissingFileIsRefused)
{
    const ClipboardFileContent c = ReadClipboardFile(TestHome() + "/none.ch1", 80);
    EXPECT_FALSE(c.ok());
    EXPECT_TRUE(c.error.startsWith(ClipboardFileUnreadableText));
}
