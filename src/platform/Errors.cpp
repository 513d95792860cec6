#include "platform/Errors.h"

#include "platform/Prompter.h"

#include <QCoreApplication>
#include <QFileDevice>

#include <cerrno>
#include <utility>

namespace
{
struct CommonCause {
    int code;
    const char* text;
};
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
    { EFBIG, "soubor je příliš velký" },
};
} // namespace

QString SystemErrorText(int code)
{
    for (const CommonCause& c : CommonCauses)
        if (c.code == code)
            return QString::fromUtf8(c.text);
    return qt_error_string(code);
}

QString SystemErrorText(const QString& systemText)
{
    for (const CommonCause& c : CommonCauses)
        if (systemText.contains(qt_error_string(c.code), Qt::CaseInsensitive))
            return QString::fromUtf8(c.text);
    // Qt says a folder at a file's name in words of its own (translated), not the system's.
    for (const auto& [context, text] : { std::pair { "QIODevice", "file to open is a directory" },
             std::pair { "QSaveFile", "Filename refers to a directory" } })
        if (systemText.contains(QCoreApplication::translate(context, text), Qt::CaseInsensitive)
            || systemText.contains(QLatin1String(text), Qt::CaseInsensitive))
            return SystemErrorText(EISDIR);
    return systemText;
}

QString FileErrorText(const QFileDevice& f)
{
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
