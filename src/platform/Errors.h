#pragma once
// Exceptions of the program and the guard that reports them instead of terminating.
#include <QString>
#include <stdexcept>

class QFileDevice;

/// An error with a Czech text meant for the user.
class KvelorError : public std::runtime_error
{
public:
    explicit KvelorError(const QString& text)
        : std::runtime_error(text.toStdString())
        , text_(text)
    {
    }
    const QString& text() const { return text_; }

private:
    QString text_;
};

/// A file or input/output failure (the platform's input/output error).
class InOutError : public KvelorError
{
public:
    using KvelorError::KvelorError;
};

/// The cause of a failed file operation, for a message, in Czech: every cause a file, folder or lock
/// operation returns by its own words, any other as "chyba systému (…)" with the system's words.
QString FileErrorText(const QFileDevice& f);
/// The same for an errno value.
QString SystemErrorText(int code);
/// The same for a system error text (strerror's words, as Qt and SQLite pass them on).
QString SystemErrorText(const QString& systemText);

/// How a name is used: read and written through its links, or taken as it stands (a removal).
enum class AtName { ThroughLinks, AsItStands };

/// What stands at path instead of a regular file, in Czech ("na místě souboru je složka", "… je
/// odkaz na složku"); "" when a regular file stands there or nothing does. Through links, a link to
/// a regular file is that file; as it stands, every link is named. The one wording of these causes
/// for every file the program reads, writes or removes.
QString NotAFileCause(const QString& path, AtName use = AtName::ThroughLinks);

/// The text of any exception, as the error message box shows it.
QString ErrorText(const std::exception& e);

/// Shows the error box for an exception that reached the event loop.
void ReportUnhandledError(const QString& text);

/// Runs fn; an escaping exception ends the operation with the error message box. Returns false then.
template <class F> bool Guarded(F&& fn)
{
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        ReportUnhandledError(ErrorText(e));
    } catch (...) {
        ReportUnhandledError(QStringLiteral("Neznámá chyba"));
    }
    return false;
}
