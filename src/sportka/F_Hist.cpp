#include "sportka/F_Hist.h"

#include "common/ClipboardFile.h"
#include "common/LottoBets.h"
#include "common/StatRun.h"
#include "platform/Cursor.h"
#include "platform/Furniture.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "shell/BetsTab.h"
#include "shell/ClipboardGrid.h"
#include "shell/SInit.h"
#include "shell/TierClipboardTab.h"
#include "shell/WindowRun.h"
#include "shell/uNTCursor.h"
#include "sportka/F_NSazkaS.h"
#include "sportka/F_Sazka.h"
#include "sportka/SStatistics.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QTableWidget>

namespace
{
constexpr int HistHelpContext = 220;
constexpr int TicketSizeS = 6;
constexpr int HistClientWidth = 257;
constexpr int ShortHeight = 86;
constexpr int FullHeight = 364;
constexpr int HeightOffset = 278;
const QStringList CountItems { QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("50"), QStringLiteral("100"),
    QStringLiteral("300"), QStringLiteral("500"), QStringLiteral("1000") };

void cursorAnimation(bool on)
{
    if (NTCursor)
        NTCursor->start(on && Settings ? Settings->Kurzor : 0);
}

/// The gauge of the search: one step per choice of the four smallest numbers.
int prefixesBeforePair(int a, int b)
{
    // Choices (c, d) of b < c < d <= 47 for every earlier pair.
    int count = 0;
    for (int x = 1; x <= 44; ++x)
        for (int y = x + 1; y <= 45; ++y) {
            if (x == a && y == b)
                return count;
            const int rest = 47 - y;
            count += rest * (rest - 1) / 2;
        }
    return count;
}
} // namespace

std::optional<std::vector<std::vector<std::vector<int>>>> SearchDaysS()
{
    StatOutcome outcome = StatOutcome::Done;
    const std::optional<DrawList> draws = PeriodDrawsS(NoProgress(), outcome);
    if (!draws)
        return std::nullopt;
    std::vector<std::vector<std::vector<int>>> days;
    days.reserve(draws->size());
    for (const DrawRecord& d : *draws) {
        std::vector<int> one(d.c.begin(), d.c.begin() + 6);
        std::vector<int> two(d.c.begin() + 7, d.c.begin() + 13);
        days.push_back({ one, two });
    }
    return days;
}

THist::THist(QWidget* parent)
    : GameDialog(parent)
{
    const QString title = QStringLiteral("Nejdéle nevýherní sázenky");
    setWindowTitle(title);
    MSOfficeCaption1->setCaption(title);
    HelpContext = HistHelpContext;
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);

    Label1 = new QLabel(QStringLiteral("Vyberte kolik chcete najít posledních"), Body);
    Label1->move(3, 4);
    Label2 = new QLabel(QStringLiteral("nevýherních sázenek"), Body);
    QFont bold = Label2->font();
    bold.setBold(true);
    Label2->setFont(bold);
    Label2->move(3, 17);
    ComboBox1 = new QComboBox(Body);
    ComboBox1->addItems(CountItems);
    ComboBox1->setGeometry(5, 34, 58, 22);
    Button1 = new QPushButton(QStringLiteral("&Hledat"), Body);
    Button1->setFont(bold);
    Button1->setGeometry(84, 33, 80, 23);
    Button2 = new QPushButton(QStringLiteral("&Opustit"), Body);
    Button2->setGeometry(190, 32, 61, 25);
    PB1 = MakeGauge(Body);
    PB1->setGeometry(4, 6, 247, 21);
    PB1->setVisible(false);
    StringGrid1 = new QTableWidget(Body);
    StringGrid1->setGeometry(4, 67, 249, 263);
    StringGrid1->verticalHeader()->setVisible(false);
    StringGrid1->verticalHeader()->setDefaultSectionSize(19);
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    SetHint(StringGrid1, QStringLiteral("Pravé tlačítko myši = vyvolání skrytého menu"));
    StringGrid1->setColumnCount(7);
    for (int c = 0; c < 7; ++c)
        StringGrid1->setColumnWidth(c, 28);
    setHeaders();
    // Widened where the headings need it ("Nepadlo"), the window with it.
    StringGrid1->resize(std::max(StringGrid1->width(), GridWidthForColumns(StringGrid1)), StringGrid1->height());

    PopupMenu1 = new QMenu(this);
    Vloitdoschrnky1 = PopupMenu1->addAction(QStringLiteral("Vložit do schránky"));
    Vloitdoschrnky1->setShortcut(Qt::Key_F5);
    addAction(Vloitdoschrnky1);
    PopupMenu1->addSeparator();
    Vsaditszenku1 = PopupMenu1->addAction(QStringLiteral("&Vsadit sázenku"));
    Vsaditvechnyszenky1 = PopupMenu1->addAction(QStringLiteral("Vsadit všechny &sázenky"));

    connect(Button1, &QPushButton::clicked, this, &THist::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &THist::Button2Click);
    connect(Vloitdoschrnky1, &QAction::triggered, this, &THist::Vloitdoschrnky1Click);
    connect(Vsaditszenku1, &QAction::triggered, this, &THist::Vsaditszenku1Click);
    connect(Vsaditvechnyszenky1, &QAction::triggered, this, &THist::Vsaditvechnyszenky1Click);
    connect(StringGrid1, &QTableWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (searching_)
            return;
        const int row = StringGrid1->rowAt(at.y());
        if (row >= 0)
            StringGrid1->selectRow(row);
        PopupMenu1->popup(StringGrid1->viewport()->mapToGlobal(at));
    });
    FormCreate();
}

THist::~THist()
{
    if (Hist == this)
        Hist = nullptr;
}

void THist::setListHeight(bool withList)
{
    // The short window shows no part of the list.
    StringGrid1->setVisible(withList);
    Body->setFixedSize(
        std::max(HistClientWidth, StringGrid1->x() * 2 + StringGrid1->width()), withList ? FullHeight : ShortHeight);
    adjustSize();
    setFixedSize(sizeHint());
}

void THist::showEvent(QShowEvent* e)
{
    GameDialog::showEvent(e);
    if (!placed_) {
        placed_ = true;
        // Centred as for its full height, so that a shown list opens downwards.
        CentreOverGame(this, Body->height() == FullHeight ? 0 : HeightOffset);
    }
}

void THist::FormCreate()
{
    SetScreenCursor(crHourGlass);
    setListHeight(false);
    ComboBox1->setCurrentIndex(0);
    if (QFile::exists(ProgramFile(TicketListFileS)) && LoadResults()) {
        const int shown = CountItems.indexOf(QString::number(StringGrid1->rowCount()));
        ComboBox1->setCurrentIndex(std::max(shown, 0));
    }
    SetScreenCursor(crDefault);
}

void THist::setHeaders()
{
    QStringList headers;
    for (int i = 1; i <= TicketSizeS; ++i)
        headers << QStringLiteral("č.%1").arg(i);
    headers << QStringLiteral("Nepadlo");
    StringGrid1->setHorizontalHeaderLabels(headers);
    StringGrid1->setColumnWidth(TicketSizeS, 50);
    FitColumnsToHeadings(StringGrid1);
}

void THist::showSlots(const std::vector<TicketSlot>& best)
{
    StringGrid1->clearContents();
    setHeaders();
    StringGrid1->setRowCount(static_cast<int>(best.size()));
    for (size_t r = 0; r < best.size(); ++r) {
        for (int c = 0; c < TicketSizeS; ++c)
            StringGrid1->setItem(
                int(r), c, new QTableWidgetItem(QString::number(best[r].numbers[static_cast<size_t>(c)])));
        StringGrid1->setItem(int(r), TicketSizeS, new QTableWidgetItem(QString::number(best[r].value)));
    }
}

bool THist::LoadResults()
{
    QFile f(ProgramFile(TicketListFileS));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const std::optional<std::vector<TicketSlot>> best = DecodeTicketList(f.readAll(), TicketSizeS, SportkaNumbers);
    if (!best) {
        // A damaged or foreign list is refused whole: none of its rows can reach a bet.
        MessageDlg(DamagedTicketListMessage, MsgType::Error, mbOK);
        return false;
    }
    showSlots(*best);
    setListHeight(true);
    return true;
}

bool THist::SaveResults()
{
    std::vector<TicketSlot> best;
    for (int r = 0; r < StringGrid1->rowCount(); ++r) {
        TicketSlot s;
        for (int c = 0; c < TicketSizeS; ++c) {
            const QTableWidgetItem* item = StringGrid1->item(r, c);
            s.numbers[static_cast<size_t>(c)] = static_cast<uint8_t>(item ? item->text().toInt() : 0);
        }
        const QTableWidgetItem* value = StringGrid1->item(r, TicketSizeS);
        s.value = value ? value->text().toInt() : 0;
        best.push_back(s);
    }
    QSaveFile f(ProgramFile(TicketListFileS));
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(EncodeTicketList(best, TicketSizeS));
    return f.commit();
}

void THist::Button1Click()
{
    if (searching_) {
        InterruptRequested = true;
        return;
    }
    runSearch();
}

void THist::endSearch()
{
    searching_ = false;
    ComboBox1->setEnabled(true);
    PB1->setVisible(false);
    Label1->setVisible(true);
    Label2->setVisible(true);
    Button1->setText(QStringLiteral("&Hledat"));
    Button2->setEnabled(true);
    for (QAction* a : { Vloitdoschrnky1, Vsaditszenku1, Vsaditvechnyszenky1 })
        a->setEnabled(true);
    cursorAnimation(true);
}

void THist::runSearch()
{
    cursorAnimation(false);
    setListHeight(false);
    repaint();
    InterruptRequested = false;
    bool ok = false;
    const int n = ComboBox1->currentText().toInt(&ok);
    if (!ok || n < 1) {
        cursorAnimation(true);
        Beep();
        return;
    }
    searching_ = true;
    ComboBox1->setEnabled(false);
    Button1->setText(QStringLiteral("&Přerušit"));
    Button2->setEnabled(false);
    Label1->setVisible(false);
    Label2->setVisible(false);
    PB1->setVisible(true);
    // The list commands wait for the search: the list they would take is not the one found.
    for (QAction* a : { Vloitdoschrnky1, Vsaditszenku1, Vsaditvechnyszenky1 })
        a->setEnabled(false);

    std::optional<std::vector<std::vector<std::vector<int>>>> days;
    {
        HourGlass busy;
        days = SearchDaysS();
    }
    if (!days) {
        endSearch();
        Beep();
        return;
    }
    const TicketTripleTable table(*days, SportkaNumbers);
    PB1->setMaximum(178365);
    PB1->setValue(0);
    int a = 1, b = 2;
    const auto found = SearchLongestNonWinning(table, TicketSizeS, n, [&](int before) {
        // The pair (a, b) of this call, from the count of the pairs before it.
        int rest = before;
        for (a = 1;; ++a) {
            const int pairs = 45 - a;
            if (rest < pairs) {
                b = a + 1 + rest;
                break;
            }
            rest -= pairs;
        }
        PB1->setValue(prefixesBeforePair(a, b));
        QApplication::processEvents();
        if (!InterruptRequested)
            return true;
        if (MessageDlg(InterruptSearchQuestion, MsgType::Confirmation, mbYesNo) == mrYes)
            return false;
        InterruptRequested = false;
        return true;
    });
    if (!found) {
        endSearch();
        Beep();
        return;
    }
    SetScreenCursor(crHourGlass);
    StringGrid1->setRowCount(0);
    showSlots(*found);
    if (!SaveResults())
        SetScreenCursor(crDefault);
    setListHeight(true);
    endSearch();
    StringGrid1->repaint();
    SetScreenCursor(crDefault);
}

void THist::Button2Click()
{
    close();
}

void THist::closeEvent(QCloseEvent* e)
{
    // A running search asks through "&Přerušit" first; the window stays until it has ended.
    if (searching_) {
        e->ignore();
        return;
    }
    GameDialog::closeEvent(e);
}

void THist::reject()
{
    if (!searching_)
        GameDialog::reject();
}

std::vector<std::vector<int>> THist::ListedTickets() const
{
    std::vector<std::vector<int>> rows;
    for (int r = 0; r < StringGrid1->rowCount(); ++r) {
        std::vector<int> t;
        for (int c = 0; c < TicketSizeS; ++c) {
            const QTableWidgetItem* item = StringGrid1->item(r, c);
            t.push_back(item ? item->text().toInt() : 0);
        }
        if (IsValidLottoBet(t, TicketSizeS, SportkaNumbers))
            rows.push_back(t);
    }
    return rows;
}

std::vector<int> THist::SelectedTicket() const
{
    const int r = StringGrid1->currentRow();
    if (r < 0 || !StringGrid1->item(r, 0) || StringGrid1->item(r, 0)->text().isEmpty())
        return {};
    std::vector<int> t;
    for (int c = 0; c < TicketSizeS; ++c)
        t.push_back(StringGrid1->item(r, c) ? StringGrid1->item(r, c)->text().toInt() : 0);
    return t;
}

void THist::betTickets(bool all)
{
    if (searching_)
        return;
    const std::vector<int> selected = SelectedTicket();
    if (selected.empty()) {
        Beep();
        return;
    }
    LottoBetSource s;
    if (all) {
        s.mode = LottoBetMode::AllTickets;
        s.rows = ListedTickets();
    } else {
        s.mode = LottoBetMode::OneTicket;
        for (size_t i = 0; i < selected.size() && i < s.numbers.size(); ++i)
            s.numbers[i] = QString::number(selected[i]);
    }
    setProperty("Tag", all ? 2 : 1);
    const bool shown = ShowBetDialogS(s);
    setProperty("Tag", 0);
    if (shown && Sportka && Sportka->BetsTab)
        Sportka->BetsTab->ShowAllBets();
}

void THist::Vsaditszenku1Click()
{
    betTickets(false);
}

void THist::Vsaditvechnyszenky1Click()
{
    betTickets(true);
}

void THist::Vloitdoschrnky1Click()
{
    if (searching_)
        return;
    TTierClipboardTab* clip = TierClipboards[static_cast<int>(GameId::Sportka)];
    const std::vector<std::vector<int>> tickets = ListedTickets();
    if (!clip || tickets.empty()) {
        Beep();
        return;
    }
    ClipboardRows rows;
    for (const std::vector<int>& t : tickets)
        rows.push_back(MakeSumRecord(t));
    if (clip->InsertRows(rows) < 0)
        return;
    StringGrid1->repaint();
    clip->PRSR();
}
