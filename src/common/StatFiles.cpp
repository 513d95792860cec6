/*
 * Writes and reads the statistics engine's result records in the byte layouts of the header, and
 * formats the class text files. Each appender adds one fixed-size record to a growing QByteArray
 * through ByteWriter. The matching decoder walks the buffer in record-size steps with ByteReader.
 * Values wider than their field are clamped to its range, not wrapped. Zone files hold a fixed
 * image of 75 slots that is decoded, filled by MergeZoneRecords and encoded again.
 */
#include "common/StatFiles.h"

#include "common/ByteRecords.h"
#include "common/StatNumbers.h"

#include <algorithm>
#include <cstring>

void AppendNumberStat(QByteArray& out, const NumberStatRecord& r)
{
    ByteWriter w(out);
    w.u8(static_cast<unsigned>(r.number));
    // Byte 1 is padding, so Nep starts at offset 2.
    w.u8(0);
    w.i16(Saturated16(r.nep));
    w.u8(SaturatedByte(r.rozdil));
    w.u8(SaturatedByte(r.zas));
    // Offsets 6 and 7 are zero so that Průměr starts at offset 8.
    w.zeros(2);
    w.f32(r.prumer);
    w.i16(Saturated16(r.cet));
    w.i16(Saturated16(r.body));
}

std::vector<NumberStatRecord> DecodeNumberStats(const QByteArray& data)
{
    std::vector<NumberStatRecord> out;
    // Only whole records are read; a trailing partial record is ignored.
    for (qsizetype off = 0; off + NumberStatRecordSize <= data.size(); off += NumberStatRecordSize) {
        ByteReader r(data.constData() + off);
        // These offsets must match AppendNumberStat; Rozdíl and Zas come back unsigned, 0..255.
        out.push_back({ static_cast<int>(r.u8(0)), r.i16(2), static_cast<int>(r.u8(4)), static_cast<int>(r.u8(5)),
            r.f32(8), r.i16(12), r.i16(14) });
    }
    return out;
}

void EncodeTupleStat(char* dst, int k, const TupleStatRecord& r)
{
    for (int j = 0; j < k; ++j)
        dst[j] = static_cast<char>(r.n[static_cast<size_t>(j)]);
    // Each tuple kind places its counts differently: pairs end at byte 6 with an unsigned Nep,
    // triples pad byte 3, and quadruples fill bytes 0..3 with numbers and store an unsigned Čet.
    switch (k) {
    case 2:
        qToLittleEndian<int16_t>(Saturated16(r.cet), dst + 2);
        // The field is unsigned 16-bit, so a negative Nep is stored as 0 and anything above 65535
        // as 65535.
        qToLittleEndian<uint16_t>(static_cast<uint16_t>(std::clamp(r.nep, 0, 65535)), dst + 4);
        break;
    case 3:
        dst[3] = 0;
        qToLittleEndian<int16_t>(Saturated16(r.cet), dst + 4);
        qToLittleEndian<int16_t>(Saturated16(r.nep), dst + 6);
        break;
    default:
        qToLittleEndian<uint16_t>(static_cast<uint16_t>(std::clamp(r.cet, 0, 65535)), dst + 4);
        qToLittleEndian<int16_t>(Saturated16(r.nep), dst + 6);
        break;
    }
}

void AppendTupleStat(QByteArray& out, int k, const TupleStatRecord& r)
{
    // Eight bytes hold the largest tuple record; for pairs only the first 6 are appended.
    char record[8];
    EncodeTupleStat(record, k, r);
    out.append(record, TupleRecordSize(k));
}

TupleStatRecord DecodeTupleStat(const char* record, int k)
{
    ByteReader r(record);
    TupleStatRecord t;
    for (int j = 0; j < k; ++j)
        t.n[static_cast<size_t>(j)] = static_cast<int>(r.u8(j));
    switch (k) {
    case 2:
        t.cet = r.i16(2);
        // Read unsigned, so ages up to 65535 come back positive, as written.
        t.nep = static_cast<int>(r.u16(4));
        break;
    case 3:
        t.cet = r.i16(4);
        t.nep = r.i16(6);
        break;
    default:
        t.cet = static_cast<int>(r.u16(4));
        t.nep = r.i16(6);
        break;
    }
    return t;
}

void AppendSum(QByteArray& out, const SumRecord& r)
{
    ByteWriter w(out);
    w.i16(r.sum);
    w.i16(Saturated16(r.count));
}

std::vector<SumRecord> DecodeSums(const QByteArray& data)
{
    std::vector<SumRecord> out;
    for (qsizetype off = 0; off + SumRecordSize <= data.size(); off += SumRecordSize) {
        ByteReader r(data.constData() + off);
        out.push_back({ r.i16(0), r.i16(2) });
    }
    return out;
}

void AppendRepeat(QByteArray& out, const RepeatRecord& r)
{
    ByteWriter w(out);
    w.f64(r.datum);
    w.u8(static_cast<unsigned>(r.p));
    // The text goes as Latin-1 into a 61-byte short string at offset 9; the two zero bytes bring
    // the record to 72.
    w.shortString(r.cisla.toLatin1(), RepeatTextCapacity);
    w.zeros(2);
}

std::vector<RepeatRecord> DecodeRepeats(const QByteArray& data)
{
    std::vector<RepeatRecord> out;
    for (qsizetype off = 0; off + RepeatRecordSize <= data.size(); off += RepeatRecordSize) {
        ByteReader r(data.constData() + off);
        out.push_back(
            { r.f64(0), static_cast<int>(r.u8(8)), QString::fromLatin1(r.shortString(9, RepeatTextCapacity)) });
    }
    return out;
}

bool IsZoneSize(int size)
{
    return std::find(ZoneSizes.begin(), ZoneSizes.end(), size) != ZoneSizes.end();
}

QByteArray EncodeZoneSlots(const std::vector<ZoneRecord>& zoneSlots)
{
    QByteArray out;
    ByteWriter w(out);
    for (const ZoneRecord& z : zoneSlots) {
        w.u8(static_cast<unsigned>(z.size));
        w.u8(static_cast<unsigned>(z.zone));
        w.i32(z.count);
    }
    return out;
}

std::optional<std::vector<ZoneRecord>> DecodeZoneSlots(const QByteArray& data)
{
    // Any size other than 75 × 6 = 450 bytes rejects the whole image.
    if (data.size() != ZoneSlotCount * ZoneRecordSize)
        return std::nullopt;
    std::vector<ZoneRecord> zoneSlots;
    for (int i = 0; i < ZoneSlotCount; ++i) {
        ByteReader r(data.constData() + i * ZoneRecordSize);
        const ZoneRecord z { static_cast<int>(r.u8(0)), static_cast<int>(r.u8(1)), r.i32(2) };
        // An all-zero slot counts as empty; any other slot needs a known size, a zone in
        // 1..80/size (size 16 allows 1..5) and a count of at least 0, or the whole image is
        // rejected. The division runs only after IsZoneSize has passed, so it never divides by 0.
        const bool empty = z == ZoneRecord {};
        const bool valid = IsZoneSize(z.size) && z.zone >= 1 && z.zone <= 80 / z.size && z.count >= 0;
        if (!empty && !valid)
            return std::nullopt;
        zoneSlots.push_back(z);
    }
    return zoneSlots;
}

void MergeZoneRecords(std::vector<ZoneRecord>& zoneSlots, const std::vector<ZoneRecord>& records)
{
    // Slots are scanned in order, and the first that matches the record's size and zone or is
    // empty takes it. A record finds no place when every slot is full and none matches.
    for (const ZoneRecord& rec : records)
        for (ZoneRecord& slot : zoneSlots)
            if ((slot.size == rec.size && slot.zone == rec.zone) || slot.size == 0) {
                slot = rec;
                break;
            }
}

namespace
{
void AppendLine(QByteArray& out, const QString& line)
{
    out.append(line.toUtf8());
    out.append("\r\n");
}
} // namespace

QByteArray EncodeTupleClasses(
    const std::map<int64_t, int64_t>& classes, int64_t neverDrawn, bool withNeverDrawn, int classWidth, int countWidth)
{
    QByteArray out;
    // The never-drawn line is written as class 0, and only when it is asked for and the count is
    // positive.
    if (withNeverDrawn && neverDrawn > 0)
        AppendLine(out, QString::asprintf("%*d %*lld", classWidth, 0, countWidth, static_cast<long long>(neverDrawn)));
    // The map iterates in ascending class order, so the lines follow the frequencies upward.
    for (const auto& [k, n] : classes)
        AppendLine(out,
            QString::asprintf(
                "%*lld %*lld", classWidth, static_cast<long long>(k), countWidth, static_cast<long long>(n)));
    return out;
}

void EncodeCombinationStat(char* dst, const uint8_t* numbers, int k, int cet, int nep)
{
    std::memcpy(dst, numbers, static_cast<size_t>(k));
    // k rounded up to even: k = 5 gives 6, so a pad byte goes at 5, Čet at 6, Nep at 8, and the
    // record is 10 bytes; k = 6 needs no pad.
    const int even = (k + 1) / 2 * 2;
    if (k != even)
        dst[k] = 0;
    qToLittleEndian<int16_t>(Saturated16(cet), dst + even);
    qToLittleEndian<int16_t>(Saturated16(nep), dst + even + 2);
}

void AppendCombinationStat(QByteArray& out, const uint8_t* numbers, int k, int cet, int nep)
{
    // Twelve bytes fit CombinationRecordSize(k) for k up to 8.
    char record[12];
    EncodeCombinationStat(record, numbers, k, cet, nep);
    out.append(record, CombinationRecordSize(k));
}

QByteArray EncodeSumClasses(const std::map<int64_t, int64_t>& classes, int classWidth)
{
    QByteArray out;
    for (const auto& [k, n] : classes)
        AppendLine(
            out, QString::asprintf("%*lld %14lld", classWidth, static_cast<long long>(k), static_cast<long long>(n)));
    return out;
}

QByteArray EncodeRepeatClasses(const std::vector<int64_t>& perRepeatCount)
{
    QByteArray out;
    // The index r is the repeat count; counts of 0 draws produce no line.
    for (size_t r = 0; r < perRepeatCount.size(); ++r)
        if (perRepeatCount[r] > 0)
            AppendLine(out,
                QStringLiteral("opak. %1 č.  %2")
                    .arg(static_cast<int>(r), 2)
                    .arg(static_cast<long long>(perRepeatCount[r]), 3));
    return out;
}

QStringList ReadClassLines(const QByteArray& data)
{
    QStringList lines;
    // Splitting on LF and then dropping a trailing CR reads both CR LF and LF-only files; empty
    // lines are skipped.
    for (const QByteArray& raw : data.split('\n')) {
        QByteArray line = raw;
        if (line.endsWith('\r'))
            line.chop(1);
        if (!line.isEmpty())
            lines << QString::fromUtf8(line);
    }
    return lines;
}
