#pragma once
// The three games: their fixed properties, and which one is open. Exactly one game window exists
// while a game is open; shared windows ask OpenGame() which one they serve.
#include "platform/Colors.h"

class Progress;
class TStatusBar;

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class QWidget;

/// Numbered as the launcher's "Start" value: 1 Šťastných 10, 2 Sportka, 3 5 ze 40.
enum class GameId { None = 0, St10 = 1, Sportka = 2, Ze40 = 3 };

struct GameInfo {
    GameId id;
    const char* name; // "Šťastných 10"
    const char* registryKey; // game key under the program key
    int maxNumber; // 80, 49, 40
    int drawNumbers; // numbers of one draw: 20, 14 (two draws of 6 + additional), 5
    TColor captionColour; // maroon, black, navy
    const char* drawTable; // "Data.db", "DataS.db", "Data40.db"
    const char* drawCache; // "Data.dat", "DataS.dat", "DataZ.dat"
    int firstPackSlot; // 0, 4, 8
    const char* dataCheckLog; // "Kontrola.dat", ...
    const char* windowTitle; // caption and idle status text of the game window
};

const GameInfo& Game(GameId id);

/// The one of three per-game values that belongs to game (Šťastných 10's for any other id).
template <class T> const T& PerGame(GameId game, const T& st10, const T& sportka, const T& ze40)
{
    return game == GameId::Sportka ? sportka : game == GameId::Ze40 ? ze40 : st10;
}
QString GameName(GameId id);

/// What the shared windows use of a game's main window.
class GameWindow
{
public:
    virtual ~GameWindow() = default;
    virtual QWidget* Window() = 0;
    /// Index of the active tab (saved as "Page").
    virtual int PageIndex() const = 0;
    /// Colours the mark legend from the settings.
    virtual void ApplyMarkColours() = 0;
    /// The window's status bar: panel 0 activity, panel 1 the analysis period.
    virtual TStatusBar* GameStatusBar() = 0;
    /// The game's clipboard insertion of one row typed by hand: the first count numbers, sorted
    /// by the game, replacing the selected row with replaceSelected. False when nothing was put in.
    virtual bool InsertClipboardRow(const std::array<uint8_t, 10>& numbers, int count, bool replaceSelected)
    {
        (void)numbers;
        (void)count;
        (void)replaceSelected;
        return false;
    }
    /// The numbers of the clipboard's selected row, up to its first empty cell.
    virtual std::vector<int> SelectedClipboardRow() const { return {}; }
    /// The game's data check. With importProgress (the import chooser's gauge) it asks nothing
    /// and shows no log; otherwise it asks first and shows the log afterwards.
    virtual void RunDataCheck(Progress* importProgress) { (void)importProgress; }
    /// The mode a caller passes to the next window it opens.
    int Tag = 0;
    QString CurrentPlayer;
    QString CurrentBetFilter;
};

class TTable;

/// The data sets of a game's data module that shared code uses; nullptr where the module lacks one.
struct GameDataSets {
    TTable* Data = nullptr; // the draws
    TTable* Hraci = nullptr; // the players
    TTable* Rozpis = nullptr; // the stored systems
    TTable* Sazky = nullptr; // the bets
    TTable* Pom = nullptr; // the scratch table, re-pointed at a dBase file during exports
    TTable* Table = nullptr; // "Tisk.db", the report buffer
    TTable* Tisk = nullptr; // "TiskRoz.db", the systems report buffer
    TTable* RUloz = nullptr; // "Rozpis.db", the saved number sets
};
/// The draw data set of each game's data module, indexed by GameId; set by the data module's
/// constructor and emptied by its destructor.
inline TTable* GameDrawTables[4] = { nullptr, nullptr, nullptr, nullptr };

/// What each game's data module registers while it exists, indexed by GameId.
inline GameDataSets RegisteredDataSets[4];
/// The data sets of the open game (every game's draws also through GameDrawTables).
GameDataSets OpenGameDataSets();

/// The open game windows, set by each game window's constructor and emptied by its destructor.
inline GameWindow* OpenGameWindows[4] = { nullptr, nullptr, nullptr, nullptr };

/// The game whose window is open (the first set of Šťastných 10, Sportka, 5 ze 40), or None.
GameId OpenGame();
/// The window of the open game, or nullptr.
GameWindow* OpenGameWindow();
