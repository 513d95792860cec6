#pragma once
// The data module of 5 ze 40: the games' data sets on the 5 ze 40 tables, its openers by their
// own names, the start's check of the draw cache and the dBase export table of the draws.
#include "shell/game/GameData.h"

class TDataZ : public TGameData
{
    Q_OBJECT
public:
    explicit TDataZ(QObject* parent = nullptr);
    /// Empties DataZ.
    ~TDataZ() override;

    /// The stored systems "ZRoz.db" under their 5 ze 40 name.
    TTable& RozpisZ = Rozpis;

    // Openers, called once each by the start.
    void OpenDrawTableZ() { OpenDrawTable(); }
    void OpenBetTableZ() { OpenBetTable(); }
    void OpenSystemPrintTableZ() { OpenSystemPrintTable(); }
    void OpenPrintTableZ() { OpenPrintTable(); }
    void OpenPlayerTableZ() { OpenPlayerTable(); }
    void OpenScratchTableZ() { OpenScratchTable(); }
    void OpenSystemTableZ() { OpenSystemTable(); }
    void OpenSavedSystemTableZ() { OpenSavedSystemTable(); }

    /// Creates the dBase export table of the draws under fileName and opens it as Pom; a failure
    /// is reported and leaves Pom closed. True on success.
    bool CreateDrawDbfZ(const QString& fileName);
};

/// The data module of 5 ze 40; set while the game is open.
inline TDataZ* DataZ = nullptr;
