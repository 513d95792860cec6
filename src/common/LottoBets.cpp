/*
 * Implements the column games' bets without their dialog: the two rule sets, reading and checking
 * the edited numbers, the price, the move of a chosen date to a bet day, the booked record and the
 * win overviews. Both price functions count a system's columns through systemColumns and combine
 * them with the saturating mulSat and addSat, so an oversized system yields a huge price instead
 * of a wrapped one. The two overviews share LottoWinsOverview, which reads the current bet's
 * numbers, start date and Losovat, locates each weekly draw and passes it to a per-game line
 * builder. LottoRepeatSource reads the current bet back into a source for a new bet.
 */
#include "common/LottoBets.h"

#include "common/Combinations.h"
#include "platform/Dates.h"
#include "platform/Errors.h"
#include "platform/Table.h"

#include <algorithm>
#include <functional>
#include <set>

namespace
{
LottoBetRules makeSportkaRules()
{
    // The braced list fills LottoBetRules in its field order, so a field added to the struct must
    // be added here at the same position.
    return { GameId::Sportka, 49, 6, QDate(1957, 4, 28), true, QStringLiteral("Sportka I a II tah"),
        QStringLiteral("Chybně zadaný datum. Musí být vybrána Středa nebo Neděle !!! "),
        QStringLiteral("Pozor! Nelze vsadit méně jak 6 čísel !!!"), QStringLiteral("Kolik vybrat čísel (6-14) ?"),
        { "6", "11", "7", "12", "8", "13", "9", "14", "10" }, 261, 262, 262,
        QStringLiteral("       Sázka z rozpisu        Vyberte hráče") };
}

LottoBetRules makeZe40Rules()
{
    // Unlike Sportka, wednesday is false, so 5 ze 40 bets start only on a Sunday.
    return { GameId::Ze40, 40, 5, QDate(1981, 12, 27), false, QStringLiteral("5 ze 40"),
        QStringLiteral("Chybně zadaný datum. Musí být vybrána Neděle !!! "),
        QStringLiteral("Pozor! Nelze vsadit méně jak 5 čísel !!!"), QStringLiteral("Kolik vybrat čísel (5-14) ?"),
        { "5", "10", "6", "11", "7", "12", "8", "13", "9", "14" }, 361, 362, 262,
        QStringLiteral("Sázka z rozpisu Vyberte hráče") };
}

// The combination count of a system as a price factor; a system no fund can pay saturates.
int64_t systemColumns(int n, int k)
{
    const uint64_t c = CombinationCount(n, k);
    // Clamping to INT64_MAX keeps the signed multiplications that follow working on a positive
    // factor.
    return c > uint64_t(INT64_MAX) ? INT64_MAX : int64_t(c);
}

int64_t mulSat(int64_t a, int64_t b)
{
    int64_t r = 0;
    // On overflow the result takes the sign the true product would have: INT64_MIN when exactly
    // one operand is negative, otherwise INT64_MAX.
    if (__builtin_mul_overflow(a, b, &r))
        return (a < 0) != (b < 0) ? INT64_MIN : INT64_MAX;
    return r;
}

int64_t addSat(int64_t a, int64_t b)
{
    int64_t r = 0;
    // An addition can only overflow when both operands share a sign, so the sign of a alone
    // decides the saturation direction.
    if (__builtin_add_overflow(a, b, &r))
        return a < 0 ? INT64_MIN : INT64_MAX;
    return r;
}
} // namespace

const LottoBetRules& LottoRules(GameId game)
{
    // Both rule sets are built once, on the first call; any id other than Ze40, including St10 and
    // None, gets the Sportka rules.
    static const LottoBetRules sportka = makeSportkaRules();
    static const LottoBetRules ze40 = makeZe40Rules();
    return game == GameId::Ze40 ? ze40 : sportka;
}

bool IsLottoRowMode(LottoBetMode m)
{
    switch (m) {
    case LottoBetMode::FullSystem:
    case LottoBetMode::FullColumns:
    case LottoBetMode::Full100:
    case LottoBetMode::AllTickets:
    case LottoBetMode::StoredSystem:
    case LottoBetMode::WholeClipboard:
        return true;
    // Plain, OwnAnalysis, OneTicket, ClipboardRow and Repeat book from the edits.
    default:
        return false;
    }
}

LottoRead ReadLottoNumbers(const std::array<QString, LottoMaxNumbers>& texts)
{
    LottoRead r;
    // Counting stays on until the first empty or non-integer edit. For the texts "3", "", "7",
    // numbers becomes {3, 0, 7, 0…} and count is 1. A readable value outside 0..255 is stored as 0
    // but still counts.
    bool counting = true;
    for (size_t i = 0; i < texts.size(); ++i) {
        const QString t = texts[i].trimmed();
        bool ok = false;
        const int v = t.toInt(&ok);
        r.numbers[i] = ok && v >= 0 && v <= 255 ? uint8_t(v) : 0;
        if (!ok || t.isEmpty())
            counting = false;
        if (counting)
            ++r.count;
    }
    return r;
}

bool CheckLottoNumbers(const LottoNumbers& numbers, int maxNumber)
{
    for (size_t i = 0; i < numbers.size(); ++i) {
        // The range check is upper-only, since the elements are uint8_t; zeros are empty cells and
        // may repeat.
        if (numbers[i] > maxNumber)
            return false;
        for (size_t j = i + 1; j < numbers.size(); ++j)
            if (numbers[i] != 0 && numbers[i] == numbers[j])
                return false;
    }
    return true;
}

bool IsValidLottoBet(const std::vector<int>& numbers, int count, int maxNumber)
{
    // The size must equal count exactly and be positive; the set catches repeats in a single pass.
    if (int(numbers.size()) != count || count <= 0)
        return false;
    std::set<int> seen;
    for (int n : numbers)
        if (n < 1 || n > maxNumber || !seen.insert(n).second)
            return false;
    return true;
}

int LottoSystemSize(const LottoBetRules& rules, int n)
{
    // For Sportka, 8 numbers give 8, while 4 numbers or 15 give 6, the plain column.
    return n > rules.columnSize && n <= LottoMaxNumbers ? n : rules.columnSize;
}

int64_t LottoBetPrice(const LottoBetRules& rules, const LottoPriceInputs& in)
{
    const int n = in.numbers;
    // With no number entered, the price is the Šance alone, not multiplied by tickets.
    if (n <= 0)
        return in.sanceCost;
    const int64_t ticketsSance = mulSat(in.sanceCost, in.tickets);
    // For a plain column, Šance is added once per ticket: c=10, L=2, s=5, t=3 gives (20+5)·3 = 75.
    if (n <= rules.columnSize)
        return mulSat(addSat(mulSat(in.columnPrice, in.drawDays), in.sanceCost), in.tickets);
    // Bankers shrink both sides: 8 Sportka numbers with 2 bankers give K(6,4) = 15 columns. With
    // no bankers they give K(8,6) = 28, and at c=10, L=2, t=1 the price is 560 plus s·t.
    const int64_t columns = systemColumns(n - in.bankers, rules.columnSize - in.bankers);
    return addSat(mulSat(mulSat(mulSat(columns, in.columnPrice), in.drawDays), in.tickets), ticketsSance);
}

int64_t LottoPricePerDay(const LottoBetRules& rules, const LottoPriceInputs& in)
{
    // The per-day Šance is an integer share, for example s=30 over L=6 gives 5. With no positive
    // draw day it is 0, and a non-system bet counts one column.
    const int64_t sancePerDay = in.drawDays > 0 ? in.sanceCost / in.drawDays : 0;
    const int64_t columns
        = in.numbers > rules.columnSize ? systemColumns(in.numbers - in.bankers, rules.columnSize - in.bankers) : 1;
    return addSat(mulSat(columns, in.columnPrice), sancePerDay);
}

bool IsLottoBetDay(const LottoBetRules& rules, const QDate& d)
{
    // Sunday always qualifies, and Wednesday only where the rules allow it.
    return d.dayOfWeek() == Qt::Sunday || (rules.wednesday && d.dayOfWeek() == Qt::Wednesday);
}

LottoBetDate AdjustLottoBetDate(const LottoBetRules& rules, QDate chosen, const QDate& today)
{
    LottoBetDate r;
    // A missing date or one before the game's first date becomes today, before pastDate is judged.
    if (!chosen.isValid() || chosen < rules.firstDate)
        chosen = today;
    r.pastDate = chosen < today;
    // The loop ends within six steps, since a Sunday always qualifies. For Sportka a Thursday
    // moves to the Sunday and a Tuesday moves to the Wednesday.
    while (!IsLottoBetDay(rules, chosen))
        chosen = chosen.addDays(1);
    r.date = chosen;
    return r;
}

std::array<bool, 4> LottoDrawDayTicks(int drawDays)
{
    // Boxes "1", "2", "3", "6", filled from the largest.
    static constexpr std::array<int, 4> values { 1, 2, 3, 6 };
    std::array<bool, 4> t {};
    int l = drawDays;
    // For 5 draw days, 6 is skipped, 3 leaves 2 and 2 leaves 0, which ticks "2" and "3". For 10
    // days it ticks "1", "3" and "6". Anything above 12 has no box for the remainder.
    for (int i = 3; i >= 0; --i)
        if (l >= values[size_t(i)]) {
            t[size_t(i)] = true;
            l -= values[size_t(i)];
        }
    return t;
}

QString LottoSazka(bool fictive, bool rowMode, int64_t perDay)
{
    // The real fund is marked "H ". A fictive bet is "F ", and in a row mode it is "F  " with two
    // blanks.
    const QString mark = !fictive ? QStringLiteral("H ") : rowMode ? QStringLiteral("F  ") : QStringLiteral("F ");
    return mark + QString::number(perDay);
}

BetFields LottoBetRecord(const std::vector<int>& numbers, const QDate& date, int system, int64_t drawDays, bool fictive,
    bool sance, const QString& sazka)
{
    BetFields f;
    f.emplace_back(QStringLiteral("Datum"), date);
    // C1..C14 are always written: positions past the given numbers get a null QVariant.
    for (int i = 0; i < LottoMaxNumbers; ++i)
        f.emplace_back(
            QStringLiteral("C%1").arg(i + 1), size_t(i) < numbers.size() ? QVariant(numbers[size_t(i)]) : QVariant());
    f.emplace_back(QStringLiteral("System"), system);
    f.emplace_back(QStringLiteral("Projeto"), false);
    // Projeto, Pocet, Vyhra and VyhraOk start from fixed values; only the Tisk fund mark, Sance
    // and Sazka vary with the arguments.
    f.emplace_back(QStringLiteral("Losovat"), qint64(drawDays));
    f.emplace_back(QStringLiteral("Pocet"), 0);
    f.emplace_back(QStringLiteral("Tisk"), fictive ? QStringLiteral("N") : QStringLiteral("A"));
    f.emplace_back(QStringLiteral("Sance"), sance ? QStringLiteral("A") : QStringLiteral("N"));
    f.emplace_back(QStringLiteral("Sazka"), sazka);
    f.emplace_back(QStringLiteral("Vyhra"), 0.0);
    f.emplace_back(QStringLiteral("VyhraOk"), QStringLiteral("N"));
    return f;
}

namespace
{
// The date of an overview line padded as the overview aligns it.
QString OverviewDate(const QDate& day)
{
    // The padding brings short texts to 10 characters or more: 6 characters become 9, then 10; 8
    // characters become 11.
    QString d = FormatShortDate(day);
    if (d.size() < 9)
        d += QStringLiteral("   ");
    if (d.size() < 10)
        d += QLatin1Char(' ');
    return d;
}

// The overview of the current bet's draw days: the line of each existing draw one week apart.
// The draws keep their row and filter.
QString LottoWinsOverview(
    TTable& bets, TTable& draws, const std::function<QString(const QDate&, const std::set<int>&, TTable&)>& line)
{
    QString text = QStringLiteral("Přehled dosažených výher:\r\r");
    // Without an active bet table holding a row, or an active draw table, only the header comes
    // back.
    if (!bets.Active() || bets.IsEmpty() || !draws.Active())
        return text;
    std::set<int> numbers;
    // Empty and zero cells are skipped, and the set drops repeated numbers.
    for (int i = 1; i <= LottoMaxNumbers; ++i) {
        const TField& f = bets.FieldByName(QStringLiteral("C%1").arg(i));
        if (!f.IsNull() && f.AsInteger() != 0)
            numbers.insert(f.AsInteger());
    }
    const QDate start = bets.FieldByName(QStringLiteral("Datum")).AsDate();
    const int days = bets.FieldByName(QStringLiteral("Losovat")).AsInteger();

    ControlsDisabledScope frozen(draws);
    const TBookmark here = draws.GetBookmark();
    const bool filtered = draws.Filtered();
    // The filter is lifted so that Locate also finds draws outside the analysis period. It and the
    // row are restored afterwards, the row only while its bookmark is still valid.
    draws.SetFiltered(false);
    // Draw day k lies 7·k days after the bet's date. For Losovat 3 that means the start day and
    // the two following weeks; a date without a draw adds no line.
    for (int k = 0; k < days && start.isValid(); ++k) {
        const QDate d = start.addDays(7 * k);
        if (draws.Locate(QStringLiteral("Datum"), d))
            text += line(d, numbers, draws);
    }
    draws.SetFiltered(filtered);
    if (here.valid() && draws.BookmarkValid(here))
        draws.GotoBookmark(here);
    return text;
}

// How many of the draw's fields first..first+count-1 hold one of the numbers.
int DrawFieldHits(TTable& draws, const std::set<int>& numbers, int first, int count)
{
    int h = 0;
    // The fields are C<first> through C<first+count-1>, and each field holding a bet number counts
    // once.
    for (int c = first; c < first + count; ++c) {
        const TField& f = draws.FieldByName(QStringLiteral("C%1").arg(c));
        if (!f.IsNull() && numbers.count(f.AsInteger()))
            ++h;
    }
    return h;
}
} // namespace

QString SportkaWinLine(const QDate& day, int a, bool aPlus, int b, bool bPlus)
{
    QString line = OverviewDate(day) + QStringLiteral("  I.tah: ");
    // When aPlus is set, " 5+1" replaces draw I's count; draw II is treated the same way below.
    line += aPlus ? QStringLiteral(" 5+1,  II.tah: ") : QString::number(a) + QStringLiteral(",  II.tah: ");
    line += bPlus ? QStringLiteral(" 5+1") : QString::number(b);
    // "  Ok" is added when either draw has three or more hits.
    if (a >= 3 || b >= 3)
        line += QStringLiteral("  Ok");
    return line + QLatin1Char('\r');
}

QString SportkaWinsOverview(TTable& bets, TTable& draws)
{
    return LottoWinsOverview(bets, draws, [](const QDate& d, const std::set<int>& numbers, TTable& draw) {
        const int a = DrawFieldHits(draw, numbers, 1, 6), b = DrawFieldHits(draw, numbers, 8, 6);
        return SportkaWinLine(d, a, a == 5 && DrawFieldHits(draw, numbers, 7, 1) > 0, b,
            b == 5 && DrawFieldHits(draw, numbers, 14, 1) > 0);
    });
}

QString Ze40WinLine(const QDate& day, int hits)
{
    QString line = OverviewDate(day) + QStringLiteral("  ") + QString::number(hits);
    // 5 ze 40 marks "  Ok" from three hits up.
    if (hits >= 3)
        line += QStringLiteral("  Ok");
    return line + QLatin1Char('\r');
}

QString Ze40WinsOverview(TTable& bets, TTable& draws)
{
    return LottoWinsOverview(bets, draws, [](const QDate& d, const std::set<int>& numbers, TTable& draw) {
        // Only C1..C5 are compared, the five numbers of the single draw.
        return Ze40WinLine(d, DrawFieldHits(draw, numbers, 1, 5));
    });
}

LottoBetSource LottoRepeatSource(TTable& bets)
{
    LottoBetSource s;
    s.mode = LottoBetMode::Repeat;
    // A field that cannot be copied ends the copying.
    try {
        // A null field also stops the copying; the numbers copied until then are kept.
        for (int i = 0; i < LottoMaxNumbers; ++i) {
            const TField& f = bets.FieldByName(QStringLiteral("C%1").arg(i + 1));
            if (f.IsNull())
                break;
            s.numbers[size_t(i)] = f.AsString();
        }
    } catch (const KvelorError&) {
    }
    // These reads lie outside the try, so their KvelorError reaches the caller.
    s.drawDays = bets.FieldByName(QStringLiteral("Losovat")).AsInteger();
    s.sazka = bets.FieldByName(QStringLiteral("Sazka")).AsString();
    s.sance = bets.FieldByName(QStringLiteral("Sance")).AsString();
    return s;
}
