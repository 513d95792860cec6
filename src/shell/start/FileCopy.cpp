/*
 * Copies a file block by block through an atomic output, after SamePath has checked that source
 * and target differ. The output is committed only once a read returns zero bytes. Write errors for
 * a full disk or an exceeded quota become DiskFullError, and all others pass on unchanged.
 */
#include "shell/start/FileCopy.h"

#include "platform/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

bool SamePath(const QString& a, const QString& b)
{
    const QFileInfo fa(a), fb(b);
    // canonicalFilePath is empty for a path that does not exist, so a target not yet created falls
    // through to the comparison of cleaned absolute paths.
    const QString ca = fa.canonicalFilePath(), cb = fb.canonicalFilePath();
    if (!ca.isEmpty() && !cb.isEmpty() && ca == cb)
        return true;
    const QString pa = QDir::cleanPath(fa.absoluteFilePath()), pb = QDir::cleanPath(fb.absoluteFilePath());
    return pa.compare(pb, Qt::CaseInsensitive) == 0
        || (!ca.isEmpty() && !cb.isEmpty() && ca.compare(cb, Qt::CaseInsensitive) == 0);
}

void CopyFileBlocks(const QString& source, const QString& target, const std::function<void(qint64, qint64)>& progress)
{
    if (SamePath(source, target))
        throw InOutError(QStringLiteral("Soubor nelze kopírovat sám na sebe: %1").arg(target));
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        throw InOutError(QStringLiteral("Soubor %1 nelze otevřít: %2").arg(source, FileErrorText(in)));
    const qint64 total = in.size();
    qint64 done = 0;
    char block[500];
    try {
        AtomicFile out(target);
        for (;;) {
            // A 1200-byte source reads as 500, 500 and 200 bytes and reports (500, 1200), (1000,
            // 1200) and (1200, 1200); an empty source reports nothing and commits an empty target.
            const qint64 got = in.read(block, sizeof block);
            if (got < 0)
                throw InOutError(QStringLiteral("Chyba při čtení souboru %1: %2").arg(source, FileErrorText(in)));
            if (got == 0)
                break;
            out.writeAll(block, got);
            done += got;
            if (progress)
                progress(done, total);
        }
        out.commit();
    } catch (const FileWriteError& e) {
        if (e.code() == ENOSPC || e.code() == EDQUOT)
            throw DiskFullError(e.text());
        throw;
    }
}
