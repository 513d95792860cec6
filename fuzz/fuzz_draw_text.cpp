// Draw import from text files: the game's own export of its Data tab and the operator's
// semicolon-separated history, after the text decoding the import applies.
#include "DrawChecks.h"

#include "platform/Cp1250.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzInit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = DecodeTextFile(FuzzBytes(data, size));
    for (const GameId g : { GameId::St10, GameId::Sportka, GameId::Ze40 })
        if (const std::optional<ParsedDraws> parsed = ParseDrawText(g, text, QStringLiteral("Fuzz.txt")))
            CheckDrawRows(g, *parsed);
    return 0;
}
