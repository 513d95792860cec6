// The ticket print of every game on a machine without a printer: the PDF is offered before the
// first ticket; declined, nothing is printed and the marks stay; taken, one file holds the run's
// tickets and their bets lose the mark.
#include "common/GameTables.h"
#include "platform/ProgramFolder.h"
#include "platform/Report.h"
#include "platform/Table.h"
#include "reports/F_SptkT.h"
#include "st10/TicketPrint.h"
#include "support/TestSupport.h"

#include <QDate>
#include <QFile>
#include <QPrinterInfo>

#include <gtest/gtest.h>

#include <functional>

namespace
{
// One game's print run: its bet table layout and a print call that returns the number of tickets
// it printed. The test expects 0 when the PDF is declined and 2 when it is taken.
struct TicketGame {
    GameId game;
    const char* name;
    const TableLayout& (*layout)();
    std::function<int(TTable&)> print;
    QStringList asked; // the questions of a run of two tickets after the PDF was taken
};

// Šťastných 10 asks nothing after the PDF offer. Both lotto games ask LottoNextTicketQuestion once
// per ticket, so a run of two tickets asks it twice.
std::vector<TicketGame> TicketGames()
{
    const QString next = LottoNextTicketQuestion;
    return {
        { GameId::St10, "Šťastných 10", St10BetTableLayout, [](TTable& b) { return PrintMarkedBets(b, {}); }, {} },
        { GameId::Sportka, "Sportka", SportkaBetTableLayout,
            [](TTable& b) { return PrintMarkedLottoBets(GameId::Sportka, b, {}); }, { next, next } },
        { GameId::Ze40, "5 ze 40", Ze40BetTableLayout,
            [](TTable& b) { return PrintMarkedLottoBets(GameId::Ze40, b, {}); }, { next, next } },
    };
}

// Two marked bets of different dates: two tickets.
void AddMarkedBets(GameId game, TTable& bets)
{
    // Bet 1 is dated 6 Dec and bet 2 is dated 13 Dec, one week apart. Its numbers are k + i, so
    // bet 1 holds 1..6 and bet 2 holds 2..7 (5 ze 40 uses five numbers).
    for (int i = 0; i < 2; ++i) {
        bets.Append();
        bets.FieldByName("Jmeno").SetAsString("Jana");
        bets.FieldByName("Cislo").SetAsInteger(i + 1);
        bets.FieldByName("Datum").SetAsDate(QDate(2026, 12, 6 + 7 * i));
        for (int k = 1; k <= (game == GameId::Ze40 ? 5 : 6); ++k)
            bets.FieldByName(QStringLiteral("C%1").arg(k)).SetAsInteger(k + i);
        bets.FieldByName("Sazka").SetAsString("H 10");
        bets.FieldByName("Losovat").SetAsInteger(1);
        bets.FieldByName("Sance").SetAsString("N");
        // Tisk "A" marks the bet for printing; the test expects it to read "N" once a run has
        // printed it.
        bets.FieldByName("Tisk").SetAsString("A");
        // The Šťastných 10 table has Opakovat where the lotto tables have System, which is set to
        // the count of numbers filled.
        if (game == GameId::St10)
            bets.FieldByName("Opakovat").SetAsInteger(1);
        else
            bets.FieldByName("System").SetAsInteger(game == GameId::Ze40 ? 5 : 6);
        bets.Post();
    }
}

// Reads Tisk of every record in table order, which leaves the cursor at Eof.
QStringList Marks(TTable& bets)
{
    QStringList marks;
    for (bets.First(); !bets.Eof(); bets.Next())
        marks << bets.FieldByName("Tisk").AsString();
    return marks;
}
} // namespace

TEST(TicketRun, WithoutAPrinterEveryGameOffersOnePdfBeforeTheFirstTicket)
{
    // With a printer installed the run prints to it and never offers the PDF, so there is nothing
    // to test.
    if (ReportPrinterInstalled())
        GTEST_SKIP() << "a printer is installed";
    for (const TicketGame& g : TicketGames()) {
        const QString table = ProgramFile(g.layout().file);
        CreateTableFile(table, g.layout());
        TTable bets;
        bets.SetTableName(table);
        bets.Open();
        AddMarkedBets(g.game, bets);

        // Clearing the messages makes texts() hold only this run's prompts. mrNo declines the PDF
        // offer, so nothing prints and both marks stay "A".
        Prompts().messages.clear();
        Prompts().answers = { mrNo };
        EXPECT_EQ(g.print(bets), 0) << g.name;
        EXPECT_EQ(Prompts().texts(), QStringList { NoPrinterText }) << g.name;
        EXPECT_EQ(Marks(bets), QStringList({ "A", "A" })) << g.name;

        const QString pdf = TestHome() + QStringLiteral("/tikety-") + QString::number(int(g.game));
        Prompts().messages.clear();
        // The first yes takes the PDF offer and the next two answer the lotto games' next-ticket
        // questions; Šťastných 10 uses only the first. The file name has no extension, and the
        // test expects ".pdf" to be added.
        Prompts().answers = { mrYes, mrYes, mrYes };
        Prompts().files = { pdf };
        EXPECT_EQ(g.print(bets), 2) << g.name;
        EXPECT_EQ(Prompts().texts(), QStringList { NoPrinterText } + g.asked) << g.name;
        EXPECT_EQ(Marks(bets), QStringList({ "N", "N" })) << g.name;
        QFile file(pdf + QStringLiteral(".pdf"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << g.name;
        const QByteArray bytes = file.readAll();
        EXPECT_TRUE(bytes.startsWith("%PDF")) << g.name;
        // Counting page objects shows that one file holds both tickets, one page each.
        EXPECT_EQ(bytes.count("/Type /Page\n"), 2) << g.name << ": one page per ticket";
        // Closing the table lets the next game create and open its own table file.
        bets.Close();
    }
}
