#pragma once
// Floating-point formats of files and of the older arithmetic: the 80-bit extended real of the
// stake plans, written and read field by field, and the rounding of a value to the 6-byte real
// (40-bit significand, 8-bit exponent) the plan's running values were kept in.
#include <QByteArray>

#include <optional>

/// The 10 bytes of an extended real (64-bit significand with explicit integer bit, 15-bit
/// exponent biased by 16383, sign), little-endian. A value that is not finite gives nothing.
std::optional<QByteArray> EncodeExtended(long double v);
/// The value of 10 bytes at p; nothing for infinities, NaNs and unnormal encodings.
std::optional<long double> DecodeExtended(const char* p);

/// v rounded to the nearest 6-byte real (halves to even); nothing when it overflows that format
/// (above about 1.7e38). Values too small for it become 0.
std::optional<long double> RoundToReal48(long double v);
