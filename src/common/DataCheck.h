#pragma once
// The data check of a draw table over plain rows: the order and the sum of each draw's numbers,
// draws on days without draws, gaps in the calendar of draw days, and the log it appends to.
// The games differ only in the number range and in their calendar rules.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

/// One stored draw as the check reads it.
struct DrawCheckRow {
    QDate date;
    std::vector<int> numbers; // in stored order
    bool blankNumber = false; // a number field holds nothing
    int storedSum = 0;
    bool blankSum = false; // the sum field holds nothing
};

/// 0 in order, 1 reordered, 2 a fault that is not repaired (a repeat, a blank or out-of-range number).
enum class DrawOrder { InOrder = 0, Reordered = 1, Faulty = 2 };

/// What the check found in one draw and what to write back.
struct DrawRowVerdict {
    DrawOrder order = DrawOrder::InOrder;
    std::vector<int> sorted; // the numbers to store when order is Reordered
    int sum = 0; // the sum of the numbers as read
    bool sumWrong = false; // storedSum differs from sum: write sum back
    QStringList findings; // log lines, in order
};

/// Sorts the numbers ascending by neighbour swaps; Reordered when any swap happened, Faulty when two
/// neighbours are equal in the final pass.
DrawOrder SortDrawNumbers(std::vector<int>& numbers);

/// Checks one draw whose numbers must lie in 1..maxNumber.
DrawRowVerdict CheckDrawRow(const DrawCheckRow& row, int maxNumber);

/// One draw day of a game as the check reads it: one row per draw (Sportka: draw I and draw II).
/// An optional draw whose numbers are all blank is absent: its numbers are not checked, and its
/// sum must be 0 (a blank or stale sum is repaired to 0).
struct DrawDayCheck {
    QDate date;
    std::vector<DrawCheckRow> draws;
    std::vector<bool> absent;
};

/// What the check found in one draw day: per draw its verdict, and the day's log lines ("Oprava
/// dat" when a draw was reordered and none is faulty, "Chyba dat" when any draw is faulty, then
/// "Oprava dat-součet" when a sum is repaired).
struct DrawDayVerdict {
    std::vector<DrawRowVerdict> draws;
    QStringList findings;
    bool reorder = false; // write the sorted numbers of the reordered draws
};
DrawDayVerdict CheckDrawDay(const DrawDayCheck& day, int maxNumber);

/// The calendar of draw days a game's check expects.
struct DrawCalendarRules {
    QDate beforeFirstDraw; // the day before the first expected draw
    QDate sundayDrawsSince; // no draws on Sundays before this day
    std::vector<QDate> noMissingDay; // a single missing day on one of these is no error
    std::vector<QDate> noGapAfter; // a longer gap starting at a draw of one of these is no error
};

/// The Šťastných 10 calendar: daily draws from 22.3.1994, on Sundays from 16.2.1997.
const DrawCalendarRules& St10CalendarRules();

/// The Sportka calendar: draws on Wednesdays and Sundays, since the operator's later calendar also
/// on Fridays, and holiday draws between 23 and 31 December; a week without a draw is reported
/// from 1.9.1997 on.
QStringList SportkaCalendarFindings(const std::vector<QDate>& datesNewestFirst, const QDate& today);

/// The 5 ze 40 calendar: a draw every Sunday; a gap of eight days or more is reported from
/// 1.9.1997 on, the last one up to today.
QStringList Ze40CalendarFindings(const std::vector<QDate>& datesNewestFirst, const QDate& today);

/// The findings of a calendar of weekly draw days: a draw on another day ("Chyba dat " + date +
/// notDrawDay, oldest first), then every pair of neighbouring draws (the newest with today) lying
/// missingAfterDays or more apart whose older date is later than 1.9.1997.
QStringList WeeklyCalendarFindings(const std::vector<QDate>& datesNewestFirst, const QDate& today,
    const std::function<bool(const QDate&)>& isDrawDay, const QString& notDrawDay, qint64 missingAfterDays);

/// Sunday and gap findings over the draw dates (newest first), between the first expected draw day
/// and today. The list may be of any length.
QStringList CalendarFindings(
    const std::vector<QDate>& datesNewestFirst, const QDate& today, const DrawCalendarRules& rules);

/// The lines a run writes before and after its findings.
QStringList DataCheckHead(const QDateTime& started);
QStringList DataCheckTail(const QDateTime& ended);
/// Date-time text of the log: "d.M.yyyy h:mm:ss".
QString LogDateTime(const QDateTime& t);

/// Appends lines (CR LF ends) to the text log at path, creating it; the old log is replaced only
/// by a complete new one. Throws InOutError when it cannot be written.
void AppendLogLines(const QString& path, const QStringList& lines);
