/*
 * Exercises CheckDrawTable on the Sportka draw table, and the menu command that runs it and logs
 * to KontrolaS.dat. CheckDrawTable takes the game, the table, a progress sink, a flag and the day
 * treated as today, and returns its report lines. It rewrites unsorted draws and wrong sums in
 * place and reports faulty draws, days other than Sunday or Wednesday, and gaps between draws. It
 * sets ZmenaS to 1 when it repairs anything. field reads a stored value back after a run.
 */
#include "SportkaFixture.h"

#include "common/DataCheck.h"
#include "platform/Dates.h"
#include "platform/Progress.h"
#include "shell/game/DataCheckRun.h"
#include "shell/start/SInit.h"
#include "support/TestSupport.h"

#include <QFile>

namespace
{
using SportkaDataCheck = SportkaTest;

// Clears the filter so any stored day can be found, and fails the test if the day is missing. It
// then returns the named field as an integer from the row the cursor now rests on.
int field(const QDate& d, const char* name)
{
    TTable& t = DataS->Data;
    t.SetFiltered(false);
    EXPECT_TRUE(t.Locate("Datum", d)) << d.toString().toStdString();
    return t.FieldByName(QString::fromLatin1(name)).AsInteger();
}

// One fixture with each kind of fault the check reports or repairs.
TEST_F(SportkaDataCheck, EachFaultIsReportedAndRepairedInOneRun)
{
    ASSERT_TRUE(Start());
    const QDate unsorted(1998, 1, 4), repeated(1998, 1, 7), badSum(1998, 1, 11), monday(1998, 1, 12),
        gapEnd(1998, 1, 25), old1(1997, 8, 3), old2(1997, 8, 17);
    const std::array<int, 7> ok2 { 10, 11, 12, 13, 14, 15, 16 };
    StoreDays({
        { old1, { 1, 2, 3, 4, 5, 6, 7 }, ok2 },
        { old2, { 1, 2, 3, 4, 5, 6, 7 }, ok2 }, // a gap before 1.9.1997 is not reported
        { QDate(1997, 12, 31), { 1, 2, 3, 4, 5, 6, 7 }, ok2 },
        { unsorted, { 12, 5, 30, 41, 2, 19, 7 }, ok2 },
        // A repeat in draw I while draw II needs reordering: reported, nothing rewritten.
        { repeated, { 5, 5, 12, 19, 30, 41, 7 }, std::array<int, 7> { 16, 10, 11, 12, 13, 14, 15 } },
        { badSum, { 1, 2, 3, 4, 5, 6, 7 }, ok2, 100 },
        { monday, { 1, 2, 3, 4, 5, 6, 7 }, ok2 },
        { gapEnd, { 1, 2, 3, 4, 5, 6, 7 }, ok2 },
    });
    // ZmenaS is cleared first so that the last assertion shows the repair is what sets it.
    Settings->ZmenaS = 0;
    // Today is 27.1.1998, two days after the newest day 25.1, so no gap is reported after it.
    const QStringList f = CheckDrawTable(GameId::Sportka, DataS->Data, NoProgress(), false, QDate(1998, 1, 27));
    // Rows are read newest first, then the weekdays oldest first, then the gaps.
    const QStringList ordered { "Oprava dat-součet 11.1.1998", "Chyba dat 7.1.1998", "Oprava dat 4.1.1998",
        "Chyba dat 12.1.1998 Není Neděle či Středa", "Data nenalezena 12.1.1998 - 25.1.1998" };
    EXPECT_EQ(f, ordered);
    EXPECT_EQ(field(unsorted, "C1"), 2);
    EXPECT_EQ(field(unsorted, "C6"), 41);
    EXPECT_EQ(field(unsorted, "C7"), 7) << "the additional number stays";
    EXPECT_EQ(field(repeated, "C8"), 16) << "a faulty day is not rewritten";
    EXPECT_EQ(field(badSum, "Sum1"), 21);
    EXPECT_EQ(Settings->ZmenaS, 1) << "a repair makes the draw cache stale";
}

// A day without draw II keeps a Sum2 of 0: a blank or stale one is repaired and logged, a 0 is left.
TEST_F(SportkaDataCheck, ADayWithoutDrawTwoGetsASecondSumOfZero)
{
    ASSERT_TRUE(Start());
    const QDate blank(2000, 3, 1), stale(2000, 3, 5), zero(2000, 3, 8);
    StoreDays({ { blank, { 1, 2, 3, 4, 5, 6, 7 }, std::nullopt }, { stale, { 1, 2, 3, 4, 5, 6, 7 }, std::nullopt },
        { zero, { 1, 2, 3, 4, 5, 6, 7 }, std::nullopt } });
    TTable& t = DataS->Data;
    // Draw II is absent on all three days. Sum2 of stale is set to 77 and of zero to 0, while
    // blank keeps what StoreDays wrote.
    for (const auto& [day, sum] : { std::pair { stale, 77 }, std::pair { zero, 0 } }) {
        ASSERT_TRUE(t.Locate("Datum", day));
        t.Edit();
        t.FieldByName("Sum2").SetAsInteger(sum);
        t.Post();
    }
    Settings->ZmenaS = 0;
    const QStringList f = CheckDrawTable(GameId::Sportka, DataS->Data, NoProgress(), false, QDate(2000, 3, 9));
    // Only the blank and the 77 are repaired and logged, newest first; the stored 0 is already
    // correct.
    EXPECT_EQ(f, (QStringList { "Oprava dat-součet 5.3.2000", "Oprava dat-součet 1.3.2000" }));
    for (const QDate& d : { blank, stale, zero }) {
        ASSERT_TRUE(t.Locate("Datum", d));
        EXPECT_FALSE(t.FieldByName("Sum2").IsNull()) << d.toString().toStdString();
        EXPECT_EQ(t.FieldByName("Sum2").AsInteger(), 0) << d.toString().toStdString();
        EXPECT_TRUE(t.FieldByName("C8").IsNull()) << "draw II stays absent";
    }
    EXPECT_EQ(Settings->ZmenaS, 1);
    EXPECT_EQ(CheckDrawTable(GameId::Sportka, DataS->Data, NoProgress(), false, QDate(2000, 3, 9)), QStringList {})
        << "a second run finds nothing";
}

TEST_F(SportkaDataCheck, TodayFarFromTheNewestDrawIsAGap)
{
    ASSERT_TRUE(Start());
    StoreDays({ { QDate(2000, 3, 1), { 1, 2, 3, 4, 5, 6, 7 }, std::array<int, 7> { 8, 9, 10, 11, 12, 13, 14 } } });
    // With newest day 1.3.2000, a today of 5.3 (four days later) reports nothing. A today of 7.3
    // (six days later) reports the span 1.3 to 7.3 as missing.
    EXPECT_EQ(CheckDrawTable(GameId::Sportka, DataS->Data, NoProgress(), false, QDate(2000, 3, 5)), QStringList {});
    EXPECT_EQ(CheckDrawTable(GameId::Sportka, DataS->Data, NoProgress(), false, QDate(2000, 3, 7)),
        QStringList { "Data nenalezena 1.3.2000 - 7.3.2000" });
}

TEST_F(SportkaDataCheck, MenuRunAsksAppendsTheLogAndShowsIt)
{
    ASSERT_TRUE(Start());
    StoreDays({ { QDate(2000, 3, 1), { 3, 2, 1, 4, 5, 6, 7 }, std::nullopt } });
    // Prompts().answers supplies the replies to the next message boxes in order; here the Yes/No
    // confirmation gets No.
    Prompts().answers = { mrNo };
    Sportka->Kontroladat1Click();
    EXPECT_FALSE(QFile::exists(ProgramFile("KontrolaS.dat"))) << "No runs nothing";
    ASSERT_FALSE(Prompts().messages.empty());
    EXPECT_EQ(Prompts().messages.back().text, "Opravdu provést kontrolu dat?");
    EXPECT_EQ(Prompts().messages.back().type, MsgType::Information);
    EXPECT_EQ(Prompts().messages.back().buttons, mbYesNo);
    // Yes starts the check and Ok closes the message that follows it. The log then holds the start
    // line, the repair of 1.3.2000 that sorts 3, 2, 1, and the end line, separated by CRLF.
    Prompts().answers = { mrYes, mrOk };
    Sportka->Kontroladat1Click();
    QFile log(ProgramFile("KontrolaS.dat"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(text.startsWith(".\r\n.\r\nSpuštěno: "));
    EXPECT_TRUE(text.contains("\r\nOprava dat 1.3.2000\r\n"));
    EXPECT_TRUE(text.contains("\r\nUkončeno: "));
    EXPECT_EQ(field(QDate(2000, 3, 1), "C1"), 1);
    // After the run, the status bar, the menu bar and the busy state are back at their idle
    // values.
    EXPECT_EQ(Sportka->StatusBar->panelText(0), "Sportka I a II tah");
    EXPECT_TRUE(Sportka->menuBar()->isEnabled()) << "the window is usable again";
    EXPECT_FALSE(Sportka->Busy());
}
} // namespace
