#pragma once
// Šťastných 10's part of the bet evaluation: its tables and settings as the evaluation's source,
// the entry the Sázky tab and the menus call, and the win chart shown from the evaluation's data.
#include "common/Charts.h"
#include "shell/bets/F_Vyhra.h"

/// DataM's draws, bets, players and prize table, the setting Sance, the Sázky tab's refresh and
/// the win chart.
BetEvaluationSource St10BetEvaluationSource();

/// Runs an evaluation of Šťastných 10 in the progress window; the one-player modes serve the
/// current player of the player table (the one chosen on the Sázky tab).
void RunSt10BetEvaluation(EvaluationMode mode);

/// The chart window's values and points of the evaluation's chart data (totals kept within the
/// chart's 32-bit range).
void WinChartInputOf(const WinChartData& data, WinChartValues& values, std::vector<WinChartPoint>& points);
