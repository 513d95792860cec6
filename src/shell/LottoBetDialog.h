#pragma once
// The bet dialog of the column games (Sportka, 5 ze 40): one bet of typed, random or handed-over
// numbers, a whole system, or one bet per row of a list, priced in the caption bar, checked again
// when saved and booked with the player's debit in one transaction.
#include "common/LottoBets.h"
#include "shell/DialogSupport.h"

#include <array>

class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TBetsTab;
class TTable;

class TLottoBetDialog : public GameDialog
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

    // Controls
    QCalendarWidget* Calendar;
    TSpinButton* SpinButton1;
    QLineEdit* Edit1;
    QLabel *Label3, *Label4, *Label5, *Label6;
    /// The number edits in position order: Edit2..Edit6, Edit12, Edit14, Edit7..Edit11, Edit13, Edit15.
    std::array<QLineEdit*, LottoMaxNumbers> Edits {};
    QPushButton *Button1, *Button2, *Button3;
    QGroupBox* GroupBox1; // " Losování 1 "
    std::array<QCheckBox*, 4> DrawDayBoxes {}; // CheckBox2 "1", CheckBox4 "2", CheckBox3 "3", CheckBox5 "6"
    QCheckBox* CheckBox14; // "Šance"
    QGroupBox* RadioGroup1; // " Systém "
    std::vector<QRadioButton*> SystemItems;
    QCheckBox* CheckBox1; // "Použít fiktivní fond"
    QComboBox* ComboBox2; // player

    /// The caption bar's text.
    QString CaptionText() const;
    /// The date of Edit1.
    QDate BetDate() const;
    /// The system size the radio group shows.
    int ShownSystem() const;

public slots:
    void CalendarChange();
    void SpinButton1UpClick();
    void SpinButton1DownClick();
    void UpdateDrawDays();
    void CheckBox14Click();
    void ComboBox2Change();
    void ReadBetNumbers();
    /// False (beep, the edit left emptied and focused) when two numbers clash or one is out of range.
    bool CheckBetNumbers(int leftEdit);
    void ShowPrice();
    void Button1Click();
    void Button3Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void build();
    void applyMode();
    void editExit(int i);
    bool editKey(int i, QKeyEvent* k);
    void saveSingle();
    void saveRows();
    void resetAfterSave();
    void afterSave();
    bool book(const Booking& booking, QWidget* focusOnRefusal);
    QString player() const;
    bool showsPlayers() const;
    GameId game_;
    TTable& players_;
    TTable& bets_;
    TBetsTab* tab_;
    bool shown_ = false;
    bool busy_ = false;
};

/// Whether a bet dialog may open: a repeat always, any other bet only while the players table
/// holds a player (else a beep and "Evidence hráčů je prázdná. Nelze vsázet!!!").
bool MayOpenLottoBetDialog(const LottoBetSource& source, TTable& players);

inline const QString LottoCashOverBalanceText = QStringLiteral("Sázka nesmí být vyšší než stav hotovosti v Kč !!!");
inline const QString LottoFictiveOverBalanceText
    = QStringLiteral("Sázka nesmí být vyšší než stav fiktivního fondu v  Kč !!!");
