#pragma once
// dBase III files: the export tables and the imports that read them (read through shapelib).
// Files are written with code page 1250 (language driver id 200) and their texts in Windows-1250.
#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

class AtomicFile;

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
/// (or a failure) removes it, so path is never left half written. The file is laid out as
/// shapelib writes it (the reader's library), through a buffer of its own: shapelib seeks and
/// formats through printf for every value, which made large exports slow.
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
    struct Field {
        char type;
        int width;
        int decimals;
        int offset; // in the record, after the deletion flag
    };
    bool putValue(const Field& f, char* at, const QVariant& v) const;
    char* nextRecord();
    void writeOut();
    [[noreturn]] void failed();
    QString path_;
    std::vector<Field> fields_;
    QByteArray header_; // the file header and field descriptors
    QByteArray blank_; // a record of blank values
    QByteArray buffer_; // records not yet written
    std::unique_ptr<AtomicFile> file_;
    qint64 records_ = 0;
};
