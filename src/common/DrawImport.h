#pragma once
// Import of new draws into a game's draw table from the files of a drive or folder: the game's
// own text export of its Data tab, its own dBase export, and the lottery operator's semicolon-
// separated draw history. Each draw is checked as the draw entry form checks it; a draw whose
// date is stored already is skipped: counted when its numbers agree with the stored ones, listed
// when they do not.
#include "common/DrawCache.h"
#include "common/Games.h"
#include "platform/Progress.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class TTable;
struct DbfData;

/// One draw day as the draw table keeps it: the fields besides `Datum`, numbers ascending, the
/// additional numbers in their own fields, sums computed; a null value is a blank field.
struct DrawRow {
    QDate date;
    std::vector<std::pair<QString, QVariant>> fields;
};

struct ParsedDraws {
    std::vector<DrawRow> rows;
    QStringList refused; // "file, řádek n: reason"
};

/// A draw of a file whose date is stored already with other numbers (or came earlier in the
/// import with other numbers); the stored draw is kept.
struct DrawDisagreement {
    QDate date;
    QString fileName;
    QString stored; // the numbers, as DrawNumbersText writes them
    QString inFile;
};

/// A file of an import that gave no draws at all, and why (the cause leaves out the file's name,
/// which the list line gives).
struct UnrecognisedFile {
    QString fileName;
    QString cause;
};

struct DrawImportReport {
    int added = 0;
    int alreadyStored = 0; // with the same numbers
    std::vector<DrawDisagreement> disagreeing;
    QStringList refused;
    std::vector<UnrecognisedFile> unrecognised; // files unreadable or in none of the accepted formats
};

/// The cause of a file that reads but holds none of the accepted formats.
inline const QString NoDrawsCause = QStringLiteral("soubor neobsahuje tažená čísla této hry");
/// The cause of a file that does not open, in every reader's one word order (%1 why).
inline const QString FileNotOpenCause = QStringLiteral("soubor nelze otevřít: %1");

/// Checks a draw and puts it into table order. numbers are in the file's order: Šťastných 10 its
/// 20 numbers; Sportka draw I's six and its additional number, then draw II's seven (all 0 when
/// draw II is missing); 5 ze 40 its five. week 0 means none. A date after today is refused, as the
/// entry form refuses it. Returns the reason of a refusal.
std::optional<DrawRow> MakeDrawRow(GameId g, const QDate& date, const std::vector<int>& numbers, int week,
    QString* refusal, const QDate& today = QDate::currentDate());

/// The draws of rows as the draw caches hold them, newest first: the numbers of the fields C1..,
/// the sums of Suma (Šťastných 10, 5 ze 40) or Sum1 and Sum2 (Sportka).
DrawList DrawRecordsOf(const std::vector<DrawRow>& rows);

/// The header line of a game's text export of its Data tab.
QString DrawExportHeader(GameId g);
/// One draw day of a game's text export: the date "dd.mm.yyyy", then the text of every further
/// field of the draw table in its order, each right-aligned after a blank: numbers and the week in
/// two characters, sums in four (Šťastných 10) or five. A blank field gives blanks.
QString DrawExportLine(GameId g, const QDate& date, const QStringList& fieldTexts);

/// Reads draws from a text file's contents (own export or operator's history). Nothing when the
/// text is in neither format.
std::optional<ParsedDraws> ParseDrawText(GameId g, const QString& text, const QString& fileName);
/// Reads draws from a dBase export. Nothing when the table lacks the game's fields.
std::optional<ParsedDraws> ParseDrawDbf(GameId g, const DbfData& data, const QString& fileName);

/// The candidate draw files of a folder (*.txt, *.csv, *.dbf, any letter case), sorted: whatever
/// stands under such a name but a folder, so that the import names what it cannot read.
QStringList DrawFilesIn(const QString& folder);

/// Reads files and appends each new draw to table (the game's open draw table) in one
/// transaction: all of them or, when a write fails, none (the error is thrown).
DrawImportReport ImportDrawFiles(GameId g, TTable& table, const QStringList& files, Progress& progress = NoProgress());

/// The numbers of a draw day for a message: each draw's numbers ascending, its additional number
/// after "+", the draws apart by " / ", a blank draw "–". value gives a field's value (null blank).
QString DrawNumbersText(GameId g, const std::function<QVariant(const QString&)>& value);

/// One line per disagreeing draw: "d.m.yyyy (file): uloženo …, v souboru …".
QStringList DisagreementLines(const DrawImportReport& r);
/// The names of the unrecognised files, in the order read.
QStringList UnrecognisedNames(const DrawImportReport& r);
/// One line per unrecognised file: "file: cause".
QStringList UnrecognisedLines(const DrawImportReport& r);

/// The summary shown at the end of an import; it names the unrecognised files, their causes stand
/// in UnrecognisedLines.
QString DrawImportSummary(const DrawImportReport& r);
