// Clipboard files ("*.ch1" and the other games' clipboards): read whole or refused whole.
#include "FuzzSupport.h"

#include "common/ClipboardFile.h"

#include <set>

namespace
{
// What an accepted file promises every later use of its rows.
void CheckAccepted(const ClipboardFileContent& c, int maxNumber, int maxRows)
{
    FUZZ_CHECK(c.error.isEmpty());
    FUZZ_CHECK(static_cast<int>(c.records.size()) <= maxRows);
    for (const ClipboardRecord& r : c.records) {
        if (r.IsEmptyMarker())
            continue;
        FUZZ_CHECK(r.Count >= 1 && r.Count <= 10);
        std::set<int> seen;
        for (int i = 0; i < 10; ++i) {
            const int n = r.Numbers[static_cast<size_t>(i)];
            if (i < r.Count)
                FUZZ_CHECK(n >= 1 && n <= maxNumber && seen.insert(n).second);
            else
                FUZZ_CHECK(n == 0);
        }
        FUZZ_CHECK(r.WinText.size() <= ClipboardWinTextMax);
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
    for (const int maxNumber : { 80, 49, 40 }) {
        const ClipboardFileContent c = ParseClipboardFile(bytes, maxNumber);
        if (c.ok())
            CheckAccepted(c, maxNumber, ClipboardMaxRows);
        else
            FUZZ_CHECK(c.records.empty());
    }
    // The file reader reads only the rows the clipboard holds; a short clipboard of the input's
    // own choosing takes the path that stops early.
    const int maxRows = size > 0 ? data[0] % 8 : 0;
    const ClipboardFileContent c = ReadClipboardFile(WriteFuzzFile(QStringLiteral("Fuzz.ch1"), bytes), 80, maxRows);
    if (c.ok())
        CheckAccepted(c, 80, maxRows);
    else
        FUZZ_CHECK(c.records.empty());
    return 0;
}
