/*
 * Computes a progressive stake plan day by day, recalculates it after stakes or real wins are
 * edited, and converts it to and from its file image of 72-byte records. ComputeStakePlan grows an
 * exact stake by the multiplier, rounds it to 5 Kč and caps each planned win through
 * CappedPlanWin. Range faults inside it raise the local Overflow exception, which becomes the
 * caller's overflow flag. RecalculatePlan chains each row's balance from the row before, so rows
 * are redone in order. EncodeStakePlan and DecodeStakePlan share one record layout, and
 * SaveStakePlan writes the encoded image.
 */
#include "st10/StakePlan.h"

#include "common/ByteRecords.h"
#include "common/Combinations.h"
#include "common/RealFormats.h"
#include "platform/Dates.h"
#include "platform/Errors.h"
#include "platform/ProgramFolder.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace
{
constexpr long double CapTen = 40'000'000;
constexpr long double Cap = 20'000'000;

// Thrown only inside this file and caught by ComputeStakePlan, so it never reaches callers.
struct Overflow {
};

// Lets a value through unless it is infinite, NaN or larger in magnitude than 1e30. Otherwise it
// throws Overflow, which ends the plan at the last finished day.
long double checked(long double v)
{
    if (!std::isfinite(v) || std::fabs(v) > 1e30L)
        throw Overflow {};
    return v;
}

// Appends the 10-byte extended form of v. A value the encoder refuses throws InOutError, so an
// encode or save either has every field or fails whole.
void putExtended(QByteArray& out, long double v)
{
    const std::optional<QByteArray> b = EncodeExtended(v);
    if (!b)
        throw InOutError(QStringLiteral("Hodnotu nelze uložit"));
    out.append(*b);
}
} // namespace

// Example: k 10 and a win of 50,000,000 give 40,000,000; k 5 and a win of 25,000,000 give
// 20,000,000. Any k above 10 returns the win unchanged.
long double CappedPlanWin(long double win, int k)
{
    if (k == 10 && win > CapTen)
        return CapTen;
    if (k < 10 && win > Cap)
        return Cap;
    return win;
}

StakePlan ComputeStakePlan(int k, int32_t prize, long double multiplier, int days, int32_t startStake, bool* overflow)
{
    StakePlan plan;
    plan.k = k;
    plan.prize = prize;
    plan.startStake = startStake;
    if (overflow)
        *overflow = false;
    // exact is the unrounded chain of stakes that each day multiplies. total is the sum of the
    // rounded stakes actually placed, which later days' profit and balance are measured against.
    long double exact = startStake;
    long double total = startStake;
    try {
        for (int r = 1; r <= days; ++r) {
            StakePlanRow row;
            row.day = r;
            if (r == 1) {
                row.stake = startStake;
                // Example: a stake of 10 and a prize of 2 give a planned win of 20, a profit of 10
                // and trunc(10 / 10 * 100) = 100 %. Day 1 keeps a whole percent, while later days
                // keep two decimals.
                row.planned = CappedPlanWin(checked(row.stake * prize), k);
                row.profit = row.planned - row.stake;
                row.profitPercent = std::trunc(row.profit / row.stake * 100);
                row.balance = -row.stake;
            } else {
                const std::optional<long double> next = RoundToReal48(exact * multiplier);
                if (!next)
                    throw Overflow {};
                exact = *next;
                // Rounds to the nearest 5 Kč, halves up. An exact 22.4 gives trunc(4.98) * 5 = 20,
                // an exact 22.5 gives trunc(5.0) * 5 = 25, and an exact 23 gives trunc(5.1) * 5 =
                // 25.
                const long double stake = std::trunc(checked(exact * 0.2L + 0.5L)) * 5;
                // The stake of a day is a 32-bit whole number.
                if (stake > std::numeric_limits<int32_t>::max())
                    throw Overflow {};
                row.stake = stake;
                total = checked(total + stake);
                row.planned = CappedPlanWin(checked(stake * prize), k);
                // Example: 30 staked so far and a planned win of 50 give a profit of 20 and a
                // balance of -30. The percent is |trunc(20 / -30 * 10000)| * 0.01 = 66.66.
                row.profit = row.planned - total;
                row.balance = -total;
                row.profitPercent = std::fabs(std::trunc(row.profit / row.balance * 10000)) * 0.01L;
            }
            plan.rows.push_back(row);
        }
    } catch (const Overflow&) {
        if (overflow)
            *overflow = true;
    }
    return plan;
}

// Each row reads the balance and real win of the row before it, so rows before from must already
// hold correct values. A negative from starts at row 0. Example: stakes of 10 and 20 with a real
// win of 100 on day 1 give balances of -10 and -10 + 100 - 20 = 70.
void RecalculatePlan(StakePlan& plan, int from)
{
    for (size_t i = size_t(std::max(0, from)); i < plan.rows.size(); ++i) {
        StakePlanRow& row = plan.rows[i];
        const long double e = std::trunc(row.stake);
        const long double planned = CappedPlanWin(e * plan.prize, plan.k);
        row.planned = planned;
        const long double b = i == 0 ? 0 : plan.rows[i - 1].balance;
        const long double w = i == 0 ? 0 : plan.rows[i - 1].realWin;
        const long double balance = b + w - e;
        row.balance = balance;
        // A balance of zero or more means the real wins already covered everything staked. The
        // whole planned win then counts as profit, and its percent is taken of this day's stake.
        if (balance >= 0) {
            row.profit = planned;
            // A zero stake gives 0 % instead of a division by zero.
            row.profitPercent = e != 0 ? std::trunc(planned / e * 10000) * 0.01L : 0;
        } else {
            row.profit = planned + balance;
            row.profitPercent = std::fabs(std::trunc(row.profit / balance * 10000)) * 0.01L;
        }
    }
}

// Parsing uses the C locale, so the system locale does not change the result. A comma is first
// turned into a dot, so "1,5" and "1.5" both give 1.5. Text that gives infinity or NaN yields
// nothing.
std::optional<long double> ParseMultiplier(const QString& text)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return static_cast<long double>(v);
}

QString PlanValueText(long double v)
{
    return FormatGeneral(v);
}

// Record 0 is 4 bytes of K, 8 zeros, the prize at 12, the first stake at 22 and 40 zeros, which
// makes 72 bytes. Each day is 4 bytes of the day, 8 bytes of the date and six 10-byte reals, which
// also makes 72. The first row's stake is written when rows exist, and startStake only when there
// are none.
QByteArray EncodeStakePlan(const StakePlan& plan)
{
    QByteArray out;
    out.reserve(int(StakePlanRecordSize * (plan.rows.size() + 1)));
    ByteWriter w(out);
    w.i32(plan.k);
    w.zeros(8);
    putExtended(out, plan.prize);
    putExtended(out, plan.rows.empty() ? plan.startStake : plan.rows.front().stake);
    w.zeros(40);
    for (const StakePlanRow& r : plan.rows) {
        w.i32(r.day);
        // A day without a valid date is written as 0, which DecodeStakePlan reads back as no date.
        w.f64(r.date.isValid() ? DateToDays(r.date) : 0.0);
        for (long double v : { r.stake, r.planned, r.profit, r.profitPercent, r.balance, r.realWin })
            putExtended(out, v);
    }
    return out;
}

std::optional<StakePlan> DecodeStakePlan(const QByteArray& bytes, QString* why)
{
    auto refuse = [why](const QString& reason) -> std::optional<StakePlan> {
        if (why)
            *why = reason;
        return std::nullopt;
    };
    // The image needs record 0 plus at least one day. For example, 144 bytes is one day, while 72
    // or 100 bytes are refused.
    if (bytes.size() % StakePlanRecordSize != 0 || bytes.size() < 2 * StakePlanRecordSize)
        return refuse(QStringLiteral("chybná délka souboru"));
    const int days = int(bytes.size() / StakePlanRecordSize) - 1;
    // With 999 days the largest image accepted is 1000 records, or 72,000 bytes.
    if (days > StakePlanMaxDays)
        return refuse(QStringLiteral("příliš mnoho dní"));
    const char* p = bytes.constData();
    StakePlan plan;
    plan.k = ByteReader(p).i32(0);
    if (plan.k < 1 || plan.k > 10)
        return refuse(QStringLiteral("počet čísel mimo 1 až 10"));
    const std::optional<long double> prize = DecodeExtended(p + 12);
    const std::optional<long double> start = DecodeExtended(p + 22);
    // The prize is checked against the 32-bit stake range that ComputeStakePlan takes it in.
    if (!prize || !start || *prize < 0 || *prize > std::numeric_limits<int32_t>::max())
        return refuse(QStringLiteral("chybná výše sazby"));
    // The multiple is kept whole, as the window works with it.
    plan.prize = std::trunc(*prize);
    plan.startStake = *start;
    plan.rows.reserve(size_t(days));
    for (int d = 1; d <= days; ++d) {
        const char* rec = p + d * StakePlanRecordSize;
        const ByteReader r(rec);
        StakePlanRow row;
        row.day = r.i32(0);
        const double date = r.f64(4);
        if (!std::isfinite(date))
            return refuse(QStringLiteral("chybné datum"));
        // The writer keeps 0 for a day without a date; a time within that day is no date either,
        // so that a plan read and saved again keeps its rows.
        if (std::trunc(date) != 0) {
            row.date = DaysToDate(date);
            if (!row.date.isValid())
                return refuse(QStringLiteral("chybné datum"));
        }
        long double* fields[]
            = { &row.stake, &row.planned, &row.profit, &row.profitPercent, &row.balance, &row.realWin };
        // The six reals sit at offsets 12, 22, 32, 42, 52 and 62, in the order of the fields
        // array. A value the decoder refuses rejects the whole plan.
        for (int f = 0; f < 6; ++f) {
            const std::optional<long double> v = DecodeExtended(rec + 12 + 10 * f);
            if (!v)
                return refuse(QStringLiteral("chybná hodnota"));
            *fields[f] = *v;
        }
        plan.rows.push_back(row);
    }
    return plan;
}

// The image is built completely before anything is written, so an InOutError from encoding leaves
// the file at path untouched.
void SaveStakePlan(const QString& path, const StakePlan& plan)
{
    WriteFileAtomically(path, EncodeStakePlan(plan));
}
