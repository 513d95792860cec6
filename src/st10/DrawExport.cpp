/*
 * Builds the Šťastných 10 draw line through the shared per-game export formatter, and gives an
 * export path a default extension.
 */
#include "st10/DrawExport.h"

#include "common/DrawImport.h"

#include <QFileInfo>

QString DrawExportLine(const QDate& date, const QStringList& numberTexts, const QString& sumText)
{
    return DrawExportLine(GameId::St10, date, numberTexts + QStringList { sumText });
}

QString WithDefaultExtension(const QString& path, const QString& ext)
{
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    // A path ending in a dot gets only the extension, so "a." with "txt" becomes "a.txt", not
    // "a..txt".
    return path.endsWith(QLatin1Char('.')) ? path + ext : path + QLatin1Char('.') + ext;
}
