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

/// Writes a dBase file record by record, for exports too large to hold whole. The records go to a
/// temporary file beside path, which commit() puts in place; a writer destroyed without commit
/// (or a failure) removes it, so path is never left half written. One writer at a time.
class DbfWriter
{
public:
    /// Creates the temporary file with the fields; throws InOutError.
    DbfWriter(const QString& path, const std::vector<DbfField>& fields);
    ~DbfWriter();
    DbfWriter(const DbfWriter&) = delete;
    DbfWriter& operator=(const DbfWriter&) = delete;

    /// Appends a record of values as in DbfData::rows; throws InOutError.
    void append(const std::vector<QVariant>& row);
    /// Appends a record whose first values.size() fields get the integers, the rest blank.
    void appendIntegers(const std::vector<int>& values);
    /// Closes the file and puts it in place of path; throws InOutError (and removes it) on failure.
    void commit();

private:
    void writeValue(int field, const QVariant& v);
    void failed();
    QString path_, tmp_;
    std::vector<DbfField> fields_;
    void* handle_ = nullptr;
    int records_ = 0;
    bool ok_ = true;
};
