#pragma once
// "Spravce.txt": the list of the program's files that the file manager shows, one file a line
// in fixed columns: name 1-15, description 16-116, game digit 118, "1" at 120 when deletable.
#include <QString>

#include <vector>

inline const QString ProgramFileListName = QStringLiteral("Spravce.txt");
constexpr int MaxProgramFiles = 100;

struct ProgramFileEntry {
    QString name;
    QString description;
    int game = 0; // 1 Šťastných 10, 2 Sportka, 3 5 ze 40, 4 all games
    qint64 size = 0; // bytes; 0 when the file cannot be opened
    bool deletable = false;
};

/// A name that stays inside the program folder: not empty, no folder part, not absolute.
bool IsPlainProgramFileName(const QString& name);

/// The entries of the list's text, at most 100, in order; lines without a game digit and names
/// that would leave the program folder give no entry. Sizes are left 0.
std::vector<ProgramFileEntry> ParseProgramFileList(const QString& text);

/// Whether a file belongs to the backup set (draw tables, players, bets, systems, prize table).
bool InBackupSet(const QString& name);

/// "Není vybrán ani jeden soubor." .. "Vybráno 5 souborů o cel. velikosti 11 Kb."
QString SelectionSummaryText(int count, qint64 total);
/// The copy confirmation for count files into folder.
QString CopyConfirmationText(int count, const QString& folder);
/// The delete confirmation for count files.
QString DeleteConfirmationText(int count);
/// The delete report: deleted files of ticked.
QString DeleteReportText(int deleted, int ticked);
