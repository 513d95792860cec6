#pragma once
// The window of a game whose draws come week by week (Sportka, 5 ze 40): the games' window with
// the shared Data tab, the main menu's actions, and the commands on the draws that only differ by
// the game: the data check, the analysis period, the draw import, the draw entry in its three
// modes (open bets evaluated after new draws), the tabs, the charts and the search by date.
#include "shell/game/DrawDataTab.h"
#include "shell/game/GameMainWindow.h"

#include <cstdint>

class Progress;
class TStatTab;
class QAction;

/// What the main menus of the weekly games differ in: help contexts and two captions.
struct WeeklyMenuTexts {
    int settingsHelp; // "&Nastavení"
    int checkHelp; // "&Kontrola dat"
    const char* periodCaption; // "&Počet dní"
    int ownAnalysisHelp; // "&Vlastní"
    int entryHelp; // the three draw entry items
    int firstPageHelp; // "&Data"; "&Sázky" and "S&tatistika" follow it
    const char* gameHelpCaption; // "&Pro Sportku"
    int gameHelp;
    bool fullWinSystem; // "Rozpis se 100 % výhrou" (Sportka)
};

class TDrawGameWindow : public TGameMainWindow
{
    Q_OBJECT
public:
    /// The window of game with a Data tab of the given columns; numberStatsFile is the game's
    /// single-number statistics file, which the chart of a number needs.
    TDrawGameWindow(GameId game, std::vector<TDrawDataTab::Column> columns, const QString& numberStatsFile,
        QWidget* parent = nullptr);
    /// Frees the settings a failed start left behind and takes the window out of the open games.
    ~TDrawGameWindow() override;

    /// 5 while the start runs; the draw entry sets 1 after storing a draw.
    int16_t DataState = 0;
    /// The Data tab (the page TS0).
    TDrawDataTab* DataTab;
    /// The Sázky tab's player and bet-date choice (kept in the settings as Kdo and Fil of the game).
    QString& SelectedPlayer = CurrentPlayer;
    QString& BetDateFilter = CurrentBetFilter;
    /// Record number of the first shown bet less one (the Sázky tab's position base).
    int32_t BetRowBase = 0;

    // Main menu
    QAction *Nastaven1, *Kontroladat1, *Konec1;
    QAction *Poetdn2, *Globkn1, *Run1;
    QAction *Doplovndat1, *Opravadat1, *Prohlendat1, *Importdat1;
    QAction *Data1, *Szky1, *Statistika1, *Schrnka1;
    QAction *Vlastnrozpis1, *Databzerozpis1, *Doplnnrozpis1, *Importrozpis1, *Exportrozpis1;
    QAction *Poetkombinac1, *K6alkulaka1, *Nevhernszenka1, *Pepotatvhry2, *Grafvcesel1;
    QAction *Obsaharejstk1, *Napitenm1, *naa1, *Obsaharejstk2;
    QAction* ProHru1; // the game's own help item
    QAction* Rozpisse100vhrou1 = nullptr; // Sportka only

public slots:
    void Kontroladat1Click();
    void Poetdn2Click();
    void Doplovndat1Click();
    void Opravadat1Click();
    void Prohlendat1Click();
    void Importdat1Click();
    void Data1Click();
    void Szky1Click();
    void Statistika1Click();
    void Schrnka1Click();
    void Grafvcesel1Click();
    void Button9Click();
    void ComboBox1Change();
    /// The Statistika tab reloads the active panel's type (after a global analysis too).
    void ComboBox2Change();

    // Commands of windows that the games bring (their items stay disabled until then).
    virtual void Globkn1Click() { }
    virtual void Run1Click() { }
    virtual void Vlastnrozpis1Click() { }
    virtual void Rozpisse100vhrou1Click() { }
    virtual void Databzerozpis1Click() { }
    virtual void Doplnnrozpis1Click() { }
    virtual void Nevhernszenka1Click() { }
    /// "Přepočítat &výhry": the Sázky tab's evaluation of all bets.
    virtual void Pepotatvhry2Click();

public:
    /// Rebuilds the Data tab's period list and applies its first entry.
    void DataFilter();
    /// The Data tab's position label.
    void SetDrawPositionLabel(const QString& text);
    /// The Sázky tab's position of the current bet and whether its win may be typed.
    virtual void SetBetPosition(const QString& text, bool winToType) = 0;
    /// The data check. With importProgress (the import chooser's gauge) it runs without asking
    /// and shows no log; otherwise it asks first and shows the game's log afterwards.
    void RunDataCheck(Progress* importProgress = nullptr) override;
    /// Opens the chart window on a chart mode (-5, -4, or a number of the game).
    void ShowChart(int mode);

protected:
    /// Builds the main menu of the weekly games with the game's help contexts and captions.
    void BuildWeeklyMenu(const WeeklyMenuTexts& t);
    /// Creates the game's draw entry form and runs it modally (the mode is in Tag).
    virtual void RunEntryForm() = 0;
    /// New draws were stored: the open bets are evaluated against them.
    virtual void DrawsAppended();
    /// The data module's refresh of the Data tab's position label.
    virtual void DrawRowChanged() = 0;
    /// The game's draw table.
    TTable& Draws() const;
    /// The Statistika tab's panels from and to the settings.
    void RestorePanelState();
    void SavePanelState();

    /// The Statistika tab, once the game has built it.
    TStatTab* StatTab = nullptr;

private:
    /// Runs the draw entry form in mode 1 (append), 2 (correct) or 3 (browse).
    void RunDrawEntry(int mode);

    GameId game_;
    QString numberStatsFile_;
};
