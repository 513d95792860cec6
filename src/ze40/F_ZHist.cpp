#include "ze40/F_ZHist.h"

#include "platform/Errors.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "shell/ClipboardGrid.h"
#include "shell/SInit.h"
#include "shell/WindowRun.h"
#include "shell/uNTCursor.h"
#include "ze40/ZStatistics.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace
{
const QStringList CountItemsZ { QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("50"), QStringLiteral("100"),
    QStringLiteral("300"), QStringLiteral("500"), QStringLiteral("1000") };
const NonWinningGame HistGameZ { Ze40Numbers, Ze40PerDraw, DrawShape(Ze40PerDraw) };
} // namespace

TZHist::TZHist(QWidget* parent)
    : GameDialog(parent)
{
    HourGlass busy;
    ZHist = this;
    setWindowTitle(ZHistCaption);
    MSOfficeCaption1->setCaption(ZHistCaption);
    HelpContext = HelpContextZ;

    Label1 = new QLabel(QStringLiteral("Vyberte kolik chcete najít posledních"), Body);
    Label2 = new QLabel(QStringLiteral("nevýherních sázenek"), Body);
    ComboBox1 = new QComboBox(Body);
    ComboBox1->addItems(CountItemsZ);
    Button1 = new QPushButton(QStringLiteral("&Hledat"), Body);
    Button1->setDefault(true);
    Button2 = new QPushButton(QStringLiteral("&Opustit"), Body);
    PB1 = new QProgressBar(Body);
    PB1->setTextVisible(false);
    PB1->setStyleSheet(
        QStringLiteral("QProgressBar { background: yellow; } QProgressBar::chunk { background: navy; }"));
    PB1->hide();
    StringGrid1 = new QTableWidget(0, 6, Body);
    StringGrid1->setHorizontalHeaderLabels({ QStringLiteral("č.1"), QStringLiteral("č.2"), QStringLiteral("č.3"),
        QStringLiteral("č.4"), QStringLiteral("č.5"), QStringLiteral("Nepadlo") });
    StringGrid1->verticalHeader()->setVisible(false);
    StringGrid1->verticalHeader()->setDefaultSectionSize(18);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int c = 0; c < 5; ++c)
        StringGrid1->setColumnWidth(c, 30);
    StringGrid1->setColumnWidth(5, 50);
    FitColumnsToHeadings(StringGrid1);
    StringGrid1->setToolTip(QStringLiteral("Pravé tlačítko myši = vyvolání skrytého menu"));
    StringGrid1->hide();

    PopupMenu1 = new QMenu(this);
    QAction* insert = PopupMenu1->addAction(QStringLiteral("Vložit do schránky"));
    insert->setShortcut(Qt::Key_F5);
    addAction(insert);
    PopupMenu1->addSeparator();
    QAction* one = PopupMenu1->addAction(QStringLiteral("&Vsadit sázenku"));
    QAction* all = PopupMenu1->addAction(QStringLiteral("Vsadit všechny &sázenky"));
    connect(insert, &QAction::triggered, this, &TZHist::Vloitdoschrnky1Click);
    connect(one, &QAction::triggered, this, &TZHist::Vsaditszenku1Click);
    connect(all, &QAction::triggered, this, &TZHist::Vsaditvechnyszenky1Click);
    StringGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(StringGrid1, &QWidget::customContextMenuRequested, this,
        [this](const QPoint& at) { PopupMenu1->popup(StringGrid1->viewport()->mapToGlobal(at)); });

    auto* labels = new QVBoxLayout;
    labels->addWidget(Label1);
    labels->addWidget(Label2);
    auto* top = new QHBoxLayout;
    top->addLayout(labels);
    top->addWidget(ComboBox1);
    top->addWidget(Button1);
    top->addWidget(Button2);
    auto* v = new QVBoxLayout(Body);
    v->addLayout(top);
    v->addWidget(PB1);
    v->addWidget(StringGrid1, 1);

    connect(Button1, &QPushButton::clicked, this, &TZHist::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TZHist::Button2Click);

    // The prompt beside the count list and the buttons wants more than the designed width in our font.
    setFixedWidth(std::max(420, sizeHint().width()));
    setFixedHeight(120);
    CentreOverGame(this, 278);
    if (QFile::exists(ProgramFile(NonWinningFileZ)))
        LoadResults();
    ComboBox1->setFocus();
}

TZHist::~TZHist()
{
    if (ZHist == this)
        ZHist = nullptr;
}

void TZHist::setMaximum(int m)
{
    PB1->setMaximum(std::max(m, 1));
    PB1->setValue(0);
}

void TZHist::setPosition(int p)
{
    PB1->setValue(std::min(p, PB1->maximum()));
}

void TZHist::processMessages()
{
    QApplication::processEvents();
}

bool TZHist::stopRequested()
{
    if (!stop_)
        return false;
    if (MessageDlg(StopSearchQuestion, MsgType::Confirmation, mbYesNo) == mrYes)
        return true;
    stop_ = false;
    return false;
}

void TZHist::closeEvent(QCloseEvent* e)
{
    // A running search ends through "Přerušit" first.
    if (searching_) {
        e->ignore();
        return;
    }
    GameDialog::closeEvent(e);
}

void TZHist::setSearching(bool on)
{
    searching_ = on;
    ComboBox1->setEnabled(!on);
    Button1->setText(on ? QStringLiteral("&Přerušit") : QStringLiteral("&Hledat"));
    Button2->setEnabled(!on);
    Label1->setVisible(!on);
    Label2->setVisible(!on);
    PB1->setVisible(on);
}

void TZHist::Button1Click()
{
    if (searching_) {
        stop_ = true;
        if (NTCursor && Settings)
            NTCursor->start(Settings->Kurzor);
        return;
    }
    search();
}

void TZHist::search()
{
    if (NTCursor)
        NTCursor->start(0);
    stop_ = false;
    const int count = ComboBox1->currentText().toInt();
    setSearching(true);
    std::optional<std::vector<NonWinningTicket>> found;
    Guarded([&] {
        StatOutcome outcome;
        const std::optional<DrawList> draws = StatPeriodDrawsZ(*this, outcome);
        if (draws)
            found = SearchNonWinningTickets(*draws, HistGameZ, count, *this);
    });
    setSearching(false);
    if (NTCursor && Settings)
        NTCursor->start(Settings->Kurzor);
    if (!found) {
        // No period, no draws, an unreadable cache or a stopped search: nothing shown or kept.
        Beep();
        return;
    }
    showTickets(*found);
    SaveResults();
    StringGrid1->setFocus();
}

void TZHist::showTickets(const std::vector<NonWinningTicket>& tickets)
{
    tickets_ = tickets;
    StringGrid1->setRowCount(static_cast<int>(tickets.size()));
    for (size_t r = 0; r < tickets.size(); ++r) {
        for (int c = 0; c < 5; ++c)
            StringGrid1->setItem(
                static_cast<int>(r), c, new QTableWidgetItem(QString::number(tickets[r].n[size_t(c)])));
        StringGrid1->setItem(static_cast<int>(r), 5, new QTableWidgetItem(QString::number(tickets[r].nepadlo)));
    }
    StringGrid1->show();
    setFixedHeight(400);
}

void TZHist::LoadResults()
{
    QByteArray data;
    try {
        data = ReadWholeFile(ProgramFile(NonWinningFileZ));
    } catch (const InOutError&) {
        Beep();
        return;
    }
    const auto tickets = DecodeNonWinningTickets(data, Ze40PerDraw, Ze40Numbers, MaxNonWinningTickets);
    if (!tickets) {
        MessageDlg(DamagedNonWinningFileZ, MsgType::Error, mbOK);
        return;
    }
    showTickets(*tickets);
    // The count list takes the entry of the result's size.
    for (int i = 0; i < ComboBox1->count(); ++i)
        if (ComboBox1->itemText(i).toInt() >= static_cast<int>(tickets->size())) {
            ComboBox1->setCurrentIndex(i);
            break;
        }
}

void TZHist::SaveResults()
{
    try {
        WriteFileAtomically(ProgramFile(NonWinningFileZ), EncodeNonWinningTickets(tickets_, Ze40PerDraw));
    } catch (const InOutError&) {
        // The result stays shown; only the next opening misses it.
    }
}

void TZHist::Button2Click()
{
    close();
}

void TZHist::Vloitdoschrnky1Click()
{
    if (tickets_.empty() || !Ze40TicketsToClipboard) {
        Beep();
        return;
    }
    Ze40TicketsToClipboard(tickets_);
    StringGrid1->setFocus();
}

void TZHist::Vsaditszenku1Click()
{
    const int row = StringGrid1->currentRow();
    if (row < 0 || row >= static_cast<int>(tickets_.size()) || !Ze40BetTickets) {
        Beep();
        return;
    }
    Tag = 1;
    Ze40BetTickets({ tickets_[static_cast<size_t>(row)] });
    Tag = 0;
}

void TZHist::Vsaditvechnyszenky1Click()
{
    if (tickets_.empty() || !Ze40BetTickets) {
        Beep();
        return;
    }
    Tag = 2;
    Ze40BetTickets(tickets_);
    Tag = 0;
}
