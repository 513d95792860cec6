#pragma once
// The systems exchange file ("*.ert", "*.ers", "*.erz"), little-endian:
//   0  int32  A: the name block is the bytes 8 .. 8 + A (A + 1 bytes)
//   4  int32  B: the number of systems in the file
//   8  name block: each system's name in code page 1250, followed by CR LF
//   then the body:
//      "KVRZ", version byte 1, game byte (1 Šťastných 10, 2 Sportka, 3 5 ze 40), uint32 count (= B)
//      per system, in the order of the names: uint32 field count, then per field: a name
//      (length byte + ASCII) and a value: 'I' int32 | 'S' uint32 length + UTF-8 bytes | 'N' blank
//   16 bytes: MD5 of everything before them.
// So a stored system round-trips exactly, and any damage is found before anything is imported.
#include "common/Games.h"
#include "platform/Errors.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <utility>
#include <vector>

/// The text of a damaged exchange file.
QString ExchangeFileErrorText(int code = 1);

class ExchangeFileError : public KvelorError
{
public:
    explicit ExchangeFileError(int code = 1)
        : KvelorError(ExchangeFileErrorText(code))
    {
    }
};

/// One stored system: its fields in table order.
struct ExchangeSystem {
    std::vector<std::pair<QString, QVariant>> fields;
    QString name() const;
    QVariant value(const QString& field) const;
};

struct ExchangeNames {
    qint32 a = 0, b = 0;
    QStringList names;
};

/// The extension of a game's exchange files: ".ert", ".ers", ".erz".
QString ExchangeExtension(GameId g);
/// Whether a file name has the game's extension, in any letter case.
bool HasExchangeExtension(GameId g, const QString& fileName);

/// Reads A, B and the names of the name block. Throws ExchangeFileError when the file is too
/// short for its A or cannot be read; then no name counts as read.
ExchangeNames ReadExchangeNames(const QString& path);

/// Writes systems into a new exchange file (through a temporary file); throws InOutError.
void WriteExchangeFile(const QString& path, GameId g, const std::vector<ExchangeSystem>& systems);

/// Reads and checks a whole exchange file of game g: the structure, the checksum, the game, that
/// the names agree with the systems, and each system's counts and codes. Throws
/// ExchangeFileError on any fault, so a damaged file gives nothing.
std::vector<ExchangeSystem> ReadExchangeFile(const QString& path, GameId g);

/// Why a system cannot be stored for game g (empty when it can): counts and codes in range.
QString CheckExchangeSystem(GameId g, const ExchangeSystem& s);

/// The rows (positions per column) of a system of game g: PcS for Šťastných 10, 6 for Sportka,
/// 5 for 5 ze 40.
int SystemRows(GameId g, const ExchangeSystem& s);
