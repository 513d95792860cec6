#pragma once
// The "Schránka čísel" tab of the Šťastných 10 main window: the clipboard grid's versions, state
// labels, keys and popup menu, the insertion of rows, the filters, random fill and sort, and the
// clipboard files and exports. The main window owns one; it installs the clipboard hooks of the
// Statistika tab and of the own analysis while it lives.
#include "shell/game/ClipboardTabBase.h"
#include "st10/ClipboardLogic.h"
#include "st10/ClipboardWins.h"
#include "st10/F_Vlastni.h"

#include <array>
#include <optional>
#include <random>

class QKeyEvent;
class QVBoxLayout;
class TST10;

class TClipboardTab : public TClipboardTabBase, public ChosenNumbersClipboard
{
    Q_OBJECT
public:
    /// Builds the tab's own controls into side (the column beside the grid) and tools (the row under
    /// it) and wires the window's clipboard controls (StringGrid3, ComboBox9, "<", ">", the version labels).
    TClipboardTab(TST10* window, QVBoxLayout* side, QVBoxLayout* tools);
    ~TClipboardTab() override;

    // Group "  Stav   ": rows holding 1..10 numbers (Label45, Label34, Label46..Label53).
    QGroupBox* GroupBox4;
    std::array<QLabel*, 10> CountLabels {};
    // "Pozice" and "Celkem"
    QLabel *Label59, *Label60;
    // Group "  Čísla ve schránce ": Edit8, Edit9, Edit10, Edit13, Edit14, Edit15, Edit6, Edit7, Edit16, Edit17
    QGroupBox* GroupBox5;
    std::array<QLineEdit*, 10> FilterEdits {};
    QCheckBox *CheckBox1, *CheckBox13; // "Společně", "Vyřadit"
    QPushButton* Button16;
    // Group "  Počet čísel v řádku  ": CheckBox2..CheckBox11 for the counts 1..10
    QGroupBox* GroupBox6;
    std::array<QCheckBox*, 10> CountBoxes {};
    QCheckBox* CheckBox12; // "Vyřadit"
    QPushButton* Button15;
    // Group "  Třídit schránku dle ": the number columns 1..10, then the count and the win
    QGroupBox* GroupBox7;
    std::array<QRadioButton*, 12> SortButtons {};
    QCheckBox* CheckBox14; // "Sestupně"
    QPushButton* Button14;

    // Group "  Výhry  ": the clipboard's total win in multiples and in percent
    QGroupBox* GroupBox8;
    QLineEdit *Edit1, *Edit2;
    QProgressBar* PB3;
    QRadioButton *RadioButton5, *RadioButton6; // "v násobku", "v %"
    QPushButton* Button12; // "Přepočítat"

    // Popup menu of the grid (PMenu)
    QAction *Zadnnovchsel1, *Zmnavybranhodku1, *Vymazndku1, *Naplnitnhodn1, *Vhrakombinace1, *Pehledvher1;
    QAction *a1, *Uloitschrnku1, *Nahrtschrnku1, *ExportschrnkydoTXTneboDBF1, *souboruTXT1, *souboruDBF1;
    QAction *Vsaditkombinaci1, *Vsaditcelouschrnku1, *Tiskschrnky1, *Kombinace1, *Schrnky1;

    /// The clipboard's random generator (seeded from the clock).
    std::mt19937 Rng;

    void TallyClipboardRows();
    /// The overwrite question: the number of rows kept in front of new ones, or -1 on Cancel.
    int OverwriteQuestion();
    /// Puts one row of count numbers (sorted first) into the grid after the last row, or into the
    /// selected row with replaceSelected; a beep when the combination is there already. False when
    /// nothing was written. No store step.
    bool AppendToClipboard(std::array<uint8_t, 10> numbers, int count, bool replaceSelected = false);
    /// Puts the rows of a statistics grid of pairs, triples or quadruples (type 1..3) into the clipboard.
    void InsertStatisticsRows(const QTableWidget* grid, int type);
    // ChosenNumbersClipboard
    int rowCount() const override;
    int capacity() const override { return Capacity(); }
    void showFull() override;
    void store(const std::vector<int>& numbers, bool replace) override;

public slots:
    void a1Click();
    void Vymazndku1Click();
    void Button16Click();
    void Button15Click();
    void Edit8DblClick();
    void Naplnitnhodn1Click();
    void Button14Click();
    void Uloitschrnku1Click();
    void Nahrtschrnku1Click();
    void ExportClipboard(int mode);
    void Button12Click();
    void Vhrakombinace1Click();
    void Kombinace1Click();
    void Schrnky1Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls(QVBoxLayout* side, QVBoxLayout* tools);
    void buildMenu();
    ClipboardRecord readRow(int r) const override;
    void writeRow(int r, const ClipboardRecord& rec) override;
    /// The popup's letter keys act on the grid by the same rules as its items.
    void showRowState() override { PMenuPopup(); }
    void tallyRows() override { TallyClipboardRows(); }
    void adjustMenu(bool holds) override;
    void emptyClipboardKey() override { a1Click(); }
    void deleteRowKey() override { Vymazndku1Click(); }
    bool filterEditKey(QLineEdit* edit, const QKeyEvent& key);

    /// The period's draws and the prize multiples; nothing (and no message) when the period has no
    /// draws or the prize table no row. With the gauge, a cache rebuild shows its progress there.
    std::optional<std::pair<DrawList, PrizeMatrix>> winInputs(bool gauge);
    /// The common start of the recount and the clipboard overview: nothing when the clipboard is
    /// empty (the totals cleared) or there is nothing to score; otherwise the inputs, the gauge running.
    std::optional<std::pair<DrawList, PrizeMatrix>> startWinRun();
    /// The two total fields and the button, or in their place the gauge.
    void setWinFieldsVisible(bool on);
    /// Hides the fields and starts the gauge at 0 of maximum.
    void startWinGauge(int maximum);
    void clearWinFields();

    TST10* w_;
    QMenu* winsMenu_ = nullptr;
};
