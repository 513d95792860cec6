/*
 * Checks the draw data and its calendar and frames the check log. CheckDrawRow sorts one draw's
 * numbers and compares its stored sum, and CheckDrawDay combines the draws of a day into one set
 * of findings. The calendar functions look for draws on wrong weekdays and for gaps between draw
 * dates; each finding is a Czech log line carrying the short date. DataCheckHead and DataCheckTail
 * frame a run, and AppendLogLines adds lines to the log file.
 */
#include "common/DataCheck.h"

#include "common/DrawEntryRules.h"

#include "platform/Dates.h"
#include "platform/Errors.h"
#include "platform/ProgramFolder.h"

#include <QFile>

#include <algorithm>

namespace
{
const QString OrderRepaired = QStringLiteral("Oprava dat ");
const QString DrawFault = QStringLiteral("Chyba dat ");
const QString SumRepaired = QStringLiteral("Oprava dat-součet ");
const QString SundayDraw = QStringLiteral(" Neděle");
const QString NotDrawDay = QStringLiteral(" Není Neděle či Středa");
const QString NotSunday = QStringLiteral(" není neděle");
const QString DayMissing = QStringLiteral(" Chybí");
const QString DaysMissingBeforeSundays = QStringLiteral(" Chybí mimo nedělí");
const QString DrawsNotFound = QStringLiteral("Data nenalezena ");
const QString Started = QStringLiteral("Spuštěno: ");
const QString Ended = QStringLiteral("Ukončeno: ");
const QString Dot = QStringLiteral(".");

// Longer gaps than this are not gaps but nonsense dates; the check passes them over.
constexpr qint64 LongestGap = 65000;

bool Contains(const std::vector<QDate>& list, const QDate& d)
{
    return std::find(list.begin(), list.end(), d) != list.end();
}
} // namespace

// Bubble sort until a pass swaps nothing. A swap after a repeat sets Reordered again, but the last
// pass runs over the sorted list where repeats are neighbours, so any repeat ends as Faulty. [3,
// 1, 2] gives Reordered and [2, 2, 1] gives Faulty; an empty or one-number list stays InOrder.
DrawOrder SortDrawNumbers(std::vector<int>& n)
{
    DrawOrder status = DrawOrder::InOrder;
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (size_t i = 0; i + 1 < n.size(); ++i) {
            if (n[i] > n[i + 1]) {
                std::swap(n[i], n[i + 1]);
                swapped = true;
                status = DrawOrder::Reordered;
            } else if (n[i] == n[i + 1]) {
                status = DrawOrder::Faulty;
            }
        }
    }
    return status;
}

DrawRowVerdict CheckDrawRow(const DrawCheckRow& row, int maxNumber)
{
    DrawRowVerdict v;
    const QString d = FormatShortDate(row.date);
    // The sum is taken over the numbers as stored; sorting does not change it.
    for (int x : row.numbers)
        v.sum += x;
    v.sorted = row.numbers;
    v.order = SortDrawNumbers(v.sorted);
    const bool outOfRange
        = std::any_of(row.numbers.begin(), row.numbers.end(), [&](int x) { return x < 1 || x > maxNumber; });
    // A blank field or a number outside 1..maxNumber makes the draw faulty whatever its order.
    if (row.blankNumber || outOfRange)
        v.order = DrawOrder::Faulty;
    if (v.order == DrawOrder::Reordered)
        v.findings << OrderRepaired + d;
    else if (v.order == DrawOrder::Faulty)
        v.findings << DrawFault + d;
    // A draw with a missing number has no sum to repair.
    v.sumWrong = !row.blankNumber && row.storedSum != v.sum;
    if (v.sumWrong)
        v.findings << SumRepaired + d;
    return v;
}

DrawDayVerdict CheckDrawDay(const DrawDayCheck& day, int maxNumber)
{
    DrawDayVerdict v;
    bool faulty = false, reordered = false, sumWrong = false;
    for (size_t i = 0; i < day.draws.size(); ++i) {
        // Draws beyond the end of the absent list count as present.
        const bool absent = i < day.absent.size() && day.absent[i];
        DrawRowVerdict d;
        if (absent) {
            // A day without this draw adds nothing: its sum is 0, and a blank field is no 0.
            d.sumWrong = day.draws[i].blankSum || day.draws[i].storedSum != 0;
        } else {
            d = CheckDrawRow(day.draws[i], maxNumber);
            faulty = faulty || d.order == DrawOrder::Faulty;
            reordered = reordered || d.order == DrawOrder::Reordered;
        }
        sumWrong = sumWrong || d.sumWrong;
        v.draws.push_back(std::move(d));
    }
    // A repeat in one draw is reported whatever the other draw needs; nothing is reordered then.
    const QString date = FormatShortDate(day.date);
    // The day reports each kind of finding once, with its own date, however many draws share it;
    // the draws' own findings stay in v.draws.
    if (faulty)
        v.findings << DrawFault + date;
    else if (reordered)
        v.findings << OrderRepaired + date;
    v.reorder = reordered && !faulty;
    if (sumWrong)
        v.findings << SumRepaired + date;
    return v;
}

QStringList WeeklyCalendarFindings(const std::vector<QDate>& draws, const QDate& today,
    const std::function<bool(const QDate&)>& isDrawDay, const QString& notDrawDay, qint64 missingAfterDays)
{
    // Gaps starting on or before this day are not reported.
    const QDate checkedSince(1997, 9, 1);
    QStringList out;
    // draws runs newest first, so walking it backwards lists the faults oldest first.
    for (auto it = draws.rbegin(); it != draws.rend(); ++it)
        if (!isDrawDay(*it))
            out << DrawFault + FormatShortDate(*it) + notDrawDay;
    // Pairs (older, newer) from the oldest draw day to the pair (newest draw day, today).
    std::vector<QDate> dates(draws.rbegin(), draws.rend());
    dates.push_back(today);
    for (size_t i = 0; i + 1 < dates.size(); ++i) {
        const QDate& older = dates[i];
        const QDate& newer = dates[i + 1];
        // Sportka passes 5 days and 5 ze 40 passes 8: for a weekly game a gap of 7 passes and a
        // gap of 14 is reported.
        if (older > checkedSince && older.daysTo(newer) >= missingAfterDays)
            out << DrawsNotFound + FormatShortDate(older) + " - " + FormatShortDate(newer);
    }
    return out;
}

QStringList SportkaCalendarFindings(const std::vector<QDate>& draws, const QDate& today)
{
    return WeeklyCalendarFindings(draws, today, IsSportkaDrawDay, NotDrawDay, 5);
}

QStringList Ze40CalendarFindings(const std::vector<QDate>& draws, const QDate& today)
{
    return WeeklyCalendarFindings(draws, today, IsZe40DrawDay, NotSunday, 8);
}

const DrawCalendarRules& St10CalendarRules()
{
    // Built on the first call and kept for the rest of the program's run.
    static const DrawCalendarRules rules {
        QDate(1994, 3, 21),
        QDate(1997, 2, 16),
        { QDate(1994, 10, 28) },
        { QDate(1994, 4, 2), QDate(1994, 7, 4), QDate(1994, 12, 23) },
    };
    return rules;
}

QStringList CalendarFindings(const std::vector<QDate>& draws, const QDate& today, const DrawCalendarRules& rules)
{
    // Index 0 today, 1..N the draws newest first, N+1 the day before the first expected draw.
    std::vector<QDate> dates;
    dates.reserve(draws.size() + 2);
    dates.push_back(today);
    dates.insert(dates.end(), draws.begin(), draws.end());
    dates.push_back(rules.beforeFirstDraw);

    QStringList out;
    // dates holds at least today and the day before the first draw, so j starts at 1 or above;
    // today, at index 0, is left out.
    for (size_t j = dates.size() - 1; j >= 1; --j) {
        const QDate& d = dates[j];
        // Before sundayDrawsSince a draw on a Sunday is a fault; the day before the first draw is
        // checked as well.
        if (d < rules.sundayDrawsSince && d.dayOfWeek() == Qt::Sunday)
            out << DrawFault + FormatShortDate(d) + SundayDraw;
    }
    for (size_t j = dates.size() - 1; j >= 1; --j) {
        const QDate& a = dates[j];
        const QDate& b = dates[j - 1];
        const qint64 gap = a.daysTo(b);
        // A gap of 1 is normal. A gap of 2 leaves one day between, which is missing unless it is a
        // Sunday or listed in noMissingDay: Monday to Wednesday reports Tuesday.
        if (gap == 2) {
            const QDate m = a.addDays(1);
            if (m.dayOfWeek() != Qt::Sunday && !Contains(rules.noMissingDay, m))
                out << DrawFault + FormatShortDate(m) + DayMissing;
        } else if (gap >= 3 && gap <= LongestGap && !Contains(rules.noGapAfter, a)) {
            if (a < rules.sundayDrawsSince)
                out << DrawFault + FormatShortDate(a) + "-" + FormatShortDate(b) + DaysMissingBeforeSundays;
            else
                out << DrawsNotFound + FormatShortDate(a) + " - " + FormatShortDate(b);
        }
    }
    return out;
}

QString LogDateTime(const QDateTime& t)
{
    // The hour has no leading zero, as in 9:05:07.
    return FormatShortDate(t.date()) + t.time().toString(QStringLiteral(" h:mm:ss"));
}

QStringList DataCheckHead(const QDateTime& started)
{
    return { Dot, Dot, Started + LogDateTime(started), Dot };
}

QStringList DataCheckTail(const QDateTime& ended)
{
    return { Dot, Ended + LogDateTime(ended) };
}

void AppendLogLines(const QString& path, const QStringList& lines)
{
    QByteArray data;
    if (QFile::exists(path))
        data = ReadWholeFile(path);
    // Each line is encoded as UTF-8 and ends in CR LF; the whole file is then written back with
    // the old content first.
    for (const QString& l : lines)
        data += l.toUtf8() + "\r\n";
    WriteFileAtomically(path, data);
}
