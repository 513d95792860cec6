#include "common/SystemNumbers.h"

#include "platform/Prompter.h"
#include "platform/Table.h"

#include <algorithm>
#include <vector>

// Handles the numbers a player types for a stored system: builds the request text, checks and
// randomly completes the numbers, and appends or takes over saved sets in a table. Positions
// holding 0 are empty throughout.
QString SystemNumbersRequest(int pc, int pcT)
{
    QString word;
    if (pcT == 1)
        word = QStringLiteral(" tutovka.");
    else if (pcT >= 2 && pcT <= 4)
        word = QStringLiteral(" tutovky.");
    else if (pcT == 0 || (pcT >= 5 && pcT <= 9))
        word = QStringLiteral(" tutovek.");
    return QStringLiteral("Pro použití rozpisu zadejte %1 čísel z toho %2").arg(pc).arg(pcT) + word;
}

SystemNumbersCheck CheckSystemNumbers(std::span<const uint8_t> numbers, int top, int lastLeft)
{
    SystemNumbersCheck r;
    const int n = int(numbers.size());
    // Stops at the first refusal, scanning left to right; empty positions are never compared.
    for (int j = 0; j < n && r.refused < 0; ++j) {
        const int v = numbers[size_t(j)];
        if (v == 0)
            continue;
        if (v > top) {
            r.refused = j;
            break;
        }
        for (int i = 0; i < j; ++i)
            if (numbers[size_t(i)] == v) {
                // Example: with {5, 0, 5} and lastLeft = 0 position 0 is refused; with lastLeft =
                // 2 position 2 is.
                r.refused = lastLeft == i ? i : j;
                break;
            }
    }
    r.complete = r.refused < 0 && std::none_of(numbers.begin(), numbers.end(), [](uint8_t v) { return v == 0; });
    return r;
}

void FillSystemNumbersAtRandom(std::span<uint8_t> numbers, int top, std::mt19937& rng)
{
    std::uniform_int_distribution<int> pick(1, top);
    for (uint8_t& slot : numbers) {
        if (slot != 0)
            continue;
        // Once top positions are filled no unused number is left; without this return the
        // rejection loop below would never end.
        if (int(std::count_if(numbers.begin(), numbers.end(), [](uint8_t v) { return v != 0; })) >= top)
            return;
        int v;
        do
            v = pick(rng);
        while (std::find(numbers.begin(), numbers.end(), uint8_t(v)) != numbers.end());
        slot = uint8_t(v);
    }
}

void AppendNumberSet(
    TTable& sets, const QString& name, int typ, int pcT, int pc, int sazenek, std::span<const uint8_t> numbers)
{
    Transaction tx;
    sets.Append();
    try {
        sets.FieldByName(QStringLiteral("Nazev")).SetAsString(name);
        sets.FieldByName(QStringLiteral("Typ")).SetAsInteger(typ);
        sets.FieldByName(QStringLiteral("PcT")).SetAsInteger(pcT);
        sets.FieldByName(QStringLiteral("Pc")).SetAsInteger(pc);
        sets.FieldByName(QStringLiteral("Sazenek")).SetAsInteger(sazenek);
        for (size_t k = 0; k < numbers.size(); ++k)
            sets.FieldByName(QStringLiteral("C%1").arg(k + 1)).SetAsInteger(numbers[k]);
        sets.Post();
    } catch (...) {
        if (sets.State() == DataSetState::Insert)
            sets.Cancel();
        throw;
    }
    tx.Commit();
}

int SavedSetType(SavedSetsCaller caller)
{
    // Follows the enum order: R100 gives 1, MDSRozpis gives 4.
    return int(caller) + 1;
}

namespace
{
const QString BadSetText = QStringLiteral("Uložený rozpis obsahuje neplatné číslo %1 v poli %2, nebyl převzat !!!");
} // namespace

bool TakeOverSavedSet(TTable& sets, SavedSetsCaller caller, std::span<uint8_t> numbers, int top)
{
    if (sets.IsEmpty())
        return false;
    // Read first, write after: a bad value leaves the window's numbers as they were.
    std::vector<int> read;
    for (size_t n = 1; n <= numbers.size(); ++n) {
        const TField& f = sets.FieldByName(QStringLiteral("C%1").arg(n));
        // R100 reads an empty field as 0 and goes on; the other callers stop there.
        if (f.IsNull() && caller != SavedSetsCaller::R100)
            break;
        const int v = f.IsNull() ? 0 : f.AsInteger();
        if (v < 0 || v > top) {
            MessageDlg(BadSetText.arg(v).arg(QStringLiteral("C%1").arg(n)), MsgType::Error, mbOK);
            return false;
        }
        read.push_back(v);
    }
    // Only the prefix read is written, so for Šťastných 10 the positions past it keep their
    // values.
    std::copy(read.begin(), read.end(), numbers.begin());
    if (caller == SavedSetsCaller::SDRozpis || caller == SavedSetsCaller::ZDRozpis)
        std::fill(numbers.begin() + qsizetype(read.size()), numbers.end(), uint8_t(0));
    return true;
}
