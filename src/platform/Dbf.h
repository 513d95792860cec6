#pragma once
// dBase III files through shapelib: the export tables and the imports that read them. Files are
// written with code page 1250 (language driver id 200) and their texts in Windows-1250.
#include <QString>
#include <QVariant>

#include <vector>

struct DbfField {
    QString name; // at most 10 characters
    char type = 'N'; // 'C' text, 'N' number, 'D' date, 'L' logical
    int width = 0;
    int decimals = 0;
};

struct DbfData {
    std::vector<DbfField> fields;
    /// One vector per record: QString for C, qint64 for N without decimals, double for N with
    /// decimals, QDate for D, bool for L; null for a blank value. Deleted records are left out.
    std::vector<std::vector<QVariant>> rows;
};

/// Reads a dBase file; throws InOutError when it cannot be opened or read.
DbfData ReadDbf(const QString& path);

/// Writes a dBase file (replacing path only when the whole file is written); throws InOutError.
void WriteDbf(const QString& path, const DbfData& data);
