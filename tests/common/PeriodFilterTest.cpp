/*
 * Checks period filtering of the draw tables. AddDays steps a date by whole days.
 * ApplyDrawDateFilter reads the open game's period from the global Settings, filters that game's
 * draw table and writes the period and stored day count to status panel 1. WatchDrawTable
 * registers a game's table in GameDrawTables, so writes to its file raise that game's change
 * counter in Settings. Each test needs the fixture's TSInit installed as Settings before anything
 * reads it.
 */
#include "shell/game/PeriodFilter.h"
#include "common/GameTables.h"
#include "platform/Furniture.h"
#include "platform/ProgramFolder.h"
#include "shell/start/SInit.h"
#include "st10/F_DataM.h"
#include "support/FakeGame.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

TEST(AddDays, StepsThroughMonthYearAndLeapYearEnds)
{
    struct Case {
        QDate from;
        int n;
        QDate to;
    } cases[] = {
        { { 2000, 2, 28 }, 1, { 2000, 2, 29 } }, // divisible by 400: leap
        { { 1900, 2, 28 }, 1, { 1900, 3, 1 } }, // divisible by 100 only: not leap
        { { 2004, 2, 28 }, 2, { 2004, 3, 1 } },
        { { 1999, 12, 31 }, 1, { 2000, 1, 1 } },
        { { 2003, 4, 30 }, 1, { 2003, 5, 1 } },
        { { 2003, 1, 31 }, 31, { 2003, 3, 3 } },
        { { 2003, 1, 1 }, 365, { 2004, 1, 1 } },
        { { 2003, 5, 10 }, 0, { 2003, 5, 10 } },
        { { 2003, 5, 10 }, -7, { 2003, 5, 10 } },
        { QDate(), 3, QDate() },
    };
    // A step of zero or fewer days returns the date unchanged, and an invalid date stays invalid.
    for (const Case& c : cases)
        EXPECT_EQ(AddDays(c.from, c.n), c.to) << c.from.toString().toStdString() << " + " << c.n;
}

// Appends one draw with only Datum set and posts it; on a watched table each post counts as a
// write.
void addDraw(TTable& t, const QDate& d)
{
    t.Append();
    t.FieldByName("Datum").SetAsDate(d);
    t.Post();
}

// Collects the Datum texts in the table's current order and under its current filter.
QStringList dates(TTable& t)
{
    QStringList out;
    for (t.First(); !t.Eof(); t.Next())
        out << t.FieldByName("Datum").AsString();
    return out;
}

class PeriodFilterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        settings = std::make_unique<TSInit>();
        Settings = settings.get();
    }
    void TearDown() override { settings.reset(); }
    std::unique_ptr<TSInit> settings;
};

TEST_F(PeriodFilterTest, FiltersTheShastnych10DrawsAndShowsTheStoredCount)
{
    // The file is created empty first, so OpenDrawTable finds an existing table, which opens
    // newest first.
    CreateTableFile(ProgramFile("Data.db"), DrawTableLayout(GameId::St10));
    TDataM dm;
    DataM = &dm;
    dm.OpenDrawTable(); // an existing table opens newest first
    for (QDate d : { QDate(1995, 1, 1), QDate(1995, 1, 2), QDate(1996, 6, 1), QDate(1996, 12, 31), QDate(1997, 1, 1) })
        addDraw(dm.Data, d);
    // The fake window provides the status bar that the filter writes to.
    FakeGameWindow game(GameId::St10);
    Settings->D1 = "02.01.1995";
    Settings->D2 = "31.12.1996";
    Settings->Dni = 700;
    // Both ends of the period are kept and the draws before and after it drop out. The panel shows
    // Dni as stored, 700, not the three draws left.
    ApplyDrawDateFilter();
    EXPECT_EQ(game.statusBar.panelText(1), "02.01.1995-31.12.1996, 700");
    EXPECT_EQ(dates(dm.Data), QStringList({ "31.12.1996", "1.6.1996", "2.1.1995" }));

    // A period the filter cannot read: the status bar stays as it was.
    Settings->D1 = "";
    ApplyDrawDateFilter();
    EXPECT_EQ(game.statusBar.panelText(1), "02.01.1995-31.12.1996, 700");
}

TEST_F(PeriodFilterTest, FiltersTheOpenGameOnlyThroughItsRegisteredTable)
{
    CreateTableFile(ProgramFile("DataS.db"), DrawTableLayout(GameId::Sportka));
    TTable sportka;
    sportka.SetTableName(ProgramFile("DataS.db"));
    sportka.SetIndexName(DrawTableLayout(GameId::Sportka).activeIndex);
    sportka.Open();
    // Registration is what lets the filter reach Sportka's draws; its period comes from the
    // S-suffixed settings.
    WatchDrawTable(GameId::Sportka, sportka);
    for (QDate d : { QDate(2001, 3, 4), QDate(2001, 3, 7), QDate(2001, 3, 11) })
        addDraw(sportka, d);
    FakeGameWindow game(GameId::Sportka);
    Settings->D1S = "5.3.2001";
    Settings->D2S = "11.3.2001";
    Settings->DniS = 2;
    Settings->D1 = "1.1.2001"; // Šťastných 10 is not open: its period is not used
    ApplyDrawDateFilter();
    // The draw before the period start is dropped, and the two from the start onward remain,
    // newest first.
    EXPECT_EQ(game.statusBar.panelText(1), "5.3.2001-11.3.2001, 2");
    EXPECT_EQ(dates(sportka), QStringList({ "11.3.2001", "7.3.2001" }));
    // Unregistering must clear the game's slot, leaving no pointer to a table about to go out of
    // scope.
    UnwatchDrawTable(GameId::Sportka, sportka);
    EXPECT_EQ(GameDrawTables[static_cast<int>(GameId::Sportka)], nullptr);
}

TEST_F(PeriodFilterTest, WritingDrawsMarksOnlyThatGamesCacheStale)
{
    TDataM dm;
    dm.OpenDrawTable();
    CreateTableFile(ProgramFile("Data40.db"), DrawTableLayout(GameId::Ze40));
    TTable ze40;
    ze40.SetTableName(ProgramFile("Data40.db"));
    ze40.Open();
    WatchDrawTable(GameId::Ze40, ze40);

    // Setting and enabling a filter only reads, so Zmena stays 0 until a draw is appended.
    dm.Data.SetFilter("Datum >= 1.1.2000");
    dm.Data.SetFiltered(true); // reading and filtering change nothing
    EXPECT_EQ(Settings->Zmena, 0);
    addDraw(dm.Data, { 2001, 1, 1 });
    // The write to the Šťastných 10 table raises Zmena and leaves ZmenaZ of 5 ze 40 at 0.
    EXPECT_EQ(Settings->Zmena, 1);
    EXPECT_EQ(Settings->ZmenaZ, 0);

    // A write through another data set on the same file counts too (a scratch set re-pointed at it).
    Settings->Zmena = 0;
    TTable other;
    other.SetTableName(ProgramFile("Data.db"));
    other.Open();
    other.First();
    // Deleting through a separate data set opened on the same file still raises Zmena, so the
    // counting follows the file rather than the TDataM instance.
    other.Delete();
    EXPECT_EQ(Settings->Zmena, 1);

    addDraw(ze40, { 2001, 1, 7 });
    // The write to the registered 5 ze 40 table raises ZmenaZ.
    EXPECT_EQ(Settings->ZmenaZ, 1);
    UnwatchDrawTable(GameId::Ze40, ze40);
}

} // namespace
