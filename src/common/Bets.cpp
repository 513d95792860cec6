/*
 * Narrows a bet table to one player (and optionally one bet date), lists the bet dates, totals the
 * net results of the shown bets, and writes to the player and bet tables: deleting, deposits,
 * manual wins, print marks and booking. Each write opens a Transaction and reaches Commit only
 * when no step threw. On a throw, edited records are cancelled and the exception is rethrown.
 * Money fields go through checkedSum, which throws instead of wrapping. Filtering always ends on
 * the first visible bet, and several writers leave the bets filtered, so callers must filter them
 * again.
 */
#include "common/Bets.h"

#include "common/Combinations.h"
#include "platform/Dates.h"
#include "platform/Errors.h"

#include <QRegularExpression>

#include <set>

namespace
{
const QString Jmeno = QStringLiteral("Jmeno");
const QString Cislo = QStringLiteral("Cislo");
const QString Datum = QStringLiteral("Datum");
const QString Sazka = QStringLiteral("Sazka");
const QString Vyhra = QStringLiteral("Vyhra");

void applyFilter(TTable& bets, const Filter& f)
{
    // The new expression is set while filtering is off and then switched on. The cursor is moved
    // to the first visible record, which listBase reads.
    bets.SetFiltered(false);
    bets.SetFilter(f);
    bets.SetFiltered(true);
    bets.First();
}

int listBase(TTable& bets)
{
    // RecNo 1 gives 0 and RecNo 5 gives 4. An empty view gives 0, and the max keeps a RecNo of 0
    // or less from going negative.
    return bets.IsEmpty() ? 0 : std::max(0, bets.RecNo() - 1);
}

// Drops the records being edited when a write fails; the transaction puts the tables back.
void cancelPending(TTable& a, TTable& b)
{
    // Only a table still in an edit or insert state is cancelled, so a table whose record was
    // already posted is left as it is.
    for (TTable* t : { &a, &b })
        if (t->State() != DataSetState::Browse)
            t->Cancel();
}

// A money field plus x; a sum past 64 bits is refused rather than wrapped.
qint64 checkedSum(const TField& f, int64_t x)
{
    int64_t r = 0;
    // Debits pass a negative x, so the check guards both ends. For example, a field at INT64_MAX
    // minus 5 plus 10 throws FundOverflowText.
    if (__builtin_add_overflow(int64_t(f.AsLargeInt()), x, &r))
        throw KvelorError(FundOverflowText);
    return r;
}

QString fundField(bool fictive, bool balance)
{
    // The balance pair is Stav/StavF; otherwise the bet counters PocetS/PocetFS are used. The F
    // variant is chosen for the fictive fund.
    if (balance)
        return fictive ? QStringLiteral("StavF") : QStringLiteral("Stav");
    return fictive ? QStringLiteral("PocetFS") : QStringLiteral("PocetS");
}
} // namespace

Filter PlayerBetsFilter(const QString& player)
{
    return Filter::Field(Jmeno) == player;
}

Filter PlayerBetsFilter(const QString& player, const QString& dateChoice)
{
    // "Vše" and any text ParseDate cannot read both fall back to the player-only filter.
    if (dateChoice == AllBetsChoice)
        return PlayerBetsFilter(player);
    const std::optional<QDate> d = ParseDate(dateChoice);
    if (!d)
        return PlayerBetsFilter(player);
    return Filter::Field(Jmeno) == player && Filter::Field(Datum) == *d;
}

Filter OldBetsFilter(GameId game, const QString& player, const QString& dateChoice)
{
    // Sportka marks a bet without a win by VyhraOk "N"; the other games use Vyhra 0. Either is
    // combined with Projeto true and the player/date filter.
    const Filter noWin = game == GameId::Sportka ? Filter::Field(QStringLiteral("VyhraOk")) == QStringLiteral("N")
                                                 : Filter::Field(Vyhra) == 0;
    return noWin && Filter::Field(QStringLiteral("Projeto")).IsTrue() && PlayerBetsFilter(player, dateChoice);
}

int FilterBetsByPlayer(TTable& bets, const QString& player)
{
    // A KvelorError from filtering is swallowed and reported as position base 0.
    ControlsDisabledScope frozen(bets);
    try {
        applyFilter(bets, PlayerBetsFilter(player));
        return listBase(bets);
    } catch (const KvelorError&) {
        return 0;
    }
}

int FilterBetsByPlayerAndDate(TTable& bets, const QString& player, const QString& dateChoice)
{
    // An inactive table is left untouched.
    if (!bets.Active())
        return 0;
    ControlsDisabledScope frozen(bets);
    try {
        applyFilter(bets, PlayerBetsFilter(player, dateChoice));
        return listBase(bets);
    } catch (const KvelorError&) {
        return 0;
    }
}

QStringList FillBetDates(TTable& bets)
{
    // "Vše" is always the first entry, even when the table is inactive.
    QStringList out { AllBetsChoice };
    if (!bets.Active())
        return out;
    // The set sorts ascending and drops duplicates, so three bets on two days give two entries.
    std::set<QDate> dates;
    {
        ControlsDisabledScope frozen(bets);
        const int field = bets.FieldByName(Datum).Index();
        const int n = bets.RecordCount();
        for (int r = 0; r < n; ++r) {
            const QVariant v = bets.ValueAt(r, field);
            // Invalid, null or non-date values are skipped.
            if (v.isValid() && !v.isNull() && v.toDate().isValid())
                dates.insert(v.toDate());
        }
        bets.First();
    }
    for (const QDate& d : dates)
        out << FormatShortDate(d);
    return out;
}

bool IsCashBet(const QString& sazka)
{
    // An 'H' anywhere in the text counts, not only in the first position.
    return sazka.contains(QLatin1Char('H'));
}

std::optional<int64_t> StakeOfSazka(const QString& sazka)
{
    // The first character is the fund mark and is dropped. "H 20" becomes "20" and gives 20. "H
    // 12,5" fails toLongLong, becomes "12.5" and gives 12. "H" alone fails both parses and gives
    // nothing.
    const QString rest = sazka.mid(1).trimmed();
    bool ok = false;
    const qlonglong v = rest.toLongLong(&ok);
    if (ok)
        return v;
    // "H 12.5" and the like: the whole part.
    const double d = QLocale::c().toDouble(QString(rest).replace(QLatin1Char(','), QLatin1Char('.')), &ok);
    if (ok && std::isfinite(d))
        return static_cast<int64_t>(std::trunc(d));
    return std::nullopt;
}

BetTotals ShowBetTotals(GameId game, TTable& bets)
{
    BetTotals t;
    if (!bets.Active())
        return t;
    ControlsDisabledScope frozen(bets);
    try {
        // Each row's net result goes into the cash or the fictive total, according to IsCashBet.
        for (bets.First(); !bets.Eof(); bets.Next()) {
            const QString sazka = bets.FieldByName(Sazka).AsString();
            const bool cash = IsCashBet(sazka);
            double result = bets.FieldByName(Vyhra).AsFloat();
            if (game == GameId::St10) {
                // For St10 the SazkaH/SazkaF value is added, not subtracted.
                result += bets.FieldByName(cash ? QStringLiteral("SazkaH") : QStringLiteral("SazkaF")).AsFloat();
            } else {
                const std::optional<int64_t> p = StakeOfSazka(sazka);
                // Rows before the unreadable stake stay counted. Example: stake 20, Losovat 3 and
                // Vyhra 100 add 40.
                if (!p)
                    break;
                result -= double(*p) * bets.FieldByName(QStringLiteral("Losovat")).AsInteger();
            }
            (cash ? t.cash : t.fictive) += result;
        }
    } catch (const KvelorError&) {
        // A row that cannot be read ends the walk with the totals reached.
    }
    // The cursor returns to the first bet after a full walk, a break or a caught error.
    bets.First();
    return t;
}

QString BetTotalText(double v)
{
    return FormatGeneral(static_cast<long double>(v));
}

bool LocatePlayer(TTable& players, const QString& name)
{
    if (!players.Active())
        return false;
    // Filtering is switched off so Locate searches every player, and it stays off afterwards.
    if (players.Filtered())
        players.SetFiltered(false);
    return players.Locate(Jmeno, name);
}

void DeletePlayer(TTable& players, TTable& bets, const QString& name)
{
    ControlsDisabledScope frozen(bets);
    Transaction tx;
    applyFilter(bets, PlayerBetsFilter(name));
    // Deleting repeatedly from the first record empties the filtered view. The bet filter is then
    // removed before the player is looked up.
    while (!bets.IsEmpty()) {
        bets.First();
        bets.Delete();
    }
    bets.SetFiltered(false);
    // When the player is not found, the bets are still deleted and the transaction commits.
    if (LocatePlayer(players, name))
        players.Delete();
    tx.Commit();
}

int CountOldBets(GameId game, TTable& bets, const QString& player, const QString& dateChoice)
{
    // The bets stay filtered, so the count and the following view agree.
    applyFilter(bets, OldBetsFilter(game, player, dateChoice));
    return bets.RecordCount();
}

int DeleteOldBets(GameId game, TTable& bets, const QString& player, const QString& dateChoice)
{
    ControlsDisabledScope frozen(bets);
    Transaction tx;
    applyFilter(bets, OldBetsFilter(game, player, dateChoice));
    int n = 0;
    while (!bets.IsEmpty()) {
        bets.First();
        bets.Delete();
        ++n;
    }
    tx.Commit();
    return n;
}

void RaiseDeposit(TTable& players, bool fictive, int64_t x)
{
    Transaction tx;
    // The current player record is edited, so the caller must position players first.
    players.Edit();
    try {
        TField& balance = players.FieldByName(fundField(fictive, true));
        TField& deposit = players.FieldByName(fictive ? QStringLiteral("FondF") : QStringLiteral("FondP"));
        // If either sum overflows, Post is never reached and Cancel drops both new values before
        // the rethrow.
        balance.SetAsInteger(checkedSum(balance, x));
        deposit.SetAsInteger(checkedSum(deposit, x));
        players.Post();
    } catch (...) {
        players.Cancel();
        throw;
    }
    tx.Commit();
}

std::optional<int64_t> WholeNumber(const QString& text)
{
    bool ok = false;
    // " 15 " gives 15; "1.5" and "" give nothing.
    const qlonglong v = text.trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}

void AddManualWin(TTable& bets, TTable& players, int64_t x, bool sanceWin)
{
    // Player and fund are read from the current bet before it is edited.
    const QString player = bets.FieldByName(Jmeno).AsString();
    const bool cash = IsCashBet(bets.FieldByName(Sazka).AsString());
    Transaction tx;
    try {
        bets.Edit();
        TField& win = bets.FieldByName(Vyhra);
        win.SetAsFloat(win.AsFloat() + double(x));
        if (sanceWin) {
            TField& s = bets.FieldByName(QStringLiteral("VyhraSance"));
            s.SetAsInteger(checkedSum(s, x));
        }
        bets.Post();
        // The bet is already posted here. A missing player throws, so Commit is skipped.
        if (!LocatePlayer(players, player))
            throw KvelorError(QStringLiteral("Hráč %1 nenalezen").arg(player));
        players.Edit();
        // A cash bet credits Stav, any other bet StavF.
        TField& balance = players.FieldByName(fundField(!cash, true));
        balance.SetAsInteger(checkedSum(balance, x));
        players.Post();
    } catch (...) {
        cancelPending(bets, players);
        throw;
    }
    tx.Commit();
}

void MarkBetsPrinted(TTable& bets, const std::vector<TBookmark>& printed)
{
    Transaction tx;
    for (const TBookmark& b : printed) {
        bets.GotoBookmark(b);
        bets.Edit();
        bets.FieldByName(QStringLiteral("Tisk")).SetAsString(QStringLiteral("N"));
        bets.Post();
    }
    tx.Commit();
}

QString ToggledPrintMark(const QString& mark)
{
    // "N" becomes "A" and empty stays empty. "A" or any other text becomes "N".
    if (mark == QLatin1String("N"))
        return QStringLiteral("A");
    if (mark.isEmpty())
        return mark;
    return QStringLiteral("N");
}

std::optional<int64_t> FundBalance(TTable& players, const QString& player, bool fictive)
{
    if (!LocatePlayer(players, player))
        return std::nullopt;
    // LocatePlayer moves the player cursor and leaves the players unfiltered.
    return static_cast<int64_t>(players.FieldByName(fundField(fictive, true)).AsLargeInt());
}

BookingResult BookBets(TTable& players, TTable& bets, const Booking& booking)
{
    const std::optional<int64_t> balance = FundBalance(players, booking.player, booking.fictive);
    if (!balance)
        return BookingResult::NoPlayer;
    // A price equal to the balance is allowed: with balance 100, a price of 100 books and 101
    // returns OverBalance.
    if (booking.price > *balance)
        return BookingResult::OverBalance;
    ControlsDisabledScope frozen(bets);
    Transaction tx;
    try {
        applyFilter(bets, PlayerBetsFilter(booking.player));
        int64_t number = 0;
        if (!bets.IsEmpty()) {
            // Cislo of the last record in the filtered order is taken as the running number.
            // Example: last 7 and two rows give 8 and 9. With no bets, numbering starts at 1.
            bets.Last();
            number = bets.FieldByName(Cislo).AsInteger();
        }
        for (const BetFields& row : booking.rows) {
            bets.Append();
            bets.FieldByName(Jmeno).SetAsString(booking.player);
            bets.FieldByName(Cislo).SetAsInteger(++number);
            // Row fields are written after Jmeno and Cislo, so a row naming either would overwrite
            // it.
            for (const auto& [name, value] : row)
                bets.FieldByName(name).SetValue(value);
            bets.Post();
        }
        if (!LocatePlayer(players, booking.player))
            throw KvelorError(QStringLiteral("Hráč %1 nenalezen").arg(booking.player));
        players.Edit();
        TField& bal = players.FieldByName(fundField(booking.fictive, true));
        TField& count = players.FieldByName(fundField(booking.fictive, false));
        // The price is debited from StavF or Stav, and drawDayCount is added to PocetFS or PocetS.
        bal.SetAsInteger(checkedSum(bal, -booking.price));
        count.SetAsInteger(checkedSum(count, booking.drawDayCount));
        players.Post();
    } catch (...) {
        cancelPending(bets, players);
        throw;
    }
    tx.Commit();
    return BookingResult::Booked;
}
