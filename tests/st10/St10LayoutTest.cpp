// The texts of the Šťastných 10 game window show whole at its size: the single-number statistics
// with every heading in view beside the scroll bar.
#include "St10Fixture.h"
#include "StatFixture.h"
#include "StatOracle.h"

#include "shell/game/StatTab.h"
#include "st10/F_Main.h"
#include "support/LayoutChecks.h"
#include "support/TestSupport.h"

#include <QTabWidget>

namespace
{
using St10Layout = St10Test;

TEST_F(St10Layout, SingleNumberHeadingsShowWhole)
{
    ASSERT_TRUE(Start());
    const DrawList draws = oracle::RandomHistory(100, 7);
    Settings->D1 = FormatDate(DaysToDate(draws.back().datum));
    Settings->D2 = FormatDate(DaysToDate(draws.front().datum));
    UseCurrentDrawCache(*Settings, draws);
    ASSERT_EQ(ComputeGlobalAnalysis(gaNumbers), StatOutcome::Done);
    LayOut(ST10);
    TStatTab* stat = ShowStatistic(ST10->PageControl1, stNumbers);
    ASSERT_NE(stat, nullptr);
    ASSERT_EQ(stat->StringGrid1->rowCount(), 80);
    ExpectHeadingsFit(stat->StringGrid1);
}
} // namespace
