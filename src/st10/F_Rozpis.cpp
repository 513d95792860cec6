/*
 * Runs the Šťastných 10 full-combination window on the shared full-system window and adds this
 * game's hooks: the win table, the player check, the bet dialog and the clipboard transfer. The
 * clipboard transfer works on the window held in the global Rozpis. It takes K from the first row
 * of the page shown, then copies rows either from the whole system or from the page's cells.
 */
#include "st10/F_Rozpis.h"

#include "platform/Cursor.h"
#include "platform/Prompter.h"
#include "shell/bets/BetsTab.h"
#include "shell/dialogs/WindowRun.h"
#include "st10/F_Clipboard.h"
#include "st10/F_DataM.h"
#include "st10/F_Main.h"
#include "st10/F_Vyhry.h"
#include "st10/F_nSazka.h"

#include <QLineEdit>
#include <QTableWidget>

#include <algorithm>
#include <optional>

namespace
{

const FullSystemGame St10RozpisGame { GameId::St10, 0, 1, 9, 0, 0, "Rozpisy čísel - hra Šťastných 10",
    "  Zadejte 1 - 20 čísel  ", 135, 0, MaxSystemColumnSize, "Pc", 32, 87 };

// Trims and parses a grid cell: " 12 " gives 12, while an empty or non-numeric cell gives no
// value. That ends the count of K and becomes 0 in a copied row.
std::optional<int> RozpisCellNumber(const QString& text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

} // namespace

TRozpis::TRozpis(QWidget* parent)
    : TFullSystemWindow(St10RozpisGame, parent)
{
}

TRozpis::~TRozpis()
{
    // Only a pointer still naming this window is cleared, so a newer window stays registered.
    if (Rozpis == this)
        Rozpis = nullptr;
}

void TRozpis::ShowWinTable()
{
    RunWindowModally(Vyhry, this);
}

bool TRozpis::PlayerReady() const
{
    // Ready only when a player is chosen on the bets tab and Hraci holds at least one record.
    const bool player = ST10 && ST10->BetsTab && !ST10->BetsTab->ChosenPlayer().isEmpty();
    return player && DataM && DataM->Hraci.RecordCount() > 0;
}

bool TRozpis::ShowBetDialog()
{
    // One ticket per row of the page shown, K numbers each.
    BetSource s;
    s.mode = BetDialogMode::FullCombinations;
    s.numbersPerBet = ColumnSize;
    for (const SystemRow& row : PageRows())
        s.rows.push_back(row);
    ::ShowBetDialog(s);
    if (ST10 && ST10->BetsTab)
        ST10->BetsTab->ShowAllBets();
    return true;
}

void TRozpis::AddCombinationsToClipboard(int source, int count)
{
    ::AddCombinationsToClipboard(source, count);
}

void AddCombinationsToClipboard(int source, int count)
{
    // Works on the registered window, not on a caller, so the member override above ends here
    // whichever window calls it.
    TRozpis* r = Rozpis;
    if (!r || !ST10 || !ST10->Clipboard || count <= 0)
        return;
    TClipboardTab* clip = ST10->Clipboard;
    // K: the leading number cells of the page's first row.
    int k = 0;
    // Example: a first row of 3, 7, 15 and an empty cell gives K = 3; an empty first cell gives K
    // = 0 and stops the transfer.
    while (k < std::min(r->StringGrid1->columnCount(), MaxSystemColumnSize) && r->StringGrid1->item(0, k)
        && RozpisCellNumber(r->StringGrid1->item(0, k)->text()))
        ++k;
    if (k == 0)
        return;
    const int keep = clip->OverwriteQuestion();
    if (keep < 0) {
        // A cancelled question stores the clipboard unchanged all the same.
        clip->PRSR();
        return;
    }
    const auto system = r->SystemRows();
    count = std::min(count, source == 1 ? int(system.size()) : r->StringGrid1->rowCount());
    // keep counts the clipboard rows that stay; with 0 the list starts empty, so the new rows
    // replace the old ones.
    ClipboardRows rows = keep > 0 ? clip->GridRows() : ClipboardRows {};
    rows.resize(size_t(keep));
    // Example: a capacity of 1000 with 900 rows kept leaves room for 100, so a request for 500
    // copies only 100.
    const int room = std::max(0, clip->Capacity() - keep);
    count = std::min(count, room);
    r->setBusyDisplay(SystemClipboardProgressText, count);
    HourGlass busy;
    rows.reserve(rows.size() + size_t(count));
    for (int i = 0; i < count; ++i) {
        ClipboardRecord rec;
        for (int j = 0; j < k; ++j)
            rec.Numbers[size_t(j)] = source == 1
                ? system[size_t(i)][size_t(j)]
                : uint8_t(RozpisCellNumber(r->StringGrid1->item(i, j) ? r->StringGrid1->item(i, j)->text() : QString())
                              .value_or(0));
        rec.Count = uint8_t(k);
        rows.push_back(rec);
        if ((i + 1) % 1024 == 0 || i + 1 == count)
            r->setPosition(i + 1);
    }
    clip->SetGridRows(rows);
    r->endBusyDisplay();
    ST10->Schrnka1Click();
    clip->PRSR();
}

void ShowRozpis()
{
    RunWindowModally(Rozpis, GameWindowWidget());
}
