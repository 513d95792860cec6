#pragma once
// The data module of Sportka: its data sets and data sources, the openers that create a missing
// table from its layout, and the row-change events of the Data and Sázky tabs.
#include "platform/Table.h"
#include "platform/TableDataSource.h"

#include <QObject>
#include <QString>

class TDataS : public QObject
{
    Q_OBJECT
public:
    explicit TDataS(QObject* parent = nullptr);
    /// Empties DataS.
    ~TDataS() override;

    TTable Data; // "DataS.db", the draw days, newest first
    TTable Sazky; // "SazkaS.db", the bets, ordered by "Jmeno;Cislo"
    TTable Hraci; // "SHraci.db", the players
    TTable Pom; // "Pom.db", the scratch table (and the dBase exports for a while)
    TTable Rozpis; // "SRoz.db", the stored Sportka systems
    TTable RUloz; // "Rozpis.db", the saved number sets of all games
    TTable Tisk; // "TiskRoz.db", the systems report buffer
    TTable Table; // "Tisk.db", the report buffer

    TDataSource DataD { &Data };
    TDataSource DSazky { &Sazky };
    TDataSource DHraci { &Hraci };
    TDataSource DRoz { &Rozpis };
    TDataSource DRUlouz { &RUloz };
    TDataSource DTisk { &Tisk };
    TDataSource DTable { &Table };

    // Openers, called once each by the start.
    void OpenDrawTableS();
    void OpenBetTableS();
    void OpenPlayerTableS();
    void OpenScratchTableS();
    void OpenSystemPrintTableS();
    void OpenPrintTableS();
    void OpenSystemTableS();
    void OpenSavedSystemTableS();

    /// Closes Pom and points it back at "Pom.db", opening it when the file is there.
    void RestoreScratchTable();

    /// The data sets the start needs open, with the names its message gives them.
    std::vector<std::pair<TTable*, QString>> StartTables();

    /// Label31's text: the position of the current draw day counted from the oldest of the view,
    /// or "-" when there is none.
    QString DrawPositionText(int drawRowCount) const;

public slots:
    /// Row change in the draws: refreshes the Data tab's position label.
    void DataDDataChange();
    /// Row change in the bets: refreshes the Sázky tab's position label and button.
    void DSazkyDataChange();
};

/// The data module of Sportka; set while the game is open.
inline TDataS* DataS = nullptr;
