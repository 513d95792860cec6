/*
 * Routes every dialog through one replaceable Prompter held in a static slot: the free functions
 * forward to CurrentPrompter, QtPrompter shows real Qt dialogs, and ScriptedPrompter records what
 * would be shown and answers from queues filled by a test. ScopedScriptedPrompter installs a
 * ScriptedPrompter and puts the previous prompter back when it is destroyed. Save names are judged
 * by SaveNameProblem at up to two points: in Qt's own dialog as typed, and after any dialog
 * returns. A refused name is reported through MessageDlg, so the current prompter sees the error,
 * and the dialog is shown again.
 */
#include "platform/Prompter.h"

#include "platform/PrinterSetupDialog.h"

#include <algorithm>

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPrinterInfo>
#include <QPushButton>

namespace
{
// A function-local static, so the QtPrompter is made on first use; CurrentPrompter and SetPrompter
// both reach the prompter only through this slot.
std::unique_ptr<Prompter>& Slot()
{
    static std::unique_ptr<Prompter> p = std::make_unique<QtPrompter>();
    return p;
}

// The original's texts break lines with CR (and CR LF).
QString BoxText(const QString& text)
{
    // CR LF is replaced before a lone CR: "a\r\nb" becomes "a\nb", whereas the other order would
    // give "a\n\nb".
    return QString(text)
        .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// Adds ext only when the path has no suffix: "zprava" with "txt" gives "zprava.txt", while
// "zprava.doc" stays. An empty path stays empty, so a cancelled dialog is still read as cancelled.
QString WithDefaultExt(const QString& path, const QString& ext)
{
    if (path.isEmpty() || ext.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QLatin1Char('.') + ext;
}

// Shows a name's problem; true when there is one.
bool RefusedSaveName(const QString& name, const QString& folder = {})
{
    // The error goes through MessageDlg and thus the current prompter, so a scripted test records
    // it like any other box.
    const QString problem = SaveNameProblem(name, folder);
    if (problem.isEmpty())
        return false;
    MessageDlg(problem, MsgType::Error, mbOK);
    return true;
}

// A save dialog that judges the name as typed, before it reads a quote as a list of names and
// keeps only a part of it; a refused name is told and the dialog stays open.
class SaveFileDialog : public QFileDialog
{
public:
    // defaultExt_ is added to the typed name before it is judged, so the check sees the name that
    // saveFileName will return.
    SaveFileDialog(QWidget* parent, const QString& caption, const QString& start, QString defaultExt)
        : QFileDialog(parent, caption, start)
        , defaultExt_(std::move(defaultExt))
    {
    }
    void accept() override
    {
        // The name edit of Qt's own dialog; a platform dialog keeps its text to itself.
        const auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        // Checks only in save mode and only when Qt's edit is found; otherwise typed is empty and
        // accept goes ahead, leaving the check to RunFileDialog.
        QString typed = edit && acceptMode() == AcceptSave ? edit->text() : QString();
        // Replaces only the tilde with the home folder: "~/a.txt" becomes the home path followed
        // by "/a.txt".
        if (typed.startsWith(QLatin1String("~/")))
            typed.replace(0, 1, QDir::homePath());
        // A folder's name opens the folder.
        if (!typed.isEmpty() && !QFileInfo(QDir(directory()).absoluteFilePath(typed)).isDir()
            && RefusedSaveName(WithDefaultExt(typed, defaultExt_), directory().absolutePath()))
            return;
        QFileDialog::accept();
    }

private:
    QString defaultExt_;
};

// Returns an empty string when the dialog is cancelled or nothing is selected. A save choice is
// judged with the default extension added, and the dialog runs again until a name passes.
QString RunFileDialog(const FileDialogRequest& r, QFileDialog::AcceptMode mode)
{
    const QString start = r.fileName.isEmpty() ? r.directory : QFileInfo(QDir(r.directory), r.fileName).filePath();
    SaveFileDialog d(QApplication::activeWindow(), r.caption, start, r.defaultExt);
    d.setAcceptMode(mode);
    d.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // The dialog's own overwrite question is turned off only when the request asks for no prompt.
    d.setOption(QFileDialog::DontConfirmOverwrite, !r.overwritePrompt);
    SetFileDialogFilter(d, r.filter);
    for (;;) {
        if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
            return {};
        const QString chosen = d.selectedFiles().constFirst();
        // A platform dialog's choice is judged here, and the dialog shown again.
        if (mode == QFileDialog::AcceptOpen || !RefusedSaveName(WithDefaultExt(chosen, r.defaultExt)))
            return chosen;
    }
}
} // namespace

// A relative name counts from folder, or from the current folder when folder is empty. The checks
// run in order: the name itself, then that its folder exists, then that the folder is writable. A
// name ending in a slash has an empty file name and is refused; control characters are refused
// too, though the message lists only RefusedFileNameChars.
QString SaveNameProblem(const QString& name, const QString& folder)
{
    const QFileInfo file(QDir(folder.isEmpty() ? QDir::currentPath() : folder), name);
    QStringList shown;
    for (const QChar c : RefusedFileNameChars)
        shown << c;
    const QString fileName = file.fileName();
    if (fileName.isEmpty() || fileName == QLatin1String(".") || fileName == QLatin1String("..")
        || std::any_of(fileName.begin(), fileName.end(),
            [](QChar c) { return RefusedFileNameChars.contains(c) || c.category() == QChar::Other_Control; }))
        return FileNameRefusedText.arg(name, shown.join(QLatin1Char(' ')));
    const QFileInfo dir(file.absolutePath());
    if (!dir.isDir())
        return FolderMissingText.arg(QDir::toNativeSeparators(dir.absoluteFilePath()));
    if (!dir.isWritable())
        return FolderReadOnlyText.arg(QDir::toNativeSeparators(dir.absoluteFilePath()));
    return {};
}

// Parts are taken in pairs: "Texty|*.txt;*.doc" gives "Texty (*.txt *.doc)". A trailing
// description without a pattern is dropped because of the i + 1 bound.
void SetFileDialogFilter(QFileDialog& dialog, const QString& filter)
{
    // Qt filters by the patterns in a name's last parentheses, so each pattern is put there; the
    // dialog hides that part, and a description that already names its pattern is not doubled.
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList names;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        names << QStringLiteral("%1 (%2)").arg(
            parts[i], QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')));
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(names);
}

Prompter& CurrentPrompter()
{
    return *Slot();
}

// Swaps the slot's content; the caller owns the returned prompter, which is what lets
// ScopedScriptedPrompter restore it later.
std::unique_ptr<Prompter> SetPrompter(std::unique_ptr<Prompter> p)
{
    auto old = std::move(Slot());
    Slot() = std::move(p);
    return old;
}

// These wrappers look up the prompter on every call, so a prompter installed later takes effect at
// once.
int MessageDlg(const QString& text, MsgType type, MsgButtons buttons, int helpContext)
{
    return CurrentPrompter().messageDlg(text, type, buttons, helpContext);
}
void ShowMessage(const QString& text)
{
    CurrentPrompter().showMessage(text);
}
std::optional<QString> InputQuery(const QString& caption, const QString& prompt, const QString& value)
{
    return CurrentPrompter().inputQuery(caption, prompt, value);
}
void Beep()
{
    CurrentPrompter().beep();
}
int RunModal(QWidget* window)
{
    return CurrentPrompter().runModal(window);
}

// ---- Qt dialogs ----

int QtPrompter::messageDlg(const QString& text, MsgType type, MsgButtons buttons, int)
{
    QMessageBox box(QApplication::activeWindow());
    // Indexed by MsgType's order; the last, empty entry belongs to Custom, which takes the
    // application name instead.
    static const char* const titles[] = { "Varování", "Chyba", "Informace", "Potvrzení", "" };
    // A custom box bears the program's title, as the original's did.
    box.setWindowTitle(
        type == MsgType::Custom ? QApplication::applicationName() : QString::fromUtf8(titles[static_cast<int>(type)]));
    box.setText(BoxText(text));
    switch (type) {
    case MsgType::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case MsgType::Error:
        box.setIcon(QMessageBox::Critical);
        break;
    case MsgType::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case MsgType::Confirmation:
        box.setIcon(QMessageBox::Question);
        break;
    case MsgType::Custom:
        break;
    }
    struct B {
        MsgButton b;
        const char* text;
        ModalResult r;
        QMessageBox::ButtonRole role;
    };
    // The table's order fixes the order in which the buttons are added to the box.
    static const B table[] = {
        { mbYes, "&Ano", mrYes, QMessageBox::YesRole },
        { mbNo, "&Ne", mrNo, QMessageBox::NoRole },
        { mbOK, "OK", mrOk, QMessageBox::AcceptRole },
        { mbCancel, "Storno", mrCancel, QMessageBox::RejectRole },
        { mbAbort, "&Přerušit", mrAbort, QMessageBox::RejectRole },
        { mbRetry, "&Opakovat", mrRetry, QMessageBox::AcceptRole },
        { mbIgnore, "&Ignorovat", mrIgnore, QMessageBox::AcceptRole },
        { mbAll, "&Vše", mrAll, QMessageBox::YesRole },
    };
    std::vector<std::pair<QAbstractButton*, ModalResult>> made;
    for (const B& b : table)
        if (buttons & b.b)
            made.emplace_back(box.addButton(QString::fromUtf8(b.text), b.role), b.r);
    // When buttons names no known button, a lone OK is shown so the box can still be closed.
    if (made.empty())
        made.emplace_back(box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole), mrOk);
    box.exec();
    for (auto& [button, result] : made)
        if (box.clickedButton() == button)
            return result;
    // Reached when the box closes without a listed button being clicked. Cancel wins when offered;
    // for example, mbYesNo closed this way gives mrNo.
    return (buttons & mbCancel) ? mrCancel : (buttons & mbNo) ? mrNo : mrCancel;
}

void QtPrompter::showMessage(const QString& text)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(QApplication::applicationName());
    box.setText(BoxText(text));
    box.exec();
}

std::optional<QString> QtPrompter::inputQuery(const QString& caption, const QString& prompt, const QString& value)
{
    QInputDialog d(QApplication::activeWindow());
    d.setInputMode(QInputDialog::TextInput);
    d.setWindowTitle(caption);
    d.setLabelText(prompt);
    d.setTextValue(value);
    // Wide enough to show the proposed text whole (a default name runs to some 45 characters).
    const int wanted = std::min(d.fontMetrics().horizontalAdvance(value) + 80, 640);
    d.resize(std::max(d.sizeHint().width(), wanted), d.sizeHint().height());
    if (d.exec() != QDialog::Accepted)
        return std::nullopt;
    return d.textValue();
}

void QtPrompter::beep()
{
    QApplication::beep();
}

QString QtPrompter::openFileName(const FileDialogRequest& r)
{
    return RunFileDialog(r, QFileDialog::AcceptOpen);
}

QString QtPrompter::saveFileName(const FileDialogRequest& r)
{
    // Adds the same default extension that RunFileDialog judged, so the returned path matches the
    // one that was checked.
    return WithDefaultExt(RunFileDialog(r, QFileDialog::AcceptSave), r.defaultExt);
}

QString QtPrompter::directory(const QString& caption, const QString& start)
{
    return QFileDialog::getExistingDirectory(QApplication::activeWindow(), caption, start);
}

std::optional<QColor> QtPrompter::color(const QColor& initial)
{
    // An invalid colour is how QColorDialog reports a cancel.
    QColor c = QColorDialog::getColor(initial, QApplication::activeWindow());
    if (!c.isValid())
        return std::nullopt;
    return c;
}

std::optional<PrinterSetup> QtPrompter::printerSetup(const PrinterSetup& current)
{
    TPrinterSetupDialog d(current, QPrinterInfo::availablePrinterNames(), QApplication::activeWindow());
    if (d.exec() != QDialog::Accepted)
        return std::nullopt;
    return d.Choice();
}

namespace
{
// Ends a local event loop when the watched window hides or closes.
class ModalWatcher : public QObject
{
public:
    // Quits the loop through a queued call, so the loop ends only after the hide or close event
    // has been handled.
    explicit ModalWatcher(QEventLoop* loop)
        : loop_(loop)
    {
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Hide || e->type() == QEvent::Close)
            QMetaObject::invokeMethod(loop_, "quit", Qt::QueuedConnection);
        return QObject::eventFilter(o, e);
    }

private:
    QEventLoop* loop_;
};
} // namespace

// A plain window gets its own event loop, which ends on hide, close or destruction. The QPointer
// guard keeps a destroyed window from being touched when the filter is removed; such a run always
// returns mrOk.
int QtPrompter::runModal(QWidget* window)
{
    if (auto* dlg = qobject_cast<QDialog*>(window)) {
        // A dialog deleted while it runs (by a handler inside its loop) is not touched afterwards.
        QPointer<QDialog> alive(dlg);
        const int r = dlg->exec();
        if (!alive)
            return mrCancel;
        // Accepted maps to mrOk; a result above 1, such as mrAbort (3) set by done(), is passed
        // through; Rejected (0) maps to mrCancel.
        return r == QDialog::Accepted ? mrOk : (dlg->result() > 1 ? dlg->result() : mrCancel);
    }
    QPointer<QWidget> guard(window);
    QEventLoop loop;
    ModalWatcher watcher(&loop);
    window->installEventFilter(&watcher);
    QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
    loop.exec(QEventLoop::DialogExec);
    if (guard)
        guard->removeEventFilter(&watcher);
    return mrOk;
}

// ---- scripted prompter ----

int ScriptedPrompter::messageDlg(const QString& text, MsgType type, MsgButtons buttons, int)
{
    // Records the box first, then answers from the queue; with no answer queued, OK wins over Yes,
    // and mrOk is returned otherwise.
    messages.push_back({ Message::Dialog, text, type, buttons });
    if (!answers.empty()) {
        int a = answers.front();
        answers.pop_front();
        return a;
    }
    if (buttons & mbOK)
        return mrOk;
    if (buttons & mbYes)
        return mrYes;
    return mrOk;
}

void ScriptedPrompter::showMessage(const QString& text)
{
    messages.push_back({ Message::Show, text });
}

std::optional<QString> ScriptedPrompter::inputQuery(const QString& caption, const QString& prompt, const QString&)
{
    // Records caption and prompt joined by '|'; the proposed value is not recorded.
    messages.push_back({ Message::Input, caption + QLatin1Char('|') + prompt });
    if (inputs.empty())
        return std::nullopt;
    std::optional<QString> v;
    // A queued nullopt scripts a cancel; swap moves the answer out before the entry is popped.
    v.swap(inputs.front());
    inputs.pop_front();
    return v;
}

void ScriptedPrompter::beep()
{
    messages.push_back({ Message::Beep, {} });
}

namespace
{
// An empty queue gives an empty string, which the dialogs' callers read as a cancel.
QString Take(std::deque<QString>& q)
{
    if (q.empty())
        return {};
    QString v = q.front();
    q.pop_front();
    return v;
}
} // namespace

QString ScriptedPrompter::openFileName(const FileDialogRequest&)
{
    return Take(files);
}
QString ScriptedPrompter::saveFileName(const FileDialogRequest& r)
{
    // As the dialog does: a refused name is told and the next one taken.
    for (;;) {
        // Takes queued names until one passes, each refusal recording an error box. Relative names
        // count from r.directory, and an empty name ends the loop as a cancel.
        const QString chosen = WithDefaultExt(Take(files), r.defaultExt);
        if (chosen.isEmpty() || !RefusedSaveName(chosen, r.directory))
            return chosen;
    }
}
QString ScriptedPrompter::directory(const QString&, const QString&)
{
    return Take(files);
}

std::optional<QColor> ScriptedPrompter::color(const QColor&)
{
    if (colors.empty())
        return std::nullopt;
    auto c = colors.front();
    colors.pop_front();
    return c;
}

std::optional<PrinterSetup> ScriptedPrompter::printerSetup(const PrinterSetup& current)
{
    // Records what the dialog opened on before answering, whether or not an answer is queued.
    printerSetupsShown.push_back(current);
    if (printerSetups.empty())
        return std::nullopt;
    auto s = printerSetups.front();
    printerSetups.pop_front();
    return s;
}

int ScriptedPrompter::runModal(QWidget* window)
{
    // Every window is recorded, even when no script runs it.
    modalRuns.push_back(window);
    if (modalScripts.empty())
        return mrCancel;
    auto f = std::move(modalScripts.front());
    modalScripts.pop_front();
    return f(window);
}

// Input boxes and beeps are left out; only box and ShowMessage texts are listed.
QStringList ScriptedPrompter::texts() const
{
    QStringList out;
    for (const auto& m : messages)
        if (m.kind == Message::Dialog || m.kind == Message::Show)
            out << m.text;
    return out;
}

int ScriptedPrompter::beeps() const
{
    int n = 0;
    for (const auto& m : messages)
        n += m.kind == Message::Beep;
    return n;
}

ScopedScriptedPrompter::ScopedScriptedPrompter()
{
    auto p = std::make_unique<ScriptedPrompter>();
    // Keeps a raw pointer before the slot takes ownership; operator-> uses it.
    p_ = p.get();
    previous_ = SetPrompter(std::move(p));
}

ScopedScriptedPrompter::~ScopedScriptedPrompter()
{
    // The ScriptedPrompter handed back by SetPrompter is discarded here and so destroyed.
    SetPrompter(std::move(previous_));
}
