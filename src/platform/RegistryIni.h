#pragma once
// The registry's keys and values in memory, and the INI text they are kept in.
//
//   [Software/Torvy, s.r.o./Kvelor/St10]
//   D1=01.03.2015
//   Dni=b2:2500
//   Pole=hex:0a0b
//
// A section is a key path with "/" between the key names. Texts stand as they are, with Qt's
// escapes and quotes where INI cannot hold a character; a text that would read as a number is
// quoted. Whole numbers keep their stored size in bytes ("b2:"), other binary values are hex.
// Names escape what INI cannot hold as "%XX" or "%UXXXX". A value read from the file is written
// back in the words it stood in (a hand-written "b8:0102" keeps its zero) until it is changed.
#include <QByteArray>
#include <QtGlobal>
#include <QString>

#include <memory>
#include <vector>

struct RegistryValue {
    enum class Kind {
        Text,
        Integer, // a whole number in bytes.size() bytes
        Binary,
        Damaged, // a number or hex value that does not parse; kept as it was written
    };
    QString name; // as first spelled
    Kind kind = Kind::Text;
    QString text; // Text, and the written form of a Damaged value
    QByteArray bytes; // Integer and Binary, least significant byte first
    bool negative = false; // an Integer written from a negative number is shown with its sign
    QString written; // the text the file held for a value read from it; written back as it was
};

struct RegistryNode {
    QString name; // as first spelled
    std::vector<RegistryValue> values; // in the order they were first written
    std::vector<std::unique_ptr<RegistryNode>> keys; // in the order they were created

    /// The value or subkey of that name in any letter case; nullptr when there is none.
    RegistryValue* findValue(const QString& valueName);
    const RegistryValue* findValue(const QString& valueName) const;
    /// Removes a value of this key; values are otherwise only appended to or changed in place.
    void removeValue(const RegistryValue* value);
    RegistryNode* findKey(const QString& keyName) const;
    /// The subkey of that name, created with this spelling when missing.
    RegistryNode& key(const QString& keyName);

private:
    // The places of the values by the hash of their folded name (open addressing, one block), so
    // a key of hundreds of values finds a name, or learns it is new, without a look at each;
    // values appended since the last search are added at the next.
    struct Slot {
        quint32 hash = 0;
        quint32 place = 0; // of the value, plus one; 0 when the slot is free
    };
    mutable std::vector<Slot> index_;
    mutable size_t indexed_ = 0;
};

/// True when two key or value names are the same in any letter case.
bool SameRegistryName(const QString& a, const QString& b);

/// Reads the text of a registry file into root's subkeys (values before any section belong to
/// root). Comments and lines that are neither a section nor a value are skipped.
RegistryNode ParseRegistryIni(const QString& text);
/// The text of a registry file holding root and its subkeys.
QByteArray FormatRegistryIni(const RegistryNode& root);
