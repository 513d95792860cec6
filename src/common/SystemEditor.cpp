/*
 * Holds a 10-row grid of system codes, columns side by side, together with the header counts, and
 * keeps banker rows and the cells past the column count in step whenever those counts change. Load
 * and LoadFields fill the grid from a SystemCodes or from raw record fields. Validate checks it
 * before a save, and Codes reads it back out. Cell and SetCell ignore positions outside the grid,
 * so callers may pass any row or column.
 */
#include "common/SystemEditor.h"

#include <algorithm>

namespace
{
constexpr int editorRows = 10;
} // namespace

SystemEditorCells::SystemEditorCells(GameId game)
    : game_(game)
    , cells_(size_t(editorRows * RoomColumns), 0)
{
    // Only Šťastných 10 lets the position count vary; the other games start with their fixed
    // count.
    if (game != GameId::St10)
        Positions = MaxPositions();
}

uint8_t SystemEditorCells::Cell(int row, int col) const
{
    if (row < 1 || row > editorRows || col < 1 || col > RoomColumns)
        return 0;
    // Row-major: row r, column c sits at (r - 1) × 510 + c - 1.
    return cells_[size_t((row - 1) * RoomColumns + col - 1)];
}

void SystemEditorCells::SetCell(int row, int col, int value)
{
    if (row < 1 || row > editorRows || col < 1 || col > RoomColumns)
        return;
    // Values are held to 0..99, which is what two stored digits can hold.
    cells_[size_t((row - 1) * RoomColumns + col - 1)] = uint8_t(std::clamp(value, 0, 99));
}

void SystemEditorCells::ClearCells()
{
    std::fill(cells_.begin(), cells_.end(), uint8_t(0));
}

int SystemEditorCells::PageCount() const
{
    // Example: 16 columns give (16 + 14) / 15 = 2 pages; 0 columns still give 1.
    return std::max(1, (Columns + PageColumns - 1) / PageColumns);
}

void SystemEditorCells::SetColumns(int columns)
{
    const int before = Columns;
    Columns = std::clamp(columns, 0, MaxStoredSystemColumns);
    for (int r = 1; r <= editorRows; ++r)
        for (int c = Columns + 1; c <= RoomColumns; ++c)
            SetCell(r, c, 0);
    // Banker cells typed over in the columns already there (or loaded so) stay as they are.
    FillBankerRows(before + 1);
}

void SystemEditorCells::SetBankers(int bankers)
{
    Bankers = std::clamp(bankers, 0, editorRows);
    // Every column is rewritten, so banker cells typed over earlier are replaced by their codes.
    FillBankerRows();
    for (int r = 1; r <= editorRows; ++r)
        for (int c = Columns + 1; c <= RoomColumns; ++c)
            SetCell(r, c, 0);
}

void SystemEditorCells::FillBankerRows(int fromColumn)
{
    for (int r = 1; r <= Bankers; ++r)
        for (int c = std::max(fromColumn, 1); c <= Columns; ++c)
            SetCell(r, c, r);
}

SystemEditorCells::Fault SystemEditorCells::Validate() const
{
    if (Columns < 1)
        return { Fault::Columns };
    if (Numbers < 1)
        return { Fault::Numbers };
    // Bankers must leave at least one free position; with Positions 0 any banker count fails.
    if (Bankers >= Positions)
        return { Fault::Bankers };
    for (int r = 1; r <= Positions; ++r)
        for (int c = 1; c <= Columns; ++c)
            if (Cell(r, c) == 0)
                return { Fault::EmptyCell, r, c };
    // A code past the numbers (typed before Pc was lowered, or in a banker row) is never saved.
    for (int r = 1; r <= Positions; ++r)
        for (int c = 1; c <= Columns; ++c)
            if (Cell(r, c) > Numbers)
                return { Fault::CodeOutOfRange, r, c };
    // Repeats are searched column by column, and the later of the two rows is reported: a repeated
    // 7 in rows 2 and 5 of column 3 gives (5, 3).
    for (int c = 1; c <= Columns; ++c)
        for (int r = 1; r <= Positions; ++r)
            for (int r2 = r + 1; r2 <= Positions; ++r2)
                if (Cell(r, c) == Cell(r2, c))
                    return { Fault::Repeat, r2, c };
    return {};
}

SystemCodes SystemEditorCells::Codes() const
{
    SystemCodes s { Columns, Numbers, Positions, Bankers, {} };
    s.codes.assign(size_t(std::max(Columns, 0)), SystemRow {});
    for (int c = 1; c <= Columns; ++c)
        for (int r = 1; r <= Positions && r <= MaxSystemColumnSize; ++r)
            s.codes[size_t(c - 1)][size_t(r - 1)] = Cell(r, c);
    return s;
}

void SystemEditorCells::Load(const SystemCodes& s)
{
    // Cleared first, so the cells of an earlier system do not survive past the new counts.
    ClearCells();
    Columns = s.columns;
    Numbers = s.numbers;
    Positions = s.positions;
    Bankers = s.bankers;
    // Columns beyond codes.size() stay empty.
    for (int c = 1; c <= s.columns && size_t(c) <= s.codes.size(); ++c)
        for (int r = 1; r <= s.positions && r <= MaxSystemColumnSize; ++r)
            SetCell(r, c, s.codes[size_t(c - 1)][size_t(r - 1)]);
}

void SystemEditorCells::LoadFields(const SystemFieldReader& field)
{
    ClearCells();
    Columns = std::clamp(field(QStringLiteral("Sazenek")).toInt(), 0, MaxStoredSystemColumns);
    Numbers = std::clamp(field(QStringLiteral("Pc")).toInt(), 0, Game(game_).maxNumber);
    Positions
        = game_ == GameId::St10 ? std::clamp(field(QStringLiteral("PcS")).toInt(), 0, editorRows) : MaxPositions();
    Bankers = std::clamp(field(QStringLiteral("PcT")).toInt(), 0, editorRows);
    for (int r = 1; r <= Positions; ++r) {
        QString row;
        // A row's text is the stored parts joined, two characters per column: "0712" gives 7 in
        // column 1 and 12 in column 2.
        for (int part = 1; part <= StoredSystemParts; ++part)
            row += field(SystemCodeField(r, part)).toString();
        for (int c = 1; c <= MaxStoredSystemColumns && 2 * c <= row.size(); ++c) {
            const QChar hi = row.at(2 * c - 2), lo = row.at(2 * c - 1);
            // isDigit also accepts digits of other scripts, so only ASCII is let through.
            if (hi.isDigit() && lo.isDigit() && hi.unicode() < 128 && lo.unicode() < 128)
                SetCell(r, c, (hi.unicode() - '0') * 10 + lo.unicode() - '0');
        }
    }
}

QString SystemEditorFaultText(const SystemEditorCells::Fault& f, int numbers)
{
    switch (f.kind) {
    case SystemEditorCells::Fault::Columns:
        return QStringLiteral("Chybně zadaný počet sloupců !!!");
    case SystemEditorCells::Fault::Numbers:
        return QStringLiteral("Chybně zadaný počet čísel !!!");
    case SystemEditorCells::Fault::Bankers:
        return QStringLiteral("Chybně zadaný počet tutovek !!!");
    case SystemEditorCells::Fault::CodeOutOfRange:
        // EmptyCell and None fall to the default and return an empty string.
        return QStringLiteral("Ve sloupci %1 je číslo větší než počet čísel rozpisu (%2) !!!").arg(f.col).arg(numbers);
    case SystemEditorCells::Fault::Repeat:
        return QStringLiteral("V jednom sloupci se nesmějí čísla opakovat !!!");
    default:
        return {};
    }
}

QString BuildSystemName(int pcT, int pc, int sazenek)
{
    QString bankers;
    // Czech plurals: 1 takes one form, 2..4 another, and everything else (0, 5 and up, negatives)
    // a third; e.g. pcT = 3, sazenek = 1 gives "3 tutovky = 1 sloupec".
    if (pcT == 1)
        bankers = QStringLiteral("1 tutovka = ");
    else if (pcT >= 2 && pcT <= 4)
        bankers = QStringLiteral("%1 tutovky = ").arg(pcT);
    else
        bankers = QStringLiteral("%1 tutovek = ").arg(pcT);
    QString columns;
    if (sazenek == 1)
        columns = QStringLiteral("1 sloupec");
    else if (sazenek >= 2 && sazenek <= 4)
        columns = QStringLiteral("%1 sloupce").arg(sazenek);
    else
        columns = QStringLiteral("%1 sloupců").arg(sazenek);
    return QStringLiteral("%1 čísel a z toho ").arg(pc) + bankers + columns;
}

QString OverwriteSystemQuestion(const QString& name)
{
    return QStringLiteral("Rozpis \"%1\" už v databázi je. Přepsat ho ?").arg(name);
}
