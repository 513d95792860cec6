#pragma once
#include "platform/Errors.h"

#include <QByteArray>
#include <QString>

/// The program folder: $KVELOR_HOME when set, else the per-user data folder; created when missing.
QString ProgramFolder();

/// Makes relative paths in $KVELOR_HOME and $KVELOR_REGISTRY absolute against the current folder.
/// Called once at start, before the program makes its folder the current one: a relative path
/// would afterwards point into a folder nested in itself.
void AnchorFolderVariables();

/// The folder of the files shipped with the program (Kvelor.dbx, Spravce.txt, pictures).
QString InstalledDataFolder();

/// Copies the shipped files that are missing into the program folder.
void CopyShippedFiles();

/// Path of an existing file in dir whose name matches name without regard to letter case;
/// when none exists, dir/name.
QString FindFileCI(const QString& dir, const QString& name);

/// FindFileCI in the program folder.
QString ProgramFile(const QString& name);

/// The user subfolder SCHR of the program folder (created when missing).
QString UserFolder();

/// Puts data in place of path through an AtomicFile: the old file stays unless all of data reached
/// the disk; throws InOutError naming the cause.
void WriteFileAtomically(const QString& path, const QByteArray& data);

/// Removes path only when it is a regular file; a folder, a link (neither followed nor removed), a
/// device or any other kind stays. Returns "" when nothing is there afterwards, otherwise why it
/// stays, in Czech: what stands there instead (NotAFileCause as it stands), or the system's cause.
QString RemoveOwnFile(const QString& path);
/// The message of a file RemoveOwnFile left: %1 the file, %2 the cause.
inline const QString FileNotRemovedText = QStringLiteral("Soubor %1 nelze odstranit: %2");

/// A file that could not be read: the message names the file, cause() says why.
class FileReadError : public InOutError
{
public:
    FileReadError(const QString& path, const QString& cause);
    /// Why the file could not be read, in Czech, for a message of the caller's own.
    const QString& cause() const { return cause_; }

private:
    QString cause_;
};

/// The most ReadWholeFile reads unless told otherwise: more than any file of the program holds.
inline constexpr qint64 WholeFileMaxBytes = qint64(1) << 30;
/// The cause of a file longer than its reader takes: %1 its size, %2 the most taken, in bytes.
inline const QString FileTooLargeText = QStringLiteral("soubor je příliš velký (%1 bajtů, přečte se nejvýš %2)");

/// Reads a whole file when a regular file stands at path (through its links) and holds at most
/// maxBytes; throws FileReadError otherwise: a pipe is never waited on and a device never read.
QByteArray ReadWholeFile(const QString& path, qint64 maxBytes = WholeFileMaxBytes);
