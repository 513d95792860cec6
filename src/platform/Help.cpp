/*
 * Finds the help file in the program folder and opens it, and turns link texts into URLs that it
 * opens. Every URL goes through one replaceable opener, which is QDesktopServices::openUrl unless
 * SetUrlOpener swapped it. helpName, set by SetHelpFile, is the shared state that HelpFilePath
 * reads on each call, so it must be set before help is shown.
 */
#include "platform/Help.h"

#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QRegularExpression>

namespace
{
QString helpName;

// Where the desktop has no browser or mail program the user gets the address to copy.
const QString NoBrowserText
    = QStringLiteral("Stránku se nepodařilo otevřít, v počítači není nastaven webový prohlížeč.\r"
                     "Adresu si můžete zkopírovat:\r\r%1");
const QString NoMailProgramText
    = QStringLiteral("Zprávu se nepodařilo otevřít, v počítači není nastaven poštovní program.\r"
                     "Adresu si můžete zkopírovat:\r\r%1");

UrlOpener& Opener()
{
    // A function-local static is built on first use, and SetUrlOpener replaces it in place.
    static UrlOpener opener = [](const QUrl& u) { return QDesktopServices::openUrl(u); };
    return opener;
}

bool Allowed(const QUrl& u)
{
    const QString scheme = u.scheme().toLower();
    if (scheme == QLatin1String("mailto"))
        return !u.path().isEmpty();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !u.host().isEmpty();
}
} // namespace

void SetHelpFile(const QString& name)
{
    helpName = name;
}

QString HelpFilePath()
{
    if (helpName.isEmpty())
        return {};
    // completeBaseName drops only the last suffix: "manual.chm" is tried as manual.html,
    // manual.htm and manual.pdf in that order, then as manual.chm itself.
    const QString base = QFileInfo(helpName).completeBaseName();
    for (const char* ext : { ".html", ".htm", ".pdf" }) {
        const QString p = ProgramFile(base + QLatin1String(ext));
        if (QFileInfo(p).isFile())
            return p;
    }
    const QString p = ProgramFile(helpName);
    return QFileInfo(p).isFile() ? p : QString();
}

bool ShowHelpContext(int context)
{
    const QString path = HelpFilePath();
    if (path.isEmpty()) {
        MessageDlg(QStringLiteral("Soubor nápovědy \"%1\" nebyl nalezen.").arg(helpName), MsgType::Error, mbOK);
        return false;
    }
    QUrl url = QUrl::fromLocalFile(path);
    // Only HTML help has topic anchors.
    const bool html = path.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive)
        || path.endsWith(QLatin1String(".html"), Qt::CaseInsensitive);
    // Context 12 opens the anchor "context12". Context 0, or a PDF, opens the file at its top.
    if (context > 0 && html)
        url.setFragment(QStringLiteral("context%1").arg(context));
    return Opener()(url);
}

bool ShowHelpContents()
{
    return ShowHelpContext(0);
}

QUrl LinkUrl(const QString& text)
{
    const QString t = text.trimmed();
    // Any whitespace refuses the whole text.
    if (t.isEmpty() || t.contains(QRegularExpression(QStringLiteral("\\s"))))
        return {};
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
    QUrl u;
    if (scheme.match(t).hasMatch())
        u = QUrl(t, QUrl::StrictMode);
    else if (t.contains(QLatin1Char('@')))
        u = QUrl(QStringLiteral("mailto:") + t, QUrl::StrictMode);
    else
        u = QUrl(QStringLiteral("http://") + t, QUrl::StrictMode);
    return u.isValid() && Allowed(u) ? u : QUrl();
}

bool OpenLink(const QString& text)
{
    const QUrl u = LinkUrl(text);
    if (!u.isValid())
        return false;
    if (Opener()(u))
        return true;
    const bool mail = u.scheme() == QLatin1String("mailto");
    // For mail, the path is the bare address without "mailto:".
    MessageDlg((mail ? NoMailProgramText : NoBrowserText).arg(mail ? u.path() : u.toString()), MsgType::Warning, mbOK);
    return false;
}

UrlOpener SetUrlOpener(UrlOpener opener)
{
    // The old opener is returned so that a caller can put it back later.
    UrlOpener previous = std::move(Opener());
    Opener() = std::move(opener);
    return previous;
}
