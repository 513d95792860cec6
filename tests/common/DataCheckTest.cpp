/*
 * Tests the draw data check. CheckDrawRow grades one row's order, range and stored sum and words
 * its findings, and SortDrawNumbers sorts numbers in place. CalendarFindings walks dates newest
 * first against the St10 calendar rules, and AppendLogLines writes each run to the log. Findings
 * write dates as d.M.yyyy without leading zeros.
 */
#include "common/DataCheck.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <numeric>

namespace
{
std::vector<int> Ascending(int from)
{
    // Twenty consecutive numbers starting at from, so Ascending(1) is 1..20 with sum 210.
    std::vector<int> n(20);
    std::iota(n.begin(), n.end(), from);
    return n;
}

DrawCheckRow Row(std::vector<int> numbers, int sum = -1)
{
    DrawCheckRow r;
    r.date = QDate(2000, 1, 5);
    // A negative sum stores the true sum; any other value is stored as given, to make a wrong sum.
    r.storedSum = sum >= 0 ? sum : std::accumulate(numbers.begin(), numbers.end(), 0);
    r.numbers = std::move(numbers);
    return r;
}
} // namespace

TEST(DataCheck, OrderRepeatsAndSums)
{
    auto unsorted = Ascending(1);
    std::swap(unsorted[0], unsorted[4]);
    auto repeatUnsorted = unsorted;
    repeatUnsorted[10] = repeatUnsorted[11];
    auto outOfRange = Ascending(1);
    // 81 lies above the maximum 80 passed to CheckDrawRow below.
    outOfRange[19] = 81;
    const struct {
        const char* name;
        DrawCheckRow row;
        DrawOrder order;
        bool sumWrong;
        QStringList findings;
    } cases[] = {
        { "in order", Row(Ascending(1)), DrawOrder::InOrder, false, {} },
        { "unsorted", Row(unsorted), DrawOrder::Reordered, false, { "Oprava dat 5.1.2000" } },
        { "repeat and unsorted", Row(repeatUnsorted), DrawOrder::Faulty, false, { "Chyba dat 5.1.2000" } },
        { "wrong sum", Row(Ascending(1), 999), DrawOrder::InOrder, true, { "Oprava dat-součet 5.1.2000" } },
        { "unsorted and wrong sum", Row(unsorted, 1), DrawOrder::Reordered, true,
            { "Oprava dat 5.1.2000", "Oprava dat-součet 5.1.2000" } },
        { "number above 80", Row(outOfRange), DrawOrder::Faulty, false, { "Chyba dat 5.1.2000" } },
    };
    for (const auto& c : cases) {
        // A swap alone can be repaired: the row is Reordered and a sorted copy is given. A repeat
        // or an out-of-range number makes the row Faulty with only "Chyba dat". A wrong sum adds
        // its own repair line after the order line.
        const DrawRowVerdict v = CheckDrawRow(c.row, 80);
        EXPECT_EQ(v.order, c.order) << c.name;
        EXPECT_EQ(v.sumWrong, c.sumWrong) << c.name;
        EXPECT_EQ(v.findings, c.findings) << c.name;
        if (v.order == DrawOrder::Reordered) {
            EXPECT_EQ(v.sorted, Ascending(1)) << c.name;
        }
    }
}

TEST(DataCheck, BlankNumberIsAFaultWithoutRepairs)
{
    DrawCheckRow r = Row(Ascending(1), 5);
    r.numbers[3] = 0;
    // The blank cell makes the row Faulty, and although the stored 5 is not the sum, no sum repair
    // is reported.
    r.blankNumber = true;
    const DrawRowVerdict v = CheckDrawRow(r, 80);
    EXPECT_EQ(v.order, DrawOrder::Faulty);
    EXPECT_FALSE(v.sumWrong);
    EXPECT_EQ(v.findings, QStringList { "Chyba dat 5.1.2000" });
}

TEST(DataCheck, SortReportsARepeatedZero)
{
    // The repeated 0 is still sorted to the front, but the result is Faulty.
    std::vector<int> n { 3, 0, 0, 1 };
    EXPECT_EQ(SortDrawNumbers(n), DrawOrder::Faulty);
    EXPECT_EQ(n, (std::vector<int> { 0, 0, 1, 3 }));
}

TEST(DataCheck, CalendarFindings)
{
    // Today is added as the last date of every case.
    const QDate today(2001, 6, 1);
    // Every case starts with a draw on 22.3.1994 so that only the case's own dates speak, and ends
    // with today's draw.
    const struct {
        const char* name;
        std::vector<QDate> dates; // oldest first, between the first day and today
        QStringList findings;
    } cases[] = {
        { "missing Sunday", { QDate(1995, 3, 4), QDate(1995, 3, 6) }, {} },
        { "Friday to Sunday", { QDate(1995, 3, 3), QDate(1995, 3, 5) },
            { "Chyba dat 5.3.1995 Neděle", "Chyba dat 4.3.1995 Chybí" } },
        { "28.10.1994", { QDate(1994, 10, 27), QDate(1994, 10, 29) }, {} },
        { "gap after 2.4.1994", { QDate(1994, 4, 2), QDate(1994, 4, 5) }, {} },
        { "gap after 9.4.1994", { QDate(1994, 4, 9), QDate(1994, 4, 12) },
            { "Chyba dat 9.4.1994-12.4.1994 Chybí mimo nedělí" } },
        { "gap after Sunday draws began", { QDate(1998, 1, 1), QDate(1998, 1, 5) },
            { "Data nenalezena 1.1.1998 - 5.1.1998" } },
        { "Sunday after 16.2.1997 is fine", { QDate(1997, 2, 15), QDate(1997, 2, 16), QDate(1997, 2, 17) }, {} },
    };
    for (const auto& c : cases) {
        std::vector<QDate> dates;
        dates.push_back(QDate(1994, 3, 22));
        dates.insert(dates.end(), c.dates.begin(), c.dates.end());
        dates.push_back(today);
        const std::vector<QDate> newest(dates.rbegin(), dates.rend());
        // The gaps between the case's dates and the two ends are reported too; keep only the case's.
        const QStringList found = CalendarFindings(newest, today, St10CalendarRules());
        QStringList own;
        for (const QString& f : found)
            if (!f.contains(QStringLiteral("22.3.1994")) && !f.contains(QStringLiteral("1.6.2001")))
                own << f;
        EXPECT_EQ(own, c.findings) << c.name;
    }
}

TEST(DataCheck, EndsOfTheCalendar)
{
    const QDate today(2001, 6, 10); // a Sunday
    const auto& rules = St10CalendarRules();
    // With a single draw on 2.1.1995, the missing range starts at 21.3.1994, the day before the
    // first date the other cases use.
    EXPECT_EQ(CalendarFindings({ QDate(1995, 1, 2) }, QDate(1995, 1, 2), rules),
        QStringList { "Chyba dat 21.3.1994-2.1.1995 Chybí mimo nedělí" });
    // A gap from 7.6 to today, 10.6, is the last finding and ends at today.
    EXPECT_EQ(CalendarFindings({ QDate(2001, 6, 7), QDate(1994, 3, 22) }, today, rules).last(),
        QStringLiteral("Data nenalezena 7.6.2001 - 10.6.2001"));
    // Two days before today: yesterday is missing unless it was a Sunday.
    EXPECT_EQ(CalendarFindings({ QDate(2001, 6, 8), QDate(1994, 3, 22) }, today, rules).last(),
        QStringLiteral("Chyba dat 9.6.2001 Chybí"));
    const QDate monday(2001, 6, 11);
    // On Monday 11.6, with the newest draw on 9.6, the missing Sunday 10.6 is not reported.
    EXPECT_FALSE(
        CalendarFindings({ QDate(2001, 6, 9), QDate(1994, 3, 22) }, monday, rules).last().contains("10.6.2001"));
    // A newest draw of yesterday or today leaves nothing to report at the recent end.
    for (const QDate& newest : { today.addDays(-1), today }) {
        const QStringList f = CalendarFindings({ newest, QDate(1994, 3, 22) }, today, rules);
        EXPECT_EQ(f.size(), 1) << "only the long gap after the first draw: " << f.join('|').toStdString();
    }
}

TEST(DataCheck, DateListGrowsWithTheData)
{
    // More draws than the old fixed list held: every day from 22.3.1994 on, 7,000 draws.
    std::vector<QDate> dates;
    // 7000 daily dates from 22.3.1994, newest first; the newest is taken as today.
    for (int i = 6999; i >= 0; --i)
        dates.push_back(QDate(1994, 3, 22).addDays(i));
    const QDate today = dates.front();
    const QStringList f = CalendarFindings(dates, today, St10CalendarRules());
    // Only the Sundays before 16.2.1997 are reported.
    EXPECT_FALSE(f.isEmpty());
    for (const QString& line : f)
        EXPECT_TRUE(line.endsWith(QStringLiteral(" Neděle"))) << line.toStdString();
}

TEST(DataCheck, LogAppendsRunsWithCrLf)
{
    const QString path = TestHome() + "/Kontrola.dat";
    const QDateTime t(QDate(2001, 2, 3), QTime(4, 5, 6));
    // Each run is wrapped in DataCheckHead and DataCheckTail, and the second run is appended after
    // the first.
    AppendLogLines(path, DataCheckHead(t) + QStringList { "Oprava dat 1.1.2000" } + DataCheckTail(t));
    AppendLogLines(path, DataCheckHead(t) + DataCheckTail(t));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    // Every line ends in CR LF. The head is two dot lines, the start time and a dot line; the tail
    // is a dot line and the end time, printed as d.M.yyyy h:mm:ss.
    EXPECT_EQ(text,
        QStringLiteral(".\r\n.\r\nSpuštěno: 3.2.2001 4:05:06\r\n.\r\nOprava dat 1.1.2000\r\n.\r\n"
                       "Ukončeno: 3.2.2001 4:05:06\r\n"
                       ".\r\n.\r\nSpuštěno: 3.2.2001 4:05:06\r\n.\r\n.\r\nUkončeno: 3.2.2001 4:05:06\r\n"));
}
