#pragma once
// The data module of Sportka: the games' data sets on the Sportka tables, its openers by their
// Sportka names, and the row-change events of the Data and Sázky tabs.
#include "shell/GameData.h"

class TDataS : public TGameData
{
    Q_OBJECT
public:
    explicit TDataS(QObject* parent = nullptr);
    /// Empties DataS.
    ~TDataS() override;

    // Openers, called once each by the start.
    void OpenDrawTableS() { OpenDrawTable(); }
    void OpenBetTableS() { OpenBetTable(); }
    void OpenPlayerTableS() { OpenPlayerTable(); }
    void OpenScratchTableS() { OpenScratchTable(); }
    void OpenSystemPrintTableS() { OpenSystemPrintTable(); }
    void OpenPrintTableS() { OpenPrintTable(); }
    void OpenSystemTableS() { OpenSystemTable(); }
    void OpenSavedSystemTableS() { OpenSavedSystemTable(); }

public slots:
    /// Row change in the draws: refreshes the Data tab's position label.
    void DataDDataChange();
    /// Row change in the bets: refreshes the Sázky tab's position label and button.
    void DSazkyDataChange();
};

/// The data module of Sportka; set while the game is open.
inline TDataS* DataS = nullptr;
