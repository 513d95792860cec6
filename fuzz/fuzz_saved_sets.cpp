// The saved number sets ("Rozpis.db") taken over into a window's numbers by the saved-sets dialog
// of every caller. Byte 0 picks the caller; then two bytes a field for C1..C80 (little-endian,
// -32768 a blank field), as the table holds them.
#include "FuzzSupport.h"

#include "common/GameTables.h"
#include "common/SystemNumbers.h"
#include "platform/Errors.h"
#include "platform/Table.h"

#include <array>

namespace
{
TTable* sets = nullptr;
constexpr int SetFields = 80;

struct Caller {
    SavedSetsCaller caller;
    int top; // the highest number of the game, and the window's positions
};
constexpr std::array<Caller, 4> Callers { { { SavedSetsCaller::R100, 49 }, { SavedSetsCaller::SDRozpis, 49 },
    { SavedSetsCaller::ZDRozpis, 40 }, { SavedSetsCaller::MDSRozpis, 80 } } };
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzInit();
    sets = new TTable;
    OpenGameTable(*sets, SavedSystemTableLayout());
    if (!sets->Active())
        FuzzFailure("the saved sets table does not open");
    sets->Append();
    sets->FieldByName(QStringLiteral("Nazev")).SetAsString(QStringLiteral("Rozpis"));
    sets->Post();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const Caller& c = Callers[data[0] % Callers.size()];
    std::array<std::optional<int>, SetFields> values {};
    sets->First();
    sets->Edit();
    for (int i = 0; i < SetFields; ++i) {
        const size_t at = 1 + 2 * size_t(i);
        const int v = at + 1 < size ? int16_t(data[at] | data[at + 1] << 8) : -32768;
        if (v != -32768)
            values[size_t(i)] = v;
        TField& f = sets->FieldByName(QStringLiteral("C%1").arg(i + 1));
        if (values[size_t(i)])
            f.SetAsInteger(v);
        else
            f.Clear();
    }
    sets->Post();

    std::vector<uint8_t> numbers(size_t(c.top));
    for (size_t i = 0; i < numbers.size(); ++i)
        numbers[i] = uint8_t(i % 7 + 1);
    const std::vector<uint8_t> before = numbers;
    const bool taken = TakeOverSavedSet(*sets, c.caller, numbers, c.top);
    const size_t shown = ClearFuzzMessages();
    if (!taken) {
        // A refused set leaves the window's numbers as they were, and says why.
        FUZZ_CHECK(numbers == before);
        FUZZ_CHECK(shown == 1);
        return 0;
    }
    FUZZ_CHECK(shown == 0);
    bool blank = false;
    for (size_t i = 0; i < numbers.size(); ++i) {
        const std::optional<int> v = values[i];
        blank = blank || (!v && c.caller != SavedSetsCaller::R100);
        if (!blank)
            FUZZ_CHECK(numbers[i] == v.value_or(0)); // the stored value, 0 for a blank field
        else if (c.caller == SavedSetsCaller::MDSRozpis)
            FUZZ_CHECK(numbers[i] == before[i]); // Šťastných 10 keeps the positions past a blank
        else
            FUZZ_CHECK(numbers[i] == 0);
        FUZZ_CHECK(numbers[i] <= c.top);
    }
    return 0;
}
