/*
 * Implements the shared systems editor window: a list of the game's stored systems, a grid of 15
 * page columns of cell edits showing one page of the SystemEditorCells model at a time, a page
 * scroll bar, a guarantee text and the action buttons. Typed values reach the model only through
 * ReadPage, and ShowPage copies the model back out, so every page switch, column or banker change
 * and save reads the shown page first. The captions of Button2 and Button4 double as the mode:
 * they tell whether a new system is being entered or a correction is open, and setBrowsing
 * restores both. Saves validate the model, take a name and write the record inside a transaction.
 * The event filter routes Enter and focus-out of the header and cell edits to their handlers, and
 * exec enters the modal loop again when the window was hidden for the export or import dialogs.
 */
#include "shell/systems/SystemEditorWindow.h"

#include "platform/Errors.h"
#include "platform/KeyFilter.h"
#include "platform/Prompter.h"
#include "platform/Table.h"
#include "shell/dialogs/NumberEdits.h"
#include "shell/dialogs/WindowRun.h"
#include "shell/systems/F_ExpRoz.h"
#include "shell/systems/F_ImpRoz.h"
#include "shell/systems/SystemList.h"

#include <QAbstractItemView>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyle>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include <optional>

namespace
{
// Spaces around the digits are ignored, so " 12 " gives 12; empty or non-numeric text gives
// nullopt, and callers check the raw text to tell a blank edit from a bad one.
std::optional<int> editorNumber(const QString& text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok && !text.trimmed().isEmpty() ? std::optional<int>(v) : std::nullopt;
}
} // namespace

QString LeaveCorrectionText(const QString& name)
{
    return QStringLiteral("Opustit opravu rozpisu ") + name + QStringLiteral(" ?");
}

QString DeleteSystemQuestion(const QString& name)
{
    return QStringLiteral("Opravdu nenávratně odstranit rozpis \"%1\" z evidence ?").arg(name);
}

// Builds the widgets and connections only; the game's constructor adds its header edits and then
// calls BuildLayout.
TSystemEditorWindow::TSystemEditorWindow(
    GameId game, const QString& caption, int helpContext, int rows, int stride, QWidget* parent)
    : GameDialog(parent)
    , Cells(game)
    , rows_(rows)
    , stride_(stride)
{
    HelpContext = helpContext;
    // A single border and the system menu only: the window keeps the size its layout gives it.
    setWindowFlags(
        Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(caption);
    MSOfficeCaption1->setCaption(caption);
    MSOfficeCaption1->setColour(Game(game).captionColour);

    Label2 = new QLabel(QStringLiteral("Název rozpisu"), Body);
    ComboBox1 = new QComboBox(Body);
    ComboBox1->setMaxVisibleItems(20);
    ComboBox1->setMinimumWidth(260);

    GroupBox1 = new QGroupBox(Body);
    auto* grid = new QGridLayout(GroupBox1);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(1);
    // Sized so that edit number n = stride·(k−1)+r indexes it at n−1; with stride 10 and rows 8,
    // column 2 row 1 is edit 11 and entries 9 and 10 stay nullptr.
    CellEdits.assign(size_t(stride * 15), nullptr);
    for (int k = 1; k <= 15; ++k) {
        auto* l = new QLabel(QString::number(k), GroupBox1);
        l->setAlignment(Qt::AlignCenter);
        ColumnLabels[size_t(k - 1)] = l;
        grid->addWidget(l, 0, k - 1);
        for (int r = 1; r <= rows; ++r) {
            const int n = stride * (k - 1) + r;
            QLineEdit* e = MakeNumberEdit(GroupBox1, QStringLiteral("Edit%1").arg(n), 27, this);
            CellEdits[size_t(n - 1)] = e;
            grid->addWidget(e, r, k - 1);
        }
    }
    Label21 = new QLabel(QStringLiteral("Strana 1"), Body);
    QFont bold = Label21->font();
    bold.setBold(true);
    Label21->setFont(bold);
    ScrollBar1 = new QScrollBar(Qt::Horizontal, Body);
    // One page until a system is shown and pageCountChanged sets the real maximum.
    ScrollBar1->setRange(1, 1);
    ScrollBar1->setPageStep(1); // a handle the size of one page
    ScrollBar1->setFixedWidth(400);
    ScrollBar1->setFocusPolicy(Qt::NoFocus);
    Label20 = new QLabel(QStringLiteral("Záruka rozpisu"), Body);
    Memo1 = new QPlainTextEdit(Body);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setFixedHeight(60);
    // Filtered so that Esc in the guarantee text leaves as the Opustit button does.
    Memo1->installEventFilter(this);
    // The guarantee text holds at most GuaranteeLength characters, also when pasted.
    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] {
        // characterCount includes the document's final paragraph separator, hence the −1; pasting
        // 5003 characters cuts positions 5000 to the end.
        if (Memo1->document()->characterCount() - 1 <= GuaranteeLength)
            return;
        // Blocked so that removing the surplus text does not run this handler again.
        const QSignalBlocker block(Memo1);
        QTextCursor cut(Memo1->document());
        cut.setPosition(GuaranteeLength);
        cut.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cut.removeSelectedText();
    });
    Button2 = new QPushButton(NewSystemCaption, Body);
    Button4 = new QPushButton(CorrectSystemCaption, Body);
    Button9 = new QPushButton(QStringLiteral("&Export"), Body);
    Button10 = new QPushButton(QStringLiteral("&Import"), Body);
    Button3 = new QPushButton(QStringLiteral("&Vymazat"), Body);
    Button1 = new QPushButton(QStringLiteral("&Opustit"), Body);

    connect(ComboBox1, &QComboBox::activated, this, &TSystemEditorWindow::ComboBox1Change);
    // Every position change reads the page still shown before showing the new one; callers that
    // must not read the edits back block this signal.
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this](int p) { setPage(p); });
    connect(Button1, &QPushButton::clicked, this, &TSystemEditorWindow::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TSystemEditorWindow::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TSystemEditorWindow::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TSystemEditorWindow::Button4Click);
    connect(Button9, &QPushButton::clicked, this, &TSystemEditorWindow::Button9Click);
    connect(Button10, &QPushButton::clicked, this, &TSystemEditorWindow::Button10Click);
}

void TSystemEditorWindow::BuildLayout(QGridLayout* header, ListTab list)
{
    // Header edits, then the cells down each column in edit-number order, the guarantee text and
    // the buttons, with the list placed as the game asks.
    std::vector<QWidget*> order;
    if (list == ListTab::First)
        order.push_back(ComboBox1);
    order.insert(order.end(), HeaderEdits.begin(), HeaderEdits.end());
    for (QLineEdit* e : CellEdits)
        if (e)
            order.push_back(e);
    order.push_back(Memo1);
    if (list == ListTab::AfterGuarantee)
        order.push_back(ComboBox1);
    for (QPushButton* b : { Button2, Button4, Button9, Button10, Button3, Button1 })
        order.push_back(b);
    if (list == ListTab::Last)
        order.push_back(ComboBox1);
    // Chains each widget to the next; nullptr cell entries were skipped above.
    for (size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    auto* pageRow = new QHBoxLayout;
    pageRow->addWidget(Label21);
    pageRow->addStretch();
    pageRow->addWidget(ScrollBar1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : { Button2, Button4, Button9, Button10, Button3, Button1 })
        buttons->addWidget(b);
    auto* body = new QVBoxLayout(Body);
    body->setContentsMargins(6, 4, 6, 6);
    body->addLayout(header);
    body->addWidget(GroupBox1);
    body->addLayout(pageRow);
    body->addWidget(Label20);
    body->addWidget(Memo1);
    body->addLayout(buttons);
    // The window is sized once by its layout and then fixed.
    adjustSize();
    setFixedSize(size());
}

// Also runs after an import, so it resets the cells and the mode and reloads the list before
// showing the chosen system.
void TSystemEditorWindow::FormCreate()
{
    HourGlass busy;
    adjustSize();
    CentreOverGame(this);
    Cells.ClearCells();
    setBrowsing(true);
    FillSystemList();
    ComboBox1->setFocus();
    ComboBox1Change();
}

TTable* TSystemEditorWindow::SystemsTable() const
{
    // Indexed by the game id; the header notes this may be nullptr.
    return RegisteredDataSets[static_cast<int>(Cells.game())].Rozpis;
}

int TSystemEditorWindow::Page() const
{
    return ScrollBar1->value();
}

bool TSystemEditorWindow::Entering() const
{
    // The mode lives in the caption: Button2 reads SaveSystemCaption while a new system is
    // entered.
    return Button2->text() != NewSystemCaption;
}

bool TSystemEditorWindow::Correcting() const
{
    return Button4->text() != CorrectSystemCaption;
}

// The cell edits are not made read-only here; both buttons are enabled, and callers disable the
// one that does not apply.
void TSystemEditorWindow::setBrowsing(bool browsing)
{
    for (QLineEdit* e : HeaderEdits)
        e->setReadOnly(browsing);
    Memo1->setReadOnly(browsing);
    ComboBox1->setEnabled(browsing);
    Button2->setEnabled(true);
    Button4->setEnabled(true);
    if (browsing) {
        Button2->setText(NewSystemCaption);
        Button4->setText(CorrectSystemCaption);
        CorrectedRecord = 0;
    }
}

void TSystemEditorWindow::FillSystemList()
{
    Systems = FillSystemCombo(ComboBox1, SystemsTable());
    // The list drops down wide enough for the longest name, which the box itself may cut.
    int widest = 0;
    for (const StoredSystemEntry& e : Systems)
        widest = std::max(widest, ComboBox1->view()->fontMetrics().horizontalAdvance(e.name));
    // The drop-down gets the widest name plus four scroll-bar widths of room.
    ComboBox1->view()->setMinimumWidth(widest + 4 * ComboBox1->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

void TSystemEditorWindow::ComboBox1Change()
{
    HourGlass busy;
    TTable* t = SystemsTable();
    // When no stored system can be reached, the editor keeps what it shows.
    if (!GotoChosenSystem(ComboBox1, Systems, t))
        return;
    Cells.LoadFields(RecordFieldReader(*t));
    ShowHeader();
    ColumnsChanged();
    Memo1->setPlainText(t->FieldByName(QStringLiteral("Zaruka")).AsString());
    pageCountChanged();
    shownPage_ = 1;
    // Without the block, setValue would call setPage and write the previous system's edits over
    // the cells just loaded.
    const QSignalBlocker block(ScrollBar1);
    ScrollBar1->setValue(1);
    // MarkBankerRows ends in ShowPage, which fills the edits of page 1.
    ShowColumnNumbers();
    MarkBankerRows();
}

void TSystemEditorWindow::pageCountChanged()
{
    const QSignalBlocker block(ScrollBar1);
    // Blocked so that the maximum clamping the position does not call setPage; the change is
    // handled below instead.
    ScrollBar1->setMaximum(Cells.PageCount());
    // Paging is only possible when the columns do not fit on one page.
    ScrollBar1->setEnabled(Cells.Columns > SystemEditorCells::PageColumns);
    if (ScrollBar1->value() != shownPage_) {
        // The maximum moved the position: show the page it stands on now. The edits still show
        // the page before, which the cells no longer hold: they are not read back.
        shownPage_ = ScrollBar1->value();
        ShowColumnNumbers();
        ShowPage();
    }
}

void TSystemEditorWindow::setPage(int page)
{
    // Order matters: ReadPage stores the edits under the old shownPage_ before it changes.
    ReadPage();
    shownPage_ = page;
    ShowColumnNumbers();
    ShowPage();
}

void TSystemEditorWindow::ShowPage()
{
    for (int k = 1; k <= 15; ++k)
        for (int r = 1; r <= rows_; ++r) {
            const int v = Cells.Cell(r, SystemEditorCells::ColumnAt(shownPage_, k));
            // A zero cell is shown as an empty edit.
            CellEdit(k, r)->setText(v ? QString::number(v) : QString());
        }
}

void TSystemEditorWindow::ReadPage()
{
    // Rows past the system's Positions are not read, so their cells keep what they held.
    for (int k = 1; k <= 15; ++k)
        for (int r = 1; r <= Cells.Positions && r <= rows_; ++r)
            Cells.SetCell(
                r, SystemEditorCells::ColumnAt(shownPage_, k), editorNumber(CellEdit(k, r)->text()).value_or(0));
}

void TSystemEditorWindow::ShowColumnNumbers()
{
    Label21->setText(QStringLiteral("Strana %1").arg(shownPage_));
    for (int k = 1; k <= 15; ++k) {
        const int c = SystemEditorCells::ColumnAt(shownPage_, k);
        // Page columns beyond the system's column count get no number.
        ColumnLabels[size_t(k - 1)]->setText(c <= Cells.Columns ? QString::number(c) : QString());
    }
}

void TSystemEditorWindow::MarkBankerRows()
{
    // The last row of a column is never a banker row: it stays black.
    const int red = std::min(Cells.Bankers, Cells.MaxPositions() - 1);
    for (int k = 1; k <= 15; ++k)
        for (int r = 1; r <= rows_; ++r)
            CellEdit(k, r)->setStyleSheet(r <= red ? QStringLiteral("color: red") : QString());
    ShowPage();
}

void TSystemEditorWindow::FocusCell(int r, int col)
{
    // Changing the scroll bar runs setPage, which reads the page being left before the new one is
    // shown.
    const int page = SystemEditorCells::PageOf(col);
    if (page != ScrollBar1->value())
        ScrollBar1->setValue(page);
    // The page column is col minus the columns of the earlier pages.
    CellEdit(col - (page - 1) * SystemEditorCells::PageColumns, r)->setFocus();
}

void TSystemEditorWindow::ColumnsExit()
{
    const auto v = editorNumber(ColumnsEdit->text());
    // Only 1..MaxStoredSystemColumns is taken; SetColumns then resizes the model and the page
    // count follows.
    if (v && *v >= 1 && *v <= MaxStoredSystemColumns) {
        // The cells typed on the shown page are kept with the others that still fit.
        ReadPage();
        Cells.SetColumns(*v);
        pageCountChanged();
        ShowColumnNumbers();
        ShowPage();
        ColumnsChanged();
        return;
    }
    // Any non-number, including blank text, disables paging; a blank edit is then left without a
    // beep.
    if (!v)
        ScrollBar1->setEnabled(false);
    if (!v && ColumnsEdit->text().isEmpty())
        return;
    // Non-numeric or out-of-range text: the count is dropped and the user must type it again.
    Beep();
    Cells.Columns = 0;
    ColumnsEdit->clear();
    ColumnsEdit->setFocus();
}

void TSystemEditorWindow::NumbersExit()
{
    const auto v = editorNumber(NumbersEdit->text());
    // Valid between the game's MinNumbers and its highest number; blank text leaves Cells.Numbers
    // as it was.
    if (v && *v >= MinNumbers() && *v <= Game(Cells.game()).maxNumber) {
        Cells.Numbers = *v;
    } else if (!NumbersEdit->text().isEmpty()) {
        Beep();
        Cells.Numbers = 0;
        NumbersEdit->clear();
        NumbersEdit->setFocus();
    }
}

void TSystemEditorWindow::BankersExit()
{
    const int before = Cells.Bankers;
    const auto v = editorNumber(BankersEdit->text());
    // Blanking the edit removes the bankers, but only rewrites the cells when there were some.
    if (BankersEdit->text().isEmpty()) {
        if (before != 0) {
            ReadPage();
            Cells.SetBankers(0);
            MarkBankerRows();
        }
        return;
    }
    if (v && *v >= 0 && *v <= MaxBankers()) {
        // Left unchanged (tabbing through a correction): the banker cells keep what they hold.
        if (*v == before)
            return;
        // The shown page is read first so that SetBankers works on what is typed.
        ReadPage();
        Cells.SetBankers(*v);
        MarkBankerRows();
        return;
    }
    Beep();
    Cells.Bankers = 0;
    // An out-of-range number empties the edit; non-numeric text leaves "0" when
    // ZeroAfterBadBankers is set.
    BankersEdit->setText(v || !ZeroAfterBadBankers ? QString() : QStringLiteral("0"));
    BankersEdit->setFocus();
}

void TSystemEditorWindow::CellExit(int n)
{
    QLineEdit* e = CellEdits[size_t(n - 1)];
    // Decodes the edit number: with stride 10, n = 23 gives page column 3, row 3.
    const int k = (n - 1) / stride_ + 1, r = (n - 1) % stride_ + 1;
    const auto v = editorNumber(e->text());
    // A cell takes 1 to the system's number count.
    if (v && *v >= 1 && *v <= Cells.Numbers) {
        // The guarantee text follows the last column.
        if (k != 15 && SystemEditorCells::ColumnAt(shownPage_, k) >= Cells.Columns
            && r == std::min(Cells.Positions, rows_))
            Memo1->setFocus();
        return;
    }
    // A blank cell is allowed here; ValidateSystem reports it at save time.
    if (!v && e->text().isEmpty())
        return;
    Beep();
    e->clear();
    e->setFocus();
}

void TSystemEditorWindow::CellEnter(int n)
{
    QLineEdit* e = CellEdits[size_t(n - 1)];
    const int k = (n - 1) / stride_ + 1, r = (n - 1) % stride_ + 1;
    // The last used row is the smaller of the system's positions and the rows on screen.
    const bool last = r == std::min(Cells.Positions, rows_);
    // True when the system has columns beyond the shown page.
    const bool more = shownPage_ * SystemEditorCells::PageColumns < Cells.Columns;
    // Enter at the end of the page turns to the next page (which reads this one back) and starts
    // at its first cell, even when the cell is empty.
    if (k == 15 && more && last) {
        ScrollBar1->setValue(shownPage_ + 1);
        CellEdits[0]->setFocus();
        return;
    }
    // Enter in an empty cell does nothing, so cells cannot be skipped with Enter.
    if (e->text().isEmpty())
        return;
    if (k == 15 && last)
        Memo1->setFocus();
    else
        focusNextChild();
}

bool TSystemEditorWindow::ValidateSystem()
{
    // The fault kind chooses which edit gets the focus; an empty cell only beeps, with no message.
    const SystemEditorCells::Fault f = Cells.Validate();
    const QString text = SystemEditorFaultText(f, Cells.Numbers);
    switch (f.kind) {
    case SystemEditorCells::Fault::None:
        return true;
    case SystemEditorCells::Fault::Columns:
        MessageDlg(text, MsgType::Warning, mbOK);
        ColumnsEdit->setFocus();
        break;
    case SystemEditorCells::Fault::Numbers:
        MessageDlg(text, MsgType::Warning, mbOK);
        NumbersEdit->setFocus();
        break;
    case SystemEditorCells::Fault::Bankers:
        MessageDlg(text, MsgType::Warning, mbOK);
        BankersEdit->setFocus();
        break;
    case SystemEditorCells::Fault::EmptyCell:
        Beep();
        FocusCell(f.row, f.col);
        break;
    default:
        Beep();
        MessageDlg(text, MsgType::Warning, mbOK);
        FocusCell(f.row, f.col);
        break;
    }
    return false;
}

void TSystemEditorWindow::Button2Click()
{
    // The same button starts a new system and, under its changed caption, saves it.
    if (Entering()) {
        saveNew();
        return;
    }
    // A new system: the list and the correction step aside.
    ComboBox1->setCurrentIndex(-1);
    setBrowsing(false);
    ComboBox1->setEnabled(false);
    Button4->setEnabled(false);
    clearSystem();
    ColumnsEdit->setFocus();
    Button2->setText(SaveSystemCaption);
}

void TSystemEditorWindow::saveFailed(const QString& name, const std::exception& e)
{
    MessageDlg(
        QStringLiteral(" Chyba při pokusu uložit rozpis ") + name + QStringLiteral(" do databáze !!!\r") + ErrorText(e),
        MsgType::Error, mbOK);
}

bool TSystemEditorWindow::writeSystem(qint64 record, const QString& name)
{
    TTable& t = *SystemsTable();
    try {
        Transaction tx;
        // A record that is no longer found is appended as a new row instead of edited.
        if (record != 0 && GotoStoredSystem(t, record))
            t.Edit();
        else
            t.Append();
        StoreSystemRecord(Cells.game(), t, name, Memo1->toPlainText().left(GuaranteeLength), Cells.Codes());
        t.Post();
        tx.Commit();
    } catch (const std::exception& e) {
        // A pending insert or edit is cancelled so the table is not left mid-edit after the
        // failure.
        if (t.State() == DataSetState::Insert || t.State() == DataSetState::Edit)
            t.Cancel();
        saveFailed(name, e);
        return false;
    }
    FillSystemList();
    // The saved system is chosen again by its exact name in the refilled list.
    ComboBox1->setCurrentIndex(ComboBox1->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive));
    setBrowsing(true);
    return true;
}

void TSystemEditorWindow::saveNew()
{
    // The shown page is read first so that validation and saving see what is typed there.
    ReadPage();
    if (!SystemsTable() || !ValidateSystem())
        return;
    const auto name = InputQuery(QStringLiteral("Název rozpisu"), QStringLiteral("Zadejte název rozpisu: "),
        BuildSystemName(Cells.Bankers, Cells.Numbers, Cells.Columns));
    if (!name || name->trimmed().isEmpty())
        return;
    // Stored names are cut to 50 characters before the lookup, so the overwrite check uses the
    // name actually saved.
    const QString n = name->left(50);
    qint64 existing = 0;
    try {
        existing = FindStoredSystem(*SystemsTable(), n);
    } catch (const std::exception& e) {
        saveFailed(n, e);
        return;
    }
    // An existing name is overwritten only after a yes; its record id makes writeSystem edit that
    // record.
    if (existing != 0 && MessageDlg(OverwriteSystemQuestion(n), MsgType::Confirmation, mbYesNo) != mrYes)
        return;
    writeSystem(existing, n);
}

void TSystemEditorWindow::saveCorrection()
{
    ReadPage();
    TTable* t = SystemsTable();
    if (!t || !ValidateSystem())
        return;
    // A corrected record that can no longer be found is not saved and nothing is reported.
    if (!GotoStoredSystem(*t, CorrectedRecord))
        return;
    // The correction keeps the stored name of its record.
    writeSystem(CorrectedRecord, t->FieldByName(QStringLiteral("Nazev")).AsString());
}

void TSystemEditorWindow::Button4Click()
{
    if (Correcting()) {
        saveCorrection();
        return;
    }
    const int i = ComboBox1->currentIndex();
    if (i < 0 || size_t(i) >= Systems.size()) {
        Beep();
        return;
    }
    // The cells are not reloaded; the correction starts from the values shown.
    CorrectedRecord = Systems[size_t(i)].rowid;
    setBrowsing(false);
    ComboBox1->setEnabled(false);
    Button2->setEnabled(false);
    Button4->setText(SaveCorrectionCaption);
    ColumnsEdit->setFocus();
}

void TSystemEditorWindow::Button3Click()
{
    const int i = ComboBox1->currentIndex();
    TTable* t = SystemsTable();
    // Deleting is allowed only while browsing with a system chosen.
    if (!t || Entering() || Correcting() || i < 0 || size_t(i) >= Systems.size()) {
        Beep();
        return;
    }
    const StoredSystemEntry e = Systems[size_t(i)];
    if (MessageDlg(DeleteSystemQuestion(e.name), MsgType::Confirmation, mbYesNo) != mrYes)
        return;
    if (GotoStoredSystem(*t, e.rowid)) {
        Transaction tx;
        t->Delete();
        tx.Commit();
    }
    FillSystemList();
    // With no systems left the editor is emptied; otherwise it shows the system the refilled list
    // now chooses.
    if (Systems.empty())
        clearSystem();
    else
        ComboBox1Change();
}

void TSystemEditorWindow::clearSystem()
{
    for (QLineEdit* e : HeaderEdits)
        e->clear();
    NewSystemStarted();
    Cells.Numbers = Cells.Columns = Cells.Bankers = 0;
    Cells.ClearCells();
    Memo1->clear();
    pageCountChanged();
    {
        // Blocked so that returning to page 1 does not read the old edits into the emptied cells.
        const QSignalBlocker block(ScrollBar1);
        ScrollBar1->setValue(1);
    }
    shownPage_ = 1;
    ShowColumnNumbers();
    MarkBankerRows();
}

bool TSystemEditorWindow::mayLeave()
{
    // Only an entry or a correction in progress is asked about; browsing leaves at once.
    if (Entering())
        return MessageDlg(LeaveNewSystemText, MsgType::Confirmation, mbYesNo) == mrYes;
    if (Correcting()) {
        QString name;
        // The name is empty when the corrected record cannot be found.
        if (SystemsTable() && GotoStoredSystem(*SystemsTable(), CorrectedRecord))
            name = SystemsTable()->FieldByName(QStringLiteral("Nazev")).AsString();
        return MessageDlg(LeaveCorrectionText(name), MsgType::Confirmation, mbYesNo) == mrYes;
    }
    return true;
}

void TSystemEditorWindow::Button1Click()
{
    if (!mayLeave())
        return;
    // leaving_ lets closeEvent and reject pass straight through during this close, so the question
    // is not asked twice.
    leaving_ = true;
    close();
    leaving_ = false;
}

void TSystemEditorWindow::closeEvent(QCloseEvent* e)
{
    // The window's own close asks as "Opustit" does.
    if (!leaving_ && !mayLeave()) {
        e->ignore();
        return;
    }
    leaving_ = true;
    GameDialog::closeEvent(e);
    leaving_ = false;
}

void TSystemEditorWindow::reject()
{
    // Esc is "Opustit": it asks first.
    if (leaving_)
        GameDialog::reject();
    else
        Button1Click();
}

int TSystemEditorWindow::exec()
{
    // Hiding a dialog ends its loop: after stepping aside the window enters it again, shown anew,
    // until it is closed.
    running_ = true;
    // However the run ends, the window is no longer in it: stepping aside shows it again itself.
    const auto ended = qScopeGuard([this] { running_ = steppedAside_ = false; });
    // exec returns only once the window is closed, not when it was hidden for an exchange dialog.
    int result = QDialog::Rejected;
    do {
        steppedAside_ = false;
        result = GameDialog::exec();
    } while (steppedAside_);
    return result;
}

void TSystemEditorWindow::stepAsideFor(const std::function<void()>& dialog)
{
    const bool shown = isVisible();
    // Hiding ends a running modal loop, so exec is told to enter it again and show the window
    // anew.
    steppedAside_ = running_ && shown;
    hide();
    struct ShowAgain {
        TSystemEditorWindow* w;
        bool show;
        ~ShowAgain()
        {
            if (show)
                w->show();
        }
    } again { this, shown && !running_ }; // a modal run shows it again itself
    dialog();
}

void TSystemEditorWindow::Button9Click()
{
    HourGlass busy;
    // Nothing to export: the warning comes with the editor in view.
    TTable* systems = SystemsToExport();
    if (!systems)
        return;
    // The table pointer is captured before hiding; the export runs with the editor hidden.
    stepAsideFor([systems] { RunSystemsExport(*systems); });
}

void TSystemEditorWindow::Button10Click()
{
    // The reload after an import drops a system being typed or corrected: asked first.
    if (!mayLeave())
        return;
    {
        HourGlass busy;
        stepAsideFor([] { ShowSystemsImport(); });
    }
    // Reloads the list so imported systems appear, and resets the editor.
    FormCreate();
}

bool TSystemEditorWindow::eventFilter(QObject* watched, QEvent* event)
{
    SelectTextOnFocus(watched, event);
    const auto it = std::find(CellEdits.begin(), CellEdits.end(), watched);
    // The null check is needed: unused edit numbers hold nullptr entries, which a null watched
    // object would match.
    const bool cell = watched && it != CellEdits.end();
    QLineEdit* header = nullptr;
    for (QLineEdit* e : HeaderEdits)
        if (watched == e)
            header = e;
    if (cell || header) {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Enter is consumed: a cell moves on through CellEnter, the banker edit jumps to the
            // first cell, and another header edit moves on only when filled.
            if (IsEnterKey(*key)) {
                if (cell)
                    CellEnter(int(it - CellEdits.begin()) + 1);
                else if (header == BankersEdit)
                    CellEdits[0]->setFocus();
                else if (!header->text().isEmpty())
                    focusNextChild();
                return true;
            }
            if (RejectNonDigit(key))
                return true;
            // Typed digits above BankerKeyMax are refused in the banker edit before reaching it.
            if (header == BankersEdit && !key->text().isEmpty() && key->text().at(0).isDigit()
                && key->text().at(0).digitValue() > BankerKeyMax) {
                Beep();
                return true;
            }
        } else if (LeftByUser(event)) {
            if (cell)
                CellExit(int(it - CellEdits.begin()) + 1);
            else if (header == ColumnsEdit)
                ColumnsExit();
            else if (header == NumbersEdit)
                NumbersExit();
            else if (header == BankersEdit)
                BankersExit();
            else
                OtherHeaderExit(header);
        }
    } else if (watched == Memo1 && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        Button1Click();
        return true;
    }
    return GameDialog::eventFilter(watched, event);
}
