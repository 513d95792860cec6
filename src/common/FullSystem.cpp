#include "common/FullSystem.h"

#include "common/ClipboardTiers.h"
#include "common/Combinations.h"
#include "platform/AtomicFile.h"
#include "platform/Progress.h"

#include <algorithm>

namespace
{

// The gauge moves every this many rows: a repaint per row would cost more than the row.
constexpr int ProgressStep = 1024;

void report(Progress& progress, size_t done, size_t total)
{
    if (done % ProgressStep == 0 || done == total)
        progress.setPosition(int(done));
}

} // namespace

uint64_t FullSystemColumnCount(int n, int k, int t)
{
    if (k < 1 || t < 0 || t >= k || k > n)
        return 0;
    return CombinationCount(n - t, k - t);
}

bool FullSystemRunnable(int n, int k, int t, int maxColumn)
{
    return k >= 1 && k <= std::min(n, maxColumn) && t >= 0 && t < k;
}

int SystemPageCount(uint64_t count)
{
    return std::max<int>(1, int((count + SystemPageRows - 1) / SystemPageRows));
}

std::vector<SystemRow> GenerateCombinationRows(std::span<const uint8_t> numbers, int k)
{
    const int n = int(numbers.size());
    std::vector<SystemRow> rows;
    if (k < 1 || k > MaxSystemColumnSize || k > n)
        return rows;
    rows.resize(size_t(CombinationCount(n, k)));
    // Positions of the current set, ascending; the last one moves fastest.
    std::array<int, MaxSystemColumnSize> pos {};
    for (int i = 0; i < k; ++i)
        pos[size_t(i)] = i;
    for (SystemRow& row : rows) {
        row = {};
        for (int i = 0; i < k; ++i)
            row[size_t(i)] = numbers[size_t(pos[size_t(i)])];
        int i = k - 1;
        while (i >= 0 && pos[size_t(i)] == n - k + i)
            --i;
        if (i < 0)
            break;
        ++pos[size_t(i)];
        for (int j = i + 1; j < k; ++j)
            pos[size_t(j)] = pos[size_t(j - 1)] + 1;
    }
    return rows;
}

size_t LeadingBankerRows(std::span<const SystemRow> rows, std::span<const uint8_t> numbers, int t)
{
    t = std::clamp(t, 0, int(std::min<size_t>(numbers.size(), MaxSystemColumnSize)));
    size_t r = 0;
    while (r < rows.size() && std::equal(numbers.begin(), numbers.begin() + t, rows[r].begin()))
        ++r;
    return r;
}

std::vector<std::vector<uint64_t>> ExactHitCounts(int n, int k)
{
    std::vector<std::vector<uint64_t>> e(size_t(std::max(n, 0) + 1), std::vector<uint64_t>(size_t(std::max(k, 0) + 1)));
    for (int p = 0; p <= n; ++p)
        for (int h = 0; h <= k && h <= p; ++h)
            if (k - h <= n - p)
                e[size_t(p)][size_t(h)] = CombinationCount(p, h) * CombinationCount(n - p, k - h);
    return e;
}

std::vector<SystemWinRow> FullSystemWinRows(int n, int k, int t, const std::function<int64_t(int)>& rate)
{
    std::vector<SystemWinRow> rows;
    if (!FullSystemRunnable(n, k, t, MaxSystemColumnSize))
        return rows;
    const int others = n - t;
    const int perColumn = k - t;
    const auto e = ExactHitCounts(others, perColumn);
    // A column with h of its other numbers drawn and a bankers drawn has a + h hits.
    auto multiple = [&](int drawnOthers, int drawnBankers) {
        int64_t m = 0;
        for (int h = 0; h <= perColumn; ++h) {
            const int64_t r = rate(drawnBankers + h);
            if (r > 0)
                m += r * int64_t(e[size_t(drawnOthers)][size_t(h)]);
        }
        return m;
    };
    for (int p = 0; p <= others; ++p)
        rows.push_back({ QString::number(p), multiple(p, 0) });
    for (int a = 1; a <= t; ++a)
        for (int b = 1; b <= others; ++b)
            rows.push_back({ QStringLiteral("%1T %2").arg(a).arg(b), multiple(b, a) });
    return rows;
}

void AppendSystemTextLine(QByteArray& out, const SystemRow& row, int fields)
{
    fields = std::clamp(fields, 0, MaxSystemColumnSize);
    for (int i = 0; i < fields; ++i) {
        const int v = row[size_t(i)];
        out.append(' ');
        out.append(v >= 10 ? char('0' + v / 10 % 10) : ' ');
        out.append(char('0' + v % 10));
    }
    out.append("\r\n", 2);
}

void WriteSystemText(
    const QString& path, const QString& caption, std::span<const SystemRow> rows, int fields, Progress& progress)
{
    AtomicFile file(path);
    QByteArray chunk = caption.toUtf8() + QByteArrayLiteral("\r\n");
    chunk.reserve(1 << 16);
    progress.setMaximum(int(rows.size()));
    for (size_t r = 0; r < rows.size(); ++r) {
        AppendSystemTextLine(chunk, rows[r], fields);
        if (chunk.size() > (1 << 16) - 64) {
            file.writeAll(chunk);
            chunk.clear();
        }
        report(progress, r + 1, rows.size());
    }
    file.writeAll(chunk);
    file.commit();
}

void WriteSystemDbf(const QString& path, const std::vector<DbfField>& fields, std::span<const SystemRow> rows,
    int numberFields, Progress& progress)
{
    numberFields = std::clamp(numberFields, 0, std::min<int>(MaxSystemColumnSize, int(fields.size())));
    DbfWriter out(path, fields);
    progress.setMaximum(int(rows.size()));
    std::vector<int> values(static_cast<size_t>(numberFields));
    for (size_t r = 0; r < rows.size(); ++r) {
        for (int i = 0; i < numberFields; ++i)
            values[size_t(i)] = rows[r][size_t(i)];
        out.appendIntegers(values);
        report(progress, r + 1, rows.size());
    }
    out.commit();
}

QString BankerSuffix(int t)
{
    if (t == 1)
        return QStringLiteral(" (1 tutovka)");
    if (t >= 2 && t <= 4)
        return QStringLiteral(" (%1 tutovky)").arg(t);
    if (t >= 5 && t <= 9)
        return QStringLiteral(" (%1 tutovek)").arg(t);
    return {};
}

namespace
{

// Binomial coefficient that is 0 outside 0 <= k <= n instead of failing.
uint64_t FullSystemBinomial(int n, int k)
{
    return n < 0 || k < 0 || k > n ? 0 : CombinationCount(n, k);
}

// The tier (1 the best) of a column with `hits` of its numbers drawn, the additional number
// not among them; 0 for no win.
int FullSystemColumnTier(const TierRule& rule, int hits)
{
    if (hits == rule.drawn)
        return 1;
    if (hits < 3)
        return 0;
    // Sportka: 5 hits the third tier, 4 the fourth, 3 the fifth; 5 ze 40: 4 the second, 3 the third.
    return rule.drawn + 1 - hits + (rule.additional ? 1 : 0);
}

} // namespace

std::vector<TierWinRow> FullSystemTierRows(const TierRule& rule, int n, int t)
{
    std::vector<TierWinRow> rows;
    const int k = rule.drawn;
    const int others = n - t;
    const int perColumn = k - t;
    if (t < 0 || t >= k || others < 0)
        return rows;
    // e[p][h]: columns with exactly h of their other numbers drawn when p of the others are.
    const auto e = ExactHitCounts(others, perColumn);
    // A row where a bankers and b others are drawn: every column holds all bankers, so a column
    // with h of its others drawn has a + h hits. With the additional number one of the player's
    // undrawn numbers, a column one hit short of all reaches the second tier exactly when its one
    // undrawn number is the additional one: with every banker drawn that is an undrawn other,
    // missed by binom(b, perColumn - 1) of those columns; with one banker undrawn it is that
    // banker, missed by all of them; with more bankers undrawn no column is one short.
    auto row = [&](const QString& label, int a, int b, bool additional) {
        TierWinRow r { label, {} };
        for (int h = 0; h <= perColumn; ++h) {
            const int tier = FullSystemColumnTier(rule, a + h);
            if (tier > 0)
                r.tiers[size_t(tier - 1)] += e[size_t(b)][size_t(h)];
        }
        if (additional && rule.additional) {
            uint64_t second = 0;
            if (a == t)
                second = FullSystemBinomial(b, perColumn - 1);
            else if (a == t - 1)
                second = e[size_t(b)][size_t(perColumn)];
            r.tiers[1] += second;
            r.tiers[2] -= second;
        }
        return r;
    };
    for (int p = 0; p <= others; ++p) {
        rows.push_back(row(QString::number(p), 0, p, false));
        if (rule.additional && p >= 5 && p < others)
            rows.push_back(row(QString::number(p) + QStringLiteral("+1D"), 0, p, true));
    }
    for (int a = 1; a <= t; ++a)
        for (int b = 1; b <= others; ++b) {
            const QString label = QStringLiteral("%1T %2").arg(a).arg(b);
            rows.push_back(row(label, a, b, false));
            if (rule.additional && a == t && t != k - 1 && a + b >= 5 && a + b <= n - 1)
                rows.push_back(row(label + QStringLiteral("+1D"), a, b, true));
        }
    return rows;
}
