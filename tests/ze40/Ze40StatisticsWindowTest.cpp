// The statistics of the 5 ze 40 window: the global analysis from the menu, its results on the
// Statistika page, the panels kept over a restart, and the own analysis from the menu.
#include "Ze40Fixture.h"

#include "platform/Errors.h"
#include "shell/game/DrawDataTab.h"
#include "shell/start/SInit.h"
#include "support/CacheSpoilCases.h"
#include "support/TestSupport.h"
#include "ze40/F_ZGlobalA.h"
#include "ze40/F_ZHist.h"
#include "ze40/F_ZStatTab.h"
#include "ze40/F_ZVlastni.h"
#include "ze40/ZDrawCache.h"
#include "ze40/ZStatistics.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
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
    /// A started game whose draw cache cannot be made as the case says, marked stale; with draws
    /// the Data tab shows 2024.
    void StartSpoiled(const CacheSpoilCase& c)
    {
        if (c.draws) {
            StartWithDraws();
            ShowYear2024();
            ASSERT_TRUE(QDir().mkpath(ProgramFile(DrawDataFileZ)));
        } else {
            ASSERT_TRUE(Start());
            Settings->D1Z = QStringLiteral("01.01.2015");
            Settings->D2Z = QStringLiteral("31.12.2026");
        }
        Settings->ZmenaZ = 1;
        Prompts() = ScriptedPrompter();
    }
    /// Ends the game of a case and what the case spoiled.
    void StopSpoiled()
    {
        Stop();
        QDir(ProgramFile(DrawDataFileZ)).removeRecursively();
        QFile::remove(ProgramFile(QString::fromLatin1(Game(GameId::Ze40).drawTable)));
    }
    /// The Data tab on the year 2024; the draws it shows.
    int ShowYear2024()
    {
        Ze40->DataFilter();
        QComboBox* years = Ze40->DataTab->ComboBox1;
        years->setCurrentIndex(years->findText("2024"));
        Ze40->ComboBox1Change();
        return DataZ->Data.RecordCount();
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

// The rebuilt cache filters the draws to the period and the closing window unfilters them: the
// Data tab's year applies again afterwards.
TEST_F(Ze40Statistics, GlobalAnalysisGivesTheDataTabItsYearBack)
{
    StartWithDraws();
    const int in2024 = ShowYear2024();
    ASSERT_GT(in2024, 0);
    ASSERT_LT(in2024, 300);
    Prompts().modalScripts.push_back([](QWidget* w) {
        if (auto* g = qobject_cast<TZGlobal*>(w)) {
            g->CheckBox1->setChecked(true);
            g->Button2Click();
        }
        return mrOk;
    });
    Ze40->Globkn1Click();
    EXPECT_TRUE(QFile::exists(ProgramFile(NumberStatsFileZ)));
    EXPECT_EQ(Ze40->DataTab->ComboBox1->currentText(), "2024");
    EXPECT_EQ(DataZ->Data.RecordCount(), in2024);
}

// However many boxes are ticked, a run whose draw cache cannot be made says so once, hands no
// results over, stamps nothing and stays open; the Data tab keeps its year meanwhile.
TEST_F(Ze40Statistics, GlobalAnalysisWithoutItsCacheStopsWithOneMessage)
{
    for (const CacheSpoilCase& c : CacheSpoilCases(NoDrawsForCacheMessageZ)) {
        SCOPED_TRACE(c.name);
        StartSpoiled(c);
        const int rows = DataZ->Data.RecordCount();
        const int page = Ze40->PageIndex();
        const GlobalRunEnd end = RunGlobalOnceFromMenu<TZGlobal>([] { Ze40->Globkn1Click(); },
            [](TZGlobal& g) {
                return std::vector<QCheckBox*> { g.CheckBox1, g.CheckBox11, g.CheckBox12, g.CheckBox6, g.CheckBox7 };
            },
            [] { return DataZ->Data.RecordCount(); });
        ExpectOneMessage(c);
        EXPECT_TRUE(end.open);
        EXPECT_EQ(end.rows, rows);
        EXPECT_TRUE(end.firstTicked);
        EXPECT_EQ(Ze40->PageIndex(), page);
        EXPECT_TRUE(Settings->Od[1].isEmpty());
        EXPECT_FALSE(QFile::exists(ProgramFile(NumberStatsFileZ)));
        StopSpoiled();
    }
}

// A search whose draw cache cannot be made ends with one message and gives the window back.
TEST_F(Ze40Statistics, TicketSearchWithoutItsCacheEndsWithOneMessage)
{
    for (const CacheSpoilCase& c : CacheSpoilCases(NoDrawsForCacheMessageZ)) {
        SCOPED_TRACE(c.name);
        StartSpoiled(c);
        const SearchEnd end = SearchOnceFromMenu<TZHist>([] { Ze40->Nevhernszenka1Click(); });
        ExpectOneMessage(c);
        EXPECT_FALSE(end.searching);
        EXPECT_TRUE(end.usable);
        EXPECT_TRUE(end.closed);
        StopSpoiled();
    }
}

} // namespace
