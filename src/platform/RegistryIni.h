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
    RegistryNode* findKey(const QString& keyName) const;
    /// The subkey of that name, created with this spelling when missing.
    RegistryNode& key(const QString& keyName);
};

/// True when two key or value names are the same in any letter case.
bool SameRegistryName(const QString& a, const QString& b);

/// Reads the text of a registry file into root's subkeys (values before any section belong to
/// root). Comments and lines that are neither a section nor a value are skipped.
RegistryNode ParseRegistryIni(const QString& text);
/// The text of a registry file holding root and its subkeys.
QByteArray FormatRegistryIni(const RegistryNode& root);
