#pragma once
// Stand-in for the HKEY_LOCAL_MACHINE registry: keys and sized binary and text values,
// persisted in one INI file ($KVELOR_REGISTRY, else Kvelor/registry.ini in the config folder)
// that a person can read and mend (RegistryIni.h). Key and value names compare without regard
// to letter case and keep the spelling they were created with. The file is looked at when a key
// is opened (and before the first change after a save), so a change another program made is seen
// from the next opening; changes are written when the last open key is closed, or flushed.
#include "platform/Errors.h"
#include "platform/RegistryIni.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

class RegistryError : public KvelorError
{
public:
    using KvelorError::KvelorError;
};

class RegistryKey
{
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

    /// The stored bytes of a value (a text as UTF-8), or nothing when it is missing. Throws
    /// RegistryError when the file holds a number that does not parse.
    std::optional<QByteArray> ReadRaw(const QString& name) const;
    /// The bytes of a number or binary value, or nothing when it is missing. Throws RegistryError
    /// when the value is a text or does not parse.
    std::optional<QByteArray> ReadBinary(const QString& name) const;
    /// Copies a number or binary value into buf; returns the count copied, -1 when missing.
    /// Throws RegistryError when the value is longer than size, a text, or does not parse.
    int ReadBinaryData(const QString& name, void* buf, int size) const;
    /// An integer stored in at most size bytes, little-endian; nothing when missing, longer or
    /// not a number.
    std::optional<quint32> ReadUnsigned(const QString& name, int size) const;
    /// A text value read up to its first zero byte; nothing when missing.
    std::optional<QString> ReadString(const QString& name) const;

    void WriteBinaryData(const QString& name, const void* buf, int size);
    /// Writes the low size bytes of value (1 to 8), least significant first.
    void WriteInteger(const QString& name, qint64 value, int size);
    /// Writes at most size characters of text as a REG_SZ value.
    void WriteString(const QString& name, const QString& text, int size);
    /// Writes everything to disk; throws RegistryError when the file cannot be written.
    void Flush();

private:
    void write(const QString& name, RegistryValue value);
    const RegistryValue* read(const QString& name) const;
    /// The open key's node, found again only when the registry was read again since.
    RegistryNode* node() const;
    QString path_;
    mutable RegistryNode* node_ = nullptr;
    mutable quint64 generation_ = 0;
    mutable size_t hint_ = 0; // where the last value read stood in the key
};

/// The file the registry is kept in.
QString RegistryFile();

/// Why the registry file that stands there could not be read ("Soubor registru … nelze přečíst:
/// …", the cause in Czech), or "" when it was read or is not there. Meanwhile the keys read empty
/// and no change is saved over that file.
QString RegistryReadProblem();
