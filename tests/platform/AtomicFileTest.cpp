#include "platform/AtomicFile.h"
#include "platform/Dbf.h"
#include "platform/ProgramFolder.h"
#include "platform/Registry.h"
#include "support/FullDisk.h"
#include "support/NotAFiles.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <iostream>

namespace
{

QByteArray writtenBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray payload(int size)
{
    QByteArray data(size, '\0');
    for (int i = 0; i < size; ++i)
        data[i] = char('a' + i % 26);
    return data;
}

struct Writer {
    const char* name;
    const char* file;
    std::function<void(const QString& path, int size)> write; // about size bytes
};

const Writer Writers[] = {
    { "WriteFileAtomically", "1cn.dat",
        [](const QString& path, int size) { WriteFileAtomically(path, payload(size)); } },
    { "AtomicFile in pieces", "kopie.dat",
        [](const QString& path, int size) {
            AtomicFile f(path);
            const QByteArray data = payload(size);
            for (int at = 0; at < size; at += 500)
                f.writeAll(data.mid(at, 500));
            f.commit();
        } },
    { "WriteDbf", "export.dbf",
        [](const QString& path, int size) {
            DbfData d;
            d.fields = { { "Text", 'C', 100, 0 } };
            d.rows.assign(size_t(std::max(1, size / 101)), { QString::fromLatin1(payload(99)) });
            WriteDbf(path, d);
        } },
    { "registry", "registry.ini",
        [](const QString& path, int size) {
            qputenv("KVELOR_REGISTRY", QFile::encodeName(path));
            RegistryKey k;
            k.CreateKey(QStringLiteral("Software\\Torvy, s.r.o.\\Kvelor"));
            const QByteArray data = payload(size);
            k.WriteBinaryData(QStringLiteral("Data"), data.constData(), int(data.size()));
            k.Flush();
        } },
};

// The buffered writer took small writes into its buffer, failed to flush them at the end and put
// the empty file in place all the same: every size must fail and keep the old file whole.
TEST(AtomicFile, AWriteOnAFullDiskKeepsTheOldFileAndNamesTheCause)
{
    SmallFileSystem disk;
    if (!disk.refused().isEmpty())
        GTEST_SKIP() << "needs a small file system of its own: " << disk.refused().toStdString();
    const QDir folder(disk.folder());
    const QByteArray registry = qgetenv("KVELOR_REGISTRY");
    for (const Writer& w : Writers) {
        SCOPED_TRACE(w.name);
        const QString path = folder.filePath(QString::fromLatin1(w.file));
        w.write(path, 12);
        const QByteArray before = writtenBytes(path);
        ASSERT_FALSE(before.isEmpty());
        {
            DiskFiller full(folder.path());
            for (int size : { 1, 1280, 100000 }) {
                SCOPED_TRACE(size);
                try {
                    w.write(path, size);
                    ADD_FAILURE() << "a write on a full disk was taken";
                } catch (const KvelorError& e) {
                    EXPECT_TRUE(e.text().contains(QStringLiteral("disk je plný"))) << e.text().toStdString();
                    EXPECT_TRUE(e.text().contains(QString::fromLatin1(w.file))) << e.text().toStdString();
                }
                EXPECT_EQ(writtenBytes(path), before);
                EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden),
                    QStringList({ QString::fromLatin1(w.file), DiskFiller::FileName }))
                    << "no temporary file left";
            }
        }
        // With room again the same writer puts its file in place.
        w.write(path, 1280);
        EXPECT_GT(writtenBytes(path).size(), 1280 * 9 / 10);
        QFile::remove(path);
    }
    qputenv("KVELOR_REGISTRY", registry);
}

// Every hidden file in folder and its subfolders: temporary files left behind.
QStringList hiddenFiles(const QString& folder)
{
    QStringList found;
    const QDir dir(folder);
    for (const QFileInfo& f : dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (f.isDir() && !f.isSymLink())
            found += hiddenFiles(f.filePath());
        else if (f.fileName().startsWith(QLatin1Char('.')))
            found += f.filePath();
    }
    return found;
}

// A settings file reached through links, as dotfile managers lay them out: the name the program
// uses links to a file of a managed folder, which may itself link to the copy kept elsewhere.
// Every link stays as it was and the file at the end of the chain takes the new content.
TEST(AtomicFile, AWriteThroughLinksKeepsEveryLinkAndReplacesTheRealFile)
{
    struct Link {
        const char* name;
        const char* target; // as the link holds it: relative to the link's folder or absolute
    };
    struct Layout {
        const char* what;
        std::vector<Link> links; // the first is the name written to
        const char* real;
        bool realThere = true;
    };
    const QString root = TestHome() + QStringLiteral("/odkazy");
    const QByteArray rootBytes = QFile::encodeName(root);
    const Layout layouts[] = {
        { "one link", { { "cfg/f", "../dot/f" } }, "dot/f" },
        { "two links, relative", { { "cfg/f", "../dot/f" }, { "dot/f", "../store/f.real" } }, "store/f.real" },
        { "two links, absolute", { { "cfg/f", "@/dot/f" }, { "dot/f", "@/store/f.real" } }, "store/f.real" },
        { "three links through a linked folder",
            { { "cfg/f", "../dot/f" }, { "dot/f", "via/f" }, { "dot/via", "../store" }, { "store/f", "f.real" } },
            "store/f.real" },
        { "a link to a file not there yet", { { "cfg/f", "../dot/f" }, { "dot/f", "../store/new" } }, "store/new",
            false },
    };
    const QByteArray registry = qgetenv("KVELOR_REGISTRY");
    for (const Writer& w : Writers) {
        for (const Layout& l : layouts) {
            SCOPED_TRACE(std::string(w.name) + ", " + l.what);
            QDir(root).removeRecursively();
            for (const char* folder : { "cfg", "dot", "store" })
                ASSERT_TRUE(QDir().mkpath(root + QLatin1Char('/') + QLatin1String(folder)));
            const QString real = root + QLatin1Char('/') + QLatin1String(l.real);
            if (l.realThere)
                w.write(real, 12); // a file the writer reads back, where it does
            for (const Link& link : l.links) {
                const QByteArray target = QByteArray(link.target).replace("@", rootBytes);
                ASSERT_EQ(::symlink(target.constData(), (rootBytes + '/' + link.name).constData()), 0) << link.name;
            }
            const QString path = root + QLatin1Char('/') + QLatin1String(l.links.front().name);
            try {
                w.write(path, 1280);
            } catch (const KvelorError& e) {
                ADD_FAILURE() << e.text().toStdString();
            }
            EXPECT_GT(writtenBytes(real).size(), 1000);
            for (const Link& link : l.links) {
                const QFileInfo f(root + QLatin1Char('/') + QLatin1String(link.name));
                EXPECT_TRUE(f.isSymLink()) << link.name;
                char held[PATH_MAX] = {};
                EXPECT_GT(::readlink(QFile::encodeName(f.filePath()).constData(), held, sizeof held - 1), 0);
                EXPECT_EQ(QByteArray(held), QByteArray(link.target).replace("@", rootBytes)) << link.name;
            }
            EXPECT_EQ(hiddenFiles(root), QStringList());
        }
    }
    qputenv("KVELOR_REGISTRY", registry);
}

// A write killed before its rename leaves its temporary file; the next write of that file removes
// it, and only it: other names, things that are no regular file and a live writer's file stay.
TEST(AtomicFile, TheNextWriteRemovesTheTemporaryFileAKilledWriteLeft)
{
    const QDir home(TestHome());
    const QString path = home.filePath(QStringLiteral("nastaveni.ini"));
    WriteFileAtomically(path, "old");
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        AtomicFile f(path);
        f.writeAll("half");
        raise(SIGKILL);
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    const QStringList left = home.entryList({ QStringLiteral(".nastaveni.*.ini") }, QDir::Files | QDir::Hidden);
    ASSERT_EQ(left.size(), 1);

    const QString hex(16, QLatin1Char('a'));
    const QStringList others = { QStringLiteral(".jine.%1.ini").arg(hex), QStringLiteral(".nastaveni.%1.txt").arg(hex),
        QStringLiteral(".nastaveni.%1.ini").arg(hex.left(15)), QStringLiteral(".nastaveni.%1.ini.bak").arg(hex) };
    for (const QString& name : others)
        WriteFileAtomically(home.filePath(name), "user's");
    const QString folder = home.filePath(QStringLiteral(".nastaveni.%1.ini").arg(QString(16, QLatin1Char('b'))));
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/uvnitr")));
    const QString link = home.filePath(QStringLiteral(".nastaveni.%1.ini").arg(QString(16, QLatin1Char('c'))));
    ASSERT_TRUE(QFile::link(home.filePath(others[0]), link));
    {
        AtomicFile live(path); // another write of the same file, still going on
        live.writeAll("second");
        WriteFileAtomically(path, "new");
        EXPECT_EQ(writtenBytes(path), "new");
        live.commit();
    }
    EXPECT_EQ(writtenBytes(path), "second");
    EXPECT_FALSE(home.exists(left[0]));
    for (const QString& name : others)
        EXPECT_EQ(writtenBytes(home.filePath(name)), "user's") << name.toStdString();
    EXPECT_TRUE(QFileInfo(folder + QStringLiteral("/uvnitr")).isDir());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
}

// A device, a pipe or a folder at the name, or at the end of its links, is no file of ours: the
// write is refused with what stands there and replaces nothing (a device of the whole machine, once).
TEST(AtomicFile, OnlyARegularFileIsReplaced)
{
    const Writer* writers[] = { &Writers[0], &Writers[1], &Writers[2] }; // the settings reader is not tried here
    int n = 0;
    for (const Writer* w : writers) {
        for (const NotAFile& thing : NotAFiles()) {
            SCOPED_TRACE(std::string(w->name) + ": " + thing.what);
            if (!CanPut(thing)) {
                std::cout << "skipped " << thing.what << ": needs root" << std::endl;
                continue;
            }
            const QString folder = TestHome() + QStringLiteral("/misto%1").arg(++n);
            ASSERT_TRUE(QDir().mkpath(folder));
            const QString path = folder + QLatin1Char('/') + QLatin1String(w->file);
            PutNotAFile(thing, path);
            try {
                w->write(path, 1280);
                ADD_FAILURE() << "written";
            } catch (const KvelorError& e) {
                EXPECT_EQ(
                    e.text(), QStringLiteral("Nelze zapsat soubor %1: %2").arg(path, QString::fromUtf8(thing.words)));
            }
            EXPECT_TRUE(NotAFileStays(thing, path));
            EXPECT_EQ(hiddenFiles(folder), QStringList());
        }
    }
}

// What comes to stand at the name while the file is written stays as well.
TEST(AtomicFile, WhatIsPutAtTheNameWhileWritingStays)
{
    const QString path = TestHome() + QStringLiteral("/1cn.dat");
    for (const NotAFile& thing : NotAFiles()) {
        SCOPED_TRACE(thing.what);
        if (!CanPut(thing))
            continue;
        AtomicFile f(path);
        f.writeAll(payload(100));
        PutNotAFile(thing, path);
        try {
            f.commit();
            ADD_FAILURE() << "committed";
        } catch (const FileWriteError& e) {
            EXPECT_EQ(e.cause(), QString::fromUtf8(thing.words));
        }
        EXPECT_TRUE(NotAFileStays(thing, path));
        EXPECT_EQ(hiddenFiles(TestHome()), QStringList());
        RemoveNotAFile(path);
    }
}

} // namespace
