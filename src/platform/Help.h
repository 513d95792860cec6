#pragma once
// The help file and web links. Links open only http://, https:// and mailto: addresses, through
// the desktop's handler; never through a shell.
#include <QString>
#include <QUrl>

#include <functional>

/// Sets the application's help file: a bare name looked up in the program folder.
void SetHelpFile(const QString& name);
/// The help file to open: a readable form beside the named one (.html, .htm, .pdf) or the named
/// one itself; empty when none exists.
QString HelpFilePath();
/// Opens the help file at a topic (context 0: the contents). False, after telling the user,
/// when there is no help file.
bool ShowHelpContext(int context);
bool ShowHelpContents();

/// The URL a link text stands for: http(s) and mailto as given, "www.x.cz" as http, an e-mail
/// address as mailto; an invalid URL for anything else.
QUrl LinkUrl(const QString& text);
/// Opens a link; false when it is not an allowed address or cannot be opened (the user is then
/// shown the address).
bool OpenLink(const QString& text);

/// Replaces how URLs are opened (tests record them instead); returns the previous opener.
using UrlOpener = std::function<bool(const QUrl&)>;
UrlOpener SetUrlOpener(UrlOpener opener);
