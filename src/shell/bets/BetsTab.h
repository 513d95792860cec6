#pragma once
// The "Sázky" tab of a game window: the players with their cash and fictive funds, the bets of
// the chosen player (all or of one bet date) with their totals, and the commands on them. The
// three games build it alike; what differs (grid columns, the manual win, the cell colours) follows
// the game, and the game window supplies the bet dialog, the print and the evaluation.
#include "common/Bets.h"
#include "common/Games.h"
#include "platform/DbGrid.h"

#include <QObject>

#include <functional>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QWidget;

class TBetsTab : public QObject
{
    Q_OBJECT
public:
    /// Builds the controls into page. players and bets are the game's data sets.
    TBetsTab(GameId game, GameWindow* window, QWidget* page, TTable& players, TTable& bets);
    ~TBetsTab() override;

    const GameId Game;

    QGroupBox *GroupBox1, *GroupBox2, *GroupBox3;
    QComboBox* ComboBox5; // players
    QComboBox* ComboBox6; // "Vše" and the bet dates
    QPushButton *Button2, *Button3; // "Nový &hráč", "Vym&azat hráče"
    QLineEdit *DBEdit8, *DBEdit9, *DBEdit2, *DBEdit1; // fictive: FondF, PocetFS, PocetFV, StavF
    QLineEdit *DBEdit6, *DBEdit7, *DBEdit10, *DBEdit11; // cash: FondP, PocetS, PocetV, Stav
    QLineEdit *Edit12, *Edit11; // "Fiktivní výhra", "Výhra"
    QLabel* Label32; // position of the current bet
    TDbGrid* RxDBGrid2;
    QPushButton *Button4, *Button6, *Button11, *Button10, *Button5;
    QMenu* PopupSazky;
    QAction *Nastavittisk1, *Ukzatvhry1, *Pepotatvhry2, *Doplnitvhru1, *Grafvher1 = nullptr, *Zruitvhruance1 = nullptr,
                                                                       *Zopakovatszku1;

    /// Record number of the first shown bet minus 1.
    int BetListBase = 0;

    // What the game window supplies.
    /// The bet dialog; repeat opens it on the current bet.
    std::function<void(bool repeat)> OpenBetDialog;
    /// Prints the marked bets ("Tis&k").
    std::function<void()> PrintBets;
    /// The evaluation window in a mode (26 all players, 89 the current player, 45 win chart).
    std::function<void(int mode)> Evaluate;
    /// The text of the current bet's daily wins overview.
    std::function<QString()> WinsOverview;

    // The shared routines.
    void FilterBetsByPlayer();
    void FilterBetsByPlayerAndDate();
    void FillBetDates();
    void ShowBetTotals();
    /// Refills the player list from the table and chooses the current player (the first when gone).
    void FillPlayerList();
    /// Adds the date to the bet-date list unless a date entry equals it.
    void AddBetDate(const QDate& d);
    /// Selects "Vše" and runs ComboBox6Change (after new bets).
    void ShowAllBets();
    /// The player chosen in the list, or "".
    QString ChosenPlayer() const;
    /// Shows the current player's fund fields.
    void ShowFunds();

public slots:
    void ComboBox5Change();
    void ComboBox6Change();
    void Button2Click();
    void Button3Click();
    void Zmena(bool fictive);
    void Button4Click();
    void Zopakovatszku1Click();
    void Button6Click();
    void Button10Click();
    void Button5Click();
    void Button11Click();
    void Nastavittisk1Click();
    void Zruitvhruance1Click();
    void Ukzatvhry1Click();
    void PopupSazkyPopup();
    void EvaluateClick(int mode);

public:
    /// The colours of a grid cell: the win column (Šťastných 10) or the win flag marked.
    CellColours RxDBGrid2GetCellParams(int column, const QVariant& value) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build(QWidget* page);
    bool hasBet() const;

    GameWindow* window_;
    TTable& players_;
    TTable& bets_;
    TDataSource betsSource_;
};
