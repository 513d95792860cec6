// The ticket lists of the searches for the longest-non-winning tickets, read back when their
// windows open: "Sazenky.dat" (Sportka: six numbers and a value per record) and "SazenkyZ.dat"
// (5 ze 40: five numbers and Nepadlo). Byte 0 picks the file, the rest is the file.
#include "FuzzSupport.h"

#include "common/NonWinningSearch.h"
#include "common/TicketSearch.h"
#include "sportka/SStatistics.h"
#include "ze40/F_ZHist.h"
#include "ze40/ZStatistics.h"

namespace
{
constexpr int SportkaTicketSize = 6;

void SportkaList(const QByteArray& file)
{
    const std::optional<std::vector<TicketSlot>> list = DecodeTicketList(file, SportkaTicketSize, SportkaNumbers);
    if (!list)
        return;
    FUZZ_CHECK(list->size() <= 1000);
    for (const TicketSlot& s : *list) {
        FUZZ_CHECK(s.value >= 0 && s.value <= TicketValueCap);
        if (s.numbers[0] == 0)
            continue; // an empty slot, all 0
        for (int i = 0; i < SportkaTicketSize; ++i) {
            FUZZ_CHECK(s.numbers[size_t(i)] >= 1 && s.numbers[size_t(i)] <= SportkaNumbers);
            FUZZ_CHECK(i == 0 || s.numbers[size_t(i - 1)] < s.numbers[size_t(i)]);
        }
    }
    // What is read is what the window writes back.
    FUZZ_CHECK(EncodeTicketList(*list, SportkaTicketSize) == file);
}

void Ze40List(const QByteArray& file)
{
    const std::optional<std::vector<NonWinningTicket>> list
        = DecodeNonWinningTickets(file, Ze40PerDraw, Ze40Numbers, MaxNonWinningTickets);
    if (!list)
        return;
    FUZZ_CHECK(int(list->size()) <= MaxNonWinningTickets);
    for (const NonWinningTicket& t : *list) {
        FUZZ_CHECK(t.nepadlo >= 1);
        for (int i = 0; i < Ze40PerDraw; ++i) {
            FUZZ_CHECK(t.n[size_t(i)] >= 1 && t.n[size_t(i)] <= Ze40Numbers);
            FUZZ_CHECK(i == 0 || t.n[size_t(i - 1)] < t.n[size_t(i)]);
        }
    }
    FUZZ_CHECK(EncodeNonWinningTickets(*list, Ze40PerDraw) == file);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzInit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray file = FuzzBytes(data + 1, size - 1);
    if (data[0] % 2 == 0)
        SportkaList(file);
    else
        Ze40List(file);
    return 0;
}
