#pragma once
// The data module of Šťastných 10: its data sets and data sources, the openers that create a
// missing table from its layout, the conversion of the older bet table, and the two row-change
// events of the Data and Sázky tabs.
#include "platform/Table.h"
#include "platform/TableDataSource.h"

#include <QObject>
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

class TDataM : public QObject
{
    Q_OBJECT
public:
    explicit TDataM(QObject* parent = nullptr);
    /// Empties DataM.
    ~TDataM() override;

    TTable Data; // "Data.db", the draws, newest first
    TTable Sazky; // "Sazka.db", the bets, ordered by "Jmeno;Cislo"
    TTable Hraci; // "Hraci.db", the players
    TTable Tabulka; // "Tabulka.db", the prize table
    TTable Pom; // "Pom.db", the scratch table (and the dBase exports for a while)
    TTable Sort; // pointed at a table by its users
    TTable RozpisM; // "Roz.db", the systems
    TTable RUloz; // "Rozpis.db", the saved number sets of all games
    TTable Tisk; // "TiskRoz.db", the systems report buffer
    TTable Table; // "Tisk.db", the report buffer

    TDataSource DataSource1 { &Data };
    TDataSource DSazky { &Sazky };
    TDataSource DHraci { &Hraci };
    TDataSource DTabulka { &Tabulka };
    TDataSource DRoz { &RozpisM };
    TDataSource DRUlouz { &RUloz };
    TDataSource DTisk { &Tisk };
    TDataSource DTable { &Table };

    /// Set while the bet table has the field VyhraSance (the window's HasSanceWinField).
    bool HasSanceWinField = false;
    /// The main window while it exists; the events do nothing without it.
    St10DataWindow* Window = nullptr;

    // Openers, called once each by the start-up.
    void OpenDrawTable();
    void OpenBetTable();
    void OpenPlayerTable();
    void OpenPrizeTable();
    void OpenSystemPrintTable();
    void OpenPrintTable();
    void OpenScratchTable();
    void OpenSystemTable();
    void OpenSavedSystemTable();

    /// Creates "Sazka.db" and opens it as Sazky; a failure shows its message. True on success.
    bool CreateBetTable();
    /// Converts a bet table of the older layout in place (see the .cpp for the safety rules).
    void UpgradeBetTable();
    /// Gives the open bet table its booked-days and Šance-price work fields when it lacks them
    /// or they are blank (CompleteBetWorkFields against the draw table); a failure changes nothing.
    void CompleteWorkFields();
    /// Closes Pom and points it back at "Pom.db", opening it when the file is there.
    void RestoreScratchTable();

    /// Label31's text: the position of the current draw counted from the oldest of the view, or
    /// "-" when there is no current draw.
    QString DrawPositionText(int drawCount) const;
    /// Label32's text: "Pozice: " + the bet's position, or "" when there is no current bet.
    QString BetPositionText(int betListBase) const;
    /// Whether "D&oplnit výhru" applies to the current bet; nothing when it is left as it is.
    std::optional<bool> SanceWinButtonState() const;

public slots:
    /// Row change in the draws: refreshes the Data tab's position label.
    void DataSource1DataChange();
    /// Row change in the bets: refreshes the Sázky tab's position label and button.
    void DSazkyDataChange();

private:
    void DataMDestroy();
};

/// The data module of Šťastných 10; set while the game is open.
inline TDataM* DataM = nullptr;
