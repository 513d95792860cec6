/*
 * Runs the shared longest-non-winning search over a game's draw records and packs its result into
 * or out of a flat record file. Each cache record is split into its draws through the game's
 * DrawShape and handed to a TicketTripleTable, which SearchLongestNonWinning walks while reporting
 * progress. EncodeNonWinningTickets and DecodeNonWinningTickets write and read records of
 * ticketSize numbers followed by Nepadlo, each a 32-bit integer.
 */
#include "common/NonWinningSearch.h"

#include "common/ByteRecords.h"
#include "common/TicketSearch.h"

#include <algorithm>

std::optional<std::vector<NonWinningTicket>> SearchNonWinningTickets(
    const DrawList& draws, const NonWinningGame& game, int count, Progress& progress)
{
    std::vector<NonWinningTicket> out;
    // Fewer than two records, or no count, gives an empty result rather than nullopt.
    if (draws.size() < 2 || count <= 0)
        return out;
    // Each record is a day of the shared search; its values are held to no cap short of the cells'.
    std::vector<std::vector<std::vector<int>>> days(draws.size());
    for (size_t r = 0; r < draws.size(); ++r)
        for (int g = 0; g < game.shape.draws; ++g) {
            const uint8_t* c = draws[r].c.data() + game.shape.at(g, 0);
            days[r].emplace_back(c, c + game.shape.perDraw);
        }
    const TicketTripleTable table(days, game.maxNumber, UINT16_MAX);
    const int k = game.ticketSize, spread = game.maxNumber - k + 1;
    // The maximum counts the pairs of the search: for 5 ze 40, k=5 gives spread 36 and 36·37/2 =
    // 666.
    progress.setMaximum(spread * (spread + 1) / 2);
    const auto best = SearchLongestNonWinning(table, k, count, [&](int pairsBefore) {
        progress.setPosition(pairsBefore);
        progress.processMessages();
        // Returning false asks the search to stop, which yields nullopt.
        return !progress.stopRequested();
    });
    if (!best)
        return std::nullopt;
    // The slots past the last ticket that ever won stay empty.
    for (const TicketSlot& s : *best) {
        if (s.value == 0)
            break;
        NonWinningTicket t;
        // Only the first k numbers of the slot are copied; the rest of t.n stays 0.
        std::copy(s.numbers.begin(), s.numbers.begin() + k, t.n.begin());
        t.nepadlo = s.value;
        out.push_back(t);
    }
    return out;
}

QByteArray EncodeNonWinningTickets(const std::vector<NonWinningTicket>& tickets, int ticketSize)
{
    // The file has no header; each ticket adds 4·(ticketSize+1) bytes, which is 24 for five
    // numbers.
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
    // Empty data passes and gives an empty list.
    if (data.size() % size != 0 || data.size() / size > maxTickets)
        return std::nullopt;
    std::vector<NonWinningTicket> out;
    for (qsizetype off = 0; off < data.size(); off += size) {
        const ByteReader r(data.constData() + off);
        NonWinningTicket t;
        for (int j = 0; j < ticketSize; ++j) {
            const int x = r.i32(4 * j);
            // Each number must exceed the one before, so a ticket read back is strictly ascending.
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
