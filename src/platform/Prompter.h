#pragma once
// Every message box, input box, beep, file/colour/print dialog and modal run goes through one
// replaceable Prompter, so tests can script the user's answers and record what was shown.
#include <QColor>
#include <QPageSize>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QFileDialog;
class QWidget;

enum class MsgType { Warning, Error, Information, Confirmation, Custom };

enum MsgButton : unsigned {
    mbYes = 1u << 0,
    mbNo = 1u << 1,
    mbOK = 1u << 2,
    mbCancel = 1u << 3,
    mbAbort = 1u << 4,
    mbRetry = 1u << 5,
    mbIgnore = 1u << 6,
    mbAll = 1u << 7,
};
using MsgButtons = unsigned;
constexpr MsgButtons mbYesNo = mbYes | mbNo;
constexpr MsgButtons mbYesNoCancel = mbYes | mbNo | mbCancel;
constexpr MsgButtons mbOKCancel = mbOK | mbCancel;

/// Modal results, numbered as the original platform numbered them.
enum ModalResult : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
    mrAll = 8,
};

/// The printer, paper and orientation later prints use, as the printer-setup dialog chooses them.
struct PrinterSetup {
    QString printer; // empty: the default printer
    QPageSize paper { QPageSize::A4 };
    bool landscape = false;
    bool operator==(const PrinterSetup&) const = default;
};

struct FileDialogRequest {
    QString caption;
    QString directory;
    QString fileName;
    QString filter; // "popis|*.ext|popis2|*.ex2" as the original filters were written
    QString defaultExt; // without the dot
    bool overwritePrompt = true;
};

class Prompter
{
public:
    virtual ~Prompter() = default;
    virtual int messageDlg(const QString& text, MsgType type, MsgButtons buttons, int helpContext) = 0;
    virtual void showMessage(const QString& text) = 0;
    /// Input box: the entered text, or nothing when cancelled.
    virtual std::optional<QString> inputQuery(const QString& caption, const QString& prompt, const QString& value) = 0;
    virtual void beep() = 0;
    /// Open/save dialogs: the chosen path, or empty when cancelled.
    virtual QString openFileName(const FileDialogRequest& r) = 0;
    virtual QString saveFileName(const FileDialogRequest& r) = 0;
    virtual QString directory(const QString& caption, const QString& start) = 0;
    virtual std::optional<QColor> color(const QColor& initial) = 0;
    /// The printer-setup dialog, opened on current: the choice, or nothing when cancelled.
    virtual std::optional<PrinterSetup> printerSetup(const PrinterSetup& current) = 0;
    /// Runs a window modally (a dialog or a main window) and returns its modal result.
    virtual int runModal(QWidget* window) = 0;
};

Prompter& CurrentPrompter();
/// Installs p as the prompter; returns the previous one.
std::unique_ptr<Prompter> SetPrompter(std::unique_ptr<Prompter> p);

// The calls the windows make.
int MessageDlg(const QString& text, MsgType type, MsgButtons buttons, int helpContext = 0);
void ShowMessage(const QString& text);
std::optional<QString> InputQuery(const QString& caption, const QString& prompt, const QString& value = {});
void Beep();
int RunModal(QWidget* window);

/// Gives a file dialog the filters of "popis|*.ext|popis2|*.ex2", each shown by its description
/// alone, as the filter text gives it.
void SetFileDialogFilter(QFileDialog& dialog, const QString& filter);

/// The characters a file name chosen in a save dialog may not hold: those other systems refuse in
/// a name (files are exchanged), the quote among them, which the dialog reads as a list of names.
inline const QString RefusedFileNameChars = QStringLiteral("\\/:*?\"<>|");
inline const QString FileNameRefusedText
    = QStringLiteral("Název souboru %1 nelze použít: obsahuje některý ze znaků %2 !!!");
inline const QString FolderMissingText = QStringLiteral("Složka %1 neexistuje, soubor do ní nelze uložit !!!");
inline const QString FolderReadOnlyText = QStringLiteral("Do složky %1 nelze zapisovat, soubor nelze uložit !!!");
/// Why a name typed or chosen in a save dialog cannot be written, "" when it can: relative names
/// count from folder; the name's folder must exist and take files, and the file name must be
/// non-empty and free of RefusedFileNameChars. Every save dialog refuses such a name with this
/// message and stays open.
QString SaveNameProblem(const QString& name, const QString& folder = {});

/// The prompter of the running program: Qt dialogs.
class QtPrompter : public Prompter
{
public:
    int messageDlg(const QString& text, MsgType type, MsgButtons buttons, int helpContext) override;
    void showMessage(const QString& text) override;
    std::optional<QString> inputQuery(const QString& caption, const QString& prompt, const QString& value) override;
    void beep() override;
    QString openFileName(const FileDialogRequest& r) override;
    QString saveFileName(const FileDialogRequest& r) override;
    QString directory(const QString& caption, const QString& start) override;
    std::optional<QColor> color(const QColor& initial) override;
    std::optional<PrinterSetup> printerSetup(const PrinterSetup& current) override;
    int runModal(QWidget* window) override;
};

/// The prompter of the tests: records everything shown and answers from scripts.
class ScriptedPrompter : public Prompter
{
public:
    struct Message {
        enum Kind { Dialog, Show, Input, Beep } kind;
        QString text;
        MsgType type = MsgType::Information;
        MsgButtons buttons = 0;
    };
    std::vector<Message> messages;
    std::deque<int> answers; // message box answers; empty: the first of OK, Yes
    std::deque<std::optional<QString>> inputs; // input boxes; empty: cancelled
    std::deque<QString> files; // open/save/directory dialogs; empty: cancelled
    std::deque<std::optional<QColor>> colors;
    std::deque<std::optional<PrinterSetup>> printerSetups; // empty: cancelled
    std::vector<PrinterSetup> printerSetupsShown; // what each printer-setup dialog opened on
    /// Modal runs: each takes the window and returns its result; empty: the window is not shown
    /// and the run returns mrCancel.
    std::deque<std::function<int(QWidget*)>> modalScripts;
    std::vector<QWidget*> modalRuns;

    int messageDlg(const QString& text, MsgType type, MsgButtons buttons, int helpContext) override;
    void showMessage(const QString& text) override;
    std::optional<QString> inputQuery(const QString& caption, const QString& prompt, const QString& value) override;
    void beep() override;
    QString openFileName(const FileDialogRequest& r) override;
    QString saveFileName(const FileDialogRequest& r) override;
    QString directory(const QString& caption, const QString& start) override;
    std::optional<QColor> color(const QColor& initial) override;
    std::optional<PrinterSetup> printerSetup(const PrinterSetup& current) override;
    int runModal(QWidget* window) override;

    /// Texts of message boxes and ShowMessage calls, in order.
    QStringList texts() const;
    int beeps() const;
};

/// Installs a ScriptedPrompter for the lifetime of this object.
class ScopedScriptedPrompter
{
public:
    ScopedScriptedPrompter();
    ~ScopedScriptedPrompter();
    ScriptedPrompter* operator->() { return p_; }
    ScriptedPrompter& operator*() { return *p_; }

private:
    ScriptedPrompter* p_;
    std::unique_ptr<Prompter> previous_;
};
