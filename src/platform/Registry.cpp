#include "platform/Registry.h"

#include "platform/AtomicFile.h"
#include "platform/Cp1250.h"
#include "platform/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <sys/stat.h>

namespace
{

const QString UnreadableText = QStringLiteral("Soubor registru %1 nelze přečíst: %2"); // %2 the cause
// A settings file holds a few kilobytes; a file past this is no settings a person wrote.
constexpr qint64 RegistryFileMaxBytes = 4 << 20;
const QString NotSavedText = QStringLiteral("Soubor registru %1 nelze uložit: %2"); // %2 the cause

QStringList KeyParts(const QString& key)
{
    return key.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
}

// What the file was like when it was last read or written: which file, its size and time. A
// writer that replaces the file (as ours does) gives it another identity.
struct FileStamp {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec time {};
    bool operator==(const FileStamp& o) const
    {
        return exists == o.exists && device == o.device && inode == o.inode && size == o.size
            && time.tv_sec == o.time.tv_sec && time.tv_nsec == o.time.tv_nsec;
    }
};

FileStamp StampOf(const QString& file)
{
    struct stat st {
    };
    if (::stat(QFile::encodeName(file).constData(), &st) != 0)
        return {};
    return { true, st.st_dev, st.st_ino, st.st_size, st.st_mtim };
}

// The registry in memory, kept in step with its file: changes are written when the last open key
// is closed or flushed, and a file mended by hand is read again while no change of ours waits.
class Store
{
public:
    /// The store as it was last read or written; no look at the file.
    static Store& Held()
    {
        static Store store;
        return store;
    }

    /// The store, read again first when the registry file was switched or, while no change of
    /// ours waits, changed by another program: one look at the file.
    static Store& Checked()
    {
        Store& store = Held();
        const QString file = RegistryFile();
        if (file != store.file_) {
            // Tests switch files; what could not be written to the old one is given up.
            store.file_ = file;
            store.load();
        } else if (!store.dirty_ && StampOf(file) != store.stamp_) {
            store.load();
        }
        return store;
    }

    /// Changes whenever nodes may have gone (a reload, a removed key): a node found before is
    /// valid while this stays.
    quint64 generation() const { return generation_; }
    bool dirty() const { return dirty_; }
    /// Why the file could not be read at its last reading; "" when it was read or is not there.
    const QString& unreadable() const { return unreadable_; }

    void keyOpened() { ++openKeys_; }
    /// True when no key is open any more.
    bool keyClosed() { return --openKeys_ == 0; }

    RegistryNode* find(const QString& key)
    {
        const QStringList parts = KeyParts(key);
        RegistryNode* node = parts.isEmpty() ? nullptr : &root_;
        for (const QString& p : parts)
            if (!(node = node->findKey(p)))
                break;
        return node;
    }

    RegistryNode& create(const QString& key)
    {
        RegistryNode* node = &root_;
        for (const QString& p : KeyParts(key)) {
            if (!node->findKey(p))
                dirty_ = true;
            node = &node->key(p);
        }
        return *node;
    }

    bool remove(const QString& key)
    {
        QStringList parts = KeyParts(key);
        if (parts.isEmpty())
            return false;
        const QString last = parts.takeLast();
        RegistryNode* parent = parts.isEmpty() ? &root_ : find(parts.join(QLatin1Char('\\')));
        RegistryNode* node = parent ? parent->findKey(last) : nullptr;
        if (!node)
            return false;
        std::erase_if(parent->keys, [node](const auto& k) { return k.get() == node; });
        ++generation_;
        dirty_ = true;
        return true;
    }

    void changed() { dirty_ = true; }

    /// Writes pending changes; throws RegistryError when the file cannot be written.
    void save()
    {
        if (!dirty_)
            return;
        // A file that exists but cannot be read is not replaced by what little we hold.
        if (!unreadable_.isEmpty())
            throw RegistryError(unreadable_);
        QDir().mkpath(QFileInfo(file_).absolutePath());
        try {
            // A link stays; the file it names takes the settings, and is made when missing.
            WriteFileAtomically(file_, FormatRegistryIni(root_));
        } catch (const FileWriteError& e) {
            throw RegistryError(NotSavedText.arg(QDir::toNativeSeparators(file_), e.cause()));
        }
        dirty_ = false;
        stamp_ = StampOf(file_);
    }

    void saveQuietly()
    {
        try {
            save();
        } catch (const RegistryError&) {
            // Kept pending; the next flush reports it.
        }
    }

private:
    // A link that names a file still to be made, or links in a loop: no settings to read, and
    // none to lose by writing (which names the cause of a link that leads nowhere it can).
    static bool nothingAt(const QString& file)
    {
        struct stat st;
        return ::stat(QFile::encodeName(file).constData(), &st) != 0 && (errno == ENOENT || errno == ELOOP);
    }

    void load()
    {
        root_ = RegistryNode {};
        ++generation_;
        dirty_ = false;
        unreadable_.clear();
        stamp_ = StampOf(file_);
        if (!QFile::exists(file_) || nothingAt(file_))
            return;
        try {
            root_ = ParseRegistryIni(DecodeTextFile(ReadWholeFile(file_, RegistryFileMaxBytes)));
        } catch (const FileReadError& e) {
            unreadable_ = UnreadableText.arg(QDir::toNativeSeparators(file_), e.cause());
        }
    }

    QString file_;
    RegistryNode root_;
    bool dirty_ = false;
    QString unreadable_; // the message of a file there that could not be read; nothing is saved over it
    FileStamp stamp_;
    quint64 generation_ = 0;
    int openKeys_ = 0;
};

// The first change after a save starts from the file as it is now, as an opening does.
Store& StoreToChange()
{
    if (!Store::Held().dirty())
        Store::Checked();
    return Store::Held();
}

RegistryError DamagedValue(const RegistryValue& v)
{
    return RegistryError(QStringLiteral("Hodnota „%1“ v registru je poškozená: %2").arg(v.name, v.text));
}

} // namespace

QString RegistryFile()
{
    QString f = qEnvironmentVariable("KVELOR_REGISTRY");
    if (f.isEmpty())
        f = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
            + QStringLiteral("/Kvelor/registry.ini");
    return QFileInfo(f).absoluteFilePath();
}

QString RegistryReadProblem()
{
    return Store::Checked().unreadable();
}

RegistryKey::~RegistryKey()
{
    CloseKey();
}

bool RegistryKey::OpenKey(const QString& key, bool canCreate)
{
    Store& s = Store::Checked();
    RegistryNode* node = s.find(key);
    if (!node) {
        if (!canCreate || KeyParts(key).isEmpty()) {
            CloseKey();
            return false;
        }
        node = &s.create(key);
    }
    // Moving an open key elsewhere is no closing: nothing is written yet.
    if (path_.isEmpty())
        s.keyOpened();
    path_ = key;
    node_ = node;
    generation_ = s.generation();
    return true;
}

bool RegistryKey::KeyExists(const QString& key) const
{
    return Store::Checked().find(key) != nullptr;
}

bool RegistryKey::DeleteKey(const QString& key)
{
    return Store::Checked().remove(key);
}

void RegistryKey::CloseKey()
{
    if (path_.isEmpty())
        return;
    path_.clear();
    node_ = nullptr;
    // Changes are written when the last open key closes, so the keys of one operation are
    // written together, once.
    if (Store::Held().keyClosed() && Store::Held().dirty())
        Store::Checked().saveQuietly();
}

RegistryNode* RegistryKey::node() const
{
    if (path_.isEmpty())
        return nullptr;
    const Store& s = Store::Held();
    if (s.generation() != generation_) {
        node_ = Store::Held().find(path_);
        generation_ = s.generation();
    }
    return node_;
}

const RegistryValue* RegistryKey::read(const QString& name) const
{
    const RegistryNode* n = node();
    if (!n)
        return nullptr;
    // Values are mostly read again, or read in the order they are stored: the place of the last
    // one found, and the next, are tried before the whole key.
    for (size_t i = hint_; i < n->values.size() && i <= hint_ + 1; ++i)
        if (SameRegistryName(n->values[i].name, name)) {
            hint_ = i;
            return &n->values[i];
        }
    const RegistryValue* v = n->findValue(name);
    if (v)
        hint_ = size_t(v - n->values.data());
    return v;
}

void RegistryKey::write(const QString& name, RegistryValue value)
{
    if (path_.isEmpty())
        throw RegistryError(QStringLiteral("Klíč registru není otevřen"));
    // The same value again changes nothing, so the file keeps the text it was written as.
    const RegistryValue* found = read(name);
    if (found && found->kind == value.kind && found->text == value.text && found->bytes == value.bytes
        && found->negative == value.negative)
        return;
    const quint64 generation = Store::Held().generation();
    Store& s = StoreToChange();
    RegistryNode* n = node();
    if (!n)
        n = node_ = &s.create(path_);
    // What was found stands unless the file was read again.
    if (RegistryValue* old = s.generation() == generation ? const_cast<RegistryValue*>(found) : n->findValue(name)) {
        // An existing value keeps the spelling it was created with, as the registry does.
        value.name = old->name;
        *old = std::move(value);
    } else {
        value.name = name;
        n->values.push_back(std::move(value));
    }
    s.changed();
}

bool RegistryKey::ValueExists(const QString& name) const
{
    return read(name) != nullptr;
}

bool RegistryKey::DeleteValue(const QString& name)
{
    if (path_.isEmpty())
        return false;
    Store& s = StoreToChange();
    RegistryNode* n = node();
    const RegistryValue* v = n ? n->findValue(name) : nullptr;
    if (!v)
        return false;
    n->removeValue(v);
    s.changed();
    return true;
}

QStringList RegistryKey::GetValueNames() const
{
    QStringList names;
    if (const RegistryNode* n = node())
        for (const RegistryValue& v : n->values)
            names << v.name;
    return names;
}

QStringList RegistryKey::GetKeyNames() const
{
    QStringList names;
    if (const RegistryNode* n = node())
        for (const auto& k : n->keys)
            names << k->name;
    return names;
}

std::optional<QByteArray> RegistryKey::ReadRaw(const QString& name) const
{
    const RegistryValue* v = read(name);
    if (!v)
        return std::nullopt;
    switch (v->kind) {
    case RegistryValue::Kind::Text:
        return v->text.toUtf8();
    case RegistryValue::Kind::Damaged:
        throw DamagedValue(*v);
    case RegistryValue::Kind::Integer:
    case RegistryValue::Kind::Binary:
        break;
    }
    return v->bytes;
}

std::optional<QByteArray> RegistryKey::ReadBinary(const QString& name) const
{
    const RegistryValue* v = read(name);
    if (!v)
        return std::nullopt;
    if (v->kind == RegistryValue::Kind::Damaged)
        throw DamagedValue(*v);
    if (v->kind == RegistryValue::Kind::Text)
        throw RegistryError(QStringLiteral("Hodnota „%1“ v registru je text, ne číslo").arg(v->name));
    return v->bytes;
}

int RegistryKey::ReadBinaryData(const QString& name, void* buf, int size) const
{
    const auto data = ReadBinary(name);
    if (!data)
        return -1;
    if (data->size() > size)
        throw RegistryError(QStringLiteral("Hodnota %1 je delší než %2 bajtů").arg(name).arg(size));
    memcpy(buf, data->constData(), static_cast<size_t>(data->size()));
    return static_cast<int>(data->size());
}

std::optional<quint32> RegistryKey::ReadUnsigned(const QString& name, int size) const
{
    const RegistryValue* v = read(name);
    if (!v || (v->kind != RegistryValue::Kind::Integer && v->kind != RegistryValue::Kind::Binary))
        return std::nullopt;
    if (v->bytes.size() > size || v->bytes.size() > 4)
        return std::nullopt;
    quint32 r = 0;
    for (int i = 0; i < v->bytes.size(); ++i)
        r |= quint32(quint8(v->bytes[i])) << (8 * i);
    return r;
}

std::optional<QString> RegistryKey::ReadString(const QString& name) const
{
    const RegistryValue* v = read(name);
    if (!v)
        return std::nullopt;
    QString text = v->kind == RegistryValue::Kind::Text || v->kind == RegistryValue::Kind::Damaged
        ? v->text
        : QString::fromUtf8(v->bytes);
    const qsizetype zero = text.indexOf(QChar(0));
    if (zero >= 0)
        text.truncate(zero);
    return text;
}

void RegistryKey::WriteBinaryData(const QString& name, const void* buf, int size)
{
    RegistryValue v;
    v.kind = RegistryValue::Kind::Binary;
    v.bytes = QByteArray(static_cast<const char*>(buf), size);
    write(name, std::move(v));
}

void RegistryKey::WriteInteger(const QString& name, qint64 value, int size)
{
    if (size < 1 || size > 8)
        throw RegistryError(QStringLiteral("Hodnota %1 nemůže mít %2 bajtů").arg(name).arg(size));
    RegistryValue v;
    v.kind = RegistryValue::Kind::Integer;
    v.negative = value < 0;
    v.bytes.resize(size);
    for (int i = 0; i < size; ++i)
        v.bytes[i] = char((quint64(value) >> (8 * i)) & 0xFF);
    write(name, std::move(v));
}

void RegistryKey::WriteString(const QString& name, const QString& text, int size)
{
    RegistryValue v;
    v.text = text.left(size);
    write(name, std::move(v));
}

void RegistryKey::Flush()
{
    if (Store::Held().dirty())
        Store::Checked().save();
}
