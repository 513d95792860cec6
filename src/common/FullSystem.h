#pragma once
// Full systems ("rozpis") of every game: all columns of k of the player's numbers, the columns
// that hold every banker, their exports written row by row, and the exact hit counts from which
// the win tables are built without enumerating columns.
#include "platform/Dbf.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

class Progress;

/// One column: its numbers at positions 0..k-1 in entry order, 0 beyond.
using SystemRow = std::array<uint8_t, 10>;

/// Columns of a system: k numbers each (at most 10).
inline constexpr int MaxSystemColumnSize = 10;
/// Rows of a page of the systems windows.
inline constexpr int SystemPageRows = 500;

/// binom(n - t, k - t): the columns of a system of n numbers, k per column, t bankers; 0 when
/// the figures make no system (k < 1, t < 0, t >= k, k > n).
uint64_t FullSystemColumnCount(int n, int k, int t);
/// Whether a run is meaningful: 1 <= k <= min(n, maxColumn) and 0 <= t < k.
bool FullSystemRunnable(int n, int k, int t, int maxColumn = MaxSystemColumnSize);
/// Pages of SystemPageRows rows for count columns, at least 1.
int SystemPageCount(uint64_t count);

/// Every combination of k of the numbers, as sets of positions in lexicographic order; a row holds
/// the numbers at those positions in entry order. Empty when k < 1, k > 10 or k > size.
std::vector<SystemRow> GenerateCombinationRows(std::span<const uint8_t> numbers, int k);
/// How many leading rows hold the bankers (numbers[0..t-1]) at their positions 0..t-1: the rows
/// of the system with bankers, binom(n - t, k - t) of them for generated rows.
size_t LeadingBankerRows(std::span<const SystemRow> rows, std::span<const uint8_t> numbers, int t);

/// The exact count of columns with h hits among their k numbers when p of the n numbers are
/// drawn: E[p][h] = binom(p, h) * binom(n - p, k - h), for p = 0..n and h = 0..k.
std::vector<std::vector<uint64_t>> ExactHitCounts(int n, int k);

/// One row of a win table: its label ("3" or "2T 3") and the total multiple of all columns.
struct SystemWinRow {
    QString label;
    int64_t multiple = 0;
};
/// The win table of a system of n numbers, k per column, t bankers, for a game that pays by
/// hits per column: rate(h) is the multiple of one column of k numbers with h hits (not positive
/// pays nothing). Rows p = 0..n - t of the other numbers drawn with no banker drawn, then with
/// t >= 1 the rows "aT b" for a = 1..t bankers and b = 1..n - t other numbers drawn.
std::vector<SystemWinRow> FullSystemWinRows(int n, int k, int t, const std::function<int64_t(int hits)>& rate);

/// One text line of a row: fields numbers " %2d" each (positions beyond k print 0).
void AppendSystemTextLine(QByteArray& out, const SystemRow& row, int fields);
/// Writes the text export: the caption line, then one line per row, CR LF line ends. Written to
/// a temporary name and put in place only when complete; throws InOutError on a failure, and
/// no file is left then.
void WriteSystemText(
    const QString& path, const QString& caption, std::span<const SystemRow> rows, int fields, Progress& progress);
/// Writes the dBase export: one record per row, the first numberFields fields set from the row's
/// positions, the others blank. Put in place only when complete; throws InOutError otherwise.
void WriteSystemDbf(const QString& path, const std::vector<DbfField>& fields, std::span<const SystemRow> rows,
    int numberFields, Progress& progress);

/// Estimated export size in bytes: the caption plus a line of lineBytes (or a record) per row.
inline uint64_t SystemExportEstimate(const QString& caption, uint64_t count, int bytesPerRow)
{
    return uint64_t(caption.size()) + count * uint64_t(bytesPerRow);
}

/// The banker suffix of the captions: " (1 tutovka)", " (3 tutovky)", " (5 tutovek)"; empty for 0.
QString BankerSuffix(int t);

struct TierRule;

/// One row of the tier win table of a full system: its label ("7", "7+1D", "2T 3", "2T 3+1D")
/// and the columns reaching each tier, tiers[0] the first tier ("1. poř.").
struct TierWinRow {
    QString label;
    std::array<uint64_t, 5> tiers {};
};
/// The win table of a full system of n numbers with t bankers for a game paying by tiers (the
/// column holds rule.drawn numbers). Rows p = 0..n - t of the other numbers drawn with no banker
/// drawn, then the rows "aT b" for a = 1..t and b = 1..n - t. With an additional number, rows
/// "+1D" follow where the additional number is one of the player's numbers not drawn: in the
/// block without a drawn banker for 5 <= p < n - t, in the block a = t (t below the column less
/// one) for 5 <= a + b <= n - 1. Empty when t < 0, t >= the column size or n - t < 0; counts 0
/// when the numbers are too few for a column.
std::vector<TierWinRow> FullSystemTierRows(const TierRule& rule, int n, int t);
