#include "shell/game/DrawCacheBuild.h"

#include "platform/Dates.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "platform/Table.h"
#include "platform/TableFilter.h"
#include "shell/game/PeriodFilter.h"
#include "shell/start/SInit.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <array>
#include <cerrno>
#include <sys/stat.h>

namespace
{
const QString PreparingText = QStringLiteral("příprava dat ...");
const QString CacheLeftText = QStringLiteral("Soubor %1 nelze přečíst ani odstranit: %2 !!!");
// Indexed by GameId, as the game tables are.
std::array<int, std::size(OpenGameWindows)> rebuildsBegun {};

// Whether something stands at the cache's name that cannot be read as a file, links that cannot
// be followed (a loop) included. Nothing there, or a link to a file still to be made, which the
// rebuild writes through, is not.
bool standsUnreadable(const QFileInfo& cache)
{
    struct stat st;
    if (::stat(QFile::encodeName(cache.filePath()).constData(), &st) != 0)
        return errno != ENOENT && errno != ENOTDIR;
    return !S_ISREG(st.st_mode) || !cache.isReadable();
}
} // namespace

int DrawCacheRebuildsBegun(GameId game)
{
    return rebuildsBegun[static_cast<size_t>(game)];
}

QString GameDrawCachePath(GameId game)
{
    return ProgramFile(QString::fromLatin1(Game(game).drawCache));
}

DrawList RebuildGameDrawCache(GameId game, const DrawList& tableNewestFirst, Progress& progress)
{
    if (!Settings)
        return {};
    uint8_t& stale = DrawCacheStale(*Settings, game);
    stale = 1;
    const auto first = ParseDate(PeriodStart(*Settings, game));
    const auto last = ParseDate(PeriodEnd(*Settings, game));
    // Only draws inside the period count: a period before or after every stored draw holds none.
    DrawList period
        = first && last ? DrawsInPeriod(tableNewestFirst, DateToDays(*first), DateToDays(*last)) : DrawList {};
    progress.setActivity(PreparingText);
    progress.setMaximum(static_cast<int>(period.size()));
    progress.setPosition(0);
    WriteDrawCache(GameDrawCachePath(game), period, CacheLayout(game));
    PeriodDrawCount(*Settings, game) = static_cast<int32_t>(period.size());
    progress.setPosition(static_cast<int>(period.size()));
    if (!period.empty())
        stale = 0;
    progress.setPosition(0);
    return period;
}

DrawList PrepareGameDrawCache(GameId game, TTable& data, const QString& noDrawsMessage, Progress& progress)
{
    if (!Settings)
        return {};
    ++rebuildsBegun[static_cast<size_t>(game)];
    DrawCacheStale(*Settings, game) = 1;
    if (!data.Active()) {
        MessageDlg(noDrawsMessage, MsgType::Error, mbOK);
        return {};
    }
    // The grid of the Data tab does not follow the table while it is read and refiltered.
    ControlsDisabledScope frozen(data);
    // Emptiness is a property of the table, not of a filter left from an earlier period.
    const bool wasFiltered = data.Filtered();
    data.SetFiltered(false);
    if (data.IsEmpty()) {
        data.SetFiltered(wasFiltered);
        MessageDlg(noDrawsMessage, MsgType::Error, mbOK);
        return {};
    }
    DrawList period;
    {
        // A cache that cannot be written leaves the Data tab with the view it had.
        auto keepView = qScopeGuard([&] { data.SetFiltered(wasFiltered); });
        period = RebuildGameDrawCache(game, ReadDrawTable(data, game), progress);
        keepView.dismiss();
    }
    if (&data == GameDrawTables[static_cast<int>(game)] && OpenGameWindows[static_cast<int>(game)]) {
        ApplyDrawDateFilter();
        return period;
    }
    // A draw table that is not the open game's: filtered to the period all the same.
    const auto first = ParseDate(PeriodStart(*Settings, game));
    const auto last = ParseDate(PeriodEnd(*Settings, game));
    if (first && last) {
        data.SetFilter(Filter::Field(QStringLiteral("Datum")) >= QVariant(*first)
            && Filter::Field(QStringLiteral("Datum")) <= QVariant(*last));
        data.SetFiltered(true);
    }
    return period;
}

bool DrawTableHoldsDraws(const TTable& data)
{
    if (!data.Active())
        return false;
    // A data set of its own: the table's filter and row stay as they are.
    TTable all;
    all.SetTableName(data.TableName());
    all.Open();
    const bool any = !all.IsEmpty();
    all.Close();
    return any;
}

void CheckGameDrawCache(GameId game)
{
    if (Settings)
        DeleteMismatchedDrawCache(
            GameDrawCachePath(game), CacheLayout(game).recordSize, PeriodDrawCount(*Settings, game));
}

QString CheckGameDrawCacheAtStart(GameId game)
{
    const QFileInfo cache(GameDrawCachePath(game));
    if (standsUnreadable(cache)) {
        if (Settings)
            DrawCacheStale(*Settings, game) = 1;
        // Only a file of ours goes: whatever else stands at the name is the user's.
        const QString cause = RemoveOwnFile(cache.filePath());
        if (!cause.isEmpty())
            return CacheLeftText.arg(cache.fileName(), cause);
    }
    CheckGameDrawCache(game);
    return {};
}

void StorePeriodSumFigures(GameId game, const DrawList& draws)
{
    if (!Settings)
        return;
    const PeriodSumFigures f = SumFigures(draws, game);
    Settings->PrumS = f.average;
    Settings->Max = f.largest;
    Settings->Min = f.smallest;
    for (int i = 1; i <= PomerCount(game); ++i)
        Settings->Pomer[static_cast<size_t>(i)] = f.split[static_cast<size_t>(i)];
}
