// Result files of the statistics read back by the Statistika tab, the charts and the engines that
// merge into an old file. The input is one result file: byte 0 picks it, bytes 1-2 give the length
// of its class text file (little-endian), the class text follows, and the rest is the binary file.
#include "StatChecks.h"

#include "common/StatFiles.h"
#include "platform/Dates.h"
#include "platform/ProgramFolder.h"
#include "shell/charts/ChartData.h"
#include "sportka/SStatistics.h"
#include "st10/F_Global.h"
#include "st10/StatPanels.h"

#include <QFile>

namespace
{
// Each input first removes every one of these files, so a reader only ever meets the file this
// input wrote and never one left by an earlier input.
const QStringList ResultFiles { NumberStatsFile, PairStatsFile, TripleStatsFile, QuadrupleStatsFile, PairClassesFile,
    TripleClassesFile, QuadrupleClassesFile, SumStatsFile, SumClassesFile, RepeatStatsFile, RepeatClassesFile,
    ZoneStatsFile, SportkaNumberStatsFile, Ze40NumberStatsFile };

void Put(const QString& name, const QByteArray& bytes)
{
    WriteFuzzFile(name, bytes);
}

// Sorting is what a user does next with any grid shown.
void SortEveryWay(int type, const StatGrid& g)
{
    // Each order sorts a fresh copy of the rows, so every order starts from the grid as it was
    // read; no order may add or drop a row.
    for (int order = 0; order < 8; ++order) {
        std::vector<QStringList> rows = g.rows;
        SortStatRows(type, rows, order);
        FUZZ_CHECK(rows.size() == g.rows.size());
    }
}

// The classes a class file offers, at most a few of them, and the whole list.
QStringList ClassItems(int type)
{
    QStringList items = CountStatRecords(type).items.mid(0, 4);
    items << QString() << AllClassesItem;
    return items;
}

// Type k - 1 is the type of k-tuples, so pairs use type 1. Per class the four steps read pages 0,
// 1, 2 and then 1 again: forward after steps 0 and 1, back after step 2. Forward is taken only
// while next is enabled, so a one-page file rereads page 0.
void TuplePages(int k, uint8_t choice)
{
    // The modulo lets any byte pick a valid page size.
    const int pageSize = PageSizeItems[choice % PageSizeItems.size()].toInt();
    for (const QString& item : ClassItems(k - 1)) {
        StatPaging paging;
        for (int step = 0; step < 4; ++step) {
            PageControls controls;
            const StatGrid g = ReadTuplePage(k, item, pageSize, paging, controls);
            CheckGrid(g);
            FUZZ_CHECK(controls.damagedFile == g.damagedFile);
            if (step == 0)
                SortEveryWay(k - 1, g);
            if (step == 2)
                paging.pageBack();
            else if (controls.nextEnabled)
                paging.pageForward();
        }
    }
}
// A few Sportka draw days, Sundays and Wednesdays, both draws, numbers ascending.
DrawList SportkaDays()
{
    DrawList draws;
    for (int i = 0; i < 12; ++i) {
        DrawRecord d;
        // The day offsets are 0, 3, 7, 10, 14 and so on: a pair of days in each of six weeks.
        d.datum = DateToDays(QDate(2025, 1, 5).addDays(i / 2 * 7 + (i % 2) * 3));
        for (int draw = 0; draw < 2; ++draw) {
            std::array<int, 6> six {};
            for (int k = 0; k < 6; ++k)
                six[static_cast<size_t>(k)] = (i + 3 * draw + 8 * k) % SportkaNumbers + 1;
            std::sort(six.begin(), six.end());
            for (int k = 0; k < 6; ++k)
                d.c[static_cast<size_t>(7 * draw + k)] = static_cast<uint8_t>(six[static_cast<size_t>(k)]);
            // Each draw fills 7 slots: six sorted numbers, then this seventh number in slot 7 *
            // draw + 6.
            d.c[static_cast<size_t>(7 * draw + 6)] = static_cast<uint8_t>((i * 5 + draw) % SportkaNumbers + 1);
        }
        draws.push_back(d);
    }
    return draws;
}

// Sportka's engine merges a statistic into the old weekday and area files.
void SportkaMerges(const QByteArray& previous)
{
    // Static, so the draws are built once per process, not once per input.
    static const DrawList draws = SportkaDays();
    const PointsWeights weights { 30, 45, 0, 25 };
    for (const uint8_t mode : { gsSundayI, gsWednesdayII }) {
        // Whatever the previous file holds, a mode yields exactly one file with ten bytes per
        // number.
        const std::vector<ResultFileS> files = ComputeModeFilesS(mode, draws, weights, previous);
        FUZZ_CHECK(files.size() == 1 && files[0].data.size() == SportkaNumbers * 10);
    }
    // The area file keeps the same fixed size for every area size and any previous bytes.
    for (const int size : { 2, 5, 7, 10 })
        FUZZ_CHECK(ComputeAreaFileS(size, draws, previous).size() == 47 * 6);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzInit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Three header bytes are needed: the choice and the two length bytes.
    if (size < 3)
        return 0;
    for (const QString& name : ResultFiles)
        QFile::remove(ProgramFile(name));
    const uint8_t which = data[0];
    // The length is clipped to what follows the header, so the split never reads past the input.
    // Bytes 0x10 0x00 with five bytes after them give length 5 and an empty binary file.
    const size_t classLength = std::min<size_t>(data[1] | data[2] << 8, size - 3);
    const QByteArray classes = FuzzBytes(data + 3, classLength);
    const QByteArray binary = FuzzBytes(data + 3 + classLength, size - 3 - classLength);
    // Only 7 reaches the default branch, since 0 to 6 and 8 have their own cases.
    switch (which % 9) {
    case 0: {
        Put(NumberStatsFile, binary);
        const StatGrid g = ReadNumberStats();
        CheckGrid(g);
        FUZZ_CHECK(g.rows.empty() || g.rows.size() == St10Numbers);
        SortEveryWay(stNumbers, g);
        if (const auto stats = ReadChartNumberStats(GameId::St10))
            FUZZ_CHECK(stats->size() == St10Numbers);
        break;
    }
    case 1:
    case 2:
    case 3: {
        // Case 1 gives k = 2 (pairs), case 2 triples and case 3 quadruples. The high four bits of
        // the choice byte then pick the page size.
        const int k = which % 9 + 1;
        Put(k == 2 ? PairClassesFile : k == 3 ? TripleClassesFile : QuadrupleClassesFile, classes);
        Put(k == 2 ? PairStatsFile : k == 3 ? TripleStatsFile : QuadrupleStatsFile, binary);
        TuplePages(k, which >> 4);
        break;
    }
    case 4:
        Put(ZoneStatsFile, binary);
        for (const int zone : ZoneSizes) {
            const StatGrid g = ReadAreaStats(zone);
            CheckGrid(g);
            // A zone size expects St10Numbers / zone rows unless the reader reports the file as
            // damaged.
            FUZZ_CHECK(g.rows.size() == static_cast<size_t>(St10Numbers / zone) || !g.damagedFile.isEmpty());
            SortEveryWay(stZones2, g);
        }
        break;
    case 5:
        Put(SumClassesFile, classes);
        Put(SumStatsFile, binary);
        for (const QString& item : ClassItems(stSums)) {
            const StatGrid g = ReadSumStats(item);
            CheckGrid(g);
            SortEveryWay(stSums, g);
        }
        break;
    case 6:
        Put(RepeatClassesFile, classes);
        Put(RepeatStatsFile, binary);
        for (const QString& item : ClassItems(stRepeats)) {
            const StatGrid g = ReadRepeatStats(item);
            CheckGrid(g);
            SortEveryWay(stRepeats, g);
        }
        break;
    case 8:
        SportkaMerges(binary);
        break;
    default: {
        // Bit 4 can take both values while which % 9 is 7, for example 7 and 16.
        const bool sportka = which & 16;
        Put(sportka ? SportkaNumberStatsFile : Ze40NumberStatsFile, binary);
        const GameId g = sportka ? GameId::Sportka : GameId::Ze40;
        if (const auto stats = ReadChartNumberStats(g))
            FUZZ_CHECK(static_cast<int>(stats->size()) == Game(g).maxNumber);
    }
    }
    // Drops any messages the readers showed for this input before the next input runs.
    ClearFuzzMessages();
    return 0;
}
