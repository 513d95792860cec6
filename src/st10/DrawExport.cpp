#include "st10/DrawExport.h"

#include "platform/Dates.h"

#include <QFileInfo>

QString DrawExportLine(const QDate& date, const QStringList& numberTexts, const QString& sumText)
{
    QString line = FormatDate(date);
    for (const QString& n : numberTexts)
        line += QLatin1Char(' ') + n.rightJustified(2);
    return line + QLatin1Char(' ') + sumText.rightJustified(4);
}

QString WithDefaultExtension(const QString& path, const QString& ext)
{
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path.endsWith(QLatin1Char('.')) ? path + ext : path + QLatin1Char('.') + ext;
}
