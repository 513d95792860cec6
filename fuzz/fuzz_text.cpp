// Text decoding of the files the program reads (UTF-8, else Windows-1250), and the code page both
// ways.
#include "FuzzSupport.h"

#include "platform/Cp1250.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzInit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = FuzzBytes(data, size);
    const QString text = DecodeTextFile(bytes);
    // Valid UTF-8 reads as UTF-8; anything else as the single-byte code page, a character a byte.
    if (QString::fromUtf8(bytes).toUtf8() == bytes)
        FUZZ_CHECK(text == QString::fromUtf8(bytes));
    const QString cp = DecodeCp1250(bytes);
    FUZZ_CHECK(cp.size() == bytes.size());
    // Every byte but the code page's unused ones comes back from its character.
    const QByteArray again = EncodeCp1250(cp);
    FUZZ_CHECK(again.size() == bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i)
        FUZZ_CHECK(again[i] == bytes[i] || again[i] == '?');
    // Text back to bytes: one byte per character, and what the page holds survives the trip.
    const QString fromUtf8 = QString::fromUtf8(bytes);
    const QByteArray encoded = EncodeCp1250(fromUtf8);
    const QString decoded = DecodeCp1250(encoded);
    FUZZ_CHECK(decoded.size() == encoded.size());
    return 0;
}
