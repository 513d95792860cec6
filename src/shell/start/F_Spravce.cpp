/*
 * A file manager dialog over the program's own files: it reads the program file list into
 * entries_, shows one checkable row per entry, and copies the ticked files to a folder picked in
 * the drive and directory controls, or deletes the ticked ones. Each list item keeps its entry's
 * 1-based number, and EntryOfItem maps a row back to the entry through it. ShowSelectionSummary
 * recounts the ticked files, stores their total size in total_ for the free-space test of the
 * copy, and enables the copy and delete buttons. The filling_ flag holds back that recount while
 * rows are filled or ticked in bulk. ShowFileManager creates the dialog, runs it modally and
 * deletes it.
 */
#include "shell/start/F_Spravce.h"

#include "platform/Cp1250.h"
#include "platform/Cursor.h"
#include "platform/Errors.h"
#include "platform/Help.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "platform/SysInfo.h"
#include "platform/Table.h"
#include "platform/WindowPlacement.h"
#include "shell/dialogs/DialogSupport.h"
#include "shell/start/FileCopy.h"
#include "shell/start/Inforamce.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace
{
// Shown both when the free space is too small before the copy and when a copy step hits a full
// disk.
const QString LowDiskSpaceText = QStringLiteral("Málo místa na disku - nelze pokračovat v kopírování !!! ");
} // namespace

// Built under the hourglass; if loading the list throws, the cursor is reset before the exception
// goes on to the caller.
TSpravce::TSpravce(QWidget* parent)
    : QDialog(parent)
{
    SetScreenCursor(crHourGlass);
    const QString caption = QStringLiteral("Správce souborů programu Kvelor pro Win95");
    setWindowTitle(caption);
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint);
    setSizeGripEnabled(true);

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    MSOfficeCaption1 = new TMSOfficeCaption(this);
    MSOfficeCaption1->setCaption(caption);
    MSOfficeCaption1->setColour(LauncherCaptionColour);
    v->addWidget(MSOfficeCaption1);

    auto* body = new QHBoxLayout;
    body->setContentsMargins(8, 8, 8, 8);
    v->addLayout(body, 1);
    RxCheckListBox1 = new QListWidget(this);
    // Rows can only be dragged out; a drop on the directory list starts the copy of the ticked
    // files.
    RxCheckListBox1->setDragEnabled(true);
    RxCheckListBox1->setDragDropMode(QAbstractItemView::DragOnly);
    RxCheckListBox1->setMinimumWidth(170);
    body->addWidget(RxCheckListBox1);

    auto* right = new QVBoxLayout;
    body->addLayout(right, 1);
    right->addWidget(new QLabel(QStringLiteral("Popis aktuálního souboru:"), this));
    Edit1 = new QLineEdit(this);
    Edit1->setReadOnly(true);
    right->addWidget(Edit1);
    auto* sizeRow = new QHBoxLayout;
    Label4 = new QLabel(QStringLiteral("blok"), this);
    Label4->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    // Shown by RxCheckListBox1Click for entries that may not be deleted.
    Label4->hide();
    Label3 = new QLabel(QStringLiteral("Velikost:"), this);
    Label3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    sizeRow->addWidget(Label4);
    sizeRow->addWidget(Label3, 1);
    right->addLayout(sizeRow);

    // The copy's progress takes the place of the marks while it runs, so the window keeps its size.
    marksOrProgress_ = new QStackedWidget(this);
    // The marks group is the stack's first page, which showProgress(false) brings back as
    // widget(0).
    auto* marks = new QGroupBox(QStringLiteral("  Označení souborů  "), marksOrProgress_);
    auto* mg = new QGridLayout(marks);
    CheckBox2 = new QCheckBox(QStringLiteral("hra Šťastných 10"), marks);
    CheckBox4 = new QCheckBox(QStringLiteral("hra Sportka"), marks);
    CheckBox3 = new QCheckBox(QStringLiteral("hra 5 ze 40"), marks);
    CheckBox5 = new QCheckBox(QStringLiteral("Společné soubory"), marks);
    CheckBox1 = new QCheckBox(QStringLiteral("Záloha důležitých souborů"), marks);
    for (auto* c : { CheckBox2, CheckBox4, CheckBox3 })
        SetHint(c, QStringLiteral("Všechny soubory této hry"));
    SetHint(CheckBox1, QStringLiteral("Výběr důležitých suborů (data, sázky, hráči, rozpisy)"));
    mg->addWidget(CheckBox2, 0, 0);
    mg->addWidget(CheckBox4, 1, 0);
    mg->addWidget(CheckBox3, 2, 0);
    mg->addWidget(CheckBox5, 0, 1);
    mg->addWidget(CheckBox1, 1, 1);
    Label5 = new QLabel(marks);
    mg->addWidget(Label5, 3, 0, 1, 2);
    marksOrProgress_->addWidget(marks);
    right->addWidget(marksOrProgress_);

    auto* target = new QGroupBox(QStringLiteral("  Cílový adresář pro kopírování  "), this);
    auto* tv = new QVBoxLayout(target);
    DriveComboBox1 = new TDriveComboBox(target);
    DirectoryListBox1 = new TDirectoryListBox(target);
    SetHint(DirectoryListBox1, QStringLiteral("Pravé tlačítko myši = vytvoření adresáře"));
    // The filter turns a right-button press on the directory list into NewFolder.
    DirectoryListBox1->viewport()->installEventFilter(this);
    // Only drops coming from the file list are taken, and they copy every ticked row, not just the
    // dragged one; a drop from any other source returns false and is not taken.
    DirectoryListBox1->DropHandler = [this](QDropEvent* e) {
        if (e->source() != RxCheckListBox1)
            return false;
        CopySelectedFiles();
        return true;
    };
    // The drive combo starts on the drive of the directory list's folder.
    DriveComboBox1->SelectDriveOf(DirectoryListBox1->Directory());
    tv->addWidget(DriveComboBox1);
    tv->addWidget(DirectoryListBox1, 1);
    right->addWidget(target, 1);

    // The progress group is the stack's second page, in the same place as the marks.
    GroupBox2 = new QGroupBox(QStringLiteral("Průběh kopírování souborů"), marksOrProgress_);
    auto* pg = new QVBoxLayout(GroupBox2);
    Label7 = new QLabel(GroupBox2);
    Label8 = new QLabel(GroupBox2);
    Label9 = new QLabel(GroupBox2);
    // A long path is shortened in its middle, never widening the window.
    for (QLabel* path : { Label8, Label9 })
        path->setSizePolicy(QSizePolicy::Ignored, path->sizePolicy().verticalPolicy());
    Gauge1 = MakeGauge(GroupBox2);
    for (QWidget* w : { static_cast<QWidget*>(Label7), static_cast<QWidget*>(Label8), static_cast<QWidget*>(Label9),
             static_cast<QWidget*>(Gauge1) })
        pg->addWidget(w);
    marksOrProgress_->addWidget(GroupBox2);

    auto* buttons = new QHBoxLayout;
    Button3 = new QPushButton(QStringLiteral("&Kopírovat"), this);
    Button2 = new QPushButton(QStringLiteral("&Smazat"), this);
    Button1 = new QPushButton(QStringLiteral("&Opustit"), this);
    buttons->addStretch();
    buttons->addWidget(Button3);
    buttons->addWidget(Button2);
    buttons->addWidget(Button1);
    right->addLayout(buttons);

    // A selection, not the current row: the list makes its first row current, unselected, when it
    // takes the focus, and that is no choice of the user's.
    connect(RxCheckListBox1, &QListWidget::itemSelectionChanged, this, &TSpravce::RxCheckListBox1Click);
    // A check change fires itemChanged, and so does filling a row; filling_ keeps bulk changes
    // from recounting once per row.
    connect(RxCheckListBox1, &QListWidget::itemChanged, this, [this] {
        if (!filling_)
            ShowSelectionSummary();
    });
    // Groups 1 to 3 pick the files of one game by their game number, 4 picks game number 4 (the
    // common files), and 5 picks the backup set by file name.
    const std::pair<QCheckBox*, int> groups[]
        = { { CheckBox2, 1 }, { CheckBox4, 2 }, { CheckBox3, 3 }, { CheckBox5, 4 }, { CheckBox1, 5 } };
    for (const auto& [box, group] : groups)
        connect(box, &QCheckBox::clicked, this, [this, group = group](bool on) { SelectFilesByGroup(group, on); });
    connect(Button3, &QPushButton::clicked, this, &TSpravce::CopySelectedFiles);
    connect(Button2, &QPushButton::clicked, this, &TSpravce::DeleteSelectedFiles);
    connect(Button1, &QPushButton::clicked, this, &TSpravce::Button1Click);
    connect(DriveComboBox1, &QComboBox::activated, this, &TSpravce::DriveComboBox1Change);

    resize(640, 440);
    // Centring waits until the dialog is shown, when its frame size is known.
    if (parent)
        PlaceWhenShown(this, [parent](QWidget* shown) { CentreOn(shown, parent->frameGeometry()); });
    try {
        LoadProgramFileList();
    } catch (...) {
        SetScreenCursor(crDefault);
        throw;
    }
    // After the load nothing is ticked, so the recount leaves both buttons disabled.
    ShowSelectionSummary();
    RxCheckListBox1Click();
    Label5->setText(QStringLiteral("Vybráno: 0."));
    Label3->setText(QStringLiteral("Velikost: 0 b."));
    SetScreenCursor(crDefault);
}

TSpravce::~TSpravce()
{
    // The global pointer is cleared only when it points at this dialog.
    if (Spravce == this)
        Spravce = nullptr;
}

// Only the file name is compared, without letter case, against the running program's name.
bool TSpravce::isProgramItself(const ProgramFileEntry& e) const
{
    return e.name.compare(QFileInfo(QCoreApplication::applicationFilePath()).fileName(), Qt::CaseInsensitive) == 0;
}

QString TSpravce::sourcePath(const ProgramFileEntry& e) const
{
    // The program itself is copied from the path it runs from, not from the program folder.
    return isProgramItself(e) ? QCoreApplication::applicationFilePath() : ProgramFile(e.name);
}

void TSpravce::LoadProgramFileList()
{
    entries_.clear();
    filling_ = true;
    RxCheckListBox1->clear();
    // The whole list file is read and decoded before it is parsed into entries.
    const QString text = DecodeTextFile(ReadWholeFile(ProgramFile(ProgramFileListName)));
    entries_ = ParseProgramFileList(text);
    for (size_t k = 0; k < entries_.size(); ++k) {
        ProgramFileEntry& e = entries_[k];
        const QFileInfo fi(ProgramFile(e.name));
        // A file that is missing or cannot be read counts 0 bytes.
        e.size = fi.isFile() && fi.isReadable() ? fi.size() : 0;
        // The item shows the name; it keeps its entry's number (a list as wide as ours would show
        // a number written after the name).
        auto* item = new QListWidgetItem(e.name, RxCheckListBox1);
        // Entry k is stored as k + 1, so a missing or zero value never maps to entry 0;
        // EntryOfItem rejects both.
        item->setData(Qt::UserRole, static_cast<int>(k + 1));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsDragEnabled);
        item->setCheckState(Qt::Unchecked);
    }
    filling_ = false;
}

// Returns null for a row with no item, a non-numeric number, or a number outside
// 1..entries_.size(); the pointer is invalidated when LoadProgramFileList rebuilds entries_.
ProgramFileEntry* TSpravce::EntryOfItem(int row)
{
    const QListWidgetItem* item = RxCheckListBox1->item(row);
    if (!item)
        return nullptr;
    bool ok = false;
    const int k = item->data(Qt::UserRole).toInt(&ok);
    if (!ok || k < 1 || k > static_cast<int>(entries_.size()))
        return nullptr;
    return &entries_[static_cast<size_t>(k - 1)];
}

void TSpravce::RxCheckListBox1Click()
{
    const QList<QListWidgetItem*> selected = RxCheckListBox1->selectedItems();
    // With nothing selected, the entry of row 0 is described; an empty list clears the
    // description.
    ProgramFileEntry* e = EntryOfItem(selected.isEmpty() ? 0 : RxCheckListBox1->row(selected.first()));
    if (!e) {
        Edit1->clear();
        Label4->hide();
        return;
    }
    // Indexed by the entry's game number 1 to 4; any other number adds no suffix.
    static const char* const games[] = { "", " hra Šťastných 10.", " hra Sportka.", " hra 5 ze 40.", " všechny hry." };
    Edit1->setText(e->description + (e->game >= 1 && e->game <= 4 ? QString::fromUtf8(games[e->game]) : QString()));
    // A description longer than the edit is read from its start.
    Edit1->setCursorPosition(0);
    Label4->setVisible(!e->deletable);
    if (isProgramItself(*e)) {
        const QFileInfo fi(QCoreApplication::applicationFilePath());
        // The running program's size is read afresh; -1 when the file is not found.
        e->size = fi.exists() ? fi.size() : -1;
    }
    Label3->setText(QStringLiteral("Velikost: ") + QString::number(e->size) + QStringLiteral(" b."));
}

void TSpravce::ShowSelectionSummary()
{
    int count = 0;
    qint64 total = 0;
    for (int i = 0; i < RxCheckListBox1->count(); ++i) {
        if (RxCheckListBox1->item(i)->checkState() != Qt::Checked)
            continue;
        ProgramFileEntry* e = EntryOfItem(i);
        if (!e)
            continue;
        // The program's size is re-read on each recount, because its entry's stored size may be
        // stale.
        if (isProgramItself(*e))
            e->size = QFileInfo(QCoreApplication::applicationFilePath()).size();
        total += e->size;
        ++count;
    }
    Label5->setText(SelectionSummaryText(count, total));
    total_ = total;
    // The buttons stay disabled unless at least one ticked row maps to an entry.
    Button2->setEnabled(count > 0);
    Button3->setEnabled(count > 0);
}

void TSpravce::SelectFilesByGroup(int group, bool checked)
{
    filling_ = true;
    for (int i = 0; i < RxCheckListBox1->count(); ++i) {
        const ProgramFileEntry* e = EntryOfItem(i);
        if (!e)
            continue;
        const bool inGroup = group == 5 ? InBackupSet(e->name) : e->game == group;
        if (inGroup)
            RxCheckListBox1->item(i)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    }
    filling_ = false;
    ShowSelectionSummary();
}

void TSpravce::copyWithProgress(const QString& source, const QString& target)
{
    // Each path is shortened in its middle to its label's current width, with the full path as
    // tooltip. The width is right only because showProgress has laid out the progress page first.
    for (const auto& [label, path] : { std::pair { Label8, source }, std::pair { Label9, target } }) {
        label->setText(label->fontMetrics().elidedText(path, Qt::ElideMiddle, label->width()));
        label->setToolTip(path);
    }
    Label8->repaint();
    Label9->repaint();
    Gauge1->setValue(0);
    // The gauge counts bytes and is capped at INT_MAX; progress is clamped to the same cap, so a
    // larger file shows full before it is done.
    Gauge1->setMaximum(static_cast<int>(std::min<qint64>(QFileInfo(source).size(), INT_MAX)));
    CopyFileBlocks(source, target,
        [this](qint64 done, qint64) { Gauge1->setValue(static_cast<int>(std::min<qint64>(done, Gauge1->maximum()))); });
}

void TSpravce::showProgress(bool on)
{
    marksOrProgress_->setCurrentWidget(on ? static_cast<QWidget*>(GroupBox2) : marksOrProgress_->widget(0));
    // The labels take their widths now, before the paths are shortened to them.
    layout()->activate();
}

void TSpravce::CopySelectedFiles()
{
    const QString folder = DirectoryListBox1->Directory();
    // The target ends with a slash so that the entry's name can be appended.
    const QString target = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    // Any spelling of the program folder (letter case, links) is the program folder.
    if (SamePath(folder, ProgramFolder())) {
        MessageDlg(QStringLiteral("Nelze kopírovat do adresáře programu !!! "), MsgType::Error, mbOK);
        return;
    }
    // Where the free space cannot be learnt the copy goes ahead; a full disk then stops it below.
    const auto space = DriveSpace(folder);
    // Equal sizes are refused too: 10 MB ticked against exactly 10 MB free stops the copy.
    if (space && total_ >= space->available) {
        MessageDlg(LowDiskSpaceText, MsgType::Error, mbOK);
        return;
    }
    // Only ticked rows that map to an entry are copied, and their count is the one the user
    // confirms.
    std::vector<int> ticked;
    for (int i = 0; i < RxCheckListBox1->count(); ++i)
        if (RxCheckListBox1->item(i)->checkState() == Qt::Checked && EntryOfItem(i))
            ticked.push_back(i);
    if (MessageDlg(CopyConfirmationText(static_cast<int>(ticked.size()), target), MsgType::Confirmation, mbNo | mbOK)
        != mrOk)
        return;
    QStringList failed;
    bool diskFull = false;
    int number = 0;
    // The number advances for skipped rows too, so "file 3 of 5" keeps each file's place in the
    // ticked list. A source that is not a regular file is skipped without a report.
    for (int row : ticked) {
        ++number;
        const ProgramFileEntry* e = EntryOfItem(row);
        const QString source = sourcePath(*e);
        if (!QFileInfo(source).isFile())
            continue;
        SetScreenCursor(crHourGlass);
        showProgress(true);
        Label7->setText(QStringLiteral("Kopíruji soubor %1 z %2:").arg(number).arg(ticked.size()));
        // Lets the progress page and its labels paint before the copy blocks the loop.
        QCoreApplication::processEvents();
        try {
            // A table copied with a journal still to be played back would be copied half-written.
            SettleTable(source);
            copyWithProgress(source, target + e->name);
        } catch (const DiskFullError&) {
            diskFull = true;
        } catch (const std::exception& ex) {
            failed << ErrorText(ex);
        }
        showProgress(false);
        SetScreenCursor(crDefault);
        if (diskFull)
            break;
    }
    // A backup that silently missed a file would be trusted by the user; say what failed.
    QString report = diskFull ? LowDiskSpaceText : QString();
    if (!failed.isEmpty())
        report += (report.isEmpty() ? QString() : QStringLiteral("\n"))
            + QStringLiteral("Některé soubory se nepodařilo zkopírovat:\n") + failed.join(QLatin1Char('\n'));
    if (!report.isEmpty())
        MessageDlg(report, MsgType::Error, mbOK);
}

void TSpravce::DeleteSelectedFiles()
{
    // This count includes ticked rows that are skipped below (not deletable, the program itself,
    // no entry), and the final report sets deletions against it.
    int ticked = 0;
    for (int i = 0; i < RxCheckListBox1->count(); ++i)
        if (RxCheckListBox1->item(i)->checkState() == Qt::Checked)
            ++ticked;
    if (MessageDlg(DeleteConfirmationText(ticked), MsgType::Confirmation, mbNo | mbOK) != mrOk)
        return;
    int deleted = 0;
    QStringList kept;
    for (int i = 0; i < RxCheckListBox1->count(); ++i) {
        const ProgramFileEntry* e = EntryOfItem(i);
        if (!e || RxCheckListBox1->item(i)->checkState() != Qt::Checked || !e->deletable || isProgramItself(*e))
            continue;
        const QString path = ProgramFile(e->name);
        const QFileInfo fi(path);
        // A name with neither a file nor a dangling link is passed over and not reported as kept.
        if (!fi.exists() && !fi.isSymLink())
            continue; // nothing to delete
        // A folder or a link at the name stays (a link's target too), and the user learns why.
        if (const QString cause = RemoveOwnFile(path); cause.isEmpty())
            ++deleted;
        else
            kept << FileNotRemovedText.arg(e->name, cause);
    }
    if (kept.isEmpty())
        MessageDlg(DeleteReportText(deleted, ticked), MsgType::Information, mbOK);
    else
        MessageDlg(DeleteReportText(deleted, ticked) + QLatin1Char('\n') + kept.join(QLatin1Char('\n')),
            MsgType::Warning, mbOK);
    // Reloading clears every tick and re-reads every size, so the summary and description are
    // refreshed after it.
    LoadProgramFileList();
    ShowSelectionSummary();
    RxCheckListBox1Click();
}

void TSpravce::DriveComboBox1Change()
{
    const QString root = DriveComboBox1->Drive();
    // An empty drive or a drive root that does not exist beeps and leaves the directory unchanged.
    if (root.isEmpty() || !QDir(root).exists()) {
        Beep();
        return;
    }
    DirectoryListBox1->SetDirectory(root);
    SetHint(
        DriveComboBox1, QStringLiteral("Seriové číslo disku: ") + QString::number(TDriveComboBox::SerialNumber(root)));
}

void TSpravce::NewFolder()
{
    QString base = DirectoryListBox1->Directory();
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    // The current folder with a trailing slash is offered as the start of the name; cancelling
    // gives nothing.
    const auto name = InputQuery(QStringLiteral("Vytvoření nového adresáře:"), base);
    if (!name)
        return;
    const QString path = base + *name;
    // mkpath also makes missing parent folders.
    QDir().mkpath(path);
    // A blank name leaves the path equal to the existing base folder, so the blank test is what
    // reports it as a failure.
    if (name->trimmed().isEmpty() || !QFileInfo(path).isDir())
        MessageDlg(QStringLiteral("Nelze vytvořit adresář\"\n") + path, MsgType::Error, mbOK);
    DirectoryListBox1->Update();
}

void TSpravce::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F1) {
        ShowHelpContext(8);
        return;
    }
    QDialog::keyPressEvent(e);
}

bool TSpravce::eventFilter(QObject* o, QEvent* e)
{
    // A right-button press on the directory list's viewport opens the new-folder prompt and is
    // consumed.
    if (o == DirectoryListBox1->viewport() && e->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
        NewFolder();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void ShowFileManager(QWidget* parent)
{
    // A dialog left over from earlier is reused; the delete after the modal run clears Spravce
    // through the destructor.
    if (!Spravce)
        Spravce = new TSpravce(parent);
    RunModal(Spravce);
    delete Spravce;
    // Once the dialog is gone, the current directory is set back to the program folder.
    QDir::setCurrent(ProgramFolder());
}
