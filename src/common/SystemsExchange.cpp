/*
 * Copies stored systems between a systems table and an exchange file. SystemFromRecord turns the
 * current row into field-value pairs, which ExportSystems collects from row ids. ImportSystems
 * appends chosen file records and settles name clashes through the rename callback.
 */
#include "common/SystemsExchange.h"

#include "platform/Table.h"

#include <QSet>

ExchangeSystem SystemFromRecord(const TTable& systems)
{
    ExchangeSystem s;
    for (const FieldDef& f : systems.Layout()) {
        const TField& field = systems.FieldByName(f.name);
        QVariant v;
        if (!field.IsNull())
            v = f.type == FieldType::Alpha || f.type == FieldType::Memo ? QVariant(field.AsString())
                                                                        : QVariant(field.AsInteger());
        s.fields.emplace_back(f.name, v);
    }
    return s;
}

void ExportSystems(GameId g, TTable& systems, const std::vector<qint64>& rowids, const QString& path)
{
    const TBookmark here = systems.GetBookmark();
    std::vector<ExchangeSystem> out;
    for (qint64 id : rowids) {
        const TBookmark b { id };
        if (!systems.BookmarkValid(b))
            throw KvelorError(QStringLiteral("Rozpis již v databázi není."));
        systems.GotoBookmark(b);
        out.push_back(SystemFromRecord(systems));
    }
    // The cursor is put back before the file is written.
    if (systems.BookmarkValid(here))
        systems.GotoBookmark(here);
    WriteExchangeFile(path, g, out);
}

int ImportSystems(TTable& systems, const std::vector<ExchangeSystem>& file, const std::vector<int>& chosen,
    bool allowEqualNames, const RenameSystem& rename)
{
    QSet<QString> names;
    const bool filtered = systems.Filtered();
    // Unfiltered, so names hidden by the filter also count as taken.
    systems.SetFiltered(false);
    for (systems.First(); !systems.Eof(); systems.Next())
        names.insert(systems.FieldByName(QStringLiteral("Nazev")).AsString());
    int added = 0;
    {
        Transaction tx;
        for (int i : chosen) {
            if (i < 0 || i >= static_cast<int>(file.size()))
                continue;
            const ExchangeSystem& s = file[static_cast<size_t>(i)];
            QString name = s.name();
            // Asks again until the name is free or rename gives nothing. The answer is trimmed and
            // cut to 50 characters, and an empty answer falls back to the file's name.
            while (!allowEqualNames && names.contains(name)) {
                const auto answer = rename(name);
                if (!answer)
                    break;
                name = answer->trimmed().left(50);
                if (name.isEmpty())
                    name = s.name();
            }
            if (!allowEqualNames && names.contains(name))
                continue;
            systems.Append();
            for (const auto& [field, value] : s.fields)
                if (TField* f = systems.FindField(field))
                    f->SetValue(value);
            systems.FieldByName(QStringLiteral("Nazev")).SetAsString(name);
            systems.Post();
            // Added to the set, so two chosen systems with the same name also clash.
            names.insert(name);
            ++added;
        }
        tx.Commit();
    }
    systems.SetFiltered(filtered);
    systems.First();
    return added;
}
