// The registry file: the settings of the three games loaded from it, saved back and loaded again,
// and the key's own readers.
#include "FuzzSupport.h"

#include "platform/Cp1250.h"
#include "platform/ProgramFolder.h"
#include "platform/Registry.h"
#include "platform/RegistryIni.h"
#include "shell/start/SInit.h"

namespace
{
// The settings read the keys of the games whose windows are open; these stand for them.
class OpenGame : public GameWindow
{
public:
    QWidget* Window() override { return nullptr; }
    int PageIndex() const override { return 1; }
    void ApplyMarkColours() override { }
    TStatusBar* GameStatusBar() override { return nullptr; }
};
OpenGame games[3];

// Loads the settings and saves them again as a game's close does; returns the file then, or
// nothing when a message was shown (a file the registry cannot parse is not written over).
std::optional<QByteArray> LoadAndSave()
{
    ClearFuzzMessages();
    {
        TSInit s;
        LoadSettings(&s);
    }
    if (ClearFuzzMessages() != 0)
        return std::nullopt;
    return ReadWholeFile(RegistryFile());
}

void ReadKeys()
{
    RegistryKey key;
    for (const QString& path :
        { ProgramKey, GameKeyPath(GameId::St10), GameKeyPath(GameId::Sportka), GameKeyPath(GameId::Ze40) }) {
        if (!key.OpenKey(path, false))
            continue;
        key.GetKeyNames();
        for (const QString& name : key.GetValueNames()) {
            FUZZ_CHECK(key.ValueExists(name));
            std::optional<QByteArray> binary;
            try {
                binary = key.ReadBinary(name);
                FUZZ_CHECK(binary.has_value());
            } catch (const RegistryError&) {
                // a text, or a number that does not parse: refused with its message
            }
            char buffer[4] = {};
            try {
                const int n = key.ReadBinaryData(name, buffer, sizeof buffer);
                FUZZ_CHECK(binary && n == binary->size() && n <= 4);
            } catch (const RegistryError&) {
                FUZZ_CHECK(!binary || binary->size() > 4);
            }
            try {
                key.ReadRaw(name);
            } catch (const RegistryError&) {
            }
            const std::optional<quint32> n = key.ReadUnsigned(name, 2);
            FUZZ_CHECK(!n || *n <= 0xFFFF);
            key.ReadString(name);
        }
    }
}

// The file's text read and written again keeps every key and value: a second round writes the same.
void IniRoundTrip(const QByteArray& bytes)
{
    const QByteArray written = FormatRegistryIni(ParseRegistryIni(DecodeTextFile(bytes)));
    FUZZ_CHECK(FormatRegistryIni(ParseRegistryIni(DecodeTextFile(written))) == written);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzInit();
    for (int g = 1; g <= 3; ++g)
        OpenGameWindows[g] = &games[g - 1];
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Two names in turn: the registry reads a file afresh when its name changes.
    static bool second = false;
    second = !second;
    const QString path = WriteFuzzFile(
        second ? QStringLiteral("registry-b.ini") : QStringLiteral("registry-a.ini"), FuzzBytes(data, size));
    qputenv("KVELOR_REGISTRY", path.toUtf8());
    IniRoundTrip(FuzzBytes(data, size));
    ReadKeys();
    // What one close saved, the next start reads back: a second round leaves the file as it was.
    if (const std::optional<QByteArray> saved = LoadAndSave())
        FUZZ_CHECK(LoadAndSave() == saved);
    return 0;
}
