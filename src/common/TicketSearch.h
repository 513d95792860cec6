#pragma once
// The search for the tickets that have gone longest without three of their numbers drawn together
// in one draw: a table of when each triple of numbers was last drawn, and the enumeration of every
// ticket of the game in ascending order keeping the best n.
#include <QByteArray>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

/// A ticket's value never exceeds this.
inline constexpr int TicketValueCap = 4000;
inline constexpr int MaxTicketSize = 6;

/// For every triple a < b < c of 1..numbers, the index (0 = newest) of the newest draw day of the
/// period whose draws held all three, or R − 1 when none of the R − 1 newest days did (the oldest day
/// takes no part); values are held to cap (Sportka's TicketValueCap; 5 ze 40 holds none short of the
/// cells' 65,535), which a ticket's value never exceeds.
class TicketTripleTable
{
public:
    /// days: newest first; each day's draws, each draw its numbers (0 = no number).
    TicketTripleTable(const std::vector<std::vector<std::vector<int>>>& days, int numbers, int cap = TicketValueCap);
    int numbers() const { return n_; }
    int cap() const { return cap_; }
    int at(int a, int b, int c) const { return cells_[index(a, b, c)]; }

private:
    size_t index(int a, int b, int c) const { return (size_t(a) * size_t(n_ + 1) + size_t(b)) * size_t(n_ + 1) + c; }
    int n_;
    int cap_;
    std::vector<uint16_t> cells_;
};

/// A listed ticket: its numbers ascending (0 past the ticket's size, all 0 in an empty slot) and its
/// value.
struct TicketSlot {
    std::array<uint8_t, MaxTicketSize> numbers {};
    int value = 0;
    bool operator==(const TicketSlot&) const = default;
};

/// The n slots of a search: all empty with value 0 at the start. A ticket enters at the first slot
/// whose value is smaller than its own, the later ones moving down and the last dropping out, so
/// the slots stay in descending order and equal values in the order the tickets came.
class TicketSlots
{
public:
    explicit TicketSlots(int n);
    void offer(const TicketSlot& t);
    /// The value a ticket must exceed to enter.
    int threshold() const { return best_.back().value; }
    const std::vector<TicketSlot>& list() const { return best_; }

private:
    std::vector<TicketSlot> best_;
};

/// The value of a ticket of `size` ascending numbers: the smallest of the table's cap and the cells
/// of its triples.
int TicketValue(const TicketTripleTable& t, const uint8_t* numbers, int size);

/// The n tickets of `size` numbers (5 or 6) of 1..numbers with the greatest value, in descending
/// order of value and, among equal values, in ascending order of the tickets; slots past the last
/// ticket with a value above 0 stay empty. `pair` runs once for each choice of the two smallest
/// numbers, in order, with the count of the choices made before; when it returns false the search
/// stops and gives nothing.
std::optional<std::vector<TicketSlot>> SearchLongestNonWinning(
    const TicketTripleTable& t, int size, int n, const std::function<bool(int pairsBefore)>& pair = {});

/// The list file of a search ("Sazenky.dat" of Sportka): one record per listed ticket, no header,
/// `size` numbers and the value as signed 32-bit little-endian integers.
QByteArray EncodeTicketList(const std::vector<TicketSlot>& best, int size);
/// The tickets of a list file, checked whole: a size that is not a whole number of records, more
/// than 1,000 records, or a record that is neither empty (all 0) nor `size` ascending numbers of
/// 1..numbers with a value of 0..TicketValueCap gives nothing.
std::optional<std::vector<TicketSlot>> DecodeTicketList(const QByteArray& data, int size, int numbers);
