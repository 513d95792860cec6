#pragma once
// The 5 ze 40 names of the games' shared bet routines: the bet list narrowed to the Sázky tab's
// player (and bet date) and the tab's list of bet dates.

/// Narrows the Sázky tab's bets to its player; the tab's position base follows.
void FilterBetsByPlayerZ();
/// Narrows them to its player and its chosen bet date ("Vše": every date).
void FilterBetsByPlayerAndDateZ();
/// Fills the tab's bet-date list with "Vše" and the player's bet dates.
void FillBetDatesZ();
