#pragma once
// Stand-in for the HKEY_LOCAL_MACHINE registry: keys and sized binary and text values,
// persisted in one INI file ($KVELOR_REGISTRY, else Kvelor/registry.ini in the config folder).
// Key and value names compare without regard to letter case.
#include "platform/Errors.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

class RegistryError : public KvelorError {
public:
    using KvelorError::KvelorError;
};

class RegistryKey {
public:
    RegistryKey() = default;
    ~RegistryKey();
    RegistryKey(const RegistryKey&) = delete;
    RegistryKey& operator=(const RegistryKey&) = delete;

    /// Opens key (a path like "Software\\Maker\\Program\\Sub"); creates it when canCreate.
    /// Returns false when it does not exist and may not be created.
    bool OpenKey(const QString& key, bool canCreate);
    bool CreateKey(const QString& key) { return OpenKey(key, true); }
    bool KeyExists(const QString& key) const;
    /// Deletes a key with its values and subkeys.
    bool DeleteKey(const QString& key);
    void CloseKey();
    bool IsOpen() const { return !path_.isEmpty(); }
    const QString& CurrentPath() const { return path_; }

    bool ValueExists(const QString& name) const;
    bool DeleteValue(const QString& name);
    /// Value names of the open key, as they were written, in the order of writing.
    QStringList GetValueNames() const;
    QStringList GetKeyNames() const;

    /// The stored bytes of a value, or nothing when it is missing.
    std::optional<QByteArray> ReadRaw(const QString& name) const;
    /// Copies a value into buf; returns the count copied, -1 when missing. Throws RegistryError
    /// when the stored value is longer than size.
    int ReadBinaryData(const QString& name, void* buf, int size) const;
    /// An integer stored in at most size bytes, little-endian; nothing when missing or longer.
    std::optional<quint32> ReadUnsigned(const QString& name, int size) const;
    /// A text value read up to its first zero byte; nothing when missing.
    std::optional<QString> ReadString(const QString& name) const;

    void WriteBinaryData(const QString& name, const void* buf, int size);
    /// Writes the low size bytes of value (1, 2 or 4), least significant first.
    void WriteInteger(const QString& name, qint64 value, int size);
    /// Writes at most size characters of text as a REG_SZ value.
    void WriteString(const QString& name, const QString& text, int size);
    /// Writes everything to disk; throws RegistryError when the file cannot be written.
    void Flush();

private:
    void write(const QString& name, char type, const QByteArray& data);
    std::optional<std::pair<char, QByteArray>> read(const QString& name) const;
    QString path_;
};

/// The file the registry is kept in.
QString RegistryFile();
