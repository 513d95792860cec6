#pragma once
// The number clipboard's record and its files, as users exchange them, with no header: rows of 20
// bytes for Šťastných 10 ("*.ch1"), of 10 bytes for Sportka ("*.ch3") and 5 ze 40 ("*.ch2"). A shape
// says how one game lays out and checks its rows.
#include "common/Games.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

/// How one game's clipboard rows look and are stored.
struct ClipboardShape {
    int numbers; // number cells of a row: 10, 6, 5
    bool fixedCount; // every row holds exactly `numbers` numbers (no count byte)
    int topNumber; // 80, 49, 40
    int recordSize; // 20, 10, 10
    int winTextMax; // characters of the win text kept: 8, 1, 1
    char topTier; // the worst prize tier a stored win character names ('5', '3'); 0: any text
    /// Editing the oldest version (4) drops the former current version (true) or version 3 (false).
    bool dropCurrentFromOldest;
};

/// Šťastných 10: 1..10 of 80, a count byte, the win as a short string of 8.
inline constexpr ClipboardShape St10ClipboardShape { 10, false, 80, 20, 8, 0, false };
/// Sportka: six of 49, the sum as 16 bits, the prize tier as a short string of 1.
inline constexpr ClipboardShape SportkaClipboardShape { 6, true, 49, 10, 1, '5', true };
/// 5 ze 40: five of 40 and a spare byte, the sum as 16 bits, the prize tier as a short string of 1.
inline constexpr ClipboardShape Ze40ClipboardShape { 5, true, 40, 10, 1, '3', true };

const ClipboardShape& ClipboardShapeOf(GameId game);

/// One clipboard row: up to ten numbers (0 = empty cell), their count, their sum (kept by the games
/// whose record stores it) and the win text.
struct ClipboardRecord {
    std::array<uint8_t, 10> Numbers {};
    uint8_t Count = 0;
    int16_t Suma = 0;
    /// The win text as the grid shows it; the record keeps at most the shape's characters of it.
    QString WinText;

    /// The empty marker: the row of the empty clipboard.
    bool IsEmptyMarker() const { return Numbers[0] == 0; }
    bool operator==(const ClipboardRecord&) const = default;
};

/// The record size of Šťastných 10.
inline constexpr int ClipboardRecordSize = 20;
inline constexpr int ClipboardWinTextMax = 8;
/// The most rows a version or a file written by the program holds.
inline constexpr int ClipboardMaxRows = 5000;

/// A row of the given numbers (at most ten, in their order), their count and win text; no sum.
ClipboardRecord MakeClipboardRecord(const std::vector<int>& numbers, const QString& winText = {});
/// The same with the sum of the numbers, as the games with a sum column keep their rows.
ClipboardRecord MakeSumRecord(const std::vector<int>& numbers, const QString& winText = {});
/// The sum of a row's numbers.
int RowSum(const ClipboardRecord& r);

/// The empty clipboard's record.
ClipboardRecord EmptyClipboardMarker();

/// Appends the record's bytes in the shape's layout (the win text cut to the shape's length, code
/// page 1250).
void EncodeClipboardRecord(const ClipboardShape& shape, QByteArray& out, const ClipboardRecord& r);
/// Decodes the record at p without checking it.
ClipboardRecord DecodeClipboardRecord(const ClipboardShape& shape, const char* p);

/// Why a clipboard record was refused: empty when it is sound. The empty marker is sound. Otherwise
/// a Šťastných 10 record needs a count of 1..10, that many distinct numbers of the range and zeros
/// after them, and a win text of at most 8; a record of fixed count needs distinct numbers of the
/// range, the stored sum equal to theirs, and an empty win or one tier character "0".."top".
QString ClipboardRecordProblem(const ClipboardShape& shape, const char* p);

/// The outcome of reading a clipboard file: the records, or the reason it was refused.
struct ClipboardFileContent {
    std::vector<ClipboardRecord> records;
    QString error; // empty when read
    bool ok() const { return error.isEmpty(); }
};

/// What to do with the records past maxRows: leave them unread, or refuse the file.
enum class ClipboardExcess { Cut, Refuse };

/// Reads at most maxRows records of a clipboard file. A file that cannot be read, that is empty or
/// whose size is not a whole number of records, that holds an unsound record among those read, or (with Refuse) more
/// than maxRows records is refused whole. For games of fixed count the empty marker must be the
/// file's only record.
ClipboardFileContent ReadClipboardFile(const QString& path, const ClipboardShape& shape, int maxRows = ClipboardMaxRows,
    ClipboardExcess excess = ClipboardExcess::Cut);
/// The same over bytes already read.
ClipboardFileContent ParseClipboardFile(const QByteArray& bytes, const ClipboardShape& shape,
    int maxRows = ClipboardMaxRows, ClipboardExcess excess = ClipboardExcess::Cut);

/// The file image of the records.
QByteArray EncodeClipboardFile(const ClipboardShape& shape, const std::vector<ClipboardRecord>& records);
/// Writes the records to path (atomically); throws InOutError on failure.
void WriteClipboardFile(const QString& path, const ClipboardShape& shape, const std::vector<ClipboardRecord>& records);

/// The messages of a refused file.
inline const QString ClipboardFileUnreadableText = QStringLiteral("Soubor schránky nelze přečíst: ");
inline const QString ClipboardFileDamagedText = QStringLiteral("Soubor schránky je poškozen, nebyl nahrán: ");
inline const QString ClipboardFileTooLongText = QStringLiteral("Soubor schránky má více než %1 řádků, nebyl nahrán: ");
