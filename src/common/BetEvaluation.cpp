/*
 * Checks players' lottery bets against the draw table and writes back each bet's win and state and
 * each player's funds and counters. A Run reads the draws once into a DrawIndex, which maps each
 * Julian day to bit masks of the numbers that count. For each player, Run reads that player's
 * bets, evaluates them in one of three ways, collects BetChange records and fund totals, and
 * writes everything in one write step. Open-bet mode books new draws on top of the stored funds,
 * recalculation rebuilds funds and counts from every bet, and chart mode only builds day-by-day
 * running totals. CompleteBetWorkFields uses the same fallbackBookedDays rule, with a lighter
 * DrawDaySet, to fill the booked-days work field of older bets.
 */
#include "common/BetEvaluation.h"

#include "common/GameTables.h"
#include "platform/Errors.h"
#include "platform/Table.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <unordered_map>

namespace
{

// Column naming the player in both the bet and player tables; used for the name filter on bets and
// for Locate on players.
const QString NameField = QStringLiteral("Jmeno");

// ---- numbers as bit masks ----

struct BetNumberMask {
    // Bit n-1 of lo marks number n for 1..64, and bit n-65 of hi marks it for 65..128. For
    // example, add(3) sets bit 2 of lo and add(70) sets bit 5 of hi.
    uint64_t lo = 0, hi = 0;
    void add(int n)
    {
        // Numbers outside 1..128 are dropped without notice, and has() answers false for them.
        if (n >= 1 && n <= 64)
            lo |= uint64_t(1) << (n - 1);
        else if (n > 64 && n <= 128)
            hi |= uint64_t(1) << (n - 65);
    }
    bool has(int n) const
    {
        if (n >= 1 && n <= 64)
            return (lo >> (n - 1)) & 1;
        if (n > 64 && n <= 128)
            return (hi >> (n - 65)) & 1;
        return false;
    }
    // Counts the numbers present in both masks. A number a bet names twice is only one bit, so
    // Bet::hits counts by its list when the numbers repeat.
    int common(const BetNumberMask& o) const { return std::popcount(lo & o.lo) + std::popcount(hi & o.hi); }
};

// One draw day: the numbers that count for a win (Sportka: draw I and draw II apart).
struct DrawDay {
    // part[0] holds draw I, the only draw in the one-part games; part[1] holds draw II and stays
    // empty unless the game has two parts.
    BetNumberMask part[2];
};

// The numbers that count in each game: Šťastných 10 C1..C20, Sportka C1..C6 and C8..C13 (the
// additional numbers never count), 5 ze 40 C1..C5.
struct DrawFields {
    // The inclusive C-column range read into each part; a range like 0..-1 reads nothing.
    int firstOfPart[2];
    int lastOfPart[2];
    // How many entries of part are filled: 2 for Sportka, 1 otherwise.
    int parts;
};

// Sportka reads C1..C6 into part 0 and C8..C13 into part 1, 5 ze 40 reads C1..C5, and every other
// game (Šťastných 10) reads C1..C20.
DrawFields drawFields(GameId game)
{
    switch (game) {
    case GameId::Sportka:
        return { { 1, 8 }, { 6, 13 }, 2 };
    case GameId::Ze40:
        return { { 1, 0 }, { 5, -1 }, 1 };
    default:
        return { { 1, 0 }, { 20, -1 }, 1 };
    }
}

// Every draw of the table, found by its day.
class DrawIndex
{
public:
    // Reads the draw table in its current filter state; EvaluateBets switches the filter off
    // before building the Run, so every draw row is seen. Rows whose Datum is not a valid date are
    // skipped.
    DrawIndex(GameId game, TTable& draws)
    {
        const DrawFields f = drawFields(game);
        std::vector<std::pair<int64_t, DrawDay>> rows;
        // Field pointers are looked up once, so the row loop does no name lookups.
        std::vector<TField*> parts[2];
        for (int p = 0; p < f.parts; ++p)
            for (int i = f.firstOfPart[p]; i <= f.lastOfPart[p]; ++i)
                parts[p].push_back(&draws.FieldByName(QStringLiteral("C%1").arg(i)));
        TField& datum = draws.FieldByName(QStringLiteral("Datum"));
        for (draws.First(); !draws.Eof(); draws.Next()) {
            const QDate d = datum.AsDate();
            if (!d.isValid())
                continue;
            DrawDay day;
            for (int p = 0; p < f.parts; ++p)
                for (TField* c : parts[p])
                    day.part[p].add(c->AsInteger());
            rows.emplace_back(d.toJulianDay(), day);
        }
        if (rows.empty())
            return;
        // The dense slot table spans only from the earliest to the latest draw day.
        auto [lo, hi] = std::minmax_element(
            rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        first_ = lo->first;
        newest_ = hi->first;
        // One slot per calendar day in the span: draws from day 2460000 to 2460009 give 10 slots,
        // and days without a draw keep -1. If two rows share a date, the later row read takes the
        // slot.
        slot_.assign(size_t(newest_ - first_ + 1), -1);
        days_.reserve(rows.size());
        for (const auto& [day, d] : rows) {
            slot_[size_t(day - first_)] = int32_t(days_.size());
            days_.push_back(d);
        }
    }
    // Answers by direct index into slot_; null before the first draw, after the newest, on a day
    // without a draw, or when the table had no dated draw. The pointer stays valid because days_
    // is not changed after construction.
    const DrawDay* at(int64_t day) const
    {
        if (slot_.empty() || day < first_ || day > newest_)
            return nullptr;
        const int32_t s = slot_[size_t(day - first_)];
        return s < 0 ? nullptr : &days_[size_t(s)];
    }
    bool has(int64_t day) const { return at(day) != nullptr; }
    // True when the table gave no row with a valid date; expired() then closes nothing.
    bool empty() const { return slot_.empty(); }
    int64_t newest() const { return newest_; }

private:
    int64_t first_ = 0, newest_ = 0;
    std::vector<int32_t> slot_;
    std::vector<DrawDay> days_;
};

// The days of the draw table that hold a draw: what the fallback below asks, without the numbers.
class DrawDaySet
{
public:
    // Reads only Datum, so no number columns are needed; the caller is expected to have switched
    // the filter off.
    explicit DrawDaySet(TTable& draws)
    {
        TField& datum = draws.FieldByName(QStringLiteral("Datum"));
        std::vector<int64_t> days;
        for (draws.First(); !draws.Eof(); draws.Next())
            if (const QDate d = datum.AsDate(); d.isValid())
                days.push_back(d.toJulianDay());
        if (days.empty())
            return;
        const auto [lo, hi] = std::minmax_element(days.begin(), days.end());
        first_ = *lo;
        // One flag per calendar day from the earliest to the latest draw day.
        drawn_.assign(size_t(*hi - *lo + 1), false);
        for (const int64_t d : days)
            drawn_[size_t(d - first_)] = true;
    }
    bool has(int64_t day) const
    {
        // False before the first day, past the last day, or on any day when no draw was read.
        return day >= first_ && day - first_ < int64_t(drawn_.size()) && drawn_[size_t(day - first_)];
    }

private:
    int64_t first_ = 0;
    std::vector<bool> drawn_;
};

// The days of a Šťastných 10 bet that carry no booked set counted as booked: its first `pocet`
// drawn days among its `days` draw days from `first` on.
template <class DrawDays> uint64_t fallbackBookedDays(const DrawDays& draws, int64_t first, int days, int pocet)
{
    // Bit k-1 stands for the bet's k-th day, first + k - 1. For example, with days 5 and pocet 2
    // and draws on days 2, 3 and 5, bits 1 and 2 are set, giving 6. Any type with has(int64_t)
    // works, here DrawIndex or DrawDaySet.
    uint64_t set = 0;
    int left = pocet;
    // Stops after `days` days or once `pocet` drawn days are marked; pocet 0 or less gives an
    // empty set.
    for (int k = 1; k <= days && left > 0; ++k)
        if (draws.has(first + k - 1)) {
            set |= uint64_t(1) << (k - 1);
            --left;
        }
    return set;
}

// ---- bets ----

struct Bet {
    // Row position used later to return to this bet when writing.
    TBookmark mark;
    int64_t day = 0; // Datum as a Julian day
    std::vector<int> numbers;
    BetNumberMask mask;
    // Cleared by readBet as soon as a number repeats, which switches hits() to counting by the
    // list.
    bool distinct = true;
    // Sazka is a fund mark followed by a price; Sance is "A" when Šance was bought; VyhraOk is
    // used by the lottery games only.
    QString sazka, sance, vyhraOk;
    // From Opakovat (Šťastných 10 only), Losovat and Pocet.
    int repeat = 0, days = 0, pocet = 0;
    bool projeto = false;
    double vyhra = 0;
    // VyhraSance, or 0 when the column is missing or null.
    int64_t sanceWin = 0;
    // Empty when the column is missing or null; bookedDays then falls back to counting Pocet drawn
    // days.
    std::optional<uint64_t> booked;
    std::optional<int64_t> sancePrice;

    // For example, numbers {5, 5, 9} against a draw holding 5 give 2 hits by the loop below, but
    // would give 1 by the mask.
    int hits(const BetNumberMask& drawn) const
    {
        if (distinct)
            return mask.common(drawn);
        // A bet that names a number twice counts it twice, as the literal count does.
        int h = 0;
        for (int n : numbers)
            h += drawn.has(n) ? 1 : 0;
        return h;
    }
    // Šťastných 10 prices and wins use cash(), which finds an H anywhere; the lottery win counts
    // use cashByFirst().
    bool cash() const { return sazka.contains(QLatin1Char('H')); }
    bool cashByFirst() const { return sazka.startsWith(QLatin1Char('H')); }
    bool sanceBought() const { return sance.trimmed() == QLatin1String("A"); }
};

// What a run changes in one bet; written only when it differs from what was read.
struct BetChange {
    // Fields written back to the bet row; booked is set only by the Šťastných 10 paths.
    double vyhra;
    int pocet;
    bool projeto;
    QString vyhraOk;
    std::optional<uint64_t> booked;
};

struct PlayerFunds {
    // stav and stavF are cash and fictive fund amounts; pocetS/pocetFS count staked draw days and
    // pocetV/pocetFV count wins. In recalculation these are totals; in open-bet mode they are
    // increments.
    int64_t stav = 0, stavF = 0;
    int pocetS = 0, pocetV = 0, pocetFS = 0, pocetFV = 0;
};

std::optional<int64_t> wholeNumber(const QString& text)
{
    bool ok = false;
    // Empty, blank or non-numeric text gives nullopt instead of 0.
    const qint64 v = text.trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}

// The price written after the fund mark of Sazka.
std::optional<int64_t> stakeOf(const Bet& b)
{
    // Drops the first character, the fund mark: "H20" reads as 20.
    return wholeNumber(b.sazka.mid(1));
}

std::optional<int64_t> product(int64_t a, int64_t b)
{
    int64_t r = 0;
    // GCC/Clang builtin; yields nullopt instead of a wrapped product.
    if (__builtin_mul_overflow(a, b, &r))
        return std::nullopt;
    return r;
}

int64_t optionalLarge(TTable& t, const QString& field, bool& isNull)
{
    TField* f = t.FindField(field);
    // A missing column counts as null, so older tables without the work fields read like blank
    // ones.
    isNull = !f || f->IsNull();
    return isNull ? 0 : f->AsLargeInt();
}

class Run
{
public:
    Run(GameId game, const BetTables& t, const EvaluationOptions& o, EvaluationProgress& p)
        : game_(game)
        , t_(t)
        , options_(o)
        , progress_(p)
        , draws_(game, *t.draws)
        , maxNumbers_(game == GameId::St10 ? 10 : 14)
    {
        // Without an active prize table, prizes_ stays all zero and every day win is 0.
        if (game == GameId::St10 && t.prizes && t.prizes->Active())
            prizes_ = PrizeMatrixOf(*t.prizes);
        // Decides whether booked-day sets can be written back at all.
        hasBooked_ = t.bets->FindField(BookedDaysField) != nullptr;
    }

    // Shared by every player of the run: drawDays keeps counting and failures accumulate.
    EvaluationResult result;

    void player(const QString& name, EvaluationMode mode)
    {
        // Only open-bet mode narrows the read to bets not yet closed.
        std::vector<Bet> bets = readBets(name, mode == EvaluationMode::OpenBets);
        if (mode == EvaluationMode::WinChart) {
            chart(bets);
            return;
        }
        // Pointers into bets, which is not resized afterwards, so they stay valid until write().
        std::vector<std::pair<const Bet*, BetChange>> changes;
        std::optional<PlayerFunds> funds;
        // Stays all zero outside open-bet mode; funds stays empty in open-bet mode, and
        // writePlayer tells the two modes apart by that.
        PlayerFunds add; // added to the stored funds by the open-bet evaluation
        if (mode == EvaluationMode::OpenBets) {
            for (size_t i = 0; i < bets.size(); ++i) {
                progress_.bets(int(i) + 1, int(bets.size()));
                const std::optional<BetChange> c
                    = game_ == GameId::St10 ? openSt10(bets[i], add) : openLottery(bets[i], add);
                if (c)
                    changes.emplace_back(&bets[i], *c);
            }
        } else {
            funds = recalculate(bets, changes);
        }
        write(name, changes, funds, add);
    }

private:
    // ---- reading ----

    std::vector<Bet> readBets(const QString& name, bool openOnly)
    {
        TTable& t = *t_.bets;
        // Filtering is switched off, set, and switched on again so that the new filter takes
        // effect.
        t.SetFiltered(false);
        t.SetFilter(openOnly ? (Filter::Field(NameField) == name && !Filter::Field(QStringLiteral("Projeto")))
                             : (Filter::Field(NameField) == name));
        t.SetFiltered(true);
        std::vector<Bet> out;
        out.reserve(size_t(t.RecordCount()));
        for (t.First(); !t.Eof(); t.Next()) {
            // A bet that throws (no date, too many draw days, a field error) is left out of this
            // run entirely and so is never changed.
            try {
                out.push_back(readBet(t));
            } catch (const std::exception&) {
                // a bet that cannot be read is passed over
            }
        }
        return out;
    }

    Bet readBet(TTable& t)
    {
        Bet b;
        b.mark = t.GetBookmark();
        const QDate d = t.FieldByName(QStringLiteral("Datum")).AsDate();
        if (!d.isValid())
            throw KvelorError(QStringLiteral("Sázka bez data"));
        b.day = d.toJulianDay();
        // Reads C1 up to the first null column, so a gap ends the list: with C1..C7 filled and C8
        // null, the bet has 7 numbers.
        for (int i = 1; i <= maxNumbers_; ++i) {
            TField& c = t.FieldByName(QStringLiteral("C%1").arg(i));
            if (c.IsNull())
                break;
            const int n = c.AsInteger();
            // Checked before add(), so a repeat is seen even though the mask holds it only once.
            if (b.mask.has(n))
                b.distinct = false;
            b.mask.add(n);
            b.numbers.push_back(n);
        }
        b.sazka = t.FieldByName(QStringLiteral("Sazka")).AsString();
        b.sance = t.FieldByName(QStringLiteral("Sance")).AsString();
        b.days = t.FieldByName(QStringLiteral("Losovat")).AsInteger();
        b.pocet = t.FieldByName(QStringLiteral("Pocet")).AsInteger();
        b.projeto = t.FieldByName(QStringLiteral("Projeto")).AsBoolean();
        b.vyhra = t.FieldByName(QStringLiteral("Vyhra")).AsFloat();
        if (game_ == GameId::St10) {
            b.repeat = t.FieldByName(QStringLiteral("Opakovat")).AsInteger();
            // Each optionalLarge call overwrites this flag, so it is tested straight after each
            // read.
            bool null = false;
            b.sanceWin = optionalLarge(t, QStringLiteral("VyhraSance"), null);
            const int64_t booked = optionalLarge(t, BookedDaysField, null);
            if (!null)
                b.booked = uint64_t(booked);
            const int64_t price = optionalLarge(t, SancePriceField, null);
            if (!null)
                b.sancePrice = price;
            // Keeps every bet day inside bit 0..61 of the 64-bit booked set.
            if (b.days > MaxBookedDays)
                throw KvelorError(QStringLiteral("Sázka na příliš mnoho dní"));
        } else {
            b.vyhraOk = t.FieldByName(QStringLiteral("VyhraOk")).AsString();
        }
        return b;
    }

    // ---- Šťastných 10 ----

    static constexpr int MaxBookedDays = MaxBetDrawDays;

    int64_t sancePriceOf(const Bet& b) const
    {
        // The price stored with the bet, else the current setting; 0 when Šance was not bought.
        return b.sanceBought() ? b.sancePrice.value_or(options_.sancePrice) : 0;
    }
    // The stake multiple m: (stake - Šance price) x repetitions; nothing when it cannot be read.
    std::optional<int64_t> multiple(const Bet& b) const
    {
        const std::optional<int64_t> s = stakeOf(b);
        if (!s)
            return std::nullopt;
        // For example, stake 30, a Šance price of 10 and 2 repetitions give (30 - 10) x 2 = 40.
        return product(*s - sancePriceOf(b), b.repeat);
    }
    int64_t cap(const Bet& b) const { return b.numbers.size() == 10 ? WinCapTen : WinCap; }
    // The win of one drawn day; nothing when it does not fit 64 bits.
    std::optional<int64_t> dayWin(const Bet& b, const DrawDay& d, int64_t m) const
    {
        // Both the count of numbers and the hits are clamped to 10 to stay inside the prize
        // matrix; a 6-number bet with 4 hits and m 40 wins prizes_[6][4] x 40.
        const size_t n = std::min<size_t>(b.numbers.size(), 10);
        const int h = std::min(b.hits(d.part[0]), 10);
        return product(prizes_[n][size_t(h)], m);
    }
    // One tick per bet day walked, whether or not a draw exists that day.
    void tick() { progress_.drawDays(++result.drawDays); }
    static void credit(PlayerFunds& f, bool cash, int64_t w)
    {
        (cash ? f.stav : f.stavF) += w;
        // A day with a zero win adds nothing and is not counted as a win.
        if (w != 0)
            ++(cash ? f.pocetV : f.pocetFV);
    }
    // The days a bet has booked: the stored set, or its first `Pocet` drawn days.
    uint64_t bookedDays(const Bet& b) const
    {
        // A stored set wins even when it is 0; only a missing one uses the fallback against the
        // indexed draws.
        return b.booked ? *b.booked : fallbackBookedDays(draws_, b.day, b.days, b.pocet);
    }

    std::optional<BetChange> openSt10(const Bet& b, PlayerFunds& add)
    {
        // An unreadable stake still walks all days for the progress count, but books nothing.
        const std::optional<int64_t> m = multiple(b);
        uint64_t booked = bookedDays(b);
        // total is rebuilt from every drawn day, so Vyhra is recomputed rather than incremented;
        // only days not yet booked move money.
        int64_t total = 0;
        bool drawn = false;
        PlayerFunds day;
        for (int k = 1; k <= b.days; ++k) {
            tick();
            const DrawDay* d = draws_.at(b.day + k - 1);
            if (!d || !m)
                continue;
            const std::optional<int64_t> w = dayWin(b, *d, *m);
            if (!w)
                continue; // a win beyond 64 bits: the day stays unbooked
            drawn = true;
            // The cap limits the recorded total only; credit below receives the day's own win.
            total = std::min(total + *w, cap(b));
            const uint64_t bit = uint64_t(1) << (k - 1);
            // For example, with days 3, booked 0b001 and draws on days 1 and 2 winning 100 and 0,
            // total is 100, day 1 is not credited again, day 2 is credited 0 and booked becomes
            // 0b011.
            if (!(booked & bit)) {
                credit(day, b.cash(), *w);
                booked |= bit;
            }
        }
        // With no drawn day the bet is left as read, booked set included.
        if (!drawn)
            return std::nullopt;
        // Only wins move in open-bet mode; the staked-day counters stay as stored.
        add.stav += day.stav;
        add.stavF += day.stavF;
        add.pocetV += day.pocetV;
        add.pocetFV += day.pocetFV;
        // The bet closes once as many days are booked as it has draw days, or if it was already
        // closed.
        const int pocet = std::popcount(booked);
        return BetChange { double(total + b.sanceWin), pocet, b.projeto || pocet >= b.days, b.vyhraOk, booked };
    }

    // ---- Sportka and 5 ze 40 ----

    bool wins(const Bet& b, const DrawDay& d) const
    {
        // Three or more hits in draw I, or for Sportka in draw II, count as a win.
        return b.hits(d.part[0]) >= 3 || (game_ == GameId::Sportka && b.hits(d.part[1]) >= 3);
    }
    // For example, a bet from day D over 2 weeks expires once a draw exists later than D + 14.
    bool expired(const Bet& b) const { return !draws_.empty() && b.day + 7 * int64_t(b.days) < draws_.newest(); }

    std::optional<BetChange> openLottery(const Bet& b, PlayerFunds& add)
    {
        BetChange c { b.vyhra, b.pocet, b.projeto, b.vyhraOk, std::nullopt };
        bool closed = false;
        for (int k = 1; k <= b.days; ++k) {
            tick();
            // The lottery games draw weekly, so week k is looked up at day + 7(k-1).
            const DrawDay* d = draws_.at(b.day + 7 * int64_t(k - 1));
            // After the bet closes, the remaining weeks are only ticked.
            if (!d || closed)
                continue;
            if (wins(b, *d)) {
                c.vyhraOk = QStringLiteral("A");
                c.projeto = closed = true;
                ++(b.cashByFirst() ? add.pocetV : add.pocetFV);
            } else if (b.days == 1) {
                c.projeto = closed = true;
            }
        }
        // Examined first, so draws entered for several weeks at once lose no win.
        if (!closed && expired(b))
            c.projeto = true;
        // Vyhra and Pocet are never changed here, so a change is reported only when the closed
        // state or VyhraOk moved.
        if (c.projeto == b.projeto && c.vyhraOk == b.vyhraOk)
            return std::nullopt;
        return c;
    }

    // ---- recalculation ----

    PlayerFunds recalculate(const std::vector<Bet>& bets, std::vector<std::pair<const Bet*, BetChange>>& changes)
    {
        PlayerFunds f;
        int64_t priceCash = 0, priceFictive = 0;
        // Lottery wins are summed first from the stored Vyhra of all bets, then unconfirmed ones
        // are taken back in recalculateLottery; long double keeps fractional wins until rounding.
        long double winCash = 0, winFictive = 0;
        if (game_ != GameId::St10)
            for (const Bet& b : bets)
                (b.cashByFirst() ? winCash : winFictive) += b.vyhra;
        for (size_t i = 0; i < bets.size(); ++i) {
            const Bet& b = bets[i];
            progress_.bets(int(i) + 1, int(bets.size()));
            std::optional<BetChange> c;
            if (game_ == GameId::St10) {
                c = recalculateSt10(b, f, priceCash, priceFictive);
            } else {
                c = recalculateLottery(b, f, priceCash, priceFictive, winCash, winFictive);
            }
            if (c)
                changes.emplace_back(&b, *c);
        }
        // For example, a cash win sum of 150.4 and cash prices of 100 add 50. Šťastných 10 wins
        // were already credited into f, so its sums here stay 0.
        f.stav += std::llround(winCash) - priceCash;
        f.stavF += std::llround(winFictive) - priceFictive;
        return f;
    }

    std::optional<BetChange> recalculateSt10(const Bet& b, PlayerFunds& f, int64_t& priceCash, int64_t& priceFictive)
    {
        const std::optional<int64_t> m = multiple(b);
        if (!m)
            return std::nullopt; // a bet whose stake cannot be read is passed over
        const int64_t s = sancePriceOf(b);
        // The Šance win is taken off the price. For example, m 40, Šance 10, 5 days and no Šance
        // win cost (40 + 10) x 5 = 250.
        const int64_t price = b.sanceBought() ? (*m + s) * b.days - b.sanceWin : *m * b.days;
        (b.cash() ? priceCash : priceFictive) += price;
        (b.cash() ? f.pocetS : f.pocetFS) += b.days;
        int64_t total = 0;
        // Rebuilt from scratch: only days with a draw and a representable win are booked.
        uint64_t booked = 0;
        for (int k = 1; k <= b.days; ++k) {
            tick();
            const DrawDay* d = draws_.at(b.day + k - 1);
            if (!d)
                continue;
            const std::optional<int64_t> w = dayWin(b, *d, *m);
            if (!w)
                continue;
            total = std::min(total + *w, cap(b));
            credit(f, b.cash(), *w);
            booked |= uint64_t(1) << (k - 1);
        }
        // The price and staked days stay counted even when nothing is written for the bet.
        if (!booked)
            return std::nullopt; // no drawn day: the bet keeps its win and state
        const int pocet = std::popcount(booked);
        return BetChange { double(total + b.sanceWin), pocet, b.projeto || pocet >= b.days, b.vyhraOk, booked };
    }

    std::optional<BetChange> recalculateLottery(const Bet& b, PlayerFunds& f, int64_t& priceCash, int64_t& priceFictive,
        long double& winCash, long double& winFictive)
    {
        // VyhraOk is reset to "N" and set again only by a win found below; a closed or expired bet
        // stays closed.
        BetChange c { b.vyhra, b.pocet, b.projeto || expired(b), QStringLiteral("N"), std::nullopt };
        const std::optional<int64_t> stake = stakeOf(b);
        const std::optional<int64_t> price = stake ? product(*stake, b.days) : std::nullopt;
        if (!price)
            return c; // the price cannot be read: the bet is passed over, its win still counted
        (b.cash() ? priceCash : priceFictive) += *price;
        (b.cash() ? f.pocetS : f.pocetFS) += b.days;
        // Unlike open-bet mode there is no stop after a win: each winning week adds to the win
        // count.
        for (int k = 1; k <= b.days; ++k) {
            tick();
            const DrawDay* d = draws_.at(b.day + 7 * int64_t(k - 1));
            if (!d)
                continue;
            if (wins(b, *d)) {
                c.vyhraOk = QStringLiteral("A");
                c.projeto = true;
                ++(b.cashByFirst() ? f.pocetV : f.pocetFV);
            } else if (b.days == 1) {
                c.projeto = true;
            }
        }
        // The stored Vyhra stays in the row, but leaves the fund total when no week confirmed it.
        if (c.vyhraOk != QLatin1String("A") && b.vyhra > 0)
            (b.cashByFirst() ? winCash : winFictive) -= b.vyhra; // kept, but not counted
        return c;
    }

    // ---- win chart ----

    void chart(const std::vector<Bet>& bets)
    {
        if (bets.empty()) {
            // An empty chart, count 0, when the player has no bets.
            result.chart = WinChartData {};
            return;
        }
        int64_t first = bets.front().day, last = first;
        for (const Bet& b : bets) {
            first = std::min(first, b.day);
            // last covers each bet's final calendar day, one day per draw day here.
            last = std::max({ last, b.day, b.day + b.days - 1 });
        }
        WinChartData c;
        int64_t count = last - first + 1;
        // The chart keeps the first WinChartMaxDays days from the first bet; later days are
        // dropped by at().
        if (count > WinChartMaxDays) {
            c.truncated = true;
            count = WinChartMaxDays;
        }
        c.first = QDate::fromJulianDay(first);
        c.last = QDate::fromJulianDay(first + count - 1);
        std::vector<int64_t> deltaF(size_t(count), 0), deltaH(size_t(count), 0);
        // Pointer into the cash or fictive delta of a day, or null outside the window.
        auto at = [&](int64_t day, bool cash) -> int64_t* {
            const int64_t i = day - first;
            if (i < 0 || i >= count)
                return nullptr;
            return &(cash ? deltaH : deltaF)[size_t(i)];
        };
        for (size_t i = 0; i < bets.size(); ++i) {
            const Bet& b = bets[i];
            progress_.bets(int(i) + 1, int(bets.size()));
            const std::optional<int64_t> m = multiple(b);
            if (!m)
                continue;
            const int64_t s = sancePriceOf(b);
            for (int k = 1; k <= b.days; ++k) {
                tick();
                const int64_t day = b.day + k - 1;
                int64_t w = 0;
                if (const DrawDay* d = draws_.at(day)) {
                    const std::optional<int64_t> dw = dayWin(b, *d, *m);
                    // A day whose win does not fit 64 bits is skipped whole, its cost included.
                    if (!dw)
                        continue;
                    // A day with no draw keeps w = 0 and still costs m + s below; for example, m
                    // 20, no Šance and a win of 100 give +80.
                    w = std::min(*dw, cap(b)); // each day's win capped by itself
                }
                if (int64_t* v = at(day, b.cash()))
                    *v += w - *m - s;
            }
            // The Šance win counts once, on the bet's first draw day.
            if (b.days > 0)
                if (int64_t* v = at(b.day, b.cash()))
                    *v += b.sanceWin;
        }
        // The deltas are summed into running totals. The extremes start at 0, so the range always
        // includes 0.
        int64_t runF = 0, runH = 0;
        for (int64_t i = 0; i < count; ++i) {
            runF += deltaF[size_t(i)];
            runH += deltaH[size_t(i)];
            c.fictive.push_back(runF);
            c.cash.push_back(runH);
            c.fictiveLowest = std::min(c.fictiveLowest, runF);
            c.fictiveHighest = std::max(c.fictiveHighest, runF);
            c.cashLowest = std::min(c.cashLowest, runH);
            c.cashHighest = std::max(c.cashHighest, runH);
        }
        result.chart = std::move(c);
    }

    // ---- writing ----

    void write(const QString& name, const std::vector<std::pair<const Bet*, BetChange>>& changes,
        const std::optional<PlayerFunds>& funds, const PlayerFunds& add)
    {
        // Recalculation always writes the player; open-bet mode does so only when some increment
        // is nonzero.
        const bool playerChanges = funds || add.stav || add.stavF || add.pocetV || add.pocetFV;
        if (changes.empty() && !playerChanges)
            return;
        TTable& bets = *t_.bets;
        TTable& players = *t_.players;
        try {
            // Every bet and player write of this player is made while tx is in scope.
            Transaction tx;
            try {
                // The bets' filter is widened so that closing a bet keeps the others in view.
                bets.SetFiltered(false);
                bets.SetFilter(Filter::Field(NameField) == name);
                bets.SetFiltered(true);
                for (const auto& [bet, c] : changes)
                    writeBet(bets, *bet, c);
                if (playerChanges)
                    writePlayer(players, name, funds, add);
            } catch (...) {
                for (TTable* t : { &bets, &players })
                    if (t->State() == DataSetState::Edit || t->State() == DataSetState::Insert)
                        t->Cancel();
                throw;
            }
        } catch (const std::exception& e) {
            // Only standard exceptions are recorded here, and the run goes on with the next
            // player; any other kind leaves EvaluateBets.
            result.failures << name + QStringLiteral(": ") + ErrorText(e);
        }
    }

    void writeBet(TTable& t, const Bet& b, const BetChange& c)
    {
        // The booked set is compared only when there is one to write and the column exists.
        const bool same = c.vyhra == b.vyhra && c.pocet == b.pocet && c.projeto == b.projeto && c.vyhraOk == b.vyhraOk
            && (!c.booked || !hasBooked_ || c.booked == b.booked);
        if (same)
            return;
        t.GotoBookmark(b.mark);
        t.Edit();
        t.FieldByName(QStringLiteral("Vyhra")).SetAsFloat(c.vyhra);
        t.FieldByName(QStringLiteral("Pocet")).SetAsInteger(c.pocet);
        t.FieldByName(QStringLiteral("Projeto")).SetAsBoolean(c.projeto);
        // VyhraOk belongs to the lottery games only.
        if (game_ != GameId::St10)
            t.FieldByName(QStringLiteral("VyhraOk")).SetAsString(c.vyhraOk);
        if (c.booked && hasBooked_)
            t.FieldByName(BookedDaysField).SetAsInteger(qint64(*c.booked));
        t.Post();
    }

    void writePlayer(TTable& t, const QString& name, const std::optional<PlayerFunds>& funds, const PlayerFunds& add)
    {
        // An unknown player throws, so that player's bet writes are rolled back and reported too.
        if (!t.Locate(NameField, name))
            throw KvelorError(QStringLiteral("Hráč %1 nebyl nalezen").arg(name));
        t.Edit();
        auto set = [&](const char* field, int64_t v) { t.FieldByName(QString::fromLatin1(field)).SetAsInteger(v); };
        auto get = [&](const char* field) { return t.FieldByName(QString::fromLatin1(field)).AsLargeInt(); };
        // Recalculation sets Stav and StavF from the base funds FondP and FondF and overwrites
        // every counter; open-bet mode adds to the stored values and leaves PocetS and PocetFS
        // alone.
        if (funds) {
            set("Stav", get("FondP") + funds->stav);
            set("StavF", get("FondF") + funds->stavF);
            set("PocetS", funds->pocetS);
            set("PocetFS", funds->pocetFS);
            set("PocetV", funds->pocetV);
            set("PocetFV", funds->pocetFV);
        } else {
            set("Stav", get("Stav") + add.stav);
            set("StavF", get("StavF") + add.stavF);
            set("PocetV", get("PocetV") + add.pocetV);
            set("PocetFV", get("PocetFV") + add.pocetFV);
        }
        t.Post();
    }

    GameId game_;
    // A copy of the caller's table pointers.
    BetTables t_;
    EvaluationOptions options_;
    EvaluationProgress& progress_;
    DrawIndex draws_;
    int maxNumbers_;
    // Zero-initialized; loaded only for Šťastných 10 with an active prize table.
    PrizeMatrix prizes_ {};
    bool hasBooked_ = false;
};

// Puts a data set's filter and controls back when the run ends, also after an error.
struct UnfilteredScope {
    TTable& t;
    // The filter state when the scope began, put back by the destructor.
    bool filtered;
    explicit UnfilteredScope(TTable& table)
        : t(table)
        , filtered(table.Filtered())
    {
        // Controls are disabled first, so switching the filter off does not refresh bound views.
        t.DisableControls();
        t.SetFiltered(false);
    }
    ~UnfilteredScope()
    {
        // An error while refiltering is swallowed so that controls are still enabled and the
        // destructor does not throw.
        try {
            t.SetFiltered(filtered);
        } catch (...) {
        }
        t.EnableControls();
    }
};

} // namespace

bool WinChartData::hasFictive() const
{
    // False for an empty chart, or when every running total is 0.
    return std::any_of(fictive.begin(), fictive.end(), [](int64_t v) { return v != 0; });
}

bool WinChartData::hasCash() const
{
    return std::any_of(cash.begin(), cash.end(), [](int64_t v) { return v != 0; });
}

QString CurrentPlayerName(TTable& players)
{
    // Returns an empty QString when the table is closed or has no rows.
    if (!players.Active() || players.IsEmpty())
        return {};
    return players.FieldByName(NameField).AsString();
}

EvaluationResult EvaluateBets(GameId game, EvaluationMode mode, const BetTables& tables, const QString& player,
    const EvaluationOptions& options, EvaluationProgress& progress)
{
    if (!tables.draws || !tables.bets || !tables.players)
        throw KvelorError(QStringLiteral("Tabulky sázek nejsou otevřeny"));
    // Only Šťastných 10 has a win chart.
    if (game != GameId::St10 && mode == EvaluationMode::WinChart)
        mode = EvaluationMode::OpenBets; // the other games have no win chart
    TTable& players = *tables.players;
    TTable& bets = *tables.bets;
    // Created before the Run, so the DrawIndex reads every draw with the filter off.
    UnfilteredScope drawScope(*tables.draws);
    ControlsDisabledScope betsStill(bets);
    ControlsDisabledScope playersStill(players);
    // Kept because Locate and the player walk move the current player.
    const TBookmark current = players.GetBookmark();

    Run run(game, tables, options, progress);
    std::vector<QString> names;
    // Names are gathered before any evaluation, because writePlayer's Locate would otherwise
    // disturb this walk. The one-player modes run only when `player` is non-empty and found.
    if (mode == EvaluationMode::OpenBets || mode == EvaluationMode::AllPlayers) {
        for (players.First(); !players.Eof(); players.Next())
            names.push_back(players.FieldByName(NameField).AsString());
    } else if (!player.isEmpty() && players.Locate(NameField, player)) {
        names.push_back(player);
    }
    try {
        for (size_t i = 0; i < names.size(); ++i) {
            progress.players(int(i) + 1, int(names.size()));
            progress.bets(0, 0);
            run.player(names[i], mode);
        }
    } catch (...) {
        // On error the bet filter is still switched off before rethrowing.
        bets.SetFiltered(false);
        throw;
    }
    bets.SetFiltered(false);
    // The bookmark is used only if it is still valid.
    if (current.valid() && players.BookmarkValid(current))
        players.GotoBookmark(current);
    return std::move(run.result);
}

int CompleteBetWorkFields(TTable& draws, TTable& bets, int sancePrice, int* blankLeft)
{
    // Used only to find the definitions of the fields to add.
    const std::vector<FieldDef>& layout = St10BetTableLayout().fields;
    // Data sets of their own on the bet file: the caller's order, filter and current bet stay.
    TTable blank, rows;
    // Adding the fields and filling the rows all happen while tx is in scope.
    Transaction tx;
    for (const QString& name : { BookedDaysField, SancePriceField })
        if (!bets.FindField(name))
            bets.AddField(
                *std::find_if(layout.begin(), layout.end(), [&](const FieldDef& f) { return f.name == name; }));
    // A blank field reads as 0 in a filter: this passes the bets without booked days and those with
    // none booked yet, not the many the evaluation has booked, so an opening reads few bets.
    struct Blank {
        int64_t day;
        int days, pocet;
    };
    // Keyed by row id, so the second data set can find the same rows.
    std::unordered_map<qint64, Blank> todo;
    int unfilled = 0;
    blank.SetTableName(bets.TableName());
    blank.SetFilter(Filter::Field(BookedDaysField) == 0);
    blank.SetFiltered(true);
    blank.Open();
    for (blank.First(); !blank.Eof(); blank.Next()) {
        // Keeps only truly blank fields; a stored 0 is an empty set that is already booked.
        if (!blank.FieldByName(BookedDaysField).IsNull())
            continue;
        const QDate day = blank.FieldByName(QStringLiteral("Datum")).AsDate();
        const int days = blank.FieldByName(QStringLiteral("Losovat")).AsInteger();
        // Such bets stay blank and are counted in blankLeft.
        if (!day.isValid() || days < 0 || days > MaxBetDrawDays) {
            ++unfilled; // the evaluation passes such a bet over
            continue;
        }
        todo.emplace(blank.GetBookmark().rowid,
            Blank { day.toJulianDay(), days, blank.FieldByName(QStringLiteral("Pocet")).AsInteger() });
    }
    blank.Close();
    if (blankLeft)
        *blankLeft = unfilled + int(todo.size());
    // When nothing is blank, the draw table is never read.
    if (todo.empty())
        return 0;

    const DrawDaySet drawn = [&] {
        const TBookmark current = draws.GetBookmark();
        std::optional<DrawDaySet> all;
        {
            // The draw filter is switched off only while the day set is read; the draws' current
            // record is restored afterwards.
            UnfilteredScope drawScope(draws);
            all.emplace(draws);
        }
        if (current.valid() && draws.BookmarkValid(current))
            draws.GotoBookmark(current);
        return std::move(*all);
    }();
    ControlsDisabledScope betsStill(bets);
    rows.SetTableName(bets.TableName());
    rows.Open();
    TField& booked = rows.FieldByName(BookedDaysField);
    TField& price = rows.FieldByName(SancePriceField);
    int filled = 0;
    size_t left = todo.size();
    // Stops as soon as every pending row has been seen.
    for (rows.First(); !rows.Eof() && left > 0; rows.Next()) {
        const auto b = todo.find(rows.GetBookmark().rowid);
        if (b == todo.end())
            continue;
        --left;
        const uint64_t set = fallbackBookedDays(drawn, b->second.day, b->second.days, b->second.pocet);
        // For example, a fallback set that includes the bet's 32nd day has bit 31 set, exceeds
        // INT32_MAX and is skipped; the row stays blank and counted in blankLeft.
        if (set > uint64_t(INT32_MAX))
            continue; // a set the field cannot hold: the bet keeps counting by the fallback
        if (blankLeft)
            --*blankLeft;
        rows.Edit();
        booked.SetAsInteger(qint64(set));
        // A price already present is kept; only a blank one gets the current setting.
        if (price.IsNull())
            price.SetAsInteger(sancePrice);
        rows.Post();
        ++filled;
    }
    return filled;
}
