// Table files ("Data.db", "Sazka.db", ...) as the game openers meet them. The first byte picks the
// layout whose opener runs, the rest is the table file. A file the opener refuses is left as it
// was; a file it opens reads whole, in every order its indexes give, without an error.
#include "FuzzSupport.h"

#include "TableLayouts.h"

#include "common/GameTables.h"
#include "platform/Errors.h"
#include "platform/ProgramFolder.h"
#include "platform/Table.h"

#include <QFile>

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

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const std::vector<const TableLayout*> layouts = FuzzTableLayouts();
    const TableLayout& layout = *layouts[data[0] % layouts.size()];
    const QByteArray bytes = FuzzBytes(data + 1, size - 1);
    const QString path = WriteFuzzFile(layout.file, bytes);
    QFile::remove(path + QStringLiteral("-journal"));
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
    if (!opened)
        FUZZ_CHECK(ReadWholeFile(path) == bytes);
    ClearFuzzMessages();
    return 0;
}
