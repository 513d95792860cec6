#pragma once
// The Sportka names of the games' shared bet routines: the bet list narrowed to the Sázky tab's
// player (and bet date), the tab's list of bet dates, and a list of tickets put into the clipboard.
#include <vector>

class Progress;

/// Narrows the Sázky tab's bets to its player; the tab's position base follows.
void FilterBetsByPlayerS();
/// Narrows them to its player and its chosen bet date ("Vše": every date).
void FilterBetsByPlayerAndDateS();
/// Fills the tab's bet-date list with "Vše" and the player's bet dates.
void FillBetDatesS();

/// Puts tickets of six numbers (the search for the longest non-winning tickets) into the Sportka
/// clipboard after its overwrite question, shows the clipboard and stores the grid as a new
/// version. False when the game has no clipboard or the user cancelled.
bool InsertListIntoClipboardS(const std::vector<std::vector<int>>& tickets, Progress* progress = nullptr);
