#pragma once
// A started Sportka game for window tests: the data module and the main window created and
// started as the launcher does, with a helper that stores draw days.
#include "sportka/F_DataS.h"
#include "sportka/F_Sazka.h"

#include "platform/ProgramFolder.h"
#include "platform/Table.h"
#include "support/StartedGame.h"

#include <QDate>

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

/// One stored draw day: draw I (six numbers and the additional one), draw II (none when empty),
/// the week and the sums as stored.
struct SportkaDay {
    SportkaDay(QDate d, std::array<int, 7> one, std::optional<std::array<int, 7>> two = std::nullopt,
        std::optional<int> s1 = std::nullopt, std::optional<int> s2 = std::nullopt, int w = 0)
        : date(d)
        , first(one)
        , second(two)
        , sum1(s1)
        , sum2(s2)
        , week(w)
    {
    }
    QDate date;
    std::array<int, 7> first;
    std::optional<std::array<int, 7>> second;
    std::optional<int> sum1, sum2; // the sum of the six when not given
    int week;
};

/// Appends the draw days to the open Sportka draw table in one transaction, as given.
inline void StoreDays(const std::vector<SportkaDay>& days)
{
    TTable& t = DataS->Data;
    Transaction tx;
    for (const SportkaDay& d : days) {
        t.Append();
        t.FieldByName("Datum").SetAsDate(d.date);
        int s = 0;
        for (int i = 0; i < 7; ++i) {
            t.FieldByName(QStringLiteral("C%1").arg(i + 1)).SetAsInteger(d.first[size_t(i)]);
            s += i < 6 ? d.first[size_t(i)] : 0;
        }
        t.FieldByName("Sum1").SetAsInteger(d.sum1.value_or(s));
        if (d.second) {
            int s2 = 0;
            for (int i = 0; i < 7; ++i) {
                t.FieldByName(QStringLiteral("C%1").arg(i + 8)).SetAsInteger((*d.second)[size_t(i)]);
                s2 += i < 6 ? (*d.second)[size_t(i)] : 0;
            }
            t.FieldByName("Sum2").SetAsInteger(d.sum2.value_or(s2));
        }
        if (d.week)
            t.FieldByName("Tyden").SetAsInteger(d.week);
        t.Post();
    }
}

class SportkaTest : public StartedGameTest
{
protected:
    SportkaTest()
        : StartedGameTest(GameId::Sportka)
    {
    }
};
