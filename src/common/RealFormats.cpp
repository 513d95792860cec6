/*
 * Converts between long double and the 10-byte little-endian extended real, and rounds a value to
 * the precision and exponent range of the 6-byte real. Each routine splits a magnitude with frexp
 * into a significand in [0.5, 1) and a binary exponent, then rebuilds it with ldexp.
 */
#include "common/RealFormats.h"

#include <cmath>
#include <cstdint>

namespace
{
constexpr int ExtendedBias = 16383;
constexpr int Real48Bias = 129;
} // namespace

std::optional<QByteArray> EncodeExtended(long double v)
{
    if (!std::isfinite(v))
        return std::nullopt;
    QByteArray out(10, '\0');
    uint64_t mantissa = 0;
    unsigned exponent = 0;
    const bool negative = std::signbit(v);
    if (v != 0) {
        int e = 0;
        const long double m = std::frexp(std::fabs(v), &e); // |v| = m × 2^e, m in [0.5, 1)
        // The format holds 1.f × 2^(biased − bias), and m = 0.5 stands for 1.0 × 2^-1, hence e −
        // 1: v = 1 gives m = 0.5, e = 1, biased 16383.
        int biased = e - 1 + ExtendedBias;
        if (biased > 0) {
            // Scaling by 2^64 puts m's leading bit at bit 63, the explicit integer bit: m = 0.5
            // becomes 2^63.
            mantissa = static_cast<uint64_t>(std::ldexp(m, 64));
            exponent = unsigned(biased);
        } else {
            // Denormal: the value over 2^(1 - bias - 63).
            mantissa = static_cast<uint64_t>(std::ldexp(std::fabs(v), ExtendedBias - 1 + 63));
            exponent = 0;
        }
    }
    for (int i = 0; i < 8; ++i)
        out[i] = char((mantissa >> (8 * i)) & 0xFF);
    // The sign takes bit 15 of the top 16 bits, and the 15-bit exponent sits below it.
    const unsigned top = exponent | (negative ? 0x8000u : 0u);
    out[8] = char(top & 0xFF);
    out[9] = char((top >> 8) & 0xFF);
    return out;
}

std::optional<long double> DecodeExtended(const char* p)
{
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    uint64_t mantissa = 0;
    for (int i = 7; i >= 0; --i)
        mantissa = (mantissa << 8) | b[i];
    const unsigned top = unsigned(b[8]) | (unsigned(b[9]) << 8);
    const bool negative = top & 0x8000u;
    const int exponent = int(top & 0x7FFFu);
    if (exponent == 0x7FFF)
        return std::nullopt;
    long double v = 0;
    if (exponent == 0) {
        // Exponent 0 uses the scale of exponent 1 but does not require the integer bit.
        v = std::ldexp(static_cast<long double>(mantissa), 1 - ExtendedBias - 63);
    } else {
        if (!(mantissa >> 63))
            return std::nullopt; // unnormal
        v = std::ldexp(static_cast<long double>(mantissa), exponent - ExtendedBias - 63);
    }
    return negative ? -v : v;
}

std::optional<long double> RoundToReal48(long double v)
{
    if (!std::isfinite(v))
        return std::nullopt;
    if (v == 0)
        return 0.0L;
    int e = 0;
    const long double m = std::frexp(std::fabs(v), &e); // m in [0.5, 1)
    // 40 significant bits, halves to even.
    long double scaled = std::ldexp(m, 40);
    long double r = std::nearbyint(scaled);
    // Rounding can carry up to exactly 2^40; halving it keeps 40 bits, and the exponent moves up
    // one.
    if (r >= std::ldexp(1.0L, 40)) {
        r /= 2;
        ++e;
    }
    const int biased = e - 1 + Real48Bias;
    if (biased > 255)
        return std::nullopt;
    // The result is 0, with no denormal step.
    if (biased < 1)
        return 0.0L;
    const long double out = std::ldexp(r, e - 40);
    return v < 0 ? -out : out;
}
