#include "shell/start/FileCopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace
{
// A write that the system takes only in part is tried again for the rest, so that the error
// that stopped it is known.
bool WriteAll(QSaveFile& out, const char* data, qint64 size)
{
    while (size > 0) {
        const qint64 n = out.write(data, size);
        if (n <= 0)
            return false;
        data += n;
        size -= n;
    }
    return true;
}

// Qt reports a full disk (ENOSPC) as a resource error.
[[noreturn]] void ThrowWriteError(const QSaveFile& out, const QString& text)
{
    if (out.error() == QFileDevice::ResourceError)
        throw DiskFullError(text);
    throw InOutError(text);
}
} // namespace

bool SamePath(const QString& a, const QString& b)
{
    const QFileInfo fa(a), fb(b);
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
    QSaveFile out(target);
    // Unbuffered: each block reaches the system as it is written, and so does its error.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw InOutError(QStringLiteral("Soubor %1 nelze vytvořit: %2").arg(target, FileErrorText(out)));
    const qint64 total = in.size();
    qint64 done = 0;
    char block[500];
    for (;;) {
        const qint64 got = in.read(block, sizeof block);
        if (got < 0)
            throw InOutError(QStringLiteral("Chyba při čtení souboru %1: %2").arg(source, FileErrorText(in)));
        if (got == 0)
            break;
        if (!WriteAll(out, block, got))
            ThrowWriteError(out, QStringLiteral("Error copying file"));
        done += got;
        if (progress)
            progress(done, total);
    }
    if (!out.commit())
        ThrowWriteError(out, QStringLiteral("Soubor %1 nelze zapsat: %2").arg(target, FileErrorText(out)));
}
