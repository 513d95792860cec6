#pragma once
// The text export of the Šťastných 10 draws: after the header line (DrawExportHeader of
// common/DrawImport.h, which reads the export back) one fixed-column line per draw.
#include <QDate>
#include <QString>
#include <QStringList>

/// One draw: the date "dd.mm.yyyy", each number's text right-aligned in two characters after a
/// blank, the sum's text right-aligned in four characters after a blank (75 characters).
QString DrawExportLine(const QDate& date, const QStringList& numberTexts, const QString& sumText);

/// path with ".ext" appended when its file name has no extension.
QString WithDefaultExtension(const QString& path, const QString& ext);
