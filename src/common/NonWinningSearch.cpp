#include "common/NonWinningSearch.h"

#include "common/ByteRecords.h"
#include "common/StatTuples.h"

#include <algorithm>

namespace
{

/// The newest draw (0 = newest) holding each triple a < b < c, in a table indexed by the numbers;
/// `never` where no draw searched holds it.
class TripleRecency
{
public:
    TripleRecency(const DrawList& draws, size_t searched, int maxNumber, const DrawShape& shape, int never)
        : side_(maxNumber + 1)
        , table_(static_cast<size_t>(side_ * side_ * side_), never)
    {
        for (size_t r = 0; r < searched; ++r)
            for (int g = 0; g < shape.draws; ++g) {
                const uint8_t* c = draws[r].c.data() + shape.at(g, 0);
                if (c[0] == 0)
                    continue;
                for (int i = 0; i < shape.perDraw; ++i)
                    for (int j = i + 1; j < shape.perDraw; ++j)
                        for (int k = j + 1; k < shape.perDraw; ++k) {
                            int& e = table_[index(c[i], c[j], c[k])];
                            if (e == never)
                                e = static_cast<int>(r);
                        }
            }
    }
    size_t index(int a, int b, int c) const { return static_cast<size_t>((a * side_ + b) * side_ + c); }
    int at(int a, int b, int c) const { return table_[index(a, b, c)]; }

private:
    int side_;
    std::vector<int> table_;
};

/// The smallest recency of the ticket's triples.
int TicketValue(const TripleRecency& t, const int* xs, int k)
{
    int s = INT32_MAX;
    for (int i = 0; i < k; ++i)
        for (int j = i + 1; j < k; ++j)
            for (int m = j + 1; m < k; ++m)
                s = std::min(s, t.at(xs[i], xs[j], xs[m]));
    return s;
}

} // namespace

std::optional<std::vector<NonWinningTicket>> SearchNonWinningTickets(
    const DrawList& draws, const NonWinningGame& game, int count, Progress& progress)
{
    std::vector<NonWinningTicket> out;
    if (draws.size() < 2 || count <= 0)
        return out;
    const int searched = static_cast<int>(draws.size()) - 1;
    const TripleRecency recency(draws, static_cast<size_t>(searched), game.maxNumber, game.shape, searched);
    const int n = game.maxNumber, k = game.ticketSize;
    // First pass: how many tickets have each value, so that the second keeps exactly the best.
    std::vector<int64_t> perValue(static_cast<size_t>(searched + 1), 0);
    progress.setMaximum(2 * (n - k + 1));
    for (int a = 1; a <= n - k + 1; ++a) {
        progress.setPosition(a);
        progress.processMessages();
        if (progress.stopRequested())
            return std::nullopt;
        ForEachCombination(
            n, k, a, a, [&](const int* xs) { ++perValue[static_cast<size_t>(TicketValue(recency, xs, k))]; });
    }
    // The threshold: every ticket above it is listed, and the first `room` tickets at it.
    int threshold = searched;
    int64_t above = 0;
    while (threshold > 0 && above + perValue[static_cast<size_t>(threshold)] < count) {
        above += perValue[static_cast<size_t>(threshold)];
        --threshold;
    }
    // Fewer tickets than asked ever won: all of them are listed (a value of 0 never is).
    int64_t room = threshold == 0 ? INT64_MAX : count - above;
    threshold = std::max(threshold, 1);
    for (int a = 1; a <= n - k + 1; ++a) {
        progress.setPosition(n - k + 1 + a);
        progress.processMessages();
        if (progress.stopRequested())
            return std::nullopt;
        ForEachCombination(n, k, a, a, [&](const int* xs) {
            const int s = TicketValue(recency, xs, k);
            if (s < threshold || (s == threshold && room <= 0))
                return;
            if (s == threshold)
                --room;
            NonWinningTicket t;
            std::copy(xs, xs + k, t.n.begin());
            t.nepadlo = s;
            out.push_back(t);
        });
    }
    std::stable_sort(out.begin(), out.end(),
        [](const NonWinningTicket& x, const NonWinningTicket& y) { return x.nepadlo > y.nepadlo; });
    return out;
}

QByteArray EncodeNonWinningTickets(const std::vector<NonWinningTicket>& tickets, int ticketSize)
{
    QByteArray out;
    ByteWriter w(out);
    for (const NonWinningTicket& t : tickets) {
        for (int j = 0; j < ticketSize; ++j)
            w.i32(t.n[static_cast<size_t>(j)]);
        w.i32(t.nepadlo);
    }
    return out;
}

std::optional<std::vector<NonWinningTicket>> DecodeNonWinningTickets(
    const QByteArray& data, int ticketSize, int maxNumber, int maxTickets)
{
    const int size = 4 * (ticketSize + 1);
    if (data.size() % size != 0 || data.size() / size > maxTickets)
        return std::nullopt;
    std::vector<NonWinningTicket> out;
    for (qsizetype off = 0; off < data.size(); off += size) {
        const ByteReader r(data.constData() + off);
        NonWinningTicket t;
        for (int j = 0; j < ticketSize; ++j) {
            const int x = r.i32(4 * j);
            if (x < 1 || x > maxNumber || (j > 0 && x <= t.n[static_cast<size_t>(j - 1)]))
                return std::nullopt;
            t.n[static_cast<size_t>(j)] = x;
        }
        t.nepadlo = r.i32(4 * ticketSize);
        if (t.nepadlo < 1)
            return std::nullopt;
        out.push_back(t);
    }
    return out;
}
