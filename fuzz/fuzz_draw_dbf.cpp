// Draw import from dBase files: the dBase reader, then the draws of each game's export layout.
#include "DrawChecks.h"

#include "platform/Dbf.h"
#include "platform/Errors.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzInit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = WriteFuzzFile(QStringLiteral("Fuzz.dbf"), FuzzBytes(data, size));
    DbfData dbf;
    try {
        dbf = ReadDbf(path);
    } catch (const KvelorError&) {
        return 0;
    }
    for (const auto& row : dbf.rows)
        FUZZ_CHECK(row.size() == dbf.fields.size());
    for (const GameId g : { GameId::St10, GameId::Sportka, GameId::Ze40 })
        if (const std::optional<ParsedDraws> parsed = ParseDrawDbf(g, dbf, QStringLiteral("Fuzz.dbf")))
            CheckDrawRows(g, *parsed);
    return 0;
}
