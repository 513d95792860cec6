/*
 * A modal viewer for text report files, used for the open game's data-check log and for win
 * overviews. ShowTextReport builds or reuses the TChyba kept in Chyba, fills its list through
 * LoadTextFileIntoViewer and ViewerLines, retitles it for an overview, runs it modally and frees
 * it. The caption decides which buttons are offered. A caption containing "výher" reveals the save
 * button, and an overview hides the delete button. Deleting removes the game's log file, and
 * saving copies the shown file to a chosen place.
 */
#include "shell/dialogs/F_Chyba.h"

#include "platform/Cp1250.h"
#include "platform/Errors.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "shell/start/FileCopy.h"

#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace
{
// The filter is written as "description|pattern" and handed to the save prompt.
const QString reportFilter = QStringLiteral("Uložení přehledu výher (*.txt)|*.txt");
}

QStringList ViewerLines(const QString& text)
{
    // Each pass skips characters up to and including space, then takes everything up to the next
    // CR or LF as one line. For example, "  ab\r\n\r\ncd" gives "ab" and "cd". A character 26 ends
    // the text only when it is met while skipping.
    QStringList lines;
    const qsizetype n = text.size();
    qsizetype i = 0;
    for (;;) {
        bool end = false;
        while (i < n && text.at(i).unicode() <= ' ') {
            if (text.at(i).unicode() == 26) {
                end = true;
                break;
            }
            ++i;
        }
        if (end || i >= n)
            break;
        qsizetype j = i;
        // Tabs and spaces inside a line are kept, and only the leading ones are skipped.
        while (j < n && text.at(j) != QLatin1Char('\r') && text.at(j) != QLatin1Char('\n'))
            ++j;
        lines << text.mid(i, j - i);
        i = j;
    }
    return lines;
}

void LoadTextFileIntoViewer(TChyba* form, const QString& fileName)
{
    const QString text = DecodeTextFile(ReadWholeFile(fileName));
    // The lines are appended to whatever the list already holds.
    form->Memo->addItems(ViewerLines(text));
    // FileName is kept for Button3Click's copy and its same-path check.
    form->FileName = fileName;
}

TChyba::TChyba(QWidget* parent)
    : GameDialog(parent)
{
    auto* v = new QVBoxLayout(Body);
    Memo = new QListWidget(Body);
    v->addWidget(Memo, 1);
    auto* h = new QHBoxLayout;
    Button2 = new QPushButton(QStringLiteral("&Vše vymazat"), Body);
    Button3 = new QPushButton(QStringLiteral("&Uložit do souboru"), Body);
    for (auto* b : { Button2, Button3 }) {
        QFont f = b->font();
        f.setBold(true);
        b->setFont(f);
    }
    // The save button stays hidden until FormResize sees a caption with "výher".
    Button3->hide();
    Button1 = new QPushButton(QStringLiteral("&Opustit"), Body);
    h->addWidget(Button2);
    h->addWidget(Button3);
    h->addStretch();
    h->addWidget(Button1);
    v->addLayout(h);
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button2, &QPushButton::clicked, this, &TChyba::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TChyba::Button3Click);
    // The title is set through SetTitle so that FormResize checks it.
    SetTitle(PerGame("Prohlížení protokolu oprav pro Šťastných 10", "Prohlížení protokolu oprav pro Sportku",
        "Prohlížení protokolu oprav pro 5 ze 40"));
    resize(520, 400);
    CentreOverGame(this);
}

TChyba::~TChyba()
{
    if (Chyba == this)
        Chyba = nullptr;
}

void TChyba::SetTitle(const QString& title)
{
    MSOfficeCaption1->setCaption(title);
    setWindowTitle(title);
    FormResize();
}

void TChyba::FormResize()
{
    // This only ever shows the button and never hides it. It is checked on each title change,
    // resize and show.
    if (MSOfficeCaption1->caption().contains(QStringLiteral("výher")))
        Button3->setVisible(true);
}

void TChyba::resizeEvent(QResizeEvent* e)
{
    GameDialog::resizeEvent(e);
    FormResize();
}

void TChyba::showEvent(QShowEvent* e)
{
    GameDialog::showEvent(e);
    FormResize();
}

void TChyba::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    GameDialog::keyPressEvent(e);
}

void TChyba::Button2Click()
{
    if (MessageDlg(QStringLiteral("Opravdu odstranit tento záznam o provedených kontrolách ?"), MsgType::Confirmation,
            mbNo | mbOK)
        != mrOk)
        return;
    // With no open game, the Šťastných 10 log is the one removed.
    const GameId g = OpenGame() == GameId::None ? GameId::St10 : OpenGame();
    const QString log = ProgramFile(QString::fromUtf8(Game(g).dataCheckLog));
    // RemoveOwnFile returns an empty string on success. Any other text is the cause shown in the
    // error message.
    if (const QString cause = RemoveOwnFile(log); !cause.isEmpty())
        MessageDlg(FileNotRemovedText.arg(QDir::toNativeSeparators(log), cause), MsgType::Error, mbOK);
    // The viewer closes whether or not the removal worked.
    reject();
}

void TChyba::Button3Click()
{
    FileDialogRequest r;
    r.filter = reportFilter;
    r.defaultExt = QStringLiteral("txt"); // the report's own extension, not the clipboard's
    r.directory = UserFolder();
    const QString target = CurrentPrompter().saveFileName(r);
    if (target.isEmpty())
        return;
    // Copying the shown file onto itself is refused before any copy starts.
    if (SamePath(target, FileName)) {
        MessageDlg(
            QStringLiteral("Přehled nelze uložit do souboru, ze kterého se zobrazuje !!!"), MsgType::Error, mbOK);
        return;
    }
    try {
        CopyFileBlocks(FileName, target);
    } catch (const std::exception&) {
        // As before: a failed save leaves no target and says nothing; the window stays open.
    }
}

void ShowTextReport(const QString& fileName, const QString& winOverviewTitle)
{
    GameWindow* gw = OpenGameWindow();
    // An existing viewer is reused. A new one gets the game window as its parent when there is
    // one.
    if (!Chyba)
        Chyba = new TChyba(gw ? gw->Window() : nullptr);
    try {
        LoadTextFileIntoViewer(Chyba, fileName);
    } catch (...) {
        // If loading throws, the viewer is freed, which resets Chyba, before the exception goes
        // on.
        delete Chyba;
        throw;
    }
    // An empty title means the log viewer, which keeps its game title and its delete button.
    if (!winOverviewTitle.isEmpty()) {
        Chyba->SetTitle(winOverviewTitle);
        Chyba->Button2->hide();
    }
    RunModal(Chyba);
    // Freeing the viewer clears Chyba through the destructor, so the next call builds a new one.
    delete Chyba;
}
