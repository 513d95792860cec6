#pragma once
// Settings of an open Sportka game whose draw cache "DataS.dat" is current for the draw days a test
// gives, and the operator's real draw history as draw days.
#include "common/DrawImport.h"
#include "platform/ProgramFolder.h"
#include "support/GameStatSettings.h"
#include "support/TestSupport.h"

#include <QFile>

#include <algorithm>

/// Writes draws (newest first) as the current Sportka draw cache "DataS.dat" of a period of that
/// many days.
inline void UseCurrentDrawCacheS(TSInit& s, const DrawList& draws)
{
    UseCurrentGameDrawCache(s, GameId::Sportka, draws, true);
}

/// The draw days of tests/fixtures/sportka-history.csv, newest first, as the draw table holds them.
inline DrawList RealHistoryS()
{
    QFile f(FixturePath(QStringLiteral("sportka-history.csv")));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const auto parsed = ParseDrawText(GameId::Sportka, QString::fromUtf8(f.readAll()), f.fileName());
    if (!parsed || !parsed->refused.isEmpty())
        return {};
    return DrawRecordsOf(parsed->rows);
}

/// A draw day: the six numbers and the additional number of draw I, then of draw II (empty: none).
inline DrawRecord DrawDayS(const QDate& date, std::array<int, 7> one, std::array<int, 7> two = {})
{
    DrawRecord d;
    d.datum = DateToDays(date);
    for (int k = 0; k < 7; ++k) {
        d.c[static_cast<size_t>(k)] = static_cast<uint8_t>(one[static_cast<size_t>(k)]);
        d.c[static_cast<size_t>(7 + k)] = static_cast<uint8_t>(two[static_cast<size_t>(k)]);
    }
    for (int k = 0; k < 6; ++k) {
        d.sum[0] = static_cast<int16_t>(d.sum[0] + one[static_cast<size_t>(k)]);
        d.sum[1] = static_cast<int16_t>(d.sum[1] + two[static_cast<size_t>(k)]);
    }
    return d;
}
