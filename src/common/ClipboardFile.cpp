/*
 * Lays out, checks, reads and writes clipboard files by a ClipboardShape. There are two layouts:
 * Šťastných 10 stores ten number cells, a count byte and an 8-character short string; the
 * fixed-count games store the number cells, a 16-bit sum and a 1-character tier. Reading first
 * checks the file size and the row limit. Each row then passes ClipboardRecordProblem before it is
 * decoded, and the first unsound row refuses the whole file. Writing encodes every record in turn
 * and writes the image at once.
 */
#include "common/ClipboardFile.h"

#include "common/ByteRecords.h"
#include "platform/Cp1250.h"
#include "platform/ProgramFolder.h"

#include <QFile>
#include <QFileInfo>

#include <numeric>

namespace
{
// Šťastných 10: numbers 0..9, count 10, win text 11..19.
constexpr int CountOffset = 10;
// The length byte of the win text is here and its characters follow: 10 + 1 + 1 + 8 = 20 bytes.
constexpr int WinOffset = 11;
// Sportka and 5 ze 40: numbers from 0 (5 ze 40 has a spare byte after them), sum 6, win 8..9.
constexpr int SumOffset = 6;
// The length byte is at 8 and the tier character at 9: 6 cells + 2 sum bytes + 2 = 10 bytes.
constexpr int TierOffset = 8;

ClipboardFileContent Refused(const QString& error)
{
    ClipboardFileContent c;
    c.error = error;
    return c;
}

// A file of no whole record, or of none: the program writes the empty clipboard as its marker row.
bool BadSize(qint64 size, int recordSize)
{
    // An empty file counts as bad too, because an empty clipboard is still written as one marker
    // row.
    return size == 0 || size % recordSize != 0;
}

ClipboardFileContent BadSizeRefusal(qint64 size, int recordSize)
{
    if (size == 0)
        return Refused(ClipboardFileDamagedText + QStringLiteral("soubor je prázdný."));
    return Refused(
        ClipboardFileDamagedText + QStringLiteral("velikost %1 B není násobkem %2 B.").arg(size).arg(recordSize));
}

QString RangeProblem(const ClipboardShape& shape, const ByteReader& b, int count)
{
    // The table is indexed by the byte value, and 256 entries cover every byte. Zero, numbers past
    // topNumber and repeats are all refused.
    std::array<bool, 256> seen {};
    for (int i = 0; i < count; ++i) {
        const unsigned n = b.u8(i);
        if (n < 1 || int(n) > shape.topNumber || seen[n])
            return QStringLiteral("číslo %1").arg(n);
        seen[n] = true;
    }
    return {};
}

QString FixedCountProblem(const ClipboardShape& shape, const ByteReader& b)
{
    if (QString p = RangeProblem(shape, b, shape.numbers); !p.isEmpty())
        return p;
    int sum = 0;
    for (int i = 0; i < shape.numbers; ++i)
        sum += int(b.u8(i));
    // The stored sum must equal the sum of the number cells just read.
    if (b.i16(SumOffset) != sum)
        return QStringLiteral("součet %1 místo %2").arg(b.i16(SumOffset)).arg(sum);
    const unsigned len = b.u8(TierOffset);
    if (len > 1)
        return QStringLiteral("délka výhry %1").arg(len);
    const unsigned tier = b.u8(TierOffset + 1);
    // The tier character must lie from '0' to the shape's topTier, so '0'..'5' for Sportka and
    // '0'..'3' for 5 ze 40.
    if (len == 1 && (tier < unsigned('0') || tier > unsigned(uchar(shape.topTier))))
        return QStringLiteral("výhra %1").arg(QChar(tier));
    return {};
}

QString St10Problem(const ClipboardShape& shape, const ByteReader& b)
{
    const unsigned count = b.u8(CountOffset);
    if (count < 1 || int(count) > shape.numbers)
        return QStringLiteral("počet čísel %1").arg(count);
    if (QString p = RangeProblem(shape, b, int(count)); !p.isEmpty())
        return p;
    // The cells past the count must be 0.
    for (int i = int(count); i < shape.numbers; ++i)
        if (const unsigned n = b.u8(i); n != 0)
            return QStringLiteral("číslo %1 za počtem %2").arg(n).arg(count);
    // The length byte of the win text may not exceed winTextMax.
    if (int(b.u8(WinOffset)) > shape.winTextMax)
        return QStringLiteral("délka výhry %1").arg(b.u8(WinOffset));
    return {};
}
} // namespace

const ClipboardShape& ClipboardShapeOf(GameId game)
{
    return PerGame(game, St10ClipboardShape, SportkaClipboardShape, Ze40ClipboardShape);
}

ClipboardRecord MakeClipboardRecord(const std::vector<int>& numbers, const QString& winText)
{
    ClipboardRecord r;
    const size_t n = std::min<size_t>(numbers.size(), r.Numbers.size());
    for (size_t i = 0; i < n; ++i)
        r.Numbers[i] = uint8_t(numbers[i]);
    r.Count = uint8_t(n);
    r.WinText = winText;
    return r;
}

ClipboardRecord MakeSumRecord(const std::vector<int>& numbers, const QString& winText)
{
    ClipboardRecord r = MakeClipboardRecord(numbers, winText);
    r.Suma = int16_t(RowSum(r));
    return r;
}

int RowSum(const ClipboardRecord& r)
{
    // All ten cells are summed; empty cells are 0 and add nothing.
    return std::accumulate(r.Numbers.begin(), r.Numbers.end(), 0);
}

ClipboardRecord EmptyClipboardMarker()
{
    return {};
}

void EncodeClipboardRecord(const ClipboardShape& shape, QByteArray& out, const ClipboardRecord& r)
{
    ByteWriter w(out);
    if (!shape.fixedCount) {
        for (uint8_t n : r.Numbers)
            w.u8(n);
        w.u8(r.Count);
        w.shortString(EncodeCp1250(r.WinText.left(shape.winTextMax)), shape.winTextMax);
        return;
    }
    // SumOffset cells are written, so 5 ze 40's sixth cell, the spare byte, is written as 0; the
    // sum at 6 and the tier at 8 follow.
    for (int i = 0; i < SumOffset; ++i)
        w.u8(i < shape.numbers ? r.Numbers[size_t(i)] : 0);
    w.i16(r.Suma);
    w.shortString(EncodeCp1250(r.WinText.left(1)), 1);
}

ClipboardRecord DecodeClipboardRecord(const ClipboardShape& shape, const char* p)
{
    const ByteReader b(p);
    ClipboardRecord r;
    if (!shape.fixedCount) {
        for (int i = 0; i < 10; ++i)
            r.Numbers[size_t(i)] = uint8_t(b.u8(i));
        r.Count = uint8_t(b.u8(CountOffset));
        r.WinText = DecodeCp1250(b.shortString(WinOffset, shape.winTextMax));
        return r;
    }
    for (int i = 0; i < shape.numbers; ++i)
        r.Numbers[size_t(i)] = uint8_t(b.u8(i));
    // The count is not stored, so it comes from the first cell: the full count, or 0 for the
    // marker.
    r.Count = r.Numbers[0] ? uint8_t(shape.numbers) : 0;
    r.Suma = int16_t(b.i16(SumOffset));
    r.WinText = DecodeCp1250(b.shortString(TierOffset, 1));
    return r;
}

QString ClipboardRecordProblem(const ClipboardShape& shape, const char* p)
{
    const ByteReader b(p);
    // Only the first byte tells the marker apart.
    if (b.u8(0) == 0)
        return {}; // the empty marker: its other bytes have no meaning
    return shape.fixedCount ? FixedCountProblem(shape, b) : St10Problem(shape, b);
}

ClipboardFileContent ParseClipboardFile(
    const QByteArray& bytes, const ClipboardShape& shape, int maxRows, ClipboardExcess excess)
{
    const int size = shape.recordSize;
    if (BadSize(bytes.size(), size))
        return BadSizeRefusal(bytes.size(), size);
    const qsizetype all = bytes.size() / size;
    // With Refuse, the whole row count is checked before any row is looked at.
    if (excess == ClipboardExcess::Refuse && all > maxRows)
        return Refused(ClipboardFileTooLongText.arg(maxRows) + QStringLiteral("%1 řádků.").arg(all));
    ClipboardFileContent c;
    // A negative maxRows reads no rows.
    const qsizetype n = std::min<qsizetype>(all, std::max(maxRows, 0));
    c.records.reserve(size_t(n));
    for (qsizetype i = 0; i < n; ++i) {
        const char* p = bytes.constData() + i * size;
        QString problem = ClipboardRecordProblem(shape, p);
        // In fixed-count games a marker row is allowed only as the file's single row. Example: two
        // rows whose second is a marker are refused at row 2.
        if (problem.isEmpty() && shape.fixedCount && p[0] == 0 && all > 1)
            problem = QStringLiteral("prázdný řádek mezi řádky");
        if (!problem.isEmpty())
            return Refused(ClipboardFileDamagedText + QStringLiteral("řádek %1, %2.").arg(i + 1).arg(problem));
        c.records.push_back(DecodeClipboardRecord(shape, p));
    }
    return c;
}

ClipboardFileContent ReadClipboardFile(
    const QString& path, const ClipboardShape& shape, int maxRows, ClipboardExcess excess)
{
    // Only the records that are used are read, but the size is checked whole.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return Refused(ClipboardFileUnreadableText + QFileInfo(path).fileName());
    const qint64 size = f.size();
    const int recordSize = shape.recordSize;
    if (BadSize(size, recordSize))
        return BadSizeRefusal(size, recordSize);
    if (excess == ClipboardExcess::Refuse && size / recordSize > maxRows)
        return Refused(ClipboardFileTooLongText.arg(maxRows) + QStringLiteral("%1 řádků.").arg(size / recordSize));
    // Only the rows to be used are read. Example: maxRows 5000 and 10-byte rows read at most 50000
    // bytes.
    const qint64 wanted = std::min<qint64>(size, qint64(std::max(maxRows, 0)) * recordSize);
    const QByteArray bytes = f.read(wanted);
    // A short read refuses the file rather than parsing a part of it.
    if (bytes.size() != wanted)
        return Refused(ClipboardFileUnreadableText + QFileInfo(path).fileName());
    // A lone marker among rows is told apart by the whole file's count.
    if (shape.fixedCount && size > wanted && !bytes.isEmpty() && bytes[0] == 0)
        return Refused(ClipboardFileDamagedText + QStringLiteral("řádek 1, prázdný řádek mezi řádky."));
    // ParseClipboardFile counts only the bytes read, so it cannot see the rows past maxRows.
    // Example: with maxRows 1, a first-row marker in a longer file looks like the single row,
    // which is why the check above uses the whole size.
    return ParseClipboardFile(bytes, shape, maxRows, excess);
}

QByteArray EncodeClipboardFile(const ClipboardShape& shape, const std::vector<ClipboardRecord>& records)
{
    QByteArray out;
    out.reserve(qsizetype(records.size()) * shape.recordSize);
    for (const ClipboardRecord& r : records)
        EncodeClipboardRecord(shape, out, r);
    return out;
}

void WriteClipboardFile(const QString& path, const ClipboardShape& shape, const std::vector<ClipboardRecord>& records)
{
    WriteFileAtomically(path, EncodeClipboardFile(shape, records));
}
