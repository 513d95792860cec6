#include "platform/Registry.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

#include <memory>

namespace {
// One settings object per registry file; tests switch files through the environment.
QSettings& Store()
{
    static std::unique_ptr<QSettings> store;
    const QString file = RegistryFile();
    if (!store || store->fileName() != file) {
        if (store)
            store->sync();
        QDir().mkpath(QFileInfo(file).absolutePath());
        store = std::make_unique<QSettings>(file, QSettings::IniFormat);
    }
    return *store;
}

QString Hex(const QString& s) { return QString::fromLatin1(s.toUtf8().toHex()); }

// Group of a key: the lower-cased path, one hex-encoded group per component.
QString Group(const QString& key)
{
    QStringList parts;
    for (const QString& p : key.split(QLatin1Char('\\'), Qt::SkipEmptyParts))
        parts << QStringLiteral("k") + Hex(p.toLower());
    return parts.join(QLatin1Char('/'));
}

QString EntryName(const QString& name) { return QStringLiteral("v") + Hex(name.toLower()); }
const QString KeyMarker = QStringLiteral("_key");
const QString OrderEntry = QStringLiteral("_order");
} // namespace

QString RegistryFile()
{
    QString f = qEnvironmentVariable("KVELOR_REGISTRY");
    if (f.isEmpty())
        f = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Kvelor/registry.ini");
    return QFileInfo(f).absoluteFilePath();
}

RegistryKey::~RegistryKey() { CloseKey(); }

bool RegistryKey::OpenKey(const QString& key, bool canCreate)
{
    CloseKey();
    QSettings& s = Store();
    const QString g = Group(key);
    if (!s.contains(g + QLatin1Char('/') + KeyMarker)) {
        if (!canCreate)
            return false;
        // Create every level so that parents list their subkeys.
        QStringList parts = key.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
        QString partial;
        for (const QString& p : parts) {
            partial += (partial.isEmpty() ? QString() : QStringLiteral("\\")) + p;
            const QString pg = Group(partial);
            if (!s.contains(pg + QLatin1Char('/') + KeyMarker))
                s.setValue(pg + QLatin1Char('/') + KeyMarker, Hex(p));
        }
    }
    path_ = key;
    return true;
}

bool RegistryKey::KeyExists(const QString& key) const
{
    return Store().contains(Group(key) + QLatin1Char('/') + KeyMarker);
}

bool RegistryKey::DeleteKey(const QString& key)
{
    QSettings& s = Store();
    if (!KeyExists(key))
        return false;
    s.remove(Group(key));
    return true;
}

void RegistryKey::CloseKey()
{
    if (!path_.isEmpty())
        Store().sync();
    path_.clear();
}

std::optional<std::pair<char, QByteArray>> RegistryKey::read(const QString& name) const
{
    if (path_.isEmpty())
        return std::nullopt;
    const QVariant v = Store().value(Group(path_) + QLatin1Char('/') + EntryName(name));
    if (!v.isValid())
        return std::nullopt;
    // "<type>:<name hex>:<data hex>"
    const QStringList parts = v.toString().split(QLatin1Char(':'));
    if (parts.size() != 3 || parts[0].size() != 1)
        return std::nullopt;
    return std::make_pair(parts[0].at(0).toLatin1(), QByteArray::fromHex(parts[2].toLatin1()));
}

void RegistryKey::write(const QString& name, char type, const QByteArray& data)
{
    if (path_.isEmpty())
        throw RegistryError(QStringLiteral("Klíč registru není otevřen"));
    QSettings& s = Store();
    const QString g = Group(path_);
    const QString entry = EntryName(name);
    const QString full = g + QLatin1Char('/') + entry;
    QString storedName = Hex(name);
    if (s.contains(full)) {
        // An existing value keeps the spelling it was created with, as the registry does.
        const QStringList parts = s.value(full).toString().split(QLatin1Char(':'));
        if (parts.size() == 3)
            storedName = parts[1];
    } else {
        QStringList order = s.value(g + QLatin1Char('/') + OrderEntry).toString().split(QLatin1Char('.'), Qt::SkipEmptyParts);
        order << entry;
        s.setValue(g + QLatin1Char('/') + OrderEntry, order.join(QLatin1Char('.')));
    }
    s.setValue(full, QString(QLatin1Char(type)) + QLatin1Char(':') + storedName + QLatin1Char(':') + QString::fromLatin1(data.toHex()));
}

bool RegistryKey::ValueExists(const QString& name) const { return read(name).has_value(); }

bool RegistryKey::DeleteValue(const QString& name)
{
    if (!ValueExists(name))
        return false;
    QSettings& s = Store();
    const QString g = Group(path_);
    const QString entry = EntryName(name);
    s.remove(g + QLatin1Char('/') + entry);
    QStringList order = s.value(g + QLatin1Char('/') + OrderEntry).toString().split(QLatin1Char('.'), Qt::SkipEmptyParts);
    order.removeAll(entry);
    s.setValue(g + QLatin1Char('/') + OrderEntry, order.join(QLatin1Char('.')));
    return true;
}

QStringList RegistryKey::GetValueNames() const
{
    QStringList names;
    if (path_.isEmpty())
        return names;
    QSettings& s = Store();
    const QString g = Group(path_);
    const QStringList order = s.value(g + QLatin1Char('/') + OrderEntry).toString().split(QLatin1Char('.'), Qt::SkipEmptyParts);
    for (const QString& entry : order) {
        const QStringList parts = s.value(g + QLatin1Char('/') + entry).toString().split(QLatin1Char(':'));
        if (parts.size() == 3)
            names << QString::fromUtf8(QByteArray::fromHex(parts[1].toLatin1()));
    }
    return names;
}

QStringList RegistryKey::GetKeyNames() const
{
    QStringList names;
    if (path_.isEmpty())
        return names;
    QSettings& s = Store();
    s.beginGroup(Group(path_));
    const QStringList groups = s.childGroups();
    for (const QString& g : groups) {
        const QString marker = s.value(g + QLatin1Char('/') + KeyMarker).toString();
        if (!marker.isEmpty())
            names << QString::fromUtf8(QByteArray::fromHex(marker.toLatin1()));
    }
    s.endGroup();
    return names;
}

std::optional<QByteArray> RegistryKey::ReadRaw(const QString& name) const
{
    auto v = read(name);
    if (!v)
        return std::nullopt;
    return v->second;
}

int RegistryKey::ReadBinaryData(const QString& name, void* buf, int size) const
{
    auto v = read(name);
    if (!v)
        return -1;
    if (v->second.size() > size)
        throw RegistryError(QStringLiteral("Hodnota %1 je delší než %2 bajtů").arg(name).arg(size));
    memcpy(buf, v->second.constData(), static_cast<size_t>(v->second.size()));
    return static_cast<int>(v->second.size());
}

std::optional<quint32> RegistryKey::ReadUnsigned(const QString& name, int size) const
{
    auto v = read(name);
    if (!v || v->second.size() > size || v->second.size() > 4)
        return std::nullopt;
    quint32 r = 0;
    for (int i = 0; i < v->second.size(); ++i)
        r |= quint32(quint8(v->second[i])) << (8 * i);
    return r;
}

std::optional<QString> RegistryKey::ReadString(const QString& name) const
{
    auto v = read(name);
    if (!v)
        return std::nullopt;
    QByteArray d = v->second;
    const int zero = d.indexOf('\0');
    if (zero >= 0)
        d.truncate(zero);
    return QString::fromUtf8(d);
}

void RegistryKey::WriteBinaryData(const QString& name, const void* buf, int size)
{
    write(name, 'b', QByteArray(static_cast<const char*>(buf), size));
}

void RegistryKey::WriteInteger(const QString& name, qint64 value, int size)
{
    QByteArray d(size, '\0');
    for (int i = 0; i < size; ++i)
        d[i] = char((quint64(value) >> (8 * i)) & 0xFF);
    write(name, 'b', d);
}

void RegistryKey::WriteString(const QString& name, const QString& text, int size)
{
    write(name, 's', text.left(size).toUtf8());
}

void RegistryKey::Flush()
{
    QSettings& s = Store();
    s.sync();
    if (s.status() != QSettings::NoError)
        throw RegistryError(QStringLiteral("Nelze zapsat registr %1").arg(QDir::toNativeSeparators(s.fileName())));
}
