#pragma once
// Field-by-field little-endian encoding of fixed binary records (no struct dumps).
#include <QByteArray>
#include <QtEndian>

#include <cstdint>
#include <cstring>

/// Appends little-endian fields to a byte array.
class ByteWriter
{
public:
    explicit ByteWriter(QByteArray& out)
        : out_(out)
    {
    }
    void u8(unsigned v) { out_.append(static_cast<char>(v & 0xFF)); }
    void i16(int v) { put<int16_t>(static_cast<int16_t>(v)); }
    void u16(unsigned v) { put<uint16_t>(static_cast<uint16_t>(v)); }
    void i32(int32_t v) { put<int32_t>(v); }
    void f32(float v) { put<float>(v); }
    void f64(double v) { put<double>(v); }
    void zeros(int n) { out_.append(n, '\0'); }
    /// A short string: length byte, the characters, then zeros up to capacity.
    void shortString(const QByteArray& s, int capacity)
    {
        const int n = static_cast<int>(std::min<qsizetype>(s.size(), capacity));
        u8(static_cast<unsigned>(n));
        out_.append(s.constData(), n);
        zeros(capacity - n);
    }

private:
    template <class T> void put(T v)
    {
        char b[sizeof(T)];
        qToLittleEndian<T>(v, b);
        out_.append(b, sizeof(T));
    }
    QByteArray& out_;
};

/// Reads little-endian fields of one record at a fixed base.
class ByteReader
{
public:
    ByteReader(const char* base)
        : p_(reinterpret_cast<const uchar*>(base))
    {
    }
    unsigned u8(int off) const { return p_[off]; }
    int i16(int off) const { return qFromLittleEndian<int16_t>(p_ + off); }
    unsigned u16(int off) const { return qFromLittleEndian<uint16_t>(p_ + off); }
    int32_t i32(int off) const { return qFromLittleEndian<int32_t>(p_ + off); }
    float f32(int off) const { return qFromLittleEndian<float>(p_ + off); }
    double f64(int off) const { return qFromLittleEndian<double>(p_ + off); }
    /// A short string at off with the given capacity; a length byte beyond it is cut.
    QByteArray shortString(int off, int capacity) const
    {
        const int n = std::min<int>(p_[off], capacity);
        return QByteArray(reinterpret_cast<const char*>(p_ + off + 1), n);
    }

private:
    const uchar* p_;
};
