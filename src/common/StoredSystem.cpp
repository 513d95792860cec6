/*
 * Reads and writes the system records of each game and replays a system's columns over the draw
 * cache. DecodeSystem pulls the counts and the two-digit code strings through a SystemFieldReader,
 * which RecordFieldReader builds over a table's current record. CheckSystemCodes is the shared
 * gate for both decoding and StoreSystemRecord. ExpandSystem turns codes into the player's
 * numbers. DrawLinesOf, ReplayHistograms and countColumnHits then reduce each draw to per-column
 * hit counts, which ReplaySt10System prices and ReplayTierSystem sorts into prize tiers.
 */
#include "common/StoredSystem.h"

#include "platform/CzechOrder.h"
#include "platform/Table.h"

#include <QSet>

#include <algorithm>
#include <bit>
#include <cmath>

namespace
{
const QString nameField = QStringLiteral("Nazev");
const QString columnsField = QStringLiteral("Sazenek");
const QString numbersField = QStringLiteral("Pc");
const QString positionsField = QStringLiteral("PcS");
const QString bankersField = QStringLiteral("PcT");
const QString guaranteeField = QStringLiteral("Zaruka");

// Only the ASCII digits count; any other character gives -1, which callers treat as a bad code.
int storedDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9') ? c.unicode() - '0' : -1;
}

// Only Šťastných 10 stores its positions per column; the other games take the fixed maximum, so
// PcS is not read for them.
int storedPositions(GameId g, const SystemFieldReader& field)
{
    return g == GameId::St10 ? field(positionsField).toInt() : MaxSystemPositions(g);
}
} // namespace

namespace
{
// The hot loop of every replay: one draw line against every column. Built twice, and the copy
// with the processor's population count is chosen where the processor has one.
#if defined(__GNUC__) && defined(__x86_64__) && !defined(__clang__)
__attribute__((target_clones("popcnt", "default")))
#endif
void countColumnHits(const NumberMask* masks, size_t count, const DrawLine& line, HitHistogram& h)
{
    // The histogram is cleared here, so a reused HitHistogram never carries counts from an earlier
    // line.
    h = {};
    const uint64_t lo = line.drawn.lo, hi = line.drawn.hi, xlo = line.extra.lo, xhi = line.extra.hi;
    for (size_t c = 0; c < count; ++c) {
        const int hits = std::popcount(masks[c].lo & lo) + std::popcount(masks[c].hi & hi);
        const int extra = ((masks[c].lo & xlo) | (masks[c].hi & xhi)) != 0 ? 1 : 0;
        // Hits above 10 fall into the last bucket. The second index is 1 when the column holds the
        // line's additional number.
        ++h[size_t(std::min(hits, 10))][size_t(extra)];
    }
}
} // namespace

// Every game other than Sportka and 5 ze 40 falls to the default of 10.
int MaxSystemPositions(GameId g)
{
    switch (g) {
    case GameId::Sportka:
        return 6;
    case GameId::Ze40:
        return 5;
    default:
        return 10;
    }
}

QString SystemCodeField(int position, int part)
{
    // Position 1 maps to letter A, so (3, 2) gives "PoleC2".
    return QStringLiteral("Pole%1%2").arg(QChar('A' + position - 1)).arg(part);
}

int NumberMask::count() const
{
    return std::popcount(lo) + std::popcount(hi);
}

QString CheckSystemCodes(GameId g, const SystemCodes& s)
{
    // The codes vector must cover every declared column, because the loops below index it up to
    // s.columns.
    if (s.columns < 1 || s.columns > MaxStoredSystemColumns || s.codes.size() < size_t(s.columns))
        return QStringLiteral("chybný počet sázenek");
    // Only Šťastných 10 may use fewer positions than its maximum; the other games must use exactly
    // 6 or 5.
    if (s.positions < 1 || s.positions > MaxSystemPositions(g)
        || (g != GameId::St10 && s.positions != MaxSystemPositions(g)))
        return QStringLiteral("chybný počet čísel ve sloupci");
    if (s.numbers < s.positions || s.numbers > Game(g).maxNumber)
        return QStringLiteral("chybný počet čísel");
    // Bankers must leave at least one position that is not a banker.
    if (s.bankers < 0 || s.bankers >= s.positions)
        return QStringLiteral("chybný počet tutovek");
    // Every range first, so a code past the numbers is named before a repeat it causes.
    for (int c = 0; c < s.columns; ++c)
        for (int p = 0; p < s.positions; ++p) {
            const int code = s.codes[size_t(c)][size_t(p)];
            if (code < 1 || code > s.numbers)
                return QStringLiteral("kód mimo čísla rozpisu ve sloupci %1").arg(c + 1);
        }
    for (int c = 0; c < s.columns; ++c) {
        // The two words hold one bit per code, 0..127, split at 64; the range check above has
        // already bounded each code by numbers.
        uint64_t seen[2] = { 0, 0 };
        for (int p = 0; p < s.positions; ++p) {
            const int code = s.codes[size_t(c)][size_t(p)];
            const uint64_t bit = uint64_t(1) << (code % 64);
            if (seen[code / 64] & bit)
                return QStringLiteral("opakovaný kód ve sloupci %1").arg(c + 1);
            seen[code / 64] |= bit;
        }
    }
    return {};
}

SystemCodes DecodeSystem(GameId g, const SystemFieldReader& field, QString* why)
{
    SystemCodes s;
    // A missing field reads as a null QVariant and converts to 0, so an absent count is refused by
    // the range checks below.
    s.columns = field(columnsField).toInt();
    s.numbers = field(numbersField).toInt();
    s.positions = storedPositions(g, field);
    s.bankers = field(bankersField).toInt();
    const QString name = field(nameField).toString();
    // A refusal returns the codes read so far. The header requires callers to ignore them whenever
    // *why is set.
    auto refuse = [&](const QString& text) {
        if (why)
            *why = text;
        return s;
    };
    if (name.size() > 50)
        return refuse(QStringLiteral("chybný název rozpisu"));
    // The counts first: they bound everything read after them.
    if (s.columns < 1 || s.columns > MaxStoredSystemColumns)
        return refuse(QStringLiteral("chybný počet sázenek"));
    if (s.positions < 1 || s.positions > MaxSystemPositions(g))
        return refuse(QStringLiteral("chybný počet čísel ve sloupci"));
    // Positions past s.positions stay 0 because every row starts zeroed.
    s.codes.assign(size_t(s.columns), SystemRow {});
    for (int p = 1; p <= s.positions; ++p)
        for (int part = 1; part <= StoredSystemParts; ++part) {
            const QString text = field(SystemCodeField(p, part)).toString();
            if (text.size() > 2 * StoredSystemCodesPerPart)
                return refuse(QStringLiteral("chybné pole %1").arg(SystemCodeField(p, part)));
            // Each part holds up to 127 columns. For 200 columns, part 1 holds 127 codes, part 2
            // holds 73 starting at column 128, and parts 3 and 4 hold none.
            const int first = (part - 1) * StoredSystemCodesPerPart;
            const int inPart = std::clamp(s.columns - first, 0, StoredSystemCodesPerPart);
            // The reported column is the first one the short text does not reach. For example, 10
            // characters in part 1 name column 6.
            if (text.size() < 2 * inPart)
                return refuse(QStringLiteral("chybí kódy ve sloupcích od %1").arg(first + text.size() / 2 + 1));
            for (int i = 0; i < inPart; ++i) {
                const int hi = storedDigit(text.at(2 * i)), lo = storedDigit(text.at(2 * i + 1));
                if (hi < 0 || lo < 0)
                    return refuse(QStringLiteral("chybný kód ve sloupci %1").arg(first + i + 1));
                s.codes[size_t(first + i)][size_t(p - 1)] = uint8_t(hi * 10 + lo);
            }
        }
    // The checks above only make the read safe. The full rules, including the numbers and bankers
    // ranges and exact positions per game, come from CheckSystemCodes; an empty result clears
    // *why.
    const QString bad = CheckSystemCodes(g, s);
    if (why)
        *why = bad;
    return s;
}

QString BadSystemRecordText(const QString& name, const QString& why)
{
    return QStringLiteral("Rozpis \"%1\" je poškozen (%2) a nelze jej použít !!!").arg(name, why);
}

SystemFieldReader RecordFieldReader(const TTable& table)
{
    // The lambda keeps a reference to table, so the reader must not outlive it. It reads whichever
    // record is current at each call.
    return [&table](const QString& f) -> QVariant {
        for (const FieldDef& d : table.Layout())
            if (d.name.compare(f, Qt::CaseInsensitive) == 0) {
                const TField& field = table.FieldByName(d.name);
                if (field.IsNull())
                    return {};
                // Alpha and Memo fields come back as strings; every other type is read as an
                // integer.
                return d.type == FieldType::Alpha || d.type == FieldType::Memo ? QVariant(field.AsString())
                                                                               : QVariant(field.AsInteger());
            }
        return {};
    };
}

SystemCodes ReadSystemRecord(GameId g, const TTable& systems)
{
    QString why;
    const SystemCodes s = DecodeSystem(g, RecordFieldReader(systems), &why);
    if (!why.isEmpty())
        throw SystemRecordError(BadSystemRecordText(systems.FieldByName(nameField).AsString(), why));
    return s;
}

QString SystemRowString(const SystemCodes& s, int position)
{
    QString row;
    row.reserve(2 * s.columns);
    for (int c = 0; c < s.columns && c < int(s.codes.size()); ++c) {
        const int code = s.codes[size_t(c)][size_t(position)];
        // Only the two lowest decimal digits of a code are written, so codes must stay below 100
        // to round-trip.
        row += QChar('0' + code / 10 % 10);
        row += QChar('0' + code % 10);
    }
    return row;
}

std::vector<std::pair<QString, QVariant>> EncodeSystem(GameId g, const SystemCodes& s)
{
    std::vector<std::pair<QString, QVariant>> out;
    // Every position field of the game is produced, so stale codes from a wider system get
    // overwritten. Unused positions receive a null value.
    for (int p = 1; p <= MaxSystemPositions(g); ++p) {
        const QString row = p <= s.positions ? SystemRowString(s, p - 1) : QString();
        for (int part = 1; part <= StoredSystemParts; ++part) {
            QVariant v;
            if (p <= s.positions)
                v = row.mid((part - 1) * 2 * StoredSystemCodesPerPart, 2 * StoredSystemCodesPerPart);
            out.emplace_back(SystemCodeField(p, part), v);
        }
    }
    return out;
}

void StoreSystemRecord(GameId g, TTable& systems, const QString& name, const QString& guarantee, const SystemCodes& s)
{
    // The codes are checked before any field is written, so a refused system leaves the record
    // untouched.
    const QString bad = CheckSystemCodes(g, s);
    if (!bad.isEmpty())
        throw SystemRecordError(BadSystemRecordText(name, bad));
    systems.FieldByName(nameField).SetAsString(name);
    systems.FieldByName(columnsField).SetAsInteger(s.columns);
    systems.FieldByName(numbersField).SetAsInteger(s.numbers);
    if (g == GameId::St10)
        systems.FieldByName(positionsField).SetAsInteger(s.positions);
    systems.FieldByName(bankersField).SetAsInteger(s.bankers);
    systems.FieldByName(guaranteeField).SetAsString(guarantee);
    for (const auto& [f, v] : EncodeSystem(g, s))
        systems.FieldByName(f).SetValue(v);
}

std::vector<SystemRow> ExpandSystem(const SystemCodes& s, std::span<const uint8_t> numbers)
{
    // A negative column count gives no columns. A code of 0, or one past the number list, becomes
    // 0.
    std::vector<SystemRow> out(size_t(std::max(s.columns, 0)));
    for (size_t c = 0; c < out.size() && c < s.codes.size(); ++c)
        for (int p = 0; p < s.positions && p < MaxSystemColumnSize; ++p) {
            const int code = s.codes[c][size_t(p)];
            out[c][size_t(p)] = code >= 1 && size_t(code) <= numbers.size() ? numbers[size_t(code - 1)] : 0;
        }
    return out;
}

std::vector<StoredSystemEntry> ListStoredSystems(TTable& systems)
{
    std::vector<StoredSystemEntry> out;
    // The current position is saved because the scan below moves the cursor. If that record has
    // since been removed, the cursor returns to the first record.
    const TBookmark here = systems.GetBookmark();
    for (systems.First(); !systems.Eof(); systems.Next())
        out.push_back({ systems.FieldByName(nameField).AsString(), systems.GetBookmark().rowid });
    // A stable sort keeps records with equal names in table order.
    std::stable_sort(out.begin(), out.end(),
        [](const StoredSystemEntry& a, const StoredSystemEntry& b) { return CzechLess(a.name, b.name); });
    if (systems.BookmarkValid(here))
        systems.GotoBookmark(here);
    else
        systems.First();
    return out;
}

bool GotoStoredSystem(TTable& systems, qint64 rowid)
{
    const TBookmark b { rowid };
    if (!systems.BookmarkValid(b))
        return false;
    systems.GotoBookmark(b);
    return true;
}

qint64 FindStoredSystem(TTable& systems, const QString& name)
{
    // The comparison is exact and case-sensitive. With duplicate names, the first one in list
    // order wins.
    for (const StoredSystemEntry& e : ListStoredSystems(systems))
        if (e.name == name)
            return e.rowid;
    return 0;
}

int DrawLinesPerRecord(GameId g)
{
    return g == GameId::Sportka ? 2 : 1;
}

std::vector<DrawLine> DrawLinesOf(GameId g, const DrawList& draws)
{
    std::vector<DrawLine> lines;
    lines.reserve(draws.size() * size_t(DrawLinesPerRecord(g)));
    for (const DrawRecord& d : draws) {
        if (g == GameId::Sportka) {
            for (int k = 0; k < SportkaDrawShape.draws; ++k) {
                DrawLine l;
                for (int j = 0; j < SportkaDrawShape.perDraw; ++j)
                    l.drawn.add(d.c[size_t(SportkaDrawShape.at(k, j))]);
                // The additional number sits in the slot right after the draw's regular numbers.
                // Zeros are ignored by NumberMask::add, which is why a missing draw II gives an
                // empty line.
                l.extra.add(d.c[size_t(SportkaDrawShape.at(k, SportkaDrawShape.perDraw))]);
                lines.push_back(l);
            }
        } else {
            DrawLine l;
            // 5 ze 40 reads five numbers; every other non-Sportka game reads 20.
            const int n = g == GameId::Ze40 ? 5 : 20;
            for (int j = 0; j < n; ++j)
                l.drawn.add(d.c[size_t(j)]);
            lines.push_back(l);
        }
    }
    return lines;
}

std::vector<HitHistogram> ReplayHistograms(
    std::span<const SystemRow> columns, int perColumn, std::span<const DrawLine> lines)
{
    // Each column becomes a bit mask once, so the per-line work is only AND and population count.
    // Empty positions (0) add no bit.
    std::vector<NumberMask> masks(columns.size());
    for (size_t c = 0; c < columns.size(); ++c)
        for (int p = 0; p < perColumn && p < MaxSystemColumnSize; ++p)
            masks[c].add(columns[c][size_t(p)]);
    std::vector<HitHistogram> out(lines.size());
    for (size_t i = 0; i < lines.size(); ++i)
        countColumnHits(masks.data(), masks.size(), lines[i], out[i]);
    return out;
}

std::vector<St10DrawResult> ReplaySt10System(
    std::span<const SystemRow> columns, int perColumn, const DrawList& draws, const PrizeMatrix& prizes)
{
    const std::vector<DrawLine> lines = DrawLinesOf(GameId::St10, draws);
    const std::vector<HitHistogram> hist = ReplayHistograms(columns, perColumn, lines);
    // The union of all column numbers is built so that PUČ counts each drawn number once, however
    // many columns hold it.
    NumberMask all;
    for (const SystemRow& r : columns)
        for (int p = 0; p < perColumn && p < MaxSystemColumnSize; ++p)
            all.add(r[size_t(p)]);
    // The numbers per column select the prize row. For example, if two columns hit 4 and
    // prizes[bet][4] is 2, the draw's multiple grows by 4.
    const size_t bet = size_t(std::clamp(perColumn, 0, 10));
    std::vector<St10DrawResult> out(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        out[i].puc = (lines[i].drawn & all).count();
        int64_t m = 0;
        for (size_t h = 0; h <= 10; ++h)
            m += int64_t(hist[i][h][0] + hist[i][h][1]) * prizes[bet][h];
        out[i].multiple = m;
    }
    return out;
}

std::vector<SystemTierCounts> ReplayTierSystem(GameId g, std::span<const SystemRow> columns, const DrawList& draws)
{
    const int perColumn = MaxSystemPositions(g);
    const int linesPer = DrawLinesPerRecord(g);
    const std::vector<DrawLine> lines = DrawLinesOf(g, draws);
    const std::vector<HitHistogram> hist = ReplayHistograms(columns, perColumn, lines);
    std::vector<SystemTierCounts> out(draws.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        const HitHistogram& h = hist[i];
        SystemTierCounts& t = out[i / size_t(linesPer)];
        auto all = [&h](int hits) { return h[size_t(hits)][0] + h[size_t(hits)][1]; };
        if (g == GameId::Sportka) {
            // The Sportka tiers are 6 hits, 5 hits with the additional number, 5 hits without it,
            // then 4 and 3 hits. 5 ze 40 uses only the first three tiers.
            t[0] += all(6);
            t[1] += h[5][1];
            t[2] += h[5][0];
            t[3] += all(4);
            t[4] += all(3);
        } else {
            t[0] += all(5);
            t[1] += all(4);
            t[2] += all(3);
        }
    }
    return out;
}

double SystemReturnPercent(int64_t total, int draws, int columns)
{
    // With no draws or no columns there is nothing to average, so the result is 0.
    if (draws < 1 || columns < 1)
        return 0;
    const long double ratio = static_cast<long double>(total) / (static_cast<long double>(draws) * columns);
    // The value is truncated, not rounded, to hundredths of a per cent. For example, a total of 1
    // over 3 draws and 1 column gives 0.3333…, then 3333, then 33.33.
    return static_cast<double>(std::trunc(ratio * 10000.0L) * 0.01L);
}
