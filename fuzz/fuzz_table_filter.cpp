// Filter texts of the data sets: parsed, compiled against the layouts of the tables they filter,
// and applied to open tables. A text the parser accepts for a table's fields never fails later.
#include "FuzzSupport.h"

#include "common/GameTables.h"
#include "platform/Dates.h"
#include "platform/Errors.h"
#include "platform/ProgramFolder.h"
#include "platform/Table.h"
#include "platform/TableFilter.h"

#include <memory>

namespace
{
struct Filtered {
    std::unique_ptr<TTable> table;
    std::vector<FieldDef> fields;
};
// Open for the life of the process and never destroyed: at exit the table connections' registry
// may be gone before a static vector would close them.
std::vector<Filtered>& tables = *new std::vector<Filtered>;

// A table of the layout with a few rows, among them one left blank.
void OpenWithRows(const TableLayout& layout, int rows)
{
    const QString path = ProgramFile(layout.file);
    CreateTableFile(path, layout);
    auto t = std::make_unique<TTable>();
    t->SetTableName(path);
    t->Open();
    for (int r = 0; r < rows; ++r) {
        t->Append();
        if (r > 0)
            for (size_t i = 0; i < layout.fields.size(); ++i) {
                const FieldDef& f = layout.fields[i];
                if (f.type == FieldType::Date)
                    t->FieldByName(f.name).SetAsDate(QDate(2020, 1, 1).addDays(r * 37 + int(i)));
                else if (f.type == FieldType::Alpha || f.type == FieldType::Memo)
                    t->FieldByName(f.name).SetValue(QStringLiteral("Nov'ák %1").arg(r).left(std::max(f.size, 1)));
                else if (f.type == FieldType::Logical)
                    t->FieldByName(f.name).SetValue(r % 2 == 0);
                else
                    t->FieldByName(f.name).SetValue(r * 7 + int(i));
            }
        t->Post();
    }
    tables.push_back({ std::move(t), layout.fields });
}

void Apply(Filtered& f, const QString& text)
{
    Filter filter;
    QString sql;
    QVariantList binds;
    try {
        filter = Filter::Parse(text);
        filter.Compile(f.fields, sql, binds);
    } catch (const KvelorError&) {
        return; // refused with its message: the table is left as it was
    }
    // Accepted: the table applies it, counts and walks its rows without an error.
    f.table->SetFilter(text);
    f.table->SetFiltered(true);
    const int count = f.table->RecordCount();
    int walked = 0;
    for (f.table->First(); !f.table->Eof(); f.table->Next())
        ++walked;
    FUZZ_CHECK(walked == count);
    f.table->SetFiltered(false);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzInit();
    OpenWithRows(DrawTableLayout(GameId::St10), 4);
    OpenWithRows(St10BetTableLayout(), 4);
    OpenWithRows(St10PlayerTableLayout(), 4);
    OpenWithRows(St10SystemTableLayout(), 3);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (Filtered& f : tables)
        Apply(f, text);
    return 0;
}
