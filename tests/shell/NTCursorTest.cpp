/*
 * Tests drive a TNTCursor by calling its TimerTimer directly and reading the screen cursor after
 * each tick. start(1) cycles the twelve frames in order. start(0) only marks a stop as pending:
 * the animation plays on to frame 12, and the next tick restores crDefault and clears the override
 * cursor. The override cursor belongs to the whole application, so each test ends by stopping the
 * animation or setting crDefault.
 */
#include "shell/start/uNTCursor.h"

#include "platform/Cursor.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

namespace
{

// Runs n timer steps and returns the screen cursor after each.
std::vector<int> Steps(TNTCursor& c, int n)
{
    std::vector<int> shown;
    for (int i = 0; i < n; ++i) {
        // Calling the slot directly makes each step deterministic, with no event loop or waiting
        // on Timer.
        c.TimerTimer();
        shown.push_back(CurrentScreenCursor());
    }
    return shown;
}

TEST(NTCursor, CreatedStoppedWithTwelveRegisteredFrames)
{
    TNTCursor c;
    EXPECT_FALSE(c.running());
    EXPECT_EQ(c.frame(), 0);
    EXPECT_EQ(c.Timer.interval(), 100);
    // Frame ids 1 to 12 must each produce an override cursor with a real pixmap.
    for (int k = 1; k <= 12; ++k) {
        SetScreenCursor(k);
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr) << k;
        EXPECT_FALSE(QGuiApplication::overrideCursor()->pixmap().isNull()) << k;
    }
    // Neighbouring frames differ, so the animation is visible.
    EXPECT_NE(CursorFrame(1).toImage(), CursorFrame(2).toImage());
    SetScreenCursor(crDefault);
}

TEST(NTCursor, RunsTheTwelveFramesInACycle)
{
    TNTCursor c;
    c.start(1);
    EXPECT_TRUE(c.running());
    // After frame 12 the cycle wraps to 1, so 14 ticks show 1 to 12 and then 1, 2.
    EXPECT_EQ(Steps(c, 14), (std::vector<int> { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1, 2 }));
    EXPECT_TRUE(c.running());
    c.start(0);
}

TEST(NTCursor, StopEndsAfterFrameTwelve)
{
    TNTCursor c;
    c.start(1);
    Steps(c, 4);
    c.start(0);
    EXPECT_TRUE(c.running());
    EXPECT_TRUE(c.stopPending());
    // Frame 4 is showing when the stop comes, so eight ticks finish frames 5 to 12 and the ninth
    // restores the default.
    EXPECT_EQ(Steps(c, 9), (std::vector<int> { 5, 6, 7, 8, 9, 10, 11, 12, crDefault }));
    EXPECT_FALSE(c.running());
    EXPECT_EQ(c.frame(), 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(NTCursor, StartCancelsAPendingStopWithoutRestart)
{
    TNTCursor c;
    c.start(1);
    Steps(c, 6);
    c.start(0);
    // Restarting while a stop is pending only clears the flag, so the frames continue from 7
    // rather than restarting at 1.
    c.start(1);
    EXPECT_FALSE(c.stopPending());
    EXPECT_EQ(Steps(c, 8), (std::vector<int> { 7, 8, 9, 10, 11, 12, 1, 2 }));
    EXPECT_TRUE(c.running());
    c.start(0);
}

TEST(NTCursor, StopWhileStoppedChangesNothing)
{
    TNTCursor c;
    SetScreenCursor(crHourGlass);
    c.start(0);
    EXPECT_FALSE(c.running());
    EXPECT_EQ(c.frame(), 0);
    // Stopping an idle animation leaves a cursor set elsewhere untouched.
    EXPECT_EQ(CurrentScreenCursor(), crHourGlass);
    SetScreenCursor(crDefault);
}

TEST(NTCursor, AnimationReplacesAnotherCursor)
{
    TNTCursor c;
    c.start(1);
    SetScreenCursor(crHourGlass);
    c.TimerTimer();
    // The first tick overwrites the hourglass with frame 1.
    EXPECT_EQ(CurrentScreenCursor(), 1);
    c.start(0);
    // Eleven ticks reach frame 12, and the twelfth restores the default.
    Steps(c, 12);
    EXPECT_EQ(CurrentScreenCursor(), crDefault);
}

TEST(NTCursor, DestructorEmptiesItsVariable)
{
    NTCursor = new TNTCursor;
    delete NTCursor;
    // The destructor itself resets the global pointer.
    EXPECT_EQ(NTCursor, nullptr);
}

} // namespace
