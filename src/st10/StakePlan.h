#pragma once
// The stake plan "Kolik vsadit" without its window: the plan of a progressive stake for K numbers,
// its recalculation after a real win or a changed stake, and the "*.kvs" file of a plan.
//
// "*.kvs": records of 72 bytes, little-endian. Record 0: K (int32) at 0, the prize multiple at 12
// and the stake of day 1 at 22 (80-bit extended reals); the other bytes are not significant.
// Records 1..N, one per day: Den (int32) at 0, Datum (float64 day number, 0 = none) at 4, then six
// extended reals at 12, 22, 32, 42, 52, 62: Vsazeno, Plán. výhra, Zisk, Zisk v %, Celkem ve hře,
// Skut. výhra.
#include <QByteArray>
#include <QDate>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

struct StakePlanRow {
    int32_t day = 0;
    QDate date; // invalid: none
    long double stake = 0; // Vsazeno
    long double planned = 0; // Plán. výhra
    long double profit = 0; // Zisk
    long double profitPercent = 0; // Zisk v %
    long double balance = 0; // Celkem ve hře
    long double realWin = 0; // Skut. výhra
};

struct StakePlan {
    int32_t k = 0;
    long double prize = 0; // the prize multiple for K of K (Sazba)
    long double startStake = 0;
    std::vector<StakePlanRow> rows;
};

inline constexpr int StakePlanRecordSize = 72;
inline constexpr int StakePlanMaxDays = 999;

inline const QString StakePlanPrizeFaultText
    = QStringLiteral("Pozor: Nalezena chyba v tabulce výher.\r          Nelze pokračovat !!!");
inline const QString StakePlanOverflowText = QStringLiteral(
    "Nastala chyba při výpočtu. Snižte, prosím, násobek vkladu či počet dní.\r                  Vycházejí ohromná "
    "čísla. Děkuji.... Váš počítač.");
inline const QString StakePlanBadFileText = QStringLiteral("Soubor %1 není platný plán sázek Kolik vsadit !!!");

/// A planned win capped at 40,000,000 Kč for ten numbers, 20,000,000 Kč below.
long double CappedPlanWin(long double win, int k);

/// The plan of days days: day 1 stakes startStake, each next day the exact stake times the
/// multiplier (kept as a 6-byte real) rounded to the nearest 5 Kč, halves up. overflow is set
/// when a day's values grow out of range; the plan then holds the days done.
StakePlan ComputeStakePlan(
    int k, int32_t prize, long double multiplier, int days, int32_t startStake, bool* overflow = nullptr);

/// Recomputes planned wins, balances and profits from row from (0-based) to the last, taking the
/// stakes and real wins as they stand.
void RecalculatePlan(StakePlan& plan, int from);

/// The multiplier text with "," or "." as separator; nothing when it is no number.
std::optional<long double> ParseMultiplier(const QString& text);
/// A value of the plan in the general format with the locale's decimal separator.
QString PlanValueText(long double v);

/// The file image of a plan.
QByteArray EncodeStakePlan(const StakePlan& plan);
/// A plan read from a file image, checked whole: size, K 1..10, 1..999 days, finite values, dates.
/// Nothing (with why set) when anything is wrong.
std::optional<StakePlan> DecodeStakePlan(const QByteArray& bytes, QString* why = nullptr);
/// Writes the plan to path (a temporary file renamed into place); throws InOutError.
void SaveStakePlan(const QString& path, const StakePlan& plan);
