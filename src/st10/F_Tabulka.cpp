#include "st10/F_Tabulka.h"

#include "common/PrizeTable.h"
#include "platform/DbGrid.h"
#include "platform/Errors.h"
#include "st10/F_DataM.h"
#include "shell/WindowRun.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
const QString EditCaption = QStringLiteral("O&pravit");
const QString SaveCaption = QStringLiteral("&Uložit");
const QString DeleteRowQuestion = QStringLiteral("Smazat řádek tabulky výher?");
} // namespace

TTabulka::TTabulka(QWidget* parent)
    : GameDialog(parent)
{
    HourGlass busy;
    setWindowTitle(QStringLiteral("Tabulka výher"));
    MSOfficeCaption1->setCaption(QStringLiteral("Tabulka výher"));
    MSOfficeCaption1->setColour(clMaroon);
    HelpContext = 136;
    auto* v = new QVBoxLayout(Body);
    DBGrid1 = new TDbGrid(Body);
    DBGrid1->SetDataSource(&DataM->DTabulka);
    DBGrid1->SetColumns({ { PrizeBetField, PrizeBetField, 58, Qt::AlignRight | Qt::AlignVCenter },
        { PrizeHitField, PrizeHitField, 70, Qt::AlignRight | Qt::AlignVCenter },
        { PrizeRateField, PrizeRateField, 70, Qt::AlignRight | Qt::AlignVCenter } });
    DBGrid1->SetReadOnly(true);
    SetHint(DBGrid1, QStringLiteral("Insert = nový řádek, Ctrl+Delete = smazání řádku@(po stisku tlačítka Opravit)"));
    DBGrid1->installEventFilter(this);
    v->addWidget(DBGrid1, 1);
    auto* buttons = new QHBoxLayout;
    Button2 = new QPushButton(EditCaption, Body);
    QFont bold = Button2->font();
    bold.setBold(true);
    Button2->setFont(bold);
    Button1 = new QPushButton(QStringLiteral("&Opustit"), Body);
    buttons->addWidget(Button2);
    buttons->addWidget(Button1);
    v->addLayout(buttons);
    connect(Button2, &QPushButton::clicked, this, &TTabulka::Button2Click);
    connect(Button1, &QPushButton::clicked, this, &TTabulka::Button1Click);
    resize(238, 342 + MSOfficeCaption1->sizeHint().height());
    CentreOverGame(this);
}

TTabulka::~TTabulka()
{
    FormClose();
    if (FTabulka == this)
        FTabulka = nullptr;
}

bool TTabulka::Editing() const
{
    return DataM->DTabulka.AutoEdit;
}

void TTabulka::Button2Click()
{
    const bool start = Button2->text() == EditCaption;
    DataM->DTabulka.AutoEdit = start;
    Button2->setText(start ? SaveCaption : EditCaption);
    DBGrid1->SetReadOnly(!start);
    if (start)
        DBGrid1->setFocus();
}

void TTabulka::Button1Click()
{
    close();
}

void TTabulka::InsertRow()
{
    if (!Editing())
        return;
    TTable& t = DataM->Tabulka;
    Guarded([&] {
        t.Append();
        t.Post(); // an empty row, deleted on close unless it is filled in
        DBGrid1->Refresh();
        const int row = t.RecNo() - 1;
        DBGrid1->setCurrentIndex(DBGrid1->Model().index(row, 0));
        DBGrid1->edit(DBGrid1->currentIndex());
    });
}

void TTabulka::DeleteRow()
{
    TTable& t = DataM->Tabulka;
    if (!Editing() || !t.Active() || t.IsEmpty())
        return;
    if (MessageDlg(DeleteRowQuestion, MsgType::Confirmation, mbOK | mbCancel) != mrOk)
        return;
    Guarded([&] {
        t.Delete();
        DBGrid1->Refresh();
    });
}

bool TTabulka::eventFilter(QObject* o, QEvent* e)
{
    if (o == DBGrid1 && e->type() == QEvent::KeyPress && !DBGrid1->isPersistentEditorOpen(DBGrid1->currentIndex())
        && QApplication::focusWidget() == DBGrid1) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Insert) {
            InsertRow();
            return true;
        }
        if (k->key() == Qt::Key_Delete && (k->modifiers() & Qt::ControlModifier)) {
            DeleteRow();
            return true;
        }
    }
    return GameDialog::eventFilter(o, e);
}

void TTabulka::closeEvent(QCloseEvent* e)
{
    FormClose();
    GameDialog::closeEvent(e);
}

void TTabulka::FormClose()
{
    if (closed_ || !DataM)
        return;
    closed_ = true;
    HourGlass busy;
    DataM->DTabulka.AutoEdit = false;
    TTable& t = DataM->Tabulka;
    if (!t.Active())
        return;
    ControlsDisabledScope still(t);
    Guarded([&] {
        Transaction tx;
        DeleteIncompletePrizeRows(t);
    });
    t.First();
}

void ShowPrizeTableEditorSt10()
{
    if (!DataM)
        return;
    if (DataM->Tabulka.Active())
        DataM->Tabulka.First();
    ShowModalForm(FTabulka, GameWindowWidget());
}

int32_t PrizeRate(int32_t numbersBet, int32_t numbersHit)
{
    return DataM && DataM->Tabulka.Active() ? PrizeRate(DataM->Tabulka, numbersBet, numbersHit) : 0;
}
