#pragma once
// A started Šťastných 10 game for window tests: the data module and the main window created and
// started as the launcher does, with helpers that fill the draw table.
#include "st10/F_DataM.h"
#include "st10/F_Main.h"

#include "platform/Table.h"
#include "support/ClipboardRows.h"
#include "support/StartedGame.h"

#include <QDate>

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <vector>

struct StoredDraw {
    QDate date;
    std::array<int, 20> numbers {}; // as stored
    int sum = 0;
};

/// A realistic draw: twenty distinct numbers of 1..80, ascending, with their sum.
StoredDraw RandomDraw(const QDate& date, std::mt19937& rng);

/// Appends draws to the open draw table in one transaction, numbers and sums as given.
void StoreDraws(const std::vector<StoredDraw>& draws);

/// Appends a row (numbers bet, numbers hit, multiple) to the prize table of the open game.
void StorePrize(int bet, int hit, int rate);

/// Daily draws from first for n days (Sundays skipped before 16.2.1997, as the game drew).
std::vector<StoredDraw> DailyDraws(const QDate& first, int n, unsigned seed = 7);

/// Scripts the next modal run: the bet dialog of a row mode, checked for its numbers per bet and
/// its row count, confirmed.
void ScriptRowBetDialog(int numbersPerBet, int rows);

class St10Test : public StartedGameTest
{
protected:
    St10Test()
        : StartedGameTest(GameId::St10)
    {
    }
};
