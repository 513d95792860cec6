#pragma once
// Pipes and device nodes standing where the program expects a file, made in the test's own folder
// (a device node only as root: mknod is refused to others), never a device of the system.
#include <QFile>
#include <QString>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

/// One thing standing at a file's name, and how the program names it (NotAFileCause's words).
struct NotAFileCase {
    const char* what;
    bool device; // a node of the zero device (1, 5) instead of a named pipe
    bool linked; // the name is a link to it
    const char* cause;
};

inline const NotAFileCase NotAFileCases[] = {
    { "a pipe", false, false, "na místě souboru je zvláštní soubor" },
    { "a link to a pipe", false, true, "na místě souboru je odkaz na zvláštní soubor" },
    { "a device", true, false, "na místě souboru je zařízení" },
    { "a link to a device", true, true, "na místě souboru je odkaz na zařízení" },
};

/// The type bits (S_IFIFO, S_IFCHR, ...) of what stands at the end of path's links; 0 when nothing.
inline mode_t KindAt(const QString& path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & S_IFMT : 0;
}

/// The type bits the thing of c has.
inline mode_t KindOf(const NotAFileCase& c)
{
    return c.device ? S_IFCHR : S_IFIFO;
}

/// Puts the thing of c at path; a linked one stands beside it as path + ".cil". False when it
/// could not be made (a device node when not root): the case is skipped then. Nothing here opens it.
inline bool PutNotAFile(const NotAFileCase& c, const QString& path)
{
    const QString at = c.linked ? path + QStringLiteral(".cil") : path;
    const QByteArray name = QFile::encodeName(at);
    if (c.device ? ::geteuid() != 0 || ::mknod(name.constData(), S_IFCHR | 0600, makedev(1, 5)) != 0
                 : ::mkfifo(name.constData(), 0600) != 0)
        return false;
    return !c.linked || QFile::link(at, path);
}
