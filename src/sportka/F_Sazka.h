#pragma once
// The Sportka main window: its start, its close, the four tabs and the main menu. The Data tab is
// the games' shared draw tab; the Sázky, Statistika and Schránka čísel tabs are shown and wait,
// with their commands, for the windows that fill them.
#include "common/Games.h"
#include "platform/Furniture.h"
#include "shell/GameMainWindow.h"

#include <QMainWindow>

#include <cstdint>
#include <vector>

class Progress;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;
class TBetsTab;
class TDrawDataTab;
class TSStatistika;

class TSportka : public TGameMainWindow
{
    Q_OBJECT
public:
    explicit TSportka(QWidget* parent = nullptr);
    ~TSportka() override;

    // GameWindow
    void ApplyMarkColours() override;

    /// The start: opens the tables, loads the settings and restores the saved state. False when a
    /// table cannot be found, restored, created or opened (the user has been told).
    bool InitGame();

    /// 5 while InitGame runs; the draw entry sets 1 after storing a draw day.
    int16_t DataState = 0;
    /// The Sázky tab's player and bet-date choice (kept in the settings as KdoS and FilS).
    QString& SelectedPlayer = CurrentPlayer;
    QString& BetDateFilter = CurrentBetFilter;
    /// Record number of the first shown bet less one (the Sázky tab's position base).
    int32_t BetRowBase = 0;

    /// The Data tab (the page TS0).
    TDrawDataTab* DataTab;

    // Sázky tab (built in F_SazkaBets.cpp): what the start and the data module touch
    TBetsTab* BetsTab = nullptr;
    /// The Statistika tab (the page TS2; built in F_SazkaStat.cpp).
    TSStatistika* Statistika = nullptr;
    QComboBox *ComboBox5, *ComboBox6;
    QLabel* Label32;
    QPushButton* Button11; // "D&oplnit výhru"

    // Schránka čísel tab: what the start and the draw cache touch
    QTableWidget* StringGrid3;
    QGroupBox* GroupBox5; // "  Součty čísel šestice (Suma)  "
    QLabel *Label46, *Label47, *Label48; // average, largest, smallest sum
    QComboBox* ComboBox9; // capacity "1000".."5000"
    QCheckBox *CheckBox2, *CheckBox3, *CheckBox4, *CheckBox5, *CheckBox6, *CheckBox7, *CheckBox8, *CheckBox9;
    QLabel *Label51, *Label54, *Label56;

    // Main menu
    QAction *Nastaven1, *Kontroladat1, *Konec1;
    QAction *Poetdn2, *Globkn1, *Run1;
    QAction *Doplovndat1, *Opravadat1, *Prohlendat1, *Importdat1;
    QAction *Data1, *Szky1, *Statistika1, *Schrnka1;
    QAction *Vlastnrozpis1, *Rozpisse100vhrou1, *Databzerozpis1, *Doplnnrozpis1, *Importrozpis1, *Exportrozpis1;
    QAction *Poetkombinac1, *K6alkulaka1, *Nevhernszenka1, *Pepotatvhry2, *Grafvcesel1;
    QAction *ProSportku1, *Obsaharejstk1, *Napitenm1, *naa1, *Obsaharejstk2;
    QAction* Ukldatinevherndatumy1; // of the clipboard's popup menu

public slots:
    /// The Statistika tab reloads the active panel's type (after a global analysis too).
    void ComboBox2Change();
    void Nastaven1Click();
    void Kontroladat1Click();
    void Konec1Click();
    void Poetdn2Click();
    void Globkn1Click();
    void Run1Click();
    void Doplovndat1Click();
    void Opravadat1Click();
    void Prohlendat1Click();
    void Importdat1Click();
    void Data1Click();
    void Szky1Click();
    void Statistika1Click();
    void Schrnka1Click();
    void Vlastnrozpis1Click();
    void Rozpisse100vhrou1Click();
    void Databzerozpis1Click();
    void Doplnnrozpis1Click();
    void Importrozpis1Click();
    void Exportrozpis1Click();
    void Poetkombinac1Click();
    void K6alkulaka1Click();
    void Nevhernszenka1Click();
    void Pepotatvhry2Click();
    void Grafvcesel1Click();
    void ProSportku1Click();
    void Obsaharejstk1Click();
    void Napitenm1Click();
    void naa1Click();
    void Obsaharejstk2Click();

    void Button9Click();
    void ComboBox1Change();
    void ComboBox5Change();
    void ComboBox6Change();
    void Button6Click();
    void Vsaditestici1Click();
    void Vsaditcelouschrnku1Click();
    void ComboBox9Change();
    void CheckBox9Click();

public:
    /// Rebuilds the Data tab's period list and applies its first entry.
    void DataFilter();
    /// The Data tab's position label.
    void SetDrawPositionLabel(const QString& text);
    /// The Sázky tab's position label and the "D&oplnit výhru" button.
    void SetBetPosition(const QString& text, bool winToType);
    /// The Sázky tab's totals of the shown bets.
    void ShowBetTotals();
    /// The numbers of the clipboard grid's rows that hold a number (columns 0..5), and of its current row.
    std::vector<std::vector<int>> ClipboardBetRows() const;
    std::vector<int> ClipboardCurrentRow() const;
    /// Evaluates the open bets after new draw days ("Doplňování dat").
    void EvaluateNewDraws();
    /// Shows the period's sum figures of the settings on the clipboard tab.
    void ShowSumFigures();
    /// Writes the clipboard grid's header row.
    void SetClipboardHeader();
    /// The data check. With importProgress (the import chooser's gauge) it runs without asking
    /// and shows no log; otherwise it asks first and shows the log "KontrolaS.dat" afterwards.
    void RunDataCheck(Progress* importProgress = nullptr);
    /// Opens the chart window on a chart mode (-5, -4, or a number 1..49).
    void ShowChart(int mode);

protected:
    void PageShown(int i) override;
    void SaveState() override;

private:
    void buildStatisticsTab();
    /// The panels' state from and to the settings.
    void RestorePanelState();
    void SavePanelState();
    void buildMenu();
    void buildBetsTab();
    void UnregisterBetsTab();
    void buildClipboardTab();
    /// Runs the draw entry form in mode 1, 2 or 3.
    void RunDrawEntry(int mode);
    void FillPlayerList();
};

/// The Sportka main window; set while it exists.
inline TSportka* Sportka = nullptr;
