#include "ze40/ZDrawCache.h"

#include "platform/Errors.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "shell/DrawCacheBuild.h"
#include "shell/SInit.h"
#include "ze40/F_DataZ.h"
#include "ze40/F_Ze40.h"

#include <QFileInfo>

namespace
{
constexpr int Numbers = 5;
constexpr int Highest = 40;
} // namespace

void PrepareDrawDataFileZ(Progress& progress)
{
    if (DataZ)
        PrepareDrawDataFileZ(DataZ->Data, progress);
    else if (Settings)
        Settings->ZmenaZ = 1;
}

void PrepareDrawDataFileZ(TTable& data, Progress& progress)
{
    DrawList period;
    try {
        period = PrepareGameDrawCache(GameId::Ze40, data, NoDrawsForCacheMessageZ, progress);
    } catch (const InOutError&) {
        // The cache could not be written: it stays stale and its reader says so.
        return;
    }
    if (!Settings || Settings->ZmenaZ != 0)
        return;
    StorePeriodSumFigures(GameId::Ze40, period);
    if (Ze40)
        Ze40->PeriodFiguresChanged();
}

void CheckDrawDataFileZ()
{
    CheckGameDrawCache(GameId::Ze40);
}

int FirstBadDrawZ(const DrawList& draws)
{
    for (size_t i = 0; i < draws.size(); ++i) {
        const auto& c = draws[i].c;
        bool ok = c[0] >= 1 && c[Numbers - 1] <= Highest;
        for (int k = 1; k < Numbers && ok; ++k)
            ok = c[static_cast<size_t>(k - 1)] < c[static_cast<size_t>(k)];
        if (!ok)
            return static_cast<int>(i);
    }
    return -1;
}

std::optional<DrawList> PeriodDrawsZ(Progress& progress, StatOutcome& outcome)
{
    outcome = StatOutcome::NotRun;
    if (!Settings)
        return std::nullopt;
    const QString path = GameDrawCachePath(GameId::Ze40);
    const QFileInfo info(path);
    const bool current = info.exists() && info.size() / Ze40CacheLayout.recordSize == Settings->DniZ;
    if (Settings->ZmenaZ == 1 || !current)
        PrepareDrawDataFileZ(progress);
    // A rebuild that failed or found no draw leaves ZmenaZ set: the cache is not the period's.
    if (Settings->ZmenaZ != 0 || Settings->DniZ < 1)
        return std::nullopt;
    DrawList draws;
    try {
        draws = ReadDrawCache(path, Ze40CacheLayout);
    } catch (const InOutError&) {
        Settings->ZmenaZ = 1;
        outcome = StatOutcome::Failed;
        return std::nullopt;
    }
    const bool countAgrees = static_cast<int>(draws.size()) == Settings->DniZ;
    const int bad = countAgrees ? FirstBadDrawZ(draws) : 0;
    if (bad >= 0) {
        Settings->ZmenaZ = 1;
        outcome = StatOutcome::Failed;
        if (countAgrees)
            MessageDlg(BadDrawCacheMessageZ.arg(bad + 1), MsgType::Error, mbOK);
        return std::nullopt;
    }
    return draws;
}
