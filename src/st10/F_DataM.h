#pragma once
// The data module of Šťastných 10 on the games' shared one: the prize table, the opener of the bet
// table with the conversion of its older layouts, and the two row-change events of the Data and
// Sázky tabs, which reach the main window through its own interface.
#include "shell/game/GameData.h"

#include <QString>

#include <optional>

/// What the data module's events use of the main window (implemented by TST10).
class St10DataWindow
{
public:
    virtual ~St10DataWindow() = default;
    /// Index of the active tab: 0 Data, 1 Sázky.
    virtual int ActivePageIndex() const = 0;
    /// The filtered draw count stored by the Data tab's filter.
    virtual int DrawCount() const = 0;
    /// The row number from which the Sázky tab counts bet positions.
    virtual int BetListBase() const = 0;
    virtual void SetDrawPositionLabel(const QString& text) = 0; // Label31
    virtual void SetBetPositionLabel(const QString& text) = 0; // Label32
    virtual void EnableSanceWinButton(bool on) = 0; // Button11 "D&oplnit výhru"
};

/// Launcher status texts of the bet-table conversion.
inline const QString UpgradeStatusText = QStringLiteral("Probíhá update databází ...");
/// Shown when a failed conversion cannot put the old bet table back.
inline const QString UpgradeRestoreFailedText = QStringLiteral(
    "Převod tabulky sázek se nezdařil a původní tabulku nelze obnovit.\rSázky zůstaly uloženy v souboru "
    "OldSazka.db, nemažte jej a kontaktujte výrobce programu !!!");

/// Shown once at a start while a file stands at a name the conversion of an old-layout bet table
/// needs (%1 the bet table's name, %2 the path of the file in the way, %3 "" or the sentence of
/// LeftoverStaysText).
inline const QString ConversionWaitsText
    = QStringLiteral("Tabulka sázek %1 zůstává ve starém formátu: jejímu převodu stojí v cestě soubor %2.%3\r"
                     "Přejmenujte jej nebo jej přesuňte jinam a převod proběhne při příštím spuštění hry.");
/// Why a file the program took for what a killed conversion left stays (%1 the cause).
inline const QString LeftoverStaysText
    = QStringLiteral(" Program jej považuje za zbytek přerušeného převodu, ale nemůže jej smazat: %1.");

class TDataM : public TGameData
{
    Q_OBJECT
public:
    explicit TDataM(QObject* parent = nullptr);
    /// Empties DataM.
    ~TDataM() override;

    // Data ("Data.db"), Sazky ("Sazka.db"), Hraci ("Hraci.db") and the shared tables come from
    // the base; these are the Šťastných 10 names of two of them.
    TTable& RozpisM = Rozpis; // "Roz.db", the systems
    TDataSource& DataSource1 = DataD;

    TTable Tabulka; // "Tabulka.db", the prize table
    TTable Sort; // pointed at a table by its users
    TDataSource DTabulka { &Tabulka };

    /// Set while the bet table has the field VyhraSance (the window's HasSanceWinField).
    bool HasSanceWinField = false;
    /// The main window while it exists; the events do nothing without it.
    St10DataWindow* Window = nullptr;

    // Openers, called once each by the start-up; the others come from the base.
    QString OpenBetTable() override;
    QString OpenPrizeTable();
    /// The base's tables with the prize table, in the order of the Šťastných 10 start.
    std::vector<StartTable> StartTables() override;

    /// Creates the bet table file ("Sazka.db" unless named) and opens it as Sazky; a failure shows
    /// its message. True on success.
    bool CreateBetTable(const QString& file = BetTableFile);
    /// Converts a bet table of the older layout in place (see the .cpp for the safety rules).
    /// Returns the table layer's error when the bet table does not open afterwards, "" otherwise.
    QString UpgradeBetTable();
    /// Gives the open bet table its booked-days and Šance-price work fields when it lacks them
    /// or they are blank (CompleteBetWorkFields against the draw table); a failure changes nothing.
    /// A bet table file that is as this program closed it with every bet's days filled is not
    /// searched again: the program's own bets always carry them.
    void CompleteWorkFields();

    /// Whether "D&oplnit výhru" applies to the current bet; nothing when it is left as it is.
    std::optional<bool> SanceWinButtonState() const;

    /// Row change in the draws: refreshes the Data tab's position label.
    void DataSource1DataChange() { DataDDataChange(); }

public slots:
    void DataDDataChange() override;
    /// Row change in the bets: refreshes the Sázky tab's position label and button.
    void DSazkyDataChange() override;

private:
    void DataMDestroy();
    bool betsFilled_ = false; // no bet of the open bet table lacks its booked days
    bool betsOpened_ = false; // the bet table was open once
    bool conversionWaitTold_ = false; // this start has said what keeps the conversion waiting
    QString leftoverStays_; // why this start could not remove what a killed conversion left
};

/// The registry value (in the game's key) that holds the bet table file's BetTableStamp as this
/// program closed it with every bet's booked days filled.
inline const QString FilledBetTableValue = QStringLiteral("SazkyDoplneny");
/// What a write to a file changes of it: size, modification and status-change times; "" when it
/// is not there.
QString BetTableStamp(const QString& path);

/// The data module of Šťastných 10; set while the game is open.
inline TDataM* DataM = nullptr;
