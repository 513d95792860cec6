#pragma once
// What the games' Statistika tabs share below the window: the description of a statistics type,
// the frequency-class items, the paging of a record file, grids as rows of texts and the stable
// sorts of those rows.
#include "platform/Progress.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QFile;
class QTableWidget;

/// How a type is shown: the single-number table, pages of a record file, area counts, or another
/// table read whole.
enum class StatKind { Numbers, Paged, Areas, Whole };

/// What the Statistika tab knows of one statistics type.
struct StatTypeInfo {
    QString item; // the type list's text
    QString resultFile;
    QString classFile; // empty: none needed
    QString missingEnd; // the end of the missing-files message
    long long possible = 0; // possible combinations, or 0
    QStringList sortItems;
    StatKind kind = StatKind::Whole;
    int fixedCount = 0; // the combinations counted for a type without class file
    bool numberList = false; // offers the combinations of one chosen number
};

/// "Spočítáno v rozmezí@od <Od[slot]>@do <Do[slot]>": the period a statistic's files were computed
/// for (empty dates for a slot the settings do not have).
QString PeriodStampText(int slot);

/// The end of a grid's hint that offers its popup menu.
inline const QString StatPopupHint = QStringLiteral("@Pravé tlačítko myši = vyvolání skrytého menu");
/// A grid's hint of the period its statistic was computed for: "Spočítáno v rozmezí@od ..@do ..".
QString PeriodHintText(const QString& from, const QString& to);

inline const QString AllClassesItem = QStringLiteral("Vše");
inline constexpr int MaxStatPages = 5000;

/// The page sizes offered.
inline const QStringList PageSizeItems { QStringLiteral("15"), QStringLiteral("25"), QStringLiteral("50"),
    QStringLiteral("100"), QStringLiteral("500"), QStringLiteral("1000"), QStringLiteral("2500") };

/// The missing-files message of a type.
QString MissingFilesMessage(const StatTypeInfo& type);
/// The message for a result file that is there but damaged.
QString DamagedFileMessage(const StatTypeInfo& type, const QString& file);
inline const QString MissingNumberStatsMessage = QStringLiteral(
    "                 Nenalezen potřebný soubor !!!\rNutné spustit v nabídce \"Analýza-Globální\" analýzu jednoho "
    "čísla.");

/// A class item: the class (its first number) and the count of its combinations (the second).
struct ClassItem {
    std::optional<long long> cls, count;
};
ClassItem ParseClassItem(const QString& item);

/// "Str %4d".
QString PageCaption(int page);

/// A grid as the readers fill it: column headers and widths, and rows of texts (data rows only;
/// the headers go to the grid's header).
struct StatGrid {
    QStringList headers;
    std::vector<int> widths;
    std::vector<QStringList> rows;
    /// The result file that is there but cannot be read whole (rows are then empty).
    QString damagedFile;
    /// Added to the sum of the column widths for the grid's width.
    int extraWidth = 26;
};

/// The frequency classes of a statistic: the items of the class list (each line of the class file
/// with " x" appended, "Vše" last when offered) and the total of their counts.
struct StatClasses {
    bool exists = false; // the class file was there
    QStringList items;
    qint64 total = 0;
};
/// The class list read from a class file of the program folder.
StatClasses ReadStatClasses(const QString& classFile, bool withAll);

/// Where the pages of a record file begin, as the game window keeps it per panel. The page starts
/// grow with the pages visited.
struct StatPaging {
    int pageCount = 0;
    int pageNo = 1; // from 1
    qint64 currentPageStart = 0; // record position of the page shown
    qint64 nextPageStart = 0; // record position after its last row
    std::vector<qint64> pageStarts; // entry P: where page P begins (recorded on ">>")
    bool forward = true; // the next read goes forward (new class, ">>") or back ("<<")
    /// ">>": remembers where the next page begins and moves to it.
    void pageForward();
    /// "<<".
    void pageBack();
    /// Where the shown page begins: 0 on page 1, else after the last page going forward, or the
    /// start recorded for the page going back.
    qint64 startOfPage() const;
    void reset() { *this = StatPaging {}; }
};

/// What the page buttons and the page-count label show after a read.
struct PageControls {
    QString prevCaption = QStringLiteral("<<");
    QString nextCaption = QStringLiteral(">>");
    bool prevEnabled = false;
    bool nextEnabled = false;
    std::optional<QString> pageCountText; // unchanged when empty
    /// The result file that is there but cannot be read whole.
    QString damagedFile;
};

/// One page of a file of fixed-size records: `take` tells whether a record belongs to the shown
/// class and gives its row. Every record is taken for "Vše" (all), otherwise at most min(page size,
/// class count) rows; the page count is ceil(count / size). A file whose size is not a whole number
/// of records is reported as damaged and shows nothing.
struct RecordPageRequest {
    QString file;
    int recordSize = 1;
    bool all = false;
    long long classCount = 0;
    int pageSize = 15;
    int block = 100; // records read at a time
    std::function<bool(const char* record, QStringList& row)> take;
};
/// progress follows the records read, found the rows taken (0 to the page's rows).
StatGrid ReadRecordPage(const RecordPageRequest& request, StatPaging& paging, PageControls& controls,
    Progress& progress = NoProgress(), Progress& found = NoProgress());

/// Reads records of an open file from record `start` in blocks until `rows` rows are taken or the
/// file ends; returns the index of the first record not examined. progress follows the records
/// read, found goes from 0 to `rows` as rows are taken.
qint64 ReadPageRows(QFile& file, int recordSize, qint64 start, qint64 rows, int block,
    const std::function<bool(const char* record, QStringList& row)>& take, std::vector<QStringList>& out,
    Progress& progress = NoProgress(), Progress& found = NoProgress());

/// A result file of the program folder read whole; nothing when it cannot be read.
std::optional<QByteArray> ReadResultFile(const QString& name);
/// A combination record of k numbers as its row: the numbers, Čet and Nep (signed).
QStringList CombinationRow(const char* record, int k);
/// The single-number file of a game ("1cnS.dat", "1cnZ.dat": 10-byte records of the numbers
/// 1..numbers in order): number, Čet, Nep, Zas, Rozdíl, Body. A damaged file is not shown in part.
StatGrid ReadNumberStatsFile(const QString& file, int numbers);

/// Fills a grid with g: hidden while filled, as wide as its columns plus g.extraWidth.
void FillStatGrid(QTableWidget* grid, const StatGrid& g);
/// The data rows of a grid as texts.
std::vector<QStringList> StatGridRows(const QTableWidget* grid);
/// Writes rows back into a grid of as many rows.
void SetStatGridRows(QTableWidget* grid, const std::vector<QStringList>& rows);
/// Fills the grid with g read whole: one page starting at record 0.
PageControls ShowWholeGrid(QTableWidget* grid, const StatGrid& g, StatPaging& paging);

/// A sort key of a grid row: the cells in `columns` read as integers, compared in that order.
/// Numbers of a combination read as unsigned bytes; counts as signed 16-bit values.
enum class CellWidth { Byte, Short, Int };
struct RowSortKey {
    std::vector<int> columns;
    bool descending = false;
    CellWidth width = CellWidth::Int;
};
/// Sorts rows by the key; equal keys keep their order (the order of the bubble sorts that only
/// exchange neighbours in strictly the wrong order).
void SortRowsStable(std::vector<QStringList>& rows, const RowSortKey& key);
/// A cell as the sorts read it: an integer of the given width, 0 when it is not a number.
long long SortCellValue(const QString& cell, CellWidth width);
/// The decimal text of a number; the small ones come from a shared table.
const QString& NumberText(int v);
