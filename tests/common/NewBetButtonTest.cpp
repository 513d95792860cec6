// "Nová &Sázka" and Insert for the player "Počítač", game by game.
#include "BetFixture.h"

#include "common/Bets.h"
#include "shell/bets/BetsTab.h"
#include "support/FakeGame.h"
#include "support/TestSupport.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

namespace
{
class NewBetButton : public BetTablesTest
{
};

TEST_F(NewBetButton, TheComputerPlayerReachesTheBetDialogOnlyInTheColumnGames)
{
    // Šťastných 10 keeps the computer out of its dialog; the column games' dialog refuses it itself.
    const struct {
        GameId game;
        bool opens;
    } cases[] = { { GameId::St10, false }, { GameId::Sportka, true }, { GameId::Ze40, true } };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.game));
        open(c.game);
        player(ComputerPlayerName, 100, 100);
        player(QStringLiteral("Jana"), 100, 100);
        FakeGame game(c.game);
        QWidget page;
        TBetsTab tab(c.game, &game, &page, players, bets);
        int opened = 0;
        tab.OpenBetDialog = [&](bool) { ++opened; };
        game.CurrentPlayer = ComputerPlayerName;
        tab.FillPlayerList();
        tab.ComboBox5Change();
        ASSERT_EQ(tab.ChosenPlayer(), ComputerPlayerName);
        EXPECT_EQ(tab.Button4->isEnabled(), c.opens);
        tab.Button4Click();
        QTest::keyClick(tab.RxDBGrid2, Qt::Key_Insert);
        EXPECT_EQ(opened, c.opens ? 2 : 0);

        // Another player bets in every game.
        tab.ComboBox5->setCurrentIndex(tab.ComboBox5->findText(QStringLiteral("Jana")));
        tab.ComboBox5Change();
        EXPECT_TRUE(tab.Button4->isEnabled());
    }
}
} // namespace
