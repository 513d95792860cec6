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
        // A text refused as a number costs an exception: a few are enough to cover the refusal.
        int refusalsLeft = 4;
        for (const QString& name : key.GetValueNames()) {
            FUZZ_CHECK(key.ValueExists(name));
            const std::optional<quint32> n = key.ReadUnsigned(name, 4);
            const std::optional<quint32> small = key.ReadUnsigned(name, 2);
            FUZZ_CHECK(!small || (*small <= 0xFFFF && small == n));
            std::optional<QString> text = key.ReadString(name);
            FUZZ_CHECK(text.has_value());
            if (!n && refusalsLeft-- <= 0)
                continue;
            // A small number reads as its bytes; anything else may be refused with its message.
            std::optional<QByteArray> binary;
            try {
                binary = key.ReadBinary(name);
                FUZZ_CHECK(binary.has_value());
            } catch (const RegistryError&) {
                FUZZ_CHECK(!n);
                try {
                    FUZZ_CHECK(key.ReadRaw(name).has_value());
                } catch (const RegistryError&) {
                    // a number that does not parse
                }
                continue;
            }
            char buffer[4] = {};
            try {
                const int size = key.ReadBinaryData(name, buffer, sizeof buffer);
                FUZZ_CHECK(size == binary->size() && size <= 4 && n);
            } catch (const RegistryError&) {
                FUZZ_CHECK(binary->size() > 4 && !n);
            }
            FUZZ_CHECK(key.ReadRaw(name) == binary);
        }
    }
}

// The file's text read and written again keeps every key and value: a second round writes the same.
void CheckRoundTrip(const QByteArray& written)
{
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
    const QByteArray input = FuzzBytes(data, size);
    const QString path
        = WriteFuzzFile(second ? QStringLiteral("registry-b.ini") : QStringLiteral("registry-a.ini"), input);
    qputenv("KVELOR_REGISTRY", path.toUtf8());
    OpenGames(size);
    ReadKeys();
    // The settings read and write hundreds of values whatever the input: half of the inputs take
    // them (chosen by a bit of the size the game choice above does not use), and a quarter of those a
    // second round. A file they changed was written from what the registry read of the input, so
    // its round trip is the input's; otherwise the input is written here.
    std::optional<QByteArray> saved;
    if ((size >> 2) % 2 == 0)
        saved = LoadAndSave();
    CheckRoundTrip(saved && saved != input ? *saved : FormatRegistryIni(ParseRegistryIni(DecodeTextFile(input))));
    // What one close saved, the next start reads back: a second round leaves the file as it was.
    if (saved && (size >> 3) % 4 == 0)
        FUZZ_CHECK(LoadAndSave() == saved);
    return 0;
}
