#pragma once
// The analysis-period filter of the open game's draw table, date stepping, and the rule that any
// change to a game's draw table makes its draw cache stale.
#include "common/Games.h"

#include <QDate>
#include <QString>

#include <cstdint>

class TTable;
class TSInit;

/// A game's analysis period texts D1/D2 (D1S/D2S, D1Z/D2Z) and draw-cache flag Zmena (ZmenaS,
/// ZmenaZ) in the settings object; Šťastných 10's for GameId::None.
QString& PeriodStart(TSInit& s, GameId g);
QString& PeriodEnd(TSInit& s, GameId g);
uint8_t& DrawCacheStale(TSInit& s, GameId g);
/// The game's number of draws in the analysis period: Dni, DniS, DniZ.
int32_t& PeriodDrawCount(TSInit& s, GameId g);

/// The status bar's period text "D1-D2, Dni" of the game after each refilter.
QString PeriodStatusText(TSInit& s, GameId g);
/// The same text as a game window's start shows it, with no blank: "D1-D2,Dni".
QString PeriodStartStatusText(TSInit& s, GameId g);

/// Filters the open game's draw table to its analysis period ("Datum >=" D1 " and Datum <=" D2 of
/// the settings) and shows "D1-D2, Dni" in panel 1 of its status bar. Errors are swallowed.
void ApplyDrawDateFilter();

/// The date n days later; a date unchanged for n <= 0 or an invalid date.
QDate AddDays(const QDate& date, int n);

/// Registers draws as game's draw table and marks the game's draw cache stale (Zmena, ZmenaS or
/// ZmenaZ := 1 in the settings) whenever rows of that table are written.
void WatchDrawTable(GameId game, TTable& draws);
/// Removes the registration when it is still draws.
void UnwatchDrawTable(GameId game, TTable& draws);
