/*
 * Tests TEdit40, the 5 ze 40 draw entry form. The form's mode comes from Ze40->Tag when it is
 * built: 1 appends, 2 corrects and 3 browses. Every date the form shows is moved forward to a
 * Sunday, the only 5 ze 40 draw day. EditExit checks a number as its edit is left, and Edit16Exit
 * checks the week. Button2Click stores the numbers sorted, with their sum and week. Closing the
 * form, by close or Esc, extends D2Z to the newest draw and sets ZmenaZ to 1.
 */
#include "Ze40Fixture.h"

#include "common/DrawEntryRules.h"
#include "shell/start/SInit.h"
#include "support/DoubleClick.h"
#include "support/TestSupport.h"
#include "ze40/F_Edit40.h"

#include <QLineEdit>
#include <QPushButton>

namespace
{
TEST(Ze40EntryRules, CalendarDaysAreSundays)
{
    // FirstDayFrom returns the first day from the given one on which IsZe40DrawDay holds. A Sunday
    // returns itself.
    EXPECT_EQ(FirstDayFrom(QDate(1993, 9, 8), IsZe40DrawDay), QDate(1993, 9, 12)); // a Wednesday
    EXPECT_EQ(FirstDayFrom(QDate(1993, 9, 12), IsZe40DrawDay), QDate(1993, 9, 12));
    EXPECT_EQ(FirstDayFrom(QDate(1993, 9, 13), IsZe40DrawDay), QDate(1993, 9, 19)); // a Monday
    // Sportka's holiday days are not 5 ze 40's.
    EXPECT_EQ(FirstDayFrom(QDate(1998, 12, 24), IsZe40DrawDay), QDate(1998, 12, 27));
    EXPECT_EQ(FirstDayFrom(QDate(1998, 12, 31), IsZe40DrawDay), QDate(1999, 1, 3));
}

class Ze40EntryForm : public Ze40Test
{
protected:
    // Tag carries the mode only while the form is being built and is set back to 0 right after.
    std::unique_ptr<TEdit40> open(int mode)
    {
        Ze40->Tag = mode;
        auto f = std::make_unique<TEdit40>(Ze40);
        Ze40->Tag = 0;
        return f;
    }
    // Every edit is cleared first so nothing is left from an earlier case. The texts then fill the
    // edits from the first one, and the rest stay empty.
    static void type(TEdit40& f, const std::vector<QString>& texts)
    {
        for (QLineEdit* e : f.Edits)
            e->clear();
        for (size_t i = 0; i < texts.size(); ++i)
            f.Edits[i]->setText(texts[i]);
    }
};

TEST_F(Ze40EntryForm, AppendOpensOnTheSundayAfterTheNewestDrawWithTheNextWeek)
{
    ASSERT_TRUE(Start());
    Store({ Ze40DrawOf(QDate(1998, 12, 20), { 1, 2, 3, 4, 5 }, std::nullopt, 51),
        Ze40DrawOf(QDate(1998, 12, 27), { 3, 11, 17, 29, 40 }, std::nullopt, 52) });
    // The newest draw is on 27.12.1998, so the form opens on the following Sunday, 3.1.1999. Its
    // week, 53, follows the 52 stored with that draw.
    auto f = open(1);
    EXPECT_EQ(f->Edits.size(), 5u);
    EXPECT_EQ(f->CurrentDate, QDate(1999, 1, 3));
    EXPECT_EQ(f->Edit1->text(), "3.1.1999");
    EXPECT_EQ(f->Label4->text(), "Leden");
    EXPECT_EQ(f->Label5->text(), "1999");
    EXPECT_EQ(f->Edit16->text(), "53") << "3.1.1999 still lies in week 53 of 1998";
    EXPECT_TRUE(f->Edits[0]->text().isEmpty());
    EXPECT_EQ(f->MSOfficeCaption1->caption(), "Doplňování dat - 5 ze 40");
    // Picking a Wednesday moves on to its Sunday; a stored Sunday shows its draw.
    f->ShowDate(QDate(1998, 12, 23), false);
    EXPECT_EQ(f->CurrentDate, QDate(1998, 12, 27));
    EXPECT_EQ(f->Edits[4]->text(), "40");
    EXPECT_EQ(f->Edit16->text(), "52");
}

TEST_F(Ze40EntryForm, TheMonthSpinLandsOnASunday)
{
    ASSERT_TRUE(Start());
    auto f = open(3);
    f->ShowDate(QDate(1996, 3, 31), false);
    f->SpinButton1DownClick();
    EXPECT_EQ(f->CurrentDate, QDate(1996, 3, 3)) << "28.2.1996 moved on to its Sunday";
    EXPECT_EQ(f->SpinButton2, nullptr) << "no year spin";
    EXPECT_FALSE(f->Button2->isVisibleTo(f.get())) << "browsing stores nothing";
}

TEST_F(Ze40EntryForm, LeavingAnEditChecksTheDraw)
{
    ASSERT_TRUE(Start());
    auto f = open(1);
    struct Case {
        std::vector<QString> typed;
        int left;
        bool emptied;
        bool beep;
    };
    // Each case lists the typed texts, the index of the edit left, whether that edit is emptied,
    // and whether the form beeps.
    const Case cases[] = {
        { { "41" }, 0, true, true }, // above 40
        { { "7", "7" }, 1, true, true }, // a repeat: the edit left is emptied
        { { "7", "12", "00" }, 2, true, false }, // zero: emptied without a beep
        { { "7", "12", "0" }, 2, true, false },
        { { "7", "12", "20", "33" }, 3, false, false }, // an empty fifth edit clashes with nothing
        { { "40", "1", "2", "3", "4" }, 4, false, false },
    };
    for (const Case& c : cases) {
        type(*f, c.typed);
        const int before = Prompts().beeps();
        f->EditExit(c.left);
        EXPECT_EQ(f->Edits[size_t(c.left)]->text().isEmpty(), c.emptied) << c.typed.size() << " " << c.left;
        EXPECT_EQ(Prompts().beeps() > before, c.beep) << c.typed.size() << " " << c.left;
    }
    // Weeks 54 and 0 are cleared, while 53 is kept.
    for (const char* week : { "54", "0", "00" }) {
        f->Edit16->setText(week);
        f->Edit16Exit();
        EXPECT_TRUE(f->Edit16->text().isEmpty()) << week;
    }
    f->Edit16->setText("53");
    f->Edit16Exit();
    EXPECT_EQ(f->Edit16->text(), "53");
}

TEST_F(Ze40EntryForm, AppendStoresSortedRefusesAStoredDateAndExtendsThePeriod)
{
    ASSERT_TRUE(Start());
    Store({ Ze40DrawOf(QDate(2020, 1, 5), { 1, 2, 3, 4, 5 }, std::nullopt, 1) });
    Settings->D2Z = "05.01.2020";
    Settings->ZmenaZ = 0;
    auto f = open(1);
    ASSERT_EQ(f->CurrentDate, QDate(2020, 1, 12));
    // The numbers are stored sorted as 3, 9, 17, 22, 40, with Suma 3 + 9 + 17 + 22 + 40 = 91 and
    // Tyden 2 taken from Edit16.
    type(*f, { "17", "3", "40", "22", "9" });
    f->Edit16->setText("2");
    f->Button2Click();
    EXPECT_EQ(Ze40->DataState, 1);
    TTable& t = DataZ->Data;
    ASSERT_TRUE(t.Locate("Datum", QDate(2020, 1, 12)));
    const int stored[] = { 3, 9, 17, 22, 40 };
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(t.FieldByName(QStringLiteral("C%1").arg(i + 1)).AsInteger(), stored[i]);
    EXPECT_EQ(t.FieldByName("Suma").AsInteger(), 91);
    EXPECT_EQ(t.FieldByName("Tyden").AsInteger(), 2);
    // The next Sunday is offered at once.
    EXPECT_EQ(f->CurrentDate, QDate(2020, 1, 19));
    // After storing, the form moves to the next Sunday and offers the next week, 3.
    EXPECT_EQ(f->Edit16->text(), "3");

    // A date that holds a draw is refused with a message; the stored draw stays.
    f->ShowDate(QDate(2020, 1, 5), false);
    type(*f, { "6", "7", "8", "9", "10" });
    f->Button2Click();
    // Exactly one message so far: the refusal of the stored date.
    ASSERT_EQ(Prompts().texts().size(), 1);
    EXPECT_TRUE(Prompts().texts()[0].startsWith("Tah ze dne 5.1.2020 je již uložen"))
        << Prompts().texts()[0].toStdString();
    ASSERT_TRUE(t.Locate("Datum", QDate(2020, 1, 5)));
    EXPECT_EQ(t.FieldByName("C1").AsInteger(), 1);
    // Incomplete numbers are refused.
    f->ShowDate(QDate(2020, 1, 26), false);
    type(*f, { "6", "7", "8", "9" });
    f->Button2Click();
    EXPECT_FALSE(t.Locate("Datum", QDate(2020, 1, 26)));
    // Four numbers give the second message, and nothing is stored for 26.1.
    EXPECT_EQ(Prompts().texts().size(), 2u);

    f->close();
    // Closing the form moves D2Z from 05.01.2020 to the newly stored 12.01.2020.
    EXPECT_EQ(Settings->D2Z, "12.01.2020") << "the period reaches the newest stored draw";
    EXPECT_EQ(Settings->ZmenaZ, 1);
}

TEST_F(Ze40EntryForm, ADoubleClickOnSaveStoresTheDayOnceAndLeavesTheNextDayAlone)
{
    ASSERT_TRUE(Start());
    Store({ Ze40DrawOf(QDate(2020, 1, 5), { 1, 2, 3, 4, 5 }, std::nullopt, 1) });
    auto f = open(1);
    type(*f, { "17", "3", "40", "22", "9" });
    const int beeps = Prompts().beeps();
    // Two quick clicks store 12.1. once. The second click raises no message and no beep, and 19.1.
    // is still empty.
    DoubleClickAsAUser(f->Button2);
    EXPECT_TRUE(Prompts().texts().isEmpty()) << Prompts().texts().join('|').toStdString();
    EXPECT_EQ(Prompts().beeps(), beeps);
    DataZ->Data.SetFiltered(false);
    EXPECT_EQ(DataZ->Data.RecordCount(), 2);
    EXPECT_TRUE(DataZ->Data.Locate("Datum", QDate(2020, 1, 12)));
    EXPECT_EQ(f->CurrentDate, QDate(2020, 1, 19)) << "the next Sunday waits, empty";
    EXPECT_TRUE(f->Edits[0]->text().isEmpty());
}

TEST_F(Ze40EntryForm, EscapeEndsTheFormAsItsCloseDoes)
{
    ASSERT_TRUE(Start());
    Store({ Ze40DrawOf(QDate(2020, 1, 5), { 1, 2, 3, 4, 5 }, std::nullopt, 1) });
    Settings->D2Z = "05.01.2020";
    auto f = open(1);
    type(*f, { "6", "7", "8", "9", "10" });
    f->Button2Click();
    // Rejecting the form, as Esc does, extends the period just as closing it does.
    f->reject();
    EXPECT_EQ(Settings->D2Z, "12.01.2020") << "the period reaches the draw stored before Esc";
    EXPECT_EQ(Settings->ZmenaZ, 1);
}

TEST_F(Ze40EntryForm, CorrectionRewritesTheStoredDrawOnly)
{
    ASSERT_TRUE(Start());
    Store({ Ze40DrawOf(QDate(2020, 1, 5), { 1, 2, 3, 4, 5 }, std::nullopt, 1) });
    Settings->ZmenaZ = 0;
    auto f = open(2);
    EXPECT_EQ(f->CurrentDate, QDate(2020, 1, 5));
    EXPECT_TRUE(f->Button2->isEnabled());
    // Correction rewrites the 5.1. draw in place with the sum 5 + 4 + 3 + 2 + 39 = 53, and the
    // table still holds one record.
    type(*f, { "5", "4", "3", "2", "39" });
    f->Button2Click();
    TTable& t = DataZ->Data;
    ASSERT_TRUE(t.Locate("Datum", QDate(2020, 1, 5)));
    EXPECT_EQ(t.FieldByName("C5").AsInteger(), 39);
    EXPECT_EQ(t.FieldByName("Suma").AsInteger(), 53);
    EXPECT_EQ(t.RecordCount(), 1);
    EXPECT_EQ(Settings->ZmenaZ, 1) << "a correction makes the cache stale";
    f->ShowDate(QDate(2020, 1, 12), false);
    // A date without a stored draw disables saving in correction mode.
    EXPECT_FALSE(f->Button2->isEnabled()) << "no draw to correct";
}

TEST_F(Ze40EntryForm, CorrectingOrBrowsingAnEmptyTableBeeps)
{
    ASSERT_TRUE(Start());
    const int before = Prompts().beeps();
    // On an empty table, each menu item beeps once and opens no form.
    Ze40->Opravadat1Click();
    Ze40->Prohlendat1Click();
    EXPECT_EQ(Prompts().beeps(), before + 2);
    EXPECT_TRUE(Prompts().modalRuns.empty());
}
} // namespace
