/*
 * Tests the check of the 5 ze 40 draw table. CheckDrawTable walks the draws: it sorts a row's
 * numbers in place, fills in a missing sum, and reports rows it cannot repair, draw days that are
 * not Sundays, and weeks without a draw. It returns its findings in a fixed order, and any repair
 * marks the draw cache stale. The menu item asks first, runs the check, and appends the findings
 * to KontrolaZ.dat. Ze40CalendarFindings covers the gap rule on a plain list of dates.
 */
#include "Ze40Fixture.h"

#include "common/DataCheck.h"
#include "platform/Progress.h"
#include "shell/game/DataCheckRun.h"
#include "shell/start/SInit.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QMenuBar>

namespace
{
using Ze40DataCheck = Ze40Test;

// Clears the filter so any stored date can be located, then reads the field as an integer. A
// failed locate is recorded as a test failure.
int fieldOf(const QDate& d, const char* name)
{
    TTable& t = DataZ->Data;
    t.SetFiltered(false);
    EXPECT_TRUE(t.Locate("Datum", d)) << d.toString().toStdString();
    return t.FieldByName(QString::fromLatin1(name)).AsInteger();
}

// One fixture with each fault the check reports or repairs.
TEST_F(Ze40DataCheck, EachFaultIsReportedAndRepairedInOneRun)
{
    ASSERT_TRUE(Start());
    const QDate unsorted(1997, 12, 7), gapEnd(1997, 12, 21), repeated(1997, 12, 28), noSum(1998, 1, 4),
        outOfRange(1998, 1, 11), saturday(1998, 1, 17), oldA(1996, 1, 7), oldB(1996, 1, 21);
    Store({
        Ze40DrawOf(oldA, { 1, 2, 3, 4, 5 }),
        Ze40DrawOf(oldB, { 1, 2, 3, 4, 5 }), // a gap before 1.9.1997 is not reported
        Ze40DrawOf(unsorted, { 17, 3, 40, 22, 9 }, 91), // reordered, its sum right
        Ze40DrawOf(gapEnd, { 1, 2, 3, 4, 5 }), // 14 days after the last
        Ze40DrawOf(repeated, { 5, 5, 12, 30, 33 }),
        Ze40DrawOf(noSum, { 2, 4, 6, 8, 10 }, 0),
        Ze40DrawOf(outOfRange, { 1, 2, 3, 4, 45 }),
        Ze40DrawOf(saturday, { 1, 2, 3, 4, 5 }),
    });
    Settings->ZmenaZ = 0;
    // The check runs with 20.1.1998 as today.
    const QStringList f = CheckDrawTable(GameId::Ze40, DataZ->Data, NoProgress(), false, QDate(1998, 1, 20));
    // Rows newest first, then the weekdays oldest first, then the gaps oldest first.
    const QStringList expected { "Chyba dat 11.1.1998", "Oprava dat-součet 4.1.1998", "Chyba dat 28.12.1997",
        "Oprava dat 7.12.1997", "Chyba dat 17.1.1998 není neděle", "Data nenalezena 7.12.1997 - 21.12.1997" };
    EXPECT_EQ(f, expected);
    // The row 17, 3, 40, 22, 9 is stored again as 3, 9, 17, 22, 40, and its correct sum of 91 is
    // kept.
    EXPECT_EQ(fieldOf(unsorted, "C1"), 3);
    EXPECT_EQ(fieldOf(unsorted, "C5"), 40);
    EXPECT_EQ(fieldOf(unsorted, "Suma"), 91);
    EXPECT_EQ(fieldOf(repeated, "C1"), 5) << "a repeat is left as it is";
    // The missing sum is filled in as 2 + 4 + 6 + 8 + 10 = 30.
    EXPECT_EQ(fieldOf(noSum, "Suma"), 30);
    EXPECT_EQ(fieldOf(outOfRange, "C5"), 45) << "reported, not repaired";
    EXPECT_EQ(Settings->ZmenaZ, 1) << "a repair makes the draw cache stale";
}

TEST_F(Ze40DataCheck, TodayEightDaysAfterTheNewestDrawIsAGap)
{
    ASSERT_TRUE(Start());
    Store({ Ze40DrawOf(QDate(2000, 3, 5), { 1, 2, 3, 4, 5 }) });
    // 12.3. is seven days after the draw and raises nothing. 13.3. is eight days after and is a
    // gap.
    EXPECT_EQ(CheckDrawTable(GameId::Ze40, DataZ->Data, NoProgress(), false, QDate(2000, 3, 12)), QStringList {});
    EXPECT_EQ(CheckDrawTable(GameId::Ze40, DataZ->Data, NoProgress(), false, QDate(2000, 3, 13)),
        QStringList { "Data nenalezena 5.3.2000 - 13.3.2000" });
}

TEST_F(Ze40DataCheck, MenuRunAsksAppendsTheLogAndShowsIt)
{
    ASSERT_TRUE(Start());
    Store({ Ze40DrawOf(QDate(2000, 3, 5), { 3, 2, 1, 4, 5 }) });
    Prompts().answers = { mrNo };
    Ze40->Kontroladat1Click();
    // Answering No runs nothing and writes no log. Yes, then Ok, runs the check and writes the
    // log.
    EXPECT_FALSE(QFile::exists(ProgramFile("KontrolaZ.dat"))) << "No writes nothing";
    Prompts().answers = { mrYes, mrOk };
    Ze40->Kontroladat1Click();
    QFile log(ProgramFile("KontrolaZ.dat"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    // The log starts with two "." lines, ends its lines with CRLF, and marks the start and end of
    // the run.
    EXPECT_TRUE(text.startsWith(".\r\n.\r\nSpuštěno: "));
    EXPECT_TRUE(text.contains("\r\nOprava dat 5.3.2000\r\n"));
    EXPECT_TRUE(text.contains("\r\nUkončeno: "));
    // The draw 3, 2, 1, 4, 5 was sorted, so C1 is now 1.
    EXPECT_EQ(fieldOf(QDate(2000, 3, 5), "C1"), 1);
    EXPECT_EQ(Ze40->StatusBar->panelText(0), "5 ze 40");
    EXPECT_FALSE(Ze40->Busy());
}

TEST(Ze40Calendar, SundaysAndWeeksWithoutADraw)
{
    // The list is newest first. 7.12. to 21.12.1997 lies 14 days apart and is reported. The 1996
    // gap lies before 1.9.1997 and is not.
    const std::vector<QDate> newestFirst { QDate(1997, 12, 21), QDate(1997, 12, 7), QDate(1996, 1, 21),
        QDate(1996, 1, 7) };
    EXPECT_EQ(Ze40CalendarFindings(newestFirst, QDate(1997, 12, 28)),
        QStringList { "Data nenalezena 7.12.1997 - 21.12.1997" });
    EXPECT_EQ(Ze40CalendarFindings({ QDate(1997, 8, 31) }, QDate(1997, 10, 1)), QStringList {})
        << "a gap that begins before 1.9.1997 is not reported";
}
} // namespace
