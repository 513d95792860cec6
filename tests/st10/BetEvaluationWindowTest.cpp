/*
 * Checks the St10 bet evaluation window and its entry points: the menu recalculation, open bets
 * after new draws, the win chart, a run with no player, a full disk, and the window's caption
 * colours. SetUp stores a prize of 50 for two of two, a player Eva holding 1000, two draw days in
 * a row whose numbers are 1 to 20, and one unevaluated bet on 1 and 2 with stake "H 20" and
 * Losovat 2. stav and betPocet read Eva's balance and the bet's Pocet back, unfiltering the bets
 * first so the bet is found.
 */
#include "St10Fixture.h"

#include "platform/Furniture.h"
#include "shell/bets/F_Vyhra.h"
#include "shell/charts/F_Grafy.h"
#include "shell/start/SInit.h"
#include "st10/WinEvaluation.h"
#include "support/FileSizeLimit.h"
#include "support/MenuCommand.h"
#include "support/Pixels.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>

namespace
{

class BetEvaluationWindow : public St10Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Start());
        Settings->Sance = 10;
        StorePrize(2, 2, 50);
        TTable& p = DataM->Hraci;
        p.Append();
        p.FieldByName("Jmeno").SetAsString("Eva");
        p.FieldByName("FondP").SetAsInteger(1000);
        p.FieldByName("Stav").SetAsInteger(1000);
        p.FieldByName("FondF").SetAsInteger(0);
        p.FieldByName("StavF").SetAsInteger(0);
        p.Post();
        StoredDraw d;
        d.date = day;
        for (int i = 0; i < 20; ++i)
            d.numbers[size_t(i)] = i + 1;
        StoreDraws({ d, StoredDraw { day.addDays(1), d.numbers, 0 } });
        TTable& b = DataM->Sazky;
        b.Append();
        b.FieldByName("Jmeno").SetAsString("Eva");
        b.FieldByName("Cislo").SetAsInteger(1);
        b.FieldByName("Datum").SetAsDate(day);
        b.FieldByName("C1").SetAsInteger(1);
        b.FieldByName("C2").SetAsInteger(2);
        b.FieldByName("Sazka").SetAsString("H 20");
        b.FieldByName("Opakovat").SetAsInteger(1);
        b.FieldByName("Losovat").SetAsInteger(2);
        b.FieldByName("Sance").SetAsString("N");
        b.FieldByName("Projeto").SetAsBoolean(false);
        b.Post();
        Prompts().messages.clear();
    }
    int64_t stav()
    {
        DataM->Hraci.Locate("Jmeno", QString("Eva"));
        return DataM->Hraci.FieldByName("Stav").AsLargeInt();
    }
    int betPocet()
    {
        DataM->Sazky.SetFiltered(false);
        DataM->Sazky.Locate("Jmeno;Cislo", { QString("Eva"), 1 });
        return DataM->Sazky.FieldByName("Pocet").AsInteger();
    }
    const QDate day { 2024, 5, 6 };
};

// New draws whose wins cannot be written (the disk is full) book nothing, and the message names
// the command that books them; once the disk has room again, that command books the days.
TEST_F(BetEvaluationWindow, TheCommandAFailedWriteNamesBooksTheDaysLeftOut)
{
    {
        // The size limit lives only inside this block, so every write of the evaluation fails and
        // the later command runs with room again.
        FileSizeLimit diskFull(0);
        RunSt10BetEvaluation(EvaluationMode::OpenBets);
    }
    EXPECT_EQ(stav(), 1000);
    EXPECT_EQ(betPocet(), 0);
    ASSERT_EQ(Prompts().messages.size(), 1u);
    const QString text = Prompts().messages[0].text;
    EXPECT_TRUE(text.startsWith(EvaluationWriteFailedText + "\rEva: ")) << text.toStdString();
    EXPECT_TRUE(text.contains(RecalculateWinsMenuPath)) << text.toStdString();

    // The command is found by the menu path the message names, so the test proves the message
    // points to a working command.
    QAction* command = MenuCommand(*ST10, RecalculateWinsMenuPath);
    ASSERT_TRUE(command);
    command->trigger();
    // Two draw days at 50 times the 20 of the bet, less two stakes of 20: 1000 + 2000 − 40 = 2960.
    EXPECT_EQ(stav(), 1000 + 2 * 50 * 20 - 2 * 20);
    EXPECT_EQ(betPocet(), 2);
    // Booking the days left out adds no second message.
    EXPECT_EQ(Prompts().messages.size(), 1u) << Prompts().texts().join('|').toStdString();
}

TEST_F(BetEvaluationWindow, TheMenuRecalculatesEveryPlayerAndTheWindowGoes)
{
    // Triggering the menu action directly runs the recalculation for every player.
    ST10->Pepotatvhry1->trigger();
    EXPECT_EQ(stav(), 1000 + 2 * 50 * 20 - 2 * 20);
    EXPECT_EQ(FVyhra, nullptr) << "the progress window closes itself";
    EXPECT_TRUE(Prompts().texts().isEmpty());
    EXPECT_EQ(ST10->GameStatusBar()->panelText(0), "Šťastných 10");
}

TEST_F(BetEvaluationWindow, TheWinChartOpensWithTheEvaluationsData)
{
    DataM->Hraci.Locate("Jmeno", QString("Eva"));
    bool shown = false;
    // The script checks the chart shows wins with the cash series offered and no fictive bet, then
    // tests the progress window.
    Prompts().modalScripts.push_back([&](QWidget* w) {
        auto* chart = qobject_cast<TGrafy*>(w);
        EXPECT_TRUE(chart);
        if (chart) {
            shown = chart->shown() == TGrafy::Shown::Win;
            EXPECT_TRUE(chart->CheckBox2->isChecked()) << "the cash series is offered";
            EXPECT_FALSE(chart->CheckBox3->isEnabled()) << "no fictive bet";
        }
        // Losing activation to the chart brings the progress window back in front.
        EXPECT_TRUE(FVyhra);
        if (FVyhra) {
            FVyhra->hide();
            // Hiding the progress window and sending an activation change must bring it back while
            // the chart is open.
            QEvent deactivated(QEvent::ActivationChange);
            QCoreApplication::sendEvent(FVyhra, &deactivated);
            EXPECT_TRUE(FVyhra->isVisible());
        }
        return int(mrCancel);
    });
    RunSt10BetEvaluation(EvaluationMode::WinChart);
    EXPECT_TRUE(shown);
    EXPECT_EQ(stav(), 1000) << "the chart books nothing";
}

TEST_F(BetEvaluationWindow, OpenBetsAfterNewDrawsAndTheShortChartMessage)
{
    RunSt10BetEvaluation(EvaluationMode::OpenBets);
    // Open bets add the two wins, 1000 + 2000, without taking off the stakes.
    EXPECT_EQ(stav(), 1000 + 2 * 50 * 20);
    // The Sázky tab keeps the bets narrowed to its chosen player.
    DataM->Sazky.SetFiltered(false);
    ASSERT_TRUE(DataM->Sazky.Locate("Jmeno;Cislo", { QString("Eva"), 1 }));
    DataM->Sazky.Edit();
    DataM->Sazky.FieldByName("Losovat").SetAsInteger(1);
    DataM->Sazky.Post();
    DataM->Hraci.Locate("Jmeno", QString("Eva"));
    RunSt10BetEvaluation(EvaluationMode::WinChart);
    EXPECT_EQ(Prompts().texts(), QStringList { WinChartTooShortText });
}

// A request with no player walks nothing and opens no window, but the Sázky tab is refreshed.
TEST_F(BetEvaluationWindow, WithoutAPlayerOnlyTheBetsTabIsRefreshed)
{
    DataM->Hraci.First();
    DataM->Hraci.Delete();
    ASSERT_TRUE(DataM->Hraci.IsEmpty());
    // The registered St10 source is wrapped so each call counts its refreshBetsTab while still
    // calling the original refresh; it is put back at the end.
    auto& registered = BetEvaluationSources[static_cast<int>(GameId::St10)];
    const auto original = registered;
    int refreshed = 0;
    registered = [original, &refreshed] {
        BetEvaluationSource s = original();
        s.refreshBetsTab = [&refreshed, refresh = s.refreshBetsTab] {
            ++refreshed;
            if (refresh)
                refresh();
        };
        return s;
    };
    for (EvaluationMode mode :
        { EvaluationMode::AllPlayers, EvaluationMode::CurrentPlayer, EvaluationMode::OpenBets }) {
        refreshed = 0;
        // With no player, each of the three modes returns false, refreshes the bets tab once and
        // leaves no window.
        EXPECT_FALSE(RunBetEvaluation(GameId::St10, mode, QString()));
        EXPECT_EQ(refreshed, 1);
        EXPECT_EQ(FVyhra, nullptr);
    }
    EXPECT_TRUE(Prompts().texts().isEmpty());
    registered = original;
}

TEST_F(BetEvaluationWindow, StaysBehindWhenDeactivatedWithoutTheChart)
{
    // Without a chart, an activation change leaves the hidden window hidden.
    TFVyhra w(GameId::St10);
    w.hide();
    QEvent deactivated(QEvent::ActivationChange);
    QCoreApplication::sendEvent(&w, &deactivated);
    EXPECT_FALSE(w.isVisible());
}

// The caption is painted in yellow on the game's colour; other captions keep white text.
TEST_F(BetEvaluationWindow, CaptionTextIsYellow)
{
    const auto hasTextIn = [](TMSOfficeCaption& c, const QColor& colour) {
        // The caption is resized to width 320 and its preferred height so its text is painted
        // before colours are sampled.
        c.resize(320, c.sizeHint().height());
        return PaintsColour(c, colour);
    };
    // Each of the three games gets its own caption colour but the same yellow text and no white.
    for (GameId game : { GameId::St10, GameId::Sportka, GameId::Ze40 }) {
        TFVyhra w(game);
        EXPECT_EQ(w.MSOfficeCaption1->colour(), Game(game).captionColour);
        EXPECT_TRUE(hasTextIn(*w.MSOfficeCaption1, ToQColor(clYellow)));
        EXPECT_FALSE(hasTextIn(*w.MSOfficeCaption1, Qt::white));
    }
    TMSOfficeCaption plain;
    plain.setCaption(QStringLiteral("Statistika"));
    EXPECT_TRUE(hasTextIn(plain, Qt::white));
    EXPECT_FALSE(hasTextIn(plain, ToQColor(clYellow)));
}

} // namespace
