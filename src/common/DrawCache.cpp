/*
 * Moves draws between a game's draw table, the fixed-record cache files and the figures shown for
 * a period. ReadDrawTable turns table rows into DrawRecords sorted newest first. EncodeDrawCache
 * lays them out as bytes at the offsets the game's layout gives, WriteDrawCache stores that image,
 * and ReadDrawCache reads it back with the same offsets. DrawsInPeriod narrows a list to a day
 * range and SumFigures summarises one. DeleteMismatchedDrawCache removes a cache whose
 * whole-record count differs from the expected one.
 */
#include "common/DrawCache.h"

#include "common/ByteRecords.h"
#include "common/DrawShape.h"
#include "platform/Dates.h"
#include "platform/Errors.h"
#include "platform/ProgramFolder.h"
#include "platform/Table.h"

#include <QFileInfo>

#include <algorithm>

const DrawCacheLayout& CacheLayout(GameId game)
{
    return PerGame(game, St10CacheLayout, SportkaCacheLayout, Ze40CacheLayout);
}

DrawList ReadDrawCache(const QString& path, const DrawCacheLayout& layout)
{
    const QByteArray data = ReadWholeFile(path);
    // Integer division drops a trailing partial record; for example, a 70-byte file with 28-byte
    // Sportka records gives 2 draws.
    const qsizetype count = data.size() / layout.recordSize;
    DrawList draws(static_cast<size_t>(count));
    for (qsizetype i = 0; i < count; ++i) {
        const char* base = data.constData() + i * layout.recordSize;
        ByteReader r(base);
        DrawRecord& d = draws[static_cast<size_t>(i)];
        d.datum = r.f64(0);
        // Numbers are single bytes copied right after the 8-byte date; entries of c past
        // numberCount keep their default 0.
        std::memcpy(d.c.data(), base + 8, static_cast<size_t>(layout.numberCount));
        for (int s = 0; s < layout.sumCount; ++s)
            d.sum[static_cast<size_t>(s)] = static_cast<int16_t>(r.i16(layout.sumOffsets[static_cast<size_t>(s)]));
    }
    return draws;
}

QByteArray EncodeDrawCache(const DrawList& draws, const DrawCacheLayout& layout)
{
    QByteArray out;
    out.reserve(static_cast<qsizetype>(draws.size()) * layout.recordSize);
    for (const DrawRecord& d : draws) {
        // start marks this record's first byte. The zero padding is appended before the sums are
        // written, so that their offsets already lie inside the array when qToLittleEndian writes
        // into it.
        const qsizetype start = out.size();
        ByteWriter w(out);
        w.f64(d.datum);
        out.append(reinterpret_cast<const char*>(d.c.data()), layout.numberCount);
        w.zeros(layout.recordSize - 8 - layout.numberCount);
        for (int s = 0; s < layout.sumCount; ++s)
            qToLittleEndian<int16_t>(
                d.sum[static_cast<size_t>(s)], out.data() + start + layout.sumOffsets[static_cast<size_t>(s)]);
    }
    return out;
}

void WriteDrawCache(const QString& path, const DrawList& draws, const DrawCacheLayout& layout)
{
    WriteFileAtomically(path, EncodeDrawCache(draws, layout));
}

DrawList DrawsInPeriod(const DrawList& newestFirst, double firstDay, double lastDay)
{
    DrawList out;
    for (const DrawRecord& d : newestFirst)
        if (d.datum >= firstDay && d.datum <= lastDay)
            out.push_back(d);
    return out;
}

bool DeleteMismatchedDrawCache(const QString& path, int recordSize, int expectedCount)
{
    const QFileInfo info(path);
    if (!info.exists())
        return false;
    // A file holding exactly expectedCount whole records is kept; for example, 100 Šťastných 10
    // records match any size from 3200 to 3231 bytes.
    if (info.size() / recordSize == expectedCount)
        return false;
    return RemoveOwnFile(path).isEmpty(); // a link stays: the rebuild writes through it
}

DrawList ReadDrawTable(TTable& data, GameId game)
{
    const DrawCacheLayout& layout = CacheLayout(game);
    const std::vector<DrawPart>& parts = DrawParts(game);
    const int datum = data.FieldByName(QStringLiteral("Datum")).Index();
    std::vector<int> numbers;
    for (int k = 0; k < layout.numberCount; ++k)
        numbers.push_back(data.FieldByName(QStringLiteral("C%1").arg(k + 1)).Index());
    std::vector<int> sums;
    for (const DrawPart& p : parts)
        sums.push_back(data.FieldByName(p.sumField).Index());
    const int count = data.RecordCount();
    DrawList rows(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        DrawRecord& r = rows[static_cast<size_t>(i)];
        const QDate date = data.ValueAt(i, datum).toDate();
        // A blank or invalid date becomes day 0 instead of failing, so the row still takes part in
        // the sort.
        r.datum = date.isValid() ? DateToDays(date) : 0;
        for (size_t k = 0; k < numbers.size(); ++k) {
            const int v = data.ValueAt(i, numbers[k]).toInt();
            r.c[k] = static_cast<uint8_t>(v >= 0 && v <= 255 ? v : 0);
        }
        for (size_t s = 0; s < sums.size(); ++s)
            r.sum[s] = static_cast<int16_t>(data.ValueAt(i, sums[s]).toInt());
    }
    // A stable sort keeps rows with the same date in the order the table gave them.
    std::stable_sort(
        rows.begin(), rows.end(), [](const DrawRecord& a, const DrawRecord& b) { return a.datum > b.datum; });
    return rows;
}

PeriodSumFigures SumFigures(const DrawList& draws, GameId game)
{
    PeriodSumFigures f;
    int64_t total = 0;
    int64_t counted = 0;
    const std::vector<DrawPart>& parts = DrawParts(game);
    for (const DrawRecord& d : draws) {
        for (size_t p = 0; p < parts.size() && p < d.sum.size(); ++p) {
            const DrawPart& part = parts[p];
            // part.first is 1-based, so C<first> sits at index first−1. An optional draw whose
            // first number is 0 did not take place and adds nothing to any figure.
            const auto* numbers = d.c.data() + part.first - 1;
            if (part.optional && numbers[0] == 0)
                continue;
            const int sum = d.sum[p];
            total += sum;
            f.largest = std::max(f.largest, sum);
            // A zero sum can still set largest, but it is kept out of smallest and out of the
            // average's divisor.
            if (sum != 0) {
                ++counted;
                f.smallest = std::min(f.smallest, sum);
            }
            int odd = 0;
            for (int i = 0; i < part.count; ++i)
                odd += numbers[i] % 2;
            // split is indexed by the odd count plus one; a count whose index would pass the
            // array's end is dropped. For example, 1,2,3,4,5,6 has 3 odd numbers, so split[4]
            // grows.
            if (odd + 1 < static_cast<int>(f.split.size()))
                ++f.split[static_cast<size_t>(odd + 1)];
        }
    }
    // Integer division truncates; for example, sums 100 and 103 give an average of 101.
    f.average = counted > 0 ? static_cast<int32_t>(total / counted) : 0;
    return f;
}
