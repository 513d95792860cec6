#pragma once
// What the games' statistics oracles share: the file records encoded byte by byte, the points
// term, and the stable exchange sort of the numbers by value that the rank walks start from.
#include <QByteArray>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <utility>

namespace oracle
{

inline void Put8(QByteArray& o, int v)
{
    o.append(static_cast<char>(v & 0xFF));
}
inline void Put16(QByteArray& o, int v)
{
    Put8(o, v);
    Put8(o, v >> 8);
}
inline void Put32(QByteArray& o, uint32_t v)
{
    Put16(o, static_cast<int>(v & 0xFFFF));
    Put16(o, static_cast<int>(v >> 16));
}
inline void PutFloat(QByteArray& o, float f)
{
    uint32_t u;
    std::memcpy(&u, &f, 4);
    Put32(o, u);
}
inline void PutDouble(QByteArray& o, double d)
{
    uint64_t u;
    std::memcpy(&u, &d, 8);
    Put32(o, static_cast<uint32_t>(u));
    Put32(o, static_cast<uint32_t>(u >> 32));
}
inline void Line(QByteArray& o, const char* fmt, long long a, long long b)
{
    char buf[96];
    std::snprintf(buf, sizeof buf, fmt, a, b);
    o.append(buf);
    o.append("\r\n");
}

inline int Term(int r, int w)
{
    long double x = static_cast<long double>(r) * 0.1L;
    x = x * static_cast<long double>(w);
    return static_cast<int>(std::nearbyint(x));
}

/// A number and its value.
struct NumberValue {
    int16_t v;
    int num;
};

/// The numbers 1..N with their values, in ascending order of value by the exchange sort (equal
/// values keep the order of the numbers).
template <int N> std::array<NumberValue, N> ExchangeSorted(const int16_t* values)
{
    std::array<NumberValue, N> a;
    for (int i = 0; i < N; ++i)
        a[size_t(i)] = { values[i], i + 1 };
    bool swapped;
    do {
        swapped = false;
        for (int i = 0; i + 1 < N; ++i)
            if (a[size_t(i)].v > a[size_t(i + 1)].v) {
                std::swap(a[size_t(i)], a[size_t(i + 1)]);
                swapped = true;
            }
    } while (swapped);
    return a;
}

} // namespace oracle
