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

// Opens the windows of one game, or of all three, chosen by the input: across a run every game's
// key is read alone and beside the others, and most inputs read one key, not three.
void OpenGames(size_t inputSize)
{
    const size_t pick = inputSize % 4; // 0: all three
    for (size_t g = 1; g <= 3; ++g)
        OpenGameWindows[g] = pick == 0 || pick == g ? &games[g - 1] : nullptr;
}
// Reads the program key and the keys of the open games every way the key reads.
void ReadKeys()
{
    QStringList paths = { ProgramKey };
    for (GameId g : { GameId::St10, GameId::Sportka, GameId::Ze40 })
        if (OpenGameWindows[static_cast<int>(g)])
            paths << GameKeyPath(g);
    RegistryKey key;
    for (const QString& path : paths) {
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
            // ReadBinaryData reads through ReadBinary, so what that refused it refuses too; only the
            // values taken are copied again, and a file of many texts throws once for each.
            char buffer[4] = {};
            if (binary) {
                try {
                    const int n = key.ReadBinaryData(name, buffer, sizeof buffer);
                    FUZZ_CHECK(n == binary->size() && n <= 4);
                } catch (const RegistryError&) {
                    FUZZ_CHECK(binary->size() > 4);
                }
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
    OpenGames(size);
    ReadKeys();
    // What one close saved, the next start reads back: a second round leaves the file as it was.
    if (const std::optional<QByteArray> saved = LoadAndSave())
        FUZZ_CHECK(LoadAndSave() == saved);
    return 0;
}
