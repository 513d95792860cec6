/*
 * Builds and runs the dialog that exports chosen stored systems of the open game.
 * ShowSystemsExport asks SystemsToExport whether the game's systems table holds records.
 * RunSystemsExport then reuses or creates the global exproz dialog, fills its check list with the
 * sorted record names, runs it modally and frees it. Ticking updates the count and the export
 * button, and Button2Click passes the ticked row ids and the chosen path to ExportSystems.
 */
#include "shell/systems/F_ExpRoz.h"

#include "common/SystemsExchange.h"
#include "platform/CzechOrder.h"
#include "platform/Errors.h"
#include "platform/ProgramFolder.h"
#include "platform/Table.h"
#include "shell/start/SInit.h"

#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <vector>

int TickedItems(const QListWidget* list)
{
    int n = 0;
    for (int i = 0; i < list->count(); ++i)
        n += list->item(i)->checkState() == Qt::Checked;
    return n;
}

int TickAll(QListWidget* list, bool on)
{
    // Without the blocker, itemChanged would fire once per item; callers update the count
    // themselves afterwards.
    const QSignalBlocker block(list);
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    return TickedItems(list);
}

Texproz::Texproz(QWidget* parent)
    : GameDialog(parent)
{
    SetScreenCursor(crHourGlass);
    HelpContext = 61;
    MSOfficeCaption1->setCaption(
        PerGame("Export rozpisů hra Šťasných 10", "Export rozpisů hra Sportka", "Export rozpisů hra 5 ze 40"));
    setWindowTitle(MSOfficeCaption1->caption());
    auto* v = new QVBoxLayout(Body);
    RxCheckListBox1 = new QListWidget(Body);
    v->addWidget(RxCheckListBox1, 1);
    auto* h = new QHBoxLayout;
    CheckBox1 = new QCheckBox(QStringLiteral("&Vše"), Body);
    Label2 = new QLabel(QStringLiteral("Celkem vybráno: 0"), Body);
    h->addWidget(CheckBox1);
    h->addWidget(Label2, 1);
    v->addLayout(h);
    auto* link = new QHBoxLayout;
    link->addWidget(new QLabel(QStringLiteral("Podívejte se na:"), Body));
    // With no Settings, the link label starts empty.
    RxLabel1 = new TLinkLabel(Settings ? Settings->StrR : QString(), Body);
    link->addWidget(RxLabel1, 1);
    v->addLayout(link);
    auto* buttons = new QHBoxLayout;
    Button2 = new QPushButton(QStringLiteral("&Export vybraných rozpisů"), Body);
    Button2->setEnabled(false);
    Button1 = new QPushButton(QStringLiteral("&Opustit"), Body);
    buttons->addStretch();
    buttons->addWidget(Button2);
    buttons->addWidget(Button1);
    v->addLayout(buttons);
    connect(RxCheckListBox1, &QListWidget::itemChanged, this, &Texproz::RxCheckListBox1ClickCheck);
    connect(CheckBox1, &QCheckBox::clicked, this, &Texproz::CheckBox1Click);
    connect(Button2, &QPushButton::clicked, this, &Texproz::Button2Click);
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);

    const GameId g = OpenGame();
    SaveDialog1.filter = PerGame("Rozpisy hry Šťastných 10 (*.ERT)|*.ert", "Rozpisy hry Sportka (*.ERS)|*.ers",
        "Rozpisy hry 5 ze 40 (*.ERZ)|*.erz");
    // mid(1) drops the extension's first character. When no game is open, the extension of
    // Šťastných 10 is used.
    SaveDialog1.defaultExt = ExchangeExtension(g == GameId::None ? GameId::St10 : g).mid(1);
    SaveDialog1.overwritePrompt = true;
    resize(420, 400);
    CentreOverGame(this);
    SetScreenCursor(crDefault);
}

Texproz::~Texproz()
{
    // Clearing the global lets the next RunSystemsExport build a new dialog.
    if (exproz == this)
        exproz = nullptr;
    QDir::setCurrent(ProgramFolder());
}

int Texproz::TickedCount() const
{
    return TickedItems(RxCheckListBox1);
}

void FillExportSystemList(Texproz* form, TTable* systems)
{
    form->Systems = systems;
    struct Entry {
        QString name;
        qint64 rowid;
    };
    std::vector<Entry> entries;
    // Each record's name and row id are taken in table order, and the table is then returned to
    // its first record.
    for (systems->First(); !systems->Eof(); systems->Next())
        entries.push_back({ systems->FieldByName(QStringLiteral("Nazev")).AsString(), systems->GetBookmark().rowid });
    systems->First();
    // The names in alphabetical order; an item shows its name only and keeps its record's identity.
    std::stable_sort(
        entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return CzechLess(a.name, b.name); });
    // Blocked so that filling the list does not run RxCheckListBox1ClickCheck per item.
    const QSignalBlocker block(form->RxCheckListBox1);
    form->RxCheckListBox1->clear();
    for (const Entry& e : entries) {
        auto* item = new QListWidgetItem(e.name);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        // Button2Click reads this row id back, so the item's list position never has to match a
        // table position.
        item->setData(Qt::UserRole, e.rowid);
        form->RxCheckListBox1->addItem(item);
    }
}

void Texproz::RxCheckListBox1ClickCheck()
{
    const int n = TickedCount();
    Label2->setText(QStringLiteral("Celkem vybráno: ") + QString::number(n));
    // Export is possible only with at least one ticked system.
    Button2->setEnabled(n > 0);
}

void Texproz::CheckBox1Click()
{
    TickAll(RxCheckListBox1, CheckBox1->isChecked());
    RxCheckListBox1ClickCheck();
}

void Texproz::Button2Click()
{
    // Systems stays null until FillExportSystemList has run.
    if (!Systems)
        return;
    SaveDialog1.fileName.clear();
    SaveDialog1.directory = UserFolder();
    const QString path = CurrentPrompter().saveFileName(SaveDialog1);
    // A cancelled save dialog returns an empty path, and nothing is exported.
    if (path.isEmpty())
        return;
    std::vector<qint64> rowids;
    for (int i = 0; i < RxCheckListBox1->count(); ++i)
        if (RxCheckListBox1->item(i)->checkState() == Qt::Checked)
            rowids.push_back(RxCheckListBox1->item(i)->data(Qt::UserRole).toLongLong());
    SetScreenCursor(crHourGlass);
    try {
        ExportSystems(OpenGame(), *Systems, rowids, path);
    } catch (const std::exception& e) {
        SetScreenCursor(crDefault);
        MessageDlg(ErrorText(e), MsgType::Error, mbOK);
        return;
    }
    SetScreenCursor(crDefault);
    MessageDlg(QStringLiteral("Vybrané rozpisy (%1) byly uloženy do souboru %2").arg(rowids.size()).arg(path),
        MsgType::Information, mbOK);
}

TTable* SystemsToExport()
{
    TTable* systems = OpenGameDataSets().Rozpis;
    // A missing, closed or empty table all get the same warning.
    if (!systems || !systems->Active() || systems->IsEmpty()) {
        SetScreenCursor(crDefault);
        Beep();
        MessageDlg(EmptySystemsText, MsgType::Warning, mbOK);
        return nullptr;
    }
    return systems;
}

void RunSystemsExport(TTable& systems)
{
    SetScreenCursor(crHourGlass);
    systems.First();
    GameWindow* gw = OpenGameWindow();
    if (!exproz)
        exproz = new Texproz(gw ? gw->Window() : nullptr);
    // The dialog is deleted when this function returns. Its destructor clears exproz, so each
    // export run starts from a fresh dialog.
    const std::unique_ptr<Texproz> freed(exproz);
    FillExportSystemList(exproz, &systems);
    SetScreenCursor(crDefault);
    RunModal(exproz);
}

void ShowSystemsExport()
{
    // The hourglass is reset by SystemsToExport on failure, or by RunSystemsExport before the
    // dialog is shown.
    SetScreenCursor(crHourGlass);
    if (TTable* systems = SystemsToExport())
        RunSystemsExport(*systems);
}
