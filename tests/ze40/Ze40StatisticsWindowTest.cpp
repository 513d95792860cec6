// The statistics of the 5 ze 40 window: the global analysis from the menu, its results on the
// Statistika page, the panels kept over a restart, and the own analysis from the menu.
#include "Ze40Fixture.h"

#include "shell/start/SInit.h"
#include "support/TestSupport.h"
#include "ze40/F_ZGlobalA.h"
#include "ze40/F_ZHist.h"
#include "ze40/F_ZStatTab.h"
#include "ze40/F_ZVlastni.h"
#include "ze40/ZStatistics.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace
{

class Ze40Statistics : public Ze40Test
{
protected:
    /// A started game with 300 generated draws and a period over all of them.
    void StartWithDraws()
    {
        ASSERT_TRUE(Start());
        Store(GenerateZe40History(300));
        Settings->D1Z = QStringLiteral("01.01.2015");
        Settings->D2Z = QStringLiteral("31.12.2026");
        Settings->ZmenaZ = 1;
    }
};

TEST_F(Ze40Statistics, GlobalAnalysisFromTheMenuShowsItsResultsOnTheStatistikaPage)
{
    StartWithDraws();
    EXPECT_TRUE(Ze40->PageControl1->isTabEnabled(2));
    EXPECT_TRUE(Ze40->Globkn1->isEnabled());
    EXPECT_TRUE(Ze40->Run1->isEnabled());
    Prompts().modalScripts.push_back([](QWidget* w) {
        auto* g = qobject_cast<TZGlobal*>(w);
        EXPECT_TRUE(g);
        if (g) {
            g->CheckBox1->setChecked(true);
            g->CheckBox11->setChecked(true);
            g->Button2Click();
        }
        return mrOk;
    });
    Ze40->Globkn1Click();
    ASSERT_EQ(Prompts().modalRuns.size(), 1u);
    EXPECT_TRUE(Prompts().texts().isEmpty()) << Prompts().texts().join('|').toStdString();
    EXPECT_EQ(Settings->DniZ, 300);
    EXPECT_TRUE(QFile::exists(ProgramFile(NumberStatsFileZ)));
    EXPECT_TRUE(QFile::exists(ProgramFile(PairStatsFileZ)));
    EXPECT_EQ(Settings->Od[1], Settings->D1Z);
    EXPECT_EQ(Settings->Do[9], Settings->D2Z);
    // "Automaticky po výpočtu zobrazit výsledky" is ticked at start: the Statistika page shows.
    EXPECT_EQ(Ze40->PageIndex(), 2);

    TZStatistika* t = Ze40->Statistika;
    t->ComboBox2->setCurrentIndex(0);
    t->ComboBox2Change();
    t->Button1Click();
    EXPECT_EQ(t->StringGrid1->rowCount(), 40);

    // The panel's kind comes back after a restart.
    Stop();
    ASSERT_TRUE(Start());
    EXPECT_EQ(Ze40->Statistika->ComboBox2->currentIndex(), 0);
}

TEST_F(Ze40Statistics, OwnAnalysisFromTheMenuComputesOverThePeriod)
{
    StartWithDraws();
    int rows = -1;
    Prompts().modalScripts.push_back([&](QWidget* w) {
        auto* v = qobject_cast<TZVlastni*>(w);
        EXPECT_TRUE(v);
        if (v) {
            v->Edits[0]->setText(QStringLiteral("7"));
            v->Edits[1]->setText(QStringLiteral("21"));
            v->Button2Click();
            rows = v->ChosenCount();
        }
        return mrCancel;
    });
    Ze40->Run1Click();
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(ZVlastni, nullptr);
}

TEST_F(Ze40Statistics, NonWinningTicketsFromTheMenu)
{
    StartWithDraws();
    EXPECT_TRUE(Ze40->Nevhernszenka1->isEnabled());
    size_t found = 0;
    Prompts().modalScripts.push_back([&](QWidget* w) {
        auto* h = qobject_cast<TZHist*>(w);
        EXPECT_TRUE(h);
        if (h) {
            h->ComboBox1->setCurrentIndex(1); // 10
            h->Button1Click();
            found = h->Tickets().size();
        }
        return mrCancel;
    });
    Ze40->Nevhernszenka1Click();
    EXPECT_EQ(found, 10u);
    EXPECT_TRUE(QFile::exists(ProgramFile(NonWinningFileZ)));
}

} // namespace
