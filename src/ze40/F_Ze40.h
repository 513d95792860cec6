#pragma once
// The 5 ze 40 main window: its start, its close, the four tabs and the main menu. The Data tab and
// the commands on the draws are the weekly games' shared ones. The Sázky, Statistika and Schránka
// čísel tabs are built by files of their own that define members of this window; until a tab is
// built it is shown disabled, with its menu commands (a window's command overrides the shared
// window's virtual slot of its menu item, such as Globkn1Click).
#include "common/Games.h"
#include "shell/game/DrawGameWindow.h"

#include <array>
#include <cstdint>
#include <vector>

class QAction;
class TBetsTab;
class TTierClipboardTab;
class TZStatistika;

class TZe40 : public TDrawGameWindow
{
    Q_OBJECT
public:
    explicit TZe40(QWidget* parent = nullptr);
    ~TZe40() override;

    // GameWindow
    void ApplyMarkColours() override;

    /// The start: opens the tables, loads the settings and restores the saved state. False when a
    /// table cannot be found, restored, created or opened (the user has been told); the launcher
    /// then frees the window without showing it.
    bool InitGame();

    // ---- Sázky tab (F_Ze40Bets.cpp) ----
    /// "Tis&k": the marked bets onto tickets.
    void Button6Click();
    /// The bet dialog over the clipboard's selected row (99) or all its rows (88).
    void BetFromClipboard(int mode);
    /// "&Celé kombinace + tutovky": the full-combination window.
    void Vlastnrozpis1Click() override;
    /// "D&oplnění databáze rozpisů": the systems editor (F_ZDatRoz.cpp).
    void Doplnnrozpis1Click() override;
    /// "&Databáze rozpisů": the stored-systems window, when the systems table holds a system.
    void Databzerozpis1Click() override;

    // ---- Statistika tab (F_Ze40Stat.cpp) ----
    TZStatistika* Statistika = nullptr;
    void Globkn1Click() override;
    void Run1Click() override;
    void Nevhernszenka1Click() override;

    // ---- Schránka čísel tab (F_Ze40Clipboard.cpp) ----
    TTierClipboardTab* Clipboard = nullptr;
    bool InsertClipboardRow(const std::array<uint8_t, 10>& numbers, int count, bool replaceSelected) override;
    std::vector<int> SelectedClipboardRow() const override;

public:
    /// Tells the tabs that the period's sum figures and even:odd splits in the settings changed.
    void PeriodFiguresChanged();
    /// Tells the Sázky tab the position of the current bet and whether it may take a typed win.
    void SetBetPosition(const QString& text, bool winToType) override;

signals:
    /// The draw cache was rebuilt: the settings hold the period's new sum figures and splits.
    void periodFiguresChanged();
    /// The current bet moved: its position text and whether it may take a typed win.
    void betPositionChanged(const QString& text, bool winToType);
    /// A tab was shown (its index), after the window's own refresh.
    void pageShown(int page);
    /// The window closes: the tabs copy their state into the settings before they are written.
    void saving();

protected:
    void PageShown(int i) override;
    void SaveState() override;
    void RunEntryForm() override;
    void DrawRowChanged() override;
    void DrawsAppended() override;

private:
    void buildMenu();
    void buildStatisticsTab();
    void buildBetsTab();
    void buildClipboardTab();
    /// The start's part of the Sázky and clipboard tabs: the players listed, the clipboard empty.
    void StartBetsAndClipboard();
};

/// The 5 ze 40 main window; set while it exists.
inline TZe40* Ze40 = nullptr;
