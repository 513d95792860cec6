#pragma once
// What a user or another program may leave at the name of a file of ours instead of a regular file,
// the words every cause of the program uses for it (through links), and the check that it stayed.
// Devices are nodes made in the test's own folder (only by root: mknod is refused to others), never
// the system's.
#include "support/Links.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <iostream>
#include <vector>

struct NotAFile {
    const char* what;
    const char* words; // NotAFileCause of the name, through links
    bool link; // the name is a link; what it leads to stands beside it, under the name and a suffix
    mode_t end; // the kind at the end of the links (S_IFIFO, ...); 0 for links that cannot be followed
    bool asRoot = false; // a device node: only root makes one
};

inline const QString NotAFileKept = QStringLiteral("moje poznámky");

/// Every kind, the links to them and links in a loop.
inline const std::vector<NotAFile>& NotAFiles()
{
    static const std::vector<NotAFile> all = {
        { "a folder with a file in it", "na místě souboru je složka", false, S_IFDIR },
        { "a pipe", "na místě souboru je zvláštní soubor", false, S_IFIFO },
        { "a device node", "na místě souboru je zařízení", false, S_IFCHR, true },
        { "a link to a folder", "na místě souboru je odkaz na složku", true, S_IFDIR },
        { "a link to a pipe", "na místě souboru je odkaz na zvláštní soubor", true, S_IFIFO },
        { "a link to a device node", "na místě souboru je odkaz na zařízení", true, S_IFCHR, true },
        { "links in a loop", "na místě souboru je odkaz, který nelze sledovat: symbolické odkazy tvoří smyčku", true,
            0 },
    };
    return all;
}

/// Whether the case can be made here; a device node needs root.
inline bool CanPut(const NotAFile& n)
{
    return !n.asRoot || ::geteuid() == 0;
}

/// A pipe or a device, or a link to one: what a reader must not open or read (the open of a pipe
/// waits for a writer, a device may be endless).
inline bool IsPipeOrDevice(const NotAFile& n)
{
    return n.end == S_IFIFO || n.end == S_IFCHR;
}

/// The pipes and devices, and links to them, that can be made here: what a reader must not open.
/// A case left out is said on the test's output.
inline std::vector<NotAFile> PipesAndDevicesHere()
{
    std::vector<NotAFile> here;
    for (const NotAFile& n : NotAFiles()) {
        if (!IsPipeOrDevice(n))
            continue;
        if (CanPut(n))
            here.push_back(n);
        else
            std::cout << "skipped " << n.what << ": a device node is made only by root" << std::endl;
    }
    return here;
}

/// Where a link at path leads: a name beside it.
inline QString NotAFileEnd(const QString& path)
{
    return path + QStringLiteral(".konec");
}

/// Puts the thing at path (a folder gets a file of the user's in it).
inline void PutNotAFile(const NotAFile& n, const QString& path)
{
    const QString at = n.link ? NotAFileEnd(path) : path;
    const QByteArray name = QFile::encodeName(at);
    switch (n.end) {
    case S_IFDIR: {
        ASSERT_TRUE(QDir().mkpath(at));
        QFile f(at + QStringLiteral("/poznamky.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(NotAFileKept.toUtf8()) > 0);
        break;
    }
    case S_IFIFO:
        ASSERT_EQ(::mkfifo(name.constData(), 0600), 0);
        break;
    case S_IFCHR: // a node of the zero device, endless to a reader, made in the test's own folder
        ASSERT_EQ(::mknod(name.constData(), S_IFCHR | 0600, makedev(1, 5)), 0);
        break;
    default: // the end is a link back to path
        ASSERT_TRUE(QFile::link(path, at));
    }
    if (n.link) {
        ASSERT_TRUE(QFile::link(at, path));
    }
}

/// Whether what PutNotAFile put at path stands there as it was put.
inline bool NotAFileStays(const NotAFile& n, const QString& path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    if (n.link && (!S_ISLNK(st.st_mode) || LinkText(path) != NotAFileEnd(path)))
        return false;
    if (n.end == 0)
        return S_ISLNK(st.st_mode);
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || (st.st_mode & S_IFMT) != n.end)
        return false;
    QFile kept(path + QStringLiteral("/poznamky.txt"));
    return n.end != S_IFDIR || (kept.open(QIODevice::ReadOnly) && kept.readAll() == NotAFileKept.toUtf8());
}

/// Removes what PutNotAFile put at path, for the next case.
inline void RemoveNotAFile(const QString& path)
{
    for (const QString& p : { path, NotAFileEnd(path) }) {
        if (QFileInfo(p).isDir() && !QFileInfo(p).isSymLink())
            QDir(p).removeRecursively();
        else
            QFile::remove(p);
    }
}
