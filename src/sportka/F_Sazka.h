#pragma once
// The Sportka main window: its start, its close, the four tabs and the main menu. The Data tab is
// the games' shared draw tab; the Sázky, Statistika and Schránka čísel tabs are shown and wait,
// with their commands, for the windows that fill them.
#include "common/Games.h"
#include "platform/Furniture.h"
#include "shell/game/DrawGameWindow.h"

#include <QMainWindow>

#include <array>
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
class TTierClipboardTab;
class QHBoxLayout;
class QVBoxLayout;
class TSStatistika;

class TSportka : public TDrawGameWindow
{
    Q_OBJECT
public:
    explicit TSportka(QWidget* parent = nullptr);
    ~TSportka() override;

    // GameWindow
    void ApplyMarkColours() override;
    bool InsertClipboardRow(const std::array<uint8_t, 10>& numbers, int count, bool replaceSelected) override;
    std::vector<int> SelectedClipboardRow() const override;

    /// The start: opens the tables, loads the settings and restores the saved state. False when a
    /// table cannot be found, restored, created or opened (the user has been told).
    bool InitGame();

    /// The Statistika tab (the page TS2; built in F_SazkaStat.cpp).
    TSStatistika* Statistika = nullptr;
    QComboBox *ComboBox5, *ComboBox6;
    QLabel* Label32;
    QPushButton* Button11; // "D&oplnit výhru"

    /// The "Schránka čísel" tab (the page TS3): versions, rows, tools and files.
    TTierClipboardTab* Clipboard = nullptr;
    // Schránka čísel tab: what the start and the draw cache touch
    QTableWidget* StringGrid3;
    QGroupBox* GroupBox5; // "  Součty čísel šestice (Suma)  "
    QLabel *Label46, *Label47, *Label48; // average, largest, smallest sum
    QComboBox* ComboBox9; // capacity "1000".."5000"
    QCheckBox *CheckBox2, *CheckBox3, *CheckBox4, *CheckBox5, *CheckBox6, *CheckBox7, *CheckBox8, *CheckBox9;
    QLabel *Label51, *Label54, *Label56;

    QAction* Ukldatinevherndatumy1; // of the clipboard's popup menu

public slots:
    void Globkn1Click() override;
    void Run1Click() override;
    void Vlastnrozpis1Click() override;
    void Rozpisse100vhrou1Click() override;
    void Databzerozpis1Click() override;
    void Doplnnrozpis1Click() override;
    void Nevhernszenka1Click() override;

    void Button6Click();
    void Vsaditestici1Click();
    void Vsaditcelouschrnku1Click();
    void ComboBox9Change();
    void CheckBox9Click();

public:
    /// The Sázky tab's position label and the "D&oplnit výhru" button.
    void SetBetPosition(const QString& text, bool winToType) override;
    /// The numbers of the clipboard grid's rows that hold a number (columns 0..5), and of its current row.
    std::vector<std::vector<int>> ClipboardBetRows() const;
    std::vector<int> ClipboardCurrentRow() const;
    /// Evaluates the open bets after new draw days ("Doplňování dat").
    void EvaluateNewDraws();
    /// Shows the period's sum figures of the settings on the clipboard tab.
    void ShowSumFigures();
    /// Writes the clipboard grid's header row.
    void SetClipboardHeader();
    /// The store step after other windows changed the clipboard grid: push, grid into version 0, labels.
    void PRSR();
    /// One row typed by hand: the six numbers sorted, a duplicate refused with a beep, the selected
    /// row replaced or a row appended within the capacity; then the position and count labels.
    /// False when nothing was put in.
    bool AppendToClipboardS(const std::array<uint8_t, 10>& numbers, int count, bool replaceSelected);
    /// After the global analysis wrote its files: reloads the Statistika tab, and with showResults
    /// shows it.
    void StatisticsComputed(bool showResults);

protected:
    void PageShown(int i) override;
    void SaveState() override;
    void RunEntryForm() override;
    void DrawsAppended() override { EvaluateNewDraws(); }
    void DrawRowChanged() override;

private:
    void buildStatisticsTab();
    void buildMenu();
    void buildBetsTab();
    void UnregisterBetsTab();
    void buildClipboardTab();
    void splitClipboardColumns(QHBoxLayout* row, QVBoxLayout* side);
};

/// The Sportka main window; set while it exists.
inline TSportka* Sportka = nullptr;
