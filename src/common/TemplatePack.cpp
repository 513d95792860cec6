/*
 * Builds a pack of empty draw tables, one per game, each exactly PackGameSize bytes. It also
 * restores a single game's missing draw table from the pack file beside the program.
 */
#include "common/TemplatePack.h"

#include "common/GameTables.h"
#include "platform/Errors.h"
#include "platform/ProgramFolder.h"
#include "platform/Table.h"

#include <QFile>
#include <QTemporaryDir>

namespace
{
// Every table file begins with the SQLite header string.
const QByteArray tableFileMagic("SQLite format 3\0", 16);
} // namespace

QByteArray BuildTemplatePack()
{
    QTemporaryDir dir;
    if (!dir.isValid())
        throw KvelorError(QStringLiteral("Nelze vytvořit pracovní složku"));
    QByteArray pack;
    // The order of this list sets each game's place in the pack.
    for (GameId g : { GameId::St10, GameId::Sportka, GameId::Ze40 }) {
        const QString path = dir.filePath(QString::fromLatin1(Game(g).drawTable));
        CreateTableFile(path, DrawTableLayout(g));
        const QByteArray file = ReadWholeFile(path);
        if (file.size() != PackGameSize)
            throw KvelorError(QStringLiteral("Prázdná tabulka %1 má %2 bajtů místo %3")
                                  .arg(QString::fromLatin1(Game(g).drawTable))
                                  .arg(file.size())
                                  .arg(PackGameSize));
        pack += file;
    }
    return pack;
}

bool ExtractEmptyDrawTableFor(GameId game)
{
    const QString target = ProgramFile(QString::fromLatin1(Game(game).drawTable));
    // An existing table is left untouched.
    if (TableExists(target))
        return true;
    try {
        QFile pack(ProgramFile(TemplatePackFile));
        if (!pack.open(QIODevice::ReadOnly))
            return false;
        // Each game's table starts at its first slot times PackSlotSize.
        const qint64 offset = qint64(Game(game).firstPackSlot) * PackSlotSize;
        if (!pack.seek(offset))
            return false;
        const QByteArray bytes = pack.read(PackGameSize);
        // A short read or a missing SQLite header refuses the pack.
        if (bytes.size() != PackGameSize || !bytes.startsWith(tableFileMagic))
            return false;
        // A journal left beside the lost table would be played back into the new one.
        DeleteTable(target);
        WriteFileAtomically(target, bytes);
    } catch (const std::exception&) {
        return false; // silent: the game reports the missing table
    }
    // Success is judged by whether the table now opens, not by the write alone.
    return TableExists(target);
}
