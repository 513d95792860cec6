/*
 * Fill the started game's tables for tests: valid random draws, runs of daily dates, prize rows,
 * and a scripted answer for the row-bet dialog. RandomDraw makes one draw, DailyDraws chains it
 * over dates from one seeded generator, and StoreDraws appends the result to the draw table inside
 * one transaction. StorePrize appends to the prize table. ScriptRowBetDialog only queues a
 * callback, which the prompt support runs in place of the next modal dialog.
 */
#include "St10Fixture.h"
#include "st10/F_nSazka.h"
#include "support/TestSupport.h"

#include "platform/ProgramFolder.h"

#include <algorithm>
#include <numeric>

StoredDraw RandomDraw(const QDate& date, std::mt19937& rng)
{
    std::array<int, 80> all {};
    std::iota(all.begin(), all.end(), 1);
    // Shuffling all of 1..80 and keeping the first 20 gives distinct numbers; they are then sorted
    // ascending.
    std::shuffle(all.begin(), all.end(), rng);
    StoredDraw d;
    d.date = date;
    std::copy_n(all.begin(), 20, d.numbers.begin());
    std::sort(d.numbers.begin(), d.numbers.end());
    d.sum = std::accumulate(d.numbers.begin(), d.numbers.end(), 0);
    return d;
}

void StorePrize(int bet, int hit, int rate)
{
    TTable& t = DataM->Tabulka;
    t.Append();
    t.FieldByName("Vsazeno").SetAsInteger(bet);
    t.FieldByName("Uhodnuto").SetAsInteger(hit);
    t.FieldByName("Sazba").SetAsInteger(rate);
    t.Post();
}

void StoreDraws(const std::vector<StoredDraw>& draws)
{
    TTable& t = Draws();
    // Every append and post below happens while tx is alive.
    Transaction tx;
    for (const StoredDraw& d : draws) {
        t.Append();
        t.FieldByName(QStringLiteral("Datum")).SetAsDate(d.date);
        for (int i = 0; i < 20; ++i)
            t.FieldByName(QStringLiteral("C%1").arg(i + 1)).SetAsInteger(d.numbers[i]);
        t.FieldByName(QStringLiteral("Suma")).SetAsInteger(d.sum);
        t.Post();
    }
}

std::vector<StoredDraw> DailyDraws(const QDate& first, int n, unsigned seed)
{
    std::mt19937 rng(seed);
    std::vector<StoredDraw> out;
    // The loop ends on the count, not on a date, so skipped Sundays lengthen the span: 7 draws
    // from a Monday before 16.2.1997 end on the following Monday.
    for (QDate d = first; static_cast<int>(out.size()) < n; d = d.addDays(1)) {
        if (d < QDate(1997, 2, 16) && d.dayOfWeek() == Qt::Sunday)
            continue;
        out.push_back(RandomDraw(d, rng));
    }
    return out;
}

void ScriptRowBetDialog(int numbersPerBet, int rows)
{
    Prompts().modalScripts.push_back([numbersPerBet, rows](QWidget* d) {
        auto* dialog = qobject_cast<TnSazka*>(d);
        EXPECT_NE(dialog, nullptr);
        // Returning mrCancel when the widget is not the bet dialog still ends the modal run.
        if (!dialog)
            return int(mrCancel);
        dialog->show();
        EXPECT_EQ(dialog->NumbersPerBet, numbersPerBet);
        EXPECT_EQ(dialog->RowCount, rows);
        // The dialog is confirmed by its button, then mrOk is returned as the modal result.
        dialog->Button1Click();
        return int(mrOk);
    });
}
