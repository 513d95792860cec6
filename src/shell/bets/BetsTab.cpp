/*
 * Builds and runs a game window's bets tab: the player box, the two fund boxes, the totals with
 * the date filter, the bets grid with its popup menu, and the command buttons. The bets table is
 * narrowed first by the player chosen in ComboBox5, then by the date chosen in ComboBox6.
 * ComboBox5Change is the central refresh: it remembers the player and the filter in the game
 * window, finds the player's record, refills the dates, refilters, and redraws totals and funds.
 * The offset BetListBase, returned by the filter routines, turns the record number into the shown
 * position. Game-specific work (the bet dialog, printing, the wins overview, evaluation) comes
 * through callables that the tab tests before calling.
 */
#include "shell/bets/BetsTab.h"

#include "platform/Cursor.h"
#include "platform/CzechOrder.h"
#include "platform/Dates.h"
#include "platform/Errors.h"
#include "platform/Furniture.h"
#include "platform/Prompter.h"
#include "shell/bets/F_Hrac.h"
#include "shell/start/SInit.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace
{
const QString DeletePlayerQuestion = QStringLiteral(
    "Opravdu nenávratně odstranit hráče %1 z evidence? \r          Pozor: Odstraní se i jeho veškeré sázky !!!");
const QString PlayerDeletedText = QStringLiteral("Hráč %1 byl z evidence nenávratně odstraněn.");
const QString DeleteBetQuestion = QStringLiteral("Opravdu zrušit tuto sázku ?");
// The "\r" sequences break the warning into lines in the message box.
const QString DeleteOldBetsQuestion
    = QStringLiteral("Pozor: Následné přepočítaní výher z nabídky menu upraví stav\r           hráče pouze podle "
                     "nezrušených sázek. Zrušením starých\r           sázek se zkreslí stavy peněžních fondů "
                     "!!!\rOpravdu nenávratně zrušit staré sázky ?");
const QString EvaluationRunningText = QStringLiteral("Probíhá kontrola výher ...");
const QString BetsGridHint = QStringLiteral("Pravé tlačítko myši = vyvolání skrytého menu");

// The hourglass while a command of the tab runs.
struct Busy {
    // The cursor is restored on every way out of the scope, exceptions included.
    Busy() { SetScreenCursor(crHourGlass); }
    ~Busy() { SetScreenCursor(crDefault); }
};

QLineEdit* fundEdit(QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    e->setMinimumWidth(70);
    e->setMaximumWidth(100);
    return e;
}

// The date column first, then one column per bet number: 10 for Šťastných 10, 14 for the column
// games; then the game's own money and flag columns.
std::vector<TColumn> betColumns(GameId game)
{
    const Qt::Alignment centre = Qt::AlignCenter;
    const bool st10 = game == GameId::St10;
    // Fourteen number columns of the column games fit the window only narrower.
    std::vector<TColumn> c { { "Datum", QStringLiteral("Datum     č"), 80 } };
    const int numbers = st10 ? 10 : 14;
    for (int i = 1; i <= numbers; ++i)
        c.push_back({ QStringLiteral("C%1").arg(i), QString::number(i), st10 && i < 10 ? 22 : 24, centre });
    // The money columns hold their largest values whole: a ten-number Šťastných 10 bet wins up to
    // 40,000,000 Kč besides a Šance win typed by hand; a column game's win is typed by hand (room
    // for 999,999,999 Kč) and a fourteen-number system costs thousands of Kč a draw day.
    const Qt::Alignment money = Qt::AlignRight | Qt::AlignVCenter, text = Qt::AlignLeft | Qt::AlignVCenter;
    if (game == GameId::St10) {
        c.push_back({ "Sance", QStringLiteral("ŠM"), 24, centre });
        c.push_back({ "Sazka", QStringLiteral("Sázka"), 50, text, QStringLiteral("F  999") });
        c.push_back({ "Vyhra", QStringLiteral("Výhra"), 60, money, QStringLiteral("41000000") });
        c.push_back({ "Opakovat", QStringLiteral("Opak."), 40, centre });
        c.push_back({ "Losovat", QStringLiteral("Los."), 34, centre });
        c.push_back({ "Tisk", QStringLiteral("Tisk"), 34, centre });
    } else {
        c.push_back({ "Sazka", QStringLiteral("Vsazeno"), 56, text, QStringLiteral("F  99999") });
        c.push_back({ "VyhraOk", QStringLiteral("V"), 18, centre });
        c.push_back({ "Vyhra", QStringLiteral("Kolik"), 56, money, QStringLiteral("999999999") });
        c.push_back({ "Sance", QStringLiteral("Š"), 18, centre });
        c.push_back({ "Losovat", QStringLiteral("L"), 18, centre });
        c.push_back({ "Tisk", QStringLiteral("T"), 18, centre });
    }
    return c;
}

/// Šťastných 10 keeps the computer player out of its bet dialog; the column games open the dialog,
/// whose "&Uložit" refuses that player.
bool NewBetShut(GameId game, const QString& player)
{
    // Only Šťastných 10 with the computer player disables "Nová &Sázka"; ComboBox5Change applies
    // it.
    return game == GameId::St10 && player == ComputerPlayerName;
}

// A missing field yields an empty string, so the comparisons with "A" come out false.
QString fieldText(TTable& t, const char* name)
{
    TField* f = t.FindField(QString::fromLatin1(name));
    return f ? f->AsString() : QString();
}
} // namespace

TBetsTab::TBetsTab(GameId game, GameWindow* window, QWidget* page, TTable& players, TTable& bets)
    : QObject(page)
    , Game(game)
    , window_(window)
    , players_(players)
    , bets_(bets)
    , betsSource_(&bets)
{
    build(page);
    // Each change in the players table redraws the fund edits.
    connect(&players_, &TTable::DataChanged, this, [this] { ShowFunds(); });
    // Runs on each change of the current bet. The position is the record number minus BetListBase:
    // record 12 with a base of 10 shows "Pozice: 2". Button11 follows the same rule that
    // Button11Click and PopupSazkyPopup check again: Šance alone for Šťastných 10, Šance or
    // VyhraOk for the column games.
    connect(&betsSource_, &TDataSource::DataChange, this, [this] {
        Label32->setText(bets_.Active() && !bets_.IsEmpty()
                ? QStringLiteral("Pozice: ") + QString::number(bets_.RecNo() - BetListBase)
                : QString());
        if (!bets_.Active() || bets_.IsEmpty()) {
            Button11->setEnabled(false);
            return;
        }
        const bool sance = fieldText(bets_, "Sance") == QLatin1String("A");
        Button11->setEnabled(Game == GameId::St10 ? sance : sance || fieldText(bets_, "VyhraOk") == QLatin1String("A"));
    });
}

TBetsTab::~TBetsTab() = default;

void TBetsTab::build(QWidget* page)
{
    GroupBox1 = new QGroupBox(QStringLiteral("  Hráč  "), page);
    ComboBox5 = new QComboBox(GroupBox1);
    ComboBox5->setObjectName(QStringLiteral("ComboBox5"));
    // A player added while the game is open widens the list at once (Qt's default sizes it at its
    // first show only), and the funds beside it give way first; a window too narrow for the
    // longest name squeezes the list down to its minimum.
    ComboBox5->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // With the Minimum policy the player box may grow beyond its hint, and the fund boxes beside
    // it give way first.
    GroupBox1->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    ComboBox5->setMinimumWidth(170);
    Button2 = new QPushButton(QStringLiteral("Nový &hráč"), GroupBox1);
    Button3 = new QPushButton(QStringLiteral("Vym&azat hráče"), GroupBox1);
    auto* g1 = new QGridLayout(GroupBox1);
    g1->addWidget(ComboBox5, 0, 0, 1, 2);
    g1->addWidget(Button2, 1, 0);
    g1->addWidget(Button3, 1, 1);

    // Each fund: its four values in two rows, every label above its value.
    auto fundBox = [page](const QString& title, std::array<QLineEdit**, 4> edits) {
        auto* box = new QGroupBox(title, page);
        auto* g = new QGridLayout(box);
        g->setVerticalSpacing(1);
        g->setContentsMargins(6, 2, 6, 4);
        const char* labels[] = { "Vklad", "Počet sázek", "Počet výher", "Stav" };
        for (int i = 0; i < 4; ++i) {
            *edits[size_t(i)] = fundEdit(box);
            g->addWidget(new QLabel(QString::fromUtf8(labels[i]), box), (i / 2) * 2, i % 2);
            g->addWidget(*edits[size_t(i)], (i / 2) * 2 + 1, i % 2);
        }
        return box;
    };
    // These member assignments must match the field pairs in ShowFunds: DBEdit8 is FondF, DBEdit1
    // StavF, DBEdit6 FondP, DBEdit11 Stav.
    GroupBox2 = fundBox(QStringLiteral("  Fiktivní fond  "), { &DBEdit8, &DBEdit9, &DBEdit2, &DBEdit1 });
    GroupBox3 = fundBox(QStringLiteral("  Hotovost  "), { &DBEdit6, &DBEdit7, &DBEdit10, &DBEdit11 });
    for (QLineEdit* e : { DBEdit8, DBEdit1 })
        SetHint(e, QStringLiteral("     Dvojitý klik myší@zvýšení fiktivního vkladu"));
    for (QLineEdit* e : { DBEdit6, DBEdit11 })
        SetHint(e, QStringLiteral("Dvojitý klik myší@zvýšení vkladu"));
    // Only the deposit and balance edits are watched; eventFilter turns a double-click on them
    // into Zmena.
    for (QLineEdit* e : { DBEdit8, DBEdit1, DBEdit6, DBEdit11 })
        e->installEventFilter(this);

    Edit12 = fundEdit(page);
    Edit11 = fundEdit(page);
    ComboBox6 = new QComboBox(page);
    ComboBox6->setObjectName(QStringLiteral("ComboBox6"));
    ComboBox6->setMaxVisibleItems(25);
    ComboBox6->setMinimumWidth(100);
    // The all-bets choice is item 0, which ShowAllBets and the refilters fall back to.
    ComboBox6->addItem(AllBetsChoice);
    Label32 = new QLabel(page);
    Label32->setMinimumWidth(80);

    auto* totals = new QGridLayout;
    totals->addWidget(new QLabel(QStringLiteral("Fiktivní výhra"), page), 0, 0);
    totals->addWidget(Edit12, 1, 0);
    totals->addWidget(new QLabel(QStringLiteral("Výhra"), page), 0, 1);
    totals->addWidget(Edit11, 1, 1);
    totals->addWidget(new QLabel(QStringLiteral("Nastavení filtru"), page), 0, 2);
    totals->addWidget(ComboBox6, 1, 2);
    totals->addWidget(Label32, 1, 3);
    totals->setColumnStretch(4, 1);

    RxDBGrid2 = new TDbGrid(page);
    RxDBGrid2->setObjectName(QStringLiteral("RxDBGrid2"));
    RxDBGrid2->SetDataSource(&betsSource_);
    if (Game != GameId::St10)
        RxDBGrid2->horizontalHeader()->setMinimumSectionSize(12);
    RxDBGrid2->SetColumns(betColumns(Game));
    RxDBGrid2->SetCellColourHook(
        [this](int, int column, const QVariant& value) { return RxDBGrid2GetCellParams(column, value); });
    RxDBGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
    RxDBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    RxDBGrid2->verticalHeader()->setDefaultSectionSize(18);
    RxDBGrid2->verticalHeader()->hide();
    RxDBGrid2->setContextMenuPolicy(Qt::DefaultContextMenu);
    // Keys arrive at the grid itself, but mouse and context-menu events arrive at its viewport, so
    // both are watched.
    RxDBGrid2->installEventFilter(this);
    RxDBGrid2->viewport()->installEventFilter(this);
    SetHint(RxDBGrid2, BetsGridHint);

    Button4 = new QPushButton(QStringLiteral("Nová &Sázka"), page);
    Button6 = new QPushButton(QStringLiteral("Tis&k"), page);
    Button11 = new QPushButton(QStringLiteral("D&oplnit výhru"), page);
    Button11->setEnabled(false);
    Button10 = new QPushButton(QStringLiteral("Zrušit  sázku"), page);
    Button5 = new QPushButton(QStringLiteral("Zrušit staré sázky"), page);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : { Button4, Button6, Button11, Button10, Button5 })
        buttons->addWidget(b);
    buttons->addStretch(1);

    // The single-key shortcuts are shown in the menu, but eventFilter fires them while the grid
    // has the focus, checking only actions that are enabled.
    PopupSazky = new QMenu(RxDBGrid2);
    Nastavittisk1 = PopupSazky->addAction(QStringLiteral("&Nastavit tisk"));
    Nastavittisk1->setShortcut(QKeySequence(Qt::Key_T));
    Ukzatvhry1 = PopupSazky->addAction(QStringLiteral("&Ukázat výhry"));
    Ukzatvhry1->setShortcut(QKeySequence(Qt::Key_V));
    Pepotatvhry2 = PopupSazky->addAction(QStringLiteral("&Přepočítat výhry"));
    Pepotatvhry2->setShortcut(QKeySequence(Qt::Key_P));
    Doplnitvhru1 = PopupSazky->addAction(QStringLiteral("&Doplnit výhru"));
    Doplnitvhru1->setShortcut(QKeySequence(Qt::Key_O));
    // Grafvher1 and Zruitvhruance1 exist only for Šťastných 10 and stay null otherwise, so every
    // use tests them first.
    if (Game == GameId::St10) {
        Grafvher1 = PopupSazky->addAction(QStringLiteral("&Graf výher"));
        Grafvher1->setShortcut(QKeySequence(Qt::Key_G));
        Zruitvhruance1 = PopupSazky->addAction(QStringLiteral("U&kaž výhru šance"));
        Zruitvhruance1->setShortcut(QKeySequence(Qt::Key_S));
    }
    Zopakovatszku1 = PopupSazky->addAction(QStringLiteral("&Zopakovat sázku"));
    Zopakovatszku1->setShortcut(QKeySequence(Qt::Key_Z));
    for (QAction* a : PopupSazky->actions())
        a->setShortcutVisibleInContextMenu(true);

    auto* top = new QHBoxLayout;
    top->addWidget(GroupBox1);
    top->addWidget(GroupBox2);
    top->addWidget(GroupBox3);
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(4, 4, 4, 4);
    v->addLayout(top);
    v->addLayout(totals);
    v->addWidget(RxDBGrid2, 1);
    v->addLayout(buttons);

    connect(ComboBox5, &QComboBox::activated, this, &TBetsTab::ComboBox5Change);
    connect(ComboBox6, &QComboBox::activated, this, &TBetsTab::ComboBox6Change);
    connect(Button2, &QPushButton::clicked, this, &TBetsTab::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TBetsTab::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TBetsTab::Button4Click);
    connect(Button6, &QPushButton::clicked, this, &TBetsTab::Button6Click);
    connect(Button11, &QPushButton::clicked, this, &TBetsTab::Button11Click);
    connect(Button10, &QPushButton::clicked, this, &TBetsTab::Button10Click);
    connect(Button5, &QPushButton::clicked, this, &TBetsTab::Button5Click);
    connect(Nastavittisk1, &QAction::triggered, this, &TBetsTab::Nastavittisk1Click);
    connect(Ukzatvhry1, &QAction::triggered, this, &TBetsTab::Ukzatvhry1Click);
    // The number passed is the evaluation mode, stored in the window's Tag while the evaluation
    // runs: 89 for recalculating wins, 45 for the wins chart.
    connect(Pepotatvhry2, &QAction::triggered, this, [this] { EvaluateClick(89); });
    // The menu item and Button11 share one handler, and the handler checks again whether the bet
    // allows a manual win.
    connect(Doplnitvhru1, &QAction::triggered, this, &TBetsTab::Button11Click);
    if (Grafvher1)
        connect(Grafvher1, &QAction::triggered, this, [this] { EvaluateClick(45); });
    if (Zruitvhruance1)
        connect(Zruitvhruance1, &QAction::triggered, this, &TBetsTab::Zruitvhruance1Click);
    connect(Zopakovatszku1, &QAction::triggered, this, &TBetsTab::Zopakovatszku1Click);
}

bool TBetsTab::hasBet() const
{
    return bets_.Active() && !bets_.IsEmpty();
}

QString TBetsTab::ChosenPlayer() const
{
    // With no selection (index -1) the chosen player is the empty string.
    return ComboBox5->currentIndex() >= 0 ? ComboBox5->currentText() : QString();
}

void TBetsTab::ShowFunds()
{
    // The funds are shown only when the players table stands on the chosen player's record, which
    // LocatePlayer in ComboBox5Change provides; otherwise all eight edits are cleared.
    const bool found = players_.Active() && !players_.IsEmpty() && !ChosenPlayer().isEmpty()
        && players_.FieldByName(QStringLiteral("Jmeno")).AsString() == ChosenPlayer();
    const std::pair<QLineEdit*, const char*> fields[]
        = { { DBEdit8, "FondF" }, { DBEdit9, "PocetFS" }, { DBEdit2, "PocetFV" }, { DBEdit1, "StavF" },
              { DBEdit6, "FondP" }, { DBEdit7, "PocetS" }, { DBEdit10, "PocetV" }, { DBEdit11, "Stav" } };
    for (const auto& [edit, name] : fields)
        edit->setText(found ? fieldText(players_, name) : QString());
}

// ---------------------------------------------------------------------------------------------
// The shared routines

void TBetsTab::FilterBetsByPlayer()
{
    // The table's controls stay frozen while it is refiltered, and the new BetListBase keeps
    // "Pozice" counting from the first bet of the list.
    ControlsDisabledScope frozen(bets_);
    BetListBase = ::FilterBetsByPlayer(bets_, ChosenPlayer());
}

void TBetsTab::FilterBetsByPlayerAndDate()
{
    ControlsDisabledScope frozen(bets_);
    BetListBase = ::FilterBetsByPlayerAndDate(bets_, ChosenPlayer(), ComboBox6->currentText());
}

void TBetsTab::FillBetDates()
{
    ComboBox6->clear();
    ComboBox6->addItems(::FillBetDates(bets_));
}

void TBetsTab::ShowBetTotals()
{
    Busy busy;
    const BetTotals t = ::ShowBetTotals(Game, bets_);
    Edit11->setText(BetTotalText(t.cash));
    Edit12->setText(BetTotalText(t.fictive));
}

void TBetsTab::FillPlayerList()
{
    ComboBox5->clear();
    if (players_.Active()) {
        // The filter is removed first so every player is listed; the names are sorted in Czech
        // order and the table returns to its first record.
        players_.SetFiltered(false);
        QStringList names;
        for (players_.First(); !players_.Eof(); players_.Next())
            names << players_.FieldByName(QStringLiteral("Jmeno")).AsString();
        SortCzech(names);
        ComboBox5->addItems(names);
        players_.First();
    }
    // With no players, the tab is reset to an empty state without touching CurrentPlayer.
    if (ComboBox5->count() == 0) {
        // No player: no bets shown; the remembered choice stays for the player's return.
        FilterBetsByPlayer();
        ComboBox6->clear();
        ComboBox6->addItem(AllBetsChoice);
        ShowBetTotals();
        ShowFunds();
        return;
    }
    // Index 0 is chosen first, so a remembered name that is no longer listed falls back to the
    // first player.
    ComboBox5->setCurrentIndex(0);
    const int saved
        = ComboBox5->findText(window_ ? window_->CurrentPlayer : QString(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (saved >= 0)
        ComboBox5->setCurrentIndex(saved);
    ComboBox5Change();
}

void TBetsTab::AddBetDate(const QDate& d)
{
    // Dates are compared after parsing, so an existing item in another format but with the same
    // date is not duplicated; items that do not parse as a date are skipped.
    for (int i = 0; i < ComboBox6->count(); ++i) {
        const std::optional<QDate> item = ParseDate(ComboBox6->itemText(i));
        if (item && *item == d)
            return;
    }
    ComboBox6->addItem(FormatShortDate(d));
}

void TBetsTab::ShowAllBets()
{
    // An empty list receives the all-bets choice first, so index 0 always exists.
    if (ComboBox6->count() == 0)
        ComboBox6->addItem(AllBetsChoice);
    ComboBox6->setCurrentIndex(0);
    ComboBox6Change();
}

void TBetsTab::ComboBox5Change()
{
    Busy busy;
    const QString name = ChosenPlayer();
    if (window_) {
        // The comparison comes before the assignment: choosing a different player forgets the
        // remembered date filter, while choosing the same player again keeps it.
        if (name != window_->CurrentPlayer)
            window_->CurrentBetFilter.clear();
        window_->CurrentPlayer = name;
    }
    {
        ControlsDisabledScope frozen(bets_);
        LocatePlayer(players_, name);
        FilterBetsByPlayer();
        FillBetDates();
        const int saved = window_ ? ComboBox6->findText(window_->CurrentBetFilter, Qt::MatchExactly) : -1;
        // The remembered filter is restored only if it is still among the refilled dates;
        // otherwise item 0 is chosen.
        ComboBox6->setCurrentIndex(saved >= 0 ? saved : 0);
        FilterBetsByPlayerAndDate();
        ShowBetTotals();
        Button4->setEnabled(!NewBetShut(Game, name));
    }
    // The funds and the grid refresh after the frozen scope ends, once the table shows its
    // controls again.
    ShowFunds();
    RxDBGrid2->Refresh();
}

void TBetsTab::ComboBox6Change()
{
    Busy busy;
    // The filter is remembered so ComboBox5Change can restore it for the same player.
    if (window_)
        window_->CurrentBetFilter = ComboBox6->currentText();
    FilterBetsByPlayerAndDate();
    ShowBetTotals();
    RxDBGrid2->Refresh();
}

// ---------------------------------------------------------------------------------------------
// Players

void TBetsTab::Button2Click()
{
    ShowNewPlayerDialog();
    if (players_.Active()) {
        // Reopening the table reloads it, so the new player appears in the list; FillPlayerList
        // then chooses the remembered player or the first one.
        players_.Close();
        players_.Open();
    }
    FillPlayerList();
}

void TBetsTab::Button3Click()
{
    // LocatePlayer also puts the table on the player's record before the question is asked.
    if (!players_.Active() || ChosenPlayer().isEmpty() || !LocatePlayer(players_, ChosenPlayer()))
        return;
    const QString name = ChosenPlayer();
    if (MessageDlg(DeletePlayerQuestion.arg(name), MsgType::Warning, mbNo | mbOK) != mrOk)
        return;
    {
        // The busy scope ends before the closing message, so the user does not see an hourglass
        // while reading it.
        Busy busy;
        DeletePlayer(players_, bets_, name);
    }
    // Forgetting the player makes FillPlayerList fall back to the first remaining name.
    if (window_)
        window_->CurrentPlayer.clear();
    FillPlayerList();
    MessageDlg(PlayerDeletedText.arg(name), MsgType::Information, mbOK);
}

void TBetsTab::Zmena(bool fictive)
{
    const QString name = ChosenPlayer();
    if (name.isEmpty() || !LocatePlayer(players_, name))
        return;
    const std::optional<QString> answer = fictive
        ? InputQuery(QStringLiteral("Změna fiktivní hotovosti"),
            QStringLiteral("O kolik zvýšit fiktivní vklad hráče ") + name + QStringLiteral(" ?"))
        : InputQuery(QStringLiteral("Změna hotovosti"),
            QStringLiteral("O kolik zvýšit vklad hráče ") + name + QStringLiteral(" ?"));
    if (!answer)
        return;
    // A cancelled question returns above without refreshing; an answer that is not a whole number
    // beeps, and the funds are redrawn in either case.
    const std::optional<int64_t> x = WholeNumber(*answer);
    if (!x)
        Beep();
    else
        RaiseDeposit(players_, fictive, *x);
    ShowFunds();
    Button4->setFocus();
}

// ---------------------------------------------------------------------------------------------
// Bets

void TBetsTab::Button4Click()
{
    if (!players_.Active() || players_.IsEmpty()) {
        Beep();
        MessageDlg(NoPlayersText, MsgType::Error, mbOK);
        return;
    }
    // The Insert key calls this handler directly, so the disabled state of the button is checked
    // here.
    if (!Button4->isEnabled())
        return;
    Busy busy;
    if (OpenBetDialog)
        OpenBetDialog(false);
    // After the dialog, the date filter returns to all bets and the grid goes to the last bet.
    ShowAllBets();
    bets_.Last();
}

void TBetsTab::Zopakovatszku1Click()
{
    if (!hasBet()) {
        Beep();
        return;
    }
    Busy busy;
    if (OpenBetDialog)
        OpenBetDialog(true);
    ShowAllBets();
    // Šťastných 10 stays on the first bet the refilter shows; the column games go to the newest.
    if (Game != GameId::St10)
        bets_.Last();
}

void TBetsTab::Button6Click()
{
    if (PrintBets)
        PrintBets();
}

void TBetsTab::Button10Click()
{
    if (!hasBet()) {
        Beep();
        return;
    }
    if (MessageDlg(DeleteBetQuestion, MsgType::Confirmation, mbNo | mbOK) != mrOk)
        return;
    Busy busy;
    try {
        // The deletion runs inside a transaction; on failure there is only a beep, and the totals
        // are redrawn and the grid returns to its first bet either way.
        Transaction tx;
        bets_.Delete();
    } catch (const KvelorError&) {
        Beep();
    }
    ShowBetTotals();
    bets_.First();
}

void TBetsTab::Button5Click()
{
    // The date choice and the current bet are captured before refiltering changes both.
    const QString choice = ComboBox6->currentText();
    const TBookmark here = hasBet() ? bets_.GetBookmark() : TBookmark();
    {
        ControlsDisabledScope frozen(bets_);
        Busy busy;
        if (hasBet()) {
            try {
                const QString player = ChosenPlayer();
                // Deletion needs at least one old bet and the user's confirmation; otherwise only
                // the list is rebuilt.
                if (CountOldBets(Game, bets_, player, choice) > 0
                    && MessageDlg(DeleteOldBetsQuestion, MsgType::Confirmation, mbNo | mbOK) == mrOk)
                    DeleteOldBets(Game, bets_, player, choice);
            } catch (const KvelorError&) {
                // Nothing deleted; the list is shown again below.
            }
        }
        FilterBetsByPlayer();
        FillBetDates();
        const int i = ComboBox6->findText(choice, Qt::MatchExactly);
        // The earlier date choice is kept if it survived; otherwise the all-bets item is used. The
        // grid returns to the captured bet if it still exists, or else to the first bet.
        ComboBox6->setCurrentIndex(i >= 0 ? i : 0);
        if (window_)
            window_->CurrentBetFilter = ComboBox6->currentText();
        FilterBetsByPlayerAndDate();
        ShowBetTotals();
        if (here.valid() && bets_.BookmarkValid(here))
            bets_.GotoBookmark(here);
        else
            bets_.First();
    }
    RxDBGrid2->Refresh();
}

void TBetsTab::Button11Click()
{
    if (!hasBet()) {
        Beep();
        return;
    }
    const bool sance = fieldText(bets_, "Sance") == QLatin1String("A");
    const bool won = fieldText(bets_, "VyhraOk") == QLatin1String("A");
    if (Game == GameId::St10 ? !sance : !(sance || won)) {
        Beep();
        return;
    }
    // The bookmark is taken before the question, and the grid returns to it at the end if it still
    // exists.
    const TBookmark here = bets_.GetBookmark();
    // Šťastných 10 asks for the Šance win itself; the column games ask for the amount to change
    // the win by. The last argument of AddManualWin tells it which.
    const std::optional<QString> answer = Game == GameId::St10
        ? InputQuery(QStringLiteral("Změna výhry"), QStringLiteral("Zadejte výhru hry Šance:"))
        : InputQuery(QStringLiteral("Změna výhry"), QStringLiteral("Zadejte o kolik změnit výhru:"));
    if (answer) {
        const std::optional<int64_t> x = WholeNumber(*answer);
        if (!x) {
            Beep();
        } else {
            try {
                AddManualWin(bets_, players_, *x, Game == GameId::St10);
            } catch (const KvelorError&) {
                Beep();
            }
            ShowBetTotals();
            ShowFunds();
        }
    }
    if (bets_.BookmarkValid(here))
        bets_.GotoBookmark(here);
}

void TBetsTab::Zruitvhruance1Click()
{
    if (!hasBet())
        return;
    const TField* f = bets_.FindField(QStringLiteral("VyhraSance"));
    // The stored win is cut to whole crowns; a missing field shows 0.
    const qint64 win = f ? qint64(f->AsFloat()) : 0;
    MessageDlg(QStringLiteral("Ručne doplněná výhra hry Šance je %1 Kč.").arg(win), MsgType::Information, mbOK);
}

void TBetsTab::Nastavittisk1Click()
{
    if (!hasBet())
        return;
    try {
        Transaction tx;
        bets_.Edit();
        TField& mark = bets_.FieldByName(QStringLiteral("Tisk"));
        // The print mark is toggled and posted inside a transaction; on failure an edit still in
        // progress is cancelled before the beep.
        mark.SetAsString(ToggledPrintMark(mark.AsString()));
        bets_.Post();
    } catch (const KvelorError&) {
        if (bets_.State() != DataSetState::Browse)
            bets_.Cancel();
        Beep();
    }
}

void TBetsTab::Ukzatvhry1Click()
{
    if (!hasBet() || !WinsOverview)
        return;
    Busy busy;
    const QString text = WinsOverview();
    // The cursor is reset here because Busy would restore it only after the message box closes.
    SetScreenCursor(crDefault);
    MessageDlg(text, MsgType::Information, mbOK);
}

void TBetsTab::PopupSazkyPopup()
{
    // Label32 is empty exactly when there is no bet (see the DataChange handler), so with no bet
    // every item is disabled and the rest is skipped.
    const bool any = !Label32->text().trimmed().isEmpty() && hasBet();
    for (QAction* a : PopupSazky->actions())
        a->setEnabled(any);
    if (!any)
        return;
    Nastavittisk1->setText(fieldText(bets_, "Tisk") == QLatin1String("A") ? QStringLiteral("&Zrušit tisk")
                                                                          : QStringLiteral("&Nastavit tisk"));
    // The evaluation commands wait for the evaluation window of the game.
    Pepotatvhry2->setEnabled(bool(Evaluate));
    if (Grafvher1)
        Grafvher1->setEnabled(bool(Evaluate));
    const bool sance = fieldText(bets_, "Sance") == QLatin1String("A");
    if (Game == GameId::St10) {
        Doplnitvhru1->setEnabled(sance);
        Zruitvhruance1->setEnabled(sance);
    } else {
        Doplnitvhru1->setEnabled(sance || fieldText(bets_, "VyhraOk") == QLatin1String("A"));
    }
}

void TBetsTab::EvaluateClick(int mode)
{
    if (!Evaluate)
        return;
    // The status bar shows the running text until the evaluation ends, then the game's title
    // again; repaint draws it immediately, while the evaluation holds the event loop.
    TStatusBar* status = window_ ? window_->GameStatusBar() : nullptr;
    Busy busy;
    if (status) {
        status->setPanelText(0, EvaluationRunningText);
        status->repaint();
    }
    if (window_)
        window_->Tag = mode;
    // Errors from the evaluation are swallowed, so Tag is always reset and the tab is always
    // refreshed by ComboBox5Change.
    try {
        Evaluate(mode);
    } catch (const KvelorError&) {
        // The evaluation reports its own failures; the tab is refreshed below.
    }
    if (window_)
        window_->Tag = 0;
    if (status) {
        status->setPanelText(0, QString::fromUtf8(::Game(Game).windowTitle));
        status->repaint();
    }
    ComboBox5Change();
}

// Without Settings every cell keeps its default colours. A bet counts as won if Vyhra is neither
// empty nor "0" (Šťastných 10) or VyhraOk is "A" (column games); only that column's cell is
// coloured and bolded.
CellColours TBetsTab::RxDBGrid2GetCellParams(int column, const QVariant& value) const
{
    CellColours c;
    if (!Settings)
        return c;
    const std::vector<TColumn>& cols = RxDBGrid2->Model().Columns();
    if (column < 0 || size_t(column) >= cols.size())
        return c;
    const QString field = cols[size_t(column)].FieldName;
    const QString text = value.toString();
    const bool marked = Game == GameId::St10 ? field == QLatin1String("Vyhra") && !text.isEmpty() && text != "0"
                                             : field == QLatin1String("VyhraOk") && text == QLatin1String("A");
    if (marked) {
        c.background = ToQColor(Settings->V1);
        c.font = ToQColor(Settings->V2);
        c.bold = true;
    }
    return c;
}

bool TBetsTab::eventFilter(QObject* watched, QEvent* event)
{
    // A double-click on the fictive deposit or balance raises the fictive deposit, on the cash
    // edits the cash deposit, and on the grid toggles the print mark.
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == DBEdit8 || watched == DBEdit1) {
            Zmena(true);
            return true;
        }
        if (watched == DBEdit6 || watched == DBEdit11) {
            Zmena(false);
            return true;
        }
        if (watched == RxDBGrid2->viewport()) {
            Nastavittisk1Click();
            return true;
        }
    }
    // Only keys pressed with no modifier are handled: Insert adds a bet, Delete removes one, and
    // any other key is matched against the popup's shortcuts.
    if (watched == RxDBGrid2 && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->modifiers() == Qt::NoModifier) {
            switch (k->key()) {
            case Qt::Key_Insert:
                Button4Click();
                return true;
            case Qt::Key_Delete:
                Button10Click();
                return true;
            default:
                break;
            }
            // The popup's single-key shortcuts.
            PopupSazkyPopup();
            for (QAction* a : PopupSazky->actions())
                if (a->isEnabled() && a->shortcut() == QKeySequence(k->key())) {
                    a->trigger();
                    return true;
                }
        }
    }
    if (watched == RxDBGrid2->viewport() && event->type() == QEvent::ContextMenu) {
        PopupSazkyPopup();
        PopupSazky->exec(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    return QObject::eventFilter(watched, event);
}
