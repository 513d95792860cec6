// Table files ("Data.db", "Sazka.db", ...) as the game openers meet them. The first byte picks the
// layout whose opener runs (its low six bits) and whether a journal (bit 7) or a write-ahead log
// (bits 7 and 6) lies beside the file; then come the file, preceded by its length in four bytes
// (little-endian) when a journal or log follows it. A file the opener refuses is left as it was,
// and so is the file beside it; a file it opens reads whole, in every order its indexes give,
// without an error.
#include "FuzzSupport.h"

#include "TableLayouts.h"

#include "common/GameTables.h"
#include "platform/Errors.h"
#include "platform/ProgramFolder.h"
#include "platform/Table.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace
{
void ReadWhole(TTable& t)
{
    for (t.First(); !t.Eof(); t.Next())
        for (int i = 0; i < t.FieldCount(); ++i)
            (void)t.Fields(i).AsString();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzInit();
    return 0;
}

namespace
{
// The file's bytes, empty when it is not there.
QByteArray readIfThere(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const std::vector<const TableLayout*> layouts = FuzzTableLayouts();
    const TableLayout& layout = *layouts[(data[0] & 0x3f) % layouts.size()];
    const bool withSide = data[0] & 0x80;
    const QString sideSuffix = (data[0] & 0x40) ? QStringLiteral("-wal") : QStringLiteral("-journal");
    QByteArray input = FuzzBytes(data + 1, size - 1);
    QByteArray bytes = input, side;
    if (withSide) {
        if (input.size() < 4)
            return 0;
        quint32 length = 0;
        for (int i = 3; i >= 0; --i)
            length = (length << 8) | static_cast<quint8>(input[i]);
        bytes = input.mid(4, static_cast<qsizetype>(std::min<quint32>(length, quint32(input.size() - 4))));
        side = input.mid(4 + bytes.size());
    }
    const QString path = WriteFuzzFile(layout.file, bytes);
    for (const char* suffix : { "-journal", "-wal", "-shm" })
        QFile::remove(path + QLatin1String(suffix));
    if (withSide)
        WriteFuzzFile(layout.file + sideSuffix, side);
    bool opened = false;
    {
        TTable t;
        OpenGameTable(t, layout);
        opened = t.Active();
        if (opened) {
            const int count = t.RecordCount();
            ReadWhole(t);
            for (const IndexDef& ix : std::vector<IndexDef>(t.Indexes())) {
                t.SetIndexName(ix.name);
                FUZZ_CHECK(t.RecordCount() == count);
                ReadWhole(t);
            }
        }
    }
    if (!opened) {
        const bool unchanged = readIfThere(path) == bytes
            && (withSide ? readIfThere(path + sideSuffix) == side
                         : !QFileInfo::exists(path + QStringLiteral("-journal")));
        if (!unchanged) {
            // Only a table the table layer took, and so recovered as SQLite does, may have
            // changed: it was refused afterwards for fields that are not the layout's.
            TTable t;
            t.SetTableName(path);
            t.Open();
            FUZZ_CHECK(!HasLayoutFields(t, layout));
        }
    }
    ClearFuzzMessages();
    return 0;
}
