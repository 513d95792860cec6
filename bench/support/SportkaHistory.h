#pragma once
// The Sportka draw histories of the benchmarks: 6,000 generated draw days and the operator's real
// history, each written as the current draw cache of a temporary program folder.
#include "common/DrawCache.h"
#include "common/DrawImport.h"
#include "platform/Dates.h"
#include "platform/ProgramFolder.h"
#include "shell/start/SInit.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <numeric>
#include <random>

namespace sportkabench
{

constexpr int GeneratedDays = 6000;

/// Newest first on Sundays and Wednesdays, two draws of six distinct ascending numbers of 1..49
/// and an additional number each.
inline DrawList GeneratedHistory()
{
    std::mt19937 rng(2026);
    DrawList draws(GeneratedDays);
    std::array<int, 49> pool;
    std::iota(pool.begin(), pool.end(), 1);
    QDate day(2026, 1, 11);
    for (DrawRecord& d : draws) {
        d.datum = DateToDays(day);
        day = day.addDays(day.dayOfWeek() == Qt::Sunday ? -4 : -3);
        for (int g = 0; g < 2; ++g) {
            std::shuffle(pool.begin(), pool.end(), rng);
            std::sort(pool.begin(), pool.begin() + 6);
            for (int k = 0; k < 7; ++k)
                d.c[static_cast<size_t>(g * 7 + k)] = static_cast<uint8_t>(pool[static_cast<size_t>(k)]);
            d.sum[static_cast<size_t>(g)] = static_cast<int16_t>(std::accumulate(pool.begin(), pool.begin() + 6, 0));
        }
    }
    return draws;
}

/// The operator's history shipped with the tests, newest first.
inline DrawList RealHistory()
{
    QFile f(QStringLiteral(KVELOR_FIXTURES "/sportka-history.csv"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const auto parsed = ParseDrawText(GameId::Sportka, QString::fromUtf8(f.readAll()), f.fileName());
    return parsed ? DrawRecordsOf(parsed->rows) : DrawList {};
}

/// A program folder and settings whose current draw cache holds one of the histories.
struct Environment {
    QTemporaryDir dir;
    TSInit settings;
    DrawList generated = GeneratedHistory();
    DrawList real = RealHistory();
    Environment()
    {
        qputenv("KVELOR_HOME", dir.path().toUtf8());
        settings.VypC = 30;
        settings.VypN = 45;
        settings.VypR = 25;
        Settings = &settings;
    }
    void use(bool realHistory)
    {
        const DrawList& draws = realHistory ? real : generated;
        WriteDrawCache(ProgramFile(QStringLiteral("DataS.dat")), draws, SportkaCacheLayout);
        settings.DniS = static_cast<int32_t>(draws.size());
        settings.ZmenaS = 0;
        settings.D1S = FormatDate(DaysToDate(draws.back().datum));
        settings.D2S = FormatDate(DaysToDate(draws.front().datum));
    }
};

inline Environment& Env()
{
    static Environment env;
    return env;
}
} // namespace sportkabench
