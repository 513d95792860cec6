#include "common/DrawCache.h"

#include "common/ByteRecords.h"
#include "platform/Errors.h"
#include "platform/ProgramFolder.h"

#include <QFile>
#include <QFileInfo>

const DrawCacheLayout& CacheLayout(GameId game)
{
    switch (game) {
    case GameId::Sportka:
        return SportkaCacheLayout;
    case GameId::Ze40:
        return Ze40CacheLayout;
    default:
        return St10CacheLayout;
    }
}

DrawList ReadDrawCache(const QString& path, const DrawCacheLayout& layout)
{
    const QByteArray data = ReadWholeFile(path);
    const qsizetype count = data.size() / layout.recordSize;
    DrawList draws(static_cast<size_t>(count));
    for (qsizetype i = 0; i < count; ++i) {
        const char* base = data.constData() + i * layout.recordSize;
        ByteReader r(base);
        DrawRecord& d = draws[static_cast<size_t>(i)];
        d.datum = r.f64(0);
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
    if (info.size() / recordSize == expectedCount)
        return false;
    return QFile::remove(path);
}
