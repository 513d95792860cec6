/*
 * Prices and books a Šťastných 10 bet and reproduces one from its record. ReadBetNumbers and
 * IsValidBetRow check the edited numbers, and St10BetRecord turns them into booked fields.
 * RepeatBet reads the stored values back into dialog ticks, which TickedDrawDays and
 * TickedRepetitions sum again. BetWinsOverview scores a booked bet against the draw table, day by
 * day.
 */
#include "st10/BetLogic.h"

#include "common/BetEvaluation.h"
#include "common/GameTables.h"
#include "platform/Dates.h"

#include <algorithm>

QStringList StakeListItems()
{
    QStringList s;
    for (int i = 1; i <= 20; ++i) {
        const int v = i * 5;
        // The padding depends on the number's width: 5 blanks after one digit, 3 after two and 1
        // after three, so 5 gives "5     Kč" and 100 gives "100 Kč".
        s << QString::number(v) + QString(v < 10 ? 5 : v < 100 ? 3 : 1, QLatin1Char(' ')) + QStringLiteral("Kč");
    }
    return s;
}

int64_t BetPrice(const BetInputs& in, bool rowMode)
{
    // Row mode multiplies by the rows and leaves Šance out, while a single bet ignores rowCount
    // and adds sanceCost. For example, stake 10, 2 days and 3 repetitions give 60, so 240 for 4
    // rows.
    const int64_t base = in.stake * in.drawDays * in.repetitions;
    return rowMode ? base * in.rowCount : base + in.sanceCost;
}

QString PriceCaption(const BetInputs& in, const PrizeMatrix& prizes)
{
    // The caption's price multiplies by rowCount and adds sanceCost in either mode.
    const int64_t price = in.stake * in.drawDays * in.repetitions * in.rowCount + in.sanceCost;
    const QString head = QStringLiteral("Nová sázka: cena %1 Kč, ").arg(price);
    const int n = in.numbersPerBet;
    // A count outside 1..10 has no prize row, so only the Šance win is shown, with multiple 0.
    if (n <= 0 || n > 10)
        return head + QStringLiteral("výhra %1 Kč, 0 x").arg(in.sanceWin);
    const int64_t s = prizes[size_t(n)][size_t(n)];
    // This is the win when all n numbers hit. For example, stake 5, 1 day, 2 repetitions, 1 row
    // and prizes[n][n] = 100 give 1000 plus the Šance win, and a multiple of 200.
    const int64_t win = in.stake * in.drawDays * in.repetitions * in.rowCount * s + in.sanceWin;
    const int64_t multiple = in.repetitions * s;
    const int64_t cap = n == 10 ? WinCapTen : WinCap;
    // Above the cap (the ten-number cap for n = 10), the fixed maximum text replaces the computed
    // win; the multiple is still shown.
    if (win > cap)
        return head
            + QStringLiteral("výhra max. %1 Kč, %2 x")
                  .arg(n == 10 ? QStringLiteral("40.000.000") : QStringLiteral("20.000.000"))
                  .arg(multiple);
    return head + QStringLiteral("výhra %1 Kč, %2 x").arg(win).arg(multiple);
}

ReadNumbers ReadBetNumbers(const std::array<QString, 10>& texts)
{
    ReadNumbers r;
    bool counting = true;
    for (size_t i = 0; i < texts.size(); ++i) {
        bool ok = false;
        const int v = texts[i].trimmed().toInt(&ok);
        if (ok && v >= 0 && v <= 255)
            r.numbers[i] = uint8_t(v);
        // Counting stops for good at the first empty or unreadable edit, although later readable
        // values are still stored: "5", "12", "", "7" give 5, 12, 0, 7 with count 2.
        if (!ok || texts[i].trimmed().isEmpty())
            counting = false;
        if (counting)
            ++r.count;
    }
    return r;
}

bool IsValidBetRow(const BetNumbers& numbers)
{
    int count = 0;
    // Only the numbers before the first 0 form the row; anything after it is ignored.
    while (count < 10 && numbers[size_t(count)] != 0)
        ++count;
    if (count == 0)
        return false;
    for (int i = 0; i < count; ++i) {
        if (numbers[size_t(i)] > 80)
            return false;
        for (int j = i + 1; j < count; ++j)
            if (numbers[size_t(i)] == numbers[size_t(j)])
                return false;
    }
    return true;
}

BetFields St10BetRecord(
    const BetNumbers& numbers, const QDate& date, const BetInputs& in, bool fictive, bool sance, bool rowMode)
{
    BetFields f;
    f.emplace_back(QStringLiteral("Datum"), date);
    for (int i = 0; i < 10; ++i) {
        const uint8_t n = numbers[size_t(i)];
        f.emplace_back(QStringLiteral("C%1").arg(i + 1), n == 0 ? QVariant() : QVariant(int(n)));
        // A single bet drops the numbers after the first 0 but still writes the C fields up to C10
        // as empty. Row mode writes every slot, with 0 written as empty.
        if (n == 0 && !rowMode) {
            // A single bet keeps the numbers up to the first empty edit.
            for (int j = i + 1; j < 10; ++j)
                f.emplace_back(QStringLiteral("C%1").arg(j + 1), QVariant());
            break;
        }
    }
    const bool withSance = sance && !rowMode;
    // For example, stake 10, 3 days, 2 repetitions and sanceCost 60 give "H 30" (10 + 60 / 3) and
    // a total of 120. With drawDays 0, the Šance share is 0.
    const int64_t perDay = rowMode ? in.stake : in.stake + (in.drawDays > 0 ? in.sanceCost / in.drawDays : 0);
    const int64_t total
        = rowMode ? in.stake * in.repetitions * in.drawDays : in.stake * in.repetitions * in.drawDays + in.sanceCost;
    f.emplace_back(QStringLiteral("Projeto"), false);
    f.emplace_back(QStringLiteral("Opakovat"), qint64(in.repetitions));
    f.emplace_back(QStringLiteral("Losovat"), qint64(in.drawDays));
    f.emplace_back(QStringLiteral("Pocet"), 0);
    f.emplace_back(QStringLiteral("Tisk"), fictive ? QStringLiteral("N") : QStringLiteral("A"));
    f.emplace_back(QStringLiteral("Sance"), withSance ? QStringLiteral("A") : QStringLiteral("N"));
    f.emplace_back(
        QStringLiteral("Sazka"), (fictive ? QStringLiteral("F  ") : QStringLiteral("H ")) + QString::number(perDay));
    // The total is booked negative in the column of the bet's kind, and the other column gets 0.
    f.emplace_back(QStringLiteral("SazkaH"), qint64(fictive ? 0 : -total));
    f.emplace_back(QStringLiteral("SazkaF"), qint64(fictive ? -total : 0));
    f.emplace_back(QStringLiteral("Vyhra"), 0.0);
    f.emplace_back(QStringLiteral("VyhraSance"), 0);
    f.emplace_back(BookedDaysField, 0);
    if (withSance)
        f.emplace_back(SancePriceField, qint64(in.drawDays > 0 ? in.sanceCost / in.drawDays : 0));
    return f;
}

int64_t StakeWithoutSance(const QString& sazka, const QString& sance, int sanceSetting)
{
    // A Sazka whose stake cannot be read gives 0. For example, a stake of 30 with Šance and
    // setting 20 gives 10.
    int64_t s = StakeOfSazka(sazka.left(16)).value_or(0);
    if (sance.contains(QLatin1Char('A')))
        s -= sanceSetting;
    return s;
}

RepeatTicks RepeatBet(int drawDays, int repetitions, const QString& sazka, const QString& sance, int sanceSetting)
{
    RepeatTicks t;
    t.fictive = !IsCashBet(sazka);
    t.sance = sance.contains(QLatin1Char('A'));
    // The stake: the whole number of at most ten characters after the fund mark.
    int64_t s = StakeOfSazka(sazka.left(11)).value_or(0);
    if (t.sance)
        s -= sanceSetting;
    // The stake maps to a list entry by whole fives: 35 or 37 gives index 6 ("35 Kč"). Anything
    // under 5 or over 104 falls back to entry 0.
    t.stakeIndex = (s / 5 > 20 || s / 5 < 1) ? 0 : int(s / 5 - 1);

    // Draw days: 6, 3, 2, 1 from the largest, as the ticket's boxes are read.
    int l = drawDays;
    // The boxes are taken greedily from the largest: 10 ticks 6, 3 and 1, while 5 ticks 3 and 2.
    for (int i = 3; i >= 0; --i)
        if (l >= DrawDayBoxValues[size_t(i)]) {
            t.drawDays[size_t(i)] = true;
            l -= DrawDayBoxValues[size_t(i)];
        }

    // Repetitions: each box when what is left exceeds the threshold of the one after it.
    static constexpr std::array<std::pair<int, int>, 7> steps { { { 6, 54 }, { 5, 34 }, { 4, 19 }, { 3, 9 }, { 2, 4 },
        { 1, 2 }, { 0, 1 } } };
    int v = repetitions;
    // For example, 55 ticks 50 (55 > 54) and then 5 (5 > 4), and 7 ticks 5 and 2. A count of 1
    // ticks nothing, which TickedRepetitions reads back as 1.
    for (const auto& [box, above] : steps)
        if (v > above) {
            t.repetitions[size_t(box)] = true;
            v -= RepetitionBoxValues[size_t(box)];
        }
    return t;
}

int TickedDrawDays(const std::array<bool, 4>& t)
{
    int n = 0;
    for (size_t i = 0; i < t.size(); ++i)
        if (t[i])
            n += DrawDayBoxValues[i];
    return n == 0 ? 1 : n;
}

int TickedRepetitions(const std::array<bool, 7>& t)
{
    int n = 0;
    for (size_t i = 0; i < t.size(); ++i)
        if (t[i])
            n += RepetitionBoxValues[i];
    return n == 0 ? 1 : n;
}

QString BetWinLine(const QDate& drawDate, int hits, int64_t win)
{
    QString d = FormatShortDate(drawDate);
    // A 6- or 7-character date grows to 10 characters, 9 grows to 10, and 8 grows to 11.
    if (d.size() < 9)
        d += QStringLiteral("   ");
    if (d.size() < 10)
        d += QLatin1Char(' ');
    return d + QStringLiteral("  p.u.č. %1     %2 Kč").arg(hits).arg(win);
}

QString BetWinsOverview(TTable& bets, TTable& draws, TTable& prizes, int sanceSetting)
{
    QString text = QStringLiteral("Přehled výše výher:\r\r");
    // An empty prize table pays nothing, and the drawn days are listed all the same.
    const PrizeMatrix m = PrizeMatrixOf(prizes);
    if (bets.IsEmpty())
        return text;
    std::array<int, 10> numbers {};
    int count = 0;
    // All ten slots are kept, 0 included; count holds only the nonzero ones and picks the prize
    // row.
    for (int i = 0; i < 10; ++i) {
        numbers[size_t(i)] = bets.FieldByName(QStringLiteral("C%1").arg(i + 1)).AsInteger();
        if (numbers[size_t(i)] != 0)
            ++count;
    }
    const QDate start = bets.FieldByName(QStringLiteral("Datum")).AsDate();
    const int days = bets.FieldByName(QStringLiteral("Losovat")).AsInteger();
    const int64_t repetitions = bets.FieldByName(QStringLiteral("Opakovat")).AsInteger();
    const int64_t stake = StakeWithoutSance(bets.FieldByName(QStringLiteral("Sazka")).AsString(),
        bets.FieldByName(QStringLiteral("Sance")).AsString(), sanceSetting);

    ControlsDisabledScope frozen(draws);
    const TBookmark here = draws.GetBookmark();
    // The filter is lifted so that Locate finds every draw date.
    const bool filtered = draws.Filtered();
    draws.SetFiltered(false);
    // The loop walks Losovat calendar days from Datum. A day without a draw row gets no line, and
    // an invalid Datum gives no lines at all.
    for (int k = 0; k < days && start.isValid(); ++k) {
        const QDate d = start.addDays(k);
        if (!draws.Locate(QStringLiteral("Datum"), d))
            continue;
        int hits = 0;
        for (int c = 1; c <= 20; ++c) {
            const int drawn = draws.FieldByName(QStringLiteral("C%1").arg(c)).AsInteger();
            // A drawn 0 never counts, so the bet's empty slots cannot match it.
            hits += int(std::count(numbers.begin(), numbers.end(), drawn) * (drawn != 0));
        }
        // For example, stake 10 × multiple 20 × 2 repetitions = 400.
        const int64_t win = stake * m[size_t(std::clamp(count, 0, 10))][size_t(std::clamp(hits, 0, 10))] * repetitions;
        text += BetWinLine(d, hits, win) + QStringLiteral("\r");
    }
    // The filter is restored first; the saved row is then revisited only if its bookmark is still
    // valid.
    draws.SetFiltered(filtered);
    if (here.valid() && draws.BookmarkValid(here))
        draws.GotoBookmark(here);
    return text;
}
