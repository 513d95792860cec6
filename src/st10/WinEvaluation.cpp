/*
 * Connects the shared bet evaluation to Šťastných 10. It fills a BetEvaluationSource with the data
 * module's tables, the Šance price and two callbacks: one refreshes the Sázky tab, the other shows
 * the win chart. RunSt10BetEvaluation starts the run for the current player. WinChartInputOf turns
 * the evaluation's 64-bit totals into the chart's int values.
 */
#include "st10/WinEvaluation.h"

#include "platform/Dates.h"
#include "shell/charts/F_Grafy.h"
#include "shell/start/SInit.h"
#include "st10/F_DataM.h"
#include "st10/F_Main.h"

#include <limits>

namespace
{
// Clamps to the int range. For example, 3,000,000,000 becomes 2,147,483,647.
int chartValue(int64_t v)
{
    return int(std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
} // namespace

void WinChartInputOf(const WinChartData& data, WinChartValues& values, std::vector<WinChartPoint>& points)
{
    values.lowest = chartValue(data.lowest());
    values.highest = chartValue(data.highest());
    values.days = data.count();
    values.fictiveLowest = chartValue(data.fictiveLowest);
    values.fictiveHighest = chartValue(data.fictiveHighest);
    values.cashLowest = chartValue(data.cashLowest);
    values.cashHighest = chartValue(data.cashHighest);
    values.firstDate = DateToDays(data.first);
    values.lastDate = DateToDays(data.last);
    // points is cleared first, so a reused vector ends with exactly one point per day, holding the
    // fictive and cash values.
    points.clear();
    for (int i = 0; i < data.count(); ++i)
        points.push_back({ chartValue(data.fictive[size_t(i)]), chartValue(data.cash[size_t(i)]) });
}

BetEvaluationSource St10BetEvaluationSource()
{
    BetEvaluationSource s;
    // Without DataM the tables stay empty, and without Settings the Šance price is 0.
    if (DataM)
        s.tables = { &DataM->Data, &DataM->Sazky, &DataM->Hraci, &DataM->Tabulka };
    s.sancePrice = Settings ? Settings->Sance : 0;
    // The callbacks test ST10 when they run, not when the source is built, since the window can
    // close in between.
    s.refreshBetsTab = [] {
        if (ST10)
            ST10->ComboBox5Change();
    };
    s.showWinChart = [](const WinChartData& data, const QString& player) {
        WinChartValues values;
        std::vector<WinChartPoint> points;
        WinChartInputOf(data, values, points);
        ShowWinChart(values, points, player);
    };
    return s;
}

void RunSt10BetEvaluation(EvaluationMode mode)
{
    if (!DataM)
        return;
    RunBetEvaluation(GameId::St10, mode, CurrentPlayerName(DataM->Hraci));
}
