/*
 * Keeps a game's clipboard versions (slot 0 current, higher slots older, slot Kept a work slot)
 * and the version shown. push shifts the versions and shows version 0 again, and setCurrent
 * replaces version 0; showOlder and showNewer move ShownVersion. The free functions act on rows:
 * each filter returns one flag per row, which KeepFiltered turns into the kept rows. Sorting,
 * random rows and the count tally finish the file.
 */
#include "common/ClipboardStore.h"

#include <QLocale>

#include <algorithm>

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
        // With the current version shown, each version moves one slot older and the oldest is
        // dropped; slot 0 keeps its copy.
        for (int v = Kept - 1; v >= 1; --v)
            rows_[size_t(v)] = rows_[size_t(v - 1)];
    } else if (c < Kept) {
        // The shown version becomes the newest earlier one; the others follow it, and the one that
        // does not fit is dropped: the oldest, or with the oldest shown, the former current version
        // where the game says so.
        ClipboardRows& work = rows_[Kept];
        // The shown version goes to the work slot first, because the shifts below overwrite its
        // slot.
        work = rows_[size_t(c)];
        std::vector<int> rest;
        for (int v = 0; v < Kept; ++v)
            if (v != c)
                rest.push_back(v);
        // With the oldest shown and the flag set, version 0 is left out. Example with versions
        // 0..4 and version 4 shown: versions 1, 2, 3 go to slots 2..4 and 4 goes to slot 1, so the
        // former current version is dropped; without the flag, 0, 1, 2 move and 3 is dropped.
        if (c == Kept - 1 && shape_->dropCurrentFromOldest)
            rest.erase(rest.begin());
        // Copies are taken before any slot is written, because the targets overlap the sources.
        // Example with version 2 shown: versions 0, 1, 3 go to slots 2..4, version 2 goes to slot
        // 1, and version 4 is dropped.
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
    // An empty clipboard is stored as a single marker row.
    if (IsClipboardEmpty(rows)) {
        v0.assign(1, EmptyClipboardMarker());
        return;
    }
    // At most ClipboardMaxRows rows are kept, and each win text is cut to the shape's length.
    v0.assign(rows.begin(), rows.begin() + std::min<size_t>(rows.size(), ClipboardMaxRows));
    for (ClipboardRecord& r : v0)
        r.WinText.truncate(shape_->winTextMax);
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
    // It moves only to a newer version that holds rows.
    if (ShownVersion <= 0 || count(ShownVersion - 1) == 0)
        return false;
    --ShownVersion;
    return true;
}

int FindSameCombination(const ClipboardRows& rows, const std::array<uint8_t, 10>& numbers, int count)
{
    for (size_t r = 0; r < rows.size(); ++r) {
        const ClipboardRecord& row = rows[r];
        // A row must have exactly count numbers: the cell after them must be empty, except when
        // count is 10. The cells are compared in order. Example: {3, 7} with count 2 matches 3 7
        // but neither 3 7 9 nor 7 3.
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
        // With together, a row matches only when every value was found; otherwise one found value
        // is enough.
        match[r] = together ? found == int(values.size()) : found > 0;
    }
    return match;
}

std::vector<bool> MatchCountFilter(const ClipboardRows& rows, const std::array<bool, 10>& counts)
{
    std::vector<bool> match(rows.size(), false);
    for (size_t r = 0; r < rows.size(); ++r) {
        const int c = rows[r].Count;
        // Rows whose count is outside 1..10, such as the marker's 0, never match.
        match[r] = c >= 1 && c <= 10 && counts[size_t(c - 1)];
    }
    return match;
}

std::vector<bool> MatchSumFilter(const ClipboardRows& rows, int from, int to, bool drop)
{
    std::vector<bool> match(rows.size(), false);
    for (size_t r = 0; r < rows.size(); ++r) {
        const int s = rows[r].Suma;
        // drop uses strict bounds: from 10 to 20 matches sums 11..19, while the other case matches
        // 10..20.
        match[r] = drop ? from < s && s < to : from <= s && s <= to;
    }
    return match;
}

int EvenCount(const ClipboardRecord& r)
{
    int even = 0;
    for (uint8_t n : r.Numbers)
        if (n != 0 && n % 2 == 0)
            ++even;
    return even;
}

std::vector<bool> MatchParityFilter(const ClipboardRows& rows, const std::array<bool, 11>& evens)
{
    std::vector<bool> match(rows.size(), false);
    // EvenCount is at most 10, which fits the 11 entries.
    for (size_t r = 0; r < rows.size(); ++r)
        match[r] = evens[size_t(EvenCount(rows[r]))];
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
    // It tries the current locale first, then the C locale; a text neither can read counts as 0.
    // Example: "12.5" read under a locale with a decimal comma falls back to C and gives 12.5.
    double v = QLocale().toDouble(t, &ok);
    if (!ok)
        v = QLocale::c().toDouble(t, &ok);
    return ok ? v : 0;
}

void SortClipboardRows(ClipboardRows& rows, ClipboardOrder order, bool descending)
{
    struct Keyed {
        ClipboardRecord row;
        double win;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(rows.size());
    for (ClipboardRecord& r : rows) {
        // Each win value is parsed once, before sorting, rather than at every comparison.
        const double win = order.kind == ClipboardOrder::Win ? ClipboardWinValue(r.WinText) : 0;
        keyed.push_back({ std::move(r), win });
    }
    // Negative: a before b, positive: b before a.
    auto compare = [order](const Keyed& a, const Keyed& b) -> int {
        switch (order.kind) {
        case ClipboardOrder::Position:
            // Rows are compared from the chosen column onward, and a position below 1 counts as 1.
            for (int c = std::max(order.position, 1) - 1; c < 10; ++c)
                if (a.row.Numbers[size_t(c)] != b.row.Numbers[size_t(c)])
                    return int(a.row.Numbers[size_t(c)]) - int(b.row.Numbers[size_t(c)]);
            return 0;
        case ClipboardOrder::Count:
            return int(a.row.Count) - int(b.row.Count);
        case ClipboardOrder::Sum:
            return int(a.row.Suma) - int(b.row.Suma);
        case ClipboardOrder::Win:
            break;
        }
        return a.win < b.win ? -1 : a.win > b.win ? 1 : 0;
    };
    // The stable sort keeps equal rows in their prior order in both directions, because descending
    // tests c > 0 instead of reversing the result.
    std::stable_sort(keyed.begin(), keyed.end(), [&](const Keyed& a, const Keyed& b) {
        const int c = compare(a, b);
        return descending ? c > 0 : c < 0;
    });
    rows.clear();
    for (Keyed& k : keyed)
        rows.push_back(std::move(k.row));
}

ClipboardRecord RandomClipboardRow(const ClipboardShape& shape, int count, std::mt19937& rng)
{
    // Fixed-count games always fill every cell; in Šťastných 10 a count outside 1..numbers is
    // drawn at random.
    if (shape.fixedCount)
        count = shape.numbers;
    else if (count < 1 || count > shape.numbers)
        count = std::uniform_int_distribution<int>(1, shape.numbers)(rng);
    std::uniform_int_distribution<int> number(1, shape.topNumber);
    ClipboardRecord r;
    for (int i = 0; i < count; ++i) {
        int n;
        do
            n = number(rng);
        while (std::find(r.Numbers.begin(), r.Numbers.begin() + i, n) != r.Numbers.begin() + i);
        r.Numbers[size_t(i)] = uint8_t(n);
    }
    // Only the first count cells are sorted; the empty cells stay at the end.
    std::sort(r.Numbers.begin(), r.Numbers.begin() + count);
    r.Count = uint8_t(count);
    if (shape.fixedCount)
        r.Suma = int16_t(RowSum(r));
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
