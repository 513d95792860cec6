// Clipboard files of the three games ("*.ch1", "*.ch3", "*.ch2"): read whole or refused whole.
#include "FuzzSupport.h"

#include "common/ClipboardFile.h"

#include <set>

namespace
{
// What an accepted file promises every later use of its rows.
void CheckAccepted(const ClipboardShape& shape, const ClipboardFileContent& c, int maxRows)
{
    FUZZ_CHECK(c.error.isEmpty());
    FUZZ_CHECK(static_cast<int>(c.records.size()) <= maxRows);
    for (const ClipboardRecord& r : c.records) {
        if (r.IsEmptyMarker()) {
            FUZZ_CHECK(!shape.fixedCount || c.records.size() == 1);
            continue;
        }
        FUZZ_CHECK(r.Count >= 1 && r.Count <= shape.numbers);
        FUZZ_CHECK(!shape.fixedCount || r.Count == shape.numbers);
        std::set<int> seen;
        for (int i = 0; i < 10; ++i) {
            const int n = r.Numbers[static_cast<size_t>(i)];
            if (i < r.Count)
                FUZZ_CHECK(n >= 1 && n <= shape.topNumber && seen.insert(n).second);
            else
                FUZZ_CHECK(n == 0);
        }
        FUZZ_CHECK(r.WinText.size() <= shape.winTextMax);
        if (shape.fixedCount)
            FUZZ_CHECK(r.Suma == RowSum(r));
    }
    // An accepted file is written back with the same rows. A win text byte the code page leaves
    // unused reads as U+FFFD and is written as "?", so the texts agree from the second round on.
    const ClipboardFileContent reread = ParseClipboardFile(EncodeClipboardFile(shape, c.records), shape, maxRows);
    FUZZ_CHECK(reread.ok() && reread.records.size() == c.records.size());
    for (size_t i = 0; i < c.records.size(); ++i) {
        const ClipboardRecord &a = c.records[i], &b = reread.records[i];
        FUZZ_CHECK(a.Numbers == b.Numbers && a.Count == b.Count && a.Suma == b.Suma);
        FUZZ_CHECK(a.WinText.size() == b.WinText.size());
    }
    const ClipboardFileContent third = ParseClipboardFile(EncodeClipboardFile(shape, reread.records), shape, maxRows);
    FUZZ_CHECK(third.ok() && third.records == reread.records);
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
    for (const GameId g : { GameId::St10, GameId::Sportka, GameId::Ze40 }) {
        const ClipboardShape& shape = ClipboardShapeOf(g);
        for (const ClipboardExcess excess : { ClipboardExcess::Cut, ClipboardExcess::Refuse }) {
            const ClipboardFileContent c = ParseClipboardFile(bytes, shape, ClipboardMaxRows, excess);
            if (c.ok())
                CheckAccepted(shape, c, ClipboardMaxRows);
            else
                FUZZ_CHECK(c.records.empty());
        }
    }
    // The file reader reads only the rows the clipboard holds; a short clipboard of the input's
    // own choosing takes the path that stops early.
    const int maxRows = size > 0 ? data[0] % 8 : 0;
    const ClipboardShape& shape = ClipboardShapeOf(size > 1 && data[1] % 2 ? GameId::Sportka : GameId::St10);
    const ClipboardFileContent c
        = ReadClipboardFile(WriteFuzzFile(QStringLiteral("Fuzz.ch1"), bytes), shape, maxRows, ClipboardExcess::Cut);
    if (c.ok())
        CheckAccepted(shape, c, maxRows);
    else
        FUZZ_CHECK(c.records.empty());
    return 0;
}
