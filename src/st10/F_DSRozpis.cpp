/*
 * Builds the stored-systems results panel and runs a chosen system over the player's numbers.
 * computeResults expands the system into columns, shows them in StringGrid1, replays them over the
 * period's draws and keeps one SystemChartPoint per draw. Ukazvyhry lists those points (all or
 * only winning ones) in StringGrid2 through ListedDraws. The expanded columns then feed the bet
 * dialog, the print and the chart, and AddSystemToClipboard copies StringGrid1's rows into the
 * main window's clipboard.
 */
#include "st10/F_DSRozpis.h"

#include "common/PrizeTable.h"
#include "common/SystemNumbers.h"
#include "platform/Dates.h"
#include "platform/Errors.h"
#include "platform/KeyFilter.h"
#include "platform/Prompter.h"
#include "platform/Table.h"
#include "platform/TableFilter.h"
#include "reports/F_TiskA.h"
#include "reports/F_TiskSt10.h"
#include "shell/bets/BetsTab.h"
#include "shell/dialogs/NumberEdits.h"
#include "shell/dialogs/WindowRun.h"
#include "shell/start/SInit.h"
#include "shell/systems/F_RGraf.h"
#include "shell/systems/F_UlozSRoz.h"
#include "shell/systems/SystemList.h"
#include "st10/F_Clipboard.h"
#include "st10/F_DataM.h"
#include "st10/F_Global.h"
#include "st10/F_Main.h"
#include "st10/F_Rozpis.h"
#include "st10/F_nSazka.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <chrono>
#include <random>

namespace
{
const SystemInputLayout St10SystemInput { GameId::St10, 20, 0, 9, 4, SavedSetsCaller::MDSRozpis,
    "Databáze rozpisů - hra Šťastných 10", TMDSRozpis::InputHelp, "z toho tutovek", "Čísel ve sloupci" };
const QString dsRozpisPrizeErrorText = QStringLiteral("Tabulku výher nelze načíst, rozpis nelze vyhodnotit !!!\r");

// Parses the trimmed text as a whole number, e.g. " 7 " gives 7; empty or non-numeric text gives
// nothing.
std::optional<int> dsWhole(const QString& text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}
} // namespace

TMDSRozpis::TMDSRozpis(QWidget* parent)
    : TStoredSystemResults(St10SystemInput, parent)
{
    // The cursor shows busy for the whole build, including FormCreate.
    HourGlass busy;
    // DBEdit2 is only another name for the base's extra edit, the numbers per column.
    DBEdit2 = ExtraEdit;
    buildResults();
    FormCreate();
}

void TMDSRozpis::buildResults()
{
    StringGrid1 = new QTableWidget(0, 11, GroupBox2);
    SetUpSystemGrid(StringGrid1);
    StringGrid1->horizontalHeader()->setMinimumSectionSize(22);
    StringGrid1->horizontalHeader()->setDefaultSectionSize(24);
    StringGrid1->setTextElideMode(Qt::ElideNone);
    StringGrid1->setToolTip(QStringLiteral("Pravé tlačítko myši = vyvolání skrytého menu"));
    StringGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    QStringList header { QStringLiteral("Sl. č.") };
    for (int i = 1; i <= 10; ++i)
        header << QString::number(i);
    StringGrid1->setHorizontalHeaderLabels(header);
    StringGrid1->setColumnWidth(0, 34);
    StringGrid1->setMinimumWidth(300);

    StringGrid2 = new QTableWidget(0, 4, GroupBox2);
    SetUpSystemGrid(StringGrid2);
    StringGrid2->verticalHeader()->setDefaultSectionSize(18);
    StringGrid2->setHorizontalHeaderLabels(
        { QStringLiteral("Datum"), QStringLiteral("PUČ"), QStringLiteral("Násobek"), QStringLiteral("Stav") });
    StringGrid2->setColumnWidth(0, 80);
    StringGrid2->setTextElideMode(Qt::ElideNone);
    StringGrid2->setColumnWidth(1, 35);
    StringGrid2->setColumnWidth(2, 58);
    StringGrid2->setColumnWidth(3, 34);
    StringGrid2->setContextMenuPolicy(Qt::CustomContextMenu);
    StringGrid2->installEventFilter(this);
    StringGrid2->setMinimumWidth(250);

    Label4 = new QLabel(QStringLiteral("Výhra                   :"), GroupBox2);
    QFont bold = font();
    bold.setBold(true);
    Label4->setFont(bold);
    Label6 = new QLabel(QStringLiteral("0"), GroupBox2);
    Label10 = new QLabel(QStringLiteral("(násobek celk.)"), GroupBox2);
    Label12 = new QLabel(QStringLiteral("0 %"), GroupBox2);
    Label12->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    buildFilterMark(bold);
    Label11 = new QLabel(QStringLiteral("Čísla:"), GroupBox2);
    auto* numbers = new QGridLayout;
    numbers->setSpacing(2);
    numbers->addWidget(Label11, 0, 0);
    // Twenty draw labels in two rows of ten after the caption: i = 13 goes to row 1, column 4.
    for (int i = 0; i < 20; ++i) {
        auto* l = new QLabel(GroupBox2);
        l->setFixedWidth(20);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setFont(bold);
        DrawLabels.push_back(l);
        numbers->addWidget(l, i / 10, 1 + i % 10);
    }
    QHBoxLayout* buttons
        = buildResultButtons(numbers, [this](QMenu* menu) { Vhern1 = menu->addAction(QStringLiteral("Výherní")); });
    // Vhern1 is set by the menu callback passed just above, so its connection comes after that
    // call.
    connect(StringGrid2, &QTableWidget::itemSelectionChanged, this, &TMDSRozpis::ShowDrawNumbers);
    connect(Vhern1, &QAction::triggered, this, [this] { Ukazvyhry(3); });

    auto* totals = new QHBoxLayout;
    totals->addWidget(Label4);
    totals->addWidget(Label6);
    totals->addWidget(Label10);
    totals->addStretch();
    totals->addWidget(Label9);
    totals->addWidget(Label12);
    auto* grids = new QHBoxLayout;
    grids->addWidget(StringGrid1, 3);
    grids->addWidget(StringGrid2, 2);
    auto* layout = new QVBoxLayout(GroupBox2);
    layout->addLayout(grids, 1);
    layout->addLayout(totals);
    layout->addLayout(buttons);
    GroupBox2->setMinimumHeight(330);
    GroupBox2->hide();
}

TMDSRozpis::~TMDSRozpis()
{
    if (MDSRozpis == this)
        MDSRozpis = nullptr;
}

void TMDSRozpis::FormCreate()
{
    TSystemNumbersDialog::FormCreate();
    // Runs after the base set-up so the draw labels match the still empty draw list.
    ShowDrawNumbers();
}

void TMDSRozpis::SystemChosen(const TTable& record)
{
    // A stored count out of range is held to 0..10, e.g. 12 becomes 10.
    SystemPcS = std::clamp(int(record.FieldByName(QStringLiteral("PcS")).AsInteger()), 0, 10);
    DBEdit2->setText(QString::number(SystemPcS));
}

void TMDSRozpis::computeResults(const SystemCodes& codes)
{
    SystemPcS = codes.positions;
    const QString name = DataM->RozpisM.FieldByName(QStringLiteral("Nazev")).AsString();
    // Returns before any work while one of the first SystemPc numbers is 0.
    for (int k = 0; k < SystemPc; ++k)
        if (PlayerNumbers[size_t(k)] == 0)
            return; // the button is enabled only with every number given
    // An empty prize table is a valid one: every multiple is 0.
    PrizeMatrix prizes {};
    try {
        prizes = PrizeMatrixOf(DataM->Tabulka);
    } catch (const std::exception& e) {
        MessageDlg(dsRozpisPrizeErrorText + ErrorText(e), MsgType::Error, mbOK);
        return;
    }
    // At most the first 80 player numbers are expanded; a negative SystemPc gives none.
    const std::vector<SystemRow> expanded
        = ExpandSystem(codes, std::span(PlayerNumbers).first(size_t(std::clamp(SystemPc, 0, 80))));
    // The expanded system, shown also when the draws cannot be replayed.
    showColumns(expanded, SystemPcS);

    // With no draws to score the columns stay shown but the results do not change.
    const std::optional<DrawList> draws = scoredDraws();
    if (!draws)
        return;
    setActivity(QStringLiteral("výpočet výher ..."));
    setMaximum(int(draws->size()));
    const std::vector<St10DrawResult> results = ReplaySt10System(expanded, SystemPcS, *draws, prizes);
    setPosition(int(draws->size()));
    ReplayedDraws = *draws;
    // Point j takes its date from draw j, so the results are read in the order of the draws given
    // to the replay.
    SystemChartPoints.assign(results.size(), {});
    Total = 0;
    for (size_t j = 0; j < results.size(); ++j) {
        SystemChartPoints[j] = { ReplayedDraws[j].datum, results[j].puc, results[j].multiple };
        Total += results[j].multiple;
    }
    ResultName = name;
    Ukazvyhry(0);
    // The return percent uses the total multiple, the number of draws and SystemSazenek, printed
    // in the locale with up to 15 significant digits.
    Label12->setText(QLocale().toString(SystemReturnPercent(Total, int(results.size()), SystemSazenek), 'g', 15)
        + QStringLiteral(" %"));
    Label9->hide();
    showResults(name, ResultsHelp);
}

void TMDSRozpis::Ukazvyhry(int mode)
{
    HourGlass busy;
    int64_t total = 0;
    ListedDraws.clear();
    for (int j = 0; j < int(SystemChartPoints.size()); ++j)
        if (mode == 0 || SystemChartPoints[size_t(j)].multiple > 0) {
            ListedDraws.push_back(j);
            total += SystemChartPoints[size_t(j)].multiple;
        }
    StringGrid2->setUpdatesEnabled(false);
    StringGrid2->clearContents();
    // At least one row, so an empty list still leaves one blank row.
    StringGrid2->setRowCount(std::max<int>(1, int(ListedDraws.size())));
    for (int row = 0; row < int(ListedDraws.size()); ++row) {
        const SystemChartPoint& p = SystemChartPoints[size_t(ListedDraws[size_t(row)])];
        StringGrid2->setItem(row, 0, NumberCell(FormatShortDate(DaysToDate(p.datum))));
        StringGrid2->setItem(row, 1, NumberCell(QString::number(p.puc)));
        StringGrid2->setItem(row, 2, NumberCell(QString::number(p.multiple)));
        StringGrid2->setItem(
            row, 3, NumberCell(p.multiple > SystemSazenek ? QStringLiteral("+") : QStringLiteral("-")));
    }
    StringGrid2->setUpdatesEnabled(true);
    if (!ListedDraws.empty())
        StringGrid2->selectRow(0);
    Label6->setText(QString::number(total));
    Label9->setVisible(mode != 0);
    ShowDrawNumbers();
}

std::optional<DrawList> TMDSRozpis::PeriodDraws(StatOutcome& outcome)
{
    // The :: reaches the free PeriodDraws rather than this member, which would call itself.
    return ::PeriodDraws(*this, outcome);
}

void TMDSRozpis::Button7Click()
{
    if (ExpandedSystem.empty())
        return;
    BetSource s;
    s.mode = BetDialogMode::StoredSystem;
    s.numbersPerBet = SystemPcS;
    for (const SystemRow& r : ExpandedSystem) {
        BetNumbers b {};
        // Each bet takes the first SystemPcS numbers of an expanded column.
        for (int p = 0; p < SystemPcS; ++p)
            b[size_t(p)] = r[size_t(p)];
        s.rows.push_back(b);
    }
    ShowBetDialog(s);
    // The bets tab is refreshed only when the main window and its bets tab exist.
    if (ST10 && ST10->BetsTab)
        ST10->BetsTab->ShowAllBets();
}

void TMDSRozpis::Vloitdoschrnky1Click()
{
    AddSystemToClipboard(StringGrid1->rowCount());
    StringGrid1->setFocus();
}

void TMDSRozpis::Button8Click()
{
    HourGlass busy;
    ReportRowBuffer rows;
    // The print buffer passes through DataM's print table, or through none without DataM.
    FillSystemPrintBuffer(rows, ExpandedSystem, SystemPcS, 2);
    const ReportRowBuffer stored = ThroughBufferTable(rows, DataM ? &DataM->Tisk : nullptr);
    TTiskSt10 form(&stored);
    TiskSt10 = &form;
    form.SetTitle(SystemName());
    form.QuickReport1.Print();
}

SystemChartValues TMDSRozpis::chartValues() const
{
    SystemChartValues v;
    v.game = GameId::St10;
    v.tiers = 1;
    v.perDraw.reserve(SystemChartPoints.size());
    for (const SystemChartPoint& p : SystemChartPoints)
        v.perDraw.push_back({ p.multiple, 0, 0, 0, 0 });
    return v;
}

void AddSystemToClipboard(int count)
{
    TMDSRozpis* w = MDSRozpis;
    // Nothing happens without this window, the main window, its clipboard, or with a count of 0 or
    // less.
    if (!w || !ST10 || !ST10->Clipboard || count <= 0)
        return;
    TClipboardTab* clip = ST10->Clipboard;
    // keep is the number of clipboard rows kept in front of the new ones, -1 on Cancel.
    const int keep = clip->OverwriteQuestion();
    if (keep < 0) {
        // A cancelled question stores the clipboard unchanged all the same.
        clip->PRSR();
        return;
    }
    // The kept rows are the clipboard's first keep rows; keep 0 starts from an empty list.
    ClipboardRows rows = keep > 0 ? clip->GridRows() : ClipboardRows {};
    rows.resize(size_t(keep));
    // The count is cut to the grid's rows and the room left: with capacity 100, keep 95, count 10
    // and 8 grid rows it becomes 5.
    count = std::min({ count, w->StringGrid1->rowCount(), std::max(0, clip->Capacity() - keep) });
    HourGlass busy;
    w->ShowProgress();
    w->setActivity(StoredSystemInsertText);
    w->setMaximum(count);
    for (int i = 0; i < count; ++i) {
        ClipboardRecord rec;
        int k = 0;
        // Only cells holding 1..80 are taken, packed from the front: cells 3, blank, 17 give
        // Numbers 3, 17 and Count 2. Rows go in unsorted and unchecked for duplicates.
        for (int col = 1; col <= 10; ++col) {
            const QTableWidgetItem* item = w->StringGrid1->item(i, col);
            const auto v = item ? dsWhole(item->text()) : std::nullopt;
            if (v && *v >= 1 && *v <= 80)
                rec.Numbers[size_t(k++)] = uint8_t(*v);
        }
        rec.Count = uint8_t(k);
        rows.push_back(rec);
        w->setPosition(i + 1);
    }
    // The clipboard is set once at the end, then the main window's Schrnka1Click and PRSR run.
    clip->SetGridRows(rows);
    w->HideProgress();
    ST10->Schrnka1Click();
    clip->PRSR();
}

void ShowMDSRozpis()
{
    RunWindowModally(MDSRozpis, GameWindowWidget());
}
