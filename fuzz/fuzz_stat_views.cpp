// The Statistika tab of Sportka and 5 ze 40 reading the engines' result files: single numbers,
// additional numbers, weekdays, areas, sums and the pages of the combination files with their
// frequency classes. Byte 0 picks the game and the statistics type, byte 1 a page size, a number
// and a period, bytes 2-3 give the length of the class text file (little-endian), the class text
// follows, and the rest is the result file.
#include "StatChecks.h"

#include "platform/ProgramFolder.h"
#include "shell/game/StatView.h"
#include "sportka/SStatViews.h"
#include "ze40/ZStatViews.h"
#include "ze40/ZStatistics.h"

#include <QFile>

namespace
{
using SortRows = void (*)(int, std::vector<QStringList>&, int);

// Sorting is what a user does next with any grid shown.
void SortEveryWay(SortRows sort, int type, const StatGrid& g, int orders)
{
    for (int order = 0; order <= orders; ++order) {
        std::vector<QStringList> rows = g.rows;
        sort(type, rows, order);
        FUZZ_CHECK(rows.size() == g.rows.size());
    }
}

// The classes a class list offers, at most a few of them, no class and every class.
QStringList ClassItems(const StatClasses& classes)
{
    QStringList items = classes.items.mid(0, 4);
    items << QString() << AllClassesItem;
    return items;
}

// A few pages of each class forward and back, as the page buttons step through them.
template <class ReadPage> void Pages(const StatClasses& classes, uint8_t choice, const ReadPage& read)
{
    const int pageSize = PageSizeItems[choice % PageSizeItems.size()].toInt();
    for (const QString& item : ClassItems(classes)) {
        StatPaging paging;
        for (int step = 0; step < 4; ++step) {
            PageControls controls;
            const StatGrid g = read(item, pageSize, paging, controls);
            CheckGrid(g);
            FUZZ_CHECK(controls.damagedFile == g.damagedFile);
            if (step == 2)
                paging.pageBack();
            else if (controls.nextEnabled)
                paging.pageForward();
        }
    }
}

void Sportka(int type, uint8_t choice)
{
    const StatTypeInfo& info = SportkaStatTypes()[size_t(type)];
    const int orders = int(info.sortItems.size());
    const int drawDays = 1 + choice * 8;
    StatGrid g;
    if (type == ssNumbers) {
        g = ReadNumberStatsS();
        FUZZ_CHECK(g.rows.empty() || g.rows.size() == 49);
    } else if (type == ssExtraNumbers) {
        g = ReadAdditionalNumberStatsS();
    } else if (AreaSizeOfTypeS(type) > 0) {
        g = ReadAreaStatsS(AreaSizeOfTypeS(type));
    } else if (type == ssWeekdays) {
        g = ReadWeekdayStatsS();
    } else if (type == ssSums) {
        for (const QString& item : ClassItems(LoadFrequencyListS(type, drawDays))) {
            g = ReadSumStatsS(item);
            CheckGrid(g);
        }
    } else {
        const StatClasses classes = LoadFrequencyListS(type, drawDays);
        Pages(classes, choice, [type](const QString& item, int size, StatPaging& paging, PageControls& controls) {
            return ReadCombinationPageS(type, item, size, paging, controls);
        });
        g = CombinationsOfNumberS(type, choice % 49 + 1);
    }
    CheckGrid(g);
    SortEveryWay(SortStatRowsS, type, g, orders);
}

void Ze40(int type, uint8_t choice)
{
    const StatTypeInfo& info = Ze40StatTypes()[size_t(type)];
    const int orders = int(info.sortItems.size());
    const int draws = 1 + choice * 8;
    StatGrid g;
    if (type == szNumbers) {
        g = ReadNumberStatsZ();
        FUZZ_CHECK(g.rows.empty() || g.rows.size() == Ze40Numbers);
    } else if (AreaSizeOfTypeZ(type) > 0) {
        g = ReadAreaStatsZ(AreaSizeOfTypeZ(type));
    } else if (type == szSums) {
        for (const QString& item : ClassItems(ReadClassesZ(type, draws))) {
            g = ReadSumStatsZ(item);
            CheckGrid(g);
        }
    } else {
        Pages(ReadClassesZ(type, draws), choice,
            [type](const QString& item, int size, StatPaging& paging, PageControls& controls) {
                return ReadTuplePageZ(type, item, size, paging, controls, NoProgress());
            });
        g = ReadTuplesOfNumberZ(type, choice % Ze40Numbers + 1, NoProgress());
    }
    CheckGrid(g);
    SortEveryWay(SortStatRowsZ, type, g, orders);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzInit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4)
        return 0;
    const int sportkaTypes = int(SportkaStatTypes().size());
    const int ze40Types = int(Ze40StatTypes().size());
    for (const auto* types : { &SportkaStatTypes(), &Ze40StatTypes() })
        for (const StatTypeInfo& t : *types)
            for (const QString& name : { t.resultFile, t.classFile })
                if (!name.isEmpty())
                    QFile::remove(ProgramFile(name));
    const int which = data[0] % (sportkaTypes + ze40Types);
    const uint8_t choice = data[1];
    const size_t classLength = std::min<size_t>(data[2] | data[3] << 8, size - 4);
    const StatTypeInfo& info
        = which < sportkaTypes ? SportkaStatTypes()[size_t(which)] : Ze40StatTypes()[size_t(which - sportkaTypes)];
    if (!info.classFile.isEmpty())
        WriteFuzzFile(info.classFile, FuzzBytes(data + 4, classLength));
    if (!info.resultFile.isEmpty())
        WriteFuzzFile(info.resultFile, FuzzBytes(data + 4 + classLength, size - 4 - classLength));
    if (which < sportkaTypes)
        Sportka(which, choice);
    else
        Ze40(which - sportkaTypes, choice);
    ClearFuzzMessages();
    return 0;
}
