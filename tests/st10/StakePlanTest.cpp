// The stake plan and its "*.kvs" file.
#include "st10/StakePlan.h"
#include "common/RealFormats.h"
#include "reports/F_KVsaditPrint.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <cstring>

namespace
{
TEST(StakePlan, DayOneAndTwoOfTheExample)
{
    // Arguments are K 3, prize 50, multiplier 1.5, 10 days and starting stake 5. Day 1: planned 5
    // × 50 = 250, profit 250 − 5 = 245, percent 245 / 5 × 100 = 4900. Day 2: stake 7.5 rounds up
    // to 10, so the stakes total 15 and the profit is 500 − 15 = 485, which is 3233.33 % of the
    // total.
    const StakePlan p = ComputeStakePlan(3, 50, 1.5L, 10, 5);
    ASSERT_EQ(p.rows.size(), 10u);
    const StakePlanRow& d1 = p.rows[0];
    EXPECT_EQ(d1.stake, 5);
    EXPECT_EQ(d1.planned, 250);
    EXPECT_EQ(d1.profit, 245);
    EXPECT_EQ(d1.profitPercent, 4900);
    EXPECT_EQ(d1.balance, -5);
    const StakePlanRow& d2 = p.rows[1];
    EXPECT_EQ(d2.stake, 10); // 7.5 rounded up to a multiple of 5
    EXPECT_EQ(d2.balance, -15);
    EXPECT_EQ(d2.planned, 500);
    EXPECT_EQ(d2.profit, 485);
    // PlanValueText writes a decimal comma and two decimals, and no decimals for a whole number.
    EXPECT_EQ(PlanValueText(d2.profitPercent), "3233,33");
    EXPECT_EQ(PlanValueText(d1.balance), "-5");
}

TEST(StakePlan, ConstantStakeCapsAndOverflow)
{
    // A multiplier of 1 keeps the stake at 20, so the balance falls by 20 each day.
    const StakePlan flat = ComputeStakePlan(2, 15, 1.0L, 12, 20);
    for (size_t i = 0; i < flat.rows.size(); ++i) {
        EXPECT_EQ(flat.rows[i].stake, 20);
        EXPECT_EQ(flat.rows[i].balance, -20.0L * (i + 1));
    }
    // A stake of 100 at prize 5,000,000 would be 500,000,000, but the expected planned win is
    // 40,000,000 for K 10 and 20,000,000 for K 9.
    EXPECT_EQ(ComputeStakePlan(10, 5'000'000, 1, 10, 100).rows[0].planned, 40'000'000);
    EXPECT_EQ(ComputeStakePlan(9, 5'000'000, 1, 10, 100).rows[0].planned, 20'000'000);

    bool overflow = false;
    // At a multiplier of 2.5 the stake leaves the int range long before day 999; the plan reports
    // overflow and ends early, with the last stake still within the range.
    const StakePlan big = ComputeStakePlan(3, 50, 2.5L, 999, 100, &overflow);
    EXPECT_TRUE(overflow);
    ASSERT_FALSE(big.rows.empty());
    EXPECT_LT(big.rows.size(), 999u);
    EXPECT_LE(big.rows.back().stake, 2147483647.0L);
}

TEST(StakePlan, RealWinAndStakeChangeRecalculate)
{
    StakePlan p = ComputeStakePlan(3, 50, 1.5L, 6, 5);
    p.rows[2].realWin = 10000;
    // Recalculating from day 3 after a real win of 10000 brings day 4's balance to zero or above,
    // and day 4's profit then equals its planned win.
    RecalculatePlan(p, 2);
    EXPECT_GE(p.rows[3].balance, 0);
    EXPECT_EQ(p.rows[3].profit, p.rows[3].planned);
    p.rows[4].stake = 15;
    // A hand-set stake of 15 is kept: planned 15 × 50 = 750, and the balance drops by exactly 15.
    RecalculatePlan(p, 4);
    EXPECT_EQ(p.rows[4].planned, 750);
    EXPECT_EQ(p.rows[4].balance, p.rows[3].balance - 15);
}

TEST(StakePlan, MultiplierReadsCommaAndPoint)
{
    EXPECT_EQ(ParseMultiplier("1,5"), 1.5L);
    EXPECT_EQ(ParseMultiplier("1.5"), 1.5L);
    // Text that is not a number gives an empty optional, not zero.
    EXPECT_FALSE(ParseMultiplier("x"));
}

TEST(RealFormats, ExtendedMatchesTheMachinesOwnLayout)
{
    // The values include zero, negatives, a tiny magnitude and a large one; every value must
    // encode to 10 bytes and decode back exactly.
    for (long double v : { 0.0L, 1.0L, -5.0L, 7.5L, 3233.33L, 1e-4000L, 1e300L, -0.1L, 40000000.0L }) {
        const std::optional<QByteArray> b = EncodeExtended(v);
        ASSERT_TRUE(b);
        ASSERT_EQ(b->size(), 10);
        // The byte-for-byte comparison runs only where long double has a 64-bit mantissa, taking
        // its first 10 bytes in memory.
        if (sizeof(long double) >= 10 && std::numeric_limits<long double>::digits == 64) {
            char native[sizeof(long double)] {};
            std::memcpy(native, &v, sizeof v);
            EXPECT_EQ(QByteArray(native, 10), *b) << double(v);
        }
        EXPECT_EQ(DecodeExtended(b->constData()), v);
    }
    // Infinity cannot be encoded, and ten 0xff bytes, which are not a number, cannot be decoded.
    EXPECT_FALSE(EncodeExtended(INFINITY));
    QByteArray nan(10, '\xff');
    EXPECT_FALSE(DecodeExtended(nan.constData()));
}

TEST(RealFormats, SixByteRealRounding)
{
    EXPECT_EQ(RoundToReal48(7.5L), 7.5L);
    const long double third = *RoundToReal48(1.0L / 3);
    EXPECT_NE(third, 1.0L / 3);
    EXPECT_NEAR(double(third), 1.0 / 3, 1e-12);
    // With 40 significant bits, a value near 1/3 has its lowest bit at 2^-41, so scaling by 2^41
    // must give a whole number.
    EXPECT_EQ(std::ldexp(third, 41), std::nearbyint(std::ldexp(third, 41))); // 40 significant bits
    // 1e39 lies beyond the six-byte real's range, so the result is empty.
    EXPECT_FALSE(RoundToReal48(1e39L));
}

TEST(StakePlanFile, RoundTripAndDamagedFilesAreRefusedWhole)
{
    StakePlan p = ComputeStakePlan(4, 40, 1.25L, 30, 10);
    p.rows[0].date = QDate(2024, 3, 1);
    p.rows[1].date = QDate(2024, 3, 2);
    p.rows[5].realWin = 1200;
    const QByteArray bytes = EncodeStakePlan(p);
    // A 72-byte header is followed by 30 day records of 72 bytes each.
    ASSERT_EQ(bytes.size(), 72 * 31);
    const QString path = TestHome() + "/plan.kvs";
    SaveStakePlan(path, p);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), bytes);

    const std::optional<StakePlan> back = DecodeStakePlan(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->k, 4);
    EXPECT_EQ(back->prize, 40);
    ASSERT_EQ(back->rows.size(), 30u);
    for (size_t i = 0; i < 30; ++i) {
        EXPECT_EQ(back->rows[i].stake, p.rows[i].stake);
        EXPECT_EQ(back->rows[i].profitPercent, p.rows[i].profitPercent);
        EXPECT_EQ(back->rows[i].balance, p.rows[i].balance);
        EXPECT_EQ(back->rows[i].date, p.rows[i].date);
    }
    EXPECT_EQ(back->rows[5].realWin, 1200);

    struct Damage {
        const char* what;
        QByteArray bytes;
    };
    QByteArray badK = bytes;
    // The header's first byte is K; 11 is refused.
    badK[0] = 11;
    QByteArray nanValue = bytes;
    // Ten 0xff bytes at offset 12 of the first day record make a value that is not a number.
    nanValue.replace(72 + 12, 10, QByteArray(10, '\xff'));
    QByteArray badDate = bytes;
    const double nonsense = 1e12;
    // The first record's date, an 8-byte double at offset 4, is set to 1e12 days.
    std::memcpy(badDate.data() + 72 + 4, &nonsense, 8);
    // A header with K 3 followed by 1000 zeroed day records is refused as too many days.
    QByteArray tooLong(72 * 1001, '\0');
    tooLong[0] = 3;
    const Damage damages[] = {
        { "cut", bytes.left(bytes.size() - 5) },
        { "header only", bytes.left(72) },
        { "K 11", badK },
        { "not a number", nanValue },
        { "date", badDate },
        { "too many days", tooLong },
    };
    // Every kind of damage must refuse the whole file and give a reason.
    for (const Damage& d : damages) {
        QString why;
        EXPECT_FALSE(DecodeStakePlan(d.bytes, &why)) << d.what;
        EXPECT_FALSE(why.isEmpty()) << d.what;
    }
}
TEST(StakePlanFile, ATimeOnDayZeroIsNoDateAndStaysSoWhenSaved)
{
    StakePlan p = ComputeStakePlan(3, 45, 1.5L, 3, 20);
    p.rows[1].date = QDate(2024, 3, 2);
    QByteArray bytes = EncodeStakePlan(p);
    // A fraction of a day on either side of zero, and a subnormal double, are each read as no
    // date, and saving writes no date back.
    for (const double day : { 0.5, -0.25, 4.05e-312 }) {
        std::memcpy(bytes.data() + 72 + 4, &day, 8);
        const std::optional<StakePlan> read = DecodeStakePlan(bytes);
        ASSERT_TRUE(read) << day;
        EXPECT_FALSE(read->rows[0].date.isValid()) << day;
        EXPECT_EQ(read->rows[1].date, QDate(2024, 3, 2)) << day;
        const std::optional<StakePlan> again = DecodeStakePlan(EncodeStakePlan(*read));
        ASSERT_TRUE(again) << day;
        EXPECT_FALSE(again->rows[0].date.isValid()) << day;
    }
}
} // namespace

namespace
{
TEST(StakePlanPrint, ValuesArePrintedWholeUnderTheInputs)
{
    StakePlanPrint p;
    p.k = 10;
    p.multiplier = "2,5";
    p.days = "12";
    p.startStake = "100";
    // The second row holds values wider than the first, including negatives of ten digits.
    p.rows = { { "1", "1.3.2024", "100", "40000000", "39999900", "39999900", "-100", "0" },
        { "12", "", "2384185800", "40000000", "-3974369850", "99,36", "-4014369850", "123456789" } };
    ReportRowBuffer buffer;
    FillStakePlanBuffer(buffer, p);
    const TQuickRep report = StakePlanReport(p, &buffer);
    const std::vector<ReportPage> pages = report.Layout();
    // The whole report must fit on one page.
    ASSERT_EQ(pages.size(), 1u);
    const QStringList texts = pages[0].texts();
    for (const char* whole : { "-4014369850", "123456789", "-3974369850", "2384185800", "1.3.2024" })
        EXPECT_TRUE(texts.contains(QString::fromLatin1(whole))) << whole;
    for (const char* label : { "Kombinace 10 čísel", "Násobek vkladu pro příští den 2,5", "Celkem dní 12",
             "Počáteční vklad 100 Kč", "Tabulka výsledků systému násobné sázky - Šťastných 10", "Skutečná výhra" })
        EXPECT_TRUE(texts.contains(QString::fromUtf8(label))) << label;

    const QString pdf = TestHome() + "/plan.pdf";
    report.ExportToPdf(pdf);
    // A non-empty PDF is the only check made on the export.
    EXPECT_GT(QFileInfo(pdf).size(), 0);
}
} // namespace
