#include "platform/AtomicFile.h"
#include "platform/Dbf.h"
#include "platform/ProgramFolder.h"
#include "platform/Registry.h"
#include "support/FullDisk.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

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

} // namespace
