// The Sázky tab of the Sportka window: the games' shared bets tab over the Sportka tables, with
// the Sportka bet dialog, the bet-slip print and the evaluation of the bets.
#include "sportka/F_Sazka.h"

#include "common/ClipboardFile.h"
#include "common/ClipboardStore.h"
#include "common/LottoBets.h"
#include "platform/Cursor.h"
#include "platform/Errors.h"
#include "platform/Prompter.h"
#include "platform/Table.h"
#include "reports/F_SptkT.h"
#include "shell/bets/BetsTab.h"
#include "shell/bets/F_Vyhra.h"
#include "shell/start/SInit.h"
#include "shell/systems/FullSystemWindow.h"
#include "sportka/F_DataS.h"
#include "sportka/F_NSazkaS.h"
#include "sportka/SBets.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace
{
// Builds what the shared bet evaluation reads for Sportka: the draw, bet and player tables (the
// fourth slot null) when the data module exists, the Šance price from the settings or 0 without
// them, and a refresh that re-runs ComboBox5Change on the Sportka window, if that window exists.
BetEvaluationSource SportkaBetEvaluationSource()
{
    BetEvaluationSource s;
    if (DataS)
        s.tables = { &DataS->Data, &DataS->Sazky, &DataS->Hraci, nullptr };
    s.sancePrice = Settings ? Settings->SanceS : 0;
    s.refreshBetsTab = [] {
        if (Sportka)
            Sportka->ComboBox5Change();
    };
    return s;
}

// Mode 26 evaluates every player; any other mode evaluates only the player chosen on the tab.
EvaluationMode evaluationModeS(int mode)
{
    return mode == 26 ? EvaluationMode::AllPlayers : EvaluationMode::CurrentPlayer;
}
} // namespace

void TSportka::buildBetsTab()
{
    if (!DataS) {
        // Without the data module there is nothing to show; the controls the start touches exist.
        ComboBox5 = new QComboBox(TS1);
        ComboBox6 = new QComboBox(TS1);
        Label32 = new QLabel(TS1);
        Button11 = new QPushButton(QStringLiteral("D&oplnit výhru"), TS1);
        return;
    }
    // The game's slot now points to the source builder, so the shared evaluation can find Sportka;
    // UnregisterBetsTab sets the slot back to null.
    BetEvaluationSources[static_cast<int>(GameId::Sportka)] = &SportkaBetEvaluationSource;
    BetsTab = new TBetsTab(GameId::Sportka, this, TS1, DataS->Hraci, DataS->Sazky);
    ComboBox5 = BetsTab->ComboBox5;
    ComboBox6 = BetsTab->ComboBox6;
    Label32 = BetsTab->Label32;
    Button11 = BetsTab->Button11;
    // A new bet opens the dialog with an empty source. A repeat opens it with the bets from Sázky,
    // and Tag holds 36 only while that dialog is open, then goes back to 0.
    BetsTab->OpenBetDialog = [this](bool repeat) {
        if (!repeat) {
            ShowBetDialogS(LottoBetSource {});
            return;
        }
        Tag = 36;
        ShowBetDialogS(LottoRepeatSource(DataS->Sazky));
        Tag = 0;
    };
    BetsTab->PrintBets = [this] { Button6Click(); };
    BetsTab->Evaluate
        = [this](int mode) { RunBetEvaluation(GameId::Sportka, evaluationModeS(mode), BetsTab->ChosenPlayer()); };
    // Installed only when DataS existed at build time, since the function returned earlier without
    // it.
    BetsTab->WinsOverview = [] { return SportkaWinsOverview(DataS->Sazky, DataS->Data); };
}

void TSportka::UnregisterBetsTab()
{
    BetEvaluationSources[static_cast<int>(GameId::Sportka)] = nullptr;
}

void TSportka::SetBetPosition(const QString& text, bool winToType)
{
    // The shared tab keeps its own position label and button in step with the bets.
    if (BetsTab)
        return;
    // Reached only without the shared tab, that is on the placeholder label and button built when
    // DataS was missing.
    Label32->setText(text);
    Button11->setEnabled(winToType);
}

// The repaint paints the status text at once, before the evaluation runs. The bets are then
// refiltered only if the Sázky page (index 1) is showing, and the panel gets the game's window
// title back.
void TSportka::EvaluateNewDraws()
{
    if (!DataS || !BetsTab)
        return;
    StatusBar->setPanelText(0, QStringLiteral("Kontrola výher ..."));
    StatusBar->repaint();
    RunBetEvaluation(GameId::Sportka, EvaluationMode::OpenBets);
    if (PageIndex() == 1)
        FilterBetsByPlayerAndDateS();
    StatusBar->setPanelText(0, QString::fromUtf8(Game(GameId::Sportka).windowTitle));
}

// Prints the marked bets with the ticket mark and offsets from the settings, then refreshes the
// bets grid and gives it focus.
void TSportka::Button6Click()
{
    if (!DataS || !Settings)
        return;
    const LottoTicketSettings t { Settings->Znak, Settings->Left1S, Settings->Top1S };
    PrintMarkedLottoBets(GameId::Sportka, DataS->Sazky, t);
    if (BetsTab) {
        BetsTab->RxDBGrid2->Refresh();
        BetsTab->RxDBGrid2->setFocus();
    }
}

// Reads the six number columns of every grid row. A missing or non-numeric cell counts as 0, and
// rows whose first cell is 0 are dropped, so "5, 12, x" keeps the row as {5, 12, 0, ...}.
std::vector<std::vector<int>> TSportka::ClipboardBetRows() const
{
    std::vector<std::vector<int>> rows;
    for (int r = 0; r < StringGrid3->rowCount(); ++r) {
        std::vector<int> row;
        for (int c = 0; c < 6; ++c) {
            const QTableWidgetItem* item = StringGrid3->item(r, c);
            bool ok = false;
            const int v = item ? item->text().trimmed().toInt(&ok) : 0;
            row.push_back(ok ? v : 0);
        }
        if (row.front() != 0)
            rows.push_back(std::move(row));
    }
    return rows;
}

// Collects the current row's numbers up to the first missing, non-numeric or zero cell: "3 9 17 0
// ..." gives {3, 9, 17}. The result is empty when no row is current.
std::vector<int> TSportka::ClipboardCurrentRow() const
{
    std::vector<int> row;
    const int r = StringGrid3->currentRow();
    if (r < 0)
        return row;
    for (int c = 0; c < 6; ++c) {
        const QTableWidgetItem* item = StringGrid3->item(r, c);
        bool ok = false;
        const int v = item ? item->text().trimmed().toInt(&ok) : 0;
        if (!ok || v == 0)
            break;
        row.push_back(v);
    }
    return row;
}

// An empty current row only beeps. Otherwise the numbers fill the source up to its own size, Tag
// holds 99 while the dialog is open, and all bets are shown only if the dialog was shown.
void TSportka::Vsaditestici1Click()
{
    const std::vector<int> row = ClipboardCurrentRow();
    if (row.empty()) {
        Beep();
        return;
    }
    LottoBetSource s;
    s.mode = LottoBetMode::ClipboardRow;
    for (size_t i = 0; i < row.size() && i < s.numbers.size(); ++i)
        s.numbers[i] = QString::number(row[i]);
    Tag = 99;
    const bool shown = ShowBetDialogS(s);
    Tag = 0;
    if (shown && BetsTab)
        BetsTab->ShowAllBets();
}

// Only the current row is checked for emptiness, but every non-empty grid row goes into the
// dialog, with Tag 88 while it is open.
void TSportka::Vsaditcelouschrnku1Click()
{
    if (ClipboardCurrentRow().empty()) {
        Beep();
        return;
    }
    LottoBetSource s;
    s.mode = LottoBetMode::WholeClipboard;
    s.rows = ClipboardBetRows();
    Tag = 88;
    const bool shown = ShowBetDialogS(s);
    Tag = 0;
    if (shown && BetsTab)
        BetsTab->ShowAllBets();
}

// This forwarder and the two after it do nothing when the window or its shared tab is missing; the
// date filter also needs DataS.
void FilterBetsByPlayerS()
{
    if (Sportka && Sportka->BetsTab)
        Sportka->BetsTab->FilterBetsByPlayer();
}

void FilterBetsByPlayerAndDateS()
{
    if (DataS && Sportka && Sportka->BetsTab)
        Sportka->BetsTab->FilterBetsByPlayerAndDate();
}

void FillBetDatesS()
{
    if (Sportka && Sportka->BetsTab)
        Sportka->BetsTab->FillBetDates();
}

// Each ticket becomes a sum record before the shared insert, which does the overwrite question,
// the display and the new version.
bool InsertListIntoClipboardS(const std::vector<std::vector<int>>& tickets, Progress* progress)
{
    ClipboardRows rows;
    rows.reserve(tickets.size());
    for (const std::vector<int>& t : tickets)
        rows.push_back(MakeSumRecord(t));
    return InsertSystemRows(GameId::Sportka, rows, progress);
}
