/*
 * TicketTripleTable turns the period's draws, newest day first, into one cell per ascending triple
 * of numbers. A ticket's value is the smallest cell among its triples: TicketValue computes it
 * directly, and the enumeration builds it up as it adds numbers. TicketSlots keeps the best n
 * tickets found. SearchLongestNonWinning walks each choice of the two smallest numbers, and the
 * caller's callback can stop it. TicketEnumeration then extends that pair and skips any number
 * whose triples fall to the current threshold. The list is encoded and checked as fixed records of
 * 32-bit integers.
 */
#include "common/TicketSearch.h"

#include "common/ByteRecords.h"

#include <algorithm>

TicketTripleTable::TicketTripleTable(const std::vector<std::vector<std::vector<int>>>& days, int numbers, int cap)
    : n_(std::max(numbers, 3))
    , cap_(std::clamp(cap, 0, int(UINT16_MAX)))
{
    // Days are read up to index min(R−2, cap−1): the oldest day never sets a cell, and a day at
    // cap or beyond could not go under the default.
    const int r = static_cast<int>(days.size());
    // The default of every cell, e.g. R = 10 days and cap 4000 give 9; no days give 0.
    const int never = std::clamp(r - 1, 0, cap_);
    // The cube has 0..n on each axis, e.g. 50³ = 125,000 cells for 49 numbers; only the a < b < c
    // cells are ever set.
    cells_.assign(size_t(n_ + 1) * size_t(n_ + 1) * size_t(n_ + 1), static_cast<uint16_t>(never));
    // Marks cells already written, so an older day never overwrites a newer index.
    std::vector<uint8_t> set(cells_.size(), 0);
    // Newest first: the first day that holds a triple sets it.
    for (int i = 0; i + 1 < r && i < cap_; ++i)
        for (const std::vector<int>& draw : days[size_t(i)]) {
            // Numbers outside 1..n_, including 0, are dropped; the rest are sorted and
            // deduplicated, e.g. {7, 3, 12, 3} becomes {3, 7, 12}, one triple.
            std::vector<int> xs;
            for (int x : draw)
                if (x >= 1 && x <= n_)
                    xs.push_back(x);
            std::sort(xs.begin(), xs.end());
            xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
            for (size_t p = 0; p < xs.size(); ++p)
                for (size_t q = p + 1; q < xs.size(); ++q)
                    for (size_t s = q + 1; s < xs.size(); ++s) {
                        const size_t at = index(xs[p], xs[q], xs[s]);
                        if (!set[at]) {
                            set[at] = 1;
                            cells_[at] = static_cast<uint16_t>(i);
                        }
                    }
        }
}

TicketSlots::TicketSlots(int n)
    : best_(size_t(std::max(n, 1)))
{
}

void TicketSlots::offer(const TicketSlot& t)
{
    // The first slot whose value is smaller: the slots are in descending order of value.
    const auto at
        = std::partition_point(best_.begin(), best_.end(), [v = t.value](const TicketSlot& s) { return s.value >= v; });
    // At the end means the value is not above the threshold.
    if (at == best_.end())
        return;
    // Dropping the last slot keeps n slots, e.g. values {9, 5, 0} with a 5 offered become {9, 5,
    // 5}, the new one after the old.
    best_.pop_back();
    best_.insert(at, t);
}

int TicketValue(const TicketTripleTable& t, const uint8_t* numbers, int size)
{
    // Fewer than three numbers leave the value at cap.
    int v = t.cap();
    for (int p = 0; p < size; ++p)
        for (int q = p + 1; q < size; ++q)
            for (int s = q + 1; s < size; ++s)
                v = std::min(v, t.at(numbers[p], numbers[q], numbers[s]));
    return v;
}

namespace
{
/// The enumeration in ascending order. The value of a ticket is the smallest cell of its triples,
/// so a prefix whose triples already reach the threshold holds no ticket that can enter: its
/// subtree is passed over.
class TicketEnumeration
{
public:
    TicketEnumeration(const TicketTripleTable& t, int size, TicketSlots& best)
        : t_(t)
        , n_(t.numbers())
        , size_(size)
        , best_(best)
    {
    }

    /// Every ticket whose two smallest numbers are a, b.
    void pair(int a, int b)
    {
        chosen_[0] = uint8_t(a);
        chosen_[1] = uint8_t(b);
        extend(2, t_.cap());
    }

private:
    void extend(int depth, int bound)
    {
        // The largest x that leaves room for the numbers still to come, e.g. 49 numbers, size 6,
        // depth 2 give 46.
        const int last = n_ - (size_ - depth - 1);
        for (int x = chosen_[depth - 1] + 1; x <= last; ++x) {
            int m = bound;
            // m can only fall, so once it reaches the threshold the remaining triples are not
            // read.
            for (int p = 0; p < depth && m > best_.threshold(); ++p)
                for (int q = p + 1; q < depth; ++q) {
                    const int cell = t_.at(chosen_[p], chosen_[q], x);
                    if (cell < m)
                        m = cell;
                }
            // Deeper numbers can only lower m, so this x and its whole subtree cannot enter; the
            // threshold rises as tickets enter.
            if (m <= best_.threshold())
                continue;
            chosen_[depth] = uint8_t(x);
            if (depth + 1 == size_) {
                TicketSlot s;
                std::copy(chosen_.begin(), chosen_.begin() + size_, s.numbers.begin());
                // At full size m is the ticket's value as TicketValue gives it.
                s.value = m;
                best_.offer(s);
            } else
                extend(depth + 1, m);
        }
    }

    const TicketTripleTable& t_;
    const int n_;
    const int size_;
    TicketSlots& best_;
    std::array<uint8_t, MaxTicketSize> chosen_ {};
};
} // namespace

std::optional<std::vector<TicketSlot>> SearchLongestNonWinning(
    const TicketTripleTable& t, int size, int n, const std::function<bool(int)>& pair)
{
    size = std::clamp(size, 3, MaxTicketSize);
    TicketSlots best(n);
    TicketEnumeration e(t, size, best);
    const int numbers = t.numbers();
    int before = 0;
    // Ranges leave room for the remaining numbers, e.g. 49 numbers and size 6 give a up to 44, b
    // up to 45.
    for (int a = 1; a <= numbers - size + 1; ++a)
        for (int b = a + 1; b <= numbers - size + 2; ++b) {
            // A stop discards the slots found so far.
            if (pair && !pair(before))
                return std::nullopt;
            ++before;
            e.pair(a, b);
        }
    // Slots that nothing entered keep value 0, since only a value above 0 exceeds the starting
    // threshold.
    return best.list();
}

QByteArray EncodeTicketList(const std::vector<TicketSlot>& best, int size)
{
    QByteArray out;
    ByteWriter w(out);
    for (const TicketSlot& s : best) {
        for (int i = 0; i < size; ++i)
            w.i32(s.numbers[size_t(i)]);
        w.i32(s.value);
    }
    return out;
}

std::optional<std::vector<TicketSlot>> DecodeTicketList(const QByteArray& data, int size, int numbers)
{
    if (size < 1 || size > MaxTicketSize)
        return std::nullopt;
    // e.g. size 6 gives 28-byte records; empty data gives an empty list.
    const int record = 4 * (size + 1);
    if (data.size() % record != 0 || data.size() / record > 1000)
        return std::nullopt;
    std::vector<TicketSlot> out;
    for (qsizetype at = 0; at < data.size(); at += record) {
        const ByteReader r(data.constData() + at);
        TicketSlot s;
        bool empty = true, ascending = true;
        int previous = 0;
        for (int i = 0; i < size; ++i) {
            const int32_t x = r.i32(4 * i);
            if (x != 0)
                empty = false;
            if (x < 1 || x > numbers || x <= previous)
                ascending = false;
            previous = x;
            // The clamp only fits the byte; out-of-range numbers are rejected below unless the
            // record is empty.
            s.numbers[size_t(i)] = static_cast<uint8_t>(std::clamp(x, 0, 255));
        }
        s.value = r.i32(4 * size);
        // An empty record must carry value 0, any other must be ascending.
        if (s.value < 0 || s.value > TicketValueCap || (empty ? s.value != 0 : !ascending))
            return std::nullopt;
        out.push_back(s);
    }
    return out;
}
