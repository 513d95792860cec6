/*
 * Counts combinations two ways: in long double by a running product, and exactly in a 128-bit
 * integer that saturates. FormatGeneral lets snprintf round to the significant digits, then
 * rebuilds plain or exponent notation from the printed digits with the chosen decimal separator.
 */
#include "common/Combinations.h"

#include <QLocale>

#include <cmath>
#include <cstdio>
#include <limits>

long double CombinationCountReal(int n, int k)
{
    if (n < 0 || k < 0 || k > n)
        return 0;
    // Numerator and denominator are multiplied separately and divided once: C(49, 6) is
    // 10068347520 / 720 = 13983816.
    long double num = 1, den = 1;
    for (int i = 0; i < k; ++i) {
        num *= static_cast<long double>(n - i);
        den *= static_cast<long double>(i + 1);
    }
    return num / den;
}

uint64_t CombinationCount(int n, int k)
{
    if (n < 0 || k < 0 || k > n)
        return 0;
    // C(n, k) = C(n, n - k), and the smaller k takes fewer steps.
    if (k > n - k)
        k = n - k;
    unsigned __int128 r = 1;
    // After step i, r is C(n - k + i, i), so each division leaves no remainder. The values only
    // grow, so once r passes UINT64_MAX the result does too; a value of at most 2^64 times a
    // 32-bit factor fits in 128 bits.
    for (int i = 1; i <= k; ++i) {
        r = r * static_cast<unsigned>(n - k + i) / static_cast<unsigned>(i); // exact at each step
        if (r > std::numeric_limits<uint64_t>::max())
            return std::numeric_limits<uint64_t>::max();
    }
    return static_cast<uint64_t>(r);
}

QString FormatGeneral(long double x, QChar sep, int digits)
{
    if (std::isnan(x))
        return QStringLiteral("NAN");
    if (std::isinf(x))
        return x < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    if (x == 0)
        return QStringLiteral("0");
    char buf[64];
    // With 15 digits, 3535316142212174336 prints as 3.53531614221217e+18.
    std::snprintf(buf, sizeof buf, "%.*Le", digits - 1, x); // d.dddde±XX, rounded to the digits
    QString s = QString::fromLatin1(buf);
    const qsizetype e = s.indexOf(QLatin1Char('e'));
    const int exponent = s.mid(e + 1).toInt();
    QString mantissa = s.left(e);
    const bool negative = mantissa.startsWith(QLatin1Char('-'));
    if (negative)
        mantissa.remove(0, 1);
    QString digitsOnly = mantissa;
    digitsOnly.remove(QLatin1Char('.'));
    // 13983816 prints as 1.39838160000000e+07, and dropping the zeros leaves 13983816; exponent 7
    // then puts all eight digits before the separator.
    while (digitsOnly.size() > 1 && digitsOnly.endsWith(QLatin1Char('0')))
        digitsOnly.chop(1);
    QString out;
    // Exponent 18 with 15 digits gives 3,53531614221217E18, with no plus sign.
    if (exponent >= digits || exponent < -5) {
        out = digitsOnly.left(1);
        if (digitsOnly.size() > 1)
            out += sep + digitsOnly.mid(1);
        out += QLatin1Char('E') + QString::number(exponent);
    } else if (exponent < 0) {
        // 0.00125 has exponent -3, giving "0," then two zeros and then 125.
        out = QStringLiteral("0") + sep + QString(-exponent - 1, QLatin1Char('0')) + digitsOnly;
    } else {
        const int intLen = exponent + 1;
        if (digitsOnly.size() <= intLen)
            out = digitsOnly + QString(intLen - digitsOnly.size(), QLatin1Char('0'));
        else
            out = digitsOnly.left(intLen) + sep + digitsOnly.mid(intLen);
    }
    return negative ? QLatin1Char('-') + out : out;
}

QString FormatGeneral(long double x, int digits)
{
    const QString dp = QLocale().decimalPoint();
    // A locale with an empty decimal point falls back to a comma.
    return FormatGeneral(x, dp.isEmpty() ? QLatin1Char(',') : dp.at(0), digits);
}
