/*
 * Parses the fixed-column lines of the program's file list into entries and builds the Czech texts
 * the file manager shows. The noun form is chosen by count: one, two to four, or five and more.
 * InBackupSet decides from case-sensitive substrings of a name whether a file belongs to the
 * backup set.
 */
#include "shell/start/ProgramFileList.h"

#include <QDir>
#include <QRegularExpression>

bool IsPlainProgramFileName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    // Rejecting separators and the drive colon keeps each entry a bare file name rather than a
    // path.
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QLatin1Char(':')))
        return false;
    return !QDir::isAbsolutePath(name);
}

std::vector<ProgramFileEntry> ParseProgramFileList(const QString& text)
{
    std::vector<ProgramFileEntry> out;
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    for (const QString& line : lines) {
        if (static_cast<int>(out.size()) >= MaxProgramFiles)
            break;
        // The columns are: name in 0–14, description in 15–115, game digit at 117 and deletable
        // flag '1' at 119. Lines shorter than 118 characters or without a digit at 117 are
        // skipped, and parsing stops once MaxProgramFiles entries are collected.
        if (line.size() < 118 || !line.at(117).isDigit())
            continue;
        ProgramFileEntry e;
        e.name = line.left(15).trimmed();
        e.description = line.mid(15, 101).trimmed();
        e.game = line.at(117).digitValue();
        e.deletable = line.size() >= 120 && line.at(119) == QLatin1Char('1');
        if (!IsPlainProgramFileName(e.name))
            continue;
        out.push_back(e);
    }
    return out;
}

bool InBackupSet(const QString& n)
{
    auto has = [&n](const char* s) { return n.contains(QLatin1String(s), Qt::CaseSensitive); };
    return (has("ata") && !has(".dat")) || has("raci") || (has("oz") && !has("pis") && !has("isk")) || has("abulka")
        || has("azka");
}

static QString sizeText(qint64 total)
{
    // Uses integer division by 1000: 12345 gives "12 Kb.", while 9999 stays "9999 b.".
    return total > 9999 ? QString::number(total / 1000) + QStringLiteral(" Kb.")
                        : QString::number(total) + QStringLiteral(" b.");
}

QString SelectionSummaryText(int count, qint64 total)
{
    // A zero or negative count gives the no-selection text whatever the total is.
    if (count <= 0)
        return QStringLiteral("Není vybrán ani jeden soubor.");
    QString head;
    if (count == 1)
        head = QStringLiteral("Vybrán 1 soubor o velikosti ");
    else if (count <= 4)
        head = QStringLiteral("Vybrány %1 soubory o cel. velikosti ").arg(count);
    else
        head = QStringLiteral("Vybráno %1 souborů o cel. velikosti ").arg(count);
    return head + sizeText(total);
}

// "1 soubor<tail>", "n soubory<tail>" (2 to 4) or "n souborů<tail>".
static QString filesCount(int count, const QString& tail)
{
    if (count == 1)
        return QStringLiteral("1 soubor") + tail;
    return QString::number(count) + (count <= 4 ? QStringLiteral(" soubory") : QStringLiteral(" souborů")) + tail;
}

QString CopyConfirmationText(int count, const QString& folder)
{
    return QStringLiteral("Opravdu zkopírovat ") + filesCount(count, QStringLiteral(" do ardesáře ")) + folder
        + QStringLiteral(" ?");
}

QString DeleteConfirmationText(int count)
{
    return QStringLiteral("Opravdu smazat ") + filesCount(count, QStringLiteral(" z disku")) + QStringLiteral(" ?");
}

QString DeleteReportText(int deleted, int ticked)
{
    QString head;
    if (deleted == 0)
        head = QStringLiteral("Nebyl smazán žádný soubor z");
    else if (deleted == 1)
        head = QStringLiteral("Byl smazán 1 soubor z");
    else if (deleted <= 4)
        head = QStringLiteral("Byly smazány ") + QString::number(deleted) + QStringLiteral(" soubory z");
    else
        head = QStringLiteral("Bylo smazáno ") + QString::number(deleted) + QStringLiteral(" souborů z");
    // The ticked count follows the head after a space and ends with a period, so 3 deleted out of
    // 5 ticked gives the two-to-four form followed by " 5.".
    return QStringLiteral("%1 %2.").arg(head).arg(ticked);
}
