/*
 * Reads the draw table to give the week of each draw day and the numbers of one shown draw, and
 * joins replayed tier counts with those weeks. DrawWeeksByDay's map is what ScoreTierSystemDays
 * looks up by day number.
 */
#include "common/SystemScore.h"

#include "common/StoredSystem.h"
#include "platform/Dates.h"
#include "platform/Table.h"

#include <QScopeGuard>

std::map<int, int> DrawWeeksByDay(const TTable& draws)
{
    std::map<int, int> weeks;
    if (!draws.Active())
        return weeks;
    // A second table object on the same table name, so the caller's cursor is not moved.
    TTable t;
    t.SetTableName(draws.TableName());
    t.Open();
    for (t.First(); !t.Eof(); t.Next()) {
        const QDate d = t.FieldByName(QStringLiteral("Datum")).AsDate();
        const TField& w = t.FieldByName(QStringLiteral("Tyden"));
        if (d.isValid())
            weeks[int(DateToDays(d))] = w.IsNull() ? 0 : int(w.AsInteger());
    }
    t.Close();
    return weeks;
}

std::optional<std::vector<int>> ShownDrawNumbers(TTable& draws, const QDate& day, int count)
{
    if (!draws.Active() || !day.isValid())
        return std::nullopt;
    ControlsDisabledScope still(draws);
    const TBookmark here = draws.GetBookmark();
    if (!draws.Locate(QStringLiteral("Datum"), day))
        return std::nullopt;
    // Set up only after Locate succeeds, and returns the table to its earlier row on every exit
    // from here on.
    const auto back = qScopeGuard([&draws, here] {
        if (here.valid() && draws.BookmarkValid(here))
            draws.GotoBookmark(here);
    });
    std::vector<int> numbers;
    for (int i = 1; i <= count; ++i) {
        const TField& f = draws.FieldByName(QStringLiteral("C%1").arg(i));
        numbers.push_back(f.IsNull() ? 0 : int(f.AsInteger()));
    }
    return numbers;
}

std::vector<SystemScoredDay> ScoreTierSystemDays(
    GameId g, std::span<const SystemRow> columns, const DrawList& draws, const std::map<int, int>& weeks)
{
    const std::vector<SystemTierCounts> counts = ReplayTierSystem(g, columns, draws);
    std::vector<SystemScoredDay> out(draws.size());
    for (size_t d = 0; d < draws.size(); ++d) {
        out[d].datum = draws[d].datum;
        const auto w = weeks.find(int(draws[d].datum));
        // A day missing from weeks gets week 0.
        out[d].week = w == weeks.end() ? 0 : w->second;
        // Copies only as many tiers as both arrays hold.
        for (size_t t = 0; t < counts[d].size() && t < out[d].counts.size(); ++t)
            out[d].counts[t] = counts[d][t];
    }
    return out;
}
