// Result files of the statistics read back by the Statistika tab and the charts. The input is one
// result file: byte 0 picks it, bytes 1-2 give the length of its class text file (little-endian),
// the class text follows, and the rest is the binary file.
#include "FuzzSupport.h"

#include "common/StatFiles.h"
#include "platform/ProgramFolder.h"
#include "st10/ChartData.h"
#include "st10/F_Global.h"
#include "st10/StatPanels.h"

#include <QFile>

namespace
{
const QStringList ResultFiles { NumberStatsFile, PairStatsFile, TripleStatsFile, QuadrupleStatsFile, PairClassesFile,
    TripleClassesFile, QuadrupleClassesFile, SumStatsFile, SumClassesFile, RepeatStatsFile, RepeatClassesFile,
    ZoneStatsFile, SportkaNumberStatsFile, Ze40NumberStatsFile };

void Put(const QString& name, const QByteArray& bytes)
{
    WriteFuzzFile(name, bytes);
}

void CheckGrid(const StatGrid& g)
{
    FUZZ_CHECK(g.widths.size() == static_cast<size_t>(g.headers.size()));
    for (const QStringList& row : g.rows)
        FUZZ_CHECK(row.size() == g.headers.size());
}

// Sorting is what a user does next with any grid shown.
void SortEveryWay(int type, const StatGrid& g)
{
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

void TuplePages(int k, uint8_t choice)
{
    const int pageSize = PageSizeItems[choice % PageSizeItems.size()].toInt();
    for (const QString& item : ClassItems(k - 1)) {
        StatPaging paging;
        for (int step = 0; step < 4; ++step) {
            PageControls controls;
            const StatGrid g = ReadTuplePage(k, item, pageSize, paging, controls);
            CheckGrid(g);
            if (step == 0)
                SortEveryWay(k - 1, g);
            if (step == 2)
                paging.pageBack();
            else if (controls.nextEnabled)
                paging.pageForward();
        }
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzInit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3)
        return 0;
    for (const QString& name : ResultFiles)
        QFile::remove(ProgramFile(name));
    const uint8_t which = data[0];
    const size_t classLength = std::min<size_t>(data[1] | data[2] << 8, size - 3);
    const QByteArray classes = FuzzBytes(data + 3, classLength);
    const QByteArray binary = FuzzBytes(data + 3 + classLength, size - 3 - classLength);
    switch (which % 8) {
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
        const int k = which % 8 + 1;
        Put(k == 2 ? PairClassesFile : k == 3 ? TripleClassesFile : QuadrupleClassesFile, classes);
        Put(k == 2 ? PairStatsFile : k == 3 ? TripleStatsFile : QuadrupleStatsFile, binary);
        TuplePages(k, which >> 3);
        break;
    }
    case 4:
        Put(ZoneStatsFile, binary);
        for (const int zone : ZoneSizes) {
            const StatGrid g = ReadAreaStats(zone);
            CheckGrid(g);
            FUZZ_CHECK(g.rows.size() == static_cast<size_t>(St10Numbers / zone));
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
    default: {
        const bool sportka = which & 8;
        Put(sportka ? SportkaNumberStatsFile : Ze40NumberStatsFile, binary);
        const GameId g = sportka ? GameId::Sportka : GameId::Ze40;
        if (const auto stats = ReadChartNumberStats(g))
            FUZZ_CHECK(static_cast<int>(stats->size()) == Game(g).maxNumber);
    }
    }
    ClearFuzzMessages();
    return 0;
}
