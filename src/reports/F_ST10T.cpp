/*
 * Works out which boxes of a lottery ticket form to mark and where each mark is printed. Each mark
 * has an id: 1 to 80 are panel A's numbers and 81 to 95 its count and stake boxes; 101 to 195 are
 * the same for panel B; 96 to 99 are draw days, 100 is the box marked when sance is off, and 196
 * to 202 are repetitions. TicketMarks turns a Ticket into a sorted list of unique ids,
 * TicketMarkPosition maps each id to its point, and TST10T passes both to the shared ticket report
 * helpers.
 */
#include "reports/F_ST10T.h"

#include <algorithm>

namespace
{
// Panel A's number columns and the rows of both panels.
constexpr std::array<int, 5> NumberLeftA { 17, 33, 49, 64, 79 };
constexpr std::array<int, 5> NumberLeftB { 175, 191, 207, 223, 238 };
constexpr std::array<int, 16> NumberTop { 117, 132, 147, 162, 177, 192, 207, 222, 236, 251, 266, 281, 296, 311, 326,
    341 };
constexpr std::array<int, 10> CountTop { 117, 132, 147, 162, 177, 191, 206, 221, 236, 251 };
constexpr std::array<int, 5> StakeTopA { 280, 295, 311, 326, 341 };
constexpr std::array<int, 5> StakeTopB { 281, 296, 311, 326, 341 };
constexpr std::array<int, 4> DrawDayTop { 117, 132, 147, 162 };
constexpr std::array<int, 7> RepetitionTop { 205, 221, 236, 251, 266, 280, 295 };
// The number grid is 16 rows of 5: number n sits in column (n-1)%5 and row (n-1)/5.
constexpr int CountLeftA = 111, CountLeftB = 269, SideLeft = 331, NoSanceTop = 326;

// The boxes of the stakes, draw days and repetitions, largest first, with the index of each box.
constexpr std::array<int, 5> StakeBoxes { 50, 20, 15, 10, 5 }; // indexes 4..0 of 5, 10, 15, 20, 50
constexpr std::array<int, 4> DrawDayBoxes { 6, 3, 2, 1 };
constexpr std::array<int, 7> RepetitionBoxes { 50, 20, 15, 10, 5, 3, 2 };

constexpr int TicketBandHeight = 376;

void panel(const TicketBet& bet, int base, int countBase, int stakeBase, const Ticket& t, std::vector<int>& out)
{
    // Zero and out-of-range entries are skipped.
    for (int n : bet.numbers)
        if (n >= 1 && n <= 80)
            out.push_back(base + n);
    // For example, three numbers give id countBase+3, which is 83 in panel A.
    const int count = TicketNumberCount(bet.numbers);
    if (count > 0)
        out.push_back(countBase + count);
    // The stake is split greedily, largest box first: s = 35 marks 20 (label +4) and 15 (label
    // +3); a remainder below 5 is left unmarked.
    int64_t s = bet.stake - (t.sance ? t.sanceSetting : 0);
    // Box values 5, 10, 15, 20, 50 are labels stakeBase + 1 .. + 5.
    constexpr std::array<int, 5> order { 5, 4, 3, 2, 1 };
    for (size_t i = 0; i < StakeBoxes.size(); ++i)
        if (s >= StakeBoxes[i]) {
            out.push_back(stakeBase + order[i]);
            s -= StakeBoxes[i];
        }
}
} // namespace

int TicketNumberCount(const std::array<int, 10>& numbers)
{
    int n = 0;
    // Counting stops at the first zero, so numbers after a zero in the middle are not counted.
    while (n < 10 && numbers[size_t(n)] != 0)
        ++n;
    return n;
}

QPoint TicketMarkPosition(int id)
{
    // For example, id 7 gives column 6%5 = 1 (x 33) and row 6/5 = 1 (y 132).
    if (id >= 1 && id <= 80)
        return { NumberLeftA[size_t((id - 1) % 5)], NumberTop[size_t((id - 1) / 5)] };
    if (id >= 81 && id <= 90)
        return { CountLeftA, CountTop[size_t(id - 81)] };
    if (id >= 91 && id <= 95)
        return { CountLeftA, StakeTopA[size_t(id - 91)] };
    if (id >= 96 && id <= 99)
        return { SideLeft, DrawDayTop[size_t(id - 96)] };
    if (id == 100)
        return { SideLeft, NoSanceTop };
    if (id >= 101 && id <= 180)
        return { NumberLeftB[size_t((id - 101) % 5)], NumberTop[size_t((id - 101) / 5)] };
    if (id >= 181 && id <= 190)
        return { CountLeftB, CountTop[size_t(id - 181)] };
    if (id >= 191 && id <= 195)
        return { CountLeftB, StakeTopB[size_t(id - 191)] };
    if (id >= 196 && id <= 202)
        return { SideLeft, RepetitionTop[size_t(id - 196)] };
    // An unknown id gives the point (0, 0).
    return {};
}

std::vector<int> TicketMarks(const Ticket& t)
{
    std::vector<int> out;
    // Panel B's ids are offset by 100, with count base 180 and stake base 190.
    if (t.b)
        panel(*t.b, 100, 180, 190, t, out);
    panel(t.a, 0, 80, 90, t, out);
    int l = t.drawDays;
    // Also greedy: 5 draw days mark 3 and 2, which are labels 98 and 97.
    for (size_t i = 0; i < DrawDayBoxes.size(); ++i)
        if (l >= DrawDayBoxes[i]) {
            // Draw days 1, 2, 3, 6 are labels 96..99.
            out.push_back(96 + int(DrawDayBoxes.size() - 1 - i));
            l -= DrawDayBoxes[i];
        }
    int o = t.repetitions;
    // For example, 25 repetitions mark 20 and 5, which are labels 201 and 198.
    for (size_t i = 0; i < RepetitionBoxes.size(); ++i)
        if (o >= RepetitionBoxes[i]) {
            // Repetitions 2, 3, 5, 10, 15, 20, 50 are labels 196..202.
            out.push_back(196 + int(RepetitionBoxes.size() - 1 - i));
            o -= RepetitionBoxes[i];
        }
    if (!t.sance)
        out.push_back(100);
    // Sorted and with repeats removed, so each id appears once.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

TST10T::TST10T(int znak)
{
    // The report is built once with the ticket's band height, mark count and position function;
    // znak is passed through unchanged.
    BuildTicketReport(QuickReport1, St10TicketName, TicketBandHeight, TicketMarkCount, TicketMarkPosition, znak);
}

void TST10T::Erase()
{
    EraseTicketMarks(QuickReport1);
}

void TST10T::Show(const Ticket& t)
{
    ShowTicketMarks(QuickReport1, TicketMarks(t));
}

void TST10T::SetOffsets(int left1, int top1)
{
    SetTicketOffsets(QuickReport1, left1, top1);
}
