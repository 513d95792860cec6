#pragma once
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

/// Reads a whole file; throws InOutError when it cannot be opened.
QByteArray ReadWholeFile(const QString& path);
