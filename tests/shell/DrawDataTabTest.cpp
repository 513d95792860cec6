// The Data tab's Enter: the search by date in the column games, nothing in Šťastných 10.
#include "shell/game/DrawDataTab.h"

#include "support/TestSupport.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace
{
TEST(DrawDataTab, EnterOpensTheSearchWhereItIsThePagesDefault)
{
    const struct {
        GameId game;
        bool searches;
    } cases[] = { { GameId::St10, false }, { GameId::Sportka, true }, { GameId::Ze40, true } };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.game));
        TDrawDataTab tab(c.game, { { { QStringLiteral("Datum"), QStringLiteral("Datum"), 80 } } });
        tab.show();
        int searches = 0;
        QObject::connect(tab.Button9, &QPushButton::clicked, [&] { ++searches; });
        // Enter in the draw grid and in the filter list, which take no Enter themselves.
        QTest::keyClick(tab.RxDBGrid1, Qt::Key_Return);
        QTest::keyClick(tab.ComboBox1, Qt::Key_Enter);
        EXPECT_EQ(searches, c.searches ? 2 : 0);
    }
}
} // namespace
