#pragma once
// Numbers of combinations (binomial coefficients) of every game, and the "general" number format
// in which the tables and the calculator show them.
#include <QChar>
#include <QString>

#include <cstdint>

/// The number of combinations of k out of n: the falling product n..(n-k+1) divided by k!, in
/// extended precision; 0 when k > n or either is negative.
long double CombinationCountReal(int n, int k);

/// The exact number of combinations of k out of n, saturating at UINT64_MAX; 0 when k > n.
uint64_t CombinationCount(int n, int k);
/// The twins of the Sportka and 5 ze 40 procedure libraries.
inline uint64_t CombinationCountS(int n, int k)
{
    return CombinationCount(n, k);
}
inline uint64_t CombinationCountZ(int n, int k)
{
    return CombinationCount(n, k);
}

/// x in the general format with the given significant digits: plain digits while the decimal
/// exponent is below the digit count (and not below -5), otherwise mantissa and "E" exponent
/// ("3,53531614221217E18"); trailing zeros dropped. The separator is the given character.
QString FormatGeneral(long double x, QChar decimalSeparator, int digits = 15);
/// FormatGeneral with the decimal separator of the default locale.
QString FormatGeneral(long double x, int digits = 15);
