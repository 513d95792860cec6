#pragma once
// The "Schránka čísel" tab of the games whose rows score by prize tiers (Sportka, 5 ze 40): the
// grid of rows with their sum and best tier, the versions, the row commands, the filters, random
// fill, sort and recount, the clipboard files, exports and daily win reports. The game window
// gives the controls it owns itself and what the tab needs of the game: its period's draws, its
// scratch table for the dBase export and its print.
#include "common/ClipboardTiers.h"
#include "common/Games.h"
#include "shell/game/ClipboardTabBase.h"

#include <array>
#include <functional>
#include <optional>
#include <random>

class QBoxLayout;
class QComboBox;
class TStatusBar;
class TTable;

/// What the tab uses of its game window. Controls left empty are made by the tab.
struct TierClipboardHost {
    GameId game = GameId::Sportka;
    QWidget* window = nullptr;
    TStatusBar* statusBar = nullptr; // the open game window's when empty
    QTableWidget* grid = nullptr; // StringGrid3
    QComboBox* capacity = nullptr; // ComboBox9
    QLabel *shown = nullptr, *older = nullptr, *newer = nullptr; // Label51, Label54, Label56
    QAction* allDays = nullptr; // "Ukládat i nevýherní datumy"
    QGroupBox* sumGroup = nullptr; // "  Součty čísel šestice (Suma)  " with the period's figures
    QGroupBox* ratioGroup = nullptr; // "  Poměr sudých a lichých čísel  "
    std::vector<QCheckBox*> ratioBoxes; // "6:0" .. "0:6", their captions the window's legend
    QCheckBox* ratioToggle = nullptr; // "Zobrazit hodnoty": the legend shows counts or percentages
    /// The draws of the analysis period, the cache rebuilt first when stale or missing; nothing
    /// when the period has none or the cache cannot be read.
    std::function<std::optional<DrawList>(Progress&)> periodDraws;
    /// The game's scratch data set, which the dBase export points at its file, and its reset.
    std::function<TTable*()> scratch;
    std::function<void()> restoreScratch;
    /// Prints the clipboard's rows (the game's print layout).
    std::function<void(const ClipboardRows&)> print;
    /// The manual entry: tag 0 adds rows, 1 changes the selected row; empty: not offered.
    std::function<void(int tag)> manualEntry;
    /// The bet dialog over the selected row (99) or the whole clipboard (88); empty: not offered.
    std::function<void(int mode)> bet;
};

class TTierClipboardTab : public TClipboardTabBase
{
    Q_OBJECT
public:
    /// Wires the window's controls and adds the tab's own groups to side (the column beside the grid).
    TTierClipboardTab(const TierClipboardHost& host, QBoxLayout* side);
    ~TTierClipboardTab() override;

    const TierRule& Rule;

    QTableWidget* StringGrid3;
    QComboBox* ComboBox9;
    QLabel *Label51, *Label54, *Label56; // shown version, "<" and ">" targets
    QPushButton *Button13, *Button17; // "<", ">"
    QLabel *Label34, *Label37; // "Pozice", "Celkem"
    QLabel* Label52; // even:odd of the current row

    // "  Výhry  ": the tier totals, the recount and its gauge
    QGroupBox* GroupBox8;
    std::vector<QLineEdit*> TierEdits; // Edit1..Edit5
    QPushButton* Button12; // "Přepočítat"
    QProgressBar* PB3;

    // Filters and sort
    QLineEdit *Edit6, *Edit7; // sum "od", "do"
    QCheckBox* CheckBox11; // "Vyřadit"
    QPushButton* Button14;
    std::vector<QLineEdit*> NumberEdits; // Edit8, Edit9, Edit10, Edit13, Edit14, Edit15
    QCheckBox *CheckBox1, *CheckBox10; // "Společně", "Vyřadit"
    QPushButton* Button16;
    std::vector<QCheckBox*> RatioBoxes; // "6:0" .. "0:6"
    QCheckBox* CheckBox12; // "Vyřadit"
    QPushButton* Button15;
    std::vector<QRadioButton*> SortButtons; // positions 1..n, "Sumy", "výhry násobků"
    QCheckBox* CheckBox14; // "Sestupně"
    QPushButton* Button18;

    QAction *Zadnnovchsel1, *Zmnavybranhodku1, *Vymazndku1, *Vyprzdnitschrnku1, *Naplnitnodn1, *Vhraestice1;
    QAction *Pehledvher1, *Kombinace1, *Schrnky1, *Uloitschrnku1, *Nahrtschrnku1, *souboruTXT1, *souboruDBF1;
    QAction *Vsaditestici1, *Vsaditcelouschrnku1, *Tiskschrnky1;

    std::mt19937 Rng;

    /// "Ukládat i nevýherní datumy", the game window's or the tab's own.
    QAction* allDaysItem() const { return host_.allDays; }

    void UkazPomer();
    /// Appends a row of the game's numbers (sorted) or replaces the selected one; a beep when the
    /// numbers are not the game's full count of distinct numbers of its range or the row is there
    /// already, the full message when there is no room. No store step.
    bool AppendToClipboard(std::vector<int> numbers, bool replaceSelected = false);
    /// Puts rows of other windows into the grid, unsorted and without the duplicate test: after
    /// asking whether to overwrite a clipboard that holds rows, or after the rows shown; cut at the
    /// capacity. Rows that are not the game's full count of distinct numbers of its range are left
    /// out. Returns the rows put in, or -1 when the user cancelled. No store step.
    int InsertRows(const ClipboardRows& rows, Progress* progress = nullptr);
    /// The own analysis' row (numbers in their order): after asking whether to overwrite a
    /// clipboard that holds rows, in place of them or after them, with the store step. The full
    /// message, and nothing stored, when the clipboard holds more rows than its capacity, or when
    /// the rows it keeps leave no room. False when nothing was put in.
    bool InsertChosenRow(const std::vector<int>& numbers);
    /// The same once the place is chosen (replace or after the rows); a beep for numbers that are
    /// not the game's full count of distinct numbers of its range.
    bool PutChosenRow(const std::vector<int>& numbers, bool replace);
    /// Deletes the selected row: the rows below move up; the last row leaves one empty row.
    void DeleteClipboardRow();

public slots:
    /// The legend of the period's even:odd splits (Pomer): counts while the toggle is ticked, else
    /// percentages cut to two decimals.
    void CheckBox9Click();
    void Zadnnovchsel1Click();
    void Zmnavybranhodku1Click();
    void Vsaditestici1Click();
    void Vsaditcelouschrnku1Click();
    void ComboBox9Change();
    void Vymazndku1Click();
    void Vyprzdnitschrnku1Click();
    void Naplnitnodn1Click();
    void Button12Click();
    void Vhraestice1Click();
    void Button14Click();
    void Button16Click();
    void Button15Click();
    void Button18Click();
    void Uloitschrnku1Click();
    void Nahrtschrnku1Click();
    void ExportClipboard(int mode);
    void Kombinace1Click();
    void Schrnky1Click();
    void Tiskschrnky1Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build(QBoxLayout* side);
    void buildMenu();
    ClipboardRecord readRow(int r) const override;
    void writeRow(int r, const ClipboardRecord& rec) override;
    void showRowState() override { UkazPomer(); }
    void adjustMenu(bool holds) override;
    void emptyClipboardKey() override { Vyprzdnitschrnku1Click(); }
    void deleteRowKey() override { Vymazndku1Click(); }
    void otherGridKey(int key) override;
    bool ownsGridKey(int key) const override;
    bool takeGridKey(const QKeyEvent& key) override;
    bool filterKey(QLineEdit* edit, const QKeyEvent& key);
    void filterExit(QLineEdit* edit);
    void clearTierEdits();
    void setTierEditsVisible(bool on);
    /// Runs work under the hourglass with the gauge in place of the tier totals.
    void withGauge(const std::function<void(Progress&)>& work);
    /// The period's draws with the gauge showing a rebuild; nothing (and no message) when there are none.
    std::optional<DrawList> drawsWithGauge();
    /// The selected row and the period's draws; nothing when there is no row or no draw.
    std::optional<std::pair<ClipboardRecord, DrawList>> selectedRowAndDraws();
    /// Whether the command is offered and the selected row holds numbers; a beep when not.
    bool selectedRowHolds(bool offered) const;
    void setStatus(const QString& text);

    TierClipboardHost host_;
};

/// The clipboard tab of each game that has one, indexed by GameId; set while the tab exists.
inline TTierClipboardTab* TierClipboards[4] = { nullptr, nullptr, nullptr, nullptr };
