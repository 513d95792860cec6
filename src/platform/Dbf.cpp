#include "platform/Dbf.h"

#include "platform/Cp1250.h"
#include "platform/Errors.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <shapefil.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

namespace
{
// Language driver id of code page 1250, as written into the header's byte 29.
const char* const codePage1250 = "LDID/200";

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

// shapelib reports no failure of its last writes (the header update, the buffered tail, the
// close), so the writer's file functions note every failure themselves. One writer at a time: the
// program writes its tables from the event loop's thread only.
SAHooks defaultHooks;
bool writeFailed = false;

SAOffset checkedWrite(void* p, SAOffset size, SAOffset n, SAFile f)
{
    const SAOffset written = defaultHooks.FWrite(p, size, n, f);
    if (written != n)
        writeFailed = true;
    return written;
}
SAOffset checkedSeek(SAFile f, SAOffset offset, int whence)
{
    const SAOffset r = defaultHooks.FSeek(f, offset, whence); // a seek flushes the buffered writes
    if (r != 0)
        writeFailed = true;
    return r;
}
int checkedFlush(SAFile f)
{
    const int r = defaultHooks.FFlush(f);
    if (r != 0)
        writeFailed = true;
    return r;
}
int checkedClose(SAFile f)
{
    const int r = defaultHooks.FClose(f);
    if (r != 0)
        writeFailed = true;
    return r;
}
void noteError(const char*)
{
    writeFailed = true;
}

SAHooks CheckedHooks()
{
    SASetupDefaultHooks(&defaultHooks);
    SAHooks h = defaultHooks;
    h.FWrite = checkedWrite;
    h.FSeek = checkedSeek;
    h.FFlush = checkedFlush;
    h.FClose = checkedClose;
    h.Error = noteError;
    return h;
}

// An integer value that a 32-bit integer holds.
bool isWholeInt(const QVariant& v)
{
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
        return false;
    bool ok = false;
    const qint64 n = v.toLongLong(&ok);
    return ok && n >= INT_MIN && n <= INT_MAX;
}

// A name beside path that no file of the user's has: hidden, with a random part.
QString TemporaryName(const QString& path)
{
    const QFileInfo fi(path);
    for (;;) {
        const QString name = QStringLiteral(".%1.%2.dbf")
                                 .arg(fi.completeBaseName())
                                 .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
        const QString tmp = fi.dir().filePath(name);
        if (!QFileInfo::exists(tmp))
            return tmp;
    }
}
} // namespace

DbfData ReadDbf(const QString& path)
{
    DbfCloser f { DBFOpen(QFile::encodeName(path).constData(), "rb") };
    if (!f.h)
        throw InOutError(QStringLiteral("Soubor %1 nelze otevřít").arg(fileName(path)));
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
    // shapelib puts its own ".dbf" in place of any extension, so the temporary name keeps one.
    , tmp_(TemporaryName(path))
    , fields_(fields)
{
    SAHooks hooks = CheckedHooks();
    writeFailed = false;
    DBFHandle h = DBFCreateLL(QFile::encodeName(tmp_).constData(), codePage1250, &hooks);
    if (!h) {
        QFile::remove(tmp_);
        throw InOutError(QStringLiteral("Soubor %1 nelze vytvořit").arg(fileName(path)));
    }
    handle_ = h;
    for (const DbfField& fd : fields_)
        if (DBFAddNativeFieldType(h, fd.name.toLatin1().constData(), fd.type, fd.width, fd.decimals) < 0)
            failed();
}

DbfWriter::~DbfWriter()
{
    if (handle_) {
        DBFClose(static_cast<DBFHandle>(handle_));
        QFile::remove(tmp_);
    }
}

void DbfWriter::failed()
{
    if (handle_) {
        DBFClose(static_cast<DBFHandle>(handle_));
        handle_ = nullptr;
    }
    QFile::remove(tmp_);
    throw InOutError(QStringLiteral("Soubor %1 nelze zapsat").arg(fileName(path_)));
}

void DbfWriter::writeValue(int fi, const QVariant& v)
{
    auto* h = static_cast<DBFHandle>(handle_);
    const DbfField& fd = fields_[size_t(fi)];
    const int rec = records_;
    bool ok = true;
    if (v.isNull() || !v.isValid()) {
        ok = DBFWriteNULLAttribute(h, rec, fi) != 0;
    } else {
        switch (fd.type) {
        case 'D': {
            // shapelib's own writers treat D as a number; the date goes in as its 8 characters.
            QByteArray text = v.toDate().toString(QStringLiteral("yyyyMMdd")).toLatin1();
            ok = text.size() == 8 && DBFWriteAttributeDirectly(h, rec, fi, text.data()) != 0;
            break;
        }
        case 'N':
        case 'F':
            if (fd.decimals == 0 && isWholeInt(v))
                ok = DBFWriteIntegerAttribute(h, rec, fi, static_cast<int>(v.toLongLong())) != 0;
            else // shapelib writes it with the field's decimals; a number too wide fails
                ok = DBFWriteDoubleAttribute(h, rec, fi, v.toDouble()) != 0;
            break;
        case 'L':
            ok = DBFWriteLogicalAttribute(h, rec, fi, v.toBool() ? 'T' : 'F') != 0;
            break;
        default:
            ok = DBFWriteStringAttribute(h, rec, fi, EncodeCp1250(v.toString()).constData()) != 0;
        }
    }
    if (!ok || writeFailed)
        failed();
}

void DbfWriter::append(const std::vector<QVariant>& row)
{
    if (!handle_)
        failed();
    for (size_t i = 0; i < fields_.size(); ++i)
        writeValue(int(i), i < row.size() ? row[i] : QVariant());
    ++records_;
}

void DbfWriter::appendIntegers(const std::vector<int>& values)
{
    if (!handle_)
        failed();
    auto* h = static_cast<DBFHandle>(handle_);
    for (size_t i = 0; i < fields_.size(); ++i) {
        const int fi = int(i);
        const bool ok = i < values.size() ? DBFWriteIntegerAttribute(h, records_, fi, values[i]) != 0
                                          : DBFWriteNULLAttribute(h, records_, fi) != 0;
        if (!ok || writeFailed)
            failed();
    }
    ++records_;
}

void DbfWriter::commit()
{
    if (!handle_)
        failed();
    DBFClose(static_cast<DBFHandle>(handle_));
    handle_ = nullptr;
    if (writeFailed || std::rename(QFile::encodeName(tmp_).constData(), QFile::encodeName(path_).constData()) != 0) {
        QFile::remove(tmp_);
        throw InOutError(QStringLiteral("Soubor %1 nelze zapsat").arg(fileName(path_)));
    }
}
