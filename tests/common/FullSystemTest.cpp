/*
 * Tests full systems: GenerateCombinationRows lists every k-subset of the typed numbers by entry
 * position, each row padded with zeros to ten. The first t typed numbers are bankers, and
 * LeadingBankerRows counts the leading rows that hold all of them, which must equal
 * FullSystemColumnCount. Hit counts and win rows are checked against brute force over every subset
 * drawn. The text and DBF writers are checked byte by byte, and a writer stopped by a throwing
 * Progress must leave no partial file and keep any file it would replace.
 */
#include "common/FullSystem.h"
#include "common/Combinations.h"

#include "support/TestSupport.h"

#include "platform/Dbf.h"
#include "platform/Errors.h"
#include "platform/Progress.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <bit>
#include <set>

namespace
{

// Returns the first k numbers of each row and expects positions k to 9 to be zero.
std::vector<std::vector<int>> AsVectors(std::span<const SystemRow> rows, int k)
{
    std::vector<std::vector<int>> out;
    for (const SystemRow& r : rows) {
        std::vector<int> v(r.begin(), r.begin() + k);
        out.push_back(v);
        for (int i = k; i < 10; ++i)
            EXPECT_EQ(r[size_t(i)], 0);
    }
    return out;
}

TEST(FullSystem, RowsFollowPositionsInEntryOrder)
{
    // The positions (1,2), (1,3) and (2,3) give 15 3, 15 7 and 3 7, in typed order rather than
    // sorted.
    const std::vector<uint8_t> typed { 15, 3, 7 };
    EXPECT_EQ(AsVectors(GenerateCombinationRows(typed, 2), 2),
        (std::vector<std::vector<int>> { { 15, 3 }, { 15, 7 }, { 3, 7 } }));

    // Five numbers typed out of order, three per column, two bankers (9 and 2): the ten position
    // sets (1,2,3) (1,2,4) ... (3,4,5) worked out by hand.
    const std::vector<uint8_t> five { 9, 2, 7, 1, 5 };
    const auto rows = GenerateCombinationRows(five, 3);
    EXPECT_EQ(AsVectors(rows, 3),
        (std::vector<std::vector<int>> { { 9, 2, 7 }, { 9, 2, 1 }, { 9, 2, 5 }, { 9, 7, 1 }, { 9, 7, 5 }, { 9, 1, 5 },
            { 2, 7, 1 }, { 2, 7, 5 }, { 2, 1, 5 }, { 7, 1, 5 } }));
    // The rows starting 9 2 are the first three; the rows starting with 9 are the first six; with
    // no bankers all ten rows count. FullSystemColumnCount(5,3,2) gives C(3,1) = 3.
    EXPECT_EQ(LeadingBankerRows(rows, five, 2), 3u);
    EXPECT_EQ(LeadingBankerRows(rows, five, 1), 6u);
    EXPECT_EQ(LeadingBankerRows(rows, five, 0), 10u);
    EXPECT_EQ(FullSystemColumnCount(5, 3, 2), 3u);

    // K = N: one column of all numbers in entry order.
    EXPECT_EQ(AsVectors(GenerateCombinationRows(five, 5), 5), (std::vector<std::vector<int>> { { 9, 2, 7, 1, 5 } }));
}

TEST(FullSystem, BankerRowsAreExactlyTheColumnsHoldingAllBankers)
{
    struct Case {
        int n, k, t;
    };
    for (const Case c :
        { Case { 12, 6, 2 }, Case { 9, 4, 3 }, Case { 10, 10, 9 }, Case { 8, 1, 0 }, Case { 11, 5, 4 } }) {
        std::vector<uint8_t> numbers;
        for (int i = 0; i < c.n; ++i)
            numbers.push_back(uint8_t(80 - 3 * i)); // descending entry order, not sorted
        const auto rows = GenerateCombinationRows(numbers, c.k);
        ASSERT_EQ(rows.size(), CombinationCount(c.n, c.k));
        // Every row is then checked: it has no number twice, no column repeats, and a row holds
        // all bankers exactly when it lies before lead.
        const size_t lead = LeadingBankerRows(rows, numbers, c.t);
        EXPECT_EQ(lead, FullSystemColumnCount(c.n, c.k, c.t)) << c.n << " " << c.k << " " << c.t;
        std::set<std::vector<int>> seen;
        for (size_t r = 0; r < rows.size(); ++r) {
            std::vector<int> sorted(rows[r].begin(), rows[r].begin() + c.k);
            std::sort(sorted.begin(), sorted.end());
            EXPECT_TRUE(std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end());
            EXPECT_TRUE(seen.insert(sorted).second) << "repeated column " << r;
            const bool allBankers = std::all_of(numbers.begin(), numbers.begin() + c.t,
                [&](uint8_t b) { return std::find(sorted.begin(), sorted.end(), b) != sorted.end(); });
            EXPECT_EQ(allBankers, r < lead) << "row " << r;
        }
    }
}

TEST(FullSystem, LargestSystems)
{
    std::vector<uint8_t> numbers;
    for (int i = 1; i <= 20; ++i)
        numbers.push_back(uint8_t(i * 4));
    const auto rows = GenerateCombinationRows(numbers, 10);
    // C(20,10) = 184,756; with one banker the count is C(19,9) = 92,378.
    ASSERT_EQ(rows.size(), 184756u);
    EXPECT_EQ(LeadingBankerRows(rows, numbers, 1), 92378u);
    // Pages hold 500 rows, rounded up, with at least one page: 184,756 gives 370, 92,378 gives
    // 185, and 0 still gives 1.
    EXPECT_EQ(SystemPageCount(rows.size()), 370);
    EXPECT_EQ(SystemPageCount(92378), 185);
    EXPECT_EQ(SystemPageCount(500), 1);
    EXPECT_EQ(SystemPageCount(501), 2);
    EXPECT_EQ(SystemPageCount(0), 1);
    // The last column is the last ten numbers in entry order.
    EXPECT_EQ(AsVectors(std::span(rows).last(1), 10),
        (std::vector<std::vector<int>> { { 44, 48, 52, 56, 60, 64, 68, 72, 76, 80 } }));
}

TEST(FullSystem, RunnableOnlyForMeaningfulFigures)
{
    struct Case {
        int n, k, t;
        bool ok;
    };
    // Refused figures: k above n, eleven numbers per column, bankers filling the column (t = k), k
    // of zero, negative t, and no numbers.
    for (const Case c : { Case { 3, 2, 0, true }, Case { 3, 3, 2, true }, Case { 3, 4, 0, false },
             Case { 12, 11, 0, false }, Case { 20, 10, 9, true }, Case { 5, 2, 2, false }, Case { 5, 0, 0, false },
             Case { 5, 3, -1, false }, Case { 0, 1, 0, false } }) {
        EXPECT_EQ(FullSystemRunnable(c.n, c.k, c.t), c.ok) << c.n << " " << c.k << " " << c.t;
        if (c.k <= 10) { // the count itself knows no column limit
            EXPECT_EQ(FullSystemColumnCount(c.n, c.k, c.t) > 0, c.ok);
        }
    }
    // Two numbers cannot make a column of three, so no rows result.
    EXPECT_TRUE(GenerateCombinationRows(std::vector<uint8_t> { 1, 2 }, 3).empty());
}

TEST(FullSystem, HitCountsMatchEveryDraw)
{
    for (int n = 1; n <= 10; ++n)
        for (int k = 1; k <= std::min(n, 6); ++k) {
            // Per the brute force below, e[p][h] is how many columns hit h numbers when p of the n
            // numbers are drawn.
            const auto e = ExactHitCounts(n, k);
            // Every draw of a subset of the n numbers, counted column by column.
            std::vector<std::vector<uint64_t>> seen(size_t(n + 1), std::vector<uint64_t>(size_t(k + 1)));
            std::vector<int> drawsWithP(size_t(n + 1));
            std::vector<unsigned> columns;
            // Columns are bitmasks of the n numbers with k bits set.
            for (unsigned m = 0; m < (1u << n); ++m)
                if (std::popcount(m) == k)
                    columns.push_back(m);
            for (unsigned d = 0; d < (1u << n); ++d) {
                const int p = std::popcount(d);
                std::vector<uint64_t> byHits(size_t(k + 1));
                for (unsigned c : columns)
                    ++byHits[size_t(std::popcount(c & d))];
                // The first draw of p numbers stores its counts, and every later draw of p numbers
                // must match them.
                if (drawsWithP[size_t(p)]++ == 0)
                    seen[size_t(p)] = byHits;
                else
                    EXPECT_EQ(seen[size_t(p)], byHits); // every draw of p numbers alike
            }
            EXPECT_EQ(e, seen) << n << " " << k;
        }
}

// The win table against the brute force: every subset of the numbers as a draw, every column
// scored by its hits.
TEST(FullSystem, WinRowsMatchBruteForceOverEveryDraw)
{
    struct Case {
        int n, k, t;
    };
    // A rate table where every hit count pays something different, and none pays for 1 hit.
    auto rate = [](int h) -> int64_t { return h == 1 ? 0 : (h == 0 ? 2 : h * h * 7 + 1); };
    for (const Case c : { Case { 7, 4, 2 }, Case { 6, 3, 0 }, Case { 8, 5, 1 }, Case { 5, 5, 0 }, Case { 9, 4, 3 },
             Case { 4, 2, 1 } }) {
        std::vector<uint8_t> numbers;
        for (int i = 0; i < c.n; ++i)
            numbers.push_back(uint8_t(i + 1));
        const auto all = GenerateCombinationRows(numbers, c.k);
        const auto system = std::span(all).first(LeadingBankerRows(all, numbers, c.t));
        const auto rows = FullSystemWinRows(c.n, c.k, c.t, rate);
        // Rows 0 to others are for b others drawn with no banker; row others·a + b is for a
        // bankers and b ≥ 1 others. For (7,4,2) that gives 6 + 10 = 16 rows.
        const int others = c.n - c.t;
        ASSERT_EQ(int(rows.size()), others + 1 + c.t * others);
        std::vector<bool> checked(rows.size());
        for (unsigned d = 0; d < (1u << c.n); ++d) {
            // The numbers are 1..n, so bit i stands for number i + 1 and the bankers are the low t
            // bits.
            const int a = std::popcount(d & ((1u << c.t) - 1));
            const int b = std::popcount(d >> c.t);
            if (a > 0 && b == 0)
                continue; // no row for bankers drawn alone
            const size_t row = a == 0 ? size_t(b) : size_t(others * a + b);
            int64_t total = 0;
            for (const SystemRow& col : system) {
                int hits = 0;
                for (int i = 0; i < c.k; ++i)
                    hits += (d >> (col[size_t(i)] - 1)) & 1;
                total += rate(hits);
            }
            EXPECT_EQ(rows[row].multiple, total) << c.n << "/" << c.k << "/" << c.t << " draw " << d;
            checked[row] = true;
            // For example, "3" for no banker, or "2T 3" for two bankers and three others.
            const QString label = a == 0 ? QString::number(b) : QStringLiteral("%1T %2").arg(a).arg(b);
            EXPECT_EQ(rows[row].label, label);
        }
        // Every row must be reached by some draw.
        EXPECT_TRUE(std::all_of(checked.begin(), checked.end(), [](bool x) { return x; }));
    }
}

// With all twenty drawn, each of the 184,756 columns hits ten, so 184,756 × 1,000,000 needs more
// than 32 bits. With ten drawn only one column hits ten, and with nine none does.
TEST(FullSystem, WinRowsKeepLargeMultiplesIn64Bits)
{
    // 184,756 columns that all hit ten, at a multiple of a million.
    const auto rows = FullSystemWinRows(20, 10, 0, [](int h) -> int64_t { return h == 10 ? 1000000 : 0; });
    ASSERT_EQ(rows.size(), 21u);
    EXPECT_EQ(rows[20].multiple, int64_t(184756) * 1000000);
    EXPECT_EQ(rows[10].multiple, 1000000); // one column of the ten drawn
    EXPECT_EQ(rows[9].multiple, 0);
    const auto e = ExactHitCounts(20, 10);
    uint64_t sum = 0;
    for (uint64_t v : e[10])
        sum += v;
    EXPECT_EQ(sum, 184756u);
}

TEST(FullSystem, BankerSuffixes)
{
    // Czech forms: one banker, two to four, and five or more; no banker adds nothing.
    EXPECT_EQ(BankerSuffix(0), QString());
    EXPECT_EQ(BankerSuffix(1), QStringLiteral(" (1 tutovka)"));
    EXPECT_EQ(BankerSuffix(3), QStringLiteral(" (3 tutovky)"));
    EXPECT_EQ(BankerSuffix(7), QStringLiteral(" (7 tutovek)"));
}

// Records the maximum and the last position reported, and throws once the position reaches the
// given row; 0 never stops.
class StopAt : public Progress
{
public:
    explicit StopAt(int row)
        : row_(row)
    {
    }
    int last = 0, maximum = 0;
    void setMaximum(int m) override { maximum = m; }
    void setPosition(int p) override
    {
        last = p;
        if (row_ > 0 && p >= row_)
            throw KvelorError(QStringLiteral("přerušeno"));
    }

private:
    int row_;
};

QStringList FilesIn(const QString& dir)
{
    // Hidden files are listed too, so a writer's hidden leftover would be seen.
    return QDir(dir).entryList(QDir::Files | QDir::Hidden);
}

TEST(FullSystemExport, TextLinesAsWritten)
{
    const std::vector<uint8_t> numbers { 12, 3, 7, 40, 1 };
    const auto rows = GenerateCombinationRows(numbers, 3);
    const QString path = TestHome() + QStringLiteral("/r.txt");
    StopAt progress(0);
    // C(5,3) = 10 rows; each row is ten right-aligned three-character numbers and a CR, 31 bytes
    // before the newline.
    WriteSystemText(path, QStringLiteral("Rozpisy čísel - rozpis 3 z 5"), rows, 10, progress);
    EXPECT_EQ(progress.maximum, 10);
    EXPECT_EQ(progress.last, 10);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    ASSERT_EQ(lines.size(), 12); // 11 lines and the empty rest after the last line end
    EXPECT_EQ(QString::fromUtf8(lines[0]), QStringLiteral("Rozpisy čísel - rozpis 3 z 5\r"));
    EXPECT_EQ(lines[1], QByteArray(" 12  3  7  0  0  0  0  0  0  0\r"));
    // The last column is positions 3, 4 and 5.
    EXPECT_EQ(lines[10], QByteArray("  7 40  1  0  0  0  0  0  0  0\r"));
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(lines[i].size(), 31);
    EXPECT_TRUE(lines[11].isEmpty());
}

TEST(FullSystemExport, DbfRecordsAsWritten)
{
    const std::vector<uint8_t> numbers { 12, 3, 7, 40, 1, 66 };
    const auto rows = GenerateCombinationRows(numbers, 4);
    std::vector<DbfField> fields;
    for (int i = 1; i <= 10; ++i)
        fields.push_back({ QStringLiteral("C%1").arg(i), 'N', 6, 0 });
    fields.push_back({ QStringLiteral("Pc"), 'N', 6, 0 });
    fields.push_back({ QStringLiteral("Vyhra"), 'N', 20, 4 });
    const QString path = TestHome() + QStringLiteral("/r.dbf");
    StopAt progress(0);
    // C(6,4) = 15 rows, with all ten number fields written and Pc and Vyhra left empty.
    WriteSystemDbf(path, fields, rows, 10, progress);
    const DbfData d = ReadDbf(path);
    ASSERT_EQ(d.rows.size(), 15u);
    ASSERT_EQ(d.fields.size(), 12u);
    for (size_t r = 0; r < rows.size(); ++r) {
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(d.rows[r][size_t(i)].toInt(), rows[r][size_t(i)]) << r << " " << i;
        EXPECT_TRUE(d.rows[r][10].isNull());
        EXPECT_TRUE(d.rows[r][11].isNull());
    }
    // A 32-byte header, 12 field descriptors of 32 bytes and a terminator byte. Then 15 records of
    // 87 bytes (a flag byte, 10×6, 6 and 20) and an end byte.
    EXPECT_EQ(QFileInfo(path).size(), 32 + 12 * 32 + 1 + 15 * 87 + 1);
}

TEST(FullSystemExport, FailureLeavesNoPartialFile)
{
    std::vector<uint8_t> numbers;
    for (int i = 1; i <= 14; ++i)
        numbers.push_back(uint8_t(i));
    // Stopping at 2,048 or 1,024 interrupts well before the end.
    const auto rows = GenerateCombinationRows(numbers, 7); // 3,432 rows
    const QString dir = TestHome() + QStringLiteral("/out");
    ASSERT_TRUE(QDir().mkpath(dir));
    const std::vector<DbfField> fields { { QStringLiteral("C1"), 'N', 6, 0 }, { QStringLiteral("C2"), 'N', 6, 0 } };

    // Failing half-way: nothing at a new name, and a file already there keeps its content.
    for (const QString& name : { QStringLiteral("nový.txt"), QStringLiteral("nový.dbf") }) {
        StopAt stop(2048);
        const QString path = dir + QLatin1Char('/') + name;
        if (name.endsWith(QLatin1String(".txt")))
            EXPECT_ANY_THROW(WriteSystemText(path, QStringLiteral("x"), rows, 10, stop));
        else
            EXPECT_ANY_THROW(WriteSystemDbf(path, fields, rows, 2, stop));
        // The folder must stay empty: no file at the new name and no temporary one.
        EXPECT_TRUE(FilesIn(dir).isEmpty()) << FilesIn(dir).join(QLatin1Char(' ')).toStdString();
    }
    const QString kept = dir + QStringLiteral("/starý.txt");
    {
        QFile f(kept);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("puvodni obsah\r\n");
    }
    StopAt stop(1024);
    EXPECT_ANY_THROW(WriteSystemText(kept, QStringLiteral("x"), rows, 10, stop));
    EXPECT_EQ(FilesIn(dir), QStringList { QStringLiteral("starý.txt") });
    QFile f(kept);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("puvodni obsah\r\n"));

    // A name that cannot be written at all (a folder stands there).
    StopAt none(0);
    // The first target is the folder itself, and the second lies in a folder that does not exist;
    // both fail as InOutError and leave the old file alone.
    EXPECT_THROW(WriteSystemText(dir, QStringLiteral("x"), rows, 10, none), InOutError);
    EXPECT_THROW(WriteSystemDbf(dir + QStringLiteral("/chybí/x.dbf"), fields, rows, 2, none), InOutError);
    EXPECT_EQ(FilesIn(dir), QStringList { QStringLiteral("starý.txt") });
}

} // namespace
