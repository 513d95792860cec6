/*
 * Reads and writes the registry's INI text. ParseRegistryIni turns "[a/b]" headers into a tree of
 * RegistryNode keys and each "name=value" line into a text, integer ("b<size>:<decimal>"), binary
 * ("hex:<digits>") or damaged value. FormatRegistryIni walks that tree back into text, reusing a
 * value's remembered written form when it has one, so lines nobody changed keep their spelling.
 * Names and texts pass through Qt-style escapes in both directions. Names match without letter
 * case through SameRegistryName and FoldedNameHash, and each node keeps a lazily built hash index
 * over its values.
 */
#include "platform/RegistryIni.h"

#include <QHash>
#include <QList>

#include <algorithm>

namespace
{

// Splits the levels of a key path in a section header, so EscapedName escapes '/' inside key names
// and a name holding one does not split.
const QLatin1Char KeySeparator('/');
// Followed by the byte count and a colon, as in "b4:25".
const QLatin1String IntegerPrefix("b");
const QLatin1String BinaryPrefix("hex:");
// U+FEFF is never left plain in a name, because at the start of the file it would be taken for the
// encoding mark.
const char16_t ByteOrderMark = 0xFEFF;

// Gives 0 to 15 for a hex digit in either case and -1 for anything else; every caller tests for
// the -1.
int HexValue(QChar c)
{
    const char16_t ch = c.unicode();
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    return -1;
}

// The digits 0-9 at the start of s.
qsizetype DecimalDigits(QStringView s)
{
    qsizetype n = 0;
    while (n < s.size() && s[n] >= QLatin1Char('0') && s[n] <= QLatin1Char('9'))
        ++n;
    return n;
}

// The length of the prefix "b<digits>:" or "hex:" (in any letter case) that s starts with; 0 when none.
qsizetype TypedPrefix(QStringView s)
{
    // "hex:" is tried first. For "b12:7" DecimalDigits finds 2 digits and s[3] is ':', so 4 is
    // returned; "b:" and "b12" return 0.
    if (s.startsWith(BinaryPrefix, Qt::CaseInsensitive))
        return BinaryPrefix.size();
    if (s.isEmpty() || (s[0] != QLatin1Char('b') && s[0] != QLatin1Char('B')))
        return 0;
    const qsizetype digits = DecimalDigits(s.mid(1));
    return digits > 0 && 1 + digits < s.size() && s[1 + digits] == QLatin1Char(':') ? 2 + digits : 0;
}

// A text that would read back as a number or hex value ("b2:25", "hex:0a") must be quoted.
bool LooksTyped(const QString& text)
{
    return TypedPrefix(text) > 0;
}

// The reader trims every kind of space (QChar::isSpace) from the ends of a line and of a name,
// and from an unquoted text: one standing at an end of a text or name must be protected.
bool SpaceAtAnEnd(const QString& s)
{
    return !s.isEmpty() && (s.front().isSpace() || s.back().isSpace());
}

// Names keep every character INI can hold; the others become Qt's "%XX" key escapes, or "%UXXXX"
// past Latin-1.
QString EscapedName(const QString& name, bool keyPart)
{
    // A mark of the text's encoding at the start of the file would be taken for that mark.
    const auto plain = [keyPart](QChar c) {
        const char16_t ch = c.unicode();
        // Control characters, DEL and the characters INI syntax uses are escaped: '=' ends a name,
        // ';' and '#' start comments, brackets enclose headers, and '%' starts an escape.
        return ch >= 0x20 && ch != 0x7F && ch != '%' && ch != '=' && ch != ';' && ch != '#' && ch != '[' && ch != ']'
            && ch != '"' && ch != '\\' && ch != ByteOrderMark && (!keyPart || ch != '/');
    };
    // Most names need no escape and are returned as they are.
    if (!SpaceAtAnEnd(name) && std::all_of(name.begin(), name.end(), plain))
        return name;
    QString out;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        // A space at either end is escaped even though it is otherwise plain, because the reader
        // trims it; " a" becomes "%20a".
        if (plain(c) && !(c.isSpace() && (i == 0 || i == name.size() - 1)))
            out += c;
        else if (c.unicode() > 0xFF)
            out += QStringLiteral("%U")
                + QString::number(c.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0'));
        else
            out += QLatin1Char('%') + QString::number(c.unicode(), 16).toUpper().rightJustified(2, QLatin1Char('0'));
    }
    return out;
}

QString UnescapedName(QStringView s)
{
    if (!s.contains(QLatin1Char('%')))
        return s.toString();
    QString out;
    out.reserve(s.size());
    // Reads exactly digits hex digits from from, or -1 when one is missing or not hex, so a
    // malformed escape stays literal.
    auto hexAt = [&](qsizetype from, int digits) {
        int v = 0;
        for (int k = 0; k < digits; ++k) {
            const int d = from + k < s.size() ? HexValue(s[from + k]) : -1;
            if (d < 0)
                return -1;
            v = v * 16 + d;
        }
        return v;
    };
    for (qsizetype i = 0; i < s.size();) {
        if (s[i] == QLatin1Char('%')) {
            // "%U" is tried with four digits first; if they fail, the two-digit form is tried, and
            // 'U' is no hex digit, so "%U" falls through to a literal '%'.
            if (i + 1 < s.size() && s[i + 1] == QLatin1Char('U')) {
                if (const int v = hexAt(i + 2, 4); v >= 0) {
                    out += QChar(char16_t(v));
                    i += 6;
                    continue;
                }
            }
            if (const int v = hexAt(i + 1, 2); v >= 0) {
                out += QChar(char16_t(v));
                i += 3;
                continue;
            }
        }
        // A '%' without a valid escape after it is copied unchanged.
        out += s[i++];
    }
    return out;
}

// Qt's escapes of an INI text: backslash codes for control characters, quotes and backslashes,
// and double quotes around a text with ";" or "=" or a space of any kind at an end.
QString EscapedText(const QString& text, bool mayQuote)
{
    // One pass finds whether quotes are needed (';' or '=') and whether any character needs a
    // backslash escape.
    bool needsQuotes = false;
    bool plain = true;
    for (const QChar c : text) {
        const char16_t ch = c.unicode();
        needsQuotes = needsQuotes || ch == ';' || ch == '=';
        plain = plain && ch >= 0x20 && ch != '"' && ch != '\\';
    }
    // Most texts need no escape and share the text they are.
    QString out = plain ? text : QString();
    // After "\0" or a "\x" escape, the reader would take a following hex or octal digit into the
    // same escape. So such a digit is written as its own \x escape too: code 1 then 'a' becomes
    // "\x1\x61".
    bool escapeNextIfHex = false;
    // When plain the loop runs over an empty string, so out keeps sharing text.
    for (const QChar c : plain ? QString() : text) {
        const char16_t ch = c.unicode();
        // The flag stays set, because the new \x escape would also swallow a hex digit that
        // follows.
        if (escapeNextIfHex && HexValue(c) >= 0) {
            out += QStringLiteral("\\x") + QString::number(ch, 16);
            continue;
        }
        escapeNextIfHex = false;
        switch (ch) {
        case '\0':
            out += QStringLiteral("\\0");
            escapeNextIfHex = true;
            break;
        case '\a':
            out += QStringLiteral("\\a");
            break;
        case '\b':
            out += QStringLiteral("\\b");
            break;
        case '\f':
            out += QStringLiteral("\\f");
            break;
        case '\n':
            out += QStringLiteral("\\n");
            break;
        case '\r':
            out += QStringLiteral("\\r");
            break;
        case '\t':
            out += QStringLiteral("\\t");
            break;
        case '\v':
            out += QStringLiteral("\\v");
            break;
        case '"':
        case '\\':
            out += QLatin1Char('\\');
            out += c;
            break;
        default:
            // Other control characters become lowercase hex, e.g. 0x1B becomes "\x1b".
            if (ch < 0x20) {
                out += QStringLiteral("\\x") + QString::number(ch, 16);
                escapeNextIfHex = true;
            } else {
                out += c;
            }
        }
    }
    // Quotes keep ';', '=' and end spaces, and make a text such as "b2:25" read back as text
    // rather than a number.
    if (mayQuote && (needsQuotes || SpaceAtAnEnd(text) || LooksTyped(text)))
        return QLatin1Char('"') + out + QLatin1Char('"');
    return out;
}

// Reads an INI text as Qt does: quotes keep spaces and ";", backslash escapes, an unquoted ";"
// starts a comment. quoted tells whether any part stood in quotes.
QString UnescapedText(QStringView v, bool* quoted)
{
    QString out;
    qsizetype i = 0;
    bool inQuotes = false;
    *quoted = false;
    auto skipSpaces = [&] {
        while (i < v.size() && (v[i] == QLatin1Char(' ') || v[i] == QLatin1Char('\t')))
            ++i;
    };
    skipSpaces();
    // Trailing spaces before chopLimit came from escapes and are kept; only plain spaces after it
    // are trimmed.
    qsizetype chopLimit = 0;
    while (i < v.size()) {
        const QChar c = v[i];
        if (c == QLatin1Char('\\')) {
            // A backslash at the very end is dropped.
            if (++i >= v.size())
                break;
            const char16_t e = v[i++].unicode();
            static const char codes[][2] = { { 'a', '\a' }, { 'b', '\b' }, { 'f', '\f' }, { 'n', '\n' }, { 'r', '\r' },
                { 't', '\t' }, { 'v', '\v' }, { '"', '"' }, { '?', '?' }, { '\'', '\'' }, { '\\', '\\' } };
            bool done = false;
            for (const auto& code : codes) {
                if (e == char16_t(code[0])) {
                    out += QLatin1Char(code[1]);
                    done = true;
                    break;
                }
            }
            // \x takes every hex digit that follows, keeping the low 16 bits; octal below does the
            // same with digits 0 to 7.
            if (!done && e == 'x' && i < v.size() && HexValue(v[i]) >= 0) {
                uint value = 0;
                while (i < v.size() && HexValue(v[i]) >= 0)
                    value = (value * 16 + uint(HexValue(v[i++]))) & 0xFFFF;
                out += QChar(char16_t(value));
            } else if (!done && e >= '0' && e <= '7') {
                uint value = e - '0';
                while (i < v.size() && v[i] >= QLatin1Char('0') && v[i] <= QLatin1Char('7'))
                    value = (value * 8 + (v[i++].unicode() - '0')) & 0xFFFF;
                out += QChar(char16_t(value));
            }
            // An unknown escape such as "\q", or "\x" without a digit, adds nothing. An escaped
            // tab at the end is shielded from trimming.
            chopLimit = out.size();
        } else if (c == QLatin1Char('"')) {
            ++i;
            *quoted = true;
            inQuotes = !inQuotes;
            // After a closing quote the spaces before a comment are skipped: "\"a b\"  ; c" reads
            // as "a b".
            if (!inQuotes)
                skipSpaces();
            chopLimit = out.size();
        } else if (c == QLatin1Char(';') && !inQuotes) {
            break; // a comment
        } else {
            // A run of ordinary characters is copied at once, up to the next backslash, quote or
            // unquoted ';'.
            qsizetype j = i + 1;
            while (j < v.size() && v[j] != QLatin1Char('\\') && v[j] != QLatin1Char('"')
                && (inQuotes || v[j] != QLatin1Char(';')))
                ++j;
            out += v.mid(i, j - i);
            i = j;
        }
    }
    // End spaces are trimmed only when no part was quoted.
    if (!*quoted) {
        qsizetype end = out.size();
        while (end > chopLimit && (out[end - 1] == QLatin1Char(' ') || out[end - 1] == QLatin1Char('\t')))
            --end;
        out.truncate(end);
    }
    return out;
}

// "b<size>:<decimal>" or "hex:<digits>"; Damaged when the prefix is there but the rest is not.
RegistryValue TypedValue(const QString& text)
{
    // Starts as Damaged holding the whole text, so a value that does not parse is written back as
    // it was read.
    RegistryValue v;
    v.kind = RegistryValue::Kind::Damaged;
    v.text = text;
    const qsizetype prefix = TypedPrefix(text);
    const QStringView rest = QStringView(text).mid(prefix);
    if (text.startsWith(BinaryPrefix, Qt::CaseInsensitive)) {
        // Needs an even count of hex digits; "hex:" alone gives an empty binary value.
        if (rest.size() % 2 != 0 || !std::all_of(rest.begin(), rest.end(), [](QChar c) { return HexValue(c) >= 0; }))
            return v;
        v.kind = RegistryValue::Kind::Binary;
        v.bytes = QByteArray::fromHex(rest.toLatin1());
        v.text.clear();
        return v;
    }
    const qsizetype sign = !rest.isEmpty() && (rest[0] == QLatin1Char('-') || rest[0] == QLatin1Char('+')) ? 1 : 0;
    // Everything after an optional sign must be digits, so "b4:12x" stays damaged.
    if (prefix == 0 || rest.size() == sign || DecimalDigits(rest.mid(sign)) != rest.size() - sign)
        return v;
    bool ok = false;
    // The digits between 'b' and ':' give the size; the prefix is 2 longer than them.
    const int size = QStringView(text).mid(1, prefix - 2).toInt(&ok);
    if (!ok || size < 1 || size > 8)
        return v;
    const int bits = 8 * size;
    quint64 bitsValue = 0;
    if (rest.startsWith(QLatin1Char('-'))) {
        const qint64 s = rest.toLongLong(&ok);
        // A negative number must fit the signed range: "b1:-128" parses, "b1:-129" is damaged. It
        // is stored as two's complement, with negative set so it is written back with its sign.
        if (!ok || (bits < 64 && s < -(qint64(1) << (bits - 1))))
            return v;
        bitsValue = quint64(s);
        v.negative = s < 0;
    } else {
        bitsValue = rest.toULongLong(&ok);
        // A positive number must fit the unsigned range: "b1:255" parses, "b1:256" is damaged.
        if (!ok || (bits < 64 && bitsValue >> bits != 0))
            return v;
    }
    v.kind = RegistryValue::Kind::Integer;
    v.text.clear();
    v.bytes.resize(size);
    // Little-endian: "b2:258" gives the bytes 02 01.
    for (int i = 0; i < size; ++i)
        v.bytes[i] = char((bitsValue >> (8 * i)) & 0xFF);
    return v;
}

// Numbers are written straight into the file's text: a file holds hundreds.
void AppendDecimal(QString& out, quint64 u, bool minus)
{
    char digits[21];
    // Digits are filled in from the end of the buffer, which has room for the 20 digits of the
    // largest quint64 and a sign; 305 is written as '5', '0', '3'.
    char* p = digits + sizeof digits;
    do
        *--p = char('0' + u % 10);
    while ((u /= 10) != 0);
    if (minus)
        *--p = '-';
    out += QLatin1StringView(p, digits + sizeof digits - p);
}

void AppendIntegerText(QString& out, const RegistryValue& v)
{
    quint64 u = 0;
    const int bits = int(v.bytes.size()) * 8;
    for (int i = 0; i < v.bytes.size(); ++i)
        u |= quint64(quint8(v.bytes[i])) << (8 * i);
    out += IntegerPrefix;
    AppendDecimal(out, quint64(v.bytes.size()), false);
    out += QLatin1Char(':');
    // The value is written as negative only when it was flagged so and its top bit is set: byte
    // 0xFF gives "b1:-1" with the flag and "b1:255" without.
    if (v.negative && bits > 0 && (u >> (bits - 1)) & 1) {
        // The two's complement of the stored bits, as a magnitude.
        const quint64 magnitude = bits == 64 ? quint64(0) - u : (quint64(1) << bits) - u;
        AppendDecimal(out, magnitude, true);
    } else {
        AppendDecimal(out, u, false);
    }
}

void AppendValueText(QString& out, const RegistryValue& v)
{
    switch (v.kind) {
    case RegistryValue::Kind::Integer:
        AppendIntegerText(out, v);
        return;
    case RegistryValue::Kind::Binary: {
        static const char hex[] = "0123456789abcdef";
        out += BinaryPrefix;
        for (const char b : v.bytes) {
            out += QLatin1Char(hex[quint8(b) >> 4]);
            out += QLatin1Char(hex[quint8(b) & 0xF]);
        }
        return;
    }
    case RegistryValue::Kind::Damaged:
        // Damaged text is written unquoted, so it reads back damaged the same way instead of
        // turning into a plain text.
        out += EscapedText(v.text, false);
        return;
    case RegistryValue::Kind::Text:
        break;
    }
    out += EscapedText(v.text, true);
}

void AppendValues(QString& out, const RegistryNode& node)
{
    for (const RegistryValue& v : node.values) {
        out += EscapedName(v.name, false);
        out += QLatin1Char('=');
        // The form read from the file is reused when present, keeping its quotes, escapes and
        // prefix case.
        if (v.written.isNull())
            AppendValueText(out, v);
        else
            out += v.written;
        out += QLatin1Char('\n');
    }
}

void AppendKey(QString& out, const RegistryNode& node, const QString& parentPath)
{
    // A key's path joins the escaped names of its parent keys with '/'.
    const QString path = (parentPath.isEmpty() ? QString() : parentPath + KeySeparator) + EscapedName(node.name, true);
    // A key without values shows only through its subkeys, unless it has none.
    if (!node.values.empty() || node.keys.empty()) {
        // A blank line goes before every section but the first.
        if (!out.isEmpty())
            out += QLatin1Char('\n');
        out += QLatin1Char('[') + path + QStringLiteral("]\n");
        AppendValues(out, node);
    }
    for (const auto& k : node.keys)
        AppendKey(out, *k, path);
}

// A hash that names the same in any letter case share (ASCII folded here, the rest by Qt).
size_t FoldedNameHash(const QString& name)
{
    // The name's length seeds the hash, and each folded unit is mixed in by multiplying by 31.
    size_t h = size_t(name.size());
    for (const QChar c : name) {
        char16_t ch = c.unicode();
        // ASCII capitals are lowered by setting bit 0x20; other units use Qt's case folding.
        ch = ch < 0x80 ? (ch >= 'A' && ch <= 'Z' ? char16_t(ch | 0x20) : ch) : c.toCaseFolded().unicode();
        h = h * 31 + ch;
    }
    return h;
}
} // namespace

bool SameRegistryName(const QString& a, const QString& b)
{
    // Letter case folds one unit to one unit, so names of other lengths never match.
    if (a.size() != b.size())
        return false;
    // Names are mostly ASCII: told apart here without the full folding.
    for (qsizetype i = 0; i < a.size(); ++i) {
        const char16_t x = a[i].unicode(), y = b[i].unicode();
        if (x == y)
            continue;
        // At the first non-ASCII difference, Qt compares the rest without letter case.
        if (x >= 0x80 || y >= 0x80)
            return QStringView(a).mid(i).compare(QStringView(b).mid(i), Qt::CaseInsensitive) == 0;
        // ASCII units that differ must be the same letter: '@' and '`' differ only in bit 0x20,
        // yet are rejected.
        if ((x | 0x20) != (y | 0x20) || (x | 0x20) < 'a' || (x | 0x20) > 'z')
            return false;
    }
    return true;
}

RegistryValue* RegistryNode::findValue(const QString& valueName)
{
    if (values.empty())
        return nullptr;
    // Linear probing. Positions are stored plus one, so 0 marks an empty slot.
    const auto insert = [this](quint32 hash, size_t place) {
        const size_t mask = index_.size() - 1;
        size_t i = hash & mask;
        while (index_[i].place != 0)
            i = (i + 1) & mask;
        index_[i] = { hash, quint32(place + 1) };
    };
    // A power of two, at least 16 and at least four times the value count, so the mask works: 9
    // values give 64 slots.
    if (values.size() * 2 > index_.size()) {
        // Kept at most half full; grown by rebuilding.
        size_t capacity = 16;
        while (capacity < values.size() * 4)
            capacity *= 2;
        index_.assign(capacity, Slot {});
        indexed_ = 0;
    }
    // Only values appended since the last lookup are indexed. A value replaced in place keeps its
    // name, so its slot stays right.
    for (; indexed_ < values.size(); ++indexed_)
        insert(quint32(FoldedNameHash(values[indexed_].name)), indexed_);
    const quint32 hash = quint32(FoldedNameHash(valueName));
    const size_t mask = index_.size() - 1;
    // The probe stops at an empty slot; hashes are compared before the costlier name comparison.
    for (size_t i = hash & mask; index_[i].place != 0; i = (i + 1) & mask)
        if (index_[i].hash == hash && SameRegistryName(values[index_[i].place - 1].name, valueName))
            return &values[index_[i].place - 1];
    return nullptr;
}

void RegistryNode::removeValue(const RegistryValue* value)
{
    std::erase_if(values, [value](const RegistryValue& v) { return &v == value; });
    index_.clear(); // the places after it moved
    indexed_ = 0;
}

const RegistryValue* RegistryNode::findValue(const QString& valueName) const
{
    // Reuses the non-const lookup, because a lookup may build the index.
    return const_cast<RegistryNode*>(this)->findValue(valueName);
}

RegistryNode* RegistryNode::findKey(const QString& keyName) const
{
    for (const auto& k : keys)
        if (SameRegistryName(k->name, keyName))
            return k.get();
    return nullptr;
}

RegistryNode& RegistryNode::key(const QString& keyName)
{
    // Returns a subkey whose name matches in any letter case, or appends one with the given
    // spelling.
    if (RegistryNode* k = findKey(keyName))
        return *k;
    keys.push_back(std::make_unique<RegistryNode>());
    keys.back()->name = keyName;
    return *keys.back();
}

RegistryNode ParseRegistryIni(const QString& text)
{
    RegistryNode root;
    RegistryNode* current = &root;
    for (QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        // Trimming also removes the '\r' of a line ended with "\r\n".
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            const qsizetype close = line.lastIndexOf(QLatin1Char(']'));
            // A header without ']' is skipped, and the lines after it go on into the previous
            // section.
            if (close < 0)
                continue;
            current = &root;
            // Every header starts again at the root. Empty parts are dropped, so "[a//b]" means
            // "[a/b]" and "[]" selects the root.
            for (QStringView part : line.mid(1, close - 1).split(KeySeparator, Qt::SkipEmptyParts)) {
                const QString name = UnescapedName(part.trimmed());
                if (!name.isEmpty())
                    current = &current->key(name);
            }
            continue;
        }
        // The first '=' divides name from value, which is why names escape '='; a line without one
        // is ignored.
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        RegistryValue value;
        bool quoted = false;
        value.text = UnescapedText(line.mid(eq + 1), &quoted);
        // Only an unquoted text is read as typed, so a quoted "b2:25" stays a text.
        if (!quoted && LooksTyped(value.text))
            value = TypedValue(value.text);
        const QStringView written = line.mid(eq + 1).trimmed();
        // A plain text is its own written form; sharing it saves a copy.
        value.written
            = value.kind == RegistryValue::Kind::Text && value.text == written ? value.text : written.toString();
        value.name = UnescapedName(line.left(eq).trimmed());
        // A name given twice keeps its first spelling and its last value.
        RegistryValue* old = current->findValue(value.name);
        if (old) {
            value.name = old->name;
            *old = std::move(value);
        } else {
            current->values.push_back(std::move(value));
        }
    }
    return root;
}

QByteArray FormatRegistryIni(const RegistryNode& root)
{
    QString out;
    out.reserve(4096);
    // The root's values come first, without a header, since every header names a key below the
    // root.
    AppendValues(out, root);
    for (const auto& k : root.keys)
        AppendKey(out, *k, QString());
    return out.toUtf8();
}
