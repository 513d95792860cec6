#pragma once
// A generated 5 ze 40 history for tests and benchmarks (there is no operator's file of it): one
// draw every Sunday going back from a given Sunday, five distinct numbers 1..40 in ascending order
// from a seeded random source, the sum and the ISO week, so that every run gets the same draws.
#include "platform/Table.h"

#include <QDate>

#include <algorithm>
#include <array>
#include <numeric>
#include <random>
#include <vector>

struct Ze40Draw {
    QDate date;
    std::array<int, 5> numbers {};
    int sum = 0;
    int week = 0;
};

/// count draws, newest first, the newest on newestSunday.
inline std::vector<Ze40Draw> GenerateZe40History(
    int count, QDate newestSunday = QDate(2026, 12, 13), unsigned seed = 40)
{
    std::mt19937 rng(seed);
    std::array<int, 40> pool {};
    std::iota(pool.begin(), pool.end(), 1);
    std::vector<Ze40Draw> out;
    out.reserve(static_cast<size_t>(count));
    QDate d = newestSunday;
    for (int i = 0; i < count; ++i, d = d.addDays(-7)) {
        // A partial shuffle: the first five places get a fair sample.
        for (int k = 0; k < 5; ++k) {
            std::uniform_int_distribution<int> pick(k, 39);
            std::swap(pool[size_t(k)], pool[size_t(pick(rng))]);
        }
        Ze40Draw draw;
        draw.date = d;
        std::copy_n(pool.begin(), 5, draw.numbers.begin());
        std::sort(draw.numbers.begin(), draw.numbers.end());
        draw.sum = std::accumulate(draw.numbers.begin(), draw.numbers.end(), 0);
        draw.week = d.weekNumber();
        out.push_back(draw);
    }
    return out;
}

/// Appends draws to an open 5 ze 40 draw table in one transaction.
inline void StoreZe40Draws(TTable& t, const std::vector<Ze40Draw>& draws)
{
    Transaction tx;
    for (const Ze40Draw& d : draws) {
        t.Append();
        t.FieldByName(QStringLiteral("Datum")).SetAsDate(d.date);
        for (int i = 0; i < 5; ++i)
            t.FieldByName(QStringLiteral("C%1").arg(i + 1)).SetAsInteger(d.numbers[size_t(i)]);
        t.FieldByName(QStringLiteral("Suma")).SetAsInteger(d.sum);
        if (d.week)
            t.FieldByName(QStringLiteral("Tyden")).SetAsInteger(d.week);
        t.Post();
    }
    tx.Commit();
}
