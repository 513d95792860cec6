/*
 * Supplies the data behind the gap and number charts. It reads a game's single-number statistics
 * file into per-number records and gets the analysis period's draws, either from a reader the
 * game's data module registered or from the draw cache file. LoadGapChartData turns both into one
 * number's gaps, a scale top and the period's dates. On the cache path a stale, missing or
 * unreadable cache sets the game's rebuild flag to 1, and LoadGapChartData also sets it when the
 * statistics cannot be read.
 */
#include "shell/charts/ChartData.h"

#include "common/ByteRecords.h"
#include "common/Charts.h"
#include "common/DrawCache.h"
#include "common/DrawShape.h"
#include "common/StatFiles.h"
#include "platform/Dates.h"
#include "platform/Errors.h"
#include "platform/ProgramFolder.h"
#include "shell/game/PeriodFilter.h"
#include "shell/start/SInit.h"

#include <QFileInfo>

#include <algorithm>

namespace
{
constexpr int ShortStatRecordSize = 10; // Sportka and 5 ze 40: number at 0, Rozdíl at 4

// Points at the game's cache-stale byte in Settings; null without Settings or for GameId::None,
// which makes callers treat the cache as unusable and MarkDrawCacheStale do nothing.
uint8_t* rebuildFlag(GameId game)
{
    if (!Settings || game == GameId::None)
        return nullptr;
    return &DrawCacheStale(*Settings, game);
}

// The period's draws of a game, newest first. A game whose data module registered its reader
// rebuilds a stale cache there; otherwise a stale or missing cache is not read.
std::optional<DrawList> periodDraws(GameId game)
{
    // A registered reader takes over entirely: its answer is returned as is, and neither the flag
    // nor the cache file is looked at here.
    if (const auto& reader = GamePeriodDraws[static_cast<int>(game)])
        return reader();
    uint8_t* flag = rebuildFlag(game);
    const QString path = ProgramFile(QString::fromLatin1(Game(game).drawCache));
    // A flag of 1 means the cache awaits a rebuild, so it is refused rather than charted with old
    // draws, and the flag is set again.
    if (!flag || *flag == 1 || !QFileInfo::exists(path)) {
        MarkDrawCacheStale(game);
        return std::nullopt;
    }
    try {
        return ReadDrawCache(path, CacheLayout(game));
    } catch (const InOutError&) {
        MarkDrawCacheStale(game);
        return std::nullopt;
    }
}
} // namespace

void MarkDrawCacheStale(GameId game)
{
    if (uint8_t* flag = rebuildFlag(game))
        *flag = 1;
}

std::optional<std::vector<ChartNumberStat>> ReadChartNumberStats(GameId game)
{
    // count is both the number of records expected and the smallest acceptable file, e.g. 40
    // numbers of 10-byte records need at least 400 bytes; bytes past that are ignored.
    const int count = Game(game).maxNumber;
    std::vector<ChartNumberStat> out;
    try {
        if (game == GameId::St10) {
            const QByteArray data = ReadWholeFile(ProgramFile(NumberStatsFile));
            if (data.size() < count * NumberStatRecordSize)
                return std::nullopt;
            for (const NumberStatRecord& r : DecodeNumberStats(data.left(count * NumberStatRecordSize)))
                out.push_back({ r.number, r.cet, r.nep, r.rozdil });
        } else {
            const QString name = game == GameId::Sportka ? SportkaNumberStatsFile : Ze40NumberStatsFile;
            const QByteArray data = ReadWholeFile(ProgramFile(name));
            if (data.size() < count * ShortStatRecordSize)
                return std::nullopt;
            // Cis at 0, Nep at 2, Rozdíl at 4, Čet at 6.
            for (int i = 0; i < count; ++i) {
                // Record i starts at i * 10, so the third number's record spans bytes 20 to 29.
                const ByteReader r(data.constData() + i * ShortStatRecordSize);
                out.push_back({ int(r.u8(0)), int(r.i16(6)), int(r.i16(2)), int(r.u8(4)) });
            }
        }
    } catch (const InOutError&) {
        // A read failure gives nothing, but unlike LoadGapChartData this does not touch the
        // rebuild flag.
        return std::nullopt;
    }
    // Records stand in number order; a file that says otherwise is not the game's statistics.
    for (int i = 0; i < count; ++i)
        if (i >= int(out.size()) || out[size_t(i)].number != i + 1)
            return std::nullopt;
    return out;
}

std::optional<GapChartData> LoadGapChartData(GameId game, int number, bool sameScale, GapNumbers counted)
{
    // Numbers run from 1 to the game's maxNumber; anything else, 0 included, gives nothing before
    // any file is read.
    if (number < 1 || number > Game(game).maxNumber)
        return std::nullopt;
    const std::optional<DrawList> draws = periodDraws(game);
    if (!draws)
        return std::nullopt;
    const std::optional<std::vector<ChartNumberStat>> stats = ReadChartNumberStats(game);
    if (!stats) {
        // periodDraws flags its own cache failures; a missing statistics file is flagged here as
        // well.
        MarkDrawCacheStale(game);
        return std::nullopt;
    }
    GapChartData d;
    const std::vector<DrawPart>& parts = DrawParts(game);
    const DrawList& list = *draws;
    // A Sportka day that holds the number in both draws counts once.
    auto gapsOf = [&](int n) {
        return GapList(static_cast<int>(list.size()), [&](int i) {
            const auto& c = list[size_t(i)].c;
            // WithAdditional scans the first drawNumbers entries as one block; Drawn scans only
            // inside each DrawPart, whose first is 1-based, so a part with first 7 and count 6
            // covers c[6] to c[11].
            if (counted == GapNumbers::WithAdditional) {
                const auto end = c.begin() + Game(game).drawNumbers;
                return std::find(c.begin(), end, uint8_t(n)) != end;
            }
            return std::any_of(parts.begin(), parts.end(), [&](const DrawPart& p) {
                const auto first = c.begin() + p.first - 1;
                return std::find(first, first + p.count, uint8_t(n)) != first + p.count;
            });
        });
    };
    d.gaps = gapsOf(number);
    if (game == GameId::Ze40) {
        // 5 ze 40 scales by the gaps themselves: its statistics file keeps Rozdíl in one byte.
        d.hi = d.gaps.empty() ? 0 : *std::max_element(d.gaps.begin(), d.gaps.end());
        for (int n = 1; sameScale && n <= Game(game).maxNumber; ++n) {
            const std::vector<int> g = gapsOf(n);
            if (!g.empty())
                d.hi = std::max(d.hi, *std::max_element(g.begin(), g.end()));
        }
    } else if (sameScale) {
        for (const ChartNumberStat& s : *stats)
            d.hi = std::max(d.hi, s.rozdil);
    } else {
        // Indexing by number - 1 holds because ReadChartNumberStats has checked that entry i holds
        // number i + 1.
        d.hi = (*stats)[size_t(number - 1)].rozdil;
    }
    if (!list.empty()) {
        // The list is newest first, so front gives the newest date and back the oldest; with no
        // draws both dates stay empty.
        d.newestDate = FormatShortDate(DaysToDate(list.front().datum));
        d.oldestDate = FormatShortDate(DaysToDate(list.back().datum));
    }
    return d;
}

GapChartGame GapChartGameOf(GameId game)
{
    const QString title = QStringLiteral("Graf více čísel - rozdíly ve dnech za období - hra ");
    // Without settings (never while a game is open) the bars are black on white.
    auto colour = [](TColor TSInit::*field, TColor fallback) { return Settings ? Settings->*field : fallback; };
    // The default branch maps every other id, GameId::None included, to St10 with its own id.
    switch (game) {
    case GameId::Sportka:
        return { game, title + QStringLiteral("Sportka"), 49, colour(&TSInit::Graf1S, clBlack),
            colour(&TSInit::Graf3S, clWhite) };
    case GameId::Ze40:
        return { game, title + QStringLiteral("5 ze 40"), 40, colour(&TSInit::Graf1Z, clBlack),
            colour(&TSInit::Graf3Z, clWhite) };
    default:
        return { GameId::St10, title + QStringLiteral("Štastných 10"), 80, colour(&TSInit::Graf1, clBlack),
            colour(&TSInit::Graf3, clWhite) };
    }
}
