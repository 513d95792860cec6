#include "st10/F_DRozpis.h"

#include "platform/Errors.h"
#include "platform/KeyFilter.h"
#include "platform/Prompter.h"
#include "platform/Table.h"
#include "shell/F_ExpRoz.h"
#include "shell/F_ImpRoz.h"
#include "shell/NumberEdits.h"
#include "shell/SystemList.h"
#include "shell/WindowRun.h"
#include "st10/F_DataM.h"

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
#include <QScrollBar>
#include <QVBoxLayout>

namespace
{
const QString dRozpisLeaveNewText = QStringLiteral("Opustit zadávání nového rozpisu ?");
constexpr int dRozpisHelp = 110;

std::optional<int> dRozpisNumber(const QString& text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok && !text.trimmed().isEmpty() ? std::optional<int>(v) : std::nullopt;
}

} // namespace

TMDRozpis::TMDRozpis(QWidget* parent)
    : GameDialog(parent)
{
    HelpContext = dRozpisHelp;
    setWindowTitle(MDRozpisCaption);
    MSOfficeCaption1->setCaption(MDRozpisCaption);
    MSOfficeCaption1->setColour(clMaroon);
    MSOfficeCaption1->setTextColour(clYellow);

    Label2 = new QLabel(QStringLiteral("Název rozpisu"), Body);
    ComboBox1 = new QComboBox(Body);
    ComboBox1->setMaxVisibleItems(20);
    ComboBox1->setMinimumWidth(260);
    Label1 = new QLabel(QStringLiteral("Počet sloupců"), Body);
    Label22 = new QLabel(QStringLiteral("Čísel ve sloupci"), Body);
    Label3 = new QLabel(QStringLiteral("Počet čísel"), Body);
    Label4 = new QLabel(QStringLiteral("z toho tutovek"), Body);
    Edit151 = MakeNumberEdit(Body, QStringLiteral("Edit151"), 36, this);
    Edit151->setMaxLength(3);
    Edit152 = MakeNumberEdit(Body, QStringLiteral("Edit152"), 36, this);
    Edit153 = MakeNumberEdit(Body, QStringLiteral("Edit153"), 36, this);
    Edit154 = MakeNumberEdit(Body, QStringLiteral("Edit154"), 36, this);
    Edit154->setMaxLength(3);

    GroupBox1 = new QGroupBox(Body);
    auto* grid = new QGridLayout(GroupBox1);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(1);
    for (int k = 1; k <= 15; ++k) {
        auto* l = new QLabel(QString::number(k), GroupBox1);
        l->setAlignment(Qt::AlignCenter);
        ColumnLabels[size_t(k - 1)] = l;
        grid->addWidget(l, 0, k - 1);
        for (int r = 1; r <= 10; ++r) {
            const int n = 10 * (k - 1) + r;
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
    ScrollBar1->setRange(1, 1);
    ScrollBar1->setFixedWidth(400);
    ScrollBar1->setFocusPolicy(Qt::NoFocus);
    Memo1 = new QPlainTextEdit(Body);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setFixedHeight(60);
    Memo1->installEventFilter(this);
    Button2 = new QPushButton(NewSystemCaption, Body);
    Button4 = new QPushButton(CorrectSystemCaption, Body);
    Button9 = new QPushButton(QStringLiteral("&Export"), Body);
    Button10 = new QPushButton(QStringLiteral("&Import"), Body);
    Button3 = new QPushButton(QStringLiteral("&Vymazat"), Body);
    Button1 = new QPushButton(QStringLiteral("&Opustit"), Body);

    auto* header = new QGridLayout;
    header->addWidget(Label2, 0, 0, 1, 2);
    header->addWidget(ComboBox1, 1, 0, 1, 2);
    header->addWidget(Label1, 0, 2);
    header->addWidget(Edit151, 1, 2);
    header->addWidget(Label22, 0, 3);
    header->addWidget(Edit152, 1, 3);
    header->addWidget(Label3, 0, 4);
    header->addWidget(Edit153, 1, 4);
    header->addWidget(Label4, 0, 5);
    header->addWidget(Edit154, 1, 5);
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
    body->addWidget(Memo1);
    body->addLayout(buttons);

    connect(ComboBox1, &QComboBox::activated, this, &TMDRozpis::ComboBox1Change);
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this](int p) { setPage(p); });
    connect(Button1, &QPushButton::clicked, this, &TMDRozpis::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TMDRozpis::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TMDRozpis::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TMDRozpis::Button4Click);
    connect(Button9, &QPushButton::clicked, this, &TMDRozpis::Button9Click);
    connect(Button10, &QPushButton::clicked, this, &TMDRozpis::Button10Click);
    FormCreate();
}

TMDRozpis::~TMDRozpis()
{
    if (MDRozpis == this)
        MDRozpis = nullptr;
}

void TMDRozpis::FormCreate()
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

int TMDRozpis::Page() const
{
    return ScrollBar1->value();
}

bool TMDRozpis::Entering() const
{
    return Button2->text() != NewSystemCaption;
}

bool TMDRozpis::Correcting() const
{
    return Button4->text() != CorrectSystemCaption;
}

void TMDRozpis::setBrowsing(bool browsing)
{
    for (QLineEdit* e : { Edit151, Edit152, Edit153, Edit154 })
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

void TMDRozpis::FillSystemList()
{
    Systems = FillSystemCombo(ComboBox1, DataM ? &DataM->RozpisM : nullptr);
}

void TMDRozpis::ComboBox1Change()
{
    HourGlass busy;
    if (!GotoChosenSystem(ComboBox1, Systems, DataM ? &DataM->RozpisM : nullptr))
        return;
    const TTable& t = DataM->RozpisM;
    Cells.LoadFields(RecordFieldReader(t));
    Edit151->setText(QString::number(Cells.Columns));
    Edit152->setText(QString::number(Cells.Positions));
    Edit153->setText(QString::number(Cells.Numbers));
    Edit154->setText(QString::number(Cells.Bankers));
    Edit154->setVisible(Cells.Positions != 1);
    Label4->setVisible(Cells.Positions != 1);
    ShowRowsPerColumn();
    Memo1->setPlainText(t.FieldByName(QStringLiteral("Zaruka")).AsString());
    pageCountChanged();
    shownPage_ = 1;
    const QSignalBlocker block(ScrollBar1);
    ScrollBar1->setValue(1);
    ShowColumnNumbers();
    MarkBankerRows();
}

void TMDRozpis::pageCountChanged()
{
    const QSignalBlocker block(ScrollBar1);
    ScrollBar1->setMaximum(Cells.PageCount());
    ScrollBar1->setEnabled(Cells.Columns > SystemEditorCells::PageColumns);
    if (ScrollBar1->value() != shownPage_) {
        // The maximum moved the position: show the page it stands on now.
        ReadPage();
        shownPage_ = ScrollBar1->value();
        ShowColumnNumbers();
        ShowPage();
    }
}

void TMDRozpis::setPage(int page)
{
    ReadPage();
    shownPage_ = page;
    ShowColumnNumbers();
    ShowPage();
}

void TMDRozpis::ShowPage()
{
    for (int k = 1; k <= 15; ++k)
        for (int r = 1; r <= 10; ++r) {
            const int v = Cells.Cell(r, SystemEditorCells::ColumnAt(shownPage_, k));
            CellEdit(k, r)->setText(v ? QString::number(v) : QString());
        }
}

void TMDRozpis::ReadPage()
{
    for (int k = 1; k <= 15; ++k)
        for (int r = 1; r <= Cells.Positions && r <= 10; ++r)
            Cells.SetCell(
                r, SystemEditorCells::ColumnAt(shownPage_, k), dRozpisNumber(CellEdit(k, r)->text()).value_or(0));
}

void TMDRozpis::ShowColumnNumbers()
{
    Label21->setText(QStringLiteral("Strana %1").arg(shownPage_));
    for (int k = 1; k <= 15; ++k) {
        const int c = SystemEditorCells::ColumnAt(shownPage_, k);
        ColumnLabels[size_t(k - 1)]->setText(c <= Cells.Columns ? QString::number(c) : QString());
    }
}

void TMDRozpis::ShowRowsPerColumn()
{
    GroupBox1->setUpdatesEnabled(false);
    for (int k = 1; k <= 15; ++k)
        for (int r = 1; r <= 10; ++r)
            CellEdit(k, r)->setVisible(r == 1 || r <= Cells.Positions);
    GroupBox1->setUpdatesEnabled(true);
}

void TMDRozpis::MarkBankerRows()
{
    Cells.FillBankerRows();
    for (int k = 1; k <= 15; ++k)
        for (int r = 1; r <= 9; ++r)
            CellEdit(k, r)->setStyleSheet(r <= Cells.Bankers ? QStringLiteral("color: red") : QString());
    ShowPage();
}

void TMDRozpis::FocusCell(int r, int col)
{
    const int page = SystemEditorCells::PageOf(col);
    if (page != ScrollBar1->value())
        ScrollBar1->setValue(page);
    CellEdit(col - (page - 1) * SystemEditorCells::PageColumns, r)->setFocus();
}

void TMDRozpis::Edit151Exit()
{
    const auto v = dRozpisNumber(Edit151->text());
    if (v && *v >= 1 && *v <= MaxStoredSystemColumns) {
        ReadPage();
        Cells.SetColumns(*v);
        pageCountChanged();
        ShowColumnNumbers();
        ShowPage();
        return;
    }
    if (!v)
        ScrollBar1->setEnabled(false);
    if (!v && Edit151->text().isEmpty())
        return;
    Beep();
    Cells.Columns = 0;
    Edit151->clear();
    Edit151->setFocus();
}

void TMDRozpis::Edit152Exit()
{
    const auto v = dRozpisNumber(Edit152->text());
    if (v && *v >= 1 && *v <= 10) {
        if (*v != Cells.Positions) {
            ReadPage();
            Cells.Positions = *v;
            ShowRowsPerColumn();
        }
    } else if (!Edit152->text().isEmpty()) {
        Beep();
        Cells.Positions = 0;
        Edit152->clear();
        Edit152->setFocus();
    }
    if (v) {
        const bool one = *v == 1;
        Edit154->setVisible(!one);
        Label4->setVisible(!one);
        if (one)
            Cells.Bankers = 0;
    }
}

void TMDRozpis::Edit153Exit()
{
    const auto v = dRozpisNumber(Edit153->text());
    if (v && *v >= 1 && *v <= Game(GameId::St10).maxNumber) {
        Cells.Numbers = *v;
    } else if (!Edit153->text().isEmpty()) {
        Beep();
        Cells.Numbers = 0;
        Edit153->clear();
        Edit153->setFocus();
    }
}

void TMDRozpis::Edit154Exit()
{
    const int before = Cells.Bankers;
    const auto v = dRozpisNumber(Edit154->text());
    if (Edit154->text().isEmpty()) {
        if (before != 0) {
            ReadPage();
            Cells.SetBankers(0);
            MarkBankerRows();
        }
        return;
    }
    if (v && *v >= 0 && *v <= Cells.Positions) {
        ReadPage();
        Cells.SetBankers(*v);
        MarkBankerRows();
        return;
    }
    Beep();
    Cells.Bankers = 0;
    Edit154->setText(v ? QString() : QStringLiteral("0"));
    Edit154->setFocus();
}

void TMDRozpis::CellExit(int n)
{
    QLineEdit* e = CellEdits[size_t(n - 1)];
    const int k = (n - 1) / 10 + 1, r = (n - 1) % 10 + 1;
    const auto v = dRozpisNumber(e->text());
    if (v && *v >= 1 && *v <= Cells.Numbers) {
        if (n != 150 && SystemEditorCells::ColumnAt(shownPage_, k) >= Cells.Columns
            && (r == Cells.Positions || r == 10))
            Memo1->setFocus();
        return;
    }
    if (!v && e->text().isEmpty())
        return;
    Beep();
    e->clear();
    e->setFocus();
}

void TMDRozpis::CellEnter(int n)
{
    QLineEdit* e = CellEdits[size_t(n - 1)];
    const int k = (n - 1) / 10 + 1, r = (n - 1) % 10 + 1;
    const bool more = shownPage_ * SystemEditorCells::PageColumns < Cells.Columns;
    if (k == 15 && more && (r == Cells.Positions || r == 10)) {
        ScrollBar1->setValue(shownPage_ + 1);
        CellEdits[0]->setFocus();
        return;
    }
    if (e->text().isEmpty())
        return;
    if (n == 150)
        Memo1->setFocus();
    else
        focusNextChild();
}

bool TMDRozpis::ValidateSystem()
{
    const SystemEditorCells::Fault f = Cells.Validate();
    const QString text = SystemEditorFaultText(f, Cells.Numbers);
    switch (f.kind) {
    case SystemEditorCells::Fault::None:
        return true;
    case SystemEditorCells::Fault::Columns:
        MessageDlg(text, MsgType::Warning, mbOK);
        Edit151->setFocus();
        break;
    case SystemEditorCells::Fault::Numbers:
        MessageDlg(text, MsgType::Warning, mbOK);
        Edit153->setFocus();
        break;
    case SystemEditorCells::Fault::Bankers:
        MessageDlg(text, MsgType::Warning, mbOK);
        Edit154->setFocus();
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

void TMDRozpis::Button2Click()
{
    if (!Entering()) {
        // A new system: the list and the correction step aside.
        ComboBox1->setCurrentIndex(-1);
        setBrowsing(false);
        ComboBox1->setEnabled(false);
        Button4->setEnabled(false);
        for (QLineEdit* e : { Edit151, Edit152, Edit153, Edit154 })
            e->clear();
        Cells.Numbers = Cells.Columns = Cells.Bankers = 0;
        Cells.ClearCells();
        for (QLineEdit* e : CellEdits)
            e->clear();
        pageCountChanged();
        {
            const QSignalBlocker block(ScrollBar1);
            ScrollBar1->setValue(1);
        }
        shownPage_ = 1;
        ShowColumnNumbers();
        MarkBankerRows();
        Memo1->clear();
        Edit151->setFocus();
        Button2->setText(SaveSystemCaption);
        return;
    }
    saveNew();
}

bool TMDRozpis::writeSystem(qint64 record, const QString& name)
{
    TTable& t = DataM->RozpisM;
    try {
        Transaction tx;
        if (record != 0 && GotoStoredSystem(t, record))
            t.Edit();
        else
            t.Append();
        StoreSystemRecord(GameId::St10, t, name, Memo1->toPlainText(), Cells.Codes());
        t.Post();
        tx.Commit();
    } catch (const std::exception& e) {
        if (t.State() == DataSetState::Insert || t.State() == DataSetState::Edit)
            t.Cancel();
        MessageDlg(QStringLiteral(" Chyba při pokusu uložit rozpis ") + name + QStringLiteral(" do databáze !!!\r")
                + ErrorText(e),
            MsgType::Error, mbOK);
        return false;
    }
    FillSystemList();
    ComboBox1->setCurrentIndex(ComboBox1->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive));
    setBrowsing(true);
    return true;
}

void TMDRozpis::saveNew()
{
    ReadPage();
    if (!DataM || !ValidateSystem())
        return;
    const auto name = InputQuery(QStringLiteral("Název rozpisu"), QStringLiteral("Zadejte název rozpisu: "),
        BuildSystemName(Cells.Bankers, Cells.Numbers, Cells.Columns));
    if (!name || name->trimmed().isEmpty())
        return;
    const QString n = name->left(50);
    const qint64 existing = FindStoredSystem(DataM->RozpisM, n);
    if (existing != 0 && MessageDlg(OverwriteSystemQuestion(n), MsgType::Confirmation, mbYesNo) != mrYes)
        return;
    writeSystem(existing, n);
}

void TMDRozpis::saveCorrection()
{
    ReadPage();
    if (!DataM || !ValidateSystem())
        return;
    const TBookmark b { CorrectedRecord };
    if (!DataM->RozpisM.BookmarkValid(b))
        return;
    DataM->RozpisM.GotoBookmark(b);
    writeSystem(CorrectedRecord, DataM->RozpisM.FieldByName(QStringLiteral("Nazev")).AsString());
}

void TMDRozpis::Button4Click()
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
    CorrectedRecord = Systems[size_t(i)].rowid;
    setBrowsing(false);
    ComboBox1->setEnabled(false);
    Button2->setEnabled(false);
    Button4->setText(SaveCorrectionCaption);
    Edit151->setFocus();
}

void TMDRozpis::Button3Click()
{
    const int i = ComboBox1->currentIndex();
    if (!DataM || Entering() || Correcting() || i < 0 || size_t(i) >= Systems.size()) {
        Beep();
        return;
    }
    const StoredSystemEntry e = Systems[size_t(i)];
    if (MessageDlg(QStringLiteral("Opravdu nenávratně odstranit rozpis \"%1\" z evidence ?").arg(e.name),
            MsgType::Confirmation, mbYesNo)
        != mrYes)
        return;
    if (GotoStoredSystem(DataM->RozpisM, e.rowid)) {
        Transaction tx;
        DataM->RozpisM.Delete();
        tx.Commit();
    }
    FillSystemList();
    ComboBox1Change();
}

bool TMDRozpis::mayLeave()
{
    if (Entering())
        return MessageDlg(dRozpisLeaveNewText, MsgType::Confirmation, mbYesNo) == mrYes;
    if (Correcting()) {
        QString name;
        if (DataM && GotoStoredSystem(DataM->RozpisM, CorrectedRecord))
            name = DataM->RozpisM.FieldByName(QStringLiteral("Nazev")).AsString();
        return MessageDlg(QStringLiteral("Opustit opravu rozpisu ") + name + QStringLiteral(" ?"),
                   MsgType::Confirmation, mbYesNo)
            == mrYes;
    }
    return true;
}

void TMDRozpis::Button1Click()
{
    if (!mayLeave())
        return;
    leaving_ = true;
    close();
}

void TMDRozpis::closeEvent(QCloseEvent* e)
{
    // The window's own close asks as "Opustit" does.
    if (!leaving_ && !mayLeave()) {
        e->ignore();
        return;
    }
    leaving_ = false;
    GameDialog::closeEvent(e);
}

void TMDRozpis::Button9Click()
{
    HourGlass busy;
    lower();
    ShowSystemsExport();
    raise();
}

void TMDRozpis::Button10Click()
{
    {
        HourGlass busy;
        lower();
        ShowSystemsImport();
        raise();
    }
    FormCreate();
}

bool TMDRozpis::eventFilter(QObject* watched, QEvent* event)
{
    SelectTextOnFocus(watched, event);
    const auto it = std::find(CellEdits.begin(), CellEdits.end(), watched);
    const bool cell = it != CellEdits.end();
    QLineEdit* header = nullptr;
    for (QLineEdit* e : { Edit151, Edit152, Edit153, Edit154 })
        if (watched == e)
            header = e;
    if (cell || header) {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (IsEnterKey(*key)) {
                if (cell)
                    CellEnter(int(it - CellEdits.begin()) + 1);
                else if (header == Edit154)
                    CellEdits[0]->setFocus();
                else if (!header->text().isEmpty())
                    focusNextChild();
                return true;
            }
            if (RejectNonDigit(key))
                return true;
        } else if (LeftByUser(event)) {
            if (cell)
                CellExit(int(it - CellEdits.begin()) + 1);
            else if (header == Edit151)
                Edit151Exit();
            else if (header == Edit152)
                Edit152Exit();
            else if (header == Edit153)
                Edit153Exit();
            else
                Edit154Exit();
        }
    } else if (watched == Memo1 && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        Button1Click();
        return true;
    }
    return GameDialog::eventFilter(watched, event);
}

void ShowMDRozpis()
{
    RunWindowModally(MDRozpis, GameWindowWidget());
}
