/*
 * A modal dialog imports stored systems of the open game from an exchange file. The user browses
 * drive, folder and file lists, which show only files with the game's exchange extension.
 * FileListBox1Change reads the chosen file's system names into a checkable list and records the
 * file in ListedFile. Ticking items updates the count label and enables the import button.
 * ImportTicked re-reads that same file and passes the ticked indices to ImportSystems, with a
 * callback that advances the gauge. Each run adds its stored count to Imported, which
 * ShowSystemsImport returns after it deletes the dialog.
 */
#include "shell/systems/F_ImpRoz.h"

#include "common/SystemsExchange.h"
#include "platform/Errors.h"
#include "platform/ProgramFolder.h"
#include "platform/Table.h"
#include "shell/start/SInit.h"
#include "shell/systems/F_ExpRoz.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

TImpRoz::TImpRoz(QWidget* parent)
    : GameDialog(parent)
{
    SetScreenCursor(crHourGlass);
    setWindowTitle(QStringLiteral("Import"));
    setSizeGripEnabled(true);
    HelpContext = 60;
    MSOfficeCaption1->setCaption(
        PerGame("Import rozpisů hra Šťasných 10", "Import rozpisů hra Sportka", "Import rozpisů hra 5 ze 40"));
    // With no game open, Šťastných 10 is assumed, so the extension and the file filter still have
    // a value. FileListBox1Change uses the same fallback.
    const GameId g = OpenGame() == GameId::None ? GameId::St10 : OpenGame();
    Extension = ExchangeExtension(g);

    auto* main = new QHBoxLayout(Body);
    auto* path = new QGroupBox(QStringLiteral("Nastavení cesty"), Body);
    auto* pv = new QVBoxLayout(path);
    DriveComboBox1 = new TDriveComboBox(path);
    DirectoryListBox1 = new TDirectoryListBox(path);
    FileListBox1 = new TFileListBox(path);
    FileListBox1->SetExtension(Extension);
    // The file list starts in the directory list's folder. Later folder changes reach it through
    // the DirectoryChanged connection below.
    FileListBox1->SetDirectory(DirectoryListBox1->Directory());
    FileListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    // The filter lets the Delete key on the file list delete the chosen file (see eventFilter).
    FileListBox1->installEventFilter(this);
    PopupMenu1 = new QMenu(this);
    PopupMenu1->addAction(QStringLiteral("Smazat soubor"), this, &TImpRoz::DeleteChosenFile);
    DriveComboBox1->SelectDriveOf(DirectoryListBox1->Directory());
    pv->addWidget(DriveComboBox1);
    pv->addWidget(DirectoryListBox1, 1);
    pv->addWidget(FileListBox1, 1);
    main->addWidget(path, 1);

    auto* right = new QVBoxLayout;
    RxCheckListBox1 = new QListWidget(Body);
    right->addWidget(RxCheckListBox1, 1);
    auto* counts = new QHBoxLayout;
    CheckBox1 = new QCheckBox(QStringLiteral("&Vše"), Body);
    Label2 = new QLabel(QStringLiteral("Celkem vybráno: 0"), Body);
    counts->addWidget(CheckBox1);
    counts->addWidget(Label2, 1);
    right->addLayout(counts);
    CheckBox2 = new QCheckBox(QStringLiteral("Povolit schodné názvy rozpisů (nepovolení = dotaz na název)"), Body);
    // The flag goes unchanged to ImportSystems.
    CheckBox2->setChecked(true);
    right->addWidget(CheckBox2);
    auto* link = new QHBoxLayout;
    link->addWidget(new QLabel(QStringLiteral("Podívejte se na:"), Body));
    // With no Settings loaded, the link label gets empty text.
    RxLabel1 = new TLinkLabel(Settings ? Settings->StrR : QString(), Body);
    link->addWidget(RxLabel1, 1);
    right->addLayout(link);
    Panel1 = new QWidget(Body);
    auto* pl = new QVBoxLayout(Panel1);
    Label3 = new QLabel(Panel1);
    Gauge1 = MakeGauge(Panel1);
    pl->addWidget(Label3);
    pl->addWidget(Gauge1);
    // The progress panel is shown only while ImportTicked runs.
    Panel1->hide();
    right->addWidget(Panel1);
    auto* buttons = new QHBoxLayout;
    Button2 = new QPushButton(QStringLiteral("&Import vybraných rozpisů"), Body);
    // The import button stays disabled until RxCheckListBox1ClickCheck counts at least one ticked
    // item.
    Button2->setEnabled(false);
    Button1 = new QPushButton(QStringLiteral("&Opustit"), Body);
    buttons->addStretch();
    buttons->addWidget(Button2);
    buttons->addWidget(Button1);
    right->addLayout(buttons);
    main->addLayout(right, 1);

    connect(DriveComboBox1, &QComboBox::activated, this, [this] {
        // An empty drive text leaves the directory as it is.
        if (!DriveComboBox1->Drive().isEmpty())
            DirectoryListBox1->SetDirectory(DriveComboBox1->Drive());
    });
    connect(DirectoryListBox1, &TDirectoryListBox::DirectoryChanged, FileListBox1, &TFileListBox::SetDirectory);
    // Any change of the chosen row rebuilds the name list from that file.
    connect(FileListBox1, &QListWidget::currentRowChanged, this, [this] { FileListBox1Change(); });
    connect(FileListBox1, &QWidget::customContextMenuRequested, this,
        [this](const QPoint& p) { PopupMenu1->popup(FileListBox1->mapToGlobal(p)); });
    // itemChanged fires for every check-state change. The list is therefore filled and cleared
    // under a QSignalBlocker, so building it does not recount once per item.
    connect(RxCheckListBox1, &QListWidget::itemChanged, this, &TImpRoz::RxCheckListBox1ClickCheck);
    connect(CheckBox1, &QCheckBox::clicked, this, &TImpRoz::CheckBox1Click);
    connect(Button2, &QPushButton::clicked, this, [this] { ImportTicked(); });
    // reject goes through done, so the cleanup there runs on every way out.
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
    resize(640, 420);
    CentreOverGame(this);
    SetScreenCursor(crDefault);
}

TImpRoz::~TImpRoz()
{
    // The global is cleared only if it still points at this dialog.
    if (ImpRoz == this)
        ImpRoz = nullptr;
}

void TImpRoz::done(int r)
{
    // The work table of older versions is removed, and the program folder is current again.
    RemoveOwnFile(ProgramFile(QStringLiteral("ExpRoz.db")));
    RemoveOwnFile(ProgramFile(QStringLiteral("ExpRoz.mb")));
    QDir::setCurrent(ProgramFolder());
    GameDialog::done(r);
}

void TImpRoz::FileListBox1Change()
{
    {
        // The blocker is scoped to the clear, so removing items sends no itemChanged. The count is
        // refreshed explicitly a few lines below.
        const QSignalBlocker block(RxCheckListBox1);
        RxCheckListBox1->clear();
    }
    // The listed state is reset before the extension check. A non-exchange file or a damaged file
    // therefore leaves ListedFile empty, and ImportTicked then returns 0.
    ListedFile.clear();
    Names = {};
    const QString file = FileListBox1->FileName();
    if (!HasExchangeExtension(OpenGame() == GameId::None ? GameId::St10 : OpenGame(), file))
        return;
    SetScreenCursor(crHourGlass);
    // The list is empty at this point, so the recount shows "0" and disables the import button.
    CheckBox1->setChecked(false);
    RxCheckListBox1ClickCheck();
    try {
        Names = ReadExchangeNames(file);
    } catch (const ExchangeFileError& e) {
        SetScreenCursor(crDefault);
        MessageDlg(e.text(), MsgType::Error, mbOK);
        return; // nothing of a damaged file is listed
    }
    // This blocker lasts to the end of the function, so setting the initial Unchecked state on the
    // new items emits nothing.
    const QSignalBlocker block(RxCheckListBox1);
    for (const QString& n : Names.names) {
        auto* item = new QListWidgetItem(n, RxCheckListBox1);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    // ListedFile is set only after every name is listed. ImportTicked reads this path again rather
    // than the file list's current selection.
    ListedFile = file;
    SetScreenCursor(crDefault);
}

void TImpRoz::RxCheckListBox1ClickCheck()
{
    // For example, 3 ticked items give "Celkem vybráno: 3" and an enabled import button.
    const int n = TickedItems(RxCheckListBox1);
    Label2->setText(QStringLiteral("Celkem vybráno: ") + QString::number(n));
    // repaint draws the new count at once, not at the next event-loop pass.
    Label2->repaint();
    Button2->setEnabled(n > 0);
}

void TImpRoz::CheckBox1Click()
{
    // The count is refreshed afterwards, whatever TickAll itself signals.
    TickAll(RxCheckListBox1, CheckBox1->isChecked());
    RxCheckListBox1ClickCheck();
}

void TImpRoz::DeleteChosenFile()
{
    const QString file = FileListBox1->FileName();
    if (file.isEmpty())
        return;
    if (MessageDlg(QStringLiteral("Opravdu smazat soubor ") + QDir::toNativeSeparators(file) + QStringLiteral(" ?"),
            MsgType::Confirmation, mbYesNo)
        != mrYes)
        return;
    // RemoveOwnFile returns an empty text on success. Any other text is the cause and is shown in
    // the error box.
    if (const QString cause = RemoveOwnFile(file); !cause.isEmpty())
        MessageDlg(FileNotRemovedText.arg(QDir::toNativeSeparators(file), cause), MsgType::Error, mbOK);
    // After the list refreshes, the names are re-listed for whatever file is now chosen. If no
    // exchange file is chosen, nothing is listed.
    FileListBox1->Update();
    FileListBox1Change();
}

int TImpRoz::ImportTicked()
{
    TTable* systems = OpenGameDataSets().Rozpis;
    // Without an open, active systems table, or with no file listed, nothing is shown and 0 is
    // returned.
    if (!systems || !systems->Active() || ListedFile.isEmpty())
        return 0;
    std::vector<ExchangeSystem> file;
    try {
        // The whole file is read again with the open game, so the systems match the names listed
        // earlier.
        file = ReadExchangeFile(ListedFile, OpenGame());
    } catch (const KvelorError& e) {
        MessageDlg(e.text(), MsgType::Error, mbOK);
        return 0;
    }
    std::vector<int> chosen;
    // Row indices follow the order of the names in the file, so ImportSystems receives positions
    // into the same sequence.
    for (int i = 0; i < RxCheckListBox1->count(); ++i)
        if (RxCheckListBox1->item(i)->checkState() == Qt::Checked)
            chosen.push_back(i);
    Panel1->show();
    Label3->setText(QStringLiteral("Import rozpisů ..."));
    // The gauge runs from 0 to the number ticked. For example, 4 ticked items give a maximum of 4.
    Gauge1->setMaximum(static_cast<int>(chosen.size()));
    Gauge1->setValue(0);
    // Pending events are processed so the panel is painted before the import blocks the loop.
    QCoreApplication::processEvents();
    int added = 0;
    try {
        // The gauge moves only when the callback is called. The callback returns the InputQuery
        // answer, which ImportSystems uses as the new name.
        added = ImportSystems(*systems, file, chosen, CheckBox2->isChecked(), [this](const QString& name) {
            Gauge1->setValue(Gauge1->value() + 1);
            return InputQuery(QStringLiteral("Import rozpisů"),
                QStringLiteral("Rozpis %1 již v databázi je. Zadejte nový název:").arg(name), name);
        });
    } catch (const std::exception& e) {
        // Any failure of the run (a table that cannot be written included) ends it with its box.
        Panel1->hide();
        MessageDlg(ErrorText(e), MsgType::Error, mbOK);
        return 0;
    }
    // The gauge is filled at the end however many callback calls there were.
    Gauge1->setValue(Gauge1->maximum());
    Panel1->hide();
    // Imported adds up across several imports made while the dialog stays open.
    Imported += added;
    MessageDlg(QStringLiteral("Počet importovaných rozpisů: %1").arg(added), MsgType::Information, mbOK);
    return added;
}

bool TImpRoz::eventFilter(QObject* o, QEvent* e)
{
    // Only Delete on the file list is consumed. Every other event goes to the base filter.
    if (o == FileListBox1 && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
        DeleteChosenFile();
        return true;
    }
    return GameDialog::eventFilter(o, e);
}

int ShowSystemsImport()
{
    SetScreenCursor(crHourGlass);
    GameWindow* gw = OpenGameWindow();
    // An existing dialog held in ImpRoz is reused rather than built again.
    if (!ImpRoz)
        ImpRoz = new TImpRoz(gw ? gw->Window() : nullptr);
    SetScreenCursor(crDefault);
    RunModal(ImpRoz);
    // The count is read before the delete. The destructor then resets ImpRoz, so the next call
    // builds a fresh dialog.
    const int added = ImpRoz->Imported;
    delete ImpRoz;
    return added;
}
