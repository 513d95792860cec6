/*
 * Writes and reads a binary file holding a list of systems of one game, each a named list of typed
 * fields. The file starts with an 8-byte header and a block of CP1250 names, each ended by CR LF.
 * After that comes a body with a tag, the version, the game, each system's fields, and finally an
 * MD5 of everything before it. ReadExchangeNames reads only the header and the names.
 * ReadExchangeFile calls it first, then checks the checksum and parses the body with Reader, which
 * throws ExchangeFileError on any overrun. It also checks that the names and counts agree and
 * passes each system through CheckExchangeSystem.
 */
#include "common/ExchangeFile.h"

#include "common/StoredSystem.h"
#include "platform/Cp1250.h"
#include "platform/ProgramFolder.h"

#include <QCryptographicHash>
#include <QFile>
#include <QtEndian>

namespace
{
const QByteArray magic = QByteArrayLiteral("KVRZ");

void putU32(QByteArray& out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

// Bounds-checked little-endian cursor over a byte array. It keeps only a reference, so the array
// must outlive the reader, and every read throws ExchangeFileError rather than run past the end.
class Reader
{
public:
    explicit Reader(const QByteArray& d, qsizetype pos)
        : d_(d)
        , pos_(pos)
    {
    }
    quint32 u32()
    {
        need(4);
        const quint32 v = qFromLittleEndian<quint32>(d_.constData() + pos_);
        pos_ += 4;
        return v;
    }
    quint8 u8()
    {
        need(1);
        return static_cast<quint8>(d_.at(pos_++));
    }
    QByteArray bytes(qsizetype n)
    {
        need(n);
        const QByteArray b = d_.mid(pos_, n);
        pos_ += n;
        return b;
    }
    qsizetype pos() const { return pos_; }

private:
    // Rejects a negative length as well as one past the end, so a corrupt length field read from
    // the file cannot slice backwards.
    void need(qsizetype n) const
    {
        if (n < 0 || pos_ + n > d_.size())
            throw ExchangeFileError();
    }
    const QByteArray& d_;
    qsizetype pos_;
};

// Splits the name block at each CR LF. Bytes after the last CR LF are dropped, and a block with
// none gives an empty list. Example: "ab\r\nc\r\n" gives ["ab", "c"].
QStringList namesOf(const QByteArray& block)
{
    QStringList names;
    qsizetype start = 0;
    for (;;) {
        const qsizetype end = block.indexOf("\r\n", start);
        if (end < 0)
            break;
        names << DecodeCp1250(block.mid(start, end - start));
        start = end + 2;
    }
    return names;
}
} // namespace

QString ExchangeFileErrorText(int code)
{
    return QStringLiteral("Chyba souboru (%1): soubor je poškozen nebo není ve správném formátu !!!").arg(code);
}

QString ExchangeSystem::name() const
{
    return value(QStringLiteral("Nazev")).toString();
}

// The lookup ignores letter case and returns the first matching field. When no field matches, it
// returns an invalid QVariant, so name() gives an empty string.
QVariant ExchangeSystem::value(const QString& field) const
{
    for (const auto& [n, v] : fields)
        if (n.compare(field, Qt::CaseInsensitive) == 0)
            return v;
    return {};
}

QString ExchangeExtension(GameId g)
{
    // Any game other than Sportka and Ze40 uses ".ert".
    switch (g) {
    case GameId::Sportka:
        return QStringLiteral(".ers");
    case GameId::Ze40:
        return QStringLiteral(".erz");
    default:
        return QStringLiteral(".ert");
    }
}

bool HasExchangeExtension(GameId g, const QString& fileName)
{
    return fileName.endsWith(ExchangeExtension(g), Qt::CaseInsensitive);
}

ExchangeNames ReadExchangeNames(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw ExchangeFileError();
    const QByteArray head = f.read(8);
    if (head.size() < 8)
        throw ExchangeFileError();
    ExchangeNames r;
    r.a = qFromLittleEndian<qint32>(head.constData());
    r.b = qFromLittleEndian<qint32>(head.constData() + 4);
    // The sum is done in 64 bits so that A = INT32_MAX cannot overflow. The block must fit in what
    // follows the 8-byte header.
    if (r.a < 0 || static_cast<qint64>(r.a) + 1 > f.size() - 8)
        throw ExchangeFileError();
    const QByteArray block = f.read(static_cast<qint64>(r.a) + 1);
    if (block.size() != r.a + 1)
        throw ExchangeFileError();
    r.names = namesOf(block);
    return r;
}

void WriteExchangeFile(const QString& path, GameId g, const std::vector<ExchangeSystem>& systems)
{
    QByteArray names;
    for (const ExchangeSystem& s : systems)
        names += EncodeCp1250(s.name()) + "\r\n";
    QByteArray out;
    // A is the name block's length minus one: two names "ab" and "c" give 7 bytes and A = 6. The
    // reader then takes A + 1 bytes.
    putU32(out, static_cast<quint32>(names.size() - 1));
    putU32(out, static_cast<quint32>(systems.size()));
    out += names;
    out += magic;
    out.append(char(1));
    out.append(static_cast<char>(g));
    putU32(out, static_cast<quint32>(systems.size()));
    for (const ExchangeSystem& s : systems) {
        putU32(out, static_cast<quint32>(s.fields.size()));
        for (const auto& [name, value] : s.fields) {
            const QByteArray n = name.toLatin1();
            out.append(static_cast<char>(n.size()));
            out += n;
            // A null value is stored as 'N' alone. Strings and byte arrays are stored as 'S' with
            // UTF-8 text. Any other value is stored as 'I' with the result of toInt(), so a
            // non-integer value does not keep its type.
            if (value.isNull()) {
                out.append('N');
            } else if (value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QByteArray) {
                const QByteArray t = value.toString().toUtf8();
                out.append('S');
                putU32(out, static_cast<quint32>(t.size()));
                out += t;
            } else {
                out.append('I');
                putU32(out, static_cast<quint32>(value.toInt()));
            }
        }
    }
    // The 16-byte MD5 covers the header, the names and the body, and ReadExchangeFile checks it
    // before parsing anything.
    out += QCryptographicHash::hash(out, QCryptographicHash::Md5);
    WriteFileAtomically(path, out);
}

std::vector<ExchangeSystem> ReadExchangeFile(const QString& path, GameId g)
{
    // The names are read first, through their own open, because A places the body and the names
    // are compared against each parsed system below.
    const ExchangeNames names = ReadExchangeNames(path);
    QByteArray d;
    try {
        d = ReadWholeFile(path);
    } catch (const KvelorError&) {
        throw ExchangeFileError();
    }
    // The smallest acceptable size is the 8-byte header, the A + 1 name bytes and the 16-byte
    // checksum.
    if (d.size() < 16 + 8 + names.a + 1
        || QCryptographicHash::hash(d.left(d.size() - 16), QCryptographicHash::Md5) != d.right(16))
        throw ExchangeFileError();
    // The checksum is removed so that the Reader's bounds end at the body, and the final position
    // test below rejects trailing bytes.
    d.chop(16);
    Reader r(d, 8 + names.a + 1);
    if (r.bytes(4) != magic || r.u8() != 1 || r.u8() != static_cast<quint8>(g))
        throw ExchangeFileError();
    const quint32 count = r.u32();
    // The body's count must equal both B and the number of names split from the block. The caps on
    // systems here and on fields below limit what a corrupt file can make the loop allocate.
    if (count != static_cast<quint32>(names.b) || count != static_cast<quint32>(names.names.size()) || count > 100000)
        throw ExchangeFileError();
    std::vector<ExchangeSystem> out;
    for (quint32 i = 0; i < count; ++i) {
        ExchangeSystem s;
        const quint32 fields = r.u32();
        if (fields > 200)
            throw ExchangeFileError();
        for (quint32 k = 0; k < fields; ++k) {
            const QString name = QString::fromLatin1(r.bytes(r.u8()));
            const quint8 type = r.u8();
            QVariant v;
            if (type == 'I')
                v = static_cast<qint32>(r.u32());
            else if (type == 'S')
                v = QString::fromUtf8(r.bytes(static_cast<qsizetype>(r.u32())));
            else if (type != 'N')
                throw ExchangeFileError();
            s.fields.emplace_back(name, v);
        }
        // Each system's Nazev field must equal the name at the same index in the name block, and
        // the system must pass the same checks a stored system must pass.
        if (s.name() != names.names[static_cast<qsizetype>(i)] || !CheckExchangeSystem(g, s).isEmpty())
            throw ExchangeFileError();
        out.push_back(std::move(s));
    }
    if (r.pos() != d.size())
        throw ExchangeFileError();
    return out;
}

int SystemRows(GameId g, const ExchangeSystem& s)
{
    // For St10 the rows come from the system's own PcS field; every other game uses its fixed
    // maximum.
    return g == GameId::St10 ? s.value(QStringLiteral("PcS")).toInt() : MaxSystemPositions(g);
}

QString CheckExchangeSystem(GameId g, const ExchangeSystem& s)
{
    const QString name = s.name();
    if (name.trimmed().isEmpty() || name.size() > 50)
        return QStringLiteral("chybný název rozpisu");
    const int maxRows = MaxSystemPositions(g);
    for (const auto& [field, value] : s.fields) {
        if (!field.startsWith(QLatin1String("Pole")))
            continue;
        // A field starting with "Pole" must be exactly six characters: a row letter from 'A' to
        // one before 'A' + maxRows, then a digit from 1 to 4. With maxRows 6 that allows "PoleA1"
        // to "PoleF4". Its text may be at most 2 × StoredSystemCodesPerPart characters.
        if (field.size() != 6 || field.at(4) < QLatin1Char('A') || field.at(4) >= QChar('A' + maxRows)
            || field.at(5) < QLatin1Char('1') || field.at(5) > QLatin1Char('4')
            || value.toString().size() > 2 * StoredSystemCodesPerPart)
            return QStringLiteral("chybné pole %1").arg(field);
    }
    QString why;
    // DecodeSystem looks up fields through the lambda and writes its reason into why, which stays
    // empty when the system decodes. That makes an empty return mean the system can be stored.
    DecodeSystem(
        g, [&s](const QString& f) { return s.value(f); }, &why);
    return why;
}
