#pragma once
// The Šťastných 10 bet dialog: one bet of typed, random or handed-over numbers, or one bet per
// row of a list (the whole clipboard, full combinations, a stored system), priced in the caption,
// checked against the player's fund and booked with the debit in one transaction.
#include "shell/bets/BetDialogParts.h"
#include "shell/dialogs/DialogSupport.h"
#include "st10/BetLogic.h"

#include <array>
#include <vector>

class TBetsTab;

/// What the dialog bets, fixed when it is created.
struct BetSource {
    BetDialogMode mode = BetDialogMode::Plain;
    /// Own analysis and clipboard row: the texts of the ten numbers.
    std::array<QString, 10> numbers;
    /// Row modes: one bet per row.
    std::vector<BetNumbers> rows;
    /// Full combinations: K; stored system: PcS. The whole clipboard counts 0.
    int numbersPerBet = 0;
    /// Repeat: the bet repeated.
    int drawDays = 1, repetitions = 1;
    QString sazka, sance;
};

class TnSazka : public TBetDialog
{
    Q_OBJECT
public:
    TnSazka(const BetSource& source, QWidget* parent = nullptr);
    ~TnSazka() override;

    const BetSource Source;

    // Fields
    int64_t Stake = 5;
    int64_t DrawDays = 1;
    int64_t Repetitions = 1;
    int64_t SanceCost = 0;
    int64_t SanceWin = 0;
    int NumbersPerBet = 0;
    int64_t RowCount = 1;
    BetNumbers BetNumbersRead {};

    // Controls besides the shared ones
    std::array<QLineEdit*, 10> Edits {}; // Edit2 .. Edit11
    QGroupBox* GroupBox2;
    std::array<QCheckBox*, 7> RepetitionBoxes {}; // CheckBox6, 10, 7, 11, 8, 12, 9: 2, 3, 5, 10, 15, 20, 50
    QCheckBox* CheckBox13; // "Vše"
    QComboBox* ComboBox1; // stake
    QCheckBox* CheckBox14; // "Šance milión"

    /// The date of Edit1.
    QDate BetDate() const;

public slots:
    void UpdateDrawDays();
    void UpdateRepetitions();
    void CheckBox13Click();
    void CheckBox14Click();
    void ComboBox1Change();
    void ComboBox2Change();
    void ShowPrice() override;
    void ReadNumbers();
    /// False (beep, the edit left emptied and focused) when two numbers clash or one exceeds 80.
    bool CheckBetNumbers(int leftEdit) override;
    void Button1Click();
    void Button3Click();

protected:
    ChosenBetDate chooseBetDate(const QDate& chosen) override;
    void readNumbers() override { ReadNumbers(); }
    bool editKey(int i, QKeyEvent* k) override;
    QWidget* nextOnEnter(QObject* watched) const override;
    void firstShown() override;
    bool ownAnalysis() const override { return Source.mode == BetDialogMode::OwnAnalysis; }
    TBetsTab* betsTab() const override { return tab(); }

private:
    void build();
    void applyMode();
    void resetAfterSave();
    void endSave(const QDate& date, bool rowsBooked);
    QString player() const;
    TBetsTab* tab() const;
};

inline TnSazka* nSazka = nullptr;

/// Opens the bet dialog modally on a source. Refuses (beep and message) when there is no player,
/// except for a repeat.
void ShowBetDialog(const BetSource& source);
