#include "SportkaFixture.h"

#include "common/DrawEntryRules.h"
#include "shell/start/SInit.h"
#include "sportka/F_SEData.h"
#include "support/DoubleClick.h"
#include "support/TestSupport.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace
{
TEST(SportkaEntryRules, ExitCheckOfADraw)
{
    // Each case has seven positions, six numbers and then the additional one. A 0 means not typed
    // yet, and the limit passed is 49.
    struct Case {
        const char* name;
        std::array<uint8_t, 7> n;
        bool ok;
    };
    const Case cases[] = {
        { "empty", { 0, 0, 0, 0, 0, 0, 0 }, true },
        { "partial", { 5, 17, 0, 0, 0, 0, 0 }, true },
        { "repeat", { 5, 17, 17, 0, 0, 0, 0 }, false },
        { "additional repeats a number", { 1, 2, 3, 4, 5, 6, 6 }, false },
        { "above 49", { 50, 0, 0, 0, 0, 0, 0 }, false },
        { "49 is fine", { 49, 1, 2, 3, 4, 5, 6 }, true },
    };
    // Zeros never clash with each other, so an empty or partial draw passes. Any repeat, the
    // additional number included, fails, as does any value above the limit.
    for (const Case& c : cases)
        EXPECT_EQ(CheckDrawPositions(c.n, 49), c.ok) << c.name;
}

TEST(SportkaEntryRules, DrawDaysAndWeeks)
{
    // The day offered next is an ordinary draw day; any day of 23 to 31 December may hold a draw.
    EXPECT_EQ(FirstDayFrom(QDate(1997, 12, 29), IsSportkaWeekDrawDay), QDate(1997, 12, 31)); // Monday -> Wednesday
    EXPECT_EQ(FirstDayFrom(QDate(1998, 1, 15), IsSportkaWeekDrawDay), QDate(1998, 1, 16)); // Thursday -> Friday
    EXPECT_EQ(FirstDayFrom(QDate(1998, 1, 17), IsSportkaWeekDrawDay), QDate(1998, 1, 18)); // Saturday -> Sunday
    EXPECT_EQ(FirstDayFrom(QDate(1998, 1, 18), IsSportkaWeekDrawDay), QDate(1998, 1, 18));
    // IsSportkaDrawDay keeps 29.12 and moves 22.12 on to 23.12. 1.1.1998 gets no such leeway and
    // goes on to Friday 2.1.
    EXPECT_EQ(FirstDayFrom(QDate(1997, 12, 29), IsSportkaDrawDay), QDate(1997, 12, 29));
    EXPECT_EQ(FirstDayFrom(QDate(1997, 12, 22), IsSportkaDrawDay), QDate(1997, 12, 23)); // Monday
    EXPECT_EQ(FirstDayFrom(QDate(1998, 1, 1), IsSportkaDrawDay), QDate(1998, 1, 2)); // Thursday -> Friday
    struct Case {
        QDate earlier;
        std::optional<int> week;
        std::optional<int> proposed;
    };
    // ProposedWeek takes the earlier draw's date and week, plus the date seven days on. With no
    // stored week it proposes none; otherwise it proposes week + 1, wrapping to 1 when the new
    // date opens an ISO year. 2020 has 53 ISO weeks, so 52 becomes 53.
    const Case cases[] = {
        { QDate(1998, 3, 1), 9, 10 }, { QDate(1998, 3, 1), std::nullopt, std::nullopt },
        { QDate(2025, 12, 28), 52, 1 }, // 4.1.2026 begins ISO year 2026
        { QDate(2020, 12, 27), 52, 53 }, // 3.1.2021 still lies in week 53 of 2020
        { QDate(2021, 1, 3), 53, 1 }, // never 54
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProposedWeek(c.earlier, c.week, c.earlier.addDays(7)), c.proposed)
            << c.earlier.toString().toStdString();
}

class SportkaEntryForm : public SportkaTest
{
protected:
    // The form takes its mode from Sportka->Tag while it is built. Tag is put back to 0 straight
    // after, so the mode does not stay on the window.
    std::unique_ptr<TSEData> open(int mode)
    {
        Sportka->Tag = mode;
        auto f = std::make_unique<TSEData>(Sportka);
        Sportka->Tag = 0;
        return f;
    }
    // Fills the first edits in order from the given texts; the remaining edits keep what they
    // held.
    static void type(TSEData& f, const std::vector<QString>& texts)
    {
        for (size_t i = 0; i < texts.size(); ++i)
            f.Edits[i]->setText(texts[i]);
    }
};

TEST_F(SportkaEntryForm, AppendOffersTheNextDrawDayAndTheNextWeek)
{
    ASSERT_TRUE(Start());
    StoreDays({ { QDate(1997, 12, 21), { 1, 2, 3, 4, 5, 6, 7 }, std::nullopt, std::nullopt, std::nullopt, 51 },
        { QDate(1997, 12, 28), { 1, 2, 3, 4, 5, 6, 7 }, std::nullopt, std::nullopt, std::nullopt, 52 } });
    // The newest stored day, 28.12.1997, is a Sunday, so append mode offers Wednesday 31.12 and
    // shows its month name and year.
    auto f = open(1);
    EXPECT_EQ(f->CurrentDate, QDate(1997, 12, 31));
    EXPECT_EQ(f->Edit1->text(), "31.12.1997");
    EXPECT_EQ(f->Label4->text(), "Prosinec");
    EXPECT_EQ(f->Label5->text(), "1997");
    // The week of the draw day seven days earlier plus one.
    f->ShowDate(QDate(1997, 12, 28).addDays(7), false);
    EXPECT_EQ(f->CurrentDate, QDate(1998, 1, 4));
    EXPECT_EQ(f->Edit16->text(), "1") << "a new ISO year starts at week 1";
    // A stored day shows its own numbers and week.
    f->ShowDate(QDate(1997, 12, 28), false);
    EXPECT_EQ(f->Edits[0]->text(), "1");
    EXPECT_EQ(f->Edit16->text(), "52");
}

TEST_F(SportkaEntryForm, CalendarLandsOnHolidayDrawsAndStoredDays)
{
    ASSERT_TRUE(Start());
    // The holiday draws of the real history, and a stored draw on a day no rule gives.
    const QDate holidays[] = { QDate(2015, 12, 24), QDate(2016, 12, 24), QDate(2016, 12, 31), QDate(2019, 12, 24),
        QDate(2020, 12, 24), QDate(2024, 12, 24) };
    std::vector<SportkaDay> days;
    for (const QDate& d : holidays)
        days.push_back({ d, { 1, 2, 3, 4, 5, 6, 7 } });
    days.push_back({ QDate(2014, 6, 14), { 1, 2, 3, 4, 5, 6, 7 } });
    StoreDays(days);
    auto f = open(2);
    struct Case {
        QDate picked, shown;
        bool stored;
    };
    const Case cases[] = {
        { QDate(2015, 12, 24), QDate(2015, 12, 24), true }, // Thursday
        { QDate(2016, 12, 24), QDate(2016, 12, 24), true }, // Saturday
        { QDate(2016, 12, 31), QDate(2016, 12, 31), true }, // Saturday
        { QDate(2019, 12, 24), QDate(2019, 12, 24), true }, // Tuesday
        { QDate(2020, 12, 24), QDate(2020, 12, 24), true }, // Thursday
        { QDate(2024, 12, 24), QDate(2024, 12, 24), true }, // Tuesday
        { QDate(2024, 12, 23), QDate(2024, 12, 23), false }, // a Monday of the holidays
        { QDate(2014, 6, 14), QDate(2014, 6, 14), true }, // a Saturday that holds a draw
        { QDate(2014, 6, 13), QDate(2014, 6, 13), false }, // Friday
        { QDate(2014, 6, 16), QDate(2014, 6, 18), false }, // Monday -> Wednesday
        { QDate(2017, 1, 2), QDate(2017, 1, 4), false }, // Monday -> Wednesday
    };
    // Picking a stored day shows its numbers and enables Save. An unstored Friday, or a Monday
    // inside the holiday span, is kept as picked but stays empty, with Save disabled in correct
    // mode. A Monday outside the holidays moves on to Wednesday.
    for (const Case& c : cases) {
        f->Calendar->setSelectedDate(c.picked);
        const std::string picked = c.picked.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(f->CurrentDate, c.shown) << picked;
        EXPECT_EQ(f->Calendar->selectedDate(), c.shown) << picked;
        EXPECT_EQ(f->Edits[0]->text(), c.stored ? "1" : "") << picked;
        EXPECT_EQ(f->Button2->isEnabled(), c.stored) << picked;
    }
    // The next draw offered after the newest holiday draw is an ordinary draw day.
    f.reset();
    EXPECT_EQ(open(1)->CurrentDate, QDate(2024, 12, 25));
}

TEST_F(SportkaEntryForm, LeavingAnEditChecksItsDraw)
{
    ASSERT_TRUE(Start());
    auto f = open(1);
    struct Case {
        std::vector<QString> typed;
        int left;
        bool emptied;
        bool beep;
    };
    // Each case gives the typed texts, the index of the edit left, and whether that edit is
    // cleared and a beep sounds. A repeat or 50 clears with a beep, "00" clears without one, and a
    // valid partial draw stays. Edits 7 and 8 clash only within draw II.
    const Case cases[] = {
        { { "5", "17", "17" }, 2, true, true }, { { "5", "17", "50" }, 2, true, true },
        { { "5", "17", "00" }, 2, true, false },
        { { "5", "17", "18", "1", "2", "3", "5" }, 6, true, true }, // additional repeats a number
        { { "5", "17", "18" }, 2, false, false },
        { { "", "", "", "", "", "", "", "5", "5" }, 8, true, true }, // draw II checked on its own
    };
    for (const Case& c : cases) {
        for (QLineEdit* e : f->Edits)
            e->clear();
        type(*f, c.typed);
        const int before = Prompts().beeps();
        f->EditExit(c.left);
        EXPECT_EQ(f->Edits[size_t(c.left)]->text().isEmpty(), c.emptied) << c.typed.size() << " " << c.left;
        EXPECT_EQ(Prompts().beeps() > before, c.beep) << c.typed.size() << " " << c.left;
    }
    // A week of 54 is cleared when Edit16 is left; an ISO year has at most 53 weeks.
    f->Edit16->setText("54");
    f->Edit16Exit();
    EXPECT_TRUE(f->Edit16->text().isEmpty());
}

TEST_F(SportkaEntryForm, SavingAppendsSortedWithSumsAndExtendsThePeriod)
{
    ASSERT_TRUE(Start());
    StoreDays({ { QDate(1997, 12, 28), { 1, 2, 3, 4, 5, 6, 7 }, std::nullopt, std::nullopt, std::nullopt, 52 } });
    Settings->D1S = "28.12.1997";
    Settings->D2S = "28.12.1997";
    Settings->ZmenaS = 0;
    auto f = open(1);
    // Draw I 30, 5, 12, 41, 2, 19 is stored as 2, 5, 12, 19, 30, 41 with Sum1 109, and the
    // additional 7 stays in C7. Draw II 49, 1, 2, 3, 4, 5 becomes 1 … 5, 49 in C8–C13 with Sum2
    // 64, and 6 goes in C14.
    type(*f, { "30", "5", "12", "41", "2", "19", "7", "49", "1", "2", "3", "4", "5", "6" });
    f->Edit16->setText("1");
    // A clean save shows no message, sets DataState to 1 and moves the form on to Friday 2.1.1998.
    f->Button2Click();
    EXPECT_TRUE(Prompts().texts().isEmpty()) << Prompts().texts().join('|').toStdString();
    EXPECT_EQ(Sportka->DataState, 1);
    EXPECT_EQ(f->CurrentDate, QDate(1998, 1, 2)) << "the next draw day is offered";
    TTable& t = DataS->Data;
    ASSERT_TRUE(t.Locate("Datum", QDate(1997, 12, 31)));
    const char* names[] = { "C1", "C2", "C3", "C4", "C5", "C6", "C7", "Sum1", "C8", "C13", "C14", "Sum2", "Tyden" };
    const int values[] = { 2, 5, 12, 19, 30, 41, 7, 109, 1, 49, 6, 64, 1 };
    for (size_t i = 0; i < std::size(names); ++i)
        EXPECT_EQ(t.FieldByName(names[i]).AsInteger(), values[i]) << names[i];

    // The same day again is refused; a half-typed draw is refused with its reason.
    f->ShowDate(QDate(1997, 12, 31), false);
    f->Button2Click();
    ASSERT_EQ(Prompts().texts().size(), 1);
    EXPECT_TRUE(Prompts().texts()[0].startsWith("Tah ze dne 31.12.1997 je již uložen"));
    f->ShowDate(QDate(1998, 1, 4), false);
    type(*f, { "1", "2", "3" });
    f->Button2Click();
    ASSERT_EQ(Prompts().texts().size(), 2);
    EXPECT_TRUE(Prompts().texts()[1].startsWith("Tažená čísla ze dne 4.1.1998 nelze uložit"));
    EXPECT_FALSE(t.Locate("Datum", QDate(1998, 1, 4)));

    // Closing the form extends D2S from 28.12 to the appended 31.12 and sets ZmenaS to 1, although
    // it was 0 before.
    f->close();
    EXPECT_EQ(Settings->D2S, "31.12.1997");
    EXPECT_EQ(Settings->ZmenaS, 1);
}

TEST_F(SportkaEntryForm, ADoubleClickOnSaveStoresTheDayOnceAndLeavesTheNextDayAlone)
{
    ASSERT_TRUE(Start());
    StoreDays({ { QDate(1997, 12, 28), { 1, 2, 3, 4, 5, 6, 7 }, std::nullopt, std::nullopt, std::nullopt, 52 } });
    auto f = open(1);
    type(*f, { "30", "5", "12", "41", "2", "19", "7", "49", "1", "2", "3", "4", "5", "6" });
    const int beeps = Prompts().beeps();
    // DoubleClickAsAUser sends two clicks on Save. The first stores 31.12 and moves on to
    // 2.1.1998; the second must neither store the empty day nor warn or beep, which leaves two
    // records in total.
    DoubleClickAsAUser(f->Button2);
    EXPECT_TRUE(Prompts().texts().isEmpty()) << Prompts().texts().join('|').toStdString();
    EXPECT_EQ(Prompts().beeps(), beeps);
    DataS->Data.SetFiltered(false);
    EXPECT_EQ(DataS->Data.RecordCount(), 2);
    EXPECT_TRUE(DataS->Data.Locate("Datum", QDate(1997, 12, 31)));
    EXPECT_EQ(f->CurrentDate, QDate(1998, 1, 2)) << "the next draw day waits, empty";
    EXPECT_TRUE(f->Edits[0]->text().isEmpty());
}

TEST_F(SportkaEntryForm, CorrectModeRewritesOnlyAStoredDay)
{
    ASSERT_TRUE(Start());
    StoreDays({ { QDate(1997, 12, 28), { 1, 2, 3, 4, 5, 6, 7 }, std::nullopt } });
    auto f = open(2);
    EXPECT_EQ(f->CurrentDate, QDate(1997, 12, 28));
    EXPECT_TRUE(f->Button2->isEnabled());
    // Correct mode opened on the newest stored day, 28.12. Typing 9 over the first number and
    // saving rewrites that day sorted as 2, 3, 4, 5, 6, 9.
    f->Edits[0]->setText("9");
    f->Button2Click();
    EXPECT_EQ(DataS->Data.FieldByName("C1").AsInteger(), 2) << "9 sorts after 2..6";
    EXPECT_EQ(DataS->Data.FieldByName("C6").AsInteger(), 9);
    // A day with no stored draw disables Save and clears the edits, so correct mode cannot create
    // a day. Browse mode hides Save entirely.
    f->ShowDate(QDate(1997, 12, 31), false);
    EXPECT_FALSE(f->Button2->isEnabled());
    EXPECT_TRUE(f->Edits[0]->text().isEmpty());
    auto browse = open(3);
    EXPECT_TRUE(browse->Button2->isHidden());
}
} // namespace
