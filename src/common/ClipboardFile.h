#pragma once
// The number clipboard's record and its file: rows of 20 bytes with no header, as users exchange
// them ("*.ch1"). The Sportka and 5 ze 40 clipboards use the same record with their own number range.
#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

/// One clipboard row: up to ten numbers (0 = empty cell), their count and the win text.
struct ClipboardRecord {
    std::array<uint8_t, 10> Numbers {};
    uint8_t Count = 0;
    /// The win text as the grid shows it; the record keeps at most its first 8 characters.
    QString WinText;

    /// The empty marker: the row of the empty clipboard.
    bool IsEmptyMarker() const { return Numbers[0] == 0; }
    bool operator==(const ClipboardRecord&) const = default;
};

inline constexpr int ClipboardRecordSize = 20;
inline constexpr int ClipboardWinTextMax = 8;
/// The most rows a version or a file written by the program holds.
inline constexpr int ClipboardMaxRows = 5000;

/// A row of the given numbers (at most ten, in their order), their count and win text.
ClipboardRecord MakeClipboardRecord(const std::vector<int>& numbers, const QString& winText = {});

/// The empty clipboard's record.
ClipboardRecord EmptyClipboardMarker();

/// Appends the 20 bytes of r (the win text cut to 8 characters, code page 1250).
void EncodeClipboardRecord(QByteArray& out, const ClipboardRecord& r);
/// Decodes the 20 bytes at p without checking them.
ClipboardRecord DecodeClipboardRecord(const char* p);

/// Why a clipboard file was refused: empty when the record is sound. A record is sound when it is
/// the empty marker, or its count is 1..10, its first count numbers are distinct numbers of
/// 1..maxNumber, the rest are 0, and its win text length is at most 8.
QString ClipboardRecordProblem(const char* p, int maxNumber);

/// The outcome of reading a clipboard file: the records, or the reason it was refused.
struct ClipboardFileContent {
    std::vector<ClipboardRecord> records;
    QString error; // empty when read
    bool ok() const { return error.isEmpty(); }
};

/// Reads at most maxRows records of a clipboard file. A file that cannot be read, whose size is not
/// a whole number of records, or that holds an unsound record among those read is refused whole.
ClipboardFileContent ReadClipboardFile(const QString& path, int maxNumber, int maxRows = ClipboardMaxRows);
/// The same over bytes already read.
ClipboardFileContent ParseClipboardFile(const QByteArray& bytes, int maxNumber, int maxRows = ClipboardMaxRows);

/// Writes the records to path (atomically); throws InOutError on failure.
void WriteClipboardFile(const QString& path, const std::vector<ClipboardRecord>& records);

/// The messages of a refused file.
inline const QString ClipboardFileUnreadableText = QStringLiteral("Soubor schránky nelze přečíst: ");
inline const QString ClipboardFileDamagedText = QStringLiteral("Soubor schránky je poškozen, nebyl nahrán: ");
