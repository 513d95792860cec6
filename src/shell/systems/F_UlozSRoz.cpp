/*
 * A modal list of one game's saved sets lets the user take the numbers of one set into the
 * caller's array of entered numbers, or delete a set. The caller enum picks the caption text, the
 * caption colour and the highest number allowed in the take-over. Confirming by button, double
 * click or Enter calls TakeOverSavedSet and accepts only on success. Deleting by button or
 * Ctrl+Delete asks first, deletes inside a Transaction, and closes the dialog with a beep once the
 * data set is empty. ShowSavedSetsDialog builds the dialog into SLRoz and returns its modal
 * result.
 */
#include "shell/systems/F_UlozSRoz.h"

#include "platform/DbGrid.h"
#include "platform/Errors.h"
#include "platform/Table.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace
{
const QString WindowCaption = QStringLiteral("Sportka I a II tah");
const QString DeleteQuestionStart = QStringLiteral("Opravdu nenávratně odstranit rozpis ");
const QString DeleteQuestionEnd = QStringLiteral(" z evidence ?");

QString CallerCaption(SavedSetsCaller caller)
{
    switch (caller) {
    case SavedSetsCaller::R100:
        return QStringLiteral(" Nahrání 100% rozpisu z databáze");
    case SavedSetsCaller::SDRozpis:
        return QStringLiteral(" Nahrání rozpisu z databáze - hra Sportka");
    case SavedSetsCaller::ZDRozpis:
        return QStringLiteral(" Nahrání rozpisu z databáze - hra 5 ze 40");
    case SavedSetsCaller::MDSRozpis:
        break;
    }
    // MDSRozpis leaves the switch and gets the Šťastných 10 text.
    return QStringLiteral(" Nahrání rozpisu z databáze - hra Šťastných 10");
}

TColor CallerColour(SavedSetsCaller caller)
{
    switch (caller) {
    case SavedSetsCaller::ZDRozpis:
        return Game(GameId::Ze40).captionColour;
    case SavedSetsCaller::MDSRozpis:
        return Game(GameId::St10).captionColour;
    default:
        // R100 and SDRozpis both take the Sportka colour.
        return Game(GameId::Sportka).captionColour;
    }
}
} // namespace

QString SavedSetDeleteQuestion(const QString& name)
{
    // The name is quoted. For a set named X the text reads `Opravdu nenávratně odstranit rozpis
    // "X" z evidence ?`.
    return DeleteQuestionStart + QLatin1Char('"') + name + QLatin1Char('"') + DeleteQuestionEnd;
}

TSLRoz::TSLRoz(SavedSetsCaller caller, TTable* sets, std::span<uint8_t> numbers, QWidget* over)
    : GameDialog(over)
    , caller_(caller)
    , sets_(sets)
    , numbers_(numbers)
    , over_(over)
{
    setWindowTitle(WindowCaption);
    // This caption stands only until FormCreate replaces the bar's text with the caller's own. The
    // window title keeps it.
    MSOfficeCaption1->setCaption(WindowCaption);
    DBGrid1 = new TDbGrid(Body);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->SetColumns({ { QStringLiteral("Nazev"), QStringLiteral("Název rozpisu"), 193 },
        { QStringLiteral("Pc"), QStringLiteral("Počet čísel"), 66, Qt::AlignCenter },
        { QStringLiteral("Sazenek"), QStringLiteral("Sázenek"), 52, Qt::AlignCenter },
        { QStringLiteral("PcT"), QStringLiteral("Počet tutovek"), 77, Qt::AlignCenter } });
    // Columns at least as wide as their titles, which the title font may make wider.
    QFont titleFont = DBGrid1->horizontalHeader()->font();
    titleFont.setBold(true);
    const QFontMetrics titles(titleFont);
    for (int c = 0; c < DBGrid1->model()->columnCount(); ++c) {
        const QString title = DBGrid1->model()->headerData(c, Qt::Horizontal).toString();
        // Each column is widened to its bold title plus 12 pixels. For example, a 52-pixel column
        // whose title measures 70 becomes 82.
        DBGrid1->setColumnWidth(c, std::max(DBGrid1->columnWidth(c), titles.horizontalAdvance(title) + 12));
    }
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->setTabKeyNavigation(true);
    // The filter turns Ctrl+Delete and Enter on the grid into the dialog's delete and confirm.
    DBGrid1->installEventFilter(this);
    Button2 = new QPushButton(QStringLiteral("&Potvrdit výběr"), Body);
    QFont bold = Button2->font();
    bold.setBold(true);
    Button2->setFont(bold);
    Button2->setDefault(true);
    Button3 = new QPushButton(QStringLiteral("Vy&mazat "), Body);
    Button1 = new QPushButton(QStringLiteral("&Opustit"), Body);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button2);
    buttons->addWidget(Button3);
    buttons->addWidget(Button1);
    auto* v = new QVBoxLayout(Body);
    v->addWidget(DBGrid1, 1);
    v->addLayout(buttons);
    connect(Button2, &QPushButton::clicked, this, &TSLRoz::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TSLRoz::Button3Click);
    connect(Button1, &QPushButton::clicked, this, &TSLRoz::Button1Click);
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, &TSLRoz::DBGrid1DblClick);
    // The grid's width is both frame edges plus the scroll bar plus every column. The window is 24
    // pixels wider than that, and at least 420.
    int gridWidth = 2 * DBGrid1->frameWidth() + DBGrid1->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < DBGrid1->model()->columnCount(); ++c)
        gridWidth += DBGrid1->columnWidth(c);
    resize(std::max(420, gridWidth + 24), 170 + MSOfficeCaption1->sizeHint().height());
    FormCreate();
}

TSLRoz::~TSLRoz()
{
    if (SLRoz == this)
        SLRoz = nullptr;
}

void TSLRoz::FormCreate()
{
    SetScreenCursor(crHourGlass);
    MSOfficeCaption1->setCaption(CallerCaption(caller_));
    MSOfficeCaption1->setColour(CallerColour(caller_));
    // The grid shows the caller's data set as the caller has filtered it.
    DBGrid1->SetTable(sets_);
    SetScreenCursor(crDefault);
}

void TSLRoz::showEvent(QShowEvent* e)
{
    GameDialog::showEvent(e);
    // Centred on the caller once the dialog has its size.
    if (over_)
        move(over_->geometry().center() - rect().center());
    DBGrid1->setFocus();
}

void TSLRoz::Button2Click()
{
    // With no table or no rows there is nothing to take over.
    if (!sets_ || sets_->IsEmpty())
        return;
    // The highest number allowed: 40 for ZDRozpis, 80 for MDSRozpis, 49 for every other caller.
    const int top = caller_ == SavedSetsCaller::ZDRozpis ? 40 : caller_ == SavedSetsCaller::MDSRozpis ? 80 : 49;
    // If TakeOverSavedSet fails, the dialog stays open for another choice.
    if (TakeOverSavedSet(*sets_, caller_, numbers_, top))
        accept();
}

void TSLRoz::DBGrid1DblClick()
{
    Button2Click();
}

void TSLRoz::Button3Click()
{
    if (!sets_)
        return;
    if (!sets_->IsEmpty()) {
        // The name is read from the current row before it is deleted, because the question names
        // it.
        const QString name = sets_->FieldByName(QStringLiteral("Nazev")).AsString();
        if (MessageDlg(SavedSetDeleteQuestion(name), MsgType::Warning, mbYesNo) == mrYes) {
            // The transaction object stays alive only around the deletion.
            Transaction tx;
            sets_->Delete();
        }
    }
    // This check also runs when the table was empty from the start or the answer was No. Only an
    // empty data set closes the dialog.
    if (sets_->IsEmpty()) {
        Beep();
        reject();
    }
}

void TSLRoz::Button1Click()
{
    reject();
}

bool TSLRoz::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == DBGrid1 && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        // The grid's own deletion asks the dialog's question.
        if (k->key() == Qt::Key_Delete && (k->modifiers() & Qt::ControlModifier)) {
            Button3Click();
            return true;
        }
        // Enter confirms the current row instead of the grid handling the key itself.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            Button2Click();
            return true;
        }
    }
    return GameDialog::eventFilter(watched, event);
}

int ShowSavedSetsDialog(SavedSetsCaller caller, TTable& sets, std::span<uint8_t> numbers, QWidget* over)
{
    // The dialog is made into SLRoz with these arguments and run modally.
    return ShowModalForm(SLRoz, caller, &sets, numbers, over);
}
