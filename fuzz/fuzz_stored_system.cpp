// A stored system record ("Roz.db", "SRoz.db", "ZRoz.db") through its codec, the replay's
// expansion and the systems editor's loading. Byte 0 picks the game; the rest is the record's
// fields, one a line: Nazev, Sazenek, Pc, PcS, PcT, then the code fields PoleA1..PoleA4,
// PoleB1.. of every position the game has. An empty line is a blank field; a line that is a
// whole number reads as the number field a table gives.
#include "FuzzSupport.h"

#include "common/StoredSystem.h"
#include "common/SystemEditor.h"

#include <QHash>

namespace
{
QStringList FieldOrder(GameId g)
{
    QStringList names { QStringLiteral("Nazev"), QStringLiteral("Sazenek"), QStringLiteral("Pc"), QStringLiteral("PcS"),
        QStringLiteral("PcT") };
    for (int p = 1; p <= MaxSystemPositions(g); ++p)
        for (int part = 1; part <= StoredSystemParts; ++part)
            names << SystemCodeField(p, part);
    return names;
}

SystemFieldReader Reader(const QHash<QString, QVariant>& fields)
{
    return [&fields](const QString& name) { return fields.value(name); };
}

bool SameCodes(const SystemCodes& a, const SystemCodes& b)
{
    return a.columns == b.columns && a.numbers == b.numbers && a.positions == b.positions && a.bankers == b.bankers
        && a.codes == b.codes;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzInit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    static const GameId games[] = { GameId::St10, GameId::Sportka, GameId::Ze40 };
    const GameId g = games[data[0] % 3];
    const QStringList lines = QString::fromUtf8(FuzzBytes(data + 1, size - 1)).split(QLatin1Char('\n'));
    const QStringList names = FieldOrder(g);
    QHash<QString, QVariant> fields;
    for (int i = 0; i < names.size() && i < lines.size(); ++i) {
        if (lines[i].isEmpty())
            continue;
        bool number = false;
        const int n = lines[i].toInt(&number);
        const bool text = i == 0 || i >= 5; // Nazev and the code fields are text fields
        fields.insert(names[i], number && !text ? QVariant(n) : QVariant(lines[i]));
    }

    // The editor shows any record, also one the codec refuses, so that it can be corrected.
    SystemEditorCells editor(g);
    editor.LoadFields(Reader(fields));
    FUZZ_CHECK(editor.Columns >= 0 && editor.Columns <= MaxStoredSystemColumns);
    FUZZ_CHECK(editor.PageCount() >= 1);
    const SystemEditorCells::Fault fault = editor.Validate();
    if (fault.kind == SystemEditorCells::Fault::None)
        FUZZ_CHECK(CheckSystemCodes(g, editor.Codes()).isEmpty()); // the editor saves only sound systems

    QString why;
    const SystemCodes s = DecodeSystem(g, Reader(fields), &why);
    if (!why.isEmpty())
        return 0;
    FUZZ_CHECK(CheckSystemCodes(g, s).isEmpty());
    FUZZ_CHECK(int(s.codes.size()) == s.columns);
    // A sound record reads into the editor as the codec reads it, and is stored back unchanged.
    FUZZ_CHECK(SameCodes(editor.Codes(), s));
    editor.Load(s);
    FUZZ_CHECK(SameCodes(editor.Codes(), s));
    QHash<QString, QVariant> stored = fields;
    for (const auto& [name, value] : EncodeSystem(g, s))
        stored.insert(name, value);
    QString again;
    FUZZ_CHECK(SameCodes(DecodeSystem(g, Reader(stored), &again), s) && again.isEmpty());
    // The replay: code k of a column is the k-th of the player's numbers.
    std::vector<uint8_t> numbers;
    for (int k = 1; k <= s.numbers; ++k)
        numbers.push_back(uint8_t(Game(g).maxNumber - k + 1));
    const std::vector<SystemRow> columns = ExpandSystem(s, numbers);
    FUZZ_CHECK(int(columns.size()) == s.columns);
    for (const SystemRow& column : columns)
        for (int p = 0; p < s.positions; ++p)
            FUZZ_CHECK(column[size_t(p)] >= 1 && column[size_t(p)] <= Game(g).maxNumber);
    for (int p = 0; p < s.positions; ++p)
        FUZZ_CHECK(SystemRowString(s, p).size() == 2 * s.columns);
    return 0;
}
