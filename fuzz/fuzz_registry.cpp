// The registry file: the settings of the three games loaded from it, saved back and loaded again,
// and the key's own readers.
#include "FuzzSupport.h"

#include "platform/ProgramFolder.h"
#include "platform/Registry.h"
#include "shell/SInit.h"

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
            const auto raw = key.ReadRaw(name);
            FUZZ_CHECK(raw.has_value());
            char buffer[4] = {};
            try {
                const int n = key.ReadBinaryData(name, buffer, sizeof buffer);
                FUZZ_CHECK(n == raw->size() && n <= 4);
            } catch (const RegistryError&) {
                FUZZ_CHECK(raw->size() > 4);
            }
            key.ReadUnsigned(name, 2);
            key.ReadString(name);
        }
    }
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
    ReadKeys();
    // What one close saved, the next start reads back: a second round leaves the file as it was.
    if (const std::optional<QByteArray> saved = LoadAndSave())
        FUZZ_CHECK(LoadAndSave() == saved);
    return 0;
}
