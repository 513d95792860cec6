/*
 * Tests the DBF reader and writer. It covers replacing a file without touching look-alike
 * temporaries, keeping the old file when a write fails partway, whole numbers beyond 32 bits, and
 * byte-for-byte agreement with shapelib's own writer. draws builds a four-field sample and
 * contents reads a whole file. shapelibFile and writerFile write the same DbfData through each
 * library, so their bytes can be compared; each returns an empty array when its writer refuses a
 * value. All files go under TestHome, and write failures are forced with scoped FileSizeLimit
 * objects.
 */
#include "platform/Dbf.h"
#include "platform/Cp1250.h"
#include "platform/Errors.h"
#include "support/FileSizeLimit.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>
#include <shapefil.h>

#include <climits>

namespace
{

// The fields are Datum D 8, C1 N 6, Jmeno C 30 and Vyhra N 20.4. C1 cycles through 1 to 80, and
// the date, name and win grow with r; row 0 is 1.1.2004, 1, "Hráč 0", 1500.5.
DbfData draws(int rows)
{
    DbfData d;
    d.fields = { { "Datum", 'D', 8, 0 }, { "C1", 'N', 6, 0 }, { "Jmeno", 'C', 30, 0 }, { "Vyhra", 'N', 20, 4 } };
    for (int r = 0; r < rows; ++r)
        d.rows.push_back({ QDate(2004, 1, 1).addDays(r), QVariant::fromValue<qint64>(r % 80 + 1),
            QStringLiteral("Hráč %1").arg(r), 1500.5 + r });
    return d;
}

QByteArray contents(const QString& path)
{
    QFile f(path);
    // A missing or unreadable file yields an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(Dbf, AFileWithTheTemporaryNamesShapeIsNotTouched)
{
    // A file of the user's that happens to look like a temporary name of the writer.
    const QString dir = TestHome();
    // Files that already carry names shaped like the writer's temporaries must come through the
    // write untouched.
    for (const char* name : { "tahy.tmp.dbf", ".tahy.dbf" }) {
        QFile f(QDir(dir).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("mine");
    }
    WriteDbf(QDir(dir).filePath("tahy.dbf"), draws(3));
    EXPECT_EQ(ReadDbf(QDir(dir).filePath("tahy.dbf")).rows.size(), 3u);
    EXPECT_EQ(contents(QDir(dir).filePath("tahy.tmp.dbf")), "mine");
    EXPECT_EQ(contents(QDir(dir).filePath(".tahy.dbf")), "mine");
    // The count is tahy.dbf plus the two decoys. Hidden is needed so the dot file is counted, and
    // no extra temporary may remain.
    EXPECT_EQ(QDir(dir).entryList({ "*.dbf" }, QDir::Files | QDir::Hidden).size(), 3);
}

TEST(Dbf, AWriteThatFailsAnywhereKeepsTheOldFileAndLeavesNoTemporary)
{
    const QString path = QDir(TestHome()).filePath("tahy.dbf");
    WriteDbf(path, draws(2));
    const QByteArray before = contents(path);
    // Header 5 × 32 + 1 bytes, records of 1 + 8 + 6 + 30 + 20 bytes, one end-of-file byte.
    constexpr int rows = 400;
    // The total is 161 + 400 × 65 + 1 = 26162 bytes.
    constexpr rlim_t size = 161 + rows * 65 + 1;
    // Short by one byte (the last buffered write or the header update fails) and short by much.
    for (rlim_t limit : { size - 1, size - 40, size / 2 }) {
        {
            // The limit is scoped so that it no longer applies when the checks below read and list
            // files.
            FileSizeLimit l(limit);
            EXPECT_THROW(WriteDbf(path, draws(rows)), InOutError) << limit;
        }
        // After every failed write, the old file must be byte-identical and must be the only .dbf
        // left in the directory.
        EXPECT_EQ(contents(path), before) << limit;
        EXPECT_EQ(QDir(TestHome()).entryList({ "*.dbf" }, QDir::Files | QDir::Hidden).size(), 1) << limit;
    }
    // With room enough the same write succeeds and is exactly that long.
    {
        FileSizeLimit l(size);
        WriteDbf(path, draws(rows));
    }
    // The exact size confirms the layout arithmetic above.
    EXPECT_EQ(QFile(path).size(), qint64(size));
    EXPECT_EQ(ReadDbf(path).rows.size(), size_t(rows));
}

TEST(Dbf, WholeNumbersBeyondThirtyTwoBitsSurviveAndHugeOnesStayNumbers)
{
    const QString path = QDir(TestHome()).filePath("velka.dbf");
    DbfData d;
    d.fields = { { "Suma", 'N', 25, 0 } };
    // 5000000000000 needs more than 32 bits, and 1e22 exceeds every qint64, so it is given as a
    // double.
    d.rows = { { QVariant::fromValue<qint64>(5000000000000LL) }, { QVariant::fromValue<qint64>(-7) }, { 1e22 } };
    WriteDbf(path, d);
    const DbfData r = ReadDbf(path);
    ASSERT_EQ(r.rows.size(), 3u);
    EXPECT_EQ(r.rows[0][0].toLongLong(), 5000000000000LL);
    EXPECT_EQ(r.rows[1][0].toLongLong(), -7);
    // Beyond every 64-bit integer the value stays a floating-point number.
    EXPECT_EQ(r.rows[2][0].typeId(), QMetaType::Double);
    EXPECT_DOUBLE_EQ(r.rows[2][0].toDouble(), 1e22);
}

// The file shapelib's own writer makes of the same data, value by value as the program handed
// them to it before it wrote the records itself; empty when shapelib refuses a value.
QByteArray shapelibFile(const DbfData& d, bool integersOnly = false)
{
    const QString path = QDir(TestHome()).filePath(QStringLiteral("shapelib.dbf"));
    QFile::remove(path);
    DBFHandle h = DBFCreateEx(QFile::encodeName(path).constData(), "LDID/200");
    // ok turns false at the first refusal, and every later step is skipped, but the handle is
    // still closed.
    bool ok = h != nullptr;
    for (const DbfField& f : d.fields)
        ok = ok && DBFAddNativeFieldType(h, f.name.toLatin1().constData(), f.type, f.width, f.decimals) >= 0;
    for (int r = 0; ok && r < int(d.rows.size()); ++r) {
        const auto& row = d.rows[size_t(r)];
        for (int i = 0; ok && i < int(d.fields.size()); ++i) {
            const DbfField& f = d.fields[size_t(i)];
            // A short row is padded with null QVariants, which are written as NULL attributes.
            const QVariant v = size_t(i) < row.size() ? row[size_t(i)] : QVariant();
            // Only a whole number in an 'N' field without decimals, not held as a double and
            // within int range, takes the integer call; integersOnly forces that call for every
            // value. Other numbers, such as 5000000000000 in a 25-wide field, take the double
            // call.
            if (v.isNull())
                ok = DBFWriteNULLAttribute(h, r, i);
            else if (integersOnly
                || (f.type == 'N' && f.decimals == 0 && v.typeId() != QMetaType::Double && v.toLongLong() >= INT_MIN
                    && v.toLongLong() <= INT_MAX))
                ok = DBFWriteIntegerAttribute(h, r, i, int(v.toLongLong()));
            else if (f.type == 'N' || f.type == 'F')
                ok = DBFWriteDoubleAttribute(h, r, i, v.toDouble());
            else if (f.type == 'D')
                ok = DBFWriteAttributeDirectly(h, r, i, v.toDate().toString("yyyyMMdd").toLatin1().data());
            else if (f.type == 'L')
                ok = DBFWriteLogicalAttribute(h, r, i, v.toBool() ? 'T' : 'F');
            else
                ok = DBFWriteStringAttribute(h, r, i, EncodeCp1250(v.toString()).constData());
        }
    }
    if (h)
        DBFClose(h);
    // When any value is refused, the partly written file is reported as empty.
    return ok ? contents(path) : QByteArray();
}

// The writer's file of the same data; empty when it refuses a value.
QByteArray writerFile(const DbfData& d, bool integersOnly = false)
{
    const QString path = QDir(TestHome()).filePath(QStringLiteral("kvelor.dbf"));
    try {
        // An InOutError from construction, append or commit counts as a refusal.
        DbfWriter w(path, d.fields);
        for (const auto& row : d.rows) {
            if (!integersOnly) {
                w.append(row);
                continue;
            }
            // With integersOnly, each value is cut to int and passed to appendIntegers, mirroring
            // the integer path of shapelibFile.
            std::vector<int> values;
            for (const QVariant& v : row)
                values.push_back(int(v.toLongLong()));
            w.appendIntegers(values);
        }
        w.commit();
    } catch (const InOutError&) {
        return {};
    }
    // The file is read only after w has been destroyed at the end of the try block.
    return contents(path);
}

TEST(Dbf, TheWriterLaysOutTheFileByteForByteAsShapelib)
{
    using V = std::vector<QVariant>;
    const auto n = [](qint64 v) { return QVariant::fromValue<qint64>(v); };
    struct Case {
        const char* what;
        DbfData data;
        bool integersOnly = false;
        bool refused = false; // by both writers
    };
    // There are ten columns for the numbers drawn, plus Pc and Vyhra. Each row fills only the ten,
    // so the last two are written blank.
    DbfData fullSystem;
    for (int i = 1; i <= 10; ++i)
        fullSystem.fields.push_back({ QStringLiteral("C%1").arg(i), 'N', 6, 0 });
    fullSystem.fields.push_back({ "Pc", 'N', 6, 0 });
    fullSystem.fields.push_back({ "Vyhra", 'N', 20, 4 });
    for (int r = 0; r < 300; ++r) {
        V row;
        for (int i = 0; i < 10; ++i)
            row.push_back(n((r * 7 + i * 13) % 80 + 1));
        fullSystem.rows.push_back(row);
    }
    DbfData mixed = draws(5);
    mixed.rows.push_back({ QVariant(), n(-12345), QString(), -0.00004 }); // blanks and a negative
    mixed.rows.push_back({ QDate(1999, 12, 31) }); // a short row: the rest blank
    mixed.rows.push_back({ QVariant(), n(0), QStringLiteral("Šťastných 10 – ÿ€"), 1e14 + 0.5 });
    // The refused cases overflow their fields: 123 and -10 need three characters in a width of 2,
    // 1234.5 with two decimals needs seven characters in 6, and "abcd" needs four in 3.
    const Case cases[] = {
        { "every type, blanks, short rows", mixed },
        { "integers of the full-system export", fullSystem, true },
        { "no records", { draws(0).fields, {} } },
        { "no fields", {} },
        { "wide numbers, logicals, decimals on integers",
            { { { "Suma", 'N', 25, 0 }, { "Ok", 'L', 1, 0 }, { "Podil", 'N', 8, 2 }, { "F", 'F', 12, 3 } },
                { { n(5000000000000LL), true, n(7), 2.0 / 3 }, { n(INT_MIN), false, n(-3), -1e-9 },
                    { 1e22, QVariant(), 99999.994, 12.5 } } } },
        { "a long name and a text field wider than 255",
            { { { "Dlouhejmenopole", 'C', 300, 0 }, { "X", 'N', 3, 0 } },
                { { QString(250, QLatin1Char('a')), n(999) } } } },
        { "a number wider than its field", { { { "C1", 'N', 2, 0 } }, { { n(123) } } }, false, true },
        { "an integer wider than its field", { { { "C1", 'N', 2, 0 } }, { { n(-10) } } }, true, true },
        { "a decimal number wider than its field", { { { "V", 'N', 6, 2 } }, { { 1234.5 } } }, false, true },
        { "a text longer than its field", { { { "J", 'C', 3, 0 } }, { { QStringLiteral("abcd") } } }, false, true },
    };
    for (const Case& c : cases) {
        // shapelibFile is the reference. The second check makes a refusal something expected, not
        // accidental, since two empty arrays would also compare equal.
        const QByteArray expected = shapelibFile(c.data, c.integersOnly);
        EXPECT_EQ(writerFile(c.data, c.integersOnly), expected) << c.what;
        EXPECT_EQ(expected.isEmpty(), c.refused) << c.what;
    }
}

} // namespace
