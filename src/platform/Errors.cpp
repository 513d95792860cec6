#include "platform/Errors.h"

#include "platform/Prompter.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDevice>

#include <cerrno>
#include <sys/stat.h>
#include <utility>

namespace
{
struct CommonCause {
    int code;
    const char* text;
};
// Every cause a file, folder or lock operation can return, in words a user can act on.
constexpr CommonCause CommonCauses[] = {
    { ENOENT, "soubor nebo složka neexistuje" },
    { ENOTDIR, "složka v cestě neexistuje" },
    { EACCES, "chybí oprávnění k přístupu" },
    { EPERM, "chybí oprávnění k přístupu" },
    { ENOSPC, "disk je plný" },
    { EDQUOT, "disk je plný (vyčerpaná kvóta)" },
    { EROFS, "disk je jen pro čtení" },
    { EISDIR, "na místě souboru je složka" },
    { EIO, "chyba při čtení nebo zápisu na disk" },
    { EBADMSG, "data na disku jsou poškozena" },
    { EFBIG, "soubor je příliš velký" },
    { ELOOP, "symbolické odkazy tvoří smyčku" },
    { ENOLCK, "systém soubory na tomto disku zamknout neumí" },
    { ENAMETOOLONG, "název souboru nebo cesta je příliš dlouhá" },
    { EMFILE, "program má otevřeno příliš mnoho souborů" },
    { ENFILE, "systém má otevřeno příliš mnoho souborů" },
    { EXDEV, "soubor nelze přesunout na jiný disk" },
    { EBUSY, "soubor nebo zařízení se právě používá" },
    { ETXTBSY, "soubor se právě používá" },
    { EEXIST, "soubor už existuje" },
    { ENOTEMPTY, "složka není prázdná" },
    { EINVAL, "operaci nelze se souborem provést" },
    { EAGAIN, "soubor je dočasně nedostupný" },
    { EINTR, "operace byla přerušena" },
    { ENOMEM, "nedostatek paměti" },
    { ENXIO, "zařízení není připojeno" },
    { ENODEV, "zařízení neexistuje" },
    { ENOMEDIUM, "v jednotce není médium" },
    { EBADF, "soubor není otevřen" },
    { ESTALE, "soubor na síťovém disku už není dostupný" },
    { ENOTCONN, "síťový disk není připojen" },
    { ETIMEDOUT, "disk neodpověděl včas" },
    { EHOSTDOWN, "počítač se síťovým diskem je nedostupný" },
    { EOVERFLOW, "soubor je příliš velký" },
    { EMLINK, "na soubor vede příliš mnoho odkazů" },
    { EOPNOTSUPP, "souborový systém tuto operaci neumí" },
    { ENOSYS, "systém tuto operaci neumí" },
    { ESPIPE, "v souboru nelze přecházet (je to roura nebo zařízení)" },
    { EDEADLK, "zámek souboru by zablokoval jiný program" },
    { EFAULT, "vnitřní chyba při práci se souborem" },
};

// Any other cause: said as an error of the system, its own words only as the detail.
QString otherSystemError(const QString& systemText)
{
    if (systemText.trimmed().isEmpty())
        return QStringLiteral("neznámá chyba systému");
    return QStringLiteral("chyba systému (%1)").arg(systemText);
}
} // namespace

QString SystemErrorText(int code)
{
    for (const CommonCause& c : CommonCauses)
        if (c.code == code)
            return QString::fromUtf8(c.text);
    return otherSystemError(qt_error_string(code));
}

QString SystemErrorText(const QString& systemText)
{
    // The longest system text the message holds: "Too many open files in system" is not EMFILE.
    const CommonCause* best = nullptr;
    qsizetype bestLength = 0;
    for (const CommonCause& c : CommonCauses) {
        if (systemText == QString::fromUtf8(c.text))
            return systemText; // already said in Czech
        const QString own = qt_error_string(c.code);
        if (own.size() > bestLength && systemText.contains(own, Qt::CaseInsensitive)) {
            best = &c;
            bestLength = own.size();
        }
    }
    if (best)
        return QString::fromUtf8(best->text);
    // Qt says a folder at a file's name in words of its own (translated), not the system's.
    for (const auto& [context, text] : { std::pair { "QIODevice", "file to open is a directory" },
             std::pair { "QSaveFile", "Filename refers to a directory" } })
        if (systemText.contains(QCoreApplication::translate(context, text), Qt::CaseInsensitive)
            || systemText.contains(QLatin1String(text), Qt::CaseInsensitive))
            return SystemErrorText(EISDIR);
    return otherSystemError(systemText);
}

namespace
{
// The kind of a file system entry, as the causes name it; "odkaz na" takes the accusative.
QString kindText(mode_t mode, bool accusative = false)
{
    if (S_ISREG(mode))
        return QStringLiteral("soubor");
    if (S_ISDIR(mode))
        return accusative ? QStringLiteral("složku") : QStringLiteral("složka");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("zařízení");
    return QStringLiteral("zvláštní soubor");
}
} // namespace

QString NotAFileCause(const QString& path, AtName use)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st;
    if (::lstat(name.constData(), &st) != 0)
        return errno == ENOENT ? QString() : SystemErrorText(errno);
    const QString at = QStringLiteral("na místě souboru je ");
    if (!S_ISLNK(st.st_mode))
        return S_ISREG(st.st_mode) ? QString() : at + kindText(st.st_mode);
    if (::stat(name.constData(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return at + QStringLiteral("odkaz na soubor, který neexistuje");
        return at + QStringLiteral("odkaz, který nelze sledovat: ") + SystemErrorText(errno);
    }
    if (use == AtName::ThroughLinks && S_ISREG(st.st_mode))
        return {};
    return at + QStringLiteral("odkaz na ") + kindText(st.st_mode, true);
}

QString FileErrorText(const QFileDevice& f)
{
    // What stands at the name says more than the error the open of it gave.
    if (const QString cause = NotAFileCause(f.fileName()); !cause.isEmpty())
        return cause;
    return SystemErrorText(f.errorString());
}

QString ErrorText(const std::exception& e)
{
    if (auto k = dynamic_cast<const KvelorError*>(&e))
        return k->text();
    return QString::fromLocal8Bit(e.what());
}

void ReportUnhandledError(const QString& text)
{
    MessageDlg(text, MsgType::Error, MsgButtons(mbOK));
}
