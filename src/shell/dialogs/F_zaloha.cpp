/*
 * Picks a source of draw files (the first or second removable medium, or a folder) and imports
 * those files into the open game's draw table. Button2Click resolves the folder through
 * SourceFolder, saves the choice in Settings, lists the files, and runs the import with an
 * ImportProgress that drives Label2 and Gauge1. When draws were added, it marks the game's cache
 * stale and runs the game window's data check on the same gauge. The result appears as a count
 * line, a list of disagreeing, refused and unrecognised lines, and a summary box. ShowDrawImport
 * disables the table's controls while the modal dialog is open.
 */
#include "shell/dialogs/F_zaloha.h"

#include "platform/Errors.h"
#include "platform/ProgramFolder.h"
#include "platform/Table.h"
#include "shell/dialogs/FolderControls.h"
#include "shell/game/PeriodFilter.h"
#include "shell/start/SInit.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QVBoxLayout>

namespace
{
// Progress of an import on the dialog's status label and gauge.
const QString DataCheckActivityText = QStringLiteral("Kontrola dat ...");

// Adapts the import's progress calls to the dialog's status label and gauge.
class ImportProgress : public Progress
{
public:
    ImportProgress(QLabel* label, QProgressBar* gauge)
        : label_(label)
        , gauge_(gauge)
    {
    }
    void setActivity(const QString& t) override
    {
        label_->setText(t);
        // Paints at once, because the import holds the event loop while it runs.
        label_->repaint();
    }
    // A maximum of 0 with a minimum of 0 would turn the QProgressBar into a busy indicator, so the
    // maximum is kept at least 1.
    void setMaximum(int m) override { gauge_->setMaximum(std::max(1, m)); }
    void setPosition(int p) override
    {
        // QProgressBar ignores a value outside its range, so the position is capped at the
        // maximum.
        gauge_->setValue(std::min(p, gauge_->maximum()));
        // Events are handled at positions 0, 200, 400 and so on. User input is excluded, so the
        // window repaints but clicks and keys are not processed mid-import.
        if (p % 200 == 0)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    void processMessages() override { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

private:
    QLabel* label_;
    QProgressBar* gauge_;
};
} // namespace

TImport::TImport(QWidget* parent)
    : GameDialog(parent)
{
    // The hourglass covers the construction and is reset at its end.
    SetScreenCursor(crHourGlass);
    HelpContext = 15;
    MSOfficeCaption1->setCaption(PerGame("Import dat do programu hra Šťastných 10",
        "Import dat do programu hra Sportka", "Import dat do programu hra 5 ze 40"));
    setWindowTitle(MSOfficeCaption1->caption());
    auto* g = new QGridLayout(Body);
    RadioButton1 = new QRadioButton(QStringLiteral("Mechanika A"), Body);
    RadioButton2 = new QRadioButton(QStringLiteral("Mechanika B"), Body);
    RadioButton3 = new QRadioButton(QStringLiteral("Adresář"), Body);
    // The instruction heads the dialog and the link, summary line and gauge keep to its foot:
    // the summary box of an import, shown over the middle of the dialog, hides neither.
    Label1 = new QLabel(Body);
    g->addWidget(Label1, 0, 0, 1, 3);
    g->addWidget(RadioButton1, 1, 0);
    g->addWidget(RadioButton2, 2, 0);
    g->addWidget(RadioButton3, 3, 0);
    DirectoryEdit1 = new QLineEdit(Body);
    DirectoryEdit1->setReadOnly(true);
    DirectoryButton = new QToolButton(Body);
    DirectoryButton->setText(QStringLiteral("..."));
    g->addWidget(DirectoryEdit1, 3, 1);
    g->addWidget(DirectoryButton, 3, 2);
    // The expanding spacer in row 4 takes the spare height, which pushes rows 5 to 9 to the foot.
    g->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 4, 0);
    g->addWidget(new QLabel(QStringLiteral("Aktuální tažená čísla naleznete na:"), Body), 5, 0);
    RxLabel1 = new TLinkLabel(Settings ? Settings->StrC : QString(), Body);
    g->addWidget(RxLabel1, 5, 1, 1, 2);
    Label2 = new QLabel(Body);
    Gauge1 = MakeGauge(Body);
    ListBox1 = new TListPozice(Body);
    g->addWidget(ListBox1, 6, 0, 1, 3);
    g->addWidget(Label2, 7, 0, 1, 3);
    g->addWidget(Gauge1, 8, 0, 1, 3);
    // The status line, gauge and report stay hidden until an import runs.
    for (QWidget* w : { static_cast<QWidget*>(Label2), static_cast<QWidget*>(Gauge1), static_cast<QWidget*>(ListBox1) })
        w->hide();
    auto* buttons = new QHBoxLayout;
    Button2 = new QPushButton(QStringLiteral("&Spustit import dat"), Body);
    Button1 = new QPushButton(QStringLiteral("&Opustit"), Body);
    buttons->addStretch();
    buttons->addWidget(Button2);
    buttons->addWidget(Button1);
    g->addLayout(buttons, 9, 0, 1, 3);

    connect(RadioButton1, &QRadioButton::clicked, this, [this] { RadioButtonClick(1); });
    connect(RadioButton2, &QRadioButton::clicked, this, [this] { RadioButtonClick(2); });
    connect(RadioButton3, &QRadioButton::clicked, this, [this] { RadioButtonClick(3); });
    connect(DirectoryButton, &QToolButton::clicked, this, &TImport::ChooseDirectory);
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);

    // Without Settings the folder is chosen. Any stored value other than 1 or 2 also selects the
    // folder.
    const int vyber = Settings ? Settings->Vyber : 3;
    if (vyber == 3 && Settings)
        DirectoryEdit1->setText(Settings->Adresar);
    RadioButtonClick(vyber == 1 || vyber == 2 ? vyber : 3);
    resize(460, 300);
    CentreOverGame(this);
    SetScreenCursor(crDefault);
}

TImport::~TImport()
{
    if (Import == this)
        Import = nullptr;
}

void TImport::done(int r)
{
    // Every close, accepted or rejected, makes the program folder the current directory again.
    QDir::setCurrent(ProgramFolder());
    GameDialog::done(r);
}

void TImport::RadioButtonClick(int which)
{
    // Only the chosen button is bold. which must be 1..3, because it indexes radios[which - 1].
    QRadioButton* const radios[] = { RadioButton1, RadioButton2, RadioButton3 };
    for (int i = 0; i < 3; ++i) {
        QFont f = radios[i]->font();
        f.setBold(i + 1 == which);
        radios[i]->setFont(f);
    }
    // Checked explicitly because the constructor calls this without a click.
    radios[which - 1]->setChecked(true);
    Label1->setText(which == 3 ? QStringLiteral("Vyberte adresář a stiskněte tlačítko")
                               : QStringLiteral("Vyberte označení mechaniky a stiskněte tlačítko"));
    // The folder edit and its button work only for the folder choice.
    DirectoryEdit1->setEnabled(which == 3);
    DirectoryButton->setEnabled(which == 3);
}

void TImport::ChooseDirectory()
{
    const QString dir = CurrentPrompter().directory(QStringLiteral("Adresář"), DirectoryEdit1->text());
    // An empty result leaves the edit as it was. The path is shown with native separators and
    // converted back when read.
    if (!dir.isEmpty())
        DirectoryEdit1->setText(QDir::toNativeSeparators(dir));
}

QString TImport::SourceFolder()
{
    if (RadioButton3->isChecked()) {
        const QString dir = QDir::fromNativeSeparators(DirectoryEdit1->text().trimmed());
        if (dir.isEmpty() || !QDir(dir).exists()) {
            MessageDlg(QStringLiteral("Zvolený adresář neexistuje !!!"), MsgType::Error, mbOK);
            return {};
        }
        return dir;
    }
    // RadioButton1 takes the first root of the sorted removable media and RadioButton2 the second.
    // With only one medium mounted, drive B is reported as not ready.
    const int drive = RadioButton1->isChecked() ? 0 : 1;
    const QStringList roots = RemovableMediaRoots();
    if (drive >= roots.size()) {
        MessageDlg(
            QStringLiteral("Mechanika %1 není připravena !!!").arg(drive == 0 ? QLatin1Char('A') : QLatin1Char('B')),
            MsgType::Error, mbOK);
        return {};
    }
    return roots[drive];
}

std::optional<DrawImportReport> TImport::Button2Click()
{
    const GameId g = OpenGame();
    TTable* data = OpenGameDataSets().Data;
    const QString folder = SourceFolder();
    if (folder.isEmpty())
        return std::nullopt;
    // The choice is saved before the files are listed, so a source without draw files is still
    // remembered.
    if (Settings) {
        Settings->Vyber = RadioButton1->isChecked() ? 1 : RadioButton2->isChecked() ? 2 : 3;
        if (RadioButton3->isChecked())
            Settings->Adresar = DirectoryEdit1->text();
    }
    const QStringList files = DrawFilesIn(folder);
    if (files.isEmpty()) {
        MessageDlg(
            QStringLiteral("Ve zvoleném zdroji nejsou žádné soubory s taženými čísly !!!"), MsgType::Warning, mbOK);
        return std::nullopt;
    }
    // The table is checked after the file listing, so "no files" is reported before "table not
    // open".
    if (!data || !data->Active() || g == GameId::None) {
        MessageDlg(QStringLiteral("Tabulka tažených čísel není otevřena !!!"), MsgType::Error, mbOK);
        return std::nullopt;
    }
    Label2->show();
    Gauge1->show();
    ListBox1->clear();
    // The previous report is cleared and hidden while the new import runs.
    ListBox1->hide();
    SetScreenCursor(crHourGlass);
    ImportProgress progress(Label2, Gauge1);
    DrawImportReport report;
    try {
        report = ImportDrawFiles(g, *data, files, progress);
    } catch (const std::exception& e) {
        // The cursor is restored and the exception's text is appended to the failure message. No
        // report is returned.
        SetScreenCursor(crDefault);
        Label2->setText(QStringLiteral("Import dat se nezdařil, žádná data nebyla uložena."));
        MessageDlg(QStringLiteral("Import dat se nezdařil, žádná data nebyla uložena.\r") + ErrorText(e),
            MsgType::Error, mbOK);
        return std::nullopt;
    }
    SetScreenCursor(crDefault);
    // Only an import that added draws marks the game's cached data stale.
    if (report.added > 0 && Settings)
        DrawCacheStale(*Settings, g) = 1;
    // New draws are checked at once, on this dialog's gauge and without the question.
    if (report.added > 0)
        if (GameWindow* w = OpenGameWindow()) {
            // Relabels the status line so the check reports under its own activity text.
            progress.setActivity(DataCheckActivityText);
            w->RunDataCheck(&progress);
        }
    // For example, "Přidáno tahů: 3, již uloženo: 12", with the disagreeing count appended only
    // when there is one.
    QString counts = QStringLiteral("Přidáno tahů: %1, již uloženo: %2").arg(report.added).arg(report.alreadyStored);
    if (!report.disagreeing.empty())
        counts += QStringLiteral(", nesouhlasí s uloženými: %1").arg(report.disagreeing.size());
    Label2->setText(counts);
    for (const QString& line : DisagreementLines(report))
        ListBox1->addItem(QStringLiteral("Nesouhlasí s uloženými: %1").arg(line));
    ListBox1->addItems(report.refused);
    ListBox1->addItems(UnrecognisedLines(report));
    // The list is shown only when the report has lines for it.
    ListBox1->setVisible(ListBox1->count() > 0);
    MessageDlg(DrawImportSummary(report), MsgType::Information, mbOK);
    return report;
}

void ShowDrawImport()
{
    TTable* data = OpenGameDataSets().Data;
    // The table may be missing, so controls are disabled and re-enabled only when it exists,
    // around the whole modal session.
    if (data)
        data->DisableControls();
    GameWindow* gw = OpenGameWindow();
    ShowModalForm(Import, gw ? gw->Window() : nullptr);
    if (data)
        data->EnableControls();
}
