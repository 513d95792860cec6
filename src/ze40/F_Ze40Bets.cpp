// The Sázky tab of the 5 ze 40 window: the games' shared bets tab over the 5 ze 40 tables, with
// the 5 ze 40 bet dialog, the ticket print, the evaluation of the bets and the bets of the
// clipboard.
#include "common/LottoBets.h"
#include "platform/Prompter.h"
#include "reports/F_SptkT.h"
#include "shell/bets/BetsTab.h"
#include "shell/bets/F_Vyhra.h"
#include "shell/game/TierClipboardTab.h"
#include "shell/start/SInit.h"
#include "ze40/F_DataZ.h"
#include "ze40/F_NSazkaZ.h"
#include "ze40/F_ZHist.h"
#include "ze40/F_ZVlastni.h"
#include "ze40/F_Ze40.h"
#include "ze40/ZBets.h"

#include <QTabWidget>

namespace
{
// Built again on every call. Without DataZ the tables stay default, and without settings the
// chance price is 0.
BetEvaluationSource Ze40BetEvaluationSource()
{
    BetEvaluationSource s;
    if (DataZ)
        s.tables = { &DataZ->Data, &DataZ->Sazky, &DataZ->Hraci, nullptr };
    s.sancePrice = Settings ? Settings->SanceZ : 0;
    s.refreshBetsTab = [] {
        // The refresh goes through the live window, and does nothing once it is gone.
        if (Ze40)
            Ze40->ComboBox5Change();
    };
    return s;
}
} // namespace

void TZe40::buildBetsTab()
{
    // Without the data module no tab is built, and the Sázky tab and its commands stay disabled as
    // the constructor left them.
    if (!DataZ)
        return;
    // Registered by game index, so the shared evaluation finds this game's tables.
    BetEvaluationSources[static_cast<int>(GameId::Ze40)] = &Ze40BetEvaluationSource;
    BetsTab = new TBetsTab(GameId::Ze40, this, TS1, DataZ->Hraci, DataZ->Sazky);
    BetsTab->OpenBetDialog = [this](bool repeat) {
        if (!repeat) {
            ShowBetDialogZ(LottoBetSource {});
            return;
        }
        // Tag is 36 only while a repeat bet's dialog runs.
        Tag = 36;
        ShowBetDialogZ(LottoRepeatSource(DataZ->Sazky));
        Tag = 0;
    };
    BetsTab->PrintBets = [this] { Button6Click(); };
    BetsTab->Evaluate = [this](int mode) {
        // Mode 26 evaluates every player; any other mode evaluates only the player chosen in the
        // tab.
        RunBetEvaluation(GameId::Ze40, mode == 26 ? EvaluationMode::AllPlayers : EvaluationMode::CurrentPlayer,
            BetsTab->ChosenPlayer());
    };
    BetsTab->WinsOverview = [] { return Ze40WinsOverview(DataZ->Sazky, DataZ->Data); };
    // The own analysis bets its five numbers; the search window one ticket (its mode 1) or all.
    Ze40BetChosenNumbers = [this](const QStringList& numbers) {
        LottoBetSource s;
        s.mode = LottoBetMode::OwnAnalysis;
        // At most LottoMaxNumbers texts are copied; any beyond that are dropped.
        for (int i = 0; i < numbers.size() && i < LottoMaxNumbers; ++i)
            s.numbers[size_t(i)] = numbers[i];
        if (ShowBetDialogZ(s))
            ComboBox5Change();
    };
    Ze40BetTickets = [this](const std::vector<NonWinningTicket>& tickets) {
        if (tickets.empty())
            return;
        LottoBetSource s;
        // Tag 2 is set by the search window's bet-all command: every ticket's first five numbers
        // become rows. Otherwise only the first ticket is bet.
        if (ZHist && ZHist->Tag == 2) {
            s.mode = LottoBetMode::AllTickets;
            for (const NonWinningTicket& t : tickets)
                s.rows.emplace_back(t.n.begin(), t.n.begin() + 5);
        } else {
            s.mode = LottoBetMode::OneTicket;
            for (size_t i = 0; i < 5; ++i)
                s.numbers[i] = QString::number(tickets.front().n[i]);
        }
        // The bets list is shown again only when the dialog reported a bet.
        if (ShowBetDialogZ(s) && BetsTab)
            BetsTab->ShowAllBets();
    };
    // The evaluation and the windows that bet forget the game when its tab goes with the window.
    connect(BetsTab, &QObject::destroyed, [] {
        // Once the tab is destroyed, the evaluation and the other windows no longer call into it.
        BetEvaluationSources[static_cast<int>(GameId::Ze40)] = nullptr;
        Ze40BetChosenNumbers = nullptr;
        Ze40BetTickets = nullptr;
    });
    // The Sázky tab and its commands are enabled only after the tab exists.
    PageControl1->setTabEnabled(1, true);
    Szky1->setEnabled(true);
    Pepotatvhry2->setEnabled(true);
}

void TZe40::Button6Click()
{
    if (!DataZ || !Settings)
        return;
    const LottoTicketSettings t { Settings->Znak, Settings->Left1Z, Settings->Top1Z };
    PrintMarkedLottoBets(GameId::Ze40, DataZ->Sazky, t);
    if (BetsTab) {
        BetsTab->RxDBGrid2->Refresh();
        BetsTab->RxDBGrid2->setFocus();
    }
}

void TZe40::BetFromClipboard(int mode)
{
    if (!Clipboard)
        return;
    LottoBetSource s;
    const ClipboardRows rows = Clipboard->GridRows();
    if (mode == 99) {
        const int r = Clipboard->SelectedRow();
        // Mode 99 needs a selected row that holds a number; without one nothing opens.
        if (r < 0 || !HoldsNumber(rows[size_t(r)]))
            return;
        s.mode = LottoBetMode::ClipboardRow;
        for (int i = 0; i < 5; ++i)
            s.numbers[size_t(i)] = QString::number(rows[size_t(r)].Numbers[size_t(i)]);
    } else {
        s.mode = LottoBetMode::WholeClipboard;
        // Every other mode bets each clipboard row that holds a number, taking its first five.
        for (const ClipboardRecord& r : rows)
            if (HoldsNumber(r))
                s.rows.emplace_back(r.Numbers.begin(), r.Numbers.begin() + 5);
    }
    // Tag holds the mode (99 or 88) only while the dialog runs.
    Tag = mode;
    const bool shown = ShowBetDialogZ(s);
    Tag = 0;
    if (shown && BetsTab)
        BetsTab->ShowAllBets();
}

void TZe40::DrawsAppended()
{
    TDrawGameWindow::DrawsAppended();
    // The open bets may have changed: the tab shows them again.
    if (PageIndex() == 1)
        FilterBetsByPlayerAndDateZ();
}

void FilterBetsByPlayerZ()
{
    // These helpers do nothing while the window or its bets tab does not exist.
    if (Ze40 && Ze40->BetsTab)
        Ze40->BetsTab->FilterBetsByPlayer();
}

void FilterBetsByPlayerAndDateZ()
{
    if (DataZ && Ze40 && Ze40->BetsTab)
        Ze40->BetsTab->FilterBetsByPlayerAndDate();
}

void FillBetDatesZ()
{
    if (Ze40 && Ze40->BetsTab)
        Ze40->BetsTab->FillBetDates();
}
