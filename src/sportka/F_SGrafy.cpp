/*
 * Forwards the Sportka chart entry points to the shared chart windows, naming Sportka as the game
 * for the mode-driven chart.
 */
#include "sportka/F_SGrafy.h"

#include "shell/charts/F_GrafCis.h"

void ShowSgrafy(int mode)
{
    ShowGrafy(mode, GameId::Sportka);
}

void ShowMultiNumberChart()
{
    ShowGrafCis();
}
