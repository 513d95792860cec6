#pragma once
// The one checked way files are replaced: written beside their place, synced, then renamed in.
#include "platform/Errors.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

/// A file that could not be written; code is the system's error code (errno).
class FileWriteError : public InOutError
{
public:
    FileWriteError(const QString& path, int code);
    /// The same with a cause of its own words in place of the system's text for code.
    FileWriteError(const QString& path, int code, const QString& cause);
    int code() const { return code_; }
    /// Why the file could not be written, in Czech, for a message of the caller's own.
    const QString& cause() const { return cause_; }

private:
    int code_;
    QString cause_;
};

/// The cause of a write through a link whose file would lie in a folder that does not exist: %1 the
/// folder.
inline const QString LinkIntoMissingFolderText = QStringLiteral("odkaz vede do složky %1, která neexistuje");

/// The file a write at path goes into: path itself (made absolute), or the file at the end of the
/// chain of links that starts there, which may not exist yet. Throws FileWriteError when the links
/// form a loop or lead into a folder that does not exist, and when anything but a regular file
/// stands at their end (a folder, a device, a pipe, a socket), with NotAFileCause's words for path.
QString LinkedFile(const QString& path);

/// Renames part, a complete and synced file in target's folder, over target (LinkedFile(path)) and
/// syncs the folder, so that the rename outlasts a power cut. Refuses, as LinkedFile does, when
/// anything but a regular file has come to stand at target meanwhile. Throws FileWriteError naming
/// path; part stays then.
void PutInPlace(const QString& path, const QString& part, const QString& target);

/// A file written under a temporary name in the folder of path and put in place of path only by
/// commit(), once every byte has reached the disk. Until then, and after any failure, a file at
/// path stays as it was. A path that is a link (or a chain of links) keeps its links: the file at
/// their end takes the new content. Only a regular file is replaced: anything else at path, or at
/// the end of its links, refuses the write before any temporary file is made, and again just before
/// the rename. Temporary files that killed writes of that file left are removed. Failures throw
/// FileWriteError naming the file and the cause in Czech (a full disk is "disk je plný"); the
/// temporary file is removed then, and when the object is destroyed without a commit. As a
/// QIODevice (write-only, seekable) it takes writers such as QPdfWriter: their failed writes are
/// kept and thrown by commit().
class AtomicFile : public QIODevice
{
public:
    /// Creates the temporary file; throws FileWriteError.
    explicit AtomicFile(const QString& path);
    ~AtomicFile() override;

    /// Writes all of data at the current position; throws FileWriteError.
    void writeAll(const char* data, qint64 size);
    void writeAll(const QByteArray& data) { writeAll(data.constData(), data.size()); }
    /// Syncs the file, puts it in place of path and syncs the folder; throws FileWriteError (the old
    /// file kept) when any write so far, the sync, the close or the rename failed.
    void commit();
    /// The system error code (errno) of the first failure, 0 while there is none.
    int failureCode() const { return failure_; }

    bool isSequential() const override { return false; }
    qint64 size() const override { return end_; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    // Removes the temporary file and throws the error for code.
    [[noreturn]] void fail(int code);
    void discard();
    QString path_; // as given, for messages
    QString target_; // the file replaced: path_ or the file at the end of its chain of links
    QByteArray tmp_; // the temporary file, encoded for the system calls
    int fd_ = -1;
    int lock_ = -1; // keeps the temporary file locked from its close to its rename
    int failure_ = 0;
    qint64 end_ = 0;
};
