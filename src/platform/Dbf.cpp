#include "platform/Dbf.h"

#include "platform/AtomicFile.h"
#include "platform/Cp1250.h"
#include "platform/Errors.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <shapefil.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

namespace
{
QString fileName(const QString& path)
{
    return QFileInfo(path).fileName();
}

struct DbfCloser {
    DBFHandle h;
    ~DbfCloser()
    {
        if (h)
            DBFClose(h);
    }
};

// What a blank value fills its field with, by field type.
char blankCharacter(char type)
{
    switch (type) {
    case 'N':
    case 'F':
        return '*';
    case 'D':
        return '0';
    case 'L':
        return '?';
    default:
        return ' ';
    }
}

// Puts text right-aligned into a field of width bytes; false when it is wider.
bool putRight(char* at, int width, const char* text, size_t length)
{
    if (length > size_t(width))
        return false;
    std::memset(at, ' ', size_t(width) - length);
    std::memcpy(at + (size_t(width) - length), text, length);
    return true;
}

// Puts text left-aligned, padded with spaces; false when it is wider.
bool putLeft(char* at, int width, const char* text, size_t length)
{
    if (length > size_t(width))
        return false;
    std::memcpy(at, text, length);
    std::memset(at + length, ' ', size_t(width) - length);
    return true;
}

bool putInteger(char* at, int width, int value)
{
    char text[16];
    const auto r = std::to_chars(text, text + sizeof text, value);
    return putRight(at, width, text, size_t(r.ptr - text));
}

// A number with the field's decimals, as printf's "%.*f" in the C locale writes it (the file
// needs a decimal point whatever the user's locale).
bool putNumber(char* at, int width, int decimals, double value)
{
    char text[512];
    const auto r = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    return r.ec == std::errc() && putRight(at, width, text, size_t(r.ptr - text));
}

void putLittleEndian(char* at, quint32 value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        at[i] = char((value >> (8 * i)) & 0xFF);
}

constexpr int headerSize = 32; // the file header, and each field descriptor
constexpr int maxFieldWidth = 255;
constexpr char languageDriver1250 = char(200); // code page 1250, the header's byte 29

// An integer value that a 32-bit integer holds.
bool isWholeInt(const QVariant& v)
{
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
        return false;
    bool ok = false;
    const qint64 n = v.toLongLong(&ok);
    return ok && n >= INT_MIN && n <= INT_MAX;
}

} // namespace

DbfData ReadDbf(const QString& path)
{
    // A pipe or a device is not opened at all: its open may wait for a writer that never comes.
    if (const QString cause = NotAFileCause(path); !cause.isEmpty())
        throw InOutError(QStringLiteral("Soubor %1 nelze otevřít: %2").arg(fileName(path), cause));
    DbfCloser f { DBFOpen(QFile::encodeName(path).constData(), "rb") };
    if (!f.h) {
        // shapelib says no more than that it failed: a file that opens is no dBase table.
        QFile file(path);
        throw InOutError(file.open(QIODevice::ReadOnly)
                ? QStringLiteral("Soubor %1 není tabulka dBase nebo je poškozen").arg(fileName(path))
                : QStringLiteral("Soubor %1 nelze otevřít: %2").arg(fileName(path), FileErrorText(file)));
    }
    DbfData d;
    const int nf = DBFGetFieldCount(f.h);
    for (int i = 0; i < nf; ++i) {
        char name[16] = {};
        int width = 0, decimals = 0;
        DBFGetFieldInfo(f.h, i, name, &width, &decimals);
        d.fields.push_back({ QString::fromLatin1(name), DBFGetNativeFieldType(f.h, i), width, decimals });
    }
    // A damaged or hostile header may claim far more records than the file holds: refuse it
    // before anything is sized by the claim.
    const int nr = DBFGetRecordCount(f.h);
    const qint64 fileSize = QFileInfo(path).size();
    const qint64 recordLength = std::max(1, f.h->nRecordLength);
    const qint64 held = std::max<qint64>(0, fileSize - f.h->nHeaderLength) / recordLength;
    if (nr < 0 || nr > held)
        throw InOutError(
            QStringLiteral("Soubor %1 je poškozen: hlavička udává %2 záznamů, soubor jich obsahuje nejvýše %3")
                .arg(fileName(path))
                .arg(nr)
                .arg(held));
    d.rows.reserve(static_cast<size_t>(nr));
    for (int r = 0; r < nr; ++r) {
        if (DBFIsRecordDeleted(f.h, r))
            continue;
        std::vector<QVariant> row(nf);
        for (int i = 0; i < nf; ++i) {
            if (DBFIsAttributeNULL(f.h, r, i))
                continue;
            const char* raw = DBFReadStringAttribute(f.h, r, i);
            if (!raw)
                throw InOutError(QStringLiteral("Soubor %1 je poškozen").arg(fileName(path)));
            const QByteArray text = QByteArray(raw).trimmed();
            switch (d.fields[i].type) {
            case 'D': {
                const QDate date = QDate::fromString(QString::fromLatin1(text), QStringLiteral("yyyyMMdd"));
                if (date.isValid())
                    row[i] = date;
                break;
            }
            case 'N':
            case 'F': {
                bool ok = false;
                const double v = text.toDouble(&ok);
                if (!ok)
                    break;
                // A whole number that a 64-bit integer holds reads as one; any other stays a double.
                if (d.fields[i].decimals == 0 && v == std::trunc(v) && std::abs(v) < 9.2e18)
                    row[i] = QVariant::fromValue<qint64>(static_cast<qint64>(v));
                else
                    row[i] = v;
                break;
            }
            case 'L':
                row[i] = text == "T" || text == "t" || text == "Y" || text == "y";
                break;
            default:
                row[i] = DecodeCp1250(QByteArray(raw)).trimmed();
            }
        }
        d.rows.push_back(std::move(row));
    }
    return d;
}

void WriteDbf(const QString& path, const DbfData& data)
{
    DbfWriter w(path, data.fields);
    for (const auto& row : data.rows)
        w.append(row);
    w.commit();
}

DbfWriter::DbfWriter(const QString& path, const std::vector<DbfField>& fields)
    : path_(path)
{
    header_ = QByteArray(headerSize * (int(fields.size()) + 1) + 1, '\0');
    char* h = header_.data();
    h[0] = 0x03; // dBase III without memo
    h[1] = 95; // the last update date shapelib writes: 26 July 1995
    h[2] = 7;
    h[3] = 26;
    h[29] = languageDriver1250;
    int offset = 0;
    for (size_t i = 0; i < fields.size(); ++i) {
        const DbfField& fd = fields[i];
        if (fd.width < 1 || offset + 1 + std::min(fd.width, maxFieldWidth) > 65535)
            failed();
        const int width = std::min(fd.width, maxFieldWidth);
        char* d = h + headerSize * (i + 1);
        const QByteArray name = fd.name.toLatin1().left(10);
        std::memcpy(d, name.constData(), size_t(name.size()));
        d[11] = fd.type;
        d[16] = char(width);
        d[17] = fd.type == 'C' ? 0 : char(fd.decimals);
        fields_.push_back({ fd.type, width, fd.decimals, offset });
        offset += width;
    }
    h[header_.size() - 1] = 0x0D; // end of the field descriptors
    putLittleEndian(h + 8, quint32(header_.size()), 2);
    putLittleEndian(h + 10, quint32(offset + 1), 2);
    blank_ = QByteArray(offset + 1, ' ');
    for (const Field& f : fields_)
        std::memset(blank_.data() + 1 + f.offset, blankCharacter(f.type), size_t(f.width));

    file_ = std::make_unique<AtomicFile>(path);
    buffer_ = header_;
    buffer_.reserve(1 << 16);
}

DbfWriter::~DbfWriter() = default;

void DbfWriter::failed()
{
    file_.reset();
    throw InOutError(QStringLiteral("Soubor %1 nelze zapsat").arg(fileName(path_)));
}

void DbfWriter::writeOut()
{
    file_->writeAll(buffer_);
    buffer_.clear();
}

// A blank record at the end of the buffer, to be filled in.
char* DbfWriter::nextRecord()
{
    if (!file_)
        failed();
    if (buffer_.size() + blank_.size() > (1 << 16))
        writeOut();
    const qsizetype at = buffer_.size();
    buffer_.append(blank_);
    ++records_;
    return buffer_.data() + at + 1;
}

bool DbfWriter::putValue(const Field& f, char* at, const QVariant& v) const
{
    if (v.isNull() || !v.isValid())
        return true; // the record is blank already
    switch (f.type) {
    case 'D': {
        const QByteArray text = v.toDate().toString(QStringLiteral("yyyyMMdd")).toLatin1();
        return text.size() == 8 && putLeft(at, f.width, text.constData(), size_t(text.size()));
    }
    case 'N':
    case 'F':
        if (f.decimals == 0 && isWholeInt(v))
            return putInteger(at, f.width, int(v.toLongLong()));
        return putNumber(at, f.width, f.decimals, v.toDouble());
    case 'L':
        *at = v.toBool() ? 'T' : 'F';
        return true;
    default: {
        const QByteArray text = EncodeCp1250(v.toString());
        return putLeft(at, f.width, text.constData(), qstrlen(text.constData()));
    }
    }
}

void DbfWriter::append(const std::vector<QVariant>& row)
{
    char* record = nextRecord();
    for (size_t i = 0; i < fields_.size() && i < row.size(); ++i)
        if (!putValue(fields_[i], record + fields_[i].offset, row[i]))
            failed();
}

void DbfWriter::appendIntegers(const std::vector<int>& values)
{
    char* record = nextRecord();
    for (size_t i = 0; i < fields_.size() && i < values.size(); ++i) {
        const Field& f = fields_[i];
        const bool ok = f.decimals == 0 ? putInteger(record + f.offset, f.width, values[i])
                                        : putNumber(record + f.offset, f.width, f.decimals, values[i]);
        if (!ok)
            failed();
    }
}

void DbfWriter::commit()
{
    if (!file_ || records_ > std::numeric_limits<qint32>::max())
        failed();
    buffer_.append(char(0x1A)); // end of file
    writeOut();
    char count[4];
    putLittleEndian(count, quint32(records_), 4);
    if (!file_->seek(4))
        failed();
    file_->writeAll(count, 4);
    file_->commit();
    file_.reset();
}
