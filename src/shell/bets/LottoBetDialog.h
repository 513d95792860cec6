#pragma once
// The bet dialog of the column games (Sportka, 5 ze 40): one bet of typed, random or handed-over
// numbers, a whole system, or one bet per row of a list, priced in the caption bar, checked again
// when saved and booked with the player's debit in one transaction.
#include "common/LottoBets.h"
#include "shell/bets/BetDialogParts.h"
#include "shell/dialogs/DialogSupport.h"

#include <array>

class QRadioButton;
class TTable;

/// The shared controls (date, player, numbers head, fund, draw days, save) come from
/// BetDialogControls.
class TLottoBetDialog : public TBetDialog
{
    Q_OBJECT
public:
    /// players and bets are the game's data sets; tab is the game's Sázky tab (may be null).
    TLottoBetDialog(GameId game, const LottoBetSource& source, TTable& players, TTable& bets, TBetsTab* tab,
        QWidget* parent = nullptr);
    ~TLottoBetDialog() override;

    const LottoBetRules& Rules;
    const LottoBetSource Source;

    // Fields
    LottoNumbers BetNumbers {};
    int NumberCount = 0;
    int64_t TicketCount = 1;
    int64_t DrawDays = 1;
    int64_t ColumnPrice = 10;
    int64_t SanceCost = 0;

    // Controls of the column games
    /// The number edits in position order: Edit2..Edit6, Edit12, Edit14, Edit7..Edit11, Edit13, Edit15.
    std::array<QLineEdit*, LottoMaxNumbers> Edits {};
    QCheckBox* CheckBox14; // "Šance"
    QGroupBox* RadioGroup1; // " Systém "
    std::vector<QRadioButton*> SystemItems;

    /// The date of Edit1.
    QDate BetDate() const;
    /// The system size the radio group shows.
    int ShownSystem() const;

public slots:
    void UpdateDrawDays();
    void CheckBox14Click();
    void ComboBox2Change();
    void ReadBetNumbers();
    bool CheckBetNumbers(int leftEdit) override;
    void ShowPrice() override;
    void Button1Click();
    void Button3Click();

protected:
    ChosenBetDate chooseBetDate(const QDate& chosen) override;
    void readNumbers() override { ReadBetNumbers(); }
    bool editKey(int i, QKeyEvent* k) override;
    QWidget* nextOnEnter(QObject* watched) const override;
    void firstShown() override;
    bool ownAnalysis() const override { return Source.mode == LottoBetMode::OwnAnalysis; }
    TBetsTab* betsTab() const override { return tab_; }

private:
    void build();
    void applyMode();
    LottoPriceInputs priceInputs() const;
    void saveSingle();
    void saveRows();
    void resetAfterSave();
    void afterSave();
    QString player() const;
    bool showsPlayers() const;
    GameId game_;
    TTable& players_;
    TTable& bets_;
    TBetsTab* tab_;
};

/// Whether a bet dialog may open, whatever its source: only while the players table holds a
/// player (else a beep and "Evidence hráčů je prázdná. Nelze vsázet!!!").
bool MayOpenLottoBetDialog(TTable& players);
