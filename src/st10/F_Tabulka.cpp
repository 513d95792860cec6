#include "st10/F_Tabulka.h"

#include "common/PrizeTable.h"
#include "platform/DbGrid.h"
#include "platform/Errors.h"
#include "shell/dialogs/WindowRun.h"
#include "shell/game/ClipboardGrid.h"
#include "st10/F_DataM.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace
{
const QString EditCaption = QStringLiteral("O&pravit");
const QString SaveCaption = QStringLiteral("&Uložit");
const QString DeleteRowQuestion = QStringLiteral("Smazat řádek tabulky výher?");
enum PrizeColumn { BetColumn, HitColumn, RateColumn };

bool leavesCell(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab || key == Qt::Key_Backtab
        || key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
}
} // namespace

/// The cell editor of the prize grid: a value that cannot stand is refused while the cell is
/// still being edited, so Esc then only drops the typing; Down or Tab out of the last row starts
/// a new one.
class PrizeCellDelegate : public QStyledItemDelegate
{
public:
    explicit PrizeCellDelegate(TTabulka* owner)
        : QStyledItemDelegate(owner)
        , owner_(owner)
    {
    }
    /// The window is going: editors closed by its children's destruction only go away.
    void Detach() { owner_ = nullptr; }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        // Also the way out by the mouse: the value is refused and the cell keeps its own.
        if (!owner_)
            return;
        auto* line = qobject_cast<QLineEdit*>(editor);
        if (line && !owner_->AcceptCell(index, line->text()))
            return;
        QStyledItemDelegate::setModelData(editor, model, index);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* line = qobject_cast<QLineEdit*>(o);
        if (!owner_)
            return e->type() == QEvent::FocusOut;
        if (!line)
            return QStyledItemDelegate::eventFilter(o, e);
        if (e->type() == QEvent::FocusOut && owner_->refusing_)
            return true; // the message box took the focus; the cell stays open
        const int key = e->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(e)->key() : 0;
        if (key == Qt::Key_Escape) {
            // The typing is dropped and the grid keeps the keyboard, so the next Esc is the grid's.
            const bool handled = QStyledItemDelegate::eventFilter(o, e);
            owner_->DBGrid1->setFocus();
            return handled;
        }
        if (!leavesCell(key))
            return QStyledItemDelegate::eventFilter(o, e);
        const QModelIndex index = owner_->DBGrid1->currentIndex();
        if (!owner_->AcceptCell(index, line->text())) {
            // The keyboard comes back to the cell from the message box.
            owner_->activateWindow();
            line->setFocus();
            line->selectAll();
            return true;
        }
        if ((key == Qt::Key_Down || key == Qt::Key_Tab) && owner_->onLastCell(index, key == Qt::Key_Tab)) {
            emit commitData(line);
            emit closeEditor(line, NoHint);
            owner_->InsertRow();
            return true;
        }
        return QStyledItemDelegate::eventFilter(o, e);
    }

private:
    TTabulka* owner_;
};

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
    fitGridWidth();
    cells_ = new PrizeCellDelegate(this);
    DBGrid1->setItemDelegate(cells_);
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
    resize(std::max(238, minimumSizeHint().width()), 342 + MSOfficeCaption1->sizeHint().height());
    CentreOverGame(this);
}

void TTabulka::fitGridWidth()
{
    // The multiple is a 32-bit number: its widest value is shown whole.
    DBGrid1->setColumnWidth(
        RateColumn, std::max(DBGrid1->columnWidth(RateColumn), DBGrid1->CellTextWidth(QString::number(INT32_MAX))));
    // The row numbers keep the width of three digits, and the scroll bar has its room, so that a
    // growing table never pushes a column out of the window.
    QHeaderView* rows = DBGrid1->verticalHeader();
    QStyleOptionHeader widest;
    widest.initFrom(rows);
    widest.orientation = Qt::Vertical;
    widest.text = QStringLiteral("999");
    rows->setMinimumWidth(rows->style()->sizeFromContents(QStyle::CT_HeaderSection, &widest, QSize(), rows).width());
    DBGrid1->setMinimumWidth(GridWidthForColumns(DBGrid1) + rows->minimumWidth());
    DBGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

TTabulka::~TTabulka()
{
    cells_->Detach();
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
    if (!start) {
        TTable& t = DataM->Tabulka;
        // The row in progress is stored before typing stops, or dropped when left empty.
        Guarded([&] {
            if (t.State() == DataSetState::Insert && newRowEmpty())
                t.Cancel();
            else if (t.State() == DataSetState::Insert || t.State() == DataSetState::Edit)
                t.Post();
        });
    }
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
    TTableModel& m = DBGrid1->Model();
    Guarded([&] {
        // A cell still being edited is committed by leaving it.
        DBGrid1->setCurrentIndex({});
        // Not stored until the grid leaves it; an untouched new row is reused, not doubled.
        if (m.NewRow() < 0 || !newRowEmpty())
            t.Append();
        if (m.NewRow() < 0)
            return;
        const QModelIndex first = m.index(m.NewRow(), BetColumn);
        DBGrid1->setCurrentIndex(first);
        DBGrid1->setFocus();
        DBGrid1->edit(first);
        // The grid learns its new height once the event loop has run; only then can the row be
        // brought into view.
        QTimer::singleShot(0, DBGrid1, [grid = DBGrid1] { grid->scrollTo(grid->currentIndex()); });
    });
}

bool TTabulka::newRowEmpty() const
{
    const TTable& t = DataM->Tabulka;
    return t.State() == DataSetState::Insert && t.FieldByName(PrizeBetField).IsNull()
        && t.FieldByName(PrizeHitField).IsNull() && t.FieldByName(PrizeRateField).IsNull();
}

bool TTabulka::onLastCell(const QModelIndex& index, bool lastColumn) const
{
    const TTableModel& m = DBGrid1->Model();
    return index.isValid() && index.row() == m.rowCount() - 1 && (!lastColumn || index.column() == m.columnCount() - 1);
}

bool TTabulka::AcceptCell(const QModelIndex& index, const QString& text)
{
    const QString typed = text.trimmed();
    if (typed.isEmpty() || !index.isValid())
        return true; // an empty field: the row is dropped on close unless it is filled in
    auto cell = [&](int column) -> std::optional<int> {
        bool ok = false;
        const int v = index.sibling(index.row(), column).data(Qt::EditRole).toString().trimmed().toInt(&ok);
        return ok ? std::optional<int>(v) : std::nullopt;
    };
    bool ok = false;
    const int v = typed.toInt(&ok);
    QString why;
    switch (index.column()) {
    case BetColumn: {
        const int low = std::clamp(cell(HitColumn).value_or(1), 1, 10);
        if (!ok || v < low || v > 10)
            why = QStringLiteral("Vsazeno (počet vsazených čísel) musí být celé číslo od %1 do 10.").arg(low);
        break;
    }
    case HitColumn: {
        const int high = std::clamp(cell(BetColumn).value_or(10), 0, 10);
        if (!ok || v < 0 || v > high)
            why = QStringLiteral("Uhodnuto (počet uhodnutých čísel) musí být celé číslo od 0 do %1.").arg(high);
        break;
    }
    case RateColumn:
        if (!ok || v < 0)
            why = QStringLiteral("Sazba (násobek vkladu) musí být celé číslo od 0 výše.");
        break;
    default:
        break;
    }
    if (why.isEmpty())
        return true;
    refusing_ = true;
    MessageDlg(why, MsgType::Warning, mbOK);
    refusing_ = false;
    return false;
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
    // Keys of the grid itself; a cell being edited has its own (PrizeCellDelegate).
    if (o == DBGrid1 && e->type() == QEvent::KeyPress && QApplication::focusWidget() == DBGrid1) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Insert) {
            InsertRow();
            return true;
        }
        if (k->key() == Qt::Key_Delete && (k->modifiers() & Qt::ControlModifier)) {
            DeleteRow();
            return true;
        }
        // Down also starts the first row of an empty table.
        const bool empty = DBGrid1->Model().rowCount() == 0;
        if (Editing()
            && ((k->key() == Qt::Key_Down && empty)
                || ((k->key() == Qt::Key_Down || k->key() == Qt::Key_Tab)
                    && onLastCell(DBGrid1->currentIndex(), k->key() == Qt::Key_Tab)))) {
            InsertRow();
            return true;
        }
        if (k->key() == Qt::Key_Escape && DBGrid1->Model().NewRow() >= 0) {
            // Esc drops the new row, as grids do, and leaves the window open.
            Guarded([] { DataM->Tabulka.Cancel(); });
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
        if (newRowEmpty())
            t.Cancel();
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
