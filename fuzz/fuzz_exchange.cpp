// Systems exchange files ("*.ert", "*.ers", "*.erz"): the name block the import window lists, and
// the whole file, checked before any system reaches a table.
#include "FuzzSupport.h"

#include "common/ExchangeFile.h"

#include <QCryptographicHash>

namespace
{
void ReadAll(const QString& path)
{
    try {
        const ExchangeNames names = ReadExchangeNames(path);
        FUZZ_CHECK(names.a >= 0);
    } catch (const ExchangeFileError&) {
    }
    for (const GameId g : { GameId::St10, GameId::Sportka, GameId::Ze40 }) {
        try {
            const std::vector<ExchangeSystem> systems = ReadExchangeFile(path, g);
            for (const ExchangeSystem& s : systems) {
                FUZZ_CHECK(CheckExchangeSystem(g, s).isEmpty());
                const int rows = SystemRows(g, s);
                FUZZ_CHECK(rows >= 1 && rows <= 10);
            }
        } catch (const ExchangeFileError&) {
        }
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzInit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = FuzzBytes(data, size);
    ReadAll(WriteFuzzFile(QStringLiteral("Fuzz.ert"), bytes));
    // A mutation almost never keeps the checksum right, so the input is also read with its last
    // 16 bytes replaced by the checksum of the rest: that reaches the body's checks.
    if (bytes.size() >= 16) {
        QByteArray sealed = bytes.left(bytes.size() - 16);
        sealed += QCryptographicHash::hash(sealed, QCryptographicHash::Md5);
        if (sealed != bytes)
            ReadAll(WriteFuzzFile(QStringLiteral("Fuzz.ert"), sealed));
    }
    return 0;
}
