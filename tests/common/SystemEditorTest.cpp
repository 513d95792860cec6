/*
 * Tests the system editor grid: paging by fifteen columns, banker rows that fill every column and
 * survive changes to the column or banker count, and Validate reporting one fault in a fixed order
 * along with the cell where it found it. It also checks the round trip from cells to SystemCodes
 * and back, loading from stored fields, and the proposed system name. Most cases start from
 * filled, a grid that passes Validate, and then break one thing.
 */
#include "common/SystemEditor.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace
{
// Builds a St10 grid that Validate accepts. SetBankers puts code r in banker row r of every
// column, and rows bankers+1..positions get codes bankers+1..numbers from (c + r) mod (numbers −
// bankers). That value steps by one down a column, so no code repeats while the free rows do not
// outnumber the free codes. For filled(40, 12, 6, 2), column 1 holds 1, 2, 7, 8, 9, 10.
SystemEditorCells filled(int columns, int numbers, int positions, int bankers)
{
    SystemEditorCells e(GameId::St10);
    e.Numbers = numbers;
    e.Positions = positions;
    e.SetColumns(columns);
    e.SetBankers(bankers);
    for (int c = 1; c <= columns; ++c)
        for (int r = bankers + 1; r <= positions; ++r)
            e.SetCell(r, c, bankers + 1 + (c + r) % (numbers - bankers));
    return e;
}
} // namespace

TEST(SystemEditor, PagesOfFifteenColumns)
{
    SystemEditorCells e(GameId::St10);
    // The page count is the column count divided by 15, rounded up, and at least one: 508 columns
    // make 33 full pages plus one page of 13, so 34.
    for (auto [columns, pages] : { std::pair(0, 1), std::pair(15, 1), std::pair(16, 2), std::pair(508, 34) }) {
        e.SetColumns(columns);
        EXPECT_EQ(e.PageCount(), pages) << columns;
    }
    // Columns count from 1 and page p holds 15(p − 1) + 1 to 15p, so column 151 opens page 11 and
    // ColumnAt(34, 15) is 33 · 15 + 15 = 510.
    EXPECT_EQ(SystemEditorCells::PageOf(151), 11);
    EXPECT_EQ(SystemEditorCells::PageOf(166), 12);
    EXPECT_EQ(SystemEditorCells::ColumnAt(34, 15), 510);
    // Sportka and 5 ze 40 editors always have their six and five positions.
    EXPECT_EQ(SystemEditorCells(GameId::Sportka).Positions, 6);
    EXPECT_EQ(SystemEditorCells(GameId::Ze40).Positions, 5);
}

TEST(SystemEditor, BankerRowsAndCountChangesKeepWhatFits)
{
    SystemEditorCells e(GameId::St10);
    e.Positions = 6;
    e.SetColumns(40);
    e.SetBankers(3);
    for (int c : { 1, 20, 40 })
        for (int r = 1; r <= 3; ++r)
            EXPECT_EQ(e.Cell(r, c), r) << c;
    // Rows past the bankers start empty, and a column past the count reads 0 rather than failing.
    EXPECT_EQ(e.Cell(4, 1), 0);
    EXPECT_EQ(e.Cell(1, 41), 0);

    e.SetCell(5, 10, 17);
    e.SetCell(5, 30, 18);
    e.SetColumns(20); // fewer columns: column 30 goes, column 10 stays
    EXPECT_EQ(e.Cell(5, 10), 17);
    EXPECT_EQ(e.Cell(5, 30), 0);
    e.SetColumns(35); // more again: nothing comes back, the bankers fill the new columns
    EXPECT_EQ(e.Cell(5, 10), 17);
    EXPECT_EQ(e.Cell(5, 30), 0);
    EXPECT_EQ(e.Cell(2, 35), 2);
    e.SetBankers(1); // fewer bankers: the other cells stay as typed
    EXPECT_EQ(e.Cell(2, 35), 2);
    EXPECT_EQ(e.Cell(5, 10), 17);
    // A banker cell typed over stays when the column count is given again or grows.
    e.SetCell(1, 5, 9);
    e.SetColumns(35);
    EXPECT_EQ(e.Cell(1, 5), 9);
    e.SetColumns(36);
    EXPECT_EQ(e.Cell(1, 5), 9);
    EXPECT_EQ(e.Cell(1, 36), 1);
}

TEST(SystemEditor, ChecksInTheirOrder)
{
    using F = SystemEditorCells::Fault;
    // Each case breaks a sound grid. A zero row means the fault's cell is not compared. Where a
    // change breaks two rules, the kind shows which check runs first: with Numbers at 0 every code
    // is also out of range, yet Numbers is reported.
    struct Case {
        const char* what;
        std::function<void(SystemEditorCells&)> change;
        F::Kind kind;
        int row, col;
    } cases[] = {
        { "sound", [](SystemEditorCells&) {}, F::None, 0, 0 },
        { "no columns", [](SystemEditorCells& e) { e.Columns = 0; }, F::Columns, 0, 0 },
        { "no numbers", [](SystemEditorCells& e) { e.Numbers = 0; }, F::Numbers, 0, 0 },
        { "bankers not below the positions", [](SystemEditorCells& e) { e.Bankers = 6; }, F::Bankers, 0, 0 },
        { "positions cleared",
            [](SystemEditorCells& e) {
                e.Positions = 0;
                e.Bankers = 0;
            },
            F::Bankers, 0, 0 },
        { "empty cells: row 1 first",
            [](SystemEditorCells& e) {
                // The fault names (1, 40) ahead of column 3 because all columns of row 1 are
                // scanned before row 2.
                e.SetCell(2, 3, 0);
                e.SetCell(1, 40, 0);
            },
            F::EmptyCell, 1, 40 },
        { "a code past the numbers", [](SystemEditorCells& e) { e.SetCell(4, 7, 13); }, F::CodeOutOfRange, 4, 7 },
        { "a banker row typed over past the numbers", [](SystemEditorCells& e) { e.SetCell(1, 9, 40); },
            F::CodeOutOfRange, 1, 9 },
        { "a repeat: the later cell",
            [](SystemEditorCells& e) {
                // In filled(40, 12, 6, 2), column 5 holds 11, 12, 3, 4 in rows 3 to 6, so these
                // writes leave 4 in rows 3, 5 and 6. The fault names row 5, the first cell equal
                // to one above it.
                e.SetCell(3, 5, 4);
                e.SetCell(5, 5, 4);
            },
            F::Repeat, 5, 5 },
        { "numbers lowered after typing", [](SystemEditorCells& e) { e.Numbers = 8; }, F::CodeOutOfRange, 0, 0 },
    };
    for (const Case& c : cases) {
        SystemEditorCells e = filled(40, 12, 6, 2);
        c.change(e);
        const F f = e.Validate();
        EXPECT_EQ(f.kind, c.kind) << c.what;
        if (c.row) {
            EXPECT_EQ(f.row, c.row) << c.what;
            EXPECT_EQ(f.col, c.col) << c.what;
        }
    }
    EXPECT_EQ(SystemEditorFaultText({ F::Repeat }, 12), "V jednom sloupci se nesmějí čísla opakovat !!!");
    EXPECT_EQ(SystemEditorFaultText({ F::EmptyCell }, 12), "");
}

TEST(SystemEditor, CodesAndLoading)
{
    // 300 columns fill 20 pages, and rows 4 to 10 take codes 4 to 20 from the mod-17 pattern.
    const SystemEditorCells e = filled(300, 20, 10, 3);
    ASSERT_EQ(e.Validate().kind, SystemEditorCells::Fault::None);
    const SystemCodes s = e.Codes();
    EXPECT_EQ(CheckSystemCodes(GameId::St10, s), "");
    SystemEditorCells back(GameId::St10);
    back.Load(s);
    EXPECT_EQ(back.Codes().codes, s.codes);

    // A stored row text shorter than the columns and a pair that is not digits load as empty cells.
    SystemEditorCells loose(GameId::St10);
    // The callback answers by field name and returns an empty QVariant for any other field. Each
    // row text holds two digits per column. PoleA1 gives row 1 the codes 1 and 2, then x1 is not
    // digits, and columns 4 and 5 lie past the text. PoleB1 gives row 2 the codes 2, 1, 2, 1 and
    // nothing for column 5.
    loose.LoadFields([](const QString& f) -> QVariant {
        if (f == "Sazenek")
            return 5;
        if (f == "Pc" || f == "PcS")
            return 2;
        if (f == "PcA1" || f == "PcT")
            return 0;
        if (f == "PoleA1")
            return QStringLiteral("0102x1");
        if (f == "PoleB1")
            return QStringLiteral("02010201");
        return {};
    });
    EXPECT_EQ(loose.Columns, 5);
    EXPECT_EQ(loose.Cell(1, 2), 2);
    EXPECT_EQ(loose.Cell(1, 3), 0);
    EXPECT_EQ(loose.Cell(2, 4), 1);
    EXPECT_EQ(loose.Cell(2, 5), 0);
    EXPECT_EQ(loose.Validate().kind, SystemEditorCells::Fault::EmptyCell);
}

TEST(SystemEditor, ProposedNames)
{
    // The cases cover each Czech plural form of both counted words: 1 takes the singular, 2 to 4
    // one plural, and 0 or 5 and up the other, while the number count keeps one form even at 1.
    struct Case {
        int pcT, pc, sazenek;
        const char* name;
    } cases[] = {
        { 0, 12, 22, "12 čísel a z toho 0 tutovek = 22 sloupců" },
        { 2, 20, 3, "20 čísel a z toho 2 tutovky = 3 sloupce" },
        { 1, 5, 1, "5 čísel a z toho 1 tutovka = 1 sloupec" },
        { 5, 30, 4, "30 čísel a z toho 5 tutovek = 4 sloupce" },
        { 4, 1, 5, "1 čísel a z toho 4 tutovky = 5 sloupců" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(BuildSystemName(c.pcT, c.pc, c.sazenek), QString::fromUtf8(c.name));
}
