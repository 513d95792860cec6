#include "shell/game/PeriodFilter.h"

#include "platform/Furniture.h"
#include "platform/Table.h"
#include "shell/start/SInit.h"

#include <QObject>

QString& PeriodStart(TSInit& s, GameId g)
{
    return g == GameId::Sportka ? s.D1S : g == GameId::Ze40 ? s.D1Z : s.D1;
}

QString& PeriodEnd(TSInit& s, GameId g)
{
    return g == GameId::Sportka ? s.D2S : g == GameId::Ze40 ? s.D2Z : s.D2;
}

uint8_t& DrawCacheStale(TSInit& s, GameId g)
{
    return g == GameId::Sportka ? s.ZmenaS : g == GameId::Ze40 ? s.ZmenaZ : s.Zmena;
}

int32_t& PeriodDrawCount(TSInit& s, GameId g)
{
    return g == GameId::Sportka ? s.DniS : g == GameId::Ze40 ? s.DniZ : s.Dni;
}

namespace
{
QString periodText(TSInit& s, GameId g, const QString& beforeCount)
{
    return PeriodStart(s, g) + QLatin1Char('-') + PeriodEnd(s, g) + beforeCount
        + QString::number(PeriodDrawCount(s, g));
}
} // namespace

QString PeriodStatusText(TSInit& s, GameId g)
{
    return periodText(s, g, QStringLiteral(", "));
}

QString PeriodStartStatusText(TSInit& s, GameId g)
{
    return periodText(s, g, QStringLiteral(","));
}

void ApplyDrawDateFilter()
{
    for (GameId g : { GameId::St10, GameId::Sportka, GameId::Ze40 }) {
        GameWindow* w = OpenGameWindows[static_cast<int>(g)];
        TTable* draws = GameDrawTables[static_cast<int>(g)];
        if (!w || !draws || !Settings)
            continue;
        const QString d1 = PeriodStart(*Settings, g);
        const QString d2 = PeriodEnd(*Settings, g);
        ControlsDisabledScope frozen(*draws);
        try {
            draws->SetFiltered(false);
            // The settings' "dd.mm.yyyy" texts go into the filter as they stand; the parser reads them.
            draws->SetFilter(QStringLiteral("Datum >=") + d1 + QStringLiteral(" and Datum <=") + d2);
            draws->SetFiltered(true);
            if (TStatusBar* bar = w->GameStatusBar())
                bar->showNow(1, PeriodStatusText(*Settings, g));
        } catch (const std::exception&) {
            // A period the filter cannot read leaves the table as far as it got and the status bar as it was.
        }
    }
}

QDate AddDays(const QDate& date, int n)
{
    // The calendar of the day-by-day stepping is the proleptic Gregorian one QDate keeps.
    if (n <= 0 || !date.isValid())
        return date;
    return date.addDays(n);
}

void WatchDrawTable(GameId game, TTable& draws)
{
    GameDrawTables[static_cast<int>(game)] = &draws;
    QObject::connect(&draws, &TTable::Written, &draws, [game] {
        if (Settings)
            DrawCacheStale(*Settings, game) = 1;
    });
}

void UnwatchDrawTable(GameId game, TTable& draws)
{
    if (GameDrawTables[static_cast<int>(game)] == &draws)
        GameDrawTables[static_cast<int>(game)] = nullptr;
}
