#pragma once
// A started 5 ze 40 game for window tests: the data module and the main window created and
// started as the launcher does.
#include "ze40/F_DataZ.h"
#include "ze40/F_Ze40.h"

#include "platform/ProgramFolder.h"
#include "platform/Table.h"
#include "support/StartedGame.h"
#include "support/Ze40History.h"

#include <gtest/gtest.h>

/// One draw as a test stores it: the numbers in the given order and the sum (their sum when not given).
inline Ze40Draw Ze40DrawOf(QDate date, std::array<int, 5> numbers, std::optional<int> sum = std::nullopt, int week = 0)
{
    Ze40Draw d;
    d.date = date;
    d.numbers = numbers;
    d.sum = sum.value_or(std::accumulate(numbers.begin(), numbers.end(), 0));
    d.week = week;
    return d;
}

class Ze40Test : public StartedGameTest
{
protected:
    Ze40Test()
        : StartedGameTest(GameId::Ze40)
    {
    }
    void Store(const std::vector<Ze40Draw>& draws) { StoreZe40Draws(DataZ->Data, draws); }
};
