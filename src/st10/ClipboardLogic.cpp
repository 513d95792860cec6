#include "st10/ClipboardLogic.h"

#include <QLocale>

#include <algorithm>

namespace
{
constexpr int MaxNumber = 80;

QString NumberText(uint8_t n)
{
    return n ? QString::number(n) : QString();
}
} // namespace

void ClipboardVersions::clear()
{
    for (ClipboardRows& r : rows_)
        r.clear();
    ShownVersion = 0;
}

void ClipboardVersions::push()
{
    const int c = ShownVersion;
    if (c <= 0) {
        for (int v = Kept - 1; v >= 1; --v)
            rows_[size_t(v)] = rows_[size_t(v - 1)];
    } else if (c < Kept) {
        // The shown version becomes the newest earlier one; the others follow it, the former
        // current version first, and the oldest that does not fit is dropped.
        ClipboardRows& work = rows_[Kept];
        work = rows_[size_t(c)];
        std::vector<int> rest;
        for (int v = 0; v < Kept; ++v)
            if (v != c)
                rest.push_back(v);
        std::array<ClipboardRows, 3> moved;
        for (size_t i = 0; i < moved.size(); ++i)
            moved[i] = rows_[size_t(rest[i])];
        for (size_t i = 0; i < moved.size(); ++i)
            rows_[i + 2] = std::move(moved[i]);
        rows_[1] = std::move(work);
        work.clear();
    }
    ShownVersion = 0;
}

void ClipboardVersions::setCurrent(const ClipboardRows& rows)
{
    ClipboardRows& v0 = rows_[0];
    if (IsClipboardEmpty(rows)) {
        v0.assign(1, EmptyClipboardMarker());
        return;
    }
    v0.assign(rows.begin(), rows.begin() + std::min<size_t>(rows.size(), ClipboardMaxRows));
    for (ClipboardRecord& r : v0)
        r.WinText.truncate(ClipboardWinTextMax);
}

bool ClipboardVersions::showOlder()
{
    if (!canShowOlder())
        return false;
    ++ShownVersion;
    return true;
}

bool ClipboardVersions::showNewer()
{
    if (ShownVersion <= 0 || count(ShownVersion - 1) == 0)
        return false;
    --ShownVersion;
    return true;
}

int FindSameCombination(const ClipboardRows& rows, const std::array<uint8_t, 10>& numbers, int count)
{
    for (size_t r = 0; r < rows.size(); ++r) {
        const ClipboardRecord& row = rows[r];
        bool same = count == 10 || row.Numbers[size_t(count)] == 0;
        for (int i = 0; same && i < count; ++i)
            same = row.Numbers[size_t(i)] != 0 && row.Numbers[size_t(i)] == numbers[size_t(i)];
        if (same)
            return int(r);
    }
    return -1;
}

std::vector<bool> MatchNumberFilter(const ClipboardRows& rows, const std::vector<int>& values, bool together)
{
    std::vector<bool> match(rows.size(), false);
    for (size_t r = 0; r < rows.size(); ++r) {
        int found = 0;
        for (int v : values)
            if (v > 0 && std::find(rows[r].Numbers.begin(), rows[r].Numbers.end(), v) != rows[r].Numbers.end())
                ++found;
        match[r] = together ? found == int(values.size()) : found > 0;
    }
    return match;
}

std::vector<bool> MatchCountFilter(const ClipboardRows& rows, const std::array<bool, 10>& counts)
{
    std::vector<bool> match(rows.size(), false);
    for (size_t r = 0; r < rows.size(); ++r) {
        const int c = rows[r].Count;
        match[r] = c >= 1 && c <= 10 && counts[size_t(c - 1)];
    }
    return match;
}

ClipboardRows KeepFiltered(const ClipboardRows& rows, const std::vector<bool>& match, bool drop)
{
    ClipboardRows kept;
    for (size_t r = 0; r < rows.size() && r < match.size(); ++r)
        if (match[r] != drop)
            kept.push_back(rows[r]);
    return kept;
}

QString FixedText(double v, int decimals)
{
    QString t = QString::number(v, 'f', decimals);
    return t.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

double ClipboardWinValue(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 0;
    bool ok = false;
    double v = QLocale().toDouble(t, &ok);
    if (!ok)
        v = QLocale::c().toDouble(t, &ok);
    return ok ? v : 0;
}

void SortClipboard(ClipboardRows& rows, int key, bool descending, bool percent)
{
    struct Keyed {
        ClipboardRecord row;
        double win;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(rows.size());
    for (ClipboardRecord& r : rows) {
        const double win = ClipboardWinValue(r.WinText);
        keyed.push_back({ std::move(r), win });
    }
    // Negative: a before b, positive: b before a.
    auto compare = [key](const Keyed& a, const Keyed& b) -> int {
        if (key >= 1 && key <= 10) {
            for (int c = key - 1; c < 10; ++c)
                if (a.row.Numbers[size_t(c)] != b.row.Numbers[size_t(c)])
                    return int(a.row.Numbers[size_t(c)]) - int(b.row.Numbers[size_t(c)]);
            return 0;
        }
        if (key == SortByCount)
            return int(a.row.Count) - int(b.row.Count);
        return a.win < b.win ? -1 : a.win > b.win ? 1 : 0;
    };
    std::stable_sort(keyed.begin(), keyed.end(), [&](const Keyed& a, const Keyed& b) {
        const int c = compare(a, b);
        return descending ? c > 0 : c < 0;
    });
    rows.clear();
    for (Keyed& k : keyed) {
        k.row.WinText = FixedText(k.win, percent ? 2 : 0);
        rows.push_back(std::move(k.row));
    }
}

ClipboardRecord RandomClipboardRow(int count, std::mt19937& rng)
{
    if (count < 1 || count > 10)
        count = std::uniform_int_distribution<int>(1, 10)(rng);
    std::uniform_int_distribution<int> number(1, MaxNumber);
    ClipboardRecord r;
    for (int i = 0; i < count; ++i) {
        int n;
        do
            n = number(rng);
        while (std::find(r.Numbers.begin(), r.Numbers.begin() + i, n) != r.Numbers.begin() + i);
        r.Numbers[size_t(i)] = uint8_t(n);
    }
    std::sort(r.Numbers.begin(), r.Numbers.begin() + count);
    r.Count = uint8_t(count);
    return r;
}

std::array<int, 10> TallyClipboardCounts(const ClipboardRows& rows)
{
    std::array<int, 10> t {};
    for (const ClipboardRecord& r : rows)
        if (r.Count >= 1 && r.Count <= 10)
            ++t[size_t(r.Count - 1)];
    return t;
}

QString ClipboardExportLine(const ClipboardRecord& r)
{
    QString line;
    for (int i = 0; i < 10; ++i) {
        line += NumberText(r.Numbers[size_t(i)]).rightJustified(2);
        if (i < 9)
            line += QLatin1Char(' ');
    }
    const QString count = r.Count ? QString::number(r.Count) : QString();
    if (r.WinText.isEmpty())
        return line + QLatin1Char(';') + count.rightJustified(2) + QLatin1Char(';')
            + QStringLiteral("0").rightJustified(7);
    return line + QStringLiteral(" ;") + count.rightJustified(3) + QLatin1Char(';') + r.WinText.rightJustified(7);
}
