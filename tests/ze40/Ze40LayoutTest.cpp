// The texts of the 5 ze 40 game window show whole at its size: the single-number statistics with
// every heading in view, and the clipboard's grid headings, even:odd legend and tier totals.
#include "ZStatFixture.h"
#include "ZStatOracle.h"
#include "Ze40Fixture.h"

#include "shell/game/StatTab.h"
#include "shell/game/TierClipboardTab.h"
#include "shell/start/SInit.h"
#include "support/LayoutChecks.h"
#include "support/TestSupport.h"
#include "ze40/ZStatViews.h"
#include "ze40/ZStatistics.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace
{
using Ze40Layout = Ze40Test;

TEST_F(Ze40Layout, StatisticsAndClipboardTextsShowWhole)
{
    ASSERT_TRUE(Start());
    UseCurrentDrawCacheZ(*Settings, zoracle::RandomHistoryZ(150, 41, 5));
    ASSERT_EQ(ComputeGlobalAnalysisZ(gzNumbers), StatOutcome::Done);
    // Percentages of two decimals, the widest the legend shows.
    Settings->Pomer = { 0, 3, 41, 117, 92, 51, 7, 0 };
    LayOut(Ze40);

    TStatTab* stat = ShowStatistic(Ze40->PageControl1, szNumbers);
    ASSERT_NE(stat, nullptr);
    ASSERT_EQ(stat->StringGrid1->rowCount(), 40);
    ExpectHeadingsFit(stat->StringGrid1);

    TTierClipboardTab* c = Ze40->Clipboard;
    ShowFilledClipboard(Ze40->PageControl1, c, 60);
    c->CheckBox9Click();
    QApplication::processEvents();
    ASSERT_EQ(c->GridRowCount(), 60);
    ExpectHeadingsFit(c->StringGrid3);
    for (QCheckBox* b : c->RatioBoxes)
        EXPECT_TRUE(TextFits(b));
    // Each tier's label keeps its distance from its total and from its group's frame.
    auto* wins = qobject_cast<QGridLayout*>(c->GroupBox8->layout());
    ASSERT_NE(wins, nullptr);
    for (QLineEdit* e : c->TierEdits) {
        int row = 0, column = 0, rows = 0, columns = 0;
        wins->getItemPosition(wins->indexOf(e), &row, &column, &rows, &columns);
        QWidget* label = wins->itemAtPosition(row, column - 1)->widget();
        EXPECT_TRUE(TextFits(label));
        EXPECT_TRUE(Apart(label, e, 3));
        EXPECT_TRUE(InsideGroup(label, 3));
    }
    // The grid stands beside the groups, not over them.
    for (QWidget* w : { static_cast<QWidget*>(c->Button13->parentWidget()), static_cast<QWidget*>(c->GroupBox8) })
        EXPECT_TRUE(Apart(c->StringGrid3, w));
    Stop();
}
} // namespace
