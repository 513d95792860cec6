#pragma once
// The search for the tickets that have gone longest without a win, a win being three or more of a
// ticket's numbers in one draw, and the file that keeps its last result.
#include "common/DrawCache.h"
#include "platform/Progress.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>
#include <vector>

/// A ticket of up to six ascending numbers and the draws since its newest win.
struct NonWinningTicket {
    std::array<int, 6> n {};
    int nepadlo = 0;
    bool operator==(const NonWinningTicket&) const = default;
};

/// Where a game's draws lie in its cache records and which tickets it has.
struct NonWinningGame {
    int maxNumber; // 40
    int ticketSize; // 5
    DrawShape shape; // the draws of a record
};

/// The count best tickets of ticketSize numbers of 1..maxNumber: those whose newest draw holding
/// three of their numbers lies furthest back among the draws searched (every record but the
/// oldest, newest first); a ticket none of them holds counts as the number of draws searched. A
/// ticket whose newest draw with three hits is the newest is never listed. Longest first; equal
/// values in lexicographic order of the tickets. Nothing when stopped (progress asked to stop).
std::optional<std::vector<NonWinningTicket>> SearchNonWinningTickets(
    const DrawList& draws, const NonWinningGame& game, int count, Progress& progress = NoProgress());

/// The file of a result, one record per ticket: the numbers and Nepadlo as 32-bit integers.
QByteArray EncodeNonWinningTickets(const std::vector<NonWinningTicket>& tickets, int ticketSize);
/// The tickets of a result file; nothing when the file is not whole records, holds more than
/// maxTickets, or a ticket is not ascending numbers of 1..maxNumber with a positive Nepadlo.
std::optional<std::vector<NonWinningTicket>> DecodeNonWinningTickets(
    const QByteArray& data, int ticketSize, int maxNumber, int maxTickets);
