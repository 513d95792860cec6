#pragma once
// The data module of Sportka: the games' data sets on the Sportka tables and its openers by their
// Sportka names.
#include "shell/game/GameData.h"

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
};

/// The data module of Sportka; set while the game is open.
inline TDataS* DataS = nullptr;
