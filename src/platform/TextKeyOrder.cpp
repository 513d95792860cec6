/*
 * Keeps the order of text-key indexes in SQLite table files in step with this system's Czech
 * collation. compareTextKeys is registered on each connection as the collation. A fingerprint is
 * made by sorting a fixed probe list with that same function and hashing the result, and it is
 * stored in the file's user version. KeepTextKeyOrder compares the stored value with this run's
 * fingerprint and, on a mismatch, rebuilds every index that uses the collation before storing the
 * new value. TextKeyOrderRecorded makes the same check on raw header bytes.
 */
#include "platform/TextKeyOrder.h"

#include "platform/CzechOrder.h"
#include "platform/TableConnection.h"

#include <QCryptographicHash>
#include <QStringList>

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace
{

// Text keys compare in Czech order with letter case told apart; different bytes that read as one
// text (invalid UTF-8) stay apart in byte order, so only equal keys are equal.
int compareTextKeys(void*, int na, const void* a, int nb, const void* b)
{
    const auto* ca = static_cast<const char*>(a);
    const auto* cb = static_cast<const char*>(b);
    const int r = CompareCzech(QString::fromUtf8(ca, na), QString::fromUtf8(cb, nb), Qt::CaseSensitive);
    if (r != 0)
        return r;
    // Texts the collator finds equal are ordered by their bytes and then by length; for example,
    // equal first two bytes with lengths 2 and 3 return -1, so the shorter sorts first.
    const int common = std::memcmp(ca, cb, static_cast<size_t>(std::min(na, nb)));
    return common != 0 ? common : na - nb;
}

// Where collators disagree or change: Czech letters with accents and "ch", letter case, digits,
// spaces and punctuation, and the letters of the neighbouring languages a name may bring.
const char* const OrderProbe[] = { "a", "A", "á", "Á", "ä", "Ä", "b", "c", "C", "č", "Č", "ć", "ch", "Ch", "CH", "cH",
    "cha", "Chata", "chata", "Cyril", "d", "ď", "Ď", "dz", "dž", "e", "é", "ě", "Ě", "ë", "f", "g", "h", "H", "hz",
    "Hugo", "i", "í", "Í", "Ivan", "j", "k", "l", "ľ", "ĺ", "ł", "Ł", "m", "n", "ň", "ń", "o", "ó", "ô", "ö", "ő", "p",
    "q", "r", "ř", "Ř", "ŕ", "s", "š", "Š", "ś", "ß", "ss", "t", "ť", "Ť", "u", "ú", "ů", "Ů", "ü", "ű", "v", "w", "x",
    "y", "ý", "z", "ž", "Ž", "ź", "ż", "æ", "ø", "å", "œ", "0", "1", "2", "10", "1,5", "1.5", "-1", " ", "a b", "ab",
    "a-b", "a'b", "a_b", "a.b", "Novák", "novák", "Nováková", "Nováček", "Novak", "Šance", "Šťastných 10", "Sazka",
    "Řehoř", "Žofie", "Zdeněk", "Čeněk", "Chrudoš", "Ďáblice", "Úterý", "Ůžek", "Œuvre", "Ωmega", "Ярослав", "你好",
    "😀", "\u00a0", "\u200b" };

qint32 fingerprintOfThisSystem()
{
    std::vector<QByteArray> keys(std::begin(OrderProbe), std::end(OrderProbe));
    // Sorting uses compareTextKeys itself, so any change in CompareCzech's order changes the
    // sorted sequence and therefore the hash.
    std::sort(keys.begin(), keys.end(), [](const QByteArray& a, const QByteArray& b) {
        return compareTextKeys(nullptr, int(a.size()), a.constData(), int(b.size()), b.constData()) < 0;
    });
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const QByteArray& k : keys)
        hash.addData(QByteArray(k.constData(), k.size() + 1)); // with its terminating zero
    const QByteArray digest = hash.result();
    quint32 v = 0;
    // The first four digest bytes are read big-endian into 32 bits.
    for (int i = 0; i < 4; ++i)
        v = (v << 8) | quint8(digest[i]);
    // 0 is mapped to 1 because 0 marks a file that records no order; the cast to qint32 may give a
    // negative value, matching how sqlite3_column_int reports the stored user version.
    return v == 0 ? 1 : qint32(v);
}

} // namespace

void InstallTextKeyCollation(sqlite3* db)
{
    sqlite3_create_collation(db, TextCollation, SQLITE_UTF8, nullptr, compareTextKeys);
}

qint32 TextKeyOrderFingerprint()
{
    // Computed only on the first call of a run; the initialisation of a function-local static runs
    // once even under concurrent calls.
    static const qint32 fingerprint = fingerprintOfThisSystem();
    return fingerprint;
}

bool TextKeyOrderRecorded(const QByteArray& header)
{
    // SQLite's user version: 4 bytes, big-endian, at offset 60 of the header.
    constexpr int at = 60;
    if (header.size() < at + 4)
        return true;
    quint32 v = 0;
    for (int i = at; i < at + 4; ++i)
        v = (v << 8) | quint8(header[i]);
    return qint32(v) == TextKeyOrderFingerprint();
}

bool TextKeyIndexes(sqlite3* db, const QString& schema, QStringList& indexes)
{
    OwnedStmt s(db,
        QStringLiteral("SELECT DISTINCT i.name FROM %1.sqlite_master AS m, pragma_index_list(m.name, ?1) AS i, "
                       "pragma_index_xinfo(i.name, ?1) AS x WHERE m.type = 'table' AND x.coll = ?2 COLLATE NOCASE")
            .arg(QuoteIdent(schema)));
    if (!s.s)
        return false;
    const QByteArray name = schema.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the text, since name is destroyed before s.
    sqlite3_bind_text(s.s, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(s.s, 2, TextCollation, -1, SQLITE_STATIC);
    int rc;
    while ((rc = sqlite3_step(s.s)) == SQLITE_ROW)
        indexes << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s.s, 0)));
    // An error partway through returns false, although indexes may already hold some names.
    return rc == SQLITE_DONE;
}

bool KeepTextKeyOrder(sqlite3* db, const QString& schema)
{
    const QString quoted = QuoteIdent(schema);
    const qint32 fingerprint = TextKeyOrderFingerprint();
    {
        OwnedStmt s(db, QStringLiteral("PRAGMA %1.user_version").arg(quoted));
        if (!s.s || sqlite3_step(s.s) != SQLITE_ROW)
            return false;
        // A matching fingerprint means nothing needs rebuilding.
        if (sqlite3_column_int(s.s, 0) == fingerprint)
            return true;
    }
    QStringList indexes;
    if (!TextKeyIndexes(db, schema, indexes))
        return false;
    QStringList sql;
    for (const QString& index : indexes)
        sql << QStringLiteral("REINDEX %1.%2").arg(quoted, QuoteIdent(index));
    // The user version is written last; a failed REINDEX returns before it, so within the caller's
    // transaction the file still records the old order.
    sql << QStringLiteral("PRAGMA %1.user_version = %2").arg(quoted).arg(fingerprint);
    for (const QString& s : sql)
        if (sqlite3_exec(db, s.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            return false;
    return true;
}
