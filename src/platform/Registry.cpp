#include "platform/Registry.h"

#include "platform/Cp1250.h"
#include "platform/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <filesystem>

namespace
{

QStringList KeyParts(const QString& key)
{
    return key.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
}

// What the file was like when it was last read or written.
struct FileStamp {
    bool exists = false;
    std::uintmax_t size = 0;
    std::filesystem::file_time_type time {};
    bool operator==(const FileStamp&) const = default;
};

FileStamp StampOf(const QString& file)
{
    const std::filesystem::path path(QFile::encodeName(file).toStdString());
    std::error_code error;
    FileStamp s;
    s.time = std::filesystem::last_write_time(path, error);
    if (!error)
        s.size = std::filesystem::file_size(path, error);
    if (error)
        return {};
    s.exists = true;
    return s;
}

// The registry in memory, kept in step with its file: changes are written when a key is closed
// or flushed, and a file mended by hand is read again while no change of ours waits.
class Store
{
public:
    static Store& Get()
    {
        static Store store;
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
        if (unreadable_)
            throw RegistryError(
                QStringLiteral("Soubor registru %1 nelze přečíst").arg(QDir::toNativeSeparators(file_)));
        QDir().mkpath(QFileInfo(file_).absolutePath());
        try {
            WriteFileAtomically(file_, FormatRegistryIni(root_));
        } catch (const InOutError& e) {
            throw RegistryError(e.text());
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
    void load()
    {
        root_ = RegistryNode {};
        dirty_ = false;
        unreadable_ = false;
        stamp_ = StampOf(file_);
        QFile f(file_);
        if (!f.exists())
            return;
        if (f.open(QIODevice::ReadOnly))
            root_ = ParseRegistryIni(DecodeTextFile(f.readAll()));
        else
            unreadable_ = true;
    }

    QString file_;
    RegistryNode root_;
    bool dirty_ = false;
    bool unreadable_ = false;
    FileStamp stamp_;
};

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

RegistryKey::~RegistryKey()
{
    CloseKey();
}

bool RegistryKey::OpenKey(const QString& key, bool canCreate)
{
    CloseKey();
    Store& s = Store::Get();
    if (!s.find(key)) {
        if (!canCreate || KeyParts(key).isEmpty())
            return false;
        s.create(key);
    }
    path_ = key;
    return true;
}

bool RegistryKey::KeyExists(const QString& key) const
{
    return Store::Get().find(key) != nullptr;
}

bool RegistryKey::DeleteKey(const QString& key)
{
    return Store::Get().remove(key);
}

void RegistryKey::CloseKey()
{
    if (!path_.isEmpty())
        Store::Get().saveQuietly();
    path_.clear();
}

const RegistryValue* RegistryKey::read(const QString& name) const
{
    if (path_.isEmpty())
        return nullptr;
    const RegistryNode* node = Store::Get().find(path_);
    return node ? node->findValue(name) : nullptr;
}

void RegistryKey::write(const QString& name, RegistryValue value)
{
    if (path_.isEmpty())
        throw RegistryError(QStringLiteral("Klíč registru není otevřen"));
    Store& s = Store::Get();
    RegistryNode& node = s.create(path_);
    if (RegistryValue* old = node.findValue(name)) {
        // An existing value keeps the spelling it was created with, as the registry does.
        value.name = old->name;
        *old = std::move(value);
    } else {
        value.name = name;
        node.values.push_back(std::move(value));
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
    Store& s = Store::Get();
    RegistryNode* node = s.find(path_);
    const RegistryValue* v = node ? node->findValue(name) : nullptr;
    if (!v)
        return false;
    std::erase_if(node->values, [v](const RegistryValue& x) { return &x == v; });
    s.changed();
    return true;
}

QStringList RegistryKey::GetValueNames() const
{
    QStringList names;
    const RegistryNode* node = path_.isEmpty() ? nullptr : Store::Get().find(path_);
    if (node)
        for (const RegistryValue& v : node->values)
            names << v.name;
    return names;
}

QStringList RegistryKey::GetKeyNames() const
{
    QStringList names;
    const RegistryNode* node = path_.isEmpty() ? nullptr : Store::Get().find(path_);
    if (node)
        for (const auto& k : node->keys)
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
    Store::Get().save();
}
