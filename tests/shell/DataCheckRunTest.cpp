#include "shell/game/DataCheckRun.h"
#include "GameTablesFixture.h"
#include "common/DrawShape.h"
#include "platform/Errors.h"
#include "platform/Prompter.h"
#include "support/FakeGame.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
// One draw day: every number of the game's required draws in order (the first two swapped when
// asked), the last one left empty when asked; Sportka's draw II stays away.
void appendDay(TTable& t, GameId g, const QDate& d, bool swapped, bool blank)
{
    t.Append();
    t.FieldByName("Datum").SetAsDate(d);
    for (const DrawPart& p : DrawParts(g)) {
        int sum = 0;
        for (int i = 0; i < p.count && !p.optional; ++i) {
            const int n = swapped && i < 2 ? 2 - i : i + 1;
            sum += n;
            if (!(blank && i == p.count - 1))
                t.FieldByName(p.numberField(i)).SetAsInteger(n);
        }
        if (p.additional && !p.optional)
            t.FieldByName(QStringLiteral("C%1").arg(p.additional)).SetAsInteger(p.count + 1);
        t.FieldByName(p.sumField).SetAsInteger(sum);
    }
    t.Post();
}

QString readLog(GameId g)
{
    QFile f(ProgramFile(QString::fromUtf8(Game(g).dataCheckLog)));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}
} // namespace

// The menu run of every game: what "Ne" shows, how an empty number field ends the check, and the
// filter the draws are left with.
TEST(DataCheckRun, AnswerEmptyNumberAndFilterOfEachGame)
{
    const QString ended
        = QStringLiteral("přerušena chybou, žádná oprava nebyla uložena: tah ze dne 9.1.2000 má prázdné číslo");
    struct Case {
        GameId game;
        int answer;
        bool viewer; // the log is shown
        QString logLine; // in the log of this run; empty: the check did not run
        bool repaired; // the older draw's numbers were put in order
        bool filtered; // the draws' filter at the end
    } cases[] = {
        { GameId::St10, mrNo, true, {}, false, true },
        { GameId::Sportka, mrNo, true, {}, false, true },
        { GameId::Ze40, mrNo, false, {}, false, true },
        { GameId::St10, mrYes, true, ended, false, true },
        { GameId::Sportka, mrYes, true, QStringLiteral("\r\nChyba dat 9.1.2000\r\nOprava dat 2.1.2000\r\n"), true,
            false },
        { GameId::Ze40, mrYes, true, ended, false, false },
    };
    const QString oldRun = QStringLiteral(".\r\nStarý běh\r\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(GameName(c.game).toStdString() + (c.answer == mrYes ? " Ano" : " Ne"));
        FakeGame game(c.game);
        auto draws = MakeDrawTable(c.game);
        draws->EmptyTable(); // the table of the game's earlier case
        appendDay(*draws, c.game, QDate(2000, 1, 2), true, false);
        appendDay(*draws, c.game, QDate(2000, 1, 9), false, true);
        draws->SetFilter(QStringLiteral("(Datum >= 1.1.2000) and (Datum <= 31.12.2000)"));
        draws->SetFiltered(true);
        const QString log = ProgramFile(QString::fromUtf8(Game(c.game).dataCheckLog));
        QFile::remove(log);
        {
            QFile f(log);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(oldRun.toUtf8());
        }
        Prompts() = ScriptedPrompter();
        Prompts().answers = { c.answer };

        RunDrawDataCheck(c.game, *draws, &game.statusBar, nullptr, {});

        EXPECT_EQ(Prompts().modalRuns.size(), c.viewer ? 1u : 0u);
        const QString text = readLog(c.game);
        if (c.logLine.isEmpty())
            EXPECT_EQ(text, oldRun) << "nothing was checked";
        else
            EXPECT_TRUE(text.contains(c.logLine)) << text.toStdString();
        EXPECT_EQ(draws->Filtered(), c.filtered);
        draws->SetFiltered(false);
        ASSERT_TRUE(draws->Locate("Datum", QDate(2000, 1, 2)));
        EXPECT_EQ(draws->FieldByName("C1").AsInteger(), c.repaired ? 1 : 2);
        draws->Close();
    }
}

// A log that cannot be written (a folder in its place) is told once, nothing is shown of it, and
// the window that the check blocked is given back with its draws.
TEST(DataCheckRun, ALogThatCannotBeWrittenIsToldOnceAndTheWindowIsGivenBack)
{
    for (GameId g : { GameId::St10, GameId::Sportka, GameId::Ze40 }) {
        SCOPED_TRACE(GameName(g).toStdString());
        FakeGame game(g);
        auto draws = MakeDrawTable(g);
        draws->EmptyTable();
        appendDay(*draws, g, QDate(2000, 1, 2), true, false);
        ASSERT_TRUE(QDir().mkpath(ProgramFile(QString::fromUtf8(Game(g).dataCheckLog))));
        Prompts() = ScriptedPrompter();
        Prompts().answers = { mrYes };
        std::vector<bool> busy;
        Guarded([&] { RunDrawDataCheck(g, *draws, &game.statusBar, nullptr, [&](bool on) { busy.push_back(on); }); });
        // The question, then the one error.
        const auto errors = std::count_if(Prompts().messages.begin(), Prompts().messages.end(),
            [](const ScriptedPrompter::Message& m) { return m.type == MsgType::Error; });
        EXPECT_EQ(Prompts().texts().size(), 2) << Prompts().texts().join('|').toStdString();
        EXPECT_EQ(errors, 1);
        EXPECT_TRUE(Prompts().modalRuns.empty());
        EXPECT_EQ(busy, (std::vector<bool> { true, false }));
        EXPECT_FALSE(draws->ControlsDisabled());
        draws->Close();
    }
}
