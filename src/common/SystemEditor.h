#pragma once
// The cells of a stored system being typed in a systems editor (every game): positions by
// columns, shown fifteen columns to a page, banker rows filled by the editor, and the checks
// before a save.
#include "common/StoredSystem.h"

#include <QString>

#include <cstdint>
#include <vector>

class SystemEditorCells
{
public:
    static constexpr int PageColumns = 15;
    /// Room for the last page of the largest system (34 pages reach column 510).
    static constexpr int RoomColumns = 510;

    explicit SystemEditorCells(GameId game);

    GameId game() const { return game_; }
    int MaxPositions() const { return MaxSystemPositions(game_); }

    // The header values; 0 = not given.
    int Columns = 0; // Sazenek
    int Numbers = 0; // Pc
    int Positions = 0; // PcS (Sportka 6, 5 ze 40 5)
    int Bankers = 0; // PcT

    /// Cell of position row (1-based) in column col (1-based); 0 = empty.
    uint8_t Cell(int row, int col) const;
    void SetCell(int row, int col, int value);
    /// Every cell emptied (header values kept).
    void ClearCells();

    /// Pages of 15 columns for the columns given, at least 1.
    int PageCount() const;
    /// The system column shown at page column k (1..15) of page p.
    static int ColumnAt(int page, int k) { return (page - 1) * PageColumns + k; }
    /// The page that shows column col.
    static int PageOf(int col) { return (col - 1) / PageColumns + 1; }

    /// New column count: the cells of columns past it are emptied, the others kept; the banker
    /// rows of the columns added are filled.
    void SetColumns(int columns);
    /// New banker count: rows 1..bankers of every column hold the codes 1..bankers; the cells
    /// past the columns are emptied.
    void SetBankers(int bankers);
    /// Writes code r into row r of every column from fromColumn on, r = 1..Bankers.
    void FillBankerRows(int fromColumn = 1);

    /// What stops a save, in the order the checks run.
    struct Fault {
        enum Kind { None, Columns, Numbers, Bankers, EmptyCell, CodeOutOfRange, Repeat } kind = None;
        int row = 0, col = 0; // the cell to show (1-based)
    };
    Fault Validate() const;

    /// The cells as codes of a system (rows 1..Positions, columns 1..Columns).
    SystemCodes Codes() const;
    /// Shows a stored system: header values and every cell of it.
    void Load(const SystemCodes& s);
    /// Shows a stored record as it stands, also one the codec would refuse (so it can be
    /// corrected): counts held to their ranges, a pair that is not two digits and the cells past
    /// a short row text left empty.
    void LoadFields(const SystemFieldReader& field);

private:
    GameId game_;
    std::vector<uint8_t> cells_; // 10 rows × RoomColumns
};

/// The message of a fault (empty for those reported by a beep alone).
QString SystemEditorFaultText(const SystemEditorCells::Fault& f, int numbers);

/// The proposed name: Pc " čísel a z toho " the bankers " = " the columns, with the Czech
/// plural forms ("12 čísel a z toho 0 tutovek = 22 sloupců").
QString BuildSystemName(int pcT, int pc, int sazenek);

/// "Rozpis „name“ už v databázi je. Přepsat ho ?"
QString OverwriteSystemQuestion(const QString& name);
