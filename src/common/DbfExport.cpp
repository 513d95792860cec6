#include "common/DbfExport.h"

#include "common/GameTables.h"
#include "common/Games.h"
#include "platform/AtomicFile.h"
#include "platform/Cursor.h"
#include "platform/Errors.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "platform/Table.h"

#include <QDir>
#include <QFileInfo>

namespace
{

void addNumbered(TTable& t, int from, int to)
{
    for (int i = from; i <= to; ++i)
        t.AddFieldDef(QStringLiteral("C%1").arg(i), FieldType::Short);
}

// Replaces the file at fileName by an empty table of the fields and opens scratch on it; throws.
void createTable(TTable& scratch, const QString& fileName, const DbfFields& fields)
{
    scratch.Close();
    if (!fileName.endsWith(QLatin1String(".dbf"), Qt::CaseInsensitive))
        throw KvelorError(QStringLiteral("Soubor dBase musí mít příponu .dbf"));
    TTable creator;
    creator.SetTableName(fileName);
    fields(creator);
    creator.CreateTable();
    scratch.SetTableName(fileName);
    scratch.Open();
}

// The same, showing message(cause) on a failure; the file is replaced only when the new one is complete.
bool createExport(TTable& scratch, const QString& fileName, const DbfFields& fields, const DbfFailureText& message)
{
    try {
        createTable(scratch, fileName, fields);
        return true;
    } catch (const std::exception& e) {
        scratch.Close();
        MessageDlg(message(ErrorText(e)), MsgType::Error, mbOK);
        return false;
    }
}

// The name an export is written under beside path until it is complete: a dBase name, whatever
// path ends with, that no file has yet.
QString partName(const QString& path)
{
    const QFileInfo target(path);
    const QString stem = target.absolutePath() + QStringLiteral("/~") + target.completeBaseName();
    QString name = stem + QStringLiteral(".dbf");
    for (int i = 1; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++i)
        name = stem + QStringLiteral("-%1.dbf").arg(i);
    return name;
}

// The open game; Šťastných 10 when none is open.
GameId exportingGame()
{
    const GameId g = OpenGame();
    return g == GameId::None ? GameId::St10 : g;
}

} // namespace

DbfFields DrawDbfFields(GameId game)
{
    return [game](TTable& t) {
        for (const FieldDef& f : DrawTableLayout(game).fields)
            t.AddFieldDef(f.name, f.type, f.size);
    };
}

DbfFields ClipboardDbfFields()
{
    return [](TTable& t) {
        addNumbered(t, 1, 10);
        t.AddFieldDef(QStringLiteral("Pc"), FieldType::Short);
        t.AddFieldDef(QStringLiteral("Vyhra"), FieldType::Number);
    };
}

DbfFields TierClipboardDbfFields(int numbers)
{
    return [numbers](TTable& t) {
        addNumbered(t, 1, numbers);
        t.AddFieldDef(QStringLiteral("Suma"), FieldType::Short);
        t.AddFieldDef(QStringLiteral("Vyhra"), FieldType::Number);
    };
}

bool CreateDrawDbf(TTable& scratch, const QString& fileName, GameId game)
{
    return createExport(scratch, fileName, DrawDbfFields(game), DrawDbfCreationFailedText);
}

bool CreateClipboardDbf(TTable& scratch, const QString& fileName)
{
    return createExport(scratch, fileName, ClipboardDbfFields(),
        [&](const QString& cause) { return DbfExportFailedText(fileName, cause); });
}

bool CreateTierClipboardDbf(TTable& scratch, const QString& fileName, int numbers)
{
    return createExport(scratch, fileName, TierClipboardDbfFields(numbers),
        [&](const QString& cause) { return DbfExportFailedText(fileName, cause); });
}

QString DrawDbfCreationFailedText(const QString& cause)
{
    return QStringLiteral(" Chyba při pokusu vytvořit soubor Soubor !!!\r") + cause;
}

QString DbfExportFailedText(const QString& fileName, const QString& cause)
{
    return QStringLiteral(" Chyba při pokusu vytvořit či aktivovat soubor ") + fileName + QStringLiteral(" !!!\r")
        + cause;
}

bool CreateDrawDbf(const QString& fileName)
{
    const GameId g = exportingGame();
    TTable* scratch = RegisteredDataSets[static_cast<int>(g)].Pom;
    return scratch && CreateDrawDbf(*scratch, fileName, g);
}

bool CreateClipboardDbf(const QString& fileName)
{
    TTable* scratch = RegisteredDataSets[static_cast<int>(exportingGame())].Pom;
    return scratch && CreateClipboardDbf(*scratch, fileName);
}

bool WriteDbfExport(TTable& scratch, const QString& path, const DbfFields& fields, const DbfFiller& fill,
    const DbfFailureText& createFailed, const DbfFailureText& writeFailed)
{
    // A link at path stays: the export is made beside the file at the end of its links and put in
    // that file's place, as every other checked write does. Anything but a regular file there is
    // refused before the export is made.
    QString target;
    try {
        target = LinkedFile(path);
    } catch (const FileWriteError& e) {
        scratch.Close();
        MessageDlg(createFailed(e.text()), MsgType::Error, mbOK);
        return false;
    }
    const QString part = partName(target);
    // The table layer names the file it writes; the user knows only the name they chose.
    const auto usersName = [&](QString cause) {
        return cause.replace(QDir::toNativeSeparators(part), QDir::toNativeSeparators(path))
            .replace(QFileInfo(part).fileName(), QFileInfo(path).fileName());
    };
    if (!createExport(scratch, part, fields, [&](const QString& cause) { return createFailed(usersName(cause)); })) {
        RemoveOwnFile(part);
        return false;
    }
    try {
        fill(scratch);
        scratch.Close();
        // Replaces only a regular file, in one step that outlasts a power cut.
        PutInPlace(path, part, target);
        return true;
    } catch (const std::exception& e) {
        try {
            scratch.Close();
        } catch (...) {
        }
        RemoveOwnFile(part);
        SetScreenCursor(crDefault);
        MessageDlg(writeFailed(usersName(ErrorText(e))), MsgType::Error, mbOK);
        return false;
    }
}
