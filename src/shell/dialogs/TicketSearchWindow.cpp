/*
 * Builds the ticket-search window shared by the column games and keeps its searching state. The
 * constructor lays out the prompt, count list, buttons, hidden gauge, result grid and pop-up menu
 * from Figures and wires them to the slots. Button1 starts search(), or during a search sets
 * InterruptRequested and calls interruptClicked(); stopConfirmed() is what a search asks between
 * its steps. setSearching switches the controls, while closeEvent and reject keep the window open
 * as long as searching_ is set. setGridRow and gridTicket write and read a grid row whose last
 * column holds the value.
 */
#include "shell/dialogs/TicketSearchWindow.h"

#include "platform/Furniture.h"
#include "platform/Prompter.h"
#include "shell/game/ClipboardGrid.h"
#include "shell/start/SInit.h"
#include "shell/start/uNTCursor.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>

const QStringList TTicketSearchWindow::CountItems { QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("50"),
    QStringLiteral("100"), QStringLiteral("300"), QStringLiteral("500"), QStringLiteral("1000") };

TTicketSearchWindow::TTicketSearchWindow(const TicketSearchFigures& figures, QWidget* parent)
    : GameDialog(parent)
    , Figures(figures)
{
    setWindowTitle(TicketSearchCaption);
    MSOfficeCaption1->setCaption(TicketSearchCaption);
    HelpContext = Figures.helpContext;

    Label1 = new QLabel(QStringLiteral("Vyberte kolik chcete najít posledních"), Body);
    Label2 = new QLabel(QStringLiteral("nevýherních sázenek"), Body);
    ComboBox1 = new QComboBox(Body);
    ComboBox1->addItems(CountItems);
    Button1 = new QPushButton(QStringLiteral("&Hledat"), Body);
    Button2 = new QPushButton(QStringLiteral("&Opustit"), Body);
    PB1 = MakeGauge(Body, Figures.gaugeColour);
    // The gauge appears only while setSearching(true) is in force, in place of the two prompt
    // labels.
    PB1->setVisible(false);

    const int size = Figures.ticketSize;
    // One column per ticket number plus the "Nepadlo" column; with ticketSize 6 that is columns
    // 0..5 for numbers and 6 for the value.
    StringGrid1 = new QTableWidget(0, size + 1, Body);
    StringGrid1->verticalHeader()->setVisible(false);
    StringGrid1->verticalHeader()->setDefaultSectionSize(Figures.rowHeight);
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    SetHint(StringGrid1, QStringLiteral("Pravé tlačítko myši = vyvolání skrytého menu"));
    QStringList headers;
    for (int i = 1; i <= size; ++i)
        headers << QStringLiteral("č.%1").arg(i);
    headers << QStringLiteral("Nepadlo");
    StringGrid1->setHorizontalHeaderLabels(headers);
    for (int c = 0; c < size; ++c)
        StringGrid1->setColumnWidth(c, Figures.numberColumnWidth);
    StringGrid1->setColumnWidth(size, 50);
    // Runs after the fixed widths because it only widens: a column narrower than its heading grows
    // to fit it.
    FitColumnsToHeadings(StringGrid1);

    PopupMenu1 = new QMenu(this);
    Vloitdoschrnky1 = PopupMenu1->addAction(QStringLiteral("Vložit do schránky"));
    Vloitdoschrnky1->setShortcut(Qt::Key_F5);
    // Added to the window as well, so F5 works while the pop-up is closed.
    addAction(Vloitdoschrnky1);
    PopupMenu1->addSeparator();
    Vsaditszenku1 = PopupMenu1->addAction(QStringLiteral("&Vsadit sázenku"));
    Vsaditvechnyszenky1 = PopupMenu1->addAction(QStringLiteral("Vsadit všechny &sázenky"));

    connect(Button1, &QPushButton::clicked, this, &TTicketSearchWindow::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TTicketSearchWindow::Button2Click);
    connect(Vloitdoschrnky1, &QAction::triggered, this, &TTicketSearchWindow::Vloitdoschrnky1Click);
    connect(Vsaditszenku1, &QAction::triggered, this, &TTicketSearchWindow::Vsaditszenku1Click);
    connect(Vsaditvechnyszenky1, &QAction::triggered, this, &TTicketSearchWindow::Vsaditvechnyszenky1Click);
    connect(StringGrid1, &QTableWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (searching_ && Figures.listWaitsForSearch)
            return;
        if (Figures.popupSelectsRow) {
            // rowAt gives -1 below the last row, and then the selection is left as it is.
            const int row = StringGrid1->rowAt(at.y());
            if (row >= 0)
                StringGrid1->selectRow(row);
        }
        // The click position is in viewport coordinates and the pop-up needs screen coordinates.
        showPopupMenu(StringGrid1->viewport()->mapToGlobal(at));
    });
}

void TTicketSearchWindow::showPopupMenu(const QPoint& globalPos)
{
    // The grid's handler tests the same condition, so every caller of this method is held back as
    // well.
    if (searching_ && Figures.listWaitsForSearch)
        return;
    PopupMenu1->popup(globalPos);
}

void TTicketSearchWindow::cursorAnimation(bool on)
{
    // With no cursor object nothing happens; with no settings the animation value is 0.
    if (NTCursor)
        NTCursor->start(on && Settings ? Settings->Kurzor : 0);
}

void TTicketSearchWindow::setSearching(bool on)
{
    searching_ = on;
    ComboBox1->setEnabled(!on);
    Button1->setText(on ? QStringLiteral("&Přerušit") : QStringLiteral("&Hledat"));
    Button2->setEnabled(!on);
    Label1->setVisible(!on);
    Label2->setVisible(!on);
    PB1->setVisible(on);
    // The list commands wait for the search: the list they would take is not the one found.
    if (Figures.listWaitsForSearch)
        for (QAction* a : { Vloitdoschrnky1, Vsaditszenku1, Vsaditvechnyszenky1 })
            a->setEnabled(!on);
}

bool TTicketSearchWindow::stopConfirmed()
{
    // Without a request the user is not asked at all.
    if (!InterruptRequested)
        return false;
    if (MessageDlg(InterruptSearchQuestion, MsgType::Confirmation, mbYesNo) == mrYes)
        return true;
    // Clearing the flag after "No" keeps the next step from asking again until "&Přerušit" is
    // clicked anew.
    InterruptRequested = false;
    return false;
}

void TTicketSearchWindow::Button1Click()
{
    if (searching_) {
        // Only the flag is set here; the running search ends by itself once it finds the request
        // confirmed.
        InterruptRequested = true;
        interruptClicked();
        return;
    }
    search();
}

void TTicketSearchWindow::Button2Click()
{
    close();
}

void TTicketSearchWindow::closeEvent(QCloseEvent* e)
{
    // A running search asks through "&Přerušit" first; the window stays until it has ended.
    if (searching_) {
        // Ignoring the event keeps the window open; it can close once searching_ is false again.
        e->ignore();
        return;
    }
    GameDialog::closeEvent(e);
}

void TTicketSearchWindow::reject()
{
    // Esc and other rejects are dropped the same way during a search.
    if (!searching_)
        GameDialog::reject();
}

void TTicketSearchWindow::setGridRow(int r, const std::vector<int>& numbers, int value)
{
    for (int c = 0; c < Figures.ticketSize; ++c)
        StringGrid1->setItem(r, c, new QTableWidgetItem(QString::number(numbers[static_cast<size_t>(c)])));
    StringGrid1->setItem(r, Figures.ticketSize, new QTableWidgetItem(QString::number(value)));
}

std::vector<int> TTicketSearchWindow::gridTicket(int r) const
{
    std::vector<int> t;
    for (int c = 0; c < Figures.ticketSize; ++c) {
        const QTableWidgetItem* item = StringGrid1->item(r, c);
        // A cell without an item reads as 0, as does text that is not a number.
        t.push_back(item ? item->text().toInt() : 0);
    }
    return t;
}
