// The texts of the Sportka windows show whole at their sizes: the sevens of the Statistika tab with
// every heading in view, the clipboard grid beside its groups, and the search's headings.
#include "SStatFixture.h"
#include "SStatOracle.h"
#include "SportkaFixture.h"

#include "shell/game/StatTab.h"
#include "shell/game/TierClipboardTab.h"
#include "shell/start/SInit.h"
#include "sportka/F_Hist.h"
#include "sportka/SStatViews.h"
#include "sportka/SStatistics.h"
#include "support/LayoutChecks.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace
{
using SportkaLayout = SportkaTest;

TEST_F(SportkaLayout, SevensAndClipboardShowWhole)
{
    ASSERT_TRUE(Start());
    UseCurrentDrawCacheS(*Settings, soracle::RandomHistoryS(150, 23));
    ASSERT_EQ(ComputeGlobalAnalysisS(gsSevens), StatOutcome::Done);
    LayOut(Sportka);

    TStatTab* stat = ShowStatistic(Sportka->PageControl1, ssSevens);
    ASSERT_NE(stat, nullptr);
    ASSERT_GT(stat->StringGrid1->rowCount(), 0);
    ExpectHeadingsFit(stat->StringGrid1);

    TTierClipboardTab* c = Sportka->Clipboard;
    ShowFilledClipboard(Sportka->PageControl1, c, 60);
    QApplication::processEvents();
    ASSERT_EQ(c->GridRowCount(), 60);
    ExpectHeadingsFit(c->StringGrid3);
    // The grid and its scroll bar stand beside the groups, not over their edges and captions.
    const QWidget* groups[] = { c->Button13->parentWidget(), c->GroupBox8, c->NumberEdits.front()->parentWidget(),
        c->SortButtons.front()->parentWidget(), Sportka->GroupBox5 };
    for (const QWidget* g : groups)
        EXPECT_TRUE(Apart(c->StringGrid3, g));
    Stop();
}

TEST(SportkaSearchLayout, PromptAndHeadingsShowWhole)
{
    TSInit settings;
    UseTestSettings(settings);
    UseCurrentDrawCacheS(settings, soracle::RandomHistoryS(150, 23));
    {
        THist h;
        h.ComboBox1->setCurrentIndex(h.ComboBox1->findText(QStringLiteral("10")));
        h.Button1Click();
        LayOut(&h);
        ASSERT_EQ(h.StringGrid1->rowCount(), 10);
        ExpectHeadingsFit(h.StringGrid1);
        EXPECT_TRUE(TextFits(h.Label1));
    }
    Settings = nullptr;
}
} // namespace
