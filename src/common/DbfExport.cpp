#include "common/DbfExport.h"

#include "common/GameTables.h"
#include "common/Games.h"
#include "platform/Errors.h"
#include "platform/Prompter.h"
#include "platform/Table.h"

#include <functional>

namespace
{

void addNumbered(TTable& t, int from, int to)
{
    for (int i = from; i <= to; ++i)
        t.AddFieldDef(QStringLiteral("C%1").arg(i), FieldType::Short);
}

// Replaces the file at fileName by an empty table of the fields defined by define and opens
// scratch on it; the file is replaced only when the new one is complete.
bool createExport(TTable& scratch, const QString& fileName, const std::function<void(TTable&)>& define,
    const std::function<QString(const QString&)>& message)
{
    try {
        scratch.Close();
        if (!fileName.endsWith(QLatin1String(".dbf"), Qt::CaseInsensitive))
            throw KvelorError(QStringLiteral("Soubor dBase musí mít příponu .dbf"));
        TTable creator;
        creator.SetTableName(fileName);
        define(creator);
        creator.CreateTable();
        scratch.SetTableName(fileName);
        scratch.Open();
        return true;
    } catch (const std::exception& e) {
        scratch.Close();
        MessageDlg(message(ErrorText(e)), MsgType::Error, mbOK);
        return false;
    }
}

// The open game; Šťastných 10 when none is open.
GameId exportingGame()
{
    const GameId g = OpenGame();
    return g == GameId::None ? GameId::St10 : g;
}

} // namespace

bool CreateDrawDbf(TTable& scratch, const QString& fileName, GameId game)
{
    return createExport(
        scratch, fileName,
        [game](TTable& t) {
            for (const FieldDef& f : DrawTableLayout(game).fields)
                t.AddFieldDef(f.name, f.type, f.size);
        },
        [](const QString& error) { return QStringLiteral(" Chyba při pokusu vytvořit soubor Soubor !!!\r") + error; });
}

bool CreateClipboardDbf(TTable& scratch, const QString& fileName)
{
    return createExport(
        scratch, fileName,
        [](TTable& t) {
            addNumbered(t, 1, 10);
            t.AddFieldDef(QStringLiteral("Pc"), FieldType::Short);
            t.AddFieldDef(QStringLiteral("Vyhra"), FieldType::Number);
        },
        [&](const QString& error) { return DbfExportFailedText(fileName, error); });
}

bool CreateTierClipboardDbf(TTable& scratch, const QString& fileName, int numbers)
{
    return createExport(
        scratch, fileName,
        [numbers](TTable& t) {
            addNumbered(t, 1, numbers);
            t.AddFieldDef(QStringLiteral("Suma"), FieldType::Short);
            t.AddFieldDef(QStringLiteral("Vyhra"), FieldType::Number);
        },
        [&](const QString& error) { return DbfExportFailedText(fileName, error); });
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
