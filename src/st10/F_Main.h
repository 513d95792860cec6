#pragma once
// The Šťastných 10 main window: its start, its close, the four tabs and the main menu. Each menu
// command has its own slot.
#include "common/Games.h"
#include "platform/DbGrid.h"
#include "platform/Furniture.h"
#include "shell/game/DrawDataTab.h"
#include "shell/game/GameMainWindow.h"
#include "st10/F_DataM.h"

#include <QMainWindow>

#include <array>
#include <cstdint>
#include <vector>

class Progress;
class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableWidget;
class TBetsTab;
class TClipboardTab;
class TStatistika;

class TST10 : public TGameMainWindow, public St10DataWindow
{
    Q_OBJECT
public:
    explicit TST10(QWidget* parent = nullptr);
    ~TST10() override;

    // GameWindow
    void ApplyMarkColours() override;

    // St10DataWindow: what the data module's row-change events use
    int ActivePageIndex() const override { return PageIndex(); }
    int DrawCount() const override;
    int BetListBase() const override { return BetPositionBase; }
    void SetDrawPositionLabel(const QString& text) override;
    void SetBetPositionLabel(const QString& text) override;
    void EnableSanceWinButton(bool on) override;
    bool InsertClipboardRow(const std::array<uint8_t, 10>& numbers, int count, bool replaceSelected) override;
    std::vector<int> SelectedClipboardRow() const override;

    /// The start: opens the tables, loads the settings and restores the saved state. False when a
    /// table can be neither found, restored nor created, or exists but does not open (the user has
    /// been told).
    bool InitGame();

    /// 5 while InitGame runs; the draw entry sets 1 after storing a draw.
    int16_t DataState = 0;
    /// Row from which the Sázky tab counts bet positions.
    int32_t BetPositionBase = 0;

    /// The active statistics panel (0 left), mirrored from the Statistika tab.
    uint8_t ActivePanel = 0;

    /// The clipboard tab's versions, tools and files.
    TClipboardTab* Clipboard = nullptr;

    /// The Statistika tab's page.
    TStatistika* Statistika = nullptr;

    // Data tab: the games' shared draw tab with its controls
    TDrawDataTab* DataTab = nullptr;

    // Sázky tab: the controls the start, the close and the data module touch
    QComboBox* ComboBox5;
    QLabel* Label32; // position of the current bet
    QPushButton* Button11; // "D&oplnit výhru"

    // Schránka čísel tab: the controls the start touches
    QTableWidget* StringGrid3;
    QGroupBox* GroupBox9;
    QComboBox* ComboBox9;
    QPushButton *Button13, *Button17;
    QLabel *Label55, *Label56, *Label62;

    // Main menu
    QAction *Nastaven1, *Kontrola1, *Opustit1;
    QAction *Poetdn2, *Globkn1, *Run1;
    QAction *Doplovndat1, *Opravadat1, *Prohlendat1, *Tabulkavher1, *Importdat1;
    QAction *Data1, *Szky1, *Statistika1, *Schrnka1;
    QAction *Celkombinace1, *Databzerozpis1, *Doplnndatabzerozpis1, *Importrozpis1, *ExportRozpis1;
    QAction *Kolikvsadit2, *Poetkombinac1, *Kalkulaka1, *Pepotatvhry1, *Ukldatinevherndatumy1, *Grafvcesel1;
    QAction *Szense1, *Obsaharejstk1, *NaeWWWstrnky1, *Napitenm1, *Oprogramu1;

public slots:

    // Menu "Systém"
    void Nastaven1Click();
    void Kontrola1Click();
    void Opustit1Click();
    // Menu "Analýza"
    void Poetdn2Click();
    void Globkn1Click();
    void Run1Click();
    // Menu "Databáze"
    void Doplovndat1Click();
    void Opravadat1Click();
    void Prohlendat1Click();
    void Tabulkavher1Click();
    void Importdat1Click();
    // Menu "Strana"
    void Data1Click();
    void Szky1Click();
    void Statistika1Click();
    void Schrnka1Click();
    // Menu "Rozpisy"
    void Celkombinace1Click();
    void Databzerozpis1Click();
    void Doplnndatabzerozpis1Click();
    void Importrozpis1Click();
    void ExportRozpis1Click();
    // Menu "Nástroje"
    void Kolikvsadit2Click();
    void Poetkombinac1Click();
    void Kalkulaka1Click();
    void Pepotatvhry1Click();
    void Grafvcesel1Click();

    // Data tab
    void Button9Click();
    void ComboBox1Change();

    // Sázky tab
    /// "Tis&k": the marked bets on their tickets.
    void Button6Click();

    // Schránka čísel tab: the manual entry and the bets of clipboard rows
    void Zadnnovchsel1Click();
    void Zmnavybranhodku1Click();
    void Vsaditkombinaci1Click();
    void Vsaditcelouschrnku1Click();

    // Schránka čísel tab
    void ComboBox9Change();
    /// Prints the clipboard grid's rows.
    void Tiskschrnky1Click();

public:
    /// Fills the Data tab's filter list: "Vše", "Období", then the years of the draws, newest first.
    void DataFilter();
    /// Writes the clipboard grid's header row.
    void SetClipboardHeader();
    /// True when the draw cache and the single-number statistics exist and the cache is current.
    bool StatisticsFilesReady() const;
    /// The data check. With importProgress (the import chooser's gauge) it runs without asking
    /// and shows no log; otherwise it asks first and shows the log "Kontrola.dat" afterwards.
    void RunDataCheck(Progress* importProgress = nullptr) override;

protected:
    void PageShown(int i) override;
    void SaveState() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildDataTab();
    void buildBetsTab();
    void buildStatisticsTab();
    void buildClipboardTab();
    void buildMenu();
    /// Runs the draw entry form in mode 1, 2 or 3.
    void RunDrawEntry(int mode);
    /// Copies the statistics panels' state between the settings and the window.
    void RestorePanelState();
    void SavePanelState();
};

/// The columns of the Šťastných 10 Data tab: the date, the twenty numbers, the sum.
std::vector<TDrawDataTab::Column> DataTabColumns();

/// The Šťastných 10 main window; set while it exists.
inline TST10* ST10 = nullptr;

/// The draw table of the open game's data module ("Data.db", newest draw first).
TTable& Draws();
