#include "common/ClipboardFile.h"

#include "common/ByteRecords.h"
#include "platform/Cp1250.h"
#include "platform/ProgramFolder.h"

#include <QFile>
#include <QFileInfo>

namespace
{
constexpr int CountOffset = 10;
constexpr int WinOffset = 11;

ClipboardFileContent Refused(const QString& error)
{
    ClipboardFileContent c;
    c.error = error;
    return c;
}

ClipboardFileContent BadSize(qint64 size)
{
    return Refused(ClipboardFileDamagedText
        + QStringLiteral("velikost %1 B není násobkem %2 B.").arg(size).arg(ClipboardRecordSize));
}
} // namespace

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

ClipboardRecord EmptyClipboardMarker()
{
    return {};
}

void EncodeClipboardRecord(QByteArray& out, const ClipboardRecord& r)
{
    ByteWriter w(out);
    for (uint8_t n : r.Numbers)
        w.u8(n);
    w.u8(r.Count);
    w.shortString(EncodeCp1250(r.WinText.left(ClipboardWinTextMax)), ClipboardWinTextMax);
}

ClipboardRecord DecodeClipboardRecord(const char* p)
{
    const ByteReader b(p);
    ClipboardRecord r;
    for (int i = 0; i < 10; ++i)
        r.Numbers[size_t(i)] = uint8_t(b.u8(i));
    r.Count = uint8_t(b.u8(CountOffset));
    r.WinText = DecodeCp1250(b.shortString(WinOffset, ClipboardWinTextMax));
    return r;
}

QString ClipboardRecordProblem(const char* p, int maxNumber)
{
    const ByteReader b(p);
    if (b.u8(0) == 0)
        return {}; // the empty marker: its other bytes have no meaning
    const unsigned count = b.u8(CountOffset);
    if (count < 1 || count > 10)
        return QStringLiteral("počet čísel %1").arg(count);
    std::array<bool, 256> seen {};
    for (unsigned i = 0; i < 10; ++i) {
        const unsigned n = b.u8(int(i));
        if (i < count) {
            if (n < 1 || int(n) > maxNumber || seen[n])
                return QStringLiteral("číslo %1").arg(n);
            seen[n] = true;
        } else if (n != 0) {
            return QStringLiteral("číslo %1 za počtem %2").arg(n).arg(count);
        }
    }
    if (b.u8(WinOffset) > ClipboardWinTextMax)
        return QStringLiteral("délka výhry %1").arg(b.u8(WinOffset));
    return {};
}

ClipboardFileContent ParseClipboardFile(const QByteArray& bytes, int maxNumber, int maxRows)
{
    if (bytes.size() % ClipboardRecordSize != 0)
        return BadSize(bytes.size());
    ClipboardFileContent c;
    const qsizetype n = std::min<qsizetype>(bytes.size() / ClipboardRecordSize, std::max(maxRows, 0));
    c.records.reserve(size_t(n));
    for (qsizetype i = 0; i < n; ++i) {
        const char* p = bytes.constData() + i * ClipboardRecordSize;
        const QString problem = ClipboardRecordProblem(p, maxNumber);
        if (!problem.isEmpty())
            return Refused(ClipboardFileDamagedText + QStringLiteral("řádek %1, %2.").arg(i + 1).arg(problem));
        c.records.push_back(DecodeClipboardRecord(p));
    }
    return c;
}

ClipboardFileContent ReadClipboardFile(const QString& path, int maxNumber, int maxRows)
{
    // Only the records that are used are read, but the size is checked whole.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return Refused(ClipboardFileUnreadableText + QFileInfo(path).fileName());
    const qint64 size = f.size();
    if (size % ClipboardRecordSize != 0)
        return BadSize(size);
    const qint64 wanted = std::min<qint64>(size, qint64(std::max(maxRows, 0)) * ClipboardRecordSize);
    const QByteArray bytes = f.read(wanted);
    if (bytes.size() != wanted)
        return Refused(ClipboardFileUnreadableText + QFileInfo(path).fileName());
    return ParseClipboardFile(bytes, maxNumber, maxRows);
}

void WriteClipboardFile(const QString& path, const std::vector<ClipboardRecord>& records)
{
    QByteArray out;
    out.reserve(qsizetype(records.size()) * ClipboardRecordSize);
    for (const ClipboardRecord& r : records)
        EncodeClipboardRecord(out, r);
    WriteFileAtomically(path, out);
}
