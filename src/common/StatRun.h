#pragma once
// What the games' global analyses share: how one statistic ended, and the activity texts of the
// steps every game's engine has.
#include <QString>

/// Done wrote its files; NotRun found no period or draws (nothing written); Failed could not read
/// the draw cache or write a result (earlier files of the statistic stay as they were); Interrupted
/// was stopped by the user (its files removed).
enum class StatOutcome { Done, NotRun, Failed, Interrupted };

/// The start of every message that an analysis found no draw in the game's analysis period.
inline const QString NoDrawsInPeriodText = QStringLiteral("V období analýzy nejsou žádná losování");

inline const QString PreparingDataText = QStringLiteral("příprava dat ...");
inline const QString WritingDataText = QStringLiteral("zápis dat ...");
inline const QString NumbersText = QStringLiteral("výpočet čísel ...");
inline const QString PairsText = QStringLiteral("výpočet dvojic ...");
inline const QString TriplesText = QStringLiteral("výpočet trojic ...");
inline const QString QuadruplesText = QStringLiteral("výpočet čtveřic ...");
inline const QString QuintuplesText = QStringLiteral("výpočet pětic ...");
/// "výpočet výskytu v 16 ..."
inline QString ZonesText(int size)
{
    return QStringLiteral("výpočet výskytu v %1 ...").arg(size);
}
