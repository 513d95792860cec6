#include "common/PeriodFilter.h"

#include "platform/Furniture.h"
#include "platform/Table.h"
#include "shell/SInit.h"

#include <QObject>

namespace
{

struct Period {
    QString d1, d2;
    int32_t count;
};

Period periodOf(const TSInit& s, GameId g)
{
    switch (g) {
    case GameId::Sportka:
        return { s.D1S, s.D2S, s.DniS };
    case GameId::Ze40:
        return { s.D1Z, s.D2Z, s.DniZ };
    default:
        return { s.D1, s.D2, s.Dni };
    }
}

uint8_t& staleFlag(TSInit& s, GameId g)
{
    switch (g) {
    case GameId::Sportka:
        return s.ZmenaS;
    case GameId::Ze40:
        return s.ZmenaZ;
    default:
        return s.Zmena;
    }
}

} // namespace

void ApplyDrawDateFilter()
{
    for (GameId g : { GameId::St10, GameId::Sportka, GameId::Ze40 }) {
        GameWindow* w = OpenGameWindows[static_cast<int>(g)];
        TTable* draws = GameDrawTables[static_cast<int>(g)];
        if (!w || !draws || !Settings)
            continue;
        const Period p = periodOf(*Settings, g);
        draws->DisableControls();
        try {
            draws->SetFiltered(false);
            // The settings' "dd.mm.yyyy" texts go into the filter as they stand; the parser reads them.
            draws->SetFilter(QStringLiteral("Datum >=") + p.d1 + QStringLiteral(" and Datum <=") + p.d2);
            draws->SetFiltered(true);
            if (TStatusBar* bar = w->GameStatusBar())
                bar->showNow(1, p.d1 + QLatin1Char('-') + p.d2 + QStringLiteral(", ") + QString::number(p.count));
        } catch (const std::exception&) {
            // A period the filter cannot read leaves the table as far as it got and the status bar as it was.
        }
        draws->EnableControls();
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
            staleFlag(*Settings, game) = 1;
    });
}

void UnwatchDrawTable(GameId game, TTable& draws)
{
    if (GameDrawTables[static_cast<int>(game)] == &draws)
        GameDrawTables[static_cast<int>(game)] = nullptr;
}
