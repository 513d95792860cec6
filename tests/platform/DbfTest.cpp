#include "platform/Dbf.h"
#include "platform/Errors.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

namespace
{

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
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(Dbf, AFileWithTheTemporaryNamesShapeIsNotTouched)
{
    // A file of the user's that happens to look like a temporary name of the writer.
    const QString dir = TestHome();
    for (const char* name : { "tahy.tmp.dbf", ".tahy.dbf" }) {
        QFile f(QDir(dir).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("mine");
    }
    WriteDbf(QDir(dir).filePath("tahy.dbf"), draws(3));
    EXPECT_EQ(ReadDbf(QDir(dir).filePath("tahy.dbf")).rows.size(), 3u);
    EXPECT_EQ(contents(QDir(dir).filePath("tahy.tmp.dbf")), "mine");
    EXPECT_EQ(contents(QDir(dir).filePath(".tahy.dbf")), "mine");
    EXPECT_EQ(QDir(dir).entryList({ "*.dbf" }, QDir::Files | QDir::Hidden).size(), 3);
}

// Lowers the largest file this process may write; writing past it fails as on a full disk.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit l = old_;
        l.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &l);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldSignal_);
    }

private:
    rlimit old_ {};
    void (*oldSignal_)(int) = nullptr;
};

TEST(Dbf, AWriteThatFailsAnywhereKeepsTheOldFileAndLeavesNoTemporary)
{
    const QString path = QDir(TestHome()).filePath("tahy.dbf");
    WriteDbf(path, draws(2));
    const QByteArray before = contents(path);
    // Header 5 × 32 + 1 bytes, records of 1 + 8 + 6 + 30 + 20 bytes, one end-of-file byte.
    constexpr int rows = 400;
    constexpr rlim_t size = 161 + rows * 65 + 1;
    // Short by one byte (the last buffered write or the header update fails) and short by much.
    for (rlim_t limit : { size - 1, size - 40, size / 2 }) {
        {
            FileSizeLimit l(limit);
            EXPECT_THROW(WriteDbf(path, draws(rows)), InOutError) << limit;
        }
        EXPECT_EQ(contents(path), before) << limit;
        EXPECT_EQ(QDir(TestHome()).entryList({ "*.dbf" }, QDir::Files | QDir::Hidden).size(), 1) << limit;
    }
    // With room enough the same write succeeds and is exactly that long.
    {
        FileSizeLimit l(size);
        WriteDbf(path, draws(rows));
    }
    EXPECT_EQ(QFile(path).size(), qint64(size));
    EXPECT_EQ(ReadDbf(path).rows.size(), size_t(rows));
}

TEST(Dbf, WholeNumbersBeyondThirtyTwoBitsSurviveAndHugeOnesStayNumbers)
{
    const QString path = QDir(TestHome()).filePath("velka.dbf");
    DbfData d;
    d.fields = { { "Suma", 'N', 25, 0 } };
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

} // namespace
